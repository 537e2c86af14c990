// Opens in packets: the first rows at open, the rest as the cursor or an operation on every
// record needs them.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSetTableModel.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/tests/FakeConnection.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vx;
using vx::testing::FakeConnection;

namespace {

// 25 rows: ID 1..25 (the key), Nome "n1".."n25".
void fill(FakeConnection &conn)
{
    conn.result.fields = {FieldDef{"ID", FieldType::Integer, 0, 0, 0, true, true}, FieldDef{"Nome", FieldType::String, 20}};
    for (int i = 1; i <= 25; ++i)
        conn.result.rows.push_back({Value(qint64(i)), Value(QStringLiteral("n%1").arg(i))});
}

void openInPackets(ClientDataSet &ds, FakeConnection &conn, int packet = 10)
{
    fill(conn);
    ds.bind(&conn, "SCE", "dspCE_Teste");
    ds.setPacketRecords(packet);
    ds.open();
}

} // namespace

TEST(DataSetPackets, Open_TakesTheFirstPacketOnly)
{
    FakeConnection conn;
    ClientDataSet ds;
    openInPackets(ds, conn);
    EXPECT_EQ(ds.fetchedRecordCount(), 10);
    EXPECT_TRUE(ds.hasPendingRows());
    EXPECT_EQ(conn.takes, std::vector<int>{10});
    EXPECT_EQ(ds.fieldByName("ID")->asInteger(), 1);
    // Without packets an open reads every row, as before.
    FakeConnection whole;
    fill(whole);
    ClientDataSet all;
    all.bind(&whole, "SCE", "dspCE_Teste");
    all.open();
    EXPECT_FALSE(all.hasPendingRows());
    EXPECT_TRUE(whole.takes.empty());
    EXPECT_EQ(all.fetchedRecordCount(), 25);
}

TEST(DataSetPackets, Next_PastTheLastRowTaken_TakesTheNextPacket)
{
    FakeConnection conn;
    ClientDataSet ds;
    openInPackets(ds, conn);
    std::vector<qint64> seen;
    for (; !ds.eof(); ds.next())
        seen.push_back(ds.fieldByName("ID")->asInteger());
    ASSERT_EQ(seen.size(), 25u);
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(seen[size_t(i)], i + 1);
    EXPECT_EQ(conn.takes, (std::vector<int>{10, 10, 10}));
    EXPECT_FALSE(ds.hasPendingRows());
}

// Every operation on all the records sees all of them.
TEST(DataSetPackets, OperationsOnEveryRecord_TakeTheRestFirst)
{
    const std::vector<std::pair<const char *, std::function<void(ClientDataSet &)>>> cases = {
        {"last", [](ClientDataSet &ds) { ds.last(); EXPECT_EQ(ds.fieldByName("ID")->asInteger(), 25); }},
        {"recordCount", [](ClientDataSet &ds) { EXPECT_EQ(ds.recordCount(), 25); }},
        {"locate", [](ClientDataSet &ds) { EXPECT_TRUE(ds.locate("ID", Value(qint64(22)))); EXPECT_EQ(ds.fieldByName("Nome")->asString(), "n22"); }},
        {"lookup", [](ClientDataSet &ds) { EXPECT_EQ(ds.lookup("ID", Value(qint64(18)), "Nome"), Value("n18")); }},
        {"recNo", [](ClientDataSet &ds) { ds.setRecNo(20); EXPECT_EQ(ds.fieldByName("ID")->asInteger(), 20); }},
        {"filter", [](ClientDataSet &ds) { ds.setFilter("Nome = 'n2*'"); ds.setFiltered(true); EXPECT_EQ(ds.fetchedRecordCount(), 7); }},
        {"order", [](ClientDataSet &ds) { ds.setIndexFieldNames("ID DESC"); ds.first(); EXPECT_EQ(ds.fieldByName("ID")->asInteger(), 25); }},
        {"aggregate", [](ClientDataSet &ds) { EXPECT_EQ(ds.addAggregate("Total", "Sum(ID)")->asInteger(), 325); }},
        {"append", [](ClientDataSet &ds) { ds.append(); ds.cancel(); EXPECT_EQ(ds.fetchedRecordCount(), 25); }},
    };
    for (const auto &[name, check] : cases) {
        SCOPED_TRACE(name);
        FakeConnection conn;
        ClientDataSet ds;
        openInPackets(ds, conn);
        check(ds);
        EXPECT_FALSE(ds.hasPendingRows());
        EXPECT_EQ(ds.fetchedRecordCount() >= 7, true);
    }
}

TEST(DataSetPackets, Locate_OfATakenRow_TakesNothingMore)
{
    FakeConnection conn;
    ClientDataSet ds;
    openInPackets(ds, conn);
    EXPECT_TRUE(ds.locate("ID", Value(qint64(4))));
    EXPECT_TRUE(ds.hasPendingRows());
    EXPECT_EQ(ds.fetchedRecordCount(), 10);
}

// A change made before the rest arrived is sent with the row as read, and every row arrives once.
TEST(DataSetPackets, Apply_AfterAPartialFetch_SendsTheChangeAndTakesTheRest)
{
    FakeConnection conn2;
    ClientDataSet partial;
    openInPackets(partial, conn2);
    partial.edit();
    partial.fieldByName("Nome")->setAsString("mudado");
    partial.post();
    EXPECT_TRUE(partial.hasPendingRows());
    EXPECT_EQ(partial.applyUpdates(0), 0);
    ASSERT_EQ(conn2.applies.size(), 1u);
    ASSERT_EQ(conn2.applies[0].delta.size(), 1u);
    const DeltaRow &d = conn2.applies[0].delta[0];
    EXPECT_EQ(d.action, DeltaAction::Update);
    EXPECT_EQ(d.values, (NamedValues{{"Nome", Value("mudado")}}));
    EXPECT_FALSE(partial.hasPendingRows());
    EXPECT_EQ(partial.recordCount(), 25);
    EXPECT_EQ(partial.changeCount(), 0);
}

// The rest comes from the same reply as the first packet: a row changed on the server after the
// open arrives as the open read it, and a change of it is sent with those values as original
// (so the server refuses it as changed by another user rather than overwrite the change).
TEST(DataSetPackets, RowChangedBetweenPackets_ArrivesAsTheOpenReadIt)
{
    FakeConnection conn;
    ClientDataSet ds;
    openInPackets(ds, conn);
    conn.result.rows[14][1] = Value("mudado no servidor");
    ASSERT_TRUE(ds.locate("ID", Value(qint64(15))));
    EXPECT_EQ(ds.fieldByName("Nome")->asString(), "n15");
    ds.edit();
    ds.fieldByName("Nome")->setAsString("meu");
    ds.post();
    conn.refuse[0] = "Registro alterado ou excluído por outro usuário.";
    QString told;
    ds.onReconcileError = [&](ClientDataSet &, const ReconcileError &e) { told = e.message; };
    EXPECT_EQ(ds.applyUpdates(0), 1);
    ASSERT_EQ(conn.applies.size(), 1u);
    const NamedValues &original = conn.applies[0].delta[0].original;
    EXPECT_NE(std::find(original.begin(), original.end(), std::pair<QString, Value>{"Nome", Value("n15")}), original.end());
    EXPECT_EQ(told, "Registro alterado ou excluído por outro usuário.");
    EXPECT_EQ(conn.openedSql.size(), 1u); // one open, one reply
}

// Under an index each packet's rows take their places in it.
TEST(DataSetPackets, Index_PlacesLaterRowsInOrder)
{
    FakeConnection conn;
    fill(conn);
    std::swap(conn.result.rows[2], conn.result.rows[20]); // ID 21 comes in the first packet
    ClientDataSet ds;
    ds.bind(&conn, "SCE", "dspCE_Teste");
    ds.setPacketRecords(10);
    ds.setIndexFieldNames("ID");
    ds.open();
    EXPECT_TRUE(ds.hasPendingRows());
    EXPECT_EQ(ds.getNextPacket(), 10);
    EXPECT_EQ(ds.fetchedRecordCount(), 20);
    ds.setRecNo(3);
    EXPECT_EQ(ds.fieldByName("ID")->asInteger(), 3);
}

TEST(DataSetPackets, GridModel_FetchesMoreWhenTheViewAsks)
{
    FakeConnection conn;
    ClientDataSet ds;
    DataSource src;
    src.setDataSet(&ds);
    DataSetTableModel model(&src);
    openInPackets(ds, conn);
    EXPECT_EQ(model.rowCount(), 10);
    EXPECT_TRUE(model.canFetchMore(QModelIndex()));
    model.fetchMore(QModelIndex());
    EXPECT_EQ(model.rowCount(), 20);
    model.fetchMore(QModelIndex());
    EXPECT_EQ(model.rowCount(), 25);
    EXPECT_FALSE(model.canFetchMore(QModelIndex()));
    EXPECT_EQ(model.data(model.index(24, 1)).toString(), "n25");
}
