// A client's requests: admitted by the access control, then run as the server's own calls.

#include "server/core/Access.h"
#include "server/core/ServerCore.h"
#include "server/core/XmlLimits.h"

#include <QDomDocument>

namespace vx::server {

void ServerCore::setAccessControl(std::unique_ptr<AccessControl> access)
{
    // Installed while setting up, before any request.
    access_ = std::move(access);
}

AccessControl &ServerCore::access()
{
    if (!access_)
        throw Unauthorized(QStringLiteral("O servidor não tem controle de acesso instalado e não atende pedidos."));
    return *access_;
}

OpenResult ServerCore::open(const Caller &caller, const QString &module, const QString &provider, const QString &sql,
                            const Params &params)
{
    const QStringList hidden = access().admitOpen(caller, module, provider);
    return open(module, provider, sql, params, hidden);
}

ApplyResult ServerCore::apply(const Caller &caller, const ApplyRequest &request)
{
    access().admitApply(caller, request);
    return apply(request);
}

QString ServerCore::executeMethod(const Caller &caller, const QString &method, const QString &input)
{
    AccessControl &gate = access();
    QDomDocument doc;
    const QString module = moduleOfMethod(method);
    // A text that is not XML (or passes the bounds of XmlLimits.h), or a method the server does
    // not offer, reaches no handler: the core answers it as it always does, whoever asks.
    if (module.isEmpty() || !xmlShapeRefusal(input).isEmpty() || !doc.setContent(input))
        return executeMethod(method, input);
    const QDomElement root = doc.documentElement();
    const SessionUser session = gate.admitCommand(caller, module, root);
    const QString reply = executeMethod(method, input, session);
    gate.commandDone(caller, module, root, reply);
    return reply;
}

void ServerCore::endSession(const Caller &caller)
{
    access().endSession(caller);
}

} // namespace vx::server

namespace vx::server {

QString clientTextForLog(const QString &text)
{
    constexpr qsizetype limit = 200;
    QString out = text.left(limit);
    for (QChar &c : out)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    if (text.size() > limit)
        out += QChar(0x2026);
    return out;
}

} // namespace vx::server
