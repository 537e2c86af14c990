/*
 * Reads the first sheet of an Excel workbook into a map of cell texts, with dates written as
 * dd/MM/yyyy. The constructor picks the reader from the file's first bytes: .xlsx parts are
 * unzipped and walked as XML, .xls files go through FreeXL. Both readers hand their cells to put,
 * with rows and columns counted from 1, and the text methods look them up afterwards. A file that
 * cannot be read ends in an XlsxError whose message names it.
 */
#include "platform/files/SpreadsheetReader.h"

#include "platform/files/XlsxWorkbook.h"
#include "platform/format/Format.h"

#include <QDate>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

#include <freexl.h>
#include <unzip.h>

#include <cmath>
#include <memory>
#include <set>

namespace vx {

namespace {

// A part larger than this is no sheet anyone downloads: refused before it fills the memory.
constexpr qint64 kMaxPartBytes = qint64(128) * 1024 * 1024;

QString unreadable(const QString &path, const QString &why)
{
    return QStringLiteral("Não foi possível ler a planilha \"%1\": %2").arg(QFileInfo(path).fileName(), why);
}

// A serial day of the 1900 date system as the sheet shows a date.
QString serialDate(double value)
{
    // Counting from 30 December 1899 absorbs the 29 February 1900 that Excel's calendar has, so
    // serials from 61 (1 March 1900) on match; 45292.75 gives 01/01/2024, the fraction being the
    // time of day.
    return QDate(1899, 12, 30).addDays(qint64(std::floor(value))).toString(QStringLiteral("dd/MM/yyyy"));
}

// ---- .xlsx ----

class ZipParts {
public:
    explicit ZipParts(const QString &path) : path_(path), zip_(unzOpen64(QFile::encodeName(path).constData())) {}
    ~ZipParts()
    {
        if (zip_)
            unzClose(zip_);
    }
    // A copy would close the same handle twice.
    ZipParts(const ZipParts &) = delete;
    ZipParts &operator=(const ZipParts &) = delete;

    bool isOpen() const { return zip_ != nullptr; }
    // Finding a part also makes it the current one in the archive, which xml relies on for its
    // next calls. The 1 asks for a case-sensitive match.
    bool has(const QString &name) const { return zip_ && unzLocateFile(zip_, name.toUtf8().constData(), 1) == UNZ_OK; }

    // The part's XML; a missing part is an empty document when optional.
    QDomDocument xml(const QString &name, bool optional = false) const
    {
        QDomDocument doc;
        if (!has(name)) {
            if (optional)
                return doc;
            throw XlsxError(unreadable(path_, QStringLiteral("falta a parte %1.").arg(name)));
        }
        unz_file_info64 info{};
        // The declared size is checked before a byte is unpacked.
        if (unzGetCurrentFileInfo64(zip_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK || qint64(info.uncompressed_size) > kMaxPartBytes
            || unzOpenCurrentFile(zip_) != UNZ_OK)
            throw XlsxError(unreadable(path_, QStringLiteral("a parte %1 está danificada.").arg(name)));
        QByteArray data;
        char buffer[65536];
        int n = 0;
        // The size is counted again while unpacking, so a part that holds more than it declares
        // stops within one buffer of the limit.
        while ((n = unzReadCurrentFile(zip_, buffer, sizeof buffer)) > 0 && data.size() <= kMaxPartBytes)
            data.append(buffer, n);
        unzCloseCurrentFile(zip_);
        if (n < 0 || data.size() > kMaxPartBytes || !doc.setContent(data))
            throw XlsxError(unreadable(path_, QStringLiteral("a parte %1 está danificada.").arg(name)));
        return doc;
    }

private:
    QString path_;
    unzFile zip_;
};

// Every text run of a shared or inline string, joined.
QString runs(const QDomElement &e)
{
    // elementsByTagName looks at every depth, so a text formatted in pieces, "To" and "tal" in two
    // r elements, comes back as "Total".
    QString text;
    const QDomNodeList ts = e.elementsByTagName(QStringLiteral("t"));
    for (int i = 0; i < ts.size(); ++i)
        text += ts.at(i).toElement().text();
    return text;
}

bool dateFormatCode(const QString &code)
{
    // Letters outside quotes and brackets decide: a day or a year is a date.
    bool quoted = false, bracket = false;
    // [Red]0.00 stays a number although it has a d, because brackets are skipped; dd/mm/yy is a
    // date; mm:ss has neither letter and stays a number.
    for (const QChar c : code) {
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && c == u'[')
            bracket = true;
        else if (!quoted && c == u']')
            bracket = false;
        else if (!quoted && !bracket && (c == u'd' || c == u'D' || c == u'y' || c == u'Y'))
            return true;
    }
    return false;
}

// The cell styles (by index) whose number format is a date.
std::set<int> dateStyles(const QDomDocument &styles)
{
    // Built-in formats normally have no numFmt entry in the file, so their ids are put in
    // beforehand.
    std::set<int> dateFormats = {14, 15, 16, 17, 22};
    const QDomNodeList fmts = styles.elementsByTagName(QStringLiteral("numFmt"));
    for (int i = 0; i < fmts.size(); ++i) {
        const QDomElement f = fmts.at(i).toElement();
        if (dateFormatCode(f.attribute(QStringLiteral("formatCode"))))
            dateFormats.insert(f.attribute(QStringLiteral("numFmtId")).toInt());
    }
    std::set<int> result;
    const QDomElement xfs = styles.documentElement().firstChildElement(QStringLiteral("cellXfs"));
    // A cell's s attribute is a position among the xf elements, so index moves on for each xf,
    // date or not.
    int index = 0;
    for (QDomElement xf = xfs.firstChildElement(QStringLiteral("xf")); !xf.isNull(); xf = xf.nextSiblingElement(QStringLiteral("xf")), ++index)
        if (dateFormats.count(xf.attribute(QStringLiteral("numFmtId")).toInt()))
            result.insert(index);
    return result;
}

// The first sheet's part, by the workbook's relationships.
QString firstSheetPart(const ZipParts &zip)
{
    const QDomDocument workbook = zip.xml(QStringLiteral("xl/workbook.xml"));
    const QDomElement sheet = workbook.documentElement().firstChildElement(QStringLiteral("sheets")).firstChildElement(QStringLiteral("sheet"));
    QString id;
    // The relationship prefix may vary between files, so the attribute is found by its ending;
    // sheetId has no colon and does not match.
    const QDomNamedNodeMap attrs = sheet.attributes();
    for (int i = 0; i < attrs.size(); ++i)
        if (attrs.item(i).nodeName().endsWith(QLatin1String(":id")))
            id = attrs.item(i).nodeValue();
    const QDomDocument rels = zip.xml(QStringLiteral("xl/_rels/workbook.xml.rels"), true);
    const QDomNodeList list = rels.elementsByTagName(QStringLiteral("Relationship"));
    for (int i = 0; i < list.size(); ++i) {
        const QDomElement r = list.at(i).toElement();
        if (r.attribute(QStringLiteral("Id")) != id)
            continue;
        // A target with a leading slash counts from the package root, others from xl/:
        // "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml".
        QString target = r.attribute(QStringLiteral("Target"));
        return target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
    }
    // Reached when the relationships are missing or do not name the sheet.
    return QStringLiteral("xl/worksheets/sheet1.xml");
}

} // namespace

SpreadsheetReader::SpreadsheetReader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw XlsxError(unreadable(path, file.errorString()));
    // The content decides, whatever the extension says; a file shorter than its signature is
    // refused as well.
    const QByteArray magic = file.read(8);
    file.close();
    if (magic.startsWith("PK\x03\x04"))
        readXlsx(path);
    else if (magic == QByteArray::fromHex("d0cf11e0a1b11ae1"))
        readXls(path);
    else
        throw XlsxError(unreadable(path, QStringLiteral("não é uma planilha do Excel (.xls ou .xlsx).")));
}

QString SpreadsheetReader::text(int row, int column) const
{
    const auto it = cells_.find({row, column});
    return it == cells_.end() ? QString() : it->second;
}

QString SpreadsheetReader::text(const QString &address) const
{
    // An invalid address makes parseCell throw XlsxError, which passes to the caller.
    const auto [row, column] = XlsxWorkbook::parseCell(address);
    return text(row, column);
}

// Empty texts are not stored, so lastRow_ ends at the last row with something in it and formatted
// blank cells do not count.
void SpreadsheetReader::put(int row, int column, const QString &text)
{
    if (text.isEmpty())
        return;
    cells_[{row, column}] = text;
    lastRow_ = std::max(lastRow_, row);
}

void SpreadsheetReader::readXlsx(const QString &path)
{
    const ZipParts zip(path);
    if (!zip.isOpen())
        throw XlsxError(unreadable(path, QStringLiteral("o arquivo está danificado.")));
    QStringList shared;
    const QDomDocument strings = zip.xml(QStringLiteral("xl/sharedStrings.xml"), true);
    // Cells refer to these by position, so an empty entry must keep its place in the list.
    for (QDomElement si = strings.documentElement().firstChildElement(QStringLiteral("si")); !si.isNull();
         si = si.nextSiblingElement(QStringLiteral("si")))
        shared << runs(si);
    const std::set<int> dates = dateStyles(zip.xml(QStringLiteral("xl/styles.xml"), true));
    const QDomDocument sheet = zip.xml(firstSheetPart(zip));
    const QDomNodeList cells = sheet.elementsByTagName(QStringLiteral("c"));
    for (int i = 0; i < cells.size(); ++i) {
        const QDomElement c = cells.at(i).toElement();
        std::pair<int, int> at;
        try {
            at = XlsxWorkbook::parseCell(c.attribute(QStringLiteral("r")));
        } catch (const XlsxError &) {
            throw XlsxError(unreadable(path, QStringLiteral("célula sem endereço válido.")));
        }
        // An absent type falls through to the number branch; a cell without a value leaves shown
        // empty there and put drops it.
        const QString type = c.attribute(QStringLiteral("t"));
        const QString v = c.firstChildElement(QStringLiteral("v")).text();
        QString shown;
        if (type == QLatin1String("s")) {
            bool ok = false;
            const int index = v.toInt(&ok);
            if (!ok || index < 0 || index >= shared.size())
                throw XlsxError(unreadable(path, QStringLiteral("texto compartilhado inexistente.")));
            shown = shared[index];
        } else if (type == QLatin1String("inlineStr")) {
            shown = runs(c.firstChildElement(QStringLiteral("is")));
        } else if (type == QLatin1String("str") || type == QLatin1String("e")) {
            shown = v;
        } else if (type == QLatin1String("b")) {
            shown = v == QLatin1String("1") ? QStringLiteral("VERDADEIRO") : QStringLiteral("FALSO");
        } else if (!v.isEmpty()) {
            bool ok = false;
            const double number = v.toDouble(&ok);
            if (!ok)
                throw XlsxError(unreadable(path, QStringLiteral("número inválido na célula %1.").arg(c.attribute(QStringLiteral("r")))));
            // A cell without s counts as style 0, since an empty attribute converts to 0.
            shown = dates.count(c.attribute(QStringLiteral("s")).toInt()) ? serialDate(number) : floatToStr(number);
        }
        put(at.first, at.second, shown);
    }
}

void SpreadsheetReader::readXls(const QString &path)
{
    const void *handle = nullptr;
    // The handle can be set even when the opening fails, so it is closed before the throw.
    if (freexl_open(QFile::encodeName(path).constData(), &handle) != FREEXL_OK) {
        if (handle)
            freexl_close(handle);
        throw XlsxError(unreadable(path, QStringLiteral("o arquivo está danificado ou protegido.")));
    }
    // From here the throws below also close the workbook.
    const std::unique_ptr<const void, int (*)(const void *)> closer(handle, freexl_close);
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(handle, 0) != FREEXL_OK || freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK)
        throw XlsxError(unreadable(path, QStringLiteral("a planilha não tem folhas.")));
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short col = 0; col < columns; ++col) {
            FreeXL_CellValue value{};
            if (freexl_get_cell_value(handle, r, col, &value) != FREEXL_OK)
                throw XlsxError(unreadable(path, QStringLiteral("célula ilegível.")));
            QString shown;
            switch (value.type) {
            case FREEXL_CELL_INT:
                shown = QString::number(value.value.int_value);
                break;
            case FREEXL_CELL_DOUBLE:
                shown = floatToStr(value.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_TIME:
                shown = QString::fromUtf8(value.value.text_value);
                break;
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
                // FreeXL gives dates as ISO text; the first ten characters drop the time, so
                // "2024-03-05 10:20:00" is shown as 05/03/2024.
                shown = QDate::fromString(QString::fromLatin1(value.value.text_value).left(10), Qt::ISODate).toString(QStringLiteral("dd/MM/yyyy"));
                break;
            default:
                break;
            }
            // FreeXL counts from 0, the map from 1; cells with no text are dropped by put.
            put(int(r) + 1, int(col) + 1, shown);
        }
    }
}

} // namespace vx
