/*
 * Shows, in a read-only grid, the lots that hold an active reservation for one sales order. The
 * constructor binds the dataset and declares its fields without loading anything; each time the
 * program shows the window, FormShow picks up the order's ID and reopens the dataset on a newly
 * built select. The opener hands over that ID as the property ID_Pedido_Venda_Selecionado, which
 * must be set before the window is shown.
 */
#include "client/sales/UfrmVD_Consulta_Lotes_Reservados.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/UfrmMain.h"
#include "client/stock/Inventario_Eletronico.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QShowEvent>

// Needs frmMain to exist already, since the dataset is bound to its connection.
TfrmVD_Consulta_Lotes_Reservados::TfrmVD_Consulta_Lotes_Reservados(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmVD_Consulta_Lotes_Reservados"));
    setWindowTitle(QStringLiteral("Consulta de Lotes Reservados por Pedido de Venda"));
    resize(900, 420);
    cdsVD_Pedido_Item_Entrega_Reserva.bind(frmMain->Conexao(), QStringLiteral("SVD"),
                                           QStringLiteral("dspVD_Pedido_Item_Entrega_Reserva_Grid"));
    dsVD_Pedido_Item_Entrega_Reserva.setDataSet(&cdsVD_Pedido_Item_Entrega_Reserva);
    // Together with the read-only grid below, this keeps the rows from entering edit mode by
    // typing.
    dsVD_Pedido_Item_Entrega_Reserva.setAutoEdit(false);

    using vx::FieldType;
    // The names must match the column aliases of Sentenca_SQL_Lotes_Reservados. Size 9 of the
    // first field fits six digits, a slash and two digits, as in "000123/01".
    vx::declareFields(cdsVD_Pedido_Item_Entrega_Reserva, {{"Pedido_de_Venda", "PV / Item", FieldType::String, 9},
                                                          {"Data_Entrega_Item_PV", "Entrega", FieldType::Date},
                                                          {"Numero_de_Lote", "Lote", FieldType::String, 7},
                                                          {"Descricao_Lote", "Descrição do Lote", FieldType::String},
                                                          {"Quantidade_Reservada_PV", "Qtde Reserv.", FieldType::BCD, 3},
                                                          {"Codigo_Unidade", "Unid.", FieldType::String, 3},
                                                          {"Reservado", "Reservado", FieldType::String, 3}});
    // Looked up by name, so it has to come after the declaration above.
    vx::Field *quantidade = cdsVD_Pedido_Item_Entrega_Reserva.fieldByName(QStringLiteral("Quantidade_Reservada_PV"));
    quantidade->setPrecision(18, 3);
    quantidade->setDisplayFormat(QStringLiteral("##,##0.000"));

    vx::FormBuilder form(this);
    auto linha = form.row();
    edtNumero_PV = linha.field<QLineEdit>(QStringLiteral("Pedido de Venda:"), QStringLiteral("edtNumero_PV"));
    // Display only: the order is chosen by the opener, not typed here.
    edtNumero_PV->setEnabled(false);
    edtNumero_PV->setMaximumWidth(edtNumero_PV->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 16);
    linha.stretch();
    dbgMateriais_Prontos = form.add(QStringLiteral("dbgMateriais_Prontos"), new vx::DBGrid(&dsVD_Pedido_Item_Entrega_Reserva),
                                    QStringLiteral("Lotes Reservados"));
    dbgMateriais_Prontos->setReadOnly(true);
    dbgMateriais_Prontos->setConfirmDelete(false);
    dbgMateriais_Prontos->setSelectionBehavior(QAbstractItemView::SelectRows);
}

// Spontaneous show events come from the window system, for instance when a minimised window is
// restored. They are skipped so that the query runs only when the program itself shows the window.
void TfrmVD_Consulta_Lotes_Reservados::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        vx::guarded([this] { FormShow(); });
}

// The ID is taken first because both the caption field and the select are built from it. An ID of
// 123 is displayed as 000123, the same padding the grid uses.
void TfrmVD_Consulta_Lotes_Reservados::FormShow()
{
    vx::takeProperty(this, "ID_Pedido_Venda_Selecionado", ID_Pedido_Venda_Selecionado);
    edtNumero_PV->setText(Preencher_Zeros_Esquerda(QString::number(ID_Pedido_Venda_Selecionado), 6));
    Reabrir_Tabela(cdsVD_Pedido_Item_Entrega_Reserva, Sentenca_SQL_Lotes_Reservados());
}

// The inner joins drop a reservation whose lot or product does not exist. Sorting is by column
// position (order and item, delivery date, lot), so moving columns in the select changes the order
// of the rows; the zero padding makes the first, a text, sort like numbers. The lot number is an
// SQL expression over the two named columns, not a value. The company is read from frmMain at each
// call, so the list follows the current one.
QString TfrmVD_Consulta_Lotes_Reservados::Sentenca_SQL_Lotes_Reservados() const
{
    return QStringLiteral("Select Right('000000' + Convert(varchar, R.ID_Pedido_Venda), 6) + '/'"
                          " + Right('00' + Convert(varchar, R.ID_Pedido_Venda_Item), 2) as Pedido_de_Venda,"
                          " R.Data_Entrega_Item_PV, %1 as Numero_de_Lote, L.Descricao_Lote, R.Quantidade_Reservada_PV,"
                          " P.Codigo_Unidade, Case When R.Reserva_Ativa = 'S' Then 'Sim' Else 'Não' End as Reservado"
                          "  From VD_Pedido_Item_Entrega_Reserva R"
                          "  Join CE_Lote L On L.ID_Empresa = R.ID_Empresa and L.Serie_Lote = R.Serie_Lote and L.ID_Lote = R.ID_Lote"
                          "  Left Join PG_Almoxarifado A On A.ID_Almoxarifado = R.ID_Almoxarifado"
                          "  Left Join PG_Terceiro T On T.ID_Terceiro = R.ID_Terceiro and T.ID_Empresa = R.ID_Empresa"
                          "  Join CE_Produto P On P.ID_Produto = L.ID_Produto and P.ID_Empresa = L.ID_Empresa"
                          "  Where R.ID_Empresa = %2 and R.ID_Pedido_Venda = %3 and R.Reserva_Ativa = 'S'"
                          "  Order By 1, 2, 3")
        .arg(Inventario_Eletronico::Numero_de_Lote(QStringLiteral("R.Serie_Lote"), QStringLiteral("R.ID_Lote")),
             vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ID_Pedido_Venda_Selecionado));
}

// Until this has run, the window cannot be found in the registry under its class name.
void registerWindows_UfrmVD_Consulta_Lotes_Reservados()
{
    vx::registerWindow<TfrmVD_Consulta_Lotes_Reservados>(QStringLiteral("TfrmVD_Consulta_Lotes_Reservados"));
}
