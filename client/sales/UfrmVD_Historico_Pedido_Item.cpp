/*
 * Lists the stored snapshots of an order item's deliveries, oldest first, in a read-only grid. A
 * single table, kColunasHistorico, drives both the declared dataset fields and the grid columns,
 * so the two cannot disagree. The constructor only prepares them; each time the program shows the
 * window, showEvent calls FormShow, which takes the order and item from the window's properties
 * and reopens the dataset.
 */
#include "client/sales/UfrmVD_Historico_Pedido_Item.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QShowEvent>

namespace {

using FTH = vx::FieldType;

// The grid's columns in order: name, title, type (quantities with three decimals).
struct ColunaHistorico {
    // Must equal a column or alias in FormShow's select, since the declared field carries this
    // name.
    const char *nome;
    // Decoded as UTF-8 because of the accents, while nome is plain ASCII.
    const char *titulo;
    FTH tipo;
};

// The order here is the order on screen. A new column needs an entry in this table and a matching
// name in the select.
const ColunaHistorico kColunasHistorico[] = {
    {"Data_da_Modificacao", "Data da Modificação", FTH::DateTime},
    {"Data_Entrega_Item_PV", "Data de Entrega", FTH::Date},
    {"Data_Para_Entrega", "Data Para Entrega", FTH::Date},
    {"Quantidade_Pedida_Item_PV", "Qtde. Pedida", FTH::BCD},
    {"Quantidade_Atendida_Item_PV", "Qtde. Atendida", FTH::BCD},
    {"Entrega_Confirmada", "Entrega Confirmada", FTH::String},
    {"Data_Confirmacao", "Data da Confirmação", FTH::DateTime},
    {"Resp_Confirmacao", "Responsável Confirmação", FTH::String},
    {"Aguardando_Confirmacao_Final", "Aguardando Confirmação Final", FTH::String},
    {"Data_Confirmacao_Final", "Data Confirmação Final", FTH::DateTime},
    {"Situacao_PV_Item_Entrega", "Situação", FTH::String},
    {"Qtde_Eliminada_da_Programacao", "Qtde. Eliminada da Programação", FTH::BCD},
    {"Descr_Status_PV_Item_Entrega", "Status", FTH::String},
    {"Data_Modif_Data_Para_Entrega", "Data Modif. Data Para Entrega", FTH::DateTime},
    {"Resp_Modif_Data_Para_Entrega", "Resp .Modif. Data Para Entrega", FTH::String},
    {"Data_Liquidacao_Cancelamento", "Data de Liquidação/Cancelamento", FTH::DateTime},
    {"Resp_Liquid_Cancelamento", "Resp. Liquidação/Cancelamento", FTH::String},
};

} // namespace

TfrmVD_Historico_Pedido_Item::TfrmVD_Historico_Pedido_Item(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmVD_Historico_Pedido_Item"));
    setWindowTitle(QStringLiteral("Histórico Pedido Item"));
    cdsVD_SnapShot_VD_Pedido_Item_Entrega.bind(frmMain->Conexao(), QStringLiteral("SVD"), QStringLiteral("dspSnapShot_VD_Pedido_Item_Entrega"));
    std::vector<vx::DBGridColumn> colunas;
    for (const ColunaHistorico &c : kColunasHistorico) {
        // Only the BCD quantities carry a size, the same 18 digits given to setPrecision below;
        // the other types pass 0.
        const int tamanho = c.tipo == FTH::BCD ? 18 : 0;
        vx::Field *f = vx::declareField(cdsVD_SnapShot_VD_Pedido_Item_Entrega, {c.nome, c.titulo, c.tipo, tamanho});
        if (c.tipo == FTH::BCD) {
            // Eighteen digits with three after the point leave fifteen before it. The mask then
            // pads the decimals, so 12.5 shows as 12.500 and zero as 0.000.
            f->setPrecision(18, 3);
            f->setDisplayFormat(QStringLiteral("0.000"));
        }
        vx::DBGridColumn coluna;
        coluna.fieldName = QString::fromLatin1(c.nome);
        coluna.title = QString::fromUtf8(c.titulo);
        colunas.push_back(coluna);
    }
    dsVD_SnapShot_VD_Pedido_Item_Entrega.setDataSet(&cdsVD_SnapShot_VD_Pedido_Item_Entrega);
    // Keeps the data source from putting the dataset into edit mode by itself, alongside the
    // grid's own read-only setting.
    dsVD_SnapShot_VD_Pedido_Item_Entrega.setAutoEdit(false);
    vx::FormBuilder form(this);
    dbgrHistorico = form.add(QStringLiteral("dbgrHistorico"), new vx::DBGrid(&dsVD_SnapShot_VD_Pedido_Item_Entrega),
                             QStringLiteral("Histórico Pedido Item"));
    // The list is moved, not copied; colunas must not be used after this.
    dbgrHistorico->setColumns(std::move(colunas));
    dbgrHistorico->setReadOnly(true);
    resize(1100, 400);
}

void TfrmVD_Historico_Pedido_Item::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, such as a restore after minimising, and do
    // not reload. A show made by the program does, so a window shown again with other keys lists
    // the new item.
    if (!event->spontaneous())
        FormShow();
}

void TfrmVD_Historico_Pedido_Item::FormShow()
{
    // Whoever opens the window hands over the keys as properties under these names, and they must
    // be set before it is shown, because the query below uses the members at once.
    vx::takeProperty(this, "ID_Pedido_Venda", ID_Pedido_Venda);
    vx::takeProperty(this, "ID_Pedido_Venda_Item", ID_Pedido_Venda_Item);
    // The person table is joined three times because confirmation, date change and settlement or
    // cancellation can each have a different person. Left joins keep snapshots in which such a
    // step has not happened, with the name empty; an inner join would drop them. All deliveries of
    // the item come mixed in time order, told apart by Data_Entrega_Item_PV. The snapshot ID as
    // second sort key fixes the order of rows stamped at the same moment.
    Reabrir_Tabela(
        cdsVD_SnapShot_VD_Pedido_Item_Entrega,
        QStringLiteral(
            "Select S.Incl_SS_VD_Ped_Item_Entrega as Data_da_Modificacao, S.Data_Entrega_Item_PV, S.Data_Para_Entrega,"
            " S.Quantidade_Pedida_Item_PV, S.Quantidade_Atendida_Item_PV, S.Entrega_Confirmada, S.Data_Confirmacao,"
            " C.Descricao_Entidade as Resp_Confirmacao, S.Aguardando_Confirmacao_Final, S.Data_Confirmacao_Final,"
            " S.Situacao_PV_Item_Entrega, S.Qtde_Eliminada_da_Programacao, ST.Descr_Status_PV_Item_Entrega,"
            " S.Data_Modif_Data_Para_Entrega, M.Descricao_Entidade as Resp_Modif_Data_Para_Entrega, S.Data_Liquidacao_Cancelamento,"
            " L.Descricao_Entidade as Resp_Liquid_Cancelamento"
            "  From SnapShot_VD_Pedido_Item_Entrega S"
            "  Left Join CA_Entidade C On C.ID_Entidade = S.ID_Resp_Confirmacao"
            "  Left Join CA_Entidade M On M.ID_Entidade = S.ID_Resp_Modif_Data_Para_Entrega"
            "  Left Join CA_Entidade L On L.ID_Entidade = S.ID_Resp_Liquid_Cancelamento"
            "  Left Join VD_Status_Pedido_Item_Entrega ST On ST.ID_Status_PV_Item_Entrega = S.ID_Status_PV_Item_Entrega"
            "  Where S.ID_Pedido_Venda = %1    and S.ID_Pedido_Venda_Item = %2"
            "  Order By S.Incl_SS_VD_Ped_Item_Entrega, S.ID_SnapShot_VD_Pedido_Item_Entrega")
            .arg(vx::sqlNumber(ID_Pedido_Venda), vx::sqlNumber(ID_Pedido_Venda_Item)));
}

void registerWindows_UfrmVD_Historico_Pedido_Item()
{
    // Makes the window available by name, so an opener needs only this string and the two
    // properties read in FormShow, not the class.
    vx::registerWindow<TfrmVD_Historico_Pedido_Item>(QStringLiteral("TfrmVD_Historico_Pedido_Item"));
}
