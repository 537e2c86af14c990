#pragma once
// Internal: the typed column store shared by a client dataset and its clones.
//
// Rows are numbered once and never move; sorting, filtering and cursors work on vectors
// of row numbers. Edit buffers, original values of the change log and cancelled inserts
// are rows of the same store that no cursor lists.

#include "platform/connection/Wire.h"
#include "platform/dataset/DataSetTypes.h"
#include "platform/format/Decimal.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <bit>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

namespace vx {
class ClientDataSet;
}

namespace vx::detail {

// Dates are Julian days, times milliseconds of the day, date-times
// Julian day * 86,400,000 + milliseconds; currency is the raw 4-decimal integer.
enum class Storage : std::uint8_t { Int, Float, Decimal, Text, Bytes };

Storage storageOf(FieldType type);

// Nulls live inside the cells where the type has room for them (the smallest integer, one
// NaN pattern, a null QString), so that a full scan reads one stream per column; decimals
// and blobs keep a separate flag. An empty text is stored as a non-null empty QString.
constexpr qint64 kNullInt = std::numeric_limits<qint64>::min();
constexpr std::uint64_t kNullFloatBits = 0x7ff8dead0000beefULL;

struct Column {
    Storage storage = Storage::Text;
    FieldType type = FieldType::String;
    std::vector<qint64> ints;
    std::vector<double> floats;
    std::vector<Decimal> decimals;
    std::vector<QString> texts;
    std::vector<QByteArray> bytes;
    std::vector<std::uint8_t> nulls; // decimals and blobs only
    // QDateTime values already built for reading, each with the stored value it came
    // from: building a local date-time costs a time-zone lookup every time.
    struct DateTimeMemo {
        qint64 stored = 0;
        QDateTime value;
    };
    mutable std::vector<DateTimeMemo> dateTimeMemo;

    std::size_t size() const;
    void reserve(std::size_t n);
    void appendNull();
    void resize(std::size_t n); // new cells are null
    void clear();
    bool isNull(int row) const
    {
        const auto r = std::size_t(row);
        switch (storage) {
        case Storage::Int: return ints[r] == kNullInt;
        case Storage::Float: return std::bit_cast<std::uint64_t>(floats[r]) == kNullFloatBits;
        case Storage::Text: return texts[r].isNull();
        default: return nulls[r] != 0;
        }
    }
    // After a value was written into the cell: it is not null any more.
    void markSet(int row);
    void setNull(int row);
    void copyCell(int from, int to);
    bool sameCell(int a, int b) const;
    // Nulls first; texts by UTF-16 code units, or case-insensitively.
    int compareCells(int a, int b, bool caseInsensitive = false) const;
};

struct ChangeEntry {
    int row = -1;
    UpdateStatus status = UpdateStatus::Unmodified;
    int original = -1; // snapshot row with the values as read; -1 for inserted records
};

struct RowStore {
    std::vector<Column> columns;
    int rowCount = 0;
    std::vector<std::uint8_t> live; // listed by cursors: loaded or posted, not deleted
    std::vector<int> loaded; // rows of the last open, in server order
    std::vector<ChangeEntry> log;
    std::unordered_map<int, int> logIndex; // row -> position in log
    qint64 version = 0;                     // bumped on every change of content
    std::vector<ClientDataSet *> cursors;   // the datasets sharing this store

    int addRow();
    void copyRow(int from, int to);
    void clearRows();
    const ChangeEntry *entry(int row) const;
    ChangeEntry &touch(int row, UpdateStatus status); // adds or returns the row's entry
    void dropEntry(int row);
};

} // namespace vx::detail
