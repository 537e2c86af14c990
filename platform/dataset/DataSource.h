#pragma once
// Links a dataset to the controls that show it: data-aware controls and grids attach a
// DataLink to a DataSource and hear about opening, scrolling, record and state changes.
//
// Lifetime: whichever of dataset, data source and link goes first, the others forget it. A
// dataset or data source that goes away first tells every link (dataSetGone) while its fields
// still exist, so no model, grid or control is left holding a field of a freed dataset.

#include "platform/dataset/DataSetTypes.h"

#include <functional>
#include <vector>

namespace vx {

class ClientDataSet;
class DataSource;
class Field;

// What a control implements to follow a data source. Every hook has an empty default.
class DataLink {
public:
    DataLink() = default;
    virtual ~DataLink();
    DataLink(const DataLink &) = delete;
    DataLink &operator=(const DataLink &) = delete;

    DataSource *dataSource() const { return source_; }
    void setDataSource(DataSource *source);
    ClientDataSet *dataSet() const;
    bool active() const;

    virtual void activeChanged() {}         // the dataset opened or closed
    virtual void dataSetChanged() {}        // records, order or filter changed: show again
    virtual void dataSetScrolled() {}       // another record became current
    virtual void recordChanged(Field *) {}  // a field of the current record changed (nullptr: several)
    virtual void editingChanged() {}        // entered or left edit/insert
    virtual void updateData() {}            // write the control's pending text into its field
    virtual void layoutChanged() {}         // fields added, removed, shown or hidden
    // The data source or its dataset is going away (the link has no dataset any more): let go
    // of every field. Called while the fields still exist; nothing may be asked of the dataset.
    virtual void dataSetGone() { activeChanged(); }

    // Leaves the data source without telling anyone (for an owner that is going away).
    void release();

private:
    friend class DataSource;
    DataSource *source_ = nullptr;
};

class DataSource {
public:
    explicit DataSource(ClientDataSet *dataSet = nullptr);
    ~DataSource();
    DataSource(const DataSource &) = delete;
    DataSource &operator=(const DataSource &) = delete;

    ClientDataSet *dataSet() const { return dataSet_; }
    void setDataSet(ClientDataSet *dataSet);
    bool autoEdit() const { return autoEdit_; }
    void setAutoEdit(bool on) { autoEdit_ = on; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    DataSetState state() const;

    // Puts the dataset into edit state when automatic edit is on and it is browsing.
    void edit();

    // field: the changed field, or nullptr when the record or the whole dataset changed.
    std::function<void(Field *field)> onDataChange;
    std::function<void()> onStateChange;
    std::function<void()> onUpdateData;

private:
    friend class ClientDataSet;
    friend class DataLink;
    enum class Note { Active, Changed, Scrolled, Record, State, UpdateData, Layout };
    void deliver(Note n, Field *f);
    void addLink(DataLink *l) { links_.push_back(l); }
    void removeLink(DataLink *l);
    void dataSetGone();

    ClientDataSet *dataSet_ = nullptr;
    bool autoEdit_ = true;
    bool enabled_ = true;
    std::vector<DataLink *> links_;
    DataSetState lastState_ = DataSetState::Inactive;
};

} // namespace vx
