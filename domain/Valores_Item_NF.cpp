/*
 * Computes an invoice line in one pass, where each result feeds the next: products value,
 * deduction, IPI, ICMS base, ICMS and total. The order matters, because the ICMS base may contain
 * the IPI and the total may be the ICMS base. The result depends on the Item_NF alone.
 */
#include "domain/Valores_Item_NF.h"

#include "domain/Codes.h"

namespace vx::domain {

Decimal Centavos(const Decimal &Valor)
{
    return Valor.round(2, Rounding::HalfUp);
}

Valores_Item_NF Calcular_Valores_Item_NF(const Item_NF &Item)
{
    const Decimal cem(100);
    // Lets one set of formulas serve both modes: it rounds a step to the cent or hands it on
    // unchanged.
    const auto etapa = [&Item](const Decimal &d) { return Item.Centavos_por_Etapa ? Centavos(d) : d; };
    Valores_Item_NF r;
    // Less than one piece does not count, so the line then keeps Quantidade.
    const Decimal quantidade = Item.Pecas >= Decimal(1) ? Item.Pecas : Item.Quantidade;
    r.Valor_Produtos = etapa(Item.Preco_Unitario * quantidade);
    if (Item.ID_Destino_Venda == Destino_Venda::Deducao_de_7)
        r.Deducao = etapa(r.Valor_Produtos * Decimal::fromMantissa(7, 2));
    r.Valor = r.Valor_Produtos - r.Deducao;
    const Decimal v = r.Valor;
    const Decimal f = Item.Frete;
    const Decimal s = Item.Seguro;
    if (Item.Aliquota_IPI > Decimal())
        r.Base_IPI = f + v + s;
    r.Valor_IPI = etapa(((f + v + s) * Item.Aliquota_IPI).divide(cem));

    Decimal b;
    // The first case that holds decides, so Base_ICMS_com_IPI comes before Exterior and such a
    // line is not grossed up. For Exterior, 1000 at 18 % gives 1000 / 0.82 = 1219.51, of which 18
    // % is 219.51.
    if (Item.Base_ICMS_com_IPI)
        b = f + v + r.Valor_IPI + s + Item.Outras_Despesas;
    else if (Item.Exterior && Item.Aliquota_ICMS < cem)
        b = (f + v + r.Valor_IPI + s + Item.Outras_Despesas).divide((cem - Item.Aliquota_ICMS).divide(cem));
    else if (Item.Exterior)
        b = f + v + r.Valor_IPI + s + Item.Outras_Despesas; // a rate of 100 % has no base to gross up
    else if (Item.Perc_Insumos_Beneficiamento > Decimal())
        b = (Item.Perc_Insumos_Beneficiamento * v).divide(cem);
    else
        b = f + v + s + Item.Outras_Despesas;
    // Kept apart from b, because the total further down may need the base before its reduction.
    const Decimal reducao = Item.Reducao_ICMS > Decimal() ? (Item.Reducao_ICMS * b).divide(cem) : Decimal();
    r.Base_ICMS = etapa(b - reducao);
    if (Item.Aliquota_ICMS > Decimal())
        r.Valor_ICMS = etapa((Item.Aliquota_ICMS * r.Base_ICMS).divide(cem));

    // The ICMS base is the line's total where the IPI or the ICMS itself is inside it.
    if (Item.Aliquota_ICMS > Decimal() && (Item.Base_ICMS_com_IPI || Item.Exterior))
        r.Valor_Total = Item.Exterior || Item.Reduzir_Base_ICMS ? r.Base_ICMS : etapa(b);
    else
        r.Valor_Total = v + r.Valor_IPI;
    return r;
}

} // namespace vx::domain
