// A freight bill's links: the list with each document's details and the editor it opens; the
// editor's confirm (one document, the foreign AR's origin, the bill in entry only), the earlier
// links of a document refused or, with behaviour 124, asked about, the AR and invoice checks
// on leaving their numbers, and an invoice number of two series chosen in the picker.

#include "client/purchasing/UfrmCO_Recebimento_Vinculo_Frete.h"
#include "client/purchasing/UfrmCO_Recebimento_Vinculo_Frete_Grid.h"
#include "client/purchasing/UfrmCO_Recebimento_Vinculo_Frete_Grid_Procura_NF_Fat.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "tests/support/Ui.h"

#include <QLineEdit>

using namespace vx::test;

namespace {

// Freight bill 50 (status 1) with a link to AR 13; bills 12 and 15 (status 2) both carried
// invoice 1-103; bill 51 is finalised. AR 13 is of a Brazilian supplier, 14 of a foreign one,
// 16 cancelled. Invoice 101 exists in series 1 (issued, 10/01/2024) and 2 (in entry,
// 11/01/2024); 102 is still in entry.
const QString kVF_Fixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, ID_Grupo_Entidade) VALUES (1, 'Usuário de Teste', 'usuario', 3);
INSERT INTO PG_Pais (ID_Pais, Nome_Pais) VALUES (55, 'Brasil'), (249, 'Estados Unidos');
INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Sigla_Estado, Nome_Estado) VALUES (55, 35, 'SP', 'São Paulo'), (249, 1, 'FL', 'Flórida'),
  (249, 2, 'TX', 'Texas');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, ID_Pais) VALUES (3003, 1, 'Usina Norte SA', 55), (4001, 1, 'Foreign Steel Inc', 249),
  (2001, 1, 'Cliente ABC Ltda', 55), (5005, 1, 'Transportes Rápidos', 55);
INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie) VALUES (1, 1, 'Série 1', '2020-01-01'), (2, 1, 'Série 2', '2020-01-01');
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, Data_Emissao_NF_Fat, Peso_Total_Bruto_NF_Fat, ID_Status_Faturamento) VALUES
  (1, 101, 1, 2001, '2024-01-10 00:00:00', 1500.5, 2), (2, 101, 1, 2001, '2024-01-11 00:00:00', 700, 1),
  (1, 102, 1, 2001, '2024-01-12 00:00:00', 10, 1), (1, 103, 1, 2001, '2024-01-05 00:00:00', NULL, 3);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb, Data_Emissao_NF_Receb,
  Peso_Total_Receb, ID_Status_Recebimento) VALUES
  (50, 1, 5005, '1', 800, '2024-01-20 00:00:00', NULL, 1), (51, 1, 5005, '1', 801, '2024-01-20 00:00:00', NULL, 2),
  (12, 1, 5005, '1', 802, '2024-01-06 00:00:00', NULL, 2), (15, 1, 5005, '1', 803, '2024-01-07 00:00:00', NULL, 2),
  (13, 1, 3003, '2', 9100, '2024-01-15 00:00:00', 2500.25, 2), (14, 1, 4001, '', 77, '2024-01-16 00:00:00', 900, 2),
  (16, 1, 3003, '1', 9101, '2024-01-17 00:00:00', 10, 3);
INSERT INTO CO_Recebimento_Vinculo_Frete (ID_Recebimento_Vinculo_Frete, ID_Recebimento, ID_Serie, ID_Nota_Fiscal, ID_NF_de_Recebimento) VALUES
  (1, 50, NULL, NULL, 13), (2, 12, 1, 103, NULL), (3, 15, 1, 103, NULL);
)");

// Two windows are covered, the list of a bill's links and the editor of one link. Messages and
// modal windows are queued before the action that brings them up, and verified after it.
class Vinculo_Frete : public RegistroTeste {
protected:
    // Behaviour 124 is left out here, so a document linked before is refused unless a test grants
    // it.
    Vinculo_Frete() : RegistroTeste(kVF_Fixture, 1, 1) { session.server.grant({"CO_Recebimento"}, {66}); }

    // By default the editor opens on bill 50, which is in entry, at its link to the domestic AR
    // 13. Both numbers must be set before the window is shown, because the record is loaded by
    // then.
    std::unique_ptr<TfrmCO_Recebimento_Vinculo_Frete> editor(int recebimento = 50, int vinculo = 1)
    {
        auto w = std::make_unique<TfrmCO_Recebimento_Vinculo_Frete>(&session.main());
        w->setProperty("ID_Recebimento", recebimento);
        w->setProperty("ID_Recebimento_Vinculo_Frete", vinculo);
        showWindow(w.get());
        return w;
    }
    // The invoice picker answered with the row of that series (0: closed without a choice).
    void escolherNota(int serie, QStringList *series = nullptr)
    {
        // This only queues the answer; the picker opens later, when the invoice number is left.
        // The lambda keeps a copy of the pointer, so the caller's list must live until then.
        modals.expect<TfrmCO_Recebimento_Vinculo_Frete_Grid_Procura_NF_Fat>(
            "TfrmCO_Recebimento_Vinculo_Frete_Grid_Procura_NF_Fat", [=](TfrmCO_Recebimento_Vinculo_Frete_Grid_Procura_NF_Fat &p) {
                // The rows are read before the choice, while the picker is still open.
                if (series)
                    *series = coluna(p.cdsFA_Nota_Fiscal, QStringLiteral("ID_Serie"));
                if (serie == 0) {
                    reject(p);
                    return;
                }
                // The double click acts on the current row, so the cursor must be on the wanted
                // series first.
                p.cdsFA_Nota_Fiscal.locate(QStringLiteral("ID_Serie"), vx::Value(qint64(serie)));
                doubleClickCurrent(p.DBGrid1);
            });
    }
    // Zero clears the field and does not store a 0, so a missing document reaches the confirm as
    // null. A case with invoice 101 and series 0 is therefore an invoice with no series.
    static void definir(TfrmCO_Recebimento_Vinculo_Frete &w, const char *campo, int valor)
    {
        vx::Field *f = w.cdsCO_Recebimento_Vinculo_Frete.fieldByName(QString::fromLatin1(campo));
        if (valor > 0)
            f->setAsInteger(valor);
        else
            f->clear();
    }
    // Counts on the server, where bill 50 starts with one link; a refused confirm has to leave it
    // at 1.
    QString vinculos() { return servidor(QStringLiteral("SELECT COUNT(*) FROM CO_Recebimento_Vinculo_Frete WHERE ID_Recebimento = 50")); }
    Modals modals;
};

} // namespace

TEST_F(Vinculo_Frete, TheListShowsEveryLinkWithItsDocument_AndOpensTheEditorOnIt)
{
    // Link 4 carries an invoice while link 1 carries an AR, so the two rows fill opposite halves
    // of the list's columns.
    session.server.exec(QStringLiteral("INSERT INTO CO_Recebimento_Vinculo_Frete (ID_Recebimento_Vinculo_Frete, ID_Recebimento, ID_Serie, ID_Nota_Fiscal)"
                                       " VALUES (4, 50, 1, 101);"));
    auto w = std::make_unique<TfrmCO_Recebimento_Vinculo_Frete_Grid>(&session.main());
    w->setProperty("ID_Recebimento", 50);
    showWindow(w.get());
    EXPECT_EQ(w->windowTitle(), "NF´s de Faturamento");
    vx::ClientDataSet &ds = w->cdsCO_Recebimento_Vinculo_Frete;
    EXPECT_EQ(coluna(ds, "ID_Recebimento_Vinculo_Frete"), QStringList({"1", "4"}));
    // The sides mirror each other: the AR row has a supplier and no client, the invoice row a
    // client and no supplier. Neither kind may drop out because the other document is missing.
    EXPECT_EQ(coluna(ds, "Razao_Social_Fornecedor"), QStringList({"Usina Norte SA", ""}));
    EXPECT_EQ(coluna(ds, "Razao_Social_Cliente"), QStringList({"", "Cliente ABC Ltda"}));
    EXPECT_EQ(coluna(ds, "ID_NF_Recebimento"), QStringList({"9100", ""}));
    ds.first();
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Peso_Total_Receb"))->displayText(), "2.500,250");
    // The AR row has no invoice weight, and the column shows the missing value as zero in the same
    // three decimals.
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Peso_Total_Bruto_NF_Fat"))->displayText(), "0,000");
    // Besides reading the weight, this leaves the cursor on link 4, the row the double click below
    // opens.
    ds.last();
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Peso_Total_Bruto_NF_Fat"))->displayText(), "1.500,500");

    modals.expect<TfrmCO_Recebimento_Vinculo_Frete>("TfrmCO_Recebimento_Vinculo_Frete", [&](TfrmCO_Recebimento_Vinculo_Frete &e) {
        EXPECT_EQ(e.ID_Recebimento, 50);
        EXPECT_EQ(e.cdsCO_Recebimento_Vinculo_Frete.fieldByName(QStringLiteral("ID_Recebimento_Vinculo_Frete"))->asInteger(), 4);
        EXPECT_EQ(e.edtData_Emissao_NF_Fat->text(), "10/01/2024");
        EXPECT_EQ(e.edtRazao_Social_Cliente->text(), "Cliente ABC Ltda");
        EXPECT_EQ(e.edtPeso_Total_Bruto_NF_Fat->text(), "1.500,500");
        EXPECT_TRUE(e.edtData_Emissao_NF_Receb->text().isEmpty());
        // The link is deleted on the server behind the list's back while the editor is open. The
        // list can only lose the row by reading again, which the last check relies on.
        session.server.exec(QStringLiteral("DELETE FROM CO_Recebimento_Vinculo_Frete WHERE ID_Recebimento_Vinculo_Frete = 4;"));
        reject(e);
    });
    doubleClickCurrent(w->DBGrid1);
    modals.verify();
    EXPECT_EQ(coluna(ds, "ID_Recebimento_Vinculo_Frete"), QStringList({"1"})) << "read again once the editor closed";
}

TEST_F(Vinculo_Frete, TheConfirmNeedsOneDocument_AndAForeignARsOrigin)
{
    auto w = editor();
    EXPECT_EQ(w->windowTitle(), "Recebimeto de NFs");
    EXPECT_EQ(w->edtRazao_Social_Fornecedor->text(), "Usina Norte SA");
    EXPECT_FALSE(w->dbcboPG_Pais->isEnabled()) << "a domestic AR";
    // In each case 0 stands for an empty field. The first has no document, the second has both,
    // and the third has an invoice without its series. The last two have the foreign AR 14, first
    // with no origin and then with country 249 but no state, because one half of the origin is not
    // enough.
    const struct {
        int nota, serie, aviso, pais, estado;
        const char *mensagem;
    } casos[] = {
        {0, 0, 0, 0, 0, "Obrigatório informar Nota Fiscal de Faturamento ou Aviso de Recebimento"},
        {101, 1, 14, 0, 0, "Não é permitido informar uma NF de Faturamento e um Aviso de Recebimento em conjunto!"},
        {101, 0, 0, 0, 0, "Série da NF de Saída não encontrada, favor verificar...!!!"},
        {0, 0, 14, 0, 0, "AR de recebimento de Importação exige o preenchimento de País e Estado de Origem do Transporte!"},
        {0, 0, 14, 249, 0, "AR de recebimento de Importação exige o preenchimento de País e Estado de Origem do Transporte!"},
    };
    for (const auto &c : casos) {
        // Every case starts a new link and cancels it at the end of the pass, so no value is
        // carried over to the next.
        click(w.get(), "btnIncluir");
        // The values go straight into the dataset. No number control is left, so no picker opens
        // and the confirm meets exactly the combination in the table.
        definir(*w, "ID_Nota_Fiscal", c.nota);
        definir(*w, "ID_Serie", c.serie);
        definir(*w, "ID_NF_de_Recebimento", c.aviso);
        definir(*w, "Importacao_ID_Pais", c.pais);
        definir(*w, "Importacao_Codigo_Estado", c.estado);
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w.get(), "btnconfirmar");
        messages.verify();
        // A refusal keeps the editor in edit mode, so what was entered can be corrected.
        EXPECT_TRUE(w->Editando()) << c.mensagem;
        click(w.get(), "btnCancelar");
    }
    EXPECT_EQ(vinculos(), "1");

    // The foreign AR with its origin is saved, and the list goes to it.
    click(w.get(), "btnIncluir");
    // This time the number goes through its control, because it is leaving it that loads the
    // supplier and, for a foreign AR, enables the country.
    typeText(w.get(), "dbedtAviso_Recebimento", "14");
    leave(w->dbedtAviso_Recebimento);
    EXPECT_TRUE(w->dbcboPG_Pais->isEnabled());
    EXPECT_EQ(w->edtRazao_Social_Fornecedor->text(), "Foreign Steel Inc");
    // The country comes first, since a state's code only has meaning within its country: Texas is
    // 2 of country 249.
    chooseInCombo(w->dbcboPG_Pais, QStringLiteral("Estados Unidos"));
    chooseInCombo(w->dbcboPG_Estado, QStringLiteral("Texas"));
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    // Both codes are joined into one value for a single comparison. A NULL in either would make
    // the whole result NULL, so a half-saved origin fails too.
    EXPECT_EQ(servidor(QStringLiteral("SELECT Importacao_ID_Pais || '/' || Importacao_Codigo_Estado FROM CO_Recebimento_Vinculo_Frete"
                                      " WHERE ID_NF_de_Recebimento = 14")),
              "249/2");
    EXPECT_EQ(w->cdsCO_Recebimento_Vinculo_Frete.fieldByName(QStringLiteral("ID_NF_de_Recebimento"))->asInteger(), 14);
}

TEST_F(Vinculo_Frete, ABillNoLongerInEntryRefusesEveryChange)
{
    // Bill 51 is in status 2. It gets a link of its own so that changing and deleting have a
    // record to be refused on.
    session.server.exec(QStringLiteral("INSERT INTO CO_Recebimento_Vinculo_Frete (ID_Recebimento_Vinculo_Frete, ID_Recebimento, ID_NF_de_Recebimento)"
                                       " VALUES (5, 51, 13);"));
    auto w = editor(51, 5);
    EXPECT_EQ(coluna(w->cdsCO_Recebimento_Vinculo_Frete, "ID_Recebimento_Vinculo_Frete"), QStringList({"5"}));
    // The delete is refused with the same message and without asking for confirmation first, so
    // the bill's status is checked before anything else is shown.
    for (const char *botao : {"btnIncluir", "btnAlterar", "btnExcluir"}) {
        messages.expect(Information, "Operação não permitida!");
        click(w.get(), botao);
        messages.verify();
        EXPECT_FALSE(w->Editando()) << botao;
    }
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM CO_Recebimento_Vinculo_Frete WHERE ID_Recebimento = 51")), "1");
}

TEST_F(Vinculo_Frete, ADocumentLinkedBeforeIsRefusedWithout124_AndAskedAboutWithIt)
{
    auto w = editor();
    click(w.get(), "btnIncluir");
    typeText(w.get(), "dbEdtID_Nota_Fiscal", "103");
    // The picker opens for 103 as well, although that number exists in one series only. The answer
    // must be queued before the number is left.
    escolherNota(1);
    leave(w->dbEdtID_Nota_Fiscal);
    modals.verify();
    EXPECT_EQ(w->cdsCO_Recebimento_Vinculo_Frete.fieldByName(QStringLiteral("ID_Serie"))->asInteger(), 1);
    EXPECT_EQ(w->edtData_Emissao_NF_Fat->text(), "05/01/2024");
    // The bills that already carry invoice 1-103 are named in ascending order; 12 and 15 are both
    // in status 2.
    messages.expect(Information, "NF já Recebida anteriormente! AR(s): 12, 15.");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w->Editando());
    click(w.get(), "btnCancelar");

    // An AR another bill in entry carries already.
    click(w.get(), "btnIncluir");
    typeText(w.get(), "dbedtAviso_Recebimento", "13");
    leave(w->dbedtAviso_Recebimento);
    // The link found is the fixture's link 1, on bill 50, the same bill that is being edited and
    // still in status 1. The check therefore leaves out neither the bill itself nor bills in
    // entry.
    messages.expect(Information, "AR já recebido anteriormente! AR(s): 50.");
    click(w.get(), "btnconfirmar");
    messages.verify();
    click(w.get(), "btnCancelar");
    EXPECT_EQ(vinculos(), "1");
    // The first editor goes before the grants change, so the second one is opened with behaviour
    // 124 already in place.
    w.reset();

    session.server.grant({"CO_Recebimento"}, {66, 124});
    auto com124 = editor();
    click(com124.get(), "btnIncluir");
    typeText(com124.get(), "dbEdtID_Nota_Fiscal", "103");
    escolherNota(1);
    leave(com124->dbEdtID_Nota_Fiscal);
    // The text is the refusal's own with a question added after a carriage return. Answering No
    // amounts to a refusal, and the entry stays open.
    messages.expect(Confirmation, "NF já Recebida anteriormente! AR(s): 12, 15.\rDeseja recebe-la novamente?", Answer::No);
    click(com124.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(com124->Editando());
    // The same entry is confirmed again without retyping, and the question comes back: the earlier
    // No is not remembered.
    messages.expect(Confirmation, "NF já Recebida anteriormente! AR(s): 12, 15.\rDeseja recebe-la novamente?", Answer::Yes);
    click(com124.get(), "btnconfirmar");
    messages.verify();
    EXPECT_FALSE(com124->Editando());
    // Yes stores a further link to the same invoice, now on bill 50 next to those of bills 12 and
    // 15.
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM CO_Recebimento_Vinculo_Frete WHERE ID_Recebimento = 50 AND ID_Serie = 1 AND ID_Nota_Fiscal = 103")),
              "1");
}

TEST_F(Vinculo_Frete, LeavingTheNumbers_ACancelledARAndAnInvoiceInEntryAreNotFound)
{
    auto w = editor();
    click(w.get(), "btnIncluir");
    messages.expect(Information, "AR não localizado");
    // AR 16 exists but is in status 3, so it counts as not found and the number is emptied.
    typeText(w.get(), "dbedtAviso_Recebimento", "16");
    leave(w->dbedtAviso_Recebimento);
    messages.verify();
    EXPECT_TRUE(w->cdsCO_Recebimento_Vinculo_Frete.fieldByName(QStringLiteral("ID_NF_de_Recebimento"))->isNull());

    messages.expect(Information, "Não foi possível localizar a NF informada.");
    typeText(w.get(), "dbEdtID_Nota_Fiscal", "102");
    // Invoice 102 is listed and chosen, and only then turned down because it is in status 1. The
    // picker does not filter by status; the check comes after the choice.
    escolherNota(1);
    leave(w->dbEdtID_Nota_Fiscal);
    modals.verify();
    messages.verify();
    EXPECT_TRUE(w->cdsCO_Recebimento_Vinculo_Frete.fieldByName(QStringLiteral("ID_Nota_Fiscal"))->isNull());
    // Series and number are emptied together, so no series is left behind without its invoice.
    EXPECT_TRUE(w->cdsCO_Recebimento_Vinculo_Frete.fieldByName(QStringLiteral("ID_Serie"))->isNull());

    // The picker closed without a choice.
    messages.expect(Information, "Não foi possível localizar a NF informada.");
    typeText(w.get(), "dbEdtID_Nota_Fiscal", "101");
    // Closing the picker gives the same message and the same empty number as an invoice that does
    // not qualify, even though 101 has an issued one in series 1.
    escolherNota(0);
    leave(w->dbEdtID_Nota_Fiscal);
    modals.verify();
    messages.verify();
    EXPECT_TRUE(w->cdsCO_Recebimento_Vinculo_Frete.fieldByName(QStringLiteral("ID_Nota_Fiscal"))->isNull());
}

TEST_F(Vinculo_Frete, ANumberOfTwoSeriesOpensThePickerWithBoth_AndTheLinkTakesTheIssuedOneChosen)
{
    auto w = editor();
    click(w.get(), "btnIncluir");
    QStringList series;
    typeText(w.get(), "dbEdtID_Nota_Fiscal", "101");
    // Series 2 is the invoice in entry. Both series must be offered, yet choosing this one ends in
    // the not-found message.
    escolherNota(2, &series);
    messages.expect(Information, "Não foi possível localizar a NF informada.");
    leave(w->dbEdtID_Nota_Fiscal);
    modals.verify();
    messages.verify();
    EXPECT_EQ(series, QStringList({"1", "2"}));

    // The number is typed again because the failed choice emptied it, and leaving it opens the
    // picker once more.
    typeText(w.get(), "dbEdtID_Nota_Fiscal", "101");
    escolherNota(1);
    leave(w->dbEdtID_Nota_Fiscal);
    modals.verify();
    EXPECT_EQ(w->cdsCO_Recebimento_Vinculo_Frete.fieldByName(QStringLiteral("ID_Serie"))->asInteger(), 1);
    EXPECT_EQ(w->edtRazao_Social_Cliente->text(), "Cliente ABC Ltda");
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    // The stored series is the one chosen the second time; nothing of the rejected series 2
    // reaches the server.
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Serie FROM CO_Recebimento_Vinculo_Frete WHERE ID_Recebimento = 50 AND ID_Nota_Fiscal = 101")), "1");
}
