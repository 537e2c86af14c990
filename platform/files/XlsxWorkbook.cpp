/*
 * Builds workbooks in memory and writes them as .xlsx through libxlsxwriter. Setters turn an
 * address or range into 1-based row and column keys and fill a map of cells, each with a value and
 * a style; merges, widths and page settings are kept beside it. Nothing reaches the disk until
 * save(), which has writeFile() replay the sheets through a Writer into a temporary file and then
 * puts that in the target's place. Column fitting works on what the sheet holds at that moment, so
 * it belongs after the values, formats and merges.
 */
#include "platform/files/XlsxWorkbook.h"

#include "platform/format/Decimal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace vx {

namespace {

constexpr double kDefaultWidth = 8.43;
constexpr double kDefaultFontSize = 11;
const QString kDateFormat = QStringLiteral("dd/mm/yyyy");
const QString kDateTimeFormat = QStringLiteral("dd/mm/yyyy hh:mm:ss");

// Days since 30/12/1899, the zero that makes serials agree with Excel from 01/03/1900 (serial 61)
// on, since Excel counts a 29/02/1900 that never existed. 15/01/2024 gives 45306.
double serialDay(const QDate &date)
{
    return double(QDate(1899, 12, 30).daysTo(date));
}

// The characters a number shows through a format, near enough to size its column.
int numberLength(double value, const QString &format)
{
    // Without a format the number is measured as plain text of up to 15 significant digits.
    if (format.isEmpty())
        return int(QString::number(value, 'g', 15).size());
    // Only the section for positive values is measured; a negative value gets one more character
    // for its sign at the end.
    const QString section = format.section(QLatin1Char(';'), 0, 0);
    // A date format shows about as many characters as it has itself: "dd/mm/yyyy" counts 10. The
    // test for '0' keeps number formats with such letters in a literal, like 0 "dias", out of this
    // branch.
    if (section.contains(QRegularExpression(QStringLiteral("[dmyhs]"), QRegularExpression::CaseInsensitiveOption))
        && !section.contains(QLatin1Char('0')))
        return int(section.size());
    int decimals = 0;
    int literals = 0;
    bool grouping = false;
    bool afterPoint = false;
    bool quoted = false;
    for (int i = 0; i < section.size(); ++i) {
        const QChar c = section.at(i);
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (quoted) {
            ++literals;
        } else if (c == QLatin1Char('_') || c == QLatin1Char('\\')) {
            ++literals;
            ++i; // the character it pads or escapes
        } else if (c == QLatin1Char('.')) {
            afterPoint = true;
        } else if (c == QLatin1Char(',')) {
            // A comma counts as grouping only before the decimal point.
            grouping = grouping || !afterPoint;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            decimals += afterPoint ? 1 : 0;
        } else {
            ++literals;
        }
    }
    const double whole = std::floor(std::abs(value));
    // Values below 1 still show one digit, and log10(0) is never taken.
    const int digits = whole < 1 ? 1 : int(std::floor(std::log10(whole))) + 1;
    // For -1234.5 in "#,##0.00": 4 digits, 1 separator, 3 for the point and two decimals, no
    // literals and 1 for the sign, 9 in all, as in "-1,234.50".
    return digits + (grouping ? (digits - 1) / 3 : 0) + (decimals > 0 ? decimals + 1 : 0) + literals
           + (value < 0 ? 1 : 0);
}

// Width of a cell in characters; 0 tells autoFitColumns() to leave the cell out.
int displayLength(const XlsxCell &cell)
{
    switch (cell.kind) {
    case XlsxCell::Kind::Empty:
        return 0;
    case XlsxCell::Kind::Text: {
        // A text with line breaks needs only the width of its longest line.
        int longest = 0;
        for (const QStringView line : QStringView(cell.text).split(QLatin1Char('\n')))
            longest = std::max(longest, int(line.size()));
        return longest;
    }
    case XlsxCell::Kind::Number:
        return numberLength(cell.number, cell.style.numberFormat);
    case XlsxCell::Kind::Formula:
        // The result is not known here; count it as a sum of the column's numbers.
        return 10;
    }
    return 0;
}

// Both corners belong to the range.
bool inside(const XlsxCellRange &r, int row, int column)
{
    return row >= r.firstRow && row <= r.lastRow && column >= r.firstColumn && column <= r.lastColumn;
}

QString libraryText(lxw_error e)
{
    return QString::fromUtf8(lxw_strerror(e));
}

} // namespace

// Orders styles so that they can be keys of Writer's format cache. A field added to XlsxStyle must
// join this key too, or two styles that differ only in that field would share one format in the
// written file.
bool XlsxStyle::operator<(const XlsxStyle &o) const
{
    const auto key = [](const XlsxStyle &s) {
        return std::tie(s.bold, s.fontSize, s.fontName, s.fontColor, s.numberFormat, s.align, s.wrap, s.edges[0],
                        s.edges[1], s.edges[2], s.edges[3]);
    };
    return key(*this) < key(o);
}

// ---- Addresses ----

QString XlsxWorkbook::columnName(int column)
{
    // Letters act as base-26 digits from 1 to 26 with no zero, hence the c - 1 in both steps. For
    // 28, 27 % 26 gives B and leaves 1, which gives A: "AB". A column below 1 gives an empty name.
    QString name;
    for (int c = column; c > 0; c = (c - 1) / 26)
        name.prepend(QChar(u'A' + (c - 1) % 26));
    return name;
}

QString XlsxWorkbook::address(int row, int column)
{
    return columnName(column) + QString::number(row);
}

// Reads "B3" as {3, 2}, row first. Dollar signs are accepted and dropped, and letters may be in
// either case.
std::pair<int, int> XlsxWorkbook::parseCell(const QString &address)
{
    static const QRegularExpression pattern(QStringLiteral("^\\$?([A-Za-z]{1,3})\\$?([0-9]{1,7})$"));
    const auto m = pattern.match(address.trimmed());
    if (!m.hasMatch())
        throw XlsxError(QStringLiteral("Endereço de célula inválido: \"%1\"").arg(address));
    int column = 0;
    // The reverse of columnName(): "AB" is 1 * 26 + 2 = 28. With at most three letters and seven
    // digits neither number can overflow an int before the limits are tested.
    for (const QChar c : m.captured(1).toUpper())
        column = column * 26 + (c.unicode() - u'A' + 1);
    const int row = m.captured(2).toInt();
    // The limits of an .xlsx sheet: 1048576 rows and 16384 columns (XFD).
    if (row < 1 || row > 1048576 || column > 16384)
        throw XlsxError(QStringLiteral("Endereço de célula inválido: \"%1\"").arg(address));
    return {row, column};
}

// The corners may come in any order: "C5:A2" becomes rows 2 to 5, columns 1 to 3. A single address
// is its own first and last corner, so "B3" is a range of one cell.
XlsxCellRange XlsxWorkbook::parseRange(const QString &range)
{
    const QStringList corners = range.split(QLatin1Char(':'));
    if (corners.size() > 2)
        throw XlsxError(QStringLiteral("Intervalo de células inválido: \"%1\"").arg(range));
    const auto a = parseCell(corners.first());
    const auto b = parseCell(corners.last());
    return {std::min(a.first, b.first), std::min(a.second, b.second), std::max(a.first, b.first),
            std::max(a.second, b.second)};
}

// ---- Sheet ----

XlsxCell &XlsxSheet::at(const QString &address)
{
    // Creates the cell when it is missing, which the setters rely on; cell() only looks it up and
    // returns null instead.
    return cells_[XlsxWorkbook::parseCell(address)];
}

// Runs apply on the style of each cell in the range, creating missing cells so that a border or
// format also shows where there is no value. The entries grow with the area: "A1:C1000" makes
// 3000.
template <class F>
void XlsxSheet::forRange(const QString &range, F apply)
{
    const XlsxCellRange r = XlsxWorkbook::parseRange(range);
    for (int row = r.firstRow; row <= r.lastRow; ++row)
        for (int column = r.firstColumn; column <= r.lastColumn; ++column)
            apply(cells_[{row, column}].style);
}

const XlsxCell *XlsxSheet::cell(const QString &address) const
{
    const auto it = cells_.find(XlsxWorkbook::parseCell(address));
    return it == cells_.end() ? nullptr : &it->second;
}

// Replaces the value only; the style set earlier stays, so values and formats can be set in either
// order.
void XlsxSheet::setText(const QString &address, const QString &text)
{
    XlsxCell &c = at(address);
    c.kind = XlsxCell::Kind::Text;
    c.text = text;
}

void XlsxSheet::setNumber(const QString &address, double value)
{
    XlsxCell &c = at(address);
    c.kind = XlsxCell::Kind::Number;
    c.text.clear();
    c.number = value;
}

// Cells hold doubles, so digits beyond about the 15th significant one may be lost.
void XlsxSheet::setNumber(const QString &address, const Decimal &value)
{
    setNumber(address, value.toDouble());
}

void XlsxSheet::setDate(const QString &address, const QDate &date)
{
    setNumber(address, serialDay(date));
    XlsxCell &c = at(address);
    // A format chosen earlier wins; without one the serial would show as a bare number.
    if (c.style.numberFormat.isEmpty())
        c.style.numberFormat = kDateFormat;
}

void XlsxSheet::setDateTime(const QString &address, const QDateTime &moment)
{
    const QTime t = moment.time();
    // The time is the fraction of the day in milliseconds: 18:00 adds 0.75, so 15/01/2024 18:00 is
    // 45306.75.
    setNumber(address, serialDay(moment.date()) + t.msecsSinceStartOfDay() / 86400000.0);
    XlsxCell &c = at(address);
    if (c.style.numberFormat.isEmpty())
        c.style.numberFormat = kDateTimeFormat;
}

void XlsxSheet::setFormula(const QString &address, const QString &formula)
{
    XlsxCell &c = at(address);
    c.kind = XlsxCell::Kind::Formula;
    // The equals sign may be given or left out; the stored text has it.
    c.text = formula.startsWith(QLatin1Char('=')) ? formula : QLatin1Char('=') + formula;
}

void XlsxSheet::setFontSize(const QString &range, double points)
{
    forRange(range, [&](XlsxStyle &s) { s.fontSize = points; });
}

void XlsxSheet::setBold(const QString &range, bool on)
{
    forRange(range, [&](XlsxStyle &s) { s.bold = on; });
}

void XlsxSheet::setNumberFormat(const QString &range, const QString &format)
{
    forRange(range, [&](XlsxStyle &s) { s.numberFormat = format; });
}

void XlsxSheet::setAlignment(const QString &range, XlsxAlign align)
{
    forRange(range, [&](XlsxStyle &s) { s.align = align; });
}

// Sets all four edges of each cell, so the lines inside the range are drawn as well as its
// outline.
void XlsxSheet::setBorders(const QString &range, XlsxBorder line)
{
    forRange(range, [line](XlsxStyle &s) {
        for (XlsxBorder &e : s.edges)
            e = line;
    });
}

void XlsxSheet::setBorder(const QString &range, XlsxEdge edge, XlsxBorder weight)
{
    // The enum's value is the index into edges; Writer::format() reads the array back the same
    // way.
    forRange(range, [&](XlsxStyle &s) { s.edges[int(edge)] = weight; });
}

void XlsxSheet::setFontName(const QString &range, const QString &name)
{
    forRange(range, [&](XlsxStyle &s) { s.fontName = name; });
}

void XlsxSheet::setFontColor(const QString &range, int rgb)
{
    // The mask keeps the 24 colour bits, so the result is never negative; a negative fontColor is
    // what Writer::format() takes as no colour set.
    forRange(range, [&](XlsxStyle &s) { s.fontColor = rgb & 0xFFFFFF; });
}

void XlsxSheet::setWrapText(const QString &range, bool on)
{
    forRange(range, [&](XlsxStyle &s) { s.wrap = on; });
}

// Only records the range: no cell is created, and the library sees the merge when the sheet is
// written.
void XlsxSheet::merge(const QString &range)
{
    merges_.push_back(XlsxWorkbook::parseRange(range));
}

void XlsxSheet::setColumnWidth(int column, double width)
{
    widths_[column] = width;
}

// Sets the width of each column that has something to measure, replacing one given by
// setColumnWidth(); other columns keep theirs.
void XlsxSheet::autoFitColumns()
{
    std::map<int, double> fitted;
    for (const auto &[key, c] : cells_) {
        const int row = key.first, column = key.second;
        // A merged cell spreads over several columns, so a long title in it must not widen the
        // first one.
        if (std::any_of(merges_.begin(), merges_.end(),
                        [&](const XlsxCellRange &m) { return inside(m, row, column); }))
            continue;
        const int length = displayLength(c);
        if (length == 0)
            continue;
        const double size = c.style.fontSize > 0 ? c.style.fontSize : kDefaultFontSize;
        // Scales the characters by font size against 11 points, adds a tenth for bold and 2 for
        // padding: 20 bold characters at 11 points give 20 * 1.1 + 2 = 24.
        const double width = length * (size / kDefaultFontSize) * (c.style.bold ? 1.1 : 1.0) + 2;
        fitted[column] = std::max(fitted[column], width);
    }
    for (const auto &[column, width] : fitted)
        widths_[column] = std::clamp(width, kDefaultWidth, 255.0);
}

// The values are in points, 72 to the inch, and come in the order left, top, right, bottom.
void XlsxSheet::setMargins(double left, double top, double right, double bottom)
{
    hasMargins_ = true;
    margins_[0] = left;
    margins_[1] = top;
    margins_[2] = right;
    margins_[3] = bottom;
}

// ---- Workbook ----

XlsxWorkbook::XlsxWorkbook() = default;
XlsxWorkbook::~XlsxWorkbook() = default;

// An empty name becomes "Plan" and the sheet's position, such as "Plan2" for the second. The
// sheets are held by pointer, so the returned reference stays valid when more are added. Names are
// checked only when the workbook is saved.
XlsxSheet &XlsxWorkbook::addSheet(const QString &name)
{
    auto sheet = std::make_unique<XlsxSheet>();
    sheet->setName(name.isEmpty() ? QStringLiteral("Plan%1").arg(sheets_.size() + 1) : name);
    sheets_.push_back(std::move(sheet));
    return *sheets_.back();
}

XlsxSheet &XlsxWorkbook::sheet(int position)
{
    // Shares the range check of the const overload; the cast is allowed because this object is not
    // const here.
    return const_cast<XlsxSheet &>(std::as_const(*this).sheet(position));
}

const XlsxSheet &XlsxWorkbook::sheet(int position) const
{
    if (position < 1 || position > sheetCount())
        throw XlsxError(QStringLiteral("A pasta de trabalho não tem a planilha %1").arg(position));
    return *sheets_[std::size_t(position - 1)];
}

namespace {

// One libxlsxwriter workbook being written; closed (and freed) exactly once.
class Writer {
public:
    explicit Writer(const QString &path) : book_(workbook_new(QFile::encodeName(path).constData())) {}
    ~Writer()
    {
        // Reached with an open book when an exception leaves writeFile(). Closing is what frees
        // the book, though it may still write a file, which save() then removes.
        if (book_)
            workbook_close(book_);
    }
    lxw_workbook *book() const { return book_; }
    lxw_error close()
    {
        const lxw_error e = workbook_close(book_);
        // workbook_close() frees the book even when it reports an error, so the pointer is cleared
        // to keep the destructor from closing it again.
        book_ = nullptr;
        return e;
    }

    // Gives one library format per distinct style, so a thousand cells styled alike share one. The
    // formats belong to the workbook and are valid until close().
    lxw_format *format(const XlsxStyle &style)
    {
        // A null format means the library's default, and lets writeSheet() skip empty cells
        // without a style.
        if (style == XlsxStyle())
            return nullptr;
        auto it = formats_.find(style);
        if (it != formats_.end())
            return it->second;
        lxw_format *f = workbook_add_format(book_);
        if (style.bold)
            format_set_bold(f);
        // A size of 0 or less means none was chosen and leaves the library's own.
        if (style.fontSize > 0)
            format_set_font_size(f, style.fontSize);
        if (!style.numberFormat.isEmpty())
            format_set_num_format(f, style.numberFormat.toUtf8().constData());
        switch (style.align) {
        case XlsxAlign::General:
            break;
        case XlsxAlign::Left:
            format_set_align(f, LXW_ALIGN_LEFT);
            break;
        case XlsxAlign::Center:
            format_set_align(f, LXW_ALIGN_CENTER);
            break;
        case XlsxAlign::Right:
            format_set_align(f, LXW_ALIGN_RIGHT);
            break;
        }
        if (!style.fontName.isEmpty())
            format_set_font_name(f, style.fontName.toUtf8().constData());
        if (style.fontColor >= 0)
            // 0 is libxlsxwriter's "no colour": pure black is written as its nearest neighbour.
            format_set_font_color(f, lxw_color_t(style.fontColor == 0 ? LXW_COLOR_BLACK : style.fontColor));
        if (style.wrap)
            format_set_text_wrap(f);
        const auto weight = [](XlsxBorder b) {
            switch (b) {
            case XlsxBorder::Thin:
                return uint8_t(LXW_BORDER_THIN);
            case XlsxBorder::Thick:
                return uint8_t(LXW_BORDER_THICK);
            case XlsxBorder::Double:
                return uint8_t(LXW_BORDER_DOUBLE);
            case XlsxBorder::None:
                break;
            }
            return uint8_t(LXW_BORDER_NONE);
        };
        format_set_left(f, weight(style.edges[int(XlsxEdge::Left)]));
        format_set_top(f, weight(style.edges[int(XlsxEdge::Top)]));
        format_set_right(f, weight(style.edges[int(XlsxEdge::Right)]));
        format_set_bottom(f, weight(style.edges[int(XlsxEdge::Bottom)]));
        formats_.emplace(style, f);
        return f;
    }

private:
    lxw_workbook *book_;
    std::map<XlsxStyle, lxw_format *> formats_;
};

// Turns a library error into an XlsxError naming the sheet and cell; row and column are 1-based,
// as in the sheet.
void check(lxw_error e, const XlsxSheet &sheet, int row, int column)
{
    if (e != LXW_NO_ERROR)
        throw XlsxError(QStringLiteral("Planilha \"%1\", célula %2: %3")
                            .arg(sheet.name(), XlsxWorkbook::address(row, column), libraryText(e)));
}

// Writes the cells first, then the merges over them, then column widths and page setup.
void writeSheet(Writer &w, lxw_worksheet *ws, const XlsxSheet &sheet)
{
    for (const auto &[key, c] : sheet.cells()) {
        const auto [row, column] = key;
        // The library counts rows and columns from 0: B3 is row 2, column 1.
        const lxw_row_t r = lxw_row_t(row - 1);
        const lxw_col_t col = lxw_col_t(column - 1);
        lxw_format *f = w.format(c.style);
        switch (c.kind) {
        case XlsxCell::Kind::Empty:
            // An empty cell matters only for its format, such as a border; without one nothing is
            // written.
            if (f)
                check(worksheet_write_blank(ws, r, col, f), sheet, row, column);
            break;
        case XlsxCell::Kind::Text:
            // An empty text is a formatted blank (the library refuses empty strings).
            check(c.text.isEmpty() ? worksheet_write_blank(ws, r, col, f)
                                   : worksheet_write_string(ws, r, col, c.text.toUtf8().constData(), f),
                  sheet, row, column);
            break;
        case XlsxCell::Kind::Number:
            check(worksheet_write_number(ws, r, col, c.number, f), sheet, row, column);
            break;
        case XlsxCell::Kind::Formula:
            check(worksheet_write_formula(ws, r, col, c.text.toUtf8().constData(), f), sheet, row, column);
            break;
        }
    }
    // A merged range is written as a whole by the library; its top-left cell's value and
    // each cell's format are then written again over it.
    for (const XlsxCellRange &m : sheet.merges()) {
        const auto it = sheet.cells().find({m.firstRow, m.firstColumn});
        const XlsxCell *first = it == sheet.cells().end() ? nullptr : &it->second;
        lxw_format *f = first ? w.format(first->style) : nullptr;
        // The merge call takes only a text, so a number or formula passes as an empty one here and
        // is written over it below.
        const QByteArray text = first && first->kind == XlsxCell::Kind::Text ? first->text.toUtf8() : QByteArray();
        const lxw_error e = worksheet_merge_range(ws, lxw_row_t(m.firstRow - 1), lxw_col_t(m.firstColumn - 1),
                                                  lxw_row_t(m.lastRow - 1), lxw_col_t(m.lastColumn - 1),
                                                  text.constData() ? text.constData() : "", f);
        // Ranges the library refuses, such as one of a single cell, are reported here and not in
        // merge().
        if (e != LXW_NO_ERROR)
            throw XlsxError(QStringLiteral("Planilha \"%1\", intervalo %2:%3: %4")
                                .arg(sheet.name(), XlsxWorkbook::address(m.firstRow, m.firstColumn),
                                     XlsxWorkbook::address(m.lastRow, m.lastColumn), libraryText(e)));
        if (first && first->kind == XlsxCell::Kind::Number)
            check(worksheet_write_number(ws, lxw_row_t(m.firstRow - 1), lxw_col_t(m.firstColumn - 1), first->number, f),
                  sheet, m.firstRow, m.firstColumn);
        if (first && first->kind == XlsxCell::Kind::Formula)
            check(worksheet_write_formula(ws, lxw_row_t(m.firstRow - 1), lxw_col_t(m.firstColumn - 1),
                                          first->text.toUtf8().constData(), f),
                  sheet, m.firstRow, m.firstColumn);
        // The merge gave the whole range the top-left cell's format. Cells with an entry get their
        // own back, so that a border on the range's far edge still shows; the others keep the
        // shared one.
        for (int row = m.firstRow; row <= m.lastRow; ++row)
            for (int column = m.firstColumn; column <= m.lastColumn; ++column) {
                if (row == m.firstRow && column == m.firstColumn)
                    continue;
                const auto cit = sheet.cells().find({row, column});
                if (cit != sheet.cells().end())
                    check(worksheet_write_blank(ws, lxw_row_t(row - 1), lxw_col_t(column - 1), w.format(cit->second.style)),
                          sheet, row, column);
            }
    }
    // No format is set for the column as a whole. An error is reported against the column's first
    // cell.
    for (const auto &[column, width] : sheet.columnWidths())
        check(worksheet_set_column(ws, lxw_col_t(column - 1), lxw_col_t(column - 1), width, nullptr), sheet, 1, column);
    if (sheet.orientation() == XlsxOrientation::Landscape)
        worksheet_set_landscape(ws);
    else
        worksheet_set_portrait(ws);
    worksheet_set_paper(ws, uint8_t(sheet.paper()));
    // Points become inches, so 36 is 0.5, and the library's order is left, right, top, bottom,
    // unlike setMargins().
    if (sheet.hasMargins())
        worksheet_set_margins(ws, sheet.marginLeft() / 72.0, sheet.marginRight() / 72.0, sheet.marginTop() / 72.0,
                              sheet.marginBottom() / 72.0);
    // The clamp keeps the scale within the 10 to 400 percent that the library accepts.
    if (sheet.printScale() != 100)
        worksheet_set_print_scale(ws, uint16_t(std::clamp(sheet.printScale(), 10, 400)));
    // Must follow the print scale, because setting a scale turns fitting off in the library. A 0
    // means as many pages as needed in that direction, and negative values are taken as 0.
    if (sheet.fitsToPages())
        worksheet_fit_to_pages(ws, uint16_t(std::max(sheet.fitWide(), 0)), uint16_t(std::max(sheet.fitTall(), 0)));
}

} // namespace

namespace {

// The whole workbook into one file; throws XlsxError with the reason.
void writeFile(const QString &path, const std::vector<std::unique_ptr<XlsxSheet>> &sheets)
{
    Writer w(path);
    if (!w.book())
        throw XlsxError(QStringLiteral("falta memória"));
    for (const auto &sheet : sheets) {
        // The library refuses a name that is invalid or already used by returning null.
        lxw_worksheet *ws = workbook_add_worksheet(w.book(), sheet->name().toUtf8().constData());
        if (!ws)
            throw XlsxError(QStringLiteral("nome de planilha inválido ou repetido: \"%1\"").arg(sheet->name()));
        writeSheet(w, ws, *sheet);
    }
    // The library assembles the file on closing, so a full disk or a path that cannot be written
    // shows up only here. Closing explicitly lets the error be thrown, which the destructor could
    // not do.
    const lxw_error e = w.close();
    if (e != LXW_NO_ERROR)
        throw XlsxError(libraryText(e));
}

} // namespace

void XlsxWorkbook::save(const QString &path) const
{
    const QFileInfo target(path);
    // Builds the exception without throwing it, so that each reason is wrapped in one message with
    // the full path.
    const auto fail = [&](const QString &why) {
        return XlsxError(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                             .arg(QDir::toNativeSeparators(target.absoluteFilePath()), why));
    };
    if (sheets_.empty())
        throw fail(QStringLiteral("a pasta de trabalho não tem planilhas"));
    const QString folder = target.absolutePath();
    if (!QFileInfo(folder).isDir())
        throw fail(QStringLiteral("a pasta não existe"));
    // Next to the target, so that the final rename stays on one file system.
    const QString temporary = folder + QStringLiteral("/.~") + target.fileName() + QStringLiteral(".tmp");
    // Clears what an interrupted save may have left under the same name.
    QFile::remove(temporary);
    try {
        writeFile(temporary, sheets_);
    } catch (const XlsxError &e) {
        // By now unwinding has destroyed the Writer and closed the file, so it can be removed.
        QFile::remove(temporary);
        throw fail(e.message());
    }
    // QFile::rename() does not replace an existing file, so the old one has to go first; it is
    // left alone until the new one is complete.
    if (QFile::exists(path) && !QFile::remove(path)) {
        QFile::remove(temporary);
        throw fail(QStringLiteral("o arquivo existente não pode ser substituído"));
    }
    if (!QFile::rename(temporary, path)) {
        QFile::remove(temporary);
        throw fail(QStringLiteral("o arquivo não pode ser criado"));
    }
}

} // namespace vx
