#include "server/core/InProcessConnection.h"

#include "server/core/Access.h"
#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

// Every server-side failure reaches the client as a ConnectionError with its text, as
// over HTTP.
template <typename F>
auto guarded(F &&f) -> decltype(f())
{
    try {
        return f();
    } catch (const std::exception &e) { // ServerError and DatabaseError carry their message as what()
        throw ConnectionError(QString::fromUtf8(e.what()));
    }
}

} // namespace

Caller InProcessConnection::caller() const
{
    return {sessionCredential(), QStringLiteral("em-processo")};
}

bool InProcessConnection::offersModule(const QString &module)
{
    return core_.modules().contains(module);
}

OpenResult InProcessConnection::open(const QString &module, const QString &provider, const QString &sql,
                                     const Params &params)
{
    return guarded([&] { return core_.open(caller(), module, provider, sql, params); });
}

ApplyResult InProcessConnection::apply(const ApplyRequest &request)
{
    return guarded([&] { return core_.apply(caller(), request); });
}

QString InProcessConnection::executeMethod(const QString &method, const QString &input)
{
    return guarded([&] { return core_.executeMethod(caller(), method, input); });
}

void InProcessConnection::endSession()
{
    guarded([&] { core_.endSession(caller()); });
    setSessionCredential(QString());
}

} // namespace vx::server
