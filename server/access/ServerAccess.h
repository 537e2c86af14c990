#pragma once
// The server's access control: sessions, the pre-login requests, the rights table and the
// slowing of refused logins (server/core/Access.h says where it stands).

#include "server/access/LoginThrottle.h"
#include "server/core/Access.h"

#include <chrono>
#include <functional>

namespace vx::server {

class ServerAccess final : public AccessControl {
public:
    explicit ServerAccess(ServerCore &core) : core_(core) {}

    void admitOpen(const Caller &caller, const QString &module, const QString &provider) override;
    void admitApply(const Caller &caller, const ApplyRequest &request) override;
    void admitCommand(const Caller &caller, const QString &module, const QDomElement &command) override;
    void commandDone(const Caller &caller, const QString &module, const QDomElement &command, const QString &reply) override;
    void endSession(const Caller &caller) override;

    // Waits out the delay of a refused login (tests record it instead).
    std::function<void(std::chrono::milliseconds)> wait;

private:
    struct Admitted {
        qint64 entidade = 0;
        qint64 empresa = 0;
        QString tokenHash;
    };
    Admitted requireSession(const Caller &caller);
    bool holdsMenu(const Admitted &who, const QString &menu);
    bool holdsBehaviour(const Admitted &who, int behaviour);

    ServerCore &core_;
    LoginThrottle throttle_;
};

// Installs ServerAccess on the core (every server and test server does, with its commands).
void installAccessControl(ServerCore &core);

// Whether a command may run before login (the list is in ServerAccess.cpp).
bool preLoginCommand(const QString &module, const QDomElement &command);

} // namespace vx::server
