/*
 * Prints the list of issued invoices with totals of weight and value. The constructor builds the
 * bands and sums from one column table, so a column's title, format and total stay in step.
 * Preparar refreshes the footer and company name and lays out the pages, and Visualizar previews
 * them. Unlike a form that runs its own query, this one opens no rows: cdsFA_Nota_Fiscal must be
 * filled before Preparar.
 */
#include "client/invoicing/UrptFA_Relatorio_Emissao_Notas_Fiscais.h"

#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/report/Listing.h"

using namespace vx::report;

namespace Relatorio_Emissao_Notas {

constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;
const QString kPeso = QStringLiteral("#,###,##0.000");

const std::vector<ListingColumn> kColunas = {
    {QStringLiteral("Numero_Nota_Fiscal"), QStringLiteral("Nota Fiscal "), 20},
    {QStringLiteral("Data_Emissao"), QStringLiteral("Emissão"), 20, Qt::AlignLeft, QStringLiteral("dd/mm/yyyy")},
    {QStringLiteral("Cliente"), QStringLiteral("Cliente"), 80},
    {QStringLiteral("Tipo_Operacao_de_Saida"), QStringLiteral("Operação de Saída"), 70},
    {QStringLiteral("Peso_Liquido"), QStringLiteral("Peso Líq."), 22, kDireita, kPeso},
    {QStringLiteral("Peso_Total"), QStringLiteral("Peso Total"), 22, kDireita, kPeso},
    {QStringLiteral("Valor_Total_NF_Fat"), QStringLiteral("Valor Total"), 26, kDireita, QStringLiteral("#,###,##0.00")},
};
// Index of Peso_Liquido in the table above. Every column from here to the end is summed, so it
// must change when a column is added before the weights, and a column that should not be totalled
// cannot go last.
constexpr std::size_t kPrimeiro_Total = 4;

} // namespace Relatorio_Emissao_Notas

TrptFA_Relatorio_Emissao_Notas_Fiscais::TrptFA_Relatorio_Emissao_Notas_Fiscais(QWidget *owner) : owner_(owner), rows_(cdsFA_Nota_Fiscal)
{
    namespace R = Relatorio_Emissao_Notas;
    Report &r = qrptFA_Relatorio_Emissao_Notas_Fiscais;
    r.setTitle(QStringLiteral("Relatório de Emissão de Notas Fiscais"));
    r.setPageSetup(PageSetup::a4(Orientation::Landscape).setMargins(10, 8, 10, 8));
    r.setSource(&rows_);
    const double largura = r.pageSetup().printableRect().width();

    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(10);
    // Joined at layout time, since the company is not known in the constructor; the fixed text
    // ends in a space to separate the two.
    cabecalho.addText(QStringLiteral("qrlTitulo"), {0, 1, largura, 7})
        .setFontSize(12)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter)
        .setExpression([this](const ReportContext &) { return QVariant(QStringLiteral("Relatório de Emissão de Notas Fiscais ") + empresa_); });

    const std::vector<double> esquerda = addColumnBands(r, R::kColunas, largura);
    Band &resumo = addTotalsBand(r, largura);
    // The caption is 20 wide and starts 22 before the first total, which leaves a gap of 2.
    resumo.addText(QStringLiteral("qrlTotais"), {esquerda[R::kPrimeiro_Total] - 22, 2, 20, 4}, QStringLiteral("Totais : ")).setBold(true);
    for (std::size_t i = R::kPrimeiro_Total; i < R::kColunas.size(); ++i) {
        const ListingColumn &coluna = R::kColunas[i];
        // The sum's name is built from the field, such as totPeso_Liquido, and the next call uses
        // the same name to show it.
        r.addSum(QStringLiteral("tot") + coluna.field, coluna.field);
        addColumnTotal(resumo, QStringLiteral("qrsTotal_") + coluna.field, QStringLiteral("tot") + coluna.field, esquerda[i], coluna);
    }

    Rodape_Relatorio_Faturamento(r.pageFooter(), largura, rodape_);
}

PageModel TrptFA_Relatorio_Emissao_Notas_Fiscais::Preparar()
{
    rodape_.Preparar();
    // Looked up on each call, so the title follows the current company; it must come before
    // layout, which reads empresa_.
    empresa_ = Select_Generico_Valor_Geral(QStringLiteral("Select Nome_Fantasia_Empresa From PG_Empresa Where ID_Empresa = ")
                                           + vx::sqlNumber(frmMain->Empresa_Atual))
                   .trimmed();
    return qrptFA_Relatorio_Emissao_Notas_Fiscais.layout();
}

void TrptFA_Relatorio_Emissao_Notas_Fiscais::Visualizar() { Visualizar_Relatorio_Faturamento(Preparar(), owner_); }
