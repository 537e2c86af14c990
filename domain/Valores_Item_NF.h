#pragma once
// The value and taxes of one invoice line: the invoice request's item window and item grid, the
// request's totals and the server's invoice items all compute them here.

#include "platform/format/Decimal.h"

namespace vx::domain {

// What a line's value and taxes depend on. Rates and percentages are in percent (18 = 18 %).
// The request's context (destination, customer abroad, processing re-entry) comes from its
// header; an invoice's own line leaves it at the defaults.
struct Item_NF {
    Decimal Quantidade;
    Decimal Pecas; // 1 or more: the line is billed by pieces, which then are its quantity
    Decimal Preco_Unitario;
    Decimal Aliquota_IPI;
    Decimal Aliquota_ICMS;
    Decimal Reducao_ICMS;
    Decimal Outras_Despesas; // other accessory expenses: in the ICMS base
    Decimal Frete, Seguro;   // the line's shares of the request's freight and insurance
    int ID_Destino_Venda = 0;
    // Destination 2 or 3 on an operation other than 151 S and 152 S: the IPI is in the ICMS base
    // and the base is the line's total.
    bool Base_ICMS_com_IPI = false;
    // Customer abroad: the ICMS is included in its own base (the base grossed up by the rate).
    bool Exterior = false;
    // Re-entry of a processing whose customer does not suspend the ICMS: the ICMS falls on this
    // percentage of the value only (0: not such a re-entry).
    Decimal Perc_Insumos_Beneficiamento;
    // The rates' answer "reduzir_base_icms" is "S": the line's total carries the reduced base.
    bool Reduzir_Base_ICMS = false;
    // An invoice's line is kept in cents: the value is rounded before the base and the taxes are
    // taken from it, each rounded in turn. Off, nothing is rounded (the caller rounds what it shows).
    bool Centavos_por_Etapa = false;
};

struct Valores_Item_NF {
    Decimal Valor_Produtos; // price x quantity, before the destination's deduction
    Decimal Deducao;        // what destination 5 takes off the value (7 %)
    Decimal Valor;          // Valor_Produtos - Deducao: what the taxes fall on
    Decimal Base_IPI;       // freight + value + insurance when the IPI rate is above 0
    Decimal Valor_IPI;
    Decimal Base_ICMS;      // the base the ICMS rate is applied to (after the reduction)
    Decimal Valor_ICMS;
    Decimal Valor_Total;    // the line on the invoice, without its freight and insurance shares
};

Valores_Item_NF Calcular_Valores_Item_NF(const Item_NF &Item);

// Item_NF::Base_ICMS_com_IPI of a request: destination 2 or 3, unless the operation is a
// transfer (151 S or 152 S).
inline bool Base_ICMS_com_IPI(int ID_Destino_Venda, bool Transferencia)
{
    return (ID_Destino_Venda == 2 || ID_Destino_Venda == 3) && !Transferencia;
}

// Half-up to the cent, as money is shown and stored.
Decimal Centavos(const Decimal &Valor);

} // namespace vx::domain
