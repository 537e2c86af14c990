// The grown database on both backends: its references hold, and the daily searches find their
// rows through indexes (a table with an index for the search's filter is never read whole).

#include "bench/DailyQueries.h"
#include "bench/Growth.h"
#include "server/commands/Commands.h"
#include "server/core/Schema.h"
#include "server/core/ServerCore.h"
#include "server/demo/Demo.h"
#include "tests/support/PgCluster.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace vx;

namespace {

// One cluster for the program, started at its first PostgreSQL test.
test::PgCluster &cluster()
{
    static test::PgCluster c;
    return c;
}

// A demo grown by a few weeks (the whole year's shares, a twentieth of the rows), or the demo alone.
std::unique_ptr<server::ServerCore> grown(sql::Backend backend, bool grow = true)
{
    std::unique_ptr<server::Database> db;
    if (backend == sql::Backend::SQLite) {
        db = server::openSqlite(QStringLiteral(":memory:"));
    } else {
        static int databases = 0;
        if (!cluster().isRunning() && !cluster().start())
            return nullptr;
        const QString name = QStringLiteral("vx_grown_%1").arg(++databases);
        if (!cluster().createDatabase(name))
            return nullptr;
        db = server::openPostgres(cluster().connectionString(name));
    }
    auto core = std::make_unique<server::ServerCore>(std::move(db));
    core->ensureSchema();
    server::registerAllCommands(*core);
    server::createDemo(*core, QStringLiteral("demonstracao"), QStringLiteral("1.0"));
    bench::GrowthPlan plan;
    plan.years = 0.05;
    std::lock_guard lock(core->mutex());
    if (grow)
        bench::growDatabase(core->database(), plan);
    return core;
}

class Grown : public ::testing::TestWithParam<sql::Backend> {
protected:
    void SetUp() override
    {
        core_ = grown(GetParam());
        if (!core_) {
            if (test::PgCluster::required())
                FAIL() << "PostgreSQL indisponível: " << cluster().error().toStdString();
            GTEST_SKIP() << "PostgreSQL indisponível: " << cluster().error().toStdString();
        }
    }
    server::Database &db() { return core_->database(); }
    qint64 count(const QString &sql) { return db().query(sql).rows.at(0)[0].toInt(); }

    std::unique_ptr<server::ServerCore> core_;
};

// Rows that point at a row that is not there: (description, select counting them).
const std::pair<const char *, const char *> kReferences[] = {
    {"sales order item without its order", "SELECT COUNT(*) FROM VD_Pedido_Item I WHERE NOT EXISTS (SELECT 1 FROM VD_Pedido P WHERE P.ID_Pedido_Venda = I.ID_Pedido_Venda)"},
    {"delivery without its order item", "SELECT COUNT(*) FROM VD_Pedido_Item_Entrega E WHERE NOT EXISTS (SELECT 1 FROM VD_Pedido_Item I"
                                        " WHERE I.ID_Pedido_Venda = E.ID_Pedido_Venda AND I.ID_Pedido_Venda_Item = E.ID_Pedido_Venda_Item)"},
    {"order of an unknown customer", "SELECT COUNT(*) FROM VD_Pedido P WHERE NOT EXISTS (SELECT 1 FROM PG_Terceiro T WHERE T.ID_Terceiro = P.ID_Terceiro)"},
    {"order item of an unknown product", "SELECT COUNT(*) FROM VD_Pedido_Item I WHERE NOT EXISTS (SELECT 1 FROM CE_Produto P WHERE P.ID_Produto = I.ID_Produto)"},
    {"reservation without its delivery", "SELECT COUNT(*) FROM VD_Pedido_Item_Entrega_Reserva R WHERE NOT EXISTS (SELECT 1 FROM VD_Pedido_Item_Entrega E"
                                         " WHERE E.ID_Pedido_Venda = R.ID_Pedido_Venda AND E.ID_Pedido_Venda_Item = R.ID_Pedido_Venda_Item"
                                         " AND E.Data_Entrega_Item_PV = R.Data_Entrega_Item_PV)"},
    {"reservation of an unknown lot", "SELECT COUNT(*) FROM VD_Pedido_Item_Entrega_Reserva R WHERE NOT EXISTS (SELECT 1 FROM CE_Lote L"
                                      " WHERE L.ID_Empresa = R.ID_Empresa AND L.Serie_Lote = R.Serie_Lote AND L.ID_Lote = R.ID_Lote)"},
    {"invoice item without its invoice", "SELECT COUNT(*) FROM FA_Nota_Fiscal_Item I WHERE NOT EXISTS (SELECT 1 FROM FA_Nota_Fiscal N"
                                         " WHERE N.ID_Serie = I.ID_Serie AND N.ID_Nota_Fiscal = I.ID_Nota_Fiscal)"},
    {"invoice item of an unknown order item", "SELECT COUNT(*) FROM FA_Nota_Fiscal_Item I WHERE I.ID_Pedido_Venda IS NOT NULL AND NOT EXISTS"
                                              " (SELECT 1 FROM VD_Pedido_Item P WHERE P.ID_Pedido_Venda = I.ID_Pedido_Venda"
                                              " AND P.ID_Pedido_Venda_Item = I.ID_Pedido_Venda_Item)"},
    {"invoice of an unknown customer", "SELECT COUNT(*) FROM FA_Nota_Fiscal N WHERE NOT EXISTS (SELECT 1 FROM PG_Terceiro T WHERE T.ID_Terceiro = N.ID_Terceiro)"},
    {"lot balance without its lot", "SELECT COUNT(*) FROM CE_Lote_Saldo S WHERE NOT EXISTS (SELECT 1 FROM CE_Lote L"
                                    " WHERE L.ID_Empresa = S.ID_Empresa AND L.Serie_Lote = S.Serie_Lote AND L.ID_Lote = S.ID_Lote)"},
    {"lot movement without its lot", "SELECT COUNT(*) FROM CE_Movimento_Lote M WHERE NOT EXISTS (SELECT 1 FROM CE_Lote L"
                                     " WHERE L.ID_Empresa = M.ID_Empresa AND L.Serie_Lote = M.Serie_Lote AND L.ID_Lote = M.ID_Lote)"},
    {"lot of an unknown product", "SELECT COUNT(*) FROM CE_Lote L WHERE NOT EXISTS (SELECT 1 FROM CE_Produto P WHERE P.ID_Produto = L.ID_Produto)"},
    {"lot of an unknown purchase order item", "SELECT COUNT(*) FROM CE_Lote L WHERE L.ID_Pedido_Compra IS NOT NULL AND NOT EXISTS"
                                              " (SELECT 1 FROM CO_Pedido_Item I WHERE I.ID_Pedido_Compra = L.ID_Pedido_Compra"
                                              " AND I.ID_Pedido_Compra_Item = L.ID_Pedido_Compra_Item)"},
    {"purchase order item without its order", "SELECT COUNT(*) FROM CO_Pedido_Item I WHERE NOT EXISTS (SELECT 1 FROM CO_Pedido P WHERE P.ID_Pedido_Compra = I.ID_Pedido_Compra)"},
    {"production process without its order", "SELECT COUNT(*) FROM PR_Ordem_Producao_Processo P WHERE NOT EXISTS (SELECT 1 FROM PR_Ordem_Producao O"
                                             " WHERE O.ID_Ordem_Producao = P.ID_Ordem_Producao)"},
    {"production destination without its process", "SELECT COUNT(*) FROM PR_Ordem_Producao_Proc_Item_Destino D WHERE NOT EXISTS"
                                                   " (SELECT 1 FROM PR_Ordem_Producao_Processo P WHERE P.ID_Ordem_Producao = D.ID_Ordem_Producao"
                                                   " AND P.ID_Ordem_Producao_Proc = D.ID_Ordem_Producao_Processo)"},
    {"production destination of an unknown delivery", "SELECT COUNT(*) FROM PR_Ordem_Producao_Proc_Item_Destino D WHERE D.ID_Pedido_Venda IS NOT NULL"
                                                      " AND NOT EXISTS (SELECT 1 FROM VD_Pedido_Item_Entrega E WHERE E.ID_Pedido_Venda = D.ID_Pedido_Venda"
                                                      " AND E.ID_Pedido_Venda_Item = D.ID_Pedido_Venda_Item AND E.Data_Entrega_Item_PV = D.Data_Entrega_Item_PV)"},
    {"separation item without its order", "SELECT COUNT(*) FROM PR_Ordem_Separacao_Item I WHERE NOT EXISTS (SELECT 1 FROM PR_Ordem_Separacao S"
                                          " WHERE S.ID_Ordem_Separacao = I.ID_Ordem_Separacao)"},
    {"expedition of an unknown delivery", "SELECT COUNT(*) FROM PR_Expedicao X WHERE X.ID_Pedido_Venda IS NOT NULL AND NOT EXISTS"
                                          " (SELECT 1 FROM VD_Pedido_Item_Entrega E WHERE E.ID_Pedido_Venda = X.ID_Pedido_Venda"
                                          " AND E.ID_Pedido_Venda_Item = X.ID_Pedido_Venda_Item AND E.Data_Entrega_Item_PV = X.Data_Entrega_Item_PV)"},
    {"third party kind of an unknown third party", "SELECT COUNT(*) FROM PG_Terceiro_Tipo K WHERE NOT EXISTS (SELECT 1 FROM PG_Terceiro T WHERE T.ID_Terceiro = K.ID_Terceiro)"},
};

TEST_P(Grown, EveryReferenceFindsItsRow)
{
    std::lock_guard lock(core_->mutex());
    EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM VD_Pedido_Item")), 1000);
    EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM FA_Nota_Fiscal_Item")), 1000);
    EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM CE_Movimento_Lote")), 5000);
    // Open and closed documents both, as a working company has them.
    EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM VD_Pedido_Item_Entrega WHERE ID_Status_PV_Item_Entrega = 1")), 100);
    EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM VD_Pedido_Item_Entrega WHERE ID_Status_PV_Item_Entrega = 2")), 100);
    // The grown rows add none to the few the demo itself leaves (rows of documents it does not hold).
    auto demo = grown(GetParam(), false);
    ASSERT_TRUE(demo);
    std::lock_guard demoLock(demo->mutex());
    for (const auto &[what, select] : kReferences)
        EXPECT_EQ(count(QString::fromLatin1(select)), demo->database().query(QString::fromLatin1(select)).rows.at(0)[0].toInt()) << what;
}

TEST_P(Grown, SameSeedGrowsTheSameRows)
{
    std::lock_guard lock(core_->mutex());
    const OpenResult a = db().query(QStringLiteral("SELECT ID_Pedido_Venda, ID_Terceiro, Data_Emissao_PV, ID_Status_Pedido_Venda FROM VD_Pedido"
                                                   " ORDER BY ID_Pedido_Venda"));
    auto other = grown(GetParam());
    ASSERT_TRUE(other);
    std::lock_guard otherLock(other->mutex());
    const OpenResult b = other->database().query(QStringLiteral("SELECT ID_Pedido_Venda, ID_Terceiro, Data_Emissao_PV, ID_Status_Pedido_Venda"
                                                                " FROM VD_Pedido ORDER BY ID_Pedido_Venda"));
    EXPECT_EQ(a.rows, b.rows);
}

// The tables that grow with the years. A bounded daily search reads none of them whole: where it
// filters one by a column, an index on that column serves it.
const char *const kLargeTables[] = {"VD_Pedido", "VD_Pedido_Item", "VD_Pedido_Item_Entrega", "VD_Pedido_Item_Entrega_Reserva",
                                    "FA_Nota_Fiscal", "FA_Nota_Fiscal_Item", "CE_Lote", "CE_Lote_Saldo", "CE_Movimento_Lote",
                                    "CO_Pedido", "CO_Pedido_Item", "PR_Ordem_Producao", "PR_Ordem_Producao_Proc_Item_Destino",
                                    "PR_Ordem_Separacao_Item", "PR_Expedicao"};

// Searches whose filter no index can serve as the client writes them: a correlated Exists per
// invoice and a like with a leading '%' (to be rewritten, not indexed).
const char *const kNotServedByIndexes[] = {"árvore pelo pedido de venda", "árvore pelo código do material no cliente"};

// The large tables a plan reads whole: SQLite's "SCAN t" (not through an index), PostgreSQL's
// "Seq Scan on t" with sequential scans disabled, so that only a missing index leaves one.
QStringList tablesReadWhole(server::Database &db, const QString &select)
{
    const auto catalog = server::databaseCatalog([&db]() -> server::Database & { return db; });
    const QString translated = sql::translate(select, db.backend(), *catalog);
    const bool pg = db.backend() == sql::Backend::PostgreSQL;
    if (pg)
        db.script(QStringLiteral("SET enable_seqscan = off"));
    const OpenResult plan = db.query((pg ? QStringLiteral("EXPLAIN ") : QStringLiteral("EXPLAIN QUERY PLAN ")) + translated);
    QStringList whole;
    const QRegularExpression scan(pg ? QStringLiteral("Seq Scan on (\\w+)") : QStringLiteral("^SCAN (\\w+)(?: AS \\w+)?$"));
    for (const Row &r : plan.rows) {
        const QRegularExpressionMatch m = scan.match(r.back().toString().trimmed());
        if (!m.hasMatch())
            continue;
        // SQLite names the alias when there is one: find the table it stands for in the select.
        QString table = m.captured(1);
        for (const char *t : kLargeTables)
            if (table.compare(QLatin1String(t), Qt::CaseInsensitive) == 0
                || QRegularExpression(QStringLiteral("\\b%1\\s+(?:AS\\s+)?%2\\b").arg(QLatin1String(t), table),
                                      QRegularExpression::CaseInsensitiveOption)
                       .match(select)
                       .hasMatch())
                whole << QLatin1String(t);
    }
    if (pg)
        db.script(QStringLiteral("SET enable_seqscan = on"));
    return whole;
}

TEST_P(Grown, BoundedDailySearchesReadNoLargeTableWhole)
{
    std::lock_guard lock(core_->mutex());
    const bench::Context c = bench::contextOf(db(), bench::GrowthPlan().lastDay);
    int checked = 0;
    for (const bench::Query &q : bench::dailyQueries()) {
        const QString select = q.request(c).select();
        if (!q.bounded || select.isEmpty()
            || std::any_of(std::begin(kNotServedByIndexes), std::end(kNotServedByIndexes),
                           [&](const char *n) { return QString::fromUtf8(q.name) == QString::fromUtf8(n); }))
            continue;
        ++checked;
        EXPECT_EQ(tablesReadWhole(db(), select).join(QStringLiteral(", ")).toStdString(), "") << q.window << ": " << q.name;
    }
    EXPECT_GT(checked, 20);
}

INSTANTIATE_TEST_SUITE_P(Backends, Grown, ::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL),
                         [](const ::testing::TestParamInfo<sql::Backend> &i) {
                             return std::string(i.param == sql::Backend::SQLite ? "SQLite" : "PostgreSQL");
                         });

} // namespace
