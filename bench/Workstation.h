#pragma once
// The server's clients of a benchmark log in and choose a company as a workstation does: a
// figure taken by a session the server refuses measures refusals.

#include "bench/BenchMain.h"
#include "platform/connection/AppServerConnection.h"
#include "server/core/Password.h"
#include "server/core/ServerCore.h"

#include <QString>
#include <stdexcept>
#include <string>

namespace vx::bench {

// The bench's own user, with rights in the company: added to the database when missing.
constexpr qint64 kBenchUser = 900;

// Logs the connection in with a login and its password ("verificar_acesso") and chooses the
// company ("select_menu"), as a workstation does; answers the user's key. Throws when the server
// refuses either, or the session is not in the company afterwards.
inline qint64 logIn(server::ServerCore &core, AppServerConnection &connection, const QString &login, const QString &password,
                    qint64 empresa = 1)
{
    auto element = [](const QString &xml, const QString &name) {
        const QString open = QLatin1Char('<') + name + QLatin1Char('>');
        const qsizetype at = xml.indexOf(open);
        return at < 0 ? QString() : xml.mid(at + open.size(), xml.indexOf(QLatin1Char('<'), at + open.size()) - at - open.size());
    };
    const QString access = connection.executeMethod(
        QStringLiteral("Executar_Geral_COM"),
        QStringLiteral("<verificar_acesso><login>%1</login><senha>%2</senha></verificar_acesso>").arg(login, password));
    const QString credential = element(access, QStringLiteral("senha_entidade"));
    const qint64 entidade = element(access, QStringLiteral("id_entidade")).toLongLong();
    if (credential.isEmpty() || entidade <= 0)
        throw std::runtime_error("login refused: " + access.left(200).toStdString());
    connection.setSessionCredential(credential);
    connection.executeMethod(QStringLiteral("Executar_Geral_COM"),
                             QStringLiteral("<select_menu><empresa>%1</empresa><entidade>%2</entidade></select_menu>").arg(empresa).arg(entidade));
    std::lock_guard lock(core.mutex());
    const OpenResult r = core.database().query(
        QStringLiteral("SELECT COUNT(*) FROM VX_Sessao_Entidade WHERE ID_Entidade = ? AND ID_Empresa = ? AND Acesso_Valido = 'S'"), {},
        {Value(entidade), Value(empresa)});
    if (r.rows.empty() || r.rows[0][0].toInt() == 0)
        throw std::runtime_error("the session did not enter company " + std::to_string(empresa));
    return entidade;
}

// Logs the connection in as the bench user, added with rights in the company when missing.
inline void logInAsWorkstation(server::ServerCore &core, AppServerConnection &connection, qint64 empresa = 1)
{
    const QString password = QStringLiteral("bancada");
    {
        std::lock_guard lock(core.mutex());
        server::Database &db = core.database();
        if (db.query(QStringLiteral("SELECT COUNT(*) FROM CA_Entidade WHERE ID_Entidade = ?"), {}, {Value(kBenchUser)}).rows[0][0].toInt() == 0) {
            db.execute(QStringLiteral("INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa, "
                                      "Senha_Entidade) VALUES (?, 'Bancada', 'bancada', 'S', ?)"),
                       {Value(kBenchUser), Value(server::hashPassword(password.toUpper()))});
            db.execute(QStringLiteral("INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) VALUES (?, ?, 'S')"),
                       {Value(empresa), Value(kBenchUser)});
        }
    }
    logIn(core, connection, QStringLiteral("bancada"), password, empresa);
}

} // namespace vx::bench
