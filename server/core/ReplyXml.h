#pragma once
// Replies in the form the client reads: a root named by the command holding one "item"
// per row, one child per column named by the column in lower case, values written as
// the client reads them under Brazilian regional settings (docs/protocol.md).

#include "platform/connection/Wire.h"

namespace vx::server {

// A value as reply text: integers plain; decimals with a decimal comma, no thousands
// separator, shortest form; dates "dd/mm/yyyy"; date-times "dd/mm/yyyy hh:nn:ss" with the
// time left out at midnight; NULL as the empty text.
QString replyText(const Value &v, const FieldDef &field);

// The element name of a column: lower case; a name that is not a plain identifier
// becomes "coluna" followed by its position (1-based).
QString replyElementName(const QString &column, int position);

// The text without the characters XML 1.0 cannot carry at all, not even as references
// (controls other than tab, line feed and carriage return; U+FFFE, U+FFFF; lone surrogates).
// Replies drop them, so a reply is always well-formed (docs/protocol.md).
QString withoutXmlInvalidCharacters(const QString &text);

// The text escaped for element content, XML-invalid characters dropped.
void appendEscaped(QString &out, const QString &text);
// "<name>text</name>", the text escaped.
void appendElement(QString &out, const QString &name, const QString &text);

// One "<item>…</item>" per row; an empty value as "<column/>".
void appendItems(QString &out, const OpenResult &rows);

} // namespace vx::server
