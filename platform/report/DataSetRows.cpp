/*
 * Presents a dataset as report rows by forwarding moves to the dataset's own cursor, so the report
 * and other users of the dataset share one position. Values are looked up by name in the current
 * row, and an unknown name raises a ReportError.
 */
#include "platform/report/DataSetRows.h"

#include "platform/dataset/ClientDataSet.h"

namespace vx::report {

namespace {
Field &fieldOf(const ClientDataSet &ds, const QString &name)
{
    Field *f = ds.findField(name);
    if (!f)
        throw ReportError(QStringLiteral("%1: Field '%2' not found").arg(ds.objectName(), name));
    return *f;
}
} // namespace

void DataSetRows::first() { ds_.first(); }
void DataSetRows::next() { ds_.next(); }
void DataSetRows::prior() { ds_.prior(); }
bool DataSetRows::eof() const { return ds_.eof(); }
// A closed dataset counts as empty, and the order of the test avoids asking it for rows.
bool DataSetRows::isEmpty() const { return !ds_.active() || ds_.isEmpty(); }
QStringList DataSetRows::fieldNames() const { return ds_.fieldNames(); }
bool DataSetRows::hasField(const QString &name) const { return ds_.findField(name) != nullptr; }

QVariant DataSetRows::value(const QString &name) const
{
    const Field &f = fieldOf(ds_, name);
    // Null gives an invalid QVariant whatever the field type, so it stays distinct from zero or an
    // empty text.
    if (f.isNull())
        return {};
    switch (f.dataType()) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt:
    case FieldType::AutoInc:
        return QVariant(f.asInteger());
    case FieldType::Boolean:
        return QVariant(f.asBoolean());
    case FieldType::Float:
        return QVariant(f.asFloat());
    case FieldType::Currency:
    case FieldType::BCD:
        // Kept as Decimal, since a double would round amounts such as 0.10.
        return QVariant::fromValue(f.asDecimal());
    case FieldType::Date:
        return QVariant(f.asDate());
    case FieldType::Time:
        return QVariant(f.asTime());
    case FieldType::DateTime:
        return QVariant(f.asDateTime());
    case FieldType::Blob:
        return QVariant(f.asBytes());
    default:
        return QVariant(f.asString());
    }
}

QString DataSetRows::text(const QString &name) const
{
    return fieldOf(ds_, name).displayText();
}

} // namespace vx::report
