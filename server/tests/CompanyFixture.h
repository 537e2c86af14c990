#pragma once
// The demo on each backend with users of one company or several: a user enters the companies
// granted him, with every menu item and behaviour there (or the menu items given), and sends
// commands, applies and selects as a workstation of his session would.

#include "server/access/Sessions.h"
#include "server/core/Access.h"
#include "server/core/ServerCore.h"
#include "server/demo/Demo.h"
#include "server/tests/Backends.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vx::test {

using namespace vx::server;

inline QString rowText(const Row &row)
{
    QStringList values;
    for (const Value &v : row)
        values << (v.isNull() ? QStringLiteral("~") : v.toString());
    return values.join(QLatin1Char('|'));
}

class CompanyFixture : public BackendTest {
protected:
    void SetUp() override
    {
        VX_OPEN_SCHEMA_BACKEND(db);
        qputenv("VANDRELUX_MAIL_DIR", mail.path().toUtf8());
        core = servedCore(std::move(db));
        ASSERT_TRUE(createDemo(*core, QStringLiteral("DemoSenha1"), QStringLiteral("1.0.0.0")).created);
    }
    void TearDown() override { qunsetenv("VANDRELUX_MAIL_DIR"); }

    Database &db() { return core->database(); }

    // A user who enters only `empresa`: with every menu item and behaviour there, or with the
    // menu items given alone; answers his session's credential.
    QString user(qint64 id, const QString &login, qint64 empresa, const QStringList &menus = {})
    {
        db().execute(QStringLiteral("INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) "
                                    "VALUES (?, ?, ?, 'S')"),
                     {Value(id), Value(login), Value(login)});
        grant(id, empresa, {}, menus);
        std::lock_guard lock(core->mutex());
        return sessions::open(db(), id, empresa, Value(), databaseNow(db()));
    }

    void grant(qint64 id, qint64 empresa, const std::vector<qint64> &comportamentos = {}, const QStringList &menus = {})
    {
        db().execute(QStringLiteral("INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) VALUES (?, ?, 'S')"),
                     {Value(empresa), Value(id)});
        if (menus.isEmpty())
            db().execute(QStringLiteral("INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
                                        "SELECT ?, ?, ID_Menu, 'S' FROM CA_Menu"),
                         {Value(empresa), Value(id)});
        for (const QString &menu : menus)
            db().execute(QStringLiteral("INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
                                        "SELECT ?, ?, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = ?"),
                         {Value(empresa), Value(id), Value(menu)});
        if (comportamentos.empty() && menus.isEmpty())
            db().execute(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                                        "WITH RECURSIVE N (C) AS (SELECT 1 UNION ALL SELECT C + 1 FROM N WHERE C < 300) "
                                        "SELECT ?, ?, C, 'S' FROM N"),
                         {Value(empresa), Value(id)});
        for (const qint64 c : comportamentos)
            db().execute(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                                        "VALUES (?, ?, ?, 'S')"),
                         {Value(empresa), Value(id), Value(c)});
    }

    // The refusal of one row sent alone: the access control's or the apply's text, empty when
    // it was written.
    QString apply(const QString &credential, const QString &table, const DeltaRow &row)
    {
        try {
            const ApplyResult r = core->apply(Caller{credential, QStringLiteral("em-processo")},
                                              ApplyRequest{QStringLiteral("Geral"), QStringLiteral("dsp") + table, 0, {row}});
            return r.errors.empty() ? QString() : r.errors.front().message;
        } catch (const ServerError &e) {
            return QStringLiteral("(recusado) ") + e.message();
        }
    }

    QString command(const QString &credential, const QString &module, const QString &request)
    {
        try {
            return core->executeMethod(Caller{credential, QStringLiteral("em-processo")}, QStringLiteral("Executar_%1_COM").arg(module),
                                       request);
        } catch (const ServerError &e) {
            return QStringLiteral("(recusado) ") + e.message();
        }
    }

    QStringList rows(const QString &sql, const std::vector<Value> &args = {})
    {
        QStringList out;
        for (const Row &r : db().query(sql, {}, args).rows)
            out << rowText(r);
        out.sort();
        return out;
    }

    QTemporaryDir mail;
    std::unique_ptr<ServerCore> core;
};

} // namespace vx::test
