/*
 * Wraps one PCRE2 pattern that the constructor compiles and later matches reuse. Pattern and
 * subject both go to the library as UTF-8, and its error codes come back as exceptions carrying
 * the library's own text.
 */
#include "platform/format/Pcre.h"

// Has to precede pcre2.h, which maps the unsuffixed names to the 8-bit functions from it.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <stdexcept>
#include <string>

namespace vx {

namespace {

std::string pcreMessage(int code)
{
    PCRE2_UCHAR buffer[256];
    const int n = pcre2_get_error_message(code, buffer, sizeof buffer);
    return n < 0 ? "PCRE2 error " + std::to_string(code) : std::string(reinterpret_cast<const char *>(buffer), std::size_t(n));
}

} // namespace

struct Pcre::Code {
    pcre2_code *code = nullptr;
    ~Code() { pcre2_code_free(code); }
};

Pcre::Pcre(const QString &pattern) : pattern_(pattern), code_(std::make_unique<Code>())
{
    const QByteArray utf8 = pattern.toUtf8();
    int error = 0;
    PCRE2_SIZE offset = 0;
    // The offset reported on failure counts UTF-8 bytes, not QString characters: an "é" before the
    // error counts as two.
    code_->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(utf8.constData()), PCRE2_SIZE(utf8.size()), PCRE2_UTF, &error, &offset,
                                nullptr);
    if (!code_->code)
        throw std::invalid_argument("Invalid regular expression \"" + pattern.toStdString() + "\" at offset " + std::to_string(offset)
                                    + ": " + pcreMessage(error));
}

// Defaulted here because destroying code_ needs the complete Code type, which the header only
// declares.
Pcre::~Pcre() = default;
Pcre::Pcre(Pcre &&) noexcept = default;
Pcre &Pcre::operator=(Pcre &&) noexcept = default;

bool Pcre::matches(const QString &subject) const
{
    const QByteArray utf8 = subject.toUtf8();
    pcre2_match_data *data = pcre2_match_data_create_from_pattern(code_->code, nullptr);
    if (!data)
        throw std::runtime_error("PCRE2: out of memory");
    const int rc = pcre2_match(code_->code, reinterpret_cast<PCRE2_SPTR>(utf8.constData()), PCRE2_SIZE(utf8.size()), 0, 0, data, nullptr);
    // Freed before rc is examined, so neither the early return nor the throw leaks it.
    pcre2_match_data_free(data);
    if (rc == PCRE2_ERROR_NOMATCH)
        return false;
    if (rc < 0)
        throw std::runtime_error("PCRE2 match of \"" + pattern_.toStdString() + "\" failed: " + pcreMessage(rc));
    return true;
}

} // namespace vx
