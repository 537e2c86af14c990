// Production grouping: the balances the select computes, the search dialog's criteria, the
// separation order, the balance elimination and the situation from a line, the print by
// family with the lengths, and the read-only query window.

#include "client/dispatch/UfrmAgrupamento_de_Producao.h"
#include "client/dispatch/UfrmConsulta_Agrupamento_de_Producao.h"
#include "client/dispatch/UfrmPR_Ordem_Separacao.h"
#include "client/dispatch/UfrmProcura_Agrupamento_de_Producao.h"
#include "client/dispatch/UrptAgrupamento_Producao.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/ListBoxes.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>

#include <optional>

using namespace vx::test;

namespace {

// Orders of company 1: 123 of ACME (a programme customer) with a sheet due 05/01/2016 and a
// heavy plate due 10/01/2016; 124 of Beta with a coil not confirmed and a sheet served in full;
// 125 of Gama, blocked for production; 126 not approved. The sheet's balance is 12,5: 20
// ordered - 1 served - 3 in a live destination (a cancelled one and one of a process in status
// 3 do not count) - 2 requested by open order 45 (concluded order 46's item does not count) - 1
// confirmed reservation - 0,5 eliminated; its reserved quantity 6: 8 unconfirmed - 2 requested.
const QString kAgrupamentoFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 7);
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (3, 'Planejador', 'pla');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, Cliente_de_Programacao, Bloqueado_Producao) VALUES
  (60, 1, 'ACME', 'ACME Ltda', 'S', 'N'), (61, 1, 'Beta', 'Beta Ltda', 'N', NULL), (62, 1, 'Gama', 'Gama Ltda', 'N', 'S');
INSERT INTO CE_Grupo_Produto (ID_Grupo_Produto, Descricao_Grupo_Produto) VALUES (1, 'Laminados a Frio'), (3, 'Laminados Grossos');
INSERT INTO CE_SubGrupo_Produto (ID_SubGrupo_Produto, Descricao_SubGrupo_Produto) VALUES (1, 'Chapa'), (2, 'Bobina'), (8, 'Disco');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto) VALUES (10, 1, 1, 1), (11, 1, 1, 2),
  (20, 1, 3, 1);
INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto, Descricao_Produto, Espessura, Largura) VALUES
  (1, 10, 'CHAPA FINA', 1.5, 1200), (2, 20, 'CHAPA GROSSA', 6.35, 1500), (3, 11, 'BOBINA', 3, 1000);
INSERT INTO VD_Tipo_Pedido (ID_Tipo_Pedido_Venda, Descricao_Tipo_Pedido_Venda, Tipo_Pedido_Venda_Disponivel) VALUES
  (1, 'Venda Normal', 'S'), (2, 'Troca', 'S'), (3, 'Venda Especial', 'N');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Status_Pedido_Venda, ID_Tipo_Pedido_Venda, Data_Aprovacao_Diretoria,
  ID_Representante) VALUES
  (123, 1, 60, 9, 1, '2016-01-02 10:00:00', 4), (124, 1, 61, 9, 2, '2016-01-03 10:00:00', 5), (125, 1, 62, 9, 1, NULL, NULL),
  (126, 1, 60, 1, 1, NULL, NULL);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, ID_Status_Pedido_Item, Descricao_Material_PV,
  Qtde_Pecas_Item_PV, Espessura_PV, Largura_PV) VALUES
  (123, 1, 1, 1, 1, 'A CHAPA FINA', 100, 1.5, 1200), (123, 2, 1, 2, 1, 'B CHAPA GROSSA', 4, 6.35, 1500),
  (124, 1, 1, 3, 1, 'A BOBINA', 1, 3, 1000), (124, 2, 1, 1, 1, 'A CHAPA SERVIDA', 2, 1.5, 1200),
  (125, 1, 1, 1, 1, 'A CHAPA BLOQUEADA', 1, 1.5, 1200), (126, 1, 1, 1, 1, 'A CHAPA NAO APROVADA', 1, 1.5, 1200);
INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
  Quantidade_Atendida_Item_PV, Entrega_Confirmada, ID_Status_PV_Item_Entrega, Situacao_PV_Item_Entrega, Data_Para_Entrega,
  Qtde_Eliminada_da_Programacao) VALUES
  (123, 1, '2016-01-05 00:00:00', 20, 1, 'S', 1, 'Aguardando corte', '2016-01-06 00:00:00', 0.5),
  (123, 2, '2016-01-10 00:00:00', 5, 0, 'S', 1, NULL, '2016-01-10 00:00:00', NULL),
  (124, 1, '2016-01-08 00:00:00', 4, 0, 'N', 1, NULL, '2016-01-08 00:00:00', NULL),
  (124, 2, '2016-01-08 00:00:00', 3, 3, 'S', 1, NULL, '2016-01-08 00:00:00', NULL),
  (125, 1, '2016-01-08 00:00:00', 3, 0, 'S', 1, NULL, '2016-01-08 00:00:00', NULL),
  (126, 1, '2016-01-08 00:00:00', 3, 0, 'S', 1, NULL, '2016-01-08 00:00:00', NULL);
INSERT INTO VD_Pedido_Item_Comprimento (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, ID_Empresa, Comprimento_Pedido_Item,
  Qtde_Pedido_Item_Compr, Codigo_Unidade, Qtde_Atendida_Item_Compr, Cod_Mat_Clien_Ped_Item_Compr) VALUES
  (123, 1, '2016-01-05 00:00:00', 1, 2000, 30, 'MM', 0, 'AC-20'), (123, 1, '2016-01-05 00:00:00', 1, 3000, 40, 'MM', 0, 'AC-30'),
  (123, 1, '2016-01-05 00:00:00', 1, 1000, 5, 'MM', 5, 'AC-10');
INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Status_Processo) VALUES (9, 1, 1), (9, 2, 3);
INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Ordem_Producao, ID_Ordem_Producao_Processo,
  ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Qtde_OP_Proc_Item_Destino, Qtde_Pecas_OP_ProcItem_Destino,
  ID_Resp_Cancelamento) VALUES
  (1, 9, 1, 123, 1, '2016-01-05 00:00:00', 3, 12, NULL), (2, 9, 1, 123, 1, '2016-01-05 00:00:00', 4, 30, 7), (3, 9, 2, 123, 1, '2016-01-05 00:00:00', 5, 30, NULL);
INSERT INTO PR_Ordem_Separacao (ID_Ordem_Separacao, ID_Empresa, ID_Pedido_Venda, ID_Status_Ordem_Separacao) VALUES
  (45, 1, 123, 1), (46, 1, 123, 3);
INSERT INTO PR_Ordem_Separacao_Item (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Pedido_Venda, ID_Pedido_Venda_Item,
  Data_Entrega_Item_PV, Quantidade_Solicitada, Qtde_Pecas_Separada, ID_Status_OS_Item) VALUES
  (45, 1, 123, 1, '2016-01-05 00:00:00', 2, 10, 1), (46, 1, 123, 1, '2016-01-05 00:00:00', 7, 30, 1);
INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, ID_Status_Expedicao,
  Qtde_Pecas_Liberada) VALUES (1, 1, 123, 1, '2016-01-05 00:00:00', 1, 5), (2, 1, 123, 1, '2016-01-05 00:00:00', 3, 7);
INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote,
  ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa, Reserva_Confirm) VALUES
  (1, 123, 1, '2016-01-05 00:00:00', 'A', 1, 3, 7, 1, 'S', 'S'), (1, 123, 1, '2016-01-05 00:00:00', 'A', 2, 3, 7, 8, 'S', 'N'),
  (1, 123, 1, '2016-01-05 00:00:00', 'A', 3, 3, 7, 9, 'N', 'N');
INSERT INTO CE_Lote_Comprimento (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Lote_Comprimento,
  Qtde_Tot_Entr_Lote_Compr) VALUES (1, 'A', 1, 3, 7, 2000, 4);
)");

// Runs each test on the fixture above as company 1 and user 3, the values the separation-order
// command later carries as id_empresa and id_resp_inclusao. The grouping window opens its search
// dialog by itself when it is activated, so a test has to queue an answer before a step that shows
// the window or comes back to it.
class Agrupamento : public RegistroTeste {
protected:
    Agrupamento() : RegistroTeste(kAgrupamentoFixture, 1, 3)
    {
        // Behaviour 55 is not granted here: the situation test relies on its absence for the first
        // refusal and grants it afterwards.
        session.server.grant({"Agrupamento_de_Producao", "Consulta_Agrupamento_de_Producao"}, {23});
    }

    using Preencher = std::function<void(TfrmProcura_Agrupamento_de_Producao &)>;

    // The next search dialog answered with the fill and "Filtrar" (nullptr: closed unused).
    void procura(const Preencher &preencher)
    {
        // This only queues the answer, so it has to run before the step that opens the dialog. The
        // fill is captured by value because the caller's function object is usually a temporary,
        // gone by the time the dialog appears.
        modals.expect<TfrmProcura_Agrupamento_de_Producao>("TfrmProcura_Agrupamento_de_Producao",
                                                           [preencher](TfrmProcura_Agrupamento_de_Producao &f) {
                                                               if (!preencher)
                                                                   return reject(f);
                                                               preencher(f);
                                                               click(&f, "btnFiltrar");
                                                           });
    }

    // The window shown, its first search accepted as it comes.
    std::unique_ptr<TfrmAgrupamento_de_Producao> abrirLista()
    {
        // The empty fill changes nothing but still presses "Filtrar", so the dialog's defaults
        // become the filter. It is queued before abrir because the search comes up while the
        // window is being shown; verify then checks that it was used.
        procura([](TfrmProcura_Agrupamento_de_Producao &) {});
        auto w = abrir<TfrmAgrupamento_de_Producao>();
        modals.verify();
        return w;
    }

    QStringList linhas(TfrmAgrupamento_de_Producao &w)
    {
        // Walks the dataset to its end and leaves the cursor there. A test that checks recNo must
        // do so before calling this, and one that acts on a row must position the cursor again
        // afterwards.
        QStringList r;
        vx::ClientDataSet &ds = w.cdsAgrupamento_de_Producao;
        for (ds.first(); !ds.eof(); ds.next())
            r << QStringLiteral("%1/%2").arg(ds.fieldByName("ID_Pedido_Venda")->asInteger()).arg(ds.fieldByName("ID_Pedido_Venda_Item")->asInteger());
        return r;
    }

    void irPara(TfrmAgrupamento_de_Producao &w, int linha)
    {
        // The row number counts from 1: for 3 the cursor goes to the first row and moves by 2,
        // which is 123/2 in the default list.
        w.cdsAgrupamento_de_Producao.first();
        w.cdsAgrupamento_de_Producao.moveBy(linha - 1);
    }

    Modals modals;
};

} // namespace

// One expected cell: linha is order/item, such as 123/1, campo is the field name, and valor is the
// text as displayed, so numbers carry a decimal comma and flags read Sim or Não.
struct CasoSaldoAgrupamento {
    const char *linha;
    const char *campo;
    const char *valor;
};

// Three of the six deliveries stay. 124/2 has 3 ordered and 3 served, which leaves 0; 125/1
// belongs to a customer with Bloqueado_Producao 'S'; 126/1 is on an order in status 1, while the
// listed orders have 9. The material descriptions give the sequence: A BOBINA, A CHAPA FINA, B
// CHAPA GROSSA.
TEST_F(Agrupamento, Balances_OnlyOpenPositiveUnblockedDeliveries_AsTheSelectComputesThem)
{
    auto w = abrirLista();
    EXPECT_EQ(linhas(*w), QStringList({"124/1", "123/1", "123/2"}))
        << "a zero balance, a blocked customer and an order not approved are left out; ordered by material";
    // The 73 pieces equal the 100 ordered less 12 in the live destination, 10 on open order 45 and
    // 5 released by expedition 1. The asterisk after ACME goes with its Cliente_de_Programacao
    // 'S'; Beta has 'N' and shows none.
    const CasoSaldoAgrupamento casos[] = {
        {"123/1", "Quantidade_Pendente", "12,500"},   {"123/1", "Quantidade_Reservada_PV", "6,000"},
        {"123/1", "Qtde_Pecas_Item_PV", "73"},        {"123/1", "Nome_Fantasia", "ACME *"},
        {"123/1", "Entrega_Confirmada", "Sim"},       {"123/1", "Descricao_Grupo_Produto", "Laminados a Frio"},
        {"124/1", "Nome_Fantasia", "Beta"},           {"124/1", "Entrega_Confirmada", "Não"},
        {"124/1", "Quantidade_Pendente", "4,000"},    {"123/2", "Descricao_Grupo_Produto", "Laminados Grossos"},
    };
    for (const CasoSaldoAgrupamento &c : casos) {
        const QStringList chave = QString::fromLatin1(c.linha).split('/');
        // The locate is asserted so that a missing row ends the test here; otherwise the check
        // below would read whatever row the cursor was on.
        ASSERT_TRUE(w->cdsAgrupamento_de_Producao.locate("ID_Pedido_Venda;ID_Pedido_Venda_Item",
                                                         {vx::Value(chave[0].toLongLong()), vx::Value(chave[1].toLongLong())}));
        EXPECT_EQ(w->cdsAgrupamento_de_Producao.fieldByName(c.campo)->displayText(), QString::fromUtf8(c.valor)) << c.linha << " " << c.campo;
    }
}

// Drives the dialog alone, without the grouping window, so that its SQL clauses can be compared as
// text. The first instance goes from a refusal to a filled-in search; the second is a new one that
// keeps its defaults.
TEST_F(Agrupamento, Search_NothingChosenIsRefusedAndStaysOpen_DefaultIsAccepted_RangesAsNumbers)
{
    TfrmProcura_Agrupamento_de_Producao f(&session.main());
    EXPECT_EQ(f.chklbSubGrupo_Produto->texts(), QStringList({"Bobina", "Chapa"})) << "subgroup 8 is never offered";
    // The order is by description, not by id, and Venda Especial is absent because its
    // Tipo_Pedido_Venda_Disponivel is 'N'. The same order returns in the last clauses of this
    // test: Troca is 2 and Venda Normal is 1, hence "in (2, 1)".
    EXPECT_EQ(f.chklbTipo_Pedido->texts(), QStringList({"Troca", "Venda Normal"}));
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(f.chklbSubGrupo_Produto->isChecked(i) && f.chklbTipo_Pedido->isChecked(i));

    // The loop clears only the order types. The subgroups have to be cleared by chkMarcar_Todos,
    // since the refusal needs both lists empty and the clauses checked further down hold no
    // subgroup condition.
    f.chkMarcar_Todos->setChecked(false);
    for (int i = 0; i < f.chklbTipo_Pedido->lineCount(); ++i)
        f.chklbTipo_Pedido->setChecked(i, false);
    messages.expect(Information, "Deve ser informado algum Critério de Seleção!");
    f.btnFiltrarClick();
    messages.verify();
    // A refused search must leave both marks of acceptance unset, the flag and the dialog result,
    // so that the same dialog can be filled in and tried again below.
    EXPECT_FALSE(f.Filtro_Pressionado);
    EXPECT_NE(f.result(), QDialog::Accepted);

    showWindow(&f);
    typeText(f.edtEspessura_Inicial, "1,5");
    typeText(f.edtEspessura_Final, "3");
    typeText(f.edtLargura_Inicial, "1000"); // the other bound stays 0: no width clause
    typeText(f.edtSituacao_Entrega, " corte' ");
    f.btnFiltrarClick();
    EXPECT_TRUE(f.Filtro_Pressionado);
    // The typed situation is trimmed and its quote doubled, so " corte' " becomes '%corte''%' and
    // the quote does not close the SQL literal. The thickness typed as 1,5 reaches the clause as
    // the number 1.5, with a point and without quotes.
    EXPECT_EQ(f.Clausulas(), QStringLiteral(" and C.Situacao_PV_Item_Entrega Like '%corte''%' and P.Espessura Between 1.5 and 3"));

    TfrmProcura_Agrupamento_de_Producao padrao(&session.main());
    padrao.btnFiltrarClick();
    EXPECT_TRUE(padrao.Filtro_Pressionado) << "all subgroups and order types checked is a criterion";
    EXPECT_EQ(padrao.Clausulas(), QStringLiteral(" and A.ID_Tipo_Pedido_Venda in (2, 1) and TP.ID_SubGrupo_Produto in (2, 1)"));
}

// With the box checked before the customer is picked, the id goes to ID_Terceiro_Exceto and
// ID_de_Terceiro stays 0. Leaving out customer 60 drops both lines of order 123, so only 124/1
// remains.
TEST_F(Agrupamento, Search_LeavingOutTheChosenCustomer_ListsTheOthers_AndTheBoxIsThenFixed)
{
    JanelaSubstituta busca(QStringLiteral("TfrmProcura_Terceiro_Grid"));
    procura([this](TfrmProcura_Agrupamento_de_Producao &f) {
        f.chkNao_Filtrar_Cliente->setChecked(true);
        // Queued inside the fill because the customer window opens from btnCliente, while the
        // search dialog is still up. The properties checked are those the dialog passes in; the
        // ones set are the selection it reads back.
        modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &b) {
            EXPECT_EQ(b.property("ID_Tipo_Terceiro_Padrao").toInt(), 1);
            EXPECT_EQ(b.property("Vetor_ID_Tipo_Terceiro").toList(), QVariantList({1, 3}));
            b.setProperty("ID_Terceiro_Selecionado", 60);
            b.setProperty("Razao_Social_Terceiro_Selecionado", QStringLiteral("ACME Ltda"));
            accept(b);
        });
        click(f.btnCliente);
        EXPECT_FALSE(f.chkNao_Filtrar_Cliente->isEnabled());
        EXPECT_EQ(f.ID_Terceiro_Exceto, 60);
        EXPECT_EQ(f.ID_de_Terceiro, 0);
        EXPECT_EQ(f.edtCliente->text(), "ACME Ltda");
        // The listed deliveries fall on 5, 8 and 10 January, so this range removes none of them.
        // It is entered to check that the grouping window takes the dates over as Entrega_Inicial
        // and Entrega_Final.
        f.edtInicial_Entrega->setDate(QDate(2016, 1, 1));
        f.edtFinal_Entrega->setDate(QDate(2016, 1, 31));
    });
    auto w = abrir<TfrmAgrupamento_de_Producao>();
    modals.verify();
    EXPECT_EQ(linhas(*w), QStringList({"124/1"}));
    EXPECT_EQ(w->Entrega_Inicial.date(), QDate(2016, 1, 1));
    EXPECT_EQ(w->Entrega_Final.date(), QDate(2016, 1, 31));
}

TEST_F(Agrupamento, InsertSeparationOrder_UnconfirmedRefused_SendsTheCommand_OpensTheOrder_ReturnsARowUp)
{
    // The substitute takes the place of the real order window under the same name. It is held in
    // an optional so that it can be destroyed before the end of the test, when the real class is
    // registered again.
    std::optional<JanelaSubstituta> ordem(std::in_place, QStringLiteral("TfrmPR_Ordem_Separacao"));
    auto w = abrirLista();
    // Row 1 is 124/1, whose Entrega_Confirmada is 'N', so the action stops at the message and does
    // not ask for confirmation.
    irPara(*w, 1);
    messages.expect(Information, "Para incluir uma ordem de separação, este a data de entrega deste PV/Item deve estar confirmada!");
    w->mnInserir_Ordem_Separacao->trigger();
    messages.verify();

    // Row 3 is 123/2, a confirmed delivery. Answering No must leave the server without a command,
    // which is checked before the same action is repeated with Yes.
    irPara(*w, 3);
    messages.expect(Confirmation, "Confirma a inclusão em Ordem de Separação?", Answer::No);
    w->mnInserir_Ordem_Separacao->trigger();
    EXPECT_TRUE(session.server.commandTexts("inserir_pr_ordem_separacao").isEmpty());

    messages.expect(Confirmation, "Confirma a inclusão em Ordem de Separação?", Answer::Yes);
    // Order 123 already has separation order 45 open, and 46 is concluded, so the window receives
    // 45 together with the key of the chosen delivery: order, item and date.
    modals.expect("TfrmPR_Ordem_Separacao", [](QWidget &o) {
        EXPECT_EQ(o.property("ID_OS_a_Retornar").toInt(), 45) << "the sales order's open order is answered";
        EXPECT_EQ(o.property("ID_Pedido_Venda").toInt(), 123);
        EXPECT_EQ(o.property("ID_Pedido_Venda_Item").toInt(), 2);
        EXPECT_EQ(o.property("Data_Entrega_Item_PV").toDateTime().date(), QDate(2016, 1, 10));
        reject(o);
    });
    procura(nullptr); // coming back from the order window activates the grouping again
    w->mnInserir_Ordem_Separacao->trigger();
    modals.verify();
    // The comparison takes in the whole list of commands sent, so it also shows that neither the
    // refused row nor the No answer added one.
    EXPECT_EQ(session.server.commandTexts("inserir_pr_ordem_separacao"),
              QStringList({"<inserir_pr_ordem_separacao><id_pedido_venda>123</id_pedido_venda><id_resp_inclusao>3</id_resp_inclusao>"
                           "<id_empresa>1</id_empresa></inserir_pr_ordem_separacao>"}));
    // The action started on row 3, and after the reload the cursor rests one row above it.
    EXPECT_EQ(w->cdsAgrupamento_de_Producao.recNo(), 2);
    ordem.reset();
    // Window registrations outlive this test, so the real class has to be put back for whatever
    // opens the order window next. The substitute goes first, so that its destruction cannot
    // disturb the new registration.
    vx::registerWindow<TfrmPR_Ordem_Separacao>(QStringLiteral("TfrmPR_Ordem_Separacao"));
}

// ACME is blocked only after the list has loaded. Row 2, 123/1, is therefore still on screen and
// the confirmation still comes up; the refusal follows the Yes.
TEST_F(Agrupamento, InsertSeparationOrder_ABlockedCustomersRefusalIsShown)
{
    auto w = abrirLista();
    irPara(*w, 2);
    session.server.exec("UPDATE PG_Terceiro SET Bloqueado_Producao = 'S' WHERE ID_Terceiro = 60");
    messages.expect(Confirmation, "Confirma a inclusão em Ordem de Separação?", Answer::Yes)
        .expect(Information, "Cliente bloqueado para produção! Não é permitida a inclusão de Ordem de Separação.");
    w->mnInserir_Ordem_Separacao->trigger();
    messages.verify();
    // Once the list reloads, the customer's block applies to the select as well, so 123/1 can no
    // longer be in it.
    EXPECT_TRUE(linhas(*w).isEmpty() || !linhas(*w).contains("123/1")) << "the list reloads";
}

// The action compares the balance on screen with the one in the database before it asks anything.
// With 3 served instead of 1 the balance is 20 - 3 - 3 - 2 - 1 - 0,5 = 10,5 against the 12,5
// shown, so it is refused and nothing is sent.
TEST_F(Agrupamento, EliminateBalance_StaleScreenRefused_SendsDateAndBalance_RefusalKeepsTheList)
{
    auto w = abrirLista();
    irPara(*w, 2); // 123/1, balance 12,5
    session.server.exec("UPDATE VD_Pedido_Item_Entrega SET Quantidade_Atendida_Item_PV = 3 WHERE ID_Pedido_Venda = 123 AND ID_Pedido_Venda_Item = 1");
    messages.expect(Information, "Saldo de Programação da Tela não está atualizado. Verifique!");
    w->mnEliminar_Saldo->trigger();
    messages.verify();
    EXPECT_TRUE(session.server.commandTexts("eliminar_saldo_da_programacao").isEmpty());

    // Two columns change here while their effects cancel out: half a unit less served, half a unit
    // more eliminated. The action must go through, which shows that the balance is what counts and
    // not whether the row was touched.
    session.server.exec("UPDATE VD_Pedido_Item_Entrega SET Quantidade_Atendida_Item_PV = 0.5 WHERE ID_Pedido_Venda = 123 AND ID_Pedido_Venda_Item = 1");
    session.server.exec("UPDATE VD_Pedido_Item_Entrega SET Qtde_Eliminada_da_Programacao = 1 WHERE ID_Pedido_Venda = 123 AND ID_Pedido_Venda_Item = 1");
    // 20 - 0,5 - 3 - 2 - 1 - 1 = 12,5 again: the screen is current.
    session.server.reply(QStringLiteral("SPR"), QStringLiteral("eliminar_saldo_da_programacao"),
                         QStringLiteral("<eliminar_saldo_da_programacao><mensagem_rejeicao>Recusado pelo servidor</mensagem_rejeicao>"
                                        "</eliminar_saldo_da_programacao>"));
    messages.expect(Confirmation, "Confirma a não entrega do saldo deste pedido?", Answer::Yes).expect(Information, "Recusado pelo servidor");
    w->mnEliminar_Saldo->trigger();
    messages.verify();
    // The command carries the date as dd/mm/yyyy and the balance with a decimal comma, unlike the
    // SQL clauses of the search, which use a point. The quantity is the whole pending balance of
    // the row.
    EXPECT_EQ(session.server.commandTexts("eliminar_saldo_da_programacao"),
              QStringList({"<eliminar_saldo_da_programacao><id_pedido_venda>123</id_pedido_venda><id_pedido_venda_item>1</id_pedido_venda_item>"
                           "<data_entrega_item_pv>05/01/2016</data_entrega_item_pv>"
                           "<qtde_eliminada_da_programacao>12,5</qtde_eliminada_da_programacao></eliminar_saldo_da_programacao>"}));
    EXPECT_EQ(w->cdsAgrupamento_de_Producao.recNo(), 2) << "a refusal does not reload";
}

// No reply is prepared here, so the test server carries out the command itself and the effect can
// be read back from its table.
TEST_F(Agrupamento, EliminateBalance_TheServerWritesItOff_AndTheLineLeaves)
{
    auto w = abrirLista();
    irPara(*w, 2);
    messages.expect(Confirmation, "Confirma a não entrega do saldo deste pedido?", Answer::Yes);
    w->mnEliminar_Saldo->trigger();
    messages.verify();
    // The 12,5 written off is added to the 0,5 eliminated before, giving 13. The balance is then
    // 20 - 1 - 3 - 2 - 1 - 13 = 0, and the select leaves out deliveries with nothing pending.
    EXPECT_EQ(servidor("SELECT Qtde_Eliminada_da_Programacao FROM VD_Pedido_Item_Entrega WHERE ID_Pedido_Venda = 123 AND ID_Pedido_Venda_Item = 1"),
              "13");
    // Checked before linhas is called, because that helper moves the cursor to the end.
    EXPECT_EQ(w->cdsAgrupamento_de_Producao.recNo(), 1) << "one row above the acted one";
    EXPECT_EQ(linhas(*w), QStringList({"124/1", "123/2"}));
}

// Runs the action three times on 123/1: without the permission, with the input box cancelled, and
// with a new text. Only the last two reach the server.
TEST_F(Agrupamento, ModifySituation_NeedsBehaviour55_CancelSendsTheCurrentOne_StaysOnTheRow)
{
    auto w = abrirLista();
    irPara(*w, 2);
    messages.expect(Information, "Usuário não tem permissão para alterar a Situação!");
    w->mnModificar_Situacao->trigger();
    messages.verify();
    EXPECT_TRUE(session.server.commandTexts("posicionar_entrega_item_pv").isEmpty());

    session.server.grant({}, {55});
    // nullopt stands for a cancelled input box. Cancelling does not stop the action: it sends the
    // situation the row already has, so a command is expected for this round too.
    messages.expectInput("Modificar Situação de Entrega", std::nullopt);
    // Each round that gets past the permission check brings the search dialog up again. It is
    // closed unused, so the filter stays as it was and the row can keep its place.
    procura(nullptr);
    w->mnModificar_Situacao->trigger();
    messages.expectInput("Modificar Situação de Entrega", QStringLiteral("  Cortado  "));
    procura(nullptr);
    w->mnModificar_Situacao->trigger();
    modals.verify();
    const QString inicio = QStringLiteral("<posicionar_entrega_item_pv><id_pedido_venda>123</id_pedido_venda><id_pedido_venda_item>1"
                                          "</id_pedido_venda_item><data_entrega_item_pv>05/01/2016</data_entrega_item_pv>");
    // The first command repeats "Aguardando corte" from the cancelled box; the second has
    // "Cortado" without the blanks typed around it.
    EXPECT_EQ(session.server.commandTexts("posicionar_entrega_item_pv"),
              QStringList({inicio + "<posicao>Aguardando corte</posicao></posicionar_entrega_item_pv>",
                           inicio + "<posicao>Cortado</posicao></posicionar_entrega_item_pv>"}));
    EXPECT_EQ(servidor("SELECT Situacao_PV_Item_Entrega FROM VD_Pedido_Item_Entrega WHERE ID_Pedido_Venda = 123 AND ID_Pedido_Venda_Item = 1"),
              "Cortado");
    EXPECT_EQ(w->cdsAgrupamento_de_Producao.recNo(), 2);
}

// The report is built straight from the window's dataset and checked through its page model,
// without a preview. Texts are looked up by label name and come back in printing order, so each
// list also checks the sequence.
TEST_F(Agrupamento, Print_OneGroupPerFamilyWithItsTotals_LengthsLongestFirst_EmptyListRefused)
{
    auto w = abrirLista();
    TrptAgrupamento_Producao relatorio(w->cdsAgrupamento_de_Producao, QDateTime(QDate(2016, 1, 1), QTime()), QDateTime(QDate(2016, 1, 31), QTime()));
    const vx::report::PageModel paginas = relatorio.Paginas();
    // Asserted because the next line takes page 0 without a check of its own; a single page also
    // means that the lists below cover the whole report.
    ASSERT_EQ(paginas.pages().size(), 1u);
    const auto &p = paginas.pages()[0];
    // The families in the clone's order, each whole: the list had the plate between the others.
    EXPECT_EQ(p.texts("qrdbDescricao_Grupo_Produto"), QStringList({"Laminados Grossos", "Laminados a Frio"}));
    EXPECT_EQ(p.texts("qrdbPV_Item"), QStringList({"000123/02", "000124/01", "000123/01"}));
    EXPECT_EQ(p.texts("qrlQuantidade_Familia").size(), 2);
    // The first family has only the plate with 5; the second adds the coil's 4 to the sheet's
    // 12,5, giving 16,5. The reserved 6,000 comes from the sheet alone.
    EXPECT_EQ(p.texts("qrsFamilia_Quantidade_Pendente"), QStringList({"5,000", "16,500"}));
    EXPECT_EQ(p.texts("qrsFamilia_Quantidade_Reservada_PV"), QStringList({"0,000", "6,000"}));
    // 3000: 40 open; 2000: 30 less the 4 of the confirmed reservation's lot; 1000 was served.
    EXPECT_EQ(p.texts("qrlComprimento"), QStringList({"Compr.: 3.000,00 MM", "Compr.: 2.000,00 MM"}));
    EXPECT_EQ(p.texts("qrlQtde_Pecas"), QStringList({"Qtde.: 40", "Qtde.: 26"}));
    EXPECT_EQ(p.texts("qrlCod_Material_Cliente"), QStringList({"Cód. Material Cliente: AC-30", "Cód. Material Cliente: AC-20"}));
    EXPECT_EQ(p.text("qrlPeriodo"), "01/01/2016 à 31/01/2016");

    // With the dataset closed there is no current row or list to work on. Each of the three
    // buttons must answer with its own message instead of reading fields.
    w->cdsAgrupamento_de_Producao.close();
    messages.expect(Information, "Não há registros que possibilitem visualização do relatório!");
    click(w->btnImprimir);
    messages.expect(Information, "Não há registros que possibilitem listar reservas!");
    click(w->btnReservas);
    messages.expect(Information, "Selecione um item para visualizar o PV/Item!");
    click(w->btnVisualizar_PV);
}

// The two requirements are checked one after the other: first the group, then both thickness
// bounds. An initial value of 1 without a final one is still refused.
TEST_F(Agrupamento, QueryWindow_NeedsGroupAndThickness_ThenListsTheGroupsBalances)
{
    TfrmConsulta_Agrupamento_de_Producao w(&session.main());
    messages.expect(Information, "Favor Informar o Grupo do Produto!");
    w.btnFiltrarClick();
    w.dblkpGrupo_Produto->setKeyValue(vx::Value(qint64(1)));
    w.edtEspessura_Inicial->setValue(vx::Decimal(1));
    messages.expect(Information, "Favor Informar a Espessura Inicial e Final!");
    w.btnFiltrarClick();
    messages.verify();
    w.edtEspessura_Final->setValue(vx::Decimal(2));
    w.btnFiltrarClick();
    // Group 1 and a thickness from 1 to 2 leave only the sheet of 1,5. The heavy plate is in group
    // 3, and 124/2, also 1,5 thick, has nothing pending.
    EXPECT_EQ(coluna(w.cdsAgrupamento_de_Producao, "ID_Pedido_Venda"), QStringList({"123"})) << "the coil is 3 thick";
    EXPECT_EQ(w.cdsAgrupamento_de_Producao.fieldByName("Quantidade_Pendente")->displayText(), "12,500");

    // A representative sees only his own orders: order 123 is representative 4's.
    JanelaSubstituta pedido(QStringLiteral("TfrmVD_Pedido_Venda"));
    // No order window is queued for representative 5, so the first double-click must open nothing.
    // The expectation is added only after the switch to 4, the representative of order 123.
    frmMain->ID_Representante_Atual = 5;
    w.grdAgrupamentoDblClick();
    frmMain->ID_Representante_Atual = 4;
    modals.expect("TfrmVD_Pedido_Venda", [](QWidget &p) {
        EXPECT_EQ(p.property("ID_Pedido_Venda_Inicial").toInt(), 123);
        reject(p);
    });
    w.grdAgrupamentoDblClick();
    modals.verify();
    // frmMain is global state that this test changed, so the value is set back to 0 and the
    // restriction to one representative does not carry over to code that runs later.
    frmMain->ID_Representante_Atual = 0;
}
