/*
 * Lays out columnar reports on the bands of a Report, with positions and sizes in millimetres.
 * buildListing does the whole job: it measures captions and sample rows, scales the columns to the
 * printable width and fills the page header, captions, detail line and footer. The other helpers
 * serve reports with fixed column widths. There addColumnBands sets the band heights and has
 * addColumns place the cells, and the left edges it returns are what addColumnTotal needs to put
 * totals under the same columns.
 */
#include "platform/report/Listing.h"

#include "platform/format/Format.h"
#include "platform/system/Clock.h"

#include <algorithm>

namespace vx::report {

namespace {
constexpr double kGap = 1.0;        // mm between columns
constexpr double kMaxAutoWidth = 60; // mm: long texts wrap rather than widen a column
// Limits how many records are read for measuring. A longer text in a later row does not widen its
// column; it wraps in the detail line.
constexpr int kSampleRows = 50;
} // namespace

// Width stays 0, which buildListing replaces with a measured one. addColumns does no measuring, so
// widths must be filled in before these columns go there.
std::vector<ListingColumn> columnsOf(const RowSource &source)
{
    std::vector<ListingColumn> columns;
    for (const QString &f : source.fieldNames())
        columns.push_back({f, f});
    return columns;
}

// Takes the columns by value because missing captions and widths are filled in on this copy.
// Without a source, or with an empty one, the widths come from the captions alone.
void buildListing(Report &report, const QString &title, std::vector<ListingColumn> columns)
{
    report.setTitle(title);
    const QRectF area = report.pageSetup().printableRect();
    QFont font = report.defaultFont();
    QFont bold = font;
    bold.setBold(true);
    const double line = lineHeight(font);

    // Automatic widths from the captions and the first rows.
    RowSource *src = report.source();
    for (ListingColumn &c : columns) {
        if (c.caption.isEmpty())
            c.caption = c.field;
        if (c.width <= 0)
            c.width = textWidth(c.caption, bold);
    }
    if (src && !src->isEmpty()) {
        src->first();
        for (int n = 0; n < kSampleRows && !src->eof(); ++n, src->next())
            for (ListingColumn &c : columns) {
                // Measures the text as the detail line will print it, so a display format that
                // lengthens or shortens a value counts in the width.
                const QString text = c.displayFormat.isEmpty() ? src->text(c.field)
                                                               : formatValue(src->value(c.field), c.displayFormat);
                // The limit applies to row texts, not to captions. With a 12 mm caption and texts
                // of 35 and 80 mm the column ends at 60 mm, while a 70 mm caption keeps its 70.
                c.width = std::max(c.width, std::min(kMaxAutoWidth, textWidth(text, font)));
            }
    }
    double total = 0;
    for (const ListingColumn &c : columns)
        total += c.width + kGap;
    // Shrinks but never stretches. Columns of 100 and 150 mm with their gaps make 252; on a 190 mm
    // area the factor is about 0.754, giving widths of 75.4 and 113.1 and gaps of 0.75. No columns
    // give a total of 0 and a factor of 1, so there is no division by zero.
    const double factor = total > area.width() ? area.width() / total : 1.0;

    Band &header = report.pageHeader();
    header.setHeight(2 * line + 3);
    // The box is 1.6 lines high to hold a font 1.5 times the normal size, and the date line starts
    // where it ends.
    header.addText(QStringLiteral("lblTitulo"), QRectF(0, 0, area.width(), line * 1.6), title)
        .setFontSize(font.pointSizeF() * 1.5)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The moment is fixed here, when the listing is built, unlike the one in addIssueFooter, which
    // is read when its expression runs.
    header.addText(QStringLiteral("lblEmissao"), QRectF(0, line * 1.6, area.width(), line),
                   QStringLiteral("Emissão: ") + formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), vx::now()))
        .setAlignment(Qt::AlignRight | Qt::AlignTop);

    Band &captions = report.columnHeader();
    captions.setHeight(line + 1);
    Band &detail = report.detail();
    detail.setHeight(line + 0.5);
    double x = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const ListingColumn &c = columns[i];
        const double w = c.width * factor;
        const double gap = kGap * factor;
        // Numbering the items keeps their names distinct even when two columns show the same
        // field.
        const QString suffix = QString::number(i);
        captions.addText(QStringLiteral("lblColuna") + suffix, QRectF(x, 0, w, line), c.caption)
            .setBold(true)
            .setWordWrap(true)
            .setAutoStretch(true)
            .setAlignment(c.alignment);
        detail.addField(QStringLiteral("fldColuna") + suffix, QRectF(x, 0, w, line), c.field)
            .setDisplayFormat(c.displayFormat)
            .setWordWrap(true)
            .setAutoStretch(true)
            .setAlignment(c.alignment);
        x += w + gap;
    }
    captions.addHorizontalLine(QStringLiteral("linColunas"), 0, line + 0.5, area.width()).setStretchWithBand(false);

    Band &footer = report.pageFooter();
    footer.setHeight(line + 1);
    footer.addHorizontalLine(QStringLiteral("linRodape"), 0, 0, area.width());
    footer.addText(QStringLiteral("lblPagina"), QRectF(0, 0.5, area.width(), line))
        .setPageNumber(QStringLiteral("Página %1 de %2"))
        .setAlignment(Qt::AlignRight | Qt::AlignTop);
}

std::vector<double> addColumns(Band &header, Band &detail, const std::vector<ListingColumn> &columns, double captionTop)
{
    std::vector<double> left;
    double x = 0;
    for (const ListingColumn &c : columns) {
        left.push_back(x);
        // Here the gap is part of the column width, whereas buildListing adds it on top. Widths of
        // 30 and 20 give left edges 0 and 30 and cells 29 and 19 mm wide.
        const QRectF cell(x, 0, c.width - kGap, 4);
        header.addText(QStringLiteral("qrl") + c.field, cell.translated(0, captionTop), c.caption).setBold(true).setAlignment(c.alignment);
        TextItem &item = c.expression ? detail.addText(QStringLiteral("qrdb") + c.field, cell).setExpression(c.expression)
                                      : detail.addField(QStringLiteral("qrdb") + c.field, cell, c.field);
        item.setAlignment(c.alignment);
        if (!c.displayFormat.isEmpty())
            item.setDisplayFormat(c.displayFormat);
        x += c.width;
    }
    return left;
}

// The heights fit the cells of addColumns: captions run from 1 to 5 mm, the rule lies at 5.5 in a
// 6 mm header, and the 4 mm fields leave 1 mm free in each detail line.
std::vector<double> addColumnBands(Report &report, const std::vector<ListingColumn> &columns, double width, const QString &ruleName)
{
    Band &header = report.columnHeader();
    header.setHeight(6);
    Band &detail = report.detail();
    detail.setHeight(5);
    std::vector<double> left = addColumns(header, detail, columns);
    header.addHorizontalLine(ruleName, 0, 5.5, width);
    return left;
}

Band &addTotalsBand(Report &report, double width)
{
    Band &summary = report.summary();
    summary.setHeight(8);
    summary.addHorizontalLine(QStringLiteral("qrlLinha_Total"), 0, 0.5, width);
    return summary;
}

// The item starts 2 mm down, which clears the rule that addTotalsBand draws at 0.5 mm. The left
// edge should come from the vector returned by addColumns or addColumnBands.
TextItem &addColumnTotal(Band &band, const QString &name, const QString &total, double left, const ListingColumn &column,
                         const QString &format)
{
    TextItem &item = band.addText(name, {left, 2, column.width, 4}).setTotal(total).setAlignment(column.alignment).setBold(true);
    // An explicit format wins over the column's. When both are empty the item keeps its default
    // format.
    const QString &mask = format.isEmpty() ? column.displayFormat : format;
    if (!mask.isEmpty())
        item.setDisplayFormat(mask);
    return item;
}

void addIssueFooter(Band &footer, double width, const QDateTime &issued, const QString &whoItem, Expression who)
{
    footer.setHeight(7);
    footer.addHorizontalLine(QStringLiteral("qrlLinha_Rodape"), 0, 0.5, width);
    footer.addText(QStringLiteral("qrlEmissao"), {0, 2, 16, 4}, QStringLiteral("Emissão:")).setBold(true);
    // The lambda keeps a reference, so the caller's QDateTime must outlive every layout of the
    // report. In this Qt pattern MM is the month and mm the minutes.
    footer.addText(QStringLiteral("qrsData_Hora"), {16, 2, 36, 4}).setExpression([&issued](const ReportContext &) {
        return QVariant(issued.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    });
    // Takes what the fixed items leave. With a width of 190 it runs from 56 to 160 mm, ahead of
    // the page label at 162 and the number at 176; the width must exceed 86 mm for any room to
    // remain.
    footer.addText(whoItem, {56, 2, width - 56 - 30, 4}).setExpression(std::move(who));
    footer.addText(QStringLiteral("qrlPagina"), {width - 28, 2, 14, 4}, QStringLiteral("Página:")).setBold(true);
    footer.addText(QStringLiteral("qrsPagina"), {width - 14, 2, 14, 4}).setPageNumber(QStringLiteral("%1"));
}

} // namespace vx::report
