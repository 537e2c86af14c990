/*
 * Counts open elements over QXmlStreamReader's token stream, so no tree is built; a depth equal to
 * the limit passes and one more is refused.
 */
#include "server/core/XmlDepth.h"

#include <QXmlStreamReader>

namespace vx::server {

bool xmlNestingWithin(const QString &xml, int limit)
{
    QXmlStreamReader reader(xml);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > limit)
                return false;
            break;
        case QXmlStreamReader::EndElement: --depth; break;
        default: break;
        }
    }
    return true;
}

} // namespace vx::server
