// The invoice window's finalisation: each check stops it with its message and sends nothing;
// a complementary invoice passes the weight and value checks; the instalments of the 30/60
// condition go into the command unchanged and the server finalises the invoice; the minimum
// duplicate value; behaviour 142's question; a refusal of the server is shown.

#include "client/invoicing/UfrmFA_Nota_Fiscal.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/WindowRegistry.h"

#include <QDialog>
#include <QDomDocument>
#include <QToolButton>

using namespace vx::test;

namespace {

// Company 1 issues NF-e. Invoice 101 of ACME (500, NF-e mail set) in status 1: condition 30/60,
// 2.625,00 issued 15/01/2024, 1.000 kg gross and 50 kg packaging, carrier 4, two items of order
// 123 under 101 (41 moves stock) with their tax codes. User 1 holds 52 and 2; the minimum
// duplicate is 1.500,00 and order 123 is not released below it.
const QString kFinFixture = QStringLiteral(R"(
INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie, Identificador_Serie) VALUES (1, 1, 'Série 1', '2016-01-01', '1');
INSERT INTO PG_Parametro (ID_Empresa, Nota_Fiscal_Eletronica) VALUES (1, 'S');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF, EMail_NFE) VALUES (500, 1, 'ACME LTDA', '12345678000195', 'nfe@acme.com.br');
INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto) VALUES (9, 1, '30/60 DIAS');
INSERT INTO PG_Condicao_Pagamento_Item (ID_Condicao_Pagamento, ID_Condicao_Pagamento_Item, ID_Empresa, Qtde_Dias_Pagamento,
                                        Percentual_Pagamento) VALUES (9, 1, 1, 30, 50), (9, 2, 1, 60, 50);
INSERT INTO FA_Parametro (ID_Empresa, Qtde_Max_de_Linhas_por_NF) VALUES (1, 65);
INSERT INTO VD_Parametro (ID_Empresa, Valor_Minimo_Duplicata_PV) VALUES (1, 1500);
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, Valor_Min_Dupl_Liberado_Fat, ID_Status_Pedido_Venda) VALUES (123, 1, 500, 'S', 9);
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, ID_CE_Tipo_Movimento) VALUES
  (1, 1, '101', 'S', 41), (1, 2, '102', 'S', 41), (1, 3, '124', 'S', 0);
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto) VALUES (1, 1), (7, 7);
INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto, Efetuar_Controle_de_Estoque) VALUES (4, 1, 'N'), (7, 7, 'S');
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Condicao_Pagamento, ID_Resp_Emissao_NF, ID_Representante,
                            ID_Status_Faturamento, Peso_Total_Bruto_NF_Fat, Peso_Total_Emb_NF_Fat, Valor_Total_NF_Fat, Data_Emissao_NF_Fat,
                            ID_Transportadora, CFOPS_NF_Fat, Nota_Fiscal_de_Entrada, NF_Complementar_de_ICMS, ID_Responsavel_Frete) VALUES
  (1, 101, 1, 500, 9, 1, 0, 1, 1000, 50, 2625, '2024-01-15 00:00:00', 4, '5101', 'N', 'N', 2);
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item,
                                 ID_Produto_Item_Fat, Quantidade_Item_Fat, Valor_Item_Fat, ID_Entrada_Saida, Codigo_Enquadramento_Legal_IPI,
                                 Codigo_ICMS_CST, Codigo_IPI_CST, Codigo_PIS_COFINS_CST) VALUES
  (1, 101, 1, 1, 123, 1, 4, 1, 1500, 1, 999, '00', '50', '01'), (1, 101, 2, 1, 123, 2, 4, 1, 1125, 1, 999, '00', '50', '01');
INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES
  (1, 1, 52, 'S'), (1, 1, 12, 'S'), (1, 1, 2, 'S');
)");

const QString kFinVencimentos = QStringLiteral(
    "<retornar_vencimentos_valores><vencimento_valor><data_vencimento>14/02/2024</data_vencimento><valor>1312,50</valor></vencimento_valor>"
    "<vencimento_valor><data_vencimento>15/03/2024</data_vencimento><valor>1312,50</valor></vencimento_valor></retornar_vencimentos_valores>");

const QString kFinComando = QStringLiteral(
    "<finalizar_fa_nota_fiscal><id_empresa_faturamento>1</id_empresa_faturamento><id_empresa_atual>1</id_empresa_atual><id_serie>1</id_serie>"
    "<id_nota_fiscal>101</id_nota_fiscal><id_resp_emissao_nf>1</id_resp_emissao_nf>%1</finalizar_fa_nota_fiscal>");

const QString kFinTitulos = QStringLiteral(
    "<gerar_titulos_contas_a_receber><id_serie>1</id_serie><id_nota_fiscal>101</id_nota_fiscal><id_empresa_atual>1</id_empresa_atual>"
    "<vencimento_valor><data_vencimento>14/02/2024</data_vencimento><valor>1312,50</valor></vencimento_valor>"
    "<vencimento_valor><data_vencimento>15/03/2024</data_vencimento><valor>1312,50</valor></vencimento_valor></gerar_titulos_contas_a_receber>");

const QString kFinConfirmacao = QStringLiteral("Esta Nota Fiscal será Finalizada.\rConfirma a Operação?");

class NotaFiscalFinalizacao : public RegistroTeste {
protected:
    NotaFiscalFinalizacao() : RegistroTeste(kFinFixture)
    {
        session.server.grant({QStringLiteral("FA_Nota_Fiscal")}, {52, 2});
        // The instalment window of the registers stands here as a dialog answering by properties.
        vx::WindowRegistry::instance().add(QStringLiteral("TfrmCadastro_de_Vencimentos"), [](QWidget *owner) -> QWidget * {
            auto *d = new QDialog(owner);
            d->setObjectName(QStringLiteral("TfrmCadastro_de_Vencimentos"));
            return d;
        });
    }
    ~NotaFiscalFinalizacao() override { vx::WindowRegistry::instance().remove(QStringLiteral("TfrmCadastro_de_Vencimentos")); }

    std::unique_ptr<TfrmFA_Nota_Fiscal> janela()
    {
        auto w = abrir<TfrmFA_Nota_Fiscal>();
        w->cdsFA_Nota_Fiscal.locate(QStringLiteral("ID_Nota_Fiscal"), vx::Value(qint64(101)));
        return w;
    }

    // The instalment window answers OK with the document (none when empty), after checking
    // what the invoice gave it.
    void vencimentos(bool ok, const QString &documento)
    {
        modals.expect<QDialog>("TfrmCadastro_de_Vencimentos", [=](QDialog &d) {
            EXPECT_EQ(d.property("Data_Emissao").toDateTime().date(), QDate(2024, 1, 15));
            EXPECT_EQ(d.property("Valor").toString(), QStringLiteral("2625.00"));
            EXPECT_EQ(d.property("ID_Condicao_Pagamento").toInt(), 9);
            EXPECT_TRUE(d.property("Permite_Alteracao_de_Valor").toBool());
            EXPECT_FALSE(d.property("Permitir_Vencimento_Com_Data_Inferior_A_Data_Emissao").toBool());
            d.setProperty("Vencimentos_OK", ok);
            d.setProperty("XML_Venctos", documento);
            accept(d, ok ? QDialog::Accepted : QDialog::Rejected);
        });
    }

    QStringList enviados() { return session.server.commandTexts(QStringLiteral("finalizar_fa_nota_fiscal")); }

    Modals modals;
};

struct FinChecagem {
    const char *mudanca;
    const char *mensagem;
};

// Each case changes one thing of the finalisable invoice.
const FinChecagem kFinChecagens[] = {
        {"UPDATE FA_Nota_Fiscal SET Peso_Total_Emb_NF_Fat = 1000", "Peso Total Embalagem deve ser menor que o Peso Total Bruto!"},
        {"UPDATE FA_Nota_Fiscal SET Peso_Total_Bruto_NF_Fat = 0",
         "Para finalização da nota fiscal é obrigatório o preenchimento do Peso Total Bruto!"},
        {"UPDATE PG_Terceiro SET Bloqueado_Venda = 'S'", "Cliente bloqueado para faturamento pelo Crédito. Favor verificar!"},
        {"UPDATE FA_Nota_Fiscal SET ID_Carregamento = 7", "Informe a placa do caminhão antes de finalizar a nota fiscal!"},
        {"UPDATE VD_Pedido SET ID_Status_Pedido_Venda = 1", "Existem Pedidos de Venda não Aprovados. Isto impede a finalização da Nota Fiscal!"},
        {"UPDATE FA_Nota_Fiscal_Item SET Valor_Item_Fat = 0 WHERE ID_Nota_Fiscal_Item = 2",
         "Existem itens na Nota Fiscal que não possuem valor informado! Favor verificar..."},
        {"UPDATE FA_Nota_Fiscal_Item SET ID_Entrada_Saida = 2 WHERE ID_Nota_Fiscal_Item = 2",
         "Apenas um tipo de operação deve ser informado para os itens do faturamento!"},
        {"UPDATE FA_Nota_Fiscal_Item SET ID_Entrada_Saida = 3", "Para este tipo de operação de saída é necessário informar o valor da mercadoria de retorno!"},
        {"UPDATE FA_Nota_Fiscal_Item SET Serie_Lote_Item_Fat = 'A', ID_Lote_Item_Fat = 10, ID_Almox_Item_Fat = 1, ID_Terceiro_Item_Fat = 1;"
         "INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES (1, 'A', 10, 1, 1, 0)",
         "Existem Lotes na Nota Fiscal sem Saldo Disponível, favor verificar!!!"},
        // Company 97's items have their lot balances in company 3.
        {"UPDATE FA_Nota_Fiscal_Item SET ID_Empresa = 97, Serie_Lote_Item_Fat = 'A', ID_Lote_Item_Fat = 10, ID_Almox_Item_Fat = 1,"
         " ID_Terceiro_Item_Fat = 1;"
         "INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES (3, 'A', 10, 1, 1, 0),"
         " (97, 'A', 10, 1, 1, 5)",
         "Existem Lotes na Nota Fiscal sem Saldo Disponível, favor verificar!!!"},
        {"DELETE FROM CA_Entidade_Comportamento WHERE ID_Comportamento = 2", "O usuário atual não tem permissão para Finalizar a Nota Fiscal."},
        {"UPDATE FA_Nota_Fiscal SET ID_Transportadora = NULL", "Placa do Veículo não foi selecionada, finalização da Nota Fiscal não permitida!!!"},
        {"UPDATE PG_Terceiro SET EMail_NFE = 'nfe.acme.com.br'", "É obrigatório o preenchimento do endereço de e-mail para envio da NF-e ao Cliente!"},
        {"UPDATE FA_Parametro SET Qtde_Max_de_Linhas_por_NF = 1", "Impossível Finalizar a NF, quantidade de Itens superior a 65 itens!!!"},
        {"UPDATE FA_Nota_Fiscal SET CFOPS_NF_Fat = '3102'", "Nota Fiscal de Importação obriga o preenchimento dos Dados de Importação. Verifique!"},
        // A non-group-7 item first does not end the walk: the short group-7 item after it counts.
        {"UPDATE FA_Nota_Fiscal_Item SET ID_Produto_Item_Fat = 7 WHERE ID_Nota_Fiscal_Item = 2;"
         "INSERT INTO CE_Produto_Saldo (ID_Empresa, ID_Almoxarifado, ID_Terceiro, ID_Produto, Saldo_Atual_Produto) VALUES (1, 1, 1, 7, 0.5)",
         "Material Improdutivo não possui saldo suficiente em estoque. Verifique!!!"},
        {"UPDATE FA_Nota_Fiscal_Item SET Codigo_ICMS_CST = NULL",
         "Não foi possível detectar todas informações relativas à impostos, isso impede a emissão da NF"},
};

class NotaFiscalFinalizacaoChecagem : public NotaFiscalFinalizacao, public ::testing::WithParamInterface<FinChecagem> {};

} // namespace

TEST_P(NotaFiscalFinalizacaoChecagem, StopsWithItsMessage_AndSendsNothing)
{
    session.server.exec(QString::fromUtf8(GetParam().mudanca));
    auto w = janela();
    messages.expect(Information, QString::fromUtf8(GetParam().mensagem));
    click(w.get(), "btnFinalizar");
    EXPECT_TRUE(enviados().isEmpty());
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Status_Faturamento FROM FA_Nota_Fiscal WHERE ID_Nota_Fiscal = 101")), QStringLiteral("1"));
}

INSTANTIATE_TEST_SUITE_P(Checagens, NotaFiscalFinalizacaoChecagem, ::testing::ValuesIn(kFinChecagens));

TEST_F(NotaFiscalFinalizacao, The65ItemsText_ForFortyItemsAndThirtyReturnRows)
{
    QString mais;
    for (int i = 3; i <= 40; ++i)
        mais += QStringLiteral("INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, Valor_Item_Fat, ID_Entrada_Saida)"
                               " VALUES (1, 101, %1, 1, 1, 1);")
                    .arg(i);
    for (int i = 1; i <= 30; ++i)
        mais += QStringLiteral("INSERT INTO FA_Nota_Fiscal_Retorno (ID_Nota_Fiscal_Retorno, ID_Serie, ID_Nota_Fiscal, ID_Recebimento, ID_Recebimento_Item,"
                               " Valor_Mercadoria_Retorno) VALUES (%1, 1, 101, 10, %1, 1);")
                    .arg(i);
    session.server.exec(mais);
    auto w = janela();
    messages.expect(Information, QStringLiteral("Impossível Finalizar a NF, quantidade de Itens superior a 65 itens!!!"));
    click(w.get(), "btnFinalizar");
    EXPECT_TRUE(enviados().isEmpty());
}

TEST_F(NotaFiscalFinalizacao, ComplementaryICMSWithoutWeightOrValue_PassesThoseChecks)
{
    session.server.exec(QStringLiteral("UPDATE FA_Nota_Fiscal SET NF_Complementar_de_ICMS = 'S', Peso_Total_Bruto_NF_Fat = 0, Peso_Total_Emb_NF_Fat = 0,"
                                       " Valor_Total_NF_Fat = 0, ID_Condicao_Pagamento = NULL;"
                                       "UPDATE FA_Nota_Fiscal_Item SET Valor_Item_Fat = 0"));
    auto w = janela();
    messages.expect(Confirmation, kFinConfirmacao, Answer::No);
    click(w.get(), "btnFinalizar");
    EXPECT_TRUE(enviados().isEmpty());
}

TEST_F(NotaFiscalFinalizacao, Condition3060_InstalmentsGoUnchanged_ServerFinalisesWithTwoTitles)
{
    auto w = janela();
    messages.expect(Confirmation, kFinConfirmacao, Answer::Yes);
    vencimentos(true, kFinVencimentos);
    click(w.get(), "btnFinalizar");
    EXPECT_EQ(enviados(), QStringList({kFinComando.arg(kFinTitulos)}));
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Status_Faturamento FROM FA_Nota_Fiscal WHERE ID_Nota_Fiscal = 101")), QStringLiteral("6"));
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM FI_Titulo WHERE FI_Numero_Titulo = '00000101' AND Titulo_Valor = 1312.5")),
              QStringLiteral("2"));
    // The reopened row decides the button: a finalised invoice cannot be finalised again.
    EXPECT_FALSE(w->btnFinalizar->isEnabled());
}

TEST_F(NotaFiscalFinalizacao, NoCondition_NoInstalmentWindowNoTitles)
{
    session.server.exec(QStringLiteral("UPDATE FA_Nota_Fiscal SET ID_Condicao_Pagamento = NULL"));
    auto w = janela();
    messages.expect(Confirmation, kFinConfirmacao, Answer::Yes);
    click(w.get(), "btnFinalizar");
    EXPECT_EQ(enviados(), QStringList({kFinComando.arg(QString())}));
    EXPECT_TRUE(modals.shown().isEmpty());
}

TEST_F(NotaFiscalFinalizacao, InstalmentWindowCancelled_OrWithoutDocument_EnablesTheButtonAgain)
{
    auto w = janela();
    messages.expect(Confirmation, kFinConfirmacao, Answer::Yes);
    vencimentos(false, QString());
    click(w.get(), "btnFinalizar");
    EXPECT_TRUE(w->btnFinalizar->isEnabled());
    messages.expect(Confirmation, kFinConfirmacao, Answer::Yes)
        .expect(Information, QStringLiteral("A Finalização não poderá ser completada \rsem a digitação das Condições de Pagamento!!!"));
    vencimentos(true, QString());
    click(w.get(), "btnFinalizar");
    EXPECT_TRUE(w->btnFinalizar->isEnabled());
    EXPECT_TRUE(enviados().isEmpty());
}

TEST_F(NotaFiscalFinalizacao, MinimumDuplicate_RefusedForAnOrderNotReleased_SentWhenReleased)
{
    session.server.exec(QStringLiteral("UPDATE VD_Pedido SET Valor_Min_Dupl_Liberado_Fat = 'N'"));
    auto w = janela();
    messages.expect(Confirmation, kFinConfirmacao, Answer::Yes)
        .expect(Information, QStringLiteral("Não é permitida a Finalização de uma Nota Fiscal com duplicatas abaixo do valor mínimo estipulado!"));
    vencimentos(true, kFinVencimentos);
    click(w.get(), "btnFinalizar");
    EXPECT_TRUE(enviados().isEmpty());
    EXPECT_FALSE(w->btnFinalizar->isEnabled());
}

TEST_F(NotaFiscalFinalizacao, Behaviour142_124WithoutReturnRows_NoAndCancelSendNothing)
{
    session.server.exec(QStringLiteral("UPDATE FA_Nota_Fiscal_Item SET ID_Entrada_Saida = 3;"
                                       "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)"
                                       " VALUES (1, 1, 142, 'S')"));
    auto w = janela();
    const QString pergunta = QStringLiteral("Sua conta de usuário possui um Comportamento que permite a Finalização de Nota Fiscal 124/125 sem "
                                            "informar o respectivo 902/925\rDeseja prosseguir ?");
    for (Answer resposta : {Answer::No, Answer::Cancel}) {
        messages.expect(ConfirmationCancel, pergunta, resposta);
        click(w.get(), "btnFinalizar");
        messages.verify();
    }
    messages.expect(ConfirmationCancel, pergunta, Answer::Yes).expect(Confirmation, kFinConfirmacao, Answer::No);
    click(w.get(), "btnFinalizar");
    EXPECT_TRUE(enviados().isEmpty());
}

TEST_F(NotaFiscalFinalizacao, ServerRefusal_IsShown_AndTheButtonComesBack)
{
    auto w = janela();
    // Another session finalises it meanwhile: the server's refusal reaches the user.
    session.server.exec(QStringLiteral("UPDATE FA_Nota_Fiscal SET Valor_Total_NF_Fat = 2625.01"));
    messages.expect(Confirmation, kFinConfirmacao, Answer::Yes)
        .expect(Information, QStringLiteral("A soma das parcelas difere do valor total da Nota Fiscal!"));
    vencimentos(true, kFinVencimentos);
    click(w.get(), "btnFinalizar");
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Status_Faturamento FROM FA_Nota_Fiscal WHERE ID_Nota_Fiscal = 101")), QStringLiteral("1"));
    EXPECT_TRUE(w->btnFinalizar->isEnabled());
}
