// Sales destinations and purchase origins: the six checks of their tax situation block, the
// classification lookup of the destinations, the company of each, and the refusal message.

#include "client/registers/UfrmArvore_IPI_CST_Grupo.h"
#include "client/registers/UfrmPG_Destino_Venda.h"
#include "client/registers/UfrmPG_Origem_Compra.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

#include <QPushButton>

using namespace vx::test;

namespace {

// Company 1 owns classifications 5 and 6 and company 2 owns 7, so a lookup that ignored the
// company would show a third row. Code 5 carries the higher classification text, which lets a test
// tell sorting by text from sorting by key. Destination 9 belongs to company 2 for the same
// reason. The purchase origins have no company column at all.
const QString kDestinoFixture = QStringLiteral(R"(
INSERT INTO PG_Tipo_Tributacao (ID_Tipo_Tributacao, Descricao_Tipo_Tributacao) VALUES (1, 'Tributado');
INSERT INTO PG_IPI_CST_Grupo (ID_Tipo_Tributacao, ID_IPI_CST_Grupo, Descricao_IPI_CST_Grupo) VALUES (1, 2, 'Saída tributada');
INSERT INTO PG_ICMS_CST (ID_Tipo_Tributacao, Codigo_ICMS_CST, Descricao_ICMS_CST) VALUES (1, '00', 'Integral');
INSERT INTO PG_PIS_COFINS_CST_Grupo (ID_PIS_COFINS_CST_Grupo, Descr_PIS_COFINS_CST_Grupo, ID_Tipo_Tributacao) VALUES (1, 'Tributável', 1);
INSERT INTO PG_Classificacao_Fiscal (Codigo_Classificacao_Fiscal, ID_Empresa, Classificacao_Fiscal) VALUES
  (5, 1, '7210.49.10'), (6, 1, '7208.51.00'), (7, 2, '7209.16.00');
INSERT INTO PG_Destino_Venda (ID_Empresa, ID_Destino_Venda, Descricao_Destino_Venda, Descricao_Calculo, Codigo_Classif_Fiscal,
  Disponivel, ID_Tipo_Tributacao_IPI, ID_IPI_CST_Grupo, Interest_ID_Tipo_Trib_IPI, Interest_ID_IPI_CST_Grupo,
  ID_Tipo_Tributacao_ICMS, Codigo_ICMS_CST, Interest_ID_Tipo_Trib_ICMS, Interest_Codigo_ICMS_CST, ID_PIS_COFINS_CST_Grupo,
  Interest_ID_PIS_COFINS_CST_Grupo) VALUES
  (1, 1, 'Venda Estadual', 'Interna', 6, 'S', 1, 2, 1, 2, 1, '00', 1, '00', 1, 1),
  (2, 9, 'Da Filial', 'Outra empresa', 7, 'S', 1, 2, 1, 2, 1, '00', 1, '00', 1, 1);
INSERT INTO PG_Origem_Compra (ID_Origem_Compra, Descricao_Origem_Compra, Descricao_Calculo, Interest_Aliqu_ICMS_Fixo,
  ID_Tipo_Tributacao_IPI, ID_IPI_CST_Grupo, Interest_ID_Tipo_Trib_IPI, Interest_ID_IPI_CST_Grupo, ID_Tipo_Tributacao_ICMS,
  Codigo_ICMS_CST, Interest_ID_Tipo_Trib_ICMS, Interest_Codigo_ICMS_CST, ID_PIS_COFINS_CST_Grupo, Interest_ID_PIS_COFINS_CST_Grupo)
  VALUES (1, 'Nacional', 'Tabela', 0, 1, 2, 1, 2, 1, '00', 1, '00', 1, 1), (3, 'Importada', '4 %', 4, 1, 2, 1, 2, 1, '00', 1, '00', 1, 1);
)");

// Both menu rights are granted in the constructor, so one fixture can open either window, and the
// rows above are loaded anew for each test.
class Destinos : public RegistroTeste {
protected:
    Destinos() : RegistroTeste(kDestinoFixture)
    {
        session.server.grant({QStringLiteral("PG_Cadastro_Destino_Vendas"), QStringLiteral("PG_Origem_Compra")});
    }

    // Builds the window through the registry by its class name, the way the program finds it, and
    // shows it before handing it over. The caller owns the window, and the template type and the
    // name must mean the same class.
    template <class Janela>
    std::unique_ptr<Janela> abrir(const char *classe)
    {
        auto w = vx::WindowRegistry::instance().create<Janela>(QString::fromLatin1(classe), nullptr);
        showWindow(w.get());
        return w;
    }
};

// The six elements, in the order the confirm names them.
struct Elemento {
    // The field name is plain ASCII and is read with fromLatin1. The message has accents and must
    // go through fromUtf8, or the comparison with the shown text fails.
    const char *campo;
    const char *mensagem;
};
// The order of the rows is itself under test. The IPI rows name the group column for the state
// side and the type column for the interstate side, so a blank in either half of a pair has to be
// caught.
const Elemento kElementos[] = {
    {"ID_IPI_CST_Grupo", "Favor Informar o Tipo Tributação/CST IPI - Estadual"},
    {"Interest_ID_Tipo_Trib_IPI", "Favor Informar o Tipo Tributação/CST IPI - Interestadual"},
    {"Codigo_ICMS_CST", "Favor Informar o Tipo Tributação/CST ICMS - Estadual"},
    {"Interest_Codigo_ICMS_CST", "Favor Informar o Tipo Tributação/CST ICMS - Interestadual"},
    {"ID_PIS_COFINS_CST_Grupo", "Favor Informar o CST PIS COFINS - Estadual"},
    {"Interest_ID_PIS_COFINS_CST_Grupo", "Favor Informar o CST PIS COFINS - Interestadual"},
};

// Empties the element and every later one; the confirm must name this one.
template <class Janela>
void conferirSeisElementos(Janela &w, vx::ClientDataSet &ds, Messages &messages, TestServer &server)
{
    // Keeps the count of updates sent so far, because the caller may already have saved something.
    // The end of the function compares against this number, not against zero.
    const std::size_t aplicados = server.applies().size();
    // Round 0 empties all six elements, round 3 the last three and round 5 just the last. Since
    // everything after position i is empty too, a message naming i proves that the checks run in
    // table order and stop at the first failure.
    for (std::size_t i = 0; i < std::size(kElementos); ++i) {
        SCOPED_TRACE(kElementos[i].mensagem);
        // Each round opens its own edit and cancels it at the end, which brings the stored values
        // back. Without the cancel, element 0 would still be empty in round 1 and would be named
        // again.
        click(&w, "btnAlterar");
        for (std::size_t j = i; j < std::size(kElementos); ++j) {
            vx::Field *f = ds.fieldByName(QString::fromLatin1(kElementos[j].campo));
            // The ways of being empty are mixed by position: an integer field gets 0 at an even
            // index and null at an odd one, and a text field gets two blanks. The confirm must
            // treat all three alike.
            if (f->dataType() == vx::FieldType::Integer && j % 2 == 0)
                f->setAsInteger(0); // zero counts as missing too
            else if (f->dataType() == vx::FieldType::Integer)
                f->clear();
            else
                f->setAsString(QStringLiteral("  "));
        }
        // The expected message is registered before the click because the confirm shows it while
        // the click is still running.
        messages.expect(Information, QString::fromUtf8(kElementos[i].mensagem));
        click(&w, "btnconfirmar");
        messages.verify();
        EXPECT_TRUE(w.btnconfirmar->isEnabled()) << "still editing";
        // The tree button follows the editing state: a refused confirm leaves it enabled, and the
        // cancel below locks it.
        EXPECT_TRUE(w.Estadual->btnArvore_ICMS_CST->isEnabled());
        click(&w, "btnCancelar");
        EXPECT_FALSE(w.Estadual->btnArvore_ICMS_CST->isEnabled());
    }
    // Six refused confirms and six cancels must leave the count as it was, so the checks run
    // before any update goes to the server.
    EXPECT_EQ(server.applies().size(), aplicados) << "nothing was sent";
}

} // namespace

TEST_F(Destinos, Destination_SixChecksNameTheFirstMissingElement)
{
    auto w = abrir<TfrmPG_Destino_Venda>("TfrmPG_Destino_Venda");
    EXPECT_EQ(w->windowTitle(), "Cadastro de Destinos de Venda");
    conferirSeisElementos(*w, w->cdsPG_Destino_Venda, messages, session.server);
}

TEST_F(Destinos, Destination_CompanyOnly_LookupOfTheCompanysClassificationsByCode_LockedWhileBrowsing)
{
    auto w = abrir<TfrmPG_Destino_Venda>("TfrmPG_Destino_Venda");
    // Destination 9 exists in the table but belongs to company 2, so one row is left.
    EXPECT_EQ(coluna(w->cdsPG_Destino_Venda, "ID_Destino_Venda"), QStringList({"1"}));
    // These are keys 6 and 5 in that order: the list is sorted by the classification text and not
    // by its key, and company 2's 7209.16.00 is left out.
    EXPECT_EQ(coluna(w->cdsPG_Classificacao_Fiscal, "Classificacao_Fiscal"), QStringList({"7208.51.00", "7210.49.10"}));
    // The record stores key 6; the lookup turns it into the classification text.
    EXPECT_EQ(w->dblkpCodigo_Classif_Fiscal->currentText(), "7208.51.00");
    EXPECT_EQ(w->Estadual->edtICMS_CST->text(), "Integral");
    EXPECT_FALSE(w->dblkpCodigo_Classif_Fiscal->isEnabled());

    click(w.get(), "btnIncluir");
    EXPECT_TRUE(w->dblkpCodigo_Classif_Fiscal->isEnabled());
    EXPECT_TRUE(w->dbedtID_Destino_Venda->hasFocus());
    typeText(w.get(), "dbedtID_Destino_Venda", "4");
    typeText(w.get(), "dbedtDescricao_Destino_Venda", "Zona Franca");
    typeText(w.get(), "dbedtDescricao_Calculo", "Sem IPI");
    // Picks by the visible text, while the record must receive the key. 7210.49.10 has key 5,
    // which the query at the end of the test looks for.
    escolher(w->dblkpCodigo_Classif_Fiscal, QStringLiteral("7210.49.10"));
    vx::ClientDataSet &ds = w->cdsPG_Destino_Venda;
    // Fills the six checked fields directly instead of going through the pickers. The two names
    // containing ICMS_CST take the text code 00 and the other four take 1, all of which exist in
    // the fixture.
    for (const Elemento &e : kElementos)
        ds.fieldByName(QString::fromLatin1(e.campo))->setAsString(QString::fromLatin1(e.campo).contains("ICMS_CST") ? "00" : "1");
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->btnconfirmar->isEnabled());
    EXPECT_FALSE(w->dblkpCodigo_Classif_Fiscal->isEnabled());
    EXPECT_FALSE(w->Interestadual->btnArvore_PIS_COFINS_CST_Grupo->isEnabled());
    // The company was never typed, yet the stored row carries 1, so a new destination is given the
    // current company on its way to the table.
    EXPECT_EQ(servidor("SELECT ID_Empresa || '|' || Codigo_Classif_Fiscal FROM PG_Destino_Venda WHERE ID_Destino_Venda = 4"), "1|5");
}

TEST_F(Destinos, Destination_IpiPickerClosedWithoutPick_TheConfirmNamesTheIpi)
{
    auto w = abrir<TfrmPG_Destino_Venda>("TfrmPG_Destino_Venda");
    pressKeys(w.get(), QKeySequence("Ctrl+A"));
    EXPECT_TRUE(w->dbedtDescricao_Destino_Venda->hasFocus());
    Modals modals;
    // The answer to the picker is set up before the click, since the click does not return until
    // the picker closes. Rejecting it must empty the interstate IPI that the record already had,
    // which is why the confirm then complains about it.
    modals.expect<TfrmArvore_IPI_CST_Grupo>("TfrmArvore_IPI_CST_Grupo", [](TfrmArvore_IPI_CST_Grupo &p) { reject(p); });
    click(w.get(), "btnArvore_IPI_CST_Grupo_Interestadual");
    messages.expect(Information, "Favor Informar o Tipo Tributação/CST IPI - Interestadual");
    // Return in an edit field works as the confirm button in this window, so the same checks run.
    pressKey(w->dbedtDescricao_Destino_Venda, Qt::Key_Return);
    messages.verify();
    pressKey(w->dbedtDescricao_Destino_Venda, Qt::Key_Escape);
    EXPECT_FALSE(w->btnconfirmar->isEnabled()) << "Escape cancels here";
    // The cancel restores the IPI emptied by the picker, and its description is shown again.
    EXPECT_EQ(w->Interestadual->edtIPI_CST_Grupo->text(), "Saída tributada");
}

TEST_F(Destinos, Origin_SixChecks_SameInEveryCompany_RefusalShowsOnlyTheBaseMessage)
{
    auto w = abrir<TfrmPG_Origem_Compra>("TfrmPG_Origem_Compra");
    EXPECT_EQ(w->windowTitle(), "Cadastro de Origem de Compra");
    // Both rows appear because origins are shared by the companies, unlike the destinations above.
    EXPECT_EQ(coluna(w->cdsPG_Origem_Compra, "ID_Origem_Compra"), QStringList({"1", "3"}));
    // The window opens on origin 1, whose rate is 0. The display format has two decimals and a
    // comma.
    EXPECT_EQ(w->cdsPG_Origem_Compra.fieldByName("Interest_Aliqu_ICMS_Fixo")->displayText(), "0,00");
    conferirSeisElementos(*w, w->cdsPG_Origem_Compra, messages, session.server);

    // A key already there: the server refuses, the window shows only its own message.
    click(w.get(), "btnIncluir");
    typeText(w.get(), "dbedtID_Origem_Compra", "3");
    // All six elements are filled so that the window's own checks pass and the refusal can only
    // come from the repeated key 3.
    for (const Elemento &e : kElementos)
        w->cdsPG_Origem_Compra.fieldByName(QString::fromLatin1(e.campo))
            ->setAsString(QString::fromLatin1(e.campo).contains("ICMS_CST") ? "00" : "1");
    // One message is expected here. The entry/exit window answers the same kind of refusal with
    // two, the server's text first.
    messages.expect(Information, "Impossível efetuar alterações");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // The record stays in edit after the refusal, so the key can be corrected and confirmed again.
    EXPECT_TRUE(w->btnconfirmar->isEnabled());
}
