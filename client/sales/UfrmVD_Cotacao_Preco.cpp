// The quotation's pricing: the server's calculation copied into the quotation being edited,
// the price from a typed profitability and the profitability from a typed price, and the
// sensitivity grids of the unit cost.

#include "client/sales/UfrmVD_Cotacao.h"

#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"

namespace {

// The reply elements copied into the quotation, in the reply's order.
struct Copia_Calculo {
    // Name of the element in the server's reply.
    const char *Elemento;
    // Field of the quotation that receives it; the two names often differ, as with valor_de_custo
    // and Custo_Base.
    const char *Campo;
};
// Calcular_Item_Cotacao walks this table and singles out perc_extra_decapagem and
// valor_unitario_venda by element name, so renaming either here also needs a change there.
const Copia_Calculo kCopias_Calculo[] = {
    {"preco_base_de_venda", "Preco_Base_de_Venda"},
    {"perc_extra_espessura_largura", "Perc_Extra_Espessura_Largura"},
    {"perc_extra_espessura", "Perc_Extra_Espessura"},
    {"perc_extra_largura", "Perc_Extra_Largura"},
    {"perc_extra_decapagem", "Perc_Extra_Decapagem"},
    {"perc_extra_qualidade", "Percentual_Extra_Qualidade"},
    {"perc_extra_revestimento", "Perc_Extra_Revestimento"},
    {"taxa_financeira_usina", "Taxa_Financeira_Compra"},
    {"valor_icms", "Valor_do_ICMS"},
    {"valor_frete_compra", "Custo_Frete_Compra"},
    {"pis_cofins_cpmf", "Perc_PIS_Cofins_CPMF_Compra"},
    {"valor_de_custo", "Custo_Base"},
    {"perc_custo_fabricacao", "Perc_Extra_Custo_Fabricacao"},
    {"custo_embalagem", "Custo_Embalagem"},
    {"prazo_de_pagamento", "Prazo_de_Pagamento"},
    {"taxa_financeira_venda", "Taxa_Financeira_Venda"},
    {"valor_custo_unitario", "Valor_Custo_Unitario_Item_CT"},
    {"valor_unitario_venda", "Valor_Unitario_Item_CT"},
    {"percentual_de_comissao", "Perc_de_Comissao_CT"},
};

} // namespace

// Builds the command text from the quotation's current field values and changes none of them.
// Calcular_Item_Cotacao sends the result.
QString TfrmVD_Cotacao::Comando_Calculo_Item_Cotacao() const
{
    auto inteiro = [this](const char *nome) {
        const vx::Field *f = Campo(nome);
        return QString::number(f->isNull() ? qint64(0) : f->asInteger());
    };
    // Decimal counterpart of the function above: null becomes zero, and xmlNumber writes the
    // number for the XML.
    auto numero = [this](const char *nome) {
        const vx::Field *f = Campo(nome);
        return vx::xmlNumber(f->isNull() ? vx::Decimal() : f->asDecimal());
    };
    QDomDocument xml;
    Criar_Raiz_XML(xml, QStringLiteral("retornar_calculo_item_vd_cotacao"));
    Adicionar_Elemento_XML(xml, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(xml, QStringLiteral("espessura"), numero("Espessura_CT"));
    Adicionar_Elemento_XML(xml, QStringLiteral("largura"), numero("Largura_CT"));
    Adicionar_Elemento_XML(xml, QStringLiteral("id_tipo_produto"), inteiro("ID_Tipo_Produto"));
    Adicionar_Elemento_XML(xml, QStringLiteral("cod_tipo_revestimento"), Campo("Cod_Tipo_Revestimento")->asString());
    Adicionar_Elemento_XML(xml, QStringLiteral("id_qualidade_material"), inteiro("ID_Qualidade_Material_CT"));
    Adicionar_Elemento_XML(xml, QStringLiteral("custo_cotacao_venda_tipo_frete"), numero("Custo_Cotacao_Venda_Tipo_Frete"));
    Adicionar_Elemento_XML(xml, QStringLiteral("id_embalagem"), inteiro("ID_Embalagem"));
    Adicionar_Elemento_XML(xml, QStringLiteral("id_cotacao_venda_tipo_frete"), inteiro("ID_Cotacao_Venda_Tipo_Frete"));
    Adicionar_Elemento_XML(xml, QStringLiteral("material_decapado"), Campo("Material_Decapado")->asString());
    Adicionar_Elemento_XML(xml, QStringLiteral("id_condicao_pagamento"), inteiro("ID_Condicao_Pagamento"));
    Adicionar_Elemento_XML(xml, QStringLiteral("aliquota_icms"), numero("Aliquota_ICMS_Item_CT"));
    Adicionar_Elemento_XML(xml, QStringLiteral("percentual_lucratividade"), numero("Perc_Lucratividade_CT"));
    return Texto_Comando_XML(xml);
}

void TfrmVD_Cotacao::Calcular_Item_Cotacao()
{
    // The results are written into the record's fields, so nothing is requested unless the record
    // is being edited.
    if (!Editando_Registro())
        return;
    // Decided once, because the same answer goes with the request and later chooses how the
    // pickling extra is filled.
    const bool decapado = Campo("Material_Decapado")->asString().trimmed() == QLatin1String("S");
    const Resposta_Calculo_Cotacao resposta = Enviar_Calculo_Cotacao(Comando_Calculo_Item_Cotacao(), decapado);
    // A reply that is not to be copied leaves every field of the quotation as it was.
    if (!resposta.Copiar())
        return;
    for (const Copia_Calculo &c : kCopias_Calculo) {
        const QString elemento = QString::fromLatin1(c.Elemento);
        vx::Field *f = Campo(c.Campo);
        if (elemento == QLatin1String("perc_extra_decapagem") && !decapado) {
            f->setAsDecimal(vx::Decimal()); // a material that is not pickled has no pickling extra
            continue;
        }
        // With a price of 12.50 in the field, the reply's price is ignored; with zero, the reply's
        // price is taken. The unit cost comes earlier in the table and is replaced in both cases.
        if (elemento == QLatin1String("valor_unitario_venda") && f->asDecimal() > vx::Decimal())
            continue; // a price already set stays
        // An element with no value clears its field, so a figure from an earlier calculation is
        // not left among the new ones.
        const std::optional<vx::Decimal> valor = resposta.Valor(elemento);
        if (valor)
            f->setAsDecimal(*valor);
        else
            f->clear();
    }
}

void TfrmVD_Cotacao::Calcular_Preco_pela_Lucratividade()
{
    // One percentage drives both results: the commission of its band for the product group, and
    // the price.
    const vx::Decimal p = Campo("Perc_Lucratividade_CT")->asDecimal();
    Campo("Perc_de_Comissao_CT")->setAsDecimal(Comissao_da_Faixa_de_Lucratividade(vx::sqlNumber(Grupo_Produto()), p));
    // The price is the cost plus the percentage over it. A cost of 200 at 15 gives 200 * (1 +
    // 0.15) = 230; the ten decimal places keep the factor from being rounded too early.
    Campo("Valor_Unitario_Item_CT")
        ->setAsDecimal(Campo("Valor_Custo_Unitario_Item_CT")->asDecimal() * (vx::Decimal(1) + p.divide(vx::Decimal(100), 10)));
}

// Inverse of Calcular_Preco_pela_Lucratividade for the percentage alone: the commission field is
// not touched here.
void TfrmVD_Cotacao::Calcular_Lucratividade_pelo_Preco()
{
    const vx::Decimal custo = Campo("Valor_Custo_Unitario_Item_CT")->asDecimal();
    // Over a unit cost of 0 a price gives no percentage: the profitability is left empty.
    if (custo.isZero()) {
        Campo("Perc_Lucratividade_CT")->clear();
        return;
    }
    const vx::Decimal preco = Campo("Valor_Unitario_Item_CT")->asDecimal();
    // Multiplying before dividing leaves a single rounding, to two places. A price of 230 over a
    // cost of 200 gives 30 * 100 / 200 = 15.00; a price below the cost gives a negative
    // percentage.
    Campo("Perc_Lucratividade_CT")->setAsDecimal(((preco - custo) * vx::Decimal(100)).divide(custo, 2));
}

void TfrmVD_Cotacao::Preencher_Grade_Sensibilidade()
{
    const bool comCusto = cdsVD_Cotacao.active() && !cdsVD_Cotacao.isEmpty();
    // With no quotation the grids are still refilled, from a cost of zero, so they do not keep
    // figures of the one shown before.
    Preencher_Grades_Sensibilidade(Grades, comCusto ? Campo("Valor_Custo_Unitario_Item_CT")->asDecimal() : vx::Decimal());
}
