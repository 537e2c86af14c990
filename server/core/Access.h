#pragma once
// What the server knows of whoever sends a request, and the one door every client request
// passes before its provider or command runs (docs/protocol.md, "Sessions and rights").
// The transports (HTTP, in-process) fill a Caller; the access control installed on the core
// admits the request, or refuses it before anything is read or changed.

#include "platform/connection/Wire.h"
#include "server/core/ServerCore.h"

#include <QDomElement>

namespace vx::server {

struct Caller {
    QString credential; // the session credential the request carried; empty: none
    QString address;    // the peer's address ("em-processo" for the in-process connection)
};

// A text a client sent, as a log line quotes it: at most 200 characters ("…" marks a cut) and
// on one line, so no request can fill the log or forge a line of its own.
QString clientTextForLog(const QString &text);

// No valid session: HTTP 401.
class Unauthorized : public ServerError {
public:
    using ServerError::ServerError;
};

// A session without the right the request needs: HTTP 403.
class Forbidden : public ServerError {
public:
    using ServerError::ServerError;
};

// A session already running as many requests as it may at once: HTTP 429.
class TooManyRequests : public ServerError {
public:
    using ServerError::ServerError;
};

class AccessControl {
public:
    virtual ~AccessControl() = default;

    // Each throws Unauthorized or Forbidden when the caller may not make the request.
    // Answers the session, with the restricted columns it may not read and what it may read.
    virtual SessionUser admitOpen(const Caller &caller, const QString &module, const QString &provider) = 0;
    virtual void admitApply(const Caller &caller, const ApplyRequest &request) = 0;
    // Answers the session's user and company, which the command's handler acts for (none
    // before login).
    virtual SessionUser admitCommand(const Caller &caller, const QString &module, const QDomElement &command) = 0;
    // Sees a command's reply after it ran, outside the core's lock (failed logins).
    virtual void commandDone(const Caller &caller, const QString &module, const QDomElement &command,
                             const QString &reply) = 0;
    // Ends the caller's session ("Sair"); no session: nothing to end.
    virtual void endSession(const Caller &caller) = 0;
    // Whether the user of the request the thread serves may write a row of another company
    // `empresa` through the table (command: false) or the command (true): only where the
    // target's rights rows say its rows belong to other companies by design.
    virtual bool admitsInCompany(bool command, const QString &module, const QString &name, qint64 empresa) = 0;
};

} // namespace vx::server
