/*
 * Converts between the typed accessors of a field and the column cell that holds its value. A
 * reader asks the dataset for the row to read, returns an empty result when the row is negative or
 * the cell is null, and otherwise converts according to the column's storage and type. A setter
 * hands the dataset's writeField a callback that receives the column and row and stores the
 * converted value. The callbacks capture the arguments by reference, so they have to run before
 * the setter returns. Conversions to and from text share the parser used for typed input.
 */
#include "platform/dataset/Field.h"

#include "platform/dataset/Cells.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/format/Format.h"

#include <cmath>

namespace vx {

using detail::Column;
using detail::Storage;

namespace {

constexpr qint64 kDelphiEpochJulianDay = 2415019; // 1899-12-30, day 0 of the original dates
// Day numbers beyond this are no calendar date; converting them would overflow.
constexpr double kMaxDayNumber = 1e9;

bool isDateType(FieldType t)
{
    return t == FieldType::Date || t == FieldType::Time || t == FieldType::DateTime;
}

// Marked noreturn so that value-returning readers can end with it after a switch without a return
// statement.
[[noreturn]] void cannotAccess(const Field &f, const char *as)
{
    throw DataSetError(QStringLiteral("Cannot access field '%1' as type %2")
                           .arg(f.fieldName(), QLatin1String(as)));
}

Decimal parseDecimal(const QString &text)
{
    Decimal d;
    if (!detail::parseLocaleDecimal(text, d))
        throw DataSetError(notANumberText(text));
    return d;
}

// Stores a decimal in a Currency or Decimal column. A scale of 0 means "keep as given", not "round
// to a whole number": 1.25 stays 1.25 with scale 0. Currency columns ignore the scale, as their
// raw form fixes it.
void writeDecimal(Column &c, int row, const Decimal &d, int scale)
{
    if (c.type == FieldType::Currency)
        c.ints[std::size_t(row)] = Currency::fromDecimal(d).raw();
    else
        c.decimals[std::size_t(row)] = scale > 0 ? d.round(scale) : d;
    c.markSet(int(row));
}

// Stores a date, a time or both in the integer form of the column's type: a Julian day for Date,
// milliseconds since midnight for Time, and day times kMsPerDay plus milliseconds for DateTime. A
// missing date becomes the epoch day and a missing time midnight; with both missing the cell
// becomes null. For 1900-01-01 06:00 the parts are day 2415021 and 21600000 ms.
void writeDateTime(Column &c, int row, const QDate &date, const QTime &time)
{
    const auto r = std::size_t(row);
    if (!date.isValid() && !time.isValid()) {
        c.setNull(row);
        return;
    }
    const qint64 jd = date.isValid() ? date.toJulianDay() : kDelphiEpochJulianDay;
    const qint64 ms = time.isValid() ? time.msecsSinceStartOfDay() : 0;
    c.ints[r] = c.type == FieldType::Date ? jd : c.type == FieldType::Time ? ms
                                                                        : jd * detail::kMsPerDay + ms;
    c.markSet(int(r));
}

// Turns a number text with a decimal point into the comma form in which texts are typed, so "2.5"
// becomes "2,5".
QString commaText(const QString &canonical)
{
    QString s = canonical;
    s.replace(u'.', u',');
    return s;
}

// Reads a text value as another type through a one-row scratch column, so text columns
// convert exactly as typed input does.
Column parsedAs(FieldType type, const QString &text, const QString &fieldName)
{
    Column tmp;
    tmp.type = type;
    // Integer storage suits the types requested here, DateTime and Boolean; a type stored in
    // another way would need its own storage set.
    tmp.storage = Storage::Int;
    tmp.appendNull();
    detail::parseString(tmp, 0, text, fieldName, 0, 0);
    return tmp;
}

} // namespace

Field::Field(ClientDataSet *ds, const QString &name, FieldType type, FieldKind kind, int size)
    : dataSet_(ds), name_(name), type_(type), kind_(kind), size_(size)
{
}

void Field::setVisible(bool visible)
{
    if (visible_ == visible)
        return;
    visible_ = visible;
    // Only a real change is announced, because a Layout note makes each link rebuild what it shows
    // of the fields.
    if (dataSet_)
        dataSet_->notify(ClientDataSet::Note::Layout);
}

void Field::setLookup(const QString &keyFields, ClientDataSet *lookupDataSet,
                      const QString &lookupKeyFields, const QString &lookupResultField)
{
    kind_ = FieldKind::Lookup;
    keyFields_ = keyFields;
    // Keeps the shared cell instead of the plain pointer, so that lookupDataSet() can return
    // nullptr once that dataset is gone.
    lookupDataSet_ = lookupDataSet ? lookupDataSet->self_ : nullptr;
    lookupKeyFields_ = lookupKeyFields;
    lookupResultField_ = lookupResultField;
}

// ---- reading

bool Field::isNull() const
{
    const int r = dataSet_->readRow(this);
    return r < 0 || dataSet_->column(this).isNull(r);
}

QString Field::asString() const
{
    const int r = dataSet_->readRow(this);
    return r < 0 ? QString() : detail::cellString(dataSet_->column(this), r);
}

qint64 Field::asInteger() const
{
    // No current row and a null cell both read as 0; callers that must tell them from a stored 0
    // need isNull().
    const int r = dataSet_->readRow(this);
    if (r < 0)
        return 0;
    const Column &c = dataSet_->column(this);
    if (c.isNull(r))
        return 0;
    const auto i = std::size_t(r);
    switch (c.storage) {
    case Storage::Int:
        if (c.type == FieldType::Currency)
            return Currency::fromRaw(c.ints[i]).toDecimal().round(0).toInt64();
        if (isDateType(c.type))
            cannotAccess(*this, "Integer");
        return c.ints[i];
    // Halves round away from zero, 2.5 to 3 and -2.5 to -3, before the result is limited to the
    // integer range.
    case Storage::Float: return clampedWholePart(std::round(c.floats[i]));
    case Storage::Decimal: return c.decimals[i].round(0).toInt64();
    case Storage::Text: {
        bool ok = false;
        // Only a whole number is accepted: " 12 " reads as 12, while "12,5" throws.
        const qint64 v = c.texts[i].trimmed().toLongLong(&ok);
        if (!ok)
            throw DataSetError(notAnIntegerText(c.texts[i]));
        return v;
    }
    case Storage::Bytes: break;
    }
    cannotAccess(*this, "Integer");
}

double Field::asFloat() const
{
    const int r = dataSet_->readRow(this);
    if (r < 0)
        return 0;
    const Column &c = dataSet_->column(this);
    if (c.isNull(r))
        return 0;
    const auto i = std::size_t(r);
    switch (c.storage) {
    case Storage::Int:
        switch (c.type) {
        case FieldType::Currency: return Currency::fromRaw(c.ints[i]).toDouble();
        case FieldType::Date: return double(c.ints[i] - kDelphiEpochJulianDay);
        case FieldType::Time: return double(c.ints[i]) / double(detail::kMsPerDay);
        case FieldType::DateTime:
            // The whole part counts days from the epoch and the fraction is the share of the day,
            // so 1900-01-01 06:00 gives 2 + 0.25 = 2.25. Before the epoch the fraction still runs
            // forward: 1899-12-29 06:00 gives -1 + 0.25 = -0.75. setAsFloat relies on this when it
            // splits the number with floor.
            return double(c.ints[i] / detail::kMsPerDay - kDelphiEpochJulianDay)
                 + double(c.ints[i] % detail::kMsPerDay) / double(detail::kMsPerDay);
        default: return double(c.ints[i]);
        }
    case Storage::Float: return c.floats[i];
    case Storage::Decimal: return c.decimals[i].toDouble();
    case Storage::Text: return parseDecimal(c.texts[i]).toDouble();
    case Storage::Bytes: break;
    }
    cannotAccess(*this, "Float");
}

Decimal Field::asDecimal() const
{
    const int r = dataSet_->readRow(this);
    if (r < 0)
        return {};
    const Column &c = dataSet_->column(this);
    if (c.isNull(r))
        return {};
    const auto i = std::size_t(r);
    switch (c.storage) {
    case Storage::Int:
        if (c.type == FieldType::Currency)
            return Currency::fromRaw(c.ints[i]).toDecimal();
        if (isDateType(c.type))
            cannotAccess(*this, "BCD");
        return Decimal(c.ints[i]);
    // Uses the same 10 that setAsFloat falls back on for a Decimal column without a scale.
    case Storage::Float: return Decimal::fromDouble(c.floats[i], 10);
    case Storage::Decimal: return c.decimals[i];
    case Storage::Text: return parseDecimal(c.texts[i]);
    case Storage::Bytes: break;
    }
    cannotAccess(*this, "BCD");
}

Currency Field::asCurrency() const
{
    // A set Currency cell is returned from its raw integer without a detour through Decimal.
    // Everything else, including null and a missing row, goes through asDecimal.
    const int r = dataSet_->readRow(this);
    if (r >= 0 && dataSet_->column(this).type == FieldType::Currency && !dataSet_->column(this).isNull(r))
        return Currency::fromRaw(dataSet_->column(this).ints[std::size_t(r)]);
    return Currency::fromDecimal(asDecimal());
}

QDateTime Field::asDateTime() const
{
    const int r = dataSet_->readRow(this);
    if (r < 0)
        return {};
    const Column &c = dataSet_->column(this);
    if (c.isNull(r))
        return {};
    if (isDateType(c.type)) {
        // Grown on demand to the column's size, as rows may have been added since the last read.
        if (c.dateTimeMemo.size() < c.size())
            c.dateTimeMemo.resize(c.size());
        auto &memo = c.dateTimeMemo[std::size_t(r)];
        const qint64 stored = c.ints[std::size_t(r)];
        // The memo remembers the integer it was built from, so a write to the cell needs no
        // separate invalidation: the next read sees a different number and rebuilds the value. The
        // validity test also covers entries that were never filled.
        if (memo.stored != stored || !memo.value.isValid()) {
            memo.stored = stored;
            memo.value = QDateTime(detail::dateOf(c, r), detail::timeOf(c, r));
        }
        return memo.value;
    }
    // Text and float columns are read in two halves; for other storages asDate throws. Without a
    // valid date the result is invalid, while a missing time counts as midnight.
    const QDate d = asDate();
    const QTime t = asTime();
    if (!d.isValid())
        return {};
    return QDateTime(d, t.isValid() ? t : QTime(0, 0));
}

QDate Field::asDate() const
{
    const int r = dataSet_->readRow(this);
    if (r < 0)
        return {};
    const Column &c = dataSet_->column(this);
    if (c.isNull(r))
        return {};
    if (isDateType(c.type))
        return detail::dateOf(c, r);
    if (c.storage == Storage::Text)
        return detail::dateOf(parsedAs(FieldType::DateTime, c.texts[std::size_t(r)], name_), 0);
    if (c.storage == Storage::Float) {
        // Floor and not truncation, so that -0.75 belongs to day -1, which is 1899-12-29. The
        // range test is written in the negative because NaN fails each comparison and must also
        // end in an invalid date.
        const double day = std::floor(c.floats[std::size_t(r)]);
        if (!(std::abs(day) < kMaxDayNumber))
            return {}; // beyond any calendar
        return QDate::fromJulianDay(kDelphiEpochJulianDay + qint64(day));
    }
    cannotAccess(*this, "DateTime");
}

QTime Field::asTime() const
{
    const int r = dataSet_->readRow(this);
    if (r < 0)
        return {};
    const Column &c = dataSet_->column(this);
    if (c.isNull(r))
        return {};
    if (isDateType(c.type))
        return detail::timeOf(c, r);
    if (c.storage == Storage::Text)
        return detail::timeOf(parsedAs(FieldType::DateTime, c.texts[std::size_t(r)], name_), 0);
    if (c.storage == Storage::Float) {
        const double v = c.floats[std::size_t(r)];
        // Only the fraction matters: 2.25 leaves 0.25, which is 06:00. A fraction that rounds up
        // to a full day would be no valid QTime, so the remainder wraps it to 00:00.
        return QTime::fromMSecsSinceStartOfDay(
            int(std::llround((v - std::floor(v)) * double(detail::kMsPerDay)) % detail::kMsPerDay));
    }
    cannotAccess(*this, "DateTime");
}

bool Field::asBoolean() const
{
    const int r = dataSet_->readRow(this);
    if (r < 0)
        return false;
    const Column &c = dataSet_->column(this);
    if (c.isNull(r))
        return false;
    switch (c.storage) {
    case Storage::Int: return c.ints[std::size_t(r)] != 0;
    case Storage::Float: return c.floats[std::size_t(r)] != 0;
    case Storage::Decimal: return !c.decimals[std::size_t(r)].isZero();
    case Storage::Text:
        return parsedAs(FieldType::Boolean, c.texts[std::size_t(r)], name_).ints[0] != 0;
    case Storage::Bytes: break;
    }
    cannotAccess(*this, "Boolean");
}

QByteArray Field::asBytes() const
{
    const int r = dataSet_->readRow(this);
    if (r < 0)
        return {};
    const Column &c = dataSet_->column(this);
    if (c.isNull(r))
        return {};
    if (c.storage == Storage::Bytes)
        return c.bytes[std::size_t(r)];
    // Other storages yield the same text as asString, encoded as UTF-8.
    return detail::cellString(c, r).toUtf8();
}

Value Field::value() const
{
    const int r = dataSet_->readRow(this);
    return r < 0 ? Value() : detail::readValue(dataSet_->column(this), r);
}

Value Field::oldValue() const { return dataSet_->oldValueOf(this); }

QString Field::text() const
{
    // The row is passed on unchecked, so formatText receives a negative one when there is no
    // record to read. The last argument selects the editing text here and the formatted text in
    // displayText().
    return dataSet_->formatText(this, dataSet_->readRow(this), false);
}

QString Field::displayText() const
{
    return dataSet_->formatText(this, dataSet_->readRow(this), true);
}

// ---- writing

void Field::setText(const QString &text)
{
    // A handler replaces the default entirely: nothing is stored unless it calls one of the
    // setters itself.
    if (onSetText)
        onSetText(*this, text);
    else
        setAsString(text);
}

void Field::setAsString(const QString &text)
{
    // The scale counts only once a precision has been set; otherwise 0 is passed, which means no
    // rounding.
    const int scale = precision_ > 0 ? scale_ : 0;
    dataSet_->writeField(this, [&](Column &c, int r) {
        detail::parseString(c, r, text, name_, size_, scale);
    });
}

void Field::setAsInteger(qint64 v)
{
    dataSet_->writeField(this, [&](Column &c, int r) {
        const auto i = std::size_t(r);
        switch (c.storage) {
        case Storage::Int:
            if (c.type == FieldType::Currency) {
                writeDecimal(c, r, Decimal(v), 0);
                return;
            }
            if (isDateType(c.type))
                cannotAccess(*this, "Integer");
            // A Boolean cell holds only 0 or 1, so 5 is stored as 1.
            c.ints[i] = c.type == FieldType::Boolean ? (v != 0) : v;
            break;
        case Storage::Float: c.floats[i] = double(v); break;
        case Storage::Decimal: writeDecimal(c, r, Decimal(v), 0); return;
        // Going through the parser as typed text applies the field's size to the digits too.
        case Storage::Text: detail::parseString(c, r, QString::number(v), name_, size_, 0); return;
        case Storage::Bytes: cannotAccess(*this, "Integer");
        }
        // Reached only by branches that wrote the cell directly; writeDecimal marks the cell
        // itself, so its branches return early.
        c.markSet(int(i));
    });
}

void Field::setAsFloat(double v)
{
    const int scale = precision_ > 0 ? scale_ : 0;
    dataSet_->writeField(this, [&](Column &c, int r) {
        const auto i = std::size_t(r);
        // Checked before any storage is touched, since infinity and NaN have no meaningful
        // conversion to the other types.
        if (!std::isfinite(v))
            throw DataSetError(notANumberText(QStringLiteral("%1").arg(v)));
        switch (c.storage) {
        case Storage::Int:
            switch (c.type) {
            case FieldType::Currency: writeDecimal(c, r, Decimal::fromDouble(v, 4), 0); return;
            case FieldType::Date: case FieldType::Time: case FieldType::DateTime: {
                // Splits the number as asFloat joins it: 2.25 gives day 2 and 21600000 ms, and
                // -0.75 gives day -1 with the same time.
                const double day = std::floor(v);
                if (!(std::abs(day) < kMaxDayNumber))
                    throw DataSetError(notADateText(QStringLiteral("%1").arg(v)));
                const qint64 ms = std::llround((v - day) * double(detail::kMsPerDay));
                // A fraction just below 1 can round up to a full day, which QTime does not accept,
                // so it is held at the last millisecond of the same day.
                writeDateTime(c, r, QDate::fromJulianDay(kDelphiEpochJulianDay + qint64(day)),
                              QTime::fromMSecsSinceStartOfDay(int(std::min<qint64>(ms, detail::kMsPerDay - 1))));
                return;
            }
            case FieldType::Boolean: c.ints[i] = v != 0; break;
            default: {
                qint64 n = 0;
                // Refuses a number that does not fit the integer range, and also the reserved
                // kNullInt, which must not enter a cell as an ordinary value.
                if (!wholePart(std::round(v), n) || n == detail::kNullInt)
                    throw DataSetError(notAnIntegerText(QStringLiteral("%1").arg(v)));
                c.ints[i] = n;
                break;
            }
            }
            break;
        case Storage::Float: c.floats[i] = v; break;
        // fromDouble already limits the decimals, hence the 0 that tells writeDecimal not to round
        // again.
        case Storage::Decimal: writeDecimal(c, r, Decimal::fromDouble(v, scale > 0 ? scale : 10), 0); return;
        case Storage::Text:
            // Fifteen significant digits drop the binary noise of a double: 0.1 + 0.2 is written
            // as "0,3".
            detail::parseString(c, r, commaText(QString::number(v, 'g', 15)), name_, size_, 0);
            return;
        case Storage::Bytes: cannotAccess(*this, "Float");
        }
        c.markSet(int(i));
    });
}

void Field::setAsDecimal(const Decimal &v)
{
    const int scale = precision_ > 0 ? scale_ : 0;
    dataSet_->writeField(this, [&](Column &c, int r) {
        const auto i = std::size_t(r);
        switch (c.storage) {
        case Storage::Int:
            if (c.type == FieldType::Currency) {
                writeDecimal(c, r, v, 0);
                return;
            }
            if (isDateType(c.type))
                cannotAccess(*this, "BCD");
            // For a Boolean any nonzero value counts, so 0.4 becomes 1, whereas an integer column
            // rounds it to 0.
            c.ints[i] = c.type == FieldType::Boolean ? !v.isZero() : v.round(0).toInt64();
            break;
        case Storage::Float: c.floats[i] = v.toDouble(); break;
        case Storage::Decimal: writeDecimal(c, r, v, scale); return;
        case Storage::Text: detail::parseString(c, r, commaText(v.toString()), name_, size_, 0); return;
        case Storage::Bytes: cannotAccess(*this, "BCD");
        }
        c.markSet(int(i));
    });
}

// A Currency column turns the decimal back into its raw integer in writeDecimal; other storages
// are served by the same path.
void Field::setAsCurrency(Currency v) { setAsDecimal(v.toDecimal()); }

void Field::setAsDateTime(const QDateTime &v)
{
    // An invalid value means "no date" and stores null; setAsDate and setAsTime follow the same
    // rule.
    if (!v.isValid()) {
        clear();
        return;
    }
    const QDate d = v.date();
    const QTime t = v.time();
    dataSet_->writeField(this, [&](Column &c, int r) {
        if (isDateType(c.type)) {
            // writeDateTime keeps what the type can hold: a Date column drops the time and a Time
            // column drops the date.
            writeDateTime(c, r, d, t);
        } else if (c.storage == Storage::Float) {
            // Same day count and fraction as asFloat gives for a DateTime column, so asDate and
            // asTime can split it again.
            c.floats[std::size_t(r)] = double(d.toJulianDay() - kDelphiEpochJulianDay)
                                     + double(t.msecsSinceStartOfDay()) / double(detail::kMsPerDay);
            c.markSet(int(r));
        } else if (c.storage == Storage::Text) {
            QString s = detail::dateText(d.toJulianDay());
            // Midnight is left out, so a pure date is stored as the date text alone.
            if (t.msecsSinceStartOfDay() != 0)
                s += u' ' + detail::timeText(t.msecsSinceStartOfDay());
            detail::parseString(c, r, s, name_, size_, 0);
        } else {
            cannotAccess(*this, "DateTime");
        }
    });
}

void Field::setAsDate(const QDate &v)
{
    if (!v.isValid()) {
        clear();
        return;
    }
    dataSet_->writeField(this, [&](Column &c, int r) {
        // The time is set to midnight, so a DateTime field loses the time it held before. Unlike
        // setAsDateTime, a float column is refused here.
        if (isDateType(c.type))
            writeDateTime(c, r, v, QTime(0, 0));
        else if (c.storage == Storage::Text)
            detail::parseString(c, r, detail::dateText(v.toJulianDay()), name_, size_, 0);
        else
            cannotAccess(*this, "Date");
    });
}

void Field::setAsTime(const QTime &v)
{
    if (!v.isValid()) {
        clear();
        return;
    }
    dataSet_->writeField(this, [&](Column &c, int r) {
        if (c.type == FieldType::Time)
            writeDateTime(c, r, QDate(), v);
        else if (c.type == FieldType::DateTime) {
            // Replaces only the time and keeps the stored day; a null cell starts from the epoch
            // day. A cell holding 1900-01-01 06:00 set to 08:30 becomes day 2415021 with 30600000
            // ms. Pure Date columns are not covered and end in the exception.
            const qint64 day = c.isNull(r) ? kDelphiEpochJulianDay
                                           : c.ints[std::size_t(r)] / detail::kMsPerDay;
            c.ints[std::size_t(r)] = day * detail::kMsPerDay + v.msecsSinceStartOfDay();
            c.markSet(int(r));
        } else if (c.storage == Storage::Text)
            detail::parseString(c, r, detail::timeText(v.msecsSinceStartOfDay()), name_, size_, 0);
        else
            cannotAccess(*this, "Time");
    });
}

void Field::setAsBoolean(bool v)
{
    dataSet_->writeField(this, [&](Column &c, int r) {
        // Dates and Currency share integer storage, but a 1 there would mean a day, a millisecond
        // or a raw amount, so they are refused. Plain integer columns do accept 1 and 0.
        if (c.storage == Storage::Int && !isDateType(c.type) && c.type != FieldType::Currency) {
            c.ints[std::size_t(r)] = v ? 1 : 0;
            c.markSet(int(r));
        } else if (c.storage == Storage::Text) {
            detail::parseString(c, r, v ? QStringLiteral("True") : QStringLiteral("False"), name_,
                                size_, 0);
        } else {
            cannotAccess(*this, "Boolean");
        }
    });
}

void Field::setAsBytes(const QByteArray &v)
{
    dataSet_->writeField(this, [&](Column &c, int r) {
        if (c.storage == Storage::Bytes) {
            c.bytes[std::size_t(r)] = v;
            c.markSet(int(r));
        } else if (c.storage == Storage::Text) {
            // The bytes are decoded as UTF-8, the counterpart of what asBytes returns for a text
            // column.
            detail::parseString(c, r, QString::fromUtf8(v), name_, size_, 0);
        } else {
            cannotAccess(*this, "Bytes");
        }
    });
}

void Field::setValue(const Value &v)
{
    const int scale = precision_ > 0 ? scale_ : 0;
    dataSet_->writeField(this, [&](Column &c, int r) {
        detail::writeValue(c, r, v);
        // writeValue is not given the field's scale, so a decimal is rounded afterwards: 1.234
        // with scale 2 ends as 1.23. A null cell has nothing to round.
        if (scale > 0 && c.storage == Storage::Decimal && !c.isNull(r))
            c.decimals[std::size_t(r)] = c.decimals[std::size_t(r)].round(scale);
    });
}

void Field::clear()
{
    // Setting null also goes through writeField, so it is subject to the same handling as any
    // other write.
    dataSet_->writeField(this, [](Column &c, int r) { c.setNull(r); });
}

} // namespace vx
