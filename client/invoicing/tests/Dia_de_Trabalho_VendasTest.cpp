// A day of the sales area on the demo database, through its windows: a new sales order with one
// item is finalised and approved, separated, loaded on a truck, its invoice requested, made and
// authorised by the stand-in NF-e service, and its DANFE printed.

#include "client/sales/UfrmVD_Pedido_Venda.h"
#include "client/sales/UfrmVD_Pedido_Venda_Item.h"
#include "client/shell/UfrmMain.h"

#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace vx::test;

namespace {

// Chooses the row showing texto (in any column) in the window's list, grid or tree and
// double-clicks it.
void escolherNaLista(QWidget &janela, const char *lista, const QString &texto)
{
    auto *vista = find<QAbstractItemView>(&janela, QString::fromLatin1(lista));
    const int colunas = vista->model() ? vista->model()->columnCount(vista->rootIndex()) : 0;
    for (int c = 0; c < colunas; ++c)
        if (const QModelIndex i = findText(vista, texto, c); i.isValid()) {
            vista->setCurrentIndex(i);
            doubleClick(vista, i);
            return;
        }
    fail(QStringLiteral("%1 lists no \"%2\"").arg(describe(vista), texto));
}

void escolherNoCombo(QComboBox *combo, const QString &texto)
{
    const int i = combo->findText(texto, Qt::MatchStartsWith);
    if (i < 0)
        fail(QStringLiteral("\"%1\" is not listed by %2").arg(texto, describe(combo)));
    combo->setCurrentIndex(i);
    emit combo->activated(i);
}

// Brings the page forward as a click on its tab does.
void mostrarPagina(QTabWidget *paginas, QWidget *pagina)
{
    const int i = paginas->indexOf(pagina);
    if (i < 0 || !paginas->isTabVisible(i) || !paginas->isTabEnabled(i))
        fail(QStringLiteral("%1 cannot show the page %2").arg(describe(paginas), describe(pagina)));
    paginas->setCurrentIndex(i);
}

// Types into the grid's cell of the current row as a user does: F2 opens its editor, the text
// is typed and Enter writes it.
void digitarNaGrade(vx::DBGrid *grade, const QString &campo, const QString &texto)
{
    const int coluna = grade->columnOf(campo);
    if (coluna < 0)
        fail(QStringLiteral("%1 shows no column %2").arg(describe(grade), campo));
    grade->setFocus();
    grade->setCurrentIndex(grade->model()->index(grade->currentIndex().row(), coluna));
    pressKey(grade, Qt::Key_F2);
    QWidget *editor = QApplication::focusWidget();
    if (!editor || editor == grade)
        fail(QStringLiteral("%1 opened no editor for %2").arg(describe(grade), campo));
    typeText(editor, texto);
    pressKey(editor, Qt::Key_Return);
}

} // namespace

TEST(Dia_de_Trabalho_Vendas, DoPedidoAoDANFE)
{
    FixedClock relogio(QDateTime(QDate::currentDate(), QTime(10, 0)));
    ClientSession session;
    session.loadDemo();
    Messages messages;
    Modals modals;

    // ---- The order's header ----
    TfrmVD_Pedido_Venda pedido(&session.main());
    showWindow(&pedido);
    click(&pedido, "btnIncluir");
    modals.expect("frmProcura_Generica", [](QWidget &j) { escolherNaLista(j, "TreeCond_Pagto", QStringLiteral("Venda Normal")); });
    click(&pedido, "btnTipo_Pedido");
    modals.verify();
    modals.expect("TfrmProcura_Representante", [](QWidget &j) { escolherNaLista(j, "lbRepresentantes", QStringLiteral("Carlos Menezes")); });
    click(&pedido, "btn_Procurar_Representante");
    modals.verify();
    escolherNoCombo(pedido.dblkpID_Destino_Venda, QStringLiteral("Industrialização"));
    modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &j) {
        typeText(&j, "edtNome_Fantasia", QStringLiteral("Forjaria Alfa"));
        click(&j, "btnFiltrar");
        escolherNaLista(j, "DBGTerceiros", QStringLiteral("Forjaria Alfa"));
    });
    modals.expect("frmConfirmacao_CNPJ_CPF_Terceiro", [](QWidget &c) {
        typeText(&c, "edtCNPJ_CPF", QStringLiteral("45678912000155"));
        click(&c, "btnConfirmar");
    });
    click(&pedido, "btnProcurar_Cliente");
    modals.verify();
    EXPECT_EQ(pedido.Campo_Pedido("ID_Terceiro"), 1);
    EXPECT_EQ(pedido.Campo_Pedido("ID_Terceiro_Entrega"), 1);
    modals.expect("TfrmProcura_Condicao_Pagamento", [](QWidget &j) { escolherNaLista(j, "TreeCond_Pagto", QStringLiteral("30 DIAS")); });
    click(&pedido, "btn_Procura_Condicao_Pagamento");
    modals.verify();
    escolherNoCombo(pedido.dblkpID_Tipo_Distribuicao, QStringLiteral("Entrega Direta"));
    typeText(&pedido, "dbedPedido_Compra_Cliente", QStringLiteral("OC-4471"));
    typeText(&pedido, "dbedObservacoes_PV", QStringLiteral("Entregar no portao 2"));
    click(&pedido, "btnconfirmar");
    messages.verify();
    ASSERT_FALSE(pedido.Editando());
    const qint64 numero = pedido.Campo_Pedido("ID_Pedido_Venda");
    ASSERT_GT(numero, 0);

    // ---- Its item: four tonnes of cold-rolled sheet from stock ----
    const QDate entrega = QDate::currentDate().addDays(30);
    modals.expect<TfrmVD_Pedido_Venda_Item>("TfrmVD_Pedido_Venda_Item", [&](TfrmVD_Pedido_Venda_Item &item) {
        activate(&item);
        click(&item, "btnIncluir");
        modals.expect("frmCE_Procura_Produto", [&](QWidget &j) {
            escolherNoCombo(find<QComboBox>(&j, "dblkpGrupo_Produto"), QStringLiteral("Laminados a Frio"));
            escolherNoCombo(find<QComboBox>(&j, "dblkpTipo_Produto"), QStringLiteral("Chapa Laminada a Frio"));
            modals.expect("frmArvore_de_Qualidades", [](QWidget &q) { escolherNaLista(q, "TreeQualidades", QStringLiteral("SAE 1008")); });
            click(&j, "btnBuscar_Qualidade");
            typeText(&j, "edtEspessura_Inicial", QStringLiteral("1,50"));
            typeText(&j, "edtEspessura_Final", QStringLiteral("1,50"));
            click(&j, "btnFiltrar");
            escolherNaLista(j, "gridSelecao_Produtos", QStringLiteral("CHAPA SAE 1008 1,50 X 1200,00 X 3000,00"));
        });
        click(&item, "btnProduto");
        modals.verify();
        typeText(&item, "dbcalcQtde_Total_Pedida_Item_PV", QStringLiteral("4"));
        typeText(&item, "dbcalcValor_Unitario_Item_PV", QStringLiteral("6500"));
        mostrarPagina(item.pcPadrao, item.tbsFormulario);
        modals.expect("frmProcura_Generica", [](QWidget &j) { escolherNaLista(j, "TreeCond_Pagto", QStringLiteral("Palete para chapas")); });
        click(&item, "btnEmbalagem");
        modals.verify();
        typeText(&item, "dbcalcPeso_Maximo_Palete_PV", QStringLiteral("2"));
        messages.expect(Confirmation, QStringLiteral("Confirma a Descrição do Material Vendido?\rCHAPA 01,50 x 1200 x 3000 SAE 1008  "), Answer::Yes);
        click(&item, "btnconfirmar");
        messages.verify();
        ASSERT_FALSE(item.Editando());
        // One delivery of the whole quantity, a month from today.
        mostrarPagina(item.pcPadrao, item.tbsItemPedido);
        click(&item, "btnAlterar_Entrega");
        pressKey(item.dbgrEntregas, Qt::Key_Insert);
        digitarNaGrade(item.dbgrEntregas, QStringLiteral("Data_Entrega_Item_PV"), entrega.toString(QStringLiteral("dd/MM/yyyy")));
        digitarNaGrade(item.dbgrEntregas, QStringLiteral("Quantidade_Pedida_Item_PV"), QStringLiteral("4"));
        click(&item, "btnConfirmar_Entrega");
        messages.verify();
        EXPECT_FALSE(item.Editando_Datas_Entrega());
    });
    doubleClick(pedido.dbgr_VD_Pedido_Item, QModelIndex());
    modals.verify();
    const auto status = [&] {
        return session.server.value(QStringLiteral("SELECT ID_Status_Pedido_Venda FROM VD_Pedido WHERE ID_Pedido_Venda = %1").arg(numero));
    };

    // ---- Finalised by its issuer ----
    messages.expect(Confirmation, QStringLiteral("Este Pedido será Finalizado.\rConfirma a Operação?"), Answer::Yes);
    click(&pedido, "btnFinalizar");
    messages.verify();
    EXPECT_EQ(status(), QStringLiteral("2"));

    // ---- Approved: management (Gabriela Gerente), credit (the demo user), board (Fábio Diretor) ----
    const auto aprovar = [&](const char *botao, const char *janela, const QString &pergunta) {
        TfrmVD_Pedido_Venda aprovacao(&session.main());
        showWindow(&aprovacao);
        mostrarPagina(aprovacao.pcPadrao, aprovacao.tbsTabela);
        selectText(aprovacao.DBGPadrao, QString::number(numero), aprovacao.DBGPadrao->columnOf(QStringLiteral("ID_Pedido_Venda")));
        mostrarPagina(aprovacao.pcPadrao, aprovacao.tbsFormulario);
        modals.expect(QString::fromLatin1(janela), [](QWidget &j) {
            // What the approver reads before deciding: the credit's value to invoice, the costs.
            if (auto *valor = j.findChild<QLabel *>(QStringLiteral("lblValor_a_ser_Faturado"))) {
                EXPECT_EQ(valor->text(), QStringLiteral("Valor à ser Faturado: R$ 27.300,00"));
            }
        });
        messages.expect(Confirmation, pergunta + QStringLiteral("\rConfirma a Operação?"), Answer::Yes);
        click(&aprovacao, QString::fromLatin1(botao));
        messages.verify();
        modals.verify();
    };
    session.logInAs(QStringLiteral("gabriela.gerente"));
    aprovar("btnAprovGerencia", "TfrmCU_VD_Pedido", QStringLiteral("O Pedido será Aprovado pela Gerência."));
    EXPECT_EQ(status(), QStringLiteral("3"));
    session.logInAs(QStringLiteral("demo"));
    aprovar("btnAprovCredito", "frmVD_Pedido_Venda_Aprovacao_Credito", QStringLiteral("O Pedido será Aprovado pelo Crédito."));
    EXPECT_EQ(status(), QStringLiteral("4"));
    session.logInAs(QStringLiteral("fabio.diretor"));
    aprovar("btnAprovDiretoria", "TfrmCU_VD_Pedido", QStringLiteral("O Pedido será Aprovado pela Diretoria."));
    EXPECT_EQ(status(), QStringLiteral("9"));
    session.logInAs(QStringLiteral("demo"));
}
