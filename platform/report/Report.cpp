/*
 * Builds the description of a report that the layout later reads: page size, bands, the items on
 * them, groups, sub-details and totals. A form starts at the report, asks it for a band, adds
 * items to the band and sets them up through chained setters that return the item. Objects are
 * held by unique_ptr, so the references handed out stay valid while more are added. An item's look
 * sits in a shared style that is copied before a change if someone else holds it. Lookups by name
 * throw ReportError when nothing matches.
 */
#include "platform/report/Report.h"

#include <QFile>

namespace vx::report {

// ---- Page setup ----

PageSetup PageSetup::a4(Orientation o)
{
    PageSetup p;
    p.paper = QSizeF(210, 297);
    p.orientation = o;
    return p;
}

PageSetup PageSetup::letter(Orientation o)
{
    PageSetup p;
    p.paper = QSizeF(215.9, 279.4);
    p.orientation = o;
    return p;
}

PageSetup PageSetup::custom(double widthMm, double heightMm, Orientation o)
{
    PageSetup p;
    p.paper = QSizeF(widthMm, heightMm);
    p.orientation = o;
    // A custom size has no margins unless setMargins() is called afterwards, while a4() and
    // letter() keep the default 10 mm on each side.
    p.margins = QMarginsF(0, 0, 0, 0);
    return p;
}

PageSetup &PageSetup::setMargins(double left, double top, double right, double bottom)
{
    margins = QMarginsF(left, top, right, bottom);
    return *this;
}

QSizeF PageSetup::pageSize() const
{
    // The paper stays as named and only the result is turned: A4 in landscape gives 297 x 210, and
    // custom(105, 79) in landscape gives 79 x 105.
    return orientation == Orientation::Portrait ? paper : paper.transposed();
}

QRectF PageSetup::printableRect() const
{
    // A4 portrait with the default margins gives a rectangle at (10, 10) of 190 x 277 mm.
    return QRectF(QPointF(0, 0), pageSize()).marginsRemoved(margins);
}

// ---- Items ----

ReportItem::ReportItem(Type type, Band *band, const QString &name, const QRectF &geometry)
    : type_(type), band_(band), geometry_(geometry), style_(std::make_shared<ItemStyle>())
{
    style_->name = name;
    // The font is copied now, so setDefaultFont() must run before the items it is meant for are
    // added.
    style_->font = band->report().defaultFont();
    switch (band->kind()) {
    case BandKind::PageHeader:
        style_->band = ItemBand::PageHeader;
        break;
    case BandKind::ColumnHeader:
        style_->band = ItemBand::ColumnHeader;
        break;
    case BandKind::Detail:
        style_->band = ItemBand::Detail;
        break;
    // Other bands keep ItemBand::Other. That includes a child of the detail band, whose own kind
    // is Child, so its items do not count as detail items.
    default:
        break;
    }
}

ItemStyle &ReportItem::mutableStyle()
{
    // A count above one means that something besides this item, such as a placed page item, holds
    // the style. The item then moves to its own copy, so use the returned reference at once and do
    // not keep it across a layout.
    if (style_.use_count() > 1)
        style_ = std::make_shared<ItemStyle>(*style_);
    // The cached line height may belong to the old font; 0 makes the next measurement fill it
    // again. Setters that leave the font alone reset it too, which costs no more than one new
    // measurement.
    style_->lineHeight = 0;
    return *style_;
}

TextItem &TextItem::setDisplayFormat(const QString &pattern)
{
    // The pattern is kept twice: on the item, and in the style, where page items carry it along to
    // the spreadsheet export. Both must change together.
    format_ = pattern;
    mutableStyle().displayFormat = pattern;
    return *this;
}

TextItem &TextItem::setPageNumber(const QString &pattern)
{
    valueKind_ = ValueKind::PageNumber;
    text_ = pattern;
    // The page number is known while a page is laid out, but the last page and the count are not,
    // so these patterns ask for a counting pass. The flag belongs to the whole report and is not
    // cleared when a later pattern has only %1.
    if (pattern.contains(QLatin1String("%2")) || pattern.contains(QLatin1String("%3")))
        band().report().setNeedsPageCount(true);
    return *this;
}

TextItem &TextItem::setFont(const QFont &font)
{
    mutableStyle().font = font;
    return *this;
}

TextItem &TextItem::setFontSize(double points)
{
    mutableStyle().font.setPointSizeF(points);
    return *this;
}

TextItem &TextItem::setBold(bool bold)
{
    mutableStyle().font.setBold(bold);
    return *this;
}

TextItem &TextItem::setAlignment(Qt::Alignment alignment)
{
    // A caller may give one direction only: Qt::AlignRight alone becomes right and top,
    // Qt::AlignBottom alone becomes left and bottom.
    if (!(alignment & Qt::AlignVertical_Mask))
        alignment |= Qt::AlignTop;
    if (!(alignment & Qt::AlignHorizontal_Mask))
        alignment |= Qt::AlignLeft;
    mutableStyle().alignment = alignment;
    return *this;
}

TextItem &TextItem::setColour(const QColor &colour)
{
    mutableStyle().colour = colour;
    return *this;
}

TextItem &TextItem::setFill(const QColor &background)
{
    mutableStyle().fill = background;
    return *this;
}

TextItem &TextItem::setFrame(quint8 sides, double penWidthMm)
{
    frame_ = sides;
    mutableStyle().penWidth = penWidthMm;
    return *this;
}

TextItem &TextItem::setRotation(int degrees)
{
    // Brings negative and large angles into 0 to 359, since % keeps the sign: -90 becomes 270 and
    // 450 becomes 90. The check comes before the assignment, so a refused angle leaves the old
    // rotation in place.
    degrees = ((degrees % 360) + 360) % 360;
    if (degrees != 0 && degrees != 90 && degrees != 270)
        throw ReportError(QStringLiteral("%1: text rotation must be 0, 90 or 270 degrees").arg(name()));
    rotation_ = degrees;
    return *this;
}

ShapeItem &ShapeItem::setPenWidth(double mm)
{
    mutableStyle().penWidth = mm;
    return *this;
}

ShapeItem &ShapeItem::setPenStyle(Qt::PenStyle style)
{
    mutableStyle().penStyle = style;
    return *this;
}

ShapeItem &ShapeItem::setColour(const QColor &colour)
{
    mutableStyle().colour = colour;
    return *this;
}

ShapeItem &ShapeItem::setFill(const QColor &fill)
{
    mutableStyle().fill = fill;
    return *this;
}

ShapeItem &ShapeItem::setRadius(double mm)
{
    mutableStyle().radius = mm;
    return *this;
}

ImageItem &ImageItem::setImage(const QImage &image)
{
    // Makes the item fixed again, so that a field set earlier no longer supplies the picture. The
    // picture itself lives in the style, not in the fixed text.
    setFixed({});
    mutableStyle().image = image;
    return *this;
}

ImageItem &ImageItem::setFile(const QString &path)
{
    QImage image;
    // Loading into a local image first means that a failure leaves the item's present picture and
    // value kind untouched.
    if (!image.load(path))
        throw ReportError(QStringLiteral("%1: cannot read the image file %2").arg(name(), path));
    return setImage(image);
}

ImageItem &ImageItem::setBytes(const QByteArray &data)
{
    QImage image;
    // No format is passed, so Qt detects it from the data itself. As in setFile(), a failure
    // changes nothing on the item.
    if (!image.loadFromData(data))
        throw ReportError(QStringLiteral("%1: the image data is not a known picture format").arg(name()));
    return setImage(image);
}

BarcodeItem &BarcodeItem::setFont(const QFont &font)
{
    mutableStyle().font = font;
    return *this;
}

// ---- Bands ----

template <class T, class... Args>
T &Band::add(Args &&...args)
{
    // The item constructors are private with Band as a friend, so std::make_unique could not call
    // them. Moving the pointer into the vector does not move the item, which keeps ref valid.
    auto item = std::unique_ptr<T>(new T(this, std::forward<Args>(args)...));
    T &ref = *item;
    items_.push_back(std::move(item));
    return ref;
}

TextItem &Band::addText(const QString &name, const QRectF &mm, const QString &text)
{
    TextItem &t = add<TextItem>(name, mm);
    t.setText(text);
    return t;
}

TextItem &Band::addField(const QString &name, const QRectF &mm, const QString &field)
{
    TextItem &t = add<TextItem>(name, mm);
    t.setField(field);
    return t;
}

ShapeItem &Band::addShape(const QString &name, const QRectF &mm, Shape shape)
{
    return add<ShapeItem>(name, mm, shape);
}

ShapeItem &Band::addHorizontalLine(const QString &name, double left, double top, double width)
{
    // The area has no height, so the middle of it, where the line is drawn, is exactly at top.
    return add<ShapeItem>(name, QRectF(left, top, width, 0), Shape::HorizontalLine);
}

ShapeItem &Band::addVerticalLine(const QString &name, double left, double top, double height)
{
    return add<ShapeItem>(name, QRectF(left, top, 0, height), Shape::VerticalLine);
}

ShapeItem &Band::addBox(const QString &name, const QRectF &mm)
{
    return add<ShapeItem>(name, mm, Shape::Box);
}

ImageItem &Band::addImage(const QString &name, const QRectF &mm)
{
    return add<ImageItem>(name, mm);
}

BarcodeItem &Band::addBarcode(const QString &name, const QRectF &mm, Symbology symbology)
{
    return add<BarcodeItem>(name, mm, symbology);
}

ReportItem &Band::item(const QString &name) const
{
    // Names are not checked for duplicates when items are added; the first one added is found.
    for (const auto &i : items_)
        if (i->name() == name)
            return *i;
    throw ReportError(QStringLiteral("%1: no item named %2").arg(name_, name));
}

namespace {
template <class T>
T &typed(const Band &band, const QString &name)
{
    // item() has already thrown for an unknown name, so a null result here means that the item
    // exists but has another type.
    auto *t = dynamic_cast<T *>(&band.item(name));
    if (!t)
        throw ReportError(QStringLiteral("%1: item %2 is of another kind").arg(band.name(), name));
    return *t;
}
} // namespace

TextItem &Band::text(const QString &name) const { return typed<TextItem>(*this, name); }
ShapeItem &Band::shape(const QString &name) const { return typed<ShapeItem>(*this, name); }
BarcodeItem &Band::barcode(const QString &name) const { return typed<BarcodeItem>(*this, name); }
ImageItem &Band::image(const QString &name) const { return typed<ImageItem>(*this, name); }

Band &Band::addChild(const QString &name, double height)
{
    // The new band is returned, not this one: calling addChild() on the result nests a level
    // deeper, while calling it again on this band adds a sibling.
    children_.push_back(std::unique_ptr<Band>(new Band(report_, BandKind::Child, name, this)));
    children_.back()->setHeight(height);
    return *children_.back();
}

// ---- Groups, sub-details, totals ----

Group &Group::setKeyField(const QString &field)
{
    // The field name is captured by value because the key function runs during layout, long after
    // this call has returned.
    key_ = [field](const ReportContext &c) { return c.value(field); };
    return *this;
}

Band &Group::header()
{
    // Asking for the header creates it, and hasHeader() is true from then on. Code that only wants
    // to know whether there is one must call hasHeader() instead.
    if (!header_)
        header_.reset(new Band(report_, BandKind::GroupHeader, name_ + QStringLiteral("Header")));
    return *header_;
}

Band &Group::footer()
{
    if (!footer_)
        footer_.reset(new Band(report_, BandKind::GroupFooter, name_ + QStringLiteral("Footer")));
    return *footer_;
}

// The main band exists from the start, unlike the header and footer. The source is not owned and
// must outlive its use by the report.
SubDetail::SubDetail(Report *report, const QString &name, RowSource *source)
    : report_(report), name_(name), source_(source), band_(new Band(report, BandKind::SubDetail, name))
{
}

SubDetail &SubDetail::setLink(const QString &masterFields, const QString &detailFields)
{
    // Fields pair up by position: "ID_A; ID_B" against "KEY_A;KEY_B" links ID_A to KEY_A and ID_B
    // to KEY_B, the space being trimmed below.
    masterFields_ = masterFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    detailFields_ = detailFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString &f : masterFields_)
        f = f.trimmed();
    for (QString &f : detailFields_)
        f = f.trimmed();
    if (masterFields_.size() != detailFields_.size())
        throw ReportError(QStringLiteral("%1: the link needs as many detail fields as master fields").arg(name_));
    return *this;
}

Band &SubDetail::header()
{
    if (!header_)
        header_.reset(new Band(report_, BandKind::SubDetailHeader, name_ + QStringLiteral("Header")));
    return *header_;
}

Band &SubDetail::footer()
{
    if (!footer_)
        footer_.reset(new Band(report_, BandKind::SubDetailFooter, name_ + QStringLiteral("Footer")));
    return *footer_;
}

// ---- Report ----

Report::Report() : defaultFont_(QStringLiteral("Arial"), 8) {}
Report::~Report() = default;

void Report::setSource(std::unique_ptr<RowSource> source)
{
    // This destroys a source the report owned before, so items or sub-details must not go on
    // pointing to that one. The plain pointer overload leaves the owned source alive.
    ownedSource_ = std::move(source);
    source_ = ownedSource_.get();
}

Band &Report::band(std::unique_ptr<Band> &slot, BandKind kind, const QString &name)
{
    // Kind and name matter only on the first call; later calls return the band as it was set up.
    if (!slot)
        slot.reset(new Band(this, kind, name));
    return *slot;
}

Band &Report::titleBand() { return band(titleBand_, BandKind::Title, QStringLiteral("Title")); }
Band &Report::pageHeader() { return band(pageHeader_, BandKind::PageHeader, QStringLiteral("PageHeader")); }
Band &Report::columnHeader() { return band(columnHeader_, BandKind::ColumnHeader, QStringLiteral("ColumnHeader")); }
Band &Report::detail() { return band(detail_, BandKind::Detail, QStringLiteral("Detail")); }
Band &Report::summary() { return band(summary_, BandKind::Summary, QStringLiteral("Summary")); }
Band &Report::pageFooter() { return band(pageFooter_, BandKind::PageFooter, QStringLiteral("PageFooter")); }

Group &Report::addGroup(const QString &name)
{
    groups_.push_back(std::unique_ptr<Group>(new Group(this, name)));
    return *groups_.back();
}

Group &Report::group(const QString &name) const
{
    for (const auto &g : groups_)
        if (g->name() == name)
            return *g;
    throw ReportError(QStringLiteral("No report group named %1").arg(name));
}

SubDetail &Report::addSubDetail(const QString &name, RowSource *source)
{
    subDetails_.push_back(std::unique_ptr<SubDetail>(new SubDetail(this, name, source)));
    return *subDetails_.back();
}

Total &Report::newTotal(const QString &name, TotalScope scope, Group *group)
{
    // Checked before anything is stored, so a refused total leaves the list as it was.
    if (scope == TotalScope::Group && !group)
        throw ReportError(QStringLiteral("Total %1: a group total needs its group").arg(name));
    // The callers fill in what is totalled: a field, an expression or the count flag. The band
    // stays null, which stands for the detail band until setBand() is called.
    totals_.push_back(std::unique_ptr<Total>(new Total(name)));
    Total &t = *totals_.back();
    t.scope_ = scope;
    t.group_ = group;
    return t;
}

Total &Report::addSum(const QString &name, const QString &field, TotalScope scope, Group *group)
{
    Total &t = newTotal(name, scope, group);
    t.field_ = field;
    return t;
}

Total &Report::addSum(const QString &name, Expression value, TotalScope scope, Group *group)
{
    Total &t = newTotal(name, scope, group);
    t.expression_ = std::move(value);
    return t;
}

Total &Report::addCount(const QString &name, TotalScope scope, Group *group)
{
    Total &t = newTotal(name, scope, group);
    t.isCount_ = true;
    return t;
}

Total &Report::total(const QString &name) const
{
    // With two totals of the same name, the first one added is returned.
    for (const auto &t : totals_)
        if (t->name() == name)
            return *t;
    throw ReportError(QStringLiteral("No report total named %1").arg(name));
}

} // namespace vx::report
