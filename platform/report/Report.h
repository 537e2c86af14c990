#pragma once
// A band report built in code. A report has one main row source, bands (title, page
// header, column header, group headers and footers, detail with child bands, sub-details
// over other row sources, summary, page footer) and items on the bands (texts, shapes,
// images, barcodes), all positioned in millimetres. layout() turns it into a page model;
// Output.h paints that model to a preview, a printer or a PDF file. docs/reports.md shows
// how a report form is written.

#include "platform/format/Decimal.h"
#include "platform/report/Barcode.h"
#include "platform/report/PageModel.h"
#include "platform/report/RowSource.h"

#include <QFont>
#include <QImage>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace vx::report {

class Band;
class Group;
class Report;
class ReportContext;
class SubDetail;
class Total;
class LayoutEngine;

enum class Orientation { Portrait, Landscape };

struct PageSetup {
    QSizeF paper{210, 297};            // mm, as the paper is named (A4 210 x 297)
    Orientation orientation = Orientation::Portrait;
    QMarginsF margins{10, 10, 10, 10}; // mm: left, top, right, bottom

    static PageSetup a4(Orientation o = Orientation::Portrait);
    static PageSetup letter(Orientation o = Orientation::Portrait);
    // Any size, such as a 105 x 79 mm label; landscape swaps the two sides.
    static PageSetup custom(double widthMm, double heightMm, Orientation o = Orientation::Portrait);
    PageSetup &setMargins(double left, double top, double right, double bottom);

    QSizeF pageSize() const;      // mm, as oriented
    QRectF printableRect() const; // mm, inside the margins
};

// A value computed for the row being printed.
using Expression = std::function<QVariant(const ReportContext &)>;

// What the callbacks of a report see while it is laid out.
class ReportContext {
public:
    Report &report() const { return *report_; }
    // Rows of the band being printed: a sub-detail's own rows inside it, else the main rows.
    RowSource *source() const { return source_; }
    RowSource *mainSource() const;
    const Band *band() const { return band_; }

    // Values of the current row of source().
    QVariant value(const QString &field) const;
    QString text(const QString &field) const;
    Decimal decimal(const QString &field) const { return toDecimal(value(field)); }

    int pageNumber() const;      // as printed (counts from the report's first page number)
    int pageCount() const;       // 0 while the first of two passes counts the pages
    int lastPageNumber() const;  // first page number + page count - 1; 0 while counting
    bool countingPass() const;
    int recordNumber() const;    // main rows printed so far, the current one included

    // Totals by name (see Report::addSum); throws ReportError for an unknown name.
    Decimal total(const QString &name) const;
    qint64 count(const QString &name) const;

private:
    friend class LayoutEngine;
    Report *report_ = nullptr;
    const LayoutEngine *engine_ = nullptr;
    RowSource *source_ = nullptr;
    const Band *band_ = nullptr;
};

// ---- Items ----

class ReportItem {
public:
    enum class Type { Text, Shape, Image, Barcode };
    // Where a text, barcode or image takes its value from.
    enum class ValueKind { Fixed, Field, Expression, Total, PageNumber };

    virtual ~ReportItem() = default;
    ReportItem(const ReportItem &) = delete;
    ReportItem &operator=(const ReportItem &) = delete;

    Type type() const { return type_; }
    const QString &name() const { return style_->name; }
    Band &band() const { return *band_; }
    QRectF geometry() const { return geometry_; } // mm from the band's top-left corner
    void setGeometry(const QRectF &mm) { geometry_ = mm; }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    // The item's height grows with its band (column rules, frames around stretching texts).
    bool stretchesWithBand() const { return stretchWithBand_; }
    void setStretchWithBand(bool on) { stretchWithBand_ = on; }

    ValueKind valueKind() const { return valueKind_; }
    const QString &fixedText() const { return text_; }
    const QString &fieldName() const { return field_; }
    const QString &displayFormat() const { return format_; }
    const ItemStyle &style() const { return *style_; }

protected:
    ReportItem(Type type, Band *band, const QString &name, const QRectF &geometry);
    ItemStyle &mutableStyle(); // copy-on-write: pages already laid out keep the old look

    void setFixed(const QString &text) { valueKind_ = ValueKind::Fixed; text_ = text; }
    void setFieldValue(const QString &field, RowSource *source)
    {
        valueKind_ = ValueKind::Field;
        field_ = field;
        fieldSource_ = source;
    }
    void setExpressionValue(Expression e) { valueKind_ = ValueKind::Expression; expression_ = std::move(e); }
    void setTotalValue(const QString &total) { valueKind_ = ValueKind::Total; field_ = total; }

private:
    friend class LayoutEngine;
    friend class Band;
    Type type_;
    Band *band_;
    QRectF geometry_;
    bool visible_ = true;
    bool stretchWithBand_ = false;
    std::shared_ptr<ItemStyle> style_;

protected:
    ValueKind valueKind_ = ValueKind::Fixed;
    QString text_;           // fixed text, or the page-number pattern
    QString field_;          // field or total name
    RowSource *fieldSource_ = nullptr; // nullptr: the band's rows
    Expression expression_;
    QString format_;
};

class TextItem : public ReportItem {
public:
    TextItem &setText(const QString &text) { setFixed(text); return *this; }
    // The field of the band's rows, or of another row source (a header reading a detail).
    TextItem &setField(const QString &field, RowSource *source = nullptr)
    {
        setFieldValue(field, source);
        return *this;
    }
    TextItem &setExpression(Expression e) { setExpressionValue(std::move(e)); return *this; }
    TextItem &setTotal(const QString &totalName) { setTotalValue(totalName); return *this; }
    // "%1" the page number, "%2" the last page number, "%3" the page count: "Página %1 de %2".
    // A pattern with %2 or %3 makes the report lay out twice.
    TextItem &setPageNumber(const QString &pattern = QStringLiteral("%1"));
    // Number pattern of vx::formatFloat ("#,##0.00") or date pattern of vx::formatDateTime.
    TextItem &setDisplayFormat(const QString &pattern);

    TextItem &setFont(const QFont &font);
    TextItem &setFontSize(double points);
    TextItem &setBold(bool bold);
    TextItem &setAlignment(Qt::Alignment alignment);
    TextItem &setColour(const QColor &colour);
    TextItem &setFill(const QColor &background);
    TextItem &setFrame(quint8 sides, double penWidthMm = 0.2);
    // Long texts break into lines at word boundaries within the item's width.
    TextItem &setWordWrap(bool on) { wordWrap_ = on; return *this; }
    // The item (and its band) grows to hold all lines; items below it move down.
    TextItem &setAutoStretch(bool on) { autoStretch_ = on; return *this; }
    // 0, 90 or 270 degrees counter-clockwise.
    TextItem &setRotation(int degrees);

    bool wordWrap() const { return wordWrap_; }
    bool autoStretch() const { return autoStretch_; }
    int rotation() const { return rotation_; }
    QFont font() const { return style().font; }

private:
    friend class Band;
    friend class LayoutEngine;
    TextItem(Band *band, const QString &name, const QRectF &geometry)
        : ReportItem(Type::Text, band, name, geometry) {}
    bool wordWrap_ = false;
    bool autoStretch_ = false;
    int rotation_ = 0;
    quint8 frame_ = FrameNone;
};

enum class Shape {
    HorizontalLine, // across the middle of the item's area
    VerticalLine,   // down the middle of the item's area
    Diagonal,       // top-left to bottom-right
    Box,
    RoundedBox,
    Ellipse
};

class ShapeItem : public ReportItem {
public:
    Shape shape() const { return shape_; }
    ShapeItem &setShape(Shape shape) { shape_ = shape; return *this; }
    ShapeItem &setPenWidth(double mm);
    ShapeItem &setPenStyle(Qt::PenStyle style);
    ShapeItem &setColour(const QColor &colour);
    ShapeItem &setFill(const QColor &fill);
    ShapeItem &setRadius(double mm);

private:
    friend class Band;
    ShapeItem(Band *band, const QString &name, const QRectF &geometry, Shape shape)
        : ReportItem(Type::Shape, band, name, geometry), shape_(shape) {}
    Shape shape_;
};

class ImageItem : public ReportItem {
public:
    enum class Scaling { Stretch, KeepAspect, None };
    ImageItem &setImage(const QImage &image);
    ImageItem &setFile(const QString &path); // throws ReportError when unreadable
    ImageItem &setBytes(const QByteArray &data);
    // Image bytes from a field (a blob) of the band's rows.
    ImageItem &setField(const QString &field, RowSource *source = nullptr)
    {
        setFieldValue(field, source);
        return *this;
    }
    ImageItem &setScaling(Scaling scaling) { scaling_ = scaling; return *this; }
    Scaling scaling() const { return scaling_; }

private:
    friend class Band;
    friend class LayoutEngine;
    ImageItem(Band *band, const QString &name, const QRectF &geometry)
        : ReportItem(Type::Image, band, name, geometry) {}
    Scaling scaling_ = Scaling::KeepAspect;
};

class BarcodeItem : public ReportItem {
public:
    Symbology symbology() const { return symbology_; }
    BarcodeItem &setSymbology(Symbology s) { symbology_ = s; return *this; }
    BarcodeItem &setText(const QString &data) { setFixed(data); return *this; }
    BarcodeItem &setField(const QString &field, RowSource *source = nullptr)
    {
        setFieldValue(field, source);
        return *this;
    }
    BarcodeItem &setExpression(Expression e) { setExpressionValue(std::move(e)); return *this; }
    // Width of the narrowest bar (mm), bars starting at the item's left edge; 0 spreads the
    // symbol over the item's width (2-D symbols keep square modules).
    BarcodeItem &setModuleWidth(double mm) { moduleWidth_ = mm; return *this; }
    double moduleWidth() const { return moduleWidth_; }
    // The data printed under the bars.
    BarcodeItem &setShowText(bool on) { showText_ = on; return *this; }
    BarcodeItem &setFont(const QFont &font);

private:
    friend class Band;
    friend class LayoutEngine;
    BarcodeItem(Band *band, const QString &name, const QRectF &geometry, Symbology s)
        : ReportItem(Type::Barcode, band, name, geometry), symbology_(s) {}
    Symbology symbology_;
    double moduleWidth_ = 0;
    bool showText_ = false;
};

// ---- Bands ----

enum class BandKind {
    Title,        // once, on the first page, under the page header
    PageHeader,
    ColumnHeader, // every page, under the page header (and the title)
    GroupHeader,
    Detail,
    SubDetailHeader,
    SubDetail,
    SubDetailFooter,
    Child,        // follows its parent band when that prints
    GroupFooter,
    Summary,      // once, after the last row
    PageFooter    // at the foot of every page
};

struct BandEvent {
    Band &band;
    const ReportContext &context;
    bool print = true; // false: the band is left out and takes no space
};

class Band {
public:
    Band(const Band &) = delete;
    Band &operator=(const Band &) = delete;

    BandKind kind() const { return kind_; }
    const QString &name() const { return name_; }
    Report &report() const { return *report_; }
    Band *parent() const { return parent_; }

    double height() const { return height_; }
    Band &setHeight(double mm) { height_ = mm; return *this; }
    bool isEnabled() const { return enabled_; }
    Band &setEnabled(bool on) { enabled_ = on; return *this; }
    // Page header on the first page, page footer on the last page (both on by default).
    Band &setPrintOnFirstPage(bool on) { printOnFirstPage_ = on; return *this; }
    Band &setPrintOnLastPage(bool on) { printOnLastPage_ = on; return *this; }
    bool printOnFirstPage() const { return printOnFirstPage_; }
    bool printOnLastPage() const { return printOnLastPage_; }
    // Starts a new page before printing (unless the page holds no rows yet).
    Band &setNewPageBefore(bool on) { newPageBefore_ = on; return *this; }
    bool newPageBefore() const { return newPageBefore_; }

    TextItem &addText(const QString &name, const QRectF &mm, const QString &text = {});
    TextItem &addField(const QString &name, const QRectF &mm, const QString &field);
    ShapeItem &addShape(const QString &name, const QRectF &mm, Shape shape);
    ShapeItem &addHorizontalLine(const QString &name, double left, double top, double width);
    ShapeItem &addVerticalLine(const QString &name, double left, double top, double height);
    ShapeItem &addBox(const QString &name, const QRectF &mm);
    ImageItem &addImage(const QString &name, const QRectF &mm);
    BarcodeItem &addBarcode(const QString &name, const QRectF &mm, Symbology symbology);

    // Items by name; throw ReportError when there is none of that name and type.
    ReportItem &item(const QString &name) const;
    TextItem &text(const QString &name) const;
    ShapeItem &shape(const QString &name) const;
    BarcodeItem &barcode(const QString &name) const;
    ImageItem &image(const QString &name) const;
    const std::vector<std::unique_ptr<ReportItem>> &items() const { return items_; }

    // A band printed right after this one; printWhen and setEnabled switch it per row.
    Band &addChild(const QString &name, double height = 0);
    const std::vector<std::unique_ptr<Band>> &children() const { return children_; }

    // Per row: false leaves the band out (it takes no space).
    std::function<bool(const ReportContext &)> printWhen;
    // Before the band prints: set event.print = false to leave it out, or change its items.
    std::function<void(BandEvent &)> beforePrint;
    // After the band is placed on its page.
    std::function<void(BandEvent &)> afterPrint;

private:
    friend class Report;
    friend class Group;
    friend class SubDetail;
    friend class LayoutEngine;
    Band(Report *report, BandKind kind, const QString &name, Band *parent = nullptr)
        : report_(report), parent_(parent), kind_(kind), name_(name) {}
    template <class T, class... Args>
    T &add(Args &&...args);

    Report *report_;
    Band *parent_;
    BandKind kind_;
    QString name_;
    double height_ = 0;
    bool enabled_ = true;
    bool printOnFirstPage_ = true;
    bool printOnLastPage_ = true;
    bool newPageBefore_ = false;
    std::vector<std::unique_ptr<ReportItem>> items_;
    std::vector<std::unique_ptr<Band>> children_;
};

// A group of consecutive main rows with the same key; groups nest in the order added.
class Group {
public:
    const QString &name() const { return name_; }
    Group &setKeyField(const QString &field);
    Group &setKey(Expression key) { key_ = std::move(key); return *this; }
    // Each group after the first starts on a new page.
    Group &setNewPage(bool on) { newPage_ = on; return *this; }
    // The header prints again at the top of each page the group continues on.
    Group &setRepeatHeader(bool on) { repeatHeader_ = on; return *this; }
    Band &header();
    Band &footer();
    bool hasHeader() const { return bool(header_); }
    bool hasFooter() const { return bool(footer_); }

private:
    friend class Report;
    friend class LayoutEngine;
    Group(Report *report, const QString &name) : report_(report), name_(name) {}
    Report *report_;
    QString name_;
    Expression key_;
    bool newPage_ = false;
    bool repeatHeader_ = false;
    std::unique_ptr<Band> header_;
    std::unique_ptr<Band> footer_;
};

// Rows of a second source printed under each main row (after the detail band and its
// children): all of them, or those whose link fields equal the main row's.
class SubDetail {
public:
    const QString &name() const { return name_; }
    RowSource *source() const { return source_; }
    // "ID_A;ID_B" of the main rows against "ID_A;ID_B" of this source.
    SubDetail &setLink(const QString &masterFields, const QString &detailFields);
    Band &band() { return *band_; }
    Band &header();
    Band &footer();
    // Runs for each main row before its sub-detail rows are read: reopen the source here
    // when it is read per main row.
    std::function<void(const ReportContext &)> onMasterRow;

private:
    friend class Report;
    friend class LayoutEngine;
    SubDetail(Report *report, const QString &name, RowSource *source);
    Report *report_;
    QString name_;
    RowSource *source_;
    QStringList masterFields_;
    QStringList detailFields_;
    std::unique_ptr<Band> band_;
    std::unique_ptr<Band> header_;
    std::unique_ptr<Band> footer_;
};

enum class TotalScope { Report, Page, Group };

// An exact sum (or a count) of the rows a band prints, over the report, each page or each
// group; it starts again at each page or at each header of its group.
class Total {
public:
    const QString &name() const { return name_; }
    // The band whose printing adds a row (by default the detail band).
    Total &setBand(Band &band) { band_ = &band; return *this; }
    Decimal value() const { return sum_; }
    qint64 count() const { return count_; }

private:
    friend class Report;
    friend class LayoutEngine;
    Total(const QString &name) : name_(name) {}
    QString name_;
    bool isCount_ = false;
    QString field_;
    Expression expression_;
    TotalScope scope_ = TotalScope::Report;
    Group *group_ = nullptr;
    Band *band_ = nullptr;
    Decimal sum_;
    qint64 count_ = 0;
};

class Report {
public:
    Report();
    ~Report();
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    const QString &title() const { return title_; }
    void setTitle(const QString &title) { title_ = title; }
    PageSetup &pageSetup() { return page_; }
    const PageSetup &pageSetup() const { return page_; }
    void setPageSetup(const PageSetup &page) { page_ = page; }
    // The font of items created from now on.
    const QFont &defaultFont() const { return defaultFont_; }
    void setDefaultFont(const QFont &font) { defaultFont_ = font; }

    // The main rows: not owned, or owned by the report.
    void setSource(RowSource *source) { source_ = source; }
    void setSource(std::unique_ptr<RowSource> source);
    RowSource *source() const { return source_; }

    // Bands are created on first use.
    Band &titleBand();
    Band &pageHeader();
    Band &columnHeader();
    Band &detail();
    Band &summary();
    Band &pageFooter();

    Group &addGroup(const QString &name);
    Group &group(const QString &name) const; // throws ReportError when unknown
    SubDetail &addSubDetail(const QString &name, RowSource *source);

    Total &addSum(const QString &name, const QString &field, TotalScope scope = TotalScope::Report,
                  Group *group = nullptr);
    Total &addSum(const QString &name, Expression value, TotalScope scope = TotalScope::Report,
                  Group *group = nullptr);
    Total &addCount(const QString &name, TotalScope scope = TotalScope::Report, Group *group = nullptr);
    Total &total(const QString &name) const; // throws ReportError when unknown

    int firstPageNumber() const { return firstPageNumber_; }
    void setFirstPageNumber(int number) { firstPageNumber_ = number; }
    // Title, headers and summary print even without rows (on by default).
    bool printIfEmpty() const { return printIfEmpty_; }
    void setPrintIfEmpty(bool on) { printIfEmpty_ = on; }
    // Lay out twice so that pageCount() is known in the second pass; set automatically by a
    // page-number pattern with %2 or %3.
    bool needsPageCount() const { return needsPageCount_; }
    void setNeedsPageCount(bool on) { needsPageCount_ = on; }

    // Before each pass (reset the form's own running values here), with true in the pass
    // that only counts pages.
    std::function<void(Report &, bool countingPass)> beforePrint;

    // All pages in memory.
    PageModel layout();
    // Pages handed to the sink one by one as they are finished; returns the page count.
    int layout(PageSink &sink);
    int countPages();

private:
    friend class LayoutEngine;
    friend class Group;
    friend class SubDetail;
    Band &band(std::unique_ptr<Band> &slot, BandKind kind, const QString &name);
    Total &newTotal(const QString &name, TotalScope scope, Group *group);

    QString title_;
    PageSetup page_;
    QFont defaultFont_;
    RowSource *source_ = nullptr;
    std::unique_ptr<RowSource> ownedSource_;
    std::unique_ptr<Band> titleBand_;
    std::unique_ptr<Band> pageHeader_;
    std::unique_ptr<Band> columnHeader_;
    std::unique_ptr<Band> detail_;
    std::unique_ptr<Band> summary_;
    std::unique_ptr<Band> pageFooter_;
    std::vector<std::unique_ptr<Group>> groups_;
    std::vector<std::unique_ptr<SubDetail>> subDetails_;
    std::vector<std::unique_ptr<Total>> totals_;
    int firstPageNumber_ = 1;
    bool printIfEmpty_ = true;
    bool needsPageCount_ = false;
};

// Width of one line of text and the line spacing of a font (mm), as the layout measures
// them; for forms that size columns to their content. Need a QGuiApplication.
double textWidth(const QString &text, const QFont &font);
double lineHeight(const QFont &font);

// The texts of a page drawn wider than their box (a heading running into its neighbour),
// measured as the layout measures them; rotated texts are left out. For tests of report forms.
std::vector<const PageItem *> textsWiderThanTheirBox(const Page &page);

} // namespace vx::report
