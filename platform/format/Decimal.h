#pragma once

// Exact decimal numbers for money, quantities, weights and rates.
//
// vx::Decimal holds a signed 128-bit mantissa and a scale (0..18 decimals): the value is
// mantissa / 10^scale. Arithmetic is exact; the only rounding happens where a result would
// need more than 18 decimals (multiplication, division) and in round(). Overflow of the
// mantissa and division by zero throw vx::DecimalError; nothing ever becomes inf or NaN.
//
// vx::Currency is the 64-bit fixed-point type scaled by 10,000 (four decimals) used where
// the stored value is such a currency field.

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <compare>
#include <concepts>
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace vx {

enum class Rounding {
    HalfUp,   // half away from zero: 2.345 -> 2.35, -2.345 -> -2.35
    HalfEven, // banker's (ABNT NBR 5891): 2.345 -> 2.34, 2.355 -> 2.36
    Truncate  // toward zero
};

// Overflow of the exact representation or division by zero.
class DecimalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Decimal {
public:
    using Int128 = __int128;
    static constexpr int MaxScale = 18;
    static constexpr int DefaultDivisionScale = 10;

    constexpr Decimal() noexcept = default;

    // Any integer type (not bool); implicit so that `price * 2` and `x == 0` read naturally.
    template <std::integral T>
        requires(!std::same_as<std::remove_cv_t<T>, bool>)
    constexpr Decimal(T value) noexcept : m_mantissa(static_cast<Int128>(value)), m_scale(0) {}

    // value = mantissa / 10^scale. Throws DecimalError when scale is outside 0..18.
    static Decimal fromMantissa(Int128 mantissa, int scale);

    // Canonical text: optional sign, digits, optional "." and decimals; no thousands, no
    // blanks, no exponent. More than 18 decimals are rounded half-even.
    // Throws std::invalid_argument on anything else.
    static Decimal fromString(QStringView canonical);
    static std::optional<Decimal> tryParse(QStringView canonical);

    // The double's shortest round-trip text (0.1 -> "0.1"), rounded half-up to `scale`.
    // Throws DecimalError for inf/NaN or out-of-range magnitudes.
    static Decimal fromDouble(double value, int scale);

    // Canonical text, full stop, shortest: trailing zeros dropped, "0" for zero.
    QString toString() const;
    // Exactly `fixedDecimals` decimals (rounded half-up when the value has more).
    QString toString(int fixedDecimals) const;

    double toDouble() const;
    qint64 toInt64() const; // truncates toward zero; throws DecimalError when out of range

    int scale() const noexcept { return m_scale; }
    Int128 mantissa() const noexcept { return m_mantissa; }

    // Rounded to `decimals` (0..18). The result has scale min(scale(), decimals).
    Decimal round(int decimals, Rounding mode = Rounding::HalfUp) const;
    // Same value with exactly `newScale` decimals (rounding with `mode` when it shrinks).
    Decimal rescaled(int newScale, Rounding mode = Rounding::HalfUp) const;
    // Trailing zero decimals removed.
    Decimal normalized() const;

    bool isZero() const noexcept { return m_mantissa == 0; }
    bool isNegative() const noexcept { return m_mantissa < 0; }
    int sign() const noexcept { return m_mantissa < 0 ? -1 : (m_mantissa > 0 ? 1 : 0); }
    Decimal abs() const;
    Decimal negate() const;
    Decimal operator-() const { return negate(); }
    Decimal operator+() const { return *this; }

    // Exact; result scale = max of the scales.
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    // Exact; result scale = sum of the scales, capped at 18 (half-even beyond).
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    // divide(b, 10, HalfUp).
    friend Decimal operator/(const Decimal& a, const Decimal& b);

    Decimal divide(const Decimal& divisor, int resultScale = DefaultDivisionScale,
                   Rounding mode = Rounding::HalfUp) const;

    Decimal& operator+=(const Decimal& o) { return *this = *this + o; }
    Decimal& operator-=(const Decimal& o) { return *this = *this - o; }
    Decimal& operator*=(const Decimal& o) { return *this = *this * o; }
    Decimal& operator/=(const Decimal& o) { return *this = *this / o; }

    // Value comparison, independent of the scale: 1.50 == 1.5.
    friend bool operator==(const Decimal& a, const Decimal& b) noexcept;
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) noexcept;

private:
    Int128 m_mantissa = 0;
    int m_scale = 0;
};

// Equal values hash equally whatever their scale.
size_t qHash(const Decimal& d, size_t seed = 0) noexcept;
std::ostream& operator<<(std::ostream& os, const Decimal& d);

// Fixed point with four decimals in a 64-bit integer (value = raw / 10,000).
class Currency {
public:
    static constexpr qint64 Factor = 10000;
    static constexpr int Scale = 4;

    constexpr Currency() noexcept = default;
    template <std::integral T>
        requires(!std::same_as<std::remove_cv_t<T>, bool>)
    Currency(T units) : Currency(fromDecimal(Decimal(units))) {}

    static constexpr Currency fromRaw(qint64 raw) noexcept { Currency c; c.m_raw = raw; return c; }
    qint64 raw() const noexcept { return m_raw; }

    // Throws DecimalError when the value does not fit the 64-bit range.
    static Currency fromDecimal(const Decimal& d, Rounding mode = Rounding::HalfUp);
    Decimal toDecimal() const { return Decimal::fromMantissa(m_raw, Scale); }

    // Canonical text as Decimal::fromString / toString (full stop, shortest).
    static Currency fromString(QStringView canonical, Rounding mode = Rounding::HalfUp);
    QString toString() const { return toDecimal().toString(); }
    double toDouble() const { return static_cast<double>(m_raw) / Factor; }

    Currency round(int decimals, Rounding mode = Rounding::HalfUp) const;
    bool isZero() const noexcept { return m_raw == 0; }
    Currency abs() const;
    Currency operator-() const;

    // + and - exact (throwing on overflow); * and / keep four decimals, half-even.
    friend Currency operator+(Currency a, Currency b);
    friend Currency operator-(Currency a, Currency b);
    friend Currency operator*(Currency a, Currency b);
    friend Currency operator/(Currency a, Currency b);
    Currency& operator+=(Currency o) { return *this = *this + o; }
    Currency& operator-=(Currency o) { return *this = *this - o; }
    Currency& operator*=(Currency o) { return *this = *this * o; }
    Currency& operator/=(Currency o) { return *this = *this / o; }

    friend bool operator==(Currency a, Currency b) noexcept = default;
    friend auto operator<=>(Currency a, Currency b) noexcept = default;

private:
    qint64 m_raw = 0;
};

std::ostream& operator<<(std::ostream& os, const Currency& c);

} // namespace vx
