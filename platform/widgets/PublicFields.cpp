/*
 * Reads a window's inputs from dynamic properties and keeps, in one more property on the same
 * object, the list of names asked for. A reserved name in that list stands for all of them, which
 * propertyTaken checks beside the exact name.
 */
#include "platform/widgets/PublicFields.h"

namespace vx {

namespace {

// Stands for "every name" in the record.
const QByteArray kEveryProperty = QByteArrayLiteral("*");

} // namespace

// Text is parsed directly and never passes through a double; " 12.50 " is trimmed first, and text
// that does not parse gives 0.
Decimal decimalFromProperty(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray)
        return Decimal::tryParse(QStringView(value.toString()).trimmed()).value_or(Decimal());
    bool ok = false;
    const double d = value.toDouble(&ok);
    return ok ? Decimal::fromDouble(d, 6) : Decimal();
}

QVariant takeProperty(const QObject *from, const char *name)
{
    QByteArrayList taken = takenProperties(from);
    // A name asked for twice is recorded once, at its first place.
    if (!taken.contains(name)) {
        taken.append(name);
        // The record is bookkeeping kept beside the object's inputs, not state of the object.
        const_cast<QObject *>(from)->setProperty(kTakenPropertiesRecord, QVariant::fromValue(taken));
    }
    return from->property(name);
}

QByteArrayList takenProperties(const QObject *from)
{
    return from->property(kTakenPropertiesRecord).value<QByteArrayList>();
}

bool propertyTaken(const QObject *from, const QByteArray &name)
{
    const QByteArrayList taken = takenProperties(from);
    return taken.contains(name) || taken.contains(kEveryProperty);
}

void takeEveryProperty(QObject *from)
{
    takeProperty(from, kEveryProperty.constData());
}

} // namespace vx
