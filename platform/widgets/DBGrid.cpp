/*
 * Shows a dataset as a table and keeps the view's current row and the dataset's current record
 * together. A move in the view reaches the dataset through currentChanged, and a refused move
 * brings the view back through followDataSet. The model supplies texts, check states and styles,
 * the delegate supplies editors, check boxes and buttons, and both ask the grid for column
 * definitions. User actions that can fail run through runAction, which turns an exception into a
 * message and a false result. The flags following_, restoring_ and searching_ mark the grid's own
 * changes so that they are not taken for the user's.
 */
#include "platform/widgets/DBGrid.h"

#include "platform/widgets/FieldWidth.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/EditMask.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>

#include <algorithm>

namespace vx {

namespace {

bool isText(FieldType t)
{
    return t == FieldType::String || t == FieldType::FixedString;
}

} // namespace

// Finds the item to show by the position of the stored value. With values S, N and items Sim, Não,
// a stored "S " is trimmed, found at 0 and shown as Sim. Without pickValues the items are their
// own values, and a value that is not listed is shown unchanged.
QString DBGridColumn::pickItemOf(const QString &value) const
{
    const QStringList &values = pickValues.isEmpty() ? pickList : pickValues;
    const qsizetype at = values.indexOf(value.trimmed());
    return at >= 0 && at < pickList.size() ? pickList.at(at) : value;
}

// The way back, also by position: the item's place in pickList picks the entry of pickValues. An
// item with no entry there is stored as it reads, and of two equal items the first one counts.
QString DBGridColumn::pickValueOf(const QString &item) const
{
    const qsizetype at = pickList.indexOf(item);
    return at >= 0 && at < pickValues.size() ? pickValues.at(at) : item;
}

// ---------------------------------------------------------------- delegate

// Edits cells with a line edit (the field's edit mask and size apply), draws check-box
// columns and the "..." button of ellipsis columns.
class DBGridDelegate : public QStyledItemDelegate {
public:
    explicit DBGridDelegate(DBGrid *grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &,
                          const QModelIndex &index) const override
    {
        const DBGridColumn *column = grid_->columnAt(index.column());
        Field *field = grid_->fieldAt(index.column());
        // Check boxes are toggled by editorEvent and get no editor, and a column without a field
        // has nothing to edit.
        if (!field || (column && column->kind == DBGridColumnKind::CheckBox))
            return nullptr;
        if (column && column->kind == DBGridColumnKind::PickList)
            return pickListEditor(parent, index, *column);
        auto *editor = new QLineEdit(parent);
        editor->setFrame(false);
        // A mask already fixes the length, so the field size limits unmasked text only; a size of
        // 0 sets no limit.
        if (!field->editMask().isEmpty())
            editor->setInputMask(EditMask(field->editMask()).qtInputMask());
        else if (isText(field->dataType()) && field->size() > 0)
            editor->setMaxLength(field->size());
        // The record goes into edit with the first change the user makes, not when the
        // editor merely opens.
        QObject::connect(editor, &QLineEdit::textEdited, grid_, [this] { startEdit(); });
        return opened(editor, index);
    }

    // Connected to textEdited, which setText does not emit, so filling the editor in setEditorData
    // leaves the record out of edit.
    void startEdit() const
    {
        grid_->runAction([this] {
            if (DataSource *source = grid_->dataSource())
                source->edit();
        });
    }

    // Remembers the open editor and its cell so that commitEditor can write pending text without
    // the view's help. Every editor made in createEditor has to pass through here.
    QWidget *opened(QWidget *editor, const QModelIndex &index) const
    {
        editor_ = editor;
        editorIndex_ = index;
        return editor;
    }

    void destroyEditor(QWidget *editor, const QModelIndex &index) const override
    {
        // Only the remembered editor is forgotten; destroying an older one must not hide a newer
        // one that is already open.
        if (editor == editor_)
            editor_ = nullptr;
        QStyledItemDelegate::destroyEditor(editor, index);
    }

    // A combo of the column's items; a choice writes its value at once (the record goes into
    // edit), as the data-aware combos do.
    QWidget *pickListEditor(QWidget *parent, const QModelIndex &index, const DBGridColumn &column) const
    {
        auto *combo = new QComboBox(parent);
        combo->addItems(column.pickList);
        // activated comes from the user's choice and not from setCurrentIndex, so loading the
        // combo writes nothing. The persistent index follows the cell if rows move, and the column
        // is looked up again because setColumns may have replaced the definitions since the combo
        // opened.
        QObject::connect(combo, &QComboBox::activated, grid_, [this, combo, at = QPersistentModelIndex(index)] {
            const DBGridColumn *shown = grid_->columnAt(at.column());
            if (!shown || !at.isValid() || combo->currentIndex() < 0)
                return;
            const QString value = shown->pickValueOf(combo->currentText());
            grid_->runAction([&] { grid_->model()->setData(at, value, Qt::EditRole); });
        });
        return opened(combo, index);
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            if (combo->property("vxLoaded").toBool())
                return;
            combo->setProperty("vxLoaded", true);
            const ClientDataSet *ds = grid_->dataSet();
            Field *field = grid_->fieldAt(index.column());
            const DBGridColumn *column = grid_->columnAt(index.column());
            if (!ds || !field || !column || !ds->active())
                return;
            // A field answers for the dataset's current record, so the text of another row has to
            // be asked for by its row number.
            const QString stored = ds->currentPosition() == index.row() ? field->text() : ds->displayTextAt(index.row(), field);
            // The stored value is turned into its item first. One that is not in the list gives
            // -1, which leaves the combo with nothing selected instead of suggesting a wrong item.
            combo->setCurrentIndex(int(column->pickList.indexOf(column->pickItemOf(stored))));
            return;
        }
        auto *line = qobject_cast<QLineEdit *>(editor);
        // Loaded once: a change notification of the record must not overwrite what the
        // user is typing.
        if (!line || line->property("vxLoaded").toBool())
            return;
        line->setProperty("vxLoaded", true);
        const ClientDataSet *ds = grid_->dataSet();
        Field *field = grid_->fieldAt(index.column());
        if (!ds || !field || !ds->active())
            return;
        line->setText(ds->currentPosition() == index.row() ? field->text()
                                                          : ds->displayTextAt(index.row(), field));
        // setModelData writes only a modified text, so an editor that is opened and left again
        // changes nothing.
        line->setModified(false);
        line->selectAll();
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override
    {
        Field *field = grid_->fieldAt(index.column());
        auto *line = qobject_cast<QLineEdit *>(editor);
        // Combos stop here too, as the cast gives null for them: they have already written their
        // value in the activated handler.
        if (!line || !field || !line->isModified())
            return;
        // Cleared before the write, since both the view and commitEditor call this method and the
        // same text must not be written twice.
        line->setModified(false);
        const QString text = field->editMask().isEmpty()
                                 ? line->text()
                                 : EditMask(field->editMask()).storedValue(line->text());
        grid_->runAction([&] { model->setData(index, text, Qt::EditRole); });
    }

    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override
    {
        QRect r = option.rect;
        // The rectangle is empty except in ellipsis columns; there the editor ends just left of
        // the button, so the button stays visible and can be clicked while the cell is edited.
        const QRect button = grid_->ellipsisButtonRect(index);
        if (!button.isEmpty())
            r.setRight(button.left() - 1);
        editor->setGeometry(r);
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const DBGridColumn *column = grid_->columnAt(index.column());
        if (column && column->kind == DBGridColumnKind::CheckBox) {
            QStyleOptionViewItem opt = option;
            initStyleOption(&opt, index);
            QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
            // The panel comes first because it paints the background and selection, and the box
            // must lie on top of it.
            style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, opt.widget);
            QStyleOptionButton box;
            box.state = QStyle::State_Enabled
                        | (index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On
                                                                                  : QStyle::State_Off);
            const int w = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, opt.widget);
            const int h = style->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, opt.widget);
            // Centres the box in the cell: with an indicator 13 wide and the centre at x 50, it
            // starts at 44 and covers 44 to 56.
            box.rect = QRect(opt.rect.center().x() - w / 2, opt.rect.center().y() - h / 2, w, h);
            style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, opt.widget);
            return;
        }
        QStyledItemDelegate::paint(painter, option, index);
        // Drawn after the cell itself, so the button covers the end of a long text instead of
        // being painted over.
        if (column && column->kind == DBGridColumnKind::Ellipsis && index == grid_->currentIndex()) {
            QStyleOptionButton button;
            button.rect = grid_->ellipsisButtonRect(index);
            button.text = QStringLiteral("...");
            button.state = QStyle::State_Enabled | QStyle::State_Raised;
            QStyle *style = option.widget ? option.widget->style() : QApplication::style();
            style->drawControl(QStyle::CE_PushButton, &button, painter, option.widget);
        }
    }

    // Handles the mouse and keys that act on a cell without an editor. Returning true marks the
    // event as used; false lets the view carry on with its usual handling.
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override
    {
        const DBGridColumn *column = grid_->columnAt(index.column());
        if (column && column->kind == DBGridColumnKind::CheckBox) {
            switch (event->type()) {
            case QEvent::MouseButtonPress:
                pressed_ = index;
                return false; // the row becomes current as usual
            case QEvent::MouseButtonDblClick:
                pressed_ = QModelIndex(); // the double click's release toggles nothing
                return true;
            case QEvent::MouseButtonRelease: {
                // A box toggles only when press and release fall on the same cell, so dragging off
                // it before letting go cancels the click.
                const bool same = pressed_.isValid() && pressed_ == index;
                pressed_ = QModelIndex();
                if (same && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
                    grid_->toggleCheck(index);
                    return true;
                }
                return false;
            }
            case QEvent::KeyPress: {
                const int key = static_cast<QKeyEvent *>(event)->key();
                if (key == Qt::Key_Space || key == Qt::Key_Select) {
                    grid_->toggleCheck(index);
                    return true;
                }
                return false;
            }
            default:
                return false;
            }
        }
        // The button is painted on the current cell only, so a press elsewhere in the column is
        // treated as an ordinary click.
        if (column && column->kind == DBGridColumnKind::Ellipsis
            && event->type() == QEvent::MouseButtonPress && index == grid_->currentIndex()) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton
                && grid_->ellipsisButtonRect(index).contains(mouse->position().toPoint())) {
                grid_->editButtonClicked(index);
                return true;
            }
        }
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }

    QWidget *openEditor() const { return editor_; }
    QModelIndex openIndex() const { return editorIndex_; }

private:
    DBGrid *grid_;
    // A QPointer turns null when the editor is deleted, so openEditor cannot return a dangling
    // pointer. Mutable because the overrides that set it are const.
    mutable QPointer<QWidget> editor_;
    mutable QPersistentModelIndex editorIndex_;
    // The check-box cell the mouse went down on; invalid when no press is waiting for its release.
    QPersistentModelIndex pressed_;
};

// ---------------------------------------------------------------- model

DBGridModel::DBGridModel(DBGrid *grid, DataSource *source)
    : DataSetTableModel(source, grid), grid_(grid)
{
}

QVariant DBGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const DBGridColumn *column = grid_->columnAt(index.column());
    if (column && column->kind == DBGridColumnKind::CheckBox) {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            // The box stands alone: the stored value must not appear as text beside it.
            return QString();
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        case Qt::CheckStateRole: {
            const ClientDataSet *ds = dataSource() ? dataSource()->dataSet() : nullptr;
            const Field *field = fieldAt(index.column());
            if (!ds || !ds->active() || !field || index.row() >= ds->recordCount())
                return {};
            const Value v = ds->valueAt(index.row(), field);
            // A Boolean field is on for any number but zero. Another field is on when its trimmed
            // text equals checkedValue: with "S", a stored "S " is checked, while "N" and NULL are
            // not.
            const bool on = field->dataType() == FieldType::Boolean
                                ? v.toInt() != 0
                                : !v.isNull() && v.toString().trimmed() == column->checkedValue;
            return on ? Qt::Checked : Qt::Unchecked;
        }
        default:
            break;
        }
    }
    if (column && column->kind == DBGridColumnKind::PickList && role == Qt::DisplayRole)
        return column->pickItemOf(DataSetTableModel::data(index, role).toString());
    switch (role) {
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case Qt::FontRole: {
        // Each of the three roles asks for the style anew, so painting one cell can run the
        // onCellStyle handler several times. An empty variant leaves the view's own colour or font
        // in place.
        const std::optional<DBGridCellStyle> style = grid_->cellStyle(index.row(), index.column());
        if (!style)
            return {};
        if (role == Qt::BackgroundRole)
            return style->background.isValid() ? QVariant(style->background) : QVariant();
        if (role == Qt::ForegroundRole)
            return style->foreground.isValid() ? QVariant(style->foreground) : QVariant();
        if (!style->bold)
            return {};
        QFont font = grid_->font();
        font.setBold(true);
        return font;
    }
    default:
        return DataSetTableModel::data(index, role);
    }
}

// Takes the editable flag from the base, narrows it by the grid's and the column's read-only
// settings, and gives it back in one form only. A check-box column gets ItemIsUserCheckable
// instead of ItemIsEditable, so the view opens no editor on it; toggleCheck relies on that flag.
Qt::ItemFlags DBGridModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = DataSetTableModel::flags(index);
    const DBGridColumn *column = grid_->columnAt(index.column());
    const bool editable = (f & Qt::ItemIsEditable) && !grid_->isReadOnly()
                          && !(column && column->readOnly);
    f &= ~Qt::ItemIsEditable;
    if (!editable)
        return f;
    if (column && column->kind == DBGridColumnKind::CheckBox)
        return f | Qt::ItemIsUserCheckable;
    return f | Qt::ItemIsEditable;
}

// Handles the check state of check-box columns itself and leaves the rest to the base. Exceptions
// from the dataset pass through, so callers wrap the call in runAction.
bool DBGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const DBGridColumn *column = grid_->columnAt(index.column());
    if (role != Qt::CheckStateRole || !column || column->kind != DBGridColumnKind::CheckBox)
        return DataSetTableModel::setData(index, value, role);
    ClientDataSet *ds = dataSource() ? dataSource()->dataSet() : nullptr;
    Field *field = fieldAt(index.column());
    if (!ds || !ds->active() || !field || index.row() >= ds->recordCount())
        return false;
    // Fields are written on the current record, so the dataset has to stand on the clicked row
    // first. Record numbers start at 1 and rows at 0: row 4 is record 5.
    if (ds->currentPosition() != index.row())
        ds->setRecNo(index.row() + 1);
    dataSource()->edit();
    // edit may leave the record out of edit mode, and then the field must not be touched.
    if (!ds->isEditing())
        return false;
    const bool on = value.toInt() == Qt::Checked;
    if (field->dataType() == FieldType::Boolean)
        field->setAsBoolean(on);
    else
        field->setText(on ? column->checkedValue : column->uncheckedValue);
    return true;
}

// ---------------------------------------------------------------- grid

DBGrid::DBGrid(DataSource *source, QWidget *parent)
    : QTableView(parent), model_(new DBGridModel(this, nullptr)), delegate_(new DBGridDelegate(this)),
      link_(this)
{
    // The model is made without a source; setDataSource below attaches the model and the link
    // together, once the view and header are set up.
    setModel(model_);
    setItemDelegate(delegate_);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setWordWrap(false);
    setAlternatingRowColors(false);
    // One height for every row: the view then never asks the model for a row's size.
    QHeaderView *rows = verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(fontMetrics().height() + 6);
    rows->hide();
    QHeaderView *titles = horizontalHeader();
    titles->setSectionsClickable(true);
    titles->setSectionResizeMode(QHeaderView::Interactive);
    titles->setHighlightSections(false);
    connect(titles, &QHeaderView::sectionClicked, this, [this](int section) {
        if (onTitleClick)
            runAction([&] { onTitleClick(fieldAt(section)); });
    });
    // Has to follow setModel, which gives the view a new selection model; a connection made
    // earlier would hang on the old one.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &selected, const QItemSelection &deselected) {
                selectionEdited(selected, deselected);
            });
    // Called for its effect on the edit triggers, which it sets along with the flag.
    setReadOnly(false);
    setDataSource(source);
    keepColumnsWideEnough(this);
}

DBGrid::~DBGrid()
{
    // The link goes first: a dataset note must not reach a half-destroyed view.
    link_.detach();
}

DataSource *DBGrid::dataSource() const { return link_.dataSource(); }

ClientDataSet *DBGrid::dataSet() const { return link_.dataSet(); }

void DBGrid::setDataSource(DataSource *source)
{
    // The model hears the dataset before the grid, so the grid follows a model that is
    // already up to date.
    model_->setDataSource(source);
    link_.setDataSource(source);
    layoutColumns();
    followDataSet();
}

void DBGrid::setColumns(std::vector<DBGridColumn> columns)
{
    // shown_ holds pointers into columns_, which this assignment makes invalid. applyModelColumns
    // rebuilds them, so nothing may call columnAt in between.
    columns_ = std::move(columns);
    sizedFor_.clear(); // new definitions bring their own widths
    applyModelColumns();
    layoutColumns();
    followDataSet();
}

void DBGrid::applyModelColumns()
{
    // Lists the visible definitions in order, so that columnAt can use a model column number as
    // the index. With no definitions it stays empty, and columnAt then gives null for every
    // column.
    shown_.clear();
    for (const DBGridColumn &c : columns_)
        if (c.visible)
            shown_.push_back(&c);
    // Display formats belong to the field, as the texts are formatted (and cached) there. A
    // field without a label of its own is named as its column is, in the sort label, the
    // filter and the messages too.
    if (ClientDataSet *ds = dataSet())
        for (const DBGridColumn &c : columns_) {
            if (!c.title.isEmpty())
                ds->setColumnLabel(c.fieldName, c.title);
            if (!c.displayFormat.isEmpty())
                if (Field *f = ds->findField(c.fieldName))
                    f->setDisplayFormat(c.displayFormat);
        }
    std::vector<GridColumn> defs;
    defs.reserve(columns_.size());
    for (const DBGridColumn &c : columns_)
        defs.push_back(GridColumn{c.fieldName, c.title, c.width, c.visible, c.alignment});
    // The model gets the hidden columns too, marked as such; only shown_ leaves them out.
    model_->setColumns(std::move(defs));
}

// Restores display formats the fields have lost, then sizes the columns if the set of shown fields
// has changed. It can be called repeatedly: with nothing changed it returns without touching a
// width.
void DBGrid::layoutColumns()
{
    if (ClientDataSet *ds = dataSet()) {
        bool formatsChanged = false;
        for (const DBGridColumn &c : columns_)
            if (!c.displayFormat.isEmpty())
                if (Field *f = ds->findField(c.fieldName); f && f->displayFormat() != c.displayFormat) {
                    f->setDisplayFormat(c.displayFormat);
                    formatsChanged = true;
                }
        if (formatsChanged) // fields made anew by an open lost the grid's formats
            applyModelColumns();
    }
    // Widths are set when the shown fields change, so reopening the dataset (a new
    // filter) keeps the widths the user gave the columns.
    QStringList shownFields;
    // Each entry joins the field name with the field's size: NOME stands alone while its field is
    // unknown and becomes "NOME+40" once a field of size 40 exists. The difference is what
    // triggers a new sizing.
    for (int c = 0; c < model_->columnCount(); ++c)
        // A column is sized again once its field is known (the dataset opened after the columns)
        // and once a text takes its column's length (declared without one).
        shownFields << (columnAt(c) ? columnAt(c)->fieldName : fieldAt(c) ? fieldAt(c)->fieldName() : QString())
                           + (fieldAt(c) ? QStringLiteral("+%1").arg(fieldAt(c)->size()) : QString());
    if (shownFields == sizedFor_)
        return;
    sizedFor_ = shownFields;
    const QFontMetrics metrics(font());
    for (int c = 0; c < model_->columnCount(); ++c) {
        const DBGridColumn *def = columnAt(c);
        // A column is at least as wide as its field's widest value and its title (as the
        // header lays it out), whatever width the window asked for; the values shown widen it
        // further (keepColumnsWideEnough).
        const Field *f = fieldAt(c);
        const QString sample = f ? widestText(*f, {}, 40) : QString(10, QLatin1Char('x'));
        const int title = horizontalHeader()->sectionSizeHint(c);
        // The largest of three widths wins: 60 asked for, a sample of 85 plus 12 and a title of 70
        // give 97.
        const int width = std::max({def ? def->width : 0, metrics.horizontalAdvance(sample) + 12, title});
        horizontalHeader()->resizeSection(c, width);
    }
}

Field *DBGrid::fieldAt(int column) const { return model_->fieldAt(column); }

// Null for a column out of range, for an index of -1 and when the grid has no definitions of its
// own; callers have to test it.
const DBGridColumn *DBGrid::columnAt(int column) const
{
    return column >= 0 && std::size_t(column) < shown_.size() ? shown_[std::size_t(column)] : nullptr;
}

int DBGrid::columnOf(const QString &fieldName) const
{
    for (int c = 0; c < model_->columnCount(); ++c)
        if (const Field *f = fieldAt(c); f && f->fieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

void DBGrid::setReadOnly(bool on)
{
    readOnly_ = on;
    // This stops editors from opening, while the model's flags refuse the cell itself, which also
    // covers the check boxes.
    setEditTriggers(on ? NoEditTriggers
                       : EditTriggers(EditKeyPressed | AnyKeyPressed | SelectedClicked));
    viewport()->update();
}

QString DBGrid::deleteQuestion() { return QStringLiteral("Excluir registro?"); }

void DBGrid::setMultiSelect(bool on)
{
    if (multiSelect_ == on)
        return;
    multiSelect_ = on;
    // The selection starts empty in the new mode. Clearing the view runs under restoring_, so
    // selectionEdited ignores it, and followDataSet then marks the current row again.
    selected_.clear();
    setSelectionMode(on ? ExtendedSelection : SingleSelection);
    restoring_ = true;
    selectionModel()->clearSelection();
    restoring_ = false;
    followDataSet();
}

// In single selection the result is the current record, or nothing when there is none. In multiple
// selection it is the view's selected rows, from top to bottom.
std::vector<Bookmark> DBGrid::selectedBookmarks() const
{
    std::vector<Bookmark> result;
    const ClientDataSet *ds = dataSet();
    if (!ds || !ds->active())
        return result;
    if (!multiSelect_) {
        if (ds->currentPosition() >= 0)
            result.push_back(ds->bookmark());
        return result;
    }
    std::vector<int> rows;
    for (const QModelIndex &i : selectionModel()->selectedRows())
        rows.push_back(i.row());
    // selectedRows promises no order, so the rows are sorted to hand the records over as the user
    // sees them.
    std::sort(rows.begin(), rows.end());
    for (int r : rows)
        if (r < ds->recordCount())
            result.push_back(ds->rowAt(r));
    return result;
}

void DBGrid::setSelectedBookmarks(const std::vector<Bookmark> &bookmarks)
{
    // As a set, a bookmark given twice counts once.
    selected_ = QSet<Bookmark>(bookmarks.begin(), bookmarks.end());
    restoreSelection();
}

bool DBGrid::isSelected(Bookmark bookmark) const
{
    if (multiSelect_)
        return selected_.contains(bookmark);
    const ClientDataSet *ds = dataSet();
    return ds && ds->active() && ds->currentPosition() >= 0 && ds->bookmark() == bookmark;
}

// Carries the user's selection changes into selected_. That set holds records and not row numbers,
// so a selection can be rebuilt after sorting or filtering has moved the rows.
void DBGrid::selectionEdited(const QItemSelection &selected, const QItemSelection &deselected)
{
    const ClientDataSet *ds = dataSet();
    if (restoring_ || !multiSelect_ || !ds || !ds->active())
        return;
    const int rows = ds->recordCount();
    for (const QItemSelectionRange &range : deselected)
        for (int r = range.top(); r <= range.bottom() && r < rows; ++r)
            selected_.remove(ds->rowAt(r));
    for (const QItemSelectionRange &range : selected)
        for (int r = range.top(); r <= range.bottom() && r < rows; ++r)
            selected_.insert(ds->rowAt(r));
}

// Rebuilds the view's selection from the selected records, which may now stand elsewhere.
void DBGrid::restoreSelection()
{
    const ClientDataSet *ds = dataSet();
    restoring_ = true;
    QItemSelection selection;
    if (ds && ds->active() && !selected_.isEmpty() && model_->columnCount() > 0) {
        // Records that no longer exist are dropped first; erase returns the next iterator, so the
        // loop must not advance a second time.
        for (auto it = selected_.begin(); it != selected_.end();)
            it = ds->bookmarkValid(*it) ? std::next(it) : selected_.erase(it);
        const int rows = std::min(ds->recordCount(), model_->rowCount());
        const int last = model_->columnCount() - 1;
        int start = -1;
        // Gathers neighbouring rows into one range each. The loop goes one past the last row,
        // where on is false, to close a run that reaches the end: with rows 2 to 4 of 5 selected,
        // the run opens at 2 and is closed at r = 5.
        for (int r = 0; r <= rows; ++r) {
            const bool on = r < rows && selected_.contains(ds->rowAt(r));
            if (on && start < 0)
                start = r;
            if (!on && start >= 0) {
                selection.select(model_->index(start, 0), model_->index(r - 1, last));
                start = -1;
            }
        }
    }
    // Select runs even with an empty selection, as this is what clears the view.
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    restoring_ = false;
}

// Puts the grid's current row on the dataset's current record.
void DBGrid::followDataSet()
{
    const ClientDataSet *ds = dataSet();
    // While this is set, currentChanged does not pass the new row back to the dataset, which would
    // move it again in the middle of its own change.
    following_ = true;
    if (multiSelect_)
        restoreSelection();
    const int pos = ds && ds->active() ? ds->currentPosition() : -1;
    if (pos >= 0 && pos < model_->rowCount() && model_->columnCount() > 0) {
        // Keeps the user's column, cut to the last one if there are now fewer: from column 5 in a
        // grid of 3 it goes to 2.
        const int column = currentIndex().isValid() ? std::min(currentIndex().column(), model_->columnCount() - 1)
                                                    : 0;
        const QModelIndex target = model_->index(pos, column);
        // In multiple selection only the current cell moves, as restoreSelection has already set
        // the selected rows. In single selection the row is selected as well, even when the cell
        // was already current but its row had lost the selection.
        if (target != currentIndex())
            selectionModel()->setCurrentIndex(
                target, multiSelect_ ? QItemSelectionModel::NoUpdate
                                     : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        else if (!multiSelect_ && !selectionModel()->isRowSelected(pos, {}))
            selectionModel()->select(target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(target);
    } else if (currentIndex().isValid()) {
        // Without a current record no cell may look current.
        selectionModel()->clearCurrentIndex();
    }
    following_ = false;
    viewport()->update();
}

void DBGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // Moving to another cell ends the incremental search; locatePrefix sets searching_ so that its
    // own move keeps the letters typed so far.
    if (!searching_)
        searchText_.clear();
    if (following_ || !current.isValid())
        return;
    const ClientDataSet *ds = dataSet();
    // A move within the same row leaves the record alone, so going from cell to cell does not post
    // it.
    if (ds && ds->active() && current.row() != ds->currentPosition())
        moveDataSetTo(current.row());
    if (previous.isValid() && previous.row() == current.row())
        viewport()->update(); // the ellipsis button moves with the current cell
}

// Needs a dataset, which currentChanged has checked before the call.
void DBGrid::moveDataSetTo(int row)
{
    ClientDataSet *ds = dataSet();
    // Leaving a record posts it; a refused post keeps the grid on that record.
    if (!runAction([&] { ds->setRecNo(row + 1); }))
        followDataSet();
}

// Runs an action and returns true only if it ran to the end. Abort stops it without a message; any
// other exception is shown. The text is taken inside the handler, because currentExceptionText
// needs the active exception, and the box opens after the handler is left.
bool DBGrid::runAction(const std::function<void()> &action)
{
    QString failure;
    try {
        action();
        return true;
    } catch (const Abort &) {
        return false; // silent by design: the handler that aborted said what it had to
    } catch (...) {
        failure = currentExceptionText();
    }
    error(failure);
    return false;
}

// Writes the open editor's text into the record without closing the editor. setModelData skips a
// text that is not modified, so calling this repeatedly does no harm.
void DBGrid::commitEditor()
{
    QWidget *editor = delegate_->openEditor();
    const QModelIndex index = delegate_->openIndex();
    const ClientDataSet *ds = dataSet();
    // Only into a record being edited: the dataset also asks for pending text when it is
    // about to enter edit itself (the editor's first change), and then there is none yet.
    if (editor && index.isValid() && ds && ds->isEditing() && index.row() == ds->currentPosition())
        delegate_->setModelData(editor, model_, index);
}

// A true result also means that the dataset and the data source exist; deleteCurrent and
// keyPressEvent use their pointers on the strength of it.
bool DBGrid::canModify() const
{
    const ClientDataSet *ds = dataSet();
    return !readOnly_ && ds && ds->active() && dataSource()->enabled();
}

void DBGrid::deleteCurrent()
{
    ClientDataSet *ds = dataSet();
    if (!canModify() || ds->isEmpty())
        return;
    // Asked only after the checks above, so the user is not questioned about a deletion that
    // cannot happen.
    if (confirmDelete_ && !confirm(deleteQuestion()))
        return;
    runAction([&] { ds->deleteRecord(); });
}

void DBGrid::keyPressEvent(QKeyEvent *event)
{
    ClientDataSet *ds = dataSet();
    // The keypad flag is removed so that Del, Ins and Enter on the keypad work like the main keys.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (key == Qt::Key_Delete && mods == Qt::ControlModifier) {
        deleteCurrent();
        event->accept();
        return;
    }
    if (key == Qt::Key_Insert && mods == Qt::NoModifier && canModify()) {
        runAction([&] { ds->insert(); });
        event->accept();
        return;
    }
    if (key == Qt::Key_Down && mods == Qt::NoModifier && canModify() && state() != EditingState
        && ds->currentPosition() == ds->recordCount() - 1
        && !(ds->state() == DataSetState::Insert && !ds->modified())) {
        // Down on the last record appends one, unless that is a new record left untouched.
        runAction([&] { ds->append(); });
        event->accept();
        return;
    }
    // Escape drops the changes of the whole record. Outside edit mode the key goes on to the view.
    if (key == Qt::Key_Escape && mods == Qt::NoModifier && !readOnly_ && ds && ds->isEditing()) {
        runAction([&] { ds->cancel(); });
        event->accept();
        return;
    }
    // Ctrl+Enter is the keyboard's way to the "..." button; in other columns the key falls through
    // to the view.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && mods == Qt::ControlModifier) {
        const DBGridColumn *column = columnAt(currentIndex().column());
        if (column && column->kind == DBGridColumnKind::Ellipsis) {
            editButtonClicked(currentIndex());
            event->accept();
            return;
        }
    }
    // Takes back one letter and searches again from the top: "MAR" becomes "MA" and the first
    // record starting with it is found. When no letter is left, the grid stays where it is.
    if (key == Qt::Key_Backspace && incrementalSearch_ && !searchText_.isEmpty()) {
        searchText_.chop(1);
        if (!searchText_.isEmpty())
            locatePrefix(searchFieldName(), searchText_);
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

// Uses the field set for searching, else the first field of the sort order without its direction:
// "NOME DESC;CODIGO" gives NOME, where the 5 cut off are the blank and the four letters of DESC.
// The result is empty when there is neither.
QString DBGrid::searchFieldName() const
{
    if (!searchField_.isEmpty())
        return searchField_;
    const ClientDataSet *ds = dataSet();
    if (!ds)
        return {};
    QString first = ds->indexFieldNames().split(QLatin1Char(';')).value(0).trimmed();
    if (first.endsWith(QLatin1String(" DESC"), Qt::CaseInsensitive))
        first.chop(5);
    return first.trimmed();
}

// Replaces the view's own keyboard search, so with incrementalSearch_ off typed letters find
// nothing. Each new text is added to searchText_ and the longer prefix is tried as a whole.
void DBGrid::keyboardSearch(const QString &search)
{
    if (!incrementalSearch_ || search.isEmpty() || !search.at(0).isPrint())
        return;
    const QString field = searchFieldName();
    if (field.isEmpty())
        return;
    searchText_ += search;
    if (!locatePrefix(field, searchText_))
        searchText_.chop(search.size()); // a letter that matches nothing is dropped
}

// Goes to the first record whose display text starts with the given text, ignoring case. It reads
// the rows in order from the top, so the cost grows with the number of records. A match on the
// current record counts as found without a move.
bool DBGrid::locatePrefix(const QString &fieldName, const QString &text)
{
    ClientDataSet *ds = dataSet();
    if (!ds || !ds->active() || text.isEmpty())
        return false;
    const Field *field = ds->findField(fieldName);
    if (!field)
        return false;
    const int rows = ds->recordCount();
    for (int pos = 0; pos < rows; ++pos) {
        if (ds->displayTextAt(pos, field).startsWith(text, Qt::CaseInsensitive)) {
            if (pos != ds->currentPosition()) {
                searching_ = true;
                // If the record being left cannot be posted, the result is false, and
                // keyboardSearch then drops the letter as if nothing had matched.
                const bool moved = runAction([&] { ds->setRecNo(pos + 1); });
                searching_ = false;
                return moved;
            }
            return true;
        }
    }
    return false;
}

// Sorts by a stored field and returns false for any other kind or for a field without a dataset,
// in which case the order stays as it was.
bool DBGrid::sortByField(Field *field)
{
    if (!field || field->fieldKind() != FieldKind::Data || !field->dataSet())
        return false;
    field->dataSet()->setIndexFieldNames(field->fieldName());
    return true;
}

// The row counts from 0 in the dataset's present order. A row out of range or a closed dataset
// gives an empty text.
QString DBGrid::textAt(int row, const QString &fieldName) const
{
    const ClientDataSet *ds = dataSet();
    if (!ds || !ds->active() || row < 0 || row >= ds->recordCount())
        return {};
    return ds->displayTextAt(row, ds->fieldByName(fieldName));
}

Value DBGrid::valueAt(int row, const QString &fieldName) const
{
    const ClientDataSet *ds = dataSet();
    if (!ds || !ds->active() || row < 0 || row >= ds->recordCount())
        return {};
    return ds->valueAt(row, ds->fieldByName(fieldName));
}

QRect DBGrid::ellipsisButtonRect(const QModelIndex &index) const
{
    const DBGridColumn *column = columnAt(index.column());
    if (!index.isValid() || !column || column->kind != DBGridColumnKind::Ellipsis)
        return {};
    const QRect cell = visualRect(index);
    // The button is a little wider than the cell is high but takes at most half of it: a cell 20
    // high and 100 wide gets 22, one only 30 wide gets 15. The + 1 is there because QRect's right
    // edge belongs to the rectangle.
    const int width = std::min(cell.height() + 2, cell.width() / 2);
    return QRect(cell.right() - width + 1, cell.top(), width, cell.height());
}

void DBGrid::editButtonClicked(const QModelIndex &index)
{
    if (!onEditButtonClick || !index.isValid())
        return;
    // Typed text is written first, so the handler finds the field as the user sees it in the
    // editor.
    commitEditor();
    runAction([&] { onEditButtonClick(fieldAt(index.column())); });
}

void DBGrid::toggleCheck(const QModelIndex &index)
{
    // The flag already combines the read-only settings of grid, column and dataset model, so no
    // further test is needed here.
    if (!(model_->flags(index) & Qt::ItemIsUserCheckable))
        return;
    const bool on = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    runAction([&] { model_->setData(index, on ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole); });
}

// Lets the handler fill an empty style for the cell. A style left without colour or bold counts as
// none, so such a cell looks the same as in a grid without a handler.
std::optional<DBGridCellStyle> DBGrid::cellStyle(int row, int column) const
{
    if (!onCellStyle)
        return std::nullopt;
    const ClientDataSet *ds = dataSet();
    DBGridCell cell;
    cell.row = row;
    cell.column = column;
    cell.field = fieldAt(column);
    cell.current = ds && ds->currentPosition() == row;
    DBGridCellStyle style;
    onCellStyle(cell, style);
    if (!style.background.isValid() && !style.foreground.isValid() && !style.bold)
        return std::nullopt;
    return style;
}

void DBGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTableView::mouseDoubleClickEvent(event);
    // The view's own handling comes first; the handler then runs through runAction, so an
    // exception from it ends as a message.
    if (onDoubleClick && event->button() == Qt::LeftButton)
        runAction([&] { onDoubleClick(); });
}

void DBGrid::focusOutEvent(QFocusEvent *event)
{
    // Leaving the grid ends the search, so letters typed after coming back start a new prefix.
    searchText_.clear();
    QTableView::focusOutEvent(event);
}

} // namespace vx
