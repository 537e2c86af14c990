/*
 * Defines the raw material consumption listing on top of TRelatorio_Recebimento. The base
 * constructor receives the title, the orientation and the footer label, and the body adds only the
 * columns.
 */
#include "client/purchasing/UrptCO_Consumo_por_Materia_Prima.h"

#include "platform/report/Listing.h"

using namespace vx::report;

TrptCO_Consumo_por_Materia_Prima::TrptCO_Consumo_por_Materia_Prima()
    : TRelatorio_Recebimento(QStringLiteral("Relatório de Consumo por Matéria Prima"), Orientation::Landscape,
                             QStringLiteral("Responsável Impressão: "), false)
{
    constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;
    // The base part is already constructed, so its report and Largura() can be used here. The
    // widths add up to 274, so widening one column may mean narrowing another. Numeric columns are
    // right-aligned, thickness with two decimals and the total sold with three.
    addColumnBands(qrptRelatorio,
                   {
                       {QStringLiteral("Ano_Mes"), QStringLiteral("Ano/Mes"), 18},
                       {QStringLiteral("Nome_Fantasia_Empresa"), QStringLiteral("Empresa"), 50},
                       {QStringLiteral("Descricao_Primeiro_Lote_Pai"), QStringLiteral("Descrição Lote"), 100},
                       {QStringLiteral("Espessura_Lote"), QStringLiteral("Espessura"), 22, kDireita, QStringLiteral("#,###,##0.00")},
                       {QStringLiteral("Qualidade_Original"), QStringLiteral("Qualidade Original"), 56},
                       {QStringLiteral("Total_Vendido"), QStringLiteral("Total Vendido"), 28, kDireita, QStringLiteral("#,###,##0.000")},
                   },
                   Largura());
}
