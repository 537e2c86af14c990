/*
 * Carries out decimal arithmetic on 128-bit mantissas, widening to 256 bits for products,
 * quotients and comparisons so that intermediate values do not overflow. Text and doubles enter
 * through parseCanonical; rounding, multiplication and division end in divideRounded; scaleUp
 * aligns scales for addition and rescaling. Results are built by fromMantissa, which enforces a
 * scale of 0..18 and refuses -2^127, so a mantissa can be negated without overflow. Currency adds
 * and subtracts its 64-bit raw values directly, and goes through Decimal to multiply, divide and
 * round, checking the range on the way back.
 */
#include "platform/format/Decimal.h"

#include <QHashFunctions>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>

namespace vx {

namespace {

using Int128 = Decimal::Int128;
using U128 = unsigned __int128;

constexpr Int128 kMaxMantissa = static_cast<Int128>(~U128(0) >> 1); // 2^127 - 1

// Holds 10^0 to 10^38. The last is the largest power of ten below 2^127, so each entry can be cast
// to Int128 without changing sign.
constexpr std::array<U128, 39> makePow10()
{
    std::array<U128, 39> p{};
    p[0] = 1;
    for (size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}
constexpr std::array<U128, 39> kPow10 = makePow10();

[[noreturn]] void overflow(const char* what)
{
    throw DecimalError(std::string("decimal overflow in ") + what);
}

void checkScale(int scale)
{
    if (scale < 0 || scale > Decimal::MaxScale)
        throw DecimalError("decimal scale out of range 0..18: " + std::to_string(scale));
}

// Converts to unsigned before negating, because negating -2^127 as a signed value would overflow.
U128 magnitude(Int128 v) { return v < 0 ? U128(0) - U128(v) : U128(v); }

// Unsigned 256-bit integer, just enough for exact products and quotients of 128-bit
// mantissas scaled by powers of ten.
struct U256 {
    U128 hi = 0;
    U128 lo = 0;

    // Schoolbook multiplication on 64-bit halves. The middle column sums three values below 2^64,
    // so it fits in 128 bits, and its upper part is the carry into hi.
    static U256 mul(U128 a, U128 b)
    {
        const U128 mask = ~uint64_t(0);
        const U128 a0 = a & mask, a1 = a >> 64, b0 = b & mask, b1 = b >> 64;
        const U128 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
        const U128 mid = (p00 >> 64) + (p01 & mask) + (p10 & mask);
        U256 r;
        r.lo = (mid << 64) | (p00 & mask);
        r.hi = p11 + (p01 >> 64) + (p10 >> 64) + (mid >> 64);
        return r;
    }
    bool isZero() const { return hi == 0 && lo == 0; }
    bool bit(int i) const { return i >= 128 ? ((hi >> (i - 128)) & 1) : ((lo >> i) & 1); }
    void setBit(int i)
    {
        if (i >= 128)
            hi |= U128(1) << (i - 128);
        else
            lo |= U128(1) << i;
    }
    // The top bit is lost, so the value must be below 2^255. The largest denominator built here is
    // a mantissa times 10^18, under 2^187, which leaves room to double a remainder.
    U256 shl1() const { return {(hi << 1) | (lo >> 127), lo << 1}; }
    int highestBit() const
    {
        for (int i = 255; i >= 0; --i)
            if (bit(i))
                return i;
        // For zero, -1 makes the loop in divmod run no times, leaving quotient and remainder zero.
        return -1;
    }
    friend std::strong_ordering operator<=>(const U256& a, const U256& b)
    {
        if (a.hi != b.hi)
            return a.hi < b.hi ? std::strong_ordering::less : std::strong_ordering::greater;
        if (a.lo != b.lo)
            return a.lo < b.lo ? std::strong_ordering::less : std::strong_ordering::greater;
        return std::strong_ordering::equal;
    }
    friend bool operator==(const U256&, const U256&) = default;
    U256 operator-(const U256& b) const
    {
        U256 r;
        r.lo = lo - b.lo;
        // A borrow passes to hi when the low half wraps. The result is a true difference only when
        // the left side is not smaller, which divmod checks first.
        r.hi = hi - b.hi - (lo < b.lo ? 1 : 0);
        return r;
    }
};

// Binary long division; den must not be zero.
void divmod(const U256& num, const U256& den, U256& q, U256& r)
{
    q = {};
    r = {};
    // Brings down one bit at a time while keeping r below den. For 13 / 3, bits 1101 give r = 1,
    // then 3 (subtract, set quotient bit 2), then 0, then 1: quotient 4, remainder 1.
    for (int i = num.highestBit(); i >= 0; --i) {
        r = r.shl1();
        if (num.bit(i))
            r.lo |= 1;
        if (r >= den) {
            r = r - den;
            q.setBit(i);
        }
    }
}

// round(num / den) as a signed mantissa; throws when it does not fit.
Int128 divideRounded(const U256& num, const U256& den, bool negative, Rounding mode, const char* what)
{
    U256 q, r;
    // When both values fit in 128 bits, the built-in division replaces the bit loop.
    if (num.hi == 0 && den.hi == 0) {
        q.lo = num.lo / den.lo;
        r.lo = num.lo % den.lo;
    } else {
        divmod(num, den, q, r);
    }
    if (q.hi != 0 || q.lo > U128(kMaxMantissa))
        overflow(what);
    U128 m = q.lo;
    if (!r.isZero() && mode != Rounding::Truncate) {
        // Comparing twice the remainder with den finds the half without fractions. Rounding 2.345
        // to two decimals divides 2345 by 10: quotient 234, remainder 5, and 10 equals 10. HalfUp
        // gives 235; HalfEven stays at 234 because it is even. The sign is applied last, so HalfUp
        // moves away from zero for negatives too.
        const U256 twice = r.shl1();
        const auto c = twice <=> den;
        const bool up = mode == Rounding::HalfUp ? c >= 0 : (c > 0 || (c == 0 && (m & 1)));
        if (up)
            ++m;
    }
    // Checked again because rounding up may have pushed the largest mantissa to 2^127.
    if (m > U128(kMaxMantissa))
        overflow(what);
    return negative ? -Int128(m) : Int128(m);
}

// Parses digits with optional sign and "." (and, for doubles' fixed text, nothing more);
// rounds at `targetScale` with `mode`. With keepNaturalScale the result keeps fewer
// decimals when the text has fewer.
std::optional<Decimal> parseCanonical(std::u16string_view s, int targetScale, Rounding mode, bool keepNaturalScale,
                                      bool& overflowed)
{
    // Malformed text and overflow both return nullopt; this flag is how a caller tells them apart.
    overflowed = false;
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) {
        negative = s[i] == u'-';
        ++i;
    }
    const size_t intStart = i;
    while (i < s.size() && s[i] >= u'0' && s[i] <= u'9')
        ++i;
    const std::u16string_view intDigits = s.substr(intStart, i - intStart);
    std::u16string_view fracDigits;
    if (i < s.size() && s[i] == u'.') {
        ++i;
        const size_t fracStart = i;
        while (i < s.size() && s[i] >= u'0' && s[i] <= u'9')
            ++i;
        fracDigits = s.substr(fracStart, i - fracStart);
    }
    // The whole text must be consumed and hold at least one digit: "5." and ".5" pass, while ".",
    // "-" and "" do not.
    if (i != s.size() || (intDigits.empty() && fracDigits.empty()))
        return std::nullopt;

    // With the natural scale, "2.50" keeps two decimals and text with twenty is cut to
    // targetScale. Otherwise the scale is exactly targetScale, padded with zeros below, so "2.5"
    // at scale 4 becomes 25000.
    const int scale = keepNaturalScale ? std::min<int>(int(fracDigits.size()), targetScale) : targetScale;
    U128 m = 0;
    auto push = [&](char16_t c) {
        const U128 digit = U128(c - u'0');
        // Tests before multiplying, since m * 10 + digit could itself wrap around.
        if (m > (U128(kMaxMantissa) - digit) / 10)
            overflowed = true;
        else
            m = m * 10 + digit;
    };
    size_t k = 0;
    while (k < intDigits.size() && intDigits[k] == u'0')
        ++k;
    for (; k < intDigits.size() && !overflowed; ++k)
        push(intDigits[k]);
    for (int d = 0; d < scale && !overflowed; ++d)
        push(size_t(d) < fracDigits.size() ? fracDigits[d] : u'0');
    if (overflowed)
        return std::nullopt;

    // Digits beyond the kept scale decide the rounding.
    if (fracDigits.size() > size_t(scale) && mode != Rounding::Truncate) {
        // The first dropped digit and whether anything nonzero follows it are enough to round. At
        // two decimals with HalfEven, 0.125 is an exact half and 12 is even, so it stays 0.12;
        // 0.1251 sets sticky and becomes 0.13.
        const int first = fracDigits[scale] - u'0';
        bool sticky = false;
        for (size_t j = size_t(scale) + 1; j < fracDigits.size(); ++j)
            sticky = sticky || fracDigits[j] != u'0';
        bool up = false;
        if (mode == Rounding::HalfUp)
            up = first >= 5;
        else
            up = first > 5 || (first == 5 && (sticky || (m & 1)));
        if (up) {
            ++m;
            if (m > U128(kMaxMantissa)) {
                overflowed = true;
                return std::nullopt;
            }
        }
    }
    const Int128 signedM = negative ? -Int128(m) : Int128(m);
    return Decimal::fromMantissa(signedM, scale);
}

// Nothing is copied, so the result is valid only while the text behind s is alive.
std::u16string_view view(QStringView s) { return {reinterpret_cast<const char16_t*>(s.utf16()), size_t(s.size())}; }

std::string digitsOf(U128 v)
{
    if (v == 0)
        return "0";
    std::string out;
    while (v != 0) {
        out.push_back(char('0' + int(v % 10)));
        v /= 10;
    }
    return {out.rbegin(), out.rend()};
}

// Canonical text of mantissa/10^scale with exactly `scale` decimals.
std::string fixedText(Int128 mantissa, int scale)
{
    std::string digits = digitsOf(magnitude(mantissa));
    // Pads so that a digit stands before the point: mantissa 5 at scale 3 becomes "0005" and then
    // "0.005".
    if (int(digits.size()) <= scale)
        digits.insert(0, size_t(scale + 1 - int(digits.size())), '0');
    std::string out = mantissa < 0 ? "-" : "";
    out += digits.substr(0, digits.size() - size_t(scale));
    if (scale > 0) {
        out += '.';
        out += digits.substr(digits.size() - size_t(scale));
    }
    return out;
}

Int128 scaleUp(Int128 m, int by, const char* what)
{
    if (by == 0 || m == 0)
        return m;
    Int128 r;
    // by indexes kPow10 and must not be negative. The extra comparison keeps -2^127 out, which the
    // overflow check alone would let through.
    if (__builtin_mul_overflow(m, Int128(kPow10[size_t(by)]), &r) || r == -kMaxMantissa - 1)
        overflow(what);
    return r;
}

} // namespace

Decimal Decimal::fromMantissa(Int128 mantissa, int scale)
{
    checkScale(scale);
    if (mantissa == -kMaxMantissa - 1)
        overflow("fromMantissa");
    Decimal d;
    d.m_mantissa = mantissa;
    d.m_scale = scale;
    return d;
}

Decimal Decimal::fromString(QStringView canonical)
{
    bool overflowed = false;
    auto d = parseCanonical(view(canonical), MaxScale, Rounding::HalfEven, true, overflowed);
    if (overflowed)
        throw DecimalError("decimal overflow parsing '" + canonical.toString().toStdString() + "'");
    if (!d)
        throw std::invalid_argument("not a decimal number: '" + canonical.toString().toStdString() + "'");
    return *d;
}

std::optional<Decimal> Decimal::tryParse(QStringView canonical)
{
    bool overflowed = false;
    // Overflow and malformed text both come back empty here, whereas fromString throws a different
    // exception for each.
    return parseCanonical(view(canonical), MaxScale, Rounding::HalfEven, true, overflowed);
}

Decimal Decimal::fromDouble(double value, int scale)
{
    checkScale(scale);
    if (!std::isfinite(value))
        throw DecimalError("decimal from a non-finite double");
    // Fixed notation of a finite double needs about 309 digits at the large end and about 324
    // decimals at the small end, so 512 characters are enough.
    char buf[512];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (res.ec != std::errc())
        overflow("fromDouble");
    const std::u16string text(buf, res.ptr);
    bool overflowed = false;
    // Rounds the shortest decimal text and not the binary value: 1.005 is stored slightly below
    // that number, yet it gives 1.01 at two decimals.
    auto d = parseCanonical(text, scale, Rounding::HalfUp, false, overflowed);
    if (!d)
        overflow("fromDouble");
    return *d;
}

QString Decimal::toString() const
{
    return QString::fromStdString(fixedText(normalized().m_mantissa, normalized().m_scale));
}

QString Decimal::toString(int fixedDecimals) const
{
    // More decimals than the value has are filled with zeros, which can overflow for a mantissa
    // near the limit and then throws.
    const Decimal r = rescaled(fixedDecimals, Rounding::HalfUp);
    return QString::fromStdString(fixedText(r.m_mantissa, r.m_scale));
}

double Decimal::toDouble() const
{
    // Going through text lets from_chars round once to the nearest double; converting the mantissa
    // and then dividing could round twice.
    const std::string text = fixedText(m_mantissa, m_scale);
    double out = 0;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out;
}

qint64 Decimal::toInt64() const
{
    const Int128 whole = m_mantissa / Int128(kPow10[size_t(m_scale)]);
    if (whole > std::numeric_limits<qint64>::max() || whole < std::numeric_limits<qint64>::min())
        overflow("toInt64");
    return qint64(whole);
}

Decimal Decimal::round(int decimals, Rounding mode) const
{
    checkScale(decimals);
    // Returns the value as it is, without adding zeros; rescaled is the method that widens.
    if (decimals >= m_scale)
        return *this;
    const U256 num{0, magnitude(m_mantissa)};
    const U256 den{0, kPow10[size_t(m_scale - decimals)]};
    return fromMantissa(divideRounded(num, den, m_mantissa < 0, mode, "round"), decimals);
}

Decimal Decimal::rescaled(int newScale, Rounding mode) const
{
    checkScale(newScale);
    if (newScale < m_scale)
        return round(newScale, mode);
    return fromMantissa(scaleUp(m_mantissa, newScale - m_scale, "rescale"), newScale);
}

Decimal Decimal::normalized() const
{
    Decimal d = *this;
    // Zero is divisible by 10 at every step, so it ends at scale 0 whatever scale it had.
    while (d.m_scale > 0 && d.m_mantissa % 10 == 0) {
        d.m_mantissa /= 10;
        --d.m_scale;
    }
    return d;
}

Decimal Decimal::abs() const { return m_mantissa < 0 ? negate() : *this; }

Decimal Decimal::negate() const { return fromMantissa(-m_mantissa, m_scale); }

Decimal operator+(const Decimal& a, const Decimal& b)
{
    // Brings both mantissas to the larger scale: 1.5 + 0.25 becomes 150 + 25 = 175 at scale 2.
    const int s = std::max(a.m_scale, b.m_scale);
    const Int128 x = scaleUp(a.m_mantissa, s - a.m_scale, "addition");
    const Int128 y = scaleUp(b.m_mantissa, s - b.m_scale, "addition");
    Int128 r;
    if (__builtin_add_overflow(x, y, &r) || r == -kMaxMantissa - 1)
        overflow("addition");
    return Decimal::fromMantissa(r, s);
}

Decimal operator-(const Decimal& a, const Decimal& b) { return a + b.negate(); }

Decimal operator*(const Decimal& a, const Decimal& b)
{
    const bool negative = (a.m_mantissa < 0) != (b.m_mantissa < 0);
    const U256 p = U256::mul(magnitude(a.m_mantissa), magnitude(b.m_mantissa));
    const int s = a.m_scale + b.m_scale;
    // Dividing by 1 changes nothing but applies the check that the product fits a mantissa. Above
    // 18 decimals the surplus is divided away: scales 12 and 10 make 22, so the product is divided
    // by 10^4 and rounded once.
    if (s <= Decimal::MaxScale)
        return Decimal::fromMantissa(divideRounded(p, U256{0, 1}, negative, Rounding::Truncate, "multiplication"), s);
    const U256 den{0, kPow10[size_t(s - Decimal::MaxScale)]};
    return Decimal::fromMantissa(divideRounded(p, den, negative, Rounding::HalfEven, "multiplication"),
                                 Decimal::MaxScale);
}

Decimal operator/(const Decimal& a, const Decimal& b) { return a.divide(b); }

Decimal Decimal::divide(const Decimal& divisor, int resultScale, Rounding mode) const
{
    checkScale(resultScale);
    if (divisor.isZero())
        throw DecimalError("decimal division by zero");
    // this/divisor * 10^r = A * 10^(sb + r - sa) / B
    const int e = divisor.m_scale + resultScale - m_scale;
    const U128 A = magnitude(m_mantissa), B = magnitude(divisor.m_mantissa);
    const U256 num = e >= 0 ? U256::mul(A, kPow10[size_t(e)]) : U256{0, A};
    const U256 den = e >= 0 ? U256{0, B} : U256::mul(B, kPow10[size_t(-e)]);
    const bool negative = (m_mantissa < 0) != (divisor.m_mantissa < 0);
    return fromMantissa(divideRounded(num, den, negative, mode, "division"), resultScale);
}

bool operator==(const Decimal& a, const Decimal& b) noexcept { return (a <=> b) == 0; }

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) noexcept
{
    // With the signs settled first, only magnitudes remain. They are scaled in 256 bits, where the
    // product cannot overflow; scaleUp could throw, which noexcept forbids. For two negatives the
    // order is reversed.
    if (a.sign() != b.sign())
        return a.sign() <=> b.sign();
    if (a.sign() == 0)
        return std::strong_ordering::equal;
    const int s = std::max(a.m_scale, b.m_scale);
    const U256 x = U256::mul(magnitude(a.m_mantissa), kPow10[size_t(s - a.m_scale)]);
    const U256 y = U256::mul(magnitude(b.m_mantissa), kPow10[size_t(s - b.m_scale)]);
    return a.sign() > 0 ? x <=> y : y <=> x;
}

size_t qHash(const Decimal& d, size_t seed) noexcept
{
    // Equality ignores scale, so the hash must too: 1.50 and 1.5 both reduce to mantissa 15, scale
    // 1.
    const Decimal n = d.normalized();
    const U128 m = U128(n.mantissa());
    return qHashMulti(seed, quint64(m >> 64), quint64(m), n.scale());
}

std::ostream& operator<<(std::ostream& os, const Decimal& d) { return os << d.toString().toStdString(); }

// ---- Currency ----

Currency Currency::fromDecimal(const Decimal& d, Rounding mode)
{
    // At scale 4 the mantissa is the raw value itself: 1.23456 with HalfUp becomes 12346.
    const Decimal r = d.rescaled(Scale, mode);
    if (r.mantissa() > std::numeric_limits<qint64>::max() || r.mantissa() < std::numeric_limits<qint64>::min())
        overflow("currency conversion");
    return fromRaw(qint64(r.mantissa()));
}

Currency Currency::fromString(QStringView canonical, Rounding mode)
{
    return fromDecimal(Decimal::fromString(canonical), mode);
}

Currency Currency::round(int decimals, Rounding mode) const
{
    return fromDecimal(toDecimal().round(decimals, mode));
}

// Throws for the smallest raw value, through the negation below.
Currency Currency::abs() const { return m_raw < 0 ? -*this : *this; }

Currency Currency::operator-() const
{
    // The smallest 64-bit value has no positive counterpart.
    if (m_raw == std::numeric_limits<qint64>::min())
        overflow("currency negation");
    return fromRaw(-m_raw);
}

Currency operator+(Currency a, Currency b)
{
    qint64 r;
    if (__builtin_add_overflow(a.m_raw, b.m_raw, &r))
        overflow("currency addition");
    return Currency::fromRaw(r);
}

Currency operator-(Currency a, Currency b)
{
    qint64 r;
    if (__builtin_sub_overflow(a.m_raw, b.m_raw, &r))
        overflow("currency subtraction");
    return Currency::fromRaw(r);
}

Currency operator*(Currency a, Currency b)
{
    // Two scales of 4 give an exact product at scale 8, at most 2^126, so rounding happens once,
    // in fromDecimal. 0.0001 * 0.5 is 0.00005, an exact half that goes to the even 0.
    return Currency::fromDecimal(a.toDecimal() * b.toDecimal(), Rounding::HalfEven);
}

Currency operator/(Currency a, Currency b)
{
    // Asks for four decimals directly; the / operator of Decimal would round at ten first and then
    // again. A zero divisor throws DecimalError.
    return Currency::fromDecimal(a.toDecimal().divide(b.toDecimal(), Currency::Scale, Rounding::HalfEven));
}

std::ostream& operator<<(std::ostream& os, const Currency& c) { return os << c.toString().toStdString(); }

} // namespace vx
