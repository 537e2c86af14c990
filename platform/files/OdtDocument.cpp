/*
 * Builds an OpenDocument text package from paragraphs and tables kept in memory. The add methods
 * put content in two separate vectors and note the sequence in order_, which later decides where
 * things appear. Saving turns that model into content.xml and styles.xml, adds the pictures and a
 * manifest, and sends the entries through minizip into a QSaveFile. content.xml is made in two
 * walks over order_, first the styles and then the body, and both must visit paragraphs, runs and
 * cells in the same sequence because the style names are plain running numbers.
 */
#include "platform/files/OdtDocument.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <zip.h>

#include <algorithm>

namespace vx {

namespace {

const char *const kOffice = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
const char *const kStyle = "urn:oasis:names:tc:opendocument:xmlns:style:1.0";
const char *const kText = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
const char *const kTable = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
const char *const kDraw = "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0";
const char *const kFo = "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0";
const char *const kXlink = "http://www.w3.org/1999/xlink";
const char *const kSvg = "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0";

// Two decimals and a point whatever the user's locale, because QString::number formats in the C
// locale: 72 gives "72.00pt".
QString pt(double points)
{
    return QString::number(points, 'f', 2) + QStringLiteral("pt");
}

QString alinhamento(OdtDocument::Align a)
{
    switch (a) {
    case OdtDocument::Align::Center:
        return QStringLiteral("center");
    case OdtDocument::Align::Right:
        return QStringLiteral("end");
    default:
        return QStringLiteral("start");
    }
}

// The document's root with its namespaces.
void abrirDocumento(QXmlStreamWriter &x, const char *raiz)
{
    // Indentation would add blanks and line breaks between the spans of a paragraph, where they
    // count as text.
    x.setAutoFormatting(false);
    x.writeStartDocument();
    // Namespaces written before the first element are declared on that root, and later writes by
    // URI reuse these prefixes instead of declaring generated ones.
    x.writeNamespace(QString::fromLatin1(kOffice), QStringLiteral("office"));
    x.writeNamespace(QString::fromLatin1(kStyle), QStringLiteral("style"));
    x.writeNamespace(QString::fromLatin1(kText), QStringLiteral("text"));
    x.writeNamespace(QString::fromLatin1(kTable), QStringLiteral("table"));
    x.writeNamespace(QString::fromLatin1(kDraw), QStringLiteral("draw"));
    x.writeNamespace(QString::fromLatin1(kFo), QStringLiteral("fo"));
    x.writeNamespace(QString::fromLatin1(kXlink), QStringLiteral("xlink"));
    x.writeNamespace(QString::fromLatin1(kSvg), QStringLiteral("svg"));
    x.writeStartElement(QString::fromLatin1(kOffice), QString::fromLatin1(raiz));
    x.writeAttribute(QString::fromLatin1(kOffice), QStringLiteral("version"), QStringLiteral("1.2"));
}

// Weight and underline are written even when off, so a run does not depend on a default style for
// them.
void propriedadesDoTexto(QXmlStreamWriter &x, const OdtDocument::Run &r)
{
    x.writeStartElement(QString::fromLatin1(kStyle), QStringLiteral("text-properties"));
    x.writeAttribute(QString::fromLatin1(kStyle), QStringLiteral("font-name"), r.font);
    x.writeAttribute(QString::fromLatin1(kFo), QStringLiteral("font-family"), r.font);
    x.writeAttribute(QString::fromLatin1(kFo), QStringLiteral("font-size"), pt(r.size));
    x.writeAttribute(QString::fromLatin1(kFo), QStringLiteral("font-weight"), r.bold ? QStringLiteral("bold") : QStringLiteral("normal"));
    x.writeAttribute(QString::fromLatin1(kFo), QStringLiteral("color"), r.color.name());
    x.writeAttribute(QString::fromLatin1(kStyle), QStringLiteral("text-underline-style"), r.underline ? QStringLiteral("solid") : QStringLiteral("none"));
    x.writeEndElement();
}

// The runs' text, tabs and runs of blanks as the format writes them.
void escreverTexto(QXmlStreamWriter &x, const QString &texto)
{
    // Plain characters gather here and go out in one piece before a tab or a run of blanks, which
    // keeps text and elements in their original sequence.
    QString pedaco;
    const auto descarregar = [&] {
        if (!pedaco.isEmpty())
            x.writeCharacters(pedaco);
        pedaco.clear();
    };
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c == QLatin1Char('\t')) {
            descarregar();
            x.writeEmptyElement(QString::fromLatin1(kText), QStringLiteral("tab"));
        } else if (c == QLatin1Char(' ') && i + 1 < texto.size() && texto.at(i + 1) == QLatin1Char(' ')) {
            // A reader collapses consecutive blanks to one, so the first stays a character and the
            // others become one counted element. For "a", three blanks and "b", the text "a " goes
            // out, n reaches 2 and i stops on the third blank.
            pedaco += c;
            descarregar();
            qsizetype n = 0;
            while (i + 1 < texto.size() && texto.at(i + 1) == QLatin1Char(' ')) {
                ++n;
                ++i;
            }
            // The attribute must follow at once: the writer finishes the empty element at the next
            // write of something else.
            x.writeEmptyElement(QString::fromLatin1(kText), QStringLiteral("s"));
            x.writeAttribute(QString::fromLatin1(kText), QStringLiteral("c"), QString::number(n));
        } else {
            pedaco += c;
        }
    }
    descarregar();
}

// proximoEstilo is the caller's T counter and moves on by one per run, also for a run with empty
// text, since the style pass made a style for it too.
void escreverRuns(QXmlStreamWriter &x, const std::vector<OdtDocument::Run> &runs, int &proximoEstilo)
{
    for (const OdtDocument::Run &r : runs) {
        x.writeStartElement(QString::fromLatin1(kText), QStringLiteral("span"));
        x.writeAttribute(QString::fromLatin1(kText), QStringLiteral("style-name"), QStringLiteral("T%1").arg(proximoEstilo++));
        escreverTexto(x, r.text);
        x.writeEndElement();
    }
}

// The width a column's longest content asks, with room for the cell's padding.
double larguraDoTexto(const std::vector<OdtDocument::Run> &runs)
{
    // An estimate from character counts, without font metrics; the runs stand side by side, so
    // their widths add up. Ten bold characters at 12 points give 10 * 12 * 0.62 = 74.4, and 82.4
    // with the padding; no runs give 8.
    double w = 0;
    for (const OdtDocument::Run &r : runs)
        w += double(r.text.size()) * r.size * (r.bold ? 0.62 : 0.56);
    return w + 8;
}

// The name comes from the picture's bytes, so contentXml and save reach the same path without
// sharing any state, and equal pictures share one name.
QString nomeDaImagem(const QByteArray &jpeg)
{
    return QStringLiteral("Pictures/") + QString::fromLatin1(QCryptographicHash::hash(jpeg, QCryptographicHash::Sha1).toHex()) + QStringLiteral(".jpg");
}

// ---- The package, written with minizip straight into the save file

struct Entrada {
    QByteArray nome;
    QByteArray dados;
};

// minizip's file functions over the open device it is handed as its "path".
voidpf ZCALLBACK abrirDispositivo(voidpf, const void *dispositivo, int)
{
    // What this returns becomes the stream pointer that minizip hands to the other functions, so
    // they receive the QIODevice itself.
    return const_cast<void *>(dispositivo);
}

uLong ZCALLBACK lerDispositivo(voidpf, voidpf d, void *buf, uLong tamanho)
{
    const qint64 lidos = static_cast<QIODevice *>(d)->read(static_cast<char *>(buf), qint64(tamanho));
    return lidos < 0 ? 0 : uLong(lidos);
}

uLong ZCALLBACK gravarDispositivo(voidpf, voidpf d, const void *buf, uLong tamanho)
{
    // A count below the one asked for is how minizip learns of a failed write, since
    // erroDoDispositivo reports nothing.
    const qint64 gravados = static_cast<QIODevice *>(d)->write(static_cast<const char *>(buf), qint64(tamanho));
    return gravados < 0 ? 0 : uLong(gravados);
}

ZPOS64_T ZCALLBACK posicaoDoDispositivo(voidpf, voidpf d)
{
    return ZPOS64_T(static_cast<QIODevice *>(d)->pos());
}

long ZCALLBACK irNoDispositivo(voidpf, voidpf d, ZPOS64_T deslocamento, int origem)
{
    QIODevice *dispositivo = static_cast<QIODevice *>(d);
    // The offset is absolute unless the origin says otherwise: with 500 bytes written, offset 0
    // from the end gives 500. minizip moves back to complete an entry's header after its data, so
    // the device must be seekable.
    qint64 alvo = qint64(deslocamento);
    if (origem == ZLIB_FILEFUNC_SEEK_CUR)
        alvo += dispositivo->pos();
    else if (origem == ZLIB_FILEFUNC_SEEK_END)
        alvo += dispositivo->size();
    return dispositivo->seek(alvo) ? 0 : -1;
}

int ZCALLBACK fecharDispositivo(voidpf, voidpf)
{
    return 0; // the save file is committed by its owner
}

int ZCALLBACK erroDoDispositivo(voidpf, voidpf)
{
    return 0;
}

// The entries in order, "mimetype" stored (the format wants it readable at a fixed place), the
// rest deflated; false when any write fails.
bool gravarPacote(QIODevice &dispositivo, const std::vector<Entrada> &entradas)
{
    zlib_filefunc64_def funcoes{abrirDispositivo, lerDispositivo, gravarDispositivo, posicaoDoDispositivo,
                                irNoDispositivo, fecharDispositivo, erroDoDispositivo, nullptr};
    zipFile zip = zipOpen2_64(&dispositivo, APPEND_STATUS_CREATE, nullptr, &funcoes);
    if (!zip)
        return false;
    // 1 January 2020, 00:00: a fixed stamp keeps the file the same for the same document.
    zip_fileinfo info{};
    info.tmz_date.tm_mday = 1;
    info.tmz_date.tm_year = 2020;
    bool ok = true;
    for (const Entrada &e : entradas) {
        const bool armazenar = e.nome == "mimetype";
        // Method 0 stores the bytes as they are. The && skips the write when the entry could not
        // be opened.
        ok = zipOpenNewFileInZip64(zip, e.nome.constData(), &info, nullptr, 0, nullptr, 0, nullptr, armazenar ? 0 : Z_DEFLATED,
                                   armazenar ? 0 : Z_DEFAULT_COMPRESSION, 0)
                 == ZIP_OK
             && zipWriteInFileInZip(zip, e.dados.constData(), unsigned(e.dados.size())) == ZIP_OK;
        // The close comes first in the condition so that it runs even after a failed write; ok on
        // the left would skip it.
        ok = zipCloseFileInZip(zip) == ZIP_OK && ok;
        if (!ok)
            break;
    }
    // Closing writes the central directory and releases minizip's handle, so it is called after a
    // failed entry as well. The device stays open for its owner to commit or drop.
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

} // namespace

// The row gets its cells from the column count at this moment; changing columns later does not
// resize it. The reference holds until the next addRow, which may move the rows.
std::vector<OdtDocument::Cell> &OdtDocument::Table::addRow()
{
    // A negative count would become an enormous size once unsigned.
    rows.emplace_back(std::size_t(std::max(columns, 0)));
    return rows.back();
}

void OdtDocument::setMargins(double left, double right, double top, double bottom)
{
    marginLeft_ = left;
    marginRight_ = right;
    marginTop_ = top;
    marginBottom_ = bottom;
}

OdtDocument::Paragraph &OdtDocument::addParagraph()
{
    return addParagraph(Paragraph());
}

// The returned reference lets the caller fill the paragraph in place, but it is valid until the
// next paragraph is added, since the vector may then move its elements.
OdtDocument::Paragraph &OdtDocument::addParagraph(Paragraph paragraph)
{
    paragraphs_.push_back(std::move(paragraph));
    order_.push_back({false, paragraphs_.size() - 1});
    return paragraphs_.back();
}

// As with paragraphs, the reference lasts until the next table is added; the caller adds the rows
// through it.
OdtDocument::Table &OdtDocument::addTable(int columns)
{
    Table t;
    t.columns = columns;
    tables_.push_back(std::move(t));
    order_.push_back({true, tables_.size() - 1});
    return tables_.back();
}

void OdtDocument::replaceAll(const QString &text, const QString &with)
{
    // An empty search text matches at every position and would insert the replacement between the
    // characters.
    if (text.isEmpty())
        return;
    // The replacement takes over the formatting of the run it falls in; a marker split as "#NA"
    // and "ME#" over two runs stays.
    const auto trocar = [&](std::vector<Run> &runs) {
        for (Run &r : runs)
            r.text.replace(text, with);
    };
    for (Paragraph &p : paragraphs_)
        trocar(p.runs);
    for (Table &t : tables_)
        for (auto &linha : t.rows)
            for (Cell &c : linha)
                trocar(c.runs);
}

// The page geometry alone lives here; text, cell and column styles are in contentXml. The layout
// "Pagina" takes effect through the master page that names it, so the two names must agree.
QByteArray OdtDocument::stylesXml() const
{
    QByteArray out;
    QXmlStreamWriter x(&out);
    abrirDocumento(x, "document-styles");
    x.writeStartElement(QString::fromLatin1(kOffice), QStringLiteral("automatic-styles"));
    x.writeStartElement(QString::fromLatin1(kStyle), QStringLiteral("page-layout"));
    x.writeAttribute(QString::fromLatin1(kStyle), QStringLiteral("name"), QStringLiteral("Pagina"));
    x.writeStartElement(QString::fromLatin1(kStyle), QStringLiteral("page-layout-properties"));
    x.writeAttribute(QString::fromLatin1(kFo), QStringLiteral("page-width"), QStringLiteral("595.30pt"));
    x.writeAttribute(QString::fromLatin1(kFo), QStringLiteral("page-height"), QStringLiteral("841.90pt"));
    x.writeAttribute(QString::fromLatin1(kFo), QStringLiteral("margin-left"), pt(marginLeft_));
    x.writeAttribute(QString::fromLatin1(kFo), QStringLiteral("margin-right"), pt(marginRight_));
    x.writeAttribute(QString::fromLatin1(kFo), QStringLiteral("margin-top"), pt(marginTop_));
    x.writeAttribute(QString::fromLatin1(kFo), QStringLiteral("margin-bottom"), pt(marginBottom_));
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndElement();
    x.writeStartElement(QString::fromLatin1(kOffice), QStringLiteral("master-styles"));
    x.writeStartElement(QString::fromLatin1(kStyle), QStringLiteral("master-page"));
    x.writeAttribute(QString::fromLatin1(kStyle), QStringLiteral("name"), QStringLiteral("Standard"));
    x.writeAttribute(QString::fromLatin1(kStyle), QStringLiteral("page-layout-name"), QStringLiteral("Pagina"));
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndDocument();
    return out;
}

// Writes the styles and then the body in one go, since the format wants automatic-styles ahead of
// the body. A paragraph with two runs followed by a table of one cell with one run uses P0, T0,
// T1, C0, P1, T2 in both halves.
QByteArray OdtDocument::contentXml() const
{
    QByteArray out;
    QXmlStreamWriter x(&out);
    abrirDocumento(x, "document-content");
    // Automatic styles: one per paragraph (P), run (T), cell (C) and table's columns and rows,
    // numbered in the order the body uses them.
    x.writeStartElement(QString::fromLatin1(kOffice), QStringLiteral("automatic-styles"));
    int p = 0, t = 0, c = 0;
    const auto estiloDoParagrafo = [&](Align a, double antes, double depois) {
        x.writeStartElement(QString::fromLatin1(kStyle), QStringLiteral("style"));
        x.writeAttribute(QString::fromLatin1(kStyle), QStringLiteral("name"), QStringLiteral("P%1").arg(p++));
        x.writeAttribute(QString::fromLatin1(kStyle), QStringLiteral("family"), QStringLiteral("paragraph"));
        x.writeStartElement(QString::fromLatin1(kStyle), QStringLiteral("paragraph-properties"));
        x.writeAttribute(QString::fromLatin1(kFo), QStringLiteral("text-align"), alinhamento(a));
        x.writeAttribute(QString::fromLatin1(kFo), QStringLiteral("margin-top"), pt(antes));
        x.writeAttribute(QString::fromLatin1(kFo), QStringLiteral("margin-bottom"), pt(depois));
        x.writeEndElement();
        x.writeEndElement();
    };
    const auto estilosDosRuns = [&](const std::vector<Run> &runs) {
        for (const Run &r : runs) {
            x.writeStartElement(QString::fromLatin1(kStyle), QStringLiteral("style"));
            x.writeAttribute(QString::fromLatin1(kStyle), QStringLiteral("name"), QStringLiteral("T%1").arg(t++));
            x.writeAttribute(QString::fromLatin1(kStyle), QStringLiteral("family"), QStringLiteral("text"));
            propriedadesDoTexto(x, r);
            x.writeEndElement();
        }
    };
    // b, the place in order_, also numbers the tables: a table after one paragraph is block 1 and
    // its first column is "Tab1.Col0". The body must use the same b.
    for (std::size_t b = 0; b < order_.size(); ++b) {
        if (!order_[b].table) {
            const Paragraph &par = paragraphs_[order_[b].index];
            estiloDoParagrafo(par.align, par.spaceBefore, par.spaceAfter);
            estilosDosRuns(par.runs);
            continue;
        }
        const Table &tab = tables_[order_[b].index];
        for (int col = 0; col < tab.columns; ++col) {
            // The widest cell decides, with 20 points as the least: an empty column would ask 8
            // and gets 20, while a bold "Total" at 12 points gives 5 * 12 * 0.62 + 8 = 45.2.
            double largura = 20;
            // A row may hold fewer cells than the table has columns, as rows is open to the
            // caller.
            for (const auto &linha : tab.rows)
                if (std::size_t(col) < linha.size())
                    largura = std::max(largura, larguraDoTexto(linha[std::size_t(col)].runs));
            x.writeStartElement(QString::fromLatin1(kStyle), QStringLiteral("style"));
            x.writeAttribute(QString::fromLatin1(kStyle), QStringLiteral("name"), QStringLiteral("Tab%1.Col%2").arg(b).arg(col));
            x.writeAttribute(QString::fromLatin1(kStyle), QStringLiteral("family"), QStringLiteral("table-column"));
            x.writeStartElement(QString::fromLatin1(kStyle), QStringLiteral("table-column-properties"));
            x.writeAttribute(QString::fromLatin1(kStyle), QStringLiteral("column-width"), pt(largura));
            x.writeEndElement();
            x.writeEndElement();
        }
        x.writeStartElement(QString::fromLatin1(kStyle), QStringLiteral("style"));
        x.writeAttribute(QString::fromLatin1(kStyle), QStringLiteral("name"), QStringLiteral("Tab%1.Linha").arg(b));
        x.writeAttribute(QString::fromLatin1(kStyle), QStringLiteral("family"), QStringLiteral("table-row"));
        x.writeStartElement(QString::fromLatin1(kStyle), QStringLiteral("table-row-properties"));
        // row-height fixes the height, where min-row-height would let the row grow with its text.
        x.writeAttribute(QString::fromLatin1(kStyle), QStringLiteral("row-height"), pt(tab.rowHeight));
        x.writeEndElement();
        x.writeEndElement();
        for (const auto &linha : tab.rows)
            for (const Cell &cel : linha) {
                x.writeStartElement(QString::fromLatin1(kStyle), QStringLiteral("style"));
                x.writeAttribute(QString::fromLatin1(kStyle), QStringLiteral("name"), QStringLiteral("C%1").arg(c++));
                x.writeAttribute(QString::fromLatin1(kStyle), QStringLiteral("family"), QStringLiteral("table-cell"));
                x.writeStartElement(QString::fromLatin1(kStyle), QStringLiteral("table-cell-properties"));
                const QString linhaFina = QStringLiteral("0.5pt solid #000000");
                x.writeAttribute(QString::fromLatin1(kFo), QStringLiteral("border-left"), cel.borderLeft ? linhaFina : QStringLiteral("none"));
                x.writeAttribute(QString::fromLatin1(kFo), QStringLiteral("border-right"), cel.borderRight ? linhaFina : QStringLiteral("none"));
                x.writeAttribute(QString::fromLatin1(kFo), QStringLiteral("border-top"), cel.borderTop ? linhaFina : QStringLiteral("none"));
                x.writeAttribute(QString::fromLatin1(kFo), QStringLiteral("border-bottom"), cel.borderBottom ? linhaFina : QStringLiteral("none"));
                x.writeEndElement();
                x.writeEndElement();
                estiloDoParagrafo(cel.align, 0, 0);
                estilosDosRuns(cel.runs);
            }
    }
    x.writeEndElement();

    x.writeStartElement(QString::fromLatin1(kOffice), QStringLiteral("body"));
    x.writeStartElement(QString::fromLatin1(kOffice), QStringLiteral("text"));
    // From here the counters must retrace the style pass; without the reset the body would name
    // styles that do not exist.
    p = t = c = 0;
    int imagem = 0;
    // Leaves the p element open so that a picture can go inside it; the caller closes it.
    const auto paragrafo = [&](const std::vector<Run> &runs) {
        x.writeStartElement(QString::fromLatin1(kText), QStringLiteral("p"));
        x.writeAttribute(QString::fromLatin1(kText), QStringLiteral("style-name"), QStringLiteral("P%1").arg(p++));
        escreverRuns(x, runs, t);
    };
    for (std::size_t b = 0; b < order_.size(); ++b) {
        if (!order_[b].table) {
            const Paragraph &par = paragraphs_[order_[b].index];
            paragrafo(par.runs);
            if (!par.jpeg.isEmpty()) {
                x.writeStartElement(QString::fromLatin1(kDraw), QStringLiteral("frame"));
                x.writeAttribute(QString::fromLatin1(kDraw), QStringLiteral("name"), QStringLiteral("Imagem%1").arg(++imagem));
                // Anchored as a character, the picture takes its place in the line and follows the
                // paragraph's alignment.
                x.writeAttribute(QString::fromLatin1(kText), QStringLiteral("anchor-type"), QStringLiteral("as-char"));
                x.writeAttribute(QString::fromLatin1(kSvg), QStringLiteral("width"), pt(par.imageWidth));
                x.writeAttribute(QString::fromLatin1(kSvg), QStringLiteral("height"), pt(par.imageHeight));
                x.writeStartElement(QString::fromLatin1(kDraw), QStringLiteral("image"));
                // A path relative to the package root, equal to the entry name that save gives the
                // picture.
                x.writeAttribute(QString::fromLatin1(kXlink), QStringLiteral("href"), nomeDaImagem(par.jpeg));
                x.writeAttribute(QString::fromLatin1(kXlink), QStringLiteral("type"), QStringLiteral("simple"));
                x.writeAttribute(QString::fromLatin1(kXlink), QStringLiteral("show"), QStringLiteral("embed"));
                x.writeAttribute(QString::fromLatin1(kXlink), QStringLiteral("actuate"), QStringLiteral("onLoad"));
                x.writeEndElement();
                x.writeEndElement();
            }
            x.writeEndElement();
            continue;
        }
        const Table &tab = tables_[order_[b].index];
        x.writeStartElement(QString::fromLatin1(kTable), QStringLiteral("table"));
        x.writeAttribute(QString::fromLatin1(kTable), QStringLiteral("name"), QStringLiteral("Tabela%1").arg(b));
        for (int col = 0; col < tab.columns; ++col) {
            x.writeEmptyElement(QString::fromLatin1(kTable), QStringLiteral("table-column"));
            x.writeAttribute(QString::fromLatin1(kTable), QStringLiteral("style-name"), QStringLiteral("Tab%1.Col%2").arg(b).arg(col));
        }
        for (const auto &linha : tab.rows) {
            x.writeStartElement(QString::fromLatin1(kTable), QStringLiteral("table-row"));
            x.writeAttribute(QString::fromLatin1(kTable), QStringLiteral("style-name"), QStringLiteral("Tab%1.Linha").arg(b));
            for (const Cell &cel : linha) {
                x.writeStartElement(QString::fromLatin1(kTable), QStringLiteral("table-cell"));
                x.writeAttribute(QString::fromLatin1(kTable), QStringLiteral("style-name"), QStringLiteral("C%1").arg(c++));
                x.writeAttribute(QString::fromLatin1(kOffice), QStringLiteral("value-type"), QStringLiteral("string"));
                // A cell without runs still gets its empty paragraph, which keeps P in step with
                // the style pass.
                paragrafo(cel.runs);
                x.writeEndElement();
                x.writeEndElement();
            }
            x.writeEndElement();
        }
        x.writeEndElement();
    }
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndDocument();
    return out;
}

bool OdtDocument::save(const QString &path, QString *error) const
{
    // The order of this vector is the order in the package, so "mimetype" has to stay first.
    std::vector<Entrada> entradas;
    entradas.push_back({"mimetype", "application/vnd.oasis.opendocument.text"});
    QByteArray manifesto = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" manifest:version=\"1.2\">"
                           "<manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" "
                           "manifest:media-type=\"application/vnd.oasis.opendocument.text\"/>"
                           "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
                           "<manifest:file-entry manifest:full-path=\"styles.xml\" manifest:media-type=\"text/xml\"/>";
    std::vector<Entrada> imagens;
    for (const Paragraph &par : paragraphs_) {
        if (par.jpeg.isEmpty())
            continue;
        // Two paragraphs with the same JPEG give the same name, and a second entry of that name
        // would make the package ambiguous, so it is written once and both frames refer to it.
        const QByteArray nome = nomeDaImagem(par.jpeg).toUtf8();
        if (std::any_of(imagens.begin(), imagens.end(), [&](const Entrada &e) { return e.nome == nome; }))
            continue;
        imagens.push_back({nome, par.jpeg});
        manifesto += "<manifest:file-entry manifest:full-path=\"" + nome + "\" manifest:media-type=\"image/jpeg\"/>";
    }
    manifesto += "</manifest:manifest>";
    entradas.push_back({"content.xml", contentXml()});
    entradas.push_back({"styles.xml", stylesXml()});
    for (Entrada &e : imagens)
        entradas.push_back(std::move(e));
    entradas.push_back({"META-INF/manifest.xml", manifesto});

    // QSaveFile writes to a temporary file and replaces the target at the commit. Returning before
    // a successful commit drops it, so an existing document survives a failed save.
    QSaveFile arquivo(path);
    if (!arquivo.open(QIODevice::WriteOnly) || !gravarPacote(arquivo, entradas) || !arquivo.commit()) {
        if (error)
            *error = arquivo.errorString();
        return false;
    }
    return true;
}

} // namespace vx
