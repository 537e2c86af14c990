// The item window's hooks: the operations its pricing, delivery, length and approved-change
// parts fill (the product side is UfrmVD_Pedido_Venda_Item_Produto.cpp). Each body here lets the window work without that part: a
// check passes, a search does nothing, a value stays as the item has it. A part that lands
// moves the bodies it owns into a file of its own and deletes them here (docs/sales.md).

#include "client/sales/UfrmVD_Pedido_Venda_Item.h"

#include "client/shell/Abrir_Tabela.h"

#include "platform/format/SqlValue.h"

// ---- Delivery dates, lengths and their actions ----

// The item's delivery dates, to show and to delete with the item.
void TfrmVD_Pedido_Venda_Item::Abrir_Entregas_do_Item()
{
    Reabrir_Tabela(cdsVD_Pedido_Item_Entrega,
                   QStringLiteral("Select *  From VD_Pedido_Item_Entrega  Where ID_Pedido_Venda = %1    and ID_Pedido_Venda_Item = %2"
                                  "  Order By Data_Entrega_Item_PV")
                       .arg(vx::sqlNumber(ID_Pedido_Venda), vx::sqlNumber(Inteiro_do_Campo("ID_Pedido_Venda_Item"))));
}

// The lengths of the delivery date the grid is on.
void TfrmVD_Pedido_Venda_Item::cdsVD_Pedido_Item_EntregaAfterScroll()
{
    if (!cdsVD_Pedido_Item_Entrega.active() || cdsVD_Pedido_Item_Entrega.isEmpty()) {
        if (cdsVD_Pedido_Item_Comprimento.active())
            cdsVD_Pedido_Item_Comprimento.emptyDataSet();
        return;
    }
    const vx::Field *data = cdsVD_Pedido_Item_Entrega.fieldByName(QStringLiteral("Data_Entrega_Item_PV"));
    Reabrir_Tabela(cdsVD_Pedido_Item_Comprimento,
                   QStringLiteral("Select *  From VD_Pedido_Item_Comprimento  Where ID_Pedido_Venda = %1    and ID_Pedido_Venda_Item = %2"
                                  "    and Data_Entrega_Item_PV = %3  Order By Comprimento_Pedido_Item")
                       .arg(vx::sqlNumber(ID_Pedido_Venda), vx::sqlNumber(Inteiro_do_Campo("ID_Pedido_Venda_Item")),
                            vx::sqlDate(data->asDate())));
}

bool TfrmVD_Pedido_Venda_Item::Entregas_ou_Comprimentos_em_Edicao() const
{
    return false;
}

vx::Decimal TfrmVD_Pedido_Venda_Item::Retornar_Quantidade_Reservada_da_Entrega()
{
    return {};
}

bool TfrmVD_Pedido_Venda_Item::Verificar_Total_das_Entregas()
{
    return true;
}

void TfrmVD_Pedido_Venda_Item::btnDados_CancelamentoClick() {}

// ---- Changes of approved orders ----

void TfrmVD_Pedido_Venda_Item::Guardar_Especificacao_Atual() {}

bool TfrmVD_Pedido_Venda_Item::Verificar_Alteracao_de_Especificacoes()
{
    return true;
}

void TfrmVD_Pedido_Venda_Item::Definir_Reaprovacoes_Necessarias() {}

bool TfrmVD_Pedido_Venda_Item::Solicitar_Motivo_Alteracao_PV()
{
    return true;
}

// Without the change record the server refuses the item's apply of an approved order.
bool TfrmVD_Pedido_Venda_Item::Enviar_Alteracao_Pedido_Venda()
{
    return true;
}
