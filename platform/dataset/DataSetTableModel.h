#pragma once
// A table model over a data source's dataset for grids: one row per visible record in the
// dataset's order, one column per column definition (or per visible field when none).
//
// Display texts are formatted once per record and kept in a small direct-mapped cache
// (a grid only shows a few dozen records at a time), so repeated data() calls for painting
// cost one array index and a reference-counted QString copy, with no allocation.

#include "platform/dataset/DataSource.h"

#include <QAbstractTableModel>
#include <QSize>
#include <QString>
#include <array>
#include <vector>

namespace vx {

class Field;

struct GridColumn {
    QString fieldName;
    QString title;       // empty: the field's display label
    int width = 0;       // pixels; 0: the grid decides
    bool visible = true;
    Qt::Alignment alignment = {}; // empty: numbers right, the rest left
};

class DataSetTableModel : public QAbstractTableModel {
public:
    explicit DataSetTableModel(DataSource *source, QObject *parent = nullptr);
    ~DataSetTableModel() override;

    DataSource *dataSource() const { return link_.dataSource(); }
    void setDataSource(DataSource *source);

    void setColumns(std::vector<GridColumn> columns);
    const std::vector<GridColumn> &columns() const { return columns_; }
    Field *fieldAt(int column) const;            // nullptr when the field is missing
    const GridColumn *columnAt(int column) const; // the definition behind a model column

    int rowCount(const QModelIndex &parent = {}) const override;
    // A dataset opened in packets: the view asks for the next one when it is scrolled to the end.
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Moves the dataset to the row, puts it into edit (automatic edit permitting) and sets
    // the field's text.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    class Link : public DataLink {
    public:
        explicit Link(DataSetTableModel *m) : model_(m) {}
        void activeChanged() override { model_->reload(); }
        void layoutChanged() override { model_->reload(); }
        void dataSetChanged() override { model_->contentChanged(); }
        void recordChanged(Field *) override { model_->currentChanged(); }
        void editingChanged() override { model_->currentChanged(); }

    private:
        DataSetTableModel *model_;
    };

    struct Line {
        int row = -1;          // store row the texts belong to
        quint64 generation = 0;
        std::vector<QString> texts;
    };
    static constexpr std::size_t kLines = 512;

    void reload();
    void contentChanged();
    void currentChanged();
    void rebuildShown();
    const Line &line(int position) const;

    Link link_;
    std::vector<GridColumn> columns_;
    std::vector<Field *> shownFields_;
    std::vector<const GridColumn *> shownColumns_;
    std::vector<GridColumn> autoColumns_;
    int rows_ = 0;
    bool fetching_ = false; // rows the view asked for are being added at the end
    mutable std::array<Line, kLines> cache_;
    quint64 generation_ = 1;
};

} // namespace vx
