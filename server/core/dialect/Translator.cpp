// Typed rewrite of the statement tree and its printing for SQLite or PostgreSQL.
//
// Every expression is printed together with its kind (taken from the catalog for columns,
// from the literal for constants, from the rules of the original database for operators
// and functions), so that '+' can become '||', a 'yyyymmdd' text compared with a date can
// become a date, and a division can stay integral only between integers.
#include "server/core/dialect/DialectInternal.h"

#include <QSet>

#include <deque>

namespace vx::sql::detail {

namespace {

// Kinds the translator reasons with, finer than ColumnKind. Null is the kind of a NULL literal,
// which fits in with whatever kind it meets. Unknown marks a value whose kind could not be found,
// such as a column the catalog does not know or a parameter not yet typed. Span is the difference
// of two dates, counted in days with a fraction.
enum class T { Unknown, Null, Integer, Decimal, Float, Text, Date, DateTime, Time, Bool, Blob, Span };

// Span counts as a number so that arithmetic and comparisons accept a date difference; code that
// must refuse one, such as a conversion to text, tests for Span by itself.
bool isNum(T t) { return t == T::Integer || t == T::Decimal || t == T::Float || t == T::Span; }
// Time is left out on purpose: a time of day takes no part in day arithmetic, and harmonize gives
// it branches of its own.
bool isDate(T t) { return t == T::Date || t == T::DateTime; }

// The switch has no default, so a compiler can warn when a new ColumnKind is added without a
// mapping. Unknown leaves the switch and reaches the final return.
T fromKind(ColumnKind k)
{
    switch (k) {
    case ColumnKind::Integer: return T::Integer;
    case ColumnKind::Decimal: return T::Decimal;
    case ColumnKind::Float: return T::Float;
    case ColumnKind::Text: return T::Text;
    case ColumnKind::Date: return T::Date;
    case ColumnKind::DateTime: return T::DateTime;
    case ColumnKind::Time: return T::Time;
    case ColumnKind::Boolean: return T::Bool;
    case ColumnKind::Blob: return T::Blob;
    case ColumnKind::Unknown: break;
    }
    return T::Unknown;
}

// Not an exact inverse of fromKind: a Span is reported to the caller as Float, and both Null and
// Unknown come out as ColumnKind::Unknown.
ColumnKind toKind(T t)
{
    switch (t) {
    case T::Integer: return ColumnKind::Integer;
    case T::Decimal: return ColumnKind::Decimal;
    case T::Float: case T::Span: return ColumnKind::Float;
    case T::Text: return ColumnKind::Text;
    case T::Date: return ColumnKind::Date;
    case T::DateTime: return ColumnKind::DateTime;
    case T::Time: return ColumnKind::Time;
    case T::Bool: return ColumnKind::Boolean;
    case T::Blob: return ColumnKind::Blob;
    default: return ColumnKind::Unknown;
    }
}

// Builds the error and returns it; the caller has to throw it. Positions in the tree count from 0
// and are shown from 1, so an expression at pos 0 is reported as position 1. Without an expression
// the message carries no position.
DialectError unsupported(const QString &what, const Expr *at = nullptr)
{
    if (at)
        return DialectError(QStringLiteral("SQL não suportado: %1 (posição %2).").arg(what, QString::number(at->pos + 1)));
    return DialectError(QStringLiteral("SQL não suportado: %1.").arg(what));
}

// One printed expression and what is known about it. The sql text alone is not enough for the code
// around it: the flags decide whether a collation, a cast or a decimal key is still to be added.
// It is passed by value, so a context can retype its own copy.
struct Val {
    QString sql;
    T t = T::Unknown;
    // Points into the parsed tree, so that tree must outlive the Val. Results built by coerce
    // leave it null, which stops a literal that has been converted from being read again as its
    // old self.
    const Expr *lit = nullptr; // a String or Number literal, re-printed when a context types it
    // Set for names the catalog could not type as well, and also for aliases. It tells keyed and
    // textOperand that the value needs no extra wrapping or trimming.
    bool column = false;
    bool alias = false; // a select-list alias (ORDER BY)
    bool param = false;
    // Spelled as the entry in params_, because coerce finds the parameter's slot by exact
    // comparison.
    QString paramName;
    QString collation; // explicit collation; bare is the text without it
    QString bare;
    // Digits after the decimal point, or -1 when not known. numberText relies on it to print a
    // decimal, and binary works it out again for each result.
    int scale = -1;
};

// One column of a query's output, as seen by whatever encloses the query. The name stays empty for
// an expression without an alias. The literal is kept so that a UNION can check its text against
// the numeric columns of the other members.
struct OutCol {
    QString name;
    T t = T::Unknown;
    int scale = -1;
    const Expr *lit = nullptr;
};

struct Scope;

// One entry of a FROM clause. For a real table the kinds come from the catalog through
// catalogName; when derived is set (a sub-select or a CTE) they come from cols and, behind a '*',
// from starScope.
struct Source {
    QString ref; // lower case: how columns qualify it
    // The same name as ref but quoted for the target, ready to be printed before a column or
    // before ".*".
    QString refSql;
    QString catalogName;
    bool derived = false;
    std::vector<OutCol> cols;
    // Set when the inner select list holds a '*'. The columns behind the star are not listed in
    // cols, so lookupIn goes on to the sources of this scope.
    Scope *starScope = nullptr;
};

// The names visible in one select. Following parent outwards is what lets a correlated sub-select
// reach the tables of the statement around it.
struct Scope {
    Scope *parent = nullptr;
    std::vector<Source> sources;
    // Set by select while ORDER BY is being printed, so WHERE, GROUP BY and HAVING do not see the
    // select-list aliases. A null pointer means there are none to look at.
    const std::vector<OutCol> *aliases = nullptr;
};

// The printed text of a query with its output columns. When starScope is set, cols lacks the
// columns the star stands for, so its size and positions must not be taken as the real ones.
struct Emitted {
    QString sql;
    std::vector<OutCol> cols;
    Scope *starScope = nullptr;
};

// Tells whether a name can be printed without quotes. A digit is refused as the first character,
// so a2 is plain and 2a is not; an empty name is not plain either.
bool isPlainAscii(const QString &s)
{
    if (s.isEmpty())
        return false;
    for (int i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
        if (!letter && !(i > 0 && c >= u'0' && c <= u'9'))
            return false;
    }
    return true;
}

// Expects lower case. One list serves both targets, so a name may be quoted where just the other
// database reserves it, which does no harm because the quoted form means the same name.
bool targetReserved(const QString &lower)
{
    static const QSet<QString> words = {
        "all", "analyse", "analyze", "and", "any", "array", "as", "asc", "asymmetric", "both", "case",
        "cast", "check", "collate", "column", "constraint", "create", "current_catalog", "current_date",
        "current_role", "current_time", "current_timestamp", "current_user", "default", "deferrable",
        "desc", "distinct", "do", "else", "end", "except", "false", "fetch", "for", "foreign", "from",
        "grant", "group", "having", "in", "initially", "intersect", "into", "lateral", "leading", "limit",
        "localtime", "localtimestamp", "not", "null", "offset", "on", "only", "or", "order", "placing",
        "primary", "references", "returning", "select", "session_user", "some", "symmetric", "table",
        "then", "to", "trailing", "true", "union", "unique", "user", "using", "variadic", "when", "where",
        "window", "with", "authorization", "binary", "collation", "concurrently", "cross", "current_schema",
        "freeze", "full", "ilike", "inner", "is", "isnull", "join", "left", "like", "natural", "notnull",
        "outer", "overlaps", "right", "similar", "tablesample", "verbose", "glob", "regexp", "match",
        "escape", "exists", "between", "index", "indexed", "key", "values", "set", "update", "delete",
        "insert", "drop", "alter", "by", "if", "raise", "transaction", "temp", "temporary", "view",
        "trigger", "vacuum", "abort", "attach", "detach", "pragma", "reindex", "rename", "replace",
        "savepoint", "release", "rollback", "commit", "begin", "nothing", "notnull", "filter", "over",
        "partition", "range", "rows", "groups", "exclude", "others", "ties", "current", "following",
        "preceding", "unbounded", "no", "action", "restrict", "cascade", "deferred", "immediate",
        "exclusive", "conflict", "fail", "ignore", "instead", "of", "each", "row", "after", "before",
        "autoincrement", "database", "explain", "query", "plan", "virtual", "without", "generated",
        "always", "materialized", "returning", "first", "last", "nulls", "date", "time", "timestamp"};
    return words.contains(lower);
}

QString quoteName(const QString &name, Backend be)
{
    // PostgreSQL folds unquoted names to lower case. The quoted form is folded too, so both
    // spellings reach the same table: Order becomes "order" and Cliente becomes cliente. A quoted
    // name that kept its capitals would be a different name there.
    if (be == Backend::PostgreSQL) {
        const QString l = name.toLower();
        if (isPlainAscii(l) && !targetReserved(l))
            return l;
        QString q = l;
        q.replace(u'"', QStringLiteral("\"\""));
        return u'"' + q + u'"';
    }
    if (isPlainAscii(name) && !targetReserved(name.toLower()))
        return name;
    // SQLite matches names without regard to case, so the spelling is kept. Backticks mark the
    // text as a name, whereas SQLite may read an unmatched name in double quotes as a string.
    QString q = name;
    q.replace(u'`', QStringLiteral("``"));
    return u'`' + q + u'`';
}

// Doubling the quotes keeps the text in one literal: O'Neil is printed as 'O''Neil'. Literals must
// pass through here before they become part of the statement.
QString quoteText(const QString &s)
{
    QString q = s;
    q.replace(u'\'', QStringLiteral("''"));
    return u'\'' + q + u'\'';
}

// Removes blanks only, not tabs or line breaks: 'ab  ' becomes 'ab'. This matches what rtrim()
// does on PostgreSQL to values that are not literals.
QString rtrimmed(const QString &s)
{
    int n = s.size();
    while (n > 0 && s[n - 1] == u' ')
        --n;
    return s.left(n);
}

// Pairs a Convert style number with the strftime pattern for SQLite and the to_char pattern for
// PostgreSQL.
struct DateStyle {
    int style;
    const char *sqlite;
    const char *pg;
};
// The styles convert accepts when it prints a date or time as text; a number missing here is
// refused. In the pattern for 126 the T sits in double quotes, since to_char would otherwise read
// the DDTH run as a day with an ordinal suffix.
const DateStyle dateStyles[] = {
    {112, "%Y%m%d", "YYYYMMDD"},
    {103, "%d/%m/%Y", "DD/MM/YYYY"},
    {120, "%Y-%m-%d %H:%M:%S", "YYYY-MM-DD HH24:MI:SS"},
    {20, "%Y-%m-%d %H:%M:%S", "YYYY-MM-DD HH24:MI:SS"},
    {23, "%Y-%m-%d", "YYYY-MM-DD"},
    {101, "%m/%d/%Y", "MM/DD/YYYY"},
    {102, "%Y.%m.%d", "YYYY.MM.DD"},
    {104, "%d.%m.%Y", "DD.MM.YYYY"},
    {105, "%d-%m-%Y", "DD-MM-YYYY"},
    {108, "%H:%M:%S", "HH24:MI:SS"},
    {111, "%Y/%m/%d", "YYYY/MM/DD"},
    {3, "%d/%m/%y", "DD/MM/YY"},
    {126, "%Y-%m-%dT%H:%M:%S", "YYYY-MM-DD\"T\"HH24:MI:SS"},
};

// Prints one statement. Parameters, scopes and CTEs gather in the object while the tree is walked,
// so an instance serves a single run. The catalog and the row filter are held by reference and
// must outlive it.
class Translator {
public:
    Translator(Backend be, const Catalog &cat, const RowFilter &rows) : be_(be), cat_(cat), rows_(rows) {}

    TranslatedQuery run(const Query &q)
    {
        Emitted e = query(q, nullptr);
        TranslatedQuery out;
        out.sql = e.sql;
        out.parameters = params_;
        out.parameterKinds = paramKinds_;
        // With a '*' in the outermost list the output positions cannot be told from cols, so no
        // column kinds are reported at all. Otherwise there is one entry per column, with a scale
        // for decimals and -1 for the rest.
        if (!e.starScope)
            for (const OutCol &c : e.cols)
                out.columns.push_back({toKind(c.t), c.t == T::Decimal ? c.scale : -1});
        return out;
    }

private:
    Backend be_;
    const Catalog &cat_;
    // A deque because scopes are pointed to from Scope::parent and starScope, and growing a deque
    // at its end leaves its elements where they are. A vector would move them and leave those
    // pointers dangling. Scopes stay until the translator goes, since a starScope is read after
    // its select has been printed.
    std::deque<Scope> scopes_;
    // The CTEs visible at this moment, the innermost last. query appends to it and cuts it back to
    // its former size when it ends.
    std::vector<Source> ctes_;
    // In order of first appearance during printing; the entry at index i is $i+1 on PostgreSQL. It
    // must keep the same length as paramKinds_.
    QStringList params_;
    // Starts as Unknown for a new parameter; coerce fills it in at the first use that gives a
    // kind, and later uses leave it alone.
    QList<ColumnKind> paramKinds_;
    // Numbers the vx_u aliases given to wrapped UNION members, so that two of them do not share a
    // name.
    int temp_ = 0;
    // A request handed from query to the next select, which takes it and clears it at once so that
    // nested selects do not see it.
    const std::vector<bool> *forceDecimal_ = nullptr; // select-list items to give as decimal keys
    const RowFilter &rows_;
    bool inRowFilter_ = false;           // a filter's own sub-selects see every row
    std::vector<QueryPtr> rowFilters_;   // the parsed conditions, alive while printing

    bool pg() const { return be_ == Backend::PostgreSQL; }
    QString ident(const QString &n) const { return quoteName(n, be_); }
    QString ciCollation() const { return pg() ? QStringLiteral("vx_ci") : QStringLiteral("VX_CI"); }

    // SQLite keeps NUMERIC values as decimal text: every operation on a decimal goes through
    // the exact vx_d* functions, and a decimal compared, sorted or grouped is its canonical
    // text under VX_DEC (PostgreSQL's numeric needs none of this).
    bool exactDecimal(T t) const { return !pg() && t == T::Decimal; }
    // The key of a decimal: vx_dec makes the canonical text and the collation orders that text by
    // value. For price it gives vx_dec(price) COLLATE VX_DEC.
    static QString decimalKey(const QString &sql) { return QStringLiteral("vx_dec(%1) COLLATE VX_DEC").arg(sql); }
    // True when the values should be compared as exact decimals. One Float or Span turns it off,
    // since that side is not exact anyway. On SQLite a decimal column against 10 gives true, and
    // against 1e2 false; on PostgreSQL the answer is false.
    bool decimalComparison(std::initializer_list<const Val *> vals) const
    {
        bool decimal = false;
        for (const Val *v : vals) {
            if (v->t == T::Float || v->t == T::Span)
                return false;
            decimal = decimal || v->t == T::Decimal;
        }
        return decimal && !pg();
    }

    // A value as a key of ordering, grouping, DISTINCT, UNION or Min/Max: texts under the
    // case-insensitive collation, decimals by value. Columns and aliases carry theirs already.
    QString keyed(const Val &v) const
    {
        // A value with an explicit collation already has the COLLATE clause in its sql, so a
        // second one must not be added.
        if (v.column || v.alias || !v.collation.isEmpty())
            return v.sql;
        if (exactDecimal(v.t))
            return decimalKey(v.sql);
        if (v.t == T::Text)
            return QStringLiteral("(%1) COLLATE %2").arg(v.sql, ciCollation());
        return v.sql;
    }

    // The reference stays valid while further scopes are added, which select depends on when it
    // prints sub-selects.
    Scope &newScope(Scope *parent)
    {
        scopes_.emplace_back();
        scopes_.back().parent = parent;
        return scopes_.back();
    }

    // ---- queries -------------------------------------------------------------------------

    Emitted query(const Query &q, Scope *parent)
    {
        // Remembers how many CTEs were visible, so that those of this query can be dropped again
        // at the end.
        const size_t ctesBefore = ctes_.size();
        QStringList with;
        // A CTE is recorded after its own body has been printed. Later CTEs and the main query can
        // therefore use it, while its name inside its own body still means a table or an outer
        // CTE.
        for (const Cte &c : q.ctes) {
            Emitted e = query(*c.query, parent);
            Source s;
            s.ref = c.name.toLower();
            s.refSql = ident(c.name);
            s.derived = true;
            s.cols = e.cols;
            s.starScope = e.starScope;
            QString head = ident(c.name);
            if (!c.columns.isEmpty()) {
                QStringList cols;
                for (int i = 0; i < c.columns.size(); ++i) {
                    cols << ident(c.columns[i]);
                    // The column list renames the outputs by position, and the kinds stay with
                    // them. The size check matters when the body has a '*', because cols is then
                    // shorter than the list of names.
                    if (size_t(i) < s.cols.size())
                        s.cols[i].name = c.columns[i];
                }
                head += u'(' + cols.join(QStringLiteral(", ")) + u')';
            }
            ctes_.push_back(s);
            with << head + QStringLiteral(" AS (") + e.sql + u')';
        }
        Emitted out;
        if (q.select) {
            // ORDER BY goes along into select because it may name both the aliases of the list and
            // the tables of that select's scope.
            out = select(*q.select, parent, q.orderBy);
        } else {
            std::vector<Emitted> ms;
            for (const QueryPtr &m : q.members)
                ms.push_back(member(*m, parent));
            // First pass over the members: finds one kind per column. Numbers widen, a Null or
            // Unknown gives way to the other member, and otherwise the first kind stays. A column
            // holding NULL, then 1, then 2.50 goes from Null to Integer to Decimal.
            std::vector<T> kinds;
            for (const OutCol &c : ms.front().cols)
                kinds.push_back(c.t);
            for (size_t i = 1; i < ms.size(); ++i)
                for (size_t c = 0; c < kinds.size() && c < ms[i].cols.size(); ++c)
                    kinds[c] = isNum(kinds[c]) && isNum(ms[i].cols[c].t) ? wider(kinds[c], ms[i].cols[c].t)
                               : (kinds[c] == T::Null || kinds[c] == T::Unknown) ? ms[i].cols[c].t
                                                                               : kinds[c];
            // SQLite: a whole number in a decimal column of the compound is made the same
            // canonical text, or a union would keep 0 and '0' apart.
            std::vector<bool> force(kinds.size());
            for (size_t c = 0; c < kinds.size(); ++c)
                force[c] = exactDecimal(kinds[c]);
            // Second pass: a member with a whole number in a decimal column is printed again, now
            // with the key. In a union of 0 with a decimal price the first member becomes
            // vx_dec(0) COLLATE VX_DEC. Printing twice adds no parameter, because a known name
            // finds its old slot.
            for (size_t i = 0; i < ms.size(); ++i) {
                bool redo = false;
                for (size_t c = 0; c < force.size() && c < ms[i].cols.size(); ++c)
                    redo = redo || (force[c] && isNum(ms[i].cols[c].t) && ms[i].cols[c].t != T::Decimal);
                if (redo && q.members[i]->select) {
                    // Points to a local vector, so it is set back to null right after the call.
                    forceDecimal_ = &force;
                    ms[i] = member(*q.members[i], parent);
                    forceDecimal_ = nullptr;
                }
            }
            for (size_t i = 0; i < ms.size(); ++i) {
                Emitted &m = ms[i];
                if (i == 0) {
                    out.cols = m.cols;
                    // The output takes its names from the first member, and so does the scope used
                    // to look behind a '*'.
                    out.starScope = m.starScope;
                    out.sql = m.sql;
                } else {
                    for (size_t c = 0; c < out.cols.size() && c < m.cols.size(); ++c) {
                        // Checked in both directions, since the numeric column may be in either
                        // member.
                        checkUnionColumn(out.cols[c], m.cols[c]);
                        checkUnionColumn(m.cols[c], out.cols[c]);
                    }
                    // ops[i - 1] is the operator written between members i - 1 and i, so there is
                    // one operator fewer than there are members.
                    out.sql += u' ' + q.ops[i - 1] + u' ' + m.sql;
                }
            }
            // Replaces the first member's kinds with the common ones, so that an enclosing query
            // sees a decimal where the first member held a whole number.
            for (size_t c = 0; c < out.cols.size() && c < kinds.size(); ++c)
                out.cols[c].t = kinds[c];
            if (!q.orderBy.empty()) {
                // This scope has no tables and no parent: the output columns are the names an
                // expression here can be typed from.
                Scope &sc = newScope(nullptr);
                sc.aliases = &out.cols;
                QStringList items;
                for (const OrderItem &o : q.orderBy) {
                    // A compound is ordered by its output columns: names lose their qualifier.
                    Val v;
                    if (o.expr->kind == EK::Column) {
                        v.sql = ident(o.expr->parts.last());
                        for (const OutCol &c : out.cols)
                            if (c.name.compare(o.expr->parts.last(), Qt::CaseInsensitive) == 0)
                                v.t = c.t;
                    } else {
                        v = expr(*o.expr, &sc);
                    }
                    items << orderTerm(v.sql, o.desc);
                }
                out.sql += QStringLiteral(" ORDER BY ") + items.join(QStringLiteral(", "));
            }
        }
        // Drops the CTEs of this query, so that the queries beside it or around it do not find
        // them by name.
        ctes_.resize(ctesBefore);
        if (!with.isEmpty())
            out.sql = QStringLiteral("WITH ") + with.join(QStringLiteral(", ")) + u' ' + out.sql;
        return out;
    }

    // A union column takes the numeric kind over text, so a text like 'Total' there fails, as it
    // did on the original (SQLite alone would let it through).
    static void checkUnionColumn(const OutCol &numeric, const OutCol &text)
    {
        // The check needs the text at translation time, so it covers literals; a text column or a
        // computed text passes. '12' is accepted beside a numeric column.
        if (isNum(numeric.t) && text.lit && text.lit->kind == EK::String && !isNumericText(text.lit->text))
            throw unsupported(QStringLiteral("o texto '%1' numa coluna numérica de UNION").arg(text.lit->text), text.lit);
    }

    // Prints one side of a UNION, EXCEPT or INTERSECT. A plain select is printed bare; one with
    // its own ORDER BY, TOP or CTEs is enclosed, since those clauses would otherwise attach to the
    // whole compound or not parse.
    Emitted member(const Query &m, Scope *parent)
    {
        if (m.select && m.orderBy.empty() && m.ctes.empty() && !m.select->top)
            return select(*m.select, parent, {});
        Emitted e = query(m, parent);
        // SQLite takes no parentheses, ORDER BY or LIMIT on a member: it becomes a sub-select.
        if (pg())
            e.sql = u'(' + e.sql + u')';
        else
            e.sql = QStringLiteral("SELECT * FROM (") + e.sql + QStringLiteral(") AS vx_u") + QString::number(++temp_);
        return e;
    }

    // On SQLite nothing is added for an ascending order, because that is the default there.
    QString orderTerm(const QString &sql, bool desc) const
    {
        // The original sorts NULL lowest, as SQLite does; PostgreSQL sorts it highest.
        if (pg())
            return sql + (desc ? QStringLiteral(" DESC NULLS LAST") : QStringLiteral(" ASC NULLS FIRST"));
        return sql + (desc ? QStringLiteral(" DESC") : QString());
    }

    // Prints one select block. FROM is handled first although it comes later in the text: it fills
    // the scope, and without that the columns of the list would have no kind. As a result a
    // parameter in a join condition gets its number before one in the list.
    Emitted select(const Select &s, Scope *parent, const std::vector<OrderItem> &orderBy)
    {
        // Taken and cleared before anything else is printed, so that a sub-select inside this
        // block does not apply the flags to its own columns.
        const std::vector<bool> *force = forceDecimal_; // for this block's own list only
        forceDecimal_ = nullptr;
        for (const SelectItem &it : s.items)
            if (it.expr->kind == EK::Star)
                force = nullptr; // positions would not match the output columns

        Scope &sc = newScope(parent);
        QStringList from;
        for (const auto &t : s.from)
            from << tableRef(*t, sc);
        Emitted out;
        QStringList items;
        for (const SelectItem &it : s.items) {
            if (it.expr->kind == EK::Star) {
                // The star is printed as it stands and not expanded; column kinds behind it are
                // found later through starScope.
                if (it.expr->parts.isEmpty()) {
                    items << QStringLiteral("*");
                } else {
                    const Source *src = findSource(sc, it.expr->parts.last());
                    // A qualifier that matches no source is printed under its own name, and the
                    // database gets to judge it.
                    items << (src ? src->refSql : ident(it.expr->parts.last())) + QStringLiteral(".*");
                }
                out.starScope = &sc;
                continue;
            }
            Val v = expr(*it.expr, &sc);
            // Conditions are not values in the source language, so one in the list is refused here
            // and not left to come out as 0/1 on one target and true/false on the other.
            if (v.t == T::Bool)
                throw unsupported(QStringLiteral("condição usada como coluna"), it.expr.get());
            OutCol c;
            c.t = v.t;
            c.scale = v.scale;
            // The kind, scale and literal are recorded before the key is added to the text, so
            // they describe the value itself.
            c.lit = v.lit;
            // The key goes on the list item because DISTINCT and UNION compare the printed items:
            // a computed text is compared without regard to case, and a computed decimal by value.
            v.sql = keyed(v);
            // out.cols.size() is the position of the current item, since the column is added at
            // the end of the loop. Float and Span are left as they are: they have no exact decimal
            // text to offer.
            if (force && out.cols.size() < force->size() && (*force)[out.cols.size()] && isNum(v.t) && v.t != T::Decimal
                && v.t != T::Float && v.t != T::Span)
                v.sql = decimalKey(v.sql);
            if (!it.alias.isEmpty()) {
                c.name = it.alias;
                items << v.sql + QStringLiteral(" AS ") + ident(it.alias);
            } else {
                // A plain column keeps its name, so an enclosing query can refer to it. Other
                // expressions without an alias stay nameless in cols and cannot be looked up.
                if (it.expr->kind == EK::Column)
                    c.name = it.expr->parts.last();
                // PostgreSQL would name a sub-select column after its inner column and a
                // function call after the function ("count"), which the original leaves
                // unnamed (and an ORDER BY of that name would turn ambiguous).
                if (pg() && it.expr->kind != EK::Column)
                    items << v.sql + QStringLiteral(" AS \"?column?\"");
                else
                    items << v.sql;
            }
            out.cols.push_back(c);
        }
        QString sql = QStringLiteral("SELECT ");
        if (s.distinct)
            sql += QStringLiteral("DISTINCT ");
        sql += items.join(QStringLiteral(", "));
        if (!from.isEmpty())
            sql += QStringLiteral(" FROM ") + from.join(QStringLiteral(", "));
        if (s.where)
            sql += QStringLiteral(" WHERE ") + condition(*s.where, &sc);
        if (!s.groupBy.empty()) {
            QStringList g;
            // Aliases are not yet set here, so a grouped name is looked up among the tables and
            // not in the select list.
            for (const auto &e : s.groupBy) {
                // PostgreSQL wants the select list's expressions to match the grouped ones;
                // its texts derived from columns carry the collation already.
                const Val v = expr(*e, &sc);
                g << (pg() ? v.sql : keyed(v));
            }
            sql += QStringLiteral(" GROUP BY ") + g.join(QStringLiteral(", "));
        }
        if (s.having)
            sql += QStringLiteral(" HAVING ") + condition(*s.having, &sc);
        if (!orderBy.empty()) {
            // column tries aliases before tables, so from here on a name that is both an alias and
            // a table column means the alias.
            sc.aliases = &out.cols;
            QStringList o;
            for (const OrderItem &it : orderBy)
                o << orderTerm(keyed(expr(*it.expr, &sc)), it.desc);
            // The pointer leads to a local that is about to be returned, while the scope itself
            // lives on; it must not be left set.
            sc.aliases = nullptr;
            sql += QStringLiteral(" ORDER BY ") + o.join(QStringLiteral(", "));
        }
        // TOP comes before the list in the source but LIMIT has to close the statement: Top 10
        // ends up as LIMIT 10 after ORDER BY. Coercing to Integer also gives a parameter its kind,
        // and on PostgreSQL a cast.
        if (s.top) {
            Val n = coerce(expr(*s.top, &sc), T::Integer);
            sql += QStringLiteral(" LIMIT ") + n.sql;
        }
        out.sql = sql;
        return out;
    }

    // Prints an expression where a truth value is needed. Unknown is let through, since a column
    // missing from the catalog may be a boolean; a value known to be a number or a text is refused
    // with its position.
    QString condition(const Expr &e, Scope *sc)
    {
        Val v = expr(e, sc);
        if (v.t != T::Bool && v.t != T::Unknown)
            throw unsupported(QStringLiteral("expressão usada como condição"), &e);
        return v.sql;
    }

    // Searches outwards from the innermost scope, so an inner alias hides an outer one of the same
    // name. The pointer leads into a vector that grows while FROM is being read, so it should be
    // used at once and not stored.
    const Source *findSource(Scope &sc, const QString &qualifier) const
    {
        const QString q = qualifier.toLower();
        for (Scope *s = &sc; s; s = s->parent)
            for (const Source &src : s->sources)
                if (src.ref == q)
                    return &src;
        return nullptr;
    }

    // Prints one FROM entry and adds its sources to the scope, calling itself for joins. That side
    // effect is what later makes column names resolvable.
    QString tableRef(const TableRef &t, Scope &sc)
    {
        if (t.kind == TableRef::Join) {
            QString sql = tableRef(*t.left, sc) + u' ' + t.joinType + QStringLiteral(" JOIN ") + tableRef(*t.right, sc);
            // ON is printed after both sides have registered their sources, so its columns can be
            // typed from either of them.
            if (t.on)
                sql += QStringLiteral(" ON ") + condition(*t.on, &sc);
            // The parentheses decide which tables are joined first, and with outer joins another
            // grouping can give other rows.
            return t.parenthesised ? u'(' + sql + u')' : sql;
        }
        Source src;
        if (t.kind == TableRef::Derived) {
            // The inner query gets the parent scope and not this one: a derived table may use
            // names of an enclosing statement but not those of its neighbours in the same FROM.
            Emitted e = query(*t.query, sc.parent);
            src.derived = true;
            src.cols = e.cols;
            src.starScope = e.starScope;
            src.ref = t.alias.toLower();
            src.refSql = ident(t.alias);
            sc.sources.push_back(src);
            return u'(' + e.sql + QStringLiteral(") AS ") + ident(t.alias);
        }
        // A name has one to three parts: table, owner.table or database.owner.table. The last part
        // is the table in each form.
        QString db, owner, name = t.name.last();
        if (t.name.size() == 2)
            owner = t.name[0];
        if (t.name.size() == 3) {
            db = t.name[0];
            owner = t.name[1];
        }
        // An empty owner passes, which allows the form with two dots between database and table.
        if (!owner.isEmpty() && owner.compare(u"dbo", Qt::CaseInsensitive) != 0)
            throw unsupported(QStringLiteral("esquema '%1' (só dbo)").arg(owner));
        QString tableSql;
        // Only a bare name can mean a CTE; with an owner or a database it means a real table, even
        // if a CTE has the same name.
        if (db.isEmpty() && owner.isEmpty()) {
            // Read from the end, so that of two CTEs with the same name the one declared last, or
            // further inside, is used.
            for (auto it = ctes_.rbegin(); it != ctes_.rend(); ++it) {
                if (it->ref == name.toLower()) {
                    // A copy, so the alias given to this use does not change the entry other uses
                    // will read.
                    src = *it;
                    break;
                }
            }
        }
        if (src.derived) {
            tableSql = ident(name);
        } else if (db.compare(u"Vandrelux_DW", Qt::CaseInsensitive) == 0) {
            // A schema on PostgreSQL and an attached database on SQLite. The catalog key keeps the
            // prefix, so a table of the same name in the main database is not confused with it.
            tableSql = (pg() ? QStringLiteral("vandrelux_dw.") : QStringLiteral("Vandrelux_DW.")) + ident(name);
            src.catalogName = QStringLiteral("Vandrelux_DW.") + name;
        } else if (db.isEmpty() || db.compare(u"Vandrelux", Qt::CaseInsensitive) == 0) {
            // main is SQLite's own name for the database that was opened. PostgreSQL gets the bare
            // table name, as the source's database name means nothing there.
            tableSql = (db.isEmpty() || pg() ? QString() : QStringLiteral("main.")) + ident(name);
            src.catalogName = name;
        } else {
            throw unsupported(QStringLiteral("banco de dados '%1' desconhecido").arg(db));
        }
        // An alias replaces the table name as qualifier, so after From A x the column must be
        // written x.col; A.col no longer finds this source.
        const QString refName = t.alias.isEmpty() ? name : t.alias;
        src.ref = refName.toLower();
        src.refSql = ident(refName);
        sc.sources.push_back(src);
        // A CTE needs no condition here: the tables in its body went through this same step when
        // the body was printed.
        if (!src.derived)
            if (const QString rows = filteredRows(src, name, tableSql); !rows.isEmpty())
                return u'(' + rows + QStringLiteral(") AS ") + src.refSql;
        return t.alias.isEmpty() ? tableSql : tableSql + QStringLiteral(" AS ") + ident(t.alias);
    }

    // The rows of a table the statement may see, when the caller keeps some from it: the table
    // becomes a sub-select of its own rows under the caller's condition, named as the statement
    // named it, so joins, aliases and outer joins read only those rows.
    QString filteredRows(const Source &table, const QString &name, const QString &tableSql)
    {
        // Two cases skip the condition: no filter was given, or a filter's own text is being
        // printed. Without the second test a condition that selects from its own table would be
        // expanded again without end.
        if (!rows_ || inRowFilter_)
            return {};
        const QString text = rows_(table.catalogName);
        if (text.isEmpty())
            return {};
        // The caller supplies just a condition, so it is completed to a statement the parser
        // accepts. Price > 0 is parsed as Select 1 Where Price > 0, and the WHERE part is taken
        // from the tree.
        rowFilters_.push_back(parseStatement(QStringLiteral("Select 1 Where ") + text));
        const Query &parsed = *rowFilters_.back();
        // A text that turns the statement into something other than a single select with a WHERE,
        // such as a UNION, is refused here.
        if (!parsed.select || !parsed.select->where)
            throw DialectError(QStringLiteral("Condição de linhas inválida para a tabela %1.").arg(name));
        // Without a parent the condition sees this one table and not the statement around it.
        Scope &own = newScope(nullptr);
        Source self = table;
        // The condition was written without knowing the statement's alias, so the table answers to
        // its own name inside the sub-select, whatever it is called outside.
        self.ref = name.toLower();
        self.refSql = ident(name);
        own.sources.push_back(self);
        // Clears the flag when the function ends, also when condition throws. A flag left set
        // would switch the filter off for the tables that follow.
        struct Inside {
            bool &flag;
            explicit Inside(bool &f) : flag(f) { flag = true; }
            ~Inside() { flag = false; }
        } inside(inRowFilter_);
        // Parameters in the condition join the same list as those of the statement, so the caller
        // finds them in the result and has to supply their values.
        const QString where = condition(*parsed.select->where, &own);
        return QStringLiteral("SELECT * FROM ") + tableSql + QStringLiteral(" WHERE ") + where;
    }

    // ---- names ---------------------------------------------------------------------------

    bool lookupIn(const Source &src, const QString &col, T &t, int &scale) const
    {
        // The catalog cannot tell a missing column from an untyped one: both are Unknown and count
        // as not found, and the search goes on to other sources. On a miss t and scale keep the
        // values they had.
        if (!src.derived) {
            const ColumnKind k = cat_.columnKind(src.catalogName, col);
            if (k == ColumnKind::Unknown)
                return false;
            t = fromKind(k);
            scale = t == T::Decimal ? cat_.decimalScale(src.catalogName, col) : -1;
            return true;
        }
        for (const OutCol &c : src.cols) {
            if (c.name.compare(col, Qt::CaseInsensitive) == 0) {
                t = c.t;
                scale = c.scale;
                return true;
            }
        }
        // The column may lie behind a '*'. The inner sources can themselves be derived, so this
        // goes down as many levels as the stars do.
        if (src.starScope)
            for (const Source &inner : src.starScope->sources)
                if (lookupIn(inner, col, t, scale))
                    return true;
        return false;
    }

    // Prints a column name and finds its kind. A name that nothing recognises is not an error: it
    // is printed as written with kind Unknown, and the operations that need a kind decide whether
    // to refuse it.
    Val column(const Expr &e, Scope *sc)
    {
        Val v;
        v.column = true;
        const QString col = e.parts.last();
        if (e.parts.size() == 1) {
            v.sql = ident(col);
            // From the innermost scope outwards, and in each one the aliases before the tables.
            // The printed text is the same in every case; the search settles kind, scale and the
            // alias flag.
            for (Scope *s = sc; s; s = s->parent) {
                if (s->aliases) {
                    for (const OutCol &c : *s->aliases) {
                        if (c.name.compare(col, Qt::CaseInsensitive) == 0) {
                            v.t = c.t;
                            v.scale = c.scale;
                            v.alias = true;
                            return v;
                        }
                    }
                }
                for (const Source &src : s->sources)
                    if (lookupIn(src, col, v.t, v.scale))
                        return v;
            }
            return v;
        }
        // The part just before the column is the qualifier; in a longer name such as db.dbo.t.col
        // that is t, and the parts before it are dropped.
        const QString q = e.parts[e.parts.size() - 2];
        if (sc) {
            // Prints the qualifier as FROM introduced it. A column the source does not know still
            // gets it, with its kind left Unknown.
            if (const Source *src = findSource(*sc, q)) {
                v.sql = src->refSql + u'.' + ident(col);
                lookupIn(*src, col, v.t, v.scale);
                return v;
            }
        }
        v.sql = ident(q) + u'.' + ident(col);
        return v;
    }

    // ---- typing helpers ------------------------------------------------------------------

    Val dateLiteral(const DateTimeParts &p, T t = T::DateTime) const
    {
        // Date and DateTime literals have the same printed form, and t just labels the result. On
        // SQLite a date is a plain text in the canonical form, so comparing two of them as texts
        // orders them by time.
        Val v;
        v.t = t;
        v.sql = pg() ? QStringLiteral("TIMESTAMP ") + quoteText(formatCanonical(p)) : quoteText(formatCanonical(p));
        return v;
    }

    // PostgreSQL has to settle a type for a $n, and the cast states it at each use. Dates become
    // timestamp because both date kinds are printed as timestamps here. SQLite takes the bound
    // value as it is. Kinds without an entry leave the text alone.
    QString castParam(const Val &v, T target) const
    {
        if (!pg())
            return v.sql;
        const char *type = nullptr;
        switch (target) {
        case T::Integer: type = "bigint"; break;
        case T::Decimal: case T::Float: type = "numeric"; break;
        case T::Text: type = "varchar"; break;
        case T::Date: case T::DateTime: type = "timestamp"; break;
        case T::Time: type = "time"; break;
        default: return v.sql;
        }
        return QStringLiteral("CAST(%1 AS %2)").arg(v.sql, QLatin1StringView(type));
    }

    // Gives a value the kind its context asks for, as the original's implicit conversions did.
    Val coerce(Val v, T target)
    {
        // A NULL stays as it is, since it fits into a value of another kind without conversion.
        if (v.t == target || v.t == T::Null || target == T::Unknown || target == T::Null)
            return v;
        // The first context that gives a parameter a kind fixes what is reported to the caller,
        // while the cast follows each use. Val is a copy, so a caller has to take the returned
        // value to get the cast.
        if (v.param) {
            const int i = params_.indexOf(v.paramName);
            if (i >= 0 && paramKinds_[i] == ColumnKind::Unknown)
                paramKinds_[i] = toKind(target);
            v.sql = castParam(v, target);
            v.t = target;
            return v;
        }
        const bool strLit = v.lit && v.lit->kind == EK::String;
        const bool numLit = v.lit && v.lit->kind == EK::Number;
        if (isDate(target)) {
            // A date literal is read now and printed in canonical form, so an impossible date
            // fails during translation and not when the statement runs.
            if (strLit) {
                DateTimeParts p;
                if (!parseDateText(v.lit->text, 0, p))
                    throw unsupported(QStringLiteral("data inválida '%1'").arg(v.lit->text), v.lit);
                return dateLiteral(p);
            }
            // A whole number used as a date counts days from the default DateTimeParts: 0 is that
            // day itself, and 2 adds 2 * 86400 seconds to it. Numbers with a fraction or an
            // exponent fall through to the error below.
            if (numLit && !v.lit->text.contains(u'.') && !v.lit->text.contains(u'e', Qt::CaseInsensitive)) {
                DateTimeParts zero;
                return dateLiteral(fromSeconds(toSeconds(zero) + v.lit->text.toLongLong() * 86400));
            }
            // The text is known only when the statement runs, so the conversion is left to the
            // database. timestamp(0) rounds to whole seconds.
            if (v.t == T::Text || v.t == T::Unknown) {
                Val r;
                r.t = T::DateTime;
                r.sql = pg() ? QStringLiteral("CAST(%1 AS timestamp(0))").arg(v.sql) : QStringLiteral("vx_todatetime(%1)").arg(v.sql);
                return r;
            }
            // A Date where a DateTime is wanted, or the reverse, needs no change, because the two
            // are stored alike.
            if (isDate(v.t))
                return v;
            throw unsupported(QStringLiteral("valor de outro tipo usado como data"), v.lit);
        }
        if (target == T::Time) {
            if (strLit) {
                DateTimeParts p;
                if (!parseDateText(v.lit->text, 0, p))
                    throw unsupported(QStringLiteral("hora inválida '%1'").arg(v.lit->text), v.lit);
                Val r;
                r.t = T::Time;
                r.sql = (pg() ? QStringLiteral("TIME ") : QString()) + quoteText(formatTime(p));
                return r;
            }
            // Values that are not text literals pass unchanged, so a caller cannot take it that
            // the result is a Time.
            return v;
        }
        if (isNum(target)) {
            if (strLit) {
                const QString text = v.lit->text.trimmed();
                if (!isNumericText(text))
                    throw unsupported(QStringLiteral("o texto '%1' não é um número e é comparado ou operado com um número").arg(v.lit->text), v.lit);
                Val r;
                // The minus sign is enclosed because Neg puts another one in front: -'-5' would
                // otherwise give --5, which starts a SQL comment.
                r.sql = text.startsWith(u'+') ? text.mid(1) : text;
                if (r.sql.startsWith(u'-'))
                    r.sql = u'(' + r.sql + u')';
                // The kind follows the digits and not the target: '10.5' against an integer column
                // becomes a Decimal, so its fraction is not lost.
                r.t = text.contains(u'e', Qt::CaseInsensitive) ? T::Float : (text.contains(u'.') ? T::Decimal : T::Integer);
                return r;
            }
            // An Unknown column is left out and printed as it is, while an Unknown expression is
            // converted together with the texts.
            if (v.t == T::Text || (v.t == T::Unknown && !v.column)) {
                Val r;
                r.t = T::Decimal;
                r.sql = pg() ? QStringLiteral("CAST(%1 AS numeric)").arg(v.sql) : QStringLiteral("vx_tonum(%1)").arg(v.sql);
                return r;
            }
            // A number keeps its own kind. Asking for Decimal on an Integer gives the Integer
            // back, which callers such as addDays must allow for.
            return v;
        }
        if (target == T::Text) {
            // Uses the digits as written in the source, so 1.50 becomes '1.50' and keeps its last
            // zero.
            if (numLit) {
                Val r;
                r.t = T::Text;
                r.sql = quoteText(v.lit->text);
                return r;
            }
            if (isNum(v.t)) {
                Val r;
                r.t = T::Text;
                r.sql = numberText(v);
                return r;
            }
            if (isDate(v.t))
                throw unsupported(QStringLiteral("data convertida em texto sem estilo (use Convert(varchar, data, estilo))"));
            return v;
        }
        return v;
    }

    // Text of a number that is not a literal. Where the scale of an exact decimal is known it goes
    // along to vx_dtext; without it the canonical text is used.
    QString numberText(const Val &v) const
    {
        if (exactDecimal(v.t))
            return v.scale >= 0 ? QStringLiteral("vx_dtext(%1, %2)").arg(v.sql, QString::number(v.scale)) : QStringLiteral("vx_dec(%1)").arg(v.sql);
        return pg() ? QStringLiteral("CAST(%1 AS varchar)").arg(v.sql) : QStringLiteral("CAST(%1 AS TEXT)").arg(v.sql);
    }

    // Text form of a value for joining and for text functions. Unlike coerce it also casts an
    // Unknown on PostgreSQL, which picks functions and operators by type; SQLite's text operations
    // convert their operands themselves.
    QString asText(const Val &v)
    {
        if (v.t == T::Text || v.t == T::Null)
            return v.sql;
        if (v.param)
            return castParam(v, T::Text);
        if (v.t == T::Unknown)
            return pg() ? QStringLiteral("CAST(%1 AS varchar)").arg(v.sql) : v.sql;
        return coerce(v, T::Text).sql;
    }

    // Makes two operands comparable by changing the weaker one. The order of the branches is the
    // precedence: date, time, number, text. Against a date column '20240131' becomes a date
    // literal, and against a number '10' becomes 10. Two values of the same family are left alone.
    void harmonize(Val &a, Val &b)
    {
        if (isDate(a.t) && !isDate(b.t))
            b = coerce(b, T::DateTime);
        else if (isDate(b.t) && !isDate(a.t))
            a = coerce(a, T::DateTime);
        else if (a.t == T::Time && b.t != T::Time)
            b = coerce(b, T::Time);
        else if (b.t == T::Time && a.t != T::Time)
            a = coerce(a, T::Time);
        else if (isNum(a.t) && !isNum(b.t))
            b = coerce(b, a.t == T::Span ? T::Float : a.t);
        else if (isNum(b.t) && !isNum(a.t))
            a = coerce(a, b.t == T::Span ? T::Float : b.t);
        else if (a.t == T::Text && b.param)
            b = coerce(b, T::Text);
        else if (b.t == T::Text && a.param)
            a = coerce(a, T::Text);
    }

    // An explicit collation on the left wins over one on the right. Passing the same value twice
    // asks for its own collation or the default.
    QString collationOf(const Val &a, const Val &b) const
    {
        if (!a.collation.isEmpty())
            return a.collation;
        if (!b.collation.isEmpty())
            return b.collation;
        return ciCollation();
    }

    // A text operand of a comparison: under the case-insensitive collation and, on PostgreSQL,
    // without trailing blanks (the original ignored them; stored texts are right-trimmed).
    QString textOperand(const Val &v, const QString &coll) const
    {
        if (v.t != T::Text)
            return v.sql;
        // Starts from the text without its explicit collation, since coll is added below and two
        // COLLATE clauses must not pile up.
        QString s = v.collation.isEmpty() ? v.sql : v.bare;
        if (pg() && !v.column) {
            if (v.lit && v.lit->kind == EK::String)
                s = quoteText(rtrimmed(v.lit->text));
            else
                s = QStringLiteral("rtrim(%1)").arg(s);
        }
        // COLLATE binds tighter than the operators, so a composed text is enclosed to have the
        // collation apply to the whole of it.
        if (!(v.column || v.lit))
            s = u'(' + s + u')';
        return s + QStringLiteral(" COLLATE ") + coll;
    }

    // ---- expressions ---------------------------------------------------------------------

    Val boolVal(const QString &sql) const
    {
        Val v;
        v.sql = sql;
        v.t = T::Bool;
        return v;
    }

    // Dispatches on the node kind and returns the printed text with its kind. It has side effects:
    // new parameters are recorded and sub-selects open scopes, so children are best printed once
    // and the Val reused.
    Val expr(const Expr &e, Scope *sc)
    {
        switch (e.kind) {
        case EK::Null: {
            Val v;
            v.sql = QStringLiteral("NULL");
            v.t = T::Null;
            return v;
        }
        case EK::Number: {
            Val v;
            v.sql = e.text;
            v.lit = &e;
            // The kind of a number comes from its spelling: 1e3 is a Float, 10 an Integer and 2.50
            // a Decimal. For 2.50 the scale is 4 characters minus index 1 minus 1, which is 2.
            if (e.text.contains(u'e', Qt::CaseInsensitive)) {
                v.t = T::Float;
            } else if (e.text.contains(u'.')) {
                v.t = T::Decimal;
                v.scale = int(e.text.size() - e.text.indexOf(u'.') - 1);
            } else {
                v.t = T::Integer;
            }
            return v;
        }
        case EK::String: {
            Val v;
            v.sql = quoteText(e.text);
            v.lit = &e;
            v.t = T::Text;
            return v;
        }
        case EK::Param: {
            Val v;
            v.param = true;
            v.paramName = e.text;
            int i = -1;
            // Names that differ just in case are one parameter and share a slot.
            for (int k = 0; k < params_.size(); ++k)
                if (params_[k].compare(e.text, Qt::CaseInsensitive) == 0)
                    i = k;
            if (i < 0) {
                params_ << e.text;
                paramKinds_ << ColumnKind::Unknown;
                i = int(params_.size() - 1);
            }
            // Takes the spelling that is in the list, so that the exact search in coerce succeeds.
            v.paramName = params_[i];
            v.sql = pg() ? u'$' + QString::number(i + 1) : u':' + e.text;
            return v;
        }
        case EK::Column:
            return column(e, sc);
        case EK::Star:
            throw unsupported(QStringLiteral("'*' fora da lista de colunas"), &e);
        case EK::Neg: {
            Val a = expr(*e.args[0], sc);
            // A text after a minus sign is read as a number. Other kinds are coerced to
            // themselves, which changes nothing.
            a = coerce(a, isNum(a.t) ? a.t : (a.t == T::Text ? T::Decimal : a.t));
            Val v;
            v.t = a.t;
            v.scale = a.scale;
            v.sql = exactDecimal(a.t) ? QStringLiteral("vx_dneg(%1)").arg(a.sql) : QStringLiteral("(-%1)").arg(a.sql);
            return v;
        }
        case EK::Binary:
            return binary(e, sc);
        case EK::Not:
            return boolVal(QStringLiteral("(NOT %1)").arg(condition(*e.args[0], sc)));
        case EK::And:
        case EK::Or:
            // The tree has already settled the precedence, and the parentheses keep it in the
            // text. Passing the parts to arg() in one call matters here and elsewhere: they are
            // filled in at one go, while chained calls would also replace a %2 that occurs inside
            // a printed literal.
            return boolVal(QStringLiteral("(%1 %2 %3)").arg(condition(*e.args[0], sc),
                                                          e.kind == EK::And ? QStringLiteral("AND") : QStringLiteral("OR"),
                                                          condition(*e.args[1], sc)));
        case EK::Compare: {
            Val a = expr(*e.args[0], sc), b = expr(*e.args[1], sc);
            // Has to come before the tests below, because it can change the kind of either side.
            harmonize(a, b);
            if (a.t == T::Bool || b.t == T::Bool)
                throw unsupported(QStringLiteral("comparação entre condições"), &e);
            // The collation is put on the left side, from which SQLite takes it for the whole
            // comparison. On SQLite a decimal price = 10 becomes (vx_dec(price) COLLATE VX_DEC =
            // vx_dec(10)).
            if (decimalComparison({&a, &b}))
                return boolVal(QStringLiteral("(%1 %2 vx_dec(%3))").arg(decimalKey(a.sql), e.text, b.sql));
            // Both sides get the same collation, because PostgreSQL refuses a comparison between
            // two different explicit ones.
            const QString coll = collationOf(a, b);
            return boolVal(QStringLiteral("(%1 %2 %3)").arg(textOperand(a, coll), e.text, textOperand(b, coll)));
        }
        case EK::Between: {
            Val a = expr(*e.args[0], sc), lo = expr(*e.args[1], sc), hi = expr(*e.args[2], sc);
            // The first call may give a its kind, for instance when a is a parameter and lo a
            // number; the upper bound is then matched against the typed a.
            harmonize(a, lo);
            harmonize(a, hi);
            if (decimalComparison({&a, &lo, &hi}))
                return boolVal(QStringLiteral("(%1 %2BETWEEN vx_dec(%3) AND vx_dec(%4))")
                                   .arg(decimalKey(a.sql), e.negated ? QStringLiteral("NOT ") : QString(), lo.sql, hi.sql));
            const QString coll = collationOf(a, lo);
            return boolVal(QStringLiteral("(%1 %2BETWEEN %3 AND %4)")
                               .arg(textOperand(a, coll), e.negated ? QStringLiteral("NOT ") : QString(),
                                    textOperand(lo, coll), textOperand(hi, coll)));
        }
        case EK::InList: {
            // args[0] is the value tested and the rest is the list. An item with a known kind can
            // type the value, and the items after it are then fitted to that.
            Val a = expr(*e.args[0], sc);
            QStringList items;
            std::vector<Val> vals;
            for (size_t i = 1; i < e.args.size(); ++i) {
                Val b = expr(*e.args[i], sc);
                harmonize(a, b);
                vals.push_back(b);
            }
            // Decimal keys are used when the tested value is a Decimal and no item is a Float or a
            // Span, so the whole list is compared in one way.
            bool decimal = decimalComparison({&a});
            for (const Val &b : vals)
                decimal = decimal && decimalComparison({&b, &a});
            if (decimal) {
                for (const Val &b : vals)
                    items << QStringLiteral("vx_dec(%1)").arg(b.sql);
                return boolVal(QStringLiteral("(%1 %2IN (%3))")
                                   .arg(decimalKey(a.sql), e.negated ? QStringLiteral("NOT ") : QString(), items.join(QStringLiteral(", "))));
            }
            // Reads the first item, so the list must not be empty.
            const QString coll = collationOf(a, vals.front());
            for (const Val &b : vals)
                items << (a.t == T::Text && b.t == T::Text ? textOperand(b, coll) : b.sql);
            return boolVal(QStringLiteral("(%1 %2IN (%3))")
                               .arg(textOperand(a, coll), e.negated ? QStringLiteral("NOT ") : QString(),
                                    items.join(QStringLiteral(", "))));
        }
        case EK::InQuery: {
            Val a = expr(*e.args[0], sc);
            // Prints the sub-select with this scope as its parent, which lets it refer to the
            // outer tables.
            Emitted q = query(*e.query, sc);
            // A '*' contributes nothing to cols, so its columns are not counted by this test.
            if (q.cols.size() > 1)
                throw unsupported(QStringLiteral("sub-select com mais de uma coluna em IN"), &e);
            // The texts of a sub-select cannot be checked beforehand as literals are, so the mix
            // is refused.
            if (!q.cols.empty() && q.cols[0].t == T::Text && a.t != T::Text && a.t != T::Unknown && a.t != T::Null)
                throw unsupported(QStringLiteral("IN compara um valor não textual com um sub-select de textos"), &e);
            const bool decimal = !q.cols.empty() && decimalComparison({&a}) && q.cols[0].t != T::Float;
            return boolVal(QStringLiteral("(%1 %2IN (%3))")
                               .arg(decimal ? decimalKey(a.sql) : textOperand(a, collationOf(a, a)),
                                    e.negated ? QStringLiteral("NOT ") : QString(), q.sql));
        }
        case EK::Like: {
            Val a = expr(*e.args[0], sc), p = expr(*e.args[1], sc);
            // LIKE becomes a call to vx_like, which is given plain texts. A COLLATE that names the
            // default collation can thus be dropped, while one that asks for another way of
            // matching is refused.
            if (!a.collation.isEmpty() || !p.collation.isEmpty()) {
                if (collationOf(a, p) != ciCollation())
                    throw unsupported(QStringLiteral("LIKE com collation explícita"), &e);
                if (!a.collation.isEmpty())
                    a.sql = a.bare;
                if (!p.collation.isEmpty())
                    p.sql = p.bare;
            }
            QString args = asText(a) + QStringLiteral(", ") + asText(p);
            // The optional third argument is the ESCAPE character.
            if (e.args.size() > 2)
                args += QStringLiteral(", ") + asText(expr(*e.args[2], sc));
            return boolVal(QStringLiteral("(%1vx_like(%2))").arg(e.negated ? QStringLiteral("NOT ") : QString(), args));
        }
        case EK::IsNull: {
            // The operand needs no conversion here, so an untyped parameter stays untyped.
            Val a = expr(*e.args[0], sc);
            return boolVal(QStringLiteral("(%1 IS %2NULL)").arg(a.sql, e.negated ? QStringLiteral("NOT ") : QString()));
        }
        case EK::Exists: {
            Emitted q = query(*e.query, sc);
            return boolVal(QStringLiteral("EXISTS (%1)").arg(q.sql));
        }
        case EK::Subquery: {
            Emitted q = query(*e.query, sc);
            // A list with a '*' is let through, since its columns are not known. If cols is empty
            // the value stays Unknown.
            if (q.cols.size() != 1 && !q.starScope)
                throw unsupported(QStringLiteral("sub-select de valor com mais de uma coluna"), &e);
            Val v;
            v.sql = u'(' + q.sql + u')';
            if (!q.cols.empty()) {
                v.t = q.cols[0].t;
                v.scale = q.cols[0].scale;
            }
            return v;
        }
        case EK::Func:
            return function(e, sc);
        case EK::Case:
            return caseExpr(e, sc);
        case EK::Cast:
            // Cast and Convert share one path; -1 stands for no style.
            return convert(e.type, expr(*e.args[0], sc), -1, &e);
        case EK::Convert: {
            int style = -1;
            if (e.args.size() > 1) {
                // The style selects a pattern while the statement is being printed, so it has to
                // be a literal.
                if (e.args[1]->kind != EK::Number)
                    throw unsupported(QStringLiteral("estilo de Convert que não é um número"), &e);
                style = e.args[1]->text.toInt();
            }
            return convert(e.type, expr(*e.args[0], sc), style, &e);
        }
        case EK::Collate: {
            Val v = expr(*e.args[0], sc);
            const QString name = e.text.toUpper();
            QString coll;
            // The collation is recognised by the suffixes in its name; the language part in front
            // is ignored. Latin1_General_CI_AS gives the case-insensitive collation, and a
            // case-sensitive or binary name gives comparison by bytes.
            if (name.contains(QStringLiteral("_CI_AI")))
                coll = pg() ? QStringLiteral("vx_ci_ai") : QStringLiteral("VX_CI_AI");
            else if (name.contains(QStringLiteral("_CI_AS")) || name.endsWith(QStringLiteral("_CI")))
                coll = ciCollation();
            else if (name.contains(QStringLiteral("_CS_")) || name.endsWith(QStringLiteral("_BIN")) || name.endsWith(QStringLiteral("_BIN2")))
                coll = pg() ? QStringLiteral("\"C\"") : QStringLiteral("BINARY");
            else
                throw unsupported(QStringLiteral("collation '%1'").arg(e.text), &e);
            // With one COLLATE inside another, the outer replaces the inner: the text is taken
            // from bare, without the earlier clause.
            v.bare = v.collation.isEmpty() ? v.sql : v.bare;
            v.collation = coll;
            v.sql = u'(' + v.bare + QStringLiteral(") COLLATE ") + coll;
            return v;
        }
        case EK::Now: {
            Val v;
            v.t = T::DateTime;
            v.sql = QStringLiteral("vx_getdate()");
            return v;
        }
        }
        throw unsupported(QStringLiteral("expressão"), &e);
    }

    // Moves a date by a number of days, which may have a fraction. The number is enclosed so that
    // the sign covers a whole expression: d - (a + b) calls vx_adddays(d, -((a + b))) on SQLite.
    // The result is a DateTime even when d is a Date.
    Val addDays(const Val &d, const Val &n, bool subtract)
    {
        Val num = coerce(n, T::Decimal);
        Val v;
        v.t = T::DateTime;
        if (pg())
            v.sql = QStringLiteral("(CAST(%1 AS timestamp) %2 (%3) * interval '1 day')").arg(d.sql, subtract ? QStringLiteral("-") : QStringLiteral("+"), num.sql);
        else
            v.sql = QStringLiteral("vx_adddays(%1, %2(%3))").arg(d.sql, subtract ? QStringLiteral("-") : QString(), num.sql);
        return v;
    }

    // Float or Span wins over Decimal, and Decimal over Integer. A Decimal also wins over an
    // Unknown, and an Integer beside an Unknown gives Integer; with no number on either side the
    // answer is Unknown.
    static T wider(T a, T b)
    {
        if (a == T::Float || b == T::Float || a == T::Span || b == T::Span)
            return T::Float;
        if (a == T::Decimal || b == T::Decimal)
            return T::Decimal;
        if (a == T::Integer && b == T::Integer)
            return T::Integer;
        return isNum(a) ? (isNum(b) ? a : a) : (isNum(b) ? b : T::Unknown);
    }

    // Prints an arithmetic operator. The order of the tests matters: dates come first, then
    // joining texts, then NULL, and what is left is arithmetic, where texts and parameters take
    // their kind from the other side.
    Val binary(const Expr &e, Scope *sc)
    {
        Val a = expr(*e.args[0], sc), b = expr(*e.args[1], sc);
        const QChar op = e.text[0];
        if (a.t == T::Bool || b.t == T::Bool)
            throw unsupported(QStringLiteral("condição usada em operação '%1'").arg(op), &e);
        if (a.t == T::Null && b.t == T::Null) {
            Val v;
            v.sql = QStringLiteral("NULL");
            v.t = T::Null;
            return v;
        }
        if (op == u'+' || op == u'-') {
            // A date difference may be combined with a number; with a text, a parameter or an
            // unknown value it is refused.
            if ((a.t == T::Span || b.t == T::Span) && !(isNum(a.t) && isNum(b.t)))
                throw unsupported(QStringLiteral("diferença de datas fora de Convert/Cast para número"), &e);
            if (isDate(a.t) && isDate(b.t)) {
                if (op == u'+')
                    throw unsupported(QStringLiteral("soma de duas datas"), &e);
                Val v;
                v.t = T::Span;
                // Gives days with a fraction on both targets: 36 hours are 129600 seconds, and
                // divided by 86400 that is 1.5.
                v.sql = pg() ? QStringLiteral("(extract(epoch from CAST(%1 AS timestamp) - CAST(%2 AS timestamp)) / 86400)").arg(a.sql, b.sql)
                             : QStringLiteral("(julianday(%1) - julianday(%2))").arg(a.sql, b.sql);
                return v;
            }
            // An Unknown operand is taken as a number of days, which covers parameters.
            if (isDate(a.t) && !isDate(b.t) && b.t != T::Text)
                return addDays(a, b, op == u'-');
            // Number plus date is the same as date plus number, so the operands are swapped.
            // Subtracting a date from a number has no such form and falls to the error below.
            if (isDate(b.t) && op == u'+' && (isNum(a.t) || a.t == T::Null || a.param))
                return addDays(b, a, false);
            if (isDate(a.t) || isDate(b.t))
                throw unsupported(QStringLiteral("data operada com texto"), &e);
        }
        // '+' joins texts unless one side is a number: 'a' + 'b' is joined, while '5' + 1 goes on
        // to arithmetic and gives 6. As with '+', a NULL operand makes the result of || NULL.
        if (op == u'+' && (a.t == T::Text || b.t == T::Text) && !isNum(a.t) && !isNum(b.t)) {
            Val v;
            v.t = T::Text;
            v.sql = QStringLiteral("(%1 || %2)").arg(asText(a), asText(b));
            return v;
        }
        // The two readings need different SQL, so with no hint from either side nothing is
        // guessed. A literal on one side would have settled it.
        if (a.t == T::Unknown && b.t == T::Unknown && !a.lit && !b.lit && op == u'+')
            throw unsupported(QStringLiteral("não é possível saber se '+' soma números ou junta textos (colunas sem tipo conhecido)"), &e);
        if (a.t == T::Null || b.t == T::Null) { // NULL gives NULL whatever the operator
            Val v;
            v.sql = QStringLiteral("NULL");
            // The result keeps the other side's kind, so that an enclosing CASE or UNION can still
            // be typed from it.
            v.t = a.t == T::Null ? b.t : a.t;
            return v;
        }
        // Arithmetic: a text operand is read as a number, failing when it is none.
        if (a.t == T::Text || (a.t == T::Unknown && a.lit))
            a = coerce(a, isNum(b.t) ? b.t : T::Decimal);
        // The text takes the other side's kind as target, or Decimal when that side gives none.
        if (b.t == T::Text || (b.t == T::Unknown && b.lit))
            b = coerce(b, isNum(a.t) ? a.t : T::Decimal);
        // A parameter takes the kind of the number beside it. With two untyped operands both stay
        // as they are.
        if (a.param && isNum(b.t))
            a = coerce(a, b.t);
        if (b.param && isNum(a.t))
            b = coerce(b, a.t);
        if (!(isNum(a.t) || a.t == T::Unknown) || !(isNum(b.t) || b.t == T::Unknown))
            throw unsupported(QStringLiteral("operação '%1' entre valores não numéricos").arg(op), &e);
        Val v;
        v.t = wider(a.t, b.t);
        if (op == u'/') {
            // PostgreSQL picks the division from the operand types. SQLite gets a mode: 1 for two
            // integers, 3 when a Float is involved, 2 when a kind is unknown, 0 for decimals. So 7
            // / 2 is vx_div(7, 2, 1) and 7 / 2.0 is vx_div(7, 2.0, 0).
            if (pg()) {
                v.sql = QStringLiteral("(%1 / %2)").arg(a.sql, b.sql);
            } else {
                // Integral only between integers; decimals stored as whole numbers keep their fraction.
                const int mode = (a.t == T::Integer && b.t == T::Integer) ? 1
                                 : v.t == T::Float                        ? 3
                                 : ((a.t == T::Unknown || b.t == T::Unknown) ? 2 : 0);
                v.sql = QStringLiteral("vx_div(%1, %2, %3)").arg(a.sql, b.sql, QString::number(mode));
            }
        } else if (op == u'%') {
            // The lone % between the two markers is not followed by a digit, so arg() leaves it in
            // the text as the operator.
            v.sql = pg() ? QStringLiteral("(%1 % %2)").arg(a.sql, b.sql) : QStringLiteral("vx_mod(%1, %2)").arg(a.sql, b.sql);
        } else if (exactDecimal(v.t)) {
            // v.t is the widened kind, so an integer operand goes through here too when the other
            // is a decimal: price + 1 becomes vx_dadd(price, 1).
            const char *fn = op == u'+' ? "vx_dadd" : (op == u'-' ? "vx_dsub" : "vx_dmul");
            v.sql = QStringLiteral("%1(%2, %3)").arg(QLatin1StringView(fn), a.sql, b.sql);
        } else {
            v.sql = QStringLiteral("(%1 %2 %3)").arg(a.sql, QString(op), b.sql);
        }
        // A sum has as many decimals as its longer operand: 1.5 + 2.25 has scale 2. Division
        // leaves the scale unknown.
        if (v.t == T::Decimal && op != u'/' && op != u'*')
            v.scale = std::max(a.scale, b.scale);
        // Scales add up in a product: 1.5 * 2.25 has 3 decimals. An integer carries -1, so price *
        // 2 has an unknown scale and numberText prints it as canonical text.
        if (v.t == T::Decimal && op == u'*' && a.scale >= 0 && b.scale >= 0)
            v.scale = a.scale + b.scale;
        return v;
    }

    // Prints both forms of CASE. The arguments lie flat in e.args: the operand if there is one,
    // then pairs of WHEN and THEN, then the ELSE if there is one. The operand is put into the text
    // last, because the WHEN values may still give it a kind.
    Val caseExpr(const Expr &e, Scope *sc)
    {
        size_t i = 0;
        Val operand;
        QString sql = QStringLiteral("CASE");
        if (e.hasOperand) {
            operand = expr(*e.args[0], sc);
            i = 1;
        }
        // End of the pairs, leaving out a final ELSE.
        const size_t pairsEnd = e.hasElse ? e.args.size() - 1 : e.args.size();
        std::vector<QString> whens;
        std::vector<Val> results;
        for (; i + 1 < pairsEnd + 1 && i < pairsEnd; i += 2) {
            if (e.hasOperand) {
                // Works on a copy so that both can be fitted to each other; the copy is stored
                // back below, and a parameter typed by the first WHEN stays typed for the next.
                Val op = operand, w = expr(*e.args[i], sc);
                harmonize(op, w);
                // Each WHEN compares as '=' does: texts under the collation, decimals by value.
                if (decimalComparison({&op, &w}))
                    whens.push_back(QStringLiteral("vx_dec(%1)").arg(w.sql));
                else if (op.t == T::Text && w.t == T::Text)
                    whens.push_back(textOperand(w, collationOf(operand, w)));
                else
                    whens.push_back(w.sql);
                operand = op;
            } else {
                whens.push_back(condition(*e.args[i], sc));
            }
            results.push_back(expr(*e.args[i + 1], sc));
        }
        if (e.hasElse)
            results.push_back(expr(*e.args.back(), sc));
        // Finds the common kind of the results. NULLs do not count and numbers widen: NULL, 1 and
        // 2.5 give Null, then Integer, then Decimal. For other mixtures the first kind stays.
        T kind = T::Null;
        int scale = -1;
        for (const Val &r : results) {
            if (r.t == T::Bool)
                throw unsupported(QStringLiteral("condição como resultado de CASE"), &e);
            if (kind == T::Null || (kind == T::Unknown && r.t != T::Null))
                kind = r.t;
            else if (isNum(kind) && isNum(r.t))
                kind = wider(kind, r.t);
            scale = std::max(scale, r.scale);
        }
        // The result has one kind: a numeric CASE reads its text literals as numbers.
        for (Val &r : results)
            if (r.lit && r.t != kind && kind != T::Unknown && kind != T::Null)
                r = coerce(r, kind);
        // The operand gets the collation or the decimal key here, to match what was given to the
        // WHEN values above.
        if (e.hasOperand) {
            if (exactDecimal(operand.t))
                sql += u' ' + decimalKey(operand.sql);
            else if (operand.t == T::Text)
                sql += u' ' + textOperand(operand, collationOf(operand, operand));
            else
                sql += u' ' + operand.sql;
        }
        // whens and results share their index; the ELSE is the extra last entry of results, so the
        // loop does not reach it.
        for (size_t k = 0; k < whens.size(); ++k)
            sql += QStringLiteral(" WHEN %1 THEN %2").arg(whens[k], results[k].sql);
        if (e.hasElse)
            sql += QStringLiteral(" ELSE ") + results.back().sql;
        sql += QStringLiteral(" END");
        Val v;
        v.sql = sql;
        v.t = kind;
        v.scale = scale;
        return v;
    }

    // The date part is written as a bare word, which the parser delivers as a column of one part:
    // day in DateDiff(day, a, b). It must therefore not go through expr. A quoted word is accepted
    // too.
    QString datePartArg(const Expr &a)
    {
        QString word;
        if (a.kind == EK::Column && a.parts.size() == 1)
            word = a.parts[0];
        else if (a.kind == EK::String)
            word = a.text;
        const QString part = canonicalDatePart(word);
        if (part.isEmpty())
            throw unsupported(QStringLiteral("parte de data '%1'").arg(word), &a);
        return part;
    }

    // The star is refused here as well, so Len(*) fails; count handles its own star before it
    // calls this.
    void arity(const Expr &e, size_t lo, size_t hi)
    {
        if (e.args.size() < lo || e.args.size() > hi || e.star)
            throw unsupported(QStringLiteral("número de argumentos de %1()").arg(e.text), &e);
    }

    // Returns the window clause with a leading blank, or nothing when there is none, so callers
    // can append it as it is. With neither part given it prints OVER (), which takes all rows as
    // one window.
    QString over(const Expr &e, Scope *sc)
    {
        if (!e.hasOver)
            return {};
        QStringList parts;
        if (!e.partitionBy.empty()) {
            QStringList p;
            for (const auto &x : e.partitionBy)
                p << expr(*x, sc).sql;
            parts << QStringLiteral("PARTITION BY ") + p.join(QStringLiteral(", "));
        }
        if (!e.overOrder.empty()) {
            QStringList o;
            for (const auto &x : e.overOrder)
                o << orderTerm(expr(*x.expr, sc).sql, x.desc);
            parts << QStringLiteral("ORDER BY ") + o.join(QStringLiteral(", "));
        }
        return QStringLiteral(" OVER (") + parts.join(u' ') + u')';
    }

    // Names are compared in lower case, so the tree has to deliver them that way. A function that
    // is not handled here is refused at the end, which makes it fail during translation and not in
    // the database.
    Val function(const Expr &e, Scope *sc)
    {
        const QString &f = e.text;
        Val v;
        // Prints the argument at each call, so the branches call it once per argument and keep the
        // result.
        auto arg = [&](size_t i) { return expr(*e.args[i], sc); };
        const bool aggregate = f == u"count" || f == u"sum" || f == u"avg" || f == u"min" || f == u"max";
        if (e.hasOver && !aggregate && f != u"dense_rank" && f != u"rank" && f != u"row_number")
            throw unsupported(QStringLiteral("OVER em %1()").arg(f), &e);
        if (e.distinct && !aggregate)
            throw unsupported(QStringLiteral("DISTINCT em %1()").arg(f), &e);
        if (aggregate) {
            const QString distinct = e.distinct ? QStringLiteral("DISTINCT ") : QString();
            if (f == u"count") {
                if (e.star) {
                    v.sql = QStringLiteral("count(*)");
                } else {
                    arity(e, 1, 1);
                    v.sql = QStringLiteral("count(%1%2)").arg(distinct, arg(0).sql);
                }
                v.sql += over(e, sc);
                v.t = T::Integer;
                return v;
            }
            arity(e, 1, 1);
            Val a = arg(0);
            // Sum and Avg need a number: texts are read as numbers, and dates or conditions are
            // refused. Min and Max accept other kinds as well.
            if (f != u"min" && f != u"max") {
                if (a.lit || a.t == T::Text)
                    a = coerce(a, T::Decimal);
                if (!isNum(a.t) && a.t != T::Unknown && a.t != T::Null)
                    throw unsupported(QStringLiteral("%1() de valor não numérico").arg(f), &e);
            }
            v.t = a.t;
            v.scale = a.scale;
            QString fn = f, argument = a.sql;
            // The smallest and largest are picked by the same key as in ORDER BY, so a computed
            // text ignores case and a computed decimal goes by value.
            if (f == u"min" || f == u"max")
                argument = keyed(a);
            else if (exactDecimal(a.t)) {
                // The exact functions replace sum and avg on SQLite. For DISTINCT the argument is
                // made canonical first, so that 1.5 and 1.50 count as one value.
                fn = f == u"sum" ? QStringLiteral("vx_dsum") : QStringLiteral("vx_davg");
                if (e.distinct)
                    argument = QStringLiteral("vx_dec(%1)").arg(a.sql);
            }
            v.sql = QStringLiteral("%1(%2%3)").arg(fn, distinct, argument) + over(e, sc);
            // The average of 1 and 2 is 1.5 and comes out as 1. The cast goes around the whole
            // call, including its OVER clause. SQLite's CAST drops the fraction itself;
            // PostgreSQL's would round, hence trunc.
            if (f == u"avg" && a.t == T::Integer) // the original's average of integers is an integer
                v.sql = pg() ? QStringLiteral("CAST(trunc(%1) AS bigint)").arg(v.sql) : QStringLiteral("CAST(%1 AS INTEGER)").arg(v.sql);
            return v;
        }
        if (f == u"dense_rank" || f == u"rank" || f == u"row_number") {
            arity(e, 0, 0);
            if (!e.hasOver)
                throw unsupported(QStringLiteral("%1() sem OVER").arg(f), &e);
            v.t = T::Integer;
            v.sql = f + QStringLiteral("()") + over(e, sc);
            return v;
        }
        if (f == u"isnull") {
            arity(e, 2, 2);
            Val a = arg(0), b = arg(1);
            // The result has the first argument's kind: IsNull(text, 0) is the text '0'.
            if (a.t != T::Unknown && a.t != T::Null)
                b = coerce(b, a.t);
            else if (a.param && b.t != T::Unknown)
                a = coerce(a, b.t);
            v.t = (a.t == T::Null || a.t == T::Unknown) ? b.t : a.t;
            v.scale = std::max(a.scale, b.scale);
            v.sql = QStringLiteral("COALESCE(%1, %2)").arg(a.sql, b.sql);
            return v;
        }
        if (f == u"coalesce") {
            // There is no upper limit to the arguments; arity is called just to raise the usual
            // error when there are too few.
            if (e.args.size() < 2)
                arity(e, 2, 2);
            std::vector<Val> vals;
            T kind = T::Null;
            for (size_t i = 0; i < e.args.size(); ++i) {
                vals.push_back(arg(i));
                // The kind comes from the first argument that is not a literal or NULL. In
                // Coalesce('0', price) the price decides, and '0' is then read as a number.
                if ((kind == T::Null || kind == T::Unknown) && vals.back().t != T::Null && !vals.back().lit)
                    kind = vals.back().t;
            }
            // With nothing but literals and NULLs the first argument decides.
            if (kind == T::Null)
                kind = vals.front().t;
            QStringList s;
            for (Val &x : vals)
                s << coerce(x, kind).sql;
            v.t = kind;
            v.sql = QStringLiteral("COALESCE(%1)").arg(s.join(QStringLiteral(", ")));
            return v;
        }
        // The first argument is returned as it was, not in canonical form. In the decimal case its
        // text is printed twice, once for the comparison and once as the result.
        if (f == u"nullif") {
            arity(e, 2, 2);
            Val a = arg(0), b = arg(1);
            harmonize(a, b);
            v.t = a.t;
            v.scale = a.scale;
            // Decimals compare by value: a stored 0.00 equals the literal 0.
            if (decimalComparison({&a, &b}))
                v.sql = QStringLiteral("CASE WHEN %1 = vx_dec(%2) THEN NULL ELSE %3 END").arg(decimalKey(a.sql), b.sql, a.sql);
            else
                v.sql = QStringLiteral("NULLIF(%1, %2)").arg(a.sql, b.sql);
            return v;
        }
        if (f == u"substring") {
            arity(e, 3, 3);
            const QString s = asText(arg(0));
            // Start and length are coerced so that a quoted number is accepted and a parameter is
            // reported as an integer.
            const Val from = coerce(arg(1), T::Integer), len = coerce(arg(2), T::Integer);
            v.t = T::Text;
            v.sql = pg() ? QStringLiteral("substring(%1, %2, %3)").arg(s, from.sql, len.sql)
                         : QStringLiteral("vx_substring(%1, %2, %3)").arg(s, from.sql, len.sql);
            return v;
        }
        if (f == u"left" || f == u"right") {
            arity(e, 2, 2);
            const QString s = asText(arg(0));
            const Val n = coerce(arg(1), T::Integer);
            v.t = T::Text;
            // SQLite has no left() or right(). The first is a substr from position 1; the second
            // cannot be a substr with a negative start, as a length of 0 would then return the
            // whole text.
            if (pg())
                v.sql = QStringLiteral("%1(%2, %3)").arg(f, s, n.sql);
            else if (f == u"left")
                v.sql = QStringLiteral("substr(%1, 1, %2)").arg(s, n.sql);
            else
                v.sql = QStringLiteral("vx_right(%1, %2)").arg(s, n.sql);
            return v;
        }
        if (f == u"len") {
            arity(e, 1, 1);
            v.t = T::Integer;
            // Trailing blanks do not count: the length of 'ab  ' is 2.
            v.sql = QStringLiteral("length(rtrim(%1))").arg(asText(arg(0)));
            return v;
        }
        if (f == u"ltrim" || f == u"rtrim" || f == u"upper" || f == u"lower") {
            arity(e, 1, 1);
            v.t = T::Text;
            // Changing case goes through functions of its own: SQLite's upper and lower change
            // ASCII letters only. Trimming needs no such help.
            const QString fn = (f == u"upper" || f == u"lower") ? QStringLiteral("vx_") + f : f;
            v.sql = QStringLiteral("%1(%2)").arg(fn, asText(arg(0)));
            return v;
        }
        if (f == u"replace") {
            arity(e, 3, 3);
            const QString s = asText(arg(0)), a = asText(arg(1)), b = asText(arg(2));
            v.t = T::Text;
            // PostgreSQL refuses searching inside texts of the case-insensitive collation.
            v.sql = pg() ? QStringLiteral("replace((%1) COLLATE \"C\", %2, %3)").arg(s, a, b)
                         : QStringLiteral("replace(%1, %2, %3)").arg(s, a, b);
            return v;
        }
        if (f == u"abs" || f == u"floor" || f == u"ceiling") {
            arity(e, 1, 1);
            Val a = arg(0);
            if (!isNum(a.t))
                a = coerce(a, T::Decimal);
            // Floor and ceiling have no decimals left, so their scale is 0, while abs keeps that
            // of its argument. A date difference becomes an ordinary Float.
            v.t = a.t == T::Span ? T::Float : a.t;
            v.scale = f == u"abs" ? a.scale : 0;
            if (f == u"abs")
                v.sql = exactDecimal(a.t) ? QStringLiteral("vx_dabs(%1)").arg(a.sql) : QStringLiteral("abs(%1)").arg(a.sql);
            else
                v.sql = pg() ? QStringLiteral("%1(%2)").arg(f, a.sql) : QStringLiteral("vx_%1(%2)").arg(f, a.sql);
            return v;
        }
        if (f == u"round") {
            arity(e, 2, 3);
            Val a = arg(0);
            if (!isNum(a.t))
                a = coerce(a, T::Decimal);
            const Val n = coerce(arg(1), T::Integer);
            // The third argument chooses between rounding (0, also the default) and cutting off.
            // It can be an expression, so on PostgreSQL the choice is made by a CASE when the
            // statement runs.
            QString mode = QStringLiteral("0");
            if (e.args.size() == 3)
                mode = coerce(arg(2), T::Integer).sql;
            // Integer and Float stay what they are; a Span or a converted text counts as Decimal.
            v.t = a.t == T::Integer ? T::Integer : (a.t == T::Float ? T::Float : T::Decimal);
            v.scale = a.scale;
            // The cast is needed because PostgreSQL's round and trunc take a number of digits only
            // for numeric.
            if (pg())
                v.sql = QStringLiteral("(CASE WHEN %3 = 0 THEN round(CAST(%1 AS numeric), %2) ELSE trunc(CAST(%1 AS numeric), %2) END)")
                            .arg(a.sql, n.sql, mode);
            else
                v.sql = (v.t == T::Float ? QStringLiteral("CAST(vx_round(%1, %2, %3) AS REAL)") : QStringLiteral("vx_round(%1, %2, %3)"))
                            .arg(a.sql, n.sql, mode);
            return v;
        }
        if (f == u"year" || f == u"month" || f == u"day") {
            arity(e, 1, 1);
            const Val d = coerce(arg(0), T::DateTime);
            v.t = T::Integer;
            // extract does not return an integer on PostgreSQL, so the cast gives the value the
            // kind recorded in v.t.
            v.sql = pg() ? QStringLiteral("CAST(extract(%1 from %2) AS integer)").arg(f, d.sql)
                         : QStringLiteral("vx_datepart('%1', %2)").arg(f, d.sql);
            return v;
        }
        if (f == u"getdate") {
            arity(e, 0, 0);
            v.t = T::DateTime;
            v.sql = QStringLiteral("vx_getdate()");
            return v;
        }
        if (f == u"datediff") {
            arity(e, 3, 3);
            // The part is read by datePartArg and not by arg, which would take the word for a
            // column.
            const QString part = datePartArg(*e.args[0]);
            const Val a = coerce(arg(1), T::DateTime), b = coerce(arg(2), T::DateTime);
            v.t = T::Integer;
            v.sql = QStringLiteral("vx_datediff('%1', %2, %3)").arg(part, a.sql, b.sql);
            return v;
        }
        if (f == u"dateadd") {
            arity(e, 3, 3);
            const QString part = datePartArg(*e.args[0]);
            // The count is read as a number and the date as a date, so both accept literals and
            // parameters in either form.
            const Val n = coerce(arg(1), T::Decimal), d = coerce(arg(2), T::DateTime);
            v.t = T::DateTime;
            v.sql = QStringLiteral("vx_dateadd('%1', %2, %3)").arg(part, n.sql, d.sql);
            return v;
        }
        if (f == u"datepart") {
            arity(e, 2, 2);
            const QString part = datePartArg(*e.args[0]);
            const Val d = coerce(arg(1), T::DateTime);
            v.t = T::Integer;
            v.sql = QStringLiteral("vx_datepart('%1', %2)").arg(part, d.sql);
            return v;
        }
        throw unsupported(QStringLiteral("função '%1'").arg(f), &e);
    }

    // Prints Cast and Convert to a named type; a style of -1 means none was given. Each group of
    // types checks the kind of the source value, and a combination it does not cover is refused.
    Val convert(const TypeName &type, Val x, int style, const Expr *at)
    {
        const QString &n = type.name;
        Val v;
        if (n == u"varchar" || n == u"nvarchar" || n == u"char" || n == u"nchar" || n == u"text" || n == u"ntext") {
            v.t = T::Text;
            QString s;
            int natural = -1; // length the formatted value can reach
            if (isDate(x.t) || x.t == T::Time || (x.lit && x.lit->kind == EK::String && style >= 0 && false)) {
                // A time without a style is printed as hours, minutes and seconds. A date without
                // one keeps -1, which matches no entry, and is refused because its text would
                // depend on server settings.
                const int st = style < 0 ? (x.t == T::Time ? 108 : -1) : style;
                const DateStyle *ds = nullptr;
                for (const DateStyle &d : dateStyles)
                    if (d.style == st)
                        ds = &d;
                if (!ds)
                    throw unsupported(style < 0 ? QStringLiteral("data convertida em texto sem estilo (use Convert(varchar, data, estilo))")
                                                : QStringLiteral("estilo %1 de Convert").arg(style),
                                      at);
                s = pg() ? QStringLiteral("to_char(%1, '%2')").arg(x.sql, QLatin1StringView(ds->pg))
                         : QStringLiteral("strftime('%1', %2)").arg(QLatin1StringView(ds->sqlite), x.sql);
                // 19 is the length of the longest pattern, so a shorter target cuts the text:
                // varchar(10) with style 120 keeps the first 10 characters, which is the date
                // alone.
                natural = 19;
            } else if (isNum(x.t)) {
                if (x.t == T::Span)
                    throw unsupported(QStringLiteral("diferença de datas convertida em texto"), at);
                // A literal keeps its digits as written. The 30 below equals the default length,
                // so a number converted to plain varchar is not cut.
                s = x.lit ? quoteText(x.lit->text) : numberText(x);
                natural = 30;
            } else if (x.t == T::Unknown && x.param) {
                s = castParam(x, T::Text);
            } else if (x.t == T::Text || x.t == T::Null || x.t == T::Unknown) {
                s = (x.t == T::Unknown && pg()) ? QStringLiteral("CAST(%1 AS varchar)").arg(x.sql) : x.sql;
            } else {
                throw unsupported(QStringLiteral("conversão para texto deste valor"), at);
            }
            int len = type.length;
            // -1 means the type was written without a length. A length of 0 or another negative
            // one is neither cut nor padded below.
            if (len == -1)
                len = (n == u"char" || n == u"nchar") ? 1 : 30; // the original's default lengths
            // 20 is the length of the longest 64-bit integer with its sign, so a longer target
            // cannot overflow. For varchar(3) the number 12345 gives '*' and 123 stays. Other
            // values are cut with substr instead.
            if (len > 0 && x.t == T::Integer && !x.lit && len < 20) // an integer too long for the text shows as '*'
                s = QStringLiteral("(CASE WHEN length(%1) > %2 THEN '*' ELSE %1 END)").arg(s, QString::number(len));
            else if (len > 0 && (natural < 0 || natural > len))
                s = QStringLiteral("substr(%1, 1, %2)").arg(s, QString::number(len));
            // Fixed-length types are filled with blanks: 'ab' as char(5) becomes 'ab' and three
            // blanks. SQLite has no rpad in its core, so len blanks are appended and the result is
            // cut to len.
            if (len > 0 && (n == u"char" || n == u"nchar"))
                s = pg() ? QStringLiteral("rpad(%1, %2)").arg(s, QString::number(len))
                         : QStringLiteral("substr(%1 || '%2', 1, %3)").arg(s, QString(len, u' '), QString::number(len));
            v.sql = s;
            return v;
        }
        if (n == u"int" || n == u"integer" || n == u"bigint" || n == u"smallint" || n == u"tinyint" || n == u"bit") {
            v.t = T::Integer;
            const QString pgType = n == u"bigint" ? QStringLiteral("bigint") : QStringLiteral("integer");
            // A text literal must be a whole number: '12' is printed as 12 and '1.5' is refused,
            // also where the target database would accept it.
            if (x.lit && x.lit->kind == EK::String) {
                const QString t = x.lit->text.trimmed();
                bool ok = false;
                t.toLongLong(&ok);
                if (!ok)
                    throw unsupported(QStringLiteral("o texto '%1' não é um número inteiro").arg(x.lit->text), at);
                v.sql = t;
                return v;
            }
            if (x.t == T::Text || (x.t == T::Unknown && !x.param)) {
                v.sql = pg() ? QStringLiteral("CAST(%1 AS %2)").arg(x.sql, pgType) : QStringLiteral("vx_toint(%1)").arg(x.sql);
            } else if (x.t == T::Span) { // a datetime made integer rounds to the nearest day
                v.sql = pg() ? QStringLiteral("CAST(round(%1) AS %2)").arg(x.sql, pgType) : QStringLiteral("CAST(round(%1) AS INTEGER)").arg(x.sql);
            } else if (x.t == T::Decimal || x.t == T::Float) {
                // Drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2. PostgreSQL's
                // cast alone would round, hence trunc.
                v.sql = pg() ? QStringLiteral("CAST(trunc(%1) AS %2)").arg(x.sql, pgType) : QStringLiteral("CAST(%1 AS INTEGER)").arg(x.sql);
            } else if (x.t == T::Integer || x.t == T::Null || x.param) {
                v.sql = pg() ? QStringLiteral("CAST(%1 AS %2)").arg(x.sql, pgType) : x.sql;
                // The returned value is not needed; the call is made to record the parameter as an
                // integer in paramKinds_.
                if (x.param)
                    coerce(x, T::Integer);
            } else {
                throw unsupported(QStringLiteral("conversão deste valor para inteiro"), at);
            }
            return v;
        }
        if (n == u"decimal" || n == u"numeric" || n == u"money" || n == u"smallmoney") {
            // The money types have 4 decimals; a decimal without a scale has 0, so it keeps no
            // fraction. SQLite is given the scale but not the precision, and the precision is
            // therefore not checked there.
            const int scale = (n == u"money" || n == u"smallmoney") ? 4 : (type.scale >= 0 ? type.scale : 0);
            const int precision = type.precision > 0 ? type.precision : (n == u"money" ? 19 : 18);
            v.t = T::Decimal;
            v.scale = scale;
            // Texts become numbers first, so a literal that is not a number fails during
            // translation.
            if (x.lit || x.t == T::Text || (x.t == T::Unknown && !x.param))
                x = coerce(x, T::Decimal);
            if (!isNum(x.t) && x.t != T::Null && !x.param && x.t != T::Unknown)
                throw unsupported(QStringLiteral("conversão deste valor para decimal"), at);
            // Casting to decimal rounds half away from zero.
            v.sql = pg() ? QStringLiteral("CAST(%1 AS numeric(%2, %3))").arg(x.sql, QString::number(precision), QString::number(scale))
                         : QStringLiteral("vx_round(%1, %2, 0)").arg(x.sql, QString::number(scale));
            return v;
        }
        if (n == u"float" || n == u"real") {
            v.t = T::Float;
            // Goes through Decimal, which checks a text literal; the cast below then gives the
            // floating type.
            if (x.lit || x.t == T::Text)
                x = coerce(x, T::Decimal);
            v.sql = pg() ? QStringLiteral("CAST(%1 AS double precision)").arg(x.sql) : QStringLiteral("CAST(%1 AS REAL)").arg(x.sql);
            return v;
        }
        if (n == u"datetime" || n == u"smalldatetime" || n == u"datetime2" || n == u"date") {
            const bool dateOnly = n == u"date";
            v.t = dateOnly ? T::Date : T::DateTime;
            if (x.lit && x.lit->kind == EK::String) {
                DateTimeParts p;
                // The style tells the parser how the text is written; 0 stands for none.
                if (!parseDateText(x.lit->text, style < 0 ? 0 : style, p))
                    throw unsupported(QStringLiteral("data inválida '%1'").arg(x.lit->text), at);
                // A date is kept as a timestamp at midnight, so the time in the literal is
                // cleared.
                if (dateOnly)
                    p.hour = p.minute = p.second = 0;
                Val r = dateLiteral(p, v.t);
                return r;
            }
            // Taking the date alone means setting the time to midnight. On SQLite this is done on
            // the text: '2024-01-31 15:30:00' keeps its first 10 characters and gets ' 00:00:00'.
            if (isDate(x.t)) {
                if (!dateOnly)
                    v.sql = x.sql;
                else
                    v.sql = pg() ? QStringLiteral("CAST(CAST(%1 AS date) AS timestamp)").arg(x.sql)
                                 : QStringLiteral("(substr(%1, 1, 10) || ' 00:00:00')").arg(x.sql);
                return v;
            }
            if (x.t == T::Text || x.t == T::Unknown) {
                const int st = style < 0 ? 0 : style;
                if (pg()) {
                    const char *fmt = nullptr;
                    // Styles 103 and 112 get a pattern of their own, so the order of day and month
                    // does not depend on server settings. The four styles listed last go to a
                    // plain cast, and others are refused. to_timestamp returns a value with a time
                    // zone, which the outer cast removes.
                    if (st == 103)
                        fmt = "DD/MM/YYYY";
                    else if (st == 112)
                        fmt = "YYYYMMDD";
                    else if (st != 0 && st != 120 && st != 23 && st != 121)
                        throw unsupported(QStringLiteral("estilo %1 de Convert").arg(style), at);
                    v.sql = fmt ? QStringLiteral("CAST(to_timestamp(%1, '%2') AS timestamp(0))").arg(x.sql, QLatin1StringView(fmt))
                                : QStringLiteral("CAST(%1 AS timestamp(0))").arg(x.sql);
                } else {
                    // On SQLite the style number is passed on, and vx_todatetime deals with it
                    // when the statement runs.
                    v.sql = QStringLiteral("vx_todatetime(%1, %2)").arg(x.sql, QString::number(st));
                }
                if (dateOnly)
                    v.sql = pg() ? QStringLiteral("CAST(CAST(%1 AS date) AS timestamp)").arg(v.sql)
                                 : QStringLiteral("(substr(%1, 1, 10) || ' 00:00:00')").arg(v.sql);
                return v;
            }
            if (x.t == T::Null) {
                v.sql = x.sql;
                return v;
            }
            throw unsupported(QStringLiteral("número convertido em data"), at);
        }
        if (n == u"time") {
            v.t = T::Time;
            if (x.lit && x.lit->kind == EK::String)
                return coerce(x, T::Time);
            if (isDate(x.t)) {
                // In the canonical text the date takes 10 characters and a blank follows, so the
                // time starts at 12 and is 8 long: '2024-01-31 15:30:00' gives '15:30:00'.
                v.sql = pg() ? QStringLiteral("CAST(%1 AS time(0))").arg(x.sql) : QStringLiteral("substr(%1, 12, 8)").arg(x.sql);
                return v;
            }
            if (x.t == T::Time || x.t == T::Null) {
                v.sql = x.sql;
                return v;
            }
            throw unsupported(QStringLiteral("conversão deste valor para hora"), at);
        }
        throw unsupported(QStringLiteral("tipo '%1' em Cast/Convert").arg(type.name), at);
    }
};

} // namespace

// Entry point for a parsed statement. A new Translator for each call keeps parameters, CTEs and
// scopes of one statement out of the next. Constructs that cannot be translated leave as a
// DialectError, and no partial text is returned.
TranslatedQuery translateTree(const Query &q, Backend backend, const Catalog &catalog, const RowFilter &rows)
{
    Translator t(backend, catalog, rows);
    return t.run(q);
}

// Gives other code the same quoting rule, so names it builds itself match those in translated
// statements, including the lower case used for PostgreSQL.
QString quoteNameFor(const QString &name, Backend backend) { return quoteName(name, backend); }

} // namespace vx::sql::detail
