/*
 * Shows the result of a select that the filter dialog composes, in a grid that is only browsed.
 * The first showing of the window runs the filter at once, and the same routine serves the filter
 * button later. The accepted select is kept in Sentenca_SQL_Atual, because the report receives it
 * together with the rows. The order query and the printing work on the open list and do nothing
 * when it is closed or empty.
 */
#include "client/stock/UfrmConsumo_de_Material_Por_Cliente.h"

#include "client/shell/UfrmMain.h"
#include "client/stock/Inventario_Eletronico_Ajustes.h"
#include "client/stock/UfrmProcura_Consumo_Material_Por_Cliente.h"
#include "client/stock/UrptCE_Consumo_Material.h"

#include "domain/Codes.h"
#include "platform/dataset/Field.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QPushButton>
#include <QShowEvent>

TfrmConsumo_de_Material_Por_Cliente::TfrmConsumo_de_Material_Por_Cliente(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmConsumo_de_Material_Por_Cliente"));
    setWindowTitle(QStringLiteral("Consumo Material Por Cliente"));
    resize(1000, 600);
    // Only the connection and provider are set here; there is no select until the filter dialog
    // has given one, so the list starts closed.
    cdsCE_Movimento.bind(frmMain->Conexao(), QStringLiteral("SCE"), QStringLiteral("dspCE_Movimento"));
    dsCE_Movimento.setDataSet(&cdsCE_Movimento);
    // Typing in the grid must not put the data set into editing.
    dsCE_Movimento.setAutoEdit(false);

    vx::FormBuilder form(this);
    dbgAgrupamento = Inventario_Eletronico_Ajustes::Lista(form, QStringLiteral("dbgAgrupamento"), dsCE_Movimento,
                                                          QStringLiteral("Consumo Material Por Cliente"),
                                                          {{"Descricao_Lote", "Descrição do Lote"},
                                                           {"Numero_de_Lote", "Número do Lote"},
                                                           {"Numero_de_Pedido", "Pedido de Venda"},
                                                           {"Nome_Fantasia", "Nome Fantasia"},
                                                           {"Data_Emissao_NF_Fat", "Data Emissão NF Fat", "dd/mm/yyyy"},
                                                           {"ID_Nota_Fiscal", "Nota Fiscal"},
                                                           {"Quantidade_Item_Fat", "Qtde. Item Fat", "0.000"}});
    dbgAgrupamento->onTitleClick = [this](vx::Field *f) { dbgAgrupamentoTitleClick(f); };
    auto botoes = form.row();
    btnFiltrar = botoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); });
    btnPrimeiro = botoes.button(QStringLiteral("btnPrimeiro"), QStringLiteral("Primeiro"), [this] { cdsCE_Movimento.first(); });
    btnAnterior = botoes.button(QStringLiteral("btnAnterior"), QStringLiteral("Anterior"), [this] { cdsCE_Movimento.prior(); });
    btnProximo = botoes.button(QStringLiteral("btnProximo"), QStringLiteral("Próximo"), [this] { cdsCE_Movimento.next(); });
    btnUltimo = botoes.button(QStringLiteral("btnUltimo"), QStringLiteral("Último"), [this] { cdsCE_Movimento.last(); });
    btnConsulta_PV = botoes.button(QStringLiteral("btnConsulta_PV"), QStringLiteral("Consulta de Pedido de Venda"),
                                   [this] { btnConsulta_PVClick(); });
    btnImprimir = botoes.button(QStringLiteral("btnImprimir"), QStringLiteral("Imprimir"), [this] { btnImprimirClick(); });
}

// Cuts the link while both ends still exist: the members are destroyed right after this body, and
// the grid, as a child widget, only later in the QWidget destructor.
TfrmConsumo_de_Material_Por_Cliente::~TfrmConsumo_de_Material_Por_Cliente() { dsCE_Movimento.setDataSet(nullptr); }

void TfrmConsumo_de_Material_Por_Cliente::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored, and must not ask for the filter again.
    if (ativado_ || event->spontaneous())
        return;
    // Set before the filter opens, so a further show event during the modal dialog does not start
    // a second one.
    ativado_ = true;
    vx::guarded([this] { FormActivate(); });
}

void TfrmConsumo_de_Material_Por_Cliente::FormActivate() { btnFiltrarClick(); }

void TfrmConsumo_de_Material_Por_Cliente::btnFiltrarClick()
{
    TfrmProcura_Consumo_Material_Por_Cliente filtro(this);
    vx::showModal(filtro);
    if (filtro.Sentenca_SQL.isEmpty())
        return; // closed without filtering: the list stays as it was
    // Kept apart from the data set for btnImprimirClick, and replaced only by a filter that was
    // really given.
    Sentenca_SQL_Atual = filtro.Sentenca_SQL;
    // The old result is closed before the text changes, so that open() runs the new select.
    cdsCE_Movimento.close();
    cdsCE_Movimento.setCommandText(Sentenca_SQL_Atual);
    cdsCE_Movimento.open();
}

void TfrmConsumo_de_Material_Por_Cliente::dbgAgrupamentoTitleClick(vx::Field *Column) { vx::DBGrid::sortByField(Column); }

void TfrmConsumo_de_Material_Por_Cliente::btnConsulta_PVClick()
{
    if (!cdsCE_Movimento.active() || cdsCE_Movimento.isEmpty())
        return;
    const QString pedido = cdsCE_Movimento.fieldByName(QStringLiteral("Numero_de_Pedido"))->asString().trimmed();
    // The column holds order and item in one text. For "1520/3" the slash is at position 4, so the
    // left part gives order 1520 and the text from position 5 gives item 3.
    const qsizetype barra = pedido.indexOf(QLatin1Char('/'));
    // Without a slash the item cannot be told, so nothing is opened.
    if (pedido.isEmpty() || barra < 0)
        return;
    const int idPedido = pedido.left(barra).toInt();
    const int idItem = pedido.mid(barra + 1).toInt();
    // The order window is known here only by its registered name, so its inputs are handed over as
    // properties and not through members of its class.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmVD_Pedido_Venda_Item"), this, [&](QWidget &janela) {
        janela.setProperty("ID_Pedido_Venda", idPedido);
        janela.setProperty("ID_Pedido_Venda_Item", idItem);
        janela.setProperty("Pagina_Padrao", QStringLiteral("tbsFormulario"));
        janela.setProperty("Exibir_Observacao_PV", true);
    });
}

void TfrmConsumo_de_Material_Por_Cliente::btnImprimirClick()
{
    // The permission is asked before the list is looked at, so a user without it gets the message
    // even when there is nothing to print.
    if (!frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Imprimir_Consumo_de_Material, false)) {
        vx::information(QStringLiteral("Você não tem habilitação para impressão deste relatório"));
        return;
    }
    if (!cdsCE_Movimento.active() || cdsCE_Movimento.isEmpty())
        return;
    // The report lives only in this routine. It gets the select, builds its header, takes over the
    // rows and is shown last.
    TrptCE_Consumo_Material relatorio(this);
    relatorio.Sentenca_SQL_Atual = Sentenca_SQL_Atual;
    relatorio.Montar_Cabecalho_Report();
    // The rows as the screen shows them, in its order.
    relatorio.cdsCE_Movimento.cloneCursor(cdsCE_Movimento);
    relatorio.Visualizar();
}

void registerWindows_UfrmConsumo_de_Material_Por_Cliente()
{
    vx::registerWindow<TfrmConsumo_de_Material_Por_Cliente>(QStringLiteral("TfrmConsumo_de_Material_Por_Cliente"));
}
