/*
 * Loads the earlier prices of one order item when the dialog first appears and lists them in a
 * read-only grid. The caller constructs the window, sets the two keys and only then shows it;
 * showEvent passes on to FormShow once, and FormShow builds the select, opens the dataset and
 * borrows labels and masks from the filter window's Formatar_Campos. Changing the keys after the
 * first showing does not reload the rows by itself.
 */
#include "client/sales/UfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid_Item.h"

#include "client/sales/UfrmVD_Gerenciamento_de_Carteira_de_Pedidos.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Application.h"

#include <QShowEvent>

TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid_Item::TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid_Item(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid_Item"));
    setWindowTitle(QStringLiteral("Pedido de Venda em Aberto por Item"));
    resize(1180, 360);
    cdsVD_Pedido_Item.bind(frmMain->Conexao(), QStringLiteral("SVD"), QStringLiteral("dspVD_Pedido_Item"));
    // The grid is created on a dataset that is still closed; its rows arrive when FormShow opens
    // it.
    dsVD_Pedido_Item.setDataSet(&cdsVD_Pedido_Item);

    vx::FormBuilder form(this);
    DBGAlteracoes = form.add(QStringLiteral("DBGAlteracoes"), new vx::DBGrid(&dsVD_Pedido_Item), QStringLiteral("Alterações de Preço"));
    DBGAlteracoes->setReadOnly(true);
    DBGAlteracoes->setColumns({
        {QStringLiteral("PV_Numero_Item"), QStringLiteral("PV")},
        {QStringLiteral("Descricao_Material_PV"), QStringLiteral("Material")},
        {QStringLiteral("Data_Emissao_PV"), QStringLiteral("Emissão PV")},
        {QStringLiteral("Quantidade_Pendente"), QStringLiteral("Qtd. Pendente")},
        {QStringLiteral("Qtde_Pronta"), QStringLiteral("Qtd. Pronta")},
        {QStringLiteral("Valor_Unitario_Item_PV"), QStringLiteral("Valor Unitário")},
        {QStringLiteral("Valor_Unitario_Anterior"), QStringLiteral("Valor Anterior")},
        {QStringLiteral("Data_da_Alteracao"), QStringLiteral("Alteração")},
    });
    // Captures nothing: the static sort works from the clicked field alone.
    DBGAlteracoes->onTitleClick = [](vx::Field *f) { vx::DBGrid::sortByField(f); };
}

// Joins the item to its snapshots, drops those with the current price and groups the rest by
// price, taking the earliest snapshot time of each group. With snapshots at 10, 12 and 10 and a
// current price of 15, the result is two rows: 10, dated by the first snapshot, and 12, dated by
// the second. An item whose price never differed gives an empty grid, and a snapshot with a null
// price drops out because the comparison is not true.
QString TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid_Item::Sentenca_Alteracoes_de_Preco(int ID_Pedido_Venda, int ID_Pedido_Venda_Item)
{
    // These quantities are for the whole item: the reservations are summed over all its
    // deliveries, and the pending figure does not subtract them. With 100 ordered, 30 delivered
    // and 20 ready it is 70, where the portfolio's formula gives 50. A column added outside an
    // aggregate must also go into the Group By.
    return QStringLiteral(
               "Select D.Nome_Fantasia_Empresa, E.Nome_Fantasia,"
               " Cast(B.ID_Pedido_Venda as varchar(10)) + '/' + Right('0' + Cast(B.ID_Pedido_Venda_Item as varchar(10)), 2)"
               " as PV_Numero_Item,"
               " C.Data_Emissao_PV, B.Qtde_Total_Pedida_Item_PV, B.Qtde_Total_Atendida_Item_PV,"
               " Cast(IsNull(B.Qtde_Total_Pedida_Item_PV, 0) - IsNull(B.Qtde_Total_Atendida_Item_PV, 0) as decimal(18,3))"
               " as Quantidade_Pendente,"
               " B.Descricao_Material_PV, B.Valor_Unitario_Item_PV,"
               " IsNull((Select Sum(R.Quantidade_Reservada_PV) From VD_Pedido_Item_Entrega_Reserva R"
               " Where R.ID_Pedido_Venda = B.ID_Pedido_Venda and R.ID_Pedido_Venda_Item = B.ID_Pedido_Venda_Item"
               " and R.Reserva_Ativa = 'S' and R.Reserva_Confirm = 'S'), 0) as Qtde_Pronta,"
               " S.Valor_Unitario_Item_PV as Valor_Unitario_Anterior, Min(S.Incl_SS_VD_Pedido_Item) as Data_da_Alteracao"
               " From VD_Pedido_Item B"
               " Inner Join VD_Pedido C On C.ID_Pedido_Venda = B.ID_Pedido_Venda"
               " Inner Join PG_Empresa D On D.ID_Empresa = C.ID_Empresa"
               " Inner Join PG_Terceiro E On E.ID_Terceiro = C.ID_Terceiro"
               " Inner Join SnapShot_VD_Pedido_Item S On S.ID_Pedido_Venda = B.ID_Pedido_Venda"
               " and S.ID_Pedido_Venda_Item = B.ID_Pedido_Venda_Item"
               " Where B.ID_Pedido_Venda = %1 and B.ID_Pedido_Venda_Item = %2"
               " and B.ID_Status_Pedido_Item = 1 and C.ID_Status_Pedido_Venda = 9"
               " and S.Valor_Unitario_Item_PV <> B.Valor_Unitario_Item_PV"
               " Group By D.Nome_Fantasia_Empresa, E.Nome_Fantasia, B.ID_Pedido_Venda, B.ID_Pedido_Venda_Item, C.Data_Emissao_PV,"
               " B.Qtde_Total_Pedida_Item_PV, B.Qtde_Total_Atendida_Item_PV, B.Descricao_Material_PV, B.Valor_Unitario_Item_PV,"
               " S.Valor_Unitario_Item_PV"
               " Order By D.Nome_Fantasia_Empresa, E.Nome_Fantasia, B.ID_Pedido_Venda, B.ID_Pedido_Venda_Item, Data_da_Alteracao")
        .arg(vx::sqlNumber(ID_Pedido_Venda), vx::sqlNumber(ID_Pedido_Venda_Item));
}

void TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid_Item::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Qt sends a show event each time the window appears again, for example after being minimised;
    // the flag keeps the query to the first.
    if (shown_)
        return;
    // Set before loading, so a load that fails is not repeated by the next show event.
    shown_ = true;
    // Loading can fail at the server, and Qt does not support exceptions leaving an event handler,
    // hence the wrapper.
    vx::guarded([this] { FormShow(); });
}

void TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid_Item::FormShow()
{
    Mensagem_Aguarde aguarde;
    cdsVD_Pedido_Item.close();
    cdsVD_Pedido_Item.setCommandText(Sentenca_Alteracoes_de_Preco(ID_Pedido_Venda, ID_Pedido_Venda_Item));
    cdsVD_Pedido_Item.open();
    // Must follow open(): a field that does not exist yet is silently skipped by the formatter and
    // would keep its default label and mask.
    TfrmVD_Gerenciamento_de_Carteira_de_Pedidos::Formatar_Campos(cdsVD_Pedido_Item);
}
