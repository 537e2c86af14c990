#pragma once
// A grid of text cells not bound to any dataset. Coordinates are absolute, as the classic
// string grid counts them: with one fixed row and one fixed column, cell(0, c) is the title
// of column c and cell(r, 0) the title of row r; those titles stay in place while the other
// cells scroll. Up to two fixed rows (a column's title then shows both, one above the other)
// and one fixed column.
//
//   auto *sg = vx::named(new vx::StringGrid(5, 3), "sgParcelas");
//   sg->setCell(0, 1, "Vencimento");
//   sg->setEditable(true);
//   sg->setColumnEditMask(1, "!99/99/9999;1;_");

#include "platform/widgets/DBGrid.h"

#include <QString>
#include <QStringList>
#include <QTableView>

#include <functional>
#include <map>
#include <vector>

namespace vx {

class StringGridModel;

class StringGrid : public QTableView {
public:
    explicit StringGrid(int rows = 5, int columns = 5, QWidget *parent = nullptr);
    ~StringGrid() override;

    // Sizes, fixed rows and columns included. Growing adds empty cells; shrinking drops
    // the cells beyond the new size.
    int rowCount() const;
    void setRowCount(int rows);
    int columnCount() const;
    void setColumnCount(int columns);
    int fixedRows() const;
    void setFixedRows(int rows);       // 0 to 2
    int fixedColumns() const;
    void setFixedColumns(int columns); // 0 or 1

    QString cell(int row, int column) const; // empty outside the grid
    void setCell(int row, int column, const QString &text);
    QStringList rowTexts(int row) const;
    void setRowTexts(int row, const QStringList &texts);
    QStringList columnTexts(int column) const;
    void insertRow(int row);           // an empty row at that position
    void removeRow(int row);
    void clearCells(bool keepFixed = true);

    // The current cell (absolute); -1 when there is none.
    int currentRow() const;
    int currentColumn() const;
    void setCurrentCell(int row, int column);

    // Absolute column widths (a fixed column's width is the row titles' width).
    int columnWidth(int column) const;
    void setColumnWidth(int column, int width);
    // Widens every column narrower than its widest text, cells and title lines, as a data
    // grid sizes its columns; wider columns stay as they are.
    void widenColumnsToTexts();
    // The height of the scrolling rows; never below the font's line, so no text is cut.
    int defaultRowHeight() const;
    void setDefaultRowHeight(int height);

    // Editing: the grid as a whole, then per column (every column editable by default);
    // fixed cells are never edited. A column's edit mask lays its cells out as well.
    bool isEditable() const { return editable_; }
    void setEditable(bool on);
    bool columnEditable(int column) const;
    void setColumnEditable(int column, bool on);
    QString columnEditMask(int column) const;
    void setColumnEditMask(int column, const QString &mask);
    Qt::Alignment columnAlignment(int column) const;
    void setColumnAlignment(int column, Qt::Alignment alignment);

    // Callbacks, in absolute coordinates.
    std::function<void(int row, int column)> onCellEdited;  // after the user changed a cell
    std::function<void(int row, int column)> onCellChanged; // the current cell moved
    std::function<void()> onDoubleClick;
    std::function<void(int row, int column, DBGridCellStyle &style)> onCellStyle;

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    friend class StringGridModel;
    friend class StringGridDelegate;
    void updateHeaders();

    StringGridModel *model_;
    bool editable_ = false;
    std::map<int, bool> columnEditable_;
    std::map<int, QString> columnMask_;
    std::map<int, Qt::Alignment> columnAlignment_;
};

} // namespace vx
