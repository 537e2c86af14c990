/*
 * Supplies the text of the order tree's query in two parts, the select with its fixed conditions
 * and the ordering, so that a caller can put further conditions between them.
 */
#include "client/purchasing/Sentenca_Procura_CO_Pedido.h"

#include "platform/format/SqlValue.h"

// The balance is the quantity ordered less the item's lots: 100 ordered with lots of 30 and 25
// leaves 45, and the inner IsNull makes an item without lots keep its 100. The text ends inside
// the Where, so added conditions start with "and".
QString Sentenca_Arvore_CO_Pedido(int Empresa)
{
    return QStringLiteral("Select A.ID_Pedido_Compra, A.Data_Aprovacao_Aquisicao, A.ID_Terceiro, B.Razao_Social, C.ID_Pedido_Compra_Item,"
                          " IsNull(C.Quantidade_Pedido - IsNull((Select Sum(L.Quantidade_Lote) From CE_Lote L"
                          " Where L.ID_Pedido_Compra = C.ID_Pedido_Compra and L.ID_Pedido_Compra_Item = C.ID_Pedido_Compra_Item), 0), 0)"
                          " as Quantidade_Pedido, C.Preco_Pedido, C.Descr_Compl_Item_PedCompra,"
                          " RTrim(D.Descricao_Produto + ' ' + IsNull(C.Cod_Tipo_Revestimento + ' ', '') + IsNull(C.Descr_Compl_Item_PedCompra, ''))"
                          " as Descricao_Produto, D.Codigo_Unidade"
                          "  From CO_Pedido A  Inner Join PG_Terceiro B on B.ID_Terceiro = A.ID_Terceiro"
                          "  Inner Join CO_Pedido_Item C on C.ID_Pedido_Compra = A.ID_Pedido_Compra"
                          "  Left Join CE_Produto D on D.ID_Produto = C.ID_Produto"
                          "  Where A.ID_Empresa = %1  and A.ID_Status_Pedido_Compra in (3, 5)")
        .arg(vx::sqlNumber(Empresa));
}

QString Ordem_Arvore_CO_Pedido()
{
    return QStringLiteral("  Order By A.ID_Pedido_Compra, C.ID_Pedido_Compra_Item");
}
