// Functions and collations that translated statements call on SQLite.
#include "server/core/dialect/DialectInternal.h"

#include <sqlite3.h>
#include <unicode/ucol.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <QDate>
#include <QMutex>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace vx::sql {

namespace {

QMutex clockMutex;
std::function<QDateTime()> &clockFunction()
{
    static std::function<QDateTime()> f;
    return f;
}

} // namespace

void setClock(std::function<QDateTime()> now)
{
    QMutexLocker lock(&clockMutex);
    clockFunction() = std::move(now);
}

namespace {

using detail::DateTimeParts;

QString text(sqlite3_value *v)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

void resultText(sqlite3_context *ctx, const QString &s)
{
    const QByteArray b = s.toUtf8();
    sqlite3_result_text(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
}

void resultError(sqlite3_context *ctx, const QString &s)
{
    const QByteArray b = s.toUtf8();
    sqlite3_result_error(ctx, b.constData(), int(b.size()));
}

bool anyNull(int argc, sqlite3_value **argv)
{
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            return true;
    return false;
}

bool readDate(sqlite3_context *ctx, sqlite3_value *v, DateTimeParts &p)
{
    const QString s = text(v);
    if (!detail::parseDateText(s, 0, p)) {
        resultError(ctx, QStringLiteral("Valor de data inválido: '%1'.").arg(s));
        return false;
    }
    return true;
}

// ---- collations -------------------------------------------------------------------------

int trimmedLength(const void *s, int n)
{
    const char *c = static_cast<const char *>(s);
    while (n > 0 && c[n - 1] == ' ')
        --n;
    return n;
}

int collate(void *arg, int n1, const void *s1, int n2, const void *s2)
{
    // The original compared texts ignoring trailing blanks.
    n1 = trimmedLength(s1, n1);
    n2 = trimmedLength(s2, n2);
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult r = ucol_strcollUTF8(static_cast<UCollator *>(arg), static_cast<const char *>(s1), n1,
                                                static_cast<const char *>(s2), n2, &status);
    if (U_FAILURE(status))
        return n1 == n2 ? std::memcmp(s1, s2, size_t(n1)) : (n1 < n2 ? -1 : 1);
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

void destroyCollator(void *arg) { ucol_close(static_cast<UCollator *>(arg)); }

void installCollation(sqlite3 *db, const char *name, UColAttributeValue strength)
{
    UErrorCode status = U_ZERO_ERROR;
    UCollator *c = ucol_open("", &status);
    if (U_FAILURE(status))
        throw DialectError(QStringLiteral("Não foi possível abrir o collator ICU: %1").arg(QLatin1StringView(u_errorName(status))));
    ucol_setStrength(c, strength);
    if (sqlite3_create_collation_v2(db, name, SQLITE_UTF8, c, collate, destroyCollator) != SQLITE_OK) {
        ucol_close(c);
        throw DialectError(QStringLiteral("Não foi possível registrar a collation %1 no SQLite.").arg(QLatin1StringView(name)));
    }
}

// ---- text -------------------------------------------------------------------------------

std::vector<UChar32> folded(sqlite3_value *v)
{
    const auto *s = reinterpret_cast<const uint8_t *>(sqlite3_value_text(v));
    const int n = sqlite3_value_bytes(v);
    std::vector<UChar32> out;
    out.reserve(size_t(n));
    int i = 0;
    while (i < n) {
        UChar32 c;
        U8_NEXT(s, i, n, c);
        out.push_back(c < 0 ? 0xFFFD : u_foldCase(c, U_FOLD_CASE_DEFAULT));
    }
    return out;
}

// LIKE ignoring case over the whole Unicode range, accents significant; '[' is an ordinary
// character (the translated patterns come from typed text).
bool likeMatch(const std::vector<UChar32> &s, const std::vector<UChar32> &p, UChar32 escape)
{
    size_t si = 0, pi = 0, starP = SIZE_MAX, starS = 0;
    while (si < s.size()) {
        if (pi < p.size()) {
            UChar32 pc = p[pi];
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
        if (starP == SIZE_MAX)
            return false;
        pi = starP + 1;
        si = ++starS;
    }
    while (pi < p.size() && p[pi] == '%')
        ++pi;
    return pi == p.size();
}

void fnLike(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    UChar32 escape = -1;
    if (argc == 3) {
        const auto e = folded(argv[2]);
        if (e.size() != 1)
            return resultError(ctx, QStringLiteral("O caractere de escape de LIKE deve ter um só caractere."));
        escape = e[0];
    }
    sqlite3_result_int(ctx, likeMatch(folded(argv[0]), folded(argv[1]), escape) ? 1 : 0);
}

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
    resultText(ctx, n >= s.size() ? s : s.right(int(n)));
}

// ---- numbers ----------------------------------------------------------------------------

bool isZero(sqlite3_value *v)
{
    const int t = sqlite3_value_numeric_type(v);
    if (t == SQLITE_INTEGER)
        return sqlite3_value_int64(v) == 0;
    return sqlite3_value_double(v) == 0.0;
}

void fnDiv(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (anyNull(2, argv))
        return sqlite3_result_null(ctx);
    if (isZero(argv[1]))
        return resultError(ctx, QStringLiteral("Divisão por zero."));
    int mode = argc > 2 ? sqlite3_value_int(argv[2]) : 0;
    if (mode == 2)
        mode = (sqlite3_value_numeric_type(argv[0]) == SQLITE_INTEGER && sqlite3_value_numeric_type(argv[1]) == SQLITE_INTEGER) ? 1 : 0;
    if (mode == 1) {
        const qint64 a = sqlite3_value_int64(argv[0]), b = sqlite3_value_int64(argv[1]);
        if (a == std::numeric_limits<qint64>::min() && b == -1)
            return resultError(ctx, QStringLiteral("Estouro aritmético na divisão."));
        return sqlite3_result_int64(ctx, a / b);
    }
    sqlite3_result_double(ctx, sqlite3_value_double(argv[0]) / sqlite3_value_double(argv[1]));
}

void fnMod(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (anyNull(2, argv))
        return sqlite3_result_null(ctx);
    if (isZero(argv[1]))
        return resultError(ctx, QStringLiteral("Divisão por zero."));
    if (sqlite3_value_numeric_type(argv[0]) == SQLITE_INTEGER && sqlite3_value_numeric_type(argv[1]) == SQLITE_INTEGER) {
        const qint64 a = sqlite3_value_int64(argv[0]), b = sqlite3_value_int64(argv[1]);
        return sqlite3_result_int64(ctx, b == -1 ? 0 : a % b);
    }
    sqlite3_result_double(ctx, std::fmod(sqlite3_value_double(argv[0]), sqlite3_value_double(argv[1])));
}

// Rounds the decimal value a REAL stands for (2.345 is 2.34499... in binary, 2.345 to the user).
void fnRound(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (anyNull(2, argv))
        return sqlite3_result_null(ctx);
    const int places = sqlite3_value_int(argv[1]);
    const bool truncate = argc > 2 && sqlite3_value_int(argv[2]) != 0;
    if (sqlite3_value_numeric_type(argv[0]) == SQLITE_INTEGER && places >= 0)
        return sqlite3_result_int64(ctx, sqlite3_value_int64(argv[0]));
    const double x = sqlite3_value_double(argv[0]);
    if (!std::isfinite(x))
        return sqlite3_result_double(ctx, x);
    const int intDigits = std::fabs(x) < 1 ? 1 : int(std::floor(std::log10(std::fabs(x)))) + 1;
    const int decimals = std::clamp(15 - intDigits, 0, 17);
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, std::fabs(x));
    const std::string digits(buf);
    const size_t dot = digits.find('.');
    const std::string intPart = dot == std::string::npos ? digits : digits.substr(0, dot);
    const std::string all = intPart + (dot == std::string::npos ? std::string() : digits.substr(dot + 1));
    const int keep = int(intPart.size()) + places; // leading digits kept
    if (keep >= int(all.size())) {
        if (places <= 0 && std::fabs(x) < 9e15)
            return sqlite3_result_int64(ctx, qint64(x));
        return sqlite3_result_double(ctx, x);
    }
    long double k = 0;
    for (int i = 0; i < keep; ++i)
        k = k * 10 + (all[size_t(i)] - '0');
    if (keep >= 0 && !truncate && all[size_t(keep)] >= '5')
        k += 1;
    if (keep < 0)
        k = 0;
    long double result = places > 0 ? k / std::pow(10.0L, places) : k * std::pow(10.0L, -places);
    if (x < 0)
        result = -result;
    if (places <= 0 && std::fabs(double(result)) < 9e15)
        return sqlite3_result_int64(ctx, qint64(std::llround(double(result))));
    sqlite3_result_double(ctx, double(result));
}

void numberOrError(sqlite3_context *ctx, sqlite3_value *v, bool integerOnly)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        return sqlite3_result_null(ctx);
    case SQLITE_INTEGER:
        return sqlite3_result_int64(ctx, sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        if (integerOnly)
            return sqlite3_result_int64(ctx, qint64(sqlite3_value_double(v)));
        return sqlite3_result_double(ctx, sqlite3_value_double(v));
    default:
        break;
    }
    const QString s = text(v).trimmed();
    bool ok = false;
    const qint64 i = s.toLongLong(&ok);
    if (ok)
        return sqlite3_result_int64(ctx, i);
    if (!integerOnly && detail::isNumericText(s))
        return sqlite3_result_double(ctx, s.toDouble());
    resultError(ctx, QStringLiteral("Falha ao converter o texto '%1' em número.").arg(text(v)));
}

void fnToNum(sqlite3_context *ctx, int, sqlite3_value **argv) { numberOrError(ctx, argv[0], false); }
void fnToInt(sqlite3_context *ctx, int, sqlite3_value **argv) { numberOrError(ctx, argv[0], true); }

void floorCeil(sqlite3_context *ctx, sqlite3_value *v, bool up)
{
    if (sqlite3_value_type(v) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    if (sqlite3_value_numeric_type(v) == SQLITE_INTEGER)
        return sqlite3_result_int64(ctx, sqlite3_value_int64(v));
    const double r = up ? std::ceil(sqlite3_value_double(v)) : std::floor(sqlite3_value_double(v));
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
    const qint64 secs = qint64(std::llround(sqlite3_value_double(argv[1]) * 86400.0));
    resultText(ctx, detail::formatCanonical(detail::fromSeconds(detail::toSeconds(p) + secs)));
}

void fnDateAdd(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (anyNull(3, argv))
        return sqlite3_result_null(ctx);
    const QString part = text(argv[0]);
    const qint64 n = qint64(std::trunc(sqlite3_value_double(argv[1])));
    DateTimeParts p;
    if (!readDate(ctx, argv[2], p))
        return;
    if (part == u"year" || part == u"quarter" || part == u"month") {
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

struct Fn {
    const char *name;
    int args;
    void (*fn)(sqlite3_context *, int, sqlite3_value **);
    bool deterministic;
};

const Fn functions[] = {
    {"vx_like", 2, fnLike, true},
    {"vx_like", 3, fnLike, true},
    {"vx_upper", 1, fnUpper, true},
    {"vx_lower", 1, fnLower, true},
    {"vx_substring", 3, fnSubstring, true},
    {"vx_right", 2, fnRight, true},
    {"vx_div", 3, fnDiv, true},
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

void installSqliteExtensions(sqlite3 *db)
{
    installCollation(db, "VX_CI", UCOL_SECONDARY);
    installCollation(db, "VX_CI_AI", UCOL_PRIMARY);
    for (const Fn &f : functions) {
        const int flags = SQLITE_UTF8 | SQLITE_INNOCUOUS | (f.deterministic ? SQLITE_DETERMINISTIC : 0);
        if (sqlite3_create_function_v2(db, f.name, f.args, flags, nullptr, f.fn, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw DialectError(QStringLiteral("Não foi possível registrar a função %1 no SQLite: %2")
                                   .arg(QLatin1StringView(f.name), QString::fromUtf8(sqlite3_errmsg(db))));
    }
}

} // namespace vx::sql
