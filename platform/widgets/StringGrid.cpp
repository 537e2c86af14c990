/*
 * A table of texts whose leading rows and column can be fixed and are then drawn as the view's
 * headers. StringGrid's methods and callbacks count rows and columns from the first fixed one,
 * while the model's indexes start after the fixed ones, so each crossing adds or subtracts
 * fixedRows and fixedColumns. The model stores all texts and asks the grid for masks, alignment,
 * styles and edit rights; the delegate brings typed text back through setData. Changes of shape go
 * through a model reset, which costs the view its current cell and selection.
 */
#include "platform/widgets/StringGrid.h"

#include "platform/widgets/FieldWidth.h"

#include "platform/format/EditMask.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Dialogs.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include <algorithm>

namespace vx {

// Holds every cell, fixed ones included; shows the non-fixed ones, the fixed row and
// column being the view's headers.
class StringGridModel : public QAbstractTableModel {
public:
    // The grid is still being constructed when this runs, so its pointer is stored but not used.
    StringGridModel(StringGrid *grid, int rows, int columns)
        : QAbstractTableModel(grid), grid_(grid)
    {
        resize(rows, columns);
    }

    int rows() const { return int(cells_.size()); }
    int columns() const { return columns_; }
    int fixedRows = 1;
    int fixedColumns = 1;

    // Keeps the texts that still fit and takes a negative count as 0. Going from 3 to 5 columns
    // adds two empty texts to each row; going back to 3 cuts them off, and their contents are
    // lost.
    void resize(int rows, int columns)
    {
        beginResetModel();
        columns_ = std::max(0, columns);
        cells_.resize(std::size_t(std::max(0, rows)));
        for (QStringList &row : cells_) {
            while (row.size() < columns_)
                row << QString();
            row = row.mid(0, columns_);
        }
        endResetModel();
    }

    // Wraps a direct change to the cells or the fixed counts, so the view rereads everything
    // afterwards.
    void reset(const std::function<void()> &change)
    {
        beginResetModel();
        change();
        endResetModel();
    }

    bool inside(int row, int column) const
    {
        return row >= 0 && row < rows() && column >= 0 && column < columns_;
    }
    QString cell(int row, int column) const
    {
        return inside(row, column) ? cells_[std::size_t(row)][column] : QString();
    }
    void setCell(int row, int column, const QString &text)
    {
        if (!inside(row, column))
            return;
        cells_[std::size_t(row)][column] = text;
        // Fixed cells have no model index, so they are announced as header sections instead. A
        // corner cell, fixed both ways, is stored but announces nothing, as neither header shows
        // it.
        if (row < fixedRows || column < fixedColumns) {
            if (row < fixedRows && column >= fixedColumns)
                emit headerDataChanged(Qt::Horizontal, column - fixedColumns, column - fixedColumns);
            if (column < fixedColumns && row >= fixedRows)
                emit headerDataChanged(Qt::Vertical, row - fixedRows, row - fixedRows);
            return;
        }
        // With one fixed row and one fixed column, cell (3, 2) is index (2, 1).
        const QModelIndex i = index(row - fixedRows, column - fixedColumns);
        emit dataChanged(i, i);
    }
    // Writers change this inside reset() and keep each row at columns_ texts, because inside()
    // checks the column against columns_ and not against the row's own length.
    std::vector<QStringList> &cells() { return cells_; }
    const std::vector<QStringList> &cells() const { return cells_; }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // The floor matters when there are fewer rows than fixedRows: 0 rows with 1 fixed gives 0,
        // not -1.
        return parent.isValid() ? 0 : std::max(0, rows() - fixedRows);
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : std::max(0, columns_ - fixedColumns);
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        const int row = index.row() + fixedRows;
        const int column = index.column() + fixedColumns;
        switch (role) {
        case Qt::DisplayRole: {
            const QString mask = grid_->columnEditMask(column);
            const QString text = cell(row, column);
            // An empty cell stays blank instead of being laid out by the mask. EditRole below
            // returns the stored text without the mask.
            return mask.isEmpty() || text.isEmpty() ? text : EditMask(mask).displayText(text);
        }
        case Qt::EditRole:
            return cell(row, column);
        case Qt::TextAlignmentRole: {
            const Qt::Alignment a = grid_->columnAlignment(column);
            // Zero flags mean that the column was given no alignment.
            return QVariant::fromValue(a ? a : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        }
        case Qt::BackgroundRole:
        case Qt::ForegroundRole:
        case Qt::FontRole: {
            if (!grid_->onCellStyle)
                return {};
            DBGridCellStyle style;
            // Runs separately for each of the three roles, so a single cell can call it several
            // times in one repaint; the callback should be quick and give the same answer each
            // time.
            grid_->onCellStyle(row, column, style);
            if (role == Qt::BackgroundRole && style.background.isValid())
                return style.background;
            if (role == Qt::ForegroundRole && style.foreground.isValid())
                return style.foreground;
            if (role == Qt::FontRole && style.bold) {
                QFont font = grid_->font();
                font.setBold(true);
                return font;
            }
            return {};
        }
        default:
            return {};
        }
    }

    // Two fixed rows holding "A" and "B" above a column make a title of two lines, A over B. A
    // row's header is its text in column 0, the one column that can be fixed.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return QAbstractTableModel::headerData(section, orientation, role);
        if (orientation == Qt::Horizontal) {
            QStringList titles;
            for (int r = 0; r < fixedRows; ++r)
                titles << cell(r, section + fixedColumns);
            return titles.join(QLatin1Char('\n'));
        }
        return fixedColumns > 0 ? cell(section + fixedRows, 0) : QString();
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        // Both the grid and the column must allow editing; the column is looked up by its grid
        // number.
        if (grid_->isEditable() && grid_->columnEditable(index.column() + fixedColumns))
            f |= Qt::ItemIsEditable;
        return f;
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (role != Qt::EditRole || !index.isValid())
            return false;
        const int row = index.row() + fixedRows;
        const int column = index.column() + fixedColumns;
        // An unchanged value counts as success but does not call onCellEdited.
        if (cell(row, column) == value.toString())
            return true;
        // Stored first, so the callback already reads the new text. A setCell from code does not
        // reach onCellEdited; an edit through this method does.
        setCell(row, column, value.toString());
        if (grid_->onCellEdited)
            guarded([&] { grid_->onCellEdited(row, column); });
        return true;
    }

private:
    StringGrid *grid_;
    int columns_ = 0;
    std::vector<QStringList> cells_;
};

// A line edit with the column's edit mask; the cell keeps the value as the mask stores it.
class StringGridDelegate : public QStyledItemDelegate {
public:
    explicit StringGridDelegate(StringGrid *grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &,
                          const QModelIndex &index) const override
    {
        auto *editor = new QLineEdit(parent);
        editor->setFrame(false);
        const QString mask = grid_->columnEditMask(index.column() + grid_->fixedColumns());
        // Set before setEditorData fills in the text, so the stored value is laid out by the mask
        // from the start.
        if (!mask.isEmpty())
            editor->setInputMask(EditMask(mask).qtInputMask());
        return editor;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *line = static_cast<QLineEdit *>(editor);
        line->setText(index.data(Qt::EditRole).toString());
        // setModelData relies on this mark to tell typing from the text loaded here.
        line->setModified(false);
        line->selectAll();
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override
    {
        auto *line = static_cast<QLineEdit *>(editor);
        // An editor opened and left without typing writes nothing, so the mask cannot rewrite a
        // stored value that nobody changed.
        if (!line->isModified())
            return;
        const QString mask = grid_->columnEditMask(index.column() + grid_->fixedColumns());
        model->setData(index, mask.isEmpty() ? line->text() : EditMask(mask).storedValue(line->text()),
                       Qt::EditRole);
    }

private:
    StringGrid *grid_;
};

// The view starts read-only. The model begins with one fixed row and one fixed column, so both
// headers are visible until the counts are changed.
StringGrid::StringGrid(int rows, int columns, QWidget *parent)
    : QTableView(parent), model_(new StringGridModel(this, rows, columns))
{
    setModel(model_);
    setItemDelegate(new StringGridDelegate(this));
    setWordWrap(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    setEditable(false);
    updateHeaders();
    keepColumnsWideEnough(this);
}

StringGrid::~StringGrid() = default;

// Needed after each change of the fixed counts: a count of 0 hides its header.
void StringGrid::updateHeaders()
{
    horizontalHeader()->setVisible(model_->fixedRows > 0);
    verticalHeader()->setVisible(model_->fixedColumns > 0);
}

int StringGrid::rowCount() const { return model_->rows(); }
void StringGrid::setRowCount(int rows) { model_->resize(rows, model_->columns()); }
int StringGrid::columnCount() const { return model_->columns(); }
void StringGrid::setColumnCount(int columns) { model_->resize(model_->rows(), columns); }
int StringGrid::fixedRows() const { return model_->fixedRows; }
int StringGrid::fixedColumns() const { return model_->fixedColumns; }

void StringGrid::setFixedRows(int rows)
{
    // Two rows at most. No text moves: lowering the count from 1 to 0 turns the title row into an
    // ordinary first row.
    model_->reset([&] { model_->fixedRows = std::clamp(rows, 0, 2); });
    updateHeaders();
}

void StringGrid::setFixedColumns(int columns)
{
    // One column at most, as headerData reads column 0 alone for a row's header.
    model_->reset([&] { model_->fixedColumns = std::clamp(columns, 0, 1); });
    updateHeaders();
}

QString StringGrid::cell(int row, int column) const { return model_->cell(row, column); }

void StringGrid::setCell(int row, int column, const QString &text)
{
    model_->setCell(row, column, text);
}

QStringList StringGrid::rowTexts(int row) const
{
    // A copy of the row, fixed cell included; a row outside the grid gives an empty list.
    return row >= 0 && row < rowCount() ? model_->cells()[std::size_t(row)] : QStringList();
}

void StringGrid::setRowTexts(int row, const QStringList &texts)
{
    // value() gives an empty text past the end, so a short list clears the remaining cells, and
    // texts beyond the last column are ignored.
    for (int c = 0; c < columnCount(); ++c)
        setCell(row, c, texts.value(c));
}

QStringList StringGrid::columnTexts(int column) const
{
    QStringList result;
    for (int r = 0; r < rowCount(); ++r)
        result << cell(r, column);
    return result;
}

void StringGrid::insertRow(int row)
{
    // Counted with the fixed rows: with one of them, 1 is the first place below the titles, and 0
    // would push the title row down. In a grid of 5 rows, 99 becomes 5 and appends.
    row = std::clamp(row, 0, rowCount());
    model_->reset([&] {
        auto &cells = model_->cells();
        QStringList empty;
        // Filled to the full column count, since a shorter row would break cell()'s lookup.
        for (int c = 0; c < columnCount(); ++c)
            empty << QString();
        cells.insert(cells.begin() + row, empty);
    });
}

void StringGrid::removeRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    model_->reset([&] { model_->cells().erase(model_->cells().begin() + row); });
}

// Empties texts but keeps the numbers of rows and columns. With keepFixed, both the title rows and
// the fixed column survive.
void StringGrid::clearCells(bool keepFixed)
{
    model_->reset([&] {
        auto &cells = model_->cells();
        for (int r = 0; r < int(cells.size()); ++r)
            for (int c = 0; c < cells[std::size_t(r)].size(); ++c)
                if (!keepFixed || (r >= model_->fixedRows && c >= model_->fixedColumns))
                    cells[std::size_t(r)][c].clear();
    });
}

// In grid rows, so with one fixed row the first row below it is 1; -1 when no cell is current.
int StringGrid::currentRow() const
{
    return currentIndex().isValid() ? currentIndex().row() + model_->fixedRows : -1;
}

int StringGrid::currentColumn() const
{
    return currentIndex().isValid() ? currentIndex().column() + model_->fixedColumns : -1;
}

void StringGrid::setCurrentCell(int row, int column)
{
    // A fixed cell or one outside the grid gives an invalid index, which leaves no cell current.
    setCurrentIndex(model_->index(row - model_->fixedRows, column - model_->fixedColumns));
}

int StringGrid::columnWidth(int column) const
{
    // The fixed column is the vertical header, so its width is the header's own.
    if (column < model_->fixedColumns)
        return verticalHeader()->width();
    return QTableView::columnWidth(column - model_->fixedColumns);
}

void StringGrid::setColumnWidth(int column, int width)
{
    if (column < 0)
        return;
    if (column < model_->fixedColumns)
        verticalHeader()->setFixedWidth(width);
    else
        QTableView::setColumnWidth(column - model_->fixedColumns, width);
}

// Takes the widest text of each column and only ever widens. A title 80 wide needs 96 and a cell
// 90 wide needs 102, so a column of 100 grows to 102 and one of 120 stays.
void StringGrid::widenColumnsToTexts()
{
    const QFontMetrics metrics(font());
    const QFontMetrics titleMetrics(horizontalHeader()->font());
    for (int c = 0; c < columnCount(); ++c) {
        int width = 0;
        for (int r = 0; r < rowCount(); ++r) {
            if (r < model_->fixedRows || c < model_->fixedColumns) {
                // Fixed cells are measured in the column header's font. Two title rows are
                // measured one by one, since they are shown on separate lines.
                width = std::max(width, titleMetrics.horizontalAdvance(cell(r, c)) + 16);
                continue;
            }
            // As shown: laid out by the column's mask.
            const QModelIndex i = model_->index(r - model_->fixedRows, c - model_->fixedColumns);
            width = std::max(width, metrics.horizontalAdvance(i.data().toString()) + 12);
        }
        if (columnWidth(c) < width)
            setColumnWidth(c, width);
    }
}

int StringGrid::defaultRowHeight() const { return verticalHeader()->defaultSectionSize(); }

void StringGrid::setDefaultRowHeight(int height)
{
    verticalHeader()->setMinimumSectionSize(0);
    // The text must fit: with a font 15 high, a request for 10 gives 17.
    verticalHeader()->setDefaultSectionSize(std::max(height, fontMetrics().height() + 2));
}

void StringGrid::setEditable(bool on)
{
    editable_ = on;
    // Governs which user actions open an editor; the model's flags check editable_ as well.
    setEditTriggers(on ? EditTriggers(EditKeyPressed | AnyKeyPressed | DoubleClicked | SelectedClicked)
                       : NoEditTriggers);
}

bool StringGrid::columnEditable(int column) const
{
    const auto it = columnEditable_.find(column);
    // A column never mentioned is editable, so setColumnEditable is needed only to shut one out or
    // open it again.
    return it == columnEditable_.end() || it->second;
}

void StringGrid::setColumnEditable(int column, bool on) { columnEditable_[column] = on; }

QString StringGrid::columnEditMask(int column) const
{
    const auto it = columnMask_.find(column);
    return it == columnMask_.end() ? QString() : it->second;
}

void StringGrid::setColumnEditMask(int column, const QString &mask)
{
    columnMask_[column] = mask;
    // A repaint is enough, because data() looks the mask up each time. An editor already open
    // keeps the mask it was created with.
    viewport()->update();
}

Qt::Alignment StringGrid::columnAlignment(int column) const
{
    const auto it = columnAlignment_.find(column);
    // Zero flags for a column without an entry; the model then aligns left and centres vertically.
    return it == columnAlignment_.end() ? Qt::Alignment() : it->second;
}

void StringGrid::setColumnAlignment(int column, Qt::Alignment alignment)
{
    columnAlignment_[column] = alignment;
    viewport()->update();
}

void StringGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // Losing the current cell calls nothing; otherwise the callback gets grid coordinates, fixed
    // rows and column included.
    if (onCellChanged && current.isValid())
        guarded([&] { onCellChanged(currentRow(), currentColumn()); });
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The view acts first, so in an editable grid the double click may already have opened an
    // editor when the callback runs. The position is not checked, so a double click beside the
    // cells calls it too.
    QTableView::mouseDoubleClickEvent(event);
    if (onDoubleClick && event->button() == Qt::LeftButton)
        guarded([&] { onDoubleClick(); });
}

} // namespace vx
