/*
 * Judges a request from its headers alone, its source first (403) and then a POST's declared body
 * type (415), and separately reads who sends it.
 */
#include "server/core/RequestChecks.h"

namespace vx::server {

HttpRefusal checkRequest(const HttpRequestHead &head)
{
    const QString site = head.fetchSite.trimmed().toLower();
    const QString origin = head.origin.trimmed();
    // Compared exactly with the Host header, port included; a missing Origin passes here and
    // leaves the decision to Sec-Fetch-Site.
    const bool sameOrigin = origin.isEmpty() || origin == QLatin1String("http://") + head.host
                            || origin == QLatin1String("https://") + head.host;
    if (!sameOrigin || (!site.isEmpty() && site != QLatin1String("same-origin") && site != QLatin1String("none")))
        return {403, QStringLiteral("Pedido recusado: vindo de outra origem (%1).").arg(origin.isEmpty() ? site : origin)};
    if (head.method == QLatin1String("POST")) {
        // Parameters are cut off first, so "application/json; charset=utf-8" is accepted.
        const QString type = head.contentType.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
        if (type != QLatin1String("application/json"))
            return {415, QStringLiteral("Pedido recusado: o corpo deve ser JSON (application/json), não \"%1\".").arg(head.contentType)};
    }
    return {};
}

Caller callerOf(const HttpRequestHead &head)
{
    const QString auth = head.authorization.trimmed();
    static const QLatin1StringView bearer("Bearer ");
    Caller c;
    // Without this scheme the credential stays empty and the caller has just an address.
    if (auth.startsWith(bearer, Qt::CaseInsensitive))
        c.credential = auth.mid(bearer.size()).trimmed();
    c.address = head.address;
    return c;
}

} // namespace vx::server
