// The item window's money side: the total, the rate request with its elements per order
// type, billing company and destination (and an empty reply keeping the item's rates), the
// poverty fund, the default and the manual commission, the programming customer's price
// lock, the quotation link and views, and the special price change.

#include "client/sales/UfrmVD_Pedido_Venda_Item.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/stock/UfrmCE_Procura_Produto.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/DBLookupComboBox.h"

#include "platform/widgets/CalcEdit.h"

#include <QLineEdit>

using namespace vx::test;

namespace {

// Companies 1 (SP) and 2 (PR, the billing company; third party 21 of company 1 has its
// CNPJ). Customer 20 (PR) of representative 1, whose own rates are 1,50 (raw material) and
// 2,00; the customer's with representative 1 are 3,50 and 0. Customer 22 (SP) is a
// programming customer. Products: 1 subgroup 2, 2 subgroup 3, 3 of group 6. Orders of user 1:
// 527 (type 1), 528 (type 6), 529 (type 11), 530 (billed by company 2), 531 (destination 7),
// 532 (customer 22, no payment condition), 533 (approved) and 534 (type 8).
const QString kPrecoItemFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, ID_Pais, Codigo_Estado, Nome_Fantasia_Empresa, CNPJ_Empresa, ID_Terceiro_Empresa_Atual) VALUES
  (1, 55, 35, 'Matriz', '12345678000195', 3001), (2, 55, 41, 'Filial Sul', '12345678000276', 3004);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Codigo_Estado, Cliente_de_Programacao) VALUES
  (20, 1, 'Laminação Ômega', 'Laminação Ômega Ltda', '61987654000550', 41, 'N'),
  (21, 1, 'Vandrelux Sul', 'Vandrelux Sul', '12345678000276', 41, 'N'),
  (22, 1, 'Estamparia Delta', 'Estamparia Delta Ltda', '61987654000390', 35, 'S');
INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante, MP_Perc_Comissao, PA_Perc_Comissao) VALUES
  (1, 1, 'Carlos', 1.50, 2.00), (2, 1, 'Sul', 1.25, 1.75);
INSERT INTO PG_Terceiro_Representante (ID_Terceiro, ID_Representante, MP_Perc_Comissao_Representante, PA_Perc_Comissao_Representante) VALUES
  (20, 1, 3.50, 0), (22, 2, 0, 2.25);
INSERT INTO PG_Entrada_Saida (ID_Entrada_Saida, ID_Empresa, Identificador_CFOP, Tipo_Entrada_Saida) VALUES
  (61, 1, '124', 'S'), (62, 1, '903', 'S');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto, Validacao_Dimensional_de_Largura) VALUES
  (10, 1, 2, 'N'), (11, 1, 3, 'N'), (12, 6, 9, 'N');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Descricao_Produto, Espessura, Largura, Comprimento) VALUES
  (1, 1, 10, 'BOBINA 2,00 X 1500', 2, 1500, 0), (2, 1, 11, 'TIRA 2,00 X 1500', 2, 1500, 0), (3, 1, 12, 'SUCATA', 0, 0, 0);
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Representante, ID_Responsavel_Emissao_PV, ID_Status_Pedido_Venda,
  ID_Tipo_Pedido_Venda, ID_Destino_Venda, ID_Origem_Compra, ID_Condicao_Pagamento, ID_Empresa_Fat_Transferencia) VALUES
  (527, 1, 20, 1, 1, 1, 1, 2, 4, 5, NULL), (528, 1, 20, 1, 1, 1, 6, 1, 4, 5, NULL), (529, 1, 20, 1, 1, 1, 11, 1, 4, 5, NULL),
  (530, 1, 20, 1, 1, 1, 1, 1, 4, 5, 2), (531, 1, 20, 1, 1, 1, 1, 7, 4, 5, NULL), (532, 1, 22, 2, 1, 1, 1, 1, 4, 0, NULL),
  (533, 1, 20, 1, 1, 9, 1, 1, 4, 5, NULL), (534, 1, 20, 1, 1, 1, 8, 1, 4, 5, NULL);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Status_Pedido_Item, ID_Produto, Codigo_Unidade_PV,
  Descricao_Material_PV, Espessura_PV, Largura_PV, ID_Embalagem, Qtde_Total_Pedida_Item_PV, Qtde_Pecas_Item_PV, Faturamento_por_Pecas,
  Valor_Unitario_Item_PV, Valor_Total_PV, Aliquota_ICMS_Item_PV, Aliquota_IPI_Item_PV, Reducao_ICMS_Item_PV, Percentual_Comissao_Venda,
  Codigo_Material_no_Cliente) VALUES
  (527, 1, 1, 1, 1, 'TON', 'BOBINA', 2, 1500, 1, 10, NULL, 'N', 2.5, 25, 18, 5, 10, 1.5, NULL),
  (527, 2, 1, 1, 2, 'TON', 'TIRA', 2, 1500, 1, 10, NULL, 'N', 2.5, 25, 18, 5, 10, 1.5, NULL),
  (527, 3, 1, 1, 3, 'TON', 'SUCATA', 0, 0, 1, 10, NULL, 'N', 10, 100, 18, 5, 10, 1.5, NULL),
  (528, 1, 1, 1, 1, 'TON', 'BOBINA', 2, 1500, 1, 10, NULL, 'N', 2.5, 25, 18, 5, 10, 0, NULL),
  (529, 1, 1, 1, 1, 'TON', 'BOBINA', 2, 1500, 1, 10, NULL, 'N', 2.5, 25, 18, 5, 10, 0, NULL),
  (530, 1, 1, 1, 1, 'TON', 'BOBINA', 2, 1500, 1, 10, NULL, 'N', 2.5, 25, 18, 5, 10, 0, NULL),
  (531, 1, 1, 1, 1, 'TON', 'BOBINA', 2, 1500, 1, 10, NULL, 'N', 2.5, 25, 18, 5, 10, 0, NULL),
  (532, 1, 1, 1, 2, 'TON', 'TIRA', 2, 1500, 1, 10, NULL, 'N', 2.5, 25, 18, 5, 10, 0, 'X1'),
  (533, 3, 1, 1, 1, 'TON', 'BOBINA APROVADA', 2, 1500, 1, 4, NULL, 'N', 10, 40, 18, 5, 10, 0, NULL),
  (534, 1, 1, 1, 1, 'TON', 'BOBINA', 2, 1500, 1, 10, NULL, 'N', 2.5, 25, 18, 5, 10, 0, NULL);
INSERT INTO VD_Cotacao (ID_Cotacao_Venda, ID_Empresa, ID_Status_Cotacao_Venda, ID_Pedido_Venda, ID_Pedido_Venda_Item, Valor_Unitario_Item_CT)
  VALUES (8001, 1, 3, 527, 1, 2.5), (8002, 1, 1, NULL, NULL, 3);
)");

const QString kPrecoRespostaAliquotas = QStringLiteral(
    "<retornar_aliquotas><aliquota_icms>12</aliquota_icms><perc_reducao_icms>33,33</perc_reducao_icms><aliquota_ipi>7,5</aliquota_ipi>"
    "</retornar_aliquotas>");

// Each test gets its own session seeded from kPrecoItemFixture, so rows changed by one test never
// reach another. A test opens windows through abrir, drives them by clicks or direct calls, and
// then reads the result from the item's fields, from the commands the server recorded, or from the
// database itself.
class PrecoItem : public ::testing::Test {
protected:
    // The grants are given in the constructor, before any test body opens a window, so tests that
    // expect a button to be visible already run with these rights.
    PrecoItem() : session(kPrecoItemFixture, 1, 1) { session.server.grant({"VD_Pedido_Venda"}, {56, 88, 159}); }

    // Opens the real item window on an order and hands ownership to the caller. With item left at
    // 0 the window still shows an item of the order: order 533 has only item 3, and the special
    // price test finds that one loaded.
    std::unique_ptr<TfrmVD_Pedido_Venda_Item> abrir(int pedido, int item = 0)
    {
        auto w = std::make_unique<TfrmVD_Pedido_Venda_Item>(&session.main());
        // Both keys are set before showWindow, so the window already knows its order and item when
        // it is shown.
        w->ID_Pedido_Venda = pedido;
        w->ID_Pedido_Venda_Item = item;
        showWindow(w.get());
        return w;
    }

    vx::Field *campo(TfrmVD_Pedido_Venda_Item &w, const char *nome) { return w.cdsVD_Pedido_Item.fieldByName(QString::fromLatin1(nome)); }
    // Compares numbers as text in the decimal's own form, with a dot and no padding: a stored 2.50
    // or 25.00 is expected as "2.5" or "25".
    QString texto(TfrmVD_Pedido_Venda_Item &w, const char *nome) { return campo(w, nome)->asDecimal().toString(); }

    // Returns the recorded commands whose root element is exactly raiz, in the order they were
    // sent. The closing bracket is part of the match, so a longer name that merely starts with
    // raiz is left out. Comparing the result with a one-element list also proves the command went
    // out once, provided the records were cleared just before.
    QStringList comandos(const QString &raiz)
    {
        QStringList out;
        for (const QString &c : session.server.commandTexts())
            if (c.startsWith(QLatin1Char('<') + raiz + QLatin1Char('>')))
                out << c;
        return out;
    }

    // Declared first, so it is built before the message and modal expectations and destroyed after
    // them. Windows held in a test's local variables are gone before it too.
    ClientSession session;
    Messages messages;
    Modals modals;
};

} // namespace

// The total is price times quantity, or price times pieces when Faturamento_por_Pecas is "S". With
// 10 tonnes, 4 pieces and a price of 2.5 the two rules give 25 and 10, so using the wrong factor
// shows at once.
TEST_F(PrecoItem, Total_PorQuantidadeOuPorPecas_ArredondadoADuasCasas)
{
    // The last two rows pin the rounding: 3 x 0.005 = 0.015 goes up to 0.02, and 1.001 x 0.123456
    // = 0.12357... goes down to 0.12.
    struct Caso {
        const char *quantidade, *preco, *porPecas;
        int pecas;
        const char *total;
    } casos[] = {{"10", "2.5", "N", 4, "25"}, {"10", "2.5", "S", 4, "10"}, {"3", "0.005", "N", 0, "0.02"}, {"1.001", "0.123456", "N", 0, "0.12"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.quantidade) + " x " + c.preco + " " + c.porPecas);
        auto w = abrir(527, 1);
        click(w.get(), "btnAlterar");
        campo(*w, "Qtde_Pecas_Item_PV")->setAsInteger(c.pecas);
        campo(*w, "Qtde_Total_Pedida_Item_PV")->setAsDecimal(vx::Decimal::fromString(QString::fromLatin1(c.quantidade)));
        campo(*w, "Valor_Unitario_Item_PV")->setAsDecimal(vx::Decimal::fromString(QString::fromLatin1(c.preco)));
        campo(*w, "Faturamento_por_Pecas")->setAsString(QString::fromLatin1(c.porPecas));
        // Checked before the total is calculated: setting the billing mode must by itself make the
        // piece count mandatory for "S" and leave it optional for "N".
        EXPECT_EQ(campo(*w, "Qtde_Pecas_Item_PV")->required(), *c.porPecas == 'S');
        // Called once all four inputs are in place, so the result does not depend on the order in
        // which the fields were filled.
        w->Calcular_Valor_Total_Item();
        EXPECT_EQ(texto(*w, "Valor_Total_PV"), QString::fromLatin1(c.total));
        // Leaves editing without saving, so each round opens the item again with its stored
        // values.
        w->btnCancelarClick();
    }
    // Outside editing the total stays as stored.
    auto w = abrir(527, 1);
    w->Calcular_Valor_Total_Item();
    EXPECT_EQ(texto(*w, "Valor_Total_PV"), "25");
}

// The whole command text is compared, so the order of the elements matters as well as their
// values. The five common elements come first and the optional ones follow id_destino_venda.
TEST_F(PrecoItem, Aliquotas_ElementosPorTipoFaturamentoEDestino)
{
    // Order 528 (type 6) adds operation 61, the row with CFOP 124, and order 529 (type 11) adds
    // operation 62, with CFOP 903. Order 530 is billed by company 2, so it sends terceiro_origem
    // 21, the third party of company 1 that carries company 2's CNPJ, plus the transfer flag.
    // Order 531 starts from 18, 5 and 10, so its zeros show that the rates were really
    // overwritten.
    struct Caso {
        int pedido;
        const char *comando;
        const char *icms, *ipi, *reducao;
    } casos[] = {
        {527,
         "<retornar_aliquotas><id_empresa>1</id_empresa><id_produto>1</id_produto><terceiro_destino>20</terceiro_destino>"
         "<id_origem_compra>4</id_origem_compra><id_destino_venda>2</id_destino_venda></retornar_aliquotas>",
         "12", "7.5", "33.33"},
        {528,
         "<retornar_aliquotas><id_empresa>1</id_empresa><id_produto>1</id_produto><terceiro_destino>20</terceiro_destino>"
         "<id_origem_compra>4</id_origem_compra><id_destino_venda>1</id_destino_venda><id_entrada_saida>61</id_entrada_saida>"
         "</retornar_aliquotas>",
         "12", "7.5", "33.33"},
        {529,
         "<retornar_aliquotas><id_empresa>1</id_empresa><id_produto>1</id_produto><terceiro_destino>20</terceiro_destino>"
         "<id_origem_compra>4</id_origem_compra><id_destino_venda>1</id_destino_venda><id_entrada_saida>62</id_entrada_saida>"
         "</retornar_aliquotas>",
         "12", "7.5", "33.33"},
        {530,
         "<retornar_aliquotas><id_empresa>1</id_empresa><id_produto>1</id_produto><terceiro_destino>20</terceiro_destino>"
         "<id_origem_compra>4</id_origem_compra><id_destino_venda>1</id_destino_venda><terceiro_origem>21</terceiro_origem>"
         "<faturamento_de_transferencia>S</faturamento_de_transferencia></retornar_aliquotas>",
         "12", "7.5", "33.33"},
        // Destination 7 carries no taxes whatever the reply.
        {531,
         "<retornar_aliquotas><id_empresa>1</id_empresa><id_produto>1</id_produto><terceiro_destino>20</terceiro_destino>"
         "<id_origem_compra>4</id_origem_compra><id_destino_venda>7</id_destino_venda></retornar_aliquotas>",
         "0", "0", "0"},
    };
    // The one canned reply serves all five orders, so any difference in the resulting rates comes
    // from the window and not from the server.
    session.server.reply(QStringLiteral("Geral"), QStringLiteral("retornar_aliquotas"), kPrecoRespostaAliquotas);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.pedido);
        auto w = abrir(c.pedido, 1);
        click(w.get(), "btnAlterar");
        // Cleared after opening and entering edit mode, so that only the request made by the
        // direct call below is counted.
        session.server.clearRecords();
        w->Atualizar_Aliquotas_Item();
        EXPECT_EQ(comandos(QStringLiteral("retornar_aliquotas")), QStringList({QString::fromUtf8(c.comando)}));
        EXPECT_EQ(texto(*w, "Aliquota_ICMS_Item_PV"), QString::fromLatin1(c.icms));
        EXPECT_EQ(texto(*w, "Aliquota_IPI_Item_PV"), QString::fromLatin1(c.ipi));
        EXPECT_EQ(texto(*w, "Reducao_ICMS_Item_PV"), QString::fromLatin1(c.reducao));
        w->btnCancelarClick();
    }
}

// An empty reply keeps the item's rates, whatever an earlier reply left behind.
TEST_F(PrecoItem, Aliquotas_RespostaVazia_MantemAsDoItemEAvisa)
{
    // The steps matter here: a full reply is applied first, then the rates are changed by hand,
    // and only then does the empty reply arrive. A window that kept the earlier reply around would
    // put 12, 7.5 and 33.33 back.
    auto w = abrir(527, 1);
    click(w.get(), "btnAlterar");
    session.server.reply(QStringLiteral("Geral"), QStringLiteral("retornar_aliquotas"), kPrecoRespostaAliquotas);
    w->Atualizar_Aliquotas_Item();
    ASSERT_EQ(texto(*w, "Aliquota_ICMS_Item_PV"), "12");
    // The value 4 matches neither the stored rates (18, 5, 10) nor the earlier reply (12, 7.5,
    // 33.33), so finding 4 at the end rules out both a reload and a leftover reply.
    for (const char *nome : {"Aliquota_ICMS_Item_PV", "Aliquota_IPI_Item_PV", "Reducao_ICMS_Item_PV"})
        campo(*w, nome)->setAsDecimal(vx::Decimal(4));
    // Replaces the reply set above for the same object and method; from here on the server answers
    // with an empty text.
    session.server.reply(QStringLiteral("Geral"), QStringLiteral("retornar_aliquotas"), QString());
    messages.expect(Information, "Objeto Geral_COM não retornou valores, verifique junto ao Administrador !");
    w->Atualizar_Aliquotas_Item();
    messages.verify();
    for (const char *nome : {"Aliquota_ICMS_Item_PV", "Aliquota_IPI_Item_PV", "Reducao_ICMS_Item_PV"})
        EXPECT_EQ(texto(*w, nome), "4") << nome;
    // The rate edits are never typed in.
    for (const char *nome : {"dbcalcAliquota_ICMS_Item_PV", "dbcalcAliquota_IPI_Item_PV", "dbcalcReducao_ICMS_Item_PV"})
        EXPECT_TRUE(find<vx::DBCalcEdit>(w.get(), nome)->isReadOnly()) << nome;
}

// Two conditions must hold together: an order with destination 2, and a customer in another state
// than the company. Each refused case breaks just one of them.
TEST_F(PrecoItem, FundoDePobreza_SoInterestadualComEstadosDiferentes)
{
    EXPECT_TRUE(abrir(527)->Verificar_Exigencia_FCP());  // destination 2, SP to PR
    EXPECT_FALSE(abrir(528)->Verificar_Exigencia_FCP()); // destination 1
    // Moves customer 20 from state 41 to 35, the state of company 1. Order 527 keeps destination
    // 2, so the state alone turns the answer to false. A new window is opened afterwards so that
    // it reads the changed customer.
    session.server.exec(QStringLiteral("UPDATE PG_Terceiro SET Codigo_Estado = 35 WHERE ID_Terceiro = 20;"));
    EXPECT_FALSE(abrir(527)->Verificar_Exigencia_FCP());
}

// The default is looked up in steps. Order types 8 and 11 and product group 6 give 0 straight
// away. Otherwise subgroup 2 takes the MP rate and other subgroups the PA rate, first from the
// customer's link with the representative and, if that is zero or absent, from the representative.
TEST_F(PrecoItem, ComissaoPadrao_PorTipoGrupoESubgrupo)
{
    // The statements in the last three rows add up, so the rows must stay in this order. Row seven
    // sets the customer's MP rate to 0 and falls back to 1.5; row eight deletes the link, with the
    // same result; row nine clears the representative's own rate while the link is still gone,
    // which leaves 0. Orders 529 and 534 sell product 1, which would earn 3.5 if their type did
    // not rule it out.
    struct Caso {
        int pedido, item;
        const char *fixture;
        const char *esperado;
    } casos[] = {
        {529, 1, "", "0"},                 // type 11
        {534, 1, "", "0"},                 // type 8
        {527, 3, "", "0"},                 // group 6
        {527, 1, "", "3.5"},               // subgroup 2: the customer's MP rate
        {527, 2, "", "2"},                 // other: the customer's PA is 0, the representative's
        {532, 1, "", "2.25"},              // other: the customer's PA rate
        {527, 1, "UPDATE PG_Terceiro_Representante SET MP_Perc_Comissao_Representante = 0 WHERE ID_Terceiro = 20;", "1.5"},
        {527, 1, "DELETE FROM PG_Terceiro_Representante WHERE ID_Terceiro = 20;", "1.5"},
        {527, 1, "UPDATE PG_Representante SET MP_Perc_Comissao = NULL WHERE ID_Representante = 1;", "0"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::to_string(c.pedido) + "/" + std::to_string(c.item) + " " + c.fixture);
        if (*c.fixture)
            session.server.exec(QString::fromLatin1(c.fixture));
        // Opened after the row's statement has run, so the calculation sees the rates as just
        // changed.
        auto w = abrir(c.pedido, c.item);
        EXPECT_EQ(w->Calcular_Percentual_Comissao_Padrao().toString(), QString::fromLatin1(c.esperado));
    }
}

TEST_F(PrecoItem, ComissaoManual_ComandoRecusaERecarga)
{
    // Stands in for the real dialog under its class name. It has to stay alive for as long as the
    // button may open it, so it is declared before the first click.
    JanelaSubstituta dialogo(QStringLiteral("TfrmAlteracao_Percentual_de_Comissao_sobre_Vendas"));
    auto w = abrir(527, 2);
    ASSERT_TRUE(w->btnAlterar_Percentual_Comissao->isVisible());
    // With the answer No the click must end here, so no dialog is expected for it.
    messages.expect(Confirmation, "Confirma a alteração do Percentual de Comissão?", Answer::No);
    click(w.get(), "btnAlterar_Percentual_Comissao");
    messages.verify();

    // Queues one full round: the confirmation answered Yes, then the dialog. It must run before
    // the click, because the click handles both windows before it returns.
    const auto escolher = [this](const char *percentual) {
        messages.expect(Confirmation, "Confirma a alteração do Percentual de Comissão?", Answer::Yes);
        modals.expect("TfrmAlteracao_Percentual_de_Comissao_sobre_Vendas", [=](QWidget &j) {
            EXPECT_EQ(Propriedades_Recebidas(j, {"edtPercentual", "Comissao_Comprador"}),
                      QStringList({"edtPercentual=1.5", "Comissao_Comprador=false"}));
            // The dialog hands its result back through properties. They are set before accept so
            // that the window finds them once the dialog has closed.
            j.setProperty("Alterar_Percentual", true);
            j.setProperty("Percentual_Comissao_Alterado", QString::fromLatin1(percentual));
            accept(j);
        });
    };
    // Just above the upper limit of 100. The refusal is queued after the confirmation because it
    // appears only when the dialog has returned its value.
    escolher("100.5");
    messages.expect(Information, "O Percentual de Comissão deve estar entre 0 e 100!");
    click(w.get(), "btnAlterar_Percentual_Comissao");
    messages.verify();
    // Read from the database and not from the window, to show that the refused value was never
    // stored.
    EXPECT_EQ(session.server.value("SELECT Percentual_Comissao_Venda FROM VD_Pedido_Item WHERE ID_Pedido_Venda = 527 AND ID_Pedido_Venda_Item = 2"),
              "1.5");

    // Drops what was recorded during opening and the refused round, so the list below must hold
    // exactly the one accepted change.
    session.server.clearRecords();
    escolher("4.75");
    click(w.get(), "btnAlterar_Percentual_Comissao");
    modals.verify();
    // The dialog returned "4.75", but the command carries 4,75: numbers go to the server with a
    // decimal comma. The command also names the user who made the change.
    EXPECT_EQ(comandos(QStringLiteral("alterar_percentual_comissao_vd_pedido_item")),
              QStringList({"<alterar_percentual_comissao_vd_pedido_item><id_pedido_venda>527</id_pedido_venda>"
                           "<id_pedido_venda_item>2</id_pedido_venda_item><percentual_comissao_venda>4,75</percentual_comissao_venda>"
                           "<id_resp_alt_comissao_venda>1</id_resp_alt_comissao_venda></alterar_percentual_comissao_vd_pedido_item>"}));
    // Order 527 has three items, so after the data is read again the window must be back on item 2
    // and not on the first one. The new rate, the user and the date then come from the stored row.
    EXPECT_EQ(campo(*w, "ID_Pedido_Venda_Item")->asInteger(), 2);
    EXPECT_EQ(texto(*w, "Percentual_Comissao_Venda"), "4.75");
    EXPECT_EQ(campo(*w, "ID_Resp_Alt_Comissao_Venda")->asInteger(), 1);
    EXPECT_FALSE(campo(*w, "Data_Alteracao_Comissao_Venda")->isNull());
}

// The price is locked only when the customer is a programming customer and the item carries that
// customer's material code. The test takes away one condition at a time.
TEST_F(PrecoItem, ClienteDeProgramacao_TravaOPrecoComCodigo)
{
    auto w = abrir(532, 1);
    click(w.get(), "btnAlterar");
    // Entering edit mode applies the lock by itself: customer 22 has Cliente_de_Programacao "S"
    // and the item has code X1.
    EXPECT_FALSE(w->dbcalcValor_Unitario_Item_PV->isEnabled());
    campo(*w, "Codigo_Material_no_Cliente")->setAsString(QString());
    // The direct call evaluates the lock again for the emptied code, and it must also open the
    // price, not only close it.
    w->Bloquear_Preco_Cliente_Programacao();
    EXPECT_TRUE(w->dbcalcValor_Unitario_Item_PV->isEnabled());
    w->btnCancelarClick();
    // Another customer's code leaves the price open.
    auto outro = abrir(527, 1);
    click(outro.get(), "btnAlterar");
    // The same code X1 on an item of customer 20, who is not a programming customer, so only the
    // customer differs from the locked case.
    campo(*outro, "Codigo_Material_no_Cliente")->setAsString(QStringLiteral("X1"));
    outro->Bloquear_Preco_Cliente_Programacao();
    EXPECT_TRUE(outro->dbcalcValor_Unitario_Item_PV->isEnabled());
}

// The button has three outcomes: a message for an order without quotations, the linked quotation
// if there is one, and otherwise the cost calculation fed with the item's values.
TEST_F(PrecoItem, VisualizarCotacao_TransferenciaCotacaoOuCalculo)
{
    messages.expect(Information, "Não existem cotações para Pedidos de Transferência");
    // The temporary window lives until the end of the full expression, so it still exists while
    // the click is handled.
    click(abrir(532).get(), "btnVisualizar_Cotacao");
    messages.verify();

    JanelaSubstituta cotacao(QStringLiteral("TfrmVD_Cotacao"));
    JanelaSubstituta calculo(QStringLiteral("TfrmVisualiza_Calculo_Cotacao_Vendas"));
    auto w = abrir(527, 1);
    // Item 1 is linked through quotation 8001, whose row names order 527 and item 1; the window
    // shows that number on opening.
    EXPECT_EQ(w->edtCotacao->text(), "8001");
    modals.expect("TfrmVD_Cotacao", [](QWidget &j) {
        EXPECT_EQ(Propriedades_Recebidas(j, {"ID_Pedido_Venda", "ID_Pedido_Venda_Item"}),
                  QStringList({"ID_Pedido_Venda=527", "ID_Pedido_Venda_Item=1"}));
    });
    click(w.get(), "btnVisualizar_Cotacao");
    modals.verify();

    // Without a quotation: subgroup 2 keeps the item's width, any other is costed at 1200.
    for (const auto &[item, largura] : {std::pair{1, "1500"}, {2, "1200"}}) {
        // Runs before the window opens, so item 1 no longer has a quotation to show. In the second
        // round there is nothing left to delete, and item 2 never had one.
        session.server.exec(QStringLiteral("DELETE FROM VD_Cotacao WHERE ID_Cotacao_Venda = 8001;"));
        auto v = abrir(527, item);
        // The width is copied into a capture of its own because a structured binding cannot be
        // captured by name in C++17. Both items are stored with width 1500: product 1 is of
        // subgroup 2 and keeps it, product 2 is of subgroup 3 and must arrive as 1200.
        modals.expect("TfrmVisualiza_Calculo_Cotacao_Vendas", [largura = largura](QWidget &j) {
            EXPECT_EQ(Propriedades_Recebidas(j, {"ID_Pedido_Venda", "Espessura", "Largura", "Aliquota_ICMS", "Valor_Unitario", "ID_Embalagem"}),
                      QStringList({"ID_Pedido_Venda=527", "Espessura=2", QStringLiteral("Largura=") + QLatin1String(largura), "Aliquota_ICMS=18",
                                   "Valor_Unitario=2.5", "ID_Embalagem=1"}));
        });
        click(v.get(), "btnVisualizar_Cotacao");
        modals.verify();
    }
}

TEST_F(PrecoItem, VincularACotacao_GravaPedidoEItemNaCotacao)
{
    auto w = abrir(527, 2);
    // Quotation 8002 starts without order or item. The number is put straight into the window, and
    // the linking call takes it from there together with the item on display.
    w->ID_Cotacao_Venda = 8002;
    session.server.clearRecords();
    w->Vincular_Item_a_Cotacao();
    EXPECT_EQ(comandos(QStringLiteral("vincular_vd_pedido_item_a_vd_cotacao")),
              QStringList({"<vincular_vd_pedido_item_a_vd_cotacao><id_pedido_venda>527</id_pedido_venda><id_pedido_venda_item>2"
                           "</id_pedido_venda_item><id_cotacao_venda>8002</id_cotacao_venda></vincular_vd_pedido_item_a_vd_cotacao>"}));
    // Checks the stored link as well as the command, so both numbers must have landed in the right
    // columns of the quotation.
    EXPECT_EQ(session.server.value("SELECT ID_Pedido_Venda || '/' || ID_Pedido_Venda_Item FROM VD_Cotacao WHERE ID_Cotacao_Venda = 8002"),
              "527/2");
    EXPECT_EQ(w->edtCotacao->text(), "8002");
}

// Order 527 has status 1 and must hide the button; order 533 has status 9 and must show it. The
// dialog is then closed twice, first without and then with Alteracao_Efetuada, and only the second
// may refresh the item.
TEST_F(PrecoItem, AlteracaoEspecialDePreco_SoEmPedidoAprovado_RelêOItem)
{
    EXPECT_FALSE(abrir(527)->btnAlteracao_Especial_Preco->isVisible());
    JanelaSubstituta dialogo(QStringLiteral("TfrmAlterar_Preco_Item_PV"));
    auto w = abrir(533);
    ASSERT_TRUE(w->btnAlteracao_Especial_Preco->isVisible());
    // Not done: nothing read again.
    modals.expect("TfrmAlterar_Preco_Item_PV", [](QWidget &) {});
    // Changes the price behind the open window, which makes a fresh read detectable: 10 means the
    // window still holds its old data, 12.5 means it has read the item again.
    session.server.exec(QStringLiteral("UPDATE VD_Pedido_Item SET Valor_Unitario_Item_PV = 12.5 WHERE ID_Pedido_Venda = 533;"));
    click(w.get(), "btnAlteracao_Especial_Preco");
    modals.verify();
    EXPECT_EQ(texto(*w, "Valor_Unitario_Item_PV"), "10");

    // Preco_Anterior is still 10 because it comes from the window's data, although the database
    // already holds 12.5.
    modals.expect("TfrmAlterar_Preco_Item_PV", [](QWidget &j) {
        EXPECT_EQ(Propriedades_Recebidas(j, {"ID_Pedido_Venda", "ID_Pedido_Venda_Item", "Preco_Anterior", "Descricao_Material"}),
                  QStringList({"ID_Pedido_Venda=533", "ID_Pedido_Venda_Item=3", "Preco_Anterior=10", "Descricao_Material=BOBINA APROVADA"}));
        j.setProperty("Alteracao_Efetuada", true);
        accept(j);
    });
    click(w.get(), "btnAlteracao_Especial_Preco");
    modals.verify();
    EXPECT_EQ(texto(*w, "Valor_Unitario_Item_PV"), "12.5");
    EXPECT_EQ(campo(*w, "ID_Pedido_Venda_Item")->asInteger(), 3);
}

// The billing company's product: searched in that company, suggesting the current one, the
// group closed for a changed item that has one; the choice shows its description.
TEST_F(PrecoItem, ProdutoDeFaturamento_ProcuraNaEmpresaQueFatura)
{
    auto w = abrir(530, 1);
    EXPECT_TRUE(w->btnProduto_Fat_Transferencia->isVisibleTo(w.get()));
    EXPECT_FALSE(abrir(527)->btnProduto_Fat_Transferencia->isVisibleTo(w.get()));
    click(w.get(), "btnAlterar");
    // Sets up one search: the product to pick, whether the group may still be changed, and the
    // product type the window should suggest. The checks run on the real search window just before
    // the choice is made.
    const auto escolher = [this](int produto, bool grupoAberto, int tipoSugerido) {
        modals.expect<TfrmCE_Procura_Produto>("TfrmCE_Procura_Produto", [=](TfrmCE_Procura_Produto &p) {
            EXPECT_EQ(p.ID_Empresa_Fat_Transferencia, 2);
            EXPECT_TRUE(p.Procura_Com_Grid);
            EXPECT_TRUE(p.Somente_Materiais_Produtivos);
            EXPECT_EQ(p.dblkpGrupo_Produto->isEnabled(), grupoAberto);
            EXPECT_EQ(p.Produto_Sugerido.ID_Tipo_Produto, tipoSugerido);
            // Loads the chosen product straight into the search's data set, then picks it as a
            // double click would. The seeded products all belong to company 1, so the choice does
            // not depend on what a search in company 2 would find.
            Reabrir_Tabela(p.cdsCE_Produto, QStringLiteral("Select * From CE_Produto Where ID_Produto = %1").arg(produto));
            p.gridSelecao_ProdutosDblClick();
        });
    };
    // The item has no billing product yet, so nothing is suggested (type 0) and the group stays
    // open.
    escolher(2, true, 0);
    click(w.get(), "btnProduto_Fat_Transferencia");
    modals.verify();
    EXPECT_EQ(campo(*w, "ID_Produto_Fat_Transferencia")->asInteger(), 2);
    EXPECT_EQ(w->edtProduto_Fat_Transferencia->text(), "TIRA 2,00 X 1500");
    // Throws the first choice away, so the second half starts from the stored row and not from
    // product 2.
    w->btnCancelarClick();

    session.server.exec(QStringLiteral("UPDATE VD_Pedido_Item SET ID_Produto_Fat_Transferencia = 1 WHERE ID_Pedido_Venda = 530;"));
    auto v = abrir(530, 1);
    click(v.get(), "btnAlterar");
    // The stored billing product is now 1, which is of type 10: that type is suggested and the
    // group is closed.
    escolher(3, false, 10);
    click(v.get(), "btnProduto_Fat_Transferencia");
    modals.verify();
    EXPECT_EQ(campo(*v, "ID_Produto_Fat_Transferencia")->asInteger(), 3);
}

// The save sets the default commission only while nobody changed it by hand.
TEST_F(PrecoItem, Gravacao_ComissaoAlteradaAMaoPermanece)
{
    // Prepares item 2 so that its save can complete: packaging 1 exists for subgroup 3, the
    // subgroup of product 2, the length is 2000 in both product and item, and the weight limits
    // and FCP rate are filled with 0.
    session.server.exec(QStringLiteral(
        "INSERT INTO PG_Embalagem (ID_Embalagem, ID_Empresa, Descricao_Embalagem, ID_SubGrupo_Produto, Embalagem_Disponivel) VALUES "
        "(1, 1, 'Palete', 3, 'S');\n"
        "UPDATE CE_Produto SET Comprimento = 2000 WHERE ID_Produto = 2;\n"
        "UPDATE VD_Pedido_Item SET Comprimento_PV = 2000, Peso_Maximo_Rolo_PV = 0, Peso_Minimo_Rolo_PV = 0, Peso_Maximo_Palete_PV = 0, ICMS_Interest_Perc_FCP = 0,"
        " Percentual_Comissao_Venda = 4.75, ID_Resp_Alt_Comissao_Venda = 1 WHERE ID_Pedido_Venda = 527;"));
    // The manual case runs first. Its save leaves 4.75 in the row, so the second round only has to
    // clear the responsible user to show the default replacing that same value.
    for (const bool aMao : {true, false}) {
        SCOPED_TRACE(aMao);
        if (!aMao)
            session.server.exec(QStringLiteral("UPDATE VD_Pedido_Item SET ID_Resp_Alt_Comissao_Venda = NULL WHERE ID_Pedido_Venda = 527;"));
        auto w = abrir(527, 2);
        click(w.get(), "btnAlterar");
        campo(*w, "Qtde_Total_Pedida_Item_PV")->setAsString(QStringLiteral("4"));
        // The expected question is built from the description on display before the click, so the
        // save must ask about exactly that text.
        messages.expect(Confirmation, QStringLiteral("Confirma a Descrição do Material Vendido?\r") + campo(*w, "Descricao_Material_PV")->asString(),
                        Answer::Yes);
        click(w.get(), "btnconfirmar");
        messages.verify();
        // Stops the test if the save was refused and the window is still editing; the stored
        // values below would then say nothing about the commission rule.
        ASSERT_FALSE(w->Editando());
        // The total follows the new quantity in both rounds, 4 x 2.5 = 10, so only the commission
        // differs between them.
        EXPECT_EQ(session.server.value("SELECT Qtde_Total_Pedida_Item_PV || '|' || Valor_Total_PV || '|' || Percentual_Comissao_Venda "
                                       "FROM VD_Pedido_Item WHERE ID_Pedido_Venda = 527 AND ID_Pedido_Venda_Item = 2"),
                  aMao ? "4|10|4.75" : "4|10|2");
    }
}
