/*
 * Ties a combo box to two places: a field that holds a key, and a list dataset whose records
 * supply the entries. rebuildItems turns the list into visible entries with matching keys_ and
 * keyIndex_; showField then selects the entry for the current key and moves the list's cursor to
 * it. A change of the list or of a lookup name runs both in that order, since clearing the entries
 * loses the selection. A user's choice goes back from choose through setKeyValue to writeKey, and
 * the field is shown again whatever the outcome.
 */
#include "platform/widgets/DBLookupComboBox.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Field.h"

#include "platform/widgets/FieldWidth.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QScopedValueRollback>

namespace vx {

namespace {

// A null matches only another null. Otherwise equal text is enough, so a key held as a number in
// one dataset still matches the same key held as a string in the other.
bool sameKey(const Value &a, const Value &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    return a == b || a.toString() == b.toString();
}

} // namespace

void DBLookupComboBox::ListLink::activeChanged()
{
    combo_.rebuildItems();
    combo_.showField();
}

void DBLookupComboBox::ListLink::dataSetChanged()
{
    combo_.rebuildItems();
    combo_.showField();
}

void DBLookupComboBox::ListLink::layoutChanged()
{
    combo_.rebuildItems();
    combo_.showField();
}

void DBLookupComboBox::ListLink::dataSetGone()
{
    // The key may read differently once the dataset is gone, but that is no change of value, so
    // onChange stays silent until this scope ends.
    const QScopedValueRollback quiet(combo_.quiet_, true);
    activeChanged();
}

void DBLookupComboBox::fieldGone()
{
    const QScopedValueRollback quiet(quiet_, true);
    showField();
}

DBLookupComboBox::DBLookupComboBox(DataSource *source, const QString &fieldName, QWidget *parent)
    : QComboBox(parent)
{
    setEditable(false);
    connect(this, &QComboBox::activated, this, [this](int index) { choose(index); });
    link_.setFieldName(fieldName);
    setDataSource(source);
}

DBLookupComboBox::DBLookupComboBox(const QString &name, DataSource *source,
                                   const QString &fieldName, QWidget *parent)
    : DBLookupComboBox(source, fieldName, parent)
{
    setObjectName(name);
}

void DBLookupComboBox::setListSource(DataSource *source)
{
    listLink_.setDataSource(source);
    ownListSource_.reset();
    rebuildItems();
    showField();
}

void DBLookupComboBox::setListSource(ClientDataSet *dataSet)
{
    auto fresh = std::make_unique<DataSource>(dataSet);
    // The link moves to the new source before the assignment below destroys the old one, so it is
    // not left pointing at a freed source.
    listLink_.setDataSource(fresh.get());
    ownListSource_ = std::move(fresh);
    rebuildItems();
    showField();
}

void DBLookupComboBox::setLookupField(const QString &name)
{
    lookupField_ = name;
    rebuildItems();
    showField();
}

void DBLookupComboBox::setLookupDisplay(const QString &names)
{
    lookupDisplay_ = names;
    rebuildItems();
    showField();
}

void DBLookupComboBox::setEmptyText(const QString &text)
{
    emptyText_ = text;
    rebuildItems();
    showField();
}

void DBLookupComboBox::copyLookupSettings(const DBLookupComboBox &other)
{
    listLink_.setDataSource(other.listSource());
    ownListSource_.reset();
    lookupField_ = other.lookupField_;
    lookupDisplay_ = other.lookupDisplay_;
    emptyText_ = other.emptyText_;
    rebuildItems();
    showField();
}

void DBLookupComboBox::setListActive(bool active)
{
    if (ClientDataSet *ds = listDataSet())
        ds->setActive(active);
}

bool DBLookupComboBox::listActive() const
{
    const ClientDataSet *ds = listDataSet();
    return ds && ds->active();
}

// Having a data source, not having a field, decides which key counts: a bound combo whose field
// cannot be found reads as null and does not fall back to ownKey_.
Value DBLookupComboBox::keyValue() const
{
    if (!dataSource())
        return ownKey_;
    const Field *f = field();
    return f ? f->value() : Value();
}

Value DBLookupComboBox::keyAt(int index) const
{
    return index >= 0 && index < int(keys_.size()) ? keys_[std::size_t(index)] : Value();
}

// Each path ends in showField, so a refused edit or a failed write puts the entry of the field's
// real key back on screen.
void DBLookupComboBox::setKeyValue(const Value &key)
{
    if (!dataSource()) {
        ownKey_ = key;
        showField();
        return;
    }
    if (sameKey(key, keyValue())) {
        showField(); // the key it already holds: nothing to write
        return;
    }
    if (!link_.tryEdit()) {
        showField();
        return;
    }
    writeGuarded([&] { writeKey(key); }, [this] { showField(); });
    showField();
}

int DBLookupComboBox::valueWidth() const
{
    const ClientDataSet *list = listDataSet();
    if (!list)
        return 0;
    QStringList parts;
    for (const QString &name : lookupDisplay_.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (const Field *f = list->findField(name.trimmed()))
            parts << widestText(*f, {}, 40);
    // This separator is wider than the blank rebuildItems puts between the parts, so the estimate
    // errs on the wide side before the cut below.
    QString sample = parts.join(QStringLiteral(" - "));
    if (sample.isEmpty())
        return 0;
    // Caps the width when the display fields are many or long: two samples of 30 characters join
    // to 63 and are cut to 50.
    sample.truncate(50);
    const QFontMetrics metrics(font());
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option,
                                     QSize(metrics.horizontalAdvance(sample) + 4, metrics.height()), this).width();
}

bool DBLookupComboBox::event(QEvent *event)
{
    // A width the window fixed below the list's widest value is widened to it.
    if (event->type() == QEvent::Show || event->type() == QEvent::Polish)
        widenToValue(this, valueWidth());
    return QComboBox::event(event);
}

QSize DBLookupComboBox::sizeHint() const
{
    QSize size = QComboBox::sizeHint();
    size.setWidth(qMax(size.width(), valueWidth()));
    return size;
}

QSize DBLookupComboBox::minimumSizeHint() const
{
    QSize size = QComboBox::minimumSizeHint();
    size.setWidth(qMax(size.width(), valueWidth()));
    return size;
}

void DBLookupComboBox::rebuildItems()
{
    updateGeometry();
    if (isVisible())
        widenToValue(this, valueWidth());
    // While this is set showField returns at once, so no entry is selected while keys_ and the
    // visible entries are out of step.
    rebuilding_ = true;
    QStringList texts;
    keys_.clear();
    keyIndex_.clear();
    // The empty entry takes index 0 with a null key and shifts the records by one: the record at
    // position 0 becomes entry 1.
    if (!emptyText_.isEmpty()) {
        texts << emptyText_;
        keys_.emplace_back();
    }
    const ClientDataSet *ds = listLink_.active() ? listDataSet() : nullptr;
    const Field *key = ds && !lookupField_.isEmpty() ? ds->findField(lookupField_) : nullptr;
    if (key) {
        std::vector<const Field *> shown;
        for (const QString &name : lookupDisplay_.split(u';', Qt::SkipEmptyParts))
            if (const Field *f = ds->findField(name.trimmed()))
                shown.push_back(f);
        // With no display field found the key itself is shown, so the entries are not blank.
        if (shown.empty())
            shown.push_back(key);
        const int n = ds->recordCount();
        texts.reserve(texts.size() + n);
        keys_.reserve(keys_.size() + std::size_t(n));
        QStringList parts;
        for (int pos = 0; pos < n; ++pos) {
            parts.clear();
            for (const Field *f : shown)
                parts << ds->displayTextAt(pos, f);
            texts << parts.join(u' ');
            keys_.push_back(ds->valueAt(pos, key));
            const QString text = keys_.back().toString();
            // The first record with a key wins: keys 5, 8, 5 without an empty entry index 5 at 0
            // and 8 at 1, though all three are listed.
            if (!keyIndex_.contains(text))
                keyIndex_.insert(text, int(keys_.size()) - 1);
        }
    }
    clear();
    addItems(texts);
    rebuilding_ = false;
}

// A null key selects the empty entry if there is one. An unknown key gives -1, which leaves the
// combo showing nothing.
int DBLookupComboBox::indexOfKey(const Value &key) const
{
    if (key.isNull())
        return emptyText_.isEmpty() ? -1 : 0;
    const auto it = keyIndex_.constFind(key.toString());
    return it == keyIndex_.cend() ? -1 : *it;
}

void DBLookupComboBox::followCursor(const Value &key)
{
    ClientDataSet *ds = listLink_.active() ? listDataSet() : nullptr;
    // The list's cursor is moved only in Browse state, so showing a key does not disturb an edit
    // under way in the list.
    if (!ds || key.isNull() || ds->state() != DataSetState::Browse)
        return;
    const Field *k = ds->findField(lookupField_);
    // When the list already stands on the record, its cursor is left alone.
    if (!k || (!ds->isEmpty() && sameKey(k->value(), key)))
        return;
    // The entries follow the list's order, so the entry's position is the record's, unless
    // the list changed in a way that did not rebuild them.
    const int position = indexOfKey(key) - (emptyText_.isEmpty() ? 0 : 1);
    // setRecNo counts from 1. With an empty entry, a key at entry 3 has position 2 and record
    // number 3; an unknown key stays negative and skips this.
    if (position >= 0 && position < ds->recordCount()) {
        ds->setRecNo(position + 1);
        if (sameKey(k->value(), key))
            return;
    }
    // Reached when the position held another key or no entry has this one: the list is searched by
    // value.
    ds->locate(lookupField_, key);
}

void DBLookupComboBox::showField()
{
    if (rebuilding_)
        return;
    const Value key = keyValue();
    setCurrentIndex(indexOfKey(key));
    followCursor(key);
    noteShownKey();
}

void DBLookupComboBox::noteShownKey()
{
    const Value key = keyValue();
    if (sameKey(key, shownKey_))
        return;
    // Stored before the call, so a handler that leads back here with the same key is not called
    // again. It is stored in quiet times too, so that change is not reported later.
    shownKey_ = key;
    if (onChange && !quiet_)
        onChange();
}

void DBLookupComboBox::writeKey(const Value &key)
{
    Field *f = field();
    if (!f)
        return;
    if (key.isNull())
        f->clear();
    else
        f->setValue(key);
}

void DBLookupComboBox::choose(int index)
{
    if (index < 0 || index >= int(keys_.size()))
        return;
    // Copied: starting the edit shows the record again, which may rebuild the entries.
    const Value key = keys_[std::size_t(index)];
    setKeyValue(key);
}

bool DBLookupComboBox::userMayChoose() const
{
    return !dataSource() || link_.canEdit();
}

void DBLookupComboBox::showPopup()
{
    if (userMayChoose())
        QComboBox::showPopup();
}

void DBLookupComboBox::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        // Escape is kept from the window only when there is a value to clear and the user may
        // clear it.
        if (escapeClear_ && !keyValue().isNull() && userMayChoose()) {
            setKeyValue(Value());
            event->accept();
        } else {
            event->ignore(); // the window hears it
        }
        return;
    }
    const bool passes = key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return
                        || key == Qt::Key_Enter || (event->modifiers() & Qt::ControlModifier);
    // Arrows and letters change the entry of a closed combo, so they are swallowed while the field
    // cannot be edited. Keys for moving on, confirming and shortcuts still pass.
    if (!passes && !userMayChoose()) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void DBLookupComboBox::wheelEvent(QWheelEvent *event)
{
    if (!userMayChoose()) {
        // Ignored rather than swallowed, so a scrolling parent can use the wheel.
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

QList<DBLookupComboBox *> lookupCombos(QWidget *window)
{
    if (!window)
        return {};
    // findChildren<T> matches by Qt's meta-object, and this class declares none of its own
    // (no Q_OBJECT): every QComboBox would match. The C++ type decides.
    QList<DBLookupComboBox *> combos;
    for (QComboBox *combo : window->findChildren<QComboBox *>())
        if (auto *lookup = dynamic_cast<DBLookupComboBox *>(combo))
            combos << lookup;
    return combos;
}

DBLookupComboBox *listLookup(ClientDataSet &list, const QString &keyField, const QString &displayField)
{
    // Created without a parent: the caller must place it in a window or delete it.
    auto *combo = new DBLookupComboBox;
    combo->setListSource(&list);
    combo->setLookupField(keyField);
    combo->setLookupDisplay(displayField);
    combo->setEmptyText(QString());
    combo->setEscapeClear(true);
    return combo;
}

} // namespace vx
