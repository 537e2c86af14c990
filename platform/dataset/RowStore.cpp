/*
 * Keeps the records of a dataset as typed columns, together with the log of their changes. A
 * Column uses just the vector its storage selects, and each operation switches on that storage;
 * decimals and blobs also carry a flag vector that must keep the same length. RowStore applies row
 * operations to every column, so a row number is a valid index in all of them. The log is a vector
 * in order of first change, with a map from row to position that touch() and dropEntry() keep in
 * step.
 */
#include "platform/dataset/RowStore.h"

namespace vx::detail {

// Types not listed fall through to Text, so a new FieldType is held as text until it gets a case
// here.
Storage storageOf(FieldType type)
{
    switch (type) {
    case FieldType::SmallInt: case FieldType::Integer: case FieldType::LargeInt:
    case FieldType::AutoInc: case FieldType::Boolean: case FieldType::Currency:
    case FieldType::Date: case FieldType::Time: case FieldType::DateTime:
        return Storage::Int;
    case FieldType::Float: return Storage::Float;
    case FieldType::BCD: return Storage::Decimal;
    case FieldType::Blob: return Storage::Bytes;
    default: return Storage::Text;
    }
}

namespace {
// Built from its bits because a NaN never equals itself; isNull() compares the bit pattern, and a
// NaN with other bits does not count as null.
const double kNullFloat = std::bit_cast<double>(kNullFloatBits);
const QString kEmptyText = QStringLiteral("");
} // namespace

std::size_t Column::size() const
{
    switch (storage) {
    case Storage::Int: return ints.size();
    case Storage::Float: return floats.size();
    case Storage::Decimal: return decimals.size();
    case Storage::Text: return texts.size();
    case Storage::Bytes: return bytes.size();
    }
    return 0;
}

void Column::reserve(std::size_t n)
{
    switch (storage) {
    case Storage::Int: ints.reserve(n); break;
    case Storage::Float: floats.reserve(n); break;
    case Storage::Decimal: decimals.reserve(n); nulls.reserve(n); break;
    case Storage::Text: texts.reserve(n); break;
    case Storage::Bytes: bytes.reserve(n); nulls.reserve(n); break;
    }
}

// Decimals and blobs must grow both vectors together, or isNull() would read the flag of another
// row or beyond the end.
void Column::appendNull()
{
    switch (storage) {
    case Storage::Int: ints.push_back(kNullInt); break;
    case Storage::Float: floats.push_back(kNullFloat); break;
    case Storage::Decimal: decimals.emplace_back(); nulls.push_back(1); break;
    case Storage::Text: texts.emplace_back(); break;
    case Storage::Bytes: bytes.emplace_back(); nulls.push_back(1); break;
    }
}

void Column::resize(std::size_t n)
{
    switch (storage) {
    case Storage::Int: ints.resize(n, kNullInt); break;
    case Storage::Float: floats.resize(n, kNullFloat); break;
    case Storage::Decimal: decimals.resize(n); nulls.resize(n, 1); break;
    // A default QString is null, so new text cells need no fill value.
    case Storage::Text: texts.resize(n); break;
    case Storage::Bytes: bytes.resize(n); nulls.resize(n, 1); break;
    }
}

// Storage and type remain, so the column can be filled again.
void Column::clear()
{
    ints.clear(); floats.clear(); decimals.clear(); texts.clear(); bytes.clear(); nulls.clear();
    dateTimeMemo.clear();
}

void Column::markSet(int row)
{
    const auto r = std::size_t(row);
    switch (storage) {
    case Storage::Text:
        // Writing a null QString as a value would leave the cell null; it becomes an empty text
        // instead.
        if (texts[r].isNull())
            texts[r] = kEmptyText;
        break;
    case Storage::Decimal:
    case Storage::Bytes:
        nulls[r] = 0;
        break;
    // Integers and floats need nothing: the value written has already replaced the null marker.
    default:
        break;
    }
}

// For decimals and blobs the old value is dropped as well as the flag set, so a null cell does not
// hold on to a large blob.
void Column::setNull(int row)
{
    const auto r = std::size_t(row);
    switch (storage) {
    case Storage::Int: ints[r] = kNullInt; break;
    case Storage::Float: floats[r] = kNullFloat; break;
    case Storage::Decimal: decimals[r] = Decimal(); nulls[r] = 1; break;
    case Storage::Text: texts[r] = QString(); break;
    case Storage::Bytes: bytes[r] = QByteArray(); nulls[r] = 1; break;
    }
}

void Column::copyCell(int from, int to)
{
    const auto f = std::size_t(from), t = std::size_t(to);
    switch (storage) {
    case Storage::Int: ints[t] = ints[f]; break;
    case Storage::Float: floats[t] = floats[f]; break;
    case Storage::Decimal: decimals[t] = decimals[f]; nulls[t] = nulls[f]; break;
    case Storage::Text: texts[t] = texts[f]; break;
    case Storage::Bytes: bytes[t] = bytes[f]; nulls[t] = nulls[f]; break;
    }
}

// Two nulls count as the same here, unlike in a filter. Nulls are settled first because two null
// floats, being NaN, would compare unequal with ==.
bool Column::sameCell(int a, int b) const
{
    const auto x = std::size_t(a), y = std::size_t(b);
    const bool na = isNull(a), nb = isNull(b);
    if (na || nb)
        return na == nb;
    switch (storage) {
    case Storage::Int: return ints[x] == ints[y];
    case Storage::Float: return floats[x] == floats[y];
    // Same value and same scale: 1.50 written over 1.5 is a change worth sending.
    case Storage::Decimal:
        return decimals[x] == decimals[y] && decimals[x].scale() == decimals[y].scale();
    case Storage::Text: return texts[x] == texts[y];
    case Storage::Bytes: return bytes[x] == bytes[y];
    }
    return false;
}

int Column::compareCells(int a, int b, bool caseInsensitive) const
{
    const auto x = std::size_t(a), y = std::size_t(b);
    const bool na = isNull(a), nb = isNull(b);
    if (na || nb)
        return int(nb) - int(na);
    switch (storage) {
    case Storage::Int: return ints[x] < ints[y] ? -1 : (ints[x] > ints[y] ? 1 : 0);
    case Storage::Float: return floats[x] < floats[y] ? -1 : (floats[x] > floats[y] ? 1 : 0);
    case Storage::Decimal: {
        auto c = decimals[x] <=> decimals[y];
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    case Storage::Text:
        // Only the sign of the result has a meaning; it need not be -1 or 1.
        return QString::compare(texts[x], texts[y],
                                caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
    case Storage::Bytes: return bytes[x] < bytes[y] ? -1 : (bytes[y] < bytes[x] ? 1 : 0);
    }
    return 0;
}

// The new row is all null and not live, so it can serve as a buffer until its owner lists it.
// Returns the count before the increment, as rows are numbered from 0.
int RowStore::addRow()
{
    for (auto &c : columns)
        c.appendNull();
    live.push_back(0);
    return rowCount++;
}

// Overwrites the cells only; live, the log and version stay as they are.
void RowStore::copyRow(int from, int to)
{
    for (auto &c : columns)
        c.copyCell(from, to);
}

// Numbering starts again at 0, so everything that holds row numbers has to go as well; an old log
// entry would otherwise point at a new record. The columns themselves and the list of cursors
// stay.
void RowStore::clearRows()
{
    for (auto &c : columns)
        c.clear();
    rowCount = 0;
    live.clear();
    loaded.clear();
    log.clear();
    logIndex.clear();
    ++version;
}

// Null when the row has no entry. The pointer leads into the log vector, so it must not be kept
// across touch() or dropEntry().
const ChangeEntry *RowStore::entry(int row) const
{
    auto it = logIndex.find(row);
    return it == logIndex.end() ? nullptr : &log[std::size_t(it->second)];
}

ChangeEntry &RowStore::touch(int row, UpdateStatus status)
{
    auto it = logIndex.find(row);
    // The first status wins: a row logged as inserted stays inserted when it is edited later, and
    // the status passed in is ignored.
    if (it != logIndex.end())
        return log[std::size_t(it->second)];
    logIndex.emplace(row, int(log.size()));
    log.push_back(ChangeEntry{row, status, -1});
    return log.back();
}

// Keeps the order of the log. With rows 7, 3, 9 logged, dropping 3 moves 9 from position 2 to 1,
// so each later index must go down by one. A row without an entry is left alone.
void RowStore::dropEntry(int row)
{
    auto it = logIndex.find(row);
    if (it == logIndex.end())
        return;
    // Copied out because erasing the map entry invalidates the iterator, while the loop still
    // needs the position.
    const int pos = it->second;
    log.erase(log.begin() + pos);
    logIndex.erase(it);
    for (auto &kv : logIndex)
        if (kv.second > pos)
            --kv.second;
}

} // namespace vx::detail
