/*
 * Prints a manual inventory beside the current stock and totals both quantities. The constructor
 * fixes the columns and installs callbacks that hold this, so the group, type, ordering and rows
 * can be set after construction but before Visualizar. While the report runs, beforePrint clears
 * the two running totals, the detail band adds to them line by line, and the summary band formats
 * the result. The quantities arrive as formatted text and are parsed back to decimals for the
 * sums.
 */
#include "client/stock/UrptCE_Inventario_Manual_Comparar_Inventario_Estoque.h"

#include "platform/format/Format.h"
#include "platform/report/Output.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/Modal.h"

using namespace vx::report;

namespace Relatorio_Inventario_Manual {

// Pattern of the two printed totals, with three decimals and at least one digit before them, so
// zero still shows a figure.
const QString kFormatoQuantidade = QStringLiteral("#,###,##0.000");

// A quantity of the list as formatted there ("1.234,500"); 0 when it is not a number.
vx::Decimal quantidadeListada(const QString &texto)
{
    QString numero = texto.trimmed();
    // The order matters: "1.234,500" first loses its thousands points and becomes "1234,500", then
    // the comma turns into the point that tryParse is given, "1234.500". Replacing the comma first
    // would let the removal strip the decimal point too and give 1234500.
    numero.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    return vx::Decimal::tryParse(numero).value_or(vx::Decimal());
}

} // namespace Relatorio_Inventario_Manual

namespace RIM = Relatorio_Inventario_Manual;

TrptCE_Inventario_Manual_Comparar_Inventario_Estoque::TrptCE_Inventario_Manual_Comparar_Inventario_Estoque(QWidget *owner)
    : owner_(owner), rows_(cdsLista_de_Inventario)
{
    Report &r = qrpLista_de_Inventario;
    r.setTitle(QStringLiteral("Comparação entre Estoque Atual e Inventário Manual"));
    r.setPageSetup(PageSetup::a4(Orientation::Portrait));
    r.setDefaultFont(QFont(QStringLiteral("Arial"), 7));
    r.setPrintIfEmpty(true);
    r.setSource(&rows_);
    const double largura = r.pageSetup().printableRect().width();

    Band &titulo = r.titleBand();
    titulo.setHeight(20);
    titulo.addText(QStringLiteral("qrlTitulo"), {0, 1, largura, 6}, QStringLiteral("Lista de Inventário Manual"))
        .setFontSize(12)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter);
    // The text is put together when the expression runs, from the members as they are then, which
    // is why they may still be empty here.
    titulo.addText(QStringLiteral("qrlGrupo_Tipo"), {0, 8, largura, 5}).setExpression([this](const ReportContext &) {
        return Grupo_Material + QStringLiteral(" - ") + Tipo_Produto;
    });
    titulo.addText(QStringLiteral("qrlOrdenacao"), {0, 14, largura, 5}).setExpression([this](const ReportContext &) {
        return QStringLiteral("Ordenado por : ") + sOrdenacao;
    });

    // Position and width are explicit here because the totals in the summary band repeat the x and
    // width of the two quantity columns; moving one of these means moving its total as well.
    struct Coluna {
        const char *titulo, *campo;
        double x, largura;
        bool numero;
    };
    // The description goes beside the lot, under no title of its own.
    const Coluna colunas[] = {
        {"Lote", "Lote", 0, 14, false},
        {"", "Descricao_Lote", 14, 56, false},
        {"Qtde. Estoque", "Quantidade_Estoque", 70, 18, true},
        {"Qtde. Inventário", "Quantidade_Inventario", 89, 20, true},
        {"Almoxarifado", "Nome_Almoxarifado", 111, 26, false},
        {"Proprietario", "Proprietario_do_Lote", 138, 26, false},
        {"Fornecedor", "Fornecedor_Lote", 165, largura - 165, false},
    };
    Band &cabecalho = r.columnHeader();
    cabecalho.setHeight(6);
    Band &detalhe = r.detail();
    detalhe.setHeight(4);
    for (const Coluna &c : colunas) {
        const QString campo = QString::fromLatin1(c.campo);
        const Qt::Alignment alinhamento = c.numero ? Qt::AlignRight : Qt::AlignLeft;
        // An empty title skips the heading but not the detail field, so the description is still
        // printed from 14 to 70. Titles are decoded as UTF-8 because they contain accents, while
        // the field names are plain ASCII.
        if (*c.titulo)
            cabecalho.addText(QStringLiteral("qrlTitulo_") + campo, {c.x, 1, c.largura, 4}, QString::fromUtf8(c.titulo))
                .setBold(true)
                .setAlignment(alinhamento);
        detalhe.addField(QStringLiteral("qrdb") + campo, {c.x, 0, c.largura, 4}, campo).setAlignment(alinhamento);
    }
    cabecalho.addHorizontalLine(QStringLiteral("qrsCabecalho"), 0, 5.5, largura);

    // The totals are members and outlive a run, so without this reset a second preview from the
    // same object would start from the sums of the first.
    r.beforePrint = [this](Report &, bool) {
        Total_Estoque = vx::Decimal();
        Total_Inventario = vx::Decimal();
    };
    // Adding after a line is printed makes the totals cover the lines in the list: "1.234,500"
    // followed by "0,500" leaves 1235.000. Text that does not parse adds 0 and does not stop the
    // report.
    detalhe.afterPrint = [this](BandEvent &e) {
        Total_Estoque = Total_Estoque + RIM::quantidadeListada(e.context.text(QStringLiteral("Quantidade_Estoque")));
        Total_Inventario = Total_Inventario + RIM::quantidadeListada(e.context.text(QStringLiteral("Quantidade_Inventario")));
    };
    Band &resumo = r.summary();
    resumo.setHeight(7);
    resumo.addHorizontalLine(QStringLiteral("qrsTotal"), 0, 0.5, largura);
    resumo.addText(QStringLiteral("qrlTOTAL"), {40, 1.5, 29, 4}, QStringLiteral("TOTAL:")).setBold(true).setAlignment(Qt::AlignRight);
    // Same x and width as the stock column, 70 and 18, so the total lines up under its figures;
    // the "TOTAL:" label ends at 69, just before it.
    resumo.addText(QStringLiteral("qrlTotal_Estoque"), {70, 1.5, 18, 4})
        .setExpression([this](const ReportContext &) { return vx::formatFloat(RIM::kFormatoQuantidade, Total_Estoque); })
        .setBold(true)
        .setAlignment(Qt::AlignRight);
    resumo.addText(QStringLiteral("qrlTotal_Inventario"), {89, 1.5, 20, 4})
        .setExpression([this](const ReportContext &) { return vx::formatFloat(RIM::kFormatoQuantidade, Total_Inventario); })
        .setBold(true)
        .setAlignment(Qt::AlignRight);
}

void TrptCE_Inventario_Manual_Comparar_Inventario_Estoque::Visualizar()
{
    // The window lives on the stack, which works because showModal holds this method until the
    // user closes it.
    ReportPreview janela(qrpLista_de_Inventario.layout(), owner_);
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    vx::showModal(janela);
}
