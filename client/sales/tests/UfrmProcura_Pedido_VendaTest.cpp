// The sales order search: its refusals, the select it builds condition by condition, the
// representative scope, the tree the sales module answers with its keys and images, the
// picking rules, and the order window reopening its list with the filter's select.

#include "client/sales/UfrmProcura_Pedido_Venda.h"
#include "client/sales/UfrmVD_Pedido_Venda.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

using namespace vx::test;

namespace {

// Users 1 (behaviour 12), 3 and 9 'Carla Crédito'; representatives 7 and 12 of company 1;
// customer 500 ACME. Orders 527 (01/02/2016, representative 7, issued by 3) with the
// cancelled item 1 and the pending item 3 (a pending and a served delivery), 528 (status 9,
// representative 12, issued by 1) with a served item 1, and 529 of company 2.
const QString kProcuraPedidoFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (3, 'Bruno Lima', 'bruno'), (9, 'Carla Crédito', 'carla');
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento) VALUES (12, 'Todos', 'Todos os Representantes');
INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 1, 12, 'S');
INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante, Disponivel) VALUES
  (7, 1, 'Carlos Menezes', 'S'), (12, 1, 'Sul Representações', 'S'), (13, 1, 'Indisponível', 'N');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Tipo_de_Pessoa, CNPJ_CPF) VALUES (500, 1, 'ACME', 'J', '11222333000181');
INSERT INTO VD_Status_Pedido (ID_Status_Pedido_Venda, Descr_Status_Pedido_Venda) VALUES (1, 'Não Finalizado'), (9, 'Aprovado');
INSERT INTO VD_Tipo_Pedido (ID_Tipo_Pedido_Venda, Descricao_Tipo_Pedido_Venda, Tipo_Pedido_Venda_Disponivel, Ordem_de_Visualizacao)
  VALUES (1, 'Venda Normal', 'S', 1), (4, 'Venda Entrega ao Cliente', 'N', 2);
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Status_Pedido_Venda,
  ID_Responsavel_Emissao_PV, ID_Tipo_Pedido_Venda, ID_Destino_Venda, Data_Emissao_PV, Pedido_Compra_Cliente) VALUES
  (527, 1, 500, 500, 7, 1, 3, 1, 1, '2016-02-01 10:30:00', 'O''Neil'),
  (528, 1, 500, 500, 12, 9, 1, 1, 1, '2016-02-03 00:00:00', 'OC-2'),
  (529, 2, 500, 500, 7, 9, 1, 1, 1, '2016-02-03 00:00:00', NULL);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, Descricao_Material_PV, Codigo_Material_no_Cliente,
  Qtde_Total_Pedida_Item_PV, Codigo_Unidade_PV, Valor_Unitario_Item_PV, ID_Status_Pedido_Item) VALUES
  (527, 3, 'CHAPA', 'X1', 1234.5, 'TON', 4850.25, 1), (527, 1, 'BOBINA', NULL, 2, 'TON', 1000, 2), (528, 1, 'TIRA', 'X2', 1, 'TON', 10, 3);
INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
  Quantidade_Atendida_Item_PV) VALUES (527, 3, '2016-02-05', 10, 0), (527, 3, '2016-02-10', 5, 5), (527, 1, '2016-02-07', 2, 0);
)");

// Shared ground for the tests of the search window. The members are destroyed in reverse order, so
// the session outlives the message and modal recorders, and the windows, being locals of each
// test, are gone before any of them.
class ProcuraPedido : public ::testing::Test {
protected:
    // Company 1 is fixed and the user defaults to 1, who holds behaviour 12 in the fixture. That
    // user number is what appears in the conditions as A.ID_Responsavel_Emissao_PV = 1.
    explicit ProcuraPedido(int usuario = 1) : session(kProcuraPedidoFixture, 1, usuario) { session.server.grant({"VD_Pedido_Venda"}); }

    // Flag_Grid and the caller's own settings go in before the window is shown, because the layout
    // and the open picker depend on them. The window is returned as an owned pointer, so a test
    // can still read its results after the search has closed it.
    std::unique_ptr<TfrmProcura_Pedido_Venda> abrir(bool grade, const std::function<void(TfrmProcura_Pedido_Venda &)> &antes = {})
    {
        auto w = std::make_unique<TfrmProcura_Pedido_Venda>(&session.main());
        w->Flag_Grid = grade;
        if (antes)
            antes(*w);
        showWindow(w.get());
        return w;
    }

    // Fills both ends of the issue period. The search takes each end as a whole day, so equal
    // dates select one full day.
    static void datas(TfrmProcura_Pedido_Venda &w, const QDate &de, const QDate &ate)
    {
        w.dateData_Emissao_PV_Inicial->setDate(de);
        w.dateData_Emissao_PV_Final->setDate(ate);
    }

    ClientSession session;
    Messages messages;
    Modals modals;
};

// Compared character by character, double spaces included. It ends without a trailing space
// because each condition brings its own four leading spaces, and the company 1 comes from the
// session. A change of spacing in the composed select breaks the tests that use it.
const QString kBase = QStringLiteral("Select A.ID_Pedido_Venda, A.ID_Terceiro, A.Data_Emissao_PV, A.ID_Status_Pedido_Venda,"
                                     " B.Razao_Social, B.Tipo_de_Pessoa, B.CNPJ_CPF"
                                     "  From VD_Pedido A  Inner Join PG_Terceiro B on B.ID_Terceiro = A.ID_Terceiro"
                                     "  Where A.ID_Empresa = 1");
// Closes every composed select, after the last condition. Its two leading spaces are part of the
// comparison.
const QString kOrdem = QStringLiteral("  Order By A.ID_Pedido_Venda");

// One way of filling the window and the conditions it must produce.
struct CasoSentenca {
    // Becomes the last part of the test's name, so it must be unique in the suite and hold only
    // letters, digits or underscores, as GoogleTest demands.
    const char *nome;
    // Runs on the window already shown, just before the filter button is clicked.
    std::function<void(TfrmProcura_Pedido_Venda &)> preencher;
    const char *condicoes; // what follows the base, before the order
};

class Sentenca : public ProcuraPedido, public ::testing::WithParamInterface<CasoSentenca> {};

} // namespace

// Without the grid the search only composes: the select is left in Sentenca_SQL, the dialog ends
// as accepted and it closes. No message may appear on the way.
TEST_P(Sentenca, Filtrar_MontaASentencaCondicaoPorCondicaoEFecha)
{
    auto w = abrir(false);
    GetParam().preencher(*w);
    click(w.get(), "btnFiltrar");
    EXPECT_EQ(w->Sentenca_SQL, kBase + QString::fromUtf8(GetParam().condicoes) + kOrdem);
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_FALSE(w->isVisible());
    // The same text must be readable as a property, since a caller that opens the window by its
    // name has only a QWidget to ask.
    EXPECT_EQ(w->property("Sentenca_SQL").toString(), w->Sentenca_SQL);
    messages.verify();
}

INSTANTIATE_TEST_SUITE_P(
    ProcuraPedido, Sentenca,
    ::testing::Values(
        CasoSentenca{"Datas", [](TfrmProcura_Pedido_Venda &w) { w.dateData_Emissao_PV_Inicial->setDate(QDate(2016, 1, 1));
                                                                // The final day counts in full: 31/01/2016 becomes
                                                                // '20160131 23:59:59', so an order issued that
                                                                // afternoon is still found. The initial day needs no
                                                                // time, as '20160101' already means midnight.
                                                                w.dateData_Emissao_PV_Final->setDate(QDate(2016, 1, 31)); },
                     "    and A.Data_Emissao_PV >= '20160101'    and A.Data_Emissao_PV <= '20160131 23:59:59'"},
        CasoSentenca{"PedidoCompra", [](TfrmProcura_Pedido_Venda &w) { w.editPedido_Compra_Cliente->setText(QStringLiteral(" O'Neil ")); },
                     "    and A.Pedido_Compra_Cliente = 'O''Neil'"},
        CasoSentenca{"Material", [](TfrmProcura_Pedido_Venda &w) { w.edtCodigo_Material_Cliente->setText(QStringLiteral("X1 ")); },
                     "    and A.ID_Pedido_Venda in (Select I.ID_Pedido_Venda From VD_Pedido_Item I Where I.Codigo_Material_no_Cliente = 'X1')"},
        CasoSentenca{"Numero", [](TfrmProcura_Pedido_Venda &w) { w.rxcalcID_Pedido_Venda->setValue(vx::Decimal(527)); },
                     "    and A.ID_Pedido_Venda = 527"},
        CasoSentenca{"ClienteEStatusERepresentante",
                     [](TfrmProcura_Pedido_Venda &w) {
                         // The customer number is set directly, without going through the customer
                         // search. The status is filled before the representative, yet the
                         // expected text has the representative first: the order of the conditions
                         // is the window's own, not that of the filling.
                         w.FID_Terceiro = 500;
                         w.dblkpID_Status_Pedido->setKeyValue(vx::Value(9));
                         // Choosing representative 12 does not hide the orders the user issued:
                         // the condition becomes (A.ID_Representante = 12 or
                         // A.ID_Responsavel_Emissao_PV = 1). The parentheses keep the "or" from
                         // loosening the company and customer conditions around it.
                         w.dblkpID_Representante->setKeyValue(vx::Value(12));
                     },
                     "    and A.ID_Terceiro = 500    and (A.ID_Representante = 12 or A.ID_Responsavel_Emissao_PV = 1)"
                     "    and A.ID_Status_Pedido_Venda = 9"}),
    [](const ::testing::TestParamInfo<CasoSentenca> &info) { return std::string(info.param.nome); });

// With all fields asked for, the select takes A.* and drops the join to PG_Terceiro, so kBase does
// not apply here and the text is written out.
TEST_F(ProcuraPedido, Filtrar_TodosOsCamposESegundaProcuraSubstituiAPrimeira)
{
    auto w = abrir(false, [](TfrmProcura_Pedido_Venda &j) { j.Flag_Select_Todos_Campos_Pedidos = true; });
    // The height of the window without the picker; the tree and the legend are hidden with it.
    EXPECT_EQ(w->height(), 254);
    EXPECT_FALSE(w->TreePedidos->isVisible());
    EXPECT_FALSE(w->pnlLegenda->isVisible());
    datas(*w, QDate(2016, 1, 1), QDate(2016, 1, 31));
    click(w.get(), "btnFiltrar");
    EXPECT_EQ(w->Sentenca_SQL, QStringLiteral("Select A.*  From VD_Pedido A  Where A.ID_Empresa = 1"
                                              "    and A.Data_Emissao_PV >= '20160101'    and A.Data_Emissao_PV <= '20160131 23:59:59'")
                                   + kOrdem);
    // An emptied date leaves no condition behind. The window is already closed at this point, but
    // the object lives on, and the second click must compose the select anew instead of adding to
    // the first one.
    w->dateData_Emissao_PV_Inicial->clearDate();
    w->dateData_Emissao_PV_Final->clearDate();
    w->editPedido_Compra_Cliente->setText(QStringLiteral("OC-2"));
    click(w.get(), "btnFiltrar");
    EXPECT_EQ(w->Sentenca_SQL, QStringLiteral("Select A.*  From VD_Pedido A  Where A.ID_Empresa = 1    and A.Pedido_Compra_Cliente = 'OC-2'") + kOrdem);
}

// The checks stop at the first failure, so each refusal is provoked alone. Both leave the focus on
// the button that would cure them.
TEST_F(ProcuraPedido, Filtrar_RecusasNaOrdem)
{
    auto w = abrir(false);
    // A level without its person.
    w->cboxNivelAprov->setCurrentIndex(3);
    // The button that picks the person is shown only while an approval level is chosen.
    EXPECT_TRUE(w->btnProcuraEntidade->isVisible());
    messages.expect(Information, "Deve informar alguma Entidade!");
    click(w.get(), "btnFiltrar");
    messages.verify();
    EXPECT_EQ(QApplication::focusWidget(), w->btnProcuraEntidade);
    // No criterion at all (the representative does not count).
    w->cboxNivelAprov->setCurrentIndex(0);
    EXPECT_FALSE(w->btnProcuraEntidade->isVisible());
    w->dblkpID_Representante->setKeyValue(vx::Value(7));
    messages.expect(Information, "Deve informar algum Critério de Seleção!");
    click(w.get(), "btnFiltrar");
    messages.verify();
    EXPECT_EQ(QApplication::focusWidget(), w->btnProcura_Cliente);
    // A refusal composes nothing and keeps the window open, so a caller never finds a half built
    // select.
    EXPECT_TRUE(w->Sentenca_SQL.isEmpty());
    EXPECT_TRUE(w->isVisible());
}

// Follows an approval level from the combo to the select: the level gives the group for the
// approver search, the search gives back a user, and the level also decides which column that user
// is compared with.
TEST_F(ProcuraPedido, NivelDeAprovacao_PessoaEscolhidaEntraNaSentenca)
{
    JanelaSubstituta responsavel(QStringLiteral("TfrmProcura_Responsavel_Aprovacao"));
    auto w = abrir(false);
    w->cboxNivelAprov->setCurrentIndex(3); // "Resp. Aprov. Crédito"
    // The position in the combo is not the level: index 3 stands for level 4, and it is the 4 that
    // goes to the search as the group.
    EXPECT_EQ(w->ID_Nivel_Hierarquico, 4);
    modals.expect("TfrmProcura_Responsavel_Aprovacao", [](QWidget &j) {
        // The search receives the current user and the group as properties, set before it is
        // shown.
        EXPECT_EQ(Propriedades_Recebidas(j, {"ID_Entidade", "ID_Grupo_Entidade"}), QStringList({"ID_Entidade=1", "ID_Grupo_Entidade=4"}));
        // Only the number 9 comes back. The name expected below, 'Carla Crédito', therefore has to
        // be looked up by the order search itself.
        j.setProperty("Responsavel_Selecionado", 9);
        accept(j);
    });
    click(w.get(), "btnProcuraEntidade");
    modals.verify();
    EXPECT_EQ(w->stxtEntidadeSelecionada->text(), "Carla Crédito");
    click(w.get(), "btnFiltrar");
    EXPECT_EQ(w->Sentenca_SQL, kBase + QStringLiteral("    and A.ID_Resp_Aprovacao_Credito = 9") + kOrdem);
}

// Return inside a criterion must do the same as the filter button, closing included.
TEST_F(ProcuraPedido, EnterEmUmCriterioFiltra)
{
    auto w = abrir(false);
    w->editPedido_Compra_Cliente->setText(QStringLiteral("OC-2"));
    pressKey(w->editPedido_Compra_Cliente, Qt::Key_Return);
    EXPECT_EQ(w->Sentenca_SQL, kBase + QStringLiteral("    and A.Pedido_Compra_Cliente = 'OC-2'") + kOrdem);
    EXPECT_FALSE(w->isVisible());
}

// Picks the delivery customer, whose condition goes to A.ID_Terceiro_Entrega and not to
// A.ID_Terceiro.
TEST_F(ProcuraPedido, ClienteEscolhidoPelaProcuraDeTerceiros)
{
    JanelaSubstituta terceiros(QStringLiteral("TfrmProcura_Terceiro_Grid"));
    auto w = abrir(false);
    modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &j) {
        // The customer search is opened already set to third party type 1.
        EXPECT_EQ(j.property("ID_Tipo_Terceiro_Padrao").toInt(), 1);
        j.setProperty("ID_Terceiro_Selecionado", 500);
        // Here the search supplies the name along with the number, unlike the approver search,
        // which answers with the number alone.
        j.setProperty("Razao_Social_Terceiro_Selecionado", QStringLiteral("ACME"));
        accept(j);
    });
    click(w.get(), "btnProcura_Cliente_Entrega");
    modals.verify();
    EXPECT_EQ(w->edtRazao_Social_Entrega->text(), "ACME");
    click(w.get(), "btnFiltrar");
    EXPECT_EQ(w->Sentenca_SQL, kBase + QStringLiteral("    and A.ID_Terceiro_Entrega = 500") + kOrdem);
}

// ---- Representative scope ----

struct CasoEscopo {
    // Last part of the test's name; the same GoogleTest limits on characters and repetition apply.
    const char *nome;
    int representante;          // the main window's own representative
    const char *vinculados;     // the main window's linked representatives
    // The fixture gives user 1 behaviour 12; false removes it before the session starts.
    bool comportamento12;
    QStringList representantes; // offered in the lookup
    // Whether the user may change the representative in the lookup.
    bool habilitado;
    const char *condicao; // with the purchase order criterion; nullptr: refused
};

// Does not build on ProcuraPedido, because the fixture itself changes from case to case and the
// session has to be created inside the test.
class Escopo : public ::testing::TestWithParam<CasoEscopo> {};

TEST_P(Escopo, RepresentantesOferecidosECondicaoSempreNaSentenca)
{
    const CasoEscopo &c = GetParam();
    // The deletion is appended to the fixture script, so the behaviour is already missing when the
    // session is created.
    ClientSession session(kProcuraPedidoFixture + (c.comportamento12 ? QString() : QStringLiteral("DELETE FROM CA_Entidade_Comportamento;")), 1, 1);
    // Both values belong to the main window and are set before the search is created, since the
    // search takes its scope from them.
    session.main().ID_Representante_Atual = c.representante;
    session.main().ID_dos_Representantes_Vinculados_a_Entidade_Atual = QString::fromLatin1(c.vinculados);
    Messages messages;
    TfrmProcura_Pedido_Venda w(&session.main());
    showWindow(&w);
    // Representative 13 is marked 'N' in Disponivel and is never offered, not even to a user with
    // behaviour 12.
    EXPECT_EQ(coluna(w.cdsPG_Representante, "ID_Representante"), c.representantes);
    EXPECT_EQ(w.dblkpID_Representante->isEnabled(), c.habilitado);
    // A user who is a representative finds himself already chosen, and in the one such case the
    // lookup is locked.
    if (c.representante > 0) {
        EXPECT_EQ(w.dblkpID_Representante->keyValue().toInt(), c.representante);
    }
    w.editPedido_Compra_Cliente->setText(QStringLiteral("OC-2"));
    // nullptr and "" are different results: nullptr expects the refusal, while "" expects a select
    // with no representative condition at all.
    if (!c.condicao)
        messages.expect(Information, "Filtro não disponível para o usuário atual!");
    click(&w, "btnFiltrar");
    messages.verify();
    if (c.condicao) {
        // The scope condition comes right after the company, before the purchase order criterion.
        EXPECT_EQ(w.Sentenca_SQL, kBase + QString::fromUtf8(c.condicao) + QStringLiteral("    and A.Pedido_Compra_Cliente = 'OC-2'") + kOrdem);
    } else {
        EXPECT_TRUE(w.Sentenca_SQL.isEmpty());
    }
}

// From the narrowest scope to none. Linked representatives enter the select only as numbers: the
// text "7) or (1 = 1" offers nobody and leaves only the orders the user issued. Behaviour 12 lifts
// the condition. With no representative, no links and no behaviour, the lookup is disabled and the
// filter refused.
INSTANTIATE_TEST_SUITE_P(
    ProcuraPedido, Escopo,
    ::testing::Values(
        CasoEscopo{"Representante", 7, "", false, {"7"}, false, "    and (A.ID_Representante = 7 or A.ID_Responsavel_Emissao_PV = 1)"},
        CasoEscopo{"Vinculados", 0, "7, 12", false, {"7", "12"}, true,
                   "    and (A.ID_Representante in (7, 12) or A.ID_Responsavel_Emissao_PV = 1)"},
        CasoEscopo{"VinculadosQueNaoSaoNumeros", 0, "7) or (1 = 1", false, {}, true, "    and (A.ID_Responsavel_Emissao_PV = 1)"},
        CasoEscopo{"Comportamento12", 0, "", true, {"7", "12"}, true, ""},
        CasoEscopo{"NinguemMais", 0, "", false, {}, false, nullptr}),
    [](const ::testing::TestParamInfo<CasoEscopo> &info) { return std::string(info.param.nome); });

// ---- The picker ----

TEST_F(ProcuraPedido, Arvore_ComandoExatoTextosChavesEImagens)
{
    auto w = abrir(true, [](TfrmProcura_Pedido_Venda &j) { j.Flag_Listar_Entrega_na_Arvore = true; });
    EXPECT_TRUE(w->TreePedidos->isVisible());
    EXPECT_TRUE(w->pnlLegenda->isVisible());
    // Both ends on the same day: order 527, issued at 10:30 on 01/02/2016, falls inside it, while
    // 528 of 03/02/2016 stays out.
    datas(*w, QDate(2016, 2, 1), QDate(2016, 2, 1));
    click(w.get(), "btnFiltrar");
    EXPECT_TRUE(w->isVisible()) << "the picker stays open";
    // The command is XML, so the "<" of the final date must travel as "&lt;", while ">" goes as it
    // is. The flag is sent as -1 for true and 0 for false.
    EXPECT_EQ(session.server.commandTexts().last(),
              QStringLiteral("<retornar_arvore_pedidos_itens_entregas><listar_entrega_na_arvore>-1</listar_entrega_na_arvore>"
                             "<sentenca_sql>")
                  + (kBase + QStringLiteral("    and A.Data_Emissao_PV >= '20160201'    and A.Data_Emissao_PV &lt;= '20160201 23:59:59'")
                     + kOrdem)
                  + QStringLiteral("</sentenca_sql></retornar_arvore_pedidos_itens_entregas>"));
    // Each key extends its parent's: eight digits of order, three of item, then the delivery date.
    // So 00000527 + 003 + 05/02/2016 gives "0000052700305/02/2016". Item 1 comes before item 3,
    // although the fixture inserts 3 first.
    EXPECT_EQ(w->lboxPedidos(), QStringList({"00000527", "00000527001", "0000052700107/02/2016", "00000527003",
                                             "0000052700305/02/2016", "0000052700310/02/2016"}));
    QStringList textos;
    QList<int> imagens;
    // The list of keys and the nodes run in parallel, the same position meaning the same entry;
    // the picking tests rely on that to turn a key into a node.
    for (int i = 0; i < w->nodeCount(); ++i) {
        textos << w->nodeAt(i)->text(0);
        imagens << TfrmProcura_Pedido_Venda::Imagem(w->nodeAt(i));
    }
    // Numbers are written the Brazilian way with three decimals, so 1234.5 becomes "1.234,500",
    // and quantities and prices share that format.
    EXPECT_EQ(textos, QStringList({"527 - 01/02/2016 - ACME", "001 - BOBINA - 2,000 TON - Vl.Unit.: R$ 1.000,000",
                                   "Data de Entrega: 07/02/2016 - Qtde. Pedida: 2,000 - Qtde. Atendida: 0,000",
                                   "003 - CHAPA - 1.234,500 TON - Vl.Unit.: R$ 4.850,250",
                                   "Data de Entrega: 05/02/2016 - Qtde. Pedida: 10,000 - Qtde. Atendida: 0,000",
                                   "Data de Entrega: 10/02/2016 - Qtde. Pedida: 5,000 - Qtde. Atendida: 5,000"}));
    // Order 0, pending 1, cancelled 2, served 3. The delivery with 5 of 5 served gets 3 although
    // its item is pending. The unserved delivery of cancelled item 1 still shows 1, so the image
    // alone does not tell whether a node may be picked.
    EXPECT_EQ(imagens, QList<int>({0, 2, 1, 1, 1, 3}));
}

// Without the delivery flag the tree stops at the items, and the command carries 0.
TEST_F(ProcuraPedido, Arvore_SemEntregasESemPedidos)
{
    auto w = abrir(true);
    w->rxcalcID_Pedido_Venda->setValue(vx::Decimal(528));
    click(w.get(), "btnFiltrar");
    EXPECT_TRUE(session.server.commandTexts().last().contains("<listar_entrega_na_arvore>0</listar_entrega_na_arvore>"));
    EXPECT_EQ(w->lboxPedidos(), QStringList({"00000528", "00000528001"}));
    // The next search replaces the tree; one of another company's order finds nothing.
    w->rxcalcID_Pedido_Venda->setValue(vx::Decimal(529));
    click(w.get(), "btnFiltrar");
    // Both the list of nodes and the tree itself must be empty; a leftover node would let the user
    // pick an order of the previous search.
    EXPECT_EQ(w->nodeCount(), 0);
    EXPECT_EQ(w->TreePedidos->topLevelItemCount(), 0);
}

namespace {

// One double click under a set of flags, with the message or the values the window must give back.
struct CasoEscolha {
    const char *nome;
    // Copied in this order to the window's four flags: list the deliveries, accept deliveries
    // already settled or cancelled, demand an item, demand the order alone.
    bool entregas, mesmoLiquidadas, pedidoEItem, somenteCapa;
    const char *chave;   // the node double-clicked ("" none)
    const char *mensagem; // "" none: the window closes
    qint64 pedido, item;
    // Status of the picked item or delivery: 1 pending, 2 cancelled, 3 served; 0 when nothing
    // below the order was picked.
    int status;
    // A null date unless a delivery was picked.
    QDate entrega;
};

class Escolha : public ProcuraPedido, public ::testing::WithParamInterface<CasoEscolha> {};

} // namespace

// Order 527 is used throughout because it has a pending item, a cancelled one, and deliveries both
// served and unserved.
TEST_P(Escolha, RegrasDeEscolha)
{
    const CasoEscolha &c = GetParam();
    auto w = abrir(true, [&](TfrmProcura_Pedido_Venda &j) {
        j.Flag_Listar_Entrega_na_Arvore = c.entregas;
        j.Flag_Retornar_Datas_de_Entrega_Mesmo_Liquidadas_ou_Canceladas = c.mesmoLiquidadas;
        j.Retornar_Pedido_de_Venda_e_Item = c.pedidoEItem;
        j.Retornar_Somente_ID_Pedido_Venda = c.somenteCapa;
    });
    w->rxcalcID_Pedido_Venda->setValue(vx::Decimal(527));
    click(w.get(), "btnFiltrar");
    const int indice = int(w->lboxPedidos().indexOf(QString::fromLatin1(c.chave)));
    if (*c.chave) {
        // Stops the case if the key is not in the tree; going on would ask nodeAt for position -1.
        ASSERT_GE(indice, 0);
    }
    // The message appears during the double click, so it has to be expected before it.
    if (*c.mensagem)
        messages.expect(Information, QString::fromUtf8(c.mensagem));
    // Ensures that the case without a node really starts with nothing selected; its double click
    // then goes to an invalid index.
    w->TreePedidos->clearSelection();
    doubleClick(w->TreePedidos, *c.chave ? w->TreePedidos->indexFromItem(w->nodeAt(indice)) : QModelIndex());
    messages.verify();
    // A message and a closed window exclude each other: a refusal always leaves the picker open
    // for another choice.
    EXPECT_EQ(w->isVisible(), bool(*c.mensagem));
    EXPECT_EQ(w->ID_Pedido_Retorno, c.pedido);
    EXPECT_EQ(w->ID_Pedido_Item_Retorno, c.item);
    EXPECT_EQ(w->ID_Status_Pedido_Item_Retorno, c.status);
    EXPECT_EQ(w->ID_Pedido_Item_Entrega_Retorno.date(), c.entrega);
    // The outputs are checked as properties only after an accepted choice, which is when a caller
    // by name reads them.
    if (!*c.mensagem) {
        EXPECT_EQ(w->property("ID_Pedido_Retorno").toLongLong(), c.pedido);
        EXPECT_EQ(w->property("ID_Pedido_Item_Retorno").toLongLong(), c.item);
    }
}

// A delivery is pending only if its item is: the one of cancelled item 1 is refused with 0 of 2
// served. With settled deliveries allowed, the 5 of 5 one returns status 3, its own, not its
// item's 1. Where deliveries are not listed, a cancelled item can be picked. The two refusals
// about order versus item already leave 527 in ID_Pedido_Retorno, so a filled number does not mean
// acceptance.
INSTANTIATE_TEST_SUITE_P(
    ProcuraPedido, Escolha,
    ::testing::Values(
        CasoEscolha{"EntregaPendente", true, false, false, false, "0000052700305/02/2016", "", 527, 3, 1, QDate(2016, 2, 5)},
        CasoEscolha{"ItemQuandoSeListamEntregas", true, false, false, false, "00000527003",
                    "O item selecionado não é uma Data de Entrega de Item de Venda.", 0, 0, 0, {}},
        CasoEscolha{"EntregaAtendida", true, false, false, false, "0000052700310/02/2016",
                    "O item selecionado não está pendente. Favor selecionar outro item.", 0, 0, 0, {}},
        CasoEscolha{"EntregaPendenteDeItemCancelado", true, false, false, false, "0000052700107/02/2016",
                    "O item selecionado não está pendente. Favor selecionar outro item.", 0, 0, 0, {}},
        CasoEscolha{"EntregaAtendidaMesmoLiquidadas", true, true, false, false, "0000052700310/02/2016", "", 527, 3, 3,
                    QDate(2016, 2, 10)},
        CasoEscolha{"Item", false, false, false, false, "00000527001", "", 527, 1, 2, {}},
        CasoEscolha{"Capa", false, false, false, false, "00000527", "", 527, 0, 0, {}},
        CasoEscolha{"ItemQuandoSomenteCapa", false, false, false, true, "00000527003",
                    "Deve ser selecionada somente a capa do Pedido de Venda!", 527, 0, 0, {}},
        CasoEscolha{"CapaQuandoPedidoEItem", false, false, true, false, "00000527", "Deve ser selecionado um item do Pedido de Venda!",
                    527, 0, 0, {}},
        CasoEscolha{"Nenhum", false, false, false, false, "", "Favor selecionar um Pedido !", 0, 0, 0, {}}),
    [](const ::testing::TestParamInfo<CasoEscolha> &info) { return std::string(info.param.nome); });

// Covers the way other windows use the picker: opened by name, configured through properties, read
// through properties afterwards.
TEST_F(ProcuraPedido, PorNome_StatusPresetEBloqueadoEPropriedadesDeSaida)
{
    // -1 is never a valid answer, so an output that was not read stands apart from an output of 0.
    qint64 pedido = -1, item = -1;
    modals.expect<TfrmProcura_Pedido_Venda>("TfrmProcura_Pedido_Venda", [](TfrmProcura_Pedido_Venda &j) {
        EXPECT_TRUE(j.Flag_Grid);
        EXPECT_EQ(j.dblkpID_Status_Pedido->keyValue().toInt(), 9);
        EXPECT_FALSE(j.dblkpID_Status_Pedido->isEnabled());
        // The preset status is a criterion by itself.
        click(&j, "btnFiltrar");
        // Order 529 also has status 9 but is of company 2, so 528 is the only one left.
        EXPECT_EQ(j.lboxPedidos(), QStringList({"00000528", "00000528001"}));
        doubleClick(j.TreePedidos, j.TreePedidos->indexFromItem(j.nodeAt(1)));
    });
    // open runs the window to its end, hence the script for it is registered beforehand. The first
    // callback sets the inputs, the second reads the outputs.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Pedido_Venda"), &session.main(),
        [](QWidget &j) {
            j.setProperty("Flag_Grid", true);
            // A dotted name reaches a property of a control inside the window, here the key and
            // the enabled state of the status lookup.
            j.setProperty("dblkpID_Status_Pedido.KeyValue", 9);
            j.setProperty("dblkpID_Status_Pedido.Enabled", false);
        },
        [&](QWidget &j) {
            pedido = j.property("ID_Pedido_Retorno").toLongLong();
            item = j.property("ID_Pedido_Item_Retorno").toLongLong();
        });
    modals.verify();
    EXPECT_EQ(pedido, 528);
    EXPECT_EQ(item, 1);
}

// The order window opens the search without the picker, takes the select it composed and reloads
// its own list with it.
TEST_F(ProcuraPedido, JanelaDoPedido_FiltrarReabreAListaComASentenca)
{
    session.server.grant({"VD_Pedido_Venda"});
    TfrmVD_Pedido_Venda pedidos(&session.main());
    showWindow(&pedidos);
    modals.expect<TfrmProcura_Pedido_Venda>("TfrmProcura_Pedido_Venda", [](TfrmProcura_Pedido_Venda &j) {
        EXPECT_TRUE(j.isVisible());
        EXPECT_EQ(j.height(), 254);
        j.dateData_Emissao_PV_Inicial->setDate(QDate(2016, 2, 1));
        // The period also covers order 529, issued on 03/02/2016; it stays out of the list because
        // the select keeps to company 1.
        j.dateData_Emissao_PV_Final->setDate(QDate(2016, 2, 3));
        click(&j, "btnFiltrar");
    });
    click(&pedidos, "btnFiltrar");
    modals.verify();
    EXPECT_EQ(coluna(pedidos.cdsVD_Pedido, "ID_Pedido_Venda"), QStringList({"527", "528"}));
}
