#pragma once
// One line of a fixed-width file (tax files, GIA and the like), built field by field so that a
// value that does not fit its field stops the file instead of shifting the rest of the line.
// Fillings: Text (trailing blanks dropped, cut, blanks after), Zeros (trailing blanks dropped,
// cut, zeros before), Exact (must already have the width) and Number (zeros before, never cut).

#include <QString>

#include <stdexcept>

namespace vx {

// A value that does not fit its field, or a line of the wrong length; what() names the field
// and the value.
class FixedWidthError : public std::runtime_error {
public:
    FixedWidthError(const QString &field, const QString &value, const QString &message);
    const QString &field() const { return field_; }
    const QString &value() const { return value_; }

private:
    QString field_;
    QString value_;
};

class FixedWidthLine {
public:
    enum class Fill { Text,
                      Zeros,
                      Exact,
                      Number };

    FixedWidthLine &add(const QString &field, const QString &value, int width, Fill fill);
    FixedWidthLine &text(const QString &field, const QString &value, int width) { return add(field, value, width, Fill::Text); }
    FixedWidthLine &zeros(const QString &field, const QString &value, int width) { return add(field, value, width, Fill::Zeros); }
    FixedWidthLine &exact(const QString &field, const QString &value, int width) { return add(field, value, width, Fill::Exact); }
    FixedWidthLine &number(const QString &field, const QString &value, int width) { return add(field, value, width, Fill::Number); }
    // A field of its own text (a type code, a constant).
    FixedWidthLine &exact(const QString &field, const QString &value) { return add(field, value, int(value.size()), Fill::Exact); }
    FixedWidthLine &blanks(const QString &field, int width) { return add(field, QString(), width, Fill::Text); }

    // The line; throws FixedWidthError when it is not `length` characters long.
    QString finish(int length) const;
    int size() const { return int(line_.size()); }

    // The filling alone, for a field written elsewhere; throws as add() does.
    static QString fill(const QString &field, const QString &value, int width, Fill fill);

private:
    QString line_;
};

} // namespace vx
