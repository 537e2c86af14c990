// The invoice window's editing paths: the returned-goods window (the display of the receipt
// item and its symbolic invoice, the customer's receipts only at confirmation, nothing changed
// on an issued invoice) and the button that opens it for industrialisation returns only; the
// refused insert, the deletion by the issuer through the server, and the items' window.

#include "client/invoicing/UfrmFA_Nota_Fiscal.h"
#include "client/invoicing/UfrmFA_Nota_Fiscal_Item.h"
#include "client/invoicing/UfrmFA_Nota_Fiscal_Retorno.h"
#include "client/invoicing/UfrmFA_Preenchimento_Texto_Padrao.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/WindowRegistry.h"

#include "platform/widgets/DBGrid.h"

#include <QGroupBox>
#include <QLineEdit>

using namespace vx::test;

namespace {

// Company 1: entry types 901 (31) and 924 (32), exit types 124 (41) and 101 (1). ACME (500) is
// the customer of open invoice 301 (an item under 124, one link to receipt 10) and of issued
// invoice 302. Receipts in status 2: 10 of ACME under 901 with lot R/77, 11 of BETA under 924
// with ACME's symbolic invoice, 12 of BETA under 901; 13 of ACME under 901 is in status 1.
// Invoice 303 (open, under 101) comes from loading 7 (status 4); 304 is open and issued by user
// 2; 305 is an FS-DA contingency NF-e rejected by the tax authority (status 7).
const QString kNFRFixture = QStringLiteral(R"(
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida) VALUES
  (1, 31, '901', 'E'), (1, 32, '924', 'E'), (1, 41, '124', 'S'), (1, 1, '101', 'S');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF) VALUES (500, 1, 'ACME LTDA', '12345678000195'),
  (600, 1, 'BETA SA', '98765432000110');
INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie, Identificador_Serie) VALUES (1, 1, 'Série 1', '2016-01-01', '1');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Descricao_Lote) VALUES (1, 'R', 77, 'BOBINA DO CLIENTE 0,60 X 1200');
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb, Data_Emissao_NF_Receb,
                            ID_Status_Recebimento, CFOPS_NF_Receb) VALUES
  (10, 1, 500, '1', 4801, '2024-01-10', 2, '5901'), (11, 1, 600, '2', 77, '2024-01-11', 2, '5924'),
  (12, 1, 600, '1', 90, '2024-01-12', 2, '5901'), (13, 1, 500, '1', 91, '2024-01-13', 1, '5901');
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Entrada_Saida, Controle_Lote_Serie_Lote, Controle_Lote_ID_Lote,
                                 Descricao_Compl_Item, Valor_Mercadoria_Receb_Item) VALUES
  (10, 1, 31, 'R', 77, NULL, 1440), (11, 1, 32, NULL, NULL, 'BOBINA POR CONTA E ORDEM', 1080), (12, 1, 31, NULL, NULL, 'CHAPA', 720),
  (13, 1, 31, NULL, NULL, 'TIRA', 100);
INSERT INTO CO_Recebimento_Item_NF_Simbolica (ID_Recebimento, ID_Recebimento_Item, Nota_Fiscal_Simbolica_Numero, Nota_Fiscal_Numero,
                                              ID_Terceiro, Nota_Fiscal_Serie, Nota_Fiscal_Item, Data_de_Emissao, Valot_Total_NF_Item) VALUES
  (11, 1, 5001, 5001, 500, '1', 3, '2024-01-09 00:00:00', 1080);
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Resp_Emissao_NF, ID_Status_Faturamento, CFOPS_NF_Fat) VALUES
  (1, 301, 1, 500, 1, 1, '5124'), (1, 302, 1, 500, 1, 2, '5124'), (1, 303, 1, 500, 1, 1, '5101'), (1, 304, 1, 500, 2, 1, '5101');
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Resp_Emissao_NF, ID_Status_Faturamento, NFE_Tipo_de_Emissao)
  VALUES (1, 305, 1, 500, 1, 7, 5);
UPDATE FA_Nota_Fiscal SET ID_Carregamento = 7 WHERE ID_Nota_Fiscal = 303;
INSERT INTO FA_Carregamento (ID_Carregamento, ID_Empresa, ID_Status_Carregamento) VALUES (7, 1, 4);
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida) VALUES
  (1, 301, 1, 1, 41), (1, 302, 1, 1, 41), (1, 303, 1, 1, 1);
INSERT INTO FA_Nota_Fiscal_Retorno (ID_Nota_Fiscal_Retorno, ID_Serie, ID_Nota_Fiscal, ID_Recebimento, ID_Recebimento_Item,
                                    Valor_Mercadoria_Retorno) VALUES (1, 1, 301, 10, 1, 1000), (2, 1, 302, 10, 1, 500);
INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 1, 52, 'S'), (1, 1, 12, 'S');
)");

// Serves the tests of the returned-goods window and those of the invoice window itself, as both
// work on the same invoices. The tests that change and confirm invoices derive from it and add
// rows.
class NotaFiscalRetorno : public RegistroTeste {
protected:
    NotaFiscalRetorno() : RegistroTeste(kNFRFixture) { session.server.grant({QStringLiteral("FA_Nota_Fiscal")}, {52}); }

    // Creates the returned-goods window without going through the invoice window. The properties
    // stand for what that window would pass and must be set before it is shown, because showing it
    // loads the list. Customer and CFOP are fixed, which suits invoices 301 and 302.
    std::unique_ptr<TfrmFA_Nota_Fiscal_Retorno> retorno(int nota)
    {
        auto w = std::make_unique<TfrmFA_Nota_Fiscal_Retorno>(&session.main());
        w->setProperty("ID_Serie", 1);
        w->setProperty("ID_Nota_Fiscal", nota);
        w->setProperty("ID_Cliente", 500);
        w->setProperty("Razao_Social_Cliente", QStringLiteral("ACME LTDA"));
        w->setProperty("CFOPS_Nota_Fiscal", QStringLiteral("5124"));
        showWindow(w.get());
        return w;
    }

    // Reads the text on display rather than the field behind it, so the tests also cover the
    // formatting of dates and amounts.
    static QString caixa(TfrmFA_Nota_Fiscal_Retorno &w, const char *nome) { return find<QLineEdit>(&w, QString::fromLatin1(nome))->text(); }

    // Enters a link the way a user would, with the amount in Brazilian notation such as "250,00".
    // It does not check whether the save worked, since it is used for refused links too; the
    // caller has to look at Editando and the table.
    static void incluir(TfrmFA_Nota_Fiscal_Retorno &w, const char *recebimento, const char *item, const char *valor)
    {
        click(&w, "btnIncluir");
        replaceText(&w, "dbedtID_Recebimento", QString::fromLatin1(recebimento));
        replaceText(&w, "dbedtID_Recebimento_Item", QString::fromLatin1(item));
        replaceText(&w, "dbcalcValor_Mercadoria_Retorno", QString::fromLatin1(valor));
        click(&w, "btnconfirmar");
    }

    // Counts the stored links of an invoice on the server, so a row still being edited in the
    // window is not included. The count comes back as text.
    QString retornos(int nota)
    {
        return servidor(QStringLiteral("SELECT COUNT(*) FROM FA_Nota_Fiscal_Retorno WHERE ID_Nota_Fiscal = %1").arg(nota));
    }
};

} // namespace

TEST_F(NotaFiscalRetorno, Show_ListsTheInvoicesLinks_WithTheReceiptAndItsLot)
{
    auto w = retorno(301);
    // The statement is compared character by character, double spaces included.
    EXPECT_EQ(w->Sentenca_SQL_Atual, QStringLiteral("Select *  From FA_Nota_Fiscal_Retorno  Where ID_Serie = 1   and ID_Nota_Fiscal = 301"));
    EXPECT_EQ(coluna(w->cdsFA_Nota_Fiscal_Retorno, QStringLiteral("ID_Recebimento")), QStringList({"10"}));
    EXPECT_EQ(caixa(*w, "edtRazao_Social_Cliente"), QStringLiteral("ACME LTDA"));
    EXPECT_EQ(caixa(*w, "edtCFOPS_Nota_Fiscal"), QStringLiteral("5124"));
    EXPECT_EQ(caixa(*w, "edtRazao_Social_Receb"), QStringLiteral("ACME LTDA"));
    EXPECT_EQ(caixa(*w, "edtNumero_NF_Receb"), QStringLiteral("4801"));
    EXPECT_EQ(caixa(*w, "edtData_Emissao_NF_Receb"), QStringLiteral("10/01/2024"));
    EXPECT_EQ(caixa(*w, "edtCFOPS_NF_Receb"), QStringLiteral("5901"));
    // This is the value of the receipt's item, 1440, and not the 1000 recorded on the link as
    // returned.
    EXPECT_EQ(caixa(*w, "edtValor_Total_Item_Receb"), QStringLiteral("1.440,00"));
    // The lot is shown as its series followed by the number padded to six digits, so R and 77 give
    // R000077.
    EXPECT_EQ(caixa(*w, "edtNumero_de_Lote"), QStringLiteral("R000077"));
    // The receipt's item has no description of its own here, so the text comes from its lot.
    EXPECT_EQ(caixa(*w, "edtDescricao_do_Item"), QStringLiteral("BOBINA DO CLIENTE 0,60 X 1200"));
    // Receipt 10 has no symbolic invoice, and its boxes stay empty.
    EXPECT_EQ(caixa(*w, "edtNumero_Simbolica"), QString());
    EXPECT_FALSE(w->btnFiltrar->isVisible());
}

// Both refusals give the same message, so the cases are chosen to fail for one reason each.
// Receipt 12 has the right status and type but belongs to BETA without a symbolic invoice; receipt
// 13 is ACME's under 901 but in status 1.
TEST_F(NotaFiscalRetorno, Confirm_OnlyTheCustomersReceipts_901OrWithItsSymbolicInvoiceUnder924)
{
    auto w = retorno(301);
    const char *naoVinculado = "Aviso de Recebimento não vinculado ao Cliente da Nota Fiscal!";
    struct Caso {
        const char *nome;
        const char *recebimento;
    } recusados[] = {{"another customer's 901 receipt", "12"}, {"a receipt not in status 2", "13"}};
    for (const Caso &c : recusados) {
        SCOPED_TRACE(c.nome);
        messages.expect(Information, QString::fromUtf8(naoVinculado));
        incluir(*w, c.recebimento, "1", "10,00");
        // The count stays at the one link of the fixture and the window goes on editing. The row
        // has to be cancelled before the next case can start its own insertion.
        EXPECT_EQ(retornos(301), QStringLiteral("1"));
        EXPECT_TRUE(w->Editando());
        click(w.get(), "btnCancelar");
    }
    // Receipt 11 is BETA's, but it is under 924 and its symbolic invoice names customer 500, which
    // is enough to link it to ACME's invoice.
    incluir(*w, "11", "1", "250,00");
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM FA_Nota_Fiscal_Retorno WHERE ID_Recebimento = 11 AND ID_Recebimento_Item = 1"
                                      " AND ID_Serie = 1 AND ID_Nota_Fiscal = 301 AND Valor_Mercadoria_Retorno = 250")),
              QStringLiteral("1"));
    // This item has no lot, so its own complementary description is shown instead.
    EXPECT_EQ(caixa(*w, "edtDescricao_do_Item"), QStringLiteral("BOBINA POR CONTA E ORDEM"));
    EXPECT_EQ(caixa(*w, "edtRazao_Social_Receb"), QStringLiteral("BETA SA"));
    // Two parties are on display at once: BETA, which sent the receipt, and ACME, which the
    // symbolic invoice names. Mixing up the two lookups would show in these boxes.
    EXPECT_EQ(caixa(*w, "edtRazao_Social_Simbolica"), QStringLiteral("ACME LTDA"));
    EXPECT_EQ(caixa(*w, "edtNumero_Simbolica"), QStringLiteral("5001"));
    EXPECT_EQ(caixa(*w, "edtItem_Simbolica"), QStringLiteral("3"));
    EXPECT_EQ(caixa(*w, "edtData_Emissao_Simbolica"), QStringLiteral("09/01/2024"));
    EXPECT_EQ(caixa(*w, "edtValor_Simbolica"), QStringLiteral("1.080,00"));
}

// Invoice 302 is in status 2 and already has one link. That gives the change and the deletion a
// row to act on, so an unchanged count means they really were refused.
TEST_F(NotaFiscalRetorno, IssuedInvoice_InsertChangeDeleteDoNothingAndSayNothing)
{
    auto w = retorno(302);
    click(w.get(), "btnIncluir");
    EXPECT_FALSE(w->Editando());
    click(w.get(), "btnAlterar");
    EXPECT_FALSE(w->Editando());
    click(w.get(), "btnExcluir");
    // The shortcut is tried besides the button, so that the keyboard does not offer a way round
    // the check.
    pressKeys(w.get(), QKeySequence(QStringLiteral("Ctrl+D")));
    EXPECT_EQ(retornos(302), QStringLiteral("1"));
    // No message was expected or may appear: on an issued invoice these actions are ignored in
    // silence.
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(NotaFiscalRetorno, CtrlI_AddsNoRow_TheButtonDoes)
{
    auto w = retorno(301);
    pressKeys(w.get(), QKeySequence(QStringLiteral("Ctrl+I")));
    EXPECT_FALSE(w->Editando());
    click(w.get(), "btnIncluir");
    EXPECT_TRUE(w->Editando());
    // The new row already carries the invoice's number, taken from the property set before the
    // window was shown.
    EXPECT_EQ(w->cdsFA_Nota_Fiscal_Retorno.fieldByName(QStringLiteral("ID_Nota_Fiscal"))->asInteger(), 301);
}

// The decision depends on the exit type of the invoice's items: 303 has its item under 101 and is
// refused, while 301 has its item under 124 and opens the window.
TEST_F(NotaFiscalRetorno, InvoiceButton_OpensTheLinksForIndustrialisationReturnsOnly)
{
    auto w = abrir<TfrmFA_Nota_Fiscal>();
    ASSERT_TRUE(w->cdsFA_Nota_Fiscal.locate(QStringLiteral("ID_Nota_Fiscal"), vx::Value(qint64(303))));
    messages.expect(Information, QStringLiteral("Para este tipo de operação não é possível informar o valor da mercadoria de retorno!"));
    click(w->btnNF_de_Retorno);
    ASSERT_TRUE(w->cdsFA_Nota_Fiscal.locate(QStringLiteral("ID_Nota_Fiscal"), vx::Value(qint64(301))));
    Modals modals;
    // The handler checks what the invoice window passes on: number, customer, name and CFOP. This
    // is the same set that `retorno` fills in by hand for the other tests.
    modals.expect<TfrmFA_Nota_Fiscal_Retorno>("TfrmFA_Nota_Fiscal_Retorno", [](TfrmFA_Nota_Fiscal_Retorno &r) {
        EXPECT_EQ(r.ID_Nota_Fiscal, 301);
        EXPECT_EQ(r.ID_Cliente, 500);
        EXPECT_EQ(r.edtRazao_Social_Cliente->text().trimmed(), QStringLiteral("ACME LTDA"));
        EXPECT_EQ(r.edtCFOPS_Nota_Fiscal->text(), QStringLiteral("5124"));
        EXPECT_EQ(coluna(r.cdsFA_Nota_Fiscal_Retorno, QStringLiteral("ID_Recebimento")), QStringList({"10"}));
        r.reject();
    });
    click(w->btnNF_de_Retorno);
    modals.verify();
    // Exactly one command over the whole test: the refusal on 303 sends none, and closing the
    // links of 301 sends one even though the window was rejected.
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("atualizar_cfops_fa_nota_fiscal")).size(), 1);
    EXPECT_EQ(w->cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("ID_Nota_Fiscal"))->asInteger(), 301);
}

// ---- Insert, delete and items ----

TEST_F(NotaFiscalRetorno, Insert_IsRefused)
{
    auto w = abrir<TfrmFA_Nota_Fiscal>();
    // The count is taken before the click, so the check does not depend on how many invoices the
    // fixture holds.
    const QString antes = servidor(QStringLiteral("SELECT COUNT(*) FROM FA_Nota_Fiscal"));
    messages.expect(Information, QStringLiteral("Inclusão de Notas Fiscais não permitida!!!"));
    click(w->btnIncluir);
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM FA_Nota_Fiscal")), antes);
}

struct NFExclusao_Caso {
    int nota;
    const char *mensagem;
};

TEST_F(NotaFiscalRetorno, Delete_RefusedUnlessOpenByItsIssuerOutsideContingency)
{
    auto w = abrir<TfrmFA_Nota_Fiscal>();
    // Invoice 302 is Ana's but already issued, and 304 is open but was issued by user 2. Invoice
    // 305 is not open either, in status 7, yet its emission type 5 must bring up the contingency
    // message and not the first one.
    const NFExclusao_Caso casos[] = {
        {302, "Somente uma Nota Fiscal Não Finalizada pode ser Excluída!"},
        {304, "Somente o Emissor da Nota Fiscal tem permissão para excluí-la."},
        {305, "NF-e emitida em Processo de Contingência. Exclusão não permitida"},
    };
    for (const NFExclusao_Caso &c : casos) {
        SCOPED_TRACE(c.nota);
        ASSERT_TRUE(w->cdsFA_Nota_Fiscal.locate(QStringLiteral("ID_Nota_Fiscal"), vx::Value(qint64(c.nota))));
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w->btnExcluir);
    }
    // All three refusals come from the window, before anything is sent. The five invoices 301 to
    // 305 are still there.
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("excluir_fa_nota_fiscal")).isEmpty());
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM FA_Nota_Fiscal")), QStringLiteral("5"));
}

// Invoice 303 meets every condition: it is open, was issued by the logged user and is outside
// contingency. It also comes from loading 7, which shows the effect of the deletion outside the
// invoice.
TEST_F(NotaFiscalRetorno, Delete_YesSendsTheCommand_TheInvoiceGoes_ItsLoadingIsOpenAgain)
{
    auto w = abrir<TfrmFA_Nota_Fiscal>();
    ASSERT_TRUE(w->cdsFA_Nota_Fiscal.locate(QStringLiteral("ID_Nota_Fiscal"), vx::Value(qint64(303))));
    // No is answered first, so the empty command list below shows that nothing is sent before the
    // confirmation.
    messages.expect(ConfirmationCancel, QStringLiteral("Confirma a exclusão da Nota Fiscal e dos seus itens?"), vx::Answer::No);
    click(w->btnExcluir);
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("excluir_fa_nota_fiscal")).isEmpty());
    messages.expect(ConfirmationCancel, QStringLiteral("Confirma a exclusão da Nota Fiscal e dos seus itens?"), vx::Answer::Yes);
    click(w->btnExcluir);
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("excluir_fa_nota_fiscal")),
              QStringList({"<excluir_fa_nota_fiscal><id_empresa>1</id_empresa><id_serie>1</id_serie><id_nota_fiscal>303</id_nota_fiscal>"
                           "<processo_anulacao>0</processo_anulacao></excluir_fa_nota_fiscal>"}));
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM FA_Nota_Fiscal WHERE ID_Nota_Fiscal = 303")), QStringLiteral("0"));
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM FA_Nota_Fiscal_Item WHERE ID_Nota_Fiscal = 303")), QStringLiteral("0"));
    // The loading goes from status 4 back to 3 with the deletion; no step of this test changes it
    // directly.
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Status_Carregamento FROM FA_Carregamento WHERE ID_Carregamento = 7")), QStringLiteral("3"));
    // The row must leave the list on screen as well as the table.
    EXPECT_FALSE(coluna(w->cdsFA_Nota_Fiscal, QStringLiteral("ID_Nota_Fiscal")).contains(QStringLiteral("303")));
}

TEST_F(NotaFiscalRetorno, Delete_ARefusalOfTheServerIsShown_NothingReopens)
{
    auto w = abrir<TfrmFA_Nota_Fiscal>();
    ASSERT_TRUE(w->cdsFA_Nota_Fiscal.locate(QStringLiteral("ID_Nota_Fiscal"), vx::Value(qint64(303))));
    // Replaces the server's answer to this command, so it has to be set before the click. The text
    // inside mensagem_rejeicao is what the window must show to the user.
    session.server.reply(QStringLiteral("SFA"), QStringLiteral("excluir_fa_nota_fiscal"),
                         QStringLiteral("<excluir_fa_nota_fiscal><mensagem_rejeicao>Nota em uso.</mensagem_rejeicao></excluir_fa_nota_fiscal>"));
    messages.expect(ConfirmationCancel, QStringLiteral("Confirma a exclusão da Nota Fiscal e dos seus itens?"), vx::Answer::Yes);
    messages.expect(Information, QStringLiteral("Nota em uso."));
    click(w->btnExcluir);
    // After a refusal the invoice must still be the current row.
    EXPECT_EQ(w->cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("ID_Nota_Fiscal"))->asInteger(), 303);
}

TEST_F(NotaFiscalRetorno, Items_OpenTheItemWindowOnTheCurrentItem_ThenTotalsAndCFOPs)
{
    auto w = abrir<TfrmFA_Nota_Fiscal>();
    ASSERT_TRUE(w->cdsFA_Nota_Fiscal.locate(QStringLiteral("ID_Nota_Fiscal"), vx::Value(qint64(301))));
    Modals modals;
    modals.expect<TfrmFA_Nota_Fiscal_Item>("TfrmFA_Nota_Fiscal_Item", [](TfrmFA_Nota_Fiscal_Item &i) {
        // The key is series, invoice and item, here item 1 of invoice 301. The extra parentheses
        // keep the commas inside the braces from being read as separate macro arguments.
        EXPECT_EQ(i.keyNota_Fiscal_Item, (TkeyNota_Fiscal_Item{1, 301, 1}));
        EXPECT_EQ(i.ID_Terceiro, 500);
        EXPECT_EQ(i.Entrada_Saida, QStringLiteral("S"));
        i.reject();
    });
    // The fixture's items have no tax codes: the totals' check says so.
    messages.expect(Information, QStringLiteral("Não foi possível detectar todas informações relativas à impostos, isso impede a emissão da NF"));
    // The handler is called directly, which spares the test from aiming a double click at a cell
    // of the grid.
    w->dbgItensDblClick();
    modals.verify();
    // Totals and CFOPs are updated once each after the item window closes, even though it was
    // rejected: the window does not depend on the result to decide.
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("atualizar_totais_fa_nota_fiscal")).size(), 1);
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("atualizar_cfops_fa_nota_fiscal")).size(), 1);
    EXPECT_EQ(w->cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("ID_Nota_Fiscal"))->asInteger(), 301);
}

// ---- Change and confirmation ----

namespace {

// On top of the fixture: company 1 issues NF-e; invoice 302 (issued, 15/01/2024, carried by
// gate entry 20, 4 t gross, freight cost 350,00) has a freight receipt of 300,00 (status 2);
// the freight table gives 100,00 for it; 306 awaits the tax authority; 303's item is of a
// product in kilograms; 301 has the note "Pedido é<tab>1"; template 7 is the order's.
const QString kNFEAlteracao = QStringLiteral(
    "UPDATE FA_Nota_Fiscal SET ID_Especie = 1, ID_Responsavel_Frete = 1, Data_Inclusao_NF_Fat = '2024-01-15 08:00:00',"
    " Data_Emissao_NF_Fat = '2024-01-15 00:00:00';"
    "INSERT INTO PG_Parametro (ID_Empresa, Nota_Fiscal_Eletronica) VALUES (1, 'S');"
    "UPDATE PG_Terceiro SET ID_Pais = 55, Codigo_Estado = 35, ID_Municipio = 7 WHERE ID_Terceiro = 500;"
    "INSERT INTO PG_Caminhao (ID_Caminhao, ID_Transportadora, ID_Tipo_Caminhao) VALUES (1, 4, 2);"
    "INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Caminhao) VALUES (20, 1);"
    "INSERT INTO PG_Transportadora_Valor_Frete (ID_Transportadora, ID_Tipo_Transporte, ID_Tipo_Operacao_Transporte, ID_SubGrupo_Produto,"
    " ID_Pais, Codigo_Estado, ID_Municipio, ID_Tipo_Caminhao, Custo_Unitario_por_Tonelada) VALUES (4, 1, 1, 1, 55, 35, 7, 2, 25);"
    "UPDATE FA_Nota_Fiscal SET ID_PT_Entrada_Saida = 20, ID_Transportadora = 4, ID_Responsavel_Frete = 1, Peso_Total_Bruto_NF_Fat = 4,"
    " Custo_Frete_NF_Fat = 350, Data_Emissao_NF_Fat = '2024-01-15 00:00:00' WHERE ID_Nota_Fiscal = 302;"
    "INSERT INTO CT_Ano_Mes (Ano, Mes, Disponivel) VALUES (2024, 1, 'S');"
    "INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Status_Recebimento, Valor_Total_NF_Receb) VALUES (40, 1, 2, 300);"
    "INSERT INTO CO_Recebimento_Vinculo_Frete (ID_Recebimento, ID_Serie, ID_Nota_Fiscal) VALUES (40, 1, 302);"
    "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Resp_Emissao_NF, ID_Status_Faturamento) VALUES"
    " (1, 306, 1, 500, 1, 6);"
    "INSERT INTO CE_Produto (ID_Produto, Descricao_Produto, Codigo_Unidade) VALUES (2, 'ARAME', 'KG');"
    "UPDATE FA_Nota_Fiscal_Item SET ID_Produto_Item_Fat = 2 WHERE ID_Nota_Fiscal = 303;"
    "INSERT INTO FA_Texto_Padrao (ID_Texto_Padrao, ID_Empresa, Descricao_Res_Texto_Padrao, Texto_Padrao_Linha01) VALUES"
    " (7, 1, 'Pedido', 'Pedido ????? de ?\?/?\?/???\?');"
    "INSERT INTO FA_Nota_Fiscal_Texto (ID_Serie, ID_Nota_Fiscal, Texto_NF_Faturamento) VALUES (1, 301, 'Pedido \u00e9\t1');");

// Adds to the base fixture what changing an invoice needs: the freight table with its truck and
// gate entry, a freight receipt, a product in kilograms and a standard text.
class NotaFiscalAlteracao : public NotaFiscalRetorno {
protected:
    // The base constructor has already run at this point, so the rows that these statements update
    // exist.
    NotaFiscalAlteracao() { session.server.exec(kNFEAlteracao); }

    // Opens the invoice window on one invoice. ASSERT cannot be used in a function that returns a
    // value, so a missing invoice is recorded with ADD_FAILURE and the window is returned on
    // whatever row it has.
    std::unique_ptr<TfrmFA_Nota_Fiscal> nota(int numero)
    {
        auto w = abrir<TfrmFA_Nota_Fiscal>();
        if (!w->cdsFA_Nota_Fiscal.locate(QStringLiteral("ID_Nota_Fiscal"), vx::Value(qint64(numero))))
            ADD_FAILURE() << "invoice " << numero << " is not listed";
        return w;
    }

    // The fixture's open invoices have no tax codes: the totals after each save say so.
    void avisoImpostos()
    {
        // Queue this right before the click that saves. Saving the issued invoice 302 does not
        // bring up the message, so its test does not call this.
        messages.expect(Information, QStringLiteral("Não foi possível detectar todas informações relativas à impostos, isso impede a emissão da NF"));
    }

    // Returns the stored freight cost in cents, which avoids comparing decimals as text: 102,00
    // reads "10200". A cost that was never filled in is null and comes back as an empty text.
    QString custo(int numero)
    {
        return servidor(QStringLiteral("SELECT CAST(Custo_Frete_NF_Fat * 100 AS INTEGER) FROM FA_Nota_Fiscal WHERE ID_Nota_Fiscal = %1").arg(numero));
    }
};

struct NFEAlteracao_Caso {
    int nota;
    const char *mensagem;
};

} // namespace

TEST_F(NotaFiscalAlteracao, Change_RefusedByIssuerStatusAndTaxAuthority)
{
    // Each invoice breaks one rule: 304 was issued by user 2, 302 is already issued (status 2) and
    // 306 awaits authorisation (status 6).
    const NFEAlteracao_Caso casos[] = {
        {304, "Somente o Emissor da Nota Fiscal tem permissão para alterá-la."},
        {302, "Somente uma Nota Fiscal Não Finalizada pode ser alterada."},
        {306, "Nota Fiscal Aguardando Autorização da Sefaz, alterações não permitidas!"},
    };
    for (const NFEAlteracao_Caso &c : casos) {
        SCOPED_TRACE(c.nota);
        auto w = nota(c.nota);
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w->btnAlterar);
        EXPECT_FALSE(w->Editando());
    }
}

// Goes through a change twice. Invoice 301 has no item in another unit, so its gross weight is
// closed to typing; 303 has an item in kilograms, which opens it.
TEST_F(NotaFiscalAlteracao, Change_GrossWeightOnlyWhenNotAllInTonnes_ConfirmCleansTheNote)
{
    auto toneladas = nota(301);
    click(toneladas->btnAlterar);
    ASSERT_TRUE(toneladas->Editando());
    EXPECT_FALSE(find<QWidget>(toneladas.get(), "dbedtPeso_Total_Bruto_NF_Fat")->isEnabled());
    EXPECT_TRUE(find<QWidget>(toneladas.get(), "dbedtMarca_Vol_Transportados")->isEnabled());
    EXPECT_TRUE(toneladas->btnProcura_Texto_NF->isEnabled());
    // The freight cost also stays closed here. The tests that type into it first grant right 111
    // and use an invoice with a gate entry.
    EXPECT_FALSE(find<QWidget>(toneladas.get(), "dbedtCusto_Frete_NF_Fat")->isEnabled());
    replaceText(toneladas.get(), "dbedtMarca_Vol_Transportados", QStringLiteral("VX"));
    avisoImpostos();
    click(toneladas->btnconfirmar);
    EXPECT_FALSE(toneladas->Editando());
    // The note was not touched in this edit, yet confirming cleans it: the accent is dropped and
    // the tab becomes a space, so the stored text turns into "Pedido e 1".
    EXPECT_EQ(servidor(QStringLiteral("SELECT Texto_NF_Faturamento FROM FA_Nota_Fiscal_Texto WHERE ID_Nota_Fiscal = 301")),
              QStringLiteral("Pedido e 1"));
    EXPECT_EQ(servidor(QStringLiteral("SELECT Marca_Vol_Transportados FROM FA_Nota_Fiscal WHERE ID_Nota_Fiscal = 301")), QStringLiteral("VX"));
    // The button for choosing a text is only available during an edit; the cancel at the end of
    // this test must disable it as well.
    EXPECT_FALSE(toneladas->btnProcura_Texto_NF->isEnabled());
    // The first window is destroyed before the second one is opened.
    toneladas.reset();

    auto quilos = nota(303);
    click(quilos->btnAlterar);
    EXPECT_TRUE(find<QWidget>(quilos.get(), "dbedtPeso_Total_Bruto_NF_Fat")->isEnabled());
    click(quilos->btnCancelar);
    EXPECT_FALSE(quilos->btnProcura_Texto_NF->isEnabled());
}

TEST_F(NotaFiscalAlteracao, StandardText_ByCode_RefusesBadCodes_FillsTheNote)
{
    auto w = nota(303);
    click(w->btnAlterar);
    ASSERT_TRUE(w->Editando());
    // Two ways for a code to be wrong: "abc" is not a number, while 99 is a number with no
    // standard text behind it. Each pair decays to two const char pointers, so both have one type
    // and can share the list.
    for (const auto &[codigo, mensagem] : {std::pair{"abc", "O valor informado para o código do texto da Nota Fiscal é inválido."},
                                           std::pair{"99", "O valor informado para o código do texto da Nota Fiscal não existe."}}) {
        SCOPED_TRACE(codigo);
        messages.expect(Information, QString::fromUtf8(mensagem));
        replaceText(w->edtTexto_Padrao_Codigo, QString::fromLatin1(codigo));
        // The exit handler is called by hand, so the lookup does not depend on the focus really
        // leaving the box.
        w->edtTexto_Padrao_CodigoExit();
    }
    Modals modals;
    // Standard text 7 has blanks marked by question marks in groups of 5, 2, 2 and 4. The window
    // offers one box for each group, in the order of the text, and the values typed here have
    // those same lengths.
    modals.expect<TfrmFA_Preenchimento_Texto_Padrao>("TfrmFA_Preenchimento_Texto_Padrao", [](TfrmFA_Preenchimento_Texto_Padrao &p) {
        const char *digitados[] = {"12345", "01", "02", "2016"};
        const auto caixas = p.Caixas();
        // The number of boxes is asserted before the loop because `digitados` has only four
        // entries to index.
        ASSERT_EQ(caixas.size(), 4u);
        for (size_t i = 0; i < caixas.size(); ++i)
            typeText(caixas[i], QString::fromLatin1(digitados[i]));
        click(p.btnOk);
    });
    replaceText(w->edtTexto_Padrao_Codigo, QStringLiteral("7"));
    w->edtTexto_Padrao_CodigoExit();
    modals.verify();
    EXPECT_EQ(w->edtTexto_Padrao->text(), QStringLiteral("Pedido"));
    avisoImpostos();
    click(w->btnconfirmar);
    EXPECT_FALSE(w->Editando());
    // The four values replace their groups and the rest of the text is kept: 12345 goes into the
    // first, and 01, 02 and 2016 make up the date.
    EXPECT_EQ(servidor(QStringLiteral("SELECT Texto_NF_Faturamento FROM FA_Nota_Fiscal_Texto WHERE ID_Nota_Fiscal = 303")),
              QStringLiteral("Pedido 12345 de 01/02/2016"));
    // The invoice also records which standard text was chosen, besides the filled-in note.
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Texto_Padrao_Selec FROM FA_Nota_Fiscal WHERE ID_Nota_Fiscal = 303")), QStringLiteral("7"));
}

// The freight table charges 25 per tonne and the invoice weighs 4 t, so the computed cost is
// 100,00. With 137 granted, a typed cost may differ from it by 2 at most, limits included: 98,00
// to 102,00.
TEST_F(NotaFiscalAlteracao, FreightCost_With137_WithinTwoOfTheComputedCost)
{
    // Gives 303 what the computation needs: gate entry 20, which leads to the truck and its type,
    // then carrier 4 and the weight of 4 t.
    session.server.exec(QStringLiteral("UPDATE FA_Nota_Fiscal SET ID_PT_Entrada_Saida = 20, ID_Transportadora = 4, ID_Responsavel_Frete = 1,"
                                       " Peso_Total_Bruto_NF_Fat = 4 WHERE ID_Nota_Fiscal = 303;"));
    session.server.grant({}, {111, 137});
    auto w = nota(303);
    click(w->btnAlterar);
    ASSERT_TRUE(w->Editando());
    EXPECT_TRUE(find<QWidget>(w.get(), "dbedtCusto_Frete_NF_Fat")->isEnabled());
    messages.expect(Information, QStringLiteral("Valor do Custo do Frete está fora do limite permitido!"));
    // One cent above the upper limit. The refusal must keep the edit open and store nothing, so
    // the cost is still null.
    replaceText(w.get(), "dbedtCusto_Frete_NF_Fat", QStringLiteral("102,01"));
    click(w->btnconfirmar);
    EXPECT_TRUE(w->Editando());
    EXPECT_EQ(custo(303), QString());
    // The edit is still open, so the value is simply typed again. This is the upper limit itself
    // and must be accepted.
    replaceText(w.get(), "dbedtCusto_Frete_NF_Fat", QStringLiteral("102,00"));
    avisoImpostos();
    click(w->btnconfirmar);
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(custo(303), QStringLiteral("10200"));
    // The invoice is located again so that the second change does not depend on which row is
    // current after the save.
    ASSERT_TRUE(w->cdsFA_Nota_Fiscal.locate(QStringLiteral("ID_Nota_Fiscal"), vx::Value(qint64(303))));
    click(w->btnAlterar);
    // The lower limit itself, 100 less 2, is accepted too.
    replaceText(w.get(), "dbedtCusto_Frete_NF_Fat", QStringLiteral("98,00"));
    avisoImpostos();
    click(w->btnconfirmar);
    EXPECT_EQ(custo(303), QStringLiteral("9800"));
}

// Invoice 302 costs 350,00 and has a freight receipt of 300,00, so its cost may come down to
// 300,00 but no further. It is already issued and can only be edited here because of the rights
// granted below; without them the same click is refused.
TEST_F(NotaFiscalAlteracao, FreightCost_AFreightReceiptLimitsTheReduction_RaisingAlwaysSaves)
{
    session.server.grant({}, {79, 111});
    auto w = nota(302);
    click(w->btnAlterar);
    ASSERT_TRUE(w->Editando());
    messages.expect(Information, QStringLiteral("Este Custo de Frete não pode ser reduzido para este Valor!!!"));
    // Below the 300,00 of the receipt, so the stored cost must stay at 350,00.
    replaceText(w.get(), "dbedtCusto_Frete_NF_Fat", QStringLiteral("290,00"));
    click(w->btnconfirmar);
    EXPECT_EQ(custo(302), QStringLiteral("35000"));
    // Equal to the receipt, so it is accepted. It is far from the 100,00 of the freight table, but
    // 137 is not granted here and that limit does not apply.
    replaceText(w.get(), "dbedtCusto_Frete_NF_Fat", QStringLiteral("300,00"));
    click(w->btnconfirmar);
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(custo(302), QStringLiteral("30000"));
    ASSERT_TRUE(w->cdsFA_Nota_Fiscal.locate(QStringLiteral("ID_Nota_Fiscal"), vx::Value(qint64(302))));
    click(w->btnAlterar);
    // Raising is not limited by the receipt: 400,00 is above both the receipt and the original
    // cost, and is saved.
    replaceText(w.get(), "dbedtCusto_Frete_NF_Fat", QStringLiteral("400,00"));
    click(w->btnconfirmar);
    EXPECT_EQ(custo(302), QStringLiteral("40000"));
}

TEST_F(NotaFiscalAlteracao, FreightCost_ReceiverPaysTheFreight_Refused)
{
    // The fixture sets the party responsible for the freight to 1 on its invoices. Here 301 gets
    // 2, the receiver, together with a gate entry.
    session.server.exec(QStringLiteral("UPDATE FA_Nota_Fiscal SET ID_PT_Entrada_Saida = 20, ID_Responsavel_Frete = 2 WHERE ID_Nota_Fiscal = 301;"));
    session.server.grant({}, {111});
    auto w = nota(301);
    click(w->btnAlterar);
    messages.expect(Information,
                    QStringLiteral("Não é possível lançar o Custo do Frete para uma NF cuja responsabilidade do frete pertence ao Destinatário!"));
    replaceText(w.get(), "dbedtCusto_Frete_NF_Fat", QStringLiteral("50,00"));
    click(w->btnconfirmar);
    // The cost was null before the attempt and must still be null.
    EXPECT_EQ(custo(301), QString());
}

TEST_F(NotaFiscalAlteracao, Items_WhileTheInvoiceIsEdited_AreRefused)
{
    auto w = nota(301);
    click(w->btnAlterar);
    ASSERT_TRUE(w->Editando());
    messages.expect(Information, QStringLiteral("Para inserir / editar um item é necessário confirmar a inclusão / edição da Nota Fiscal."));
    // No window expectation is queued: the item window must not open while the invoice has
    // unconfirmed changes.
    w->dbgItensDblClick();
    // The refusal does not end the edit, so it is cancelled here before the window is destroyed.
    click(w->btnCancelar);
    EXPECT_FALSE(w->Editando());
}
