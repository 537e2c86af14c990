// The item window's hooks still to be filled by a part of their own (the others live in
// UfrmVD_Pedido_Venda_Item_Produto.cpp, _Preco.cpp, _Entregas.cpp, _Comprimentos.cpp and
// _Alteracoes.cpp). Each body here lets the window work without that part. A part that lands
// moves the bodies it owns into a file of its own and deletes them here (docs/sales.md).

#include "client/sales/UfrmVD_Pedido_Venda_Item.h"

#include "client/shell/Abrir_Tabela.h"

#include "platform/format/SqlValue.h"

// ---- Liquidation and cancellation of delivery dates ----

// "Dados do Cancelamento" of a liquidated or cancelled date or item.
void TfrmVD_Pedido_Venda_Item::btnDados_CancelamentoClick() {}
