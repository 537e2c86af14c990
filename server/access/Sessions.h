#pragma once
// Login sessions. "verificar_acesso" hands the client a random credential; the server keeps
// only its SHA-256 in VX_Sessao_Entidade, so a restart keeps the sessions and several server
// processes on one database accept each other's. A session ends at "Sair", when its user's
// password changes, and after CA_Parametro.Horas_Sessao_Inativa hours without a request.

#include "platform/connection/Value.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace vx::server {

class Database;

namespace sessions {

struct Session {
    QString tokenHash;
    qint64 entidade = 0;
    qint64 empresa = 0;  // the company chosen with "select_menu"; 0 before
    bool valid = false;  // not ended ("Sair", password change)
    Value passwordDigest; // keyed digest of the password it was opened with
    QDateTime lastUse;
};

// Hex SHA-256 of a credential, the only form the database holds.
QString tokenHash(const QString &token);

// Opens a session of the user and returns its credential (the only copy). passwordDigest:
// the keyed digest of the password it was opened with (null when opened without one).
QString open(Database &db, qint64 entidade, qint64 empresa, const Value &passwordDigest, const QDateTime &now);

// The session of a credential, ended or not; nullopt when there is none.
std::optional<Session> find(Database &db, const QString &token);

// The session of a credential when it may still be used at now: not ended, not idle too long.
std::optional<Session> active(Database &db, const QString &token, const QDateTime &now);

// Notes a request of the session (at most once a minute, to spare the database writes).
void touch(Database &db, const Session &session, const QDateTime &now);

void setCompany(Database &db, const Session &session, qint64 empresa);
// The workstation a session runs on: the one it names in its first workstation report (the
// login's), kept for the session's life. Whether `equipamento` is it (compared case aside).
bool onWorkstation(Database &db, const QString &tokenHash, const QString &equipamento);
void end(Database &db, const QString &token);
void endAllOf(Database &db, qint64 entidade);

// Hours without a request after which a session ends (CA_Parametro; 12 when not set).
int idleHours(Database &db);

} // namespace sessions
} // namespace vx::server
