#pragma once
// Reads back a spreadsheet file (.xlsx) for tests: sheet names in order, and per sheet the
// cells (value, formula, font, number format, alignment, wrap, edge borders), merged ranges,
// column widths and page set-up, straight from the file's XML parts (QuaZip + QtXml).

#include <QString>
#include <QStringList>

#include <map>
#include <stdexcept>
#include <vector>

namespace vx::test {

struct XlsxReadCell {
    bool exists = false;
    QString value;       // the text, or the number as written in the file ("3086.42")
    QString formula;     // with its leading '=', empty when none
    bool bold = false;
    double fontSize = 11;
    QString numberFormat; // "General" when none
    QString align;        // "left", "center", "right" or empty
    bool border = false;  // all four sides framed
    QString fontName;     // as the font record names it ("Calibri" when the file says so)
    QString fontColor;    // "RRGGBB" from the font's rgb colour, empty when automatic
    bool wrap = false;
    // Line style of each edge as the file names it ("thin", "thick"), empty when none.
    QString borderLeft, borderTop, borderRight, borderBottom;
    bool isText = false; // a string cell (shared or inline), not a number

    double number() const { return value.toDouble(); }
};

struct XlsxReadSheet {
    QString name;
    std::map<QString, XlsxReadCell> cells; // by address ("C12")
    QStringList merges;                     // "A1:I1", in file order
    std::map<int, double> columnWidths;     // 1-based column → width as stored
    QString orientation;                    // "portrait", "landscape" or empty
    int paperSize = 0;                      // 1 Letter, 9 A4; 0 when not given
    double marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0; // inches
    int printScale = 100;          // percent
    bool fitToPage = false;        // printed fitted to fitToWidth × fitToHeight pages
    int fitToWidth = 1, fitToHeight = 1; // 0: as many as needed

    // An absent cell reads as exists == false with empty value.
    XlsxReadCell cell(const QString &address) const;
    QString text(const QString &address) const { return cell(address).value; }
    // Highest row number holding a cell.
    int lastRow() const;
};

// Unpacks any zip package (a spreadsheet, an OpenDocument text) into the folder, through the
// same separate program; throws std::runtime_error when it cannot.
void unzipTo(const QString &path, const QString &folder);

class XlsxReader {
public:
    // Throws std::runtime_error when the file is missing or not a workbook.
    explicit XlsxReader(const QString &path);

    QStringList sheetNames() const;
    const XlsxReadSheet &sheet(const QString &name) const; // throws when missing
    const XlsxReadSheet &sheet(int position) const;         // 1-based

private:
    std::vector<XlsxReadSheet> sheets_;
};

} // namespace vx::test
