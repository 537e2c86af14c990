#pragma once
// An in-memory table of records read from an application-server provider (or declared in
// code), with a cursor, browse/edit/insert states, a change log sent back with
// applyUpdates, client-side sorting, filtering, master-detail, aggregates and clones.
// docs/dataset.md maps each member to the name the windows' descriptions use.

#include "platform/connection/AppServerConnection.h"
#include "platform/dataset/DataSetTypes.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/RowStore.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vx {

class DataSource;
class DataLink;
namespace detail {
struct Column;
struct RowStore;
struct FilterExpr;
}

enum class AggregateKind { Sum, Count, Min, Max, Avg };

// A total over the visible records (or over the group of the current record):
// expressions "Sum(Field)", "Count(*)", "Count(Field)", "Min(Field)", "Max(Field)",
// "Avg(Field)". Sums of currency and BCD fields are exact.
class AggregateField {
public:
    const QString &name() const { return name_; }
    const QString &expression() const { return expression_; }
    AggregateKind kind() const { return kind_; }
    int groupingLevel() const { return groupingLevel_; }
    const QString &displayFormat() const { return displayFormat_; }
    void setDisplayFormat(const QString &format) { displayFormat_ = format; }

    bool isNull() const;        // no record counted (Count is 0, never null)
    Value value() const;        // wire form
    Decimal asDecimal() const;
    double asFloat() const;
    qint64 asInteger() const;
    QString asString() const;   // with the display format

private:
    friend class ClientDataSet;
    struct Result { bool null = true; FieldType type = FieldType::Unknown; Value v; Decimal d; };
    Result compute() const;

    ClientDataSet *dataSet_ = nullptr;
    QString name_;
    QString expression_;
    AggregateKind kind_ = AggregateKind::Sum;
    QString fieldName_;
    int groupingLevel_ = 0;
    QString displayFormat_;
};

struct ReconcileError {
    QString message;        // the server's text
    UpdateStatus kind;      // what was refused: Inserted, Modified or Deleted
    Bookmark record;        // the refused record
};

class ClientDataSet;
// Told of every dataset the moment its provider's columns arrive, before the dataset takes
// them (its fields still as declared); the window tests compare declarations with columns.
using ColumnsArrivedHook = std::function<void(const ClientDataSet &, const std::vector<FieldDef> &columns)>;
// Returns the hook in force before.
ColumnsArrivedHook setColumnsArrivedHook(ColumnsArrivedHook hook);

// The packet of the windows whose opens grow with the years (ClientDataSet::setPacketRecords).
inline constexpr int kPacketRecords = 500;

class ClientDataSet {
public:
    explicit ClientDataSet(const QString &objectName = {});
    ~ClientDataSet();
    ClientDataSet(const ClientDataSet &) = delete;
    ClientDataSet &operator=(const ClientDataSet &) = delete;

    const QString &objectName() const { return objectName_; }
    void setObjectName(const QString &name) { objectName_ = name; }

    // Provider binding; without a connection the dataset is a memory dataset.
    AppServerConnection *connection() const { return connection_; }
    void setConnection(AppServerConnection *c) { connection_ = c; }
    const QString &module() const { return module_; }
    void setModule(const QString &module) { module_ = module; }
    const QString &providerName() const { return provider_; }
    void setProviderName(const QString &provider) { provider_ = provider; }
    void bind(AppServerConnection *c, const QString &module, const QString &provider);

    // The select, with ":name" parameters. Setting it keeps the values of parameters
    // whose names stay.
    const QString &commandText() const { return commandText_; }
    void setCommandText(const QString &sql);
    Params &params() { return params_; }
    const Params &params() const { return params_; }
    Param &paramByName(const QString &name); // throws DataSetError when unknown

    // Packets: with packetRecords > 0 an open takes that many rows of the provider's reply and
    // the rest later, as the cursor passes the last one taken (fetchOnDemand) or getNextPacket
    // asks; everything that needs every record (last, locate, lookup, recordCount, recNo, filters,
    // ranges, order, master-detail, aggregates, append, applyUpdates, clones, copies) takes the
    // rest first. -1 (the default): every row at open. Only an open without filter, range or
    // master is taken in packets; under an index each packet's rows take their places in it.
    int packetRecords() const { return packetRecords_; }
    void setPacketRecords(int rows) { packetRecords_ = rows; }
    bool fetchOnDemand() const { return fetchOnDemand_; }
    void setFetchOnDemand(bool on) { fetchOnDemand_ = on; }
    // Takes the next packet of rows; how many came (0 when none was left).
    int getNextPacket();
    // Whether rows of the last open are still to be taken.
    bool hasPendingRows() const { return pending_ != nullptr; }
    // The records taken so far, in the visible order (grids count these).
    int fetchedRecordCount() const { return int(view_.size()); }

    // Opening and closing.
    void open();
    void close();
    bool active() const { return state_ != DataSetState::Inactive; }
    void setActive(bool active);
    void refresh();        // reads everything again; refused while changes are pending
    void refreshRecord();  // reads the current record again (located by its key fields)
    void createDataSet();  // opens a memory dataset with the declared fields
    void emptyDataSet();   // removes every record and the change log
    // Copies the structure and all records of another dataset (no change log).
    void copyDataFrom(const ClientDataSet &source);

    // Fields.
    int fieldCount() const { return int(fields_.size()); }
    Field *field(int index) const { return fields_[std::size_t(index)].get(); }
    Field *fieldByName(const QString &name) const; // throws DataSetError when unknown
    Field *findField(const QString &name) const;   // nullptr when unknown; names ignore case
    QStringList fieldNames() const;
    // Declared fields survive close/open and are filled from server columns of the same
    // name; calculated and lookup fields are always declared. A text field declared with size
    // 0 takes its column's length when the server's columns arrive (a memory dataset's, or
    // one the select computes, stays unbounded).
    Field *addField(const QString &name, FieldType type, int size = 0, bool required = false);
    Field *addCalculatedField(const QString &name, FieldType type, int size = 0);
    Field *addLookupField(const QString &name, FieldType type, int size,
                          const QString &keyFields, ClientDataSet *lookupDataSet,
                          const QString &lookupKeyFields, const QString &lookupResultField);
    void removeFields(); // drops every field; only while inactive
    // The columns the server sends that the window does not declare: the display label of
    // each named column (names ignore case), given to the field whenever it arrives; hidden
    // columns, out of the grid and the filter; with onlyDeclaredVisible every one is hidden
    // (a search whose select reads more columns than its grid lists).
    void setColumnLabels(std::initializer_list<std::pair<const char *, const char *>> labels);
    void setColumnLabel(const QString &name, const QString &label);
    void setHiddenColumns(std::initializer_list<const char *> names);
    void setOnlyDeclaredVisible(bool on) { onlyDeclaredVisible_ = on; }

    // Cursor.
    void first();
    void prior();
    void next();
    void last();
    int moveBy(int distance); // returns the distance moved
    bool bof() const { return bof_; }
    bool eof() const { return eof_; }
    bool isEmpty() const { return view_.empty(); }
    int recordCount() const; // takes the rows still to come first
    int recNo() const; // 1-based; 0 with no current record (empty, or a new appended one)
    void setRecNo(int recNo);
    Bookmark bookmark() const;
    bool bookmarkValid(Bookmark b) const;
    void gotoBookmark(Bookmark b); // throws DataSetError when the record is gone

    bool locate(const QString &keyFields, const std::vector<Value> &keyValues,
                LocateOptions options = 0);
    bool locate(const QString &keyField, const Value &keyValue, LocateOptions options = 0)
    {
        return locate(keyField, std::vector<Value>{keyValue}, options);
    }
    // The result field of the first record matching the keys (null when none), without
    // moving the cursor.
    Value lookup(const QString &keyFields, const std::vector<Value> &keyValues,
                 const QString &resultField) const;
    Value lookup(const QString &keyField, const Value &keyValue, const QString &resultField) const
    {
        return lookup(keyField, std::vector<Value>{keyValue}, resultField);
    }

    // States and editing.
    DataSetState state() const { return state_; }
    bool isEditing() const { return state_ == DataSetState::Edit || state_ == DataSetState::Insert; }
    bool modified() const { return modified_; }
    void insert(); // a new record before the current one
    void append(); // a new record at the end
    void edit();
    void post();
    void cancel();
    void deleteRecord();
    // Appends one record with these values in field order (nulls for missing ones), posted.
    void appendRecord(const std::vector<Value> &values);
    // Copies the current record of another dataset into this one's edit buffer, by field
    // name; fields missing on either side are left alone.
    void copyFieldsFrom(const ClientDataSet &source);

    // Change log.
    bool logChanges() const { return logChanges_; }
    void setLogChanges(bool on) { logChanges_ = on; }
    int changeCount() const;
    UpdateStatus updateStatus() const; // of the current record
    void cancelUpdates();              // discards the whole log
    void revertRecord();               // discards the current record's changes
    void mergeChangeLog();             // accepts the log without sending it
    // Posts the record being edited, sends the log; returns the number of refused rows.
    // When none is refused (or no more than maxErrors, -1 meaning no limit) the accepted
    // rows leave the log; otherwise the server wrote nothing and the log stays whole.
    int applyUpdates(int maxErrors);

    // Order, filter and ranges.
    const QString &indexFieldNames() const { return indexFieldNames_; }
    // "A;B" ascending; a field followed by " DESC" sorts descending. Calculated and
    // lookup fields are refused. Equal keys keep the order they had before.
    void setIndexFieldNames(const QString &names);
    bool indexCaseInsensitive() const { return indexCaseInsensitive_; }
    void setIndexCaseInsensitive(bool on);
    const QString &filter() const { return filterText_; }
    // field = value, <>, <, >, <=, >=, LIKE 'a%', IS [NOT] NULL, AND, OR, NOT, brackets.
    void setFilter(const QString &expression); // throws DataSetError on a syntax error
    bool filtered() const { return filtered_; }
    void setFiltered(bool on);
    FilterOptions filterOptions() const { return filterOptions_; }
    void setFilterOptions(FilterOptions o);
    // Keeps the records whose index fields lie between the two keys (both included).
    void setRange(const std::vector<Value> &startKeys, const std::vector<Value> &endKeys);
    void cancelRange();

    // Master-detail: shows only the records whose detail fields (the first index fields,
    // or else the master fields' names) equal the master's current values.
    DataSource *masterSource() const;
    void setMasterSource(DataSource *source);
    const QString &masterFields() const { return masterFields_; }
    void setMasterFields(const QString &fields);
    void setDetailFields(const QString &fields) { detailFields_ = fields; refilter(true); }

    // Aggregates.
    AggregateField *addAggregate(const QString &name, const QString &expression,
                                 int groupingLevel = 0);
    AggregateField *aggregateByName(const QString &name) const; // throws when unknown

    // A cursor of its own over this dataset's records (shared: changes show in both).
    // By default it takes the source's index, filter and range (the same rows in the same
    // order); reset drops them; keepSettings keeps this dataset's own.
    void cloneCursor(ClientDataSet &source, bool reset = false, bool keepSettings = false);

    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return disableCount_ > 0; }

    // Events. A Before event stops its operation by throwing (vx::Abort to stay silent).
    using Event = std::function<void(ClientDataSet &)>;
    Event beforeOpen, afterOpen, beforeClose, afterClose;
    Event beforeInsert, afterInsert, onNewRecord;
    Event beforeEdit, afterEdit, beforePost, afterPost, beforeCancel, afterCancel;
    Event beforeDelete, afterDelete, beforeScroll, afterScroll;
    Event beforeRefresh, afterRefresh;
    Event onCalcFields;
    std::function<void(ClientDataSet &, const ReconcileError &)> onReconcileError;
    std::function<bool(ClientDataSet &)> onFilterRecord; // true keeps the record

    // Access by position in the visible order, for grids: no cursor move, no events.
    int rowAt(int position) const { return view_[std::size_t(position)]; }
    int currentPosition() const { return cur_; } // -1 with no current record
    QString displayTextAt(int position, const Field *field) const;
    Value valueAt(int position, const Field *field) const;
    bool isNullAt(int position, const Field *field) const;
    qint64 contentVersion() const;

private:
    friend class Field;
    friend class DataSource;
    friend class AggregateField;
    friend class MasterLink;
    friend class KeyMatcher;
    struct Snapshot;
    struct LookupCache {
        const void *store = nullptr;
        qint64 version = -1;
        quint64 view = 0;
        QHash<QString, Value> values;
    };
    enum class Note { Active, Changed, Scrolled, Record, State, UpdateData, Layout };

    Field *makeField(const QString &name, FieldType type, FieldKind kind, int size);
    void bindColumns();
    void loadRows(const OpenResult &result);
    void checkActive() const;
    void checkBrowseMode();
    void checkCanModify(const Field *f) const;
    // Field reads: the row being calculated or filtered, else the edit buffer, else the
    // current record. Inline, since a scan reads every field of every record.
    int activeRow() const
    {
        if (calcRow_ >= 0)
            return calcRow_;
        if (buffer_ >= 0)
            return buffer_;
        return currentRow();
    }
    int currentRow() const { return cur_ >= 0 ? view_[std::size_t(cur_)] : -1; }
    void writeField(Field *f, const std::function<void(detail::Column &, int row)> &write);
    // The row a field reads now (-1 for none), its lookup value filled in.
    int readRow(const Field *f) const
    {
        if (state_ == DataSetState::Inactive && calcRow_ < 0)
            return -1;
        const int row = activeRow();
        if (row >= 0 && f->kind_ == FieldKind::Lookup)
            fillLookupCell(f, row);
        return row;
    }
    void fillLookupCell(const Field *f, int row) const;
    detail::Column &column(const Field *f) const { return store_->columns[std::size_t(f->column_)]; }
    Value lookupValue(const Field *f, int row) const;
    Value oldValueOf(const Field *f) const;
    QString formatText(const Field *f, int row, bool display) const;
    void beginInsert(bool appending);
    void undoInsert(int position);
    void initNewRecord();
    void installRows(const OpenResult *result);
    void adoptFields(const std::vector<FieldDef> &defs);
    void fetchAndLoad();
    bool packetsAllowed() const;
    // Adds up to `rows` of the pending rows to the store (all with -1) and tells the links; how many.
    int takePending(int rows) const;
    void fetchRest() const { if (pending_ && fetchOnDemand_) takePending(-1); }
    void resolveIndex();
    std::vector<std::pair<int, bool>> parseIndex(const QString &names) const;
    void buildVisibility() const;
    void storeRowUpdated(int row);
    void restorePosition(int row, int fallbackPosition);
    void calcRow(int row);
    void calcAll();
    bool hasCalculated() const;
    bool rowVisible(int row) const;
    void refilter(bool toFirst);
    void prefetchAhead() const;
    void resortOrder();
    int sortedPosition(const std::vector<int> &order, int row, int skip) const;
    int compareRows(int a, int b) const;
    void placeAfterPost(int row);
    void rebuildOrder();
    // After rows changed under every cursor of the store (change log undone).
    void rebuildAllCursors();
    void storeRowRemoved(int row);
    void storeRowAdded(int row);
    void notify(Note n, Field *f = nullptr);
    void notifyStore(Note n);
    void setState(DataSetState s);
    std::vector<Field *> fieldList(const QString &names) const;
    int positionOf(int row) const;
    void masterChanged();
    void attachSource(DataSource *s);
    void detachSource(DataSource *s);
    void closeInternal();
    void attachStore(std::shared_ptr<detail::RowStore> store);

    QString objectName_;
    QHash<QString, QString> columnLabels_; // lower-case column name -> display label
    QSet<QString> hiddenColumns_;          // lower-case column names
    bool onlyDeclaredVisible_ = false;
    AppServerConnection *connection_ = nullptr;
    int packetRecords_ = -1;
    bool fetchOnDemand_ = true;
    mutable std::unique_ptr<OpenStream> pending_; // rows of the last open still to come
    std::vector<int> pendingColumns_;              // the store column of each of their cells (-1: none)
    QString module_;
    QString provider_;
    QString commandText_;
    Params params_;

    std::vector<std::unique_ptr<Field>> fields_;
    std::vector<std::unique_ptr<AggregateField>> aggregates_;
    std::shared_ptr<detail::RowStore> store_;

    DataSetState state_ = DataSetState::Inactive;
    std::vector<int> order_; // every record in index order
    std::vector<int> view_;  // the visible records, in index order
    mutable std::vector<int> positionIndex_; // row -> view position + 1, built on demand
    mutable bool positionIndexValid_ = false;
    int cur_ = -1;
    bool bof_ = true;
    bool eof_ = true;
    int buffer_ = -1;      // row being edited or inserted
    int scratch_ = -1;     // reusable edit buffer row
    mutable int calcRow_ = -1; // row read by field access during calc, filter and text callbacks
    int undo_ = -1;        // keeps a cell while onValidate decides on the new value
    bool modified_ = false;
    bool logChanges_ = true;
    bool inCalc_ = false;

    QString indexFieldNames_;
    std::vector<std::pair<int, bool>> indexColumns_; // field index, descending
    bool indexCaseInsensitive_ = false;
    QString filterText_;
    std::shared_ptr<detail::FilterExpr> filterExpr_;
    mutable std::shared_ptr<Snapshot> visibility_;
    mutable std::unordered_map<int, LookupCache> lookupCache_;
    quint64 viewVersion_ = 0;
    bool filtered_ = false;
    FilterOptions filterOptions_ = 0;
    bool rangeActive_ = false;
    std::vector<Value> rangeStart_, rangeEnd_;

    std::unique_ptr<DataLink> masterLink_;
    QString masterFields_;
    QString detailFields_;

    std::vector<DataSource *> sources_;
    // Lookup fields of other datasets read this dataset through this cell; it holds nullptr
    // once the dataset is gone.
    std::shared_ptr<ClientDataSet *> self_ = std::make_shared<ClientDataSet *>(this);
    int disableCount_ = 0;
    bool pendingChange_ = false;
    DataSetState stateWhenDisabled_ = DataSetState::Inactive;
};

} // namespace vx
