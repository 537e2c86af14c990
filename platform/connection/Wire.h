#pragma once
// The data that crosses between the client and the application server: field lists,
// rows, parameters, change logs and their answers. Both the HTTP transport and the
// in-process one carry exactly these structures.

#include "platform/connection/Value.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace vx {

enum class FieldType {
    Unknown,
    SmallInt, Integer, LargeInt, AutoInc, // whole numbers (Value::Int)
    Boolean,                              // Value::Int 0/1
    Float,                                // Value::Float
    Currency, BCD,                        // exact decimals as canonical text
    String, FixedString, Memo,            // Value::Text
    Date, Time, DateTime,                 // canonical text
    Blob                                  // Value::Bytes
};

const char *fieldTypeName(FieldType t);     // wire name: "integer", "bcd", "datetime", ...
FieldType fieldTypeFromName(const QString &name);
// Whole numbers, floats and exact decimals: the types shown right-aligned and compared as numbers.
bool isNumeric(FieldType t);

struct FieldDef {
    QString name;
    FieldType type = FieldType::Unknown;
    int size = 0;       // characters of a string, 0 when unbounded
    int precision = 0;  // digits of a decimal
    int scale = 0;      // decimals of a decimal
    bool required = false;
    bool key = false;
    bool readOnly = false;
    // A column of the provider's own table read as it is stored, under its own name (not
    // computed, joined, renamed or masked): a delete compares what the client read of it.
    bool fromTable = false;

    bool operator==(const FieldDef &) const = default;
};

using Row = std::vector<Value>;

struct OpenResult {
    std::vector<FieldDef> fields;
    std::vector<Row> rows;
};

struct Param {
    QString name;  // without the leading colon
    FieldType type = FieldType::Unknown;
    Value value;
};
using Params = std::vector<Param>;

// A set of named values: the original or new values of one changed row.
using NamedValues = std::vector<std::pair<QString, Value>>;

enum class DeltaAction { Insert, Update, Delete };

struct DeltaRow {
    DeltaAction action = DeltaAction::Insert;
    NamedValues original; // the row as it was read (update, delete)
    NamedValues values;   // the new values (insert: all; update: the changed fields)
    // Delete: the fields of `original` the client read from the table itself as stored
    // (FieldDef::fromTable); the row is deleted only if they still hold those values.
    QStringList fromTable;
};

struct ApplyRequest {
    QString module;
    QString provider;
    int maxErrors = 0; // -1: no limit
    std::vector<DeltaRow> delta;
};

struct ApplyError {
    int index = 0;
    QString message;
};

struct RefreshedRow {
    int index = 0;
    NamedValues values; // the row as stored, server-assigned keys and defaults included
};

struct ApplyResult {
    std::vector<ApplyError> errors;
    std::vector<RefreshedRow> refreshed;
};

// The server modules, as the provider connections and server methods name them.
const QStringList &serverModules(); // "Geral", "SCE", ..., "SVD", "EMail"

} // namespace vx
