// The invoice window's editing paths: the returned-goods window (the display of the receipt
// item and its symbolic invoice, the customer's receipts only at confirmation, nothing changed
// on an issued invoice) and the button that opens it for industrialisation returns only; the
// refused insert, the deletion by the issuer through the server, and the items' window.

#include "client/invoicing/UfrmFA_Nota_Fiscal.h"
#include "client/invoicing/UfrmFA_Nota_Fiscal_Item.h"
#include "client/invoicing/UfrmFA_Nota_Fiscal_Retorno.h"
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

class NotaFiscalRetorno : public RegistroTeste {
protected:
    NotaFiscalRetorno() : RegistroTeste(kNFRFixture) { session.server.grant({QStringLiteral("FA_Nota_Fiscal")}, {52}); }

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

    static QString caixa(TfrmFA_Nota_Fiscal_Retorno &w, const char *nome) { return find<QLineEdit>(&w, QString::fromLatin1(nome))->text(); }

    static void incluir(TfrmFA_Nota_Fiscal_Retorno &w, const char *recebimento, const char *item, const char *valor)
    {
        click(&w, "btnIncluir");
        replaceText(&w, "dbedtID_Recebimento", QString::fromLatin1(recebimento));
        replaceText(&w, "dbedtID_Recebimento_Item", QString::fromLatin1(item));
        replaceText(&w, "dbcalcValor_Mercadoria_Retorno", QString::fromLatin1(valor));
        click(&w, "btnconfirmar");
    }

    QString retornos(int nota)
    {
        return servidor(QStringLiteral("SELECT COUNT(*) FROM FA_Nota_Fiscal_Retorno WHERE ID_Nota_Fiscal = %1").arg(nota));
    }
};

} // namespace

TEST_F(NotaFiscalRetorno, Show_ListsTheInvoicesLinks_WithTheReceiptAndItsLot)
{
    auto w = retorno(301);
    EXPECT_EQ(w->Sentenca_SQL_Atual, QStringLiteral("Select *  From FA_Nota_Fiscal_Retorno  Where ID_Serie = 1   and ID_Nota_Fiscal = 301"));
    EXPECT_EQ(coluna(w->cdsFA_Nota_Fiscal_Retorno, QStringLiteral("ID_Recebimento")), QStringList({"10"}));
    EXPECT_EQ(caixa(*w, "edtRazao_Social_Cliente"), QStringLiteral("ACME LTDA"));
    EXPECT_EQ(caixa(*w, "edtCFOPS_Nota_Fiscal"), QStringLiteral("5124"));
    EXPECT_EQ(caixa(*w, "edtRazao_Social_Receb"), QStringLiteral("ACME LTDA"));
    EXPECT_EQ(caixa(*w, "edtNumero_NF_Receb"), QStringLiteral("4801"));
    EXPECT_EQ(caixa(*w, "edtData_Emissao_NF_Receb"), QStringLiteral("10/01/2024"));
    EXPECT_EQ(caixa(*w, "edtCFOPS_NF_Receb"), QStringLiteral("5901"));
    EXPECT_EQ(caixa(*w, "edtValor_Total_Item_Receb"), QStringLiteral("1.440,00"));
    EXPECT_EQ(caixa(*w, "edtNumero_de_Lote"), QStringLiteral("R000077"));
    EXPECT_EQ(caixa(*w, "edtDescricao_do_Item"), QStringLiteral("BOBINA DO CLIENTE 0,60 X 1200"));
    EXPECT_EQ(caixa(*w, "edtNumero_Simbolica"), QString());
    EXPECT_FALSE(w->btnFiltrar->isVisible());
}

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
        EXPECT_EQ(retornos(301), QStringLiteral("1"));
        EXPECT_TRUE(w->Editando());
        click(w.get(), "btnCancelar");
    }
    incluir(*w, "11", "1", "250,00");
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM FA_Nota_Fiscal_Retorno WHERE ID_Recebimento = 11 AND ID_Recebimento_Item = 1"
                                      " AND ID_Serie = 1 AND ID_Nota_Fiscal = 301 AND Valor_Mercadoria_Retorno = 250")),
              QStringLiteral("1"));
    EXPECT_EQ(caixa(*w, "edtDescricao_do_Item"), QStringLiteral("BOBINA POR CONTA E ORDEM"));
    EXPECT_EQ(caixa(*w, "edtRazao_Social_Receb"), QStringLiteral("BETA SA"));
    EXPECT_EQ(caixa(*w, "edtRazao_Social_Simbolica"), QStringLiteral("ACME LTDA"));
    EXPECT_EQ(caixa(*w, "edtNumero_Simbolica"), QStringLiteral("5001"));
    EXPECT_EQ(caixa(*w, "edtItem_Simbolica"), QStringLiteral("3"));
    EXPECT_EQ(caixa(*w, "edtData_Emissao_Simbolica"), QStringLiteral("09/01/2024"));
    EXPECT_EQ(caixa(*w, "edtValor_Simbolica"), QStringLiteral("1.080,00"));
}

TEST_F(NotaFiscalRetorno, IssuedInvoice_InsertChangeDeleteDoNothingAndSayNothing)
{
    auto w = retorno(302);
    click(w.get(), "btnIncluir");
    EXPECT_FALSE(w->Editando());
    click(w.get(), "btnAlterar");
    EXPECT_FALSE(w->Editando());
    click(w.get(), "btnExcluir");
    pressKeys(w.get(), QKeySequence(QStringLiteral("Ctrl+D")));
    EXPECT_EQ(retornos(302), QStringLiteral("1"));
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(NotaFiscalRetorno, CtrlI_AddsNoRow_TheButtonDoes)
{
    auto w = retorno(301);
    pressKeys(w.get(), QKeySequence(QStringLiteral("Ctrl+I")));
    EXPECT_FALSE(w->Editando());
    click(w.get(), "btnIncluir");
    EXPECT_TRUE(w->Editando());
    EXPECT_EQ(w->cdsFA_Nota_Fiscal_Retorno.fieldByName(QStringLiteral("ID_Nota_Fiscal"))->asInteger(), 301);
}

TEST_F(NotaFiscalRetorno, InvoiceButton_OpensTheLinksForIndustrialisationReturnsOnly)
{
    auto w = abrir<TfrmFA_Nota_Fiscal>();
    ASSERT_TRUE(w->cdsFA_Nota_Fiscal.locate(QStringLiteral("ID_Nota_Fiscal"), vx::Value(qint64(303))));
    messages.expect(Information, QStringLiteral("Para este tipo de operação não é possível informar o valor da mercadoria de retorno!"));
    click(w->btnNF_de_Retorno);
    ASSERT_TRUE(w->cdsFA_Nota_Fiscal.locate(QStringLiteral("ID_Nota_Fiscal"), vx::Value(qint64(301))));
    Modals modals;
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
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("atualizar_cfops_fa_nota_fiscal")).size(), 1);
    EXPECT_EQ(w->cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("ID_Nota_Fiscal"))->asInteger(), 301);
}

// ---- Insert, delete and items ----

TEST_F(NotaFiscalRetorno, Insert_IsRefused)
{
    auto w = abrir<TfrmFA_Nota_Fiscal>();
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
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("excluir_fa_nota_fiscal")).isEmpty());
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM FA_Nota_Fiscal")), QStringLiteral("5"));
}

TEST_F(NotaFiscalRetorno, Delete_YesSendsTheCommand_TheInvoiceGoes_ItsLoadingIsOpenAgain)
{
    auto w = abrir<TfrmFA_Nota_Fiscal>();
    ASSERT_TRUE(w->cdsFA_Nota_Fiscal.locate(QStringLiteral("ID_Nota_Fiscal"), vx::Value(qint64(303))));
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
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Status_Carregamento FROM FA_Carregamento WHERE ID_Carregamento = 7")), QStringLiteral("3"));
    EXPECT_FALSE(coluna(w->cdsFA_Nota_Fiscal, QStringLiteral("ID_Nota_Fiscal")).contains(QStringLiteral("303")));
}

TEST_F(NotaFiscalRetorno, Delete_ARefusalOfTheServerIsShown_NothingReopens)
{
    auto w = abrir<TfrmFA_Nota_Fiscal>();
    ASSERT_TRUE(w->cdsFA_Nota_Fiscal.locate(QStringLiteral("ID_Nota_Fiscal"), vx::Value(qint64(303))));
    session.server.reply(QStringLiteral("SFA"), QStringLiteral("excluir_fa_nota_fiscal"),
                         QStringLiteral("<excluir_fa_nota_fiscal><mensagem_rejeicao>Nota em uso.</mensagem_rejeicao></excluir_fa_nota_fiscal>"));
    messages.expect(ConfirmationCancel, QStringLiteral("Confirma a exclusão da Nota Fiscal e dos seus itens?"), vx::Answer::Yes);
    messages.expect(Information, QStringLiteral("Nota em uso."));
    click(w->btnExcluir);
    EXPECT_EQ(w->cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("ID_Nota_Fiscal"))->asInteger(), 303);
}

TEST_F(NotaFiscalRetorno, Items_OpenTheItemWindowOnTheCurrentItem_ThenTotalsAndCFOPs)
{
    auto w = abrir<TfrmFA_Nota_Fiscal>();
    ASSERT_TRUE(w->cdsFA_Nota_Fiscal.locate(QStringLiteral("ID_Nota_Fiscal"), vx::Value(qint64(301))));
    Modals modals;
    modals.expect<TfrmFA_Nota_Fiscal_Item>("TfrmFA_Nota_Fiscal_Item", [](TfrmFA_Nota_Fiscal_Item &i) {
        EXPECT_EQ(i.keyNota_Fiscal_Item, (TkeyNota_Fiscal_Item{1, 301, 1}));
        EXPECT_EQ(i.ID_Terceiro, 500);
        EXPECT_EQ(i.Entrada_Saida, QStringLiteral("S"));
        i.reject();
    });
    // The fixture's items have no tax codes: the totals' check says so.
    messages.expect(Information, QStringLiteral("Não foi possível detectar todas informações relativas à impostos, isso impede a emissão da NF"));
    w->dbgItensDblClick();
    modals.verify();
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("atualizar_totais_fa_nota_fiscal")).size(), 1);
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("atualizar_cfops_fa_nota_fiscal")).size(), 1);
    EXPECT_EQ(w->cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("ID_Nota_Fiscal"))->asInteger(), 301);
}
