#pragma once
// Typing of computed result columns, shared by the database backends.

#include "platform/connection/Wire.h"

namespace vx::server {

// The one conversion of a double into the wire's decimal text: `scale` fixed places, or the
// shortest form (15 significant digits) when 0; digits spelt out, never an exponent. NaN and
// the infinities have none: a null string.
QString shortestDecimal(double d, int scale);
// The same as a value: null for NaN and the infinities.
Value decimalValue(double d, int scale);

// A decimal text in the wire's shortest form: "12.50" -> "12.5", "-0.00" -> "0"; a text with
// an exponent ("1.0e-05", as SQLite writes small REALs) is spelled out. Other texts unchanged.
QString shortestDecimalText(const QString &text);

// A computed column the select says is an exact decimal: BCD with that scale (-1: the most
// decimals among its values), values in the shortest decimal text.
void typeDecimalColumn(OpenResult &res, int col, int scale);
// One value of such a column, in the shortest decimal text.
void shapeDecimalValue(Value &v);

// A computed column has no declared type: it takes the type of its values, read-only.
// Mixed numbers and texts become texts, so the column has one kind.
void typeExpressionColumn(OpenResult &res, int col);
// One value of a computed column already typed (rows read after the ones that typed it).
void shapeExpressionValue(Value &v, FieldType type);

} // namespace vx::server
