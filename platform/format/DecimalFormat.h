#pragma once
// The display format of an exact decimal of a given scale, as the records declared from a
// field table give their decimals (vx::declareFieldRows).

#include <QString>

namespace vx {

// Thousands grouped, that many places: "#,##0.000"; "#,##0" without places.
inline QString groupedDecimalFormat(int scale)
{
    return scale <= 0 ? QStringLiteral("#,##0") : QStringLiteral("#,##0.") + QString(scale, QLatin1Char('0'));
}

} // namespace vx
