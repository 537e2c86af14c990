// The layout engine: walks the main rows once per pass, places bands top to bottom and
// hands each finished page to a sink. A report that prints its page count runs two
// passes; the first only counts pages and keeps none of them.

#include "platform/report/Report.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTextLayout>

#include <algorithm>
#include <optional>

namespace vx::report {

namespace {

// Slack in millimetres for rounding in summed heights, so a band that exactly fills the page is
// not pushed to the next one.
constexpr double kEpsilon = 1e-6;

// Texts are measured at a high resolution so that hinting does not shift line breaks
// between the layout and the printer.
class TextMeasurer {
public:
    // Nothing is drawn on this small image; it only lends its resolution to the font metrics.
    TextMeasurer() : device_(8, 8, QImage::Format_ARGB32)
    {
        // 1200 / 0.0254 is 47244.09, which rounds to 47244 dots per metre.
        const int dotsPerMetre = int(kDpi / 0.0254 + 0.5);
        device_.setDotsPerMeterX(dotsPerMetre);
        device_.setDotsPerMeterY(dotsPerMetre);
    }

    double lineHeight(const ItemStyle &style)
    {
        // The height is cached in the style itself, and zero or less means not measured yet. Code
        // that changes the font of a measured style has to clear the height too.
        if (style.lineHeight <= 0)
            style.lineHeight = QFontMetricsF(style.font, &device_).lineSpacing() * kMmPerPx;
        return style.lineHeight;
    }

    double width(const QString &text, const QFont &font)
    {
        useFont(font);
        return metrics_->horizontalAdvance(text) * kMmPerPx;
    }

    // The lines of text within widthMm, broken at word boundaries (inside a word only when
    // the word alone is wider than the line).
    QStringList wrap(const QString &text, const QFont &font, double widthMm)
    {
        const double width = widthMm / kMmPerPx;
        useFont(font);
        // A single line that fits skips the layout work and keeps its trailing spaces.
        if (!text.contains(QLatin1Char('\n')) && metrics_->horizontalAdvance(text) <= width)
            return {text};
        QString prepared = text;
        // QTextLayout breaks at a line separator but not at a plain newline.
        prepared.replace(QLatin1Char('\n'), QChar::LineSeparator);
        QTextLayout layout(prepared, font, &device_);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        QStringList lines;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width must be set before the line's range is read, because it decides where the
            // line ends.
            line.setLineWidth(width);
            QString segment = prepared.mid(line.textStart(), line.textLength());
            // The separator must go because emitText joins the lines with newlines again; left in,
            // it would add a second break.
            while (!segment.isEmpty() && (segment.back().isSpace() || segment.back() == QChar::LineSeparator))
                segment.chop(1);
            lines.append(segment);
        }
        layout.endLayout();
        if (lines.isEmpty())
            lines.append(QString());
        return lines;
    }

private:
    void useFont(const QFont &font)
    {
        // metrics_ belongs to lastFont_, so both change together. Runs of text in one font reuse
        // the metrics.
        if (!lastFont_ || *lastFont_ != font) {
            lastFont_ = font;
            metrics_.emplace(font, &device_);
        }
    }

    static constexpr double kDpi = 1200;
    static constexpr double kMmPerPx = 25.4 / kDpi;
    QImage device_;
    std::optional<QFont> lastFont_;
    std::optional<QFontMetricsF> metrics_;
};

TextMeasurer &measurer()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        throw ReportError(QStringLiteral("Laying out a report needs a QGuiApplication (fonts)"));
    // Built on first use, after the application check. It changes its cached font as it works, so
    // layout belongs on one thread at a time.
    static TextMeasurer m;
    return m;
}

} // namespace

double textWidth(const QString &text, const QFont &font)
{
    return measurer().width(text, font);
}

std::vector<const PageItem *> textsWiderThanTheirBox(const Page &page)
{
    // The pointers refer into page.items and hold only while that vector is unchanged.
    std::vector<const PageItem *> cut;
    for (const PageItem &item : page.items) {
        if (item.kind != PageItem::Kind::Text || item.rotation != 0 || !item.style)
            continue;
        const QStringList lines = item.lines();
        // Each line is measured by itself, and an excess of up to 0.05 mm is tolerated.
        if (std::any_of(lines.cbegin(), lines.cend(),
                        [&](const QString &line) { return textWidth(line, item.style->font) > item.rect.width() + 0.05; }))
            cut.push_back(&item);
    }
    return cut;
}

double lineHeight(const QFont &font)
{
    ItemStyle style;
    style.font = font;
    return measurer().lineHeight(style);
}

namespace {

// Compares group keys and master-detail links. If either side is a Decimal, both are compared as
// numbers, and this comes before the null rule. Otherwise null matches only null, and equal texts
// match across types, so the integer 5 equals the string "5".
bool sameKey(const QVariant &a, const QVariant &b)
{
    const QMetaType dec = QMetaType::fromType<Decimal>();
    if (a.metaType() == dec || b.metaType() == dec)
        return toDecimal(a) == toDecimal(b);
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a == b || a.toString() == b.toString();
}

// Body bands are the ones that use up a page: they clear fresh_ and may ask for a page break.
// Titles and page or column headers do neither, so a page holding only those still counts as
// fresh.
bool isBody(BandKind k)
{
    return k != BandKind::PageHeader && k != BandKind::PageFooter && k != BandKind::Title
           && k != BandKind::ColumnHeader;
}

} // namespace

// Performs one pass over the report. run() walks the rows and opens and closes groups; printBand()
// measures a band, breaks the page if needed and places the items on page_, which finishPage()
// hands to the sink. The page index, record number and open groups are not reset by run(), so each
// pass needs a new engine. Totals live in the Report and are shared, so passes must run one after
// another.
class LayoutEngine {
public:
    LayoutEngine(Report &report, PageSink &sink, bool counting, int pageCount)
        : r_(report), sink_(sink), counting_(counting), pageCount_(pageCount)
    {
    }

    int run();

    int pageNumber() const { return r_.firstPageNumber_ + pageIndex_; }
    int pageCount() const { return pageCount_; }
    bool counting() const { return counting_; }
    int recordNumber() const { return recordNumber_; }

private:
    // Items of a band measured for its current row, relative to the band's top-left corner.
    struct Measured {
        std::vector<PageItem> items;
        double height = 0;
    };

    // Holds pointers and no copied values, so a context made before a page break reports the new
    // page number afterwards.
    ReportContext context(const Band *band, RowSource *source) const
    {
        ReportContext c;
        c.report_ = &r_;
        c.engine_ = this;
        c.source_ = source;
        c.band_ = band;
        return c;
    }

    bool printBand(Band &band, RowSource *source, bool allowBreak = true,
                   std::optional<double> fixedTop = std::nullopt);
    Measured measure(Band &band, const ReportContext &c);
    void emitText(TextItem &item, const ReportContext &c, QRectF rect, std::vector<PageItem> &out,
                  double &grow);
    void emitShape(const ShapeItem &item, QRectF rect, std::vector<PageItem> &out);
    void emitImage(ImageItem &item, const ReportContext &c, QRectF rect, std::vector<PageItem> &out);
    void emitBarcode(BarcodeItem &item, const ReportContext &c, QRectF rect, std::vector<PageItem> &out);
    QString valueText(const ReportItem &item, const ReportContext &c) const;
    void place(Measured &m, double top);
    void accumulate(const Band &band, const ReportContext &c);

    void startPage();
    void finishPage(bool last);
    void newPage();
    std::vector<QVariant> groupKeys(RowSource *source) const;
    void openGroups(std::size_t from, bool firstRow);
    void closeGroups(std::size_t downTo);
    void printDetail();
    void printSubDetail(SubDetail &sd);
    RowSource *main() const { return r_.source_; }

    Report &r_;
    PageSink &sink_;
    bool counting_;
    int pageCount_;
    Page page_;
    // Starts at -1 because startPage() increments it first.
    int pageIndex_ = -1;
    // Top of the next band, in millimetres from the top edge of the paper.
    double y_ = 0;
    // Lowest position open to flowing bands; the page footer's height is already taken off.
    double bottom_ = 0;
    // True while no body band has been placed below the page's headers. It blocks page breaks,
    // which would otherwise leave an empty page before a band taller than the page.
    bool fresh_ = true;
    int recordNumber_ = 0;
    // How many groups, counted from the outermost, are open; startPage() repeats headers for
    // these.
    std::size_t openGroups_ = 0;
};

// ---- Context ----

RowSource *ReportContext::mainSource() const { return report_->source(); }

QVariant ReportContext::value(const QString &field) const
{
    if (!source_)
        throw ReportError(QStringLiteral("Field '%1': the report has no rows").arg(field));
    return source_->value(field);
}

QString ReportContext::text(const QString &field) const
{
    if (!source_)
        throw ReportError(QStringLiteral("Field '%1': the report has no rows").arg(field));
    return source_->text(field);
}

int ReportContext::pageNumber() const { return engine_->pageNumber(); }
int ReportContext::pageCount() const { return engine_->pageCount(); }
int ReportContext::lastPageNumber() const
{
    // With first page number 5 and three pages the last is 5 + 3 - 1 = 7. It is 0 while the count
    // is unknown.
    return engine_->pageCount() ? report_->firstPageNumber() + engine_->pageCount() - 1 : 0;
}
bool ReportContext::countingPass() const { return engine_->counting(); }
int ReportContext::recordNumber() const { return engine_->recordNumber(); }
Decimal ReportContext::total(const QString &name) const { return report_->total(name).value(); }
qint64 ReportContext::count(const QString &name) const { return report_->total(name).count(); }

// ---- Passes ----

int Report::layout(PageSink &sink)
{
    int count = 0;
    // The count is right only if the second pass breaks pages as the first did, so event handlers
    // should not change heights between the passes.
    if (needsPageCount_) {
        PageCounter counter;
        LayoutEngine(*this, counter, true, 0).run();
        count = counter.count();
    }
    return LayoutEngine(*this, sink, false, count).run();
}

PageModel Report::layout()
{
    PageModel model;
    model.setTitle(title_);
    layout(model);
    return model;
}

int Report::countPages()
{
    PageCounter counter;
    LayoutEngine(*this, counter, true, 0).run();
    return counter.count();
}

int LayoutEngine::run()
{
    // The totals are left over from any earlier pass, so each pass starts them at zero.
    for (auto &t : r_.totals_) {
        t->sum_ = Decimal();
        t->count_ = 0;
    }
    // Runs before the main source is read, so a source set by the handler takes effect in this
    // pass.
    if (r_.beforePrint)
        r_.beforePrint(r_, counting_);
    RowSource *src = main();
    const bool hasRows = src && !src->isEmpty();
    // Nothing reaches the sink here, not even an empty page. With printIfEmpty_ set, the page
    // headers, title and summary still print without rows.
    if (!hasRows && !r_.printIfEmpty_)
        return 0;
    startPage();
    if (hasRows) {
        const std::size_t n = r_.groups_.size();
        src->first();
        std::vector<QVariant> keys = groupKeys(src);
        // Level 0 opens all groups for the first row.
        std::size_t changed = 0;
        bool firstRow = true;
        for (;;) {
            openGroups(changed, firstRow);
            ++recordNumber_;
            printDetail();
            src->next();
            if (src->eof()) {
                // At the end the last row stays current: footers read its values.
                closeGroups(0);
                break;
            }
            std::vector<QVariant> nextKeys = groupKeys(src);
            // Finds the outermost group whose key changed; n means none did. With three groups and
            // a change at index 1, groups 2 and 1 close and then open again, even if the key of
            // group 2 stayed the same.
            std::size_t level = n;
            for (std::size_t i = 0; i < n; ++i)
                if (!sameKey(keys[i], nextKeys[i])) {
                    level = i;
                    break;
                }
            if (level < n) {
                // Footers print with the values of the group's last row.
                src->prior();
                closeGroups(level);
                // Returns to the row whose keys were already read into nextKeys, so the source's
                // prior() and next() must undo each other exactly.
                src->next();
            }
            keys = std::move(nextKeys);
            changed = level;
            firstRow = false;
        }
    }
    if (r_.summary_)
        printBand(*r_.summary_, src);
    finishPage(true);
    return pageIndex_ + 1;
}

std::vector<QVariant> LayoutEngine::groupKeys(RowSource *source) const
{
    std::vector<QVariant> keys;
    keys.reserve(r_.groups_.size());
    for (const auto &g : r_.groups_) {
        if (!g->key_)
            throw ReportError(QStringLiteral("Group %1 has no key").arg(g->name()));
        keys.push_back(g->key_(context(nullptr, source)));
    }
    return keys;
}

void LayoutEngine::openGroups(std::size_t from, bool firstRow)
{
    const std::size_t n = r_.groups_.size();
    if (from >= n)
        return;
    // Totals of outer groups keep running; only those of the groups about to open are cleared.
    // This happens after the old footers have printed and before the new headers do.
    for (auto &t : r_.totals_)
        if (t->scope_ == TotalScope::Group)
            for (std::size_t i = from; i < n; ++i)
                if (t->group_ == r_.groups_[i].get()) {
                    t->sum_ = Decimal();
                    t->count_ = 0;
                }
    bool breakPage = false;
    double needed = 0;
    // Adds up the design heights of the opening headers. With headers of 10 and 8 and a detail of
    // 6, 24 mm are needed; at y_ 260 and bottom_ 280 the group moves on, since 284 > 280. Growth
    // of texts is not foreseen here.
    for (std::size_t i = from; i < n; ++i) {
        Group &g = *r_.groups_[i];
        if (g.newPage_ && !firstRow)
            breakPage = true;
        if (g.header_ && g.header_->isEnabled())
            needed += g.header_->height();
    }
    // A group starting near the foot of a page moves to the next one with its header.
    if (r_.detail_ && r_.detail_->isEnabled())
        needed += r_.detail_->height();
    // On a fresh page a break would only leave a blank page, even for a group that asks for a new
    // one.
    if (!fresh_ && (breakPage || y_ + needed > bottom_ + kEpsilon))
        newPage();
    openGroups_ = from;
    for (std::size_t i = from; i < n; ++i) {
        openGroups_ = i + 1;
        if (r_.groups_[i]->header_)
            printBand(*r_.groups_[i]->header_, main());
    }
}

void LayoutEngine::closeGroups(std::size_t downTo)
{
    // Counts down from the innermost group: with three groups and downTo 1 it closes 2, then 1.
    for (std::size_t i = r_.groups_.size(); i-- > downTo;) {
        // Lowered before the footer prints, so a page break caused by the footer does not repeat
        // the header of the group being closed.
        openGroups_ = i;
        if (r_.groups_[i]->footer_)
            printBand(*r_.groups_[i]->footer_, main());
    }
}

void LayoutEngine::printDetail()
{
    if (r_.detail_)
        printBand(*r_.detail_, main());
    for (auto &sd : r_.subDetails_)
        printSubDetail(*sd);
}

void LayoutEngine::printSubDetail(SubDetail &sd)
{
    // Runs before the source is read, so the handler can load or replace the detail rows for the
    // current master row.
    if (sd.onMasterRow)
        sd.onMasterRow(context(nullptr, main()));
    RowSource *d = sd.source_;
    if (!d || d->isEmpty())
        return;
    bool any = false;
    // Scans the whole detail source for each master row, so the rows need no sorting by the link
    // fields. Without link fields every row matches. detailFields_ must have an entry for each one
    // in masterFields_.
    for (d->first(); !d->eof(); d->next()) {
        bool match = true;
        for (int i = 0; i < sd.masterFields_.size() && match; ++i)
            match = sameKey(main()->value(sd.masterFields_[i]), d->value(sd.detailFields_[i]));
        if (!match)
            continue;
        // The header waits for the first matching row, so a master row without details prints
        // neither header nor footer.
        if (!any && sd.header_)
            printBand(*sd.header_, d);
        any = true;
        printBand(*sd.band_, d);
    }
    if (any && sd.footer_)
        printBand(*sd.footer_, d);
}

// ---- Pages ----

void LayoutEngine::startPage()
{
    ++pageIndex_;
    page_ = Page();
    page_.index = pageIndex_;
    page_.number = pageNumber();
    page_.size = r_.page_.pageSize();
    y_ = r_.page_.margins.top();
    bottom_ = page_.size.height() - r_.page_.margins.bottom();
    // The space is kept even if the last page omits the footer, because it is not yet known which
    // page is last. With 297 mm paper, a 10 mm margin and a 12 mm footer, bottom_ is 275.
    if (r_.pageFooter_ && r_.pageFooter_->isEnabled())
        bottom_ -= r_.pageFooter_->height();
    // The previous page's footer has already printed, so its totals can go.
    for (auto &t : r_.totals_)
        if (t->scope_ == TotalScope::Page) {
            t->sum_ = Decimal();
            t->count_ = 0;
        }
    // Breaks are off for bands printed here, because a break would call startPage() again from
    // within itself.
    if (r_.pageHeader_ && (pageIndex_ > 0 || r_.pageHeader_->printOnFirstPage()))
        printBand(*r_.pageHeader_, main(), false);
    if (pageIndex_ == 0 && r_.titleBand_)
        printBand(*r_.titleBand_, main(), false);
    if (r_.columnHeader_)
        printBand(*r_.columnHeader_, main(), false);
    // The first page has no group to continue; later pages repeat the headers of groups still
    // open, outermost first.
    if (pageIndex_ > 0)
        for (std::size_t i = 0; i < openGroups_; ++i) {
            Group &g = *r_.groups_[i];
            if (g.repeatHeader_ && g.header_)
                printBand(*g.header_, main(), false);
        }
    // Must come last: repeated group headers are body bands and have just cleared the flag.
    fresh_ = true;
}

void LayoutEngine::finishPage(bool last)
{
    Band *footer = r_.pageFooter_.get();
    // Placed from the bottom margin upwards, independently of y_, so the footer stays put on a
    // half-filled page.
    if (footer && (!last || footer->printOnLastPage()))
        printBand(*footer, main(), false,
                  page_.size.height() - r_.page_.margins.bottom() - footer->height());
    sink_.addPage(std::move(page_));
    // A moved-from page has unspecified contents, so it is replaced.
    page_ = Page();
}

void LayoutEngine::newPage()
{
    finishPage(false);
    startPage();
}

// ---- Bands ----

bool LayoutEngine::printBand(Band &band, RowSource *source, bool allowBreak, std::optional<double> fixedTop)
{
    if (!band.isEnabled())
        return false;
    const ReportContext c = context(&band, source);
    // A band refused here or by beforePrint is left out entirely: its children are not printed,
    // its totals do not count it and afterPrint does not run.
    if (band.printWhen && !band.printWhen(c))
        return false;
    BandEvent event{band, c};
    if (band.beforePrint) {
        band.beforePrint(event);
        if (!event.print)
            return false;
    }
    const bool body = isBody(band.kind());
    // Comes after beforePrint, so a skipped band does not force a page, and before measuring, so
    // page numbers are already right.
    if (allowBreak && body && band.newPageBefore() && !fresh_)
        newPage();
    Measured m = measure(band, c);
    // Tried once. If the band still does not fit on the new page it prints there anyway and runs
    // past the bottom.
    if (allowBreak && !fixedTop && !fresh_ && y_ + m.height > bottom_ + kEpsilon) {
        newPage();
        m = measure(band, c); // texts that show the page number see the new page
    }
    const double top = fixedTop ? *fixedTop : y_;
    place(m, top);
    if (!fixedTop)
        y_ += m.height;
    if (body)
        fresh_ = false;
    // Follows measuring, so a total shown inside the band it counts does not yet include the
    // current row. It also follows any page break, so a page total counts the row on the page
    // where it landed.
    accumulate(band, c);
    if (band.afterPrint)
        band.afterPrint(event);
    // Children come straight after the parent with the same row, and each may break to a new page
    // when the parent could. A page footer's children are not printed.
    if (band.kind() != BandKind::PageFooter)
        for (auto &child : band.children_)
            printBand(*child, source, allowBreak);
    return true;
}

void LayoutEngine::accumulate(const Band &band, const ReportContext &c)
{
    for (auto &t : r_.totals_) {
        // A total without a band of its own counts detail bands. Only bands that really printed
        // arrive here.
        const Band *counted = t->band_ ? t->band_ : r_.detail_.get();
        if (counted != &band)
            continue;
        ++t->count_;
        if (t->isCount_)
            continue;
        // An expression takes precedence over the field name.
        t->sum_ += t->expression_ ? toDecimal(t->expression_(c)) : toDecimal(c.value(t->field_));
    }
}

// Builds the page items at their design positions, then moves and stretches them for texts that
// grew. Nothing is put on the page yet, so printBand() can discard the result and measure again
// after a page break.
LayoutEngine::Measured LayoutEngine::measure(Band &band, const ReportContext &c)
{
    struct Entry {
        ReportItem *item;
        std::size_t first; // its page items in `out`
        // One past the end. A barcode can yield many page items and an empty image none, so the
        // range may be long or empty.
        std::size_t last;
        double grow = 0;
        double shift = 0;
    };
    Measured m;
    std::vector<Entry> entries;
    entries.reserve(band.items_.size());
    for (auto &ptr : band.items_) {
        ReportItem &item = *ptr;
        // Hidden items get no entry, so they neither grow the band nor push other items.
        if (!item.isVisible())
            continue;
        Entry e{&item, m.items.size(), 0};
        const QRectF rect = item.geometry();
        switch (item.type()) {
        case ReportItem::Type::Text:
            emitText(static_cast<TextItem &>(item), c, rect, m.items, e.grow);
            break;
        case ReportItem::Type::Shape:
            emitShape(static_cast<ShapeItem &>(item), rect, m.items);
            break;
        case ReportItem::Type::Image:
            emitImage(static_cast<ImageItem &>(item), c, rect, m.items);
            break;
        case ReportItem::Type::Barcode:
            emitBarcode(static_cast<BarcodeItem &>(item), c, rect, m.items);
            break;
        }
        e.last = m.items.size();
        entries.push_back(e);
    }

    // Growing items push down what lies below them, in cascade from the top.
    double bandGrowth = 0;
    bool anyGrowth = false;
    for (const Entry &e : entries)
        anyGrowth = anyGrowth || e.grow > kEpsilon;
    if (anyGrowth) {
        std::vector<std::size_t> order(entries.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        // Working from the top down means the shift of anything above is final before it is used.
        // Items with equal tops keep their order.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return entries[a].item->geometry().top() < entries[b].item->geometry().top();
        });
        for (std::size_t oi = 0; oi < order.size(); ++oi) {
            Entry &e = entries[order[oi]];
            const double top = e.item->geometry().top();
            for (std::size_t oj = 0; oj < oi; ++oj) {
                const Entry &above = entries[order[oj]];
                // Suppose A at 0-5 grows by 4, B at 5-10 grows by 3 and C starts at 10. B shifts
                // by 4, and C takes the larger of 0 + 4 and 4 + 3, so it shifts by 7, which is
                // also the band's growth. Items beside a growing one stay where they are.
                if (above.grow > kEpsilon && above.item->geometry().bottom() <= top + kEpsilon)
                    e.shift = std::max(e.shift, above.shift + above.grow);
            }
            bandGrowth = std::max(bandGrowth, e.shift + e.grow);
        }
        for (const Entry &e : entries)
            if (e.shift > 0)
                for (std::size_t k = e.first; k < e.last; ++k)
                    m.items[k].rect.translate(0, e.shift);
    }
    // A stretching item that already moved down gets only the rest: with a growth of 7 and a shift
    // of 4 its bottom drops 3 more.
    for (const Entry &e : entries)
        if (e.item->stretchesWithBand() && bandGrowth - e.shift > kEpsilon)
            for (std::size_t k = e.first; k < e.last; ++k)
                m.items[k].rect.setBottom(m.items[k].rect.bottom() + bandGrowth - e.shift);
    m.height = band.height() + bandGrowth;
    return m;
}

QString LayoutEngine::valueText(const ReportItem &item, const ReportContext &c) const
{
    switch (item.valueKind()) {
    case ReportItem::ValueKind::Fixed:
        return item.text_;
    case ReportItem::ValueKind::Field: {
        // The item's own source wins over the row source of the band, so a band can show fields of
        // another source.
        RowSource *src = item.fieldSource_ ? item.fieldSource_ : c.source();
        if (!src)
            throw ReportError(QStringLiteral("%1: the report has no rows").arg(item.name()));
        // Without a format the source supplies its display text; with one, the raw value is
        // formatted here.
        return item.format_.isEmpty() ? src->text(item.field_) : formatValue(src->value(item.field_), item.format_);
    }
    case ReportItem::ValueKind::Expression: {
        const QVariant v = item.expression_ ? item.expression_(c) : QVariant();
        return formatValue(v, item.format_);
    }
    case ReportItem::ValueKind::Total: {
        const Total &t = r_.total(item.field_);
        // Shows the total as it stands now, so the place where the band prints decides which rows
        // are in it.
        return t.isCount_ ? formatValue(QVariant(t.count()), item.format_)
                          : formatValue(QVariant::fromValue(t.value()), item.format_);
    }
    case ReportItem::ValueKind::PageNumber: {
        // "%1 / %3" on page 2 of 9 gives "2 / 9". "%2" is the number of the last page, which
        // differs from the page count when numbering does not start at 1.
        QString s = item.text_;
        s.replace(QLatin1String("%1"), QString::number(c.pageNumber()));
        s.replace(QLatin1String("%2"), QString::number(c.lastPageNumber()));
        s.replace(QLatin1String("%3"), QString::number(c.pageCount()));
        return s;
    }
    }
    return {};
}

void LayoutEngine::emitText(TextItem &item, const ReportContext &c, QRectF rect, std::vector<PageItem> &out,
                            double &grow)
{
    PageItem p;
    p.kind = PageItem::Kind::Text;
    p.frame = item.frame_;
    p.rotation = qint16(item.rotation());
    p.style = item.style_;
    QString text = valueText(item, c);
    const bool upright = item.rotation() == 0;
    if (item.wordWrap() || item.autoStretch() || text.contains(QLatin1Char('\n'))) {
        TextMeasurer &tm = measurer();
        // Rotated text runs along the height of the box, so that is its line width.
        const double width = upright ? rect.width() : rect.height();
        const QStringList lines = item.wordWrap() ? tm.wrap(text, item.style().font, width)
                                                  : text.split(QLatin1Char('\n'));
        const double needed = lines.size() * tm.lineHeight(item.style());
        text = lines.join(QLatin1Char('\n'));
        // Three lines of 4.2 mm in a 5 mm box need 12.6, so the box grows by 7.6. Rotated text is
        // wrapped but does not grow.
        if (upright && item.autoStretch() && needed > rect.height() + kEpsilon) {
            grow = needed - rect.height();
            rect.setHeight(needed);
        }
    }
    p.rect = rect;
    p.text = std::move(text);
    out.push_back(std::move(p));
}

void LayoutEngine::emitShape(const ShapeItem &item, QRectF rect, std::vector<PageItem> &out)
{
    PageItem p;
    p.style = item.style_;
    switch (item.shape()) {
    case Shape::HorizontalLine:
        p.kind = PageItem::Kind::Line;
        // For lines the rectangle holds two end points, not an area, so its height or width can be
        // zero.
        p.rect = QRectF(QPointF(rect.left(), rect.center().y()), QPointF(rect.right(), rect.center().y()));
        break;
    case Shape::VerticalLine:
        p.kind = PageItem::Kind::Line;
        p.rect = QRectF(QPointF(rect.center().x(), rect.top()), QPointF(rect.center().x(), rect.bottom()));
        break;
    case Shape::Diagonal:
        p.kind = PageItem::Kind::Line;
        p.rect = rect;
        break;
    case Shape::Box:
        p.kind = PageItem::Kind::Box;
        p.rect = rect;
        break;
    case Shape::RoundedBox:
        p.kind = PageItem::Kind::RoundedBox;
        p.rect = rect;
        break;
    case Shape::Ellipse:
        p.kind = PageItem::Kind::Ellipse;
        p.rect = rect;
        break;
    }
    out.push_back(std::move(p));
}

void LayoutEngine::emitImage(ImageItem &item, const ReportContext &c, QRectF rect, std::vector<PageItem> &out)
{
    std::shared_ptr<const ItemStyle> style = item.style_;
    if (item.valueKind() == ReportItem::ValueKind::Field) {
        RowSource *src = item.fieldSource_ ? item.fieldSource_ : c.source();
        if (!src)
            throw ReportError(QStringLiteral("%1: the report has no rows").arg(item.name()));
        const QVariant v = src->value(item.field_);
        // The style is shared, so the row's image goes into a copy; writing to the original would
        // change items already on earlier pages.
        auto own = std::make_shared<ItemStyle>(*item.style_);
        // Cleared first, so a null or unreadable value leaves no image and the item is dropped
        // below instead of showing the design image.
        own->image = QImage();
        if (v.isValid() && !v.isNull())
            own->image.loadFromData(v.toByteArray());
        style = std::move(own);
    }
    const QImage &image = style->image;
    if (image.isNull())
        return;
    if (item.scaling() == ImageItem::Scaling::KeepAspect && image.width() > 0 && image.height() > 0) {
        QSizeF size(image.width(), image.height());
        // An image of 200 x 100 pixels in a 40 x 40 mm box becomes 40 x 20, then is centred with
        // 10 mm above and below.
        size.scale(rect.size(), Qt::KeepAspectRatio);
        rect = QRectF(rect.left() + (rect.width() - size.width()) / 2,
                      rect.top() + (rect.height() - size.height()) / 2, size.width(), size.height());
    } else if (item.scaling() == ImageItem::Scaling::None) {
        // At the image's own resolution (dots per metre), from the top-left corner.
        const double w = image.dotsPerMeterX() > 0 ? image.width() * 1000.0 / image.dotsPerMeterX()
                                                   : image.width() * 25.4 / 96;
        const double h = image.dotsPerMeterY() > 0 ? image.height() * 1000.0 / image.dotsPerMeterY()
                                                   : image.height() * 25.4 / 96;
        // The width and height are capped separately at the box, so a larger image is given the
        // box's size in that direction.
        rect.setSize(QSizeF(std::min(w, rect.width()), std::min(h, rect.height())));
    }
    PageItem p;
    p.kind = PageItem::Kind::Image;
    p.rect = rect;
    p.style = std::move(style);
    out.push_back(std::move(p));
}

void LayoutEngine::emitBarcode(BarcodeItem &item, const ReportContext &c, QRectF rect, std::vector<PageItem> &out)
{
    const QString data = valueText(item, c).trimmed();
    // An empty value prints nothing, while data that does not fit the symbology raises an error
    // from encodeBarcode.
    if (data.isEmpty())
        return;
    const BarcodeMatrix m = encodeBarcode(item.symbology(), data);
    if (m.columns <= 0 || m.rows <= 0)
        return;
    QRectF bars = rect;
    if (item.showText_) {
        // The text takes one line at the foot of the box and the bars get the rest, down to zero
        // height in a very low box.
        const double textHeight = measurer().lineHeight(item.style());
        bars.setHeight(std::max(0.0, rect.height() - textHeight));
        PageItem t;
        t.kind = PageItem::Kind::Text;
        t.rect = QRectF(rect.left(), bars.bottom(), rect.width(), textHeight);
        t.text = data;
        // A copy, because the centring must not reach other items that share the style.
        auto style = std::make_shared<ItemStyle>(*item.style_);
        style->alignment = Qt::AlignHCenter | Qt::AlignTop;
        t.style = std::move(style);
        out.push_back(std::move(t));
    }
    double module = item.moduleWidth() > 0 ? item.moduleWidth() : bars.width() / m.columns;
    double rowHeight = bars.height() / m.rows;
    if (m.twoDimensional) {
        // Modules of a two-dimensional code are square, so the tighter direction decides: 20 x 20
        // modules in a 40 x 30 mm box give 1.5 mm, not 2.
        if (item.moduleWidth() <= 0)
            module = std::min(bars.width() / m.columns, bars.height() / m.rows);
        rowHeight = module;
    }
    for (int r = 0; r < m.rows; ++r) {
        int c0 = 0;
        while (c0 < m.columns) {
            if (!m.dark(r, c0)) {
                ++c0;
                continue;
            }
            // Neighbouring dark modules become one bar, which avoids hairline gaps between them.
            // With 0.5 mm modules, dark-dark-light-dark gives a 1 mm bar at 0 and a 0.5 mm bar at
            // 1.5.
            int c1 = c0;
            while (c1 < m.columns && m.dark(r, c1))
                ++c1;
            PageItem b;
            b.kind = PageItem::Kind::Bar;
            b.rect = QRectF(bars.left() + c0 * module, bars.top() + r * rowHeight, (c1 - c0) * module, rowHeight);
            b.style = item.style_;
            out.push_back(std::move(b));
            c0 = c1;
        }
    }
}

void LayoutEngine::place(Measured &m, double top)
{
    const QPointF offset(r_.page_.margins.left(), top);
    const QRectF paper(QPointF(0, 0), page_.size);
    for (PageItem &p : m.items) {
        p.rect.translate(offset);
        // Lines are clamped by their end points because a rectangle without height or width counts
        // as empty and would be dropped by the clipping below.
        if (p.kind == PageItem::Kind::Line) {
            // Nothing is drawn outside the paper.
            const auto clampX = [&](double x) { return std::clamp(x, 0.0, paper.width()); };
            const auto clampY = [&](double y) { return std::clamp(y, 0.0, paper.height()); };
            p.rect = QRectF(QPointF(clampX(p.rect.left()), clampY(p.rect.top())),
                            QPointF(clampX(p.rect.right()), clampY(p.rect.bottom())));
            page_.items.push_back(std::move(p));
            continue;
        }
        // An item partly off the paper is cut to the visible part, and one wholly outside is left
        // out. Only the rectangle changes; a clipped text keeps its full string.
        if (!paper.contains(p.rect)) {
            const QRectF clipped = p.rect.intersected(paper);
            if (clipped.width() <= 0 || clipped.height() <= 0)
                continue;
            p.rect = clipped;
        }
        page_.items.push_back(std::move(p));
    }
}

} // namespace vx::report
