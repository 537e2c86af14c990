/*
 * Lays out the pending loadings listing once, in the constructor, and previews it on request. The
 * opener fills the dataset and the two totals between construction and Visualizar. Rows reach the
 * report through rows_, while the footer expressions read the totals when they are evaluated.
 * Those expressions capture this, so the object has to stay at one address.
 */
#include "client/invoicing/UrptFA_Carregamentos_Pendentes.h"


#include "platform/format/Format.h"
#include "platform/report/Listing.h"
#include "platform/report/Output.h"

using namespace vx::report;

namespace {

const QString kRcp_Formato_Total = QStringLiteral("#,###,##0.000");

// The widths add up to 184, against a printable width of 190 mm (210 less two margins of 10), so
// widening a column uses up that slack of 6.
const std::vector<ListingColumn> kRcp_Colunas = {
    {QStringLiteral("ID_Carregamento"), QStringLiteral("Carreg."), 14, Qt::AlignRight},
    {QStringLiteral("Descr_Status_Carregamento"), QStringLiteral("Status"), 24},
    {QStringLiteral("Terceiro"), QStringLiteral("Terceiro"), 42},
    {QStringLiteral("Quantidade_Bruta_Carregada"), QStringLiteral("Qtde. Carregada"), 24, Qt::AlignRight, QStringLiteral("#,##0.000")},
    {QStringLiteral("Descricao_Tipo_Distribuicao"), QStringLiteral("Tipo Distribuição"), 26},
    {QStringLiteral("Descricao_Tipo_Caminhao"), QStringLiteral("Tipo Caminhão"), 28},
    {QStringLiteral("Quantidade_Total_Carregada"), QStringLiteral("Qtde. Tot. Carreg."), 26, Qt::AlignRight, QStringLiteral("#,##0.000")},
};

} // namespace

TrptFA_Carregamentos_Pendentes::TrptFA_Carregamentos_Pendentes() : rows_(cdsFA_Carregamentos_Pendentes)
{
    Report &r = qrptFA_Carregamentos_Pendentes;
    r.setTitle(QStringLiteral("Relatório de Carregamentos Pendentes"));
    r.setPageSetup(PageSetup::a4(Orientation::Portrait).setMargins(10, 8, 10, 8));
    r.setPrintIfEmpty(true);
    r.setSource(&rows_);
    const double largura = r.pageSetup().printableRect().width();

    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(9);
    cabecalho.addText(QStringLiteral("qrlTitulo"), {0, 1, largura, 7}, QStringLiteral("Relatório de Carregamentos Pendentes"))
        .setFontSize(12)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    addColumnBands(r, kRcp_Colunas, largura, QStringLiteral("qrlLinha_Cabecalho"));

    Band &rodape = r.pageFooter();
    // The height is read after the shared footer is laid out, so y is its lower edge. The two
    // totals start there, and the band grows by 5 mm to hold their 4 mm lines.
    Rodape_Relatorio_Faturamento(rodape, largura, rodape_);
    const double y = rodape.height();
    rodape.setHeight(y + 5);
    rodape.addText(QStringLiteral("qrlTotal_Retira"), {0, y, 70, 4}).setBold(true).setExpression([this](const ReportContext &) {
        return QVariant(QStringLiteral("Total Retira: ") + vx::formatFloat(kRcp_Formato_Total, Total_Retira));
    });
    rodape.addText(QStringLiteral("qrlTotal_Entrega"), {75, y, 70, 4}).setBold(true).setExpression([this](const ReportContext &) {
        return QVariant(QStringLiteral("Total Entrega: ") + vx::formatFloat(kRcp_Formato_Total, Total_Entrega));
    });
}

void TrptFA_Carregamentos_Pendentes::Preparar()
{
    rodape_.Preparar();
}

void TrptFA_Carregamentos_Pendentes::Visualizar(QWidget *owner)
{
    Preparar();
    preview(qrptFA_Carregamentos_Pendentes, owner);
}
