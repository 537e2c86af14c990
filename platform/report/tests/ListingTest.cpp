/*
 * Checks how listing columns are turned into captions and fields, going through the laid-out pages
 * and not through any output device. Each test fills a TableRows, hands its address to a Report,
 * adds columns with buildListing or addColumns, and then reads items back by name from the pages
 * that layout() returns. buildListing makes a whole listing with a title and page numbers and
 * names its items by column position, while addColumns fills two given bands and names items after
 * the fields. The rows are declared before the report, so they are still there whenever the report
 * reads them.
 */
#include "platform/report/Listing.h"

#include "tests/support/Printing.h"

#include <gtest/gtest.h>

using namespace vx::report;

// Thirty long columns must be squeezed into the landscape width. The cells then wrap over several
// lines, so the test looks at both the outer edges of the items and the width of each wrapped
// line.
TEST(ReportListing, ThirtyColumnsLandscape_FitThePageWidth)
{
    QStringList columns;
    for (int c = 1; c <= 30; ++c)
        columns << QStringLiteral("Campo_Numero_%1").arg(c);
    TableRows rows(columns);
    for (int r = 0; r < 80; ++r) {
        QVariantList values;
        for (int c = 1; c <= 30; ++c)
            values << QStringLiteral("Valor longo da linha %1 coluna %2").arg(r).arg(c);
        rows.addRow(values);
    }
    Report report;
    report.setPageSetup(PageSetup::a4(Orientation::Landscape));
    report.setSource(&rows);
    buildListing(report, QStringLiteral("Cadastro de Teste"), columnsOf(rows));
    const PageModel model = report.layout();
    // With a single page the loops below would say nothing about continuation pages, so more than
    // one is required before going on.
    ASSERT_GT(model.pageCount(), 1);

    const QRectF printable = report.pageSetup().printableRect();
    for (const Page &page : model.pages()) {
        EXPECT_EQ(page.size, QSizeF(297, 210));
        for (const PageItem &item : page.items) {
            // Positions are floating-point millimetres, and the small tolerance absorbs rounding
            // from sharing out the width.
            EXPECT_GE(item.rect.left(), printable.left() - 1e-9) << item.name().toStdString();
            EXPECT_LE(item.rect.right(), printable.right() + 1e-9) << item.name().toStdString();
            EXPECT_LE(item.rect.bottom(), printable.bottom() + 1e-9) << item.name().toStdString();
        }
        // Every column is on every page, and wrapped texts stay inside their columns.
        for (int c = 0; c < 30; ++c) {
            // Item names count columns from 0, while the data counts from 1: lblColuna0 and
            // fldColuna0 belong to Campo_Numero_1.
            const PageItem *caption = page.item(QStringLiteral("lblColuna%1").arg(c));
            ASSERT_NE(caption, nullptr);
            const auto cells = page.find(QStringLiteral("fldColuna%1").arg(c));
            ASSERT_FALSE(cells.empty());
            for (const PageItem *cell : cells)
                for (const QString &line : cell->lines())
                    EXPECT_LE(textWidth(line, cell->style->font), cell->rect.width() + 1e-6);
        }
        EXPECT_EQ(page.text(QStringLiteral("lblPagina")),
                  QStringLiteral("Página %1 de %2").arg(page.index + 1).arg(model.pageCount()));
    }
    // All 80 rows, in order.
    int count = 0;
    // Wrapping may break a text at its spaces, so the lines are joined and spaces are removed on
    // both sides before comparing. The counter runs on across pages, which makes a lost, repeated
    // or swapped row show up as a mismatch.
    for (const Page &page : model.pages())
        for (const PageItem *cell : page.find(QStringLiteral("fldColuna0")))
            EXPECT_EQ(cell->lines().join(QString()).remove(' '),
                      QStringLiteral("Valor longo da linha %1 coluna 1").arg(count++).remove(' '));
    EXPECT_EQ(count, 80);
    EXPECT_EQ(model.page(0).text(QStringLiteral("lblTitulo")), QStringLiteral("Cadastro de Teste"));
}

// Columns that fit keep the width they ask for, and the 1 mm gap is added after it: the second
// field starts at the 10 mm margin + 20 + 1 = 31 mm. A column given no caption shows its field
// name, here Nome.
TEST(ReportListing, FewColumns_KeepTheirNaturalWidth)
{
    TableRows rows({QStringLiteral("ID"), QStringLiteral("Nome")});
    rows.addRow(QVariantList{1, QStringLiteral("Aço")});
    Report report;
    report.setSource(&rows);
    buildListing(report, QStringLiteral("Lista"), {{QStringLiteral("ID"), QStringLiteral("Código"), 20},
                                                  {QStringLiteral("Nome"), QString(), 50}});
    // The page is held by value because the model returned by layout() is a temporary that ends
    // with this statement.
    const Page page = report.layout().page(0);
    EXPECT_DOUBLE_EQ(page.item(QStringLiteral("fldColuna0"))->rect.width(), 20.0);
    EXPECT_DOUBLE_EQ(page.item(QStringLiteral("fldColuna1"))->rect.left(), 10 + 21.0);
    EXPECT_EQ(page.text(QStringLiteral("lblColuna0")), QStringLiteral("Código"));
    EXPECT_EQ(page.text(QStringLiteral("lblColuna1")), QStringLiteral("Nome"));
}

TEST(ReportListing, FixedColumns_CaptionOverField_FormatAndComputedColumn)
{
    TableRows rows({QStringLiteral("Qtde"), QStringLiteral("Serie"), QStringLiteral("Numero")});
    rows.addRow(QVariantList{1234.5, QStringLiteral("A"), 7});
    Report report;
    report.setSource(&rows);
    report.columnHeader().setHeight(6);
    report.detail().setHeight(5);
    // The second column has no field behind it in the source: its function builds the value from
    // the current row, Serie "A" and Numero 7 giving "A7". The final 2 is the distance of the
    // captions from the top of the header band.
    const std::vector<double> left = addColumns(
        report.columnHeader(), report.detail(),
        {{QStringLiteral("Qtde"), QStringLiteral("Quantidade"), 30, Qt::AlignRight, QStringLiteral("#,##0.000")},
         {QStringLiteral("Lote"), QStringLiteral("Lote"), 20, Qt::AlignLeft, {},
          [](const ReportContext &ctx) { return QVariant(ctx.text(QStringLiteral("Serie")) + ctx.text(QStringLiteral("Numero"))); }}},
        2);
    // The returned left edges add up the full declared widths, 0 and then 0 + 30. The gap comes
    // out of the column here, so the 30 mm column gets a 29 mm field, unlike buildListing, which
    // adds the gap outside.
    EXPECT_EQ(left, (std::vector<double>{0, 30}));
    const Page page = report.layout().page(0);
    EXPECT_EQ(page.text(QStringLiteral("qrlQtde")), QStringLiteral("Quantidade"));
    EXPECT_EQ(page.text(QStringLiteral("qrdbQtde")), QStringLiteral("1.234,500"));
    EXPECT_EQ(page.text(QStringLiteral("qrdbLote")), QStringLiteral("A7"));
    // 1 mm between columns; the caption lies captionTop into the header.
    EXPECT_DOUBLE_EQ(page.item(QStringLiteral("qrdbQtde"))->rect.width(), 29.0);
    EXPECT_DOUBLE_EQ(page.item(QStringLiteral("qrdbLote"))->rect.left() - page.item(QStringLiteral("qrdbQtde"))->rect.left(), 30.0);
    EXPECT_DOUBLE_EQ(page.item(QStringLiteral("qrlLote"))->rect.top() - page.item(QStringLiteral("qrlQtde"))->rect.top(), 0.0);
}
