// The goods receipt window: the user's own receipts being entered (of the company and its
// partner), a receipt opened by number, the issue-date and freight-payer checks of the confirm,
// an insert that asks the server for its lines, CFOPs and totals, the complementary order's
// checks, the deletion and the rights.

#include "client/purchasing/UfrmCO_Recebimento.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/format/Decimal.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDialog>

using namespace vx::test;

namespace {

// User 7 of company 1, whose partner company is 51; supplier 3003; entry types E-101 (11) and
// E-604 (15); species 55; receipts 10 (company 1) and 11 (company 51) being entered by user 7,
// 5 by user 8, 6 of user 7 finalised and 7 of company 2; the next receipt is 12;
// lot A004001 of invoice 9101 series 1 of 08/01/2024 (12,500, order 700 item 1 at 100,00).
const QString kRec_Fixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (7, 'Rita Lopes', 'rita'), (8, 'Caio Prado', 'caio');
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa, ID_Pais, Codigo_Estado) VALUES (1, 'Matriz', 55, 43), (2, 'Filial', 55, 43),
  (51, 'Parceira', 55, 43);
INSERT INTO PG_Parametro (ID_Empresa, ID_Empresa_51) VALUES (1, 51);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, ID_Pais, Codigo_Estado) VALUES (3003, 1, 'Usinas Siderúrgicas', 55, 43);
INSERT INTO PG_Especie (ID_Especie, Descricao_Resu_Especie, Descricao_Especie) VALUES (55, 'NF-e', 'NF-e modelo 55');
INSERT INTO PG_Responsavel_Frete (ID_Responsavel_Frete, Descricao_Responsavel_Frete) VALUES (1, 'Emitente'), (2, 'Destinatário');
INSERT INTO CO_Status_Recebimento (ID_Status_Recebimento, Descricao_Status_Recebimento) VALUES (1, 'Em Digitação'), (2, 'Ativo');
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida,
  Entrada_Saida_Disponivel, NF_de_Servicos) VALUES (1, 11, '101', 'E', 'Compra para Industrialização', 'S', 'N'),
  (1, 15, '604', 'E', 'Crédito de Ativo', 'S', 'N');
INSERT INTO CE_Produto (ID_Produto, Descricao_Produto, Codigo_Unidade) VALUES (2702, 'BOBINA SAE 1008', 'TON');
INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_Terceiro, NF_Complementar_ICMS_Aliquota, NF_Complementar_ICMS_Base,
  Vlr_Tot_ICMS_Complementar) VALUES (700, 1, 3003, 12, 500, 60);
INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_Produto, Codigo_Unidade, Preco_Pedido, Aliquota_ICMS_CO_Pedido)
  VALUES (700, 1, 2702, 'TON', 100, 12);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Quantidade_Lote, ID_Operacao_Entrada, ID_Fornecedor,
  Serie_NF_Recebimento, Nota_Fiscal_Recebimento, Data_Emissao_NF_Recebimento, ID_Pedido_Compra, ID_Pedido_Compra_Item) VALUES
  (1, 'A', 4001, 2702, 'BOBINA SAE 1008 1,50 X 1200,00', 12.5, 11, 3003, '1', 9101, '2024-01-08 00:00:00', 700, 1);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
  Data_Emissao_NF_Receb, ID_Status_Recebimento, ID_Resp_Modificacao_Receb, ID_Especie, ID_Responsavel_Frete) VALUES
  (10, 1, 3003, 3003, '1', 9001, '2024-04-02', 1, 7, 55, 1), (11, 51, 3003, 3003, '1', 9002, '2024-04-02', 1, 7, 55, 1),
  (5, 1, 3003, 3003, '1', 9003, '2024-04-02', 1, 8, 55, 1), (6, 1, 3003, 3003, '1', 9004, '2024-04-02', 2, 7, 55, 1),
  (7, 2, 3003, 3003, '1', 9005, '2024-04-02', 1, 7, 55, 1);
)");

// Members are built in the order they are declared, so the clock is fixed before the session
// starts and the substitute search window exists before a test opens the receipt window. Each test
// gets its own fixture and server data, so receipt numbers and counts start again from the five
// receipts of the SQL.
class Recebimento : public ::testing::Test {
protected:
    // The extra SQL is appended to the common data and goes into the session together with it. By
    // default it gives user 7 behaviour 66; a derived fixture passes an empty string to leave that
    // right out.
    explicit Recebimento(const QString &extra = Comportamentos_Usuario({66}, 7)) : session(kRec_Fixture + extra, 1, 7)
    {
        session.server.grant({"CO_Recebimento"});
        // Companies 2 and 51 are allowed beside the session's own company 1 because the tests read
        // a receipt of company 2 by its number and expect the partner's receipt 11 in the list.
        session.server.allowCompanies({1, 2, 51});
    }

    // The callback runs after construction and before the show, which is the moment to set
    // properties such as ID_Numero_AR_a_Retornar: the list is expected to be narrowed already when
    // this returns. The caller owns the window, and it has to go before the fixture's session
    // does.
    std::unique_ptr<TfrmCO_Recebimento> abrir(const std::function<void(TfrmCO_Recebimento &)> &antes = {})
    {
        auto w = std::make_unique<TfrmCO_Recebimento>(&session.main());
        if (antes)
            antes(*w);
        showWindow(w.get());
        return w;
    }

    // A new receipt of invoice 9101 of supplier 3003, with the series given (empty: none), the issue date and the freight payer.
    void preencher(TfrmCO_Recebimento &w, const QString &serie, const QString &emissao, const QString &responsavel)
    {
        // The expectation is queued before the click that opens the search, since the dialog runs
        // modally inside that click. The two properties set on it are the answer the receipt
        // window reads back as the chosen supplier.
        modals.expect<QDialog>("TfrmProcura_Terceiro_Grid", [](QDialog &j) {
            j.setProperty("ID_Terceiro_Selecionado", 3003);
            j.setProperty("Razao_Social_Terceiro_Selecionado", QStringLiteral("Usinas Siderúrgicas"));
        });
        click(&w, "btnIncluir");
        click(&w, "btnProcura_Fornecedor");
        // Verified here and not at the end of the test, so a search that never opened fails before
        // the other fields are filled.
        modals.verify();
        // The issue date as the calendar gives it.
        w.cdsCO_Recebimento.fieldByName("Data_Emissao_NF_Receb")->setAsDateTime(QDateTime(QDate::fromString(emissao, "dd/MM/yyyy"), QTime(0, 0)));
        // An empty series is not typed at all, so the field stays as the insert left it. The
        // second insert case depends on this to get a command without the series element.
        if (!serie.isEmpty())
            typeText(&w, "dbedtSerie_NF", serie);
        typeText(&w, "dbedtNumero_NF", "9101");
        // Focus is moved out of the number so that whatever the window does on leaving that field
        // has happened before the next one is filled.
        leave(find<QWidget>(&w, "dbedtNumero_NF"));
        // Lookups are chosen by the text they show: NF-e is the short description of species 55,
        // while its long one is "NF-e modelo 55".
        escolher(w.dblkpID_Especie, "NF-e");
        escolher(w.cmbResponsavel_Frete, responsavel);
    }

    // Reads the stored value from the server, so a check through it proves what was saved and not
    // just what the window's dataset holds.
    QString servidor(const QString &sql) { return session.server.value(sql); }

    // Must stay above the session in the declaration order. The issue-date cases are worked out
    // from this day, so changing it means changing their dates and the year in the message.
    FixedClock clock{QDateTime(QDate(2024, 5, 10), QTime(9, 30))};
    ClientSession session;
    // Replaces the supplier search under its class name for as long as the fixture lives, so
    // preencher can answer it without the real search.
    JanelaSubstituta procura{QStringLiteral("TfrmProcura_Terceiro_Grid")};
    Messages messages;
    Modals modals;
};

} // namespace

// Of the five receipts, 5 drops out for its user, 6 for its status and 7 for its company. Receipt
// 11 stays because PG_Parametro names company 51 as the partner of company 1.
TEST_F(Recebimento, TheListShowsTheUsersReceiptsBeingEntered_ByNumberAnyCompanysReceiptBecomesTheBaseSelect)
{
    {
        // The inner block destroys this window before the next one is opened on changed data.
        auto w = abrir();
        EXPECT_EQ(w->windowTitle(), "Cadastro de Recebimento");
        EXPECT_EQ(coluna(w->cdsCO_Recebimento, "ID_Recebimento"), QStringList({"10", "11"}));
    }
    // Receipt 55 of company 2, finalised by another user.
    session.server.exec("INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, Nota_Fiscal_Receb, ID_Status_Recebimento,"
                        " ID_Resp_Modificacao_Receb) VALUES (55, 2, 3003, 9055, 2, 8);");
    // Receipt 55 fails all three conditions of the normal list (company 2, status 2, user 8), so
    // finding it alone proves that the number replaces those conditions and is not added to them.
    auto w = abrir([](TfrmCO_Recebimento &j) { j.setProperty("ID_Numero_AR_a_Retornar", 55); });
    EXPECT_EQ(coluna(w->cdsCO_Recebimento, "ID_Recebimento"), QStringList({"55"}));
    EXPECT_TRUE(w->Sentenca_SQL_Padrao.contains("ID_Recebimento = 55"));
    // The number sits in the base select itself, so going back from a search to the base still
    // gives receipt 55.
    EXPECT_EQ(w->Sentenca_SQL_Atual, w->Sentenca_SQL_Padrao);
}

// The texts are UTF-8 literals. The message and the freight payer carry accents and must be read
// with fromUtf8; the date is plain ASCII.
struct CasoEmissao {
    const char *emissao;
    const char *responsavel;
    const char *mensagem;
};

// Adds the parameter to the common fixture, so each date case runs on fresh data.
class RecebimentoConfirmacao : public Recebimento, public ::testing::WithParamInterface<CasoEmissao> {};

// The clock reads 10/05/2024: two years back is taken, three refused with the year; a later
// date is refused; then a receipt paid by the addressee needs its carrier.
TEST_P(RecebimentoConfirmacao, TheIssueDateAndTheFreightPayer_AreCheckedBeforeTheSave)
{
    auto w = abrir();
    preencher(*w, QStringLiteral("1"), QString::fromLatin1(GetParam().emissao), QString::fromUtf8(GetParam().responsavel));
    // The expected message is queued before the click, because the box is answered while the
    // confirm is still running.
    messages.expect(Information, QString::fromUtf8(GetParam().mensagem));
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w->btnconfirmar->isEnabled()) << "the record stays in edit";
    // The command that asks for the lines is sent after a successful save, so its absence shows
    // the confirm stopped earlier.
    EXPECT_TRUE(session.server.commandTexts("inserir_co_recebimento_item").isEmpty());
    click(w.get(), "btnCancelar");
    // Five is the number of receipts in the fixture: neither the refused confirm nor the cancel
    // left a new one behind.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CO_Recebimento"), "5");
}

// The first two cases have the issuer paying the freight, so the missing carrier cannot be what
// stops them. The third is dated 2022, which is 2024 less two and passes the year check, and so
// reaches the carrier check; preencher never fills a carrier.
INSTANTIATE_TEST_SUITE_P(Recebimento, RecebimentoConfirmacao,
                         ::testing::Values(CasoEmissao{"31/12/2021", "Emitente", "Impossível Receber uma Nota Fiscal do ano de 2021"},
                                           CasoEmissao{"11/05/2024", "Emitente",
                                                       "Impossível Receber uma NF com data de emissão posterior a data atual"},
                                           CasoEmissao{"10/01/2022", "Destinatário", "Transportadora não foi selecionada, verifique!!!"}));

// elementoSerie is the whole XML element put at %1 of the expected command, empty when no series
// was typed, because the element is then left out and not sent empty.
struct CasoInclusao {
    const char *serie;
    const char *elementoSerie;
    const char *linhas; // lot of each line
};

class RecebimentoInclusao : public Recebimento, public ::testing::WithParamInterface<CasoInclusao> {};

// The insert goes through the apply in the user's name, then asks the server for the lines of
// the invoice's lots, the CFOPs and the totals; the list sits on the new receipt.
TEST_P(RecebimentoInclusao, AConfirmedInsert_AsksForItsLinesCFOPsAndTotals)
{
    auto w = abrir();
    // Supplier 3003, invoice 9101 and 08/01/2024 are those of lot A004001, so the series alone
    // decides whether the server finds the lot.
    preencher(*w, QString::fromLatin1(GetParam().serie), QStringLiteral("08/01/2024"), QStringLiteral("Emitente"));
    click(w.get(), "btnconfirmar");
    messages.verify();
    // The checks below read the saved receipt, so the test stops here if the window is still in
    // edit.
    ASSERT_FALSE(w->Editando());
    // The highest number in the fixture is 11, so the new receipt gets 12. The commands below
    // carry that number, which means it is known before they are built.
    EXPECT_EQ(w->cdsCO_Recebimento.fieldByName("ID_Recebimento")->asInteger(), 12);
    // Compared as a whole text: the order of the elements counts, and so does the date, sent as
    // 08/01/2024 although the database keeps 2024-01-08. A list of one also proves the command
    // went once.
    EXPECT_EQ(session.server.commandTexts("inserir_co_recebimento_item"),
              QStringList({QStringLiteral("<inserir_co_recebimento_item><id_recebimento>12</id_recebimento><id_empresa_atual>1</id_empresa_atual>"
                                          "<id_empresa_recebimento>1</id_empresa_recebimento><id_terceiro>3003</id_terceiro>%1"
                                          "<data_emissao_nf_receb>08/01/2024</data_emissao_nf_receb><nota_fiscal_receb>9101</nota_fiscal_receb>"
                                          "</inserir_co_recebimento_item>")
                               .arg(QString::fromLatin1(GetParam().elementoSerie))}));
    EXPECT_EQ(session.server.commandTexts("atualizar_cfops_co_recebimento"),
              QStringList({"<atualizar_cfops_co_recebimento><id_recebimento>12</id_recebimento><id_empresa>1</id_empresa>"
                           "</atualizar_cfops_co_recebimento>"}));
    EXPECT_EQ(session.server.commandTexts("atualizar_totais_co_recebimento"),
              QStringList({"<atualizar_totais_co_recebimento><id_recebimento>12</id_recebimento></atualizar_totais_co_recebimento>"}));
    // With series 1 the lot matches and gives one line. Without a series nothing matches the lot's
    // series 1, and joining an empty list gives the empty text of the second case.
    EXPECT_EQ(coluna(w->cdsCO_Recebimento_Item, "Lote").join(','), QString::fromLatin1(GetParam().linhas));
    // The test never enters the user or the status: user 7 and status 1 are filled in on the way
    // to the save.
    EXPECT_EQ(servidor("SELECT ID_Resp_Modificacao_Receb FROM CO_Recebimento WHERE ID_Recebimento = 12"), "7");
    EXPECT_EQ(servidor("SELECT ID_Status_Recebimento FROM CO_Recebimento WHERE ID_Recebimento = 12"), "1");
    // The case without series has no line to read. In the other, the lot's 12.5 is shown with
    // three decimals as 12.500.
    if (!w->cdsCO_Recebimento_Item.isEmpty()) {
        EXPECT_EQ(w->cdsCO_Recebimento_Item.fieldByName("Quantidade_Recebida")->asDecimal().toString(3), "12.500");
    }
    EXPECT_EQ(w->cdsCO_Recebimento.fieldByName("ID_Recebimento")->asInteger(), 12);
}

INSTANTIATE_TEST_SUITE_P(Recebimento, RecebimentoInclusao,
                         ::testing::Values(CasoInclusao{"1", "<serie_nota_fiscal_receb>1</serie_nota_fiscal_receb>", "A004001"},
                                           CasoInclusao{"", "", ""}));

// A complementary order on the CIAP entry type may carry no rate, base or reduction: the
// window says so and sends no line.
TEST_F(Recebimento, AComplementaryOrderOnE604WithARate_IsRefusedWithoutACommand)
{
    // Declared before the window so that it outlives it. The order search is needed by this test
    // alone, so it is not in the fixture.
    JanelaSubstituta pedidos(QStringLiteral("TfrmCO_Procura_Pedido_Complementar_ICMS_IPI"));
    auto w = abrir();
    preencher(*w, QStringLiteral("1"), QStringLiteral("08/01/2024"), QStringLiteral("Emitente"));
    // Data passes through properties both ways: the receipt window hands over the supplier before
    // the dialog opens and takes the chosen order from it afterwards.
    modals.expect<QDialog>("TfrmCO_Procura_Pedido_Complementar_ICMS_IPI", [](QDialog &j) {
        EXPECT_EQ(Propriedades_Recebidas(j, {"ID_do_Terceiro"}), QStringList({"ID_do_Terceiro=3003"}));
        j.setProperty("Pedido_Selecionado", 700);
    });
    click(w.get(), "btnBuscar_Pedido_Compra_NF_Compl");
    modals.verify();
    // The CFOP list of the complementary note is shown once an order has been chosen. isVisibleTo
    // looks at the widgets up to the window and does not depend on the window being on screen.
    EXPECT_TRUE(w->dblkpCFOP_NF_Compl->isVisibleTo(w.get()));
    // The order's complementary ICMS is 60, which agrees with its rate of 12% on a base of 500.
    EXPECT_EQ(w->cdsCO_Recebimento.fieldByName("ICMS_Valor_Total_Receb")->asString(), "60");
    // This text is entry type 15, identifier 604. Order 700 has both a rate and a base, which that
    // type does not accept.
    escolher(w->dblkpCFOP_NF_Compl, "Crédito de Ativo");
    messages.expect(Information, "Pedido de CIAP não pode conter Alíquota, Base ou Redução, Verifique o Pedido");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(session.server.commandTexts("inserir_co_recebimento_item_nf_complementar").isEmpty());
    // The receipt itself is in the database with its order: this check comes after the header is
    // saved and holds back just the command for the lines.
    EXPECT_EQ(servidor("SELECT ID_Pedido_Compra_NF_Compl FROM CO_Recebimento WHERE ID_Recebimento = 12"), "700");
}

TEST_F(Recebimento, Delete_AFinalisedReceiptIsRefused_OneBeingEnteredGoesWithItsLinesAfterTheQuestion)
{
    // Gives receipt 10 a line, so that the last checks can show the lines leaving with it.
    session.server.exec("INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Entrada_Saida) VALUES (10, 1, 1, 11)");
    {
        // Receipt 6 has status 2. It is refused at once, without the confirmation question, which
        // would have been an unexpected message.
        auto w = abrir([](TfrmCO_Recebimento &j) { j.setProperty("ID_Numero_AR_a_Retornar", 6); });
        messages.expect(Information, "Recebimento em status que impossibilita sua exclusão!");
        click(w.get(), "btnExcluir");
        messages.verify();
    }
    auto w = abrir();
    messages.expect(Confirmation, "Confirma exclusão do recebimento?", Answer::No);
    // No row is chosen, so the click acts on the current receipt, 10, the first of the list.
    click(w.get(), "btnExcluir");
    messages.verify();
    EXPECT_EQ(coluna(w->cdsCO_Recebimento, "ID_Recebimento"), QStringList({"10"})) << "a No leaves that receipt alone in the list";
    messages.expect(Confirmation, "Confirma exclusão do recebimento?", Answer::Yes);
    click(w.get(), "btnExcluir");
    messages.verify();
    // Two clicks, one command: the No sent nothing. The command names just the receipt, and the
    // server removes its lines too.
    EXPECT_EQ(session.server.commandTexts("excluir_co_recebimento"),
              QStringList({"<excluir_co_recebimento><id_recebimento>10</id_recebimento></excluir_co_recebimento>"}));
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CO_Recebimento WHERE ID_Recebimento = 10"), "0");
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CO_Recebimento_Item WHERE ID_Recebimento = 10"), "0");
    // After the deletion the list is wide again and shows receipt 11, which the No had left out.
    EXPECT_EQ(coluna(w->cdsCO_Recebimento, "ID_Recebimento"), QStringList({"11"}));
}

namespace {

class RecebimentoSemDireito : public Recebimento {
protected:
    // An empty extra SQL leaves user 7 without behaviours, while the grant on CO_Recebimento in
    // the base constructor still applies.
    RecebimentoSemDireito() : Recebimento(QString()) {}
};

} // namespace

TEST_F(RecebimentoSemDireito, WithoutBehaviour66_IncludeEditAndDeleteAreRefused)
{
    auto w = abrir();
    // The verify is inside the loop, so each of the three buttons must give its own refusal.
    for (const char *botao : {"btnIncluir", "btnAlterar", "btnExcluir"}) {
        messages.expect(Information, "Você não tem permissão para incluir, alterar ou excluir um recebimento!");
        click(w.get(), botao);
        messages.verify();
    }
    EXPECT_FALSE(w->Editando());
}
