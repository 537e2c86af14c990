/*
 * Lays out a landscape listing of supplier deliveries on the shared base report. The constructor
 * fixes the layout, while the operation type and period are public fields the caller fills in
 * afterwards. Both are therefore read late, through the Titulo override and a text expression.
 */
#include "client/purchasing/UrptCO_Controle_de_Pontualidade_de_Fornecedores.h"

#include "client/shell/UfrmMain.h"

#include "platform/report/Listing.h"

using namespace vx::report;

namespace Relatorio_Pontualidade {

// The unit column has a callback that returns the constant "TON" for each row; the quantity beside
// it is printed as delivered by its field, with no conversion here.
const std::vector<ListingColumn> kColunas = {
    {QStringLiteral("Fornecedor"), QStringLiteral("Fornecedor"), 80},
    {QStringLiteral("CFOPS_NF_Receb"), QStringLiteral("CFOP"), 40},
    {QStringLiteral("Previsao"), QStringLiteral("Previsão"), 30},
    {QStringLiteral("Chegada"), QStringLiteral("Chegada"), 30},
    {QStringLiteral("Qtde_Total_Recebida"), QStringLiteral("Qtde Total Recebida"), 35, Qt::AlignRight | Qt::AlignVCenter,
     QStringLiteral("###,###,##0.000")},
    {QStringLiteral("Unidade"), QStringLiteral("Unid."), 12, Qt::AlignHCenter | Qt::AlignVCenter, {},
     [](const ReportContext &) { return QVariant(QStringLiteral("TON")); }},
};

} // namespace Relatorio_Pontualidade

TrptCO_Controle_de_Pontualidade_de_Fornecedores::TrptCO_Controle_de_Pontualidade_de_Fornecedores()
    : TRelatorio_Recebimento(QStringLiteral("Controle de Pontualidade de Fornecedores: "), Orientation::Landscape,
                             QStringLiteral("Responsável Impressão: "))
{
    Report &r = qrptRelatorio;
    const double largura = Largura();
    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(20);
    // An expression is used because Periodo is still empty while the constructor runs. The line
    // spans 14 to 19, inside the header height of 20.
    cabecalho.addText(QStringLiteral("qrlPeriodo"), {0, 14, largura, 5}).setBold(true).setExpression([this](const ReportContext &) {
        return QVariant(QStringLiteral("Período: ") + Periodo);
    });
    addColumnBands(r, Relatorio_Pontualidade::kColunas, largura);
}

QString TrptCO_Controle_de_Pontualidade_de_Fornecedores::Titulo() const { return TRelatorio_Recebimento::Titulo() + Tipo_Operacao; }

QString TrptCO_Controle_de_Pontualidade_de_Fornecedores::Empresa() const
{ return Nome_Fantasia_Empresa_Recebimento(); }
