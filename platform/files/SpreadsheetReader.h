#pragma once
// The cells of a workbook's first sheet, as the text each one displays: from an .xlsx file
// (its parts unzipped with minizip, the library the writer links, and parsed with QtXml) or an
// old .xls file (libfreexl); which one by the file's content, not its name. A text is as
// stored, a number in the workstation's notation without grouping (vx::floatToStr), a date
// "dd/mm/yyyy", an empty or missing cell "". Rows and columns are 1-based.

#include <QString>

#include <map>
#include <utility>

namespace vx {

class SpreadsheetReader {
public:
    // Reads the whole first sheet; a file that cannot be read as a workbook raises XlsxError
    // (platform/files/XlsxWorkbook.h) with a text for the user.
    explicit SpreadsheetReader(const QString &path);

    QString text(int row, int column) const;
    QString text(const QString &address) const; // "B3"
    // The last row holding a cell with something displayed (0: an empty sheet).
    int lastRow() const { return lastRow_; }

private:
    void put(int row, int column, const QString &text);
    void readXlsx(const QString &path);
    void readXls(const QString &path);

    std::map<std::pair<int, int>, QString> cells_;
    int lastRow_ = 0;
};

} // namespace vx
