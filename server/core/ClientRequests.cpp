// A client's requests: admitted by the access control, then run as the server's own calls.

#include "server/core/Access.h"
#include "server/core/RequestSession.h"
#include "server/core/ServerCore.h"
#include "server/core/XmlDepth.h"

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
    const RequestSessionScope scope;
    access().admitOpen(caller, module, provider);
    return open(module, provider, sql, params);
}

ApplyResult ServerCore::apply(const Caller &caller, const ApplyRequest &request)
{
    const RequestSessionScope scope;
    access().admitApply(caller, request);
    return apply(request);
}

QString ServerCore::executeMethod(const Caller &caller, const QString &method, const QString &input)
{
    const RequestSessionScope scope;
    AccessControl &gate = access();
    QDomDocument doc;
    const QString module = moduleOfMethod(method);
    // A text that is not XML (or nests too deep to read), or a method the server does not
    // offer, reaches no handler: the core answers it as it always does, whoever asks.
    if (module.isEmpty() || !xmlNestingWithin(input) || !doc.setContent(input))
        return executeMethod(method, input);
    const QDomElement root = doc.documentElement();
    gate.admitCommand(caller, module, root);
    const QString reply = executeMethod(method, input);
    gate.commandDone(caller, module, root, reply);
    return reply;
}

void ServerCore::endSession(const Caller &caller)
{
    access().endSession(caller);
}

} // namespace vx::server
