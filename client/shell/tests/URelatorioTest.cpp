// The listing report: every field of the dataset as a column under its label (hidden and
// calculated fields too), the window's caption as title, landscape pages, the preview, and
// a PDF of it holding the rows.

#include "client/shell/URelatorio.h"
#include "client/shell/tests/CadastroTeste.h"

#include "platform/report/Output.h"
#include "platform/report/ReportPreview.h"
#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vx::test;
using vx::report::ReportPreview;

namespace {

// Takes its argument by value, so the caller's text stays as it was. Line breaks go too, which
// lets a caption that wrapped in a narrow column compare with its unwrapped form.
QString semBrancos(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// The text a PDF written by Qt draws: each font's glyph codes mapped back through its
// ToUnicode map.
QString pdfText(const QByteArray &pdf)
{
    // Latin-1 maps each byte to one character and back, so patterns can search the binary file and
    // toLatin1() later recovers the exact stream bytes.
    const QString file = QString::fromLatin1(pdf);
    QHash<QString, QByteArray> streams; // object number -> decoded stream
    QHash<QString, QString> dictionaries;
    // The lazy match ends at the first endobj, and the dot has to match line breaks because
    // objects span lines.
    static const QRegularExpression object(QStringLiteral("(\\d+) 0 obj(.*?)endobj"),
                                           QRegularExpression::DotMatchesEverythingOption);
    for (auto it = object.globalMatch(file); it.hasNext();) {
        const auto m = it.next();
        const QString body = m.captured(2);
        const qsizetype start = body.indexOf(QStringLiteral("stream"));
        // For an object with a stream only the part before it is kept, so compressed bytes are not
        // searched for font names.
        dictionaries[m.captured(1)] = start < 0 ? body : body.left(start);
        if (start < 0)
            continue;
        // Skips the 6 letters of "stream" and the line end after it; a leftover line break would
        // spoil the decompression.
        qsizetype from = start + 6;
        while (from < body.size() && (body[from] == u'\r' || body[from] == u'\n'))
            ++from;
        const QByteArray raw = body.mid(from, body.lastIndexOf(QStringLiteral("endstream")) - from).toLatin1();
        // qUncompress wants the size first; it is a hint that grows as needed.
        streams[m.captured(1)] = body.left(start).contains(QStringLiteral("/FlateDecode"))
                                     ? qUncompress(QByteArray("\x00\x10\x00\x00", 4) + raw)
                                     : raw;
    }
    // Font resource name -> (glyph code -> text), through each font's ToUnicode stream.
    QHash<QString, QHash<uint, QString>> fonts;
    // In "/F7 12 0 R" this captures the resource name F7 and the object number 12.
    static const QRegularExpression resource(QStringLiteral("/(F\\d+) (\\d+) 0 R"));
    static const QRegularExpression toUnicode(QStringLiteral("/ToUnicode (\\d+) 0 R"));
    static const QRegularExpression hexPair(QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>"));
    // The third part is either a bracketed list of targets or a single target in angle brackets.
    static const QRegularExpression hexRange(
        QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*(\\[[^\\]]*\\]|<[0-9A-Fa-f]+>)"));
    static const QRegularExpression hex(QStringLiteral("<([0-9A-Fa-f]+)>"));
    // Four hex digits make one UTF-16 unit, so "00660069" gives "fi": one glyph may stand for
    // several letters.
    const auto unicode = [](const QString &hex) {
        QString out;
        for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
            out += QChar(char16_t(hex.mid(i, 4).toUInt(nullptr, 16)));
        return out;
    };
    for (const QString &dictionary : dictionaries)
        for (auto it = resource.globalMatch(dictionary); it.hasNext();) {
            const auto r = it.next();
            // An object number that is not known gives an empty dictionary, which does not match
            // and is skipped.
            const auto map = toUnicode.match(dictionaries.value(r.captured(2)));
            if (!map.hasMatch())
                continue;
            const QString cmap = QString::fromLatin1(streams.value(map.captured(1)));
            // Maps are merged by resource name alone, so a name has to mean the same font
            // throughout the file.
            QHash<uint, QString> &glyphs = fonts[r.captured(1)];
            // Each piece after a split starts with "char" or "range", which tells the two kinds of
            // block apart; the header before the first one starts with neither.
            for (const QString &block : cmap.split(QStringLiteral("beginbf"))) {
                const QString section = block.left(block.indexOf(QStringLiteral("endbf")));
                if (section.startsWith(QStringLiteral("range")))
                    for (auto m = hexRange.globalMatch(section); m.hasNext();) {
                        const auto g = m.next();
                        const uint first = g.captured(1).toUInt(nullptr, 16), last = g.captured(2).toUInt(nullptr, 16);
                        const QString target = g.captured(3);
                        if (target.startsWith(u'[')) { // one target per code
                            uint code = first;
                            // Stops at the end of the list or of the code range, whichever comes
                            // first.
                            for (auto t = hex.globalMatch(target); t.hasNext() && code <= last; ++code)
                                glyphs[code] = unicode(t.next().captured(1));
                        } else { // consecutive targets from the first
                            // The brackets are cut off and the target counts up with the code:
                            // <0003> <0005> <0041> maps 3 to A, 4 to B and 5 to C.
                            const uint base = target.mid(1, target.size() - 2).toUInt(nullptr, 16);
                            for (uint code = first; code <= last; ++code)
                                glyphs[code] = QChar(char16_t(base + code - first));
                        }
                    }
                else if (section.startsWith(QStringLiteral("char")))
                    for (auto m = hexPair.globalMatch(section); m.hasNext();) {
                        const auto g = m.next();
                        glyphs[g.captured(1).toUInt(nullptr, 16)] = unicode(g.captured(2));
                    }
            }
        }
    // The drawing operators of every stream: "/F7 200 Tf" picks a font, "<0001> Tj" draws.
    static const QRegularExpression op(QStringLiteral("/(F\\d+) [\\d.]+ Tf|<([0-9A-Fa-f]+)> Tj"));
    QString text;
    // The hash gives the streams in no fixed order, so callers may look for fragments in the
    // result but not rely on their order.
    for (const QByteArray &stream : streams) {
        QString font;
        for (auto it = op.globalMatch(QString::fromLatin1(stream)); it.hasNext();) {
            const auto m = it.next();
            // The first group is filled only by the font operator; it changes the map used for the
            // draws that follow in this stream.
            if (!m.captured(1).isEmpty()) {
                font = m.captured(1);
                continue;
            }
            const QString hex = m.captured(2);
            // Glyph codes are four hex digits each, so <00010002> draws two glyphs. A code without
            // a mapping becomes "?", which shows up in the failure message.
            for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
                text += fonts.value(font).value(hex.mid(i, 4).toUInt(nullptr, 16), QStringLiteral("?"));
        }
    }
    // Compared without blanks and with ligatures ("ﬁ") as their letters.
    return semBrancos(text).normalized(QString::NormalizationForm_KC);
}

} // namespace

TEST(Relatorio, PrintButton_ListsEveryFieldInTheLandscapePreview_PdfHoldsTheRows)
{
    ClientSession session(kCadastroTesteFixture);
    TfrmTS_Cadastro_Teste w;
    showWindow(&w);
    // Leaves the current record on the last row, so the checks can tell that the listing starts
    // from the first and that the position is restored afterwards.
    click(&w, "btnUltimo");
    QTemporaryDir dir;
    const QString pdf = dir.filePath("listagem.pdf");
    Modals modals;
    modals.expect<ReportPreview>("ReportPreview", [&](ReportPreview &preview) {
        ASSERT_EQ(preview.model().pageCount(), 1);
        const vx::report::Page &page = preview.model().page(0);
        // A4 on its side, in millimetres.
        EXPECT_EQ(page.size, QSizeF(297, 210));
        EXPECT_EQ(page.text("lblTitulo"), "Cadastro de Teste");
        QStringList captions;
        // Columns are numbered from 0 without gaps; the loop ends at the first number that has no
        // label.
        for (int c = 0; page.item(QStringLiteral("lblColuna%1").arg(c)); ++c)
            captions << semBrancos(page.text(QStringLiteral("lblColuna%1").arg(c))); // narrow columns wrap
        EXPECT_EQ(captions, QStringList({"Identificador", "Código", "Nome", "Quantidade", "DatadoCadastro", "Grupo",
                                         "Observacao", "NomeemMaiúsculas"}));
        // From the first record, whatever the current one; hidden and calculated fields too.
        EXPECT_EQ(page.texts("fldColuna1"), QStringList({"A01", "B02", "C03", "D04"}));
        QStringList observacoes = page.texts("fldColuna6");
        // value(0) gives an empty text when the list is empty, so a report without rows fails the
        // check instead of reading out of range.
        EXPECT_EQ(observacoes.value(0), "interna");
        EXPECT_EQ(semBrancos(page.texts("fldColuna7").value(0)), "O'BRIENAÇOS");
        EXPECT_EQ(semBrancos(page.texts("fldColuna4").value(0)), "01/03/202410:00:00");
        // Written inside the handler, while the preview and its model still exist.
        vx::report::writePdf(preview.model(), pdf);
    });
    click(&w, "btnImprimir");
    modals.verify();
    // The fixture has four rows and btnUltimo went to the last, so record 4 must be current again
    // after printing.
    EXPECT_EQ(w.cdsTS_Cadastro_Teste.recNo(), 4) << "the user finds his record again";

    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = pdfText(f.readAll());
    // The expected texts have no blanks because pdfText removes them: "Chapa50%fina" is one cell
    // with its blanks taken out.
    for (const char *expected : {"CadastrodeTeste", "Identificador", "NomeemMaiúsculas", "A01", "O'BrienAços",
                                 "Chapa50%fina", "Bobina_larga", "D04", "interna", "1234,5", "BOBINA_LARGA"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << " in " << text.toStdString();
}

TEST(Relatorio, Exibir_ListsAnyDatasetUnderTheGivenTitle)
{
    vx::ClientDataSet ds;
    ds.addField("ID", vx::FieldType::Integer);
    // Hidden on purpose: the report must still give the field a column, checked below as
    // fldColuna1.
    ds.addField("Descricao", vx::FieldType::String, 20)->setVisible(false);
    // The fields have to be declared before this call, and records can be appended only after it.
    ds.createDataSet();
    ds.appendRecord({1, "Bobina"});
    ds.appendRecord({2, "Chapa"});
    Modals modals;
    modals.expect<ReportPreview>("ReportPreview", [](ReportPreview &preview) {
        const vx::report::Page &page = preview.model().page(0);
        EXPECT_EQ(page.text("lblTitulo"), "Posição das Requisições");
        EXPECT_EQ(page.texts("fldColuna0"), QStringList({"1", "2"}));
        EXPECT_EQ(page.texts("fldColuna1"), QStringList({"Bobina", "Chapa"}));
    });
    TRelatorio relatorio;
    // The report is given a pointer, so the dataset has to outlive Exibir().
    relatorio.Dataset = &ds;
    relatorio.Titulo = "Posição das Requisições";
    relatorio.Exibir();
}
