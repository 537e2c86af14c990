#pragma once
// The laid-out report: pages of positioned items, in millimetres from the paper's top-left
// corner. Tests read it directly; the outputs (preview, printer, PDF) only paint it.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace vx::report {

enum FrameSide : quint8 { FrameNone = 0, FrameLeft = 1, FrameTop = 2, FrameRight = 4, FrameBottom = 8,
                          FrameAll = 15 };

// The band a report item belongs to, as far as the spreadsheet export needs it.
enum class ItemBand : quint8 { Other, PageHeader, ColumnHeader, Detail };

// What a page item looks like. One style is shared by every page item a report item
// produces, so a page of a thousand texts holds a thousand pointers, not a thousand fonts.
struct ItemStyle {
    QString name;                 // the report item's name
    ItemBand band = ItemBand::Other;
    QString displayFormat;        // the text item's number or date pattern
    QFont font;
    QColor colour = Qt::black;    // text, line or frame colour
    QColor fill;                  // background; invalid for none
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    double penWidth = 0.2;        // mm, lines, boxes and frames
    Qt::PenStyle penStyle = Qt::SolidLine;
    double radius = 0;            // mm, rounded boxes
    QImage image;                 // images
    mutable double lineHeight = 0; // mm, filled when a text is first measured
};

struct PageItem {
    enum class Kind : quint8 { Text, Line, Box, RoundedBox, Ellipse, Image, Bar };

    Kind kind = Kind::Text;
    quint8 frame = FrameNone; // text: framed sides
    qint16 rotation = 0;      // text: 0, 90 or 270 degrees counter-clockwise
    // Text, box, image, bar: the area. Line: from topLeft() to bottomRight().
    QRectF rect;
    // Text: the laid-out lines joined by '\n' (the layout decided the wrapping).
    QString text;
    std::shared_ptr<const ItemStyle> style;

    const QString &name() const;
    QStringList lines() const { return text.split(QLatin1Char('\n')); }
};

struct Page {
    int index = 0;  // 0-based position in the report
    int number = 1; // printed page number (the report may start from any number)
    QSizeF size;    // mm, as oriented
    std::vector<PageItem> items;

    // Items produced by the report item of that name, in the order they were placed.
    std::vector<const PageItem *> find(const QString &name) const;
    const PageItem *item(const QString &name) const; // the first one, or nullptr
    QStringList texts(const QString &name) const;
    QString text(const QString &name) const;          // of the first one, empty if none
};

// Receives pages as the layout finishes them.
class PageSink {
public:
    virtual ~PageSink() = default;
    virtual void addPage(Page &&page) = 0;
};

// Keeps every page: for tests and the preview.
class PageModel : public PageSink {
public:
    void addPage(Page &&page) override { pages_.push_back(std::move(page)); }

    int pageCount() const { return int(pages_.size()); }
    const Page &page(int index) const { return pages_.at(std::size_t(index)); }
    const std::vector<Page> &pages() const { return pages_; }
    QString title() const { return title_; }
    void setTitle(const QString &title) { title_ = title; }

private:
    std::vector<Page> pages_;
    QString title_;
};

// Counts pages and drops them: the first pass of a report that prints its page count.
class PageCounter : public PageSink {
public:
    void addPage(Page &&) override { ++count_; }
    int count() const { return count_; }

private:
    int count_ = 0;
};

} // namespace vx::report
