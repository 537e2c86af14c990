#pragma once
// A grid over a data source's dataset: one row per visible record, its current row tied to
// the dataset's cursor in both directions. Edits go through the dataset's states: typing in
// a cell puts the record into edit (automatic edit permitting), the editor writes the field,
// and leaving the row posts it. Rows have one fixed height and the model formats only the
// records on screen, so a grid over many thousands of records opens and scrolls at once.
//
//   auto grid = vx::named(new vx::DBGrid(&Ds_padrao), "DBGPadrao");
//   grid->setReadOnly(true);
//   grid->onTitleClick = [this](vx::Field *f) { DBGPadraoTitleClick(f); };

#include "platform/dataset/DataSetTableModel.h"
#include "platform/connection/Value.h"
#include "platform/dataset/DataSource.h"

#include <QColor>
#include <QFont>
#include <QItemSelection>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTableView>

#include <functional>
#include <optional>
#include <vector>

namespace vx {

class ClientDataSet;
class Field;
class DBGridModel;
class DBGridDelegate;

enum class DBGridColumnKind {
    Text,     // the field's display text, edited as text
    CheckBox, // a check box: checked when the field holds checkedValue
    Ellipsis, // text with a "..." button on the current cell (onEditButtonClick)
    PickList, // one of pickList's items, shown for the value stored (pickValues; none: the item itself)
};

struct DBGridColumn {
    QString fieldName;
    QString title;                 // empty: the field's display label
    int width = 0;                 // pixels; 0: from the field's display width
    bool visible = true;
    Qt::Alignment alignment = {};  // empty: numbers right, the rest left
    QString displayFormat;         // given to the field when not empty
    bool readOnly = false;
    DBGridColumnKind kind = DBGridColumnKind::Text;
    QString checkedValue = QStringLiteral("S");   // check-box columns
    QString uncheckedValue = QStringLiteral("N");
    QStringList pickList;          // pick-list columns: the items offered
    QStringList pickValues;        // the value each item stores, in the same order
    // The item shown for a stored value (the value itself when no item stands for it), and the
    // value an item stores.
    QString pickItemOf(const QString &value) const;
    QString pickValueOf(const QString &item) const;
};

// What a cell looks like; invalid colours keep the grid's own.
struct DBGridCellStyle {
    QColor background;
    QColor foreground;
    bool bold = false;
};

// The cell being drawn: its position in the dataset's visible order and its column.
struct DBGridCell {
    int row = -1;
    int column = -1;
    Field *field = nullptr;       // nullptr when the column names no field of the dataset
    bool current = false;         // on the dataset's current record
};

class DBGrid : public QTableView {
public:
    explicit DBGrid(DataSource *source = nullptr, QWidget *parent = nullptr);
    ~DBGrid() override;

    DataSource *dataSource() const;
    void setDataSource(DataSource *source);
    ClientDataSet *dataSet() const;
    DBGridModel *gridModel() const { return model_; }

    // Column definitions; none shows every visible field of the dataset. A column's title
    // becomes the label of a field that has none of its own.
    void setColumns(std::vector<DBGridColumn> columns);
    const std::vector<DBGridColumn> &columns() const { return columns_; }
    // The field and the definition behind a shown column (nullptr when none).
    Field *fieldAt(int column) const;
    const DBGridColumn *columnAt(int column) const;
    int columnOf(const QString &fieldName) const; // -1 when not shown

    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool on);
    // Ctrl+Delete asks before deleting the current record (on by default).
    bool confirmDelete() const { return confirmDelete_; }
    void setConfirmDelete(bool on) { confirmDelete_ = on; }
    static QString deleteQuestion();

    // Several rows can be selected (Ctrl+click, Shift+click); the selection is kept by
    // record, so sorting or filtering does not lose it.
    bool multiSelect() const { return multiSelect_; }
    void setMultiSelect(bool on);
    std::vector<Bookmark> selectedBookmarks() const; // in the grid's order
    void setSelectedBookmarks(const std::vector<Bookmark> &bookmarks);
    bool isSelected(Bookmark bookmark) const;

    // Typing letters while browsing moves to the first record whose display text in the
    // search field starts with what was typed (case ignored). The search field is the
    // first field of the dataset's index unless one is set.
    bool incrementalSearch() const { return incrementalSearch_; }
    void setIncrementalSearch(bool on) { incrementalSearch_ = on; searchText_.clear(); }
    void setSearchField(const QString &fieldName) { searchField_ = fieldName; }
    QString searchFieldName() const;
    const QString &searchText() const { return searchText_; }
    // Moves to the first record whose field's display text starts with text; false (and
    // no move) when none does.
    bool locatePrefix(const QString &fieldName, const QString &text);

    // Sorts the dataset by the field, as clickable titles do; calculated and lookup fields
    // cannot order a dataset and leave it as it was. Returns whether the order changed.
    static bool sortByField(Field *field);

    // Values of any visible record, for style callbacks and handlers.
    QString textAt(int row, const QString &fieldName) const;
    Value valueAt(int row, const QString &fieldName) const;

    // The "..." button of an ellipsis column's cell (empty for other cells).
    QRect ellipsisButtonRect(const QModelIndex &index) const;

    // Callbacks.
    std::function<void(Field *field)> onTitleClick;
    std::function<void()> onDoubleClick;
    std::function<void(Field *field)> onEditButtonClick;
    std::function<void(const DBGridCell &cell, DBGridCellStyle &style)> onCellStyle;

    // The grid's style of one cell (used by the model).
    std::optional<DBGridCellStyle> cellStyle(int row, int column) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyboardSearch(const QString &search) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    friend class DBGridDelegate;
    class Link : public DataLink {
    public:
        explicit Link(DBGrid *g) : grid_(g) {}
        void detach() { grid_ = nullptr; setDataSource(nullptr); }
        void activeChanged() override { if (grid_) { grid_->layoutColumns(); grid_->followDataSet(); } }
        void layoutChanged() override { if (grid_) { grid_->layoutColumns(); grid_->followDataSet(); } }
        void dataSetChanged() override { if (grid_) grid_->followDataSet(); }
        void dataSetScrolled() override { if (grid_) grid_->followDataSet(); }
        void editingChanged() override { if (grid_) grid_->viewport()->update(); }
        void updateData() override { if (grid_) grid_->commitEditor(); }

    private:
        DBGrid *grid_;
    };

    void applyModelColumns();
    void layoutColumns();
    void followDataSet();
    void moveDataSetTo(int row);
    void commitEditor();
    void deleteCurrent();
    bool canModify() const;
    void editButtonClicked(const QModelIndex &index);
    void toggleCheck(const QModelIndex &index);
    bool runAction(const std::function<void()> &action);
    void selectionEdited(const QItemSelection &selected, const QItemSelection &deselected);
    void restoreSelection();

    DBGridModel *model_;
    DBGridDelegate *delegate_;
    Link link_;
    std::vector<DBGridColumn> columns_;
    std::vector<const DBGridColumn *> shown_; // definition of each shown column
    bool readOnly_ = false;
    bool confirmDelete_ = true;
    bool multiSelect_ = false;
    bool incrementalSearch_ = false;
    QString searchField_;
    QString searchText_;
    bool following_ = false;       // moving the grid to the dataset's cursor
    bool searching_ = false;       // the dataset moves for an incremental search
    bool restoring_ = false;       // the grid's selection is being rebuilt from selected_
    QSet<Bookmark> selected_;      // multi-selection, by record
    QStringList sizedFor_;         // the shown fields the column widths were set for
};

// The grid's model: the dataset model plus check-box columns, cell styles and read-only
// columns.
class DBGridModel : public DataSetTableModel {
public:
    DBGridModel(DBGrid *grid, DataSource *source);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    DBGrid *grid_;
};

} // namespace vx
