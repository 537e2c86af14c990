#include "platform/format/Encoding.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>
#include <string>

namespace vx {

namespace {

// One iconv conversion descriptor, closed on scope exit.
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from))
    {
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
    }
    ~Converter() { iconv_close(m_cd); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much as it can; returns errno of the stop (0 when all was converted).
    int run(const char*& in, size_t& inLeft, QByteArray& out)
    {
        char buf[1024];
        while (inLeft > 0) {
            char* dst = buf;
            size_t dstLeft = sizeof buf;
            const size_t rc = iconv(m_cd, const_cast<char**>(&in), &inLeft, &dst, &dstLeft);
            const int err = rc == size_t(-1) ? errno : 0;
            out.append(buf, qsizetype(dst - buf));
            if (err != 0 && err != E2BIG)
                return err;
        }
        char* dst = buf;
        size_t dstLeft = sizeof buf;
        iconv(m_cd, nullptr, nullptr, &dst, &dstLeft); // flush shift state
        out.append(buf, qsizetype(dst - buf));
        return 0;
    }
    void reset() { iconv(m_cd, nullptr, nullptr, nullptr, nullptr); }

private:
    iconv_t m_cd;
};

bool isUnassigned1252(unsigned code)
{
    return code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 || code == 0x9D;
}

size_t utf8SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 1;
}

// iconv's transliteration of one character, kept only when it is printable ASCII
// other than the "?" that iconv itself falls back to.
QByteArray substitute(const char* seq, size_t len, const char* target)
{
    const std::string translit = std::string(target) + "//TRANSLIT";
    QByteArray out;
    try {
        Converter c(translit.c_str(), "UTF-8");
        const char* in = seq;
        size_t left = len;
        if (c.run(in, left, out) != 0)
            return QByteArrayLiteral("?");
    } catch (const std::runtime_error&) {
        return QByteArrayLiteral("?"); // no transliteration for this code page: plain rule
    }
    if (out.isEmpty() || out.contains('?'))
        return QByteArrayLiteral("?");
    for (const char ch : out)
        if (static_cast<unsigned char>(ch) < 0x20 || static_cast<unsigned char>(ch) > 0x7E)
            return QByteArrayLiteral("?");
    return out;
}

} // namespace

const char* charsetName(Charset charset)
{
    switch (charset) {
    case Charset::Windows1252:
        return "WINDOWS-1252";
    case Charset::Latin1:
        return "ISO-8859-1";
    case Charset::CP850:
        return "CP850";
    case Charset::Utf8:
        return "UTF-8";
    }
    return "UTF-8";
}

QByteArray encode(const QString& text, Charset charset)
{
    const QByteArray utf8 = text.toUtf8();
    if (charset == Charset::Utf8)
        return utf8;
    Converter c(charsetName(charset), "UTF-8");
    QByteArray out;
    out.reserve(utf8.size());
    const char* in = utf8.constData();
    size_t left = size_t(utf8.size());
    while (left > 0) {
        const int err = c.run(in, left, out);
        if (err == 0)
            break;
        // EILSEQ: a character the code page lacks (or, with EINVAL, a cut sequence).
        const size_t len = std::min(utf8SequenceLength(static_cast<unsigned char>(*in)), left);
        const QString ch = QString::fromUtf8(in, qsizetype(len));
        if (charset == Charset::Windows1252 && ch.size() == 1 && isUnassigned1252(ch[0].unicode()))
            out += char(ch[0].unicode()); // the decoder's C1 stand-ins go back to their byte
        else
            out += substitute(in, len, charsetName(charset));
        in += len;
        left -= len;
        c.reset();
    }
    return out;
}

QString decode(const QByteArray& bytes, Charset charset)
{
    if (charset == Charset::Utf8)
        return QString::fromUtf8(bytes);
    Converter c("UTF-8", charsetName(charset));
    QByteArray utf8;
    utf8.reserve(bytes.size() * 2);
    const char* in = bytes.constData();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        const int err = c.run(in, left, utf8);
        if (err == 0)
            break;
        const auto byte = static_cast<unsigned char>(*in);
        const bool unassigned1252 = charset == Charset::Windows1252 && isUnassigned1252(byte);
        utf8 += unassigned1252 ? QString(QChar(byte)).toUtf8() : QByteArrayLiteral("\xEF\xBF\xBD");
        ++in;
        --left;
        c.reset();
    }
    return QString::fromUtf8(utf8);
}

} // namespace vx
