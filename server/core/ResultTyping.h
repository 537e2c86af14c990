#pragma once
// Typing of computed result columns, shared by the database backends.

#include "platform/connection/Wire.h"

namespace vx::server {

// A double in the wire's decimal text: `scale` fixed places, or the shortest form when 0.
QString shortestDecimal(double d, int scale);

// A computed column has no declared type: it takes the type of its values, read-only.
// Mixed numbers and texts become texts, so the column has one kind.
void typeExpressionColumn(OpenResult &res, int col);

} // namespace vx::server
