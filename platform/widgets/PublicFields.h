#pragma once
// A window opened by name gets its public fields from the opener as dynamic properties
// (WindowRegistry::open's before); the window copies each one the opener set into its field
// and leaves the others as they are.

#include "platform/format/Decimal.h"

#include <QObject>
#include <QVariant>

#include <type_traits>

namespace vx {

// Decimals travel as text with a full stop; a number is taken to six places; anything else is 0.
Decimal decimalFromProperty(const QVariant &value);

// Copies the property `name` of `from` into `field` when the opener set it; says whether it did.
template <class T>
bool takeProperty(const QObject *from, const char *name, T &field)
{
    const QVariant v = from->property(name);
    if (!v.isValid())
        return false;
    if constexpr (std::is_same_v<T, Decimal>)
        field = decimalFromProperty(v);
    else
        field = v.value<T>();
    return true;
}

} // namespace vx
