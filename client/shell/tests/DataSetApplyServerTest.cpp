// The client dataset against the in-process server (real SQLite): open, apply, refresh.

#include "platform/dataset/ClientDataSet.h"
#include "tests/support/TestServer.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vx;

namespace {

// Drives a ClientDataSet against an in-process server holding one small product table, and
// compares what the dataset logs and shows with what the table really contains. The fixture seeds
// three rows, binds the dataset and opens it before a test body starts. Edits made through the
// dataset wait in its change log until applyUpdates sends them, and refused rows come back through
// onReconcileError. The run and rows helpers go round the dataset to the database, so they stand
// for another workstation and for an independent check of the result.
const char *kProdutoFixture = R"(
CREATE TABLE IF NOT EXISTS TST_Produto (
  ID_Produto SERIAL PRIMARY KEY,
  Codigo VARCHAR(10) NOT NULL,
  Descricao VARCHAR(40),
  Preco NUMERIC(18,2),
  UNIQUE (Codigo)
);
)";

const char *kProdutoRows = "INSERT INTO TST_Produto (Codigo, Descricao, Preco) VALUES "
                    "('A1', 'Chapa', 10.50), ('A2', 'Bobina', 20.00), ('A3', 'Tubo', 30.25)";

// The server is declared before the dataset, so it is built first and destroyed last; the dataset
// is bound to that server's connection.
struct DataSetOnServer : ::testing::Test {
    vx::test::TestServer server{QString::fromUtf8(kProdutoFixture)};
    ClientDataSet ds{"cdsTST_Produto"};
    std::vector<QString> reconcileTexts;

    // The rows go in before open(), because the tests expect the dataset to have read them. The
    // error handler only collects the texts, so a test can count the refusals.
    void SetUp() override
    {
        run(kProdutoRows);
        ds.bind(&server.connection(), "Geral", "dspTST_Produto");
        ds.setCommandText("Select * From TST_Produto Order By ID_Produto");
        ds.onReconcileError = [this](ClientDataSet &, const ReconcileError &e) {
            reconcileTexts.push_back(e.message);
        };
        ds.open();
    }

    // Values go in as text, so a price is written with a decimal comma: "1,10" is stored as 1.1.
    // After post() the row is only in the change log, not in the database.
    void addProduct(const char *codigo, const char *descricao, const char *preco)
    {
        ds.append();
        ds.fieldByName("Codigo")->setAsString(codigo);
        ds.fieldByName("Descricao")->setAsString(descricao);
        ds.fieldByName("Preco")->setAsString(preco);
        ds.post();
    }

    // Leaves four entries in the log: two inserts, the new price of A1 and the deletion of A2. The
    // caller's secondCode decides the outcome: "B2" is free, while "A3" collides with a seeded
    // row.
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

    // Executes on the server's database under the core's mutex, without the dataset noticing: its
    // records keep the old values until they are read again.
    void run(const QString &sql)
    {
        std::lock_guard lock(server.core().mutex());
        server.core().database().execute(sql);
    }

    // Sorted by code, so the text does not depend on insertion order. Trailing zeros are gone: the
    // seeded rows read "A1=10.5 A2=20 A3=30.25".
    QString rows()
    {
        QStringList out;
        for (const Row &r : server.query("SELECT Codigo, Preco FROM TST_Produto ORDER BY Codigo").rows)
            out << r[0].toString() + "=" + r[1].toString();
        return out.join(' ');
    }
};

} // namespace

TEST_F(DataSetOnServer, Open_ReadsTheServersFieldsAndRows)
{
    EXPECT_EQ(ds.recordCount(), 3);
    EXPECT_EQ(ds.fieldByName("Preco")->dataType(), FieldType::BCD);
    EXPECT_EQ(ds.fieldByName("ID_Produto")->dataType(), FieldType::AutoInc);
    EXPECT_TRUE(ds.fieldByName("ID_Produto")->isKey());
    EXPECT_EQ(ds.fieldByName("Descricao")->size(), 40);
    EXPECT_EQ(ds.fieldByName("Preco")->asDecimal(), Decimal::fromString(u"10.5"));
}

TEST_F(DataSetOnServer, Apply_InsertsEditsAndDeletesReachTheDatabase)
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
    // The batch holds a single update, that of A1, so the first match is the right one.
    const auto update = std::find_if(req.delta.begin(), req.delta.end(),
                                     [](const DeltaRow &d) { return d.action == DeltaAction::Update; });
    ASSERT_NE(update, req.delta.end());
    ASSERT_EQ(update->values.size(), 1u);
    EXPECT_EQ(update->values[0].first, "Preco");
    // Four original values, one for each column of the table, although only the price is sent as
    // changed.
    EXPECT_EQ(update->original.size(), 4u);
}

// One bad row holds back the whole batch: the other three changes are valid, yet none is written
// and all four stay in the log for another attempt.
TEST_F(DataSetOnServer, Apply_RefusedRowKeepsTheWholeLogAndWritesNothing)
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
    // The refused row is still a pending insert. It is looked up by description because two
    // records carry the code A3 at this point.
    EXPECT_EQ(ds.updateStatus(), UpdateStatus::Inserted);
    ds.edit();
    ds.fieldByName("Codigo")->setAsString("B2");
    EXPECT_EQ(ds.applyUpdates(0), 0) << reconcileTexts.back().toStdString(); // posts the edit first
    EXPECT_EQ(rows(), "A1=11.75 A3=30.25 B1=1.1 B2=2.2");
    EXPECT_EQ(ds.changeCount(), 0);
}

TEST_F(DataSetOnServer, CancelUpdates_LeavesTheDatabaseAsItWas)
{
    makeChanges("B2");
    ds.cancelUpdates();
    // Nothing is left to send, so the apply reports no error. Both inserts are gone and A2 is
    // back, which gives three records again.
    EXPECT_EQ(ds.applyUpdates(0), 0);
    EXPECT_EQ(rows(), "A1=10.5 A2=20 A3=30.25");
    EXPECT_EQ(ds.recordCount(), 3);
}

TEST_F(DataSetOnServer, Refresh_ReadsAgainAndKeepsTheRecord)
{
    ds.locate("Codigo", Value("A2"));
    run("UPDATE TST_Produto SET Descricao = 'Bobina fina' WHERE Codigo = 'A2'");
    ds.refresh();
    EXPECT_EQ(ds.fieldByName("Codigo")->asString(), "A2");
    EXPECT_EQ(ds.fieldByName("Descricao")->asString(), "Bobina fina");
    ds.edit();
    ds.fieldByName("Descricao")->setAsString("x");
    ds.post();
    // The posted edit has not been applied, and refresh() throws while such a change is pending.
    EXPECT_THROW(ds.refresh(), DataSetError);
}

TEST_F(DataSetOnServer, RefreshRecord_ReadsTheCurrentRecordAgain)
{
    ds.locate("Codigo", Value("A3"));
    run("UPDATE TST_Produto SET Preco = 99.99 WHERE Codigo = 'A3'");
    ds.refreshRecord();
    // The field's text uses the decimal comma, whereas rows() shows the server's point. Reading
    // the record again does not count as a change.
    EXPECT_EQ(ds.fieldByName("Preco")->asString(), "99,99");
    EXPECT_EQ(ds.changeCount(), 0);
}

TEST_F(DataSetOnServer, Delete_OfARowChangedSinceItWasRead_IsRefused_AfterItsOwnChangesItGoes)
{
    // Another workstation renames the product the dataset read.
    run("UPDATE TST_Produto SET Descricao = 'Bobina larga' WHERE Codigo = 'A2'");
    // The dataset still holds 'Bobina' where the table now says 'Bobina larga', so the delete no
    // longer matches the stored row and is refused.
    ds.locate("Codigo", Value("A2"));
    ds.deleteRecord();
    EXPECT_EQ(ds.applyUpdates(0), 1);
    ASSERT_EQ(reconcileTexts.size(), 1u);
    EXPECT_EQ(reconcileTexts[0], "Registro alterado ou excluído por outro usuário.");
    EXPECT_EQ(rows(), "A1=10.5 A2=20 A3=30.25");
    // Takes the refused delete out of the log; otherwise it would be sent again with the changes
    // to A3.
    ds.cancelUpdates();

    // What the dataset itself wrote (blanks the column drops, a price rounded to its places) is
    // what it compares later in the same window: its own changes never make its delete stale.
    ds.locate("Codigo", Value("A3"));
    ds.edit();
    ds.fieldByName("Descricao")->setAsString("Tubo grosso   ");
    ds.fieldByName("Preco")->setAsString("30,257");
    ds.post();
    // The table now holds 'Tubo grosso' without the blanks and 30.26 for the typed 30,257. The
    // delete that follows must compare with these values, not with the typed ones.
    ASSERT_EQ(ds.applyUpdates(0), 0) << reconcileTexts.back().toStdString();
    ds.deleteRecord();
    EXPECT_EQ(ds.applyUpdates(0), 0) << reconcileTexts.back().toStdString();
    EXPECT_EQ(rows(), "A1=10.5 A2=20");
    const DeltaRow &sent = server.applies().back().delta.at(0);
    EXPECT_EQ(sent.action, DeltaAction::Delete);
    // All four columns were selected directly, so all four can be compared with the stored row.
    EXPECT_EQ(sent.fromTable, (QStringList{"ID_Produto", "Codigo", "Descricao", "Preco"}));
}

// The dataset shows '(sem descrição)' where the table holds NULL. Comparing the shown text would
// make the row look changed by someone else, so a computed column has to stay out of the
// comparison.
TEST_F(DataSetOnServer, Delete_OfARowReadThroughAnExpression_ComparesOnlyWhatIsStored)
{
    run("UPDATE TST_Produto SET Descricao = NULL WHERE Codigo = 'A1'");
    ClientDataSet shown{"cdsTST_Produto_Lista"};
    shown.bind(&server.connection(), "Geral", "dspTST_Produto");
    shown.setCommandText("Select ID_Produto, Codigo, IsNull(Descricao, '(sem descrição)') As Descricao, Preco From TST_Produto");
    shown.onReconcileError = [this](ClientDataSet &, const ReconcileError &e) { reconcileTexts.push_back(e.message); };
    shown.open();
    EXPECT_FALSE(shown.fieldByName("Descricao")->fromTable());
    ASSERT_TRUE(shown.locate("Codigo", Value("A1")));
    shown.deleteRecord();
    EXPECT_EQ(shown.applyUpdates(0), 0) << reconcileTexts.back().toStdString();
    EXPECT_EQ(rows(), "A2=20 A3=30.25");
}
