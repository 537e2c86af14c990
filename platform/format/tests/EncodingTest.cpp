/*
 * Checks conversion between QString and bytes in four charsets. A table compares exact bytes in
 * both directions; the remaining tests cover what has no exact counterpart. Encoding substitutes
 * characters the charset lacks, and decoding accepts bytes that have no assigned meaning, so
 * neither is expected to fail.
 */
#include "platform/format/Encoding.h"
#include "platform/format/tests/TestPrint.h"

#include <gtest/gtest.h>

using vx::Charset;
using vx::decode;
using vx::encode;

namespace {

struct BytesCase {
    Charset charset;
    const char* text; // UTF-8
    QByteArray bytes;
};

class EncodingBytes : public testing::TestWithParam<BytesCase> {};

TEST_P(EncodingBytes, EncodesAndDecodesExactBytes)
{
    const BytesCase& c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(encode(text, c.charset), c.bytes) << vx::charsetName(c.charset);
    EXPECT_EQ(decode(c.bytes, c.charset), text) << vx::charsetName(c.charset);
}

// One text in four charsets shows that they cannot be interchanged: ç is e7 in Windows-1252 and
// Latin-1, 87 in CP850 and the pair c3 a7 in UTF-8. The euro sign and curly quotes appear only
// under Windows-1252 because Latin-1 and CP850 have no place for them.
INSTANTIATE_TEST_SUITE_P(
    Encoding_CodePages, EncodingBytes,
    testing::Values(BytesCase{Charset::Windows1252, "Ação Çé", QByteArray::fromHex("41e7e36f20c7e9")},
                    BytesCase{Charset::Latin1, "Ação Çé", QByteArray::fromHex("41e7e36f20c7e9")},
                    BytesCase{Charset::CP850, "Ação Çé", QByteArray::fromHex("4187c66f208082")},
                    BytesCase{Charset::Utf8, "Ação Çé", QByteArray::fromHex("41c3a7c3a36f20c387c3a9")},
                    BytesCase{Charset::Windows1252, "€ “x” º", QByteArray::fromHex("802093789420ba")},
                    BytesCase{Charset::CP850, "º ª ÿ", QByteArray::fromHex("a720a62098")},
                    BytesCase{Charset::Latin1, "", QByteArray()}));

TEST(Encoding, UnmappableCharacter_TransliteratedOrQuestionMark)
{
    // A substitute may be longer than the character it replaces, so the number of bytes cannot be
    // taken from the length of the text.
    EXPECT_EQ(encode(QStringLiteral("a€b"), Charset::Latin1), "aEURb");
    EXPECT_EQ(encode(QStringLiteral("€"), Charset::CP850), "EUR");
    EXPECT_EQ(encode(QStringLiteral("Œ"), Charset::Latin1), "OE");
    EXPECT_EQ(encode(QString::fromUtf8("中文"), Charset::Windows1252), "??");
    // The emoji takes two UTF-16 units in a QString but must give one question mark, not two.
    EXPECT_EQ(encode(QString::fromUtf8("x😀y"), Charset::Latin1), "x?y");
    // The substitute never hides the rest of the text.
    EXPECT_EQ(encode(QString::fromUtf8("Preço € 10"), Charset::Latin1), QByteArray("Pre\xe7o EUR 10"));
}

TEST(Encoding, Decode_UndefinedBytesNeverFail)
{
    // Windows-1252 leaves 0x81 unassigned: kept as the C1 control, as Windows does.
    EXPECT_EQ(decode(QByteArray("a\x81z"), Charset::Windows1252), QString::fromUtf16(u"a\u0081z"));
    // All five unassigned bytes must survive a round trip. The closing z also ends the last hex
    // escape, which would swallow a following hex digit.
    EXPECT_EQ(encode(decode(QByteArray("a\x81\x8d\x8f\x90\x9dz"), Charset::Windows1252), Charset::Windows1252),
              QByteArray("a\x81\x8d\x8f\x90\x9dz"));
    EXPECT_EQ(decode(QByteArray("\x80"), Charset::Latin1), QString(QChar(0x80)));
    // An invalid UTF-8 byte becomes U+FFFD and its value is lost, which is why the full round
    // trips below use single-byte charsets.
    EXPECT_EQ(decode(QByteArray("a\xffz"), Charset::Utf8), QString::fromUtf16(u"a\uFFFDz"));
    QByteArray all;
    // The counter is an int because an 8-bit one could never reach 256; the zero byte is included,
    // so a conversion that stopped at a terminator would fail.
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(decode(all, Charset::Latin1).size(), 256);
    EXPECT_EQ(encode(decode(all, Charset::Latin1), Charset::Latin1), all);
    EXPECT_EQ(encode(decode(all, Charset::CP850), Charset::CP850), all);
}

} // namespace
