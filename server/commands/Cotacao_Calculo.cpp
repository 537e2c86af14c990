// "retornar_calculo_item_vd_cotacao": the price of a quotation item from the quotation pricing
// registers of the session's company (docs/sales.md, "Quotation pricing" gives the formula).
// It changes nothing; the quotation window and the order item's calculation view show it.

#include "server/core/ServerCore.h"

#include "platform/format/Decimal.h"
#include "platform/format/SqlValue.h"

#include <QRegularExpression>

namespace vx::server {

namespace {

// Prices one item by reading percentages from a chain of registers and folding them into three
// figures: base cost, unit cost and sale price. The product type is resolved first, because its
// group is a key of nearly all the later lookups. Each figure is rounded to 2 decimals before the
// next is built on it, so the order of the steps changes the cents. A register without a matching
// row counts as 0, except the group's parameter row, whose absence refuses the request. The steps
// behind the price go back in the reply beside it.
const Decimal kCem(100);

// A decimal of the request as the workstation writes it ("2,5", "1200"); missing or empty is 0.
Decimal decimalDoPedido(CommandContext &ctx, const QString &nome)
{
    // The comma is the only decimal separator and thousands marks are not accepted: "1200,50"
    // passes, "1.200,50" and "2.5" do not. A leading minus is allowed, with at most 16 digits
    // before the comma and 10 after it.
    static const QRegularExpression forma(QStringLiteral("^-?[0-9]{1,16}(,[0-9]{1,10})?$"));
    const QString texto = ctx.text(nome).trimmed();
    if (texto.isEmpty())
        return Decimal();
    if (!forma.match(texto).hasMatch())
        ctx.refuseValue(nome);
    // The text is copied first because replace edits in place and texto is const; "2,5" becomes
    // "2.5".
    return Decimal::fromString(QString(texto).replace(QLatin1Char(','), QLatin1Char('.')));
}

// Null and text that is not a number both read as 0, so a badly filled register column lowers the
// price instead of stopping the calculation.
Decimal decimalDaColuna(const Value &v)
{
    return v.isNull() ? Decimal() : Decimal::tryParse(v.toString().trimmed()).value_or(Decimal());
}

// Turns a percentage into a fraction with up to 10 decimal places: 18 becomes 0.18. Callers add 1
// to it when they need a factor.
Decimal percentual(const Decimal &valor)
{
    return valor.divide(kCem, 10);
}

// The first column of the first row as a decimal, 0 without a row.
Decimal primeiroDecimal(const OpenResult &r)
{
    return r.rows.empty() ? Decimal() : decimalDaColuna(r.rows[0][0]);
}

// The figures of the reply pass through here, so that they share one normalised form.
QString numero(const Decimal &valor)
{
    return xmlNumber(valor.normalized());
}

// Runs in four stages: the request's fields, the registers, the formula, the reply. The local
// values stay unrounded percentages until the formula, so the reply shows the registers' own
// figures.
QString retornarCalculoItemVdCotacao(CommandContext &ctx)
{
    // With a session its company is used and the request's "id_empresa" is not even read; without
    // one the request names the company, 0 if it does not.
    const qint64 empresa = ctx.hasSession() ? ctx.company() : ctx.optionalWhole("id_empresa").value_or(0);
    const Decimal espessura = decimalDoPedido(ctx, "espessura");
    const Decimal largura = decimalDoPedido(ctx, "largura");
    const qint64 tipoProduto = ctx.optionalWhole("id_tipo_produto").value_or(0);
    const QString revestimento = ctx.text("cod_tipo_revestimento").trimmed();
    const qint64 qualidade = ctx.optionalWhole("id_qualidade_material").value_or(0);
    const Decimal freteEntrega = decimalDoPedido(ctx, "custo_cotacao_venda_tipo_frete");
    // Only a capital "S" counts; a missing field or other text means no pickling extra.
    const bool decapado = ctx.text("material_decapado").trimmed() == QLatin1String("S");
    const qint64 condicao = ctx.optionalWhole("id_condicao_pagamento").value_or(0);
    const Decimal icms = decimalDoPedido(ctx, "aliquota_icms");
    const Decimal lucratividade = decimalDoPedido(ctx, "percentual_lucratividade");

    // Group and subgroup come from the product type's row, not from the request. A type unknown in
    // this company leaves both at 0, and the parameter lookup below is then made for group 0.
    const OpenResult tipo = ctx.query(QStringLiteral("SELECT ID_Grupo_Produto, ID_SubGrupo_Produto FROM CE_Tipo_Produto "
                                                     "WHERE ID_Tipo_Produto = ? AND ID_Empresa = ?"),
                                      {Value(tipoProduto), Value(empresa)});
    const qint64 grupo = tipo.rows.empty() ? 0 : tipo.rows[0][0].toInt();
    const qint64 subgrupo = tipo.rows.empty() ? 0 : tipo.rows[0][1].toInt();
    const std::vector<Value> empresaGrupo{Value(empresa), Value(grupo)};

    const OpenResult parametro = ctx.query(QStringLiteral("SELECT Preco_Base_de_Venda, Custo_Frete_Compra, Perc_Extra_Decapagem, "
                                                          "Taxa_Financeira_Compra, Taxa_Financeira_Venda, Perc_PIS_Cofins_CPMF_Compra "
                                                          "FROM VD_Cotacao_Parametro WHERE ID_Empresa = ? AND ID_Grupo_Produto = ?"),
                                           empresaGrupo);
    // The one register that must exist, as it holds the base price. refuse has to leave the
    // function here, since the next line takes the first row.
    if (parametro.rows.empty())
        ctx.refuse(QStringLiteral("Parâmetros de Cotação não cadastrados para o Grupo do Produto!"));
    // The indexes p[0] to p[5] follow the column order of the SELECT above; a column added in the
    // middle shifts them.
    const Row &p = parametro.rows[0];
    const Decimal precoBase = decimalDaColuna(p[0]);
    const Decimal freteCompra = decimalDaColuna(p[1]);
    const Decimal extraDecapagem = decapado ? decimalDaColuna(p[2]) : Decimal();
    const Decimal taxaCompra = decimalDaColuna(p[3]);
    const Decimal taxaVenda = decimalDaColuna(p[4]);
    const Decimal pisCofins = decimalDaColuna(p[5]);

    // Both ends of a range are inclusive, so ranges 1 to 2 and 2 to 3 both match a thickness of 2.
    // The ORDER BY settles it: the range with the lowest start wins.
    const Decimal extraEspessuraLargura = primeiroDecimal(ctx.query(
        QStringLiteral("SELECT Perc_Extra_Espessura_Largura FROM VD_Cotacao_Extras_Espessura_Largura "
                       "WHERE ID_Empresa = ? AND ID_Grupo_Produto = ? AND Espessura_Inicial <= ? AND Espessura_Final >= ? "
                       "AND Largura_Inicial <= ? AND Largura_Final >= ? ORDER BY Espessura_Inicial, Largura_Inicial"),
        {Value(empresa), Value(grupo), Value(espessura.toString()), Value(espessura.toString()), Value(largura.toString()),
         Value(largura.toString())}));

    const OpenResult foraPadrao = ctx.query(QStringLiteral("SELECT Perc_Extra_Espessura, Perc_Extra_Largura FROM VD_Cotacao_Dimensao_Fora_Padrao "
                                                           "WHERE ID_Empresa = ? AND ID_Grupo_Produto = ?"),
                                            empresaGrupo);
    // A dimension is standard only when it equals a registered value exactly. Thickness and width
    // are judged apart, so a standard thickness with an odd width pays only the width extra.
    const bool espessuraPadrao = ctx.exists(QStringLiteral("SELECT COUNT(*) FROM VD_Cotacao_Espessura_Padrao "
                                                           "WHERE ID_Empresa = ? AND ID_Grupo_Produto = ? AND Espessura = ?"),
                                            {Value(empresa), Value(grupo), Value(espessura.toString())});
    const bool larguraPadrao = ctx.exists(QStringLiteral("SELECT COUNT(*) FROM VD_Cotacao_Largura_Padrao "
                                                         "WHERE ID_Empresa = ? AND ID_Grupo_Produto = ? AND Largura = ?"),
                                          {Value(empresa), Value(grupo), Value(largura.toString())});
    const Decimal extraEspessura = foraPadrao.rows.empty() || espessuraPadrao ? Decimal() : decimalDaColuna(foraPadrao.rows[0][0]);
    const Decimal extraLargura = foraPadrao.rows.empty() || larguraPadrao ? Decimal() : decimalDaColuna(foraPadrao.rows[0][1]);

    const OpenResult qualidadeExtra = ctx.query(QStringLiteral("SELECT Percentual_Extra_Qualidade FROM VD_Cotacao_Extras_Qualidade "
                                                               "WHERE ID_Empresa = ? AND ID_Grupo_Produto = ? AND ID_Qualidade_Material = ?"),
                                                {Value(empresa), Value(grupo), Value(qualidade)});
    // A quality without its row (or without a value) has no extra: the element goes empty.
    const bool semExtraQualidade = qualidadeExtra.rows.empty() || qualidadeExtra.rows[0][0].isNull();
    // The sum takes 0 either way; the flag is kept so that the reply can tell a registered 0 from
    // no extra at all.
    const Decimal extraQualidade = semExtraQualidade ? Decimal() : decimalDaColuna(qualidadeExtra.rows[0][0]);

    // This register is keyed by company and coating, without the product group. An uncoated item
    // skips the query.
    const Decimal extraRevestimento = revestimento.isEmpty()
                                          ? Decimal()
                                          : primeiroDecimal(ctx.query(
                                                QStringLiteral("SELECT Perc_Extra_Revestimento FROM VD_Cotacao_Extras_Revestimento "
                                                               "WHERE ID_Empresa = ? AND Cod_Tipo_Revestimento = ? "
                                                               "AND Espessura_Inicial <= ? AND Espessura_Final >= ? ORDER BY Espessura_Inicial"),
                                                {Value(empresa), Value(revestimento), Value(espessura.toString()), Value(espessura.toString())}));

    // Kept out of the extras sum below: it is applied to the finished base cost, not to the base
    // price.
    const Decimal extraFabricacao = primeiroDecimal(ctx.query(QStringLiteral("SELECT Perc_Extra_Custo_Fabricacao FROM VD_Cotacao_Custo_Fabricacao "
                                                                             "WHERE ID_Empresa = ? AND ID_Grupo_Produto = ? AND ID_SubGrupo_Produto = ?"),
                                                              {Value(empresa), Value(grupo), Value(subgrupo)}));

    // The payment term: the days of the instalments weighted by their percentages.
    Decimal prazo;
    // Half at 30 days and half at 60 gives 30 * 0.5 + 60 * 0.5 = 45 days. The percentages are used
    // as stored, without scaling them to 100, and a term without instalments gives 0 days.
    for (const Row &parcela : ctx.query(QStringLiteral("SELECT Qtde_Dias_Pagamento, Percentual_Pagamento FROM PG_Condicao_Pagamento_Item "
                                                       "WHERE ID_Condicao_Pagamento = ?"),
                                        {Value(condicao)})
                                  .rows)
        prazo += decimalDaColuna(parcela[0]) * percentual(decimalDaColuna(parcela[1]));
    // Rounded once, after the sum: 30, 60 and 90 days at 33.33, 33.33 and 33.34 percent add up to
    // 60.003, which becomes 60.
    prazo = prazo.round(2);

    const Decimal custoEmbalagem; // no register keeps a packaging cost
    // The extras are added together and applied once, not compounded: 5 and 3 percent make 8
    // percent, not 8.15.
    const Decimal extras = extraEspessuraLargura + extraEspessura + extraLargura + extraDecapagem + extraQualidade + extraRevestimento;
    // Purchase freight is added after the percentages, so they do not raise it. A base price of
    // 1000 with 10 percent of extras, 5 percent of purchase rate and taxes and a freight of 50
    // gives 1000 * 1.10 * 1.05 + 50 = 1205.
    const Decimal custoBase =
        (precoBase * (Decimal(1) + percentual(extras)) * (Decimal(1) + percentual(taxaCompra + pisCofins)) + freteCompra).round(2);
    // Reported only: it enters neither the unit cost nor the sale price. At 18 percent, 1205 gives
    // 216.90.
    const Decimal valorIcms = (custoBase * percentual(icms)).round(2);
    // The sales rate is per 30 days and grows linearly with the term. Going on from 1205 with 20
    // percent of manufacturing, a rate of 2 over 45 days and a delivery of 30: 1205 * 1.20 * 1.03
    // + 30 = 1519.38.
    const Decimal custoUnitario = (custoBase * (Decimal(1) + percentual(extraFabricacao))
                                       * (Decimal(1) + percentual(taxaVenda) * prazo.divide(Decimal(30), 10))
                                   + custoEmbalagem + freteEntrega)
                                      .round(2);
    // The margin is applied to the rounded unit cost: 1519.38 with 10 percent gives 1671.318, so
    // 1671.32.
    const Decimal precoVenda = (custoUnitario * (Decimal(1) + percentual(lucratividade))).round(2);
    // The commission is looked up by the margin asked for and only reported; it does not change
    // the price.
    const Decimal comissao = primeiroDecimal(ctx.query(QStringLiteral("SELECT Perc_de_Comissao FROM VD_Cotacao_Lucratividade_Comissao "
                                                                      "WHERE ID_Empresa = ? AND ID_Grupo_Produto = ? "
                                                                      "AND Perc_Lucratividade_Inicial <= ? AND Perc_Lucratividade_Final >= ? "
                                                                      "ORDER BY Perc_Lucratividade_Inicial"),
                                                       {Value(empresa), Value(grupo), Value(lucratividade.toString()),
                                                        Value(lucratividade.toString())}));

    Reply r = ctx.reply();
    r.add(QStringLiteral("preco_base_de_venda"), numero(precoBase));
    r.add(QStringLiteral("perc_extra_espessura_largura"), numero(extraEspessuraLargura));
    r.add(QStringLiteral("perc_extra_espessura"), numero(extraEspessura));
    r.add(QStringLiteral("perc_extra_largura"), numero(extraLargura));
    r.add(QStringLiteral("perc_extra_decapagem"), numero(extraDecapagem));
    // Empty text when no extra is registered, a number when one is, even if it is 0.
    r.add(QStringLiteral("perc_extra_qualidade"), semExtraQualidade ? QString() : numero(extraQualidade));
    r.add(QStringLiteral("perc_extra_revestimento"), numero(extraRevestimento));
    r.add(QStringLiteral("taxa_financeira_usina"), numero(taxaCompra));
    r.add(QStringLiteral("valor_icms"), numero(valorIcms));
    r.add(QStringLiteral("valor_frete_compra"), numero(freteCompra));
    r.add(QStringLiteral("pis_cofins_cpmf"), numero(pisCofins));
    r.add(QStringLiteral("valor_de_custo"), numero(custoBase));
    r.add(QStringLiteral("perc_custo_fabricacao"), numero(extraFabricacao));
    r.add(QStringLiteral("custo_embalagem"), numero(custoEmbalagem));
    r.add(QStringLiteral("prazo_de_pagamento"), numero(prazo));
    r.add(QStringLiteral("taxa_financeira_venda"), numero(taxaVenda));
    r.add(QStringLiteral("valor_custo_unitario"), numero(custoUnitario));
    r.add(QStringLiteral("valor_unitario_venda"), numero(precoVenda));
    r.add(QStringLiteral("percentual_de_comissao"), numero(comissao));
    r.add(QStringLiteral("custo_frete_para_entrega"), numero(freteEntrega));
    return r;
}

} // namespace

// Only a command is registered, with no provider or row check, since nothing is saved here.
void registerCommands_Cotacao_Calculo(ServerCore &core)
{
    core.commands().add("SVD", "retornar_calculo_item_vd_cotacao", retornarCalculoItemVdCotacao);
}

} // namespace vx::server
