/*
 * Refuses a command's text by its shape, in one hand-written scan that moves from '<' to '<'.
 * Comments, CDATA sections, processing instructions and document types are skipped whole, so
 * markup inside them counts for nothing. End tags lower the depth; start tags raise it while their
 * attributes are counted, and the first bound passed returns a message naming that bound. The
 * branches share one index, which each leaves just past the construct it read.
 */
#include "server/core/XmlLimits.h"

namespace vx::server {

namespace {

// The index just past `end` from `from` on, or the text's size when it never comes.
qsizetype pastXmlMarker(const QString &xml, qsizetype from, QLatin1StringView end)
{
    const qsizetype at = xml.indexOf(end, from);
    return at < 0 ? xml.size() : at + end.size();
}

} // namespace

QString xmlShapeRefusal(const QString &xml)
{
    const QString refused = QStringLiteral("Comando XML recusado: ");
    const qsizetype n = xml.size();
    const QChar *s = xml.constData();
    int depth = 0;
    qint64 elements = 0, attributes = 0;
    qsizetype i = 0;
    while (i < n) {
        if (s[i] != QLatin1Char('<')) {
            ++i;
            continue;
        }
        // The order of the tests matters: "<!--" and "<![CDATA[" also begin with "<!", so they
        // come before the document type.
        const QStringView rest = QStringView(xml).mid(i);
        if (rest.startsWith(QLatin1StringView("<!--"))) {
            // Searching from after the opening marker keeps "<!-->" from closing itself with its
            // own dashes.
            i = pastXmlMarker(xml, i + 4, QLatin1StringView("-->"));
        } else if (rest.startsWith(QLatin1StringView("<![CDATA["))) {
            i = pastXmlMarker(xml, i + 9, QLatin1StringView("]]>"));
        } else if (rest.startsWith(QLatin1StringView("<?"))) {
            i = pastXmlMarker(xml, i + 2, QLatin1StringView("?>"));
        } else if (rest.startsWith(QLatin1StringView("<!"))) {
            // A document type: up to its '>' outside its internal subset and quotes.
            int bracket = 0;
            QChar quote;
            // In <!DOCTYPE a [<!ENTITY b ">">]> the first '>' is quoted and the second lies inside
            // the brackets, so the last one ends the skip.
            for (i += 2; i < n; ++i) {
                const QChar c = s[i];
                if (!quote.isNull()) {
                    if (c == quote)
                        quote = QChar();
                } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                    quote = c;
                } else if (c == QLatin1Char('[')) {
                    ++bracket;
                } else if (c == QLatin1Char(']')) {
                    --bracket;
                } else if (c == QLatin1Char('>') && bracket <= 0) {
                    ++i;
                    break;
                }
            }
        } else if (rest.startsWith(QLatin1StringView("</"))) {
            --depth;
            i = pastXmlMarker(xml, i + 2, QLatin1StringView(">"));
        } else {
            // A start tag: each attribute has its one '=' outside the quoted values.
            if (++elements > MaxXmlElements)
                return refused + QStringLiteral("mais de %1 elementos.").arg(MaxXmlElements);
            if (++depth > MaxXmlDepth)
                return refused + QStringLiteral("mais de %1 níveis de elementos aninhados.").arg(MaxXmlDepth);
            // Counts this element's attributes; the total for the whole command runs on in
            // attributes.
            int own = 0;
            // last is the latest unquoted character that is not a space. <a/> ends with '/' and
            // gives its level back, while <a b="/"> ends with the quote and stays open.
            QChar quote, last;
            for (++i; i < n; ++i) {
                const QChar c = s[i];
                if (!quote.isNull()) {
                    if (c == quote)
                        quote = QChar();
                    continue;
                }
                if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                    quote = c;
                } else if (c == QLatin1Char('=')) {
                    if (++own > MaxXmlAttributesPerElement)
                        return refused + QStringLiteral("um elemento com mais de %1 atributos.").arg(MaxXmlAttributesPerElement);
                    if (++attributes > MaxXmlAttributes)
                        return refused + QStringLiteral("mais de %1 atributos.").arg(MaxXmlAttributes);
                } else if (c == QLatin1Char('>')) {
                    if (last == QLatin1Char('/'))
                        --depth;
                    ++i;
                    break;
                }
                if (!c.isSpace())
                    last = c;
            }
        }
    }
    return {};
}

} // namespace vx::server
