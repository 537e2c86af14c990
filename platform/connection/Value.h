#pragma once
// One cell of a row as it travels between the client and the application server.
//
// Dates, times and exact decimals travel as text in one canonical form (see docs/protocol.md):
//   date "yyyy-MM-dd", time "hh:mm:ss", date-time "yyyy-MM-dd hh:mm:ss[.zzz]",
//   decimal "-1234.5678" (full stop, no thousands separator, no exponent).
// The field list of a result says which of those a text column holds.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <variant>

namespace vx {

class Value {
public:
    enum class Kind : std::uint8_t { Null, Int, Float, Text, Bytes };

    Value() = default;
    Value(int v) : v_(qint64(v)) {}
    Value(qint64 v) : v_(v) {}
    Value(double v) : v_(v) {}
    Value(bool v) : v_(qint64(v ? 1 : 0)) {}
    Value(const char *v) : v_(QString::fromUtf8(v)) {}
    Value(QString v) : v_(std::move(v)) {}
    Value(QByteArray v) : v_(std::move(v)) {}

    Kind kind() const { return Kind(v_.index()); }
    bool isNull() const { return v_.index() == 0; }

    qint64 toInt() const;           // Float truncates toward zero (clamped to the qint64 range,
                                    // NaN 0), Text parses, Null is 0
    double toFloat() const;         // Text parses (full stop), Null is 0
    QString toString() const;       // Int plain, Float shortest round-trip with '.', Null empty
    const QString &text() const;    // only for Kind::Text
    const QByteArray &bytes() const; // only for Kind::Bytes

    bool operator==(const Value &o) const { return v_ == o.v_; }
    bool operator!=(const Value &o) const { return !(*this == o); }

private:
    std::variant<std::monostate, qint64, double, QString, QByteArray> v_;
};

// Conversions of wire numbers to whole numbers never cast a double out of range:
// the whole part of d when it fits a qint64 (false for NaN, infinities and larger numbers)...
bool wholePart(double d, qint64 &out);
// ...or that whole part clamped to the qint64 range (NaN gives 0).
qint64 clampedWholePart(double d);

} // namespace vx
