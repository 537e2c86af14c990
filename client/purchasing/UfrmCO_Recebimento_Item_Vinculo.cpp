// The receipt item window: the purchase-order line or contract receipt item a line serves, the
// company-51 rule and the open balances of the order line and of the processing order. They
// keep their neutral answers (no conflict, no balance to check) until their work lands here.

#include "client/purchasing/UfrmCO_Recebimento_Item.h"

bool TfrmCO_Recebimento_Item::Verificar_Conflito_Empresa_51()
{
    return false;
}

std::optional<vx::Decimal> TfrmCO_Recebimento_Item::Retornar_Saldo_Item_Pedido_Compra()
{
    return std::nullopt;
}

std::optional<vx::Decimal> TfrmCO_Recebimento_Item::Retornar_Saldo_Ordem_Beneficiamento()
{
    return std::nullopt;
}
