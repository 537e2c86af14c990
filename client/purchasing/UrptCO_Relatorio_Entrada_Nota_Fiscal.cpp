/*
 * Lays out a landscape listing from a table of columns and closes it with a band of totals. The
 * left edges that come back from laying out the columns are used again for the totals, so that
 * each sum stands under its own column. A sum and the text that prints it are tied together by
 * name alone.
 */
#include "client/purchasing/UrptCO_Relatorio_Entrada_Nota_Fiscal.h"

#include "client/purchasing/Relatorios_Recebimento.h"
#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "platform/report/Listing.h"
#include "platform/system/Clock.h"

using namespace vx::report;

namespace Relatorio_Entrada_NF {

constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;
const QString kData = QStringLiteral("dd/mm/yyyy");

// The order counts: kTotais picks weight and value by their positions, 7 and 8 from zero. A column
// added, removed or moved ahead of them needs those two numbers changed as well.
const std::vector<ListingColumn> kColunas = {
    {QStringLiteral("Numero_do_AR"), QStringLiteral("Nº AR"), 14, kDireita},
    {QStringLiteral("Data_de_Entrada"), QStringLiteral("Entrada"), 18, Qt::AlignLeft, kData},
    {QStringLiteral("Data_Emissao"), QStringLiteral("Emissão"), 18, Qt::AlignLeft, kData},
    {QStringLiteral("Data_Chegada_NF_Receb"), QStringLiteral("Chegada"), 18, Qt::AlignLeft, kData},
    {QStringLiteral("Fornecedor"), QStringLiteral("Fornecedor"), 62},
    {QStringLiteral("Tipo_Operacao_Entrada"), QStringLiteral("Operação de Entrada"), 50},
    {QStringLiteral("Nota_Fiscal_Receb"), QStringLiteral("N. Fiscal"), 16, kDireita},
    {QStringLiteral("Peso_Total_Receb"), QStringLiteral("Peso Tot."), 22, kDireita, QStringLiteral("#,###,##0.000")},
    {QStringLiteral("Valor_Total_NF_Receb"), QStringLiteral("Valor Total"), 24, kDireita, QStringLiteral("#,###,##0.00")},
    {QStringLiteral("Data_Primeiro_Vencimento"), QStringLiteral("1º Vencto"), 20, Qt::AlignLeft, kData},
};
// The columns the summary sums.
constexpr std::size_t kTotais[] = {7, 8};

} // namespace Relatorio_Entrada_NF

TrptCO_Relatorio_Entrada_Nota_Fiscal::TrptCO_Relatorio_Entrada_Nota_Fiscal()
    : TRelatorio_Recebimento(QStringLiteral("Relatório de Entrada de Notas Fiscais "), Orientation::Landscape, QStringLiteral("Responsável Impressão: "))
{
    namespace R = Relatorio_Entrada_NF;
    Report &r = qrptRelatorio;
    const double largura = Largura();
    const std::vector<double> esquerda = addColumnBands(r, R::kColunas, largura);

    Band &totais = addTotalsBand(r, largura);
    // The caption is 20 wide and starts 21 left of the first summed column, which leaves a gap of
    // 1. If the columns keep their declared widths, weight starts at 196 and the caption runs from
    // 175 to 195.
    totais.addText(QStringLiteral("qrlTotais"), {esquerda[R::kTotais[0]] - 21, 2, 20, 4}, QStringLiteral("Totais : ")).setBold(true).setAlignment(R::kDireita);
    for (std::size_t i : R::kTotais) {
        const ListingColumn &coluna = R::kColunas[i];
        // The sum's name must be the one given to the total below, for instance
        // totPeso_Total_Receb.
        r.addSum(QStringLiteral("tot") + coluna.field, coluna.field);
        addColumnTotal(totais, QStringLiteral("qrsTotal_") + coluna.field, QStringLiteral("tot") + coluna.field, esquerda[i], coluna);
    }
}

QString TrptCO_Relatorio_Entrada_Nota_Fiscal::Empresa() const
{ return Nome_Fantasia_Empresa_Recebimento(); }
