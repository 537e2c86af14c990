// Companies: a client writes only rows of its session's company. On the demo (two companies),
// a user of the branch (company 2) with every right there tries every table that holds a
// company's rows against the head office's rows; the tables and commands whose rows belong to
// other companies by design follow their own rule.

#include "server/access/Rights.h"
#include "server/access/Sessions.h"
#include "server/commands/Commands.h"
#include "server/core/Access.h"
#include "server/core/Schema.h"
#include "server/core/ServerCore.h"
#include "server/demo/Demo.h"
#include "server/tests/Backends.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vx;
using namespace vx::server;
using namespace vx::test;

namespace {

const QString OtherCompanyRow = QStringLiteral("Registro não encontrado nesta empresa.");

QString rowText(const Row &row)
{
    QStringList values;
    for (const Value &v : row)
        values << (v.isNull() ? QStringLiteral("~") : v.toString());
    return values.join(QLatin1Char('|'));
}

class CompanyTest : public BackendTest {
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

    // A user who enters only `empresa`, with every menu item there and the behaviours given
    // (every one when none is given); answers his session's credential.
    QString user(qint64 id, const QString &login, qint64 empresa, const std::vector<qint64> &comportamentos = {},
                 const QStringList &menus = {})
    {
        db().execute(QStringLiteral("INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) "
                                    "VALUES (?, ?, ?, 'S')"),
                     {Value(id), Value(login), Value(login)});
        grant(id, empresa, comportamentos, menus);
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
        if (comportamentos.empty())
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

// The schema's tables whose rows belong to one company: those with the company column, and
// those tied by a cascading or declared parent reference to one with it. Each with the select
// of the head office's rows and the parent the tie names (none for the column itself).
struct CompanyTable {
    QString table;
    QString headOffice; // select of company 1's rows, every column
    const DeclaredReference *parent = nullptr;
};

std::vector<CompanyTable> companyTables(ServerCore &core)
{
    Database &db = core.database();
    const QString column = core.companyRule().column;
    const auto hasCompany = [&](const QString &table) {
        for (const TableColumn &c : db.tableColumns(table))
            if (c.name.compare(column, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    std::vector<const DeclaredReference *> ties;
    for (const DeclaredReference &r : core.references().references())
        if (r.cascade)
            ties.push_back(&r);
    for (const DeclaredReference &r : core.companyRule().parents)
        ties.push_back(&r);
    std::vector<CompanyTable> out;
    for (const QString &table : schemaTables()) {
        if (hasCompany(table)) {
            out.push_back({table, QStringLiteral("SELECT * FROM %1 WHERE %2 = 1").arg(table, column), nullptr});
            continue;
        }
        for (const DeclaredReference *r : ties) {
            if (r->table.compare(table, Qt::CaseInsensitive) != 0 || !hasCompany(r->referred))
                continue;
            QStringList on;
            for (qsizetype i = 0; i < r->columns.size(); ++i)
                on << QStringLiteral("P.%1 = C.%2").arg(r->referredColumns[i], r->columns[i]);
            out.push_back({table,
                           QStringLiteral("SELECT C.* FROM %1 C WHERE EXISTS (SELECT 1 FROM %2 P WHERE %3 AND P.%4 = 1)")
                               .arg(table, r->referred, on.join(QStringLiteral(" AND ")), column),
                           r});
            break;
        }
    }
    return out;
}

bool ownRightsSuffice(const QString &table)
{
    for (const CrossCompanyRule &rule : crossCompanyRules())
        if (rule.target == RightRule::Target::Table && rule.ownRightsSuffice && rule.name.compare(table, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

// Every table holding a company's rows, as a user of company 2 with every right there: the head
// office's rows are neither changed, moved into company 2, nor deleted, and no row is added to
// company 1 (also under a head-office parent). Each refusal is the company's, or the rights'
// of a table no client writes; nothing of the table changes.
TEST_P(CompanyTest, EveryTableOfACompany_RefusesTheRowsOfAnother)
{
    const QString outra = user(9101, QStringLiteral("outra"), 2);
    const QString empresa = core->companyRule().column;
    const QString insertRefusal = QStringLiteral("O registro deve ser da empresa 2 desta sessão.");
    const std::vector<CompanyTable> tables = companyTables(*core);
    ASSERT_GT(tables.size(), 150u);
    int tried = 0, refusedByCompany = 0;
    for (const CompanyTable &t : tables) {
        if (ownRightsSuffice(t.table))
            continue;
        SCOPED_TRACE(t.table.toStdString());
        const std::vector<TableColumn> columns = db().tableColumns(t.table);
        const QStringList before = rows(t.headOffice);
        const qint64 total = db().query(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t.table)).rows[0][0].toInt();
        const OpenResult head = db().query(t.headOffice + QStringLiteral(" LIMIT 1"));
        std::vector<DeltaRow> tries;
        NamedValues copy;
        if (!head.rows.empty()) {
            NamedValues original;
            for (size_t i = 0; i < head.fields.size(); ++i)
                original.push_back({head.fields[i].name, head.rows[0][i]});
            copy = original;
            tries.push_back({DeltaAction::Delete, original, {}});
            if (t.parent == nullptr)
                tries.push_back({DeltaAction::Update, original, {{empresa, Value(qint64(2))}}});
            for (const TableColumn &c : columns)
                if (!c.primaryKey && (c.type == FieldType::String || c.type == FieldType::FixedString)
                    && c.name.compare(empresa, Qt::CaseInsensitive) != 0) {
                    tries.push_back({DeltaAction::Update, original, {{c.name, Value(QStringLiteral("X"))}}});
                    break;
                }
        } else if (t.parent == nullptr) {
            copy.push_back({empresa, Value(qint64(1))});
        }
        if (!copy.empty())
            tries.push_back({DeltaAction::Insert, {}, copy});
        for (const DeltaRow &d : tries) {
            ++tried;
            const QString refusal = apply(outra, t.table, d);
            EXPECT_FALSE(refusal.isEmpty()) << int(d.action);
            if (!refusal.startsWith(QLatin1String("(recusado)"))) {
                EXPECT_TRUE(refusal == OtherCompanyRow || refusal == insertRefusal) << refusal.toStdString();
                ++refusedByCompany;
            }
        }
        EXPECT_EQ(rows(t.headOffice), before);
        EXPECT_EQ(db().query(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t.table)).rows[0][0].toInt(), total);
    }
    // The rule itself refused most of them (the others are tables no client writes).
    EXPECT_GT(refusedByCompany, 150);
    EXPECT_GT(tried, refusedByCompany);
}

INSTANTIATE_TEST_SUITE_P(Backends, CompanyTest, ::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL), backendName);
