// The item window's hooks: the operations its pricing, delivery, length and approved-change
// parts fill (the product side is UfrmVD_Pedido_Venda_Item_Produto.cpp). Each body here lets the window work without that part: a
// check passes, a search does nothing, a value stays as the item has it. A part that lands
// moves the bodies it owns into a file of its own and deletes them here (docs/sales.md).

#include "client/sales/UfrmVD_Pedido_Venda_Item.h"

#include "client/shell/Abrir_Tabela.h"

#include "platform/format/SqlValue.h"

// ---- Liquidation and cancellation of delivery dates ----

// "Dados do Cancelamento" of a liquidated or cancelled date or item.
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
