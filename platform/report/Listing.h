#pragma once
// A columnar listing of every row of a source: title, column captions, one line per row,
// "Página x de y" and the print date at the foot. Columns wider than the page shrink in
// proportion and their texts wrap, so the listing never runs off the paper.

#include "platform/report/Report.h"

#include <vector>

namespace vx::report {

struct ListingColumn {
    QString field;
    QString caption;       // the field name when empty
    double width = 0;      // mm; 0 sizes the column to its caption and first rows
    Qt::Alignment alignment = Qt::AlignLeft;
    QString displayFormat; // vx::formatFloat / formatDateTime pattern
};

// One column per field of the source, in order, captioned with the field names.
std::vector<ListingColumn> columnsOf(const RowSource &source);

// Builds the listing on report (its page setup and source already set): fills title, page
// header, column header, detail and page footer.
void buildListing(Report &report, const QString &title, std::vector<ListingColumn> columns);

} // namespace vx::report
