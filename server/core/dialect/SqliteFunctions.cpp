// Functions and collations that translated statements call on SQLite.
#include "server/core/dialect/DialectInternal.h"

#include <sqlite3.h>
#include <unicode/ucol.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "platform/format/Decimal.h"

#include <QDate>
#include <QMutex>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace vx::sql {

namespace {

// Supplies what translated statements call on an SQLite connection: LIKE and text functions, exact
// decimal arithmetic, date functions, aggregates and collations. installSqliteExtensions registers
// them from a table, and SQLite then calls them back row by row. A typical function answers NULL
// for a NULL argument, reads its arguments into a QString, a Decimal or DateTimeParts, computes,
// and hands back canonical text or an integer; failures become SQLite errors that stop the
// statement. State shared between calls is the clock behind vx_getdate, guarded by this mutex,
// while a running sum lives in SQLite's own aggregate memory.
QMutex clockMutex;
// Holder of the replaceable clock, built on first use. Read or assign the returned reference with
// clockMutex held, as setClock and fnGetDate do. An empty function means the local system time.
std::function<QDateTime()> &clockFunction()
{
    static std::function<QDateTime()> f;
    return f;
}

} // namespace

// The clock is global to the process, so the change reaches all connections, including those
// already set up. Passing an empty function goes back to the system time.
void setClock(std::function<QDateTime()> now)
{
    QMutexLocker lock(&clockMutex);
    clockFunction() = std::move(now);
}

namespace {

using detail::DateTimeParts;
using vx::Decimal;
using vx::DecimalError;
using vx::Rounding;

// A NULL value reads as an empty text here, so a caller that must tell the two apart tests the
// type first. The byte count is passed along, so the text isn't cut at an embedded zero byte.
QString text(sqlite3_value *v)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

// SQLITE_TRANSIENT makes SQLite take its own copy at once; the byte array is gone when this
// returns, so a static or pointer-keeping mode would leave SQLite reading freed memory.
void resultText(sqlite3_context *ctx, const QString &s)
{
    const QByteArray b = s.toUtf8();
    sqlite3_result_text(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
}

// Marks the running call as failed, which ends the statement with this message. It doesn't leave
// the calling function: the caller must return right after it and set no other result, or the
// error could be replaced.
void resultError(sqlite3_context *ctx, const QString &s)
{
    const QByteArray b = s.toUtf8();
    sqlite3_result_error(ctx, b.constData(), int(b.size()));
}

// Callers pass how many leading arguments to look at, which may be fewer than the function has:
// fnDiv and fnRound pass 2, so a NULL mode doesn't turn the result into NULL.
bool anyNull(int argc, sqlite3_value **argv)
{
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            return true;
    return false;
}

// Parses a date argument with style 0. On false the error is already set on the context, so the
// caller just returns.
bool readDate(sqlite3_context *ctx, sqlite3_value *v, DateTimeParts &p)
{
    const QString s = text(v);
    if (!detail::parseDateText(s, 0, p)) {
        resultError(ctx, QStringLiteral("Valor de data inválido: '%1'.").arg(s));
        return false;
    }
    return true;
}

// Declared ahead because collateDecimal needs it, while its body sits with the number functions.
bool parseDecimalText(const unsigned char *s, int n, vx::Decimal &out);

// ---- collations -------------------------------------------------------------------------

int trimmedLength(const void *s, int n)
{
    // Strips the blank character alone, not tabs or line breaks. A text of blanks gets length 0
    // and so compares equal to the empty text.
    const char *c = static_cast<const char *>(s);
    while (n > 0 && c[n - 1] == ' ')
        --n;
    return n;
}

// SQLite passes byte lengths and no terminating zero, so trimming is just a matter of shortening
// n1 and n2; the texts aren't copied. `arg` is the collator handed over by installCollation, whose
// strength decides whether accents count.
int collate(void *arg, int n1, const void *s1, int n2, const void *s2)
{
    // The original compared texts ignoring trailing blanks.
    n1 = trimmedLength(s1, n1);
    n2 = trimmedLength(s2, n2);
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult r = ucol_strcollUTF8(static_cast<UCollator *>(arg), static_cast<const char *>(s1), n1,
                                                static_cast<const char *>(s2), n2, &status);
    // When ICU reports a failure, the order is by trimmed length and then by bytes, since a
    // collation callback has no way to return an error.
    if (U_FAILURE(status))
        return n1 == n2 ? std::memcmp(s1, s2, size_t(n1)) : (n1 < n2 ? -1 : 1);
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

// Decimal texts (the NUMERIC columns' storage) by value: "1.50" equals "1.5", "10" follows "9".
// Texts that are no numbers fall back to byte order after all numbers.
int collateDecimal(void *, int n1, const void *s1, int n2, const void *s2)
{
    // Identical bytes are equal whether or not they spell a number, which spares the common case
    // two parses.
    if (n1 == n2 && std::memcmp(s1, s2, size_t(n1)) == 0)
        return 0;
    vx::Decimal a, b;
    const bool okA = parseDecimalText(static_cast<const unsigned char *>(s1), n1, a);
    const bool okB = parseDecimalText(static_cast<const unsigned char *>(s2), n2, b);
    if (okA && okB) {
        const auto r = a <=> b;
        return r < 0 ? -1 : (r > 0 ? 1 : 0);
    }
    // Exactly one side is a number: it sorts first. Keeping numbers and other texts in two
    // separate groups gives the order a fixed place for both.
    if (okA != okB)
        return okA ? -1 : 1;
    // Neither side is a number: compare the common length by bytes, then put the shorter text
    // first, so "ab" comes before "abc".
    const int r = std::memcmp(s1, s2, size_t(std::min(n1, n2)));
    return r != 0 ? r : (n1 < n2 ? -1 : (n1 > n2 ? 1 : 0));
}

// SQLite calls this when it drops the collation, for instance as the connection closes.
void destroyCollator(void *arg) { ucol_close(static_cast<UCollator *>(arg)); }

// Opens one ICU collator for this connection and gives it to SQLite. The empty locale name selects
// ICU's root order, independent of the machine's language. Strength is what tells the two text
// collations apart: secondary ignores case but keeps accents, primary ignores both.
void installCollation(sqlite3 *db, const char *name, UColAttributeValue strength)
{
    UErrorCode status = U_ZERO_ERROR;
    UCollator *c = ucol_open("", &status);
    if (U_FAILURE(status))
        throw DialectError(QStringLiteral("Não foi possível abrir o collator ICU: %1").arg(QLatin1StringView(u_errorName(status))));
    ucol_setStrength(c, strength);
    // Ownership passes to SQLite on success, with destroyCollator as its release. On failure
    // sqlite3_create_collation_v2 doesn't run that callback, unlike the function-registering
    // calls, so the collator is closed here before throwing.
    if (sqlite3_create_collation_v2(db, name, SQLITE_UTF8, c, collate, destroyCollator) != SQLITE_OK) {
        ucol_close(c);
        throw DialectError(QStringLiteral("Não foi possível registrar a collation %1 no SQLite.").arg(QLatin1StringView(name)));
    }
}

// ---- text -------------------------------------------------------------------------------

std::vector<UChar32> folded(sqlite3_value *v)
{
    // The text is fetched before the byte count because fetching may convert the value to UTF-8,
    // and the count must be that of the converted bytes.
    const auto *s = reinterpret_cast<const uint8_t *>(sqlite3_value_text(v));
    const int n = sqlite3_value_bytes(v);
    std::vector<UChar32> out;
    // The byte count is an upper limit for the number of code points, so the vector doesn't grow
    // inside the loop.
    out.reserve(size_t(n));
    int i = 0;
    while (i < n) {
        UChar32 c;
        U8_NEXT(s, i, n, c);
        // Malformed bytes become U+FFFD instead of ending the read. u_foldCase maps one code point
        // to one code point, so the length is kept and '_' still stands for a single character of
        // the original text.
        out.push_back(c < 0 ? 0xFFFD : u_foldCase(c, U_FOLD_CASE_DEFAULT));
    }
    return out;
}

// LIKE ignoring case over the whole Unicode range, accents significant; '[' is an ordinary
// character (the translated patterns come from typed text).
bool likeMatch(const std::vector<UChar32> &s, const std::vector<UChar32> &p, UChar32 escape)
{
    // starP is the position of the last '%' met, SIZE_MAX while there is none; starS is where in
    // the text the part after that '%' was last tried. Going back to the latest '%' is enough, so
    // no recursion is needed.
    size_t si = 0, pi = 0, starP = SIZE_MAX, starS = 0;
    while (si < s.size()) {
        if (pi < p.size()) {
            UChar32 pc = p[pi];
            // Tested before '%' and '_' so that an escaped one is compared literally: with escape
            // '!', the pattern "50!%" matches "50%" and not "500". If the escaped character
            // differs, control drops to the retry below. An escape at the very end of the pattern
            // is an ordinary character.
            if (pc == escape && pi + 1 < p.size()) {
                if (p[pi + 1] == s[si]) {
                    pi += 2;
                    ++si;
                    continue;
                }
            } else if (pc == '%') {
                starP = pi++;
                starS = si;
                continue;
            } else if (pc == '_' || pc == s[si]) {
                ++pi;
                ++si;
                continue;
            }
        }
        // Mismatch, or pattern used up with text left. Without an earlier '%' the match fails;
        // otherwise that '%' swallows one more character and the rest is tried again. For "aab"
        // against "%ab", the first try at position 0 fails on the second 'a', the next starts at
        // position 1 and succeeds.
        if (starP == SIZE_MAX)
            return false;
        pi = starP + 1;
        si = ++starS;
    }
    // The text is used up: what remains of the pattern may be '%' signs, which match nothing at
    // all. Thus "ab" matches "ab%%" but not "ab_".
    while (pi < p.size() && p[pi] == '%')
        ++pi;
    return pi == p.size();
}

// Arguments are the text, the pattern and, in the three-argument form, the escape character. Both
// texts are folded, so the escape is folded too; otherwise a letter used as escape would not be
// recognised in the pattern.
void fnLike(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    // No folded character is negative, so -1 means that nothing in the pattern acts as an escape.
    UChar32 escape = -1;
    if (argc == 3) {
        const auto e = folded(argv[2]);
        if (e.size() != 1)
            return resultError(ctx, QStringLiteral("O caractere de escape de LIKE deve ter um só caractere."));
        escape = e[0];
    }
    sqlite3_result_int(ctx, likeMatch(folded(argv[0]), folded(argv[1]), escape) ? 1 : 0);
}

// Replaces SQLite's built-in upper(), which by default changes ASCII letters alone; QString covers
// accented letters too. fnLower is its counterpart.
void fnUpper(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    resultText(ctx, text(argv[0]).toUpper());
}

void fnLower(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    resultText(ctx, text(argv[0]).toLower());
}

// Substring as the original: positions before the first character count but yield nothing.
void fnSubstring(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const QString s = text(argv[0]);
    const qint64 start = sqlite3_value_int64(argv[1]);
    const qint64 len = sqlite3_value_int64(argv[2]);
    if (len < 0)
        return resultError(ctx, QStringLiteral("Tamanho negativo passado a Substring."));
    // Both ends are computed from the unclamped start, so positions before 1 use up length. For
    // "abcdef" with start 0 and length 3, from is 1 and to is 3, which yields "ab". An end at or
    // before the beginning yields the empty text.
    const qint64 from = std::max<qint64>(start, 1);
    const qint64 to = std::min<qint64>(start + len, qint64(s.size()) + 1); // exclusive
    resultText(ctx, to > from ? s.mid(int(from - 1), int(to - from)) : QString());
}

void fnRight(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const QString s = text(argv[0]);
    const qint64 n = sqlite3_value_int64(argv[1]);
    if (n < 0)
        return resultError(ctx, QStringLiteral("Tamanho negativo passado a Right."));
    // Asking for at least the whole length returns the text unchanged, and the narrowing to int is
    // reached with n below the text's size.
    resultText(ctx, n >= s.size() ? s : s.right(int(n)));
}

// ---- numbers ----------------------------------------------------------------------------
//
// NUMERIC columns hold exact decimal text ("12.5"); the translator routes every operation on
// a decimal through the functions below, which compute on vx::Decimal and answer the
// canonical text (shortest form, "0" for any zero). A REAL argument stands for the decimal
// its shortest round-trip text spells (0.1 is 0.1).

// Reads "[+-]digits[.digits]" (blanks around allowed); false for anything else.
bool parseDecimalText(const unsigned char *s, int n, Decimal &out)
{
    // Works on SQLite's bytes directly, with no QString, because collateDecimal runs it for both
    // sides of a comparison. The digits gather in one integer and the scale counts those after the
    // point: "-12.50" gives mantissa -1250 and scale 2. ".5" and "5." are accepted as well, a lone
    // sign or point is not.
    int i = 0;
    while (i < n && s[i] == ' ')
        ++i;
    while (n > i && s[n - 1] == ' ')
        --n;
    bool negative = false;
    if (i < n && (s[i] == '-' || s[i] == '+'))
        negative = s[i++] == '-';
    Decimal::Int128 m = 0;
    int scale = 0, digits = 0;
    bool point = false;
    for (; i < n; ++i) {
        const unsigned char c = s[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            return false;
        if (point && scale == Decimal::MaxScale)
            continue; // more decimals than the type keeps: cut (stored texts never have them)
        // Leaves room for the next step: a mantissa of at most 2^122 times ten, plus a digit,
        // still fits in the signed 128 bits.
        if (m > (Decimal::Int128(1) << 122))
            return false;
        m = m * 10 + (c - '0');
        ++digits;
        if (point)
            ++scale;
    }
    if (digits == 0)
        return false;
    out = Decimal::fromMantissa(negative ? -m : m, scale);
    return true;
}

// First tries the full number of decimals, then drops trailing zeros. A value too large to carry
// that many is read again with none. If that fails too, the DecimalError goes on to readDecimal,
// which turns it into an SQLite error.
Decimal decimalOfDouble(double d)
{
    try {
        return Decimal::fromDouble(d, Decimal::MaxScale).normalized();
    } catch (const DecimalError &) {
        return Decimal::fromDouble(d, 0);
    }
}

// False (with the error set) when the value is no number.
bool readDecimal(sqlite3_context *ctx, sqlite3_value *v, Decimal &out)
{
    // Chooses by the storage type of the value, not by the column's declaration. NULL ends in the
    // general error at the bottom, so callers rule it out first.
    try {
        switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            out = Decimal(qint64(sqlite3_value_int64(v)));
            return true;
        case SQLITE_FLOAT:
            out = decimalOfDouble(sqlite3_value_double(v));
            return true;
        case SQLITE_TEXT: {
            const auto *s = sqlite3_value_text(v);
            const int n = sqlite3_value_bytes(v);
            // The direct parse handles plain decimal texts exactly. What it refuses but is still
            // numeric, such as "1e3", goes through double.
            if (parseDecimalText(s, n, out))
                return true;
            const QString t = text(v).trimmed();
            if (detail::isNumericText(t)) { // an exponent
                out = decimalOfDouble(t.toDouble());
                return true;
            }
            break;
        }
        default:
            break;
        }
    } catch (const DecimalError &) {
        resultError(ctx, QStringLiteral("Estouro aritmético ao ler o valor '%1' como decimal.").arg(text(v)));
        return false;
    }
    resultError(ctx, QStringLiteral("Falha ao converter o valor '%1' em número.").arg(text(v)));
    return false;
}

void resultDecimal(sqlite3_context *ctx, const Decimal &d) { resultText(ctx, d.toString()); }

// Common frame of the decimal functions: NULL in gives NULL out, then both operands are read, `op`
// runs and its result is returned as canonical text. With one argument, b keeps its default value
// and the unary operations ignore it. DecimalError is caught here because an exception must not
// travel through SQLite's C code.
template <typename Op>
void decimalOperation(sqlite3_context *ctx, int argc, sqlite3_value **argv, Op op)
{
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    Decimal a, b;
    if (!readDecimal(ctx, argv[0], a) || (argc > 1 && !readDecimal(ctx, argv[1], b)))
        return;
    try {
        resultDecimal(ctx, op(a, b));
    } catch (const DecimalError &) {
        resultError(ctx, QStringLiteral("Estouro aritmético em operação decimal."));
    }
}

void fnDecAdd(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    decimalOperation(ctx, argc, argv, [](const Decimal &a, const Decimal &b) { return a + b; });
}
void fnDecSub(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    decimalOperation(ctx, argc, argv, [](const Decimal &a, const Decimal &b) { return a - b; });
}
void fnDecMul(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    decimalOperation(ctx, argc, argv, [](const Decimal &a, const Decimal &b) { return a * b; });
}
void fnDecNeg(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    decimalOperation(ctx, argc, argv, [](const Decimal &a, const Decimal &) { return -a; });
}
void fnDecAbs(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    decimalOperation(ctx, argc, argv, [](const Decimal &a, const Decimal &) { return a.abs(); });
}
// The canonical text of a number: lets decimals of any storage compare and group as texts.
void fnDec(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    decimalOperation(ctx, argc, argv, [](const Decimal &a, const Decimal &) { return a; });
}

// Exactly `scale` decimals, as Convert(varchar, column) shows a NUMERIC(p,s) column.
void fnDecText(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (anyNull(2, argv))
        return sqlite3_result_null(ctx);
    Decimal a;
    if (!readDecimal(ctx, argv[0], a))
        return;
    const int scale = std::clamp(sqlite3_value_int(argv[1]), 0, Decimal::MaxScale);
    QString t = a.toString(scale);
    // A small negative value can round to zero and keep its sign. With scale 2, -0.004 would show
    // as "-0.00"; the sign is removed to give "0.00".
    if (a.round(std::min(scale, a.scale()), Rounding::HalfUp).isZero() && t.startsWith(u'-'))
        t.remove(0, 1);
    resultText(ctx, t);
}

// Digits (base 10,000) before the first non-zero one and that digit, as PostgreSQL's numeric
// division reads them to choose the quotient's scale.
void baseTenThousandLead(const Decimal &d, int &weight, int &first)
{
    if (d.isZero()) {
        weight = 0;
        first = 0;
        return;
    }
    // Splits the value as PostgreSQL stores it, in groups of four digits counted from the decimal
    // point. 12345 has e10 = 4, so weight is 1 and first is 1 (groups 1 and 2345). 0.05 has e10 =
    // -2, so weight is -1, lead is 3 and "5" is padded to 500 (group 0500).
    const Decimal n = d.abs().normalized();
    std::string digits;
    for (unsigned __int128 m = static_cast<unsigned __int128>(n.mantissa()); m > 0; m /= 10)
        digits.insert(digits.begin(), char('0' + int(m % 10)));
    const int scale = n.scale();
    const int e10 = int(digits.size()) - 1 - scale; // power of ten of the leading digit
    // Division rounded down also for negative exponents; plain integer division would round toward
    // zero and put 0.05 in group 0.
    weight = e10 >= 0 ? e10 / 4 : -((-e10 + 3) / 4);
    const int lead = e10 - 4 * weight + 1;
    std::string leading = digits.substr(0, size_t(lead));
    leading.resize(size_t(lead), '0');
    first = std::stoi(leading);
}

// The quotient with PostgreSQL's numeric scale (at least 16 significant digits), capped at
// the 18 decimals the exact type keeps; half away from zero.
Decimal divideAsPostgres(const Decimal &a, const Decimal &b)
{
    int w1, f1, w2, f2;
    baseTenThousandLead(a, w1, f1);
    baseTenThousandLead(b, w2, f2);
    // Estimates the group in which the quotient's first digit falls. When the dividend's leading
    // group isn't larger than the divisor's, the quotient starts one group lower.
    int qweight = w1 - w2;
    if (f1 <= f2)
        --qweight;
    // Each group is worth four decimals. For 10000 / 3 the weights are 1 and 0 and the leads 1 and
    // 3, so qweight is 0 and 16 decimals are kept. For 1 / 3 qweight is -1, which asks for 20 and
    // is then capped at MaxScale. The operands' own decimals are a lower limit before that cap.
    int rscale = 16 - qweight * 4;
    rscale = std::max({rscale, a.normalized().scale(), b.normalized().scale(), 0});
    rscale = std::min(rscale, Decimal::MaxScale);
    return a.divide(b, rscale, Rounding::HalfUp);
}

// Text is examined as a decimal, so "0.00" counts as zero. Text that is no number is not zero: the
// division goes on and readDecimal reports it with a fitting message.
bool isZero(sqlite3_value *v)
{
    if (sqlite3_value_type(v) == SQLITE_TEXT) {
        Decimal d;
        return parseDecimalText(sqlite3_value_text(v), sqlite3_value_bytes(v), d) && d.isZero();
    }
    const int t = sqlite3_value_numeric_type(v);
    if (t == SQLITE_INTEGER)
        return sqlite3_value_int64(v) == 0;
    return sqlite3_value_double(v) == 0.0;
}

// mode 0: exact decimal quotient; 1: integral (both integers); 2: integral when both values
// are integers, else decimal; 3: floating point.
void fnDiv(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (anyNull(2, argv))
        return sqlite3_result_null(ctx);
    if (isZero(argv[1]))
        return resultError(ctx, QStringLiteral("Divisão por zero."));
    int mode = argc > 2 ? sqlite3_value_int(argv[2]) : 0;
    // Mode 2 defers the choice to run time, for operands whose kind the storage of the values has
    // to tell. 7 and 2 stored as integers give 3; "7" stored as decimal text gives "3.5".
    if (mode == 2)
        mode = (sqlite3_value_type(argv[0]) == SQLITE_INTEGER && sqlite3_value_type(argv[1]) == SQLITE_INTEGER) ? 1 : 0;
    if (mode == 1) {
        const qint64 a = sqlite3_value_int64(argv[0]), b = sqlite3_value_int64(argv[1]);
        // The one quotient of two 64-bit integers that doesn't fit: the smallest value has no
        // positive counterpart.
        if (a == std::numeric_limits<qint64>::min() && b == -1)
            return resultError(ctx, QStringLiteral("Estouro aritmético na divisão."));
        return sqlite3_result_int64(ctx, a / b);
    }
    if (mode == 3)
        return sqlite3_result_double(ctx, sqlite3_value_double(argv[0]) / sqlite3_value_double(argv[1]));
    decimalOperation(ctx, 2, argv, divideAsPostgres);
}

void fnMod(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (anyNull(2, argv))
        return sqlite3_result_null(ctx);
    if (isZero(argv[1]))
        return resultError(ctx, QStringLiteral("Divisão por zero."));
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER && sqlite3_value_type(argv[1]) == SQLITE_INTEGER) {
        const qint64 a = sqlite3_value_int64(argv[0]), b = sqlite3_value_int64(argv[1]);
        // Any integer leaves remainder 0 by -1, and computing it for the smallest 64-bit value
        // would overflow in the processor's division.
        return sqlite3_result_int64(ctx, b == -1 ? 0 : a % b);
    }
    // The quotient is cut toward zero, so the remainder takes the dividend's sign: -7.5 by 2 has q
    // = -3 and gives -1.5.
    decimalOperation(ctx, 2, argv, [](const Decimal &a, const Decimal &b) {
        const Decimal q = a.divide(b, 0, Rounding::Truncate);
        return a - q * b;
    });
}

// Rounds (or truncates) the decimal value to `places` (negative: tens, hundreds...), half
// away from zero; an integer stays an integer.
void fnRound(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (anyNull(2, argv))
        return sqlite3_result_null(ctx);
    const int places = sqlite3_value_int(argv[1]);
    const Rounding mode = argc > 2 && sqlite3_value_int(argv[2]) != 0 ? Rounding::Truncate : Rounding::HalfUp;
    // Applies to non-negative places, where an integer has nothing to round. With negative places
    // an integer goes on as a decimal and returns as decimal text.
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER && places >= 0)
        return sqlite3_result_int64(ctx, sqlite3_value_int64(argv[0]));
    Decimal x;
    if (!readDecimal(ctx, argv[0], x))
        return;
    try {
        if (places >= 0)
            return resultDecimal(ctx, x.round(std::min(places, Decimal::MaxScale), mode));
        // For negative places the value is divided by a power of ten, rounded to a whole number
        // and multiplied back: 1250 with -2 places is 12.5, then 13, then 1300. The exponent stops
        // at 18, the largest power of ten that a qint64 holds.
        const Decimal unit = Decimal::fromMantissa(1, 0) * Decimal(qint64(std::pow(10.0, std::min(-places, 18))));
        resultDecimal(ctx, x.divide(unit, 0, mode) * unit);
    } catch (const DecimalError &) {
        resultError(ctx, QStringLiteral("Estouro aritmético ao arredondar."));
    }
}

// A text read as a number (an error when it is none): integers stay integers, decimals
// become the canonical decimal text.
void numberOrError(sqlite3_context *ctx, sqlite3_value *v, bool integerOnly)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        return sqlite3_result_null(ctx);
    case SQLITE_INTEGER:
        return sqlite3_result_int64(ctx, sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        // The cast drops the fraction, so 12.9 becomes 12. A text with a fraction is treated more
        // strictly: "12.5" is an error when an integer is required.
        if (integerOnly)
            return sqlite3_result_int64(ctx, qint64(sqlite3_value_double(v)));
        return sqlite3_result_double(ctx, sqlite3_value_double(v));
    default:
        break;
    }
    const QString s = text(v).trimmed();
    bool ok = false;
    // Whole numbers are tried first so that they come back as SQLite integers; " 42 " gives the
    // integer 42, while "12.50" continues below and gives the text "12.5".
    const qint64 i = s.toLongLong(&ok);
    if (ok)
        return sqlite3_result_int64(ctx, i);
    if (!integerOnly && detail::isNumericText(s)) {
        Decimal d;
        if (readDecimal(ctx, v, d))
            resultDecimal(ctx, d);
        return;
    }
    resultError(ctx, QStringLiteral("Falha ao converter o texto '%1' em número.").arg(text(v)));
}

void fnToNum(sqlite3_context *ctx, int, sqlite3_value **argv) { numberOrError(ctx, argv[0], false); }
void fnToInt(sqlite3_context *ctx, int, sqlite3_value **argv) { numberOrError(ctx, argv[0], true); }

// Sum and Avg of decimals, exact.
// Lives in SQLite's zero-filled aggregate memory, which is only 8-byte aligned: the 128-bit
// mantissa is kept as bytes.
struct DecimalSum {
    // All-zero bytes must mean an empty sum (value 0, no rows, not failed), because no constructor
    // runs on this memory. No destructor runs either, so members must not own resources. Access to
    // the mantissa goes through value() and set(), which copy it with memcpy.
    unsigned char mantissa[sizeof(Decimal::Int128)];
    int scale;
    // Rows that are not NULL; it's the divisor of the average and tells an empty sum from a sum of
    // zero.
    qint64 count;
    bool failed;

    Decimal value() const
    {
        Decimal::Int128 m;
        std::memcpy(&m, mantissa, sizeof m);
        return Decimal::fromMantissa(m, scale);
    }
    void set(const Decimal &d)
    {
        const Decimal::Int128 m = d.mantissa();
        std::memcpy(mantissa, &m, sizeof m);
        scale = d.scale();
    }
};

// A row entering (+1) or, for Sum/Avg(...) Over (...), leaving (-1) the sum.
void accumulate(sqlite3_context *ctx, sqlite3_value *v, int direction)
{
    // SQLite returns the same block for all rows of a group and allocates it on the first call.
    auto *acc = static_cast<DecimalSum *>(sqlite3_aggregate_context(ctx, sizeof(DecimalSum)));
    if (!acc)
        return sqlite3_result_error_nomem(ctx);
    // NULL rows are skipped on entering and on leaving alike, so count stays right as a window
    // moves. After a failure the rest of the rows are ignored.
    if (acc->failed || sqlite3_value_type(v) == SQLITE_NULL)
        return;
    Decimal d;
    if (!readDecimal(ctx, v, d)) {
        acc->failed = true;
        return;
    }
    try {
        acc->set(direction > 0 ? acc->value() + d : acc->value() - d);
        acc->count += direction;
    } catch (const DecimalError &) {
        acc->failed = true;
        resultError(ctx, QStringLiteral("Estouro aritmético na soma."));
    }
}
void decimalStep(sqlite3_context *ctx, int, sqlite3_value **argv) { accumulate(ctx, argv[0], 1); }
void decimalInverse(sqlite3_context *ctx, int, sqlite3_value **argv) { accumulate(ctx, argv[0], -1); }

// Serves both as the final step and as the current value of a window, so it must leave the
// accumulator unchanged.
void decimalFinal(sqlite3_context *ctx, bool average)
{
    // Size 0 asks for the existing block without creating one: a null pointer means that no row
    // was stepped. That case, and a group holding nothing but NULLs, answers NULL and not zero.
    auto *acc = static_cast<DecimalSum *>(sqlite3_aggregate_context(ctx, 0));
    if (acc && acc->failed)
        return; // the step already reported the error
    if (!acc || acc->count == 0)
        return sqlite3_result_null(ctx);
    const Decimal sum = acc->value();
    try {
        resultDecimal(ctx, average ? divideAsPostgres(sum, Decimal(acc->count)) : sum);
    } catch (const DecimalError &) {
        resultError(ctx, QStringLiteral("Estouro aritmético na média."));
    }
}
void fnDecSumFinal(sqlite3_context *ctx) { decimalFinal(ctx, false); }
void fnDecAvgFinal(sqlite3_context *ctx) { decimalFinal(ctx, true); }

// An integer, or a text that spells one, returns as an integer unchanged. Other numbers go through
// double: -2.5 gives -3 as floor and -2 as ceiling.
void floorCeil(sqlite3_context *ctx, sqlite3_value *v, bool up)
{
    if (sqlite3_value_type(v) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    if (sqlite3_value_numeric_type(v) == SQLITE_INTEGER)
        return sqlite3_result_int64(ctx, sqlite3_value_int64(v));
    const double r = up ? std::ceil(sqlite3_value_double(v)) : std::floor(sqlite3_value_double(v));
    // Whole results of ordinary size are returned as integers; larger ones stay floating point,
    // which also keeps the cast within the range of qint64.
    if (std::fabs(r) < 9e15)
        return sqlite3_result_int64(ctx, qint64(r));
    sqlite3_result_double(ctx, r);
}
void fnFloor(sqlite3_context *ctx, int, sqlite3_value **argv) { floorCeil(ctx, argv[0], false); }
void fnCeiling(sqlite3_context *ctx, int, sqlite3_value **argv) { floorCeil(ctx, argv[0], true); }

// ---- dates ------------------------------------------------------------------------------

void fnGetDate(sqlite3_context *ctx, int, sqlite3_value **)
{
    QDateTime now;
    {
        // The lock is held while the installed clock runs, so that function must not call
        // setClock: the mutex isn't recursive and the thread would block itself.
        QMutexLocker lock(&clockMutex);
        now = clockFunction() ? clockFunction()() : QDateTime::currentDateTime();
    }
    DateTimeParts p;
    p.year = now.date().year();
    p.month = now.date().month();
    p.day = now.date().day();
    p.hour = now.time().hour();
    p.minute = now.time().minute();
    p.second = now.time().second();
    resultText(ctx, detail::formatCanonical(p));
}

void fnAddDays(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (anyNull(2, argv))
        return sqlite3_result_null(ctx);
    DateTimeParts p;
    if (!readDate(ctx, argv[0], p))
        return;
    // The day count may have a fraction and is turned into whole seconds: 1.5 days add 129600
    // seconds.
    const qint64 secs = qint64(std::llround(sqlite3_value_double(argv[1]) * 86400.0));
    resultText(ctx, detail::formatCanonical(detail::fromSeconds(detail::toSeconds(p) + secs)));
}

void fnDateAdd(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (anyNull(3, argv))
        return sqlite3_result_null(ctx);
    const QString part = text(argv[0]);
    // A fractional amount is cut toward zero, so 1.9 months count as 1 and -1.9 as -1.
    const qint64 n = qint64(std::trunc(sqlite3_value_double(argv[1])));
    DateTimeParts p;
    if (!readDate(ctx, argv[2], p))
        return;
    if (part == u"year" || part == u"quarter" || part == u"month") {
        // Months differ in length, so these parts go through the calendar and not through seconds.
        // QDate moves a day that the target month lacks to its last day: January 31st plus one
        // month is the end of February. The time of day in p is left as it was.
        const QDate d = QDate(p.year, p.month, p.day).addMonths(int(n * (part == u"year" ? 12 : part == u"quarter" ? 3 : 1)));
        p.year = d.year();
        p.month = d.month();
        p.day = d.day();
        return resultText(ctx, detail::formatCanonical(p));
    }
    qint64 secs = 0;
    if (part == u"day" || part == u"dayofyear" || part == u"weekday")
        secs = n * 86400;
    else if (part == u"week")
        secs = n * 7 * 86400;
    else if (part == u"hour")
        secs = n * 3600;
    else if (part == u"minute")
        secs = n * 60;
    else if (part == u"second")
        secs = n;
    else
        return resultError(ctx, QStringLiteral("Parte de data desconhecida: %1").arg(part));
    resultText(ctx, detail::formatCanonical(detail::fromSeconds(detail::toSeconds(p) + secs)));
}

qint64 julian(const DateTimeParts &p) { return QDate(p.year, p.month, p.day).toJulianDay(); }
// QDate numbers Monday 1 to Sunday 7; the remainder makes Sunday 0 and Saturday 6, the number of
// days since the week began.
int sundayBased(const DateTimeParts &p) { return QDate(p.year, p.month, p.day).dayOfWeek() % 7; }

// Counts the boundaries of the part crossed between the two values, as the original did.
void fnDateDiff(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (anyNull(3, argv))
        return sqlite3_result_null(ctx);
    const QString part = text(argv[0]);
    DateTimeParts a, b;
    if (!readDate(ctx, argv[1], a) || !readDate(ctx, argv[2], b))
        return;
    // Each part is turned into a running number on both sides and then subtracted, so December
    // 31st to January 1st is one year, one quarter and one month. For weeks each date is first
    // moved back to its Sunday: Saturday to the next day is one week, Sunday to the following
    // Saturday none. A second value earlier than the first gives a negative count.
    qint64 r = 0;
    if (part == u"year")
        r = b.year - a.year;
    else if (part == u"quarter")
        r = (b.year * 4 + (b.month - 1) / 3) - (a.year * 4 + (a.month - 1) / 3);
    else if (part == u"month")
        r = (b.year * 12 + b.month) - (a.year * 12 + a.month);
    else if (part == u"day" || part == u"dayofyear" || part == u"weekday")
        r = julian(b) - julian(a);
    else if (part == u"week")
        r = ((julian(b) - sundayBased(b)) - (julian(a) - sundayBased(a))) / 7;
    else if (part == u"hour")
        r = detail::toSeconds(b) / 3600 - detail::toSeconds(a) / 3600;
    else if (part == u"minute")
        r = detail::toSeconds(b) / 60 - detail::toSeconds(a) / 60;
    else if (part == u"second")
        r = detail::toSeconds(b) - detail::toSeconds(a);
    else
        return resultError(ctx, QStringLiteral("Parte de data desconhecida: %1").arg(part));
    sqlite3_result_int64(ctx, r);
}

void fnDatePart(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (anyNull(2, argv))
        return sqlite3_result_null(ctx);
    const QString part = text(argv[0]);
    DateTimeParts p;
    if (!readDate(ctx, argv[1], p))
        return;
    const QDate d(p.year, p.month, p.day);
    // The week number shifts the day of the year by the weekday of January 1st. In a year starting
    // on a Monday the shift is 1: January 6th gives (5 + 1) / 7 + 1 = 1, and the 7th, a Sunday,
    // gives (6 + 1) / 7 + 1 = 2.
    int r = 0;
    if (part == u"year")
        r = p.year;
    else if (part == u"quarter")
        r = (p.month - 1) / 3 + 1;
    else if (part == u"month")
        r = p.month;
    else if (part == u"dayofyear")
        r = d.dayOfYear();
    else if (part == u"day")
        r = p.day;
    else if (part == u"week") // week 1 holds January 1st; weeks start on Sunday
        r = (d.dayOfYear() - 1 + QDate(p.year, 1, 1).dayOfWeek() % 7) / 7 + 1;
    else if (part == u"weekday") // Sunday is 1
        r = d.dayOfWeek() % 7 + 1;
    else if (part == u"hour")
        r = p.hour;
    else if (part == u"minute")
        r = p.minute;
    else if (part == u"second")
        r = p.second;
    else
        return resultError(ctx, QStringLiteral("Parte de data desconhecida: %1").arg(part));
    sqlite3_result_int(ctx, r);
}

// Like readDate, but with a style chosen by the statement, 0 when the one-argument form is called,
// and with a message that speaks of a conversion.
void fnToDateTime(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    const int style = argc > 1 ? sqlite3_value_int(argv[1]) : 0;
    const QString s = text(argv[0]);
    DateTimeParts p;
    if (!detail::parseDateText(s, style, p))
        return resultError(ctx, QStringLiteral("Falha ao converter o texto '%1' em data.").arg(s));
    resultText(ctx, detail::formatCanonical(p));
}

// One registration: the SQL name, the exact number of arguments, the callback, and whether equal
// arguments give equal results.
struct Fn {
    const char *name;
    int args;
    void (*fn)(sqlite3_context *, int, sqlite3_value **);
    bool deterministic;
};

// SQLite picks an entry by name and argument count, so the two forms of vx_like and of
// vx_todatetime need a row each, and callbacks may index argv up to that count. vx_getdate is the
// one marked as not deterministic: its result changes between calls, and SQLite may otherwise
// reuse an earlier one. The aggregates vx_dsum and vx_davg are registered separately below.
const Fn functions[] = {
    {"vx_like", 2, fnLike, true},
    {"vx_like", 3, fnLike, true},
    {"vx_upper", 1, fnUpper, true},
    {"vx_lower", 1, fnLower, true},
    {"vx_substring", 3, fnSubstring, true},
    {"vx_right", 2, fnRight, true},
    {"vx_div", 3, fnDiv, true},
    {"vx_dadd", 2, fnDecAdd, true},
    {"vx_dsub", 2, fnDecSub, true},
    {"vx_dmul", 2, fnDecMul, true},
    {"vx_dneg", 1, fnDecNeg, true},
    {"vx_dabs", 1, fnDecAbs, true},
    {"vx_dec", 1, fnDec, true},
    {"vx_dtext", 2, fnDecText, true},
    {"vx_mod", 2, fnMod, true},
    {"vx_round", 3, fnRound, true},
    {"vx_tonum", 1, fnToNum, true},
    {"vx_toint", 1, fnToInt, true},
    {"vx_floor", 1, fnFloor, true},
    {"vx_ceiling", 1, fnCeiling, true},
    {"vx_getdate", 0, fnGetDate, false},
    {"vx_adddays", 2, fnAddDays, true},
    {"vx_dateadd", 3, fnDateAdd, true},
    {"vx_datediff", 3, fnDateDiff, true},
    {"vx_datepart", 2, fnDatePart, true},
    {"vx_todatetime", 1, fnToDateTime, true},
    {"vx_todatetime", 2, fnToDateTime, true},
};

} // namespace

// Works on one open connection and must run on it before a translated statement uses these names.
// The first registration that fails throws; those made before it stay in place.
void installSqliteExtensions(sqlite3 *db)
{
    installCollation(db, "VX_CI", UCOL_SECONDARY);
    installCollation(db, "VX_CI_AI", UCOL_PRIMARY);
    if (sqlite3_create_collation_v2(db, "VX_DEC", SQLITE_UTF8, nullptr, collateDecimal, nullptr) != SQLITE_OK)
        throw DialectError(QStringLiteral("Não foi possível registrar a collation VX_DEC no SQLite."));
    using Final = void (*)(sqlite3_context *);
    // Registered as window functions so that they work both as plain aggregates and with Over
    // (...). The same callback is passed for the final and the current value, and decimalInverse
    // takes out rows that leave the window, sparing a new sum for each frame.
    for (const auto &[name, final] : {std::pair<const char *, Final>{"vx_dsum", fnDecSumFinal}, std::pair<const char *, Final>{"vx_davg", fnDecAvgFinal}})
        if (sqlite3_create_window_function(db, name, 1, SQLITE_UTF8 | SQLITE_INNOCUOUS | SQLITE_DETERMINISTIC, nullptr,
                                           decimalStep, final, final, decimalInverse, nullptr)
            != SQLITE_OK)
            throw DialectError(QStringLiteral("Não foi possível registrar a função %1 no SQLite.").arg(QLatin1StringView(name)));
    for (const Fn &f : functions) {
        const int flags = SQLITE_UTF8 | SQLITE_INNOCUOUS | (f.deterministic ? SQLITE_DETERMINISTIC : 0);
        if (sqlite3_create_function_v2(db, f.name, f.args, flags, nullptr, f.fn, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw DialectError(QStringLiteral("Não foi possível registrar a função %1 no SQLite: %2")
                                   .arg(QLatin1StringView(f.name), QString::fromUtf8(sqlite3_errmsg(db))));
    }
}

} // namespace vx::sql
