#pragma once

// Single-byte code pages that Qt 6 no longer converts, through glibc's iconv.
//
// Encoding a character the code page cannot hold: iconv's transliteration is asked for
// that one character; a printable ASCII substitute ("€" -> "EUR" in Latin-1, "—" -> "--")
// is used, anything else becomes "?". Decoding never fails: a byte the code page leaves
// undefined becomes U+FFFD, except Windows-1252's five unassigned bytes, which keep their
// value as C1 control characters (as Windows does).

#include <QByteArray>
#include <QString>

namespace vx {

enum class Charset { Windows1252, Latin1, CP850, Utf8 };

QByteArray encode(const QString& text, Charset charset);
QString decode(const QByteArray& bytes, Charset charset);

// The iconv / XML encoding name ("WINDOWS-1252", "ISO-8859-1", "CP850", "UTF-8").
const char* charsetName(Charset charset);

} // namespace vx
