// The preview's "Exportar Planilha": the detail rows of a laid-out report as a spreadsheet.

#include "platform/files/XlsxWorkbook.h"
#include "platform/format/Decimal.h"
#include "platform/report/Output.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace vx::report {

namespace {

// One spreadsheet column. The item name is its key. The edges and the format are those of the
// first item seen with that name, so a later item that sits elsewhere or has another format
// changes nothing.
struct Column {
    QString name;
    double left = 0;
    double right = 0;
    QString displayFormat;
};

// Line breaks turn into spaces and outer blanks go, so a text of nothing but breaks and blanks
// counts as empty when captions are picked.
QString cellText(const PageItem &item)
{
    return item.text.split(QLatin1Char('\n')).join(QLatin1Char(' ')).trimmed();
}

// The invariant spreadsheet code of a number pattern ("#,##0.00" stays, "R$ #,##0.00" keeps
// only the number part): grouping and decimals as the report shows them.
QString numberFormat(const QString &pattern)
{
    // Only the part before the first semicolon counts: "#,##0.00;(#,##0.00)" gives "#,##0.00".
    const QString section = pattern.section(QLatin1Char(';'), 0, 0);
    const int point = section.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? section : section.left(point);
    QString decimals;
    if (point >= 0)
        for (const QChar c : section.mid(point + 1))
            if (c == QLatin1Char('0') || c == QLatin1Char('#'))
                decimals += c;
    // The whole part comes down to one of two codes, so literals and zero padding drop out: "R$
    // 0.00" gives "0.00" and "0000" gives "0".
    QString code = whole.contains(QLatin1Char(',')) ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (!decimals.isEmpty())
        code += QLatin1Char('.') + decimals;
    return code;
}

// A number as a pattern laid it out ("1.234,50", "(12,5)", "R$ 3,00"); nothing for dates,
// times and texts.
std::optional<Decimal> readNumber(const QString &text)
{
    // The slash and the colon are barred on both sides of the digits, which turns away
    // "07/03/2026" and "12:30". A point must be followed by three digits, so "1.23" is no number
    // while "1.234" reads as 1234.
    static const QRegularExpression shape(QStringLiteral("^[^0-9/:]*-?[0-9]{1,3}(\\.?[0-9]{3})*(,[0-9]+)?[^0-9/:]*$"));
    if (text.isEmpty() || !shape.match(text).hasMatch())
        return std::nullopt;
    const bool negative = text.contains(QLatin1Char('-')) || text.contains(QLatin1Char('('));
    // Points are dropped and the comma becomes the decimal point: "1.234,50" turns into "1234.50".
    // The sign is left out here and put back after parsing.
    QString canonical;
    for (const QChar c : text) {
        if (c.isDigit())
            canonical += c;
        else if (c == QLatin1Char(','))
            canonical += QLatin1Char('.');
    }
    auto value = Decimal::tryParse(canonical);
    if (value && negative)
        *value = -*value;
    return value;
}

// Looks through all pages, so an item that first prints on a later page still gets its column.
// Columns then run from left to right, and those with equal left edges keep the order in which
// they were first seen.
std::vector<Column> detailColumns(const PageModel &model)
{
    std::vector<Column> columns;
    for (const Page &page : model.pages())
        for (const PageItem &item : page.items) {
            if (item.kind != PageItem::Kind::Text || item.style->band != ItemBand::Detail)
                continue;
            if (std::none_of(columns.begin(), columns.end(), [&](const Column &c) { return c.name == item.name(); }))
                columns.push_back({item.name(), item.rect.left(), item.rect.right(), item.style->displayFormat});
        }
    std::stable_sort(columns.begin(), columns.end(), [](const Column &a, const Column &b) { return a.left < b.left; });
    return columns;
}

// The captions over the columns: the column header's texts, or else the lowest line of
// texts of the page header, of the first page that has them.
std::vector<const PageItem *> captionItems(const PageModel &model)
{
    // Every page is tried for a column header before the page header is considered at all. The
    // pointers returned lead into the model, which has to outlive them.
    for (const ItemBand band : {ItemBand::ColumnHeader, ItemBand::PageHeader}) {
        for (const Page &page : model.pages()) {
            std::vector<const PageItem *> found;
            for (const PageItem &item : page.items)
                if (item.kind == PageItem::Kind::Text && item.style->band == band && !cellText(item).isEmpty())
                    found.push_back(&item);
            if (found.empty())
                continue;
            if (band == ItemBand::PageHeader) {
                double lowest = 0;
                for (const PageItem *p : found)
                    lowest = std::max(lowest, p->rect.top());
                // Tops of 12, 19.5 and 20 give a limit of 19, so the last two count as one line
                // and the first is dropped.
                std::erase_if(found, [&](const PageItem *p) { return p->rect.top() < lowest - 1; });
            }
            return found;
        }
    }
    return {};
}

// The caption sharing the most width with the column wins. For a column from 100 to 140, a caption
// from 90 to 120 shares 20 and one from 118 to 150 shares 22, so the second is taken. On a tie the
// lower one wins; captions that merely touch the column share 0 and leave the text empty.
QString captionOf(const Column &column, const std::vector<const PageItem *> &captions)
{
    const PageItem *best = nullptr;
    double bestOverlap = 0;
    for (const PageItem *p : captions) {
        const double overlap = std::min(column.right, p->rect.right()) - std::max(column.left, p->rect.left());
        if (overlap > bestOverlap || (best && overlap == bestOverlap && p->rect.top() > best->rect.top())) {
            best = p;
            bestOverlap = overlap;
        }
    }
    return best ? cellText(*best) : QString();
}

} // namespace

int writeSpreadsheet(const PageModel &model, const QString &path)
{
    const std::vector<Column> columns = detailColumns(model);
    XlsxWorkbook book;
    XlsxSheet &sheet = book.addSheet(QStringLiteral("Relatório"));
    if (model.pageCount() > 0 && model.page(0).size.width() > model.page(0).size.height())
        sheet.setOrientation(XlsxOrientation::Landscape);

    const std::vector<const PageItem *> captions = captionItems(model);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const QString cell = XlsxWorkbook::address(1, int(i) + 1);
        sheet.setText(cell, captionOf(columns[i], captions));
        sheet.setBold(cell);
    }

    // The last row written. Captions hold row 1, so data starts at row 2 and the function returns
    // the count of data rows.
    int row = 1;
    std::map<QString, const PageItem *> current;
    // Writes the collected items as one row and empties the map. With nothing collected it does
    // nothing, so calling it several times in a row leaves no blank rows.
    const auto flush = [&] {
        if (current.empty())
            return;
        ++row;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const auto it = current.find(columns[i].name);
            if (it == current.end())
                continue;
            const QString cell = XlsxWorkbook::address(row, int(i) + 1);
            const QString text = cellText(*it->second);
            // Without a display format the cell stays text, so a code such as "007" keeps its
            // zeros. With one, a text that does not read as a number, such as a date, is still
            // written as text.
            const auto number = columns[i].displayFormat.isEmpty() ? std::nullopt : readNumber(text);
            if (number) {
                sheet.setNumber(cell, *number);
                sheet.setNumberFormat(cell, numberFormat(columns[i].displayFormat));
            } else {
                sheet.setText(cell, text);
            }
        }
        current.clear();
    };
    // A detail band prints its items one after the other: a name seen again, or an item of
    // another band, starts the next row.
    for (const Page &page : model.pages()) {
        for (const PageItem &item : page.items) {
            if (item.style->band != ItemBand::Detail) {
                flush();
                continue;
            }
            if (item.kind != PageItem::Kind::Text)
                continue;
            // Items A, B, A: the second A writes A and B as one row, then opens the next one.
            if (current.count(item.name()))
                flush();
            current[item.name()] = &item;
        }
        // A page end also closes the row, and this is what writes the last row of the report.
        flush();
    }
    sheet.autoFitColumns();
    book.save(path);
    return row - 1;
}

} // namespace vx::report
