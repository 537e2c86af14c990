/*
 * Checks where a report puts its bands and items and what texts they show. Each test builds a
 * Report, mostly over TableRows held in memory, calls layout() and then examines the PageModel it
 * returns. Positions are in millimetres from the corner of the paper, so the expected figures are
 * sums of the margin, the heights of the bands above and the item's offset in its band. Several
 * tests share GroupedFixture, whose band heights decide the page breaks they expect.
 */
#include "platform/report/Report.h"

#include "tests/support/Printing.h"

#include <gtest/gtest.h>

#include <QDate>

using namespace vx::report;
using vx::Decimal;

namespace {

// Takes the number as text with a decimal point, so 0.10 becomes an exact Decimal without passing
// through a double.
QVariant dec(const char *text) { return QVariant::fromValue(Decimal::fromString(QString::fromLatin1(text))); }

// Items of one name over all pages: (page index, item).
std::vector<std::pair<int, const PageItem *>> allItems(const PageModel &model, const QString &name)
{
    // The pointers lead into the model, so the model has to be kept in a variable for as long as
    // the result is used. Pages are visited in order, which makes an index count across the whole
    // report.
    std::vector<std::pair<int, const PageItem *>> out;
    for (const Page &p : model.pages())
        for (const PageItem *i : p.find(name))
            out.emplace_back(p.index, i);
    return out;
}

// A4 portrait, 10 mm margins, page header and footer of 10 mm: rows run from 20 to 277 mm.
struct GroupedFixture {
    // The report keeps a pointer to these rows. Members are destroyed in reverse order, so
    // declaring the rows first lets them outlive it. A copy of the fixture would still point at
    // the rows of the original.
    TableRows rows{QStringList{QStringLiteral("Cliente"), QStringLiteral("Titulo"), QStringLiteral("Valor")}};
    Report report;

    // Makes three groups with the given numbers of rows. A group takes 10 mm for its header, 10
    // for each row and 12 for its footer, and the page breaks in the tests follow from these
    // heights.
    GroupedFixture(int a, int b, int c)
    {
        // The number runs on through all groups, so the row at index 21 carries title 22.
        int titulo = 1;
        const auto add = [&](const QString &cliente, int n, const char *valor) {
            for (int i = 0; i < n; ++i)
                rows.addRow(QVariantList{cliente, titulo++, dec(valor)});
        };
        add(QStringLiteral("Alfa"), a, "0.10");
        add(QStringLiteral("Beta"), b, "1234.57");
        add(QStringLiteral("Gama"), c, "0.20");

        report.setPageSetup(PageSetup::a4());
        report.setSource(&rows);
        Band &ph = report.pageHeader();
        ph.setHeight(10);
        ph.addText(QStringLiteral("lblTitulo"), QRectF(0, 0, 190, 6), QStringLiteral("Títulos por cliente"));
        Group &g = report.addGroup(QStringLiteral("grpCliente"));
        g.setKeyField(QStringLiteral("Cliente"));
        g.header().setHeight(10);
        g.header().addField(QStringLiteral("lblCliente"), QRectF(0, 2, 100, 6), QStringLiteral("Cliente"));
        g.footer().setHeight(12);
        // Three scopes side by side: this sum starts again with each client, totGeral runs over
        // the whole report and qtdPagina starts again on each page.
        report.addSum(QStringLiteral("totCliente"), QStringLiteral("Valor"), TotalScope::Group, &g);
        report.addSum(QStringLiteral("totGeral"), QStringLiteral("Valor"));
        report.addCount(QStringLiteral("qtdPagina"), TotalScope::Page);
        g.footer().addField(QStringLiteral("lblClienteRodape"), QRectF(0, 2, 60, 6), QStringLiteral("Cliente"));
        g.footer()
            .addText(QStringLiteral("lblTotalCliente"), QRectF(100, 2, 40, 6))
            .setTotal(QStringLiteral("totCliente"))
            .setDisplayFormat(QStringLiteral("#,##0.00"))
            .setAlignment(Qt::AlignRight);
        Band &d = report.detail();
        d.setHeight(10);
        // Items in the detail and in both group bands sit 2 mm below the top of their band, which
        // is why the tests find the first header text at 22 and not at 20.
        d.addField(QStringLiteral("fldTitulo"), QRectF(0, 2, 30, 6), QStringLiteral("Titulo"));
        d.addField(QStringLiteral("fldValor"), QRectF(100, 2, 40, 6), QStringLiteral("Valor"))
            .setDisplayFormat(QStringLiteral("#,##0.00"));
        report.summary().setHeight(8);
        report.summary()
            .addText(QStringLiteral("lblTotalGeral"), QRectF(100, 0, 40, 6))
            .setTotal(QStringLiteral("totGeral"))
            .setDisplayFormat(QStringLiteral("#,##0.00"));
        Band &pf = report.pageFooter();
        pf.setHeight(10);
        // %1 takes the page's number and %2 the last number, which is known only once all pages
        // have been laid out.
        pf.addText(QStringLiteral("lblPagina"), QRectF(150, 2, 40, 6)).setPageNumber(QStringLiteral("Página %1 de %2"));
        pf.addText(QStringLiteral("lblQtdPagina"), QRectF(0, 2, 40, 6)).setTotal(QStringLiteral("qtdPagina"));
    }
};

} // namespace

// Alfa fills page 1 down to 262 mm. Beta starts on page 2, where its header and 24 rows reach 270,
// so 6 rows go on to page 3 with Gama and the summary. Beta's header is not repeated there, hence
// three headers for three groups.
TEST(ReportLayout, GroupedReport_HeadersFootersAndExactSumsInPlace)
{
    GroupedFixture f(22, 30, 5);
    const PageModel model = f.report.layout();
    ASSERT_EQ(model.pageCount(), 3);

    const auto headers = allItems(model, QStringLiteral("lblCliente"));
    ASSERT_EQ(headers.size(), 3u);
    EXPECT_EQ(headers[0].second->text, QStringLiteral("Alfa"));
    EXPECT_EQ(headers[1].second->text, QStringLiteral("Beta"));
    EXPECT_EQ(headers[2].second->text, QStringLiteral("Gama"));

    // Each footer follows the last row of its group and reads that row's values.
    const auto footers = allItems(model, QStringLiteral("lblClienteRodape"));
    ASSERT_EQ(footers.size(), 3u);
    EXPECT_EQ(footers[0].second->text, QStringLiteral("Alfa"));
    EXPECT_EQ(footers[1].second->text, QStringLiteral("Beta"));
    EXPECT_EQ(footers[2].second->text, QStringLiteral("Gama"));
    const auto rows = allItems(model, QStringLiteral("fldTitulo"));
    ASSERT_EQ(rows.size(), 57u);
    // Index of the last row of each group: 22 - 1, 22 + 30 - 1 and 57 - 1.
    const std::size_t lastOfGroup[] = {21, 51, 56};
    for (int g = 0; g < 3; ++g) {
        const auto &last = rows[lastOfGroup[g]];
        EXPECT_EQ(footers[std::size_t(g)].first, last.first);
        // Both items have the same offset in their bands, so their distance is just the 10 mm
        // height of the detail band.
        EXPECT_DOUBLE_EQ(footers[std::size_t(g)].second->rect.top(), last.second->rect.top() + 10);
    }

    // 22 x 0,10 / 30 x 1.234,57 / 5 x 0,20, exact.
    const auto sums = allItems(model, QStringLiteral("lblTotalCliente"));
    ASSERT_EQ(sums.size(), 3u);
    EXPECT_EQ(sums[0].second->text, QStringLiteral("2,20"));
    EXPECT_EQ(sums[1].second->text, QStringLiteral("37.037,10"));
    EXPECT_EQ(sums[2].second->text, QStringLiteral("1,00"));
    // 2,20 + 37.037,10 + 1,00. The same total can still be read from the report once layout is
    // done.
    EXPECT_EQ(model.page(2).text(QStringLiteral("lblTotalGeral")), QStringLiteral("37.040,30"));
    EXPECT_EQ(f.report.total(QStringLiteral("totGeral")).value(), Decimal::fromString(u"37040.30"));
}

TEST(ReportLayout, GroupStartingNearPageFoot_MovesToNextPageWithItsHeader)
{
    GroupedFixture f(22, 30, 5);
    const PageModel model = f.report.layout();
    // Alfa ends at 262 mm: Beta's header alone would fit (to 272), its first row would not.
    const auto headers = allItems(model, QStringLiteral("lblCliente"));
    ASSERT_EQ(headers.size(), 3u);
    // Pages are indexed from 0, so this is the second page.
    EXPECT_EQ(headers[1].first, 1);
    EXPECT_DOUBLE_EQ(headers[1].second->rect.top(), 22.0);
    const auto rows = allItems(model, QStringLiteral("fldTitulo"));
    // Alfa has rows 0 to 21, so row 22 is Beta's first and has to be on the same page as Beta's
    // header.
    EXPECT_EQ(rows[22].first, 1);
    EXPECT_TRUE(model.page(0).find(QStringLiteral("lblCliente")).size() == 1);
    // No item of the body runs into the page footer's space.
    for (const Page &p : model.pages())
        for (const auto *r : p.find(QStringLiteral("fldTitulo")))
            EXPECT_LE(r->rect.bottom(), 277.0 + 1e-9);
}

TEST(ReportLayout, PageXofY_RightOnEveryPage)
{
    GroupedFixture f(22, 30, 5);
    const PageModel model = f.report.layout();
    ASSERT_EQ(model.pageCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(model.page(i).text(QStringLiteral("lblPagina")), QStringLiteral("Página %1 de 3").arg(i + 1));
    // Page totals start again on each page: page 2 holds Beta's 24 first rows.
    EXPECT_EQ(model.page(1).text(QStringLiteral("lblQtdPagina")), QStringLiteral("24"));
}

// The total moves along with the first number: three pages from 57 on end at 59, so the last page
// reads 59 of 59 and not 59 of 3.
TEST(ReportLayout, PageNumbers_StartFromTheGivenNumber)
{
    GroupedFixture f(22, 30, 5);
    f.report.setFirstPageNumber(57);
    const PageModel model = f.report.layout();
    EXPECT_EQ(model.page(0).number, 57);
    EXPECT_EQ(model.page(0).text(QStringLiteral("lblPagina")), QStringLiteral("Página 57 de 59"));
    EXPECT_EQ(model.page(2).text(QStringLiteral("lblPagina")), QStringLiteral("Página 59 de 59"));
}

// The three groups take 42 mm each and would all fit on one page, so the page count comes from the
// setting alone. Exactly three pages also means that the first group leaves no empty page before
// it.
TEST(ReportLayout, GroupNewPage_EachGroupStartsAPage)
{
    GroupedFixture f(2, 2, 2);
    f.report.group(QStringLiteral("grpCliente")).setNewPage(true);
    const PageModel model = f.report.layout();
    ASSERT_EQ(model.pageCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(model.page(i).find(QStringLiteral("lblCliente")).size(), 1u);
}

// The third and fourth rows both have Grupo "B", yet that group closes and opens again between
// them, because a change of Empresa ends the groups inside it as well. The inner sums are
// therefore 3 and 4 and not 7, and the 7 of the first Empresa is 4 + 3.
TEST(ReportLayout, NestedGroups_InnerFootersCloseBeforeOuter)
{
    TableRows rows({QStringLiteral("Empresa"), QStringLiteral("Grupo"), QStringLiteral("Valor")});
    rows.addRow(QVariantList{1, QStringLiteral("A"), dec("1.5")});
    rows.addRow(QVariantList{1, QStringLiteral("A"), dec("2.5")});
    rows.addRow(QVariantList{1, QStringLiteral("B"), dec("3")});
    rows.addRow(QVariantList{2, QStringLiteral("B"), dec("4")});
    Report report;
    report.setSource(&rows);
    Group &outer = report.addGroup(QStringLiteral("grpEmpresa"));
    outer.setKeyField(QStringLiteral("Empresa"));
    Group &inner = report.addGroup(QStringLiteral("grpGrupo"));
    inner.setKeyField(QStringLiteral("Grupo"));
    report.addSum(QStringLiteral("totGrupo"), QStringLiteral("Valor"), TotalScope::Group, &inner);
    report.addSum(QStringLiteral("totEmpresa"), QStringLiteral("Valor"), TotalScope::Group, &outer);
    // The callbacks write to this list while layout() runs, so it records the order in which bands
    // are handled. No band is given a height, and the callbacks are expected all the same.
    QStringList order;
    outer.header().beforePrint = [&](BandEvent &e) { order << "E+" + e.context.text(QStringLiteral("Empresa")); };
    inner.header().beforePrint = [&](BandEvent &e) { order << "G+" + e.context.text(QStringLiteral("Grupo")); };
    report.detail().beforePrint = [&](BandEvent &e) { order << e.context.text(QStringLiteral("Valor")); };
    inner.footer().beforePrint = [&](BandEvent &e) {
        order << "G-" + e.context.total(QStringLiteral("totGrupo")).toString();
    };
    outer.footer().beforePrint = [&](BandEvent &e) {
        order << "E-" + e.context.total(QStringLiteral("totEmpresa")).toString();
    };
    report.layout();
    EXPECT_EQ(order, (QStringList{"E+1", "G+A", "1,5", "2,5", "G-4", "G+B", "3", "G-3", "E-7", "E+2", "G+B",
                                  "4", "G-4", "E-4"}));
}

// Only rows 2 and 4 print. Row 2 stands at the 10 mm margin, row 4 one band height of 8 mm lower
// at 18, and the child band of row 4 follows at 26.
TEST(ReportLayout, BandHiddenByBeforePrint_TakesNoSpace)
{
    TableRows rows({QStringLiteral("N")});
    for (int i = 1; i <= 4; ++i)
        rows.addRow(QVariantList{i});
    Report report;
    report.setSource(&rows);
    Band &d = report.detail();
    d.setHeight(8);
    d.addField(QStringLiteral("fldN"), QRectF(0, 0, 20, 5), QStringLiteral("N"));
    // Odd rows leave the detail out entirely.
    d.beforePrint = [](BandEvent &e) { e.print = e.context.value(QStringLiteral("N")).toInt() % 2 == 0; };
    Band &child = d.addChild(QStringLiteral("bndFilha"), 5);
    child.addText(QStringLiteral("lblFilha"), QRectF(0, 0, 20, 4), QStringLiteral("filha"));
    // The child is kept back for row 2 as well. Its 5 mm would otherwise push row 4 down to 23.
    child.printWhen = [](const ReportContext &c) { return c.value(QStringLiteral("N")).toInt() == 4; };
    const PageModel model = report.layout();
    const Page &page = model.page(0);
    const auto shown = page.find(QStringLiteral("fldN"));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->text, QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(shown[0]->rect.top(), 10.0);
    EXPECT_DOUBLE_EQ(shown[1]->rect.top(), 18.0); // right under row 2: rows 1 and 3 took nothing
    const auto children = page.find(QStringLiteral("lblFilha"));
    ASSERT_EQ(children.size(), 1u);
    EXPECT_DOUBLE_EQ(children[0]->rect.top(), 26.0);
}

// A callback that runs before a band prints can change the text and the visibility of its items
// for the row at hand.
TEST(ReportLayout, BeforePrint_ChangesItemsOfTheBand)
{
    TableRows rows({QStringLiteral("Valor")});
    rows.addRow(QVariantList{dec("-5")});
    rows.addRow(QVariantList{dec("7")});
    Report report;
    report.setSource(&rows);
    Band &d = report.detail();
    d.setHeight(6);
    d.addField(QStringLiteral("fldValor"), QRectF(0, 0, 30, 5), QStringLiteral("Valor"));
    d.addText(QStringLiteral("lblSinal"), QRectF(40, 0, 30, 5));
    d.beforePrint = [](BandEvent &e) {
        const bool negative = e.context.decimal(QStringLiteral("Valor")).isNegative();
        // Both properties are set for either sign, so nothing set for the negative first row can
        // linger on the items when the second one prints.
        e.band.text(QStringLiteral("lblSinal")).setText(negative ? QStringLiteral("Débito") : QStringLiteral("Crédito"));
        e.band.item(QStringLiteral("fldValor")).setVisible(!negative);
    };
    int after = 0;
    d.afterPrint = [&](BandEvent &) { ++after; };
    const Page page = report.layout().page(0);
    EXPECT_EQ(page.texts(QStringLiteral("lblSinal")), (QStringList{"Débito", "Crédito"}));
    // The hidden field leaves no item on the page, not even an empty one, so the list holds a
    // single text.
    EXPECT_EQ(page.texts(QStringLiteral("fldValor")), QStringList{"7"});
    EXPECT_EQ(after, 2);
}

// The memo starts 4 mm high and grows to ten lines. The item below it, the end of the band and the
// summary all move by the same growth, while the item beside it stays where it was.
TEST(ReportLayout, AutoStretchMemo_GrowsBandAndPushesTheRestDown)
{
    TableRows rows({QStringLiteral("Obs")});
    QStringList lines;
    for (int i = 1; i <= 10; ++i)
        lines << QStringLiteral("Linha %1").arg(i);
    rows.addRow(QVariantList{lines.join(QLatin1Char('\n'))});
    Report report;
    report.setSource(&rows);
    Band &d = report.detail();
    d.setHeight(12);
    d.addField(QStringLiteral("memObs"), QRectF(0, 1, 100, 4), QStringLiteral("Obs")).setWordWrap(true).setAutoStretch(true);
    d.addText(QStringLiteral("lblAbaixo"), QRectF(0, 6, 100, 4), QStringLiteral("abaixo"));
    d.addText(QStringLiteral("lblAoLado"), QRectF(110, 1, 40, 4), QStringLiteral("ao lado"));
    d.addVerticalLine(QStringLiteral("linColuna"), 105, 0, 12).setStretchWithBand(true);
    report.summary().setHeight(5);
    report.summary().addText(QStringLiteral("lblResumo"), QRectF(0, 0, 50, 4), QStringLiteral("fim"));

    const Page page = report.layout().page(0);
    // The line height is measured with the report's own font, so the expected positions do not
    // depend on which font the machine provides.
    const double lh = lineHeight(report.defaultFont());
    const PageItem *memo = page.item(QStringLiteral("memObs"));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->lines().size(), 10);
    EXPECT_NEAR(memo->rect.height(), 10 * lh, 1e-9);
    const double growth = 10 * lh - 4;
    // A growth of more than 10 mm takes the memo past the 12 mm band height, so the band has to
    // stretch for the checks below to hold.
    ASSERT_GT(growth, 10.0);
    // Starts at 6 mm, under the memo's original bottom edge at 5, and so it is pushed down by the
    // whole growth.
    EXPECT_NEAR(page.item(QStringLiteral("lblAbaixo"))->rect.top(), 10 + 6 + growth, 1e-9);
    EXPECT_NEAR(page.item(QStringLiteral("lblAoLado"))->rect.top(), 11.0, 1e-9); // beside, not below
    // A line marked to stretch with its band keeps its top and follows the band's bottom edge.
    EXPECT_NEAR(page.item(QStringLiteral("linColuna"))->rect.bottom(), 10 + 12 + growth, 1e-9);
    EXPECT_NEAR(page.item(QStringLiteral("lblResumo"))->rect.top(), 10 + 12 + growth, 1e-9);
}

TEST(ReportLayout, WordWrap_LinesFitTheItemWidth)
{
    TableRows rows({QStringLiteral("Descricao")});
    rows.addRow(QVariantList{QStringLiteral("Bobina de aço laminado a frio com tratamento superficial e "
                                            "embalagem reforçada para transporte rodoviário")});
    Report report;
    report.setSource(&rows);
    report.detail().setHeight(5);
    report.detail()
        .addField(QStringLiteral("fldDescricao"), QRectF(0, 0, 30, 4), QStringLiteral("Descricao"))
        .setWordWrap(true)
        .setAutoStretch(true);
    const Page page = report.layout().page(0);
    const PageItem *item = page.item(QStringLiteral("fldDescricao"));
    ASSERT_NE(item, nullptr);
    const QStringList lines = item->lines();
    EXPECT_GT(lines.size(), 3);
    // Joining the lines with spaces must give back the whole text, so wrapping breaks only at
    // blanks and loses no word. This reads the source after layout and counts on it still standing
    // on its one row.
    EXPECT_EQ(lines.join(QLatin1Char(' ')), rows.value(QStringLiteral("Descricao")).toString());
    for (const QString &l : lines)
        EXPECT_LE(textWidth(l, report.defaultFont()), 30.0 + 1e-6) << l.toStdString();
}

// Page 1 spends 46 mm on page header, title and column header, so its rows begin at 56 and 22 of
// them fit above the footer at 277. Later pages lack the title, begin at 26 and hold 25 rows. That
// leaves 13 of the 60 rows for page 3, with the summary after them.
TEST(ReportLayout, TitleOnFirstPageOnly_HeadersEveryPage_FooterNotOnLast)
{
    TableRows rows({QStringLiteral("N")});
    for (int i = 0; i < 60; ++i)
        rows.addRow(QVariantList{i});
    Report report;
    report.setSource(&rows);
    report.pageHeader().setHeight(10).addText(QStringLiteral("lblCabecalho"), QRectF(0, 0, 50, 5), QStringLiteral("c"));
    report.titleBand().setHeight(30).addText(QStringLiteral("lblTitulo"), QRectF(0, 0, 50, 5), QStringLiteral("t"));
    report.columnHeader().setHeight(6).addText(QStringLiteral("lblColunas"), QRectF(0, 0, 50, 5), QStringLiteral("n"));
    report.detail().setHeight(10).addField(QStringLiteral("fldN"), QRectF(0, 0, 20, 5), QStringLiteral("N"));
    report.summary().setHeight(10).addText(QStringLiteral("lblResumo"), QRectF(0, 0, 20, 5), QStringLiteral("s"));
    report.pageFooter().setHeight(10).setPrintOnLastPage(false);
    report.pageFooter().addText(QStringLiteral("lblRodape"), QRectF(0, 0, 20, 5), QStringLiteral("r"));
    const PageModel model = report.layout();
    ASSERT_EQ(model.pageCount(), 3);
    EXPECT_EQ(model.page(0).find(QStringLiteral("lblTitulo")).size(), 1u);
    EXPECT_DOUBLE_EQ(model.page(0).item(QStringLiteral("lblTitulo"))->rect.top(), 20.0); // under the page header
    // 10 mm margin, 10 mm page header and 30 mm title. On the other pages the title is missing and
    // the column header moves up to 20.
    EXPECT_DOUBLE_EQ(model.page(0).item(QStringLiteral("lblColunas"))->rect.top(), 50.0);
    for (int i = 1; i < 3; ++i) {
        EXPECT_TRUE(model.page(i).find(QStringLiteral("lblTitulo")).empty());
        EXPECT_DOUBLE_EQ(model.page(i).item(QStringLiteral("lblColunas"))->rect.top(), 20.0);
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(model.page(i).find(QStringLiteral("lblCabecalho")).size(), 1u);
    EXPECT_EQ(model.page(0).find(QStringLiteral("lblRodape")).size(), 1u);
    // The footer sits at the foot of the printable area and not under the last row: 297 - 10 - 10
    // = 277.
    EXPECT_DOUBLE_EQ(model.page(0).item(QStringLiteral("lblRodape"))->rect.top(), 277.0);
    // The last page has no footer, though its header is printed as on the others.
    EXPECT_TRUE(model.page(2).find(QStringLiteral("lblRodape")).empty());
    EXPECT_EQ(model.page(2).find(QStringLiteral("lblResumo")).size(), 1u);
}

// By default a source without rows still gives one page with the title. With printing of empty
// reports turned off the model has no pages at all, so page(0) must not be asked for. The same
// report is laid out twice and the changed setting applies the second time.
TEST(ReportLayout, EmptySource_PrintsHeadersOrNothing)
{
    TableRows rows({QStringLiteral("N")});
    Report report;
    report.setSource(&rows);
    report.titleBand().setHeight(10).addText(QStringLiteral("lblTitulo"), QRectF(0, 0, 50, 5), QStringLiteral("t"));
    report.detail().setHeight(10);
    EXPECT_EQ(report.layout().pageCount(), 1);
    report.setPrintIfEmpty(false);
    EXPECT_EQ(report.layout().pageCount(), 0);
}

// Orders 1 and 3 have items and order 2 has none. The sub-detail's header prints only where linked
// rows follow, so order 2 shows its own line and no "Itens:".
TEST(ReportLayout, SubDetail_PrintsLinkedRowsUnderEachMasterRow)
{
    TableRows orders({QStringLiteral("ID_Pedido")});
    orders.addRow(QVariantList{1});
    orders.addRow(QVariantList{2});
    orders.addRow(QVariantList{3});
    TableRows items({QStringLiteral("ID_Pedido"), QStringLiteral("Produto")});
    items.addRow(QVariantList{1, QStringLiteral("Chapa")});
    items.addRow(QVariantList{1, QStringLiteral("Bobina")});
    items.addRow(QVariantList{3, QStringLiteral("Tubo")});
    Report report;
    report.setSource(&orders);
    report.detail().setHeight(6).addField(QStringLiteral("fldPedido"), QRectF(0, 0, 20, 5), QStringLiteral("ID_Pedido"));
    SubDetail &sd = report.addSubDetail(QStringLiteral("subItens"), &items);
    sd.setLink(QStringLiteral("ID_Pedido"), QStringLiteral("ID_Pedido"));
    sd.header().setHeight(5).addText(QStringLiteral("lblItens"), QRectF(5, 0, 20, 4), QStringLiteral("Itens:"));
    sd.band().setHeight(5).addField(QStringLiteral("fldProduto"), QRectF(5, 0, 40, 4), QStringLiteral("Produto"));
    // Tied to the sub-detail band, so the count goes up with each product printed.
    report.addCount(QStringLiteral("qtdItens")).setBand(sd.band());
    int masterCalls = 0;
    sd.onMasterRow = [&](const ReportContext &) { ++masterCalls; };
    report.summary().setHeight(5).addText(QStringLiteral("lblQtd"), QRectF(0, 0, 20, 4)).setTotal(QStringLiteral("qtdItens"));

    const Page page = report.layout().page(0);
    QStringList sequence;
    // Items are stored in the order they are printed, so one list of names and texts checks the
    // sequence of bands as well as their contents.
    for (const PageItem &i : page.items)
        sequence << i.name() + "=" + i.text;
    EXPECT_EQ(sequence, (QStringList{"fldPedido=1", "lblItens=Itens:", "fldProduto=Chapa", "fldProduto=Bobina",
                                     "fldPedido=2", "fldPedido=3", "lblItens=Itens:", "fldProduto=Tubo",
                                     "lblQtd=3"}));
    // Called for every order, including the one without items.
    EXPECT_EQ(masterCalls, 3);
}

// Patterns are written with a comma for grouping and a point for decimals, and the printed text
// has the two the other way round. The values are a Decimal, a date and a double; the double
// 1234.5678 is rounded to three places and prints as 1.234,568.
TEST(ReportLayout, DisplayFormats_NumbersAndDatesInBrazilianForm)
{
    TableRows rows({QStringLiteral("Valor"), QStringLiteral("Data"), QStringLiteral("Peso")});
    rows.addRow(QVariantList{dec("1234.5"), QDate(2026, 3, 7), 1234.5678});
    Report report;
    report.setSource(&rows);
    Band &d = report.detail();
    d.setHeight(6);
    d.addField(QStringLiteral("fldValor"), QRectF(0, 0, 30, 5), QStringLiteral("Valor")).setDisplayFormat("#,##0.00");
    d.addField(QStringLiteral("fldData"), QRectF(30, 0, 30, 5), QStringLiteral("Data")).setDisplayFormat("dd/mm/yyyy");
    d.addField(QStringLiteral("fldPeso"), QRectF(60, 0, 30, 5), QStringLiteral("Peso")).setDisplayFormat("#,##0.000");
    // The function runs during layout and sees the row being printed. The date has its day-first
    // form here without any display format, and record numbers begin at 1.
    d.addText(QStringLiteral("lblExpr"), QRectF(90, 0, 30, 5)).setExpression([](const ReportContext &c) {
        return QVariant(c.text(QStringLiteral("Data")) + " #" + QString::number(c.recordNumber()));
    });
    const Page page = report.layout().page(0);
    EXPECT_EQ(page.text(QStringLiteral("fldValor")), QStringLiteral("1.234,50"));
    EXPECT_EQ(page.text(QStringLiteral("fldData")), QStringLiteral("07/03/2026"));
    EXPECT_EQ(page.text(QStringLiteral("fldPeso")), QStringLiteral("1.234,568"));
    EXPECT_EQ(page.text(QStringLiteral("lblExpr")), QStringLiteral("07/03/2026 #1"));
}

// Sizes are width by height in millimetres, and landscape swaps the two.
TEST(ReportLayout, PageSetup_SizesOrientationAndMargins)
{
    const PageSetup label = PageSetup::custom(105, 79);
    EXPECT_EQ(label.pageSize(), QSizeF(105, 79));
    EXPECT_EQ(PageSetup::a4(Orientation::Landscape).pageSize(), QSizeF(297, 210));
    EXPECT_EQ(PageSetup::letter().pageSize(), QSizeF(215.9, 279.4));
    PageSetup p = PageSetup::a4();
    p.setMargins(5, 6, 7, 8);
    // Margins are given as left, top, right, bottom: 210 - 5 - 7 = 198 wide and 297 - 6 - 8 = 283
    // high.
    EXPECT_EQ(p.printableRect(), QRectF(5, 6, 198, 283));

    Report report;
    report.setPageSetup(PageSetup::custom(105, 79).setMargins(2, 2, 2, 2));
    report.titleBand().setHeight(20).addText(QStringLiteral("lblEtiqueta"), QRectF(0, 0, 101, 10), QStringLiteral("x"));
    const PageModel model = report.layout();
    EXPECT_EQ(model.page(0).size, QSizeF(105, 79));
    // The item is 101 mm wide, exactly what 105 less two margins of 2 leaves, so it comes through
    // uncut.
    EXPECT_EQ(model.page(0).item(QStringLiteral("lblEtiqueta"))->rect, QRectF(2, 2, 101, 10));
}

// Items may run over the margin but not over the edge of the paper, which is 297 mm wide here.
TEST(ReportLayout, ItemsReachingPastThePaper_AreClippedToIt)
{
    Report report;
    report.setPageSetup(PageSetup::a4(Orientation::Landscape));
    Band &t = report.titleBand();
    t.setHeight(10);
    t.addText(QStringLiteral("lblLargo"), QRectF(250, 0, 100, 5), QStringLiteral("texto largo"));
    t.addText(QStringLiteral("lblFora"), QRectF(400, 0, 10, 5), QStringLiteral("fora"));
    t.addHorizontalLine(QStringLiteral("linLarga"), 0, 5, 400);
    const Page page = report.layout().page(0);
    // With the margin the text runs from 260 to 360 and is cut at 297, leaving 37 mm.
    EXPECT_EQ(page.item(QStringLiteral("lblLargo"))->rect, QRectF(260, 10, 37, 5));
    // This one would start at 410, wholly beyond the paper, so it is left out and the lookup by
    // name gives null.
    EXPECT_EQ(page.item(QStringLiteral("lblFora")), nullptr);
    EXPECT_DOUBLE_EQ(page.item(QStringLiteral("linLarga"))->rect.right(), 297.0);
}

// Turning the text does not swap the sides of its area: the rectangle stays 8 by 90 mm, moved only
// by the margins.
TEST(ReportLayout, RotatedText_KeepsItsRotationAndArea)
{
    Report report;
    Band &t = report.titleBand();
    t.setHeight(100);
    t.addText(QStringLiteral("lblCanhoto"), QRectF(0, 0, 8, 90), QStringLiteral("RECEBEMOS DE")).setRotation(270);
    // A refused angle throws and leaves the earlier 270 in place, as the laid-out item shows.
    EXPECT_THROW(t.text(QStringLiteral("lblCanhoto")).setRotation(45), ReportError);
    const Page page = report.layout().page(0);
    EXPECT_EQ(page.item(QStringLiteral("lblCanhoto"))->rotation, 270);
    EXPECT_EQ(page.item(QStringLiteral("lblCanhoto"))->rect, QRectF(10, 10, 8, 90));
}

// A field name is not checked when the item is added: the unknown "B" comes to light only in
// layout(). Unknown item and total names fail at once, in the call that asks for them.
TEST(ReportLayout, UnknownNames_AreReportedAsErrors)
{
    TableRows rows({QStringLiteral("A")});
    rows.addRow(QVariantList{1});
    Report report;
    report.setSource(&rows);
    report.detail().setHeight(5).addField(QStringLiteral("fldB"), QRectF(0, 0, 10, 4), QStringLiteral("B"));
    EXPECT_THROW(report.layout(), ReportError);
    EXPECT_THROW(report.detail().text(QStringLiteral("semNome")), ReportError);
    EXPECT_THROW(report.total(QStringLiteral("semNome")), ReportError);
}
