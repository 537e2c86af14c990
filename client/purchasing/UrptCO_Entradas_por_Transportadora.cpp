/*
 * Prints goods receipts grouped by carrier, one carrier to a page, with sums per carrier and for
 * the whole report. One column table drives the headings, the detail fields and the totals, so the
 * sums line up with their columns. The constructor does all the layout on the base report, and one
 * helper builds both total bands.
 */
#include "client/purchasing/UrptCO_Entradas_por_Transportadora.h"

#include "client/purchasing/Relatorios_Recebimento.h"
#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "platform/report/Listing.h"
#include "platform/system/Clock.h"

using namespace vx::report;

namespace Relatorio_Entradas_Transportadora {

constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;
// These strings must stay above kColunas: objects in one source file are initialised in order, and
// the table copies them while it is built.
const QString kData = QStringLiteral("dd/mm/yyyy");
const QString kValor = QStringLiteral("###,###,##0.00");

const std::vector<ListingColumn> kColunas = {
    {QStringLiteral("Nome_Fantasia"), QStringLiteral("Terceiro"), 22},
    {QStringLiteral("ID_Recebimento"), QStringLiteral("AR"), 10, kDireita},
    {QStringLiteral("Nota_Fiscal_Receb"), QStringLiteral("Nota"), 12, kDireita},
    {QStringLiteral("Data_Emissao_NF_Receb"), QStringLiteral("Emissão"), 14, Qt::AlignLeft, kData},
    {QStringLiteral("Data_Entrada_NF_Receb"), QStringLiteral("Entrada"), 14, Qt::AlignLeft, kData},
    {QStringLiteral("Valor_Total_NF_Receb"), QStringLiteral("Valor"), 18, kDireita, kValor},
    {QStringLiteral("Peso_Total_Receb"), QStringLiteral("Peso Bruto"), 15, kDireita, QStringLiteral("#,###,##0.000")},
    {QStringLiteral("Valor_Frete_Receb"), QStringLiteral("Frete"), 14, kDireita, kValor},
    {QStringLiteral("Valor_Seguro_Receb"), QStringLiteral("Seguro"), 13, kDireita, kValor},
    {QStringLiteral("Custo_Frete_NF_Receb"), QStringLiteral("Custo Frete"), 15, kDireita, kValor},
    {QStringLiteral("Responsavel_Frete"), QStringLiteral("Resp. Frete"), 16},
    {QStringLiteral("Nome_Municipio"), QStringLiteral("Município"), 16},
};
// The columns each carrier's footer and the summary sum.
constexpr std::size_t kTotais[] = {5, 7, 8, 9};

} // namespace Relatorio_Entradas_Transportadora

TrptCO_Entradas_por_Transportadora::TrptCO_Entradas_por_Transportadora()
    : TRelatorio_Recebimento(QStringLiteral("Posição de Entradas por Transportador"), Orientation::Portrait, QStringLiteral("Emitido por: "))
{
    namespace R = Relatorio_Entradas_Transportadora;
    Report &r = qrptRelatorio;
    const double largura = Largura();
    Group &transportadora = r.addGroup(QStringLiteral("qrgTransportadora"));
    // A new group starts when this field changes, so the rows should arrive sorted by carrier;
    // otherwise one carrier would be split over several pages and subtotals.
    transportadora.setKeyField(QStringLiteral("Nome_Razao_Transportadora"));
    transportadora.setNewPage(true);
    Band &titulo = transportadora.header();
    titulo.setHeight(12);
    titulo.addText(QStringLiteral("qrlTransportador"), {0, 1, 24, 5}, QStringLiteral("Transportador :")).setBold(true);
    titulo.addField(QStringLiteral("qrdbNome_Razao_Transportadora"), {24, 1, largura - 24, 5}, QStringLiteral("Nome_Razao_Transportadora"))
        .setBold(true);
    Band &detalhe = r.detail();
    detalhe.setHeight(4.5);
    // Headings go into the group header at 7, below the carrier name, and repeat with it. The
    // returned left edges are reused to place the totals.
    const std::vector<double> esquerda = addColumns(titulo, detalhe, R::kColunas, 7);
    titulo.addHorizontalLine(QStringLiteral("qrlLinha_Titulos"), 0, 11.5, largura);

    // The carrier's sums, and the report's under the same columns.
    const auto totais = [&](Band &banda, const QString &sufixo, const QString &rotulo, TotalScope escopo, Group *grupo) {
        banda.setHeight(8);
        banda.addHorizontalLine(QStringLiteral("qrlLinha_") + sufixo, 0, 0.5, largura);
        // The label is 30 wide and starts 31 left of the first summed column, leaving a gap of 1
        // before the figure.
        banda.addText(QStringLiteral("qrl") + sufixo, {esquerda[R::kTotais[0]] - 31, 2, 30, 4}, rotulo).setBold(true).setAlignment(R::kDireita);
        for (std::size_t i : R::kTotais) {
            const ListingColumn &coluna = R::kColunas[i];
            r.addSum(QStringLiteral("tot") + sufixo + coluna.field, coluna.field, escopo, grupo);
            addColumnTotal(banda, QStringLiteral("qrs") + sufixo + QLatin1Char('_') + coluna.field, QStringLiteral("tot") + sufixo + coluna.field,
                           esquerda[i], coluna);
        }
    };
    totais(transportadora.footer(), QStringLiteral("Total_Transportadora"), QStringLiteral("Total Transportadora:"), TotalScope::Group,
           &transportadora);
    totais(r.summary(), QStringLiteral("Total_Geral"), QStringLiteral("Total Geral:"), TotalScope::Report, nullptr);
}

QString TrptCO_Entradas_por_Transportadora::Empresa() const { return Retornar_Razao_Social_Empresa_Atual(); }
