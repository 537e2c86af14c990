/*
 * Maps field types to their wire names and back through one table, so both directions agree, and
 * answers two fixed questions: which types are numeric and which server modules exist.
 */
#include "platform/connection/Wire.h"

#include <array>

namespace vx {

namespace {
struct TypeName { FieldType type; const char *name; };
// A new type needs an entry here and a larger count; without one it is written as "unknown" and
// its kind is lost on the way.
constexpr std::array<TypeName, 16> kTypeNames{{
    {FieldType::Unknown, "unknown"},   {FieldType::SmallInt, "smallint"},
    {FieldType::Integer, "integer"},   {FieldType::LargeInt, "largeint"},
    {FieldType::AutoInc, "autoinc"},   {FieldType::Boolean, "boolean"},
    {FieldType::Float, "float"},       {FieldType::Currency, "currency"},
    {FieldType::BCD, "bcd"},           {FieldType::String, "string"},
    {FieldType::FixedString, "fixedstring"}, {FieldType::Memo, "memo"},
    {FieldType::Date, "date"},         {FieldType::Time, "time"},
    {FieldType::DateTime, "datetime"}, {FieldType::Blob, "blob"},
}};
} // namespace

const char *fieldTypeName(FieldType t)
{
    for (const auto &tn : kTypeNames)
        if (tn.type == t)
            return tn.name;
    return "unknown";
}

// The comparison is exact, including case; a name not in the table gives Unknown, not an error.
FieldType fieldTypeFromName(const QString &name)
{
    for (const auto &tn : kTypeNames)
        if (name == QLatin1String(tn.name))
            return tn.type;
    return FieldType::Unknown;
}

bool isNumeric(FieldType t)
{
    // Boolean is left out although its values are stored as Int.
    switch (t) {
    case FieldType::SmallInt: case FieldType::Integer: case FieldType::LargeInt:
    case FieldType::AutoInc: case FieldType::Float: case FieldType::Currency: case FieldType::BCD:
        return true;
    default:
        return false;
    }
}

const QStringList &serverModules()
{
    static const QStringList modules{"Geral", "SCE", "SCO", "SCQ", "SCT", "SFA",
                                     "SFI", "SLF", "SPR", "SPT", "SVD", "EMail"};
    return modules;
}

} // namespace vx
