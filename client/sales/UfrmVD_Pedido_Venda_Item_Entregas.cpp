// The item window's box "Datas de Entrega": the item's delivery dates with their quantities,
// split by the order's issuer in an edit mode of the box, the factory's confirmation and the
// seller's final confirmation of a date, the cancellation of a confirmation, and the lot
// reservations and history of the dates (docs/sales.md).

#include "client/sales/UfrmVD_Pedido_Venda_Item.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>

namespace {

using FTE = vx::FieldType;

constexpr int kEntregaTipoComNotas = 10; // an order type with invoices: no reservations
// The limit itself is allowed: a date 300 days from today passes and one of 301 days is refused.
constexpr int kEntregaDiasFuturo = 300;  // how far ahead a delivery date may be

// Shared by the two menu actions that make and cancel a confirmation, which ask for the same
// right.
const QString kEntregaSemAcessoConfirmacao = QStringLiteral("Alteração de datas de entrega não permitida para o usuário atual.");
const QString kEntregaPecas =
    QStringLiteral("Quando informado Qtde. de Peças, não é permitido informar mais de uma Data de Entrega para o Item do PV!");

// The date as the command texts carry it: day/month/year, the time only when not midnight.
QString entregaTextoData(const QDate &data)
{
    return vx::dateTimeToStr(QDateTime(data, QTime(0, 0)));
}

} // namespace

// ---- The box ----

void TfrmVD_Pedido_Venda_Item::Criar_Quadro_Entregas()
{
    // Prepares the dataset's fields and handlers first, then the grid, the buttons and the menu.
    // The closing call to Habilitar_Edicao_Datas_Entrega uses those widgets without a test, so it
    // has to stay at the end.
    vx::ClientDataSet &ds = cdsVD_Pedido_Item_Entrega;
    // These fields get no grid column, yet the code reads several of them by name: the
    // confirmation marks drive the date lock and the buttons, and the status with its responsible
    // user drives the row colours.
    vx::declareFields(ds, {{"Entrega_Confirmada", "Entrega Confirmada", FTE::String, 1, vx::Hidden},
                           {"Data_Confirmacao", "Data da Confirmação", FTE::DateTime, 0, vx::Hidden},
                           {"ID_Resp_Confirmacao", "Resp. Confirmação", FTE::Integer, 0, vx::Hidden},
                           {"Aguardando_Confirmacao_Final", "Aguardando Confirmação Final", FTE::String, 1, vx::Hidden},
                           {"Data_Confirmacao_Final", "Data Confirmação Final", FTE::DateTime, 0, vx::Hidden},
                           {"ID_Status_PV_Item_Entrega", "Status", FTE::Integer, 0, vx::Hidden},
                           {"Situacao_PV_Item_Entrega", "Situação", FTE::String, 50, vx::Hidden},
                           {"ID_Resp_Liquid_Cancelamento", "Resp. Liquidação/Cancelamento", FTE::Integer, 0, vx::Hidden},
                           {"Data_Liquidacao_Cancelamento", "Data Liquidação/Cancelamento", FTE::DateTime, 0, vx::Hidden}});
    ds.addCalculatedField(QStringLiteral("Confirmada"), FTE::String, 3)->setDisplayLabel(QStringLiteral("Conf."));
    // The grid shows this derived text instead of the stored letter. Only S gives Sim; N, null or
    // another value gives Não.
    ds.onCalcFields = [](vx::ClientDataSet &d) {
        d.fieldByName(QStringLiteral("Confirmada"))
            ->setAsString(d.fieldByName(QStringLiteral("Entrega_Confirmada"))->asString() == QLatin1String("S") ? QStringLiteral("Sim")
                                                                                                                : QStringLiteral("Não"));
    };
    for (const char *nome : {"Data_Entrega_Item_PV", "Data_Para_Entrega"})
        ds.fieldByName(QString::fromLatin1(nome))->setEditMask(QStringLiteral("!99/99/9999;1;_"));
    // Order, item and date identify a delivery row in the queries of this box, so a row must not
    // be saved without them.
    for (const char *nome : {"ID_Pedido_Venda", "ID_Pedido_Venda_Item", "Data_Entrega_Item_PV", "Quantidade_Pedida_Item_PV"})
        ds.fieldByName(QString::fromLatin1(nome))->setRequired(true);
    // The thousands key of the keypad types the decimal separator.
    for (const char *nome : {"Quantidade_Pedida_Item_PV", "Quantidade_Atendida_Item_PV"})
        ds.fieldByName(QString::fromLatin1(nome))->onSetText = [](vx::Field &f, const QString &texto) {
            f.setAsString(QString(texto).replace(QLatin1Char('.'), QLatin1Char(',')));
        };
    // The date is left for the user to type. Status 1 makes the new row active, the state
    // Retornar_Status_da_Entrega must report before a date can be changed, and N in both marks
    // says that no confirmation has begun.
    ds.onNewRecord = [this](vx::ClientDataSet &d) {
        d.fieldByName(QStringLiteral("ID_Pedido_Venda"))->setAsInteger(ID_Pedido_Venda);
        d.fieldByName(QStringLiteral("ID_Pedido_Venda_Item"))->setAsInteger(Inteiro_do_Campo("ID_Pedido_Venda_Item"));
        d.fieldByName(QStringLiteral("Quantidade_Pedida_Item_PV"))->setAsDecimal(vx::Decimal());
        d.fieldByName(QStringLiteral("Quantidade_Atendida_Item_PV"))->setAsDecimal(vx::Decimal());
        d.fieldByName(QStringLiteral("Entrega_Confirmada"))->setAsString(QStringLiteral("N"));
        d.fieldByName(QStringLiteral("Aguardando_Confirmacao_Final"))->setAsString(QStringLiteral("N"));
        d.fieldByName(QStringLiteral("ID_Status_PV_Item_Entrega"))->setAsInteger(1);
    };
    // A date typed while the box edits is also the date for delivery.
    ds.fieldByName(QStringLiteral("Data_Entrega_Item_PV"))->onChange = [this](vx::Field &f) {
        // The flag limits the copy to the box's edit mode, so setting the date at other times
        // leaves Data_Para_Entrega alone. An emptied or invalid date is not copied, and the
        // earlier value stays.
        if (Editando_Datas_Entrega_ && !f.isNull() && f.asDate().isValid())
            cdsVD_Pedido_Item_Entrega.fieldByName(QStringLiteral("Data_Para_Entrega"))->setAsDate(f.asDate());
    };

    dbgrEntregas->setColumns({{QStringLiteral("Data_Entrega_Item_PV"), QStringLiteral("Data")},
                              {QStringLiteral("Quantidade_Pedida_Item_PV")},
                              {QStringLiteral("Confirmada"), QStringLiteral("Conf."), 0, true, {}, {}, true},
                              {QStringLiteral("Data_Para_Entrega"), {}, 0, true, {}, {}, true},
                              {QStringLiteral("Quantidade_Atendida_Item_PV"), {}, 0, true, {}, {}, true}});
    dbgrEntregas->onTitleClick = [](vx::Field *f) { vx::DBGrid::sortByField(f); };
    // Cancelled dates grey; liquidated ones aqua when the administrator (user 1) liquidated
    // them, light green when another user did.
    dbgrEntregas->onCellStyle = [this](const vx::DBGridCell &cell, vx::DBGridCellStyle &estilo) {
        // Read by the row being painted, not from the dataset's current record, since the grid
        // paints rows the cursor is not on.
        const vx::Value status = dbgrEntregas->valueAt(cell.row, QStringLiteral("ID_Status_PV_Item_Entrega"));
        if (status.isNull())
            return;
        if (status.toInt() == 3) {
            estilo.background = QColor(Qt::gray);
        } else if (status.toInt() == 2) {
            // In status 2, user 1 gives aqua and user 7 gives light green. With no responsible
            // user, or a number below 1, the row keeps its normal background.
            const vx::Value resp = dbgrEntregas->valueAt(cell.row, QStringLiteral("ID_Resp_Liquid_Cancelamento"));
            if (!resp.isNull() && resp.toInt() == 1)
                estilo.background = QColor(Qt::cyan);
            else if (!resp.isNull() && resp.toInt() > 1)
                estilo.background = QColor(128, 255, 128);
        }
    };

    // The box's toolbar above the grid, the two buttons below it.
    auto *caixa = static_cast<QBoxLayout *>(gbEntregas->layout());
    vx::FormBuilder quadro(gbEntregas);
    vx::ToolBarBuilder barra = quadro.toolBar(QStringLiteral("tbEntregas"));
    tbEntregas = barra.widget();
    // The toolbar is moved to index 0 to stand above the grid; removing it from the layout does
    // not delete it. The cast above needs the group box to have a box layout.
    caixa->removeWidget(tbEntregas);
    caixa->insertWidget(0, tbEntregas);
    btnExcluir_Entrega = barra.button(QStringLiteral("btnExcluir_Entrega"), QStringLiteral("excluir"), QStringLiteral("Excluir"),
                                      [this] { btnExcluir_EntregaClick(); });
    btnAlterar_Entrega = barra.button(QStringLiteral("btnAlterar_Entrega"), QStringLiteral("alterar"), QStringLiteral("Alterar"),
                                      [this] { btnAlterar_EntregaClick(); });
    btnConfirmar_Entrega = barra.button(QStringLiteral("btnConfirmar_Entrega"), QStringLiteral("confirmar"), QStringLiteral("Confirmar"),
                                        [this] { btnConfirmar_EntregaClick(); });
    btnCancelar_Entrega = barra.button(QStringLiteral("btnCancelar_Entrega"), QStringLiteral("cancelar"), QStringLiteral("Cancelar"),
                                       [this] { btnCancelar_EntregaClick(); });
    btnReservar = barra.button(QStringLiteral("btnReservar"), QStringLiteral("reserva"), QStringLiteral("Reservar"),
                               [this] { btnReservarClick(); });
    // Who liquidated or cancelled a date.
    btnResp_Cancelamento_Entrega = barra.button(QStringLiteral("btnResp_Cancelamento_Entrega"), QStringLiteral("pessoa"),
                                                QStringLiteral("Responsável Cancelamento"), [this] { btnResp_Cancelamento_EntregaClick(); });
    auto baixo = quadro.row();
    btnConfirmar_Data_Entrega = baixo.button(QStringLiteral("btnConfirmar_Data_Entrega"), QStringLiteral("Confirmar Data de Entrega"),
                                             [this] { btnConfirmar_Data_EntregaClick(); });
    btnHistorico_Datas_Entrega = baixo.button(QStringLiteral("btnHistorico_Datas_Entrega"), QStringLiteral("Histórico"),
                                              [this] { btnHistorico_Datas_EntregaClick(); });
    vx::setHint(btnHistorico_Datas_Entrega, QStringLiteral("Histórico das Modificações nas Datas de Entrega dos Itens"));
    baixo.stretch();
    // Hidden until the scroll handler finds a date that awaits the final confirmation and a user
    // entitled to give it.
    btnConfirmar_Data_Entrega->setVisible(false);

    // The grid's pop-up menu (liquidation, cancellation, situation and date for delivery in
    // UfrmVD_Pedido_Venda_Item_Liquidacao.cpp).
    pmEntregas = vx::named(new QMenu(this), QStringLiteral("pmEntregas"));
    // The object name is set together with the caption, so an action can be found by name even if
    // its text changes.
    const auto acao = [this](const char *nome, const QString &texto) {
        QAction *a = pmEntregas->addAction(texto);
        a->setObjectName(QString::fromLatin1(nome));
        return a;
    };
    mniEfetuar_Confirmacao = acao("mniEfetuar_Confirmacao", QStringLiteral("Efetuar Confirmação da Data de Entrega"));
    mniCancelar_Confirmacao = acao("mniCancelar_Confirmacao", QStringLiteral("Efetuar Cancelamento da Confirmação da Data de Entrega"));
    mniModificar_Situacao = acao("mniModificar_Situacao", QStringLiteral("Modificar Situação"));
    mniLiquidar_Data_Entrega = acao("mniLiquidar_Data_Entrega", QStringLiteral("&Liquidar Data de Entrega"));
    mniCancelar_Data_Entrega = acao("mniCancelar_Data_Entrega", QStringLiteral("Cancelar Data de Entrega"));
    mniAlterar_Data_para_Entrega = acao("mniAlterar_Data_para_Entrega", QStringLiteral("Alterar Data para Entrega"));
    // Inside this lambda acao is the member function passed in, not the menu helper above. It is
    // captured by value because the connection outlives this method.
    const auto ligar = [this](QAction *a, void (TfrmVD_Pedido_Venda_Item::*acao)()) {
        QObject::connect(a, &QAction::triggered, this, [this, acao] { vx::guarded([this, acao] { (this->*acao)(); }); });
    };
    ligar(mniEfetuar_Confirmacao, &TfrmVD_Pedido_Venda_Item::mniEfetuar_ConfirmacaoClick);
    ligar(mniCancelar_Confirmacao, &TfrmVD_Pedido_Venda_Item::mniCancelar_ConfirmacaoClick);
    ligar(mniModificar_Situacao, &TfrmVD_Pedido_Venda_Item::mniModificar_SituacaoClick);
    ligar(mniLiquidar_Data_Entrega, &TfrmVD_Pedido_Venda_Item::mniLiquidar_Data_EntregaClick);
    ligar(mniCancelar_Data_Entrega, &TfrmVD_Pedido_Venda_Item::mniCancelar_Data_EntregaClick);
    ligar(mniAlterar_Data_para_Entrega, &TfrmVD_Pedido_Venda_Item::mniAlterar_Data_para_EntregaClick);
    dbgrEntregas->setContextMenuPolicy(Qt::CustomContextMenu);
    // Qt reports the point in viewport coordinates for a scrolling view, hence the mapping from
    // the viewport.
    QObject::connect(dbgrEntregas, &QWidget::customContextMenuRequested, this,
                     [this](const QPoint &p) { pmEntregas->popup(dbgrEntregas->viewport()->mapToGlobal(p)); });
    Habilitar_Edicao_Datas_Entrega(false);
}

// Switches the box between browsing and editing. Like its counterpart for the lengths, it changes
// flags and widgets but no data, so pending rows must be sent or dropped by the caller.
void TfrmVD_Pedido_Venda_Item::Habilitar_Edicao_Datas_Entrega(bool Editando)
{
    Editando_Datas_Entrega_ = Editando;
    dbgrEntregas->setReadOnly(!Editando);
    dbgrEntregas->setSelectionBehavior(Editando ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    dsVD_Pedido_Item_Entrega.setAutoEdit(Editando);
    for (QWidget *w : {static_cast<QWidget *>(btnExcluir_Entrega), static_cast<QWidget *>(btnAlterar_Entrega)})
        w->setEnabled(!Editando);
    // This looks at the mode alone. The scroll handler is stricter and also disables the action on
    // a row that awaits the final confirmation.
    mniEfetuar_Confirmacao->setEnabled(!Editando);
    for (QAction *a : {mniModificar_Situacao, mniLiquidar_Data_Entrega, mniCancelar_Data_Entrega, mniAlterar_Data_para_Entrega})
        a->setEnabled(!Editando);
    btnResp_Cancelamento_Entrega->setEnabled(!Editando);
    btnConfirmar_Entrega->setEnabled(Editando);
    btnCancelar_Entrega->setEnabled(Editando);
    // A reservation belongs to a saved date, so the button needs at least one row and no edit
    // under way.
    btnReservar->setEnabled(!Editando && cdsVD_Pedido_Item_Entrega.active() && !cdsVD_Pedido_Item_Entrega.isEmpty());
    // The item stays where it is while its dates are edited.
    Too_padrao->setEnabled(!Editando);
    DBGPadrao->setEnabled(!Editando);
    // Disabling the lengths here, as their box disables this one, keeps a date from being changed
    // while its lengths are in edit.
    gbComprimentos->setEnabled(!Editando && Existe_Pedido_com_Itens());
    // The mode change can leave the cursor on another kind of row, so the lock is worked out
    // again.
    Travar_Data_Entrega_Confirmada();
}

// A confirmed date keeps its date: the date column is read-only on its row.
void TfrmVD_Pedido_Venda_Item::Travar_Data_Entrega_Confirmada()
{
    // The lock sits on the field and so applies to the whole column, not to one row. It must be
    // set again whenever the cursor moves: going from a confirmed date to an unconfirmed one has
    // to release it. An empty or closed dataset leaves the column open.
    vx::ClientDataSet &ds = cdsVD_Pedido_Item_Entrega;
    const bool confirmada = ds.active() && !ds.isEmpty()
                            && ds.fieldByName(QStringLiteral("Entrega_Confirmada"))->asString() == QLatin1String("S");
    ds.fieldByName(QStringLiteral("Data_Entrega_Item_PV"))->setReadOnly(confirmada);
}

// ---- Reading ----

// The item's delivery dates, reopened whenever the window moves to another item.
void TfrmVD_Pedido_Venda_Item::Abrir_Entregas_do_Item()
{
    // Sorted by date, so the first row is the item's earliest delivery. It reads the item under
    // the cursor of the items' dataset, which must therefore already be on the right row.
    Reabrir_Tabela(cdsVD_Pedido_Item_Entrega,
                   QStringLiteral("Select *  From VD_Pedido_Item_Entrega  Where ID_Pedido_Venda = %1    and ID_Pedido_Venda_Item = %2"
                                  "  Order By Data_Entrega_Item_PV")
                       .arg(vx::sqlNumber(ID_Pedido_Venda), vx::sqlNumber(Inteiro_do_Campo("ID_Pedido_Venda_Item"))));
}

// Reopens the dates and puts the cursor back on the given one. With rows for days 1, 8 and 15,
// asking for 8 stops on the second row; asking for 9 runs to the end and falls back to the first.
// An invalid date skips the search.
void TfrmVD_Pedido_Venda_Item::Reler_Entregas(const QDate &Posicionar_em)
{
    Abrir_Entregas_do_Item();
    vx::ClientDataSet &ds = cdsVD_Pedido_Item_Entrega;
    if (Posicionar_em.isValid()) {
        // Raised so that the scroll handler returns at once during the search. Otherwise each step
        // would reload the lengths from the server.
        Percorrendo_Entregas_ = true;
        // The body is empty on purpose: the condition does the search and next() moves the cursor.
        for (ds.first(); !ds.eof() && Data_da_Entrega_Atual() != Posicionar_em; ds.next()) {
        }
        if (ds.eof())
            ds.first();
        Percorrendo_Entregas_ = false;
    }
    // Called by hand because the search silenced it, so the lengths, the lock and the buttons are
    // brought up to date once, for the final row.
    cdsVD_Pedido_Item_EntregaAfterScroll();
}

// An invalid QDate stands for no current date, whether the dataset is closed, empty or on a row
// whose date is not filled in. Callers test isValid before they build a query with it.
QDate TfrmVD_Pedido_Venda_Item::Data_da_Entrega_Atual() const
{
    const vx::ClientDataSet &ds = cdsVD_Pedido_Item_Entrega;
    if (!ds.active() || ds.isEmpty())
        return {};
    const vx::Field *data = ds.fieldByName(QStringLiteral("Data_Entrega_Item_PV"));
    return data->isNull() ? QDate() : data->asDate();
}

// The row's lengths, the date lock and what the row offers.
void TfrmVD_Pedido_Venda_Item::cdsVD_Pedido_Item_EntregaAfterScroll()
{
    // Code that walks the rows raises this flag and has to lower it again; while it is up, the box
    // does not follow the cursor.
    if (Percorrendo_Entregas_)
        return;
    vx::ClientDataSet &ds = cdsVD_Pedido_Item_Entrega;
    const bool linha = ds.active() && !ds.isEmpty();
    Travar_Data_Entrega_Confirmada();
    // The test for a row comes first, so the field is not read on a closed or empty dataset.
    const bool aguardando = linha && ds.fieldByName(QStringLiteral("Aguardando_Confirmacao_Final"))->asString() == QLatin1String("S");
    // The check of the user asks the server, so it runs only when the date is awaiting
    // confirmation.
    btnConfirmar_Data_Entrega->setVisible(aguardando && Verificar_Responsavel_ou_Representante_do_PV());
    btnReservar->setEnabled(linha && !Editando_Datas_Entrega_);
    mniEfetuar_Confirmacao->setEnabled(!aguardando && !Editando_Datas_Entrega_);
    // The lengths belong to the date, so a move to another date loads another set.
    Reabrir_Comprimentos();
}

// Covers both boxes, and for each of them the mode flag, a row in edit and changes posted but not
// sent. One of these is enough to return true. The change and delete buttons of both boxes ask it
// before they act, so one box's unsaved work stops the other.
bool TfrmVD_Pedido_Venda_Item::Entregas_ou_Comprimentos_em_Edicao() const
{
    return Editando_Datas_Entrega_ || cdsVD_Pedido_Item_Entrega.isEditing() || cdsVD_Pedido_Item_Entrega.changeCount() > 0
           || Editando_Comprimentos_ || cdsVD_Pedido_Item_Comprimento.isEditing() || cdsVD_Pedido_Item_Comprimento.changeCount() > 0;
}

// Asks the server rather than the open dataset, so a status changed since the rows were read is
// noticed. Without a current date it returns 0, which callers that require 1 take as not active.
int TfrmVD_Pedido_Venda_Item::Retornar_Status_da_Entrega()
{
    const QDate data = Data_da_Entrega_Atual();
    if (!data.isValid())
        return 0;
    return Inteiro_do_Servidor(QStringLiteral("Select ID_Status_PV_Item_Entrega  From VD_Pedido_Item_Entrega  Where ID_Pedido_Venda = %1"
                                              "    and ID_Pedido_Venda_Item = %2    and Data_Entrega_Item_PV = %3")
                                   .arg(vx::sqlNumber(ID_Pedido_Venda), vx::sqlNumber(Inteiro_do_Campo("ID_Pedido_Venda_Item")),
                                        vx::sqlDate(data)));
}

// The active reservations of the current row's date.
vx::Decimal TfrmVD_Pedido_Venda_Item::Retornar_Quantidade_Reservada_da_Entrega()
{
    // Sums the reservations marked active for this date. A date without any gives 0 rather than
    // null, through IsNull in the query, so the result can be compared directly.
    const QDate data = Data_da_Entrega_Atual();
    if (!data.isValid())
        return {};
    return vx::strToDecimalDef(
        Select_Generico_Valor_Geral(
            QStringLiteral("Select IsNull(Sum(Quantidade_Reservada_PV), 0)  From VD_Pedido_Item_Entrega_Reserva  Where ID_Pedido_Venda = %1"
                           "    and ID_Pedido_Venda_Item = %2    and Data_Entrega_Item_PV = %3    and Reserva_Ativa = 'S'")
                .arg(vx::sqlNumber(ID_Pedido_Venda), vx::sqlNumber(Inteiro_do_Campo("ID_Pedido_Venda_Item")), vx::sqlDate(data)))
            .trimmed());
}

// The closing check.
bool TfrmVD_Pedido_Venda_Item::Verificar_Total_das_Entregas()
{
    // The same check as below, with the message turned on.
    return Verificar_Total_das_Entregas(true);
}

// True when every item of the order has its total spread over its delivery dates.
bool TfrmVD_Pedido_Venda_Item::Verificar_Total_das_Entregas(bool Avisar)
{
    // Counts the items out of balance in the saved rows, so edits still pending here are not seen.
    // An item of 100 with dates of 60 and 30 counts; one of 100 with 60 and 40 does not. Nulls and
    // missing dates count as 0, so an item with total 0 and no dates is in balance.
    const int diferentes = Inteiro_do_Servidor(
        QStringLiteral("Select Count(*)  From VD_Pedido_Item I  Where I.ID_Pedido_Venda = %1"
                       "    and IsNull(I.Qtde_Total_Pedida_Item_PV, 0) <> IsNull((Select Sum(IsNull(E.Quantidade_Pedida_Item_PV, 0))"
                       "  From VD_Pedido_Item_Entrega E  Where E.ID_Pedido_Venda = I.ID_Pedido_Venda"
                       "    and E.ID_Pedido_Venda_Item = I.ID_Pedido_Venda_Item), 0)")
            .arg(vx::sqlNumber(ID_Pedido_Venda)));
    if (diferentes == 0)
        return true;
    if (Avisar)
        vx::information(QStringLiteral("Quantidade Total das Entregas deve ser igual à\rQuantidade Total do Item do Pedido de Venda!"));
    return false;
}

bool TfrmVD_Pedido_Venda_Item::Verificar_Aguardando_Confirmacao_Final(int Pedido, int Item, const QDate &Data)
{
    // Reads the mark from the server, since it may have changed after the grid was loaded.
    // Whatever is not S counts as not awaiting.
    return Select_Generico_Valor_SVD(QStringLiteral("Select Aguardando_Confirmacao_Final  From VD_Pedido_Item_Entrega  Where ID_Pedido_Venda = %1"
                                                    "    and ID_Pedido_Venda_Item = %2    and Data_Entrega_Item_PV = %3")
                                         .arg(vx::sqlNumber(Pedido), vx::sqlNumber(Item), vx::sqlDate(Data)))
               .trimmed()
           == QLatin1String("S");
}

// The order's issuer, or a user who represents the order: one of his linked representatives,
// or else his own (a user who is no representative represents no order).
bool TfrmVD_Pedido_Venda_Item::Verificar_Responsavel_ou_Representante_do_PV()
{
    // Both ids come in one query, so the issuer and the representative belong to the same reading
    // of the order.
    const Vetor_Dinamico_Padrao pedido = Select_Generico_Linha_SVD(
        QStringLiteral("Select ID_Responsavel_Emissao_PV, ID_Representante  From VD_Pedido  Where ID_Pedido_Venda = ")
        + vx::sqlNumber(ID_Pedido_Venda));
    if (pedido.size() < 2)
        return false;
    if (vx::strToIntDef(pedido[0].trimmed(), 0) == frmMain->Entidade_Atual)
        return true;
    const qint64 representante = vx::strToIntDef(pedido[1].trimmed(), 0);
    // An order without a representative ends here; otherwise its 0 could match a user whose own
    // representative id is also 0.
    if (representante <= 0)
        return false;
    const QString vinculados = frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual.trimmed();
    // The list is comma-separated and spaces are tolerated. With 12, 15 linked, an order of
    // representative 15 is accepted and one of 20 is refused, even if 20 is the user's own id: a
    // list that is not empty replaces the own id.
    if (!vinculados.isEmpty()) {
        for (const QString &id : vinculados.split(QLatin1Char(',')))
            if (vx::strToIntDef(id.trimmed(), 0) == representante)
                return true;
        return false;
    }
    return representante == frmMain->ID_Representante_Atual;
}

// ---- Edit, save, cancel, delete ----

bool TfrmVD_Pedido_Venda_Item::Recusar_Pecas_com_Varias_Entregas()
{
    // Returns true when it refuses, with the message already shown. An item with 4 pieces and two
    // dates is refused; the same item with one date passes, and so does one without pieces and
    // several dates. Rows added but not yet saved are in the dataset and count too.
    if (cdsVD_Pedido_Item_Entrega.recordCount() > 1 && Inteiro_do_Campo("Qtde_Pecas_Item_PV") > 0) {
        vx::information(kEntregaPecas);
        dbgrEntregas->setFocus();
        return true;
    }
    return false;
}

// The order's status rules the delivery and length boxes share for a change (with the
// message of a refusal); any status other than 1, 5 to 8, 9 and 10 is left to the caller.
bool TfrmVD_Pedido_Venda_Item::Verificar_Status_Alteracao_Entregas(int Status, bool &Outro)
{
    // Two results work together: a false return is a refusal already explained to the user, while
    // true with Outro set hands the decision back. A caller that ignored Outro would accept
    // statuses this method has not judged.
    Outro = false;
    switch (Status) {
    case 5:
    case 6:
    case 7:
    case 8:
    case 10:
        vx::information(QStringLiteral("Pedido de Venda em status que impede alteração!"));
        return false;
    case vx::domain::Status_Pedido_Venda::Aprovado:
        if (!Possui_Permissao_para_Alteracao_de_PV_Aprovados) {
            vx::information(QStringLiteral("Usuário não possui acesso para alterar Pedidos de Venda já Aprovados!"));
            return false;
        }
        return true;
    case 1:
        // An order not yet finalised belongs to its issuer; the right to change approved orders
        // does not help here.
        if (Retornar_Responsavel_Emissao_PV() != frmMain->Entidade_Atual) {
            vx::information(QStringLiteral("Somente o responsável pela inclusão do PV pode alterar itens em PV Não Finalizados!"));
            return false;
        }
        return true;
    default:
        Outro = true;
        return true;
    }
}

// Checks from the outside in (order, item, date, pieces) and enters the edit mode only at the end.
// An early return therefore leaves nothing to undo.
void TfrmVD_Pedido_Venda_Item::btnAlterar_EntregaClick()
{
    if (!Existe_Pedido_com_Itens())
        return;
    if (Editando() || Entregas_ou_Comprimentos_em_Edicao()) {
        vx::information(QStringLiteral("Uma Data de Entrega somente pode ser modificada se não existir nada em edição!"));
        return;
    }
    const int status = Retornar_Status_do_PV();
    bool outroStatus = false;
    if (!Verificar_Status_Alteracao_Entregas(status, outroStatus))
        return;
    if (outroStatus) {
        // The exception for statuses 2 to 4: a user with the right may still correct the dates
        // when the quantities do not add up. The totals are checked over the whole order, so one
        // unbalanced item opens it. In status 3 with balanced totals the change is refused.
        if (!Verificar_Total_das_Entregas(false) && frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Alterar_PV_Aprovados, false)
            && status >= 2 && status <= 4) {
            vx::information(QStringLiteral("A Alteração somente será permitida porque as quantidades distribuídas nas Datas de Entrega não "
                                           "batem com a Qtde Total do Item do PV!"));
        } else {
            vx::information(QStringLiteral("Somente é permitida a alteração de Pedidos de Venda que estejam Não Finalizados ou Aprovados!"));
            return;
        }
    }
    if (Retornar_Status_do_Item() != 1) {
        vx::information(QStringLiteral("Somente itens ativos de PV podem ser modificados!"));
        return;
    }
    vx::ClientDataSet &ds = cdsVD_Pedido_Item_Entrega;
    // An item without dates has no date status to check and goes on, so that its first date can be
    // typed.
    if (!ds.isEmpty() && Retornar_Status_da_Entrega() != 1) {
        vx::information(QStringLiteral("Somente Datas de Entrega ativas podem ser modificadas!"));
        return;
    }
    if (Recusar_Pecas_com_Varias_Entregas())
        return;
    // The grid is read-only until this call, so it comes before the row is opened. On an empty
    // item the appended row gets its keys and defaults from onNewRecord.
    Habilitar_Edicao_Datas_Entrega(true);
    if (ds.isEmpty())
        ds.append();
    else
        ds.edit();
    dbgrEntregas->setFocus();
}

// The common way back after a refused confirmation: the user returns to the first row, in edit,
// with the mode still on and the typed values kept.
void TfrmVD_Pedido_Venda_Item::Voltar_Primeira_Entrega_em_Edicao()
{
    // Lowered before first(), so that this move runs the scroll handler again and the lock and the
    // lengths match the row shown.
    Percorrendo_Entregas_ = false;
    vx::ClientDataSet &ds = cdsVD_Pedido_Item_Entrega;
    ds.first();
    if (!ds.isEmpty() && !ds.isEditing())
        ds.edit();
    dbgrEntregas->setFocus();
}

// Checks the dates and sends them. The local rules come first, then the order's status, then the
// change record of an approved order, and the rows last, so nothing is written before the checks
// have passed.
void TfrmVD_Pedido_Venda_Item::btnConfirmar_EntregaClick()
{
    if (!Editando_Datas_Entrega_)
        return;
    vx::ClientDataSet &ds = cdsVD_Pedido_Item_Entrega;
    // 1: what is being typed is posted; the walk starts on the first row.
    if (ds.isEditing())
        ds.post();
    ds.first();
    // 2: an item with pieces has one date.
    if (Recusar_Pecas_com_Varias_Entregas()) {
        Voltar_Primeira_Entrega_em_Edicao();
        return;
    }
    // 3: each row: served empty as 0, the past and far dates of active rows, the reserved
    // quantity within the row's balance, the total.
    const QDate hoje = vx::today();
    // Worked out once, so the comparison in the walk and the message below use the same day.
    const QDate limite = hoje.addDays(kEntregaDiasFuturo);
    bool passada = false;
    bool futura = false;
    vx::Decimal total;
    // Keeps the scroll handler still during the walk, which would otherwise reload the lengths on
    // each row. The date lock is not refreshed meanwhile; that does no harm because the walk
    // writes just the served quantity.
    Percorrendo_Entregas_ = true;
    // Covers the return inside the loop: a flag left up would stop the box from following the
    // cursor.
    const auto fimDoPercurso = qScopeGuard([this] { Percorrendo_Entregas_ = false; });
    for (ds.first(); !ds.eof(); ds.next()) {
        vx::Field *atendida = ds.fieldByName(QStringLiteral("Quantidade_Atendida_Item_PV"));
        if (atendida->isNull()) {
            ds.edit();
            atendida->setAsDecimal(vx::Decimal());
            ds.post();
        }
        const vx::Field *status = ds.fieldByName(QStringLiteral("ID_Status_PV_Item_Entrega"));
        const vx::Field *data = ds.fieldByName(QStringLiteral("Data_Entrega_Item_PV"));
        // A row without a status is treated as active. Liquidated and cancelled dates escape the
        // two date rules, but their quantities still count in the total.
        if ((status->isNull() || status->asInteger() == 1) && !data->isNull()) {
            // Only a date typed now is refused for being past: a date kept as it was read
            // (an old active date) may stay.
            const vx::Value lida = data->oldValue();
            // A new row has no old value, so its date counts as typed. If today is the 10th, a
            // date read as the 5th and left alone passes; the same date changed to the 7th is
            // marked as past.
            const bool digitada = lida.isNull() || data->value() != lida;
            passada = passada || (data->asDate() < hoje && digitada);
            // Unlike the past test, this one has no exception for dates kept as read: an active
            // date beyond the limit is refused even if untouched.
            futura = futura || data->asDate() > limite;
        }
        const vx::Decimal pedida = ds.fieldByName(QStringLiteral("Quantidade_Pedida_Item_PV"))->isNull()
                                       ? vx::Decimal()
                                       : ds.fieldByName(QStringLiteral("Quantidade_Pedida_Item_PV"))->asDecimal();
        // What is still to be served must cover what is reserved. With 100 ordered and 40 served,
        // a reservation of 60 passes and one of 61 is refused. Rounding both sides to three
        // decimals keeps tiny differences from deciding. The reserved quantity is asked of the
        // server for each row.
        if ((pedida - atendida->asDecimal()).round(3) < Retornar_Quantidade_Reservada_da_Entrega().round(3)) {
            vx::information(QStringLiteral("Item com Quantidade Reservada maior do que o Saldo da Quantidade Pedida"));
            Voltar_Primeira_Entrega_em_Edicao();
            return;
        }
        total = total + pedida;
    }
    // Lowered here and not left to the guard, because the moves that follow need the scroll
    // handler.
    Percorrendo_Entregas_ = false;
    // 4: the dates carry the item's whole quantity, compared exactly.
    if (total != Decimal_do_Campo("Qtde_Total_Pedida_Item_PV")) {
        // No rounding here: for an item of 100, dates of 60 and 40 pass, while 60 and 39.999 are
        // refused.
        vx::information(QStringLiteral("Total Quantidade das Entregas deve ser igual à\rQuantidade Total do Item!"));
        Voltar_Primeira_Entrega_em_Edicao();
        return;
    }
    const int statusPedido = Retornar_Status_do_PV();
    // 5, 6: no new date before today in a not finalised order, none beyond the limit.
    if (passada && statusPedido == 1) {
        vx::information(QStringLiteral("Data de Entrega informada não pode ser menor que a data atual!"));
        Voltar_Primeira_Entrega_em_Edicao();
        return;
    }
    if (futura) {
        vx::information(QStringLiteral("Data de Entrega informada não pode ser maior do que ") + limite.toString(QStringLiteral("dd/MM/yyyy"))
                        + QStringLiteral("!"));
        Voltar_Primeira_Entrega_em_Edicao();
        return;
    }
    ds.first();
    // 7: an approved order's change: the levels to approve again, its reason and its record go
    // before the rows, which the server writes only with that record.
    if (statusPedido == vx::domain::Status_Pedido_Venda::Aprovado) {
        Definir_Reaprovacoes_Necessarias();
        // The second call runs only if a reason was given. If either fails the rows are not sent,
        // and the box stays in edit with them pending.
        if (!Solicitar_Motivo_Alteracao_PV() || !Enviar_Alteracao_Pedido_Venda())
            return;
    }
    // 8: the rows go to the server.
    if (ds.applyUpdates(0) > 0) {
        // The mode stays on and the rows stay pending, so the user can try again or cancel.
        vx::information(QStringLiteral("Impossível efetuar alterações"));
        return;
    }
    // No date is passed, so the cursor is not sent back to where it was: the typed dates may have
    // changed the order of the rows.
    Reler_Entregas({});
    // Comes after the reread, so that Reservar and the date lock are judged on the saved rows.
    Habilitar_Edicao_Datas_Entrega(false);
    cdsVD_Pedido_ItemAfterScroll();
}

// Undoes the row being typed, then the posted changes. Nothing is read from the server for the
// dates: cancelUpdates restores them as they were loaded. The scroll handler is then called so
// that the lengths and buttons match the restored row.
void TfrmVD_Pedido_Venda_Item::btnCancelar_EntregaClick()
{
    vx::ClientDataSet &ds = cdsVD_Pedido_Item_Entrega;
    if (ds.isEditing())
        ds.cancel();
    ds.cancelUpdates();
    Habilitar_Edicao_Datas_Entrega(false);
    cdsVD_Pedido_Item_EntregaAfterScroll();
}

// Deletes a date on the server at once. It is stricter than deleting a length: the order must be
// in status 1 and the user must be its issuer, with no way round through a special right.
void TfrmVD_Pedido_Venda_Item::btnExcluir_EntregaClick()
{
    vx::ClientDataSet &ds = cdsVD_Pedido_Item_Entrega;
    if (!ds.active() || ds.isEmpty())
        return;
    if (Editando() || Entregas_ou_Comprimentos_em_Edicao()) {
        vx::information(QStringLiteral("Uma Data de Entrega somente pode ser excluída se nada na tela estiver em edição!"));
        return;
    }
    if (Retornar_Status_do_PV() != 1) {
        vx::information(QStringLiteral("Somente é permitida a exclusão de Datas de Entrega em Pedidos de Venda Não Finalizados"));
        return;
    }
    if (Retornar_Responsavel_Emissao_PV() != frmMain->Entidade_Atual) {
        vx::information(QStringLiteral("Somente o responsável pela inclusão pode excluir Datas de Entrega no Pedido de Venda!"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Deseja realmente excluir a Data de Entrega ") + Data_da_Entrega_Atual().toString(QStringLiteral("dd/MM/yyyy"))))
        return;
    ds.deleteRecord();
    if (ds.applyUpdates(0) > 0) {
        // Takes back the refused deletion. If it stayed pending, the change count would keep both
        // boxes blocked.
        ds.cancelUpdates();
        vx::information(QStringLiteral("Impossível efetuar alterações"));
    }
    cdsVD_Pedido_Item_EntregaAfterScroll();
}

// ---- Confirmations ----

void TfrmVD_Pedido_Venda_Item::mniEfetuar_ConfirmacaoClick()
{
    vx::ClientDataSet &ds = cdsVD_Pedido_Item_Entrega;
    if (!ds.active() || ds.isEmpty())
        return;
    if (!frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Confirmar_Datas_Entrega_PV, false)) {
        vx::information(kEntregaSemAcessoConfirmacao);
        return;
    }
    // The dataset answers this first question; the mark for the final confirmation is asked of the
    // server below, as it may have been set since the rows were read.
    if (ds.fieldByName(QStringLiteral("Entrega_Confirmada"))->asString() == QLatin1String("S")) {
        vx::information(QStringLiteral("Data já confirmada!"));
        return;
    }
    const int item = Inteiro_do_Campo("ID_Pedido_Venda_Item");
    const QDate data = Data_da_Entrega_Atual();
    if (Verificar_Aguardando_Confirmacao_Final(ID_Pedido_Venda, item, data)) {
        vx::information(QStringLiteral("Data de Entrega está aguardando a Confirmação Final do Vendedor!"));
        return;
    }
    // The window receives its key through properties, with the date as midnight of that day. The
    // property names are the contract with that window and must match what it reads.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmConfirmacao_Entregas_PV"), this, [&](QWidget &janela) {
        janela.setProperty("ID_Pedido_Venda", ID_Pedido_Venda);
        janela.setProperty("ID_Pedido_Venda_Item", item);
        janela.setProperty("Data_Entrega_Item_PV", QDateTime(data, QTime(0, 0)));
    });
    // If the date was changed in that window it is no longer found, and the cursor falls back to
    // the first row.
    Reler_Entregas(data);
}

// The seller's final confirmation of the date the factory confirmed.
void TfrmVD_Pedido_Venda_Item::btnConfirmar_Data_EntregaClick()
{
    const QDate data = Data_da_Entrega_Atual();
    if (!data.isValid())
        return;
    QDomDocument xml;
    Criar_Raiz_XML(xml, QStringLiteral("update_vd_pedido_item_entrega"));
    Adicionar_Elemento_XML(xml, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(xml, QStringLiteral("id_pedido_venda"), QString::number(ID_Pedido_Venda));
    Adicionar_Elemento_XML(xml, QStringLiteral("id_pedido_venda_item"), QString::number(Inteiro_do_Campo("ID_Pedido_Venda_Item")));
    Adicionar_Elemento_XML(xml, QStringLiteral("data_entrega_item_pv"), entregaTextoData(data));
    // The new date equals the old one: this command confirms the date without moving it.
    Adicionar_Elemento_XML(xml, QStringLiteral("nova_data_de_entrega"), entregaTextoData(data));
    Adicionar_Elemento_XML(xml, QStringLiteral("entrega_confirmada"), QStringLiteral("S"));
    // Clears the mark that makes the button visible, so once the server accepts, the reread hides
    // the button.
    Adicionar_Elemento_XML(xml, QStringLiteral("aguardando_confirmacao_final"), QStringLiteral("N"));
    Adicionar_Elemento_XML(xml, QStringLiteral("data_confirmacao_final"), vx::dateTimeToStr(vx::now()));
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SVD, xml);
    // A refusal is told as such, not as a confirmation.
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
    else
        vx::information(QStringLiteral("Confirmação Final da Data de Entrega efetuada com sucesso!"));
    // Done after a refusal too, so the grid shows what the server really holds.
    Reler_Entregas(data);
}

// Takes back a confirmation, under the same right that is needed to make one. The order and the
// item identify the row together with its date, which is read before the reread moves the cursor.
void TfrmVD_Pedido_Venda_Item::mniCancelar_ConfirmacaoClick()
{
    vx::ClientDataSet &ds = cdsVD_Pedido_Item_Entrega;
    if (!ds.active() || ds.isEmpty())
        return;
    if (!frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Confirmar_Datas_Entrega_PV, false)) {
        vx::information(kEntregaSemAcessoConfirmacao);
        return;
    }
    if (ds.fieldByName(QStringLiteral("Entrega_Confirmada"))->asString() != QLatin1String("S")) {
        vx::information(QStringLiteral("Data não está confirmada!"));
        return;
    }
    const QDate data = Data_da_Entrega_Atual();
    QDomDocument xml;
    Criar_Raiz_XML(xml, QStringLiteral("cancelar_confirmacao_da_data_entrega"));
    Adicionar_Elemento_XML(xml, QStringLiteral("id_pedido_venda"), QString::number(ID_Pedido_Venda));
    Adicionar_Elemento_XML(xml, QStringLiteral("id_pedido_venda_item"), QString::number(Inteiro_do_Campo("ID_Pedido_Venda_Item")));
    Adicionar_Elemento_XML(xml, QStringLiteral("data_entrega_item_pv"), entregaTextoData(data));
    Adicionar_Elemento_XML(xml, QStringLiteral("data_confirmacao"), vx::dateTimeToStr(vx::now()));
    // The user who cancels is sent as the responsible one, with the current time as the
    // confirmation date.
    Adicionar_Elemento_XML(xml, QStringLiteral("id_resp_confirmacao"), QString::number(frmMain->Entidade_Atual));
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SVD, xml);
    // Success has no message; after the reread the Conf. column shows the result.
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
    Reler_Entregas(data);
}

// ---- Reservations and history ----

void TfrmVD_Pedido_Venda_Item::btnReservarClick()
{
    const QDate data = Data_da_Entrega_Atual();
    if (!data.isValid())
        return;
    if (TIPO_PV == kEntregaTipoComNotas) {
        vx::information(QStringLiteral("Não é permitida a reserva de materiais para este Tipo de Pedido de Venda!"));
        return;
    }
    // The visible cancellation box is taken as the sign that the item is cancelled, so it must be
    // up to date for the current item. isHidden looks at the box's own state, not at whether its
    // parents are on screen.
    if (!gbCancelamento->isHidden()) {
        vx::information(QStringLiteral("Este Item foi Cancelado!"));
        return;
    }
    // Who may change reservations: a user with that right, or the issuer while the order is in
    // status 1. Anyone else is not turned away but gets the window read-only.
    const bool altera = frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Reservas_de_PV, false)
                        || (Retornar_Status_do_PV() == 1 && Retornar_Responsavel_Emissao_PV() == frmMain->Entidade_Atual);
    const int item = Inteiro_do_Campo("ID_Pedido_Venda_Item");
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmVD_Pedido_Venda_Item_Reserva_Grid"), this, [&](QWidget &janela) {
        janela.setProperty("ID_Pedido_Venda_Reserva_Grid", ID_Pedido_Venda);
        janela.setProperty("ID_Pedido_Venda_Item_Reserva_Grid", item);
        janela.setProperty("Data_Entrega_Item_PV", QDateTime(data, QTime(0, 0)));
        janela.setProperty("ReadOnly", !altera);
    });
}

void TfrmVD_Pedido_Venda_Item::btnHistorico_Datas_EntregaClick()
{
    // The history belongs to the item, not to one date, so an item without a current date can
    // still open it.
    if (!Existe_Pedido_com_Itens())
        return;
    const int item = Inteiro_do_Campo("ID_Pedido_Venda_Item");
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmVD_Historico_Pedido_Item"), this, [&](QWidget &janela) {
        janela.setProperty("ID_Pedido_Venda", ID_Pedido_Venda);
        janela.setProperty("ID_Pedido_Venda_Item", item);
    });
}
