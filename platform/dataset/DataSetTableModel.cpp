/*
 * Presents a dataset's fetched records to Qt views as a flat table: a model row is a position in
 * the dataset's visible order, a model column a shown field. The records stay in the dataset,
 * reached through link_; the model keeps the row count it has announced, the column layout and a
 * small cache of display texts. When the dataset changes, the announced count is compared with the
 * fetched one to choose between inserting rows, resetting and repainting. Editing goes the other
 * way, moving the dataset's cursor to the cell's row and writing to its field.
 */
#include "platform/dataset/DataSetTableModel.h"

#include "platform/dataset/ClientDataSet.h"

namespace vx {

DataSetTableModel::DataSetTableModel(DataSource *source, QObject *parent)
    : QAbstractTableModel(parent), link_(this)
{
    link_.setDataSource(source);
    reload();
}

DataSetTableModel::~DataSetTableModel() = default;

void DataSetTableModel::setDataSource(DataSource *source)
{
    // The link changes first, because reload reads fields and row count through it.
    link_.setDataSource(source);
    reload();
}

void DataSetTableModel::setColumns(std::vector<GridColumn> columns)
{
    // Replacing the columns invalidates the pointers in shownColumns_, so reload has to follow at
    // once.
    columns_ = std::move(columns);
    reload();
}

void DataSetTableModel::rebuildShown()
{
    shownFields_.clear();
    shownColumns_.clear();
    autoColumns_.clear();
    const ClientDataSet *ds = link_.dataSet();
    if (columns_.empty()) {
        if (ds)
            for (int i = 0; i < ds->fieldCount(); ++i)
                if (ds->field(i)->visible())
                    autoColumns_.push_back(GridColumn{ds->field(i)->fieldName()});
    }
    // shownColumns_ points into this vector, so autoColumns_ must be complete before the loop
    // takes addresses.
    const auto &defs = columns_.empty() ? autoColumns_ : columns_;
    for (const GridColumn &c : defs) {
        if (!c.visible)
            continue;
        // A column whose field is unknown keeps its place with a null field, so shownFields_ and
        // shownColumns_ stay parallel; its cells show empty text.
        Field *f = ds ? ds->findField(c.fieldName) : nullptr;
        shownFields_.push_back(f);
        shownColumns_.push_back(&c);
    }
}

void DataSetTableModel::reload()
{
    beginResetModel();
    rebuildShown();
    const ClientDataSet *ds = link_.dataSet();
    // Counts only the records taken so far; recordCount would first pull in every pending row.
    rows_ = ds && ds->active() ? ds->fetchedRecordCount() : 0;
    ++generation_;
    endResetModel();
}

void DataSetTableModel::contentChanged()
{
    const ClientDataSet *ds = link_.dataSet();
    const int rows = ds && ds->active() ? ds->fetchedRecordCount() : 0;
    ++generation_;
    // Growth during fetchMore is announced as an insertion: with 500 rows known and 1000 now
    // fetched, rows 500 to 999. Other count changes do not tell which rows moved, so they reset
    // the model. In both cases rows_ changes between the begin and end calls, since rowCount
    // returns it.
    if (fetching_ && rows > rows_) {
        beginInsertRows(QModelIndex(), rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    } else if (rows != rows_) {
        beginResetModel();
        rows_ = rows;
        endResetModel();
    } else if (rows_ > 0 && !shownFields_.empty()) {
        emit dataChanged(index(0, 0), index(rows_ - 1, int(shownFields_.size()) - 1));
    }
}

void DataSetTableModel::currentChanged()
{
    const ClientDataSet *ds = link_.dataSet();
    if (!ds || !ds->active())
        return;
    const int rows = ds->fetchedRecordCount();
    // A different count means more than the current record changed, so the full comparison takes
    // over.
    if (rows != rows_) {
        contentChanged();
        return;
    }
    const int pos = ds->currentPosition();
    if (pos < 0 || shownFields_.empty())
        return;
    // Drops just this record's cached texts; raising generation_ would discard those of every
    // other row too.
    Line &l = cache_[std::size_t(ds->rowAt(pos)) % kLines];
    l.row = -1;
    emit dataChanged(index(pos, 0), index(pos, int(shownFields_.size()) - 1));
}

const DataSetTableModel::Line &DataSetTableModel::line(int position) const
{
    const ClientDataSet *ds = link_.dataSet();
    const int row = ds->rowAt(position);
    // The slot is the store row modulo kLines, so rows kLines apart share one. A hit needs the
    // same row, generation and field count. The returned reference holds only until the slot is
    // refilled.
    Line &l = cache_[std::size_t(row) % kLines];
    if (l.row == row && l.generation == generation_ && l.texts.size() == shownFields_.size())
        return l;
    l.row = row;
    l.generation = generation_;
    l.texts.resize(shownFields_.size());
    for (std::size_t i = 0; i < shownFields_.size(); ++i)
        l.texts[i] = shownFields_[i] ? ds->displayTextAt(position, shownFields_[i]) : QString();
    return l;
}

bool DataSetTableModel::canFetchMore(const QModelIndex &parent) const
{
    const ClientDataSet *ds = link_.dataSet();
    return !parent.isValid() && ds && ds->active() && ds->hasPendingRows() && ds->fetchOnDemand();
}

void DataSetTableModel::fetchMore(const QModelIndex &parent)
{
    ClientDataSet *ds = link_.dataSet();
    if (!canFetchMore(parent))
        return;
    // Tells contentChanged, when it runs during the fetch, that new rows are additions. It must be
    // cleared on an exception as well, or later unrelated growth would be announced as an
    // insertion.
    fetching_ = true;
    try {
        ds->getNextPacket();
    } catch (...) {
        fetching_ = false;
        throw;
    }
    fetching_ = false;
}

int DataSetTableModel::rowCount(const QModelIndex &parent) const
{
    // Returns the announced count, not the dataset's live one, which may already differ.
    return parent.isValid() ? 0 : rows_;
}

int DataSetTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(shownFields_.size());
}

Field *DataSetTableModel::fieldAt(int column) const
{
    return column >= 0 && std::size_t(column) < shownFields_.size() ? shownFields_[std::size_t(column)]
                                                                    : nullptr;
}

const GridColumn *DataSetTableModel::columnAt(int column) const
{
    return column >= 0 && std::size_t(column) < shownColumns_.size()
               ? shownColumns_[std::size_t(column)] : nullptr;
}

QVariant DataSetTableModel::data(const QModelIndex &index, int role) const
{
    const ClientDataSet *ds = link_.dataSet();
    // Both counts are checked: the dataset may have shrunk before rows_ catches up, and line would
    // then read past its visible records.
    if (!index.isValid() || !ds || !ds->active() || index.row() >= rows_
        || index.row() >= ds->fetchedRecordCount())
        return {};
    const std::size_t col = std::size_t(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return line(index.row()).texts[col];
    case Qt::EditRole: {
        const Field *f = shownFields_[col];
        if (!f)
            return {};
        // Editors get the typed value instead of the formatted text; null becomes an invalid
        // QVariant.
        const Value v = ds->valueAt(index.row(), f);
        switch (v.kind()) {
        case Value::Kind::Null: return {};
        case Value::Kind::Int: return v.toInt();
        case Value::Kind::Float: return v.toFloat();
        case Value::Kind::Bytes: return v.bytes();
        case Value::Kind::Text: return v.text();
        }
        return {};
    }
    case Qt::TextAlignmentRole: {
        const GridColumn *c = shownColumns_[col];
        // An alignment set on the column wins; otherwise numeric fields go right and the rest
        // left.
        if (c->alignment)
            return QVariant::fromValue(c->alignment);
        const Field *f = shownFields_[col];
        return QVariant::fromValue((f && isNumeric(f->dataType()) ? Qt::AlignRight : Qt::AlignLeft)
                                   | Qt::AlignVCenter);
    }
    default:
        return {};
    }
}

QVariant DataSetTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || std::size_t(section) >= shownColumns_.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const GridColumn *c = shownColumns_[std::size_t(section)];
    if (role == Qt::DisplayRole) {
        // The column's own title comes first, then the field's display label, then the bare field
        // name when no field was found.
        if (!c->title.isEmpty())
            return c->title;
        const Field *f = shownFields_[std::size_t(section)];
        return f ? f->displayLabel() : c->fieldName;
    }
    // The grid sizes its columns itself (DBGrid::layoutColumns): a size hint here would also
    // give the header its height, and a zero one hid the titles.
    return {};
}

Qt::ItemFlags DataSetTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const Field *field = fieldAt(index.column());
    const DataSource *src = link_.dataSource();
    // Calculated and lookup fields are never editable. Without autoEdit, cells open only while the
    // source is already in Edit or Insert.
    if (field && !field->readOnly() && field->fieldKind() == FieldKind::Data && src
        && (src->autoEdit() || src->state() == DataSetState::Edit
            || src->state() == DataSetState::Insert))
        f |= Qt::ItemIsEditable;
    return f;
}

bool DataSetTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    ClientDataSet *ds = link_.dataSet();
    Field *f = fieldAt(index.column());
    if (role != Qt::EditRole || !ds || !ds->active() || !f || index.row() >= ds->fetchedRecordCount())
        return false;
    // Editing acts on the current record, so the cursor moves first; recNo is 1-based, so model
    // row 4 is record 5.
    if (ds->currentPosition() != index.row())
        ds->setRecNo(index.row() + 1);
    link_.dataSource()->edit();
    // The state is tested after the request, and the value is refused unless the dataset really is
    // in Edit or Insert.
    if (!ds->isEditing())
        return false;
    f->setText(value.toString());
    return true;
}

} // namespace vx
