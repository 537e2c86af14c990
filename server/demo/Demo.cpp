#include "server/demo/Demo.h"

#include "server/commands/Commands.h"
#include "server/core/Password.h"
#include "server/core/ServerCore.h"

namespace vx::server {

DemoResult createDemo(ServerCore &core, const QString &password, const QString &clientVersion)
{
    std::lock_guard lock(core.mutex());
    Database &db = core.database();
    DemoResult result;
    result.user = QStringLiteral("demo");
    const OpenResult existing = db.query(QStringLiteral("SELECT COUNT(*) FROM CA_Parametro"));
    if (!existing.rows.empty() && existing.rows[0][0].toInt() > 0)
        return result;

    db.begin();
    try {
        db.execute(QStringLiteral("INSERT INTO CA_Parametro (EXE_Cliente_Versao_Atual, EXE_Atualizador_Versao_Atual, "
                                  "EXE_Cliente_FTP_Endereco, EXE_Cliente_FTP_Porta) VALUES (?, ?, ?, ?)"),
                   {Value(clientVersion), Value(clientVersion), Value(QStringLiteral("127.0.0.1")), Value(QStringLiteral("21"))});
        const QString generated = password.isEmpty() ? generatePassword() : QString();
        db.execute(QStringLiteral("INSERT INTO CA_Entidade (Descricao_Entidade, Login_Entidade, Senha_Entidade, Entidade_Ativa) "
                                  "VALUES (?, ?, ?, 'S')"),
                   {Value(QStringLiteral("Usuário de Demonstração")), Value(result.user),
                    Value(hashPassword(password.isEmpty() ? generated : password))});
        // The demo user holds every behaviour in the demo company.
        const char *behaviours[][2] = {
            {"1", "Administrador do Sistema"},
        };
        for (const auto &b : behaviours)
            db.execute(QStringLiteral("INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, "
                                      "Descricao_Comportamento) VALUES (?, ?, ?)"),
                       {Value(QString::fromUtf8(b[0]).toLongLong()), Value(QString::fromUtf8(b[1])), Value(QString::fromUtf8(b[1]))});
        db.execute(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                                  "SELECT 1, E.ID_Entidade, C.ID_Comportamento, 'S' FROM CA_Entidade E, CA_Comportamento C"));
        db.execute(QStringLiteral("INSERT INTO PG_Serie (ID_Empresa, Descricao_Serie, Data_Inicio_Serie, Identificador_Serie) "
                                  "VALUES (1, 'Série 1', '2016-01-01 00:00:00', '1')"));
        createAreaDemos(db);
        db.commit();
        result.password = generated;
    } catch (...) {
        db.rollback();
        throw;
    }
    result.created = true;
    return result;
}

} // namespace vx::server
