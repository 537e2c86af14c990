#pragma once
// Internals of the dialect translator: tokens, the statement tree, the parser and the
// date/number helpers shared by the printers and the SQLite functions.

#include "server/core/dialect/SqlDialect.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace vx::sql::detail {

enum class TokType { Word, QuotedName, String, Number, Param, Symbol, End };

struct Token {
    TokType type = TokType::End;
    QString text; // name, literal value (quotes undone), number as written, parameter name or symbol
    int pos = 0;

    bool is(QLatin1StringView word) const
    {
        return type == TokType::Word && text.compare(word, Qt::CaseInsensitive) == 0;
    }
    bool sym(QLatin1StringView s) const { return type == TokType::Symbol && text == s; }
};

std::vector<Token> tokenize(const QString &sql);
bool isReservedWord(const QString &word);

struct Expr;
struct Query;
using ExprPtr = std::unique_ptr<Expr>;
using QueryPtr = std::unique_ptr<Query>;

struct OrderItem {
    ExprPtr expr;
    bool desc = false;
};

struct TypeName {
    QString name; // lower case
    int length = -1; // -2 for (max)
    int precision = -1;
    int scale = -1;
};

enum class EK {
    Null, Number, String, Param, Column, Star, Neg, Binary, Not, And, Or, Compare, Between,
    InList, InQuery, Like, IsNull, Exists, Subquery, Func, Case, Cast, Convert, Collate, Now
};

struct Expr {
    EK kind = EK::Null;
    int pos = 0;
    QString text; // literal value, parameter name, operator, function name (lower case), collation
    QStringList parts; // Column and Star: the name's parts, column last
    QList<bool> quoted; // per part: written [quoted]
    std::vector<ExprPtr> args;
    QueryPtr query;
    bool negated = false;
    bool distinct = false; // Count(Distinct x)
    bool star = false; // Count(*)
    bool hasOperand = false; // Case x When ...
    bool hasElse = false;
    TypeName type; // Cast / Convert
    bool hasOver = false;
    std::vector<ExprPtr> partitionBy;
    std::vector<OrderItem> overOrder;
};

struct SelectItem {
    ExprPtr expr;
    QString alias;
    bool aliasQuoted = false;
};

struct TableRef {
    enum Kind { Table, Derived, Join } kind = Table;
    QStringList name;
    QList<bool> nameQuoted;
    QString alias;
    bool aliasQuoted = false;
    QueryPtr query;
    std::unique_ptr<TableRef> left, right;
    QString joinType; // INNER, LEFT, RIGHT, FULL, CROSS
    ExprPtr on;
    bool parenthesised = false;
};

struct Select {
    bool distinct = false;
    ExprPtr top;
    std::vector<SelectItem> items;
    std::vector<std::unique_ptr<TableRef>> from;
    ExprPtr where;
    std::vector<ExprPtr> groupBy;
    ExprPtr having;
};

struct Cte {
    QString name;
    QStringList columns;
    QueryPtr query;
};

struct Query {
    std::unique_ptr<Select> select; // a single block; null for a compound
    std::vector<QueryPtr> members;
    QStringList ops; // between members: UNION, UNION ALL, EXCEPT, INTERSECT
    std::vector<OrderItem> orderBy;
    std::vector<Cte> ctes;
    bool parenthesised = false;
};

// Parses one statement (a query, optionally followed by one ';').
QueryPtr parseStatement(const QString &sql);

// Dates: the canonical stored form is 'yyyy-MM-dd hh:mm:ss'.
struct DateTimeParts {
    int year = 1900, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};
// Reads a date/time text as the original database did ('yyyymmdd', 'yyyy-mm-dd', times...);
// style 0 follows the literal's shape, 103/101/112/120... force the Convert style's order.
bool parseDateText(const QString &text, int style, DateTimeParts &out, bool *timeOnly = nullptr);
QString formatCanonical(const DateTimeParts &p);
QString formatTime(const DateTimeParts &p);
qint64 toSeconds(const DateTimeParts &p); // seconds since 0001-01-01 (proleptic)
DateTimeParts fromSeconds(qint64 s);

// Canonical name of a DateDiff/DateAdd/DatePart part ("dd" -> "day"); empty when unknown.
QString canonicalDatePart(const QString &word);

// Numbers: true when text is a plain decimal number (sign, digits, point, exponent).
bool isNumericText(const QString &text);

} // namespace vx::sql::detail

namespace vx::sql::detail {
TranslatedQuery translateTree(const Query &q, Backend backend, const Catalog &catalog, const RowFilter &rows = {});
QString quoteNameFor(const QString &name, Backend backend);
} // namespace vx::sql::detail
