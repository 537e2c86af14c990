/*
 * Lays out a landscape A4 report with one block for each row of cdsCertificado_Relatorio. The
 * constructor builds the header, detail and footer bands from small tables of captions and fields.
 * Values that depend on the data are given as expressions or read in beforePrint, so they are
 * worked out when the report runs. Visualizar then opens the preview.
 */
#include "client/quality/RptCertificados_Pendentes_de_Cadastro.h"

#include "client/shell/Rotinas_Texto.h"

#include "platform/format/Format.h"
#include "platform/report/Output.h"
#include "platform/system/Clock.h"

using namespace vx::report;

namespace Certificados_Pendentes_Relatorio {

// A caption in bold and, beside it, what the row gives.
struct Rotulo_Campo {
    const char *Rotulo;
    // Also the key that the layout loop tests to pick an expression or a format, and the ending of
    // the item names.
    const char *Campo; // the field printed; the order and lot have their own expressions
    // The value starts where the caption ends: "Pedido:" at 126 with 13 puts it at 139, and its 20
    // mm end at 159, before the next caption at 161.
    double x, Largura_Rotulo, Largura_Valor;
};

// Line by line, the block printed for each pending lot (mm from the band's corner).
const Rotulo_Campo kLinha_Pedido[] = {
    {"Cliente:", "Razao_Cliente", 0, 14, 110},
    {"Pedido:", "Pedido", 126, 13, 20},
    {"Qtde:", "Qtde_Total_Pedida_Item_PV", 161, 10, 18},
    {"Mat. Vendido:", "Produto_Vendido", 191, 21, 65},
};
// The last value ends at 229 + 25 + 23 = 277 mm, the same edge as in the line above.
const Rotulo_Campo kLinha_Lote[] = {
    {"Lote:", "Lote", 0, 14, 110},
    {"Tp. Revest.:", "Cod_Tipo_Revestimento", 126, 18, 25},
    {"Tp. Acab.:", "Descr_Tipo_Acabamento", 171, 16, 40},
    {"Espess. Camada:", "Revest_Espessura_Camada_PV", 229, 25, 23},
};
const Rotulo_Campo kLinha_Propriedades[] = {
    {"Dureza:", "Dureza_Item_PV", 0, 14, 20},
    {"Perc.Along:", "Perc_Alongamento_PV", 36, 18, 16},
    {"Perc. Cb:", "Perc_Carbono_PV", 72, 14, 16},
    {"Perc. Mn:", "Perc_Manganes_PV", 104, 14, 16},
    {"Limite Resist.:", "Lim_Resistencia_PV", 136, 22, 18},
    {"Limite Esc.:", "Lim_Escoamento_PV", 178, 18, 18},
    {"Embut.:", "Embutimento_Item_PV", 216, 12, 18},
};

// Gives a null field as empty text, so a missing number is not printed as a row of zeros.
QString inteiroZeros(const ReportContext &ctx, const QString &campo, int digitos)
{
    const QVariant v = ctx.value(campo);
    return v.isNull() ? QString() : Preencher_Zeros_Esquerda(QString::number(v.toLongLong()), digitos);
}

} // namespace Certificados_Pendentes_Relatorio

using namespace Certificados_Pendentes_Relatorio;

// Takes the print time once, here, so the pages of a report agree on it. The lambdas below hold
// this, so the object must stay in place while the report can still print.
TRptCertificados_Pendentes_de_Cadastro::TRptCertificados_Pendentes_de_Cadastro()
    : rows_(cdsCertificado_Relatorio), impressao_(vx::now())
{
    Report &r = qrptCertificados_Pendentes;
    r.setTitle(QStringLiteral("Relatório de Certificados Pendentes de Cadastro"));
    r.setPageSetup(PageSetup::a4(Orientation::Landscape));
    r.setSource(&rows_);
    // Read after the page setup is set, since the width depends on the landscape A4 sheet.
    const double largura = r.pageSetup().printableRect().width();
    // Every row carries the listing user; the footer prints him on every page, the last too.
    r.beforePrint = [this](Report &, bool) {
        // Cleared first, so that a run without rows does not show the user of the run before.
        emissor_.clear();
        if (!cdsCertificado_Relatorio.isEmpty()) {
            cdsCertificado_Relatorio.first();
            emissor_ = cdsCertificado_Relatorio.fieldByName(QStringLiteral("Emissor"))->asString().trimmed();
        }
    };

    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(17);
    // Added without text; the member pointer is what lets the company name be filled in later.
    qrlRazao_Social_Empresa = &cabecalho.addText(QStringLiteral("qrlRazao_Social_Empresa"), {0, 0, largura - 45, 6}).setBold(true).setFontSize(11);
    cabecalho.addText(QStringLiteral("qrlPagina"), {largura - 40, 0, 22, 5}, QStringLiteral("Página")).setAlignment(Qt::AlignRight);
    cabecalho.addText(QStringLiteral("qrsPagina"), {largura - 17, 0, 17, 5}).setPageNumber(QStringLiteral("%1"));
    cabecalho.addText(QStringLiteral("qrlTitulo"), {0, 7, largura, 7}, QStringLiteral("Relatório de Certificados Pendentes de Cadastro"))
        .setBold(true)
        .setFontSize(12)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    cabecalho.addHorizontalLine(QStringLiteral("linCabecalho"), 0, 16, largura);

    Band &detalhe = r.detail();
    detalhe.setHeight(21);
    detalhe.addHorizontalLine(QStringLiteral("linDetalhe"), 0, 0.3, largura);
    // Places one line of caption and value pairs at height y. Pedido and Lote join two fields each
    // and need an expression; the others are bound straight to their field.
    const auto linha = [&](const Rotulo_Campo *campos, std::size_t quantos, double y) {
        for (std::size_t i = 0; i < quantos; ++i) {
            const Rotulo_Campo &c = campos[i];
            const QString campo = QString::fromLatin1(c.Campo);
            detalhe.addText(QStringLiteral("qrl") + campo, {c.x, y, c.Largura_Rotulo, 4}, QString::fromUtf8(c.Rotulo)).setBold(true);
            const QRectF valor{c.x + c.Largura_Rotulo, y, c.Largura_Valor, 4};
            if (campo == QLatin1String("Pedido")) {
                // Order 1234 with item 2 is printed as 001234/02. A null id leaves its side of the
                // slash empty.
                detalhe.addText(QStringLiteral("qrdbPedido"), valor).setExpression([](const ReportContext &ctx) {
                    return QVariant(inteiroZeros(ctx, QStringLiteral("ID_Pedido_Venda"), 6) + QLatin1Char('/')
                                    + inteiroZeros(ctx, QStringLiteral("ID_Pedido_Venda_Item"), 2));
                });
            } else if (campo == QLatin1String("Lote")) {
                detalhe.addText(QStringLiteral("qrdbLote"), valor).setExpression([](const ReportContext &ctx) {
                    return QVariant(ctx.text(QStringLiteral("Lote")).trimmed() + QStringLiteral(" - ")
                                    + ctx.text(QStringLiteral("Descricao_Lote")).trimmed());
                });
            } else {
                TextItem &item = detalhe.addField(QStringLiteral("qrdb") + campo, valor, campo);
                // Three fixed decimals, aligned right, so the quantities of successive blocks line
                // up.
                if (campo == QLatin1String("Qtde_Total_Pedida_Item_PV"))
                    item.setDisplayFormat(QStringLiteral("0.000")).setAlignment(Qt::AlignRight);
            }
        }
    };
    // The lines step down by 4.5 mm, with items 4 mm high, and the notes follow at 14.5. A new
    // line here means moving the notes and raising the band height of 21.
    linha(kLinha_Pedido, std::size(kLinha_Pedido), 1);
    linha(kLinha_Lote, std::size(kLinha_Lote), 5.5);
    linha(kLinha_Propriedades, std::size(kLinha_Propriedades), 10);
    detalhe.addText(QStringLiteral("qrlObservacao_PV"), {0, 14.5, 20, 4}, QStringLiteral("Observações:")).setBold(true);
    // Long notes wrap and stretch the item, which is why they come last in the block.
    detalhe.addField(QStringLiteral("qrdbObservacao_PV"), {20, 14.5, largura - 20, 4}, QStringLiteral("Observacao_PV"))
        .setWordWrap(true)
        .setAutoStretch(true);

    Band &rodape = r.pageFooter();
    rodape.setHeight(7);
    rodape.addHorizontalLine(QStringLiteral("linRodape"), 0, 0.5, largura);
    // In this format mm is the month and nn the minutes.
    rodape.addText(QStringLiteral("qrsData_Hora"), {0, 2, 50, 4}).setExpression([this](const ReportContext &) {
        return QVariant(vx::formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), impressao_));
    });
    rodape.addText(QStringLiteral("qrlEmissor"), {largura - 100, 2, 15, 4}, QStringLiteral("Emissor:")).setBold(true);
    // An expression, because emissor_ is still empty while the bands are built and is filled by
    // beforePrint.
    rodape.addText(QStringLiteral("qrdbEmissor"), {largura - 85, 2, 85, 4}).setExpression([this](const ReportContext &) {
        return QVariant(emissor_);
    });
}

// Loads no data itself: the preview shows the rows that cdsCertificado_Relatorio holds, so it has
// to be filled before this call.
void TRptCertificados_Pendentes_de_Cadastro::Visualizar(QWidget *owner)
{
    preview(qrptCertificados_Pendentes, owner);
}
