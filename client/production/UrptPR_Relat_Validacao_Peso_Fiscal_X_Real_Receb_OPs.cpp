/*
 * Builds and previews a landscape listing that sets fiscal against real weight per receipt and
 * sums the weight columns at the end. The constructor lays down the title band, the detail line
 * and the totals. Nothing is looked up at printing time: the rows and the company and period line
 * both come from the caller, who must set them before Visualizar, where the layout is made. The
 * differences are printed as the data set delivers them, not calculated here.
 */
#include "client/production/UrptPR_Relat_Validacao_Peso_Fiscal_X_Real_Receb_OPs.h"

#include "platform/report/Listing.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/Modal.h"

using namespace vx::report;

namespace Relatorio_Peso_Fiscal_Real {

constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;
const QString kPeso = QStringLiteral("#,##0.000");

const std::vector<ListingColumn> kColunas = {
    {QStringLiteral("Data_Producao_Receb"), QStringLiteral("Entrada"), 22, Qt::AlignLeft, QStringLiteral("dd/mm/yyyy")},
    {QStringLiteral("Ordem_Producao_Processo"), QStringLiteral("OP/Processo"), 24},
    {QStringLiteral("Lote"), QStringLiteral("Lote Pai - Descrição"), 98},
    {QStringLiteral("Peso_Fiscal"), QStringLiteral("Peso Fiscal"), 30, kDireita, kPeso},
    {QStringLiteral("Peso_Real"), QStringLiteral("Peso Real"), 30, kDireita, kPeso},
    {QStringLiteral("Diferenca_Negativa"), QStringLiteral("Diferença Negativa"), 34, kDireita, kPeso},
    {QStringLiteral("Diferenca_Positiva"), QStringLiteral("Diferença Positiva"), 34, kDireita, kPeso},
};
// Columns from Peso_Fiscal to the end of kColunas get a total, so a column that cannot be summed
// belongs before this position.
constexpr std::size_t kPrimeira_Coluna_Peso = 3;

} // namespace Relatorio_Peso_Fiscal_Real

TrptPR_Relat_Validacao_Peso_Fiscal_X_Real_Receb_OPs::TrptPR_Relat_Validacao_Peso_Fiscal_X_Real_Receb_OPs(QWidget *owner)
    : owner_(owner), rows_(cdsPR_Ordem_Producao_Receb)
{
    using namespace Relatorio_Peso_Fiscal_Real;
    Report &r = qrptPR_Relat_Validacao_Peso_Fiscal_X_Real_Receb_OPs;
    r.setTitle(QStringLiteral("Relatório de Validação Peso Fiscal versus Peso Real - Recebimento de OP's"));
    r.setPageSetup(PageSetup::a4(Orientation::Landscape).setMargins(10, 8, 10, 8));
    r.setSource(&rows_);
    const double largura = r.pageSetup().printableRect().width();

    Band &titulo = r.titleBand();
    titulo.setHeight(22);
    // r.title() returns the text given to setTitle above, so that call has to come first.
    titulo.addText(QStringLiteral("qrlTitulo"), {0, 1, largura, 7}, r.title())
        .setFontSize(12)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    titulo.addText(QStringLiteral("qrlNome_Empresa_e_Datas"), {0, 9, largura, 5})
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter)
        .setExpression([this](const ReportContext &) { return QVariant(Nome_Empresa_e_Datas); });
    Band &detalhe = r.detail();
    detalhe.setHeight(5);
    // The heads go into the title band at 16, below the company line, which ends at 9 + 5 = 14,
    // and above the rule at 21.5.
    const std::vector<double> esquerda = addColumns(titulo, detalhe, kColunas, 16);
    titulo.addHorizontalLine(QStringLiteral("qrlLinha_Titulos"), 0, 21.5, largura);

    Band &resumo = addTotalsBand(r, largura);
    resumo.addText(QStringLiteral("qrlTotal"), {esquerda[kPrimeira_Coluna_Peso] - 20, 2, 18, 4}, QStringLiteral("Total:")).setBold(true);
    // Runs over positions 3 to 6. Each field names its own sum and text, for example
    // totPeso_Fiscal and qrlTotal_Peso_Fiscal, and the two calls must agree on the sum's name.
    // Negative and positive differences are summed apart and do not cancel each other out.
    for (std::size_t i = kPrimeira_Coluna_Peso; i < kColunas.size(); ++i) {
        const ListingColumn &coluna = kColunas[i];
        r.addSum(QStringLiteral("tot") + coluna.field, coluna.field);
        addColumnTotal(resumo, QStringLiteral("qrlTotal_") + coluna.field, QStringLiteral("tot") + coluna.field, esquerda[i], coluna,
                       QStringLiteral("#,###,##0.000"));
    }
}

void TrptPR_Relat_Validacao_Peso_Fiscal_X_Real_Receb_OPs::Visualizar()
{
    ReportPreview janela(qrptPR_Relat_Validacao_Peso_Fiscal_X_Real_Receb_OPs.layout(), owner_);
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    vx::showModal(janela);
}
