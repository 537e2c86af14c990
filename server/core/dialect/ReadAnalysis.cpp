// What a select reads, worked out on its statement tree (never on its text): the tables it
// names, and for each table column whether it only passes through to a result column or is
// used otherwise (compared, computed with, sorted, grouped, returned by a sub-select).

#include "server/core/dialect/DialectInternal.h"

namespace vx::sql {

namespace {

using namespace detail;

// Walks a parsed select recursively and records which table columns lie behind its result columns
// and which ones are used. A query's select fills a scope with its From sources first, because the
// clauses walked afterwards resolve their column names against that scope and its parents. Origins
// travel upward as return values, while tables and used columns gather in the one ReadAnalysis
// shared by the whole walk. A column that a derived table or CTE merely passes on is therefore not
// used until an outer clause consumes it.
struct ReadOutput {
    QString name; // lower case
    std::vector<ColumnRef> origins;
};

// One readable source: a table, a derived table or a CTE. Its columns carry their origins along,
// so reading through several levels still ends at the table columns.
struct ReadSource {
    QString ref; // lower case: alias, or the table's name
    std::vector<ReadOutput> cols;
    bool known = true; // false: its columns could not be listed
};

// The sources of one select, linked to the enclosing select so that a correlated sub-select finds
// outer columns. Scopes live on the stack of the walk, so a pointer to one must not outlive its
// call.
struct ReadScope {
    ReadScope *parent = nullptr;
    std::vector<ReadSource> sources;
};

class Analyser {
public:
    // Both arguments are kept by reference and must outlive the analyser.
    Analyser(const std::function<QStringList(const QString &)> &columnsOf, ReadAnalysis &out) : columnsOf_(columnsOf), out_(out) {}

    std::vector<ReadOutput> query(const Query &q, ReadScope *parent)
    {
        // CTEs declared here are dropped again at the end by cutting the stack back to this size,
        // so they stay visible to nested queries but not to the surrounding one.
        const size_t ctesBefore = ctes_.size();
        for (const Cte &c : q.ctes) {
            std::vector<ReadOutput> cols = query(*c.query, parent);
            // A column list renames by position; when it is shorter than the select list, the
            // remaining columns keep their own names.
            for (int i = 0; i < c.columns.size() && i < int(cols.size()); ++i)
                cols[size_t(i)].name = c.columns[i].toLower();
            ctes_.push_back({c.name.toLower(), std::move(cols), true});
        }
        std::vector<ReadOutput> outs;
        if (q.select) {
            // The order items go along because a plain select may sort by a source column that is
            // not in its result, which needs the select's scope.
            outs = select(*q.select, parent, &q.orderBy);
        } else {
            for (const QueryPtr &m : q.members) {
                std::vector<ReadOutput> mo = query(*m, parent);
                // The first member gives the names and later members add their origins by
                // position: "Select A From T Union Select B From U" yields one column a with
                // origins T.A and U.B.
                if (outs.empty()) {
                    outs = std::move(mo);
                    continue;
                }
                for (size_t i = 0; i < mo.size() && i < outs.size(); ++i)
                    outs[i].origins.insert(outs[i].origins.end(), mo[i].origins.begin(), mo[i].origins.end());
            }
            // A compound's Order By names its result columns: sorting by one uses it.
            for (const OrderItem &o : q.orderBy) {
                bool matched = usePosition(*o.expr, outs);
                if (o.expr->kind == EK::Column && o.expr->parts.size() == 1)
                    for (const ReadOutput &c : outs)
                        if (c.name == o.expr->parts.last().toLower()) {
                            use(c.origins);
                            matched = true;
                        }
                if (!matched)
                    expr(*o.expr, parent);
            }
        }
        ctes_.resize(ctesBefore);
        return outs;
    }

private:
    void use(const std::vector<ColumnRef> &origins) { out_.used.insert(out_.used.end(), origins.begin(), origins.end()); }

    // "Order By 2", "Group By 1": a whole number names a result column, which is then used.
    bool usePosition(const Expr &e, const std::vector<ReadOutput> &outs)
    {
        if (e.kind != EK::Number)
            return false;
        bool ok = false;
        const qsizetype n = e.text.trimmed().toLongLong(&ok);
        // Positions count from 1, so with two result columns "2" uses outs[1], while "0" and "3"
        // are left to the caller as ordinary expressions.
        if (!ok || n < 1 || n > qsizetype(outs.size()))
            return false;
        use(outs[size_t(n - 1)].origins);
        return true;
    }

    void addSource(const TableRef &t, ReadScope &sc)
    {
        if (t.kind == TableRef::Join) {
            // Both sides enter the scope before the On condition is walked, since it may name
            // columns of either.
            addSource(*t.left, sc);
            addSource(*t.right, sc);
            if (t.on)
                expr(*t.on, &sc);
            return;
        }
        ReadSource src;
        if (t.kind == TableRef::Derived) {
            // A derived table is walked with the parent scope, so it does not see its neighbours
            // in the same From.
            src.cols = query(*t.query, sc.parent);
            src.ref = t.alias.toLower();
            sc.sources.push_back(std::move(src));
            return;
        }
        const QString name = t.name.last();
        if (t.name.size() == 1) {
            // The search runs backwards so that the CTE declared last, hence the innermost, hides
            // an outer one of the same name. A qualified name skips this search and is taken as a
            // table.
            for (auto it = ctes_.rbegin(); it != ctes_.rend(); ++it)
                if (it->ref == name.toLower()) {
                    src = *it;
                    src.ref = (t.alias.isEmpty() ? name : t.alias).toLower();
                    sc.sources.push_back(std::move(src));
                    return;
                }
        }
        // Only the warehouse prefix is kept, in one fixed spelling whatever the query's case;
        // other qualifiers are dropped, so "X.dbo.T" is looked up as "T".
        const QString table = t.name.size() == 3 && t.name[0].compare(u"Vandrelux_DW", Qt::CaseInsensitive) == 0
                                  ? QStringLiteral("Vandrelux_DW.") + name
                                  : name;
        out_.tables << table;
        src.ref = (t.alias.isEmpty() ? name : t.alias).toLower();
        const QStringList cols = columnsOf_(table);
        src.known = !cols.isEmpty();
        for (const QString &c : cols)
            src.cols.push_back({c.toLower(), {{table, c}}});
        sc.sources.push_back(std::move(src));
    }

    // The table columns behind a column name; an unresolved name counts as any column of
    // that name (the database may know better than the lists given here).
    std::vector<ColumnRef> resolve(const Expr &e, ReadScope *sc)
    {
        const QString column = e.parts.last().toLower();
        const QString qualifier = e.parts.size() >= 2 ? e.parts[e.parts.size() - 2].toLower() : QString();
        // The search goes from the innermost scope outward and stops at the first match, so an
        // inner column hides an outer one of the same name. For "dbo.T.C" only "t" is compared
        // with the source.
        for (ReadScope *s = sc; s; s = s->parent)
            for (const ReadSource &src : s->sources) {
                if (!qualifier.isEmpty() && src.ref != qualifier)
                    continue;
                for (const ReadOutput &c : src.cols)
                    if (c.name == column)
                        return c.origins;
            }
        return {{QString(), e.parts.last()}};
    }

    std::vector<ReadOutput> select(const Select &s, ReadScope *parent, const std::vector<OrderItem> *orderBy)
    {
        ReadScope sc{parent, {}};
        for (const auto &t : s.from)
            addSource(*t, sc);
        std::vector<ReadOutput> outs;
        for (const SelectItem &item : s.items) {
            const Expr &e = *item.expr;
            if (e.kind == EK::Star) {
                const QString qualifier = e.parts.isEmpty() ? QString() : e.parts.last().toLower();
                for (const ReadSource &src : sc.sources) {
                    if (!qualifier.isEmpty() && src.ref != qualifier)
                        continue;
                    // Such a source adds no columns to the star, so the number and positions of
                    // the results are no longer certain.
                    if (!src.known)
                        out_.outputsKnown = false;
                    outs.insert(outs.end(), src.cols.begin(), src.cols.end());
                }
            } else if (e.kind == EK::Column) {
                // The column is resolved but not marked as used: passing through to the result is
                // no use in itself.
                outs.push_back({(item.alias.isEmpty() ? e.parts.last() : item.alias).toLower(), resolve(e, &sc)});
            } else {
                expr(e, &sc);
                // A computed column has no origins, since expr() has already marked what it reads,
                // but it keeps its place: in "Select A, B + 1, C Order By 3" the position must
                // still reach C.
                outs.push_back({item.alias.toLower(), {}});
            }
        }
        if (s.top)
            expr(*s.top, &sc);
        if (s.where)
            expr(*s.where, &sc);
        for (const ExprPtr &g : s.groupBy)
            if (!usePosition(*g, outs))
                expr(*g, &sc);
        // Distinct rows compare every result column with the others.
        if (s.distinct)
            for (const ReadOutput &c : outs)
                use(c.origins);
        if (s.having)
            expr(*s.having, &sc);
        if (orderBy)
            for (const OrderItem &o : *orderBy) {
                // A name matching a result column is not looked up in the sources as well, so
                // "Select A As X From T Order By X" uses T.A instead of reporting an unresolved X.
                bool alias = usePosition(*o.expr, outs);
                if (o.expr->kind == EK::Column && o.expr->parts.size() == 1)
                    for (const ReadOutput &c : outs)
                        if (c.name == o.expr->parts.last().toLower()) {
                            use(c.origins);
                            alias = true;
                        }
                if (!alias)
                    expr(*o.expr, &sc);
            }
        return outs;
    }

    void expr(const Expr &e, ReadScope *sc)
    {
        switch (e.kind) {
        case EK::Column:
            use(resolve(e, sc));
            return;
        // This holds only for a bare column: "A Is Null" marks nothing, whereas "A + B Is Null"
        // falls through to the general walk and marks both.
        case EK::IsNull:
            // Whether a value is there tells nothing of the value.
            if (!e.args.empty() && e.args[0]->kind == EK::Column) {
                for (size_t i = 1; i < e.args.size(); ++i)
                    expr(*e.args[i], sc);
                return;
            }
            break;
        case EK::Star:
            // "T.*" outside a select list: every column of T is used.
            for (ReadScope *s = sc; s; s = s->parent)
                for (const ReadSource &src : s->sources)
                    if (e.parts.isEmpty() || src.ref == e.parts.last().toLower())
                        for (const ReadOutput &c : src.cols)
                            use(c.origins);
            return;
        default:
            break;
        }
        for (const ExprPtr &a : e.args)
            expr(*a, sc);
        for (const ExprPtr &a : e.partitionBy)
            expr(*a, sc);
        for (const OrderItem &o : e.overOrder)
            expr(*o.expr, sc);
        if (e.query) {
            // The empty scope only links the sub-select to the current one. Exists returns no
            // values, so its result columns stay unmarked, though those its Where compares are
            // marked during the walk.
            ReadScope inner{sc, {}};
            const std::vector<ReadOutput> outs = query(*e.query, &inner);
            // A sub-select's values are compared or returned inside an expression.
            if (e.kind != EK::Exists)
                for (const ReadOutput &c : outs)
                    use(c.origins);
        }
    }

    const std::function<QStringList(const QString &)> &columnsOf_;
    ReadAnalysis &out_;
    std::vector<ReadSource> ctes_;
};

} // namespace

ReadAnalysis analyseRead(const QString &sql, const std::function<QStringList(const QString &table)> &columnsOf)
{
    const QueryPtr tree = parseStatement(sql);
    ReadAnalysis out;
    Analyser a(columnsOf, out);
    const std::vector<ReadOutput> outs = a.query(*tree, nullptr);
    // Both lists grow together, so one index serves for the origins and the name; a computed
    // column without an alias gives an empty name.
    for (const ReadOutput &c : outs) {
        out.outputs.push_back(c.origins);
        out.outputNames << c.name;
    }
    return out;
}

} // namespace vx::sql
