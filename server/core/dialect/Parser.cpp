// Tokenizer and parser of the client's select dialect into the statement tree.
#include "server/core/dialect/DialectInternal.h"

#include <QSet>

namespace vx::sql::detail {

namespace {

// Turns the text of one SELECT into a Query tree in two passes, or throws a DialectError that
// names a position counted from 1. tokenize cuts the whole text into tokens closed by an End
// marker, and Parser then walks them by recursive descent with a single cursor, p_. Queries, table
// references and expressions call one another, so a sub-select goes through the same rules as the
// outer one. Once a SELECT block is read, its FROM and WHERE are reshaped so that old-style outer
// joins become ordinary LEFT joins. Constructs with no place in the tree are refused by name,
// apart from table hints, which are read and dropped.
DialectError errorAt(const QString &what, int pos)
{
    return DialectError(QStringLiteral("SQL não suportado: %1 (posição %2).").arg(what, QString::number(pos + 1)));
}

// A leading '#' makes names such as #tmp a single word. '$' and digits may follow but not start a
// word, so ":1" is no parameter and ends as an unexpected character.
bool isWordStart(QChar c) { return c.isLetter() || c == u'_' || c == u'#'; }
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'#' || c == u'$'; }

} // namespace

// The parser relies on this list to know where an optional alias cannot begin. Without "from"
// here, "Select a From t" would read From as the alias of a. Adding a word stops it from serving
// as a bare alias, table or column name, though quoting it as [word] still works; removing one can
// let an alias swallow the clause that follows.
bool isReservedWord(const QString &word)
{
    static const QSet<QString> words = {
        "select", "from", "where", "group", "order", "by", "having", "union", "except", "intersect",
        "join", "inner", "left", "right", "full", "outer", "cross", "on", "and", "or", "not", "as",
        "in", "is", "like", "between", "case", "when", "then", "else", "end", "null", "exists",
        "distinct", "top", "all", "with", "into", "over", "partition", "asc", "desc", "collate",
        "escape", "option", "for", "apply", "percent", "insert", "update", "delete", "drop",
        "create", "alter", "exec", "execute", "set", "declare", "use", "grant", "truncate",
        "merge", "limit", "offset", "values", "table", "primary", "key", "references", "unique",
        "default", "check", "constraint", "foreign", "user", "current_timestamp", "cast",
        "convert", "some", "any", "natural", "using", "window", "lateral", "only", "fetch"};
    return words.contains(word.toLower());
}

// Runs through the text once with index i, each branch leaving i just past what it consumed.
// Comments and blanks yield no token. The result ends with an End token, even for empty text, and
// Parser depends on that.
std::vector<Token> tokenize(const QString &sql)
{
    std::vector<Token> out;
    out.reserve(sql.size() / 4 + 4);
    const int n = sql.size();
    int i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        // Skips to the line break but not over it; the whitespace branch takes that. A comment on
        // the last line simply ends with the text.
        if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            while (i < n && sql[i] != u'\n')
                ++i;
            continue;
        }
        if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            // The original database nests block comments.
            const int start = i;
            int depth = 0;
            while (i < n) {
                if (sql[i] == u'/' && i + 1 < n && sql[i + 1] == u'*') {
                    ++depth;
                    i += 2;
                } else if (sql[i] == u'*' && i + 1 < n && sql[i + 1] == u'/') {
                    i += 2;
                    if (--depth == 0)
                        break;
                } else {
                    ++i;
                }
            }
            if (depth != 0)
                throw errorAt(QStringLiteral("comentário /* sem fechamento"), start);
            continue;
        }
        Token t;
        // Set before any prefix or quote is skipped, so errors and tree nodes point at the first
        // character of the token as written.
        t.pos = i;
        // Has to be tested before the word branch. Otherwise N'x' would become the word N followed
        // by a string, which selectItem would accept as column N with alias x.
        const bool nString = (c == u'N' || c == u'n') && i + 1 < n && sql[i + 1] == u'\'';
        if (c == u'\'' || nString) {
            if (nString)
                ++i;
            ++i;
            QString value;
            bool closed = false;
            while (i < n) {
                if (sql[i] == u'\'') {
                    // A doubled quote stands for one quote inside the text: 'it''s' gives it's.
                    // The test comes before the closing case, or the literal would end at the
                    // first of the two.
                    if (i + 1 < n && sql[i + 1] == u'\'') {
                        value += u'\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                value += sql[i++];
            }
            if (!closed)
                throw errorAt(QStringLiteral("texto entre aspas sem fechamento"), t.pos);
            t.type = TokType::String;
            t.text = value;
        } else if (c == u'"' || c == u'[') {
            // Double quotes and brackets both give a QuotedName, so "abc" is a name here and not a
            // string. The closing character is escaped by doubling it: [a]]b] gives a]b.
            const QChar close = c == u'[' ? QChar(u']') : QChar(u'"');
            ++i;
            QString value;
            bool closed = false;
            while (i < n) {
                if (sql[i] == close) {
                    if (i + 1 < n && sql[i + 1] == close) {
                        value += close;
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                value += sql[i++];
            }
            if (!closed)
                throw errorAt(QStringLiteral("nome entre %1 sem fechamento").arg(c), t.pos);
            // An empty name is refused here, which leaves the empty string free to mean "no alias"
            // and "omitted part" later in the parser.
            if (value.isEmpty())
                throw errorAt(QStringLiteral("nome vazio"), t.pos);
            t.type = TokType::QuotedName;
            t.text = value;
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && sql[i + 1].isDigit())) {
            const int start = i;
            while (i < n && sql[i].isDigit())
                ++i;
            if (i < n && sql[i] == u'.') {
                ++i;
                while (i < n && sql[i].isDigit())
                    ++i;
            }
            // The exponent is taken only if a digit follows, after an optional sign. "1e5" is one
            // number; in "1e" the index stays on the e and the check below rejects it.
            if (i < n && (sql[i] == u'e' || sql[i] == u'E')) {
                int j = i + 1;
                if (j < n && (sql[j] == u'+' || sql[j] == u'-'))
                    ++j;
                if (j < n && sql[j].isDigit()) {
                    i = j;
                    while (i < n && sql[i].isDigit())
                        ++i;
                }
            }
            // Without this check "12abc" would split into the number 12 and the word abc, and the
            // parser would take abc for an alias.
            if (i < n && isWordStart(sql[i]))
                throw errorAt(QStringLiteral("número seguido de letras"), start);
            t.type = TokType::Number;
            // The number is kept as written, with no conversion, so no digits are lost or rounded
            // at this stage.
            t.text = sql.mid(start, i - start);
        } else if (isWordStart(c)) {
            const int start = i;
            while (i < n && isWordChar(sql[i]))
                ++i;
            t.type = TokType::Word;
            t.text = sql.mid(start, i - start);
        } else if (c == u':' && i + 1 < n && isWordStart(sql[i + 1])) {
            // Steps over the colon, so the token text is the bare parameter name while t.pos still
            // points at the colon.
            const int start = ++i;
            while (i < n && isWordChar(sql[i]))
                ++i;
            t.type = TokType::Param;
            t.text = sql.mid(start, i - start);
        } else if (c == u'@') {
            throw errorAt(QStringLiteral("variáveis (@) não são aceitas"), i);
        } else {
            // Pairs are tried before single characters, so "<=" does not fall apart into "<" and
            // "=". Operators the parser refuses, such as "||", are still recognised here so that
            // the error can name them whole.
            static const char *const two[] = {"<>", "!=", "<=", ">=", "!<", "!>", "=*", "*=", "||"};
            QString s;
            if (i + 1 < n) {
                const QString pair = sql.mid(i, 2);
                for (const char *op : two) {
                    if (pair == QLatin1StringView(op)) {
                        s = pair;
                        break;
                    }
                }
            }
            if (s.isEmpty()) {
                static const QString singles = QStringLiteral("(),.;=<>+-*/%~&|^");
                // A "!" that starts none of the pairs above ends here as well, since it is not
                // among the single symbols.
                if (!singles.contains(c))
                    throw errorAt(QStringLiteral("caractere inesperado '%1'").arg(c), i);
                s = QString(c);
            }
            // "=*" only as the legacy outer join: "Select *=" never occurs, but "(*)" does.
            if (s == u"*=" && !out.empty() && (out.back().sym(QLatin1StringView("(")) || out.back().is(QLatin1StringView("select"))))
                s = QStringLiteral("*");
            // Advances by the final symbol and not by the pair first matched. When "*=" was cut
            // back to "*", i moves one character and the "=" is read again as its own token.
            i += s.size();
            t.type = TokType::Symbol;
            t.text = s;
        }
        out.push_back(std::move(t));
    }
    Token end;
    end.type = TokType::End;
    // One past the last character, so a message about text that stops too early points to its end.
    end.pos = n;
    out.push_back(end);
    return out;
}

namespace {

// Recursive descent over the token list. The method chain from expr down to primary sets operator
// precedence, loosest first: Or, And, Not, predicates, additive, multiplicative, unary. A method
// that meets unexpected input throws, so callers need not check for null results, and a Parser is
// used for one statement and then dropped.
class Parser {
public:
    explicit Parser(std::vector<Token> tokens) : t_(std::move(tokens)) {}

    // Entry point: one query, at most one ';', then End. Text left over is an error, which is how
    // input that the inner methods merely stopped at gets reported.
    QueryPtr statement()
    {
        QueryPtr q = query();
        if (peek().sym(QLatin1StringView(";")))
            ++p_;
        if (peek().type != TokType::End) {
            // Tells "Select 1; Select 2" apart from stray text. After an accepted ';' anything
            // more counts as a second command, a second ';' included.
            if (peek(-1).sym(QLatin1StringView(";")))
                throw errorAt(QStringLiteral("mais de um comando no texto; apenas um SELECT é aceito"), peek().pos);
            throw errorAt(QStringLiteral("texto inesperado '%1' após o fim do comando").arg(describe(peek())), peek().pos);
        }
        return q;
    }

private:
    std::vector<Token> t_;
    size_t p_ = 0;
    int depth_ = 0;

    // Counts nested calls of the recursive rules, so deeply nested input ends in an error and not
    // in a stack overflow. A parenthesis in an expression costs two levels, one in expr and one in
    // unary. With one for query, k of them around a select item need 2k + 3 levels: 73 fit within
    // the limit of 150 (149), 74 do not (151).
    struct DepthGuard {
        Parser &p;
        explicit DepthGuard(Parser &parser) : p(parser)
        {
            if (++p.depth_ > 150)
                throw errorAt(QStringLiteral("aninhamento profundo demais"), p.peek().pos);
        }
        ~DepthGuard() { --p.depth_; }
    };

    // Looking beyond the list returns the End token, so lookahead needs no bounds checks. The list
    // does not change after construction, so a returned reference stays valid while p_ moves on;
    // predicate and primary hold one across calls to next().
    const Token &peek(int ahead = 0) const
    {
        const size_t i = p_ + ahead;
        return i < t_.size() ? t_[i] : t_.back();
    }
    // Returns the current token and then advances, but never past End. Code that needs both text
    // and type of one token must therefore read one through peek() before calling next().
    const Token &next() { return t_[p_ < t_.size() - 1 ? p_++ : p_]; }
    bool acceptWord(const char *w)
    {
        if (peek().is(QLatin1StringView(w))) {
            ++p_;
            return true;
        }
        return false;
    }
    bool acceptSym(const char *s)
    {
        if (peek().sym(QLatin1StringView(s))) {
            ++p_;
            return true;
        }
        return false;
    }
    // Text for error messages. Literals and names are cut to 30 characters so that a long one does
    // not flood the message.
    static QString describe(const Token &t)
    {
        switch (t.type) {
        case TokType::End: return QStringLiteral("fim do texto");
        case TokType::String: return QStringLiteral("'%1'").arg(t.text.left(30));
        case TokType::Param: return QStringLiteral(":%1").arg(t.text);
        default: return t.text.left(30);
        }
    }
    // Marked noreturn because name() and the switch in primary() have no return after calling it.
    [[noreturn]] void fail(const QString &expected) const
    {
        throw errorAt(QStringLiteral("esperado %1, encontrado %2").arg(expected, describe(peek())), peek().pos);
    }
    void expectSym(const char *s)
    {
        if (!acceptSym(s))
            fail(QStringLiteral("'%1'").arg(QLatin1StringView(s)));
    }
    void expectWord(const char *w)
    {
        if (!acceptWord(w))
            fail(QLatin1StringView(w).toString().toUpper());
    }
    // Looks past opening parentheses without consuming them, so "((Select" counts as the start of
    // a query. The cursor stays put, leaving queryTerm to read the parentheses again.
    bool startsQuery(int ahead = 0) const
    {
        int i = ahead;
        while (peek(i).sym(QLatin1StringView("(")))
            ++i;
        return peek(i).is(QLatin1StringView("select")) || peek(i).is(QLatin1StringView("with"));
    }

    // Reads optional With expressions, one or more terms joined by set operators, then an optional
    // Order By. A lone SELECT comes back as its own node with select set. A compound has select
    // null and one more member than ops. Wrapper nodes made below have a single member and no ops,
    // so readers must not take a null select to mean at least two members.
    QueryPtr query()
    {
        DepthGuard guard(*this);
        std::vector<Cte> ctes;
        if (acceptWord("with")) {
            do {
                Cte c;
                if (peek().type != TokType::Word && peek().type != TokType::QuotedName)
                    fail(QStringLiteral("nome da expressão WITH"));
                c.name = next().text;
                if (acceptSym("(")) {
                    do {
                        c.columns << name(QStringLiteral("nome de coluna"));
                    } while (acceptSym(","));
                    expectSym(")");
                }
                expectWord("as");
                expectSym("(");
                c.query = query();
                expectSym(")");
                ctes.push_back(std::move(c));
            } while (acceptSym(","));
        }
        QueryPtr first = queryTerm();
        QueryPtr q;
        // Terms are stored flat in written order: "a Union b Intersect c" gives members a, b, c
        // and ops UNION, INTERSECT. No precedence between the operators is applied here.
        if (isSetOp()) {
            q = std::make_unique<Query>();
            q->members.push_back(std::move(first));
            while (isSetOp()) {
                QString op = next().text.toUpper();
                // All is accepted after Union alone. After Except or Intersect it reaches
                // queryTerm, which expects SELECT and fails.
                if (op == u"UNION" && acceptWord("all"))
                    op += QStringLiteral(" ALL");
                q->ops << op;
                q->members.push_back(queryTerm());
            }
        } else {
            q = std::move(first);
        }
        if (peek().is(QLatin1StringView("order"))) {
            // The Order By belongs to the outer level. If the parenthesised query already has its
            // own, assigning would overwrite it, and a parenthesised compound has to stay one
            // unit; both cases get an outer node with the query as its single member.
            if (!q->orderBy.empty() || (q->parenthesised && !q->select)) {
                auto wrap = std::make_unique<Query>();
                wrap->members.push_back(std::move(q));
                q = std::move(wrap);
            }
            ++p_;
            expectWord("by");
            q->orderBy = orderList();
        }
        if (!ctes.empty()) {
            // A parenthesised query may carry its own With list. The extra level keeps the inner
            // list from being overwritten by the outer one.
            if (!q->ctes.empty()) {
                auto wrap = std::make_unique<Query>();
                wrap->members.push_back(std::move(q));
                q = std::move(wrap);
            }
            q->ctes = std::move(ctes);
        }
        // Checked at the end of nested queries too, so a trailing Option or For in a sub-select
        // gets this message and not a puzzling "expected ')'".
        if (peek().is(QLatin1StringView("option")) || peek().is(QLatin1StringView("for")))
            fail(QStringLiteral("fim do comando (OPTION/FOR não são aceitos)"));
        return q;
    }

    bool isSetOp() const
    {
        return peek().is(QLatin1StringView("union")) || peek().is(QLatin1StringView("except"))
            || peek().is(QLatin1StringView("intersect"));
    }

    // One operand of a set operation. An Order By after a bare SELECT is not read here but by
    // query(), which is why in "a Union b Order By x" the ordering applies to the whole compound.
    // Within parentheses query() runs again, so the ordering stays inside.
    QueryPtr queryTerm()
    {
        if (acceptSym("(")) {
            if (!startsQuery())
                fail(QStringLiteral("SELECT"));
            QueryPtr q = query();
            expectSym(")");
            q->parenthesised = true;
            return q;
        }
        if (!peek().is(QLatin1StringView("select")))
            fail(QStringLiteral("SELECT"));
        auto q = std::make_unique<Query>();
        q->select = select();
        return q;
    }

    // Shared by a query's Order By and a function's Over clause. Asc is the default and leaves no
    // trace in the item.
    std::vector<OrderItem> orderList()
    {
        std::vector<OrderItem> items;
        do {
            OrderItem it;
            it.expr = expr();
            if (acceptWord("desc"))
                it.desc = true;
            else
                acceptWord("asc");
            items.push_back(std::move(it));
        } while (acceptSym(","));
        return items;
    }

    // Accepts a quoted name whatever its text, but a bare word only if it is not reserved: [order]
    // passes and order fails.
    QString name(const QString &what)
    {
        if (peek().type == TokType::QuotedName || (peek().type == TokType::Word && !isReservedWord(peek().text)))
            return next().text;
        fail(what);
    }

    std::unique_ptr<Select> select()
    {
        expectWord("select");
        auto s = std::make_unique<Select>();
        // Distinct comes before Top; All is the default and is read without being recorded.
        if (acceptWord("distinct"))
            s->distinct = true;
        else
            acceptWord("all");
        if (acceptWord("top")) {
            if (acceptSym("(")) {
                s->top = expr();
                expectSym(")");
            } else if (peek().type == TokType::Number) {
                // Without parentheses just the number is read. Calling expr() here would take the
                // star in "Top 10 * From t" for a multiplication. The form with parentheses has a
                // clear end, so it may hold a full expression such as a parameter.
                s->top = primary();
            } else {
                fail(QStringLiteral("número após TOP"));
            }
            if (peek().is(QLatin1StringView("percent")))
                throw errorAt(QStringLiteral("TOP ... PERCENT"), peek().pos);
            if (peek().is(QLatin1StringView("with")) && peek(1).is(QLatin1StringView("ties")))
                throw errorAt(QStringLiteral("TOP ... WITH TIES"), peek().pos);
        }
        do {
            s->items.push_back(selectItem());
        } while (acceptSym(","));
        // Into is a reserved word, so the item before it did not take it as an alias and the check
        // can see it.
        if (peek().is(QLatin1StringView("into")))
            throw errorAt(QStringLiteral("SELECT ... INTO cria tabelas e não é aceito"), peek().pos);
        if (acceptWord("from")) {
            do {
                s->from.push_back(tableRef());
            } while (acceptSym(","));
        }
        if (acceptWord("where"))
            s->where = expr();
        if (peek().is(QLatin1StringView("group"))) {
            ++p_;
            expectWord("by");
            do {
                s->groupBy.push_back(expr());
            } while (acceptSym(","));
        }
        if (acceptWord("having"))
            s->having = expr();
        // Needs both the complete FROM list and the WHERE tree, as it moves conditions from one to
        // the other.
        rewriteLegacyOuterJoins(*s);
        return s;
    }

    SelectItem selectItem()
    {
        SelectItem item;
        // "Alias = expression" is the dialect's other way to name a column.
        if ((peek().type == TokType::Word || peek().type == TokType::QuotedName || peek().type == TokType::String)
            && peek(1).sym(QLatin1StringView("=")) && !(peek().type == TokType::Word && isReservedWord(peek().text))) {
            item.aliasQuoted = peek().type != TokType::Word;
            item.alias = next().text;
            ++p_;
            item.expr = expr();
            return item;
        }
        // Past this point an alias may follow with or without As. Quoted names and strings are
        // taken whatever they contain; a bare word must not be reserved, or the next clause would
        // be consumed.
        item.expr = expr();
        if (acceptWord("as")) {
            if (peek().type == TokType::String || peek().type == TokType::QuotedName) {
                item.aliasQuoted = true;
                item.alias = next().text;
            } else {
                item.alias = name(QStringLiteral("nome da coluna após AS"));
            }
        } else if (peek().type == TokType::QuotedName || peek().type == TokType::String) {
            item.aliasQuoted = true;
            item.alias = next().text;
        } else if (peek().type == TokType::Word && !isReservedWord(peek().text)) {
            item.alias = next().text;
        }
        return item;
    }

    // Builds joins from the left: "a Join b On p Left Join c On q" becomes LEFT(INNER(a, b), c).
    // Commas are handled by select(), so each entry in its list is one such tree.
    std::unique_ptr<TableRef> tableRef()
    {
        DepthGuard guard(*this);
        auto left = tablePrimary();
        for (;;) {
            QString type;
            if (acceptWord("join")) {
                type = QStringLiteral("INNER");
            } else if (peek().is(QLatin1StringView("inner")) && peek(1).is(QLatin1StringView("join"))) {
                p_ += 2;
                type = QStringLiteral("INNER");
            } else if (peek().is(QLatin1StringView("cross")) && peek(1).is(QLatin1StringView("join"))) {
                p_ += 2;
                type = QStringLiteral("CROSS");
            } else if (peek().is(QLatin1StringView("left")) || peek().is(QLatin1StringView("right"))
                       || peek().is(QLatin1StringView("full"))) {
                type = next().text.toUpper();
                acceptWord("outer");
                expectWord("join");
            } else if ((peek().is(QLatin1StringView("cross")) || peek().is(QLatin1StringView("outer")))
                       && peek(1).is(QLatin1StringView("apply"))) {
                throw errorAt(QStringLiteral("CROSS/OUTER APPLY"), peek().pos);
            } else {
                break;
            }
            auto join = std::make_unique<TableRef>();
            join->kind = TableRef::Join;
            join->joinType = type;
            join->left = std::move(left);
            // The right side is a single table, derived table or parenthesised join, never a bare
            // chain. Each On therefore has to follow its own table directly, and a join nested on
            // the right needs parentheses.
            join->right = tablePrimary();
            if (type != u"CROSS") {
                expectWord("on");
                join->on = expr();
            }
            left = std::move(join);
        }
        return left;
    }

    // The alias stays empty when none is written. Reserved words such as on, where and with end
    // the reference here.
    void tableAlias(TableRef &t)
    {
        if (acceptWord("as")) {
            t.aliasQuoted = peek().type == TokType::QuotedName;
            t.alias = name(QStringLiteral("apelido após AS"));
        } else if (peek().type == TokType::QuotedName || (peek().type == TokType::Word && !isReservedWord(peek().text))) {
            t.aliasQuoted = peek().type == TokType::QuotedName;
            t.alias = next().text;
        }
    }

    // Reads one operand of a join: a sub-select, a join in parentheses, or a table name with alias
    // and hints.
    std::unique_ptr<TableRef> tablePrimary()
    {
        auto t = std::make_unique<TableRef>();
        if (peek().sym(QLatin1StringView("("))) {
            if (startsQuery(1)) {
                ++p_;
                t->kind = TableRef::Derived;
                t->query = query();
                expectSym(")");
                tableAlias(*t);
                // A derived table has no name parts, so refName() later depends on this alias
                // being present.
                if (t->alias.isEmpty())
                    throw errorAt(QStringLiteral("tabela derivada sem apelido"), peek().pos);
                if (peek().sym(QLatin1StringView("(")))
                    throw errorAt(QStringLiteral("lista de colunas no apelido de tabela derivada"), peek().pos);
                return t;
            }
            ++p_;
            t = tableRef();
            // The flag is set on the inner join or table itself; the parentheses do not get a node
            // of their own.
            expectSym(")");
            t->parenthesised = true;
            return t;
        }
        if (peek().type != TokType::Word && peek().type != TokType::QuotedName)
            fail(QStringLiteral("nome de tabela"));
        if (peek().type == TokType::Word && isReservedWord(peek().text))
            fail(QStringLiteral("nome de tabela"));
        t->kind = TableRef::Table;
        t->name << peek().text;
        // The text is read through peek() first and next() then supplies the type while advancing.
        // This keeps name and nameQuoted the same length, with matching indexes.
        t->nameQuoted << (next().type == TokType::QuotedName);
        while (acceptSym(".")) {
            if (peek().sym(QLatin1StringView("."))) { // db..table
                // An omitted middle part is kept as an empty string: "db..t" gives db, "", t,
                // which is three parts and passes the limit below. The table stays last either
                // way.
                t->name << QString();
                t->nameQuoted << false;
                continue;
            }
            if (peek().type != TokType::Word && peek().type != TokType::QuotedName)
                fail(QStringLiteral("nome de tabela"));
            t->name << peek().text;
            t->nameQuoted << (next().type == TokType::QuotedName);
        }
        if (t->name.size() > 3)
            throw errorAt(QStringLiteral("nome de tabela com mais de três partes"), peek().pos);
        // Tested before the alias is read; a parenthesis directly after the name is taken as a
        // table function call.
        if (peek().sym(QLatin1StringView("(")))
            throw errorAt(QStringLiteral("função de tabela '%1'").arg(t->name.join(u'.')), peek().pos);
        tableAlias(*t);
        // Table hints (With (NoLock)) only steer the original's locking.
        if (peek().is(QLatin1StringView("with")) && peek(1).sym(QLatin1StringView("("))) {
            p_ += 2;
            // Hints may be words and commas. Any other token fails, End included, so an unclosed
            // list cannot make this loop run on. Nothing is stored in the tree.
            while (!peek().sym(QLatin1StringView(")"))) {
                if (peek().type != TokType::Word && !peek().sym(QLatin1StringView(",")))
                    fail(QStringLiteral("dica de tabela"));
                ++p_;
            }
            ++p_;
        }
        return t;
    }

    static ExprPtr node(EK kind, int pos)
    {
        auto e = std::make_unique<Expr>();
        e->kind = kind;
        e->pos = pos;
        return e;
    }

    // Entry to the precedence chain for places that allow a full condition. Operands inside
    // predicates call additive() instead, so that And, Or and further comparisons stay with the
    // caller.
    ExprPtr expr()
    {
        DepthGuard guard(*this);
        return orExpr();
    }

    // Left-associative: "a Or b Or c" becomes Or(Or(a, b), c). andExpr builds its chain the same
    // way, and both nodes have exactly two args.
    ExprPtr orExpr()
    {
        ExprPtr a = andExpr();
        while (peek().is(QLatin1StringView("or"))) {
            auto e = node(EK::Or, next().pos);
            e->args.push_back(std::move(a));
            e->args.push_back(andExpr());
            a = std::move(e);
        }
        return a;
    }

    ExprPtr andExpr()
    {
        ExprPtr a = notExpr();
        while (peek().is(QLatin1StringView("and"))) {
            auto e = node(EK::And, next().pos);
            e->args.push_back(std::move(a));
            e->args.push_back(notExpr());
            a = std::move(e);
        }
        return a;
    }

    // Not applies to a whole predicate, so "Not a = 1" is Not(a = 1). Repeated Nots recurse
    // without passing through expr(), hence the guard of its own.
    ExprPtr notExpr()
    {
        if (peek().is(QLatin1StringView("not"))) {
            DepthGuard guard(*this);
            auto e = node(EK::Not, next().pos);
            e->args.push_back(notExpr());
            return e;
        }
        return predicate();
    }

    // Reads one operand and at most one test on it. With no test the operand is returned
    // unchanged, which is how plain values come through the condition levels.
    ExprPtr predicate()
    {
        if (peek().is(QLatin1StringView("exists"))) {
            auto e = node(EK::Exists, next().pos);
            expectSym("(");
            e->query = query();
            expectSym(")");
            return e;
        }
        ExprPtr a = additive();
        const Token &t = peek();
        static const char *const cmp[] = {"=", "<>", "!=", "<", ">", "<=", ">=", "!<", "!>", "=*", "*="};
        for (const char *op : cmp) {
            if (t.sym(QLatin1StringView(op))) {
                auto e = node(EK::Compare, next().pos);
                // Spellings with the same meaning are folded, so the tree holds "<>", ">=" and
                // "<=" in place of "!=", "!<" and "!>". "=*" and "*=" keep their text because
                // rewriteLegacyOuterJoins has to find them.
                QString o = QLatin1StringView(op).toString();
                if (o == u"!=")
                    o = QStringLiteral("<>");
                else if (o == u"!<")
                    o = QStringLiteral(">=");
                else if (o == u"!>")
                    o = QStringLiteral("<=");
                e->text = o;
                if (peek().is(QLatin1StringView("any")) || peek().is(QLatin1StringView("some")) || peek().is(QLatin1StringView("all")))
                    throw errorAt(QStringLiteral("comparação com ANY/SOME/ALL"), peek().pos);
                e->args.push_back(std::move(a));
                e->args.push_back(additive());
                return e;
            }
        }
        bool negated = false;
        // Not is consumed only when In, Like or Between follows. The negation is stored as a flag
        // on the node and not as a Not around it.
        if (peek().is(QLatin1StringView("not"))
            && (peek(1).is(QLatin1StringView("in")) || peek(1).is(QLatin1StringView("like")) || peek(1).is(QLatin1StringView("between")))) {
            negated = true;
            ++p_;
        }
        if (peek().is(QLatin1StringView("between"))) {
            auto e = node(EK::Between, next().pos);
            e->negated = negated;
            e->args.push_back(std::move(a));
            // The bounds are read with additive(), which stops at And. In "x Between 1 And 5 And y
            // = 2" the first And separates the bounds, and the second goes back to andExpr. Args
            // are value, lower bound, upper bound.
            e->args.push_back(additive());
            expectWord("and");
            e->args.push_back(additive());
            return e;
        }
        if (peek().is(QLatin1StringView("in"))) {
            const int pos = next().pos;
            expectSym("(");
            if (startsQuery()) {
                auto e = node(EK::InQuery, pos);
                e->negated = negated;
                e->args.push_back(std::move(a));
                e->query = query();
                expectSym(")");
                return e;
            }
            if (peek().sym(QLatin1StringView(")")))
                throw errorAt(QStringLiteral("lista vazia em IN ()"), peek().pos);
            auto e = node(EK::InList, pos);
            e->negated = negated;
            // The tested value comes first and the list follows: "x In (1, 2)" stores x, 1, 2.
            // InQuery holds the value in args[0] and the sub-select in query.
            e->args.push_back(std::move(a));
            do {
                e->args.push_back(expr());
            } while (acceptSym(","));
            expectSym(")");
            return e;
        }
        if (peek().is(QLatin1StringView("like"))) {
            auto e = node(EK::Like, next().pos);
            e->negated = negated;
            e->args.push_back(std::move(a));
            e->args.push_back(additive());
            // A third argument exists just when Escape was written; args are value, pattern and
            // escape.
            if (acceptWord("escape"))
                e->args.push_back(additive());
            return e;
        }
        if (peek().is(QLatin1StringView("is"))) {
            auto e = node(EK::IsNull, next().pos);
            e->negated = acceptWord("not");
            expectWord("null");
            e->args.push_back(std::move(a));
            return e;
        }
        return a;
    }

    // Left-associative, so "a - b - c" is (a - b) - c. The token's position is taken before next()
    // moves on. Bit operators and "||" are refused here by name.
    ExprPtr additive()
    {
        ExprPtr a = multiplicative();
        for (;;) {
            const Token &t = peek();
            if (t.sym(QLatin1StringView("+")) || t.sym(QLatin1StringView("-"))) {
                auto e = node(EK::Binary, t.pos);
                e->text = next().text;
                e->args.push_back(std::move(a));
                e->args.push_back(multiplicative());
                a = std::move(e);
            } else if (t.sym(QLatin1StringView("&")) || t.sym(QLatin1StringView("|")) || t.sym(QLatin1StringView("^"))
                       || t.sym(QLatin1StringView("||"))) {
                throw errorAt(QStringLiteral("operador '%1'").arg(t.text), t.pos);
            } else {
                return a;
            }
        }
    }

    ExprPtr multiplicative()
    {
        ExprPtr a = unary();
        while (peek().sym(QLatin1StringView("*")) || peek().sym(QLatin1StringView("/")) || peek().sym(QLatin1StringView("%"))) {
            auto e = node(EK::Binary, peek().pos);
            e->text = next().text;
            e->args.push_back(std::move(a));
            e->args.push_back(unary());
            a = std::move(e);
        }
        return a;
    }

    // A sign binds tighter than multiplication: "-a * b" is Neg(a) times b. A plus sign is dropped
    // without a node.
    ExprPtr unary()
    {
        DepthGuard guard(*this);
        if (peek().sym(QLatin1StringView("-"))) {
            auto e = node(EK::Neg, next().pos);
            e->args.push_back(unary());
            return e;
        }
        if (acceptSym("+"))
            return unary();
        if (peek().sym(QLatin1StringView("~")))
            throw errorAt(QStringLiteral("operador '~'"), peek().pos);
        ExprPtr a = primary();
        // Collate attaches to the operand just read, so "a + b Collate X" affects b alone, and "-a
        // Collate X" becomes Neg(Collate(a)).
        while (peek().is(QLatin1StringView("collate"))) {
            auto e = node(EK::Collate, next().pos);
            if (peek().type != TokType::Word)
                fail(QStringLiteral("nome de collation"));
            e->text = next().text;
            e->args.push_back(std::move(a));
            a = std::move(e);
        }
        return a;
    }

    TypeName typeName()
    {
        TypeName tn;
        if (peek().type != TokType::Word)
            fail(QStringLiteral("tipo de dado"));
        tn.name = next().text.toLower();
        if (acceptSym("(")) {
            if (acceptWord("max")) {
                tn.length = -2;
            } else {
                if (peek().type != TokType::Number)
                    fail(QStringLiteral("tamanho do tipo"));
                tn.length = next().text.toInt();
                // A first number fills both length and precision, since nothing here knows which
                // of them the type uses. "decimal(10, 2)" gives length 10, precision 10, scale 2;
                // a type without parentheses leaves all three at -1.
                tn.precision = tn.length;
                if (acceptSym(",")) {
                    if (peek().type != TokType::Number)
                        fail(QStringLiteral("escala do tipo"));
                    tn.scale = next().text.toInt();
                }
            }
            expectSym(")");
        }
        return tn;
    }

    // Reads literals, parameters, parentheses, Case, casts, function calls and column names. The
    // order of the word tests matters, because several reserved words are also legal function
    // names.
    ExprPtr primary()
    {
        const Token &t = peek();
        switch (t.type) {
        case TokType::Number: {
            auto e = node(EK::Number, t.pos);
            e->text = next().text;
            return e;
        }
        case TokType::String: {
            auto e = node(EK::String, t.pos);
            e->text = next().text;
            return e;
        }
        case TokType::Param: {
            auto e = node(EK::Param, t.pos);
            e->text = next().text;
            return e;
        }
        case TokType::End:
            fail(QStringLiteral("expressão"));
        case TokType::Symbol:
            if (t.sym(QLatin1StringView("("))) {
                const int pos = next().pos;
                // Looks at the next token only. In "((Select 1))" the outer parenthesis goes
                // through expr() and the inner one then arrives here, so the result is still a
                // Subquery.
                if (peek().is(QLatin1StringView("select")) || peek().is(QLatin1StringView("with"))) {
                    auto e = node(EK::Subquery, pos);
                    e->query = query();
                    expectSym(")");
                    return e;
                }
                ExprPtr inner = expr();
                expectSym(")");
                // Parentheses leave no node. Grouping lives on in the shape of the tree alone, so
                // code that writes it back as text has to add them where precedence calls for it.
                return inner;
            }
            if (t.sym(QLatin1StringView("*"))) {
                auto e = node(EK::Star, next().pos);
                return e;
            }
            fail(QStringLiteral("expressão"));
        case TokType::Word:
        case TokType::QuotedName:
            break;
        }
        const bool quoted = t.type == TokType::QuotedName;
        if (!quoted) {
            if (t.is(QLatin1StringView("null"))) {
                return node(EK::Null, next().pos);
            }
            // Tested before the function call below; otherwise "Case (a) When" would be read as a
            // call to a function named case.
            if (t.is(QLatin1StringView("case")))
                return caseExpr();
            if (t.is(QLatin1StringView("cast")) && peek(1).sym(QLatin1StringView("("))) {
                auto e = node(EK::Cast, next().pos);
                ++p_;
                e->args.push_back(expr());
                expectWord("as");
                e->type = typeName();
                expectSym(")");
                return e;
            }
            if (t.is(QLatin1StringView("convert")) && peek(1).sym(QLatin1StringView("("))) {
                auto e = node(EK::Convert, next().pos);
                ++p_;
                // Convert names the type before the value, the reverse of Cast. args[0] is the
                // value in both; args[1] is Convert's style and is absent when not written.
                e->type = typeName();
                expectSym(",");
                e->args.push_back(expr());
                if (acceptSym(","))
                    e->args.push_back(expr());
                expectSym(")");
                return e;
            }
            if (t.is(QLatin1StringView("current_timestamp")))
                return node(EK::Now, next().pos);
            // A reserved word is let through when a parenthesis follows, so Left(x, 2) works as a
            // function although left also begins a join.
            if (isReservedWord(t.text) && !peek(1).sym(QLatin1StringView("(")))
                fail(QStringLiteral("expressão"));
            if (peek(1).sym(QLatin1StringView("(")))
                return functionCall();
        }
        auto e = node(EK::Column, t.pos);
        e->parts << t.text;
        e->quoted << quoted;
        ++p_;
        while (peek().sym(QLatin1StringView("."))) {
            ++p_;
            if (peek().sym(QLatin1StringView("*"))) {
                ++p_;
                // "a.*" starts as a column and changes kind here. parts then holds just the
                // qualifier, a, and for a bare star it is empty, so the last part of a Star is not
                // a column name.
                e->kind = EK::Star;
                return e;
            }
            if (peek().type != TokType::Word && peek().type != TokType::QuotedName)
                fail(QStringLiteral("nome de coluna"));
            e->parts << peek().text;
            e->quoted << (next().type == TokType::QuotedName);
            if (peek().sym(QLatin1StringView("(")))
                throw errorAt(QStringLiteral("função de usuário '%1'").arg(e->parts.join(u'.')), peek().pos);
        }
        if (e->parts.size() > 4)
            throw errorAt(QStringLiteral("nome com mais de quatro partes"), e->pos);
        return e;
    }

    // Args are laid out flat: the operand if any, then When/Then pairs, then the Else value. "Case
    // x When 1 Then 'a' Else 'b' End" stores x, 1, 'a', 'b', so readers need hasOperand and
    // hasElse to find where the pairs begin and end.
    ExprPtr caseExpr()
    {
        auto e = node(EK::Case, next().pos);
        if (!peek().is(QLatin1StringView("when"))) {
            e->hasOperand = true;
            e->args.push_back(expr());
        }
        if (!peek().is(QLatin1StringView("when")))
            fail(QStringLiteral("WHEN"));
        while (acceptWord("when")) {
            e->args.push_back(expr());
            expectWord("then");
            e->args.push_back(expr());
        }
        if (acceptWord("else")) {
            e->hasElse = true;
            e->args.push_back(expr());
        }
        expectWord("end");
        return e;
    }

    // The caller has already seen the opening parenthesis. The name is lowered, Count(*) sets star
    // and leaves args empty, and a call with no arguments has empty args with star false.
    ExprPtr functionCall()
    {
        auto e = node(EK::Func, peek().pos);
        e->text = next().text.toLower();
        expectSym("(");
        if (peek().sym(QLatin1StringView("*"))) {
            ++p_;
            e->star = true;
        } else if (!peek().sym(QLatin1StringView(")"))) {
            // Distinct is accepted before the first argument of any function; whether it makes
            // sense there is not judged here.
            if (acceptWord("distinct"))
                e->distinct = true;
            else
                acceptWord("all");
            do {
                e->args.push_back(expr());
            } while (acceptSym(","));
        }
        expectSym(")");
        // Over with empty parentheses is valid: hasOver is then the sole sign of a window
        // function, as partitionBy and overOrder stay empty.
        if (acceptWord("over")) {
            e->hasOver = true;
            expectSym("(");
            if (peek().is(QLatin1StringView("partition"))) {
                ++p_;
                expectWord("by");
                do {
                    e->partitionBy.push_back(expr());
                } while (acceptSym(","));
            }
            if (peek().is(QLatin1StringView("order"))) {
                ++p_;
                expectWord("by");
                e->overOrder = orderList();
            }
            if (peek().is(QLatin1StringView("rows")) || peek().is(QLatin1StringView("range")))
                throw errorAt(QStringLiteral("moldura de janela (ROWS/RANGE)"), peek().pos);
            expectSym(")");
        }
        return e;
    }

    // The legacy "B.x =* A.x" keeps every row of A: rebuilt as "A Left Join B On ...", taking
    // along the WHERE conditions that name only B, since those were join conditions too.
    static void splitAnd(ExprPtr e, std::vector<ExprPtr> &out)
    {
        if (e->kind == EK::And) {
            splitAnd(std::move(e->args[0]), out);
            splitAnd(std::move(e->args[1]), out);
        } else {
            out.push_back(std::move(e));
        }
    }
    // Searches args but not sub-selects; those had their own WHERE rewritten when their select()
    // finished.
    static bool hasLegacyJoin(const Expr &e)
    {
        if (e.kind == EK::Compare && (e.text == u"=*" || e.text == u"*="))
            return true;
        for (const auto &a : e.args)
            if (a && hasLegacyJoin(*a))
                return true;
        return false;
    }
    // Collects the qualifiers an expression names; false when it has unqualified columns or
    // sub-selects (such a condition stays in the WHERE).
    static bool qualifiers(const Expr &e, QSet<QString> &out)
    {
        // On false the set may be partly filled, so callers must check the result before using it.
        // The qualifier is the part before the column: "dbo.t.c" adds t, in lower case to match
        // refName().
        if (e.query)
            return false;
        if (e.kind == EK::Column) {
            if (e.parts.size() < 2)
                return false;
            out.insert(e.parts[e.parts.size() - 2].toLower());
        }
        for (const auto &a : e.args)
            if (a && !qualifiers(*a, out))
                return false;
        return true;
    }
    // The name by which columns refer to a table: its alias if it has one, else the last part of
    // its name. Must not be called on a Join, which has neither.
    static QString refName(const TableRef &t)
    {
        return (t.alias.isEmpty() ? t.name.last() : t.alias).toLower();
    }
    static bool refersTo(const TableRef &t, const QString &q)
    {
        if (t.kind == TableRef::Join)
            return refersTo(*t.left, q) || refersTo(*t.right, q);
        return refName(t) == q;
    }

    // Example: "From A, B Where B.x =* A.x And B.y = 1 And A.z = 2" becomes "A Left Join B On B.x
    // = A.x And B.y = 1" with "A.z = 2" left in the WHERE. Left there, B.y = 1 would discard the
    // rows of A that have no match in B. A SELECT without the old operators is returned untouched.
    void rewriteLegacyOuterJoins(Select &s)
    {
        if (!s.where || !hasLegacyJoin(*s.where))
            return;
        const int pos = s.where->pos;
        std::vector<ExprPtr> conj;
        splitAnd(std::move(s.where), conj);
        // optional table -> (preserved table, join conditions)
        struct Pending {
            QString optional, preserved;
            std::vector<ExprPtr> on;
        };
        std::vector<Pending> joins;
        std::vector<ExprPtr> rest;
        for (auto &c : conj) {
            if (c->kind == EK::Compare && (c->text == u"=*" || c->text == u"*=")) {
                const Expr &l = *c->args[0], &r = *c->args[1];
                if (l.kind != EK::Column || r.kind != EK::Column || l.parts.size() < 2 || r.parts.size() < 2)
                    throw errorAt(QStringLiteral("junção externa antiga (%1) só entre colunas qualificadas").arg(c->text), c->pos);
                // The star stands on the side whose rows are all kept: for "=*" the right column's
                // table is preserved, for "*=" the left one's. Both names must be worked out
                // before the operator text is replaced by "=" below.
                QString optional = (c->text == u"=*" ? l : r).parts[(c->text == u"=*" ? l : r).parts.size() - 2].toLower();
                QString preserved = (c->text == u"=*" ? r : l).parts[(c->text == u"=*" ? r : l).parts.size() - 2].toLower();
                c->text = QStringLiteral("=");
                // There is one entry per optional table. Further conditions on the same pair are
                // added to it, which covers joins over several columns; a different preserved
                // table is refused.
                auto it = std::find_if(joins.begin(), joins.end(), [&](const Pending &p) { return p.optional == optional; });
                if (it == joins.end()) {
                    joins.push_back({optional, preserved, {}});
                    it = joins.end() - 1;
                } else if (it->preserved != preserved) {
                    throw errorAt(QStringLiteral("junção externa antiga de uma tabela com duas outras"), c->pos);
                }
                // The entry is created together with its first condition, so on[0] always exists
                // when the ON tree is built further down.
                it->on.push_back(std::move(c));
            } else if (hasLegacyJoin(*c)) {
                throw errorAt(QStringLiteral("junção externa antiga fora de uma condição AND"), c->pos);
            } else {
                rest.push_back(std::move(c));
            }
        }
        // Moves conditions that name exactly one table, and that an optional one. A condition
        // without columns gives an empty set and stays behind. Moved entries leave a null in rest.
        for (auto &c : rest) {
            if (!c)
                continue;
            QSet<QString> qs;
            if (!qualifiers(*c, qs) || qs.size() != 1)
                continue;
            for (auto &j : joins) {
                if (qs.contains(j.optional)) {
                    j.on.push_back(std::move(c));
                    break;
                }
            }
        }
        for (auto &j : joins) {
            auto optIt = std::find_if(s.from.begin(), s.from.end(), [&](const auto &t) {
                return t->kind != TableRef::Join && refName(*t) == j.optional;
            });
            if (optIt == s.from.end())
                throw errorAt(QStringLiteral("junção externa antiga com a tabela '%1' fora da lista FROM").arg(j.optional), pos);
            std::unique_ptr<TableRef> optional = std::move(*optIt);
            // The emptied slot has to go before the next search, which dereferences every entry.
            // Erasing also invalidates iterators, so the preserved table is looked up afterwards.
            // A table joined to itself under one name is then no longer found and raises the
            // error.
            s.from.erase(optIt);
            // Looks inside joins too, since an earlier round may have put the preserved table into
            // one. With B kept by A and C kept by B, the second round wraps the join of A and B
            // and gives LEFT(LEFT(A, B), C).
            auto presIt = std::find_if(s.from.begin(), s.from.end(), [&](const auto &t) { return refersTo(*t, j.preserved); });
            if (presIt == s.from.end())
                throw errorAt(QStringLiteral("junção externa antiga com a tabela '%1' fora da lista FROM").arg(j.preserved), pos);
            auto join = std::make_unique<TableRef>();
            join->kind = TableRef::Join;
            join->joinType = QStringLiteral("LEFT");
            join->left = std::move(*presIt);
            join->right = std::move(optional);
            ExprPtr on = std::move(j.on[0]);
            for (size_t i = 1; i < j.on.size(); ++i) {
                auto a = node(EK::And, pos);
                a->args.push_back(std::move(on));
                a->args.push_back(std::move(j.on[i]));
                on = std::move(a);
            }
            join->on = std::move(on);
            *presIt = std::move(join);
        }
        ExprPtr where;
        // Joins what is left with And in written order, passing over the nulls of moved
        // conditions. If nothing remains, where stays null and the SELECT has no WHERE.
        for (auto &c : rest) {
            if (!c)
                continue;
            if (!where) {
                where = std::move(c);
            } else {
                auto a = node(EK::And, pos);
                a->args.push_back(std::move(where));
                a->args.push_back(std::move(c));
                where = std::move(a);
            }
        }
        s.where = std::move(where);
    }
};

} // namespace

// The text is tokenized completely before parsing begins, so an unclosed quote near the end is
// reported ahead of a grammar error earlier on. The caller owns the returned tree, which is never
// null; failures arrive as exceptions.
QueryPtr parseStatement(const QString &sql)
{
    Parser p(tokenize(sql));
    return p.statement();
}

} // namespace vx::sql::detail
