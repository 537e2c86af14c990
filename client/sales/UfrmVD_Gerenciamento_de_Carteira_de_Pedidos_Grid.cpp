/*
 * Presents rows that another window has already fetched in a read-only grid, and leads from the
 * current row to a report and two detail windows. It builds on the shared registration form,
 * hiding the editing buttons and the base's table page and placing its own grid on the form page.
 * Exibir_Carteira has to be called before the window is shown, because nothing here opens a query.
 * The actions then take their keys from the current record of cdsVD_Pedido_Item_Entrega.
 */
#include "client/sales/UfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid.h"

#include "client/sales/UfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid_Item.h"
#include "client/sales/UrptVD_Gerenciamento_de_Carteira_de_Pedidos.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid::TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid(QWidget *owner)
    : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid"));
    setWindowTitle(QStringLiteral("Gerenciamento de Carteira de Pedidos"));
    resize(1260, 600);
    Formulario(cdsVD_Pedido_Item_Entrega);

    // A list only: nothing is inserted, changed or filtered here.
    for (QToolButton *b : {btnIncluir, btnExcluir, btnAlterar, btnconfirmar, btnCancelar, btnFiltrar})
        b->setVisible(false);
    btnImprimir->setVisible(true);
    // The new buttons are appended to the base's own toolbar. The cast is unchecked, so it depends
    // on the base laying Too_padrao out with a QHBoxLayout.
    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    btnAlteracoes_de_Preco = bar.button(QStringLiteral("btnAlteracoes_de_Preco"), QStringLiteral("alteracoes_preco"),
                                        QStringLiteral("Alterações de Preço"), [this] { btnAlteracoes_de_PrecoClick(); });
    btnDetalhamento_Posicao_Entrega =
        bar.button(QStringLiteral("btnDetalhamento_Posicao_Entrega"), QStringLiteral("posicao_entrega"),
                   QStringLiteral("Detalhamento da Posição de Entrega"), [this] { btnDetalhamento_Posicao_EntregaClick(); });

    // The grid stands on the form page; the base's grid page is not offered.
    tbsTabela->setProperty("Tag", 1);
    // The index is looked up from the page itself, so hiding the tab does not depend on the order
    // of the base's pages.
    pcPadrao->setTabVisible(pcPadrao->indexOf(tbsTabela), false);
    // The grid is attached to the base's data source rather than directly to the dataset.
    DBGCarteira = vx::named(new vx::DBGrid(&Ds_padrao), QStringLiteral("DBGCarteira"));
    DBGCarteira->setReadOnly(true);
    // The first text of each pair must equal a column or alias of Sentenca_Carteira. The company
    // name is fetched but left out here; the select is limited to one company, so it would be the
    // same on every row.
    DBGCarteira->setColumns({
        {QStringLiteral("Nome_Fantasia"), QStringLiteral("Terceiro")},
        {QStringLiteral("PV_Numero_Item"), QStringLiteral("PV")},
        {QStringLiteral("Data_para_Entrega"), QStringLiteral("Data para Entrega")},
        {QStringLiteral("Data_Entrega_Item_PV"), QStringLiteral("Data de Entrega")},
        {QStringLiteral("Descricao_Material_PV"), QStringLiteral("Descrição Material")},
        {QStringLiteral("Valor_Unitario_Item_PV"), QStringLiteral("Valor Unitário")},
        {QStringLiteral("Quantidade_Pedida_Item_PV"), QStringLiteral("Qtd. Pedida")},
        {QStringLiteral("Quantidade_Atendida_Item_PV"), QStringLiteral("Qtd. Atendida")},
        {QStringLiteral("Qtde_Pronta"), QStringLiteral("Qtd. Pronta")},
        {QStringLiteral("Quantidade_Pendente"), QStringLiteral("Qtd. Pendente")},
        {QStringLiteral("Situacao_PV_Item_Entrega"), QStringLiteral("Situação")},
    });
    DBGCarteira->onTitleClick = [this](vx::Field *f) { DBGPadraoTitleClick(f); };
    // Goes straight to the shared private method, so a double click and the button behave alike,
    // including on an empty list.
    DBGCarteira->onDoubleClick = [this] { Abrir_Alteracoes_de_Preco(); };
    // Hides the base's scbFormulario, if there is one, so that the grid added next has the page to
    // itself.
    if (QWidget *rolagem = tbsFormulario->findChild<QWidget *>(QStringLiteral("scbFormulario")))
        rolagem->hide();
    tbsFormulario->layout()->addWidget(DBGCarteira);
}

void TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid::Exibir_Carteira(vx::ClientDataSet &Carteira)
{
    cdsVD_Pedido_Item_Entrega.cloneCursor(Carteira);
    // Starts on the first row wherever the source cursor stood, which gives the actions a defined
    // current record.
    cdsVD_Pedido_Item_Entrega.first();
}

// The rows come from the filter's cursor; there is nothing to open.
void TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid::FormCreate() {}

void TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    // Done after the base's FormShow, so that the page holding the grid is in front whatever page
    // the base selects.
    pcPadrao->setCurrentWidget(tbsFormulario);
}

void TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid::btnImprimirClick()
{
    // Only a closed dataset stops the report; an open list without rows still goes on to the
    // preview.
    if (!cdsVD_Pedido_Item_Entrega.active())
        return;
    TrptVD_Gerenciamento_de_Carteira_de_Pedidos relatorio(this);
    // The report receives a clone and so has a cursor of its own to walk through. Since relatorio
    // is a local, Visualizar must be finished with it before this handler returns.
    relatorio.cdsVD_Pedido_Item_Entrega.cloneCursor(cdsVD_Pedido_Item_Entrega);
    relatorio.Visualizar();
}

void TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid::btnAlteracoes_de_PrecoClick()
{
    Abrir_Alteracoes_de_Preco();
}

void TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid::btnDetalhamento_Posicao_EntregaClick()
{
    // On an empty list the detail opens with zeros.
    const bool linha = cdsVD_Pedido_Item_Entrega.active() && !cdsVD_Pedido_Item_Entrega.isEmpty();
    // Order, item and Data_Entrega_Item_PV together identify a delivery. They are read only when
    // linha is true, as there is no current record to read otherwise; without one the date is a
    // null QDateTime.
    const int pedido = linha ? cdsVD_Pedido_Item_Entrega.fieldByName(QStringLiteral("ID_Pedido_Venda"))->asInteger() : 0;
    const int item = linha ? cdsVD_Pedido_Item_Entrega.fieldByName(QStringLiteral("ID_Pedido_Venda_Item"))->asInteger() : 0;
    const QDateTime entrega =
        linha ? cdsVD_Pedido_Item_Entrega.fieldByName(QStringLiteral("Data_Entrega_Item_PV"))->asDateTime() : QDateTime();
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmFA_Posicao_de_Entrega_Detalhe"), this, [&](QWidget &w) {
        // The keys travel as properties looked up by name, so these names must match the ones the
        // detail window reads.
        w.setProperty("ID_Pedido_Venda", pedido);
        w.setProperty("ID_Pedido_Venda_Item", item);
        w.setProperty("Data_Entrega_Item_PV", entrega);
    });
}

void TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid::Abrir_Alteracoes_de_Preco()
{
    // The price changes are queried for one order item, so without a current row there is nothing
    // to ask for and the window does not open.
    if (!cdsVD_Pedido_Item_Entrega.active() || cdsVD_Pedido_Item_Entrega.isEmpty())
        return;
    TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid_Item janela(this);
    // Both keys must be set before showModal, because the window runs its query when it is first
    // shown.
    janela.ID_Pedido_Venda = cdsVD_Pedido_Item_Entrega.fieldByName(QStringLiteral("ID_Pedido_Venda"))->asInteger();
    janela.ID_Pedido_Venda_Item = cdsVD_Pedido_Item_Entrega.fieldByName(QStringLiteral("ID_Pedido_Venda_Item"))->asInteger();
    vx::showModal(janela);
}
