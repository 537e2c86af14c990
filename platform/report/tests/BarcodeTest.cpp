/*
 * Checks barcodes in two ways: by laying out a report and measuring the bars placed on the page,
 * and by asking encodeBarcode for its matrix of modules. For Code 128 the bars go through barsOf
 * into decodeCode128C, which turns their widths back into digits. The decoder answers a failure
 * with a text in angle brackets instead of digits, so a failed comparison names the step that went
 * wrong.
 */
#include "platform/report/Report.h"

#include "tests/support/Printing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace vx::report;

namespace {

// Bar/space widths of the Code 128 symbol values 0..105 (ISO/IEC 15417), and the stop.
const char *const kCode128[] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232"};
// Seven elements where the other symbols have six, because the stop ends in one more bar. It also
// takes 13 modules instead of 11.
const char *const kStop = "2331112";

// Reads a Code 128 subset C symbol back from the bars laid out on the page: bar and gap
// widths in modules, six elements per symbol value, checked against the check symbol.
QString decodeCode128C(std::vector<QRectF> bars, double module)
{
    // The gaps below are measured between neighbours, so the bars have to run from left to right
    // whatever order the page holds them in.
    std::sort(bars.begin(), bars.end(), [](const QRectF &a, const QRectF &b) { return a.left() < b.left(); });
    QString widths;
    // Writes one digit per element, gap before bar, beginning and ending with a bar. The start
    // symbol "211232" comes from bars of 2, 1 and 3 modules and gaps of 1, 2 and 2. Rounding
    // absorbs the small errors of page coordinates.
    for (std::size_t i = 0; i < bars.size(); ++i) {
        if (i > 0)
            widths += QString::number(std::lround((bars[i].left() - bars[i - 1].right()) / module));
        widths += QString::number(std::lround(bars[i].width() / module));
    }
    if (!widths.endsWith(QLatin1String(kStop)))
        return QStringLiteral("<no stop>");
    // The seven digits of the stop go first; what remains must split evenly into sixes. The
    // 44-digit key leaves 24 symbols, or 144 digits: the start, 22 pairs and the check symbol.
    widths.chop(7);
    if (widths.size() % 6)
        return QStringLiteral("<bad length>");
    std::vector<int> values;
    for (int i = 0; i < widths.size(); i += 6) {
        const QString symbol = widths.mid(i, 6);
        int value = -1;
        // A symbol's value is its index in the table, so the order of the table matters.
        for (int v = 0; v < 106; ++v)
            if (symbol == QLatin1String(kCode128[v]))
                value = v;
        if (value < 0)
            return QStringLiteral("<unknown symbol %1>").arg(symbol);
        values.push_back(value);
    }
    if (values.size() < 2 || values.front() != 105)
        return QStringLiteral("<not start C>");
    // The start value counts once and each data value is weighted by its position from 1. For the
    // digits 1234 the sum is 105 + 1 * 12 + 2 * 34 = 185, and 185 % 103 gives check value 82. The
    // loop bound leaves out the check symbol itself.
    long check = values.front();
    for (std::size_t i = 1; i + 1 < values.size(); ++i)
        check += long(i) * values[i];
    if (check % 103 != values.back())
        return QStringLiteral("<bad check>");
    QString digits;
    for (std::size_t i = 1; i + 1 < values.size(); ++i) {
        // Values from 100 up are control symbols in subset C and stand for no digit pair.
        if (values[i] > 99)
            return QStringLiteral("<left subset C>");
        // Padding to two places keeps leading zeros: value 5 is the pair "05".
        digits += QStringLiteral("%1").arg(values[i], 2, 10, QLatin1Char('0'));
    }
    return digits;
}

// The printed text under a barcode carries the same item name as its bars, so the kind has to be
// tested too.
std::vector<QRectF> barsOf(const Page &page, const QString &name)
{
    std::vector<QRectF> bars;
    for (const PageItem *i : page.find(name))
        if (i->kind == PageItem::Kind::Bar)
            bars.push_back(i->rect);
    return bars;
}

// The 277 modules expected below follow from these 44 digits: 11 for the start, 22 * 11 for the
// pairs, 11 for the check symbol and 13 for the stop.
const QString kKey = QStringLiteral("35260512345678000190550010000012341000012345");

} // namespace

TEST(ReportBarcode, AccessKeyAsCode128C_DecodesBackToTheSameDigits)
{
    ASSERT_EQ(kKey.size(), 44);
    TableRows rows({QStringLiteral("Chave_Acesso_NFE")});
    rows.addRow(QVariantList{kKey});
    Report report;
    report.setPageSetup(PageSetup::a4(Orientation::Landscape));
    report.setSource(&rows);
    Band &header = report.pageHeader();
    header.setHeight(30);
    // Narrowest bar 1/96 inch from the box's left edge, as the invoice layout asks.
    const double module = 25.4 / 96;
    header.addBarcode(QStringLiteral("imgCodigo_Barras"), QRectF(181.5, 4.2, 75.7, 19.1), Symbology::Code128C)
        .setField(QStringLiteral("Chave_Acesso_NFE"))
        .setModuleWidth(module);
    const Page page = report.layout().page(0);
    const std::vector<QRectF> bars = barsOf(page, QStringLiteral("imgCodigo_Barras"));
    ASSERT_FALSE(bars.empty());
    EXPECT_EQ(decodeCode128C(bars, module), kKey);

    double left = 1e9, right = 0;
    for (const QRectF &b : bars) {
        left = std::min(left, b.left());
        right = std::max(right, b.right());
        // The page margin of 10 mm comes on top of the box position within the band.
        EXPECT_DOUBLE_EQ(b.top(), 10 + 4.2);
        EXPECT_NEAR(b.bottom(), 10 + 4.2 + 19.1, 1e-9);
    }
    EXPECT_DOUBLE_EQ(left, 10 + 181.5);
    // 277 modules: start, 22 digit pairs, check symbol, stop; they fit the 75.7 mm box.
    EXPECT_NEAR(right - left, 277 * module, 1e-9);
    // 277 modules of 25.4 / 96 mm come to about 73.3 mm, so a fixed module width leaves part of
    // the box empty.
    EXPECT_LT(right - left, 75.7);
}

// With no module width set, the 277 modules share the 100 mm of the box, about 0.36 mm each.
// Decoding with exactly that width shows that the bars were spread this way. The report has no
// source; the title band prints without one.
TEST(ReportBarcode, Code128C_SpreadOverTheItemWidthWhenNoModuleWidth)
{
    Report report;
    report.titleBand().setHeight(20);
    report.titleBand().addBarcode(QStringLiteral("bar"), QRectF(0, 0, 100, 15), Symbology::Code128C).setText(kKey);
    const Page page = report.layout().page(0);
    const auto bars = barsOf(page, QStringLiteral("bar"));
    EXPECT_EQ(decodeCode128C(bars, 100.0 / 277), kKey);
}

TEST(ReportBarcode, Code128C_RefusesOddOrNonDigitData)
{
    // Subset C packs two digits into a symbol, so a third digit would be left over. The second
    // text has an even length and fails for its letters alone.
    EXPECT_THROW(encodeBarcode(Symbology::Code128C, QStringLiteral("123")), ReportError);
    EXPECT_THROW(encodeBarcode(Symbology::Code128C, QStringLiteral("12AB")), ReportError);
    EXPECT_EQ(encodeBarcode(Symbology::Code128C, kKey).columns, 277);
}

// Twelve digits are accepted and the check digit is worked out; thirteen must end in the right
// one. Weighted 1 and 3 in turn, 789100000001 sums to 7 + 24 + 9 + 3 + 3 = 46, so its check digit
// is 4 and the text ending in 0 is refused.
TEST(ReportBarcode, Ean13_NinetyFiveModulesAndCheckDigitVerified)
{
    const BarcodeMatrix m = encodeBarcode(Symbology::Ean13, QStringLiteral("789100000001"));
    EXPECT_EQ(m.columns, 95);
    EXPECT_FALSE(m.twoDimensional);
    // Guards: 101 at both ends.
    EXPECT_TRUE(m.dark(0, 0));
    EXPECT_FALSE(m.dark(0, 1));
    EXPECT_TRUE(m.dark(0, 2));
    EXPECT_TRUE(m.dark(0, 94));
    EXPECT_THROW(encodeBarcode(Symbology::Ean13, QStringLiteral("7891000000010")), ReportError);
}

TEST(ReportBarcode, Interleaved2of5_BankSlipOf44DigitsHas114Bars)
{
    const QString slip = QStringLiteral("23791123400000100001234006123456789012345670");
    ASSERT_EQ(slip.size(), 44);
    const BarcodeMatrix m = encodeBarcode(Symbology::Interleaved2of5, slip);
    int bars = 0;
    // A bar is counted at its first dark column, the one with a light column or nothing to its
    // left, so wide bars count once.
    for (int c = 0; c < m.columns; ++c)
        if (m.dark(0, c) && (c == 0 || !m.dark(0, c - 1)))
            ++bars;
    EXPECT_EQ(bars, 22 * 5 + 2 + 2); // five bars per digit pair, two in the start and the stop
    EXPECT_THROW(encodeBarcode(Symbology::Interleaved2of5, QStringLiteral("12A4")), ReportError);
}

TEST(ReportBarcode, DataMatrix_SquareModulesInsideTheItem)
{
    Report report;
    report.titleBand().setHeight(30);
    report.titleBand().addBarcode(QStringLiteral("dm"), QRectF(0, 0, 40, 20), Symbology::DataMatrix).setText(kKey);
    const Page page = report.layout().page(0);
    const auto modules = page.find(QStringLiteral("dm"));
    ASSERT_FALSE(modules.empty());
    const BarcodeMatrix m = encodeBarcode(Symbology::DataMatrix, kKey);
    EXPECT_TRUE(m.twoDimensional);
    // The box is 40 by 20 mm, so its height limits the square symbol and sets the size of a
    // module. Encoding the same data again supplies the row count.
    const double module = 20.0 / m.rows;
    for (const PageItem *i : modules) {
        EXPECT_NEAR(i->rect.height(), module, 1e-9);
        EXPECT_LE(i->rect.right(), 10 + 40 + 1e-9);
        EXPECT_LE(i->rect.bottom(), 10 + 20 + 1e-9);
    }
}

TEST(ReportBarcode, ShowText_PrintsTheDataUnderTheBars)
{
    Report report;
    report.titleBand().setHeight(30);
    report.titleBand()
        .addBarcode(QStringLiteral("ean"), QRectF(0, 0, 40, 20), Symbology::Ean13)
        .setText(QStringLiteral("789100000001"))
        .setShowText(true);
    const Page page = report.layout().page(0);
    // Bars and text come back under one name and are told apart by kind. The text has to start
    // where the lowest bar ends and fill the box down to 10 + 20 = 30 mm.
    const PageItem *text = nullptr;
    double barsBottom = 0;
    for (const PageItem *i : page.find(QStringLiteral("ean"))) {
        if (i->kind == PageItem::Kind::Text)
            text = i;
        else
            barsBottom = std::max(barsBottom, i->rect.bottom());
    }
    ASSERT_NE(text, nullptr);
    // The text is the data as given, twelve digits, without the check digit that the bars include.
    EXPECT_EQ(text->text, QStringLiteral("789100000001"));
    EXPECT_NEAR(text->rect.top(), barsBottom, 1e-9);
    EXPECT_NEAR(text->rect.bottom(), 30.0, 1e-9);
}
