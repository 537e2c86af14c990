#pragma once
// Reading a changed row of an apply (DeltaRow) by column name, for the row checks of
// server/commands.

#include "platform/connection/Wire.h"

namespace vx::server {

// The value of a column in a delta's list, the name compared without case; nullptr when the
// list does not carry it.
inline const Value *columnValue(const NamedValues &values, const char *column)
{
    for (const auto &[name, value] : values)
        if (name.compare(QLatin1StringView(column), Qt::CaseInsensitive) == 0)
            return &value;
    return nullptr;
}

} // namespace vx::server
