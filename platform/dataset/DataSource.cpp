/*
 * Passes dataset notes on to the attached links and the owner's handlers, and keeps the pointers
 * between dataset, source and link consistent when one of them changes or goes away. Notes enter
 * through deliver, which calls the links first and the owner's handler after them. Swapping the
 * dataset and enabling bypass it and call activeChanged directly, so links of a disabled source
 * still hear about those.
 */
#include "platform/dataset/DataSource.h"

#include "platform/dataset/ClientDataSet.h"

#include <algorithm>

namespace vx {

DataLink::~DataLink()
{
    release();
}

void DataLink::release()
{
    if (source_)
        source_->removeLink(this);
    source_ = nullptr;
}

void DataLink::setDataSource(DataSource *source)
{
    if (source_ == source)
        return;
    // Taken before the switch, because active() afterwards describes the new source. A move
    // between two inactive sources stays silent; any other gives one activeChanged.
    const bool wasActive = active();
    if (source_)
        source_->removeLink(this);
    source_ = source;
    if (source_)
        source_->addLink(this);
    if (wasActive || active())
        activeChanged();
}

ClientDataSet *DataLink::dataSet() const { return source_ ? source_->dataSet() : nullptr; }

bool DataLink::active() const
{
    const ClientDataSet *ds = dataSet();
    return ds && ds->active() && source_->enabled();
}

DataSource::DataSource(ClientDataSet *dataSet) { setDataSet(dataSet); }

DataSource::~DataSource()
{
    if (dataSet_)
        dataSet_->detachSource(this);
    dataSet_ = nullptr;
    // Every back pointer is cleared before the first hook runs, so a hook that asks its link for
    // the dataset gets nullptr, and a link released meanwhile does not call back into this source.
    const std::vector<DataLink *> links = std::move(links_);
    links_.clear();
    for (DataLink *l : links)
        l->source_ = nullptr;
    for (DataLink *l : links)
        l->dataSetGone();
}

void DataSource::dataSetGone()
{
    // Only the links hear it: the owner's handlers may belong to an object being destroyed.
    dataSet_ = nullptr;
    lastState_ = DataSetState::Inactive;
    // Runs over a copy, since a hook may attach or detach links and so change links_.
    for (DataLink *l : std::vector<DataLink *>(links_))
        l->dataSetGone();
}

void DataSource::setDataSet(ClientDataSet *dataSet)
{
    if (dataSet_ == dataSet)
        return;
    if (dataSet_)
        dataSet_->detachSource(this);
    dataSet_ = dataSet;
    if (dataSet_)
        dataSet_->attachSource(this);
    // Set directly so that the next State note is compared with this dataset's state, not with the
    // previous one's.
    lastState_ = state();
    for (DataLink *l : std::vector<DataLink *>(links_))
        l->activeChanged();
    if (onStateChange)
        onStateChange();
    deliver(Note::Changed, nullptr);
}

void DataSource::setEnabled(bool on)
{
    if (enabled_ == on)
        return;
    enabled_ = on;
    for (DataLink *l : std::vector<DataLink *>(links_))
        l->activeChanged();
}

DataSetState DataSource::state() const
{
    return dataSet_ ? dataSet_->state() : DataSetState::Inactive;
}

void DataSource::edit()
{
    if (autoEdit_ && dataSet_ && dataSet_->state() == DataSetState::Browse)
        dataSet_->edit();
}

void DataSource::removeLink(DataLink *l)
{
    links_.erase(std::remove(links_.begin(), links_.end(), l), links_.end());
}

void DataSource::deliver(Note n, Field *f)
{
    if (!enabled_)
        return;
    // By index rather than over a copy: controls hear every scroll of a long loop.
    const auto each = [this](auto &&call) {
        // Size and element are read afresh on each step, so a hook may add a link even if the list
        // reallocates; the new link is called too.
        for (std::size_t i = 0; i < links_.size(); ++i)
            call(links_[i]);
    };
    switch (n) {
    case Note::State: {
        const DataSetState s = state();
        if (s == lastState_)
            return;
        const auto editing = [](DataSetState x) {
            return x == DataSetState::Edit || x == DataSetState::Insert;
        };
        // Browse to Edit gives only editingChanged, Inactive to Browse only activeChanged, and
        // Edit to Insert neither, though onStateChange still runs.
        const bool activeChanged = (lastState_ == DataSetState::Inactive) != (s == DataSetState::Inactive);
        const bool editingChanged = editing(lastState_) != editing(s);
        // Stored before the hooks, so a State note raised inside one compares against the new
        // state.
        lastState_ = s;
        each([&](DataLink *l) {
            if (activeChanged)
                l->activeChanged();
            if (editingChanged)
                l->editingChanged();
        });
        if (onStateChange)
            onStateChange();
        break;
    }
    case Note::Changed:
        each([](DataLink *l) { l->dataSetChanged(); });
        if (onDataChange)
            onDataChange(nullptr);
        break;
    case Note::Scrolled:
        each([](DataLink *l) { l->dataSetScrolled(); });
        if (onDataChange)
            onDataChange(nullptr);
        break;
    case Note::Record:
        each([f](DataLink *l) { l->recordChanged(f); });
        if (onDataChange)
            onDataChange(f);
        break;
    case Note::UpdateData:
        each([](DataLink *l) { l->updateData(); });
        if (onUpdateData)
            onUpdateData();
        break;
    case Note::Layout:
        each([](DataLink *l) { l->layoutChanged(); });
        break;
    case Note::Active:
        break;
    }
}

} // namespace vx
