#pragma once
// What the finance commands share: money as the finance tables store it.

#include "server/core/CommandContext.h"

namespace vx::server {

// A money value for a NUMERIC(18,2) column, rounded at cents.
inline Value valorFinanceiro(const Decimal &v)
{
    return Value(v.round(2).toString(2));
}

} // namespace vx::server
