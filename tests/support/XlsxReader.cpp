/*
 * Turns a workbook into plain in-memory sheets. The constructor has a separate program unpack the
 * zip into a temporary folder, then reads the shared strings, the styles and the workbook
 * relationships before it walks the sheets, because cells name strings and styles by index and
 * sheets name their parts by relationship id. What it reads is copied into sheets_, so the
 * accessors work after the folder is gone. A required part that is absent or is not XML ends in
 * fail(), while absent elements and attributes read as empty, zero or a stated default.
 */
#include "tests/support/XlsxReader.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace vx::test {

namespace {

// Being [[noreturn]], it can end a function that returns a reference, as sheet(name) does, without
// a return statement after it.
[[noreturn]] void fail(const QString &why)
{
    throw std::runtime_error(why.toStdString());
}

// The file format writes characters XML cannot carry as "_xHHHH_" (a carriage return is
// "_x000D_"); "_x005F_" escapes a literal underscore of such a sequence.
QString decodeEscapes(const QString &text)
{
    static const QRegularExpression escape(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QString out;
    qsizetype from = 0;
    // Matches do not overlap, which is what makes the escaped underscore work: in "_x005F_x000D_"
    // the first seven characters become "_", the rest "x000D_" no longer starts with an
    // underscore, and the result is the literal "_x000D_". In "a_x000D_b" the hit spans 1 to 8, so
    // "a", a carriage return and then "b" are joined.
    for (auto m = escape.globalMatch(text); m.hasNext();) {
        const auto hit = m.next();
        out += text.mid(from, hit.capturedStart() - from) + QChar(char16_t(hit.captured(1).toUShort(nullptr, 16)));
        from = hit.capturedEnd();
    }
    return out + text.mid(from);
}

// The unpacked parts of one file.
struct Parts {
    // Only a path: the folder belongs to the QTemporaryDir in the XlsxReader constructor, which
    // must outlive each use of this.
    QDir dir;
};

// With required == false an absent part gives a null document, whose elements then read as empty;
// a part that exists but does not parse fails either way.
QDomDocument part(const Parts &zip, const QString &name, bool required = true)
{
    QDomDocument doc;
    QFile file(zip.dir.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        if (required)
            fail(QStringLiteral("xlsx: part %1 missing").arg(name));
        return doc;
    }
    const QByteArray bytes = file.readAll();
    // Parsed without namespace processing, so names keep their prefix as written; the sheet loop
    // relies on this when it asks for "r:id".
    if (!doc.setContent(bytes))
        fail(QStringLiteral("xlsx: part %1 is not XML").arg(name));
    return doc;
}

// Children of an element by local name (the parts use a default namespace).
std::vector<QDomElement> children(const QDomElement &parent, const QString &name)
{
    std::vector<QDomElement> out;
    // Direct children only, in document order. The order matters because fonts, borders and cell
    // formats are addressed by their position. A null parent gives an empty list.
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (e.tagName() == name || e.localName() == name)
            out.push_back(e);
    return out;
}

// The first match, or a null element. A null element answers attribute() and text() with empty
// strings and has no children, so lookups can be chained without checking each step.
QDomElement child(const QDomElement &parent, const QString &name)
{
    const auto all = children(parent, name);
    return all.empty() ? QDomElement() : all.front();
}

// Built-in ids may be used without a numFmt entry in the styles part, so their codes come from
// this table. An id outside it stays recognisable: 41 gives "builtin:41" rather than passing for
// "General".
QString builtInFormat(int id)
{
    static const QHash<int, QString> formats{
        {0, QStringLiteral("General")},   {1, QStringLiteral("0")},          {2, QStringLiteral("0.00")},
        {3, QStringLiteral("#,##0")},     {4, QStringLiteral("#,##0.00")},   {9, QStringLiteral("0%")},
        {10, QStringLiteral("0.00%")},    {14, QStringLiteral("m/d/yy")},    {22, QStringLiteral("m/d/yy h:mm")},
        {37, QStringLiteral("#,##0 ;(#,##0)")}, {39, QStringLiteral("#,##0.00;(#,##0.00)")},
        {49, QStringLiteral("@")}};
    return formats.value(id, QStringLiteral("builtin:%1").arg(id));
}

// One cell format with its font, border and number format already resolved from their ids. The
// defaults stay in place when an index points past its table.
struct Style {
    bool bold = false;
    double fontSize = 11;
    QString numberFormat = QStringLiteral("General");
    QString align;
    bool border = false;
    QString fontName, fontColor;
    bool wrap = false;
    QString edges[4]; // left, top, right, bottom
};

// The result keeps the order of the cellXfs records, since a cell's "s" attribute is an index into
// it. Fonts and borders are gathered first because each record refers to them by position.
std::vector<Style> readStyles(const Parts &zip)
{
    const QDomElement root = part(zip, QStringLiteral("xl/styles.xml")).documentElement();
    // Keyed by the declared id, not by position as fonts and borders are.
    QHash<int, QString> numFmts;
    for (const QDomElement &f : children(child(root, QStringLiteral("numFmts")), QStringLiteral("numFmt")))
        numFmts.insert(f.attribute(QStringLiteral("numFmtId")).toInt(), f.attribute(QStringLiteral("formatCode")));
    struct Font {
        bool bold;
        double size;
        QString name, color;
    };
    std::vector<Font> fonts;
    for (const QDomElement &f : children(child(root, QStringLiteral("fonts")), QStringLiteral("font"))) {
        const QDomElement sz = child(f, QStringLiteral("sz"));
        // The rgb attribute is ARGB ("FF0000FF"); theme or indexed colours read as automatic.
        const QString argb = child(f, QStringLiteral("color")).attribute(QStringLiteral("rgb"));
        // An eight-digit colour loses its leading alpha pair: "FF0000FF" becomes "0000FF". A font
        // without an rgb colour keeps an empty string, and one without a size counts as 11.
        fonts.push_back({!child(f, QStringLiteral("b")).isNull(),
                         sz.isNull() ? 11.0 : sz.attribute(QStringLiteral("val")).toDouble(),
                         child(f, QStringLiteral("name")).attribute(QStringLiteral("val")),
                         argb.size() == 8 ? argb.right(6).toUpper() : argb.toUpper()});
    }
    struct Edges {
        QString side[4];
    };
    std::vector<Edges> borders;
    for (const QDomElement &b : children(child(root, QStringLiteral("borders")), QStringLiteral("border"))) {
        Edges e;
        int i = 0;
        // This order fixes what each index means, here and in Style::edges, and the constructor
        // copies the edges to the cell by the same indexes. A side with no line style stays empty.
        for (const QString &side : {QStringLiteral("left"), QStringLiteral("top"), QStringLiteral("right"),
                                   QStringLiteral("bottom")})
            e.side[i++] = child(b, side).attribute(QStringLiteral("style"));
        borders.push_back(e);
    }
    std::vector<Style> styles;
    for (const QDomElement &xf : children(child(root, QStringLiteral("cellXfs")), QStringLiteral("xf"))) {
        Style s;
        const int numFmt = xf.attribute(QStringLiteral("numFmtId")).toInt();
        // A code declared in the file wins over the built-in table. A missing numFmtId reads as 0,
        // which is "General" unless the file declares otherwise.
        s.numberFormat = numFmts.contains(numFmt) ? numFmts.value(numFmt) : builtInFormat(numFmt);
        const std::size_t font = xf.attribute(QStringLiteral("fontId")).toUInt();
        // A missing fontId reads as 0 and so takes the first font; borderId works the same way.
        if (font < fonts.size()) {
            s.bold = fonts[font].bold;
            s.fontSize = fonts[font].size;
            s.fontName = fonts[font].name;
            s.fontColor = fonts[font].color;
        }
        const std::size_t border = xf.attribute(QStringLiteral("borderId")).toUInt();
        if (border < borders.size()) {
            // Starts true and is cleared by the first edge without a style, so "thin" on three
            // sides and nothing on the fourth gives false while the three edges are still
            // recorded.
            s.border = true;
            for (int i = 0; i < 4; ++i) {
                s.edges[i] = borders[border].side[i];
                s.border = s.border && !s.edges[i].isEmpty();
            }
        }
        const QDomElement alignment = child(xf, QStringLiteral("alignment"));
        s.align = alignment.attribute(QStringLiteral("horizontal"));
        const QString wrap = alignment.attribute(QStringLiteral("wrapText"));
        s.wrap = wrap == QLatin1String("1") || wrap == QLatin1String("true");
        styles.push_back(s);
    }
    return styles;
}

} // namespace

XlsxReadCell XlsxReadSheet::cell(const QString &address) const
{
    // The address must match exactly as the file writes it ("C12"). find is used because
    // operator[] would insert an empty cell and cannot be called on a const map.
    const auto it = cells.find(address);
    return it == cells.end() ? XlsxReadCell() : it->second;
}

int XlsxReadSheet::lastRow() const
{
    static const QRegularExpression digits(QStringLiteral("[0-9]+$"));
    int last = 0;
    // Every address is examined because the map sorts them as text: "A10" comes before "A9", so
    // the last key need not be the highest row. "AB12" yields 12, and a sheet without cells yields
    // 0.
    for (const auto &[address, c] : cells)
        last = std::max(last, digits.match(address).captured().toInt());
    return last;
}

void unzipTo(const QString &path, const QString &folder)
{
    if (!QFile::exists(path))
        fail(QStringLiteral("zip: no file %1").arg(path));
    QProcess unzip;
    unzip.start(QStringLiteral(VX_XLSX_UNZIP), {path, folder});
    // Waits without a time limit. A program that could not start, crashed or returned a non-zero
    // code counts as failure, and what it wrote to its error output goes into the message.
    if (!unzip.waitForFinished(-1) || unzip.exitStatus() != QProcess::NormalExit || unzip.exitCode() != 0)
        fail(QStringLiteral("zip: cannot unpack %1: %2").arg(path, QString::fromLocal8Bit(unzip.readAllStandardError())));
}

XlsxReader::XlsxReader(const QString &path)
{
    // Deletes the folder when the constructor is left, also when fail() throws, so everything must
    // be read before then.
    QTemporaryDir unpacked;
    unzipTo(path, unpacked.path());
    const Parts zip{QDir(unpacked.path())};

    // The shared strings are read with a stream reader: DOM parsing drops text made of blanks
    // only (a cell holding " "), which the file keeps with xml:space="preserve".
    QStringList shared;
    // A workbook without this part is accepted and leaves the list empty.
    if (QFile sst(zip.dir.filePath(QStringLiteral("xl/sharedStrings.xml"))); sst.open(QIODevice::ReadOnly)) {
        QXmlStreamReader xml(&sst);
        QString text;
        // Plain and rich runs alike: every <t> of the item.
        while (!xml.atEnd()) {
            // Text is reset where an item starts and stored where it ends, so an empty item still
            // takes its place and list positions match the indexes in the cells. Runs "Tot" and
            // "al" are stored as "Total".
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("si"))
                text.clear();
            else if (xml.isStartElement() && xml.name() == QLatin1String("t"))
                text += xml.readElementText();
            else if (xml.isEndElement() && xml.name() == QLatin1String("si"))
                shared << decodeEscapes(text);
        }
        // atEnd() is also true after a parse error, so only this check tells a broken part from a
        // finished one.
        if (xml.hasError())
            fail(QStringLiteral("xlsx: part xl/sharedStrings.xml is not XML"));
    }
    const std::vector<Style> styles = readStyles(zip);

    // Relationship id to part path: the workbook lists sheets by id only, so the path has to be
    // looked up here.
    QHash<QString, QString> targets;
    const QDomElement rels = part(zip, QStringLiteral("xl/_rels/workbook.xml.rels")).documentElement();
    for (const QDomElement &r : children(rels, QStringLiteral("Relationship")))
        targets.insert(r.attribute(QStringLiteral("Id")), r.attribute(QStringLiteral("Target")));

    const QDomElement book = part(zip, QStringLiteral("xl/workbook.xml")).documentElement();
    // Workbook order is kept in sheets_; sheetNames() and sheet(position) depend on it.
    for (const QDomElement &s : children(child(book, QStringLiteral("sheets")), QStringLiteral("sheet"))) {
        XlsxReadSheet sheet;
        sheet.name = s.attribute(QStringLiteral("name"));
        QString target = targets.value(s.attribute(QStringLiteral("r:id")));
        // Both forms end up relative to the package root: "/xl/worksheets/sheet1.xml" and
        // "worksheets/sheet1.xml" each give "xl/worksheets/sheet1.xml".
        target = target.startsWith(QLatin1Char('/')) ? target.mid(1) : QStringLiteral("xl/") + target;
        const QDomElement ws = part(zip, target).documentElement();

        for (const QDomElement &row : children(child(ws, QStringLiteral("sheetData")), QStringLiteral("row")))
            for (const QDomElement &c : children(row, QStringLiteral("c"))) {
                XlsxReadCell cell;
                // Set for each cell element, so a cell that carries only a format exists with an
                // empty value.
                cell.exists = true;
                const QString type = c.attribute(QStringLiteral("t"));
                const QString v = child(c, QStringLiteral("v")).text();
                cell.isText = type == QLatin1String("s") || type == QLatin1String("inlineStr") || type == QLatin1String("str");
                // For type "s" the stored value is an index into the shared strings: 3 means the
                // fourth item. Numbers keep the file's own digits, with no conversion that could
                // round them.
                if (type == QLatin1String("s"))
                    cell.value = shared.value(v.toInt());
                else if (type == QLatin1String("inlineStr"))
                    cell.value = decodeEscapes(child(child(c, QStringLiteral("is")), QStringLiteral("t")).text());
                else
                    cell.value = v;
                const QDomElement f = child(c, QStringLiteral("f"));
                if (!f.isNull()) {
                    cell.formula = QLatin1Char('=') + f.text();
                    cell.value.clear(); // the cached result is the writer's guess
                }
                // A missing "s" reads as 0, the first cell format. An index past the table leaves
                // the cell's defaults.
                const std::size_t style = c.attribute(QStringLiteral("s")).toUInt();
                if (style < styles.size()) {
                    const Style &st = styles[style];
                    cell.bold = st.bold;
                    cell.fontSize = st.fontSize;
                    cell.numberFormat = st.numberFormat;
                    cell.align = st.align;
                    cell.border = st.border;
                    cell.fontName = st.fontName;
                    cell.fontColor = st.fontColor;
                    cell.wrap = st.wrap;
                    cell.borderLeft = st.edges[0];
                    cell.borderTop = st.edges[1];
                    cell.borderRight = st.edges[2];
                    cell.borderBottom = st.edges[3];
                }
                sheet.cells[c.attribute(QStringLiteral("r"))] = cell;
            }
        for (const QDomElement &m : children(child(ws, QStringLiteral("mergeCells")), QStringLiteral("mergeCell")))
            sheet.merges << m.attribute(QStringLiteral("ref"));
        for (const QDomElement &col : children(child(ws, QStringLiteral("cols")), QStringLiteral("col"))) {
            const int first = col.attribute(QStringLiteral("min")).toInt();
            const int last = col.attribute(QStringLiteral("max")).toInt();
            // One element can cover a run of columns, both ends included: min 2, max 4 and width
            // 12.5 fill entries 2, 3 and 4. Columns the file does not describe get no entry.
            for (int i = first; i <= last; ++i)
                sheet.columnWidths[i] = col.attribute(QStringLiteral("width")).toDouble();
        }
        const QDomElement margins = child(ws, QStringLiteral("pageMargins"));
        sheet.marginLeft = margins.attribute(QStringLiteral("left")).toDouble();
        sheet.marginRight = margins.attribute(QStringLiteral("right")).toDouble();
        sheet.marginTop = margins.attribute(QStringLiteral("top")).toDouble();
        sheet.marginBottom = margins.attribute(QStringLiteral("bottom")).toDouble();
        const QDomElement setup = child(ws, QStringLiteral("pageSetup"));
        sheet.orientation = setup.attribute(QStringLiteral("orientation"));
        sheet.paperSize = setup.attribute(QStringLiteral("paperSize")).toInt();
        // Absent attributes take the file format's defaults.
        sheet.printScale = setup.attribute(QStringLiteral("scale"), QStringLiteral("100")).toInt();
        sheet.fitToWidth = setup.attribute(QStringLiteral("fitToWidth"), QStringLiteral("1")).toInt();
        sheet.fitToHeight = setup.attribute(QStringLiteral("fitToHeight"), QStringLiteral("1")).toInt();
        // Whether fitting applies is stored apart from the page counts, so fitToWidth == 1 alone
        // does not mean the sheet is printed fitted.
        const QString ajuste = child(child(ws, QStringLiteral("sheetPr")), QStringLiteral("pageSetUpPr")).attribute(QStringLiteral("fitToPage"));
        sheet.fitToPage = ajuste == QLatin1String("1") || ajuste == QLatin1String("true");
        sheets_.push_back(std::move(sheet));
    }
}

QStringList XlsxReader::sheetNames() const
{
    QStringList names;
    for (const auto &s : sheets_)
        names << s.name;
    return names;
}

// The reference points into sheets_, so it is valid only while the reader lives. The name is
// compared case-sensitively.
const XlsxReadSheet &XlsxReader::sheet(const QString &name) const
{
    for (const auto &s : sheets_)
        if (s.name == name)
            return s;
    fail(QStringLiteral("xlsx: no sheet named %1").arg(name));
}

const XlsxReadSheet &XlsxReader::sheet(int position) const
{
    // Checked before the cast, because position 0 would wrap to a huge unsigned index; position 1
    // is element 0.
    if (position < 1 || position > int(sheets_.size()))
        fail(QStringLiteral("xlsx: no sheet %1").arg(position));
    return sheets_[std::size_t(position - 1)];
}

} // namespace vx::test
