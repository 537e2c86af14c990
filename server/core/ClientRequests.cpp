// A client's requests: admitted by the access control, then run as the server's own calls.

#include "server/core/Access.h"
#include "server/core/RequestSession.h"
#include "server/core/ServerCore.h"
#include "server/core/XmlLimits.h"
#include "platform/connection/WireJson.h"

#include <QDomDocument>

namespace vx::server {

// One running client request counted against a cap: of its session (taken before the access
// control admits it) or of its user (taken once admitted, when the user is known). Past the cap
// the request is refused at once, so that no workstation, and no user with many sessions, holds
// every database connection with runaway selects.
class ServerCore::RequestTurn {
public:
    RequestTurn(ServerCore &core, QHash<QString, int> &running, const QString &key, int limit, const QString &refusal)
        : core_(core), running_(running), key_(key)
    {
        if (key_.isEmpty()) // before login: nothing of a session or user to hold
            return;
        std::lock_guard lock(core_.turnMutex_);
        int &mine = running_[key_];
        if (mine >= limit) {
            if (mine == 0)
                running_.remove(key_);
            key_.clear();
            throw TooManyRequests(refusal.arg(limit));
        }
        ++mine;
    }
    ~RequestTurn()
    {
        if (key_.isEmpty())
            return;
        std::lock_guard lock(core_.turnMutex_);
        if (auto it = running_.find(key_); it != running_.end() && --it.value() <= 0)
            running_.erase(it);
    }
    RequestTurn(const RequestTurn &) = delete;
    RequestTurn &operator=(const RequestTurn &) = delete;

    static RequestTurn ofSession(ServerCore &core, const Caller &caller)
    {
        return RequestTurn(core, core.sessionRequests_, caller.credential, core.sessionRequestLimit_,
                           QStringLiteral("Esta sessão já tem %1 pedido(s) em andamento no servidor; aguarde o término "
                                          "deles e tente novamente."));
    }
    // The user the access control just admitted the request for (none before login).
    static RequestTurn ofUser(ServerCore &core)
    {
        const qint64 user = requestSession().entidade;
        return RequestTurn(core, core.userRequests_, user ? QString::number(user) : QString(), core.userRequestLimit(),
                           QStringLiteral("Este usuário já tem %1 pedido(s) em andamento no servidor, somando suas sessões; "
                                          "aguarde o término deles e tente novamente."));
    }

private:
    ServerCore &core_;
    QHash<QString, int> &running_;
    QString key_;
};

int ServerCore::userRequestLimit() const
{
    const int set = userRequestLimit_;
    return set > 0 ? set : std::max(1, connectionLimit_ / 2);
}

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
    const RequestTurn turn = RequestTurn::ofSession(*this, caller);
    const SessionUser session = access().admitOpen(caller, module, provider);
    const RequestTurn user = RequestTurn::ofUser(*this);
    return open(module, provider, sql, params, session.hiddenColumns, session.reads.get());
}

std::unique_ptr<ServerCore::OpenReply> ServerCore::openReply(const Caller &caller, const QString &module, const QString &provider,
                                                             const QString &sql, const Params &params, qsizetype pieceBytes)
{
    // The session scope and turn last as long as the reply is being written.
    auto scope = std::make_shared<RequestSessionScope>();
    const std::shared_ptr<RequestTurn> turn(new RequestTurn(RequestTurn::ofSession(*this, caller)));
    const SessionUser session = access().admitOpen(caller, module, provider);
    const std::shared_ptr<RequestTurn> user(new RequestTurn(RequestTurn::ofUser(*this)));
    return openReply(module, provider, sql, params, session.hiddenColumns, session.reads.get(), {scope, turn, user}, pieceBytes);
}

ApplyResult ServerCore::apply(const Caller &caller, const ApplyRequest &request)
{
    const RequestSessionScope scope;
    const RequestTurn turn = RequestTurn::ofSession(*this, caller);
    access().admitApply(caller, request);
    const RequestTurn user = RequestTurn::ofUser(*this);
    return apply(request);
}

QString ServerCore::executeMethod(const Caller &caller, const QString &method, const QString &input)
{
    const RequestSessionScope scope;
    const RequestTurn turn = RequestTurn::ofSession(*this, caller);
    AccessControl &gate = access();
    QDomDocument doc;
    const QString module = moduleOfMethod(method);
    // A text that is not XML (or passes the bounds of XmlLimits.h), or a method the server does
    // not offer, reaches no handler: the core answers it as it always does, whoever asks.
    if (module.isEmpty() || !xmlShapeRefusal(input).isEmpty() || !doc.setContent(input))
        return executeMethod(method, input);
    const QDomElement root = doc.documentElement();
    const SessionUser session = gate.admitCommand(caller, module, root);
    const RequestTurn user = RequestTurn::ofUser(*this);
    const QString reply = executeMethod(method, input, session);
    gate.commandDone(caller, module, root, reply);
    return reply;
}

std::unique_ptr<ServerCore::MethodReply> ServerCore::methodReply(const Caller &caller, const QString &method, const QString &input)
{
    const QString module = moduleOfMethod(method);
    QDomDocument doc;
    if (module.isEmpty() || !xmlShapeRefusal(input).isEmpty() || !doc.setContent(input)
        || !commands_.writesAsItGoes(module, doc.documentElement().tagName()))
        return nullptr;
    // The session scope and turns last as long as the reply is being written.
    std::unique_ptr<MethodReply> reply(new MethodReply);
    auto scope = std::make_shared<RequestSessionScope>();
    const std::shared_ptr<RequestTurn> turn(new RequestTurn(RequestTurn::ofSession(*this, caller)));
    reply->session_ = access().admitCommand(caller, module, doc.documentElement());
    const std::shared_ptr<RequestTurn> user(new RequestTurn(RequestTurn::ofUser(*this)));
    reply->core_ = this;
    reply->holds_ = {scope, turn, user};
    reply->caller_ = std::make_shared<Caller>(caller);
    reply->method_ = method;
    reply->input_ = input;
    reply->request_ = doc;
    return reply;
}

ServerCore::MethodReply::~MethodReply()
{
    // The turns go before the session scope they were taken in.
    while (!holds_.empty())
        holds_.pop_back();
}

namespace {
// The client went away while a reply was being written: the command stops.
struct ClientGone {};
} // namespace

bool ServerCore::MethodReply::run(const std::function<bool(const QByteArray &piece)> &write)
{
    bool started = false;
    const auto send = [&](const QString &text) {
        QByteArray piece = started ? QByteArray() : QByteArrayLiteral("{\"result\":\"");
        started = true;
        piece += json::stringContent(text);
        if (!write(piece))
            throw ClientGone{};
    };
    QString rest;
    try {
        rest = core_->executeMethod(method_, input_, session_, send);
        send(rest);
        if (!write(QByteArrayLiteral("\"}")))
            return false;
    } catch (const ClientGone &) {
        return false;
    } catch (const std::exception &e) {
        const auto *refused = dynamic_cast<const ServerError *>(&e);
        const QString text = refused ? refused->message() : QString::fromUtf8(e.what());
        QByteArray end = started ? QByteArrayLiteral("\",") : QByteArrayLiteral("{\"result\":\"\",");
        end += QByteArrayLiteral("\"error\":\"") + json::stringContent(text) + QByteArrayLiteral("\"}");
        return write(end);
    }
    core_->access().commandDone(*caller_, moduleOfMethod(method_), request_.documentElement(), rest);
    return true;
}

void ServerCore::endSession(const Caller &caller)
{
    access().endSession(caller);
}

void ServerCore::addSessionEndHandler(std::function<void(const QString &sessao)> handler)
{
    sessionEndHandlers_.push_back(std::move(handler));
}

void ServerCore::sessionEnded(const QString &sessao)
{
    for (const auto &handler : sessionEndHandlers_)
        handler(sessao);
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
