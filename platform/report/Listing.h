#pragma once
// A columnar listing of every row of a source: title, column captions, one line per row,
// "Página x de y" and the print date at the foot. Columns wider than the page shrink in
// proportion and their texts wrap, so the listing never runs off the paper.

#include "platform/report/Report.h"

#include <QDateTime>

#include <vector>

namespace vx::report {

struct ListingColumn {
    QString field;
    QString caption;       // the field name when empty
    double width = 0;      // mm; 0 sizes the column to its caption and first rows
    Qt::Alignment alignment = Qt::AlignLeft;
    QString displayFormat; // vx::formatFloat / formatDateTime pattern
    Expression expression; // a computed column: shown instead of the field
};

// One column per field of the source, in order, captioned with the field names.
std::vector<ListingColumn> columnsOf(const RowSource &source);

// Builds the listing on report (its page setup and source already set): fills title, page
// header, column header, detail and page footer.
void buildListing(Report &report, const QString &title, std::vector<ListingColumn> columns);

// The fixed columns of a band report, left to right from the left margin: the caption
// "qrl<field>" (bold, captionTop mm into header) over the field "qrdb<field>" of detail (or its
// expression), each with the column's alignment and display format, 1 mm apart. Returns each
// column's left edge, for what a report places under a column (totals).
std::vector<double> addColumns(Band &header, Band &detail, const std::vector<ListingColumn> &columns, double captionTop = 1);

// The captions and the detail line of a band listing in one step: the column header 6 mm high
// with a rule (ruleName) under the captions across width, one 5 mm detail line per row, the
// columns laid by addColumns. Returns each column's left edge.
std::vector<double> addColumnBands(Report &report, const std::vector<ListingColumn> &columns, double width,
                                   const QString &ruleName = QStringLiteral("qrlLinha_Titulos"));

// The summary band of a listing: 8 mm high, a rule "qrlLinha_Total" across its top.
Band &addTotalsBand(Report &report, double width);

// The running total `total` of the report printed under a column whose left edge is left: bold,
// in the column's width and alignment, shown with format (the column's own when empty).
TextItem &addColumnTotal(Band &band, const QString &name, const QString &total, double left, const ListingColumn &column,
                         const QString &format = {});

// The page footer of a listing that names who printed it: a rule, "Emissão:" and the moment
// `issued` holds when the page prints, the text of `who` (item whoItem), and "Página:" with the
// page number at the right edge. `issued` is read at print time, so it may be set later.
void addIssueFooter(Band &footer, double width, const QDateTime &issued, const QString &whoItem, Expression who);

} // namespace vx::report
