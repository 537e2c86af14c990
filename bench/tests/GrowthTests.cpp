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

#include "platform/format/Decimal.h"
#include "platform/format/SqlValue.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QSet>

using namespace vx;

namespace {

// One cluster for the program, started at its first PostgreSQL test.
test::PgCluster &cluster()
{
    // Built on the first call, so a run that touches only SQLite never constructs it. Every later
    // PostgreSQL test gets this same object and only adds databases to it.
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
        // The counter outlives the call because one test can hold two cores at once: the first
        // database is vx_grown_1, the next vx_grown_2. A repeated name would collide in the shared
        // cluster.
        static int databases = 0;
        // A cluster already started by an earlier test is reused. If it cannot start, the null
        // result reaches SetUp, which reads the reason from cluster().error(), and the next call
        // tries to start it again.
        if (!cluster().isRunning() && !cluster().start())
            return nullptr;
        const QString name = QStringLiteral("vx_grown_%1").arg(++databases);
        if (!cluster().createDatabase(name))
            return nullptr;
        db = server::openPostgres(cluster().connectionString(name));
    }
    // The core takes ownership of the database here, so from now on it is reached through
    // core->database().
    auto core = std::make_unique<server::ServerCore>(std::move(db));
    // The schema has to exist before createDemo fills its tables, and the demo before
    // growDatabase, which adds to what it finds.
    core->ensureSchema();
    server::registerAllCommands(*core);
    server::createDemo(*core, QStringLiteral("demonstracao"), QStringLiteral("1.0"));
    // Only the number of years departs from the plan's defaults. Two calls on the same backend
    // therefore grow from an identical plan, which SameSeedGrowsTheSameRows depends on, and
    // lastDay keeps the default that BoundedDailySearchesReadNoLargeTableWhole uses.
    bench::GrowthPlan plan;
    plan.years = 0.05;
    // Guards the direct use of the database below. The mutex belongs to the core on the heap, so
    // returning the pointer does not move it. The lock ends with this function, and each test
    // takes it again for its own body.
    std::lock_guard lock(core->mutex());
    if (grow)
        bench::growDatabase(core->database(), plan);
    return core;
}

// Runs each test once per backend, on a core grown for that test alone: a new in-memory SQLite
// database or a new database in the shared cluster. What one test changes in its rows or session
// is not seen by the next. Test bodies hold core_->mutex() while they use db() or count().
class Grown : public ::testing::TestWithParam<sql::Backend> {
protected:
    // Both macros below leave SetUp, and GoogleTest does not run the body after a fatal failure or
    // a skip here. Test bodies may therefore use core_ without checking it for null.
    void SetUp() override
    {
        core_ = grown(GetParam());
        if (!core_) {
            // Where PostgreSQL is declared required, its absence must fail the run; elsewhere the
            // test is only skipped. The SQLite path of grown() has no null return, so this
            // concerns PostgreSQL alone.
            if (test::PgCluster::required())
                FAIL() << "PostgreSQL indisponível: " << cluster().error().toStdString();
            GTEST_SKIP() << "PostgreSQL indisponível: " << cluster().error().toStdString();
        }
    }
    // Takes no lock itself; the caller must already hold core_->mutex().
    server::Database &db() { return core_->database(); }
    // Reads the first column of the first row, so it suits selects that return at least one row. A
    // COUNT(*) without GROUP BY does so even on an empty table, where it gives 0.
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

// Compares the orphans of a grown database with those of a plain demo on the same backend. A count
// of zero is not demanded, only that growth leaves the number unchanged.
TEST_P(Grown, EveryReferenceFindsItsRow)
{
    std::lock_guard lock(core_->mutex());
    // These minimums keep the comparison below from passing on nothing: had the growth added no
    // rows, both databases would hold the same orphans and every reference would seem to hold.
    EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM VD_Pedido_Item")), 1000);
    EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM FA_Nota_Fiscal_Item")), 1000);
    EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM CE_Movimento_Lote")), 5000);
    // Open and closed documents both, as a working company has them.
    EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM VD_Pedido_Item_Entrega WHERE ID_Status_PV_Item_Entrega = 1")), 100);
    EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM VD_Pedido_Item_Entrega WHERE ID_Status_PV_Item_Entrega = 2")), 100);
    // The grown rows add none to the few the demo itself leaves (rows of documents it does not hold).
    auto demo = grown(GetParam(), false);
    // The second core can be null when its PostgreSQL database cannot be created, so the test
    // stops here before using it.
    ASSERT_TRUE(demo);
    // This mutex belongs to the second core, so holding it together with the first one does not
    // block.
    std::lock_guard demoLock(demo->mutex());
    // If the demo leaves 3 orphans for a reference, the grown database must also give 3; a fourth
    // comes from a grown row whose parent is missing. EXPECT_EQ lets the remaining references run
    // after a failure, and the description says which one broke.
    for (const auto &[what, select] : kReferences)
        EXPECT_EQ(count(QString::fromLatin1(select)), demo->database().query(QString::fromLatin1(select)).rows.at(0)[0].toInt()) << what;
}

// Grows two separate databases in one process and compares their sales orders. A growth that took
// anything from the clock, from hash order or from state left by the first run could show up here
// as a difference.
TEST_P(Grown, SameSeedGrowsTheSameRows)
{
    std::lock_guard lock(core_->mutex());
    // Ordering by the order number makes the two lists comparable row by row, since SQL promises
    // no order without it. Customer, date and status are the columns where varying choices would
    // show.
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

// Searches whose filter no index can serve: the customer material code is searched as contained
// in the code (a like with a leading '%').
const char *const kNotServedByIndexes[] = {"árvore pelo código do material no cliente"};

// The large tables a plan reads whole: SQLite's "SCAN t" (not through an index), PostgreSQL's
// "Seq Scan on t" with sequential scans disabled, so that only a missing index leaves one.
QStringList tablesReadWhole(server::Database &db, const QString &select)
{
    // The lambda keeps a reference to db, so the catalog must not outlive this call.
    const auto catalog = server::databaseCatalog([&db]() -> server::Database & { return db; });
    // The plan has to be that of the text the backend would really run, so the select is
    // translated first. EXPLAIN is put in front afterwards, and the translator sees a plain
    // select.
    const QString translated = sql::translate(select, db.backend(), *catalog);
    const bool pg = db.backend() == sql::Backend::PostgreSQL;
    // The setting does not forbid sequential scans, it only makes them look very costly, so
    // PostgreSQL still picks one when it has no other path. Without it, the planner may prefer
    // reading a small table whole even where an index exists. It lasts for the session, hence the
    // reset before returning.
    if (pg)
        db.script(QStringLiteral("SET enable_seqscan = off"));
    const OpenResult plan = db.query((pg ? QStringLiteral("EXPLAIN ") : QStringLiteral("EXPLAIN QUERY PLAN ")) + translated);
    QStringList whole;
    // SQLite's pattern is anchored at both ends: "SCAN I" matches, while "SCAN I USING INDEX x"
    // and "SEARCH I USING INDEX x" do not. PostgreSQL's is left open because the node follows an
    // arrow and is followed by its costs: "->  Seq Scan on vd_pedido p  (cost=...)" captures
    // vd_pedido.
    const QRegularExpression scan(pg ? QStringLiteral("Seq Scan on (\\w+)") : QStringLiteral("^SCAN (\\w+)(?: AS \\w+)?$"));
    for (const Row &r : plan.rows) {
        // The last column holds the text on both backends: EXPLAIN returns a single column, and
        // EXPLAIN QUERY PLAN puts its detail after the id columns. Trimming removes the
        // indentation PostgreSQL gives to nested nodes.
        const QRegularExpressionMatch m = scan.match(r.back().toString().trimmed());
        if (!m.hasMatch())
            continue;
        // SQLite names the alias when there is one: find the table it stands for in the select.
        QString table = m.captured(1);
        // For "SCAN I", a select with "VD_Pedido_Item I" or "VD_Pedido_Item AS I" yields
        // VD_Pedido_Item. VD_Pedido does not match there, because white space must follow the
        // table name. Case is ignored since PostgreSQL reports unquoted names in lower case. An
        // alias given to two large tables in different subselects reports both, and a scan of a
        // table outside the list adds nothing.
        for (const char *t : kLargeTables)
            if (table.compare(QLatin1String(t), Qt::CaseInsensitive) == 0
                || QRegularExpression(QStringLiteral("\\b%1\\s+(?:AS\\s+)?%2\\b").arg(QLatin1String(t), table),
                                      QRegularExpression::CaseInsensitiveOption)
                       .match(select)
                       .hasMatch())
                whole << QLatin1String(t);
    }
    // The same session goes on to run the caller's later queries, which should be planned
    // normally.
    if (pg)
        db.script(QStringLiteral("SET enable_seqscan = on"));
    return whole;
}

// Takes the plan of each daily search and expects no large table in it to be read whole. Searches
// that are not bounded, that give no select text or that are listed in kNotServedByIndexes are
// passed over.
TEST_P(Grown, BoundedDailySearchesReadNoLargeTableWhole)
{
    std::lock_guard lock(core_->mutex());
    // The fixture's plan changes only the years, so this default lastDay is also the day its
    // growth ended, and the searches are asked about the period that holds the grown rows.
    const bench::Context c = bench::contextOf(db(), bench::GrowthPlan().lastDay);
    int checked = 0;
    for (const bench::Query &q : bench::dailyQueries()) {
        const QString select = q.request(c).select();
        if (!q.bounded || select.isEmpty()
            || std::any_of(std::begin(kNotServedByIndexes), std::end(kNotServedByIndexes),
                           [&](const char *n) { return QString::fromUtf8(q.name) == QString::fromUtf8(n); }))
            continue;
        ++checked;
        // Joining the names lets a failure show which tables were read whole; the empty text means
        // there were none.
        EXPECT_EQ(tablesReadWhole(db(), select).join(QStringLiteral(", ")).toStdString(), "") << q.window << ": " << q.name;
    }
    // With the three reasons to skip above, the loop could end up checking next to nothing and
    // still pass; this minimum prevents it.
    EXPECT_GT(checked, 20);
}

// The invoice tree by sales order joins the order's invoices; it lists the rows the correlated
// Exists per invoice listed, in the same order, for orders with and without invoices.
TEST_P(Grown, InvoiceTreeBySalesOrder_TheJoinListsTheRowsOfTheExistsPerInvoice)
{
    std::lock_guard lock(core_->mutex());
    // Only orders that have an invoice item in company 1 qualify, so each of these cases should
    // list something. The descending order also puts the highest number first, which the case
    // without invoices builds on.
    const OpenResult pedidos = db().query(QStringLiteral("SELECT DISTINCT ID_Pedido_Venda FROM FA_Nota_Fiscal_Item WHERE ID_Empresa = 1"
                                                         " AND ID_Pedido_Venda IS NOT NULL ORDER BY ID_Pedido_Venda DESC LIMIT 12"));
    ASSERT_GE(pedidos.rows.size(), 5u);
    std::vector<qint64> casos;
    for (const Row &r : pedidos.rows)
        casos.push_back(r[0].toInt());
    // The front is the highest invoiced order of company 1, so a number 100000 above it has no
    // invoice item there: 5000 would give 105000. Both selects must then come back empty.
    casos.push_back(casos.front() + 100000); // no invoice
    int linhas = 0;
    for (const qint64 pedido : casos) {
        // Every other criterion keeps its default, so the two selects differ only in how they
        // restrict the order.
        Criterios_Procura_NF k;
        k.Pedido_Venda = int(pedido);
        const QString juncao = Sentenca_Arvore_NF(1, k);
        // The select as the search wrote it before: the criterion as a condition of each invoice.
        QString antes = Sentenca_Arvore_NF(1, {});
        // The condition goes in just before the ordering. The marker must match the generated text
        // exactly, with its two leading spaces and its capitals. The select must already have a
        // WHERE, since the piece begins with "and", and must call the invoice A.
        antes.insert(antes.indexOf(QStringLiteral("  Order By")),
                     QStringLiteral(" and Exists (Select 1 From FA_Nota_Fiscal_Item X Where X.ID_Serie = A.ID_Serie"
                                    " and X.ID_Nota_Fiscal = A.ID_Nota_Fiscal and X.ID_Pedido_Venda = %1)")
                         .arg(pedido));
        const OpenResult novo = core_->select(juncao);
        // The rows are compared in sequence, so a different order fails too. Exists lists an
        // invoice once however many of its items belong to the order, so a join that repeated it
        // for each item would be caught here.
        EXPECT_EQ(novo.rows, core_->select(antes).rows) << pedido;
        linhas += int(novo.rows.size());
    }
    // Two empty results are equal, so the sum over the cases shows that real rows were compared.
    EXPECT_GT(linhas, 5);
}

// The invoice tree by customer material code joins the invoices of the code's items; it lists
// the rows the correlated Exists per invoice listed: whole codes, a part of one, none.
TEST_P(Grown, InvoiceTreeByMaterialCode_TheJoinListsTheRowsOfTheExistsPerInvoice)
{
    std::lock_guard lock(core_->mutex());
    // The codes come from order items that were really invoiced in company 1. Codes taken from the
    // orders alone might match no invoice and compare only empty lists.
    const OpenResult codigos = db().query(QStringLiteral("SELECT DISTINCT Y.Codigo_Material_no_Cliente FROM FA_Nota_Fiscal_Item X"
                                                         " JOIN VD_Pedido_Item Y ON Y.ID_Pedido_Venda = X.ID_Pedido_Venda"
                                                         " AND Y.ID_Pedido_Venda_Item = X.ID_Pedido_Venda_Item"
                                                         " WHERE X.ID_Empresa = 1 AND Y.Codigo_Material_no_Cliente IS NOT NULL"
                                                         " ORDER BY Y.Codigo_Material_no_Cliente LIMIT 6"));
    ASSERT_GE(codigos.rows.size(), 3u);
    QStringList casos;
    for (const Row &r : codigos.rows)
        casos << r[0].toString().trimmed();
    // The part is three characters from the second one on, so "ABC-123" gives "BC-": it is found
    // only if the search looks inside the code, not just at its start. The last text stands for a
    // code that matches nothing.
    casos << casos.front().mid(1, 3) << QStringLiteral("nenhum código assim");
    int linhas = 0;
    for (const QString &codigo : casos) {
        Criterios_Procura_NF k;
        k.Codigo_Material_Cliente = codigo;
        QString antes = Sentenca_Arvore_NF(1, {});
        // The pattern is set into the SQL with no quotes around it, so padraoLike has to supply
        // the complete literal. The condition goes through the order item because the code is
        // stored there and not on the invoice item.
        antes.insert(antes.indexOf(QStringLiteral("  Order By")),
                     QStringLiteral(" and Exists (Select 1 From FA_Nota_Fiscal_Item X, VD_Pedido_Item Y Where X.ID_Serie = A.ID_Serie"
                                    " and X.ID_Nota_Fiscal = A.ID_Nota_Fiscal and Y.ID_Pedido_Venda = X.ID_Pedido_Venda"
                                    " and Y.ID_Pedido_Venda_Item = X.ID_Pedido_Venda_Item and Y.Codigo_Material_no_Cliente like %1)")
                         .arg(vx::padraoLike(codigo)));
        const OpenResult novo = core_->select(Sentenca_Arvore_NF(1, k));
        // A partial code can match several items of one invoice. Exists still lists that invoice
        // once, and the join must do the same, in the same order.
        EXPECT_EQ(novo.rows, core_->select(antes).rows) << codigo.toStdString();
        linhas += int(novo.rows.size());
    }
    EXPECT_GT(linhas, 3);
}

// The balance tree's request for the company's balances from `maiorQue`; %1 takes more elements.
QString pedidoDeSaldos(const QString &maiorQue)
{
    // The two-argument arg() replaces both markers in one pass, so the "%1" put in place of %2
    // survives as a new marker. Each caller must therefore call arg() once more, with an empty
    // string when it has nothing to add. Quantities are passed with a decimal comma, as in
    // "0,001".
    return QStringLiteral("<retornar_saldos_em_estoque><id_empresa>1</id_empresa><filtrar_todas_empresas>0</filtrar_todas_empresas>"
                          "<id_entidade>1</id_entidade><saldo_atual_maior_que>%1</saldo_atual_maior_que>"
                          "<saldo_atual_menor_que>9999999</saldo_atual_menor_que><tipo_de_processo>0</tipo_de_processo>"
                          "<somente_materiais_sem_reserva>0</somente_materiais_sem_reserva>%2</retornar_saldos_em_estoque>")
        .arg(maiorQue, QStringLiteral("%1"));
}

// The balance tree reads every lot's lengths and location joined to its balance:
// each lot's lengths and location are those its own select finds. Written in pieces as the balances are
// read, the reply is the same text as whole.
TEST_P(Grown, BalanceTree_EachLotsLengthsAndLocationAsItsOwnSelectFindsThem)
{
    std::lock_guard lock(core_->mutex());
    const QString pedido = pedidoDeSaldos(QStringLiteral("0,001"));
    // The reply in one piece, without a callback, is the reference for the written-in-pieces reply
    // and the document examined below.
    const QString inteira = core_->executeMethod(QStringLiteral("Executar_SCE_COM"), pedido.arg(QString()));
    QStringList partes;
    // With a callback the text is split: the pieces go to partes as they are written, and the
    // return value is only what remains. The pieces in order plus that remainder must equal the
    // whole reply.
    const QString resto = core_->executeMethod(QStringLiteral("Executar_SCE_COM"), pedido.arg(QString()), {},
                                               [&](const QString &parte) { partes << parte; });
    // Several pieces are required, otherwise the next comparison would say little about where the
    // text is cut.
    EXPECT_GT(partes.size(), 3);
    EXPECT_EQ(partes.join(QString()) + resto, inteira);
    QDomDocument arvore;
    ASSERT_TRUE(arvore.setContent(inteira));
    // Looks only at direct children. A missing element gives an empty text, because Qt returns a
    // null element whose text is empty.
    const auto filho = [](const QDomElement &e, const char *nome) { return e.firstChildElement(QString::fromLatin1(nome)).text(); };
    // A quantity as the reply writes it: decimal comma, no trailing zeros.
    const auto texto = [](const Value &v) {
        // For example "12.500" is normalized to 12.5 and written "12,5". Text that does not parse
        // falls back to a default Decimal.
        return Decimal::tryParse(v.toString().trimmed()).value_or(Decimal()).normalized().toString().replace(QLatin1Char('.'), QLatin1Char(','));
    };
    int lotes = 0, comprimentos = 0;
    const QDomNodeList nos = arvore.elementsByTagName(QStringLiteral("lote"));
    for (int i = 0; i < nos.size(); ++i) {
        const QDomElement lote = nos.at(i).toElement();
        // The lot sits inside a product, the product inside a holder and the holder inside a
        // warehouse. Two steps up skip the product, and the ids the query needs are read from
        // these ancestors.
        const QDomElement terceiro = lote.parentNode().parentNode().toElement();
        const QDomElement almoxarifado = terceiro.parentNode().toElement();
        QStringList recebidos;
        for (QDomElement c = lote.firstChildElement(QStringLiteral("comprimento")); !c.isNull();
             c = c.nextSiblingElement(QStringLiteral("comprimento")))
            recebidos << filho(c, "lote_comprimento") + QLatin1Char('/') + filho(c, "saldo_comprimento");
        QStringList esperados;
        // The same lot can have lengths in several warehouses and holders, so all four keys are
        // bound. Only lengths with a positive balance count, and they are ordered by length, so
        // the reply must list them in ascending order. A lot without any gives an empty list on
        // both sides.
        for (const Row &r : db().query(QStringLiteral("SELECT Lote_Comprimento, Saldo_Atual_Lote_Compr FROM CE_Lote_Comprimento WHERE ID_Empresa = 1"
                                                      " AND Serie_Lote = ? AND ID_Lote = ? AND ID_Almoxarifado = ? AND ID_Terceiro = ?"
                                                      " AND Saldo_Atual_Lote_Compr > 0 ORDER BY Lote_Comprimento"),
                                       {}, {Value(filho(lote, "serie_lote")), Value(filho(lote, "id_lote").toLongLong()),
                                            Value(filho(almoxarifado, "id_almoxarifado").toLongLong()),
                                            Value(filho(terceiro, "id_terceiro").toLongLong())})
                                .rows)
            esperados << texto(r[0]) + QLatin1Char('/') + texto(r[1]);
        EXPECT_EQ(recebidos, esperados) << filho(lote, "descricao_lote").toStdString();
        ++lotes;
        comprimentos += int(recebidos.size());
    }
    EXPECT_GT(lotes, 100);
    // Lots without lengths match trivially, so some lengths must have been compared as well.
    EXPECT_GT(comprimentos, 10);

    // The print list carries each lot's location.
    QDomDocument lista;
    // The extra element goes into the marker left by pedidoDeSaldos and asks for the print form of
    // the same balances.
    ASSERT_TRUE(lista.setContent(core_->executeMethod(QStringLiteral("Executar_SCE_COM"),
                                                      pedido.arg(QStringLiteral("<retorno_para_impressao>S</retorno_para_impressao>")))));
    // Each key is the series followed by the number padded to six digits, so series A with lot 123
    // gives "A000123". The value is a list because a lot may have balances in several places. The
    // left join keeps balances without a location as an empty text, and 0.001 is the limit the
    // request asked for.
    QMap<QString, QStringList> locais;
    for (const Row &r : db().query(QStringLiteral("SELECT S.Serie_Lote, S.ID_Lote, L.Descricao_Localizacao FROM CE_Lote_Saldo S"
                                                  " LEFT JOIN CE_Localizacao L ON L.ID_Localizacao = S.ID_Localizacao"
                                                  " WHERE S.ID_Empresa = 1 AND S.Saldo_Atual_Lote >= 0.001"))
                            .rows)
        locais[r[0].toString().trimmed() + QStringLiteral("%1").arg(r[1].toInt(), 6, 10, QLatin1Char('0'))] << r[2].toString().trimmed();
    int localizados = 0;
    const QDomNodeList impressos = lista.elementsByTagName(QStringLiteral("lote"));
    ASSERT_GT(impressos.size(), 100);
    for (int i = 0; i < impressos.size(); ++i) {
        const QDomElement lote = impressos.at(i).toElement();
        const QString local = filho(lote, "descricao_localizacao");
        // The description is cut at its first space to obtain the key, so "A000123 xyz" gives
        // "A000123". The location must be one of those recorded for the lot, not necessarily that
        // of the same warehouse and holder. An unknown lot gives an empty list and fails.
        EXPECT_TRUE(locais.value(filho(lote, "descricao_lote").section(QLatin1Char(' '), 0, 0)).contains(local)) << filho(lote, "descricao_lote").toStdString();
        localizados += local.isEmpty() ? 0 : 1;
    }
    // Empty locations can match empty ones, so some lots must really show a location.
    EXPECT_GT(localizados, 10);
}

// A large request is read in two selects (its first warehouse and holder, then the rest): the
// reply still holds every balance of the request once, in the tree's order, as one select in
// that order lists them.
TEST_P(Grown, BalanceTree_ReadInRuns_ListsEveryBalanceOnceInTheTreesOrder)
{
    std::lock_guard lock(core_->mutex());
    QDomDocument arvore;
    // The limit of zero lets in balances that are exactly zero, which the limit of 0,001 in the
    // previous test leaves out, and makes the request as large as the data allows.
    ASSERT_TRUE(arvore.setContent(core_->executeMethod(QStringLiteral("Executar_SCE_COM"), pedidoDeSaldos(QStringLiteral("0")).arg(QString()))));
    const auto filho = [](const QDomElement &e, const char *nome) { return e.firstChildElement(QString::fromLatin1(nome)).text(); };
    QStringList recebidos;
    QSet<QString> pares;
    const QDomNodeList nos = arvore.elementsByTagName(QStringLiteral("lote"));
    for (int i = 0; i < nos.size(); ++i) {
        const QDomElement lote = nos.at(i).toElement();
        const QDomElement produto = lote.parentNode().toElement();
        const QDomElement terceiro = produto.parentNode().toElement();
        const QDomElement almoxarifado = terceiro.parentNode().toElement();
        // A lot becomes a path such as "1/25/300/A/123". The paths are kept in a list, not a set,
        // so a balance repeated or missing where the two selects meet changes the result.
        recebidos << QStringList{filho(almoxarifado, "id_almoxarifado"), filho(terceiro, "id_terceiro"), filho(produto, "id_produto"),
                                 filho(lote, "serie_lote"), filho(lote, "id_lote")}
                         .join(QLatin1Char('/'));
        pares.insert(filho(almoxarifado, "id_almoxarifado") + QLatin1Char('/') + filho(terceiro, "id_terceiro"));
    }
    QStringList esperados;
    // The limits include both ends, as the request's do. Products go by description, with the id
    // deciding between equal ones, and the left join keeps lots whose product is not found. The
    // backend does the ordering because SQLite and PostgreSQL can sort texts differently and place
    // nulls at opposite ends.
    for (const Row &r : db().query(QStringLiteral("SELECT S.ID_Almoxarifado, S.ID_Terceiro, L.ID_Produto, S.Serie_Lote, S.ID_Lote FROM CE_Lote_Saldo S"
                                                  " JOIN CE_Lote L ON L.ID_Empresa = S.ID_Empresa AND L.Serie_Lote = S.Serie_Lote AND L.ID_Lote = S.ID_Lote"
                                                  " LEFT JOIN CE_Produto P ON P.ID_Produto = L.ID_Produto"
                                                  " WHERE S.ID_Empresa = 1 AND S.Saldo_Atual_Lote >= 0 AND S.Saldo_Atual_Lote <= 9999999"
                                                  " ORDER BY S.ID_Almoxarifado, S.ID_Terceiro, P.Descricao_Produto, L.ID_Produto, S.Serie_Lote, S.ID_Lote"))
                            .rows)
        esperados << QStringList{r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString().trimmed(), r[4].toString()}.join(QLatin1Char('/'));
    EXPECT_GT(esperados.size(), 1000) << "a request large enough to be read in runs";
    // The first select covers one pair of warehouse and holder; with more than three pairs there
    // are several left for the second one to list.
    EXPECT_GT(pares.size(), 3);
    EXPECT_EQ(recebidos, esperados);
}

// The suffix makes names like Backends/Grown.SameSeedGrowsTheSameRows/SQLite, so one backend can
// be picked with a filter. GoogleTest accepts only letters, digits and underscores in it.
INSTANTIATE_TEST_SUITE_P(Backends, Grown, ::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL),
                         [](const ::testing::TestParamInfo<sql::Backend> &i) {
                             return std::string(i.param == sql::Backend::SQLite ? "SQLite" : "PostgreSQL");
                         });

} // namespace
