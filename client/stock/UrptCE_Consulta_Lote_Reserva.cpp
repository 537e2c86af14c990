/*
 * Builds the reserved-lots listing once in the constructor and shows it in a preview on request.
 * The caller fills the public dataset first; rows_ feeds its records to the report, and the column
 * table supplies both heads and detail fields. Visualizar then fixes the print time and the user's
 * name in two members, which the footer expressions read while the pages are made.
 */
#include "client/stock/UrptCE_Consulta_Lote_Reserva.h"

#include "client/shell/UfrmMain.h"

#include "platform/report/Listing.h"
#include "platform/report/Output.h"
#include "platform/system/Clock.h"

using namespace vx::report;

namespace Consulta_Lote_Reserva_Relatorio {

constexpr Qt::Alignment kEsquerda = Qt::AlignLeft | Qt::AlignVCenter, kDireita = Qt::AlignRight | Qt::AlignVCenter;

// Left to right, the header's captions over the detail's fields (widths in mm).
const std::vector<ListingColumn> kColunas_Relatorio = {
    {QStringLiteral("Numero_de_Lote"), QStringLiteral("Lote"), 17, kEsquerda},
    {QStringLiteral("Descricao_Lote"), QStringLiteral("Descrição"), 62, kEsquerda},
    {QStringLiteral("Data_e_Hora_Reserva"), QStringLiteral("Reserva"), 28, kEsquerda},
    {QStringLiteral("Qtde_Reservada"), QStringLiteral("Reservada"), 18, kDireita, QStringLiteral("##0.000")},
    {QStringLiteral("Nome_Razao_Representante"), QStringLiteral("Representante"), 38, kEsquerda},
    {QStringLiteral("Reserva_Ativa"), QStringLiteral("Ativa"), 10, kEsquerda},
    {QStringLiteral("Descricao_Entidade"), QStringLiteral("Inclusão"), 30, kEsquerda},
    {QStringLiteral("Entidade_Desativacao"), QStringLiteral("Desativação"), 30, kEsquerda},
    {QStringLiteral("Data_e_Hora_Desativacao"), QStringLiteral("Data Desativação"), 28, kDireita},
};

} // namespace Consulta_Lote_Reserva_Relatorio

TrptCE_Consulta_Lote_Reserva::TrptCE_Consulta_Lote_Reserva(QWidget *owner) : owner_(owner), rows_(cdsCE_Lote_Reserva)
{
    Report &r = qrptCE_Consulta_Lote_Reserva;
    r.setTitle(QStringLiteral("Consulta de Lotes Reservados por Representantes"));
    r.setPageSetup(PageSetup::letter(Orientation::Landscape).setMargins(6, 8, 6, 8));
    r.setPrintIfEmpty(true);
    r.setSource(&rows_);
    // Taken after the page setup, since paper, orientation and margins decide the width that the
    // bands below are laid out on.
    const double largura = r.pageSetup().printableRect().width();

    Band &titulo = r.titleBand();
    titulo.setHeight(10);
    titulo.addText(QStringLiteral("qrlTitulo"), {0, 1, largura, 7}, QStringLiteral("Consulta de Lotes Reservados por Representantes"))
        .setFontSize(12)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    // The nine column widths add up to 261 mm; a wider column has to be weighed against largura.
    addColumnBands(r, Consulta_Lote_Reserva_Relatorio::kColunas_Relatorio, largura, QStringLiteral("qrlLinha_Cabecalho"));

    Band &rodape = r.pageFooter();
    rodape.setHeight(7);
    rodape.setPrintOnLastPage(true);
    rodape.addHorizontalLine(QStringLiteral("qrlLinha_Rodape"), 0, 0.5, largura);
    rodape.addText(QStringLiteral("qrlPagina"), {0, 2, 14, 4}, QStringLiteral("Página:")).setBold(true);
    rodape.addText(QStringLiteral("qrsPagina"), {14, 2, 20, 4}).setPageNumber(QStringLiteral("%1")).setBold(true);
    rodape.addText(QStringLiteral("qrlEmissao"), {60, 2, 16, 4}, QStringLiteral("Emissão:")).setBold(true);
    // The expression runs while the report is printed, so it picks up the value set by Visualizar
    // and not the empty one present during construction. It captures this, which ties the report
    // to this very object.
    rodape.addText(QStringLiteral("qrsData_Hora"), {76, 2, 40, 4}).setBold(true).setExpression([this](const ReportContext &) {
        return QVariant(emissao_.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    });
    rodape.addText(QStringLiteral("qrlImpresso_por"), {150, 2, 24, 4}, QStringLiteral("Impresso por:")).setBold(true);
    rodape.addText(QStringLiteral("qrdbEntidade_Atual"), {174, 2, largura - 174, 4}).setBold(true).setExpression(
        [this](const ReportContext &) { return QVariant(impressoPor_); });
}

void TrptCE_Consulta_Lote_Reserva::Visualizar()
{
    // Read once per preview, so the pages of one print carry the same moment.
    emissao_ = vx::now();
    impressoPor_ = frmMain->Nome_Entidade_Atual;
    // The main window's user name is the default. It gives way to Entidade_Atual of the first
    // record when the dataset is open, has rows, and that field exists and is not null.
    if (cdsCE_Lote_Reserva.active() && !cdsCE_Lote_Reserva.isEmpty()) {
        cdsCE_Lote_Reserva.first();
        if (const vx::Field *f = cdsCE_Lote_Reserva.findField(QStringLiteral("Entidade_Atual")); f && !f->isNull())
            impressoPor_ = f->asString();
    }
    preview(qrptCE_Consulta_Lote_Reserva, owner_);
}
