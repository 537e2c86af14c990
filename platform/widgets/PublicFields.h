#pragma once
// A window opened by name gets its public fields from the opener as dynamic properties
// (WindowRegistry::open's before); the window copies each one the opener set into its field
// and leaves the others as they are. takeProperty is the one way a window reads an input: it
// also notes on the object every name it was asked for, set or not, so that the registry can
// tell an opener's property that no window reads (a misspelt or stale name) from one it took.

#include "platform/format/Decimal.h"

#include <QByteArrayList>
#include <QObject>
#include <QVariant>

#include <type_traits>

namespace vx {

// Decimals travel as text with a full stop; a number is taken to six places; anything else is 0.
Decimal decimalFromProperty(const QVariant &value);

// The property `name` of `from` as the opener set it (invalid when it did not), noted as taken.
QVariant takeProperty(const QObject *from, const char *name);

// Copies the property `name` of `from` into `field` when the opener set it; says whether it did.
template <class T>
bool takeProperty(const QObject *from, const char *name, T &field)
{
    const QVariant v = takeProperty(from, name);
    if (!v.isValid())
        return false;
    if constexpr (std::is_same_v<T, Decimal>)
        field = decimalFromProperty(v);
    else
        field = v.value<T>();
    return true;
}

// The names takeProperty was asked for on `from`, in the order first asked.
QByteArrayList takenProperties(const QObject *from);

// Whether `name` counts as taken: asked for, or `from` takes every property (takeEveryProperty).
bool propertyTaken(const QObject *from, const QByteArray &name);

// For an object that stands in for a window and reads its inputs otherwise (a test's stand-in
// reads them in its script): every property counts as taken.
void takeEveryProperty(QObject *from);

// The dynamic property that holds the record; not an input.
inline constexpr char kTakenPropertiesRecord[] = "_vx_taken_properties";

} // namespace vx
