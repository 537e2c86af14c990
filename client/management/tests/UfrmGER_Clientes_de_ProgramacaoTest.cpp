// The scheduled-supply customer dashboard: the customer choice (the tied user, the search and
// the flag), the ten figures against sums of the fixture's own rows, the tab queries with their
// formats and needs, the periods of the histories, the title-click order kept across loads;
// the selects on SQLite and PostgreSQL.

#include "client/management/UfrmGER_Clientes_de_Programacao.h"
#include "client/shell/UfrmEMail_Gerenciador.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/registers/UfrmProcura_Terceiro_Grid.h"
#include "client/shell/tests/RegistroTeste.h"
#include "tests/support/SchemaDatabases.h"
#include "tests/support/XlsxReader.h"

#include "platform/files/XlsxWorkbook.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/WindowRegistry.h"
#include "server/core/Database.h"
#include "server/core/ServerCore.h"
#include "server/core/dialect/SqlDialect.h"
#include "server/demo/Demo.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>

using namespace vx::test;
using Janela = TfrmGER_Clientes_de_Programacao;

namespace {

// Company 1 (its own third party 1) and the scheduled-supply customer 10, Forjaria; 11 is a
// customer without the flag. User 2 is tied to customer 10.
// Raw material: A000101 supplied by 10, the company's, 10,5 t in warehouse 4 (counts) and 3 t in
// warehouse 2 (not); A000102 owned by 10, 2,25 t without location (counts); A000103 without an
// active sheet's code and A000104 with the code of a status-5 sheet (neither counts).
// Order 1234 item 5 (PF-100), delivery of 20 t with 2 delivered, 0,5 eliminated: expedition 1
// (A000123, 3,5 t, 180 pieces) ready; expedition 2 (A000124, 1 t) on an invoiced loading;
// both reserved (3,5 + 1); 2 t in separation; two identical destinations of 4 t after the
// finished first process. Invoices of PF-100: 900 (01/03/2016, 9 t, 180 pieces), 902
// (20/02/2016, 9 t), 903 (30/09/2015), 904 (03/11/2015) without payment condition.
const QString kFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, ID_Terceiro_Entidade) VALUES
  (1, 'Usuário de Teste', 'teste', NULL), (2, 'Compras Forjaria', 'forjaria', 10);
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa, Empresa_Disponivel, ID_Terceiro_Empresa_Atual) VALUES
  (1, 'Aços Vale Ltda', 'Matriz', 'S', 1);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, Cliente_de_Programacao) VALUES
  (1, 1, 'Aços Vale', 'Aços Vale Ltda', 'N'), (10, 1, 'Forjaria Alfa', 'Forjaria Alfa Ltda', 'S'),
  (11, 1, 'Beta', 'Beta Ltda', 'N'), (20, 1, 'Zincagem Sul', 'Zincagem Sul Ltda', 'N');
INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante) VALUES (7, 1, 'Carlos Menezes');
INSERT INTO CE_Grupo_Produto (ID_Grupo_Produto, Descricao_Grupo_Produto) VALUES (1, 'Aços Planos');
INSERT INTO CE_SubGrupo_Produto (ID_SubGrupo_Produto, ID_Grupo_Produto, Descricao_SubGrupo_Produto) VALUES (1, 1, 'Bobinas');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto) VALUES (1, 1, 1, 1);
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Descricao_Produto) VALUES (1, 1, 1, 'ANEL SAE 1008');
INSERT INTO CE_Localizacao (ID_Localizacao, Descricao_Localizacao) VALUES (1, 'Rua 3');
INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente, Descricao_Material_FT,
  Cod_Materia_Prima_Cliente, ID_Status_FT_ClienteProduto) VALUES
  (1, 10, 1, 'PF-100', 'ANEL 100', 'MP55', 1), (1, 10, 1, 'PF-200', 'DISCO 200', 'MP77', 5);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Fornecedor, Proprietario_Lote,
  Numero_Lote_Fornecedor, Nota_Fiscal_Recebimento, Data_Emissao_NF_Recebimento) VALUES
  (1, 'A', 101, 1, 'BOBINA MP55 1,50', 10, 1, 'X-MP55-1', 5501, '2016-01-04'),
  (1, 'A', 102, 1, 'BOBINA MP55 2,00', 10, 10, 'MP55', 5502, '2016-01-05'),
  (1, 'A', 103, 1, 'BOBINA SEM FICHA', 10, 1, 'ZZ-1', 5503, '2016-01-06'),
  (1, 'A', 104, 1, 'BOBINA MP77', 10, 1, 'MP77-9', 5504, '2016-01-07'),
  (1, 'A', 123, 1, 'ANEL PRONTO', 10, 1, NULL, NULL, NULL), (1, 'A', 124, 1, 'ANEL FATURADO', 10, 1, NULL, NULL, NULL),
  (1, 'A', 130, 1, 'ANEL EM PROCESSO', 10, 1, NULL, NULL, NULL);
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote, ID_Localizacao) VALUES
  (1, 'A', 101, 4, 1, 10.5, 1), (1, 'A', 101, 2, 1, 3, 1), (1, 'A', 102, 1, 10, 2.25, NULL),
  (1, 'A', 103, 4, 1, 7, 1), (1, 'A', 104, 4, 1, 5, 1), (1, 'A', 123, 1, 1, 3.5, 1);
INSERT INTO CE_Movimento_Lote (ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote) VALUES
  (1, 'A', 101, '2016-01-04 08:00:00'), (1, 'A', 101, '2016-02-01 08:00:00');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Representante, ID_Status_Pedido_Venda, ID_Tipo_Pedido_Venda) VALUES
  (1234, 1, 10, 7, 9, 1);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Codigo_Material_no_Cliente,
  Descricao_Material_PV, ID_Status_Pedido_Item) VALUES (1234, 5, 1, 1, 'PF-100', 'ANEL 100', 1);
INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
  Quantidade_Atendida_Item_PV, ID_Status_PV_Item_Entrega, Qtde_Eliminada_da_Programacao) VALUES
  (1234, 5, '2016-03-20', 20, 2, 1, 0.5);
INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV,
  Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa, Reserva_Confirm) VALUES
  (1, 1234, 5, '2016-03-20', 'A', 123, 1, 1, 3.5, 'S', 'S'), (1, 1234, 5, '2016-03-20', 'A', 124, 1, 1, 1, 'S', 'S');
INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, Serie_Lote, ID_Lote, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV,
  Quantidade_Liberada, Qtde_Pecas_Liberada, ID_Status_Expedicao, Data_Inclusao) VALUES
  (1, 1, 'A', 123, 1234, 5, '2016-03-20', 3.5, 180, 1, '2016-03-05 10:00:00'),
  (2, 1, 'A', 124, 1234, 5, '2016-03-20', 1, 50, 1, '2016-03-01 10:00:00');
INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Expedicao) VALUES (1, 1, 2);
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, Data_Emissao_NF_Fat, ID_Condicao_Pagamento) VALUES
  (1, 900, 1, 10, 3, '2016-03-01 09:00:00', 1), (1, 901, 1, 10, 3, '2016-03-02 09:00:00', 1),
  (1, 902, 1, 10, 3, '2016-02-20 09:00:00', 1), (1, 903, 1, 10, 3, '2015-09-30 09:00:00', 1),
  (1, 904, 1, 10, 3, '2015-11-03 09:00:00', NULL);
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Pedido_Venda, ID_Pedido_Venda_Item, Descricao_Item_Fat,
  Quantidade_Item_Fat, Qtde_Pecas_Item_Fat, ID_Carregamento, ID_Carregamento_Item) VALUES
  (1, 900, 1, 1234, 5, 'ANEL 100', 9, 180, NULL, NULL), (1, 901, 1, NULL, NULL, 'ANEL FATURADO', 1, 50, 1, 1),
  (1, 902, 1, 1234, 5, 'ANEL 100', 9, 0, NULL, NULL), (1, 903, 1, 1234, 5, 'ANEL 100', 4, 10, NULL, NULL),
  (1, 904, 1, 1234, 5, 'ANEL 100', 2, 10, NULL, NULL);
INSERT INTO PR_Ordem_Separacao (ID_Ordem_Separacao, ID_Empresa, ID_Status_Ordem_Separacao) VALUES (1, 1, 1);
INSERT INTO PR_Ordem_Separacao_Item (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item,
  Data_Entrega_Item_PV, Quantidade_Solicitada, ID_Status_OS_Item) VALUES (1, 1, 1, 1234, 5, '2016-03-20', 2, 1);
INSERT INTO PR_Recurso (ID_Recurso, ID_Empresa) VALUES (1, 1);
INSERT INTO PR_Ordem_Producao (ID_Ordem_Producao, ID_Empresa, Serie_Lote_Inicial, ID_Lote_Inicial) VALUES (50, 1, 'A', 101);
INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, ID_Status_Processo, ID_Recurso) VALUES
  (50, 1, 1, 3, 1), (50, 2, 1, 2, 1);
INSERT INTO PR_Ordem_Producao_Proc_Item (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Ordem_Producao_Proc_Item, ID_Empresa, ID_Produto_Filho) VALUES
  (50, 2, 1, 1, 1);
INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao, ID_Ordem_Producao_Processo,
  ID_Ordem_Producao_Proc_Item, Serie_Lote_Filho, ID_Lote_Filho, ID_Almoxarifado_Filho, ID_Terceiro_Filho, ID_Pedido_Venda,
  ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Qtde_OP_Proc_Item_Destino) VALUES
  (1, 1, 50, 2, 1, 'A', 130, 1, 1, 1234, 5, '2016-03-20', 4), (2, 1, 50, 2, 1, 'A', 130, 1, 1, 1234, 5, '2016-03-20', 4);
)");

// The ages and periods expected below count from this moment: the expedition of 5 March 10:00 is
// 10 days old, the movement of 4 January 71 days, and 60 days back is 15 January 10:00. Moving it
// changes those figures, and invoices fall in or out of their periods.
const QDateTime kAgora(QDate(2016, 3, 15), QTime(10, 0));

// Reads the box's value, not its displayed text, so the expected figures are written with a point
// and without padding: "20.25" where the box shows "20,250".
QString figura(Janela &w, const char *nome)
{
    return find<vx::DBCalcEdit>(&w, QString::fromLatin1(nome))->value().toString();
}

// The fixture for the untied user 1, whose row has no third party, so the window asks for a
// customer on opening. A test therefore calls procura before abrir. Two clocks are fixed to the
// same moment, the client's through the member and the database's through setClock, since both
// sides work out periods.
class Dashboard : public RegistroTeste {
protected:
    // The entity picks the user who opens the window: 1 has no third party in the fixture, 2 has
    // customer 10.
    Dashboard(int entidade = 1) : RegistroTeste(kFixture, 1, entidade)
    {
        // The window's own right and company 1 are given here, in the constructor, so that they
        // are in place before a test opens the window.
        session.server.grant({"GER_Clientes_de_Programacao"});
        session.server.allowCompanies({1});
        // The server's clock too: the 90 and 60 days are counted by the database.
        vx::sql::setClock([] { return kAgora; });
    }

    // The search answers with the third party (0: closed without a choice).
    void procura(int terceiro)
    {
        // The answer is queued before the window opens or the button is clicked, because the
        // search is modal and runs inside that call. The number is captured by value: the handler
        // runs after procura has returned.
        modals.expect<TfrmProcura_Terceiro_Grid>("TfrmProcura_Terceiro_Grid", [=](TfrmProcura_Terceiro_Grid &p) {
            EXPECT_EQ(p.property("ID_Tipo_Terceiro_Padrao").toInt(), 1);
            p.ID_Terceiro_Selecionado = terceiro;
            // The result has to go with the number: a choice of 0 closes the search as rejected,
            // which is how the tests play a user who gives up.
            accept(p, terceiro > 0 ? QDialog::Accepted : QDialog::Rejected);
        });
    }

    // The database clock is set for the whole process, not for this object, so it is cleared here;
    // otherwise the tests that run afterwards would still be in March 2016.
    ~Dashboard() override { vx::sql::setClock({}); }
    // Built after the base part of the fixture and before the constructor's body, so the client's
    // clock is already fixed when a test opens its window.
    FixedClock clock{kAgora};
    Modals modals;
};

// The same fixture opened by user 2, whose entity row carries customer 10; the window takes the
// customer from there and needs no search.
class DashboardUsuarioVinculado : public Dashboard {
protected:
    DashboardUsuarioVinculado() : Dashboard(2) {}
};

} // namespace

TEST_F(Dashboard, TheSearchedCustomer_ShowsTheTenFigures_EachTheSumOfItsRows)
{
    // Queued first, because the search is asked for by the opening of the window itself.
    procura(10);
    auto w = abrir<Janela>();
    // Checked before any click, so the search counted here is the one shown on opening.
    modals.verify();
    EXPECT_EQ(w->ID_Cliente_Programacao, 10);
    EXPECT_EQ(w->edtNome_Fantasia_Cliente->text(), "Forjaria Alfa");
    // Box name and raw value. The name is also the message of a failed comparison, so one run
    // lists the boxes that differ instead of stopping at the first.
    struct Caso {
        const char *caixa;
        const char *valor;
    };
    // 10,5 (warehouse 4) + 2,25 (owned by the customer); one of the two identical 4 t
    // destinations; expedition 1 alone; 20 - 2 - 8 - 2 - 4,5 - 0,5; 20 - 2.
    const Caso casos[] = {
        {"edtMateria_Prima_Total", "12.75"},
        {"edtMateriais_Intermediarios", "4"},
        {"edtMateriais_Prontos", "3.5"},
        {"edtMateriais_Prontos_Estoque", "3.5"},
        {"edtTotal_em_Estoque", "20.25"},
        {"edtEm_Programacao", "3"},
        {"edtEm_Processo_OP", "8"},
        {"edtEm_Processo_OS", "2"},
        {"edtTotal_Carteira_PV", "18"},
        {"edtMateria_Prima_Disponivel", "-0.25"},
    };
    // The stock total is 12.75 + 4 + 3.5 = 20.25. Production orders count both 4 t destinations,
    // 8, where the intermediate figure counts the identical pair once, 4. The available raw
    // material agrees with 12.75 - (3 + 8 + 2) = -0.25, so a shortage is shown as a negative
    // number.
    for (const Caso &c : casos)
        EXPECT_EQ(figura(*w, c.caixa), c.valor) << c.caixa;
    // The displayed form, next to the raw 20.25 above: three decimals and a comma.
    EXPECT_EQ(find<vx::DBCalcEdit>(w.get(), "edtTotal_em_Estoque")->text(), "20,250");
    // The first tab came with the figures.
    EXPECT_EQ(w->PageControl_Geral->currentIndex(), 0);
    // Expedition 2 has the same status and order item, but its loading item is on invoice 901, so
    // its lot A000124 is no longer ready material.
    EXPECT_EQ(coluna(w->cdsMateriais_Prontos, "Numero_de_Lote"), QStringList({"A000123"}));
    // The order is padded to six digits and the item to two: 1234 and 5 become 001234/05.
    EXPECT_EQ(coluna(w->cdsMateriais_Prontos, "Pedido_de_Venda"), QStringList({"001234/05"}));
    EXPECT_EQ(coluna(w->cdsMateriais_Prontos, "Codigo_Material_no_Cliente"), QStringList({"PF-100"}));
    // Counted from the expedition's inclusion, 5 March 10:00, to the fixed clock, 15 March 10:00.
    // The lot has no movement row that could give another date.
    EXPECT_EQ(coluna(w->cdsMateriais_Prontos, "Qtde_Dias_Parado"), QStringList({"10"}));
    EXPECT_EQ(coluna(w->cdsMateriais_Prontos, "Descricao_Localizacao"), QStringList({"Rua 3"}));
    // Either state will do, a dataset not yet opened or one without rows; what matters is that
    // opening the window ran no select for a tab nobody has looked at.
    EXPECT_TRUE(w->cdsBobinas_em_Estoque.isEmpty() || !w->cdsBobinas_em_Estoque.active()) << "other tabs load when chosen";
}

TEST_F(Dashboard, NoRawMaterial_LeavesTheAvailableAtZero_WhateverThePortfolio)
{
    // Done before the window opens, because the figures are read then. The statement clears both
    // balances of lot 101, in warehouses 4 and 2, and the customer's own lot 102.
    session.server.exec("UPDATE CE_Lote_Saldo SET Saldo_Atual_Lote = 0 WHERE ID_Lote IN (101, 102)");
    procura(10);
    auto w = abrir<Janela>();
    EXPECT_EQ(figura(*w, "edtMateria_Prima_Total"), "0");
    // The demand is still there, so the plain subtraction would give 0 - 13 = -13. Without raw
    // material the box holds zero instead of that shortage.
    EXPECT_EQ(figura(*w, "edtMateria_Prima_Disponivel"), "0");
    EXPECT_EQ(figura(*w, "edtTotal_Carteira_PV"), "18");
}

TEST_F(DashboardUsuarioVinculado, TheTiedUser_SeesItsCustomerOnOpening_AndTheSearchNeverOpens)
{
    // The flag is not asked for the tied user's customer.
    session.server.exec("UPDATE PG_Terceiro SET Cliente_de_Programacao = 'N' WHERE ID_Terceiro = 10");
    // No procura comes before this call: the customer must come from the user's own row, and a
    // search opened here would find no prepared answer.
    auto w = abrir<Janela>();
    EXPECT_EQ(w->ID_Cliente_Programacao, 10);
    EXPECT_EQ(figura(*w, "edtMateria_Prima_Total"), "12.75");
    // The button leaves the tied user on the same customer, again with no answer prepared for a
    // search.
    click(w.get(), "btnFiltrar");
    EXPECT_EQ(w->ID_Cliente_Programacao, 10);
}

TEST_F(Dashboard, ACustomerWithoutTheFlag_IsRefused_AndAClosedSearchReloadsNothing)
{
    // Customer 10 is loaded first so that there are figures on the screen which the refusal could
    // wrongly clear.
    procura(10);
    auto w = abrir<Janela>();
    // Third party 11 exists and can be chosen in the search, but its flag is 'N'; the refusal
    // comes after the choice, not from a filter in the search.
    procura(11);
    messages.expect(Information, "Consulta não permitida! O Cliente selecionado não é um Cliente de Programação!");
    click(w.get(), "btnFiltrar");
    messages.verify();
    // The customer number and the screen part ways here: the number falls to 0 while the name and
    // figures of customer 10 stay. Code that needs the current customer has to look at the number,
    // not at the name box.
    EXPECT_EQ(w->ID_Cliente_Programacao, 0);
    EXPECT_EQ(w->edtNome_Fantasia_Cliente->text(), "Forjaria Alfa") << "the previous figures stay";
    EXPECT_EQ(figura(*w, "edtMateria_Prima_Total"), "12.75");

    // A search closed without a choice gives no message and reruns nothing, so the refused state
    // above simply goes on.
    procura(0);
    click(w.get(), "btnFiltrar");
    modals.verify();
    EXPECT_EQ(figura(*w, "edtMateria_Prima_Total"), "12.75");
    EXPECT_EQ(w->cdsMateriais_Prontos.recordCount(), 1);
    // Without a customer a tab chosen now loads no rows.
    showPage(w->PageControl_Geral, find<QWidget>(w.get(), "tsBobinas_em_Estoque"));
    EXPECT_TRUE(w->cdsBobinas_em_Estoque.isEmpty());
}

TEST_F(Dashboard, RawMaterialTab_OneRowPerBalance_EmptyLocationWithout_AndTheClickedOrderStays)
{
    procura(10);
    auto w = abrir<Janela>();
    // The tabs are the row of buttons under the pages.
    click(w.get(), "btnAba_tsBobinas_em_Estoque");
    EXPECT_EQ(w->PageControl_Geral->currentWidget()->objectName(), "tsBobinas_em_Estoque");
    // Lot 101 has two balances, but its 3 t in warehouse 2 do not count, so it gives one row. Lot
    // 102 is in warehouse 1 and comes in because the customer owns it. The order is by
    // description, 1,50 before 2,00.
    EXPECT_EQ(coluna(w->cdsBobinas_em_Estoque, "Numero_de_Lote"), QStringList({"A000101", "A000102"}));
    // A balance without a location must keep its row with an empty text; a join that demanded a
    // location would lose the 2,25 t of A000102 from the list.
    EXPECT_EQ(coluna(w->cdsBobinas_em_Estoque, "Descricao_Localizacao"), QStringList({"Rua 3", ""}));
    // Lot 101 moved on 4 January and 1 February, and the first movement counts: 71 days, where the
    // second would give 43. Lot 102 has no movement, and its days stay empty rather than zero.
    EXPECT_EQ(coluna(w->cdsBobinas_em_Estoque, "Dias_No_Estoque"), QStringList({"71", ""}));
    EXPECT_EQ(w->cdsBobinas_em_Estoque.fieldByName("Data_Emissao_NF_Recebimento")->displayText(), "04/01/2016");

    // A title click orders by that column; another tab and back keeps that order.
    session.server.exec("UPDATE CE_Lote SET Descricao_Lote = 'AAA BOBINA' WHERE ID_Lote = 102");
    vx::DBGrid::sortByField(w->cdsBobinas_em_Estoque.fieldByName("Numero_Lote_Fornecedor"));
    // Another tab is shown in between because the reload happens on a change of tab; the current
    // one would not load again by itself.
    showPage(w->PageControl_Geral, find<QWidget>(w.get(), "tsMateriais_Prontos_Agrupado"));
    showPage(w->PageControl_Geral, find<QWidget>(w.get(), "tsBobinas_em_Estoque"));
    EXPECT_EQ(coluna(w->cdsBobinas_em_Estoque, "Numero_Lote_Fornecedor"), QStringList({"MP55", "X-MP55-1"}));
    EXPECT_EQ(coluna(w->cdsBobinas_em_Estoque, "Descricao_Lote"), QStringList({"AAA BOBINA", "BOBINA MP55 1,50"})) << "reloaded";
    vx::DBGrid::sortByField(w->cdsBobinas_em_Estoque.fieldByName("Descricao_Lote"));
    showPage(w->PageControl_Geral, find<QWidget>(w.get(), "tsMateria_Prima_Agrupado"));
    showPage(w->PageControl_Geral, find<QWidget>(w.get(), "tsBobinas_em_Estoque"));
    EXPECT_EQ(coluna(w->cdsBobinas_em_Estoque, "Numero_de_Lote"), QStringList({"A000102", "A000101"}));
}

TEST_F(Dashboard, GroupedRawMaterial_NeedsIn25DaysFromThe90DaysConsumption)
{
    procura(10);
    auto w = abrir<Janela>();
    showPage(w->PageControl_Geral, find<QWidget>(w.get(), "tsMateria_Prima_Agrupado"));
    // Only the group whose supplier lot is the sheet's code has consumption: 900 and 902, 18 t.
    EXPECT_EQ(coluna(w->cdsMateria_Prima_Agrupado, "Numero_Lote_Fornecedor"), QStringList({"MP55", "X-MP55-1"}));
    // Invoices 900 and 902 give 9 + 9 = 18. The other invoices of the order, 903 and 904, are
    // older than 90 days, which reach back to 16 December 2015, and 901 has no order item.
    EXPECT_EQ(coluna(w->cdsMateria_Prima_Agrupado, "Consumo_Sobre_Vendas_TON_Ultimos_90_Dias"), QStringList({"18", "0"}));
    // fieldByName reads the current row, so the cursor is put on MP55 before the two checks below.
    w->cdsMateria_Prima_Agrupado.first();
    // 18 t / 90 days * 25 days = 5 t.
    EXPECT_EQ(w->cdsMateria_Prima_Agrupado.fieldByName("Necessidade_25_Dias")->displayText(), "5,000");
    EXPECT_EQ(w->cdsMateria_Prima_Agrupado.fieldByName("Saldo_Total_Lote_Fornecedor")->displayText(), "2,250");
}

TEST_F(Dashboard, NeedsTab_PiecesInWholeNumbers_TonnesInDecimals_OnlyTheActiveSheet)
{
    struct Caso {
        // Statements run on the open database before the tab is shown. The cases share one
        // database, so a change made by the first is still there in the second.
        const char *mudanca;
        QStringList linha; // pieces 90, 5, 25; tonnes 90, 5, 25
    };
    // Pieces are divided first and in whole numbers: 89 / 90 is 0 a day, so the needs are 0 and 0,
    // while 180 / 90 is 2 a day and gives 10 and 50. Tonnes keep their decimals: 9 / 90 = 0.1
    // gives 0.5 and 2.5. They stay at 9 in the second case because invoice 902 was set to zero by
    // the first.
    const Caso casos[] = {
        {"UPDATE FA_Nota_Fiscal_Item SET Qtde_Pecas_Item_Fat = 89 WHERE ID_Nota_Fiscal = 900;"
         "UPDATE FA_Nota_Fiscal_Item SET Quantidade_Item_Fat = 0 WHERE ID_Nota_Fiscal = 902",
         {"89", "0", "0", "9", "0.5", "2.5"}},
        {"UPDATE FA_Nota_Fiscal_Item SET Qtde_Pecas_Item_Fat = 180 WHERE ID_Nota_Fiscal = 900", {"180", "10", "50", "9", "0.5", "2.5"}},
    };
    procura(10);
    auto w = abrir<Janela>();
    for (const Caso &c : casos) {
        session.server.exec(QString::fromUtf8(c.mudanca));
        showPage(w->PageControl_Geral, find<QWidget>(w.get(), "tsNecessidade_Disponibilidade"));
        vx::ClientDataSet &ds = w->cdsNecessidade_Disponibilidade;
        // Stops the test when the row is missing, since the field reads below need a current row.
        // PF-200 does not come, as its sheet has status 5.
        ASSERT_EQ(coluna(ds, "Codigo_Material_Cliente"), QStringList({"PF-100"})) << c.mudanca;
        QStringList linha;
        // Listed in the order of the expected line: the three piece columns, then the three tonne
        // columns.
        for (const char *f : {"Consumo_Pecas_Ultimos_90_Dias", "Necessidade_Pecas_5_Dias", "Necessidade_Pecas_25_Dias",
                              "Consumo_TON_Ultimos_90_Dias", "Necessidade_TON_5_Dias", "Necessidade_TON_25_Dias"})
            linha << ds.fieldByName(QString::fromLatin1(f))->asString();
        EXPECT_EQ(linha, c.linha) << c.mudanca;
        // Ready 3,5 and 180 pieces; raw material of the code 12,75; portfolio 18.
        EXPECT_EQ(ds.fieldByName("Qtde_Pronta")->asString(), "3.5");
        EXPECT_EQ(ds.fieldByName("Pecas_Prontas")->asString(), "180");
        // Both lots count for the code MP55, 10.5 + 2.25, although the supplier lot X-MP55-1 is
        // not equal to it. The grouped tab is stricter and gives that lot no consumption.
        EXPECT_EQ(ds.fieldByName("Qtde_por_Cod_Materia_Prima")->asString(), "12.75");
        EXPECT_EQ(ds.fieldByName("Qtde_em_PV")->asString(), "18");
        // Leaves the tab so that the next case really changes to it and loads its own data;
        // without this the second case would be compared with the rows of the first.
        showPage(w->PageControl_Geral, find<QWidget>(w.get(), "tsMateriais_Prontos"));
    }
}

TEST_F(Dashboard, Histories_MonthlyFromFiveMonthsBack_DailyFrom60DaysAgo)
{
    procura(10);
    auto w = abrir<Janela>();
    showPage(w->PageControl_Geral, find<QWidget>(w.get(), "tsConsumo_Historico"));
    // 903 is of September 2015, 904 has no payment condition, 901 no order.
    EXPECT_EQ(coluna(w->cdsConsumo_Historico, "Ano_Mes_Faturamento"), QStringList({"2016-02", "2016-03"}));
    EXPECT_EQ(coluna(w->cdsConsumo_Historico, "Qtde_Total_Fat_no_Mes"), QStringList({"9", "9"}));
    showPage(w->PageControl_Geral, find<QWidget>(w.get(), "tsConsumo_Historico_Diario"));
    EXPECT_EQ(coluna(w->cdsConsumo_Historico_Diario, "Ano_Mes_Dia"), QStringList({"2016-02-20", "2016-03-01"}));
    // Tab 6's period starts on the first day of the month five months back.
    const Janela::Contexto c{1, 10, 1};
    // Tabs are numbered from zero here, so 5 is tab 6. Five months back from March 2016 crosses
    // the year: 1 October 2015.
    EXPECT_TRUE(Janela::Sentenca_Aba(5, c, kAgora).contains("'20151001'"));
    // The same rule without a change of year: July less five months is February. The current time
    // is a parameter, so the select can be checked for another date without touching the clocks.
    EXPECT_TRUE(Janela::Sentenca_Aba(5, c, QDateTime(QDate(2016, 7, 15), QTime(10, 0))).contains("'20160201'"));
    // 60 days back to the second: an invoice at 09:59:59 of that day is out, at 10:00 in.
    session.server.exec("UPDATE FA_Nota_Fiscal SET Data_Emissao_NF_Fat = '2016-01-15 09:59:59' WHERE ID_Nota_Fiscal = 902;"
                        "UPDATE FA_Nota_Fiscal SET Data_Emissao_NF_Fat = '2016-01-15 10:00:00' WHERE ID_Nota_Fiscal = 900");
    // The daily tab is the current one, so another tab is shown first; coming back then reads the
    // two changed invoice dates.
    showPage(w->PageControl_Geral, find<QWidget>(w.get(), "tsConsumo_Historico"));
    showPage(w->PageControl_Geral, find<QWidget>(w.get(), "tsConsumo_Historico_Diario"));
    EXPECT_EQ(coluna(w->cdsConsumo_Historico_Diario, "Ano_Mes_Dia"), QStringList({"2016-01-15"}));
}

TEST_F(Dashboard, IntermediateTab_TwoIdenticalRowsOnce_WithTheirSituation)
{
    procura(10);
    auto w = abrir<Janela>();
    showPage(w->PageControl_Geral, find<QWidget>(w.get(), "tsMateriais_Intermediarios"));
    // The two destinations differ only in their own key, which must not reach the select, or the
    // pair would show as two rows and the figure would be 8. The text names order 50, its second
    // process and the lot being made.
    EXPECT_EQ(coluna(w->cdsMateriais_Intermediarios, "Situacao"), QStringList({"Em Processo - OP: 50/2 - Lote Final: A000130"}));
    EXPECT_EQ(coluna(w->cdsMateriais_Intermediarios, "Cod_Mat_Prima_Cliente"), QStringList({"MP55"}));
    // The lot shown is the one order 50 started from, not the destination lot A000130, which
    // appears in the situation text instead.
    EXPECT_EQ(coluna(w->cdsMateriais_Intermediarios, "Numero_de_Lote"), QStringList({"A000101"}));
}

// The customer's coil sent out to a processor on a purchase order counts less what came back;
// a coil of the company not in warehouse 4 does not.
TEST_F(Dashboard, IntermediateAtAProcessor_IsThePurchaseOrderStillOut)
{
    // Two external processes, told apart by the coil they took. Order 60 took lot 102, owned by
    // the customer, and order 61 took lot 101 of the company from warehouse 2. The receipts of
    // purchase order 700 are spread over two items, so they have to be added up before they are
    // subtracted.
    session.server.exec(
        "INSERT INTO PR_Ordem_Producao (ID_Ordem_Producao, ID_Empresa, Serie_Lote_Inicial, ID_Lote_Inicial) VALUES (60, 1, 'A', 102), (61, 1, 'A', 101);"
        "INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, ID_Status_Processo, Processo_Interno,"
        " ID_Pedido_Compra, ID_Terceiro_Processo, Serie_Lote_Pai, ID_Lote_Pai, ID_Almoxarifado_Pai, Qtde_Processo_Prod_Lote_Pai) VALUES"
        " (60, 1, 1, 2, 'N', 700, 20, 'A', 102, 1, 2.25), (61, 1, 1, 2, 'N', 701, 20, 'A', 101, 2, 3);"
        "INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa) VALUES (700, 1), (701, 1);"
        "INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, Qtde_Recebida_Pedido) VALUES (700, 1, 0.75), (700, 2, 0.5);");
    procura(10);
    auto w = abrir<Janela>();
    // The receipts are 0.75 + 0.5 = 1.25, leaving 1 t out. The 3 t of order 61 are absent; with
    // them the figure would be 8.
    EXPECT_EQ(figura(*w, "edtMateriais_Intermediarios"), "5") << "4 in production and 2,25 - 1,25 at the processor";
    showPage(w->PageControl_Geral, find<QWidget>(w.get(), "tsMateriais_Intermediarios"));
    EXPECT_TRUE(coluna(w->cdsMateriais_Intermediarios, "Situacao").contains("Em Processo - OP: 60/1 - Beneficiador: Zincagem Sul"));
    EXPECT_TRUE(coluna(w->cdsMateriais_Intermediarios, "Cod_Mat_Prima_Cliente").contains("MP55"));
    // One row for the production order and one for the processor. The two receipt items do not
    // multiply the processor's row.
    EXPECT_EQ(w->cdsMateriais_Intermediarios.recordCount(), 2);
}

// ---- The spreadsheet of a tab ----

// Two more ready lots for codes "7" (A000126) and "AB12" (A000125): with PF-100 renamed
// 1234567 the tab's rows are 1234567, 7, AB12, and by lot A000123, A000125, A000126.
const QString kTresProntos = QStringLiteral(R"(
UPDATE VD_Pedido_Item SET Codigo_Material_no_Cliente = '1234567' WHERE ID_Pedido_Venda = 1234 AND ID_Pedido_Venda_Item = 5;
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Codigo_Material_no_Cliente,
  Descricao_Material_PV, ID_Status_Pedido_Item) VALUES (1234, 6, 1, 1, '7', 'ANEL 7', 1), (1234, 7, 1, 1, 'AB12', 'ANEL AB', 1);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Fornecedor, Proprietario_Lote) VALUES
  (1, 'A', 126, 1, 'ANEL SETE', 10, 1), (1, 'A', 125, 1, 'ANEL AB', 10, 1);
INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV,
  Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa, Reserva_Confirm) VALUES
  (1, 1234, 6, '2016-03-20', 'A', 126, 1, 1, 1, 'S', 'S'), (1, 1234, 7, '2016-03-20', 'A', 125, 1, 1, 2, 'S', 'S');
INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, Serie_Lote, ID_Lote, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV,
  Quantidade_Liberada, Qtde_Pecas_Liberada, ID_Status_Expedicao, Data_Inclusao) VALUES
  (3, 1, 'A', 126, 1234, 6, '2016-03-20', 1, 10, 1, '2016-03-06 10:00:00'),
  (4, 1, 'A', 125, 1234, 7, '2016-03-20', 2, 20, 1, '2016-03-07 10:00:00');
)");

// Adds the spreadsheet export to the dashboard fixture. The function that opens files on the
// desktop is replaced by one that notes the path, so a test can check what would be opened without
// starting a program.
class DashboardExport : public Dashboard {
protected:
    DashboardExport()
    {
        // The call hands back the opener in use until now, which is kept for the destructor. The
        // replacement holds this object's address and must not outlive it.
        anterior = Definir_Abridor_Desktop([this](const QUrl &url) {
            abertos << url.toLocalFile();
            // Reports success, so the export goes on as if the desktop had opened the file.
            return true;
        });
    }
    // Runs before the members are destroyed, so the replacement is gone by the time the list it
    // writes to disappears.
    ~DashboardExport() override { Definir_Abridor_Desktop(anterior); }

    QString pasta() const { return QDir(session.systemFolder()).filePath(QStringLiteral("Relatórios")); }
    // Takes the name without its extension, the same text the tests use for the report.
    QString arquivo(const QString &nome) const { return QDir(pasta()).filePath(nome + QStringLiteral(".xlsx")); }

    // Exports the active tab, answering Yes, and reads its file back.
    XlsxReader exportar(Janela &w, const QString &nome)
    {
        // Both messages are queued before the click, since the export shows them while the click
        // is still being handled. The question shows the path with the separators of the platform,
        // while the path handed to the opener is compared with forward slashes.
        messages.expect(Confirmation, QStringLiteral("Confirma a geração do arquivo\n") + QDir::toNativeSeparators(arquivo(nome)),
                        Answer::Yes);
        messages.expect(Information, "Arquivo gerado com sucesso!");
        click(&w, "btnExportal_Excel");
        messages.verify();
        // Compares the whole list, so a file opened twice fails as well as one not opened.
        EXPECT_EQ(abertos, QStringList{arquivo(nome)}) << "opened on the desktop";
        // The wait window is reached through a global pointer that may be null when it was never
        // made; both that and a hidden window are accepted.
        EXPECT_TRUE(!frmShow_Message || !frmShow_Message->isVisible()) << "the wait window is hidden";
        // Emptied so that a second export in the same test is compared with its own file alone.
        abertos.clear();
        return XlsxReader(arquivo(nome));
    }

    Abridor_Desktop anterior;
    QStringList abertos;
};

TEST_F(DashboardExport, ReadyMaterial_TitlesHeadersAndCells_WithTheirFormats)
{
    procura(10);
    auto w = abrir<Janela>();
    // The reader is kept in a variable because the sheet below is taken from it by reference and
    // is used to the end of the test.
    const XlsxReader leitor = exportar(*w, "Gerencial Materiais Prontos Detalhado");
    EXPECT_EQ(leitor.sheetNames(), QStringList{"Materiais Prontos Detalhado"});
    const XlsxReadSheet &p = leitor.sheet(1);
    EXPECT_EQ(p.text("A1"), "Cliente: Forjaria Alfa");
    EXPECT_EQ(p.cell("A1").fontSize, 14);
    // Row 2 is a gap between the customer and the title: no cell is written there at all, not even
    // an empty one.
    EXPECT_FALSE(p.cell("A2").exists);
    EXPECT_EQ(p.text("A3"), "Materiais Prontos Detalhado");
    EXPECT_EQ(p.cell("A3").fontSize, 14);
    const QStringList titulos = {"Cód. Material do Cliente", "Lote", "Descrição do Lote", "Qtde Pronta (TON)",
                                 "Qtde Peças", "PV / Item", "Dias Parado", "Localização"};
    for (int i = 0; i < titulos.size(); ++i) {
        // Rows and columns count from 1 in address, so index 0 is A4 and index 7 is H4.
        const XlsxReadCell c = p.cell(vx::XlsxWorkbook::address(4, i + 1));
        EXPECT_EQ(c.value, titulos[i]);
        EXPECT_TRUE(c.bold) << i;
        EXPECT_TRUE(c.border) << i;
    }
    // The cell after the eighth heading; a column added to the sheet would show up here.
    EXPECT_FALSE(p.cell("I4").exists);
    // "PF-100" is not digits alone: a text under the six-zero format.
    EXPECT_EQ(p.text("A5"), "PF-100");
    EXPECT_TRUE(p.cell("A5").isText);
    EXPECT_EQ(p.cell("A5").numberFormat, "000000");
    EXPECT_EQ(p.cell("A5").align, "right");
    EXPECT_EQ(p.text("B5"), "A000123");
    // An empty alignment means that the sheet sets none for this column, unlike the code and
    // quantity columns, which are set to the right.
    EXPECT_EQ(p.cell("B5").align, "");
    EXPECT_FALSE(p.cell("D5").isText);
    // Written as a number, so the spreadsheet can add it up; the three decimals come from the cell
    // format and not from a text.
    EXPECT_EQ(p.cell("D5").number(), 3.5);
    EXPECT_EQ(p.cell("D5").numberFormat, "0.000");
    EXPECT_EQ(p.cell("D5").align, "right");
    EXPECT_EQ(p.cell("E5").number(), 180);
    EXPECT_EQ(p.cell("E5").numberFormat, "General");
    EXPECT_EQ(p.text("F5"), "001234/05");
    // Days are written as the field's text and stay a text.
    EXPECT_EQ(p.text("G5"), "10");
    EXPECT_TRUE(p.cell("G5").isText);
    EXPECT_EQ(p.cell("G5").numberFormat, "General");
    EXPECT_EQ(p.text("H5"), "Rua 3");
    // Rows 1 to 4 are the titles and headings, so the single ready lot is row 5 and nothing
    // follows it.
    EXPECT_EQ(p.lastRow(), 5) << "no totals";
    EXPECT_EQ(p.orientation, "landscape");
    EXPECT_EQ(p.paperSize, 9);
    // A workbook stores its margins in inches, and a point is 1/72 of an inch: 5 points are about
    // 0.0694. The tolerance covers the rounding of the decimal text in the file.
    for (double m : {p.marginLeft, p.marginRight, p.marginTop, p.marginBottom})
        EXPECT_NEAR(m, 5.0 / 72, 1e-9);
}

TEST_F(DashboardExport, TheZeroFormat_TakesTheFirstCodesLength_DigitOnlyCodesBecomeNumbers)
{
    // Run before the window opens, because the first tab is loaded on opening and is not loaded
    // again before the export.
    session.server.exec(kTresProntos);
    procura(10);
    auto w = abrir<Janela>();
    // The reader is a temporary that ends with this statement, so the sheet is taken as a copy and
    // not by reference.
    const XlsxReadSheet p = exportar(*w, "Gerencial Materiais Prontos Detalhado").sheet(1);
    struct Caso {
        const char *celula;
        const char *valor;
    };
    // The first code has seven characters, so the whole column gets seven zeros. The code 7 stays
    // the number 7 and is merely displayed as 0000007. AB12 gets the same format but remains a
    // text. The rows follow the codes as texts, which puts 1234567 before 7.
    for (const Caso &c : {Caso{"A5", "1234567"}, Caso{"A6", "7"}, Caso{"A7", "AB12"}}) {
        EXPECT_EQ(p.text(c.celula), c.valor) << c.celula;
        EXPECT_EQ(p.cell(c.celula).numberFormat, "0000000") << c.celula;
    }
    EXPECT_FALSE(p.cell("A5").isText);
    EXPECT_EQ(p.cell("A5").number(), 1234567);
    EXPECT_FALSE(p.cell("A6").isText);
    EXPECT_EQ(p.cell("A6").number(), 7);
    EXPECT_TRUE(p.cell("A7").isText);
    EXPECT_EQ(p.lastRow(), 7);
}

TEST_F(DashboardExport, ATitleClickedOrder_IsTheSheetsOrder_AndTheGridIsBackOnItsFirstRow)
{
    session.server.exec(kTresProntos);
    procura(10);
    auto w = abrir<Janela>();
    vx::DBGrid::sortByField(w->cdsMateriais_Prontos.fieldByName("Numero_de_Lote"));
    // Leaves the cursor on the third row; otherwise finding it on the first row after the export
    // would prove nothing.
    w->cdsMateriais_Prontos.last();
    const XlsxReadSheet p = exportar(*w, "Gerencial Materiais Prontos Detalhado").sheet(1);
    // The tab's own order, by code, would give A000123, A000126, A000125. The lots in sequence
    // show that the sheet follows the order clicked in the grid.
    EXPECT_EQ(QStringList({p.text("B5"), p.text("B6"), p.text("B7")}), QStringList({"A000123", "A000125", "A000126"}));
    EXPECT_EQ(QStringList({p.text("A5"), p.text("A6"), p.text("A7")}), QStringList({"1234567", "AB12", "7"}));
    EXPECT_EQ(w->cdsMateriais_Prontos.recNo(), 1);
}

TEST_F(DashboardExport, NeedsSheet_CodeWithoutPunctuationAsText_PiecesWithThreeDecimals)
{
    // The code is stored in the technical sheet and again in the order item; both are changed
    // together so that they stay equal.
    session.server.exec("UPDATE VD_Ficha_Tec_Cliente_Produto SET Codigo_Material_Cliente = '12.345-A' WHERE Codigo_Material_Cliente = 'PF-100';"
                        "UPDATE VD_Pedido_Item SET Codigo_Material_no_Cliente = '12.345-A' WHERE Codigo_Material_no_Cliente = 'PF-100'");
    procura(10);
    auto w = abrir<Janela>();
    click(w.get(), "btnAba_tsNecessidade_Disponibilidade");
    const XlsxReader leitor = exportar(*w, "Gerencial Necessidade Disponibilidade");
    EXPECT_EQ(leitor.sheetNames(), QStringList{"Necessidade Disponibilidade"});
    const XlsxReadSheet &p = leitor.sheet(1);
    EXPECT_EQ(p.text("A4"), "Código Material do Cliente");
    // The point and the hyphen are taken out: 12.345-A becomes 12345A. On this sheet the code
    // stays a text under the text format "@", with no zero format as on the ready material sheet.
    EXPECT_EQ(p.text("A5"), "12345A");
    EXPECT_TRUE(p.cell("A5").isText);
    EXPECT_EQ(p.cell("A5").numberFormat, "@");
    EXPECT_EQ(p.text("F5"), "MP55");
    EXPECT_EQ(p.cell("F5").numberFormat, "@");
    const char *titulos[] = {"Cons. 90 Dias (PCS)", "Cons. 90 Dias (TON)", "Neces. 5 Dias (PCS)", "Neces. 25 Dias (PCS)",
                             "Neces. 5 Dias (TON)", "Neces. 25 Dias (TON)"};
    for (int i = 0; i < 6; ++i) {
        // Column 8 is H, so the six headings run from H to M. This variable hides the helper
        // function of the same name inside the loop.
        const QString coluna = vx::XlsxWorkbook::columnName(8 + i);
        EXPECT_EQ(p.text(coluna + "4"), titulos[i]);
        // The piece columns get the three decimals too, though their needs are whole numbers.
        EXPECT_EQ(p.cell(coluna + "5").numberFormat, "0.000") << titulos[i];
        EXPECT_EQ(p.cell(coluna + "5").align, "right") << titulos[i];
    }
    // 180 pieces in 90 days: 10 in five days; 18 t: 1 in five days.
    EXPECT_EQ(p.cell("H5").number(), 180);
    EXPECT_EQ(p.cell("J5").number(), 10);
    // Column L is the five-day need in tonnes: 18 / 90 * 5 = 1. Invoice 902 keeps its 9 t in this
    // test, so the consumption is 18 and not the 9 of the needs tab test.
    EXPECT_EQ(p.cell("L5").number(), 1);
    EXPECT_EQ(p.cell("E5").numberFormat, "General");
}

TEST_F(DashboardExport, RawMaterialSheet_TheIssueDateIsADateCell)
{
    procura(10);
    auto w = abrir<Janela>();
    click(w.get(), "btnAba_tsBobinas_em_Estoque");
    const XlsxReadSheet p = exportar(*w, "Gerencial Materia Prima Estoque Detalhado").sheet(1);
    // This name has exactly 31 characters, the most that Excel accepts for a sheet, so it has no
    // room to grow.
    EXPECT_EQ(p.name, "Materia Prima Estoque Detalhado");
    EXPECT_EQ(p.text("E4"), "Data Emissão");
    // 04/01/2016 is day 42373 of the spreadsheet's calendar.
    EXPECT_FALSE(p.cell("E5").isText) << "a date cell is a number of days";
    // The cell holds the bare day count; the date is visible only through the format checked next,
    // without which a user would see 42373.
    EXPECT_EQ(p.cell("E5").number(), 42373);
    EXPECT_EQ(p.cell("E5").numberFormat, "dd/mm/yyyy");
    EXPECT_EQ(p.cell("E5").align, "");
    EXPECT_EQ(p.cell("C5").numberFormat, "0.000");
    // The supplier lots X-MP55-1 (8 characters) and MP55 keep their texts.
    EXPECT_EQ(p.text("F5"), "X-MP55-1");
    // The length comes from the first row's lot, X-MP55-1, and is applied to the column: MP55 in
    // row 6 has four characters but gets eight zeros.
    EXPECT_EQ(p.cell("F6").numberFormat, "00000000");
    EXPECT_EQ(p.orientation, "landscape");
    EXPECT_EQ(p.paperSize, 9);
    EXPECT_NEAR(p.marginTop, 5.0 / 72, 1e-9);
}

TEST_F(DashboardExport, No_WritesNoFile_TheFolderStays)
{
    procura(10);
    auto w = abrir<Janela>();
    const QString nome = arquivo("Gerencial Materiais Prontos Detalhado");
    messages.expect(Confirmation, QStringLiteral("Confirma a geração do arquivo\n") + QDir::toNativeSeparators(nome), Answer::No);
    click(w.get(), "btnExportal_Excel");
    messages.verify();
    // The folder is there although the answer was No, so it is made before the question is asked;
    // only the file waits for the Yes.
    EXPECT_TRUE(QDir(pasta()).exists());
    EXPECT_FALSE(QFile::exists(nome));
    EXPECT_TRUE(abertos.isEmpty());
}

TEST_F(DashboardExport, WithoutACustomer_TitlesAndHeadersOnly_OverTheOlderFile)
{
    procura(10);
    auto w = abrir<Janela>();
    // The result is not used: the helper already checks the messages and the opened file, and
    // clears its list for the export that follows.
    exportar(*w, "Gerencial Materiais Prontos Detalhado");
    // Closing the search leaves the window without a customer, so the tab chosen next has no rows
    // while its sheet can still be exported.
    procura(0);
    click(w.get(), "btnFiltrar");
    click(w.get(), "btnAba_tsMateriais_Intermediarios");
    // The state the rest depends on: with rows in the tab, the checks on the last row and on A5
    // would mean nothing.
    ASSERT_TRUE(w->cdsMateriais_Intermediarios.isEmpty() || !w->cdsMateriais_Intermediarios.active());
    const XlsxReadSheet p = exportar(*w, "Gerencial Materiais Intermediários").sheet(1);
    EXPECT_EQ(p.name, "Materiais Intermediários");
    EXPECT_EQ(p.text("D4"), "Saldo Atual(TON)");
    // The headings in row 4 are written without any data, and the sheet ends there.
    EXPECT_EQ(p.lastRow(), 4);
    EXPECT_FALSE(p.cell("A5").exists) << "no format without a first row";
}

TEST_F(DashboardExport, AFailedSave_ShowsTheError_NoSuccessAndNoFile)
{
    procura(10);
    auto w = abrir<Janela>();
    // A file where the folder should be: the folder cannot be made and the save fails.
    QFile bloqueio(pasta());
    // Opening for writing makes the empty file that takes the folder's name. If that fails there
    // is no obstacle and the export would succeed, so the test stops here.
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    const QString nome = arquivo("Gerencial Materiais Prontos Detalhado");
    messages.expect(Confirmation, QStringLiteral("Confirma a geração do arquivo\n") + QDir::toNativeSeparators(nome), Answer::Yes);
    // Comes after the Yes, in the place of the success message. It names the path with forward
    // slashes, as the program holds it, where the question shows it with the platform's
    // separators.
    messages.expect(Error, QStringLiteral("Não foi possível gravar o arquivo \"%1\": a pasta não existe").arg(nome));
    click(w.get(), "btnExportal_Excel");
    messages.verify();
    EXPECT_FALSE(messages.wasShown("Arquivo gerado com sucesso!"));
    // A failed save must end the export before the opening step, so no path has been noted.
    EXPECT_TRUE(abertos.isEmpty());
    EXPECT_TRUE(!frmShow_Message || !frmShow_Message->isVisible()) << "the wait window is hidden";
}

// ---- The selects on both databases ----

TEST(ClientesProgramacaoSelects, SameFiguresAndRowsOnSqliteAndPostgres)
{
    const Janela::Contexto c{1, 10, 1};
    vx::test::onEachBackend([&](vx::server::ServerCore &core) {
        // Set inside the function because it runs once for every backend, each with a database of
        // its own to be filled.
        vx::sql::setClock([] { return kAgora; });
        // On PostgreSQL the time is also given to the connection as a setting, before the selects
        // run, with the same moment as kAgora. If the two differed, the backends would count
        // different days and periods.
        if (core.database().backend() == vx::sql::Backend::PostgreSQL)
            core.database().script(QStringLiteral("SET vx.now = '2016-03-15 10:00:00'"));
        core.database().script(kFixture);
        // A figure's select is read by position, as one value in the first column of the first
        // row.
        auto valor = [&](const QString &sql) { return core.select(sql).rows.at(0).at(0).toString(); };
        EXPECT_EQ(valor(Janela::Sentenca_Figura("edtMateria_Prima_Total", c)), "12.75");
        EXPECT_EQ(valor(Janela::Sentenca_Figura("edtMateriais_Intermediarios", c)), "4");
        EXPECT_EQ(valor(Janela::Sentenca_Figura("edtMateriais_Prontos", c)), "3.5");
        EXPECT_EQ(valor(Janela::Sentenca_Figura("edtEm_Processo_OS", c)), "2");
        EXPECT_EQ(valor(Janela::Sentenca_Figura("edtEm_Processo_OP", c)), "8");
        EXPECT_EQ(valor(Janela::Sentenca_Figura("edtEm_Programacao", c)), "3");
        EXPECT_EQ(valor(Janela::Sentenca_Figura("edtTotal_Carteira_PV", c)), "18");
        // Columns are taken by their place in the select, counted from zero, and not by name. A
        // column inserted in a tab's select moves the ones after it, and the numbers below must
        // move with it.
        const auto linhas = [&](int aba, int col) {
            QStringList saida;
            for (const auto &row : core.select(Janela::Sentenca_Aba(aba, c, kAgora)).rows)
                saida << row[std::size_t(col)].toString();
            return saida;
        };
        EXPECT_EQ(linhas(0, 1), QStringList({"A000123"}));
        EXPECT_EQ(linhas(0, 5), QStringList({"001234/05"}));
        EXPECT_EQ(linhas(1, 0), QStringList({"A000101", "A000102"})) << "ordered by description";
        EXPECT_EQ(linhas(2, 2), QStringList({"3.5"}));
        // The first row is MP55 with its 18 t, the second X-MP55-1 without consumption, as in the
        // window's own test.
        EXPECT_EQ(linhas(3, 4), QStringList({"18", "0"}));
        EXPECT_EQ(linhas(4, 9), QStringList({"10"})) << "180 pieces in 90 days";
        EXPECT_EQ(linhas(4, 10), QStringList({"50"}));
        EXPECT_EQ(linhas(4, 12), QStringList({"5"})) << "18 t in 90 days";
        EXPECT_EQ(linhas(5, 2), QStringList({"2016-02", "2016-03"}));
        // The identical destinations are reduced to one row by the select itself, on both
        // databases, and not by the client.
        EXPECT_EQ(linhas(6, 3), QStringList({"4"}));
        EXPECT_EQ(linhas(7, 2), QStringList({"2016-02-20", "2016-03-01"}));
    });
    // This test has no fixture class to do it, so the clock is given back here.
    vx::sql::setClock({});
}

// ---- The demo ----

// The demo's tied user opens the dashboard on Forjaria Alfa with every tab showing its story.
TEST(ClientesProgramacaoDemo, TheTiedUserSeesForjariaAlfasStory)
{
    const QDateTime agora(QDate(2026, 12, 19), QTime(12, 0));
    FixedClock clock(agora);
    // The moment is copied into the function, which stays in use until it is replaced at the end.
    vx::sql::setClock([agora] { return agora; });
    ClientSession session(QString(), 1, 9);
    // Built after both clocks are fixed, and before the window opens and reads it.
    vx::server::createDemo(session.server.core(), QStringLiteral("DemoSenha1"), QStringLiteral("1.0.0.0"));
    // Declared after the session, so it is destroyed before the main window that is its parent.
    auto w = std::make_unique<Janela>(&session.main());
    showWindow(w.get());
    EXPECT_EQ(w->edtNome_Fantasia_Cliente->text(), "Forjaria Alfa");
    // 12,5 t in warehouse 4 and the customer's own 4 t; the 8 t on production order 97001.
    EXPECT_EQ(figura(*w, "edtMateria_Prima_Total"), "16.5");
    // This figure does not include the ready lots or the raw material in stock, which have their
    // own boxes.
    EXPECT_EQ(figura(*w, "edtMateriais_Intermediarios"), "8");
    EXPECT_TRUE(coluna(w->cdsMateriais_Prontos, "Numero_de_Lote").contains("A097011"));
    EXPECT_FALSE(coluna(w->cdsMateriais_Prontos, "Numero_de_Lote").contains("A097012")) << "invoiced on 97003";
    // One known row for each tab other than the first, which is already loaded. The datasets are
    // held by address, so the table can be built before the tabs have loaded; the window must live
    // as long as the table is used.
    const struct {
        const char *aba;
        vx::ClientDataSet *ds;
        const char *campo;
        const char *valor;
    } abas[] = {
        {"tsBobinas_em_Estoque", &w->cdsBobinas_em_Estoque, "Numero_de_Lote", "A097002"},
        {"tsMateriais_Prontos_Agrupado", &w->cdsMateriais_Prontos_Agrupado, "Codigo_Material_no_Cliente", "ALFA-9701"},
        {"tsMateria_Prima_Agrupado", &w->cdsMateria_Prima_Agrupado, "Numero_Lote_Fornecedor", "MP-97-001"},
        {"tsNecessidade_Disponibilidade", &w->cdsNecessidade_Disponibilidade, "Codigo_Material_Cliente", "ALFA-9701"},
        {"tsConsumo_Historico", &w->cdsConsumo_Historico, "Ano_Mes_Faturamento", "2026-08"},
        {"tsMateriais_Intermediarios", &w->cdsMateriais_Intermediarios, "Numero_de_Lote", "A097001"},
        {"tsConsumo_Historico_Diario", &w->cdsConsumo_Historico_Diario, "Ano_Mes_Dia", "2026-12-03"},
    };
    // Codes of different lengths on the first tab.
    EXPECT_TRUE(coluna(w->cdsMateriais_Prontos, "Codigo_Material_no_Cliente").contains("9703"));
    EXPECT_TRUE(coluna(w->cdsMateriais_Prontos, "Codigo_Material_no_Cliente").contains("ALFA-9701"));
    for (const auto &a : abas) {
        showPage(w->PageControl_Geral, find<QWidget>(w.get(), QString::fromLatin1(a.aba)));
        // Looks for one value among the rows instead of comparing the list, so the demo can gain
        // rows without breaking the test. The read comes after showPage, which loads the tab.
        EXPECT_TRUE(coluna(*a.ds, QString::fromLatin1(a.campo)).contains(QString::fromLatin1(a.valor))) << a.aba;
        // Asks for at least two rows, so a tab holding nothing but the row looked for above does
        // not pass.
        EXPECT_GE(a.ds->recordCount(), 2) << a.aba;
    }
    // The needs sheet's code with punctuation.
    EXPECT_TRUE(coluna(w->cdsNecessidade_Disponibilidade, "Codigo_Material_Cliente").contains("ALFA-9701"));
    // Cleared by hand, as in the test of the selects, so that the demo's day in 2026 does not stay
    // with the tests that follow.
    vx::sql::setClock({});
}
