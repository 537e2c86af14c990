#pragma once
// The server's access control: sessions, the pre-login requests, the rights table and the
// slowing of refused logins (server/core/Access.h says where it stands).

#include "server/access/LoginThrottle.h"
#include "server/access/ReadRights.h"
#include "server/access/Rights.h"
#include "server/core/Access.h"

#include <chrono>
#include <functional>
#include <mutex>

#include <QSet>

namespace vx::server {

class ServerAccess final : public AccessControl {
public:
    explicit ServerAccess(ServerCore &core) : core_(core), reads_(core) {}

    SessionUser admitOpen(const Caller &caller, const QString &module, const QString &provider) override;
    void admitApply(const Caller &caller, const ApplyRequest &request) override;
    SessionUser admitCommand(const Caller &caller, const QString &module, const QDomElement &command) override;
    void commandDone(const Caller &caller, const QString &module, const QDomElement &command, const QString &reply) override;
    void endSession(const Caller &caller) override;
    bool admitsInCompany(bool command, const QString &module, const QString &name, qint64 empresa) override;

    // Rows beside the rights table for tables and commands a program adds to the server's own
    // (a test's fixture tables and canned commands); set up before the first request.
    void addRows(std::vector<RightRule> rows) { extra_.insert(extra_.end(), rows.begin(), rows.end()); }
    void addReadRules(std::vector<ReadRule> rules) { reads_.addRules(std::move(rules)); }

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
    // The restricted columns the user may not read in his session's company.
    QStringList hiddenColumns(const Admitted &who);
    bool holdsAny(const Admitted &who, const std::vector<Right> &anyOf);
    // Refuses a table or command the rights table does not list, logging its name once.
    [[noreturn]] void refuseUnlisted(const QString &what);

    ServerCore &core_;
    LoginThrottle throttle_;
    ReadRights reads_;
    // Every row: the rights table, then the added ones.
    std::vector<const RightRule *> rows() const;

    std::vector<RightRule> extra_;
    std::mutex loggedMutex_;
    QSet<QString> logged_;
};

// Installs ServerAccess on the core (every server and test server does, with its commands).
void installAccessControl(ServerCore &core);

// Whether a command may run before login (the list is in ServerAccess.cpp).
bool preLoginCommand(const QString &module, const QDomElement &command);

// What the server serves without a row of the rights table: "table X" for each table of the
// schema a provider may write, "command M/C" for each registered command, and "read X" for each
// table a client select may name (views too) without a read rule. Empty when every one has its
// row (or its read-only mark).
QStringList unguardedTargets(ServerCore &core);

// Every table a client select may name, with its read rule in words: who reads it, which rows
// (its companies, through which row, the cross-company reads) and the whole reads it admits.
std::vector<std::pair<QString, QString>> readRuleList(ServerCore &core);

// Adds rows for a program's own tables and commands to the access control installed on the
// core (see ServerAccess::addRows); any session may write these tables and send these commands.
void admitForAnySession(ServerCore &core, const QStringList &tables, const QStringList &moduleCommands = {});

} // namespace vx::server
