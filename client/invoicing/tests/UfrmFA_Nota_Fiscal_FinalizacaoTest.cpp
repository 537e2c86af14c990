// The invoice window's finalisation: each check stops it with its message and sends nothing;
// a complementary invoice passes the weight and value checks; the instalments of the 30/60
// condition go into the command unchanged and the server finalises the invoice; the minimum
// duplicate value; behaviour 142's question; a refusal of the server is shown.

#include "client/invoicing/UfrmFA_Nota_Fiscal.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDialog>
#include <QDomDocument>
#include <QToolButton>

using namespace vx::test;

namespace {

// Company 1 issues NF-e. Invoice 101 of ACME (500, NF-e mail set) in status 1: condition 30/60,
// 2.625,00 issued 15/01/2024, 1.000 kg gross and 50 kg packaging, carrier 4, two items of order
// 123 under 101 (41 moves stock) with their tax codes. User 1 holds 52 and 2; the minimum
// duplicate is 1.500,00 and order 123 is not released below it. The company's own third party
// is 900; the order's sale destination 2 is open to ACME; the operations ask for a payment
// condition and the products have their fiscal classification.
const QString kFinFixture = QStringLiteral(R"(
INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie, Identificador_Serie) VALUES (1, 1, 'Série 1', '2016-01-01', '1');
INSERT INTO PG_Parametro (ID_Empresa, Nota_Fiscal_Eletronica) VALUES (1, 'S');
INSERT INTO PG_Empresa (ID_Empresa, ID_Terceiro_Empresa_Atual, Endereco_Empresa, Numero_Empresa) VALUES (1, 900, 'RUA DA USINA', 100);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF, EMail_NFE, Endereco, Numero) VALUES
  (500, 1, 'ACME LTDA', '12345678000195', 'nfe@acme.com.br', 'RUA DA USINA', 100);
INSERT INTO PG_Destino_Venda_Terceiro (ID_Empresa, ID_Terceiro, ID_Destino_Venda) VALUES (1, 500, 2);
INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto) VALUES (9, 1, '30/60 DIAS');
INSERT INTO PG_Condicao_Pagamento_Item (ID_Condicao_Pagamento, ID_Condicao_Pagamento_Item, ID_Empresa, Qtde_Dias_Pagamento,
                                        Percentual_Pagamento) VALUES (9, 1, 1, 30, 50), (9, 2, 1, 60, 50);
INSERT INTO FA_Parametro (ID_Empresa, Qtde_Max_de_Linhas_por_NF) VALUES (1, 65);
INSERT INTO VD_Parametro (ID_Empresa, Valor_Minimo_Duplicata_PV) VALUES (1, 1500);
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, Valor_Min_Dupl_Liberado_Fat, ID_Status_Pedido_Venda, ID_Destino_Venda,
                       ID_Representante) VALUES (123, 1, 500, 'S', 9, 2, 0);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto) VALUES (123, 1, 1, 4), (123, 2, 1, 4);
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, ID_CE_Tipo_Movimento,
                              Exige_Condicao_de_Pagamento) VALUES
  (1, 1, '101', 'S', 41, 'S'), (1, 2, '102', 'S', 41, 'S'), (1, 3, '124', 'S', 0, 'S'), (1, 5, '553', 'S', 0, 'S'), (1, 6, '118', 'S', 0, 'S');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto) VALUES (1, 1), (6, 6), (7, 7);
INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto, Efetuar_Controle_de_Estoque, Codigo_Classif_Fiscal) VALUES
  (4, 1, 'N', 72091600), (6, 6, 'N', 72044900), (7, 7, 'S', 84669400);
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Condicao_Pagamento, ID_Resp_Emissao_NF, ID_Representante,
                            ID_Status_Faturamento, Peso_Total_Bruto_NF_Fat, Peso_Total_Emb_NF_Fat, Valor_Total_NF_Fat, Data_Emissao_NF_Fat,
                            ID_Transportadora, CFOPS_NF_Fat, Nota_Fiscal_de_Entrada, NF_Complementar_de_ICMS, NF_Complementar_de_IPI,
                            NF_Frete_Substituicao_Tributaria, ID_Responsavel_Frete) VALUES
  (1, 101, 1, 500, 9, 1, 0, 1, 1000, 50, 2625, '2024-01-15 00:00:00', 4, '5101', 'N', 'N', 'N', 'N', 2);
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item,
                                 ID_Produto_Item_Fat, Quantidade_Item_Fat, Valor_Item_Fat, ID_Entrada_Saida, Codigo_Enquadramento_Legal_IPI,
                                 Codigo_ICMS_CST, Codigo_IPI_CST, Codigo_PIS_COFINS_CST) VALUES
  (1, 101, 1, 1, 123, 1, 4, 1, 1500, 1, 999, '00', '50', '01'), (1, 101, 2, 1, 123, 2, 4, 1, 1125, 1, 999, '00', '50', '01');
INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES
  (1, 1, 52, 'S'), (1, 1, 12, 'S'), (1, 1, 2, 'S');
)");

// This is the instalment window's answer for condition 30/60: two halves of 2.625,00, so 1312,50
// each, due 30 and 60 days after 15/01/2024. As 2024 is a leap year, day 60 falls on 15/03 and not
// 16/03. The amounts are written with a decimal comma, unlike the value the invoice hands to that
// window.
const QString kFinVencimentos = QStringLiteral(
    "<retornar_vencimentos_valores><vencimento_valor><data_vencimento>14/02/2024</data_vencimento><valor>1312,50</valor></vencimento_valor>"
    "<vencimento_valor><data_vencimento>15/03/2024</data_vencimento><valor>1312,50</valor></vencimento_valor></retornar_vencimentos_valores>");

// The finalising command is kept as exact text because the tests compare the whole string, so
// element order and spacing count. The %1 after the responsible user takes either kFinTitulos or
// an empty string when the invoice has no payment condition.
const QString kFinComando = QStringLiteral(
    "<finalizar_fa_nota_fiscal><id_empresa_faturamento>1</id_empresa_faturamento><id_empresa_atual>1</id_empresa_atual><id_serie>1</id_serie>"
    "<id_nota_fiscal>101</id_nota_fiscal><id_resp_emissao_nf>1</id_resp_emissao_nf>%1</finalizar_fa_nota_fiscal>");

// Goes into the %1 of kFinComando. The two vencimento_valor elements are the ones of
// kFinVencimentos, character for character, with a new parent and the invoice's keys in front. The
// text is written out a second time rather than built from the other constant, so a change of date
// or amount has to be made in both.
const QString kFinTitulos = QStringLiteral(
    "<gerar_titulos_contas_a_receber><id_serie>1</id_serie><id_nota_fiscal>101</id_nota_fiscal><id_empresa_atual>1</id_empresa_atual>"
    "<vencimento_valor><data_vencimento>14/02/2024</data_vencimento><valor>1312,50</valor></vencimento_valor>"
    "<vencimento_valor><data_vencimento>15/03/2024</data_vencimento><valor>1312,50</valor></vencimento_valor></gerar_titulos_contas_a_receber>");

// The last question before anything is sent. Tests that end at it answer No: being asked proves
// that the checks before it passed, and the refusal leaves the invoice untouched. The \r belongs
// to the expected text.
const QString kFinConfirmacao = QStringLiteral("Esta Nota Fiscal será Finalizada.\rConfirma a Operação?");

class NotaFiscalFinalizacao : public RegistroTeste {
protected:
    // GoogleTest builds a new fixture object for each test and each parameter, so this constructor
    // runs every time and a test starts again from kFinFixture, whatever SQL the one before it
    // ran.
    NotaFiscalFinalizacao() : RegistroTeste(kFinFixture)
    {
        // These are the behaviours granted for the invoice form. The case that deletes the row of
        // behaviour 2 from CA_Entidade_Comportamento leaves this grant as it is and still expects
        // the refusal, so the right to finalise has to follow the table. Both places must agree
        // for the other tests to get through.
        session.server.grant({QStringLiteral("FA_Nota_Fiscal")}, {52, 2});
        // The instalment window of the registers stands here as a dialog answering by properties.
        vx::WindowRegistry::instance().add(QStringLiteral("TfrmCadastro_de_Vencimentos"), [](QWidget *owner) -> QWidget * {
            // The invoice window reaches the dialog by its registered name and talks to it through
            // named properties, so a plain QDialog is enough and the real form need not be linked
            // in. The owner passed as parent ties the dialog's lifetime to Qt's parent and child
            // rule.
            auto *d = new QDialog(owner);
            // The same string serves as registry key, object name and the name given to
            // modals.expect in vencimentos(). A change in one place needs the same change in the
            // others.
            d->setObjectName(QStringLiteral("TfrmCadastro_de_Vencimentos"));
            vx::takeEveryProperty(d);
            return d;
        });
    }
    ~NotaFiscalFinalizacao() override { vx::WindowRegistry::instance().remove(QStringLiteral("TfrmCadastro_de_Vencimentos")); }

    // Opens the invoice window and gives it to the caller, who owns it until the test ends. SQL
    // that the window should load has to run before this call. The server refusal test does the
    // reverse on purpose, so that the window holds older values than the database.
    std::unique_ptr<TfrmFA_Nota_Fiscal> janela()
    {
        auto w = abrir<TfrmFA_Nota_Fiscal>();
        // Finalisation works on the current row, so the dataset is placed on invoice 101 instead
        // of relying on where it stands after opening. The key is wrapped as a 64-bit integer.
        w->cdsFA_Nota_Fiscal.locate(QStringLiteral("ID_Nota_Fiscal"), vx::Value(qint64(101)));
        return w;
    }

    // The instalment window answers OK with the document (none when empty), after checking
    // what the invoice gave it.
    void vencimentos(bool ok, const QString &documento)
    {
        // The lambda copies ok and documento, because it runs later, when the click opens the
        // dialog and vencimentos() has long returned. Captured references would dangle by then.
        // Queue it before the click for the same reason: the click does not come back until the
        // dialog has been answered.
        modals.expect<QDialog>("TfrmCadastro_de_Vencimentos", [=](QDialog &d) {
            EXPECT_EQ(d.property("Data_Emissao").toDateTime().date(), QDate(2024, 1, 15));
            // The invoice total arrives as text with a decimal point and two places, 2625.00,
            // whereas the document that comes back has commas. Here 1500 + 1125 of the two items
            // make up the total.
            EXPECT_EQ(d.property("Valor").toString(), QStringLiteral("2625.00"));
            EXPECT_EQ(d.property("ID_Condicao_Pagamento").toInt(), 9);
            EXPECT_TRUE(d.property("Permite_Alteracao_de_Valor").toBool());
            // The invoice lets the user change amounts but not choose a due date before the issue
            // date. The two flags are checked with opposite values, so swapping them in the window
            // would show up here.
            EXPECT_FALSE(d.property("Permitir_Vencimento_Com_Data_Inferior_A_Data_Emissao").toBool());
            // The answer is written before the dialog closes, as the invoice window can only read
            // it afterwards. Vencimentos_OK and the dialog's result code are kept in agreement, so
            // these tests do not tell which of the two the window goes by.
            d.setProperty("Vencimentos_OK", ok);
            // An empty document together with ok = true is a case of its own: the user confirmed,
            // yet there are no instalments to send. The cancel test uses it to bring up the
            // message about missing payment conditions.
            d.setProperty("XML_Venctos", documento);
            accept(d, ok ? QDialog::Accepted : QDialog::Rejected);
        });
    }

    // Gives the full text of the finalising commands that reached the server. An empty list
    // therefore means that the client stopped by itself. The command that creates a return request
    // has another name and is not in this list; tests that care about it ask for it separately.
    QStringList enviados() { return session.server.commandTexts(QStringLiteral("finalizar_fa_nota_fiscal")); }

    // Holds the scripted dialogs and the record of those shown. Tests without instalments queue
    // nothing here and check that shown() is empty, which proves that the window was not opened at
    // all.
    Modals modals;
};

// One row of the table below: a change that spoils the finalisable invoice and the message that
// must answer it. Since the unchanged invoice goes through in the 30/60 test, the change alone is
// what causes the refusal.
struct FinChecagem {
    // SQL run on top of kFinFixture, with several statements parted by semicolons. Extra rows keep
    // neighbouring checks content, so that the intended one speaks. In the second fixed asset
    // case, 1600 - 100 = 1500 and 1125 match the two item values, leaving the write-off date of
    // asset 81 as the reason. In the third, 1500 matches item 1 and the movement of type 2 gives
    // the refusal.
    const char *mudanca;
    // The whole text expected from the window, kept as UTF-8 because of the accents. The cases for
    // billing company 3 go forward one step at a time: first the billing product is missing, then
    // with the product the payment condition, then with both the customer. Each message shows that
    // the step before it was satisfied.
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
        {"UPDATE FA_Nota_Fiscal SET ID_Terceiro = 900; INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, EMail_NFE, Endereco, Numero) VALUES"
         " (900, 1, 'nfe@usina.com.br', 'RUA DA USINA', 100)",
         "Não é permitida a emissão de uma nota fiscal para o próprio Emissor da mesma!!!. Verifique!!!"},
        // A fixed asset returned under 553: its value, its presence, its depreciation.
        {"UPDATE FA_Nota_Fiscal_Item SET ID_Entrada_Saida = 5, ID_Solicitacao_NF = 70, ID_Solicitacao_NF_Item = 1;"
         "INSERT INTO FA_Solicitacao_NF_Item (ID_Solicitacao_NF, ID_Solicitacao_NF_Item, ID_Ativo_Fixo) VALUES (70, 1, 80);"
         "INSERT INTO AF_Ativo_Fixo (ID_Ativo_Fixo, ID_Empresa) VALUES (80, 1);"
         "INSERT INTO AF_Ativo_Fixo_Movimento (ID_AF_Movimento, ID_Ativo_Fixo, ID_AF_Tipo_Movimento, Valor_do_Movimento) VALUES (1, 80, 1, 1000)",
         "Valor atual do Ativo diverge do valor declarado. Verifique!!!"},
        {"UPDATE FA_Nota_Fiscal_Item SET ID_Entrada_Saida = 5, ID_Solicitacao_NF = 70, ID_Solicitacao_NF_Item = ID_Nota_Fiscal_Item;"
         "INSERT INTO FA_Solicitacao_NF_Item (ID_Solicitacao_NF, ID_Solicitacao_NF_Item, ID_Ativo_Fixo) VALUES (70, 1, 80), (70, 2, 81);"
         "INSERT INTO AF_Ativo_Fixo (ID_Ativo_Fixo, ID_Empresa, Data_da_Baixa) VALUES (80, 1, NULL), (81, 1, '2023-12-01');"
         "INSERT INTO AF_Ativo_Fixo_Movimento (ID_AF_Movimento, ID_Ativo_Fixo, ID_AF_Tipo_Movimento, Valor_do_Movimento) VALUES"
         " (1, 80, 1, 1600), (2, 80, 8, -100), (3, 81, 5, 1125)",
         "Existe(m) Ativo(s) que não está(ão) mais na Empresa. Verifique!!!"},
        {"UPDATE FA_Nota_Fiscal_Item SET ID_Entrada_Saida = 5, ID_Solicitacao_NF = 70, ID_Solicitacao_NF_Item = 1 WHERE ID_Nota_Fiscal_Item = 1;"
         "UPDATE FA_Nota_Fiscal_Item SET ID_Entrada_Saida = 5 WHERE ID_Nota_Fiscal_Item = 2;"
         "INSERT INTO FA_Solicitacao_NF_Item (ID_Solicitacao_NF, ID_Solicitacao_NF_Item, ID_Ativo_Fixo) VALUES (70, 1, 80);"
         "INSERT INTO AF_Ativo_Fixo (ID_Ativo_Fixo, ID_Empresa) VALUES (80, 1);"
         "INSERT INTO AF_Ativo_Fixo_Movimento (ID_AF_Movimento, ID_Ativo_Fixo, ID_AF_Tipo_Movimento, Valor_do_Movimento) VALUES"
         " (1, 80, 1, 1500), (2, 80, 2, 300)",
         "Ativo já Depreciado. Não pode ser devolvido nessas condições!!!"},
        {"UPDATE PG_Entrada_Saida SET Permitir_Material_Nao_Produtivo = 'N', Permitir_Material_Produtivo = 'S'",
         "Nesta Nota Fiscal existem itens com Produtos que não podem ser aplicados à esta Natureza de Operação (CFOP). Favor verificar!!!"},
        {"UPDATE FA_Nota_Fiscal_Item SET ID_Entrada_Saida = 6; UPDATE FA_Nota_Fiscal_Item SET ID_Produto_Item_Fat = 6 WHERE ID_Nota_Fiscal_Item = 2",
         "Pedido de Venda Triangular não pode conter Sucata!"},
        {"UPDATE FA_Nota_Fiscal_Item SET ID_Produto_Item_Fat = 6, Serie_Lote_Item_Fat = 'B', ID_Lote_Item_Fat = 20 WHERE ID_Nota_Fiscal_Item = 2",
         "Existem itens na NF que são SubProdutos e possuem lotes pré-determinados. Esta operação não poderá prosseguir, pois não ocorrerá a "
         "baixa correta dos mesmos no Estoque!"},
        {"UPDATE VD_Pedido SET ID_Empresa_Fat_Transferencia = 3", "Devem ser informados todos os Produtos de Faturamento Por nos Pedidos de Venda!"},
        {"UPDATE VD_Pedido SET ID_Empresa_Fat_Transferencia = 3, ID_Condicao_Pagamento = 9; UPDATE VD_Pedido_Item SET ID_Produto_Fat_Transferencia = 4",
         "Condição de Pagamento não cadastrada na empresa de Faturamento!"},
        // The billing company 3 has the same 30/60 condition but not the customer.
        {"UPDATE VD_Pedido SET ID_Empresa_Fat_Transferencia = 3, ID_Condicao_Pagamento = 9; UPDATE VD_Pedido_Item SET ID_Produto_Fat_Transferencia = 4;"
         "INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto, Cond_Pagto_Disponivel,"
         " Disponivel_para_Op_de_Venda) VALUES (19, 3, '30/60 DIAS', 'S', 'S');"
         "INSERT INTO PG_Condicao_Pagamento_Item (ID_Condicao_Pagamento, ID_Condicao_Pagamento_Item, ID_Empresa, Qtde_Dias_Pagamento,"
         " Percentual_Pagamento) VALUES (19, 1, 3, 30, 50), (19, 2, 3, 60, 50)",
         "Terceiro não cadastrado na empresa de Faturamento!"},
        {"UPDATE VD_Pedido_Item SET Faturamento_por_Pecas = 'S'",
         "Existem itens sem quantidade de peças informada! Esta informação é obrigatória, pois os itens estão vinculados a Pedidos de Venda que "
         "devem ser faturados por peça!"},
        {"UPDATE FA_Nota_Fiscal_Item SET Data_Entrega_Item_PV = '2024-01-20 00:00:00';"
         "INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, ID_Status_PV_Item_Entrega) VALUES"
         " (123, 1, '2024-01-20 00:00:00', 1), (123, 2, '2024-01-20 00:00:00', 3)",
         "Existe PV/Item/Entrega em status Liquidado ou Cancelado, que impede a finalização!"},
        // Processing returned from a production order that keeps 6 of its 10 in destinations.
        {"UPDATE FA_Nota_Fiscal_Item SET ID_Carregamento = 5, ID_Carregamento_Item = 1 WHERE ID_Nota_Fiscal_Item = 1;"
         "INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Expedicao) VALUES (5, 1, 30);"
         "INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Ordem_Producao, ID_Ordem_Producao_Proc) VALUES (30, 1, 40, 1);"
         "INSERT INTO PR_Ordem_Producao_Proc_Item (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Ordem_Producao_Proc_Item, Quantidade_Proc_Item)"
         " VALUES (40, 1, 1, 10);"
         "INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Ordem_Producao, ID_Ordem_Producao_Processo,"
         " ID_Ordem_Producao_Proc_Item, Qtde_OP_Proc_Item_Destino, Data_Cancelamento) VALUES (1, 40, 1, 1, 6, NULL), (2, 40, 1, 1, 4, '2024-01-10')",
         "Destino da O.P. (PV/Item/Entrega) após o retorno de beneficiamento foi cancelado! Verificar a respectiva ordem de produção!"},
        {"UPDATE PG_Entrada_Saida SET Exige_Condicao_de_Pagamento = 'N'", "Não é possível informar Condição de Pagamento para este tipo de Operação!!!"},
        {"UPDATE FA_Nota_Fiscal SET ID_Condicao_Pagamento = NULL", "Para este tipo de operação é obrigatório a seleção de uma Condição de Pagamento!!!"},
        {"UPDATE FA_Nota_Fiscal SET ID_Responsavel_Frete = 1;"
         "INSERT INTO PG_Transportadora (ID_Transportadora, ID_Empresa, ID_Tipo_Cobranca_Transporte) VALUES (4, 1, 1)",
         "Nota Fiscal não pode ser finalizada, não foi possível Calcular o Custo do Frete para a transportadora selecionada!!!"},
        // Lot 10 came for processing from customer 600, whose sheet asks for the parent lots'
        // cutting order.
        {"UPDATE FA_Nota_Fiscal_Item SET ID_Entrada_Saida = 3, Serie_Lote_Item_Fat = 'A', ID_Lote_Item_Fat = 10 WHERE ID_Nota_Fiscal_Item = 1;"
         "UPDATE FA_Nota_Fiscal_Item SET ID_Entrada_Saida = 3 WHERE ID_Nota_Fiscal_Item = 2;"
         "INSERT INTO FA_Nota_Fiscal_Retorno (ID_Nota_Fiscal_Retorno, ID_Serie, ID_Nota_Fiscal, ID_Recebimento, ID_Recebimento_Item,"
         " Valor_Mercadoria_Retorno) VALUES (1, 1, 101, 10, 1, 500);"
         "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Proprietario_Lote, Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote,"
         " Ordem_de_Corte_Mat_Terceiros) VALUES (1, 'A', 10, 600, 'A', 9, 'OC-1'), (1, 'A', 9, 600, NULL, NULL, ' ');"
         "INSERT INTO VD_Ficha_Tecnica_Cliente (ID_Empresa, ID_Terceiro, Exigir_Ordem_Corte_Mat_Terceiros) VALUES (1, 600, 'S')",
         "Impossível Finalizar a NF. Para este Cliente é obrigatório o preenchimento da Ordem de Corte de Materiais de Terceiros nos lotes Pai, "
         "recebidos para beneficiamento!!!"},
        {"UPDATE FA_Nota_Fiscal_Item SET Serie_Lote_Item_Fat = 'A', ID_Lote_Item_Fat = 10 WHERE ID_Nota_Fiscal_Item = 2;"
         "INSERT INTO CQ_Inspecao (ID_Inspecao, ID_Empresa, Serie_Lote, ID_Lote, ID_Status_Inspecao) VALUES (1, 1, 'A', 10, 1)",
         "Lote não pode ser utilizado! Aguarda inspeção do departamento de qualidade"},
        // 1 t of the by-product against its 0,5 t of the company's own lots.
        {"UPDATE FA_Nota_Fiscal_Item SET ID_Produto_Item_Fat = 6 WHERE ID_Nota_Fiscal_Item = 2;"
         "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Proprietario_Lote) VALUES (1, 'B', 20, 6, 900);"
         "INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES (1, 'B', 20, 1, 900, 0.5)",
         "A quantidade informada ultrapassa a quantidade atual disponível do SubProduto no Estoque: 0,5"},
        {"UPDATE CE_Produto SET Codigo_Classif_Fiscal = NULL WHERE ID_Produto = 4",
         "Alguns Itens da Nota Fiscal não possuem Classificação Fiscal definida. Verifique!!!"},
        {"UPDATE PG_Destino_Venda_Terceiro SET Data_Expiracao = '2020-01-01 00:00:00'",
         "Existem ítens com Destino da Venda não disponíveis para este Fornecedor. Contatar Depto. Fiscal!"},
        {"UPDATE FA_Nota_Fiscal SET ID_Solicitacao_NF = 71;"
         "INSERT INTO FA_Solicitacao_NF (ID_Solicitacao_NF, ID_Empresa, ID_Terceiro, ID_Destino_Venda, ID_Condicao_Pagamento) VALUES (71, 1, 500, 3, 9)",
         "Existem ítens com Destino da Venda não disponíveis para este Fornecedor. Contatar Depto. Fiscal!"},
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
    // Items of a fiscal company and the stock of the company it invoices from: the user may enter both.
    session.server.allowCompanies({3, 97});
    // The change must be in the database before janela() opens the window, otherwise the checks
    // that look at the loaded row would still see the good invoice. fromUtf8 turns the narrow
    // literal into the QString that exec takes.
    session.server.exec(QString::fromUtf8(GetParam().mudanca));
    auto w = janela();
    // One message is queued and the confirmation question is not. A check that let the invoice
    // through would lead to kFinConfirmacao instead of this text.
    messages.expect(Information, QString::fromUtf8(GetParam().mensagem));
    click(w.get(), "btnFinalizar");
    // The client must refuse by itself: a finalising command that the server then turned down
    // would leave the same status behind, but would appear in this list.
    EXPECT_TRUE(enviados().isEmpty());
    // Status is read from the server's table and not from the window's row, so it shows what is
    // really stored. 1 is the status the fixture gave the invoice; a successful finalisation makes
    // it 6.
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Status_Faturamento FROM FA_Nota_Fiscal WHERE ID_Nota_Fiscal = 101")), QStringLiteral("1"));
}

// Each row of the table becomes a test of its own, named by its position from 0. A row inserted in
// the middle renumbers those after it, so a filter on a number may then pick another case.
// ValuesIn copies the pointers, which stay valid because they point to string literals.
INSTANTIATE_TEST_SUITE_P(Checagens, NotaFiscalFinalizacaoChecagem, ::testing::ValuesIn(kFinChecagens));

// Items and returned-goods rows count together against the limit of 65 in FA_Parametro: 40 + 30 =
// 70. Neither number passes the limit alone, so the refusal can only come from the sum.
TEST_F(NotaFiscalFinalizacao, The65ItemsText_ForFortyItemsAndThirtyReturnRows)
{
    // The fixture already has items 1 and 2, so the loop starts at 3 and adds 38 to reach 40. The
    // new items have a value of 1 and operation 1, like the existing ones, which keeps the checks
    // for items without value and for mixed operations out of the way.
    QString mais;
    for (int i = 3; i <= 40; ++i)
        mais += QStringLiteral("INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, Valor_Item_Fat, ID_Entrada_Saida)"
                               " VALUES (1, 101, %1, 1, 1, 1);")
                    .arg(i);
    for (int i = 1; i <= 30; ++i)
        mais += QStringLiteral("INSERT INTO FA_Nota_Fiscal_Retorno (ID_Nota_Fiscal_Retorno, ID_Serie, ID_Nota_Fiscal, ID_Recebimento, ID_Recebimento_Item,"
                               " Valor_Mercadoria_Retorno) VALUES (%1, 1, 101, 10, %1, 1);")
                    .arg(i);
    // The collected statements run in one call and before the window opens, so the window meets
    // the invoice with its full set of rows.
    session.server.exec(mais);
    auto w = janela();
    messages.expect(Information, QStringLiteral("Impossível Finalizar a NF, quantidade de Itens superior a 65 itens!!!"));
    click(w.get(), "btnFinalizar");
    EXPECT_TRUE(enviados().isEmpty());
}

// The table shows that a gross weight of 0, an item value of 0 and a missing payment condition are
// each refused on a normal invoice. Here they occur together and only NF_Complementar_de_ICMS =
// 'S' makes the difference.
TEST_F(NotaFiscalFinalizacao, ComplementaryICMSWithoutWeightOrValue_PassesThoseChecks)
{
    // Packaging weight is set to 0 along with the gross weight. 0 is not less than 0, so an
    // ordinary invoice would also fail the comparison of the two weights; the complementary one
    // has to skip that too.
    session.server.exec(QStringLiteral("UPDATE FA_Nota_Fiscal SET NF_Complementar_de_ICMS = 'S', Peso_Total_Bruto_NF_Fat = 0, Peso_Total_Emb_NF_Fat = 0,"
                                       " Valor_Total_NF_Fat = 0, ID_Condicao_Pagamento = NULL;"
                                       "UPDATE FA_Nota_Fiscal_Item SET Valor_Item_Fat = 0"));
    auto w = janela();
    // Reaching this question is the proof that the checks were passed. The answer No ends the run
    // there, so no instalment dialog needs to be scripted and nothing may be sent.
    messages.expect(Confirmation, kFinConfirmacao, Answer::No);
    click(w.get(), "btnFinalizar");
    EXPECT_TRUE(enviados().isEmpty());
}

// The full successful path, and the measure for the other tests: question, instalment window, one
// command, then status and titles on the server. It also shows that instalments of 1.312,50, below
// the minimum of 1.500,00, are accepted while order 123 is released.
TEST_F(NotaFiscalFinalizacao, Condition3060_InstalmentsGoUnchanged_ServerFinalisesWithTwoTitles)
{
    auto w = janela();
    messages.expect(Confirmation, kFinConfirmacao, Answer::Yes);
    // The message and the dialog are queued in separate objects, but both must be there before the
    // click, which runs from the question through the instalments to the server's answer.
    vencimentos(true, kFinVencimentos);
    click(w.get(), "btnFinalizar");
    // Comparing with a list of one element checks two things at once: the text is exact and the
    // command went out once. A second sending would make the list longer and fail here.
    EXPECT_EQ(enviados(), QStringList({kFinComando.arg(kFinTitulos)}));
    // The invoice started in status 1, so 6 can only come from the server having carried out the
    // command.
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Status_Faturamento FROM FA_Nota_Fiscal WHERE ID_Nota_Fiscal = 101")), QStringLiteral("6"));
    // The title number is the invoice number padded with zeros to eight digits, 101 giving
    // 00000101. The two rows of 1312.5 correspond to the two instalments, now stored as numbers
    // and no longer as text with a comma.
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM FI_Titulo WHERE FI_Numero_Titulo = '00000101' AND Titulo_Valor = 1312.5")),
              QStringLiteral("2"));
    // The reopened row decides the button: a finalised invoice cannot be finalised again.
    EXPECT_FALSE(w->btnFinalizar->isEnabled());
}

TEST_F(NotaFiscalFinalizacao, NoCondition_NoInstalmentWindowNoTitles)
{
    // An operation that asks for no payment condition.
    session.server.exec(QStringLiteral("UPDATE FA_Nota_Fiscal SET ID_Condicao_Pagamento = NULL;"
                                       "UPDATE PG_Entrada_Saida SET Exige_Condicao_de_Pagamento = 'N'"));
    // Both changes above are needed. With the condition removed alone, the operation demands one;
    // with the demand removed alone, the condition still on the invoice is refused. The table has
    // a case for each half.
    auto w = janela();
    messages.expect(Confirmation, kFinConfirmacao, Answer::Yes);
    click(w.get(), "btnFinalizar");
    // An empty argument makes %1 disappear, so the command closes right after the responsible
    // user, without an empty titles element.
    EXPECT_EQ(enviados(), QStringList({kFinComando.arg(QString())}));
    // No dialog was scripted, and none may have been opened: without a condition there is nothing
    // to divide into instalments.
    EXPECT_TRUE(modals.shown().isEmpty());
}

// Both ways of leaving the instalments unfinished are tried on the same open window. The second
// click works only if the first attempt really left the button usable.
TEST_F(NotaFiscalFinalizacao, InstalmentWindowCancelled_OrWithoutDocument_EnablesTheButtonAgain)
{
    auto w = janela();
    messages.expect(Confirmation, kFinConfirmacao, Answer::Yes);
    // Cancelling is the user's own choice, so no message is queued besides the question. Compare
    // the second round, where OK without a document does bring one.
    vencimentos(false, QString());
    click(w.get(), "btnFinalizar");
    EXPECT_TRUE(w->btnFinalizar->isEnabled());
    // The two expectations are chained in the order they appear: the question, then, after the
    // instalment window has closed with OK but no document, the message that the payment
    // conditions are missing.
    messages.expect(Confirmation, kFinConfirmacao, Answer::Yes)
        .expect(Information, QStringLiteral("A Finalização não poderá ser completada \rsem a digitação das Condições de Pagamento!!!"));
    vencimentos(true, QString());
    click(w.get(), "btnFinalizar");
    EXPECT_TRUE(w->btnFinalizar->isEnabled());
    // Checked once at the end, this covers both attempts, as the list gathers what was sent since
    // the start of the test.
    EXPECT_TRUE(enviados().isEmpty());
}

// Only the refused half is played here. The released half is the 30/60 test, with the same
// instalments and the fixture's 'S' on the order.
TEST_F(NotaFiscalFinalizacao, MinimumDuplicate_RefusedForAnOrderNotReleased_SentWhenReleased)
{
    // With the release withdrawn, the minimum of 1500 in VD_Parametro applies: each instalment is
    // 1312.50 and so falls short, although the invoice total of 2625.00 is well above it.
    session.server.exec(QStringLiteral("UPDATE VD_Pedido SET Valor_Min_Dupl_Liberado_Fat = 'N'"));
    auto w = janela();
    // The refusal comes after the instalment window and not with the early checks, because the
    // amounts of the duplicates are known only once the user has entered them.
    messages.expect(Confirmation, kFinConfirmacao, Answer::Yes)
        .expect(Information, QStringLiteral("Não é permitida a Finalização de uma Nota Fiscal com duplicatas abaixo do valor mínimo estipulado!"));
    vencimentos(true, kFinVencimentos);
    click(w.get(), "btnFinalizar");
    EXPECT_TRUE(enviados().isEmpty());
    // Unlike a cancelled instalment window, this refusal leaves the button disabled, so the user
    // cannot simply click again in the same state.
    EXPECT_FALSE(w->btnFinalizar->isEnabled());
}

TEST_F(NotaFiscalFinalizacao, Behaviour142_124WithoutReturnRows_NoAndCancelSendNothing)
{
    // Operation 3 is the 124 one. Without returned-goods rows it is refused outright in the table;
    // the row for behaviour 142 turns that refusal into a question. The row goes into the table
    // directly, before the window opens.
    session.server.exec(QStringLiteral("UPDATE FA_Nota_Fiscal_Item SET ID_Entrada_Saida = 3;"
                                       "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)"
                                       " VALUES (1, 1, 142, 'S')"));
    auto w = janela();
    const QString pergunta = QStringLiteral("Sua conta de usuário possui um Comportamento que permite a Finalização de Nota Fiscal 124/125 sem "
                                            "informar o respectivo 902/925\rDeseja prosseguir ?");
    // No and Cancel are different answers of the three-button question, yet both must stop the
    // finalisation. The window stays open between the rounds, so the button also has to survive
    // each refusal.
    for (Answer resposta : {Answer::No, Answer::Cancel}) {
        messages.expect(ConfirmationCancel, pergunta, resposta);
        click(w.get(), "btnFinalizar");
        // Verifying inside the loop ties each answer to its own click. Otherwise a question left
        // over from the first round could be used up by the second and hide the failure.
        messages.verify();
    }
    // Yes only lifts this one obstacle: the usual confirmation still follows. Answering that with
    // No ends the test without instalments, and the empty list afterwards holds for all three
    // clicks.
    messages.expect(ConfirmationCancel, pergunta, Answer::Yes).expect(Confirmation, kFinConfirmacao, Answer::No);
    click(w.get(), "btnFinalizar");
    EXPECT_TRUE(enviados().isEmpty());
}

TEST_F(NotaFiscalFinalizacao, ServerRefusal_IsShown_AndTheButtonComesBack)
{
    // The window is opened before the database changes, the opposite of the other tests. It goes
    // on with the total it loaded, 2625.00, which vencimentos() confirms, while the server already
    // has 2625.01.
    auto w = janela();
    // Another session finalises it meanwhile: the server's refusal reaches the user.
    session.server.exec(QStringLiteral("UPDATE FA_Nota_Fiscal SET Valor_Total_NF_Fat = 2625.01"));
    // The instalments add up to 2 × 1312.50 = 2625.00, one cent less than the stored total. The
    // client sees no difference from its own figure, so the text that follows the question is the
    // server's answer shown to the user.
    messages.expect(Confirmation, kFinConfirmacao, Answer::Yes)
        .expect(Information, QStringLiteral("A soma das parcelas difere do valor total da Nota Fiscal!"));
    vencimentos(true, kFinVencimentos);
    click(w.get(), "btnFinalizar");
    // The refusal must leave the invoice as it was: status 1, not finalised halfway.
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Status_Faturamento FROM FA_Nota_Fiscal WHERE ID_Nota_Fiscal = 101")), QStringLiteral("1"));
    // Here the button is enabled again, since the user can try once more after the refusal, in
    // contrast to the minimum duplicate case.
    EXPECT_TRUE(w->btnFinalizar->isEnabled());
}

namespace {

// ACME takes its processing returns in two invoices: invoice 101 becomes a 124 return with one
// returned-goods row of 500,00 on receipt line 10/1 (2 t of 1.000,00). Request 57 (cancelled)
// is there before, so the one created is 58.
const QString kFinRetornoDuasNFs = QStringLiteral(
    "UPDATE PG_Terceiro SET Ret_Beneficiamento_em_Duas_NFs = 'S';"
    "UPDATE FA_Nota_Fiscal_Item SET ID_Entrada_Saida = 3;"
    "INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, ID_CE_Tipo_Movimento) VALUES"
    " (1, 8, '902', 'S', 0);"
    "INSERT INTO FA_Solicitacao_NF (ID_Solicitacao_NF, ID_Empresa, ID_Status_Solicitacao_NF) VALUES (57, 1, 6);"
    "INSERT INTO FA_Nota_Fiscal_Retorno (ID_Nota_Fiscal_Retorno, ID_Serie, ID_Nota_Fiscal, ID_Recebimento, ID_Recebimento_Item,"
    " Valor_Mercadoria_Retorno) VALUES (1, 1, 101, 10, 1, 500);");
// Kept apart from kFinRetornoDuasNFs so that a test can leave it out and make the apportioning
// fail. With it, returned goods of 500 out of a line worth 1000 for 2 t make 1 t, and the unit
// price of 500 agrees with 1000 / 2.
const QString kFinRecebimento = QStringLiteral(
    "INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Produto, Controle_Lote_Serie_Lote, Controle_Lote_ID_Lote,"
    " Quantidade_Recebida, Valor_Mercadoria_Receb_Item) VALUES (10, 1, 4, 'C', 5, 2, 1000);");
// Shown after the confirmation and before the outcome of the request is known, so it appears in
// the successful test and in the failing one alike.
const QString kFinAvisoDuasNFs = QStringLiteral("O Cliente atual exige que o Retorno de Beneficiamento seja efetuado em 2 NFs. Será Gerada uma "
                                                "Solicitação de Nota Fiscal com o CFOP de Retorno da Mercadoria!!!");
// Order 123 sold on behalf of ACME, delivered to customer 501.
const QString kFinTriangular = QStringLiteral(
    "UPDATE VD_Pedido SET ID_Tipo_Pedido_Venda = 6, ID_Terceiro_Entrega = 501;"
    "INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, ID_CE_Tipo_Movimento) VALUES"
    " (1, 9, '923', 'S', 0);"
    "INSERT INTO FA_Solicitacao_NF (ID_Solicitacao_NF, ID_Empresa, ID_Status_Solicitacao_NF) VALUES (57, 1, 6);");

} // namespace

TEST_F(NotaFiscalFinalizacao, ReturnInTwoInvoices_CreatesTheRequestBeforeTheInstalments_AndNamesIt)
{
    // The totals are recomputed after the request: the items' prices and the 124's tax codes
    // give the same 2.625,00 and complete codes.
    session.server.exec(kFinRetornoDuasNFs + kFinRecebimento
                        + QStringLiteral("UPDATE FA_Nota_Fiscal_Item SET Preco_Unitario_Item_Fat = Valor_Item_Fat;"
                                         "UPDATE PG_Entrada_Saida SET Codigo_ICMS_CST = '50', ID_Tipo_Tributacao_IPI = 1, ID_IPI_CST_Grupo = 1,"
                                         " Codigo_Enquadramento_Legal_IPI = 999, ID_PIS_COFINS_CST_Grupo = 1 WHERE ID_Entrada_Saida = 3;"
                                         "UPDATE PG_Empresa SET ID_Pais = 55, Codigo_Estado = 35;"
                                         "UPDATE PG_Terceiro SET ID_Pais = 55, Codigo_Estado = 35;"
                                         "INSERT INTO PG_IPI_CST (Codigo_IPI_CST, ID_Tipo_Tributacao, ID_IPI_CST_Grupo) VALUES (50, 1, 1);"
                                         "INSERT INTO PG_PIS_COFINS_CST (Codigo_PIS_COFINS_CST, ID_PIS_COFINS_CST_Grupo) VALUES ('01', 1);"));
    // Quantities are 1 in the fixture, so the prices copied from the values give 1500 and 1125
    // back when the totals are worked out again. Without those prices the total would no longer be
    // the 2625.00 that vencimentos() checks.
    auto w = janela();
    // Three messages in this order: the question, the notice that a second invoice is needed, and
    // the number of the request just created. The number is 58 because 57 is taken, even though
    // request 57 is cancelled.
    messages.expect(Confirmation, kFinConfirmacao, Answer::Yes)
        .expect(Information, kFinAvisoDuasNFs)
        .expect(Information, QStringLiteral("Foi gerada a Solicitacao Nº: 58 referente à Retorno de Beneficiamento"));
    vencimentos(true, kFinVencimentos);
    click(w.get(), "btnFinalizar");
    // The client sends no more than the invoice's key. Lot, quantity and price of the request are
    // found by the server, which is why they are checked in its tables further down and not in
    // this text.
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("inserir_solicitacao_de_nf_de_retorno_beneficiamento")),
              QStringList({QStringLiteral("<inserir_solicitacao_de_nf_de_retorno_beneficiamento><id_serie>1</id_serie><id_nota_fiscal>101"
                                          "</id_nota_fiscal></inserir_solicitacao_de_nf_de_retorno_beneficiamento>")}));
    // The separate return request does not alter the finalising command: it is the same text as
    // for the plain sale, with the same two titles.
    EXPECT_EQ(enviados(), QStringList({kFinComando.arg(kFinTitulos)}));
    // One approved 902 request to ACME: the receipt line's lot, Q = 500 × 2 / 1.000 and R.
    EXPECT_EQ(servidor(QStringLiteral("SELECT S.ID_Status_Solicitacao_NF || '|' || S.ID_Entrada_Saida || '|' || S.ID_Terceiro || '|' || I.Serie_Lote"
                                      " || '|' || I.ID_Lote || '|' || I.Quantidade_Item_SolNF || '|' || I.Preco_Unitario_Item_SolNF FROM FA_Solicitacao_NF S"
                                      " JOIN FA_Solicitacao_NF_Item I ON I.ID_Solicitacao_NF = S.ID_Solicitacao_NF WHERE S.ID_Solicitacao_NF = 58")),
              QStringLiteral("4|8|500|C|5|1|500"));
}

TEST_F(NotaFiscalFinalizacao, ReturnInTwoInvoices_ReplyZero_EndsWithTheErrorAndSendsNothing)
{
    // Without its receipt line the returned goods cannot be apportioned: the server answers 0.
    session.server.exec(kFinRetornoDuasNFs);
    // The window opens normally, as the missing receipt line plays no part in the checks before
    // the confirmation. It matters only when the request is to be created.
    auto w = janela();
    messages.expect(Confirmation, kFinConfirmacao, Answer::Yes)
        .expect(Information, kFinAvisoDuasNFs)
        .expect(Information, QStringLiteral("Ocorrido erro durante a geração da solicitação de Retorno de Beneficiamento automática. Não é possível "
                                            "finalizar a referida nota fiscal!!!"));
    // No instalment dialog is queued. The failed request has to end the finalisation before that
    // window would open.
    click(w.get(), "btnFinalizar");
    EXPECT_TRUE(enviados().isEmpty());
    EXPECT_TRUE(modals.shown().isEmpty());
    // The one request left is number 57 from the setup, so the failed attempt left no half-made
    // request behind.
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM FA_Solicitacao_NF")), QStringLiteral("1"));
}

TEST_F(NotaFiscalFinalizacao, ReturnInTwoInvoices_OfATriangularOrder_TellsToDoItByHand)
{
    // The order's type and delivery customer are set here by hand. Using kFinTriangular instead
    // would insert request 57 a second time, since kFinRetornoDuasNFs already contains it.
    session.server.exec(kFinRetornoDuasNFs + kFinRecebimento
                        + QStringLiteral("UPDATE VD_Pedido SET ID_Tipo_Pedido_Venda = 6, ID_Terceiro_Entrega = 501;"));
    auto w = janela();
    // After the question come three messages in a row, read as one explanation: why two invoices
    // are needed, that the request cannot be made automatically, and what the user has to do. The
    // notice of the automatic request must not appear among them.
    messages.expect(Confirmation, kFinConfirmacao, Answer::Yes)
        .expect(Information, QStringLiteral("O Cliente atual exige que o Retorno de Beneficiamento seja efetuado em 2 NFs. Porém esta vinculado a um "
                                            "Pedido de Retorno de Beneficiamento Triangular!!!"))
        .expect(Information, QStringLiteral("Para este caso, o Sistema não conseguirá gerar automaticamente a Solicitação de Nota Fiscal de Retorno "
                                            "da Mercadoria!!!"))
        .expect(Information, QStringLiteral("Favor excluir o Retorno da Mercadoria da nota fiscal atual antes de prosseguir. A Solicitação de "
                                            "retorno da mercadoria deverá ser criada manualmente!!!"));
    click(w.get(), "btnFinalizar");
    // The receipt line is present, so the request could be apportioned; it is the triangular order
    // that keeps the client from asking for it.
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("inserir_solicitacao_de_nf_de_retorno_beneficiamento")).isEmpty());
    EXPECT_TRUE(enviados().isEmpty());
    // The user first has to take the returned goods off the invoice, as the last message says, so
    // the button stays disabled.
    EXPECT_FALSE(w->btnFinalizar->isEnabled());
}

TEST_F(NotaFiscalFinalizacao, SaleOnBehalfOfAThirdParty_TheServerCreatesTheRemittanceRequest)
{
    // The invoice keeps its normal sale operation and has no returned goods. Order type 6 and
    // delivery customer 501 are what call for the remittance, and operation 9 with its 923 is
    // there for the server to use.
    session.server.exec(kFinTriangular);
    auto w = janela();
    // The number is reported after the instalments and the sending, because here the server makes
    // the request while finalising. In the two-invoice return the client asks for it beforehand
    // with a command of its own.
    messages.expect(Confirmation, kFinConfirmacao, Answer::Yes)
        .expect(Information, QStringLiteral("Criada Automaticamente Solicitação de Nota Fiscal 58 , referente a Remessa por Conta e Ordem."));
    vencimentos(true, kFinVencimentos);
    click(w.get(), "btnFinalizar");
    // The join starts from the number stored on the invoice, so it proves the link as well as the
    // request: number 58, status 4, operation 9, addressed to delivery customer 501 and not to
    // buyer 500, with two items like the invoice.
    EXPECT_EQ(servidor(QStringLiteral("SELECT N.ID_Solicitacao_NF_Criada || '|' || S.ID_Status_Solicitacao_NF || '|' || S.ID_Entrada_Saida || '|'"
                                      " || S.ID_Terceiro || '|' || (SELECT COUNT(*) FROM FA_Solicitacao_NF_Item I WHERE I.ID_Solicitacao_NF = 58)"
                                      " FROM FA_Nota_Fiscal N JOIN FA_Solicitacao_NF S ON S.ID_Solicitacao_NF = N.ID_Solicitacao_NF_Criada")),
              QStringLiteral("58|4|9|501|2"));
}

TEST_F(NotaFiscalFinalizacao, ByProductWithLot_InARemittanceForIndustrialisation_OnlyWarns)
{
    // Under 901 S the by-product's fixed lot goes on after the warning (its 1 t is in stock).
    session.server.exec(QStringLiteral(
        "INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, ID_CE_Tipo_Movimento,"
        " Exige_Condicao_de_Pagamento) VALUES (1, 7, '901', 'S', 41, 'S');"
        "UPDATE FA_Nota_Fiscal_Item SET ID_Entrada_Saida = 7;"
        "UPDATE FA_Nota_Fiscal_Item SET ID_Produto_Item_Fat = 6, Serie_Lote_Item_Fat = 'B', ID_Lote_Item_Fat = 20 WHERE ID_Nota_Fiscal_Item = 2;"
        "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Proprietario_Lote) VALUES (1, 'B', 20, 6, 900);"
        "INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES (1, 'B', 20, 1, 900, 1)"));
    // The by-product and lot are the same as in the table case that is refused. The difference is
    // the 901 operation, which is given to both items so that the check for a single operation is
    // also met.
    auto w = janela();
    // The warning takes the place of the refusal and the confirmation comes after it, which shows
    // that the run went on. The lot balance of 1 just covers the item's quantity of 1; the table
    // has the case where 0.5 is not enough.
    messages
        .expect(Information, QStringLiteral("Existem itens na NF que são SubProdutos e possuem lotes pré-determinados. Esta operação somente "
                                            "prosseguirá pois trata-se de uma Remessa para Industrialização!!!"))
        .expect(Confirmation, kFinConfirmacao, Answer::No);
    click(w.get(), "btnFinalizar");
    // Nothing is sent because the confirmation was answered with No, not because of the
    // by-product.
    EXPECT_TRUE(enviados().isEmpty());
}
