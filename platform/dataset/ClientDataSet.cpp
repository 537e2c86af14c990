/*
 * Keeps records in memory for a cursor to walk, edit, sort and filter, and sends the logged
 * changes to a server. Cells lie in a RowStore that several cursors may share; order_ holds row
 * numbers in index order, view_ those that pass master, range and filter, and cur_ is a position
 * in view_. Opening goes through fetchAndLoad, adoptFields and installRows. Edits reach a buffer
 * row through writeField, post stores and logs them, and applyUpdates sends the log. Code that
 * changes view_ must raise viewVersion_ and clear positionIndexValid_, since caches depend on
 * both.
 */
#include "platform/dataset/ClientDataSet.h"

#include "platform/dataset/Cells.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/Filter.h"
#include "platform/dataset/RowStore.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace vx {

using detail::Column;
using detail::RowStore;
using detail::Storage;

// Re-shows a detail dataset whenever its master moves, opens or changes its records.
class MasterLink : public DataLink {
public:
    explicit MasterLink(ClientDataSet *detail) : detail_(detail) {}
    // These events take one path: masterChanged ends an edit in the detail, filters its rows again
    // by the master's present key values and goes to the first row left.
    void activeChanged() override { detail_->masterChanged(); }
    void dataSetChanged() override { detail_->masterChanged(); }
    void dataSetScrolled() override { detail_->masterChanged(); }
    // The detail keeps what it shows; its next refilter finds no master.
    void dataSetGone() override {}

private:
    // The dataset owns this link through masterLink_, so the plain pointer stays good for as long
    // as the link exists.
    ClientDataSet *detail_;
};

namespace {

// Compares a cell with a cell of another column of the same storage (nulls first).
int compareAcross(const Column &a, int ra, const Column &b, int rb, bool caseInsensitive)
{
    const bool na = a.isNull(ra), nb = b.isNull(rb);
    // With a null and b filled this gives 0 - 1 = -1, so the null comes first; two nulls give 0
    // and count as equal. Callers that must not match null with null have to test for it
    // themselves, as KeyMatcher and buildVisibility do.
    if (na || nb)
        return int(nb) - int(na);
    const auto x = std::size_t(ra), y = std::size_t(rb);
    switch (a.storage) {
    case Storage::Int: return a.ints[x] < b.ints[y] ? -1 : (a.ints[x] > b.ints[y] ? 1 : 0);
    case Storage::Float: return a.floats[x] < b.floats[y] ? -1 : (a.floats[x] > b.floats[y] ? 1 : 0);
    case Storage::Decimal: {
        auto c = a.decimals[x] <=> b.decimals[y];
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    case Storage::Text:
        return QString::compare(a.texts[x], b.texts[y],
                                caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
    case Storage::Bytes: return a.bytes[x] == b.bytes[y] ? 0 : (a.bytes[x] < b.bytes[y] ? -1 : 1);
    }
    return 0;
}

// A one-cell column of the given column's type holding a wire value.
Column literalFor(const Column &like, const Value &v)
{
    // Storage and type are set before the value goes in because writeValue converts by them, and
    // appendNull makes the row 0 that it writes to. A text that is no value of the type makes this
    // throw, so a bad key is reported before any row is compared.
    Column lit;
    lit.storage = like.storage;
    lit.type = like.type;
    lit.appendNull();
    detail::writeValue(lit, 0, v);
    return lit;
}

// Empty parts and outer blanks are dropped: " Id ; ;Name;" gives Id and Name. Blanks inside a part
// stay, which parseIndex needs to read "Name desc".
QStringList splitNames(const QString &names)
{
    QStringList out;
    for (const QString &part : names.split(u';', Qt::SkipEmptyParts)) {
        const QString t = part.trimmed();
        if (!t.isEmpty())
            out << t;
    }
    return out;
}

// Returns the position the row had, or -1 when it was not in the list, which placeAfterPost uses
// to tell whether the row was visible. The search is linear, and the order of the other rows is
// kept.
int eraseRow(std::vector<int> &v, int row)
{
    auto it = std::find(v.begin(), v.end(), row);
    if (it == v.end())
        return -1;
    const int pos = int(it - v.begin());
    v.erase(it);
    return pos;
}

// Restores the field access row when a callback returns or throws.
struct RowScope {
    int &slot;
    // The former value is kept instead of a fixed one so that scopes nest: when a callback for row
    // 7 runs inside one for row 3, the slot goes back to 3 afterwards.
    int saved;
    RowScope(int &s, int row) : slot(s), saved(s) { slot = row; }
    ~RowScope() { slot = saved; }
};

} // namespace

// Matches records against key values for locate and lookup.
class KeyMatcher {
public:
    // Converts each key once into a cell of its column's type, so that matches compares stored
    // cells and does no parsing per row. There must be at least as many values as fields; locate
    // and lookup check this before they come here.
    KeyMatcher(const ClientDataSet &ds, const std::vector<Field *> &fields,
               const std::vector<Value> &values, LocateOptions options)
        : ds_(ds), fields_(fields), options_(options)
    {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const Column &c = ds.column(fields[i]);
            // The options change only how texts compare. A number or date key still becomes a
            // literal and has to match in full, even with LocatePartialKey.
            if ((options & (LocateCaseInsensitive | LocatePartialKey)) && c.storage == Storage::Text) {
                texts_.push_back(values[i].toString());
                // The list that is not used gets a blank entry, so that one index i serves
                // fields_, texts_, lits_, byText_ and nullKey_ alike.
                lits_.push_back(Column{});
                byText_.push_back(true);
            } else {
                texts_.push_back(QString());
                lits_.push_back(literalFor(c, values[i]));
                byText_.push_back(false);
            }
            nullKey_.push_back(values[i].isNull());
        }
    }

    bool matches(int row) const
    {
        // The keys are joined by "and": the first one that differs ends the test, so a selective
        // key placed first saves work.
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            const Field *f = fields_[i];
            // The cell of a lookup field is only a place to work in. Its value is worked out for
            // this row just before the comparison, because what an earlier call left there may be
            // out of date.
            if (f->fieldKind() == FieldKind::Lookup)
                detail::writeValue(ds_.column(f), row, ds_.lookupValue(f, row));
            const Column &c = ds_.column(f);
            // A null key finds only null cells, and a filled key never finds a null one. Deciding
            // this first also keeps the comparisons below free of nulls.
            if (nullKey_[i]) {
                if (!c.isNull(row))
                    return false;
                continue;
            }
            if (c.isNull(row))
                return false;
            if (byText_[i]) {
                const QString &t = c.texts[std::size_t(row)];
                const auto cs = (options_ & LocateCaseInsensitive) ? Qt::CaseInsensitive
                                                                   : Qt::CaseSensitive;
                // With LocatePartialKey the cell must begin with the key: "Sil" finds "Silva" but
                // not "da Silva".
                const bool ok = (options_ & LocatePartialKey) ? t.startsWith(texts_[i], cs)
                                                              : t.compare(texts_[i], cs) == 0;
                if (!ok)
                    return false;
            } else if (c.storage == Storage::Text) {
                if (c.texts[std::size_t(row)] != lits_[i].texts[0]) // lengths first: cheap misses
                    return false;
            } else if (compareAcross(c, row, lits_[i], 0, false) != 0) {
                return false;
            }
        }
        return true;
    }

private:
    const ClientDataSet &ds_;
    std::vector<Field *> fields_;
    LocateOptions options_;
    std::vector<Column> lits_;
    std::vector<QString> texts_;
    std::vector<bool> byText_;
    std::vector<bool> nullKey_;
};

// The visibility conditions, resolved once so that rowVisible need not look up names or convert
// values for each row. It points into the columns of the current store and holds copies of the
// master's values, so it has to be dropped or rebuilt when the store, the master's record, the
// range or the filter changes.
struct ClientDataSet::Snapshot {
    // False when there is no condition at all; refilter then copies order_ without testing rows.
    bool any = false;
    bool master = false;
    // Hides every row: the master is missing, closed or without a record, or one of its key values
    // is null.
    bool masterEmpty = false;
    std::vector<const Column *> detailColumns;
    std::vector<Column> masterValues;
    bool range = false;
    std::vector<const Column *> rangeColumns;
    // One-cell columns parallel to rangeColumns. A null cell means that the column has no bound on
    // that side.
    std::vector<Column> rangeStart, rangeEnd;
    std::unique_ptr<detail::FilterProgram> program;
    bool event = false;
};

// ---------------------------------------------------------------- construction

ClientDataSet::ClientDataSet(const QString &objectName) : objectName_(objectName)
{
    // A closed dataset has a store too, an empty one, so store_ is never null and changeCount or
    // contentVersion can read it at any time.
    attachStore(std::make_shared<RowStore>());
}

// The sources are moved out of sources_ before they are told, so a source that answers with
// detachSource edits an empty list and not the one being walked.
ClientDataSet::~ClientDataSet()
{
    *self_ = nullptr;
    if (masterLink_)
        masterLink_->release();
    // Grids, models and controls let go of the fields now, while they still exist.
    for (DataSource *s : std::exchange(sources_, {}))
        s->dataSetGone();
    // Clones may keep the store alive after this cursor is gone. A pointer left in the list would
    // be called at their next post.
    auto &c = store_->cursors;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

// Moves this cursor from one store to another and registers it there, which is how a post in one
// cursor reaches the others. It leaves order_ and view_ alone: their row numbers belong to the old
// store, so each caller that keeps the dataset in use must fill or clear them next.
void ClientDataSet::attachStore(std::shared_ptr<RowStore> store)
{
    if (store_) {
        auto &c = store_->cursors;
        c.erase(std::remove(c.begin(), c.end(), this), c.end());
    }
    store_ = std::move(store);
    store_->cursors.push_back(this);
    // These are row numbers of the former store. Kept, they would point at unrelated rows of the
    // new one.
    scratch_ = -1;
    undo_ = -1;
    buffer_ = -1;
    lookupCache_.clear();
    positionIndexValid_ = false;
}

void ClientDataSet::bind(AppServerConnection *c, const QString &module, const QString &provider)
{
    // The connection is only pointed to, so it must outlive its use here. With a null one, open
    // builds an empty table from the declared fields.
    connection_ = c;
    module_ = module;
    provider_ = provider;
}

// Walks the text once and rebuilds params_ in the order the names first appear outside quotes.
// Names compare without regard to case, so "a = :id or b = :ID" gives one parameter. A name that
// was there before keeps its whole Param, with the value already set.
void ClientDataSet::setCommandText(const QString &sql)
{
    commandText_ = sql;
    Params next;
    QChar quote;
    const int n = int(sql.size());
    for (int i = 0; i < n; ++i) {
        const QChar ch = sql[i];
        // Holds the quote character that is open, or null outside quotes. A doubled quote closes
        // and at once opens again, so in 'it''s :x' the :x is still text and gives no parameter.
        if (!quote.isNull()) {
            if (ch == quote)
                quote = QChar();
            continue;
        }
        if (ch == u'\'' || ch == u'"') {
            quote = ch;
            continue;
        }
        if (ch != u':' || i + 1 >= n)
            continue;
        if (sql[i + 1] == u':') { // a "::" cast
            // Both colons are passed over. Otherwise the second would start a name, and "x::int"
            // would give a parameter called int.
            ++i;
            continue;
        }
        // A colon right after a letter, digit or underscore belongs to something else: "12:30" and
        // "a:b" give no parameter.
        if (i > 0 && (sql[i - 1].isLetterOrNumber() || sql[i - 1] == u'_'))
            continue;
        int j = i + 1;
        while (j < n && (sql[j].isLetterOrNumber() || sql[j] == u'_'))
            ++j;
        // No name follows the colon, as in ":=" or ": x".
        if (j == i + 1)
            continue;
        const QString name = sql.mid(i + 1, j - i - 1);
        const bool seen = std::any_of(next.begin(), next.end(), [&](const Param &p) {
            return p.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (!seen) {
            Param p;
            p.name = name;
            // The old Param is copied whole, so its spelling of the name is kept as well as its
            // value.
            for (const Param &old : params_)
                if (old.name.compare(name, Qt::CaseInsensitive) == 0)
                    p = old;
            next.push_back(p);
        }
        // j stands on the first character after the name, and the loop's own step brings i there.
        i = j - 1;
    }
    params_ = std::move(next);
}

// The reference points into params_, so it is dead after the next setCommandText, which replaces
// the whole list.
Param &ClientDataSet::paramByName(const QString &name)
{
    for (Param &p : params_)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0)
            return p;
    throw DataSetError(QStringLiteral("Parameter '%1' not found").arg(name));
}

// ---------------------------------------------------------------- fields

Field *ClientDataSet::makeField(const QString &name, FieldType type, FieldKind kind, int size)
{
    // The columns of an open store follow fields_ by position, so the list may not change until
    // the dataset is closed.
    if (active())
        throw DataSetError(QStringLiteral("Cannot add field '%1' to an open dataset").arg(name));
    if (findField(name))
        throw DataSetError(QStringLiteral("Duplicate field name '%1'").arg(name));
    auto f = std::unique_ptr<Field>(new Field(this, name, type == FieldType::Unknown
                                                              ? FieldType::String : type, kind, size));
    // A declared data field must be among the columns the server sends, and adoptFields keeps its
    // type. Fields made there from a reply are not declared and follow the server.
    f->declared_ = true;
    // The position in the list serves as the column number too; adoptFields and installRows number
    // the fields again at each open.
    f->index_ = int(fields_.size());
    f->column_ = f->index_;
    fields_.push_back(std::move(f));
    return fields_.back().get();
}

void ClientDataSet::setColumnLabels(std::initializer_list<std::pair<const char *, const char *>> labels)
{
    for (const auto &[name, label] : labels)
        setColumnLabel(QString::fromUtf8(name), QString::fromUtf8(label));
}

void ClientDataSet::setColumnLabel(const QString &name, const QString &label)
{
    // Kept under the lower-case name because the field may not exist yet: adoptFields reads it
    // when the column first arrives. A field that is already there takes the label only if it has
    // none.
    columnLabels_.insert(name.toLower(), label);
    if (Field *f = findField(name); f && f->label_.isEmpty())
        f->label_ = label;
}

void ClientDataSet::setHiddenColumns(std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        // Remembered for columns that arrive at open as well as applied to fields that exist now.
        hiddenColumns_.insert(QString::fromUtf8(name).toLower());
        if (Field *f = findField(QString::fromUtf8(name)))
            f->setVisible(false);
    }
}

Field *ClientDataSet::addField(const QString &name, FieldType type, int size, bool required)
{
    Field *f = makeField(name, type, FieldKind::Data, size);
    // Checked by post, not while values are written, so a record may be incomplete during editing.
    f->required_ = required;
    return f;
}

Field *ClientDataSet::addCalculatedField(const QString &name, FieldType type, int size)
{
    return makeField(name, type, FieldKind::Calculated, size);
}

Field *ClientDataSet::addLookupField(const QString &name, FieldType type, int size,
                                     const QString &keyFields, ClientDataSet *lookupDataSet,
                                     const QString &lookupKeyFields,
                                     const QString &lookupResultField)
{
    Field *f = makeField(name, type, FieldKind::Lookup, size);
    // The field stores only how to find its value; lookupValue works it out on each read.
    f->setLookup(keyFields, lookupDataSet, lookupKeyFields, lookupResultField);
    return f;
}

void ClientDataSet::removeFields()
{
    if (active())
        throw DataSetError(QStringLiteral("Cannot remove the fields of an open dataset"));
    // Destroys the Field objects, so pointers got earlier from addField, findField or fieldList
    // are dead.
    fields_.clear();
}

// Comparing the lengths first turns most names away cheaply, which counts because this linear
// search runs for each name. Returns null when nothing fits, while fieldByName throws.
Field *ClientDataSet::findField(const QString &name) const
{
    for (const auto &f : fields_)
        if (f->name_.size() == name.size() && f->name_.compare(name, Qt::CaseInsensitive) == 0)
            return f.get();
    return nullptr;
}

Field *ClientDataSet::fieldByName(const QString &name) const
{
    Field *f = findField(name);
    if (!f)
        throw DataSetError(QStringLiteral("%1: Field '%2' not found").arg(objectName_, name));
    return f;
}

QStringList ClientDataSet::fieldNames() const
{
    QStringList out;
    for (const auto &f : fields_)
        out << f->name_;
    return out;
}

std::vector<Field *> ClientDataSet::fieldList(const QString &names) const
{
    // Keeps the order of the names, which is how locate and lookup pair fields with values. An
    // unknown name throws through fieldByName.
    std::vector<Field *> out;
    for (const QString &n : splitNames(names))
        out.push_back(fieldByName(n));
    return out;
}

bool ClientDataSet::hasCalculated() const
{
    return std::any_of(fields_.begin(), fields_.end(),
                       [](const auto &f) { return f->kind_ == FieldKind::Calculated; });
}

namespace {

bool isText(FieldType type)
{
    return type == FieldType::String || type == FieldType::FixedString;
}

} // namespace

// Merges the columns of a reply into the field list. A data field with the same name is reused, so
// pointers to it stay good over a refresh; new columns get new fields; calculated and lookup
// fields go behind them. Data fields that were not declared and are not sent any more are
// destroyed.
void ClientDataSet::adoptFields(const std::vector<FieldDef> &defs)
{
    // This check comes before anything is moved, so a reply that lacks a declared field throws
    // with fields_ still whole.
    for (const auto &f : fields_) {
        if (f->kind_ != FieldKind::Data || !f->declared_)
            continue;
        const bool sent = std::any_of(defs.begin(), defs.end(), [&](const FieldDef &d) {
            return d.name.compare(f->name_, Qt::CaseInsensitive) == 0;
        });
        if (!sent)
            throw DataSetError(QStringLiteral("%1: Field '%2' not found").arg(objectName_, f->name_));
    }
    std::vector<std::unique_ptr<Field>> next;
    for (const FieldDef &d : defs) {
        const FieldType type = d.type == FieldType::Unknown ? FieldType::String : d.type;
        std::unique_ptr<Field> f;
        for (auto &old : fields_) {
            // A field already taken has left a null pointer behind, so each old field serves one
            // column at most.
            if (old && old->kind_ == FieldKind::Data
                && old->name_.compare(d.name, Qt::CaseInsensitive) == 0) {
                f = std::move(old);
                break;
            }
        }
        if (!f) {
            f = std::unique_ptr<Field>(new Field(this, d.name, type, FieldKind::Data, d.size));
            // Labels and hidden names set before the open reach the field here, at the moment it
            // is made.
            f->label_ = columnLabels_.value(d.name.toLower());
            f->visible_ = !onlyDeclaredVisible_ && !hiddenColumns_.contains(d.name.toLower());
        }
        // Without a declaration the server decides type, size and flags at each open. A declared
        // field keeps its own type, and the server's values are converted to it when the rows are
        // written.
        if (!f->declared_) {
            f->type_ = type;
            f->size_ = d.size;
            f->required_ = d.required;
            f->readOnly_ = d.readOnly;
        } else if (f->size_ == 0 && isText(f->type_) && isText(type)) {
            // A text declared without a length takes its column's, so the two cannot differ.
            f->size_ = d.size;
        }
        // Taken from the server for declared fields too. key_ later finds records again in refresh
        // and refreshRecord, and fromTable_ goes out with deletions.
        f->precision_ = d.precision;
        f->scale_ = d.scale;
        f->key_ = d.key;
        f->fromTable_ = d.fromTable;
        next.push_back(std::move(f));
    }
    for (auto &old : fields_)
        if (old && old->kind_ != FieldKind::Data)
            next.push_back(std::move(old));
    fields_ = std::move(next);
    // Data columns may have come, gone or changed places, so the old numbers no longer hold.
    // installRows builds one store column per field in this same order.
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        fields_[i]->index_ = int(i);
        fields_[i]->column_ = int(i);
    }
}

// ---------------------------------------------------------------- opening

void ClientDataSet::checkActive() const
{
    if (!active())
        throw DataSetError(QStringLiteral("%1: Cannot perform this operation on a closed dataset")
                               .arg(objectName_));
}

// Builds a complete store from a reply, or an empty one for null, and then makes it this cursor's
// store. The fields must be final by now, because their types fix the storage of the columns.
void ClientDataSet::installRows(const OpenResult *result)
{
    auto store = std::make_shared<RowStore>();
    store->columns.resize(fields_.size());
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        Column &c = store->columns[i];
        c.type = fields_[i]->type_;
        c.storage = detail::storageOf(c.type);
        fields_[i]->column_ = int(i);
    }
    if (result) {
        const std::size_t n = result->rows.size();
        // Maps the j-th value of a wire row to its store column. -1 marks a column without a data
        // field, whose values are skipped.
        std::vector<int> map;
        for (const FieldDef &d : result->fields) {
            const Field *f = findField(d.name);
            map.push_back(f && f->kind_ == FieldKind::Data ? f->column_ : -1);
        }
        for (auto &c : store->columns) {
            // Spare room for 16 rows lets the first edit buffers and new records come in without
            // moving the cells.
            c.reserve(n + 16);
            c.resize(n);
        }
        store->rowCount = int(n);
        for (std::size_t r = 0; r < n; ++r) {
            const Row &src = result->rows[r];
            // A row shorter than the column list fills only its first cells; surplus values are
            // ignored.
            const std::size_t cells = std::min(src.size(), map.size());
            for (std::size_t j = 0; j < cells; ++j)
                if (map[j] >= 0)
                    detail::writeValue(store->columns[std::size_t(map[j])], int(r), src[j]);
        }
        store->live.assign(n, 1);
        // The loaded rows in the order they arrived, which is the starting order before any index
        // is applied.
        store->loaded.resize(n);
        for (std::size_t r = 0; r < n; ++r)
            store->loaded[r] = int(r);
    }
    attachStore(std::move(store));
    order_ = store_->loaded;
    // The old snapshot points into the columns of the former store.
    visibility_.reset();
    // The order of these steps matters. The index is resolved first because field positions may
    // have changed, calculated cells are filled before refilter because a filter may read them,
    // and sorting can come before calcAll because parseIndex accepts data fields only.
    resolveIndex();
    resortOrder();
    calcAll();
    refilter(true);
}

namespace {

ColumnsArrivedHook &columnsArrivedHook()
{
    // Made at the first call, so a hook can be set while other static objects are still being
    // built.
    static ColumnsArrivedHook hook;
    return hook;
}

} // namespace

ColumnsArrivedHook setColumnsArrivedHook(ColumnsArrivedHook hook)
{
    // Hands back the hook that was in force, so a caller can restore it later.
    return std::exchange(columnsArrivedHook(), std::move(hook));
}

bool ClientDataSet::packetsAllowed() const
{
    // Packets help only while nothing needs the whole set: with a range, a master or an active
    // filter, refilter would fetch the rest at once anyway. With packetRecords_ at 0 or less, one
    // call loads all rows.
    return packetRecords_ > 0 && !rangeActive_ && !masterLink_
           && !(filtered_ && (filterExpr_ || onFilterRecord));
}

void ClientDataSet::fetchAndLoad()
{
    if (provider_.isEmpty())
        throw DataSetError(QStringLiteral("%1: Missing provider name").arg(objectName_));
    // Ends the stream of an earlier open, whose rows do not belong to the store about to be built.
    pending_.reset();
    OpenResult r;
    std::unique_ptr<OpenStream> stream;
    if (packetsAllowed()) {
        stream = connection_->openStream(module_, provider_, commandText_, params_);
        r.fields = stream->fields();
        r.rows = stream->take(packetRecords_);
    } else {
        r = connection_->open(module_, provider_, commandText_, params_);
    }
    // The hook runs when the columns are known but before fields are made for them, so labels or
    // hidden columns it sets on the dataset still reach the new fields in adoptFields.
    if (const ColumnsArrivedHook &hook = columnsArrivedHook())
        hook(*this, r.fields);
    adoptFields(r.fields);
    installRows(&r);
    // pending_ is set only now, after installRows. That calls resortOrder and refilter, which ask
    // for the rest of the rows, so an earlier assignment would load everything and undo the
    // packeting.
    if (stream && !stream->atEnd()) {
        // Later packets bring rows without their column list, so the mapping from wire position to
        // store column is kept for takePending.
        pendingColumns_.clear();
        for (const FieldDef &d : r.fields) {
            const Field *f = findField(d.name);
            pendingColumns_.push_back(f && f->kind_ == FieldKind::Data ? f->column_ : -1);
        }
        pending_ = std::move(stream);
    }
}

// Appends the next rows of a packeted open and returns how many came, or 0 when no stream is left.
// The rows can go into view_ untested: packets are used only without conditions, and refilter
// fetches the rest before it applies new ones.
int ClientDataSet::takePending(int rows) const
{
    if (!pending_)
        return 0;
    // Reading the rest is no change of the dataset's content as the windows see it, only of
    // how much of it is at hand: done on behalf of const reads too.
    auto *self = const_cast<ClientDataSet *>(this);
    std::vector<Row> got;
    try {
        got = pending_->take(rows);
        if (pending_->atEnd())
            self->pending_.reset();
    } catch (...) {
        // A stream that failed is dropped, so later calls return 0 and do not read from it again.
        // The rows taken earlier stay.
        self->pending_.reset();
        throw;
    }
    if (got.empty())
        return 0;
    RowStore &store = *store_;
    // New rows go behind every row of the store, edit buffers included. With rowCount at 100 and
    // 50 rows taken, they get the numbers 100 to 149, and no existing number changes.
    const int base = store.rowCount;
    const int n = int(got.size());
    // Every column grows, also those the server does not fill, so that one row number is valid in
    // all of them.
    for (Column &c : store.columns)
        c.resize(std::size_t(base + n));
    store.rowCount = base + n;
    // Only the added rows get the 1; resize leaves the existing flags as they are.
    store.live.resize(std::size_t(base + n), 1);
    for (int r = 0; r < n; ++r) {
        const Row &src = got[std::size_t(r)];
        const std::size_t cells = std::min(src.size(), pendingColumns_.size());
        for (std::size_t j = 0; j < cells; ++j)
            if (pendingColumns_[j] >= 0)
                detail::writeValue(store.columns[std::size_t(pendingColumns_[j])], base + r, src[j]);
        store.loaded.push_back(base + r);
    }
    // The provider's order is usually the index's: each row then goes at the end.
    for (int row = base; row < base + n; ++row) {
        if (indexColumns_.empty() || order_.empty() || compareRows(order_.back(), row) <= 0) {
            self->order_.push_back(row);
            self->view_.push_back(row);
        } else {
            const auto before = [this](int a, int b) { return compareRows(a, b) < 0; };
            // upper_bound puts a row behind those with an equal key, which is the order a stable
            // sort would give. order_ and view_ are searched separately because a row can stand at
            // different positions in them.
            self->order_.insert(std::upper_bound(self->order_.begin(), self->order_.end(), row, before), row);
            self->view_.insert(std::upper_bound(self->view_.begin(), self->view_.end(), row, before), row);
        }
    }
    // Lookup caches in other datasets and readers of contentVersion notice the new rows by these
    // counters.
    ++store.version;
    self->positionIndexValid_ = false;
    self->visibility_.reset();
    ++self->viewVersion_;
    // Done before the note goes out, so listeners do not read calculated cells that are still
    // empty.
    if (hasCalculated())
        for (int r = base; r < base + n; ++r)
            self->calcRow(r);
    self->notify(Note::Changed);
    return n;
}

int ClientDataSet::getNextPacket()
{
    checkActive();
    return takePending(packetRecords_ > 0 ? packetRecords_ : -1);
}

int ClientDataSet::recordCount() const
{
    // Counts the rows that pass the filter, not those in the store. Asking for the count loads all
    // remaining packets.
    fetchRest();
    return int(view_.size());
}

// Has no effect on an open dataset. beforeOpen can still change the command text, parameters or
// filter, since they are read after it.
void ClientDataSet::open()
{
    if (active())
        return;
    if (beforeOpen)
        beforeOpen(*this);
    if (connection_) {
        fetchAndLoad();
    } else {
        // Without a connection the declared data fields are the only source of columns, so at
        // least one is needed.
        if (std::none_of(fields_.begin(), fields_.end(),
                         [](const auto &f) { return f->kind_ == FieldKind::Data; }))
            throw DataSetError(QStringLiteral("%1: Missing data provider or data packet")
                                   .arg(objectName_));
        installRows(nullptr);
    }
    setState(DataSetState::Browse);
    notify(Note::Changed);
    if (afterOpen)
        afterOpen(*this);
    if (!view_.empty() && afterScroll)
        afterScroll(*this);
}

void ClientDataSet::createDataSet()
{
    // closeInternal drops the rows without running beforeClose or afterClose; the events of open
    // do run.
    if (active())
        closeInternal();
    open();
}

void ClientDataSet::setActive(bool on)
{
    if (on)
        open();
    else
        close();
}

// Takes a fresh empty store instead of clearing the old one, because clones may still be reading
// that. The fields stay. Rows and cursor are reset before the notes go out, so listeners find a
// consistent closed dataset.
void ClientDataSet::closeInternal()
{
    pending_.reset();
    buffer_ = -1;
    modified_ = false;
    attachStore(std::make_shared<RowStore>());
    order_.clear();
    view_.clear();
    ++viewVersion_;
    cur_ = -1;
    bof_ = eof_ = true;
    visibility_.reset();
    setState(DataSetState::Inactive);
    notify(Note::Changed);
}

// An edit in progress is dropped and not posted. Logged changes go with the store too, unless a
// clone still shares it, so applyUpdates has to come first.
void ClientDataSet::close()
{
    if (!active())
        return;
    if (beforeClose)
        beforeClose(*this);
    closeInternal();
    if (afterClose)
        afterClose(*this);
}

void ClientDataSet::refresh()
{
    checkActive();
    // Loading replaces the store together with its log, so changes not yet applied would be lost.
    if (changeCount() > 0)
        throw DataSetError(QStringLiteral("%1: Must apply updates before refreshing data")
                               .arg(objectName_));
    checkBrowseMode();
    if (!connection_)
        return;
    if (beforeRefresh)
        beforeRefresh(*this);
    std::vector<Field *> keys;
    std::vector<Value> keyValues;
    // The key values are copied now because the store is about to be replaced. The Field pointers
    // can be used again after the load, since adoptFields reuses fields by name.
    for (const auto &f : fields_)
        if (f->key_ && f->kind_ == FieldKind::Data) {
            keys.push_back(f.get());
            keyValues.push_back(f->value());
        }
    const int oldPos = cur_;
    fetchAndLoad();
    int pos = -1;
    if (!keys.empty() && !view_.empty()) {
        // Options 0 ask for whole, case-sensitive matches. The search stops at the first visible
        // record with the same key.
        KeyMatcher m(*this, keys, keyValues, 0);
        for (std::size_t i = 0; i < view_.size() && pos < 0; ++i)
            if (m.matches(view_[i]))
                pos = int(i);
    }
    // Without key fields, or when the record is gone, the cursor stays near its old place: old
    // position 9 with 5 records left gives position 4.
    if (pos < 0 && !view_.empty())
        pos = std::clamp(oldPos, 0, int(view_.size()) - 1);
    cur_ = view_.empty() ? -1 : pos;
    bof_ = eof_ = view_.empty();
    notify(Note::Changed);
    if (afterRefresh)
        afterRefresh(*this);
}

// Runs the whole command again and takes from the reply the record with the same key values. A
// record with logged changes is refused, because its cells would be overwritten while the log
// still described them.
void ClientDataSet::refreshRecord()
{
    checkActive();
    checkBrowseMode();
    if (view_.empty() || !connection_)
        return;
    std::vector<Field *> keys;
    for (const auto &f : fields_)
        if (f->key_ && f->kind_ == FieldKind::Data)
            keys.push_back(f.get());
    if (keys.empty())
        throw DataSetError(QStringLiteral("%1: No key fields to find the record again")
                               .arg(objectName_));
    if (updateStatus() != UpdateStatus::Unmodified)
        throw DataSetError(QStringLiteral("%1: Must apply updates before refreshing data")
                               .arg(objectName_));
    const OpenResult r = connection_->open(module_, provider_, commandText_, params_);
    const int row = currentRow();
    // The reply is converted in a spare row first, so its keys can be compared cell by cell in the
    // columns' own types. The stored record is not touched until a match is found, and the spare
    // row is kept for later edits.
    if (scratch_ < 0)
        scratch_ = store_->addRow();
    for (const Row &candidate : r.rows) {
        for (std::size_t j = 0; j < r.fields.size() && j < candidate.size(); ++j) {
            const Field *f = findField(r.fields[j].name);
            if (f && f->kind_ == FieldKind::Data)
                detail::writeValue(column(f), scratch_, candidate[j]);
        }
        const bool same = std::all_of(keys.begin(), keys.end(), [&](const Field *k) {
            return column(k).sameCell(scratch_, row);
        });
        if (same) {
            store_->copyRow(scratch_, row);
            // The calculated cells came over from the spare row with the rest and do not belong to
            // the new values, so they are worked out again.
            calcRow(row);
            ++store_->version;
            notify(Note::Record);
            // Walks a copy of the list, because a listener may open, close or destroy a clone and
            // so change cursors during the loop.
            for (ClientDataSet *c : std::vector<ClientDataSet *>(store_->cursors))
                if (c != this)
                    c->storeRowUpdated(row);
            return;
        }
    }
    throw DataSetError(QStringLiteral("%1: Record not found or changed by another user")
                           .arg(objectName_));
}

// Empties the store for all cursors that share it. The dataset stays open, and no delete events
// run.
void ClientDataSet::emptyDataSet()
{
    checkActive();
    pending_.reset();
    if (isEditing()) {
        buffer_ = -1;
        modified_ = false;
        setState(DataSetState::Browse);
    }
    store_->clearRows();
    for (ClientDataSet *c : std::vector<ClientDataSet *>(store_->cursors)) {
        // Every cursor of the store, this one included, holds row numbers that mean nothing after
        // clearRows.
        c->scratch_ = c->undo_ = c->buffer_ = -1;
        c->order_.clear();
        c->view_.clear();
        ++c->viewVersion_;
        c->positionIndexValid_ = false;
        c->cur_ = -1;
        c->bof_ = c->eof_ = true;
        c->notify(Note::Changed);
    }
}

// Turns the source's records into a reply like the server's and loads it by the same steps as
// open. The rows therefore count as loaded, not inserted, and changeCount starts at 0. Calculated
// and lookup fields are not copied.
void ClientDataSet::copyDataFrom(const ClientDataSet &source)
{
    source.checkActive();
    source.fetchRest();
    OpenResult r;
    std::vector<const Field *> src;
    for (const auto &f : source.fields_) {
        if (f->kind_ != FieldKind::Data)
            continue;
        FieldDef d;
        d.name = f->name_;
        d.type = f->type_;
        d.size = f->size_;
        d.precision = f->precision_;
        d.scale = f->scale_;
        d.required = f->required_;
        d.key = f->key_;
        d.readOnly = f->readOnly_; // not fromTable: the copy's rows were not read through its provider
        r.fields.push_back(d);
        src.push_back(f.get());
    }
    r.rows.reserve(source.order_.size());
    // order_ and not view_: records hidden by the source's filter or range are copied too, in the
    // order of its index.
    for (int row : source.order_) {
        // post is what marks an inserted row live; rows that are not live are passed over.
        if (!source.store_->live[std::size_t(row)])
            continue;
        Row values;
        values.reserve(src.size());
        for (const Field *f : src)
            values.push_back(detail::readValue(source.column(f), row));
        r.rows.push_back(std::move(values));
    }
    // All values have been read out by now, so it does no harm if the source shares this store or
    // is this very dataset.
    if (active())
        closeInternal();
    if (beforeOpen)
        beforeOpen(*this);
    adoptFields(r.fields);
    installRows(&r);
    setState(DataSetState::Browse);
    notify(Note::Changed);
    if (afterOpen)
        afterOpen(*this);
    if (!view_.empty() && afterScroll)
        afterScroll(*this);
}

// ---------------------------------------------------------------- calculated and lookup fields

void ClientDataSet::calcRow(int row)
{
    // Empties every calculated cell of the row and lets onCalcFields fill them. A cell the handler
    // leaves alone is thus null and does not keep a value worked out from older data.
    bool any = false;
    for (const auto &f : fields_)
        if (f->kind_ == FieldKind::Calculated) {
            column(f.get()).setNull(row);
            any = true;
        }
    if (!any || !onCalcFields)
        return;
    // calcRow_ names the row that writeField writes to while inCalc_ is set, so the cursor does
    // not have to move to calculate another record.
    RowScope scope(calcRow_, row);
    const bool wasInCalc = inCalc_;
    inCalc_ = true;
    // Restores the flag when the handler throws as well. Left set, it would make every later write
    // to a data field fail.
    struct Reset { bool &flag; bool value; ~Reset() { flag = value; } } reset{inCalc_, wasInCalc};
    onCalcFields(*this);
}

void ClientDataSet::calcAll()
{
    if (!hasCalculated())
        return;
    // Goes over order_ and not view_, since the filter that decides about view_ may itself read
    // calculated fields.
    for (int row : order_)
        calcRow(row);
}

// Reads the key fields of the row, finds the matching record in the lookup dataset and returns its
// result field. The value is null when that dataset is missing or closed, when a key is null, or
// when no record matches. A key field may be a lookup field too, and is then resolved first by
// recursion.
Value ClientDataSet::lookupValue(const Field *f, int row) const
{
    ClientDataSet *ld = f->lookupDataSet();
    if (!ld || !ld->active())
        return {};
    std::vector<Value> keys;
    QString cacheKey;
    for (const QString &name : splitNames(f->keyFields_)) {
        const Field *k = fieldByName(name);
        const Value v = k->kind_ == FieldKind::Lookup ? lookupValue(k, row)
                                                       : detail::readValue(column(k), row);
        if (v.isNull())
            return {};
        // The separator after each part keeps composite keys apart: 1 and 23 would otherwise give
        // the same text as 12 and 3.
        cacheKey += v.toString();
        cacheKey += QChar(0x1f);
        keys.push_back(v);
    }
    // One cache per field, good as long as the lookup dataset has the same store, content version
    // and view. A post there raises the version and a new filter or order raises viewVersion_, and
    // either one empties the cache.
    LookupCache &cache = lookupCache_[f->index_];
    if (cache.store != ld->store_.get() || cache.version != ld->store_->version
        || cache.view != ld->viewVersion_) {
        cache.values.clear();
        cache.store = ld->store_.get();
        cache.version = ld->store_->version;
        cache.view = ld->viewVersion_;
    }
    auto it = cache.values.constFind(cacheKey);
    if (it != cache.values.constEnd())
        return it.value();
    // This walks the lookup dataset's records one by one, so the result is kept even when nothing
    // was found. A grid that repaints then searches once per distinct key.
    const Value v = ld->lookup(f->lookupKeyFields_, keys, f->lookupResultField_);
    cache.values.insert(cacheKey, v);
    return v;
}

void ClientDataSet::fillLookupCell(const Field *f, int row) const
{
    detail::writeValue(column(f), row, lookupValue(f, row));
}

// Gives the value as it was before unsent changes: null for a new record, the logged copy for an
// edited one, and otherwise the stored cell, which an edit in progress has not touched. The log
// keeps old copies for data fields only, so calculated and lookup fields give their present value.
Value ClientDataSet::oldValueOf(const Field *f) const
{
    if (state_ == DataSetState::Insert)
        return {};
    const int row = currentRow();
    if (row < 0)
        return {};
    if (const auto *e = store_->entry(row)) {
        if (e->status == UpdateStatus::Inserted)
            return {};
        if (e->original >= 0 && f->kind_ == FieldKind::Data)
            return detail::readValue(column(f), e->original);
    }
    RowScope scope(calcRow_, row);
    return f->kind_ == FieldKind::Lookup ? lookupValue(f, row) : detail::readValue(column(f), row);
}

// An onGetText handler replaces everything below it, even the test for a missing row. Otherwise a
// null cell gives an empty text whatever the format says.
QString ClientDataSet::formatText(const Field *f, int row, bool display) const
{
    if (f->onGetText) {
        // The handler may read other fields, so the access row must be the row being shown and not
        // the cursor's.
        RowScope scope(calcRow_, row);
        return f->onGetText(*f, display);
    }
    if (row < 0)
        return {};
    if (f->kind_ == FieldKind::Lookup)
        detail::writeValue(column(f), row, lookupValue(f, row));
    const Column &c = column(f);
    if (c.isNull(row))
        return {};
    const QString &fmt = display ? f->displayFormat_ : f->editFormat_;
    switch (c.type) {
    case FieldType::Boolean:
        // The format is "true text;false text": "Yes;No" shows No for 0. With a single part, as in
        // "Yes", false shows as empty.
        if (!f->displayFormat_.isEmpty() && display) {
            const QStringList parts = f->displayFormat_.split(u';');
            const bool v = c.ints[std::size_t(row)] != 0;
            return v ? parts.value(0) : parts.value(1);
        }
        return detail::cellString(c, row);
    case FieldType::Date: case FieldType::Time: case FieldType::DateTime:
        if (!f->displayFormat_.isEmpty() && display)
            return detail::formatDateTime(detail::dateOf(c, row), detail::timeOf(c, row),
                                          f->displayFormat_);
        return detail::cellString(c, row);
    case FieldType::SmallInt: case FieldType::Integer: case FieldType::LargeInt:
    case FieldType::AutoInc: case FieldType::Float: case FieldType::BCD:
    case FieldType::Currency:
        // Display and edit formats are separate: a number with only a display format is still
        // edited as plain text.
        if (!fmt.isEmpty())
            return detail::formatNumber(detail::numberText(c, row), fmt);
        // Currency fields show as money, as the original clients' currency fields did.
        if (display && c.type == FieldType::Currency)
            return detail::formatNumber(detail::numberText(c, row), QStringLiteral("R$ #,##0.00"));
        return detail::cellString(c, row);
    case FieldType::Blob:
        return display ? QStringLiteral("(BLOB)") : detail::cellString(c, row);
    default:
        return c.texts[std::size_t(row)];
    }
}

QString ClientDataSet::displayTextAt(int position, const Field *field) const
{
    // While the current record is edited its values come from the buffer, so unposted input is
    // visible here. The position must lie between 0 and the size of view_ minus 1; it is not
    // checked.
    const int row = (position == cur_ && buffer_ >= 0) ? buffer_ : view_[std::size_t(position)];
    return formatText(field, row, true);
}

Value ClientDataSet::valueAt(int position, const Field *field) const
{
    const int row = (position == cur_ && buffer_ >= 0) ? buffer_ : view_[std::size_t(position)];
    // A lookup value is worked out directly, without passing through the cell.
    if (field->kind_ == FieldKind::Lookup)
        return lookupValue(field, row);
    return detail::readValue(column(field), row);
}

bool ClientDataSet::isNullAt(int position, const Field *field) const
{
    return valueAt(position, field).isNull();
}

qint64 ClientDataSet::contentVersion() const
{
    // Joins two counters into one number to compare. A step of the content weighs far more than
    // one of the view, so both show: version 2 and view 5 give 2000011, version 3 and view 5 give
    // 3000014.
    return store_->version * 1000003 + qint64(viewVersion_);
}

// ---------------------------------------------------------------- writing fields

void ClientDataSet::writeField(Field *f, const std::function<void(Column &, int)> &write)
{
    // The path of a field write. During calculation it goes straight to the calculated row,
    // without events and without marking the record modified. Otherwise it goes to the edit
    // buffer, followed by validation, recalculation, onChange and the note to the controls, in
    // that order.
    Column &c = column(f);
    if (inCalc_) {
        // Calculation follows from the data, so it may not change the data: a data write here
        // would start another calculation of the same row.
        if (f->kind_ != FieldKind::Calculated)
            throw DataSetError(QStringLiteral("Field '%1' cannot be modified while calculating")
                                   .arg(f->displayLabel()));
        write(c, calcRow_);
        return;
    }
    if (!isEditing())
        throw DataSetError(QStringLiteral("%1: Dataset not in edit or insert mode").arg(objectName_));
    if (f->readOnly_ || f->kind_ == FieldKind::Lookup)
        throw DataSetError(QStringLiteral("Field '%1' cannot be modified").arg(f->displayLabel()));
    const int row = buffer_;
    // The spare row for undoing is not scratch_, because scratch_ is itself the buffer during an
    // edit.
    if (undo_ < 0)
        undo_ = store_->addRow();
    Column &col = column(f); // addRow may have grown the vectors
    // The old cell is saved before the write so that onValidate can look at the new value in place
    // and still refuse it by throwing.
    col.copyCell(row, undo_);
    write(col, row);
    if (f->onValidate) {
        try {
            f->onValidate(*f);
        } catch (...) {
            col.copyCell(undo_, row); // the refused value is not kept
            throw;
        }
    }
    modified_ = true;
    // Comes before onChange, so the handler sees calculated fields that already fit the new value.
    if (f->kind_ == FieldKind::Data)
        calcRow(row);
    if (f->onChange)
        f->onChange(*f);
    notify(Note::Record, f);
}

// ---------------------------------------------------------------- states

void ClientDataSet::setState(DataSetState s)
{
    // Listeners hear only real changes of state. cloneCursor relies on this test and goes back to
    // Inactive first, so that its change to Browse is announced.
    if (state_ == s)
        return;
    state_ = s;
    notify(Note::State);
}

// Ends an edit before the cursor moves or the view changes: a modified record is posted, an
// untouched one is cancelled. post may throw, for instance for an empty required field; the caller
// then stops and the record is still being edited.
void ClientDataSet::checkBrowseMode()
{
    checkActive();
    // Lets controls hand over what has been typed so far. This may set modified_, so it must come
    // before the test below.
    notify(Note::UpdateData);
    if (isEditing()) {
        if (modified_)
            post();
        else
            cancel();
    }
}

void ClientDataSet::insert() { beginInsert(false); }
void ClientDataSet::append()
{
    // The new record belongs behind the last one, so all remaining rows have to be taken first.
    fetchRest();
    beginInsert(true);
}

// A new record gets its own store row at once and is shown in view_, but only post marks it live
// and logs it. appending puts it at the end; otherwise it goes in front of the current record.
void ClientDataSet::beginInsert(bool appending)
{
    checkBrowseMode();
    if (beforeInsert)
        beforeInsert(*this);
    if (beforeScroll)
        beforeScroll(*this);
    const int row = store_->addRow();
    int vpos = int(view_.size());
    int opos = int(order_.size());
    if (!appending && cur_ >= 0) {
        // With the cursor at position 2 the new record becomes number 2 and the former one moves
        // to 3.
        vpos = cur_;
        // The place in order_ is searched by row number because the two lists differ as soon as a
        // filter hides rows.
        auto it = std::find(order_.begin(), order_.end(), view_[std::size_t(cur_)]);
        opos = int(it - order_.begin());
    }
    view_.insert(view_.begin() + vpos, row);
    order_.insert(order_.begin() + opos, row);
    ++viewVersion_;
    positionIndexValid_ = false;
    cur_ = vpos;
    bof_ = eof_ = false;
    // The buffer is the final row itself, so unlike an edit an insert has nothing to copy when it
    // is posted.
    buffer_ = row;
    modified_ = false;
    setState(DataSetState::Insert);
    try {
        initNewRecord();
    } catch (...) {
        // When a default or onNewRecord fails, the row is taken out again and the dataset returns
        // to browsing, so no half-made record remains.
        undoInsert(vpos);
        setState(DataSetState::Browse);
        notify(Note::Changed);
        throw;
    }
    // Defaults do not count as input. A new record the user has not touched is therefore cancelled
    // by checkBrowseMode and not posted.
    modified_ = false;
    notify(Note::Changed);
    if (afterInsert)
        afterInsert(*this);
    if (afterScroll)
        afterScroll(*this);
}

void ClientDataSet::initNewRecord()
{
    // Gives a new detail record the key values of its master, without which the master's condition
    // would hide it. The cells are written directly, past the read-only check, validation and
    // onChange of writeField.
    if (masterSource() && masterSource()->dataSet() && masterSource()->dataSet()->active()) {
        const ClientDataSet *master = masterSource()->dataSet();
        const QStringList masterNames = splitNames(masterFields_);
        QStringList detailNames = splitNames(detailFields_);
        // Without detail fields the index columns are paired with the master fields by position:
        // master field "Id" and index "OrderId;Line" fill OrderId. If the index has too few
        // columns, the master's names are used in the detail too. buildVisibility pairs them in
        // the same way, and the two must agree.
        if (detailNames.isEmpty()) {
            for (std::size_t i = 0; i < indexColumns_.size(); ++i)
                detailNames << fields_[std::size_t(indexColumns_[i].first)]->name_;
            if (detailNames.size() < masterNames.size())
                detailNames = masterNames;
        }
        for (int i = 0; i < masterNames.size(); ++i) {
            const Field *d = fieldByName(detailNames[i]);
            detail::writeValue(column(d), buffer_, master->fieldByName(masterNames[i])->value());
        }
    }
    // The handler finds calculated fields already filled from the defaults; what it writes itself
    // is recalculated by writeField.
    calcRow(buffer_);
    if (onNewRecord)
        onNewRecord(*this);
}

void ClientDataSet::undoInsert(int position)
{
    // The row number is dropped from both lists, but the row stays in the store, where no list
    // refers to it.
    const int row = buffer_;
    eraseRow(view_, row);
    eraseRow(order_, row);
    ++viewVersion_;
    positionIndexValid_ = false;
    buffer_ = -1;
    modified_ = false;
    // The record that followed now has this position. If the new record was the last one, the
    // cursor goes one back: position 5 with 5 records left gives 4.
    cur_ = view_.empty() ? -1 : std::min(position, int(view_.size()) - 1);
    bof_ = eof_ = view_.empty();
}

void ClientDataSet::edit()
{
    checkActive();
    if (isEditing())
        return;
    // With no record to edit, a new one is started instead.
    if (view_.empty()) {
        insert();
        return;
    }
    checkBrowseMode();
    if (beforeEdit)
        beforeEdit(*this);
    if (scratch_ < 0)
        scratch_ = store_->addRow();
    // Editing happens on a copy. Until post the stored row, and with it every clone, keeps the old
    // values, so cancel only has to forget the buffer.
    store_->copyRow(currentRow(), scratch_);
    buffer_ = scratch_;
    modified_ = false;
    setState(DataSetState::Edit);
    notify(Note::Record);
    if (afterEdit)
        afterEdit(*this);
}

// Order of a post: controls hand over their text, beforePost may fill in values, then required
// fields are checked. A failure up to there throws with the edit still open and nothing stored.
// After that the record is stored and logged, sorted into place and announced to the other
// cursors.
void ClientDataSet::post()
{
    checkActive();
    notify(Note::UpdateData);
    if (!isEditing())
        throw DataSetError(QStringLiteral("%1: Dataset not in edit or insert mode").arg(objectName_));
    if (beforePost)
        beforePost(*this);
    for (const auto &f : fields_) {
        // Read-only and auto-increment fields are exempt, as the user cannot be expected to fill
        // them.
        if (f->kind_ == FieldKind::Data && f->required_ && !f->readOnly_
            && f->type_ != FieldType::AutoInc && column(f.get()).isNull(buffer_))
            throw DataSetError(QStringLiteral("O campo '%1' precisa ser preenchido").arg(f->displayLabel()));
    }
    const bool inserting = state_ == DataSetState::Insert;
    int row = buffer_;
    if (!inserting) {
        row = currentRow();
        // A copy of the stored row is made only at the first change. Later edits find the entry
        // and keep that first copy, so the server is sent the values as they were loaded. A new
        // record that is edited again keeps its entry as inserted.
        if (logChanges_ && !store_->entry(row)) {
            const int original = store_->addRow();
            store_->copyRow(row, original);
            store_->touch(row, UpdateStatus::Modified).original = original;
        }
        store_->copyRow(buffer_, row);
    } else {
        store_->live[std::size_t(row)] = 1;
        if (logChanges_)
            store_->touch(row, UpdateStatus::Inserted);
    }
    // The edit ends before events or other cursors can run, so they already find the stored
    // record.
    buffer_ = -1;
    modified_ = false;
    ++store_->version;
    setState(DataSetState::Browse);
    // This sorts the record into its place but does not filter this view again: the record just
    // posted stays in sight, even if it no longer meets the filter, until the next refilter.
    placeAfterPost(row);
    for (ClientDataSet *c : std::vector<ClientDataSet *>(store_->cursors)) {
        if (c == this)
            continue;
        // An added row is missing from the lists of the other cursors and must be put in; an
        // updated one is there already and may only have to move.
        if (inserting)
            c->storeRowAdded(row);
        else
            c->storeRowUpdated(row);
    }
    notify(Note::Changed);
    if (afterPost)
        afterPost(*this);
}

void ClientDataSet::cancel()
{
    if (!isEditing())
        return;
    if (beforeCancel)
        beforeCancel(*this);
    // Only an insert has changed the lists. After an edit, dropping the buffer is enough, because
    // the stored row was never written.
    if (state_ == DataSetState::Insert)
        undoInsert(cur_);
    buffer_ = -1;
    modified_ = false;
    setState(DataSetState::Browse);
    notify(Note::Changed);
    if (afterCancel)
        afterCancel(*this);
}

void ClientDataSet::deleteRecord()
{
    checkActive();
    // A record that was never posted is simply cancelled; the delete events do not run for it.
    if (state_ == DataSetState::Insert) {
        cancel();
        return;
    }
    if (view_.empty())
        throw DataSetError(QStringLiteral("%1: Cannot perform this operation on an empty dataset")
                               .arg(objectName_));
    if (beforeDelete)
        beforeDelete(*this);
    if (beforeScroll)
        beforeScroll(*this);
    buffer_ = -1;
    modified_ = false;
    const int row = currentRow();
    if (logChanges_) {
        const auto *e = store_->entry(row);
        // The server has never seen a record that was only inserted here, so its entry is dropped
        // and nothing is sent. Other records are logged as deleted, and an entry may carry the
        // copy of an earlier edit, which applyUpdates then sends as the old values.
        if (e && e->status == UpdateStatus::Inserted)
            store_->dropEntry(row);
        else
            store_->touch(row, UpdateStatus::Deleted).status = UpdateStatus::Deleted;
    }
    // The cells stay in the store, because applyUpdates still reads them and cancelUpdates can
    // make the row live again.
    store_->live[std::size_t(row)] = 0;
    ++store_->version;
    const int pos = cur_;
    eraseRow(view_, row);
    eraseRow(order_, row);
    ++viewVersion_;
    positionIndexValid_ = false;
    // The next record moves up into this position. After deleting the last one the cursor goes to
    // the new last, or to -1 when none is left.
    cur_ = view_.empty() ? -1 : std::min(pos, int(view_.size()) - 1);
    bof_ = eof_ = view_.empty();
    for (ClientDataSet *c : std::vector<ClientDataSet *>(store_->cursors))
        if (c != this)
            c->storeRowRemoved(row);
    setState(DataSetState::Browse);
    notify(Note::Changed);
    if (afterDelete)
        afterDelete(*this);
    if (afterScroll)
        afterScroll(*this);
}

void ClientDataSet::appendRecord(const std::vector<Value> &values)
{
    append();
    try {
        // Values are matched to fields by position. A calculated or lookup field uses up its value
        // without storing it, and surplus values are ignored.
        for (std::size_t i = 0; i < values.size() && i < fields_.size(); ++i)
            if (fields_[i]->kind_ == FieldKind::Data)
                fields_[i]->setValue(values[i]);
        post();
    } catch (...) {
        cancel(); // the half-filled record is not left behind
        throw;
    }
}

void ClientDataSet::copyFieldsFrom(const ClientDataSet &source)
{
    for (const auto &f : fields_) {
        if (f->kind_ != FieldKind::Data || f->readOnly_)
            continue;
        // Fields are paired by name, and those the source does not have keep their value. The
        // values come from the source's current record.
        if (const Field *s = source.findField(f->name_))
            f->setValue(s->value());
    }
}

// ---------------------------------------------------------------- cursor

int ClientDataSet::recNo() const { return cur_ + 1; }

void ClientDataSet::first()
{
    checkBrowseMode();
    if (beforeScroll)
        beforeScroll(*this);
    cur_ = view_.empty() ? -1 : 0;
    bof_ = true;
    // bof_ and eof_ are both true only on an empty view; a single record after first has bof_
    // alone.
    eof_ = view_.empty();
    notify(Note::Scrolled);
    if (afterScroll)
        afterScroll(*this);
}

void ClientDataSet::last()
{
    checkBrowseMode();
    fetchRest();
    if (beforeScroll)
        beforeScroll(*this);
    // On an empty view this gives -1, the mark for no record.
    cur_ = int(view_.size()) - 1;
    eof_ = true;
    bof_ = view_.empty();
    notify(Note::Scrolled);
    if (afterScroll)
        afterScroll(*this);
}

void ClientDataSet::next() { moveBy(1); }
void ClientDataSet::prior() { moveBy(-1); }

void ClientDataSet::prefetchAhead() const
{
    // Loops over the records read every field of every record. Fetch the cells a few records
    // ahead, and the scattered string data of texts whose cells were fetched earlier.
    constexpr int kFar = 32;
    // At position 100 the cells of position 132 and the characters of the texts at 116 are
    // requested. The string cells of 116 were requested at position 84, so reading their pointers
    // now should not wait.
    constexpr int kNear = 16;
    const int n = int(view_.size());
    // The lookahead goes by view_, since neighbours in the view can lie far apart in the store. -1
    // marks that there is no such position any more.
    const int far = cur_ + kFar < n ? view_[std::size_t(cur_ + kFar)] : -1;
    const int near = cur_ + kNear < n ? view_[std::size_t(cur_ + kNear)] : -1;
    for (const Column &c : store_->columns) {
        switch (c.storage) {
        case Storage::Int:
            if (far >= 0 && std::size_t(far) < c.ints.size())
                __builtin_prefetch(&c.ints[std::size_t(far)]);
            break;
        case Storage::Float:
            if (far >= 0 && std::size_t(far) < c.floats.size())
                __builtin_prefetch(&c.floats[std::size_t(far)]);
            break;
        case Storage::Decimal:
            if (far >= 0 && std::size_t(far) < c.decimals.size())
                __builtin_prefetch(&c.decimals[std::size_t(far)]);
            break;
        case Storage::Text:
            if (far >= 0 && std::size_t(far) < c.texts.size())
                __builtin_prefetch(&c.texts[std::size_t(far)]);
            if (near >= 0 && std::size_t(near) < c.texts.size())
                __builtin_prefetch(c.texts[std::size_t(near)].constData());
            break;
        case Storage::Bytes:
            break;
        }
    }
}

// Moves by up to distance records and returns how many it really moved, negative when going back.
// eof_ and bof_ are set by the attempt to pass the end, not by reaching it, which lets a loop
// until eof handle the last record too.
int ClientDataSet::moveBy(int distance)
{
    checkBrowseMode();
    if (beforeScroll)
        beforeScroll(*this);
    int moved = 0;
    // Moving past the last record taken takes the next packets first.
    while (distance > 0 && pending_ && fetchOnDemand_ && cur_ + distance > int(view_.size()) - 1)
        if (takePending(packetRecords_ > 0 ? packetRecords_ : -1) == 0)
            break;
    const int n = int(view_.size());
    if (n == 0) {
        bof_ = eof_ = true;
    } else if (distance > 0 && !eof_) {
        // With 10 records and the cursor on 8, next goes to 9 with eof_ still false. The next call
        // has target 9, moves 0 and sets eof_.
        const int target = std::min(cur_ + distance, n - 1);
        moved = target - cur_;
        if (cur_ + distance > n - 1)
            eof_ = true;
        cur_ = target;
        if (moved)
            bof_ = false;
    } else if (distance < 0 && !bof_) {
        // The mirror case: from position 0, prior stays there, moves 0 and sets bof_.
        const int target = std::max(cur_ + distance, 0);
        moved = target - cur_;
        if (cur_ + distance < 0)
            bof_ = true;
        cur_ = target;
        if (moved)
            eof_ = false;
    }
    // Without a real move the controls get no note, but afterScroll runs in either case.
    if (moved) {
        prefetchAhead();
        notify(Note::Scrolled);
    }
    if (afterScroll)
        afterScroll(*this);
    return moved;
}

void ClientDataSet::setRecNo(int recNo)
{
    checkBrowseMode();
    fetchRest();
    if (view_.empty())
        return;
    if (beforeScroll)
        beforeScroll(*this);
    // recNo counts from 1. Values outside are brought to the nearest end: with 10 records, 0 gives
    // the first and 99 the last.
    cur_ = std::clamp(recNo - 1, 0, int(view_.size()) - 1);
    bof_ = eof_ = false;
    notify(Note::Scrolled);
    if (afterScroll)
        afterScroll(*this);
}

// A bookmark is the row number in the store and not a position, so it still finds the record after
// sorting or filtering. A refresh builds a new store, and old bookmarks do not carry over.
Bookmark ClientDataSet::bookmark() const { return currentRow(); }

bool ClientDataSet::bookmarkValid(Bookmark b) const
{
    // The row must also be visible: a bookmark to a record hidden by the filter is not valid now
    // but may be again later.
    return b >= 0 && b < store_->rowCount && positionOf(int(b)) >= 0;
}

void ClientDataSet::gotoBookmark(Bookmark b)
{
    // Ends an edit first, and this can move or remove records, so the position is looked up only
    // afterwards.
    checkBrowseMode();
    const int pos = b >= 0 && b < store_->rowCount ? positionOf(int(b)) : -1;
    if (pos < 0)
        throw DataSetError(QStringLiteral("%1: Record not found").arg(objectName_));
    if (beforeScroll)
        beforeScroll(*this);
    cur_ = pos;
    bof_ = eof_ = false;
    notify(Note::Scrolled);
    if (afterScroll)
        afterScroll(*this);
}

// Turns a row number into its position in view_, or -1 when it is not visible. The reverse table
// is built at the first call after a change and then answers directly, which is why code that
// touches view_ must clear positionIndexValid_.
int ClientDataSet::positionOf(int row) const
{
    // The size is tested as well because addRow lengthens the store for buffers without changing
    // the view.
    if (!positionIndexValid_ || positionIndex_.size() < std::size_t(store_->rowCount)) {
        positionIndex_.assign(std::size_t(store_->rowCount), 0);
        // Positions are stored plus one, so the 0 from assign means "not in the view": the row at
        // position 0 is stored as 1.
        for (std::size_t i = 0; i < view_.size(); ++i)
            positionIndex_[std::size_t(view_[i])] = int(i) + 1;
        positionIndexValid_ = true;
    }
    return row >= 0 && std::size_t(row) < positionIndex_.size() ? positionIndex_[std::size_t(row)] - 1
                                                                 : -1;
}

// Goes to the first visible record that matches and returns true. Otherwise it returns false and
// leaves the cursor where it was, though beforeScroll has already run.
bool ClientDataSet::locate(const QString &keyFields, const std::vector<Value> &keyValues,
                           LocateOptions options)
{
    checkBrowseMode();
    const auto fields = fieldList(keyFields);
    if (fields.size() != keyValues.size())
        throw DataSetError(QStringLiteral("%1: %2 key fields but %3 values")
                               .arg(objectName_).arg(fields.size()).arg(keyValues.size()));
    if (beforeScroll)
        beforeScroll(*this);
    // The matcher can outlast the fetch below: it holds copies of the keys and asks the dataset
    // for the column at each row.
    const KeyMatcher m(*this, fields, keyValues, options);
    // The records taken first; the rest of a packeted open only when none of them matches.
    for (bool again = true; again;) {
        for (std::size_t i = 0; i < view_.size(); ++i) {
            if (m.matches(view_[i])) {
                cur_ = int(i);
                bof_ = eof_ = false;
                notify(Note::Scrolled);
                if (afterScroll)
                    afterScroll(*this);
                return true;
            }
        }
        // Read before fetchRest uses up the stream, so the records are walked a second time only
        // if some were still waiting.
        again = pending_ && fetchOnDemand_;
        fetchRest();
    }
    return false;
}

// Searches like locate but moves nothing and runs no scroll events, so other datasets can call it
// while this one is in use. Only visible records count, texts must match whole and with case, and
// the first match wins. The value is null when the dataset is closed or nothing matches.
Value ClientDataSet::lookup(const QString &keyFields, const std::vector<Value> &keyValues,
                            const QString &resultField) const
{
    if (!active())
        return {};
    fetchRest();
    const auto fields = fieldList(keyFields);
    if (fields.size() != keyValues.size())
        throw DataSetError(QStringLiteral("%1: %2 key fields but %3 values")
                               .arg(objectName_).arg(fields.size()).arg(keyValues.size()));
    const Field *result = fieldByName(resultField);
    const KeyMatcher m(*this, fields, keyValues, 0);
    for (int row : view_)
        if (m.matches(row))
            return result->kind_ == FieldKind::Lookup ? lookupValue(result, row)
                                                      : detail::readValue(column(result), row);
    return {};
}

// ---------------------------------------------------------------- change log

int ClientDataSet::changeCount() const { return int(store_->log.size()); }

UpdateStatus ClientDataSet::updateStatus() const
{
    // A new record has no log entry until it is posted, so the state has to answer for it.
    if (state_ == DataSetState::Insert)
        return UpdateStatus::Inserted;
    const int row = currentRow();
    if (row < 0)
        return UpdateStatus::Unmodified;
    const auto *e = store_->entry(row);
    return e ? e->status : UpdateStatus::Unmodified;
}

void ClientDataSet::rebuildOrder()
{
    const int keep = currentRow();
    const int pos = cur_;
    order_.clear();
    // Starts from the live flags alone, since undoing changes can both bring rows back and take
    // them away. Buffers and old copies are not live and stay out.
    for (int row = 0; row < store_->rowCount; ++row)
        if (store_->live[std::size_t(row)])
            order_.push_back(row);
    resortOrder();
    refilter(true);
    restorePosition(keep, pos);
}

// Puts the cursor on the given row if it is visible, else at the fallback position brought into
// range: fallback 7 with 5 records gives 4. Callers read the row before they change the lists,
// because currentRow goes by them.
void ClientDataSet::restorePosition(int row, int fallbackPosition)
{
    const int pos = row >= 0 ? positionOf(row) : -1;
    if (view_.empty())
        cur_ = -1;
    else
        cur_ = pos >= 0 ? pos : std::clamp(fallbackPosition, 0, int(view_.size()) - 1);
    bof_ = eof_ = view_.empty();
}

void ClientDataSet::cancelUpdates()
{
    checkActive();
    if (isEditing())
        cancel();
    auto &log = store_->log;
    // Undoes the log from the newest entry to the oldest and then rebuilds every cursor of the
    // store, since rows can come back or vanish for all of them.
    for (auto it = log.rbegin(); it != log.rend(); ++it) {
        switch (it->status) {
        case UpdateStatus::Modified:
            store_->copyRow(it->original, it->row);
            break;
        case UpdateStatus::Inserted:
            store_->live[std::size_t(it->row)] = 0;
            break;
        case UpdateStatus::Deleted:
            // A copy exists only if the record was edited before it was deleted. Its cells are
            // then put back before the row becomes live again.
            if (it->original >= 0)
                store_->copyRow(it->original, it->row);
            store_->live[std::size_t(it->row)] = 1;
            break;
        case UpdateStatus::Unmodified:
            break;
        }
    }
    log.clear();
    // Maps a row to its place in log, so the two must be emptied together.
    store_->logIndex.clear();
    rebuildAllCursors();
}

void ClientDataSet::revertRecord()
{
    checkActive();
    if (isEditing())
        cancel();
    const int row = currentRow();
    // Works on the current record only. A deleted record has left the view and cannot be current,
    // so modified and inserted are the cases to undo.
    const auto *e = row >= 0 ? store_->entry(row) : nullptr;
    if (!e)
        return;
    if (e->status == UpdateStatus::Modified)
        store_->copyRow(e->original, row);
    else if (e->status == UpdateStatus::Inserted)
        store_->live[std::size_t(row)] = 0;
    store_->dropEntry(row);
    rebuildAllCursors();
}

void ClientDataSet::mergeChangeLog()
{
    // Takes the present values as the new starting point without sending anything. Afterwards
    // cancelUpdates has nothing to undo and applyUpdates nothing to send.
    checkActive();
    store_->log.clear();
    store_->logIndex.clear();
}

// Turns the log into one request, sends it and works the answer back into the store. Returns the
// number of errors. Entries that succeeded leave the log and refused ones stay in it for another
// try; above maxErrors the whole log stays.
int ClientDataSet::applyUpdates(int maxErrors)
{
    checkBrowseMode();
    fetchRest();
    if (!connection_)
        throw DataSetError(QStringLiteral("%1: Missing data provider or data packet").arg(objectName_));
    auto &log = store_->log;
    if (log.empty())
        return 0;
    std::vector<const Field *> data;
    for (const auto &f : fields_)
        if (f->kind_ == FieldKind::Data)
            data.push_back(f.get());

    ApplyRequest request;
    request.module = module_;
    request.provider = provider_;
    // A negative maxErrors means no limit: the early return after the error reports is then
    // skipped.
    request.maxErrors = maxErrors;
    // sent[i] is the log entry behind request.delta[i], and the server's answer refers to these
    // indexes. They can differ from places in the log, because some entries are not sent. The
    // pointers go into log, so it must keep its size until the answer has been dealt with.
    std::vector<const detail::ChangeEntry *> sent;
    for (const auto &e : log) {
        DeltaRow d;
        switch (e.status) {
        case UpdateStatus::Inserted:
            d.action = DeltaAction::Insert;
            // Null columns are left out so that the table's defaults apply.
            for (const Field *f : data)
                if (!column(f).isNull(e.row))
                    d.values.emplace_back(f->name_, detail::readValue(column(f), e.row));
            break;
        case UpdateStatus::Modified:
            d.action = DeltaAction::Update;
            for (const Field *f : data) {
                const Column &c = column(f);
                // An update carries all old values but only the new values that differ: if the
                // price went from 10 to 12 and the name stayed, original holds both fields and
                // values holds the price.
                d.original.emplace_back(f->name_, detail::readValue(c, e.original));
                if (!c.sameCell(e.original, e.row))
                    d.values.emplace_back(f->name_, detail::readValue(c, e.row));
            }
            if (d.values.empty())
                continue; // edited back to what it was: nothing to send
            break;
        case UpdateStatus::Deleted: {
            d.action = DeltaAction::Delete;
            // A record that was edited before its deletion is sent with the copy from before the
            // edit; one never edited still has its loaded cells in the row itself.
            const int src = e.original >= 0 ? e.original : e.row;
            for (const Field *f : data) {
                d.original.emplace_back(f->name_, detail::readValue(column(f), src));
                if (f->fromTable_)
                    d.fromTable << f->name_;
            }
            break;
        }
        case UpdateStatus::Unmodified:
            continue;
        }
        request.delta.push_back(std::move(d));
        sent.push_back(&e);
    }

    ApplyResult result;
    // With nothing to send, result stays empty and has no errors, so the code below just clears
    // the log of entries without effect.
    if (!request.delta.empty())
        result = connection_->apply(request);

    std::unordered_set<int> refused;
    // An error may carry an index that fits no entry. It still counts as an error and is reported,
    // but it keeps no entry in the log.
    for (const ApplyError &err : result.errors)
        if (err.index >= 0 && std::size_t(err.index) < sent.size())
            refused.insert(sent[std::size_t(err.index)]->row);
    const int errorCount = int(result.errors.size());
    for (const ApplyError &err : result.errors) {
        if (!onReconcileError)
            continue;
        ReconcileError re;
        re.message = err.message;
        re.kind = err.index >= 0 && std::size_t(err.index) < sent.size()
                      ? sent[std::size_t(err.index)]->status : UpdateStatus::Unmodified;
        re.record = err.index >= 0 && std::size_t(err.index) < sent.size()
                        ? sent[std::size_t(err.index)]->row : kNoBookmark;
        onReconcileError(*this, re);
    }
    // Over the tolerated count the server rolled everything back: the log stays whole.
    if (errorCount > 0 && maxErrors >= 0 && errorCount > maxErrors)
        return errorCount;

    // Values the server sent back for stored records are written straight into the cells, not
    // through writeField, so they are not logged as new changes. Refused and deleted records are
    // left out.
    for (const RefreshedRow &r : result.refreshed) {
        if (r.index < 0 || std::size_t(r.index) >= sent.size())
            continue;
        const int row = sent[std::size_t(r.index)]->row;
        if (refused.count(row) || sent[std::size_t(r.index)]->status == UpdateStatus::Deleted)
            continue;
        for (const auto &nv : r.values) {
            const Field *f = findField(nv.first);
            if (f && f->kind_ == FieldKind::Data)
                detail::writeValue(column(f), row, nv.second);
        }
        calcRow(row);
    }
    // Refused entries keep their old copies, so the next attempt sends the same old values.
    std::vector<detail::ChangeEntry> kept;
    for (const auto &e : log)
        if (refused.count(e.row))
            kept.push_back(e);
    log = std::move(kept);
    // Entries have moved up in the log, so the places held for the rows are wrong. If only the
    // entry at place 3 is kept, it is now at place 0.
    store_->logIndex.clear();
    for (std::size_t i = 0; i < log.size(); ++i)
        store_->logIndex.emplace(log[i].row, int(i));
    ++store_->version;
    for (ClientDataSet *c : std::vector<ClientDataSet *>(store_->cursors))
        c->notify(Note::Changed);
    return errorCount;
}

// ---------------------------------------------------------------- order, filter, ranges

std::vector<std::pair<int, bool>> ClientDataSet::parseIndex(const QString &names) const
{
    // Reads "Name desc;Id" as Name descending, then Id ascending. A part whose second word is
    // neither asc nor desc is taken whole as a field name, so names with a blank work.
    std::vector<std::pair<int, bool>> out;
    for (QString part : splitNames(names)) {
        bool desc = false;
        const QStringList words = part.split(u' ', Qt::SkipEmptyParts);
        if (words.size() == 2 && words[1].compare(QLatin1String("desc"), Qt::CaseInsensitive) == 0) {
            desc = true;
            part = words[0];
        } else if (words.size() == 2
                   && words[1].compare(QLatin1String("asc"), Qt::CaseInsensitive) == 0) {
            part = words[0];
        }
        const Field *f = fieldByName(part);
        // Only data fields can order the rows: installRows sorts before calculated fields are
        // filled, and lookup cells are written only when they are read.
        if (f->kind_ != FieldKind::Data)
            throw DataSetError(QStringLiteral("Field '%1' cannot be used in an index: it is %2")
                                   .arg(f->name_, f->kind_ == FieldKind::Calculated
                                                      ? QStringLiteral("calculated")
                                                      : QStringLiteral("a lookup field")));
        out.emplace_back(f->index_, desc);
    }
    return out;
}

void ClientDataSet::resolveIndex()
{
    // The index is stored by field position, and a new open may have changed the positions, so it
    // is worked out from the names again.
    indexColumns_ = parseIndex(indexFieldNames_);
}

void ClientDataSet::setIndexFieldNames(const QString &names)
{
    fetchRest();
    // Validate what can be checked now, so a refused index leaves the order as it was.
    std::vector<std::pair<int, bool>> parsed;
    bool known = true;
    for (QString part : splitNames(names)) {
        const QString name = part.split(u' ', Qt::SkipEmptyParts).value(0);
        if (!findField(name))
            known = false;
    }
    // While closed, fields may still be unknown; the text is then only stored and installRows
    // resolves it at open. On an open dataset an unknown name throws here, before anything has
    // changed.
    if (known || active())
        parsed = parseIndex(names);
    if (active())
        checkBrowseMode();
    indexFieldNames_ = names;
    indexColumns_ = parsed;
    if (!active())
        return;
    // The cursor stays with its record, wherever that lands in the new order.
    const int keep = currentRow();
    resortOrder();
    refilter(false);
    restorePosition(keep, cur_);
    notify(Note::Changed);
}

void ClientDataSet::setIndexCaseInsensitive(bool on)
{
    indexCaseInsensitive_ = on;
    if (active() && !indexColumns_.empty())
        setIndexFieldNames(indexFieldNames_);
}

int ClientDataSet::compareRows(int a, int b) const
{
    // The first column that differs decides, and later ones only break ties. Descending turns the
    // sign around, which also puts nulls last. The result 0 means equal in all index columns.
    for (const auto &[fieldIndex, desc] : indexColumns_) {
        const int c = column(fields_[std::size_t(fieldIndex)].get())
                          .compareCells(a, b, indexCaseInsensitive_);
        if (c)
            return desc ? -c : c;
    }
    return 0;
}

void ClientDataSet::resortOrder()
{
    fetchRest();
    ++viewVersion_;
    positionIndexValid_ = false;
    if (indexColumns_.empty()) {
        // Without an index, row numbers give the order: records as loaded, then those added later.
        std::sort(order_.begin(), order_.end());
        return;
    }
    // One index column is sorted directly on its cell array, which avoids going through
    // compareRows for each comparison. The result must be the order compareRows defines, because
    // later rows are placed by binary search with that function.
    if (indexColumns_.size() == 1) {
        const Column &c = column(fields_[std::size_t(indexColumns_[0].first)].get());
        const bool desc = indexColumns_[0].second;
        // Nulls first ascending, last descending; equal keys keep their order.
        auto sortBy = [&](auto isNull, auto less) {
            if (desc)
                std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
                    const bool na = isNull(a), nb = isNull(b);
                    if (na || nb)
                        return !na && nb;
                    return less(b, a);
                });
            else
                std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
                    const bool na = isNull(a), nb = isNull(b);
                    if (na || nb)
                        return na && !nb;
                    return less(a, b);
                });
        };
        switch (c.storage) {
        case Storage::Int: {
            // The null marker is the smallest integer: nulls sort first by themselves.
            const qint64 *v = c.ints.data();
            if (desc)
                std::stable_sort(order_.begin(), order_.end(), [v](int a, int b) { return v[b] < v[a]; });
            else
                std::stable_sort(order_.begin(), order_.end(), [v](int a, int b) { return v[a] < v[b]; });
            return;
        }
        case Storage::Float: {
            const double *v = c.floats.data();
            sortBy([&c](int r) { return c.isNull(r); }, [v](int a, int b) { return v[a] < v[b]; });
            return;
        }
        case Storage::Decimal: {
            const Decimal *v = c.decimals.data();
            const std::uint8_t *nl = c.nulls.data();
            sortBy([nl](int r) { return nl[r] != 0; }, [v](int a, int b) { return v[a] < v[b]; });
            return;
        }
        case Storage::Text: {
            const QString *v = c.texts.data();
            auto isNull = [v](int r) { return v[r].isNull(); };
            if (indexCaseInsensitive_)
                sortBy(isNull, [v](int a, int b) { return QString::compare(v[a], v[b], Qt::CaseInsensitive) < 0; });
            else
                sortBy(isNull, [v](int a, int b) { return v[a] < v[b]; });
            return;
        }
        case Storage::Bytes:
            break;
        }
    }
    // Handles several index columns and byte columns.
    std::stable_sort(order_.begin(), order_.end(),
                     [this](int a, int b) { return compareRows(a, b) < 0; });
}

void ClientDataSet::placeAfterPost(int row)
{
    if (indexColumns_.empty())
        return;
    // The row is taken out first: its values have changed, and a binary search needs the remaining
    // rows to be in order.
    eraseRow(order_, row);
    order_.insert(std::upper_bound(order_.begin(), order_.end(), row,
                                   [this](int a, int b) { return compareRows(a, b) < 0; }),
                  row);
    if (eraseRow(view_, row) >= 0) {
        auto it = std::upper_bound(view_.begin(), view_.end(), row,
                                   [this](int a, int b) { return compareRows(a, b) < 0; });
        // The position is read before the insertion, which makes the iterator invalid. The row
        // lands exactly there, so the cursor stays on the posted record.
        cur_ = int(it - view_.begin());
        view_.insert(it, row);
    }
    ++viewVersion_;
    positionIndexValid_ = false;
}

// Collects the conditions that are in force now into a new Snapshot. It replaces the old one only
// at the end, so an error such as an unknown field leaves the former one in place.
void ClientDataSet::buildVisibility() const
{
    auto s = std::make_shared<Snapshot>();
    if (masterSource() && !masterFields_.isEmpty()) {
        s->master = true;
        s->any = true;
        const ClientDataSet *master = masterSource()->dataSet();
        // A master without a record hides all rows. A first record still being entered counts as
        // one, so its details can already be shown.
        if (!master || !master->active() || (master->isEmpty() && !master->isEditing())) {
            s->masterEmpty = true;
        } else {
            const QStringList masterNames = splitNames(masterFields_);
            QStringList detailNames = splitNames(detailFields_);
            if (detailNames.isEmpty()) {
                for (const auto &ic : indexColumns_)
                    detailNames << fields_[std::size_t(ic.first)]->name_;
                if (detailNames.size() < masterNames.size())
                    detailNames = masterNames;
            }
            for (int i = 0; i < masterNames.size(); ++i) {
                const Field *d = fieldByName(detailNames[i]);
                const Value v = master->fieldByName(masterNames[i])->value();
                s->detailColumns.push_back(&column(d));
                s->masterValues.push_back(literalFor(column(d), v));
                // Details of a record without a key are hidden. Compared as they stand, two nulls
                // would count as equal, and details with an empty key would appear.
                if (v.isNull())
                    s->masterEmpty = true;
            }
        }
    }
    if (rangeActive_) {
        if (indexColumns_.empty())
            throw DataSetError(QStringLiteral("%1: A range needs an index").arg(objectName_));
        s->range = true;
        s->any = true;
        for (std::size_t i = 0; i < indexColumns_.size(); ++i) {
            const Column &c = column(fields_[std::size_t(indexColumns_[i].first)].get());
            // Bounds belong to the index columns from the left. Columns after the last one that
            // has a start or an end are not restricted.
            if (i >= rangeStart_.size() && i >= rangeEnd_.size())
                break;
            s->rangeColumns.push_back(&c);
            // A bound missing on one side becomes a null cell, which rowVisible takes as open.
            s->rangeStart.push_back(literalFor(c, i < rangeStart_.size() ? rangeStart_[i] : Value()));
            s->rangeEnd.push_back(literalFor(c, i < rangeEnd_.size() ? rangeEnd_[i] : Value()));
        }
    }
    if (filtered_) {
        if (filterExpr_) {
            detail::FilterContext ctx;
            ctx.options = filterOptions_;
            // Used to resolve the names in the filter. A lookup column is first filled for all
            // rows, since the program compares cells and does not call lookupValue. An unknown
            // name gives null.
            ctx.columnOf = [this](const QString &name) -> const Column * {
                const Field *f = findField(name);
                if (f && f->kind_ == FieldKind::Lookup)
                    for (int row : order_)
                        detail::writeValue(column(f), row, lookupValue(f, row));
                return f ? &column(f) : nullptr;
            };
            s->program = std::make_unique<detail::FilterProgram>(*filterExpr_, ctx);
            s->any = true;
        }
        if (onFilterRecord) {
            s->event = true;
            s->any = true;
        }
    }
    visibility_ = std::move(s);
}

// A row must pass the master, the range, the filter text and the event, in that order. The event
// comes last, so the handler runs only for rows that got through the rest.
bool ClientDataSet::rowVisible(int row) const
{
    if (!visibility_)
        buildVisibility();
    const Snapshot &s = *visibility_;
    if (s.master) {
        if (s.masterEmpty)
            return false;
        for (std::size_t i = 0; i < s.detailColumns.size(); ++i)
            if (compareAcross(*s.detailColumns[i], row, s.masterValues[i], 0, false) != 0)
                return false;
    }
    if (s.range) {
        // Each column is held within its own bounds: with start 1;5 and end 3;7 the key 2;6 passes
        // and 2;9 does not.
        for (std::size_t i = 0; i < s.rangeColumns.size(); ++i) {
            const Column &c = *s.rangeColumns[i];
            if (!s.rangeStart[i].isNull(0) && compareAcross(c, row, s.rangeStart[i], 0, indexCaseInsensitive_) < 0)
                return false;
            if (!s.rangeEnd[i].isNull(0) && compareAcross(c, row, s.rangeEnd[i], 0, indexCaseInsensitive_) > 0)
                return false;
        }
    }
    if (s.program && !s.program->matches(row))
        return false;
    if (s.event) {
        // The handler judges the record through the field objects, so they must read this row
        // while the cursor stays where it is.
        RowScope scope(calcRow_, row);
        if (!onFilterRecord(const_cast<ClientDataSet &>(*this)))
            return false;
    }
    return true;
}

// Rebuilds view_ from order_ and needs an order that is already sorted. With toFirst the cursor
// goes to the first row; otherwise it stays with its record or near its old position.
void ClientDataSet::refilter(bool toFirst)
{
    fetchRest();
    const int keep = toFirst ? -1 : currentRow();
    // Always built anew, because the old snapshot may hold the values of a master record that is
    // no longer current.
    buildVisibility();
    // The new list is built aside, so a filter or handler that throws leaves view_ as it was.
    std::vector<int> next;
    if (!visibility_->any) {
        next = order_;
    } else {
        next.reserve(order_.size());
        // A record being inserted is its own buffer and stays in view whatever the filter says; it
        // may not have the values yet that the filter asks for.
        for (int row : order_)
            if (row == buffer_ || rowVisible(row))
                next.push_back(row);
    }
    view_ = std::move(next);
    ++viewVersion_;
    positionIndexValid_ = false;
    if (toFirst) {
        cur_ = view_.empty() ? -1 : 0;
        bof_ = true;
        eof_ = view_.empty();
    } else {
        restorePosition(keep, cur_);
    }
}

void ClientDataSet::setFilter(const QString &expression)
{
    // The text is parsed before anything changes, so a syntax error throws with the old filter in
    // force. A blank text gives no expression and so removes the filter.
    std::shared_ptr<detail::FilterExpr> parsed;
    if (!expression.trimmed().isEmpty())
        parsed = detail::parseFilter(expression);
    if (active() && filtered_)
        checkBrowseMode();
    const QString oldText = filterText_;
    const auto oldExpr = filterExpr_;
    filterText_ = expression;
    filterExpr_ = parsed;
    // The expression is only stored for now; setFiltered or the next open puts it to use.
    if (!active() || !filtered_)
        return;
    try {
        refilter(true);
    } catch (const DataSetError &) {
        // An unknown field: the filter in force stays.
        filterText_ = oldText;
        filterExpr_ = oldExpr;
        throw;
    }
    notify(Note::Changed);
}

void ClientDataSet::setFiltered(bool on)
{
    if (filtered_ == on)
        return;
    // The flag switches the filter text and onFilterRecord together. Both stay stored while it is
    // off.
    filtered_ = on;
    if (!active())
        return;
    checkBrowseMode();
    refilter(true);
    notify(Note::Changed);
    if (afterScroll)
        afterScroll(*this);
}

void ClientDataSet::setFilterOptions(FilterOptions o)
{
    filterOptions_ = o;
    if (active() && filtered_) {
        // The options are built into the filter program, so the program and the view have to be
        // made again.
        refilter(true);
        notify(Note::Changed);
    }
}

// The values pair with the index columns from the left, and either list may be shorter than the
// index or empty. On a closed dataset the range is kept and takes effect at open.
void ClientDataSet::setRange(const std::vector<Value> &startKeys, const std::vector<Value> &endKeys)
{
    if (indexColumns_.empty())
        throw DataSetError(QStringLiteral("%1: A range needs an index").arg(objectName_));
    rangeActive_ = true;
    rangeStart_ = startKeys;
    rangeEnd_ = endKeys;
    if (active()) {
        checkBrowseMode();
        refilter(true);
        notify(Note::Changed);
    }
}

void ClientDataSet::cancelRange()
{
    if (!rangeActive_)
        return;
    // The bounds stay stored but are not read while the flag is off.
    rangeActive_ = false;
    if (active()) {
        checkBrowseMode();
        refilter(true);
        notify(Note::Changed);
    }
}

DataSource *ClientDataSet::masterSource() const
{
    return masterLink_ ? masterLink_->dataSource() : nullptr;
}

void ClientDataSet::setMasterSource(DataSource *source)
{
    // The link is made at the first call and then kept. packetsAllowed tests for the link, so from
    // then on opens load all rows at once.
    if (!masterLink_)
        masterLink_ = std::make_unique<MasterLink>(this);
    masterLink_->setDataSource(source);
    masterChanged();
}

void ClientDataSet::setMasterFields(const QString &fields)
{
    masterFields_ = fields;
    masterChanged();
}

// An edit in the detail is posted or cancelled first, while its record is still in view. Then the
// rows are chosen anew and the cursor starts at the first, since the old record belongs to the
// former master.
void ClientDataSet::masterChanged()
{
    if (!active())
        return;
    if (isEditing())
        checkBrowseMode();
    if (beforeScroll)
        beforeScroll(*this);
    // refilter builds a new snapshot, and this is how the master's present values get in.
    refilter(true);
    notify(Note::Changed);
    if (afterScroll)
        afterScroll(*this);
}

// ---------------------------------------------------------------- shared rows

void ClientDataSet::storeRowAdded(int row)
{
    if (!active())
        return;
    // Read before the lists change, so that this cursor stays on its own record when another
    // cursor adds one.
    const int keep = currentRow();
    if (indexColumns_.empty())
        order_.push_back(row);
    else
        order_.insert(std::upper_bound(order_.begin(), order_.end(), row,
                                       [this](int a, int b) { return compareRows(a, b) < 0; }),
                      row);
    visibility_.reset();
    // Each cursor has its own conditions, so the new row may be visible in one and hidden in
    // another.
    refilter(false);
    restorePosition(keep, cur_);
    notify(Note::Changed);
}

void ClientDataSet::storeRowUpdated(int row)
{
    if (!active())
        return;
    const int keep = currentRow();
    // Under an index the new values may move the row, so it is taken out and placed again;
    // searching with it still inside would meet a list out of order.
    if (!indexColumns_.empty()) {
        eraseRow(order_, row);
        order_.insert(std::upper_bound(order_.begin(), order_.end(), row,
                                       [this](int a, int b) { return compareRows(a, b) < 0; }),
                      row);
        refilter(false);
        restorePosition(keep, cur_);
    }
    notify(Note::Changed);
}

void ClientDataSet::storeRowRemoved(int row)
{
    if (!active())
        return;
    const int keep = currentRow();
    const int pos = cur_;
    eraseRow(order_, row);
    eraseRow(view_, row);
    ++viewVersion_;
    positionIndexValid_ = false;
    // If the deleted row was the current one, -1 makes the cursor keep its position, where the
    // next record now stands. Otherwise it follows its own record, which may have moved up by one.
    restorePosition(keep == row ? -1 : keep, pos);
    notify(Note::Changed);
}

// Makes this dataset a second cursor on the source's rows, with its own position, order and filter
// but the same cells and change log. With reset it starts without index, filter and range; with
// keepSettings it uses its own; otherwise it takes over those of the source.
void ClientDataSet::cloneCursor(ClientDataSet &source, bool reset, bool keepSettings)
{
    if (&source == this)
        return;
    source.checkActive();
    // The open stream belongs to the source alone, so all rows are taken before the store is
    // shared.
    source.fetchRest();
    if (active())
        closeInternal();
    // The fields are made anew as this dataset's own, and pointers to its former ones are dead.
    // Properties are copied, but event handlers such as onValidate and onGetText are not.
    fields_.clear();
    for (const auto &sf : source.fields_) {
        auto f = std::unique_ptr<Field>(new Field(this, sf->name_, sf->type_, sf->kind_, sf->size_));
        f->index_ = sf->index_;
        // Must equal the source's number, as both fields read the same store column.
        f->column_ = sf->column_;
        f->precision_ = sf->precision_;
        f->scale_ = sf->scale_;
        f->key_ = sf->key_;
        f->required_ = sf->required_;
        f->readOnly_ = sf->readOnly_;
        f->fromTable_ = sf->fromTable_;
        f->visible_ = sf->visible_;
        f->declared_ = sf->declared_;
        f->displayWidth_ = sf->displayWidth_;
        f->label_ = sf->label_;
        f->displayFormat_ = sf->displayFormat_;
        f->editFormat_ = sf->editFormat_;
        f->editMask_ = sf->editMask_;
        f->keyFields_ = sf->keyFields_;
        f->lookupDataSet_ = sf->lookupDataSet_;
        f->lookupKeyFields_ = sf->lookupKeyFields_;
        f->lookupResultField_ = sf->lookupResultField_;
        fields_.push_back(std::move(f));
    }
    connection_ = source.connection_;
    module_ = source.module_;
    provider_ = source.provider_;
    attachStore(source.store_);
    if (reset) {
        indexFieldNames_.clear();
        indexColumns_.clear();
        filterText_.clear();
        filterExpr_.reset();
        filtered_ = false;
        rangeActive_ = false;
    } else if (!keepSettings) {
        indexFieldNames_ = source.indexFieldNames_;
        indexColumns_ = source.indexColumns_;
        indexCaseInsensitive_ = source.indexCaseInsensitive_;
        filterText_ = source.filterText_;
        filterExpr_ = source.filterExpr_;
        filtered_ = source.filtered_;
        filterOptions_ = source.filterOptions_;
        rangeActive_ = source.rangeActive_;
        rangeStart_ = source.rangeStart_;
        rangeEnd_ = source.rangeEnd_;
    } else {
        // The index kept by name is resolved again, because the fields and their positions now
        // come from the source.
        resolveIndex();
    }
    // The source's order already fits its index, so sorting is needed only when this cursor uses
    // another one. Rows that are not live stay out.
    order_.clear();
    for (int row : source.order_)
        if (store_->live[std::size_t(row)])
            order_.push_back(row);
    if (reset || keepSettings)
        resortOrder();
    state_ = DataSetState::Browse; // refilter needs an active dataset
    refilter(true);
    // Set back so that setState sees a change and tells the listeners.
    state_ = DataSetState::Inactive;
    setState(DataSetState::Browse);
    notify(Note::Changed);
}

// ---------------------------------------------------------------- notifications

void ClientDataSet::attachSource(DataSource *s)
{
    // Keeps a source from being listed twice, which would deliver each note to it twice.
    if (std::find(sources_.begin(), sources_.end(), s) == sources_.end())
        sources_.push_back(s);
}

void ClientDataSet::detachSource(DataSource *s)
{
    sources_.erase(std::remove(sources_.begin(), sources_.end(), s), sources_.end());
}

// The note is passed on by its number, so the two Note enums must list their values in the same
// order.
void ClientDataSet::notify(Note n, Field *f)
{
    // Notes are dropped here, not queued; enableControls makes up for them with one State and one
    // Changed.
    if (disableCount_ > 0)
        return;
    // By index: a source may detach itself while it hears the note; no copy per scroll.
    for (std::size_t i = 0; i < sources_.size(); ++i)
        sources_[i]->deliver(DataSource::Note(int(n)), f);
}

void ClientDataSet::rebuildAllCursors()
{
    // Raised once for the shared store, so lookup caches built on any of its cursors are seen as
    // outdated.
    ++store_->version;
    for (ClientDataSet *c : std::vector<ClientDataSet *>(store_->cursors)) {
        c->rebuildOrder();
        c->notify(Note::Changed);
    }
}

void ClientDataSet::notifyStore(Note n)
{
    for (ClientDataSet *c : std::vector<ClientDataSet *>(store_->cursors))
        if (c != this)
            c->notify(n);
}

void ClientDataSet::disableControls() { ++disableCount_; }

void ClientDataSet::enableControls()
{
    // Calls nest: only the one that brings the count to 0 sends notes. A call without a matching
    // disableControls does nothing.
    if (disableCount_ == 0 || --disableCount_ > 0)
        return;
    notify(Note::State);
    notify(Note::Changed);
}

// ---------------------------------------------------------------- aggregates

AggregateField *ClientDataSet::addAggregate(const QString &name, const QString &expression,
                                            int groupingLevel)
{
    // Accepts a function and one field in brackets, as in "Sum(Total)". The field name is not
    // checked until compute runs, so aggregates can be added before the fields exist.
    const QString e = expression.trimmed();
    const int open = int(e.indexOf(u'('));
    if (open < 0 || !e.endsWith(u')'))
        throw DataSetError(QStringLiteral("Aggregate '%1': expression \"%2\" not understood")
                               .arg(name, expression));
    const QString fn = e.left(open).trimmed().toLower();
    auto a = std::make_unique<AggregateField>();
    if (fn == QLatin1String("sum")) a->kind_ = AggregateKind::Sum;
    else if (fn == QLatin1String("count")) a->kind_ = AggregateKind::Count;
    else if (fn == QLatin1String("min")) a->kind_ = AggregateKind::Min;
    else if (fn == QLatin1String("max")) a->kind_ = AggregateKind::Max;
    else if (fn == QLatin1String("avg")) a->kind_ = AggregateKind::Avg;
    else
        throw DataSetError(QStringLiteral("Aggregate '%1': expression \"%2\" not understood")
                               .arg(name, expression));
    a->dataSet_ = this;
    a->name_ = name;
    a->expression_ = expression;
    // For "Sum(Total)" the length is 10 and open is 3, so 10 - 3 - 2 = 5 characters are taken from
    // position 4: Total.
    a->fieldName_ = e.mid(open + 1, e.size() - open - 2).trimmed();
    a->groupingLevel_ = groupingLevel;
    aggregates_.push_back(std::move(a));
    return aggregates_.back().get();
}

AggregateField *ClientDataSet::aggregateByName(const QString &name) const
{
    for (const auto &a : aggregates_)
        if (a->name_.compare(name, Qt::CaseInsensitive) == 0)
            return a.get();
    throw DataSetError(QStringLiteral("%1: Aggregate '%2' not found").arg(objectName_, name));
}

// Works out the aggregate from the visible records each time it is called; nothing is cached, so
// it is never out of date but costs a pass over the view. The result is null when the dataset is
// closed or no cell has a value, except for Count.
AggregateField::Result AggregateField::compute() const
{
    Result res;
    const ClientDataSet &ds = *dataSet_;
    ds.fetchRest();
    if (!ds.active())
        return res;
    // "*" stands for whole records and makes sense for Count only; other kinds throw without a
    // field.
    const Field *f = fieldName_ == QLatin1String("*") ? nullptr : ds.fieldByName(fieldName_);
    if (!f && kind_ != AggregateKind::Count)
        throw DataSetError(QStringLiteral("Aggregate '%1' needs a field").arg(name_));
    std::vector<int> rows;
    const std::vector<int> *scope = &ds.view_;
    const int current = ds.currentRow();
    // A group is made of the records that agree with the current one in the first index columns.
    // With index "City;Name" and level 1, those are the visible records of the current city.
    // Without a current record all visible records count.
    if (groupingLevel_ > 0 && current >= 0) {
        // A level above the number of index columns is cut to that number. Without an index it
        // becomes 0, so every record matches.
        const std::size_t levels = std::min(std::size_t(groupingLevel_), ds.indexColumns_.size());
        for (int row : ds.view_) {
            bool same = true;
            for (std::size_t i = 0; i < levels && same; ++i)
                same = ds.column(ds.fields_[std::size_t(ds.indexColumns_[i].first)].get())
                           .compareCells(row, current) == 0;
            if (same)
                rows.push_back(row);
        }
        scope = &rows;
    }
    // The code below reads cells directly, so the lookup cells of these rows are filled first.
    if (f && f->fieldKind() == FieldKind::Lookup)
        for (int row : *scope)
            detail::writeValue(ds.column(f), row, ds.lookupValue(f, row));
    const Column *c = f ? &ds.column(f) : nullptr;
    qint64 count = 0;
    if (kind_ == AggregateKind::Count) {
        // Count(*) counts every record, Count(field) only filled cells. The result is a number
        // even with no records: 0 and not null.
        for (int row : *scope)
            if (!c || !c->isNull(row))
                ++count;
        res.null = false;
        res.type = FieldType::LargeInt;
        res.v = Value(count);
        res.d = Decimal(count);
        return res;
    }
    res.type = c->type;
    if (kind_ == AggregateKind::Min || kind_ == AggregateKind::Max) {
        // Remembers the row and not the value, so one comparison serves all storage types. Among
        // equal values the first row stays.
        int best = -1;
        for (int row : *scope) {
            if (c->isNull(row))
                continue;
            if (best < 0) {
                best = row;
                continue;
            }
            const int cmp = c->compareCells(row, best);
            if ((kind_ == AggregateKind::Min && cmp < 0) || (kind_ == AggregateKind::Max && cmp > 0))
                best = row;
        }
        if (best < 0)
            return res;
        res.null = false;
        res.v = detail::readValue(*c, best);
        // The exact value is kept beside v for asDecimal. Floats have none and are read from v.
        if (c->storage == Storage::Decimal)
            res.d = c->decimals[std::size_t(best)];
        else if (c->type == FieldType::Currency)
            res.d = Currency::fromRaw(c->ints[std::size_t(best)]).toDecimal();
        else if (c->storage == Storage::Int)
            res.d = Decimal(c->ints[std::size_t(best)]);
        return res;
    }
    // Sum and Avg: exact for whole numbers, currency and BCD; floats add as doubles.
    Decimal sum;
    double fsum = 0;
    // Adds up to 2^31 rows of 64-bit values, which stays below 2^95, so 128 bits cannot overflow.
    __int128 isum = 0;
    for (int row : *scope) {
        if (c->isNull(row))
            continue;
        ++count;
        const auto r = std::size_t(row);
        switch (c->storage) {
        case Storage::Int: isum += c->ints[r]; break;
        case Storage::Float: fsum += c->floats[r]; break;
        case Storage::Decimal: sum += c->decimals[r]; break;
        default:
            throw DataSetError(QStringLiteral("Aggregate '%1': field '%2' is not numeric")
                                   .arg(name_, f->fieldName()));
        }
    }
    // Sum and Avg over nothing but nulls give null and not 0; this also keeps the division below
    // from a zero count.
    if (count == 0)
        return res;
    res.null = false;
    if (c->storage == Storage::Float) {
        const double v = kind_ == AggregateKind::Avg ? fsum / double(count) : fsum;
        res.type = FieldType::Float;
        res.v = Value(v);
        return res;
    }
    // Currency cells are whole numbers of the smallest unit; the scale puts the decimal point back
    // after the exact addition.
    if (c->storage == Storage::Int)
        sum = Decimal::fromMantissa(isum, c->type == FieldType::Currency ? Currency::Scale : 0);
    if (kind_ == AggregateKind::Avg)
        sum = sum.divide(Decimal(count), std::max(sum.scale(), 4));
    res.type = FieldType::BCD;
    res.d = sum;
    res.v = Value(sum.toString());
    return res;
}

// Each of these readers runs compute again, so asking for isNull and then value walks the records
// twice.
bool AggregateField::isNull() const { return compute().null; }
Value AggregateField::value() const { return compute().v; }

Decimal AggregateField::asDecimal() const
{
    const Result r = compute();
    if (r.null)
        return {};
    // For a float aggregate compute fills only v and leaves d at its default, so the number has to
    // come from v. asFloat makes the same choice.
    if (r.type == FieldType::Float)
        return Decimal::fromDouble(r.v.toFloat(), 10);
    return r.d;
}

double AggregateField::asFloat() const
{
    const Result r = compute();
    if (r.null)
        return 0;
    return r.type == FieldType::Float ? r.v.toFloat() : r.d.toDouble();
}

// Rounds to a whole number first instead of cutting the decimals off.
qint64 AggregateField::asInteger() const { return asDecimal().round(0).toInt64(); }

QString AggregateField::asString() const
{
    const Result r = compute();
    if (r.null)
        return {};
    // The result goes into a one-cell column so that it gets the same texts and formats as a field
    // of that type.
    Column c;
    c.type = r.type;
    c.storage = detail::storageOf(r.type);
    c.appendNull();
    detail::writeValue(c, 0, r.v);
    // Dates and times are stored as integers too, so they are excluded by type; a number format
    // would show them as plain counts.
    const bool numeric = c.storage == Storage::Float || c.storage == Storage::Decimal
                         || (c.storage == Storage::Int && c.type != FieldType::Date
                             && c.type != FieldType::Time && c.type != FieldType::DateTime);
    if (!displayFormat_.isEmpty()) {
        if (numeric)
            return detail::formatNumber(detail::numberText(c, 0), displayFormat_);
        if (c.storage == Storage::Int)
            return detail::formatDateTime(detail::dateOf(c, 0), detail::timeOf(c, 0), displayFormat_);
    }
    return detail::cellString(c, 0);
}

} // namespace vx
