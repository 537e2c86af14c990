#pragma once
// A Perl-compatible regular expression, compiled once by PCRE2 (8-bit, UTF-8) and matched
// against texts. The pattern is searched for as PCRE does: from any position of the text
// unless the pattern anchors itself ("^" at the start ties it to the first character only;
// without a "$" anything may follow the match).
//
//   static const vx::Pcre formato(QStringLiteral("^[0-9]{4}\\.[0-9]{2}\\.[0-9]{2}"));
//   if (!formato.matches(texto)) ...

#include <QString>

#include <memory>

namespace vx {

class Pcre {
public:
    // Throws std::invalid_argument naming PCRE2's message and the offset of a bad pattern.
    explicit Pcre(const QString &pattern);
    ~Pcre();
    Pcre(Pcre &&) noexcept;
    Pcre &operator=(Pcre &&) noexcept;

    const QString &pattern() const { return pattern_; }
    // Whether the pattern matches somewhere in subject. Throws std::runtime_error when PCRE2
    // fails to run the match (a resource limit), which is not the same as no match.
    bool matches(const QString &subject) const;

private:
    struct Code;
    QString pattern_;
    std::unique_ptr<Code> code_;
};

} // namespace vx
