#pragma once
// A small writer of OpenDocument text files (.odt) for documents the user opens in his word
// processor: page margins, paragraphs of formatted runs, an inline JPEG kept inside the file, and
// tables with per-cell borders, fixed row heights and column widths taken from their content.
// The package is written with minizip ("mimetype" first and stored, the rest deflated).
// docs/formats.md.

#include <QByteArray>
#include <QColor>
#include <QString>

#include <vector>

namespace vx {

class OdtDocument {
public:
    enum class Align { Left, Center, Right };

    // A run of text; "\t" in it is a tab.
    struct Run {
        QString text;
        QString font = QStringLiteral("Arial");
        double size = 12; // points
        bool bold = false;
        bool underline = false;
        QColor color = Qt::black;
    };
    struct Paragraph {
        std::vector<Run> runs;
        Align align = Align::Left;
        double spaceBefore = 0, spaceAfter = 0; // points
        // An inline JPEG instead of text (its size in points).
        QByteArray jpeg;
        double imageWidth = 0, imageHeight = 0;
    };
    struct Cell {
        std::vector<Run> runs;
        Align align = Align::Left;
        bool borderLeft = false, borderRight = false, borderTop = false, borderBottom = false;
    };
    struct Table {
        int columns = 0;
        double rowHeight = 15; // points, exact
        std::vector<std::vector<Cell>> rows;
        // A new row of empty cells.
        std::vector<Cell> &addRow();
    };

    // Page margins in points.
    void setMargins(double left, double right, double top, double bottom);
    Paragraph &addParagraph();
    Paragraph &addParagraph(Paragraph paragraph);
    Table &addTable(int columns);
    // Every occurrence of the text in paragraphs and cells replaced (within one run).
    void replaceAll(const QString &text, const QString &with);

    // Writes the package; false with the reason in *error when the file cannot be written.
    bool save(const QString &path, QString *error = nullptr) const;

    // The parts as they go into the package (for the writer's own checks).
    QByteArray contentXml() const;
    QByteArray stylesXml() const;

private:
    struct Block {
        bool table = false;
        std::size_t index = 0;
    };
    double marginLeft_ = 72, marginRight_ = 72, marginTop_ = 72, marginBottom_ = 72;
    std::vector<Paragraph> paragraphs_;
    std::vector<Table> tables_;
    std::vector<Block> order_;
};

} // namespace vx
