/*
 * Reads the client's C++ sources as text and collects the select statements their string literals
 * build, in a form with the spliced values filled in. Each file is cut into tokens and literal
 * wrappers are removed; then texts held in variables or returned by simple functions are put where
 * they are used. From each literal that starts a select, the concatenations and arg() calls after
 * it are followed to build one recipe. Unknown values stay as %v markers until the end, when they
 * become 1 or a condition that holds. Nothing is compiled, so the result rests on token patterns
 * alone.
 */
#include "server/tests/ClientSql.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace vx::test {

namespace {

struct Tok {
    enum Kind { String, Word, Punct } kind = Punct;
    QString text;
    int line = 0;
};

// A rough C++ tokenizer: comments dropped, string literals decoded, prefixes (u, u8, L, R)
// taken with their literal.
std::vector<Tok> tokenize(const QString &src)
{
    std::vector<Tok> out;
    int line = 1;
    const qsizetype n = src.size();
    // The loop has no step of its own: each branch must move i forward, or the scan would never
    // end.
    for (qsizetype i = 0; i < n;) {
        const QChar c = src[i];
        if (c == u'\n') {
            ++line;
            ++i;
        } else if (c.isSpace()) {
            ++i;
        } else if (c == u'/' && i + 1 < n && src[i + 1] == u'/') {
            // Stops at the newline without taking it, so that the first branch counts the line.
            while (i < n && src[i] != u'\n')
                ++i;
        } else if (c == u'/' && i + 1 < n && src[i + 1] == u'*') {
            const qsizetype end = src.indexOf(QStringLiteral("*/"), i + 2);
            // A comment that is never closed runs to the end of the source.
            const qsizetype stop = end < 0 ? n : end + 2;
            line += int(QStringView(src).mid(i, stop - i).count(u'\n'));
            i = stop;
        } else if (c == u'"' || ((c == u'R') && i + 1 < n && src[i + 1] == u'"')) {
            // The line is taken before the literal is read, so a raw string over several lines
            // keeps the line it opens on.
            Tok t{Tok::String, QString(), line};
            if (c == u'R') { // R"delim( ... )delim"
                // For R"sql(Select 1)sql" the closing mark is )sql" and the text is Select 1.
                // Quotes and backslashes inside are kept as they stand.
                const qsizetype open = src.indexOf(u'(', i + 2);
                const QString close = u')' + src.mid(i + 2, open - i - 2) + u'"';
                const qsizetype end = src.indexOf(close, open);
                t.text = src.mid(open + 1, end - open - 1);
                line += int(t.text.count(u'\n'));
                i = end + close.size();
            } else {
                for (++i; i < n && src[i] != u'"'; ++i) {
                    // The character after a backslash is consumed here, so an escaped quote goes
                    // into the text and does not end the literal.
                    if (src[i] == u'\\' && i + 1 < n) {
                        const QChar e = src[++i];
                        t.text += e == u'n' ? QChar(u'\n') : e == u't' ? QChar(u'\t') : e;
                    } else {
                        t.text += src[i];
                    }
                }
                ++i;
            }
            out.push_back(t);
        } else if (c == u'\'') { // a character literal
            qsizetype j = i + 1;
            // A backslash steps over two characters, so an escaped apostrophe does not end the
            // literal. The fixed token keeps the literal's place while hiding its content: a quote
            // or bracket in it cannot open a string or upset the bracket count.
            while (j < n && src[j] != u'\'')
                j += src[j] == u'\\' ? 2 : 1;
            out.push_back({Tok::Punct, QStringLiteral("'c'"), line});
            i = j + 1;
        } else if (c.isLetterOrNumber() || c == u'_') {
            qsizetype j = i;
            while (j < n && (src[j].isLetterOrNumber() || src[j] == u'_'))
                ++j;
            const QString word = src.mid(i, j - i);
            i = j;
            if ((word == u"u" || word == u"u8" || word == u"L") && i < n && src[i] == u'"')
                continue; // the prefix of the literal that follows
            out.push_back({Tok::Word, word, line});
        } else if (c == u':' && i + 1 < n && src[i + 1] == u':') {
            out.push_back({Tok::Punct, QStringLiteral("::"), line});
            i += 2;
        } else if (c == u'-' && i + 1 < n && src[i + 1] == u'>') {
            out.push_back({Tok::Punct, QStringLiteral("->"), line});
            i += 2;
        } else if (c == u'+' && i + 1 < n && src[i + 1] == u'=') {
            // Kept as one token so that chainAt() does not take its plus sign for a concatenation,
            // and so that appending to a variable can be counted as an assignment.
            out.push_back({Tok::Punct, QStringLiteral("+="), line});
            i += 2;
        } else {
            out.push_back({Tok::Punct, QString(c), line});
            ++i;
        }
    }
    return out;
}

// QStringLiteral("x"), QLatin1String("x"), QString::fromUtf8("x") ... become the literal alone.
std::vector<Tok> unwrapLiterals(const std::vector<Tok> &in)
{
    static const QStringList wrappers = {QStringLiteral("QStringLiteral"), QStringLiteral("QLatin1String"),
                                         QStringLiteral("QLatin1StringView"), QStringLiteral("QString")};
    std::vector<Tok> out;
    for (size_t i = 0; i < in.size(); ++i) {
        size_t k = i;
        if (in[i].kind == Tok::Word && wrappers.contains(in[i].text)) {
            k = i + 1;
            // Steps over :: and the from... name, so that k stands on the opening parenthesis, as
            // it already does for QStringLiteral("x").
            if (in[i].text == u"QString" && k + 2 < in.size() && in[k].text == u"::" && in[k + 1].text.startsWith(u"from"))
                k += 2;
            if (k + 2 < in.size() && in[k].text == u"(" && in[k + 1].kind == Tok::String) {
                size_t j = k + 1;
                QString text;
                while (j < in.size() && in[j].kind == Tok::String)
                    text += in[j++].text;
                // Adjacent literals are joined only when the parenthesis closes right after them:
                // QStringLiteral("a" "b") becomes ab. With a further argument, or one that is not
                // a literal, the tokens are copied unchanged.
                if (j < in.size() && in[j].text == u")") {
                    out.push_back({Tok::String, text, in[k + 1].line});
                    i = j;
                    continue;
                }
            }
        }
        out.push_back(in[i]);
    }
    return out;
}

// Accepts any letter case, leading space and one opening parenthesis, but wants white space after
// the word, so a text such as "selected" does not count.
bool startsSelect(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^\\s*\\(?\\s*select\\s"), QRegularExpression::CaseInsensitiveOption);
    return re.match(text).hasMatch();
}

// Index just past the balanced group opening at i.
size_t skipGroup(const std::vector<Tok> &t, size_t i)
{
    // One depth serves all three bracket kinds. Only Punct tokens count, so a parenthesis inside a
    // literal's SQL does not disturb it. If the group never closes, the result is the size of the
    // list.
    int depth = 0;
    for (; i < t.size(); ++i) {
        const QString &s = t[i].text;
        if (t[i].kind != Tok::Punct)
            continue;
        if (s == u"(" || s == u"[" || s == u"{")
            ++depth;
        else if ((s == u")" || s == u"]" || s == u"}") && --depth == 0)
            return i + 1;
    }
    return i;
}

// Qt's arg(): each value replaces the lowest-numbered placeholder left.
void replaceArgs(QString &sql, const QStringList &values)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d)"));
    for (const QString &value : values) {
        // 10 is above every single digit, so it means that no placeholder is left and further
        // values are dropped. For "From %1 Where A = %2" with T and %v the result is "From T Where
        // A = %v"; the marker has no digit, so a later value cannot replace it.
        int lowest = 10;
        for (auto m = placeholder.globalMatch(sql); m.hasNext();)
            lowest = std::min(lowest, m.next().captured(1).toInt());
        if (lowest == 10)
            return;
        sql.replace(QStringLiteral("%") + QString::number(lowest), value);
    }
}

// The select text an expression of string literals starting at t[i] builds; `end` is set
// past it.
QString chainAt(const std::vector<Tok> &t, size_t i, size_t &end)
{
    QString sql;
    size_t j = i;
    // Each turn takes a literal, an arg() call or a + with its operand, and the first token that
    // fits none of them ends the expression. An arg() applies to all the text gathered so far.
    for (;;) {
        if (j < t.size() && t[j].kind == Tok::String) {
            sql += t[j++].text;
        } else if (j + 2 < t.size() && t[j].text == u"." && t[j + 1].text == u"arg" && t[j + 2].text == u"(") {
            // Index of the call's closing parenthesis; the loop below runs up to and including it,
            // so that the last argument is taken too.
            const size_t close = skipGroup(t, j + 2) - 1;
            QStringList values;
            size_t from = j + 3;
            for (size_t k = from; k <= close; ++k) {
                const bool last = k == close;
                // A nested group is stepped over whole, so the comma in arg(f(a, b), c) that
                // belongs to f does not split its argument.
                if (!last && t[k].kind == Tok::Punct && (t[k].text == u"(" || t[k].text == u"[" || t[k].text == u"{")) {
                    k = skipGroup(t, k) - 1;
                    continue;
                }
                if (last || (t[k].kind == Tok::Punct && t[k].text == u",")) {
                    // An argument is known by its length in tokens: a lone literal ends one token
                    // after it starts, and QString() three tokens after. These give their text and
                    // an empty text; anything else becomes %v.
                    const bool literal = k == from + 1 && t[from].kind == Tok::String;
                    const bool empty = k == from + 3 && t[from].text == u"QString" && t[from + 1].text == u"(";
                    values << (literal ? t[from].text : empty ? QString() : QStringLiteral("%v"));
                    from = k + 1;
                }
            }
            replaceArgs(sql, values);
            j = close + 1;
        } else if (j < t.size() && t[j].text == u"+") {
            ++j;
            // The literal after the + is left to the next turn, which appends it.
            if (j < t.size() && t[j].kind == Tok::String)
                continue;
            // A value spliced in: up to the next operand or the end of the expression.
            while (j < t.size()) {
                const QString &s = t[j].text;
                if (t[j].kind == Tok::Punct && (s == u"(" || s == u"[" || s == u"{")) {
                    j = skipGroup(t, j);
                    continue;
                }
                // Groups opened inside the operand were skipped whole, so a closing bracket met
                // here belongs to the code around the expression. The :: token differs from a
                // single colon, so QString::number(x) is passed over as one operand and gives one
                // %v.
                if (t[j].kind == Tok::Punct
                    && (s == u"+" || s == u";" || s == u"," || s == u")" || s == u"]" || s == u"}" || s == u"?" || s == u":"))
                    break;
                ++j;
            }
            sql += QStringLiteral("%v");
        } else {
            break;
        }
    }
    // For a call that starts on a literal this is at least i + 1, which the callers' loops rely on
    // to move on.
    end = j;
    return sql;
}

// A value the code splices in is 1, or a condition that holds after Where/And/Or/When.
QString withPlaceholders(QString sql)
{
    // Examples: "Where %v" becomes "Where 1 = 1", while "Where A = %v" becomes "Where A = 1",
    // because the text just before the marker decides.
    static const QRegularExpression spliced(QStringLiteral("%v|%\\d"));
    static const QRegularExpression condition(QStringLiteral("\\b(where|and|or|when|on|having)\\s*$"),
                                              QRegularExpression::CaseInsensitiveOption);
    // The And of a Between joins two values, not two conditions: "Between %v And %v" must give
    // "Between 1 And 1", although And alone would call for a condition.
    static const QRegularExpression betweenAnd(QStringLiteral("\\bbetween\\s+\\S+\\s+and\\s*$"), QRegularExpression::CaseInsensitiveOption);
    // The search starts again after each replacement because the text's length changes. It ends
    // because neither replacement contains a percent sign.
    for (auto m = spliced.match(sql); m.hasMatch(); m = spliced.match(sql)) {
        const QString before = sql.left(m.capturedStart());
        const bool isCondition = condition.match(before).hasMatch() && !betweenAnd.match(before).hasMatch();
        sql.replace(m.capturedStart(), m.capturedLength(), isCondition ? QStringLiteral("1 = 1") : QStringLiteral("1"));
    }
    return sql;
}

} // namespace

std::vector<ClientSelect> clientSelects(const QString &root)
{
    const QString sourceRoot = QDir::cleanPath(root);
    std::vector<ClientSelect> out;
    QStringList files;
    QDirIterator it(sourceRoot + QStringLiteral("/client"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        // Only the part below the root is looked at, so a source tree that itself lies under a
        // tests folder is still read.
        if (!f.mid(sourceRoot.size()).contains(QStringLiteral("/tests/")))
            files << f;
    }
    // QDirIterator promises no order; sorting makes the result the same on each run.
    files.sort();
    for (const QString &path : files) {
        QFile f(path);
        // A file that cannot be opened adds no selects and raises no error.
        if (!f.open(QIODevice::ReadOnly))
            continue;
        std::vector<Tok> t = unwrapLiterals(tokenize(QString::fromUtf8(f.readAll())));
        // A QString variable given a text once in the file ("QString tabelas = ...;") stands
        // for that text where it is used; its own text is then no select of its own.
        QHash<QString, int> assignments;
        // Counted by name over the whole file, whatever the scope. A name set twice, or set and
        // then appended to, has no single text and is left as a variable.
        for (size_t i = 0; i + 1 < t.size(); ++i)
            if (t[i].kind == Tok::Word && (t[i + 1].text == u"=" || t[i + 1].text == u"+="))
                ++assignments[t[i].text];
        QHash<QString, QString> texts;
        QSet<size_t> initialisers;
        for (size_t i = 0; i + 3 < t.size(); ++i) {
            if (t[i].text != u"QString" || t[i + 1].kind != Tok::Word || t[i + 2].text != u"=" || t[i + 3].kind != Tok::String
                || assignments.value(t[i + 1].text) != 1)
                continue;
            size_t end = 0;
            // The whole initialiser is followed, not just its first literal, so the stored text
            // may itself hold %v markers.
            texts.insert(t[i + 1].text, chainAt(t, i + 3, end));
            initialisers.insert(i + 3);
        }
        // Likewise a function without arguments that only returns a text: "Name()" stands for it.
        QHash<QString, QString> functions;
        for (size_t i = 0; i + 5 < t.size(); ++i) {
            if (t[i].kind != Tok::Word || t[i + 1].text != u"(" || t[i + 2].text != u")")
                continue;
            size_t k = i + 3;
            // Both Name() { return "..." and Name() const { return "..." are recognised; the
            // literal must come directly after return.
            if (t[k].text == u"const")
                ++k;
            if (k + 2 < t.size() && t[k].text == u"{" && t[k + 1].text == u"return" && t[k + 2].kind == Tok::String) {
                size_t end = 0;
                functions.insert(t[i].text, chainAt(t, k + 2, end));
            }
        }
        if (!functions.isEmpty()) {
            std::vector<Tok> expanded;
            for (size_t i = 0; i < t.size(); ++i) {
                // A name after :: is left alone, and so is one whose parentheses are followed by {
                // or const, which is the function's definition and not a use of it.
                const bool call = t[i].kind == Tok::Word && functions.contains(t[i].text) && i + 2 < t.size() && t[i + 1].text == u"("
                                  && t[i + 2].text == u")" && !(i > 0 && t[i - 1].text == u"::")
                                  && !(i + 3 < t.size() && (t[i + 3].text == u"{" || t[i + 3].text == u"const"));
                if (call) {
                    expanded.push_back({Tok::String, functions.value(t[i].text), t[i].line});
                    // The three tokens of the call give way to one literal: two are skipped here
                    // and the third by the loop's own step.
                    i += 2;
                } else {
                    expanded.push_back(t[i]);
                }
            }
            t = std::move(expanded);
        }
        QSet<QString> used;
        for (size_t i = 0; i < t.size(); ++i) {
            // Leaves out the places where the name is declared or assigned; putting the text there
            // would destroy the statement that defines it.
            if (t[i].kind != Tok::Word || !texts.contains(t[i].text) || (i + 1 < t.size() && t[i + 1].text == u"=")
                || (i > 0 && t[i - 1].text == u"QString"))
                continue;
            used.insert(t[i].text);
            // One token replaces one token. With tabelas holding "Cad", the expression "Select A
            // From " + tabelas now reads as two literals, and chainAt() joins them to "Select A
            // From Cad".
            t[i] = {Tok::String, texts.value(t[i].text), t[i].line};
        }
        for (size_t i = 0; i < t.size(); ++i) {
            if (t[i].kind != Tok::String || !startsSelect(t[i].text))
                continue;
            if (initialisers.contains(i) && i >= 2 && used.contains(t[i - 2].text))
                continue;
            size_t end = i;
            const QString recipe = chainAt(t, i, end);
            // Moves to the last token of the expression, so that a later literal in it, such as a
            // subselect, is not reported again as a select of its own.
            i = end > i ? end - 1 : i;
            static const QRegularExpression wholeTemplate(QStringLiteral("^Select (%\\d|%v) From (%\\d|%v)\\b"));
            if (wholeTemplate.match(recipe).hasMatch())
                continue; // the search windows' select: its columns and table come from the definitions below
            // The markers are filled in only now, because the template test above needs to see
            // them still in the recipe.
            out.push_back({QDir(sourceRoot).relativeFilePath(path), t[i].line, withPlaceholders(recipe)});
        }
        // A search window's definition: {name, caption, table, columns, ...}.
        for (size_t i = 0; i + 11 < t.size(); ++i)
            if (t[i].text == u"TfrmProcura_Cadastro" && t[i + 1].text == u"(" && t[i + 3].text == u"," && t[i + 4].text == u"{"
                && t[i + 5].kind == Tok::String && t[i + 7].kind == Tok::String && t[i + 9].kind == Tok::String
                && t[i + 11].kind == Tok::String)
                out.push_back({QDir(sourceRoot).relativeFilePath(path), t[i].line,
                               QStringLiteral("Select %1 From %2").arg(t[i + 11].text, t[i + 9].text)});
    }
    return out;
}

} // namespace vx::test
