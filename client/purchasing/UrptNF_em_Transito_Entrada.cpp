/*
 * Lays out a portrait listing from a table of columns, with no sums. Its columns name a field of
 * the row, but the invoice number is put together from two fields by a callback in the table. The
 * constructor does the layout, and the company name is read from the main window when it is asked
 * for.
 */
#include "client/purchasing/UrptNF_em_Transito_Entrada.h"

#include "client/purchasing/Relatorios_Recebimento.h"
#include "client/shell/Consultas.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/UfrmMain.h"

#include "platform/report/Listing.h"
#include "platform/system/Clock.h"

using namespace vx::report;

namespace Relatorio_NF_Transito {

const QString kData = QStringLiteral("dd/mm/yyyy");

const std::vector<ListingColumn> kColunas = {
    {QStringLiteral("Nome_Fantasia"), QStringLiteral("Fornecedor"), 24},
    {QStringLiteral("Pedido_de_Compra"), QStringLiteral("Ped.Compra"), 15},
    {QStringLiteral("Data_Emissao_NF_Recebimento"), QStringLiteral("Emissão"), 15, Qt::AlignLeft, kData},
    {QStringLiteral("Data_Entrada_Lote"), QStringLiteral("Entrada"), 15, Qt::AlignLeft, kData},
    {QStringLiteral("Numero_de_Nota_Fiscal"), QStringLiteral("Nota Fiscal"), 16, Qt::AlignLeft, {},
     [](const ReportContext &c) {
         // Series and number in one text: series "1 " and invoice 9101 give 1-009101. The series
         // is trimmed so that no blanks come before the hyphen; an empty series leaves the hyphen
         // in front.
         return QVariant(c.text(QStringLiteral("Serie_NF_Recebimento")).trimmed() + QLatin1Char('-')
                         + Preencher_Zeros_Esquerda(c.text(QStringLiteral("Nota_Fiscal_Recebimento")), 6));
     }},
    {QStringLiteral("Numero_de_Lote"), QStringLiteral("Lote"), 14},
    {QStringLiteral("Descricao_Lote"), QStringLiteral("Descrição Lote"), 46},
    {QStringLiteral("Quantidade_Lote"), QStringLiteral("Qtde. Lote"), 16, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("#,##0.000")},
    {QStringLiteral("Status_do_Recebimento"), QStringLiteral("Status Recebimento"), 21},
};

} // namespace Relatorio_NF_Transito

TrptNF_em_Transito_Entrada::TrptNF_em_Transito_Entrada()
    : TRelatorio_Recebimento(QStringLiteral("Notas Fiscais em Trânsito de Entrada"), Orientation::Portrait, QStringLiteral("Responsável Impressão: "), false)
{
    namespace R = Relatorio_NF_Transito;
    Report &r = qrptRelatorio;
    const double largura = Largura();
    addColumnBands(r, R::kColunas, largura);
}

// Needs the main window to exist when it is called, not when the report is constructed.
QString TrptNF_em_Transito_Entrada::Empresa() const { return frmMain->Nome_Empresa_Atual; }
