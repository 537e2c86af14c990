#pragma once
// The one writer of spreadsheet files (.xlsx), on libxlsxwriter.
//
// The workbook is kept in memory as sheets of cells until save(): sheets can be added,
// renamed and written in any order, and formats accumulate on a cell (bold, then a number
// format, then borders) as they do in a spreadsheet program. save() writes the whole file
// under a temporary name next to the target and renames it at the end, so a failure never
// leaves a partial file.
//
// A file has no localized form: formulas carry the English function names ("=SUM(C4:C9)")
// and number formats the invariant codes ("#,##0.000", `"R$ "#,##0.00`). Cells are given
// by address ("C12") and ranges by two addresses ("A1:I1"; reversed corners are put in
// order). Rows and columns are 1-based wherever they are numbers.

#include <QDate>
#include <QDateTime>
#include <QString>

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace vx {

class Decimal;

class XlsxError : public std::runtime_error {
public:
    explicit XlsxError(const QString &message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString &message() const { return message_; }

private:
    QString message_;
};

enum class XlsxAlign { General, Left, Center, Right };
// Line of one edge of a cell: its weight, or a double thin line.
enum class XlsxBorder { None, Thin, Thick, Double };
enum class XlsxEdge { Left, Top, Right, Bottom };
enum class XlsxOrientation { Portrait, Landscape };
// Paper codes of the file format.
enum class XlsxPaper { Letter = 1, A4 = 9, Legal = 5 };

// How one cell looks. Font size 0 is the workbook's default (11 pt), an empty font name
// its default font, font colour -1 automatic (else 0xRRGGBB).
struct XlsxStyle {
    bool bold = false;
    double fontSize = 0;
    QString fontName;
    int fontColor = -1;
    QString numberFormat;
    XlsxAlign align = XlsxAlign::General;
    bool wrap = false;
    XlsxBorder edges[4] = {}; // by XlsxEdge

    bool operator<(const XlsxStyle &o) const;
    bool operator==(const XlsxStyle &o) const = default;
};

struct XlsxCell {
    enum class Kind { Empty, Text, Number, Formula };
    Kind kind = Kind::Empty;
    QString text; // text, or formula with its leading '='
    double number = 0;
    XlsxStyle style;
};

struct XlsxCellRange {
    int firstRow = 1, firstColumn = 1, lastRow = 1, lastColumn = 1;
};

class XlsxSheet {
public:
    const QString &name() const { return name_; }
    // Names follow the file format's rules (at most 31 characters, none of []:*?/\, unique
    // in the workbook); save() refuses a name that breaks them.
    void setName(const QString &name) { name_ = name; }

    void setText(const QString &cell, const QString &text);
    void setNumber(const QString &cell, double value);
    void setNumber(const QString &cell, const Decimal &value);
    // Dates are numbers of days shown through a date format ("dd/mm/yyyy" unless the cell
    // already has a number format).
    void setDate(const QString &cell, const QDate &date);
    void setDateTime(const QString &cell, const QDateTime &moment);
    // "=SUM(C4:C9)", "=C7+Sucata!C5"; a missing '=' is added.
    void setFormula(const QString &cell, const QString &formula);

    // Formats apply to every cell of a range ("A1:I1" or a single "A1").
    void setFontSize(const QString &range, double points);
    void setBold(const QString &range, bool on = true);
    void setNumberFormat(const QString &range, const QString &format);
    void setAlignment(const QString &range, XlsxAlign align);
    void setFontName(const QString &range, const QString &name);
    // Colour as 0xRRGGBB (0x0000FF is blue).
    void setFontColor(const QString &range, int rgb);
    void setWrapText(const QString &range, bool on = true);
    // Lines on the four sides of every cell of the range (thin unless told).
    void setBorders(const QString &range, XlsxBorder line = XlsxBorder::Thin);
    // One edge of every cell of the range ("A1:K1", Bottom, Thick underlines the row).
    void setBorder(const QString &range, XlsxEdge edge, XlsxBorder weight);
    // Merged range; its value is the one of its top-left cell.
    void merge(const QString &range);

    // Column width in characters of the default font.
    void setColumnWidth(int column, double width);
    // Every written column gets a width estimated from its texts (the longest one, its font
    // size and boldness); cells of merged ranges do not count.
    void autoFitColumns();

    void setOrientation(XlsxOrientation o) { orientation_ = o; }
    void setPaper(XlsxPaper p) { paper_ = p; }
    // Page margins in points (1/72 inch).
    void setMargins(double left, double top, double right, double bottom);
    // Orientation, paper and one margin on all four sides, as most printed lists set them.
    void setPage(XlsxOrientation o, XlsxPaper p, double margin)
    {
        setOrientation(o);
        setPaper(p);
        setMargins(margin, margin, margin, margin);
    }

    // Printed at this percentage of its size (10 to 400; 100 unless set).
    void setPrintScale(int percent) { printScale_ = percent; }
    // Printed on at most this many pages across and down (0: as many as needed); unset, the
    // sheet is not fitted.
    void setFitToPages(int wide, int tall)
    {
        fitToPages_ = true;
        fitWide_ = wide;
        fitTall_ = tall;
    }

    // What was written, for the writer and for tests.
    const XlsxCell *cell(const QString &address) const;
    const std::map<std::pair<int, int>, XlsxCell> &cells() const { return cells_; }
    const std::vector<XlsxCellRange> &merges() const { return merges_; }
    const std::map<int, double> &columnWidths() const { return widths_; }
    XlsxOrientation orientation() const { return orientation_; }
    XlsxPaper paper() const { return paper_; }
    bool hasMargins() const { return hasMargins_; }
    double marginLeft() const { return margins_[0]; }
    double marginTop() const { return margins_[1]; }
    double marginRight() const { return margins_[2]; }
    double marginBottom() const { return margins_[3]; }
    int printScale() const { return printScale_; }
    bool fitsToPages() const { return fitToPages_; }
    int fitWide() const { return fitWide_; }
    int fitTall() const { return fitTall_; }

private:
    XlsxCell &at(const QString &address);
    template <class F>
    void forRange(const QString &range, F apply);

    QString name_;
    std::map<std::pair<int, int>, XlsxCell> cells_; // (row, column)
    std::vector<XlsxCellRange> merges_;
    std::map<int, double> widths_;
    XlsxOrientation orientation_ = XlsxOrientation::Portrait;
    XlsxPaper paper_ = XlsxPaper::A4;
    bool hasMargins_ = false;
    double margins_[4] = {};
    int printScale_ = 100;
    bool fitToPages_ = false;
    int fitWide_ = 1, fitTall_ = 1;
};

class XlsxWorkbook {
public:
    XlsxWorkbook();
    ~XlsxWorkbook();
    XlsxWorkbook(const XlsxWorkbook &) = delete;
    XlsxWorkbook &operator=(const XlsxWorkbook &) = delete;

    // A new last sheet; without a name it is "PlanN" (N its position).
    XlsxSheet &addSheet(const QString &name = {});
    int sheetCount() const { return int(sheets_.size()); }
    // By position, 1-based; throws XlsxError past the last sheet.
    XlsxSheet &sheet(int position);
    const XlsxSheet &sheet(int position) const;

    // Writes the file (".xlsx" is not added). Throws XlsxError with a readable text when it
    // cannot; the target is then left as it was.
    void save(const QString &path) const;

    // "C12" from row 12, column 3; "AA" from column 27.
    static QString address(int row, int column);
    static QString columnName(int column);
    // Throws XlsxError on a malformed address or range.
    static std::pair<int, int> parseCell(const QString &address);
    static XlsxCellRange parseRange(const QString &range);

private:
    std::vector<std::unique_ptr<XlsxSheet>> sheets_;
};

} // namespace vx
