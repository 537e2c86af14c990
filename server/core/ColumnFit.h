#pragma once
// What a column can hold, checked before a value is written (apply, and the command kit's
// insert and upsert): NUMERIC(p,s) and VARCHAR(n)/CHAR(n) as PostgreSQL enforces them, so
// SQLite, which would store anything, refuses the same values with the same message.

#include "server/core/Database.h"

namespace vx::server {

// The value as the column stores it: a decimal rounded to the column's scale (half away from
// zero, as PostgreSQL rounds). Throws DatabaseError naming the column (as `shownName`, the
// client's spelling; the column's own when empty) when the value does not fit: more whole
// digits than NUMERIC(p,s) leaves, or a text longer than the column.
Value fittedValue(const TableColumn &column, const Value &stored, const QString &shownName = {});

} // namespace vx::server
