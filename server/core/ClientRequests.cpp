// A client's requests: admitted by the access control, then run as the server's own calls.

#include "server/core/Access.h"
#include "server/core/RequestSession.h"
#include "server/core/ServerCore.h"
#include "server/core/XmlLimits.h"

#include <QDomDocument>

namespace vx::server {

class ServerCore::SessionTurn {
public:
    SessionTurn(ServerCore &core, const Caller &caller) : core_(core), key_(caller.credential)
    {
        if (key_.isEmpty()) // before login: nothing of a session to hold
            return;
        std::lock_guard lock(core_.sessionMutex_);
        int &running = core_.sessionRequests_[key_];
        if (running >= core_.sessionRequestLimit_) {
            const int limit = core_.sessionRequestLimit_;
            if (running == 0)
                core_.sessionRequests_.remove(key_);
            key_.clear();
            throw TooManyRequests(QStringLiteral("Esta sessão já tem %1 pedido(s) em andamento no servidor; aguarde o término "
                                                 "deles e tente novamente.")
                                      .arg(limit));
        }
        ++running;
    }
    ~SessionTurn()
    {
        if (key_.isEmpty())
            return;
        std::lock_guard lock(core_.sessionMutex_);
        if (auto it = core_.sessionRequests_.find(key_); it != core_.sessionRequests_.end() && --it.value() <= 0)
            core_.sessionRequests_.erase(it);
    }
    SessionTurn(const SessionTurn &) = delete;
    SessionTurn &operator=(const SessionTurn &) = delete;

private:
    ServerCore &core_;
    QString key_;
};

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
    const SessionTurn turn(*this, caller);
    const SessionUser session = access().admitOpen(caller, module, provider);
    return open(module, provider, sql, params, session.hiddenColumns, session.reads.get());
}

ApplyResult ServerCore::apply(const Caller &caller, const ApplyRequest &request)
{
    const RequestSessionScope scope;
    const SessionTurn turn(*this, caller);
    access().admitApply(caller, request);
    return apply(request);
}

QString ServerCore::executeMethod(const Caller &caller, const QString &method, const QString &input)
{
    const RequestSessionScope scope;
    const SessionTurn turn(*this, caller);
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
