// Sending the change log: against the in-process server (real SQLite), and the shape of the
// delta through a recording connection.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/tests/FakeConnection.h"
#include "tests/support/TestServer.h"

#include <gtest/gtest.h>

using namespace vx;
using vx::testing::FakeConnection;

namespace {

const char *kFixture = R"(
CREATE TABLE IF NOT EXISTS TST_Produto (
  ID_Produto SERIAL PRIMARY KEY,
  Codigo VARCHAR(10) NOT NULL,
  Descricao VARCHAR(40),
  Preco NUMERIC(18,2),
  UNIQUE (Codigo)
);
)";

const char *kRows = "INSERT INTO TST_Produto (Codigo, Descricao, Preco) VALUES "
                    "('A1', 'Chapa', 10.50), ('A2', 'Bobina', 20.00), ('A3', 'Tubo', 30.25)";

struct ServerFixture : ::testing::Test {
    vx::test::TestServer server{QString::fromUtf8(kFixture)};
    ClientDataSet ds{"cdsTST_Produto"};
    std::vector<QString> reconcileTexts;

    void SetUp() override
    {
        run(kRows);
        ds.bind(&server.connection(), "Geral", "dspTST_Produto");
        ds.setCommandText("Select * From TST_Produto Order By ID_Produto");
        ds.onReconcileError = [this](ClientDataSet &, const ReconcileError &e) {
            reconcileTexts.push_back(e.message);
        };
        ds.open();
    }

    void addProduct(const char *codigo, const char *descricao, const char *preco)
    {
        ds.append();
        ds.fieldByName("Codigo")->setAsString(codigo);
        ds.fieldByName("Descricao")->setAsString(descricao);
        ds.fieldByName("Preco")->setAsString(preco);
        ds.post();
    }

    void makeChanges(const char *secondCode)
    {
        addProduct("B1", "Perfil", "1,10");
        addProduct(secondCode, "Barra", "2,20");
        ds.locate("Codigo", Value("A1"));
        ds.edit();
        ds.fieldByName("Preco")->setAsString("11,75");
        ds.post();
        ds.locate("Codigo", Value("A2"));
        ds.deleteRecord();
    }

    void run(const QString &sql)
    {
        std::lock_guard lock(server.core().mutex());
        server.core().database().execute(sql);
    }

    QString rows()
    {
        QStringList out;
        for (const Row &r : server.query("SELECT Codigo, Preco FROM TST_Produto ORDER BY Codigo").rows)
            out << r[0].toString() + "=" + r[1].toString();
        return out.join(' ');
    }
};

} // namespace

TEST_F(ServerFixture, Open_ReadsTheServersFieldsAndRows)
{
    EXPECT_EQ(ds.recordCount(), 3);
    EXPECT_EQ(ds.fieldByName("Preco")->dataType(), FieldType::BCD);
    EXPECT_EQ(ds.fieldByName("ID_Produto")->dataType(), FieldType::AutoInc);
    EXPECT_TRUE(ds.fieldByName("ID_Produto")->isKey());
    EXPECT_EQ(ds.fieldByName("Descricao")->size(), 40);
    EXPECT_EQ(ds.fieldByName("Preco")->asDecimal(), Decimal::fromString(u"10.5"));
}

TEST_F(ServerFixture, Apply_InsertsEditsAndDeletesReachTheDatabase)
{
    makeChanges("B2");
    EXPECT_EQ(ds.changeCount(), 4);
    EXPECT_EQ(ds.applyUpdates(0), 0);
    EXPECT_EQ(ds.changeCount(), 0);
    EXPECT_TRUE(reconcileTexts.empty());
    EXPECT_EQ(rows(), "A1=11.75 A3=30.25 B1=1.1 B2=2.2");
    // The keys the database assigned are in the records now.
    ASSERT_TRUE(ds.locate("Codigo", Value("B2")));
    EXPECT_FALSE(ds.fieldByName("ID_Produto")->isNull());
    EXPECT_EQ(ds.fieldByName("ID_Produto")->asString(),
              server.value("SELECT ID_Produto FROM TST_Produto WHERE Codigo = 'B2'"));
    // An update carries only the changed field; original holds the row as read.
    const ApplyRequest &req = server.applies().back();
    const auto update = std::find_if(req.delta.begin(), req.delta.end(),
                                     [](const DeltaRow &d) { return d.action == DeltaAction::Update; });
    ASSERT_NE(update, req.delta.end());
    ASSERT_EQ(update->values.size(), 1u);
    EXPECT_EQ(update->values[0].first, "Preco");
    EXPECT_EQ(update->original.size(), 4u);
}

TEST_F(ServerFixture, Apply_RefusedRowKeepsTheWholeLogAndWritesNothing)
{
    makeChanges("A3"); // duplicate code: the unique constraint refuses it
    const QString before = rows();
    EXPECT_EQ(ds.applyUpdates(0), 1);
    ASSERT_EQ(reconcileTexts.size(), 1u);
    EXPECT_TRUE(reconcileTexts[0].contains("UNIQUE", Qt::CaseInsensitive)) << reconcileTexts[0].toStdString();
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(ds.changeCount(), 4);

    // Corrected, the second apply writes everything.
    ASSERT_TRUE(ds.locate("Descricao", Value("Barra")));
    EXPECT_EQ(ds.updateStatus(), UpdateStatus::Inserted);
    ds.edit();
    ds.fieldByName("Codigo")->setAsString("B2");
    EXPECT_EQ(ds.applyUpdates(0), 0) << reconcileTexts.back().toStdString(); // posts the edit first
    EXPECT_EQ(rows(), "A1=11.75 A3=30.25 B1=1.1 B2=2.2");
    EXPECT_EQ(ds.changeCount(), 0);
}

TEST_F(ServerFixture, CancelUpdates_LeavesTheDatabaseAsItWas)
{
    makeChanges("B2");
    ds.cancelUpdates();
    EXPECT_EQ(ds.applyUpdates(0), 0);
    EXPECT_EQ(rows(), "A1=10.5 A2=20 A3=30.25");
    EXPECT_EQ(ds.recordCount(), 3);
}

TEST_F(ServerFixture, Refresh_ReadsAgainAndKeepsTheRecord)
{
    ds.locate("Codigo", Value("A2"));
    run("UPDATE TST_Produto SET Descricao = 'Bobina fina' WHERE Codigo = 'A2'");
    ds.refresh();
    EXPECT_EQ(ds.fieldByName("Codigo")->asString(), "A2");
    EXPECT_EQ(ds.fieldByName("Descricao")->asString(), "Bobina fina");
    ds.edit();
    ds.fieldByName("Descricao")->setAsString("x");
    ds.post();
    EXPECT_THROW(ds.refresh(), DataSetError);
}

TEST_F(ServerFixture, RefreshRecord_ReadsTheCurrentRecordAgain)
{
    ds.locate("Codigo", Value("A3"));
    run("UPDATE TST_Produto SET Preco = 99.99 WHERE Codigo = 'A3'");
    ds.refreshRecord();
    EXPECT_EQ(ds.fieldByName("Preco")->asString(), "99,99");
    EXPECT_EQ(ds.changeCount(), 0);
}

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
    ds.next();
    ds.edit();
    ds.fieldByName("Nome")->setAsString("b2");
    ds.post();
    conn.refuse[1] = "recusado";
    QStringList texts;
    ds.onReconcileError = [&](ClientDataSet &, const ReconcileError &e) {
        texts << e.message;
        EXPECT_EQ(e.kind, UpdateStatus::Modified);
    };
    EXPECT_EQ(ds.applyUpdates(-1), 1);
    EXPECT_EQ(texts, QStringList{"recusado"});
    EXPECT_EQ(ds.changeCount(), 1);
    EXPECT_EQ(ds.updateStatus(), UpdateStatus::Modified); // the refused "b2"
    conn.refuse.clear();
    EXPECT_EQ(ds.applyUpdates(0), 0);
    ASSERT_EQ(conn.applies.back().delta.size(), 1u);
    EXPECT_EQ(conn.applies.back().delta[0].values[0].second, Value("b2"));
}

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

TEST(DataSetApply, MemoryDataSet_CannotApply)
{
    ClientDataSet ds;
    ds.addField("Nome", FieldType::String, 20);
    ds.createDataSet();
    ds.appendRecord({"a"});
    EXPECT_THROW(ds.applyUpdates(0), DataSetError);
}
