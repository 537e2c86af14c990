// The OpenDocument text writer, read back through the separate unzip program and a reader of its
// own (QtXml): the package's entries (mimetype first and stored), the page margins, paragraphs
// with their runs' styles, the embedded picture, a table with borders and exact row heights, and
// the replace-all.

#include "platform/files/OdtDocument.h"

#include "tests/support/XlsxReader.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

// Lookups go by these namespace identifiers and not by prefix, so they must match the ones
// declared in the document letter for letter.
const QString kOffice = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString kStyle = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString kText = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString kTable = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString kFo = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
const QString kDraw = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:drawing:1.0");
const QString kXlink = QStringLiteral("http://www.w3.org/1999/xlink");

// A part that cannot be opened is recorded as a failure and gives an empty document; ASSERT_TRUE
// cannot be used in a function that returns a value. The true passed to setContent() turns on
// namespace processing, without which the lookups by namespace would find nothing.
QDomDocument parte(const QDir &d, const QString &nome)
{
    QFile f(d.filePath(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
    QDomDocument doc;
    doc.setContent(f.readAll(), true);
    return doc;
}

// The automatic styles of a part by name: their properties' attributes ("fo:font-size" ...).
std::map<QString, std::map<QString, QString>> estilos(QDomDocument doc)
{
    std::map<QString, std::map<QString, QString>> out;
    const QDomNodeList lista = doc.elementsByTagNameNS(kStyle, QStringLiteral("style"));
    for (int i = 0; i < lista.size(); ++i) {
        const QDomElement e = lista.item(i).toElement();
        // The properties of all the child elements of a style land in one map, so an attribute
        // name found in two of them keeps the later value. A style without properties still gets
        // an empty entry.
        auto &props = out[e.attributeNS(kStyle, QStringLiteral("name"))];
        for (QDomElement p = e.firstChildElement(); !p.isNull(); p = p.nextSiblingElement()) {
            const QDomNamedNodeMap attrs = p.attributes();
            for (int a = 0; a < attrs.size(); ++a) {
                const QDomAttr at = attrs.item(a).toAttr();
                // The key takes the prefix as written in the file, so checks such as
                // "fo:font-size" also depend on the writer's choice of prefixes.
                props[at.prefix() + QLatin1Char(':') + at.localName()] = at.value();
            }
        }
    }
    return out;
}

// A paragraph's text with tabs as "\t".
QString texto(const QDomElement &p)
{
    QString t;
    for (QDomNode n = p.firstChild(); !n.isNull(); n = n.nextSibling()) {
        // OpenDocument collapses repeated blanks in plain text, so further ones are stored as an
        // "s" element whose count "c" is 1 when absent. One blank followed by a bare "s" therefore
        // reads as two. Other elements, such as the spans of the runs, are entered recursively.
        if (n.isText())
            t += n.toText().data();
        else if (n.isElement() && n.toElement().localName() == QLatin1String("tab"))
            t += QLatin1Char('\t');
        else if (n.isElement() && n.toElement().localName() == QLatin1String("s"))
            t += QString(n.toElement().attributeNS(kText, QStringLiteral("c"), QStringLiteral("1")).toInt(), QLatin1Char(' '));
        else if (n.isElement())
            t += texto(n.toElement());
    }
    return t;
}

} // namespace

TEST(OdtDocument, ThePackageHoldsMarginsParagraphsPictureAndTable_AsAWordProcessorReadsThem)
{
    vx::OdtDocument doc;
    // The order is left, right, top, bottom, as the checks on styles.xml below show;
    // XlsxSheet::setMargins takes left, top, right, bottom. Four different values make a swapped
    // pair visible.
    doc.setMargins(30, 18, 40, 10);
    // JPEG start and end marks around plain text: nothing here can be decoded, so the bytes must
    // be embedded as given and the size has to come from imageWidth and imageHeight.
    const QByteArray jpeg("\xFF\xD8\xFF\xE0 not really a picture \xFF\xD9", 28);
    vx::OdtDocument::Paragraph logo;
    logo.jpeg = jpeg;
    logo.imageWidth = 200;
    logo.imageHeight = 50;
    doc.addParagraph(logo);
    vx::OdtDocument::Paragraph titulo;
    titulo.align = vx::OdtDocument::Align::Center;
    titulo.spaceBefore = 20;
    titulo.spaceAfter = 20;
    titulo.runs = {{QStringLiteral("NOTA DE DÉBITO"), QStringLiteral("Arial"), 11, true}};
    doc.addParagraph(titulo);
    vx::OdtDocument::Paragraph corpo;
    // After the text, a run takes font, size, bold, underline and colour. This one puts tabs, a
    // double blank and the text to be replaced into a single run, so that all three are checked
    // together on reading back.
    corpo.runs = {{QStringLiteral("C.N.P.J.: 12\t\tI.E.: 34  fim Total_X"), QStringLiteral("Arial"), 12, false, true}};
    doc.addParagraph(corpo);
    vx::OdtDocument::Table &tab = doc.addTable(2);
    auto &cab = tab.addRow();
    cab[0].runs = {{QStringLiteral("Título")}};
    cab[0].align = vx::OdtDocument::Align::Center;
    cab[0].borderLeft = cab[0].borderTop = cab[0].borderRight = cab[0].borderBottom = true;
    cab[1].runs = {{QStringLiteral("Um texto bem mais comprido")}};
    // The first cell of this row is left untouched on purpose of the count below: it must still be
    // written, giving 2 x 2 = 4 cells.
    auto &linha = tab.addRow();
    linha[1].runs = {{QStringLiteral("Total_X"), QStringLiteral("Arial"), 12, false, false, QColor(255, 0, 0)}};
    // Has to find the text both in a body paragraph and in a table cell, and to keep the style of
    // the run around it; the red of the cell is checked at the end.
    doc.replaceAll(QStringLiteral("Total_X"), QStringLiteral("112,34"));

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("nota.odt"));
    ASSERT_TRUE(doc.save(arquivo));

    // The mimetype entry first, stored: its name and text sit at fixed places of the file.
    QFile bruto(arquivo);
    ASSERT_TRUE(bruto.open(QIODevice::ReadOnly));
    const QByteArray bytes = bruto.readAll();
    // A ZIP entry starts with a 30-byte header: signature at 0, compression method at 8 (0 is
    // stored). The 8 letters of the name follow at 30 and the content at 38, which holds only if
    // the entry has no extra field.
    EXPECT_EQ(bytes.mid(0, 4), QByteArray("PK\x03\x04", 4));
    EXPECT_EQ(bytes.mid(8, 2), QByteArray("\x00\x00", 2)) << "stored";
    EXPECT_EQ(bytes.mid(30, 8), QByteArray("mimetype"));
    EXPECT_EQ(bytes.mid(38, 39), QByteArray("application/vnd.oasis.opendocument.text"));
    // The same document gives the same file (a fixed stamp on the entries).
    const QString outra = pasta.filePath(QStringLiteral("outra.odt"));
    // Saving twice also shows that save() leaves the content of the document as it was.
    ASSERT_TRUE(doc.save(outra));
    QFile segunda(outra);
    ASSERT_TRUE(segunda.open(QIODevice::ReadOnly));
    EXPECT_EQ(segunda.readAll(), bytes);

    QTemporaryDir aberto;
    vx::test::unzipTo(arquivo, aberto.path());
    const QDir d(aberto.path());
    QDomDocument estilo = parte(d, QStringLiteral("styles.xml"));
    const QDomElement layout = estilo.elementsByTagNameNS(kStyle, QStringLiteral("page-layout-properties")).item(0).toElement();
    EXPECT_EQ(layout.attributeNS(kFo, QStringLiteral("margin-left")), QStringLiteral("30.00pt"));
    EXPECT_EQ(layout.attributeNS(kFo, QStringLiteral("margin-right")), QStringLiteral("18.00pt"));
    EXPECT_EQ(layout.attributeNS(kFo, QStringLiteral("margin-top")), QStringLiteral("40.00pt"));
    EXPECT_EQ(layout.attributeNS(kFo, QStringLiteral("margin-bottom")), QStringLiteral("10.00pt"));

    QDomDocument conteudo = parte(d, QStringLiteral("content.xml"));
    // Not const, because the lookups below use operator[]. An unknown style name gives an empty
    // map there, and the at() that follows then throws, which fails the test. References such as
    // p1 and t1 stay valid, since inserting into a std::map moves no entries.
    auto st = estilos(conteudo);
    const QDomElement texto_ = conteudo.documentElement().firstChildElement(QStringLiteral("body")).firstChildElement(QStringLiteral("text"));
    std::vector<QDomElement> blocos;
    for (QDomElement e = texto_.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        blocos.push_back(e);
    // The picture's paragraph, the title, the body and the table, in the order they were added. It
    // is an assertion because the blocks are indexed from here on.
    ASSERT_EQ(blocos.size(), 4u);

    // The picture: inline, embedded, its file in Pictures/.
    const QDomElement imagem = blocos[0].elementsByTagNameNS(kDraw, QStringLiteral("image")).item(0).toElement();
    const QString href = imagem.attributeNS(kXlink, QStringLiteral("href"));
    EXPECT_TRUE(href.startsWith(QStringLiteral("Pictures/")));
    QFile figura(d.filePath(href));
    ASSERT_TRUE(figura.open(QIODevice::ReadOnly));
    EXPECT_EQ(figura.readAll(), jpeg);

    const auto &p1 = st[blocos[1].attributeNS(kText, QStringLiteral("style-name"))];
    EXPECT_EQ(p1.at(QStringLiteral("fo:text-align")), QStringLiteral("center"));
    EXPECT_EQ(p1.at(QStringLiteral("fo:margin-top")), QStringLiteral("20.00pt"));
    const QDomElement run1 = blocos[1].firstChildElement();
    const auto &t1 = st[run1.attributeNS(kText, QStringLiteral("style-name"))];
    EXPECT_EQ(t1.at(QStringLiteral("fo:font-size")), QStringLiteral("11.00pt"));
    EXPECT_EQ(t1.at(QStringLiteral("fo:font-weight")), QStringLiteral("bold"));
    EXPECT_EQ(texto(blocos[1]), QStringLiteral("NOTA DE DÉBITO"));

    EXPECT_EQ(texto(blocos[2]), QStringLiteral("C.N.P.J.: 12\t\tI.E.: 34  fim 112,34"));
    EXPECT_EQ(st[blocos[2].firstChildElement().attributeNS(kText, QStringLiteral("style-name"))].at(QStringLiteral("style:text-underline-style")),
              QStringLiteral("solid"));

    // The table: two columns, the longer text's the wider; rows exactly 15 pt; borders per cell.
    const QDomElement tabela = blocos[3];
    EXPECT_EQ(tabela.localName(), QStringLiteral("table"));
    const QDomNodeList colunas = tabela.elementsByTagNameNS(kTable, QStringLiteral("table-column"));
    ASSERT_EQ(colunas.size(), 2);
    // Takes the two-letter unit off the width before reading the number. The test sets no widths,
    // so the writer has to work them out, and their order is all that is compared.
    const auto largura = [&](int i) {
        return st[colunas.item(i).toElement().attributeNS(kTable, QStringLiteral("style-name"))].at(QStringLiteral("style:column-width")).chopped(2).toDouble();
    };
    EXPECT_GT(largura(1), largura(0));
    const QDomNodeList linhas = tabela.elementsByTagNameNS(kTable, QStringLiteral("table-row"));
    ASSERT_EQ(linhas.size(), 2);
    // In OpenDocument row-height fixes the height, whereas min-row-height would let a row grow
    // with its text.
    EXPECT_EQ(st[linhas.item(0).toElement().attributeNS(kTable, QStringLiteral("style-name"))].at(QStringLiteral("style:row-height")),
              QStringLiteral("15.00pt"));
    const QDomNodeList celulas = tabela.elementsByTagNameNS(kTable, QStringLiteral("table-cell"));
    // Cells come in document order, row by row: 0 is the bordered heading, 1 its neighbour without
    // lines, 3 the total in the second row.
    ASSERT_EQ(celulas.size(), 4);
    const auto &c0 = st[celulas.item(0).toElement().attributeNS(kTable, QStringLiteral("style-name"))];
    EXPECT_EQ(c0.at(QStringLiteral("fo:border-left")), QStringLiteral("0.5pt solid #000000"));
    // A side without a line has to be written out as "none"; were the attribute left out, at()
    // would throw.
    EXPECT_EQ(st[celulas.item(1).toElement().attributeNS(kTable, QStringLiteral("style-name"))].at(QStringLiteral("fo:border-left")),
              QStringLiteral("none"));
    const QDomElement total = celulas.item(3).toElement().firstChildElement();
    EXPECT_EQ(texto(total), QStringLiteral("112,34"));
    // The colour belongs to the run, so it has to survive the replacement of the run's text.
    EXPECT_EQ(st[total.firstChildElement().attributeNS(kText, QStringLiteral("style-name"))].at(QStringLiteral("fo:color")), QStringLiteral("#ff0000"));
}

TEST(OdtDocument, AnUnwritableFolderIsReportedWithItsReason)
{
    vx::OdtDocument doc;
    doc.addParagraph().runs = {{QStringLiteral("x")}};
    QString erro;
    // save() reports failure by returning false, not by throwing, and puts the reason into the
    // optional second argument, which the test above leaves out.
    EXPECT_FALSE(doc.save(QStringLiteral("/nonexistent-folder/sub/nota.odt"), &erro));
    EXPECT_FALSE(erro.isEmpty());
}
