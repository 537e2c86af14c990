// Sending the change log: the shape of the delta through a recording connection. (The same
// against the in-process server is in client/shell/tests/DataSetApplyServerTest.cpp.)

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/tests/FakeConnection.h"

#include <gtest/gtest.h>

using namespace vx;
using vx::testing::FakeConnection;

// Only "Nome" was given a value, so it alone travels in the insert; "ID" and "Obs" are still null
// and left out.
TEST(DataSetApply, Delta_InsertLeavesNullsOutAndKeysComeBack)
{
    FakeConnection conn;
    conn.result.fields = {FieldDef{"ID", FieldType::AutoInc, 0, 0, 0, false, true},
                          FieldDef{"Nome", FieldType::String, 20},
                          FieldDef{"Obs", FieldType::String, 20}};
    conn.keyField = "ID";
    ClientDataSet ds;
    ds.bind(&conn, "SCE", "dspCE_Teste");
    ds.open();
    ds.append();
    ds.fieldByName("Nome")->setAsString("novo");
    ds.post();
    EXPECT_EQ(ds.applyUpdates(-1), 0);
    ASSERT_EQ(conn.applies.size(), 1u);
    const DeltaRow &d = conn.applies[0].delta[0];
    EXPECT_EQ(d.action, DeltaAction::Insert);
    ASSERT_EQ(d.values.size(), 1u);
    EXPECT_EQ(d.values[0], (std::pair<QString, Value>{"Nome", Value("novo")}));
    EXPECT_EQ(conn.applies[0].module, "SCE");
    EXPECT_EQ(conn.applies[0].provider, "dspCE_Teste");
    // The record had no ID when it was sent. The key is there after applyUpdates(), without
    // opening the dataset again.
    EXPECT_EQ(ds.fieldByName("ID")->asInteger(), 1000);
}

TEST(DataSetApply, NoLimitOnErrors_MergesTheAcceptedRowsAndKeepsTheRefused)
{
    FakeConnection conn;
    conn.result.fields = {FieldDef{"Nome", FieldType::String, 20}};
    conn.result.rows = {{Value("a")}, {Value("b")}};
    ClientDataSet ds;
    ds.bind(&conn, "Geral", "dspX");
    ds.open();
    ds.edit();
    ds.fieldByName("Nome")->setAsString("a2");
    // Moving on posts the pending edit: "a2" gets no post() of its own, yet becomes the first row
    // of the delta.
    ds.next();
    ds.edit();
    ds.fieldByName("Nome")->setAsString("b2");
    ds.post();
    // Refuses the second delta row, "b2".
    conn.refuse[1] = "recusado";
    QStringList texts;
    ds.onReconcileError = [&](ClientDataSet &, const ReconcileError &e) {
        texts << e.message;
        EXPECT_EQ(e.kind, UpdateStatus::Modified);
    };
    // The result is the number of refused rows; with -1 a refusal does not stop the others from
    // being accepted.
    EXPECT_EQ(ds.applyUpdates(-1), 1);
    EXPECT_EQ(texts, QStringList{"recusado"});
    EXPECT_EQ(ds.changeCount(), 1);
    EXPECT_EQ(ds.updateStatus(), UpdateStatus::Modified); // the refused "b2"
    conn.refuse.clear();
    EXPECT_EQ(ds.applyUpdates(0), 0);
    // "a2" left the log when it was accepted, so the second attempt sends just the refused row.
    ASSERT_EQ(conn.applies.back().delta.size(), 1u);
    EXPECT_EQ(conn.applies.back().delta[0].values[0].second, Value("b2"));
}

// The edit is posted but "a" replaces "a". With no difference to send, the connection is not
// called at all, and the log still ends up empty.
TEST(DataSetApply, EditedBackToTheSameValue_SendsNothing)
{
    FakeConnection conn;
    conn.result.fields = {FieldDef{"Nome", FieldType::String, 20}};
    conn.result.rows = {{Value("a")}};
    ClientDataSet ds;
    ds.bind(&conn, "Geral", "dspX");
    ds.open();
    ds.edit();
    ds.fieldByName("Nome")->setAsString("a");
    ds.post();
    EXPECT_EQ(ds.applyUpdates(0), 0);
    EXPECT_TRUE(conn.applies.empty());
    EXPECT_EQ(ds.changeCount(), 0);
}

// A failing call is not a refused row: the exception reaches the caller and the insert stays in
// the log, ready for another attempt.
TEST(DataSetApply, ConnectionFailure_LeavesTheLog)
{
    struct Failing : FakeConnection {
        ApplyResult apply(const ApplyRequest &) override { throw ConnectionError("sem servidor"); }
    } conn;
    conn.result.fields = {FieldDef{"Nome", FieldType::String, 20}};
    ClientDataSet ds;
    ds.bind(&conn, "Geral", "dspX");
    ds.open();
    ds.appendRecord({"a"});
    EXPECT_THROW(ds.applyUpdates(0), ConnectionError);
    EXPECT_EQ(ds.changeCount(), 1);
}

// A dataset created in memory was never bound to a connection, so applying must throw, even though
// it holds a record.
TEST(DataSetApply, MemoryDataSet_CannotApply)
{
    ClientDataSet ds;
    ds.addField("Nome", FieldType::String, 20);
    ds.createDataSet();
    ds.appendRecord({"a"});
    EXPECT_THROW(ds.applyUpdates(0), DataSetError);
}
