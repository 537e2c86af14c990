/*
 * Edits the list of sales orders linked to one purchase order as local changes that are sent or
 * dropped together. The first show takes the opener's properties and FormActivate loads the links;
 * Modo_Edicao then switches between viewing and editing by enabling buttons and menu entries.
 * Those enabled states are the only record of the mode, and the handlers for searching, removing,
 * saving and cancelling test them before acting. Changes gather in cdsPedido_Vinculo until
 * SalvarExecute applies them or CancelarExecute discards them. The date and customer shown beside
 * each order are not stored in the link: Calcular_Campos looks them up.
 */
#include "client/purchasing/UfrmCO_Relacionamento_PC_PV.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>

namespace {

constexpr int kPV_Status_Aprovado = 9; // only approved sales orders are linked

} // namespace

TfrmCO_Relacionamento_PC_PV::TfrmCO_Relacionamento_PC_PV(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCO_Relacionamento_PC_PV"));
    setWindowTitle(QStringLiteral("Pedidos Vinculados"));
    using FT = vx::FieldType;
    vx::declareFields(cdsPedido_Vinculo, {{"ID_Pedido_Venda", "Pedido Venda", FT::Integer}, {"ID_Pedido_Compra", "Pedido Compra", FT::Integer}});
    // Hidden because the query gives it the same value on each row, yet still declared, since a
    // new row has to carry it to be linked to this purchase order.
    cdsPedido_Vinculo.fieldByName(QStringLiteral("ID_Pedido_Compra"))->setVisible(false);
    // This field and the two below are not columns of the link table; Calcular_Campos fills them,
    // so they are not sorted on or saved.
    cdsPedido_Vinculo.addCalculatedField(QStringLiteral("Data_Emissao_PV"), FT::DateTime)->setDisplayLabel(QStringLiteral("Data Emissão"));
    cdsPedido_Vinculo.addCalculatedField(QStringLiteral("ID_Terceiro"), FT::Integer)->setVisible(false);
    cdsPedido_Vinculo.addCalculatedField(QStringLiteral("Razao_Social"), FT::String, 40)->setDisplayLabel(QStringLiteral("Cliente"));
    cdsPedido_Vinculo.onCalcFields = [this](vx::ClientDataSet &ds) { Calcular_Campos(ds); };
    cdsPedido_Vinculo.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Relacionamento_PC_PV"));
    Ds_Pedido_Vinculo.setDataSet(&cdsPedido_Vinculo);

    vx::FormBuilder form(this);
    auto barra = form.toolBar(QStringLiteral("Too_Vinculos"));
    btnAdicionar = barra.button(QStringLiteral("btnAdicionar"), QStringLiteral("incluir"), QStringLiteral("Adicionar"),
                                [this] { btnAdicionarClick(); });
    btnAlterar = barra.button(QStringLiteral("btnAlterar"), QStringLiteral("alterar"), QStringLiteral("Alterar"), [this] { AlterarExecute(); });
    btnGravar = barra.button(QStringLiteral("btnGravar"), QStringLiteral("confirmar"), QStringLiteral("Confirmar"), [this] { SalvarExecute(); });
    btnCancelar = barra.button(QStringLiteral("btnCancelar"), QStringLiteral("cancelar"), QStringLiteral("Cancelar"),
                               [this] { CancelarExecute(); });
    auto paginas = form.tabs(QStringLiteral("pcVinculos"));
    auto pagina = paginas.page(QStringLiteral("tbsPedidos_Vinculados"), QStringLiteral("Pedidos Vinculados"));
    auto linha = pagina.row();
    edtID_Pedido_Compra = linha.field<QLineEdit>(QStringLiteral("Pedido de Compra"), QStringLiteral("edtID_Pedido_Compra"));
    edtFornecedor_Vinculo = linha.field<QLineEdit>(QStringLiteral("Fornecedor"), QStringLiteral("edtFornecedor_Vinculo"));
    linha.stretch();
    edtID_Pedido_Compra->setFixedWidth(edtID_Pedido_Compra->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 12);
    edtFornecedor_Vinculo->setFixedWidth(edtFornecedor_Vinculo->fontMetrics().horizontalAdvance(QString(30, QLatin1Char('W'))) + 12);
    for (QLineEdit *e : {edtID_Pedido_Compra, edtFornecedor_Vinculo})
        e->setReadOnly(true);
    gridVinculos = pagina.add(QStringLiteral("gridVinculos"), new vx::DBGrid(&Ds_Pedido_Vinculo), QStringLiteral("Pedidos Vinculados"));
    gridVinculos->setReadOnly(true);
    gridVinculos->setColumns({{.fieldName = QStringLiteral("ID_Pedido_Venda"), .width = 70},
                              {.fieldName = QStringLiteral("Data_Emissao_PV"), .width = 130},
                              {.fieldName = QStringLiteral("Razao_Social"), .width = 280}});
    gridVinculos->onTitleClick = [this](vx::Field *f) { gridVinculosTitleClick(f); };

    menuVinculos = vx::named(new QMenu(this), QStringLiteral("menuVinculos"));
    menuProcura_Pedido_Vinculado = menuVinculos->addAction(QStringLiteral("Procura Pedido de Venda"));
    menuProcura_Pedido_Vinculado->setObjectName(QStringLiteral("menuProcura_Pedido_Vinculado"));
    menuElimina_Pedido_Vinculado = menuVinculos->addAction(QStringLiteral("Eliminar Pedido Vinculado"));
    menuElimina_Pedido_Vinculado->setObjectName(QStringLiteral("menuElimina_Pedido_Vinculado"));
    QObject::connect(menuProcura_Pedido_Vinculado, &QAction::triggered, this,
                     [this] { vx::guarded([this] { menuProcura_Pedido_VinculadoClick(); }); });
    QObject::connect(menuElimina_Pedido_Vinculado, &QAction::triggered, this,
                     [this] { vx::guarded([this] { menuElimina_Pedido_VinculadoClick(); }); });
    gridVinculos->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area such as the grid, Qt reports the point in the coordinates of the viewport,
    // so the mapping to the screen goes through the viewport and not through the grid itself.
    QObject::connect(gridVinculos, &QWidget::customContextMenuRequested, this,
                     [this](const QPoint &p) { menuVinculos->popup(gridVinculos->viewport()->mapToGlobal(p)); });
    // Starts in view mode. It must come after the buttons and both menu entries are created,
    // because it uses all of them.
    Modo_Edicao(false);
    resize(560, 340);
}

void TfrmCO_Relacionamento_PC_PV::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored; they must not reload the list over changes still being edited.
    if (event->spontaneous() || Aberto_)
        return;
    Aberto_ = true;
    // The number is taken before FormActivate, which shows it and uses it in the query. The
    // supplier's text is set only if the opener sent one.
    vx::takeProperty(this, "ID_Pedido_Compra", ID_Pedido_Compra);
    if (const QVariant v = vx::takeProperty(this, "edtFornecedor_Vinculo"); v.isValid())
        edtFornecedor_Vinculo->setText(v.toString());
    vx::guarded([this] { FormActivate(); });
}

// Loads the links of the purchase order. SalvarExecute calls it too, so that after saving the grid
// shows what the server holds; setting the index again also undoes a sort chosen by clicking a
// title.
void TfrmCO_Relacionamento_PC_PV::FormActivate()
{
    edtID_Pedido_Compra->setText(QString::number(ID_Pedido_Compra));
    cdsPedido_Vinculo.setIndexFieldNames(QStringLiteral("ID_Pedido_Venda"));
    Reabrir_Tabela(cdsPedido_Vinculo, QStringLiteral("Select *  From CO_Relacionamento_PC_PV  Where ID_Pedido_Compra = %1 Order By ID_Pedido_Venda")
                                          .arg(vx::sqlNumber(ID_Pedido_Compra)));
}

// View mode: "Alterar" and add; edit mode: "Confirmar", "Cancelar" and the pop-up entries.
void TfrmCO_Relacionamento_PC_PV::Modo_Edicao(bool Editando)
{
    btnAlterar->setEnabled(!Editando);
    btnAdicionar->setEnabled(!Editando);
    btnGravar->setEnabled(Editando);
    btnCancelar->setEnabled(Editando);
    menuProcura_Pedido_Vinculado->setEnabled(Editando);
    menuElimina_Pedido_Vinculado->setEnabled(Editando);
    Ds_Pedido_Vinculo.setAutoEdit(Editando);
}

// Opens a new row that has the purchase order but no sales order yet. The number comes from the
// pop-up search, which finds the row already open and fills it in.
void TfrmCO_Relacionamento_PC_PV::btnAdicionarClick()
{
    Modo_Edicao(true);
    cdsPedido_Vinculo.append();
    cdsPedido_Vinculo.fieldByName(QStringLiteral("ID_Pedido_Compra"))->setAsInteger(ID_Pedido_Compra);
    gridVinculos->setFocus();
}

void TfrmCO_Relacionamento_PC_PV::AlterarExecute()
{
    Modo_Edicao(true);
    gridVinculos->setFocus();
}

// Picks a sales order for the current row. The search window is opened by name: the first function
// prepares it before use and the second reads its answer into pedido, which stays 0 if nothing was
// chosen.
void TfrmCO_Relacionamento_PC_PV::menuProcura_Pedido_VinculadoClick()
{
    // The enabled "Confirmar" button stands for edit mode.
    if (!btnGravar->isEnabled())
        return;
    qint64 pedido = 0;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Pedido_Venda"), this,
        [](QWidget &j) {
            j.setProperty("Flag_Grid", true);
            // Presets the status to approved and locks it, so the user cannot widen the search.
            // Validar_Pedido_Venda still asks the database, as it does not rely on this filter.
            j.setProperty("dblkpID_Status_Pedido.KeyValue", kPV_Status_Aprovado);
            j.setProperty("dblkpID_Status_Pedido.Enabled", false);
        },
        [&](QWidget &j) { pedido = j.property("ID_Pedido_Retorno").toLongLong(); });
    if (pedido <= 0)
        return;
    // Three cases: an empty list gets a new row with its purchase order; a row at rest is opened
    // for change, so the picked order replaces its number; a row already open, as after
    // "Adicionar", is used as it is.
    if (cdsPedido_Vinculo.isEmpty()) {
        cdsPedido_Vinculo.append();
        cdsPedido_Vinculo.fieldByName(QStringLiteral("ID_Pedido_Compra"))->setAsInteger(ID_Pedido_Compra);
    } else if (cdsPedido_Vinculo.state() == vx::DataSetState::Browse) {
        cdsPedido_Vinculo.edit();
    }
    cdsPedido_Vinculo.fieldByName(QStringLiteral("ID_Pedido_Venda"))->setAsInteger(pedido);
    Validar_Pedido_Venda();
}

// The sales order of the current row must exist and be approved; otherwise the row goes.
void TfrmCO_Relacionamento_PC_PV::Validar_Pedido_Venda()
{
    // Kept apart from the field because the cancel below may restore the field's former value, and
    // the two are then compared.
    const qint64 pedido = cdsPedido_Vinculo.fieldByName(QStringLiteral("ID_Pedido_Venda"))->asInteger();
    bool valido = false;
    try {
        // Existence and status are tested in one query: an order with status 9 and a known third
        // party gives a row, while an order with another status, or one that does not exist, gives
        // none.
        const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_Geral(
            QStringLiteral("Select Distinct B.ID_Pedido_Venda, B.Data_Emissao_PV, B.ID_Terceiro, C.Razao_Social"
                           "  From VD_Pedido B, PG_Terceiro C  Where C.ID_Terceiro = B.ID_Terceiro    and B.ID_Pedido_Venda = %1"
                           "    and B.ID_Status_Pedido_Venda = %2")
                .arg(vx::sqlNumber(pedido))
                .arg(kPV_Status_Aprovado));
        valido = !linha.isEmpty();
    } catch (const std::exception &) {
        valido = false; // a failure of the check counts as an order that cannot be linked
    }
    if (valido) {
        // Accepts the row into the local dataset only; it reaches the server with applyUpdates.
        cdsPedido_Vinculo.post();
        return;
    }
    vx::information(QStringLiteral("Pedido Inválido!"));
    // Undoes the unposted change: a row just added disappears, and a changed row gets its former
    // order back. If order 100 was being replaced by 200 and 200 is refused, the row shows 100
    // again and stays. If the row already held 200 and 200 was picked again, cancelling still
    // leaves 200, so the test below matches and the row is deleted.
    cdsPedido_Vinculo.cancel();
    if (!cdsPedido_Vinculo.isEmpty() && cdsPedido_Vinculo.fieldByName(QStringLiteral("ID_Pedido_Venda"))->asInteger() == pedido)
        cdsPedido_Vinculo.deleteRecord();
}

void TfrmCO_Relacionamento_PC_PV::menuElimina_Pedido_VinculadoClick()
{
    if (!btnGravar->isEnabled())
        return;
    if (cdsPedido_Vinculo.isEmpty()) {
        vx::information(QStringLiteral("Não existem pedidos a serem eliminados!"));
        return;
    }
    // Removes the row from the local dataset; the server's row goes only when the changes are
    // applied.
    cdsPedido_Vinculo.deleteRecord();
}

void TfrmCO_Relacionamento_PC_PV::SalvarExecute()
{
    if (!btnGravar->isEnabled())
        return;
    // A row still open is not yet among the changes to be applied, so it is posted first.
    if (cdsPedido_Vinculo.state() != vx::DataSetState::Browse)
        cdsPedido_Vinculo.post();
    // Zero is the number of errors tolerated. On failure the method returns before the reload and
    // the change of mode, so the changes are kept and the user can correct them or cancel.
    if (cdsPedido_Vinculo.applyUpdates(0) > 0) {
        vx::information(QStringLiteral("Impossível efetuar alterações"));
        return;
    }
    FormActivate();
    Modo_Edicao(false);
}

void TfrmCO_Relacionamento_PC_PV::CancelarExecute()
{
    if (!btnCancelar->isEnabled())
        return;
    // Two steps are needed: cancel drops the row still open, and cancelUpdates then drops the
    // changes already posted. With two orders added and a third in progress, the first call
    // removes the third and the second call the other two.
    if (cdsPedido_Vinculo.state() != vx::DataSetState::Browse)
        cdsPedido_Vinculo.cancel();
    cdsPedido_Vinculo.cancelUpdates();
    Modo_Edicao(false);
}

void TfrmCO_Relacionamento_PC_PV::gridVinculosTitleClick(vx::Field *Column)
{
    // Only stored fields can be the index, so of the three columns shown a click sorts by "Pedido
    // Venda" and does nothing on the date or the customer.
    if (Column && !Column->isCalculated())
        cdsPedido_Vinculo.setIndexFieldNames(Column->fieldName());
}

// The sales order's date and customer, whatever its status now.
void TfrmCO_Relacionamento_PC_PV::Calcular_Campos(vx::ClientDataSet &Tabela)
{
    // A row just added has no sales order yet; it counts as 0 and leaves the calculated fields
    // blank without a query.
    const qint64 pedido = Tabela.fieldByName(QStringLiteral("ID_Pedido_Venda"))->isNull()
                              ? 0
                              : Tabela.fieldByName(QStringLiteral("ID_Pedido_Venda"))->asInteger();
    if (pedido <= 0)
        return;
    // Runs one query for each row calculated, so a long list costs as many trips to the server.
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_SCO(
        QStringLiteral("Select B.Data_Emissao_PV, C.Razao_Social, B.ID_Terceiro  From VD_Pedido B, PG_Terceiro C"
                       "  Where C.ID_Terceiro = B.ID_Terceiro    and B.ID_Pedido_Venda = ")
        + vx::sqlNumber(pedido));
    // No complete row means that the order or its third party was not found; the fields stay
    // blank.
    if (linha.size() < 3)
        return;
    // The values arrive as text. An empty date is skipped so that the field stays null instead of
    // being converted.
    if (!linha[0].trimmed().isEmpty())
        Tabela.fieldByName(QStringLiteral("Data_Emissao_PV"))->setAsDateTime(vx::strToDateTime(linha[0].trimmed()));
    Tabela.fieldByName(QStringLiteral("Razao_Social"))->setAsString(linha[1].trimmed());
    Tabela.fieldByName(QStringLiteral("ID_Terceiro"))->setAsInteger(vx::strToIntDef(linha[2].trimmed(), 0));
}

// Maps Ctrl+A to "Alterar", Ctrl+C and Escape to "Cancelar", and Ctrl+S, Return and Enter to
// "Confirmar". Other keys keep the dialog's own behaviour.
void TfrmCO_Relacionamento_PC_PV::keyPressEvent(QKeyEvent *event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    QToolButton *alvo = nullptr;
    if (ctrl && event->key() == Qt::Key_A)
        alvo = btnAlterar;
    else if ((ctrl && event->key() == Qt::Key_C) || event->key() == Qt::Key_Escape)
        alvo = btnCancelar;
    else if ((ctrl && event->key() == Qt::Key_S) || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        alvo = btnGravar;
    if (!alvo) {
        QDialog::keyPressEvent(event);
        return;
    }
    // The key is consumed even when its button is disabled, so QDialog never sees it. In view
    // mode, Escape finds "Cancelar" disabled: nothing happens and the window does not close, as a
    // plain QDialog would.
    event->accept();
    if (alvo->isEnabled())
        alvo->click();
}

void registerWindows_UfrmCO_Relacionamento_PC_PV()
{
    vx::registerWindow<TfrmCO_Relacionamento_PC_PV>(QStringLiteral("TfrmCO_Relacionamento_PC_PV"));
}
