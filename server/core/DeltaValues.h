#pragma once
// Reading a changed row of an apply (DeltaRow) by column name, for the row checks of
// server/commands.

#include "platform/connection/Wire.h"

#include <QStringList>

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

// The columns a row of an apply writes: an insert's non-null values, an update's changed ones.
inline QStringList writtenColumns(const DeltaRow &d)
{
    QStringList columns;
    for (const auto &[name, value] : d.values) {
        if (d.action == DeltaAction::Insert) {
            if (!value.isNull())
                columns << name;
            continue;
        }
        bool same = false;
        for (const auto &[original, before] : d.original)
            if (original.compare(name, Qt::CaseInsensitive) == 0)
                same = before == value;
        if (!same)
            columns << name;
    }
    return columns;
}

} // namespace vx::server
