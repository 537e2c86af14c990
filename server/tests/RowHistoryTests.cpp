// The earlier versions of the third parties: every insert and update of a PG_Terceiro row,
// by an apply or by a command, leaves one copy of the whole row in SnapShot_PG_Terceiro,
// stamped with the server's time, in the writing transaction.

#include "server/commands/Commands.h"
#include "server/core/ServerCore.h"
#include "server/tests/Backends.h"
#include "tests/support/Printing.h"

#include <QDateTime>

#include <mutex>
#include <optional>

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::server;
using namespace vx::test;

namespace {

// Runs writes to PG_Terceiro and VD_Pedido_Item on SQLite and PostgreSQL and reads back the rows
// they leave in the SnapShot_ tables. The fixture fixes the clock before inserting third parties
// 10 and 11, so a test already finds one copy of each, with a known stamp. Tests then write
// through an apply, a command or plain SQL and compare the copies as short texts in the order they
// were made. The two tables differ: a third party's copy holds the row after the write, an order
// item's the row before it.
const QDateTime Agora(QDate(2024, 3, 5), QTime(14, 30, 15));

class RowHistoryTest : public BackendTest {
protected:
    void SetUp() override
    {
        VX_OPEN_SCHEMA_BACKEND(db);
        core = std::make_unique<ServerCore>(std::move(db));
        registerAllCommands(*core);
        // Every request of the test runs on this thread's one connection, whose clock is fixed.
        lock.emplace(core->mutex());
        // Two clocks are set to the same instant: this one in the process, and on PostgreSQL a
        // setting of the session. A SET holds for one connection, so the lock taken above must
        // stay held while the test runs.
        sql::setClock([] { return Agora; });
        if (postgres())
            core->database().script(QStringLiteral("SET vx.now = '2024-03-05 14:30:15'"));
        // Inserted after the clock is fixed, because these inserts already leave copies and the
        // tests compare their stamps.
        core->database().execute(QStringLiteral(
            "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, CNPJ_CPF, Limite_de_Credito_Seguradora) "
            "VALUES (10, 1, 'ACME', '11222333000181', 1000.00), (11, 1, 'Beta', '55667788000186', 0)"));
    }
    void TearDown() override
    {
        sql::setClock({});
        lock.reset();
    }

    // The copies of a third party, oldest first: "limit|name|stamp" each.
    QStringList copias(int terceiro)
    {
        // The fourth part is the responsible user, "~" when null. The stamp is cut to 19
        // characters and its T becomes a blank, so "2024-03-05T14:30:15.000" reads "2024-03-05
        // 14:30:15" on either backend.
        const OpenResult r = core->database().query(
            QStringLiteral("SELECT Limite_de_Credito_Seguradora, Nome_Fantasia, Incl_SS_PG_Terceiro, ID_Resp_Ultima_Modificacao "
                           "FROM SnapShot_PG_Terceiro WHERE ID_Terceiro = ? ORDER BY ID_SnapShot_PG_Terceiro"),
            {}, {Value(qint64(terceiro))});
        QStringList out;
        for (const Row &row : r.rows)
            out << QStringLiteral("%1|%2|%3|%4")
                       .arg(row[0].toString(), row[1].toString(), row[2].toString().left(19).replace(QLatin1Char('T'), QLatin1Char(' ')),
                            row[3].isNull() ? QStringLiteral("~") : row[3].toString());
        return out;
    }

    // Sends one apply whose first row changes the limit of the third party; the rows in extra
    // follow it in the same request. With maxErrors at 0 a single refused row undoes the whole
    // request.
    ApplyResult alterarLimite(int terceiro, const QString &limite, int maxErrors = 0, std::vector<DeltaRow> extra = {})
    {
        DeltaRow d;
        d.action = DeltaAction::Update;
        d.original = {{QStringLiteral("ID_Terceiro"), Value(qint64(terceiro))}};
        d.values = {{QStringLiteral("Limite_de_Credito_Seguradora"), Value(limite)}};
        extra.insert(extra.begin(), d);
        return core->apply({QStringLiteral("Geral"), QStringLiteral("dspPG_Terceiro"), maxErrors, extra});
    }

    std::unique_ptr<ServerCore> core;
    // Optional because it can be taken once the core exists. Declared after core, so it is also
    // destroyed before the mutex it refers to.
    std::optional<std::lock_guard<ConnectionPool>> lock;
};

} // namespace

TEST_P(RowHistoryTest, EachInsertLeavesACopyOfTheStoredRow)
{
    EXPECT_EQ(copias(10), QStringList({"1000|ACME|2024-03-05 14:30:15|~"}));
    EXPECT_EQ(copias(11), QStringList({"0|Beta|2024-03-05 14:30:15|~"}));
}

TEST_P(RowHistoryTest, AnApplyChangingTheInsurersLimit_AddsExactlyOneCopyHoldingTheNewValue)
{
    const ApplyResult r = alterarLimite(10, QStringLiteral("150000.50"));
    ASSERT_TRUE(r.errors.empty());
    EXPECT_EQ(copias(10), QStringList({"1000|ACME|2024-03-05 14:30:15|~", "150000.5|ACME|2024-03-05 14:30:15|~"}));
    EXPECT_EQ(copias(11).size(), 1);
}

TEST_P(RowHistoryTest, ARefusedApplyLeavesNoCopy)
{
    // No third party 99 exists, so this row is refused after the limit of 10 was already updated.
    // The copy made by that update must vanish with it, which leaves the one from the fixture.
    DeltaRow gone;
    gone.action = DeltaAction::Update;
    gone.original = {{QStringLiteral("ID_Terceiro"), Value(qint64(99))}};
    gone.values = {{QStringLiteral("Nome_Fantasia"), Value(QStringLiteral("X"))}};
    const ApplyResult r = alterarLimite(10, QStringLiteral("5.00"), 0, {gone});
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(copias(10).size(), 1);
}

TEST_P(RowHistoryTest, ACommandWritingTheRowLeavesACopyToo)
{
    const QString reply = core->executeMethod(
        QStringLiteral("Executar_Geral_COM"),
        QStringLiteral("<atualizar_responsavel_ultima_alteracao_terceiro><id_terceiro>10</id_terceiro>"
                       "<id_resp_ultima_modificacao>7</id_resp_ultima_modificacao></atualizar_responsavel_ultima_alteracao_terceiro>"));
    EXPECT_EQ(reply, QStringLiteral("<atualizar_responsavel_ultima_alteracao_terceiro><ok>S</ok></atualizar_responsavel_ultima_alteracao_terceiro>"));
    EXPECT_EQ(copias(10), QStringList({"1000|ACME|2024-03-05 14:30:15|~", "1000|ACME|2024-03-05 14:30:15|7"}));
}

// The history holds every column of the third party, named as declared, and keeps doing so
// once after the server starts again on the same database.
TEST_P(RowHistoryTest, TheHistoryHasEveryColumnOfTheRow_AndASecondStartCopiesOnce)
{
    // A select on key 0 finds no row but still gives the field list, which is what is wanted here.
    auto nomes = [&](const char *sql) {
        QStringList out;
        for (const FieldDef &f : core->select(QString::fromLatin1(sql)).fields)
            out << f.name;
        return out;
    };
    const QStringList terceiro = nomes("Select * From PG_Terceiro Where ID_Terceiro = 0");
    const QStringList historico = nomes("Select * From SnapShot_PG_Terceiro Where ID_SnapShot_PG_Terceiro = 0");
    ASSERT_GT(terceiro.size(), 60);
    for (const QString &c : terceiro)
        EXPECT_TRUE(historico.contains(c)) << c.toStdString();
    // The two extra columns are the copy's own key, ID_SnapShot_PG_Terceiro, and its stamp,
    // Incl_SS_PG_Terceiro.
    EXPECT_EQ(historico.size(), terceiro.size() + 2);

    // Runs the schema step over a database that already has the history. Were the copying set up a
    // second time, the change below would leave two copies and the list would have three entries.
    core->ensureSchema();
    ASSERT_TRUE(alterarLimite(11, QStringLiteral("7.00")).errors.empty());
    EXPECT_EQ(copias(11), QStringList({"0|Beta|2024-03-05 14:30:15|~", "7|Beta|2024-03-05 14:30:15|~"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, RowHistoryTest, ::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL), backendName);

// The copies a test database made are gone from the next copy of the schema image.
TEST(RowHistory, EachCopyOfTheSchemaImageStartsWithoutCopies)
{
    ServerCore base(openSqlite(QStringLiteral(":memory:")));
    base.ensureSchema();
    const SqliteImage image = imageOfSqlite(base.database());
    // The insert at the end of the first round leaves a copy behind; the second round's count
    // shows whether it reached the next database.
    for (int i = 0; i < 2; ++i) {
        ServerCore copy(openSqliteImage(image));
        std::lock_guard lock(copy.mutex());
        EXPECT_EQ(copy.database().query(QStringLiteral("SELECT COUNT(*) FROM SnapShot_PG_Terceiro")).rows.at(0).at(0).toInt(), 0) << i;
        copy.database().execute(QStringLiteral("INSERT INTO PG_Terceiro (ID_Terceiro, Nome_Fantasia) VALUES (1, 'A')"));
    }
}

// The order items keep their earlier versions only: an insert leaves no copy, each change
// leaves the row as it was before it, with every column of the item.
TEST_P(RowHistoryTest, AnOrderItemKeepsTheVersionBeforeEachChange)
{
    Database &db = core->database();
    db.execute(QStringLiteral("INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Status_Pedido_Item, "
                              "Valor_Unitario_Item_PV, Valor_Total_PV, Percentual_Comissao_Venda) VALUES (527, 1, 1, 1, 10, 40, 1.5)"));
    // Goes through Decimal so that "10.00" and "10" compare equal across backends. A text that is
    // no number shows as -1.
    const auto numero = [](const Value &v) { return vx::Decimal::tryParse(v.toString()).value_or(vx::Decimal(-1)).toString(); };
    const auto copias = [&] {
        QStringList out;
        for (const Row &row : db.query(QStringLiteral("SELECT Valor_Unitario_Item_PV, Percentual_Comissao_Venda, Incl_SS_VD_Pedido_Item "
                                                      "FROM SnapShot_VD_Pedido_Item WHERE ID_Pedido_Venda = 527 ORDER BY ID_SnapShot_VD_Pedido_Item"))
                 .rows)
            out << QStringLiteral("%1|%2|%3").arg(numero(row[0]), numero(row[1]),
                                                  row[2].toString().left(19).replace(QLatin1Char('T'), QLatin1Char(' ')));
        return out;
    };
    EXPECT_TRUE(copias().isEmpty());
    DeltaRow d;
    d.action = DeltaAction::Update;
    d.original = {{QStringLiteral("ID_Pedido_Venda"), Value(qint64(527))}, {QStringLiteral("ID_Pedido_Venda_Item"), Value(qint64(1))}};
    d.values = {{QStringLiteral("Percentual_Comissao_Venda"), Value(QStringLiteral("2.25"))}};
    ASSERT_TRUE(core->apply({QStringLiteral("SVD"), QStringLiteral("dspVD_Pedido_Item"), 0, {d}}).errors.empty());
    db.execute(QStringLiteral("UPDATE VD_Pedido_Item SET Valor_Unitario_Item_PV = 12.5 WHERE ID_Pedido_Venda = 527"));
    // The insert left nothing. The apply (1.5 to 2.25) kept 10|1.5, and the plain update (10 to
    // 12.5) kept 10|2.25. The current price 12.5 is in the item alone, not in its history.
    EXPECT_EQ(copias(), QStringList({"10|1.5|2024-03-05 14:30:15", "10|2.25|2024-03-05 14:30:15"}));

    QStringList item, historico;
    for (const FieldDef &f : core->select(QStringLiteral("Select * From VD_Pedido_Item Where ID_Pedido_Venda = 0")).fields)
        item << f.name.toLower();
    for (const FieldDef &f : core->select(QStringLiteral("Select * From SnapShot_VD_Pedido_Item Where ID_Pedido_Venda = 0")).fields)
        historico << f.name.toLower();
    ASSERT_GT(item.size(), 100);
    for (const QString &c : item)
        EXPECT_TRUE(historico.contains(c)) << c.toStdString();
    EXPECT_EQ(historico.size(), item.size() + 2);
}
