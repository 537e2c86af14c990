/*
 * Lays out a landscape listing from a table of columns, with two lines of its own in the page
 * header. The constructor builds the whole layout on the base class's report; the values of the
 * two header lines come later, through callbacks that read the public strings. A caller can
 * therefore set the strings after construction, as long as it does so before the report is run.
 */
#include "client/purchasing/UrptCO_Materiais_Terceiros_NF_Recebidas.h"

#include "client/shell/Consultas.h"

#include "platform/report/Listing.h"

using namespace vx::report;

namespace Relatorio_Materiais_Terceiros {

constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;
const QString kData = QStringLiteral("dd/mm/yyyy");

const std::vector<ListingColumn> kColunas = {
    {QStringLiteral("Numero_Lote"), QStringLiteral("Lote"), 16},
    {QStringLiteral("Descricao_Lote"), QStringLiteral("Descrição"), 52},
    {QStringLiteral("Numero_Lote_Fornecedor"), QStringLiteral("Lote Fornecedor"), 22},
    {QStringLiteral("Volume_da_Usina_Mat_Terceiros"), QStringLiteral("Volume Usina"), 20},
    {QStringLiteral("Fornecedor"), QStringLiteral("Fornecedor"), 40},
    {QStringLiteral("Nota_Fiscal_Simbolica_Numero"), QStringLiteral("NF Simbol."), 14, kDireita},
    {QStringLiteral("Data_Emissao"), QStringLiteral("Emissão"), 16, Qt::AlignLeft, kData},
    {QStringLiteral("Nota_Fiscal_Receb"), QStringLiteral("NF"), 12, kDireita},
    {QStringLiteral("Data_Entrada"), QStringLiteral("Dt. Entrada"), 16, Qt::AlignLeft, kData},
    {QStringLiteral("CFOP"), QStringLiteral("CFOP"), 14},
    {QStringLiteral("ID_Recebimento"), QStringLiteral("AR"), 10, kDireita},
    {QStringLiteral("Quantidade_Recebida"), QStringLiteral("Qtde."), 16, kDireita, QStringLiteral("#,###,##0.000")},
    {QStringLiteral("Valor_Mercadoria"), QStringLiteral("Valor Merc."), 20, kDireita, QStringLiteral("#,###,##0.00")},
};

} // namespace Relatorio_Materiais_Terceiros

TrptCO_Materiais_Terceiros_NF_Recebidas::TrptCO_Materiais_Terceiros_NF_Recebidas()
    : TRelatorio_Recebimento(QStringLiteral("Materiais de Terceiros - Notas Fiscais Recebidas (Materiais Detalhados)"), Orientation::Landscape,
                             QStringLiteral("Responsável Impressão: "))
{
    Report &r = qrptRelatorio;
    const double largura = Largura();
    Band &cabecalho = r.pageHeader();
    // The lines below take 14 to 19 and 20 to 25, so a band lower than 25 would cut the second.
    cabecalho.setHeight(26);
    // A callback instead of a fixed text, because the string is still empty while the constructor
    // runs. It keeps this object's address, so the object must outlive any run of the report.
    cabecalho.addText(QStringLiteral("qrlProprietario_Lote"), {0, 14, largura, 5}).setBold(true).setExpression([this](const ReportContext &) {
        return QVariant(Proprietario_Lote);
    });
    cabecalho.addText(QStringLiteral("qrlPeriodo_Emissao"), {0, 20, largura, 5}).setExpression([this](const ReportContext &) {
        return QVariant(Periodo_Emissao);
    });
    addColumnBands(r, Relatorio_Materiais_Terceiros::kColunas, largura);
}

QString TrptCO_Materiais_Terceiros_NF_Recebidas::Empresa() const
{
    // Two lookups: the current company's third party, then that one's trade name.
    return Retornar_Nome_Fantasia_Terceiro(Retornar_Terceiro_Empresa_Atual()).trimmed();
}
