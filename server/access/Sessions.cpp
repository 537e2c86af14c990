/*
 * Keeps the login sessions as rows of VX_Sessao_Entidade, found by the SHA-256 hash of their
 * token; the token itself is handed out once, by open. find reads a row, active also asks that it
 * is valid and not idle too long, and touch moves its time of last use. Ending a session marks its
 * row and deletes nothing. Nothing here takes a lock: that is left to the caller.
 */
#include "server/access/Sessions.h"

#include "server/core/Database.h"

#include <sodium.h>

namespace vx::server::sessions {

namespace {

// Lets find turn away other strings without a query; changing it would cut off the tokens already
// handed out.
const QString TokenPrefix = QStringLiteral("vxs1-");
const QString DateTimeForm = QStringLiteral("yyyy-MM-dd hh:mm:ss");

// Keeps the first 19 characters: "2024-03-05T10:20:30.123" is read as "2024-03-05 10:20:30". A
// null or unreadable value gives an invalid time, which active refuses.
QDateTime readDateTime(const Value &v)
{
    return v.isNull() ? QDateTime() : QDateTime::fromString(v.toString().left(19).replace(QLatin1Char('T'), QLatin1Char(' ')), DateTimeForm);
}

} // namespace

QString tokenHash(const QString &token)
{
    // Repeated calls are fine: sodium_init gives 1 when already done, and only a negative result
    // is a failure.
    if (sodium_init() < 0)
        throw DatabaseError(QStringLiteral("Não foi possível iniciar a biblioteca de criptografia."));
    const QByteArray bytes = token.toUtf8();
    unsigned char out[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(out, reinterpret_cast<const unsigned char *>(bytes.constData()), quint64(bytes.size()));
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(out), sizeof out).toHex());
}

QString open(Database &db, qint64 entidade, qint64 empresa, const Value &passwordDigest, const QDateTime &now)
{
    if (sodium_init() < 0)
        throw DatabaseError(QStringLiteral("Não foi possível iniciar a biblioteca de criptografia."));
    QByteArray random(32, '\0');
    randombytes_buf(random.data(), size_t(random.size()));
    // 32 random bytes make 64 hex digits, 69 characters with the prefix.
    const QString token = TokenPrefix + QString::fromLatin1(random.toHex());
    const QString when = now.toString(DateTimeForm);
    // Creation and last use start equal, so the idle time runs from the login.
    db.execute(QStringLiteral("INSERT INTO VX_Sessao_Entidade (Token_Hash, ID_Entidade, ID_Empresa, Senha_Log, Acesso_Valido, "
                              "Data_Hora_Criacao, Data_Hora_Ultimo_Uso) VALUES (?, ?, ?, ?, 'S', ?, ?)"),
               {Value(tokenHash(token)), Value(entidade), Value(empresa), passwordDigest, Value(when), Value(when)});
    return token;
}

// Also returns ended and expired sessions; use active to admit a caller.
std::optional<Session> find(Database &db, const QString &token)
{
    if (!token.startsWith(TokenPrefix))
        return std::nullopt;
    const QString hash = tokenHash(token);
    const OpenResult r = db.query(QStringLiteral("SELECT ID_Entidade, ID_Empresa, Acesso_Valido, Senha_Log, Data_Hora_Ultimo_Uso, "
                                                 "Data_Hora_Criacao FROM VX_Sessao_Entidade WHERE Token_Hash = ?"),
                                  {}, {Value(hash)});
    if (r.rows.empty())
        return std::nullopt;
    const Row &row = r.rows[0];
    Session s;
    s.tokenHash = hash;
    s.entidade = row[0].toInt();
    s.empresa = row[1].isNull() ? 0 : row[1].toInt();
    s.valid = row[2].toString() == QLatin1String("S");
    s.passwordDigest = row[3];
    s.lastUse = readDateTime(row[4].isNull() ? row[5] : row[4]);
    return s;
}

std::optional<Session> active(Database &db, const QString &token, const QDateTime &now)
{
    std::optional<Session> s = find(db, token);
    // With 12 hours and a last use at 08:00:00, the session still holds at 20:00:00 and is over a
    // second later.
    if (!s || !s->valid || !s->lastUse.isValid() || s->lastUse.addSecs(qint64(idleHours(db)) * 3600) < now)
        return std::nullopt;
    return s;
}

void touch(Database &db, const Session &session, const QDateTime &now)
{
    // At most one write a minute: after a use at 10:00:00, a request at 10:00:59 writes nothing
    // and one at 10:01:00 does.
    if (session.lastUse.isValid() && session.lastUse.addSecs(60) > now)
        return;
    db.execute(QStringLiteral("UPDATE VX_Sessao_Entidade SET Data_Hora_Ultimo_Uso = ? WHERE Token_Hash = ?"),
               {Value(now.toString(DateTimeForm)), Value(session.tokenHash)});
}

// Checks no right: the caller must have made sure the user may enter the company.
void setCompany(Database &db, const Session &session, qint64 empresa)
{
    db.execute(QStringLiteral("UPDATE VX_Sessao_Entidade SET ID_Empresa = ? WHERE Token_Hash = ?"),
               {Value(empresa), Value(session.tokenHash)});
}

bool onWorkstation(Database &db, const QString &tokenHash, const QString &equipamento)
{
    const auto stored = [&] {
        const OpenResult r = db.query(QStringLiteral("SELECT ID_Equipamento FROM VX_Sessao_Entidade WHERE Token_Hash = ?"), {},
                                      {Value(tokenHash)});
        return r.rows.empty() ? Value() : r.rows[0][0];
    };
    Value workstation = stored();
    // The first report names it; two at once leave the one stored first.
    if (workstation.isNull()) {
        // If two stations report at once, IS NULL lets only the first write through; reading again
        // shows the loser the other's name.
        db.execute(QStringLiteral("UPDATE VX_Sessao_Entidade SET ID_Equipamento = ? WHERE Token_Hash = ? AND ID_Equipamento IS NULL"),
                   {Value(equipamento), Value(tokenHash)});
        workstation = stored();
    }
    // Still null when the token has no row: the answer is then no.
    return !workstation.isNull() && workstation.toString().compare(equipamento, Qt::CaseInsensitive) == 0;
}

void end(Database &db, const QString &token)
{
    db.execute(QStringLiteral("UPDATE VX_Sessao_Entidade SET Acesso_Valido = 'N' WHERE Token_Hash = ?"), {Value(tokenHash(token))});
}

void endAllOf(Database &db, qint64 entidade)
{
    db.execute(QStringLiteral("UPDATE VX_Sessao_Entidade SET Acesso_Valido = 'N' WHERE ID_Entidade = ?"), {Value(entidade)});
}

// MAX gives one null row for an empty table; null, zero and negative values all fall back to 12.
int idleHours(Database &db)
{
    const OpenResult r = db.query(QStringLiteral("SELECT MAX(Horas_Sessao_Inativa) FROM CA_Parametro"));
    const int hours = r.rows.empty() || r.rows[0][0].isNull() ? 0 : int(r.rows[0][0].toInt());
    return hours > 0 ? hours : 12;
}

} // namespace vx::server::sessions
