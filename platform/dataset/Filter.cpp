/*
 * Turns a filter text into a tree by recursive descent, then flattens that tree into a vector of
 * nodes bound to columns, which is walked once per row. parseFilter() needs only the text; field
 * names and literal types are settled later, when FilterProgram builds its nodes. Both stages
 * report failure by throwing DataSetError, so a finished program has a column for each field it
 * names. The program keeps raw pointers to those columns and reads their cells at evaluation time:
 * new cell values are seen without a rebuild, but the Column objects must outlive the program and
 * stay where they are.
 */
#include "platform/dataset/Filter.h"

#include "platform/dataset/Cells.h"

namespace vx::detail {

namespace {

// Works straight on the characters, without a token list. Each grammar level calls the next
// tighter one (or, and, not or parentheses, comparison), and all share the cursor pos_. keyword()
// and symbol() move past a word only when it matches, so alternatives can be tried one after
// another.
class Parser {
public:
    explicit Parser(const QString &t) : s_(t) {}

    std::unique_ptr<FilterExpr> parse()
    {
        auto e = parseOr();
        skip();
        // The grammar stops at the first thing it cannot use, so leftovers must be refused here:
        // "ID = 1 2" would otherwise pass as "ID = 1".
        if (pos_ < s_.size())
            fail(QStringLiteral("unexpected text"));
        return e;
    }

private:
    [[noreturn]] void fail(const QString &what) const
    {
        // The position is shown counting from 1. The filter text goes in last, because a "%1"
        // inside it, as in like '%1', would be taken for a placeholder by a later arg().
        throw DataSetError(QStringLiteral("Filter expression incorrectly formatted: %1 at "
                                          "position %2 of \"%3\"")
                               .arg(what).arg(pos_ + 1).arg(s_));
    }
    void skip()
    {
        while (pos_ < s_.size() && s_[pos_].isSpace())
            ++pos_;
    }
    // Matches a whole word in any case. On failure only white space has been skipped, so the
    // caller may test another word.
    bool keyword(const char *kw)
    {
        skip();
        const QLatin1String k(kw);
        if (s_.mid(pos_, k.size()).compare(k, Qt::CaseInsensitive) != 0)
            return false;
        const int end = pos_ + int(k.size());
        // Without this check a name such as "order" would be read as "or" followed by "der".
        if (end < s_.size() && (s_[end].isLetterOrNumber() || s_[end] == u'_'))
            return false;
        pos_ = end;
        return true;
    }
    // Matches a plain prefix with no look at what follows, so callers must test longer symbols
    // before shorter ones.
    bool symbol(const char *sym)
    {
        skip();
        const QLatin1String k(sym);
        if (s_.mid(pos_, k.size()) != k)
            return false;
        pos_ += int(k.size());
        return true;
    }
    std::unique_ptr<FilterExpr> binary(FilterExpr::Kind k, std::unique_ptr<FilterExpr> l,
                                       std::unique_ptr<FilterExpr> r)
    {
        auto e = std::make_unique<FilterExpr>();
        e->kind = k;
        e->left = std::move(l);
        e->right = std::move(r);
        return e;
    }
    // Loops instead of recursing on the right, so "a or b or c" becomes (a or b) or c.
    std::unique_ptr<FilterExpr> parseOr()
    {
        auto l = parseAnd();
        while (keyword("or"))
            l = binary(FilterExpr::Kind::Or, std::move(l), parseAnd());
        return l;
    }
    // Sits below parseOr(), which makes "and" bind tighter: "a or b and c" becomes a or (b and c).
    std::unique_ptr<FilterExpr> parseAnd()
    {
        auto l = parseUnary();
        while (keyword("and"))
            l = binary(FilterExpr::Kind::And, std::move(l), parseUnary());
        return l;
    }
    std::unique_ptr<FilterExpr> parseUnary()
    {
        // "not" takes just the next unary term, so "not a and b" means (not a) and b. As the word
        // is tested before any field name, a field called Not has to be written in brackets.
        if (keyword("not")) {
            auto e = std::make_unique<FilterExpr>();
            e->kind = FilterExpr::Kind::Not;
            e->left = parseUnary();
            return e;
        }
        // Parentheses start again at the loosest level and leave no node of their own; the shape
        // of the tree carries the grouping.
        if (symbol("(")) {
            auto e = parseOr();
            if (!symbol(")"))
                fail(QStringLiteral("')' expected"));
            return e;
        }
        return parseComparison();
    }
    QString identifier()
    {
        skip();
        // In brackets the name is everything up to the first ']', spaces included, so names that
        // hold spaces or equal a keyword can be used.
        if (pos_ < s_.size() && s_[pos_] == u'[') {
            const int end = int(s_.indexOf(u']', pos_));
            if (end < 0)
                fail(QStringLiteral("']' expected"));
            QString name = s_.mid(pos_ + 1, end - pos_ - 1);
            pos_ = end + 1;
            return name;
        }
        const int start = pos_;
        while (pos_ < s_.size() && (s_[pos_].isLetterOrNumber() || s_[pos_] == u'_'))
            ++pos_;
        if (pos_ == start)
            fail(QStringLiteral("field name expected"));
        return s_.mid(start, pos_ - start);
    }
    // Numbers are returned as text too, because the column type is unknown here; build() converts
    // them for the column they meet.
    Value literal()
    {
        skip();
        if (pos_ < s_.size() && (s_[pos_] == u'\'' || s_[pos_] == u'"')) {
            const QChar q = s_[pos_++];
            QString text;
            for (;;) {
                if (pos_ >= s_.size())
                    fail(QStringLiteral("unterminated text"));
                // A doubled quote stands for one quote character, a single one ends the text:
                // 'O''Brien' gives O'Brien. The other kind of quote needs no doubling.
                if (s_[pos_] == q) {
                    if (pos_ + 1 < s_.size() && s_[pos_ + 1] == q) {
                        text += q;
                        pos_ += 2;
                        continue;
                    }
                    ++pos_;
                    break;
                }
                text += s_[pos_++];
            }
            return Value(text);
        }
        if (keyword("null"))
            return Value();
        // Takes a sign, digits and dots, with no exponent: "1e5" yields 1, and parse() then stops
        // at "e5".
        const int start = pos_;
        if (pos_ < s_.size() && (s_[pos_] == u'-' || s_[pos_] == u'+'))
            ++pos_;
        while (pos_ < s_.size() && (s_[pos_].isDigit() || s_[pos_] == u'.'))
            ++pos_;
        if (pos_ == start)
            fail(QStringLiteral("value expected"));
        return Value(s_.mid(start, pos_ - start));
    }
    std::unique_ptr<FilterExpr> parseComparison()
    {
        auto e = std::make_unique<FilterExpr>();
        e->field = identifier();
        if (keyword("is")) {
            e->kind = FilterExpr::Kind::IsNull;
            e->negated = keyword("not");
            if (!keyword("null"))
                fail(QStringLiteral("NULL expected"));
            return e;
        }
        // After a field name "not" can only introduce LIKE; other negations are written in front
        // of the comparison.
        if (keyword("not")) {
            if (!keyword("like"))
                fail(QStringLiteral("LIKE expected"));
            e->kind = FilterExpr::Kind::Like;
            e->negated = true;
            e->literal = literal();
            return e;
        }
        if (keyword("like")) {
            e->kind = FilterExpr::Kind::Like;
            e->literal = literal();
            return e;
        }
        e->kind = FilterExpr::Kind::Compare;
        // Two-character operators come first. Were "<" tested before "<=", "ID <= 5" would leave
        // "= 5" for literal(), which would fail with "value expected".
        if (symbol("<>") || symbol("!=")) e->op = FilterExpr::Op::Ne;
        else if (symbol("<=")) e->op = FilterExpr::Op::Le;
        else if (symbol(">=")) e->op = FilterExpr::Op::Ge;
        else if (symbol("<")) e->op = FilterExpr::Op::Lt;
        else if (symbol(">")) e->op = FilterExpr::Op::Gt;
        else if (symbol("=")) e->op = FilterExpr::Op::Eq;
        else fail(QStringLiteral("comparison expected"));
        e->literal = literal();
        return e;
    }

    QString s_;
    // Index from 0 of the next unread character; it never passes s_.size().
    int pos_ = 0;
};

// Tells whether the text from ti on matches the whole pattern from pi on. Plain characters and '_'
// advance in the loop; only '%' recurses, trying the rest of the pattern at each later place.
// "Alfa" with "%lf%" fails at 'A', then matches "lf" from position 1, and the last '%' takes the
// "a".
bool likeAt(const QString &t, int ti, const QString &p, int pi, Qt::CaseSensitivity cs)
{
    while (pi < p.size()) {
        const QChar pc = p[pi];
        if (pc == u'%') {
            // A run of '%' means the same as one; skipping it whole avoids a nested search for
            // each sign.
            while (pi < p.size() && p[pi] == u'%')
                ++pi;
            if (pi == p.size())
                return true;
            for (int k = ti; k <= t.size(); ++k)
                if (likeAt(t, k, p, pi, cs))
                    return true;
            return false;
        }
        // Comes after the '%' branch because '%' may match nothing, while '_' and plain characters
        // each need one character of text.
        if (ti >= t.size())
            return false;
        if (pc != u'_') {
            const bool same = cs == Qt::CaseSensitive ? t[ti] == pc
                                                      : t[ti].toCaseFolded() == pc.toCaseFolded();
            if (!same)
                return false;
        }
        ++ti;
        ++pi;
    }
    // The pattern is used up, so the text must be too: "ab" does not match "a".
    return ti == t.size();
}

} // namespace

bool likeMatch(const QString &text, const QString &pattern, bool caseInsensitive)
{
    return likeAt(text, 0, pattern, 0, caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

// A blank text is an error ("field name expected"), not a filter that lets all rows through;
// callers deal with an empty filter beforehand.
std::shared_ptr<FilterExpr> parseFilter(const QString &text)
{
    Parser p(text);
    return std::shared_ptr<FilterExpr>(p.parse());
}

// expr and ctx are needed only during construction: literals, patterns and the case option are
// copied into the program.
FilterProgram::FilterProgram(const FilterExpr &expr, const FilterContext &ctx)
    : caseInsensitive_(ctx.options & FilterCaseInsensitive)
{
    nodes_.reserve(16);
    root_ = build(expr, ctx);
}

// Appends the children before their parent and returns the parent's index, so the root is the last
// node: "a and b" gives a = 0, b = 1, and = 2. Nodes refer to each other by index because the
// vector may move its contents while it grows.
int FilterProgram::build(const FilterExpr &e, const FilterContext &ctx)
{
    Node n{e.kind, e.op, e.negated};
    if (e.kind == FilterExpr::Kind::And || e.kind == FilterExpr::Kind::Or) {
        const int l = build(*e.left, ctx);
        const int r = build(*e.right, ctx);
        n.left = l;
        n.right = r;
    } else if (e.kind == FilterExpr::Kind::Not) {
        n.left = build(*e.left, ctx);
    } else {
        n.column = ctx.columnOf(e.field);
        if (!n.column)
            throw DataSetError(QStringLiteral("Field '%1' not found").arg(e.field));
        // The literal becomes a one-cell column of the same storage, so eval() compares like with
        // like. It starts out null and stays so for "= null", which then matches no row.
        n.literal.storage = n.column->storage;
        n.literal.type = n.column->type;
        n.literal.appendNull();
        if (e.kind == FilterExpr::Kind::Like) {
            n.pattern = e.literal.toString();
        } else if (e.kind == FilterExpr::Kind::Compare) {
            QString text = e.literal.toString();
            // On a text column 'be*' means "starts with be"; the star is cut off and the prefix
            // kept in pattern. FilterNoPartialCompare makes the star an ordinary character.
            if (n.column->storage == Storage::Text && !(ctx.options & FilterNoPartialCompare)
                && text.endsWith(u'*') && e.literal.kind() == Value::Kind::Text) {
                n.partial = true;
                n.pattern = text.left(text.size() - 1);
            } else if (!e.literal.isNull()) {
                parseString(n.literal, 0, text, e.field, 0, 0);
            }
        }
    }
    nodes_.push_back(std::move(n));
    return int(nodes_.size()) - 1;
}

bool FilterProgram::matches(int row) const { return eval(root_, row); }

// Works with plain true and false, without SQL's third "unknown" value. A comparison with null
// gives false and Not turns that into true, so "not (Grupo = 'A')" keeps a row whose Grupo is
// null.
bool FilterProgram::eval(int index, int row) const
{
    const Node &n = nodes_[std::size_t(index)];
    switch (n.kind) {
    case FilterExpr::Kind::And: return eval(n.left, row) && eval(n.right, row);
    case FilterExpr::Kind::Or: return eval(n.left, row) || eval(n.right, row);
    case FilterExpr::Kind::Not: return !eval(n.left, row);
    // The inequality flips the answer for IS NOT NULL: a null cell gives true != true, hence
    // false.
    case FilterExpr::Kind::IsNull: return n.column->isNull(row) != n.negated;
    case FilterExpr::Kind::Like: {
        // A null cell satisfies neither LIKE nor NOT LIKE, so this test must come before the
        // negation.
        if (n.column->isNull(row))
            return false;
        return likeMatch(cellString(*n.column, row), n.pattern, caseInsensitive_) != n.negated;
    }
    case FilterExpr::Kind::Compare: break;
    }
    // Has to come before the null test on the literal below: build() leaves the literal null for a
    // partial comparison and fills only pattern.
    if (n.partial) {
        if (n.column->isNull(row))
            return false;
        const bool starts = n.column->texts[std::size_t(row)].startsWith(
            n.pattern, caseInsensitive_ ? Qt::CaseInsensitive : Qt::CaseSensitive);
        // Only = and <> have a meaning for a prefix; with any other operator the row does not
        // match.
        return n.op == FilterExpr::Op::Eq ? starts : (n.op == FilterExpr::Op::Ne && !starts);
    }
    // Comparisons with null are false, as in SQL.
    if (n.column->isNull(row) || n.literal.isNull(0))
        return false;
    int c = 0;
    const auto r = std::size_t(row);
    // Brings each storage down to the sign of c, so one switch on the operator serves them all. In
    // the number cases the second comparison yields 0 or 1 as a bool.
    switch (n.column->storage) {
    case Storage::Int: c = n.column->ints[r] < n.literal.ints[0] ? -1 : n.column->ints[r] > n.literal.ints[0]; break;
    case Storage::Float: c = n.column->floats[r] < n.literal.floats[0] ? -1 : n.column->floats[r] > n.literal.floats[0]; break;
    case Storage::Decimal: {
        auto o = n.column->decimals[r] <=> n.literal.decimals[0];
        c = o < 0 ? -1 : (o > 0 ? 1 : 0);
        break;
    }
    case Storage::Text:
        c = QString::compare(n.column->texts[r], n.literal.texts[0],
                             caseInsensitive_ ? Qt::CaseInsensitive : Qt::CaseSensitive);
        break;
    // Blobs are only told equal or different; no order is worked out.
    case Storage::Bytes: c = n.column->bytes[r] == n.literal.bytes[0] ? 0 : 1; break;
    }
    switch (n.op) {
    case FilterExpr::Op::Eq: return c == 0;
    case FilterExpr::Op::Ne: return c != 0;
    case FilterExpr::Op::Lt: return c < 0;
    case FilterExpr::Op::Le: return c <= 0;
    case FilterExpr::Op::Gt: return c > 0;
    case FilterExpr::Op::Ge: return c >= 0;
    }
    return false;
}

} // namespace vx::detail
