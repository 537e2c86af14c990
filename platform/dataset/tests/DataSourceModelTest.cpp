// Data source notifications and the grid model over a dataset.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSetTableModel.h"
#include "platform/dataset/DataSource.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

using namespace vx;

namespace {

// Checks what a dataset tells its data source, links and grid model when it moves, is edited,
// closes or is destroyed. The tests share the two-record dataset built here, with the cursor on ID
// 1, and watch it through a link that writes down its notifications, through the source's
// callbacks or through the cells and signals of the model. Several clear or note earlier
// notifications first, so that just the step under test is judged. The destruction test builds its
// own objects on the heap, because it has to choose which one dies first.
void fill(ClientDataSet &ds)
{
    ds.addField("ID", FieldType::Integer);
    ds.addField("Nome", FieldType::String, 30)->setDisplayLabel("Nome do produto");
    ds.addField("Valor", FieldType::BCD)->setDisplayFormat("#,##0.00");
    ds.createDataSet();
    ds.appendRecord({1, "Chapa", "1234.5"});
    ds.appendRecord({2, "Bobina", "7"});
    ds.first();
}

// Turns the notifications of a link into one list of short words, so a test can compare their
// order across different callbacks.
struct RecordingLink : DataLink {
    std::vector<std::string> events;
    void activeChanged() override { events.push_back("active"); }
    void dataSetChanged() override { events.push_back("changed"); }
    void dataSetScrolled() override { events.push_back("scrolled"); }
    void recordChanged(Field *f) override
    {
        // A null field means the record as a whole and is written as "*"; otherwise the field's
        // name follows the colon.
        events.push_back("record:" + (f ? f->fieldName().toStdString() : std::string("*")));
    }
    void editingChanged() override { events.push_back("editing"); }
    void updateData() override { events.push_back("update"); }
};

} // namespace

TEST(DataSource, Notifications_ReachLinksAndCallbacksInOrder)
{
    ClientDataSet ds;
    fill(ds);
    DataSource src(&ds);
    RecordingLink link;
    link.setDataSource(&src);
    std::vector<std::string> dataChanges;
    int stateChanges = 0;
    src.onDataChange = [&](Field *f) { dataChanges.push_back(f ? f->fieldName().toStdString() : "*"); };
    src.onStateChange = [&] { ++stateChanges; };
    // Drops whatever attaching the link produced, so the list starts with next().
    link.events.clear();

    ds.next();
    ds.edit();
    ds.fieldByName("Nome")->setAsString("Tubo");
    ds.post();
    // "update" comes ahead of the scroll and of each state change, giving controls the chance to
    // hand over pending text. The two "editing" entries match the two state changes counted below,
    // one for edit() and one for post(). The four data changes line up with "scrolled",
    // "record:*", "record:Nome" and "changed".
    EXPECT_EQ(link.events, (std::vector<std::string>{"update", "scrolled", "update", "editing",
                                                     "record:*", "record:Nome", "update",
                                                     "editing", "changed"}));
    EXPECT_EQ(dataChanges, (std::vector<std::string>{"*", "*", "Nome", "*"}));
    EXPECT_EQ(stateChanges, 2);
    ds.close();
    EXPECT_EQ(link.events.back(), "changed");
    // Closing ends with "active" followed by "changed", so a link learns that the data is gone
    // before it is asked to redraw.
    EXPECT_EQ(link.events[link.events.size() - 2], "active");
    EXPECT_FALSE(link.active());
}

TEST(DataSource, AutoEdit_DecidesWhetherControlsMayStartAnEdit)
{
    ClientDataSet ds;
    fill(ds);
    DataSource src(&ds);
    src.setAutoEdit(false);
    // With automatic editing off the request is ignored without an exception, and the dataset
    // stays in Browse.
    src.edit();
    EXPECT_EQ(src.state(), DataSetState::Browse);
    src.setAutoEdit(true);
    src.edit();
    EXPECT_EQ(src.state(), DataSetState::Edit);
}

// Fifty appends and a first() are silent while controls are disabled, then enableControls()
// reports them as a single change. The IDs run from 10 to 59, clear of the 1 and 2 already there.
TEST(DataSource, DisabledControls_HearOneChangeAtTheEnd)
{
    ClientDataSet ds;
    fill(ds);
    DataSource src(&ds);
    int changes = 0;
    src.onDataChange = [&](Field *) { ++changes; };
    ds.disableControls();
    for (int i = 0; i < 50; ++i)
        ds.appendRecord({i + 10, "x", "1"});
    ds.first();
    EXPECT_EQ(changes, 0);
    ds.enableControls();
    EXPECT_EQ(changes, 1);
}

TEST(DataSource, DestroyedDataSet_LeavesTheSourceEmpty)
{
    // Declared outside the inner block so that it outlives the dataset, whose destructor must
    // clear the pointer held by the source.
    DataSource src;
    {
        ClientDataSet ds;
        fill(ds);
        src.setDataSet(&ds);
        EXPECT_EQ(src.state(), DataSetState::Browse);
    }
    EXPECT_EQ(src.dataSet(), nullptr);
    EXPECT_EQ(src.state(), DataSetState::Inactive);
}

// Whichever goes first, nothing is left holding a field of a freed dataset: the links hear it
// while the fields still exist and the model shows no field of it afterwards.
TEST(DataSource, DataSetOrSourceGoingFirst_DetachesModelsLinksMastersAndLookups)
{
    // Both orders of destruction run through the same setup and mostly the same checks; the trace
    // tells which round failed.
    for (const bool sourceFirst : {false, true}) {
        SCOPED_TRACE(sourceFirst ? "source goes first" : "dataset goes first");
        // Held by pointer so that reset() can destroy it at a chosen moment while the model, link
        // and detail dataset still exist.
        auto ds = std::make_unique<ClientDataSet>();
        auto names = std::make_unique<ClientDataSet>();
        names->addField("ID", FieldType::Integer);
        names->addField("Grupo", FieldType::String, 10);
        names->createDataSet();
        names->appendRecord({1, "Chapas"});
        ds->addField("ID", FieldType::Integer);
        ds->addField("Nome", FieldType::String, 30)->setDisplayLabel("Nome do produto");
        // The ID of this dataset is searched in the ID of names, and Grupo is the result: record 1
        // finds "Chapas", which the model shows in column 2.
        ds->addLookupField("NomeGrupo", FieldType::String, 10, "ID", names.get(), "ID", "Grupo");
        ds->createDataSet();
        ds->appendRecord({1, "Chapa"});
        auto src = std::make_unique<DataSource>(ds.get());
        DataSetTableModel model(src.get());
        RecordingLink link;
        link.setDataSource(src.get());
        ClientDataSet detail;
        detail.addField("ID", FieldType::Integer);
        detail.createDataSet();
        detail.setMasterSource(src.get());
        detail.setMasterFields("ID");
        ASSERT_EQ(model.columnCount(), 3);
        EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nome do produto"));
        EXPECT_EQ(model.index(0, 2).data().toString(), QStringLiteral("Chapas"));

        // The lookup dataset goes first: the lookup field reads null, never the freed rows.
        Field *lookup = ds->fieldByName("NomeGrupo");
        // The lookup field belongs to ds, so the pointer taken above stays valid after names is
        // destroyed.
        names.reset();
        EXPECT_EQ(lookup->lookupDataSet(), nullptr);
        EXPECT_TRUE(ds->lookup("ID", 1, "NomeGrupo").isNull());

        // From here the list holds just what the destruction itself causes.
        link.events.clear();
        if (sourceFirst)
            src.reset();
        else
            ds.reset();
        // Exactly one "active" and no "changed", unlike close(), which sends both.
        EXPECT_EQ(link.events, std::vector<std::string>{"active"});
        EXPECT_EQ(link.dataSet(), nullptr);
        EXPECT_EQ(model.rowCount(), 0);
        EXPECT_EQ(model.columnCount(), 0);
        EXPECT_EQ(model.fieldAt(0), nullptr);
        // If the source died, those who pointed at it must now hold null; if the dataset died, the
        // source survives and has lost its dataset.
        if (sourceFirst) {
            EXPECT_EQ(model.dataSource(), nullptr);
            EXPECT_EQ(link.dataSource(), nullptr);
            EXPECT_EQ(detail.masterSource(), nullptr);
        } else {
            EXPECT_EQ(src->dataSet(), nullptr);
        }
    }
}

TEST(DataSetTableModel, ShowsRecordsWithColumnDefinitions)
{
    ClientDataSet ds;
    fill(ds);
    DataSource src(&ds);
    DataSetTableModel model(&src);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Nome do produto");
    // The display role applies the field's format, so 1234.5 reads "1.234,50", while the edit role
    // below returns the plain value for an editor.
    EXPECT_EQ(model.data(model.index(0, 2)).toString(), "1.234,50");
    EXPECT_EQ(model.data(model.index(0, 2), Qt::EditRole).toString(), "1234.5");
    // The mask picks out the horizontal flag, since the alignment may also carry a vertical one.
    EXPECT_EQ(model.data(model.index(0, 2), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight,
              Qt::AlignRight);

    // The last member of the ID column is false and hides it, so three definitions give two
    // columns. Column numbers then follow the definitions: column 0 is Nome, not ID.
    model.setColumns({GridColumn{"Nome", "Produto", 120}, GridColumn{"ID", "Cód.", 40, false},
                      GridColumn{"Valor", "Valor"}});
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Produto");
    EXPECT_EQ(model.data(model.index(1, 0)).toString(), "Bobina");
    ds.fieldByName("ID")->setVisible(false); // a hidden field stays out of the automatic columns
    // An empty list returns to the automatic columns: three fields less the hidden ID make 2.
    model.setColumns({});
    EXPECT_EQ(model.columnCount(), 2);
}

TEST(DataSetTableModel, FollowsEditsInsertsSortAndClose)
{
    ClientDataSet ds;
    fill(ds);
    DataSource src(&ds);
    DataSetTableModel model(&src);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    ds.edit();
    ds.fieldByName("Nome")->setAsString("Chapa grossa");
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), "Chapa grossa"); // the edit buffer shows
    // A lower bound, because the test doesn't fix how many signals one edit may cause.
    EXPECT_GE(changed.count(), 1);
    ds.post();
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), "Chapa grossa");

    ds.append();
    // The appended record is a row before it is posted.
    EXPECT_EQ(model.rowCount(), 3);
    ds.fieldByName("ID")->setAsInteger(0);
    ds.fieldByName("Nome")->setAsString("Arame");
    ds.post();
    // Sorting by Nome gives Arame, Bobina, Chapa grossa, so the new record moves to row 0 and the
    // first one to row 2.
    ds.setIndexFieldNames("Nome");
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), "Arame");
    EXPECT_EQ(model.data(model.index(2, 1)).toString(), "Chapa grossa");

    // Writing a cell moves the dataset to that row and starts an edit; ID 2 below proves it is
    // Bobina's record. "Bobina larga" keeps its place between the other two names, so row 1 is
    // still right after the post.
    EXPECT_TRUE(model.setData(model.index(1, 1), "Bobina larga"));
    EXPECT_EQ(ds.state(), DataSetState::Edit);
    EXPECT_EQ(ds.fieldByName("ID")->asInteger(), 2);
    ds.post();
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), "Bobina larga");

    // Earlier steps may have reset the model too, so just the increase caused by close() is
    // tested.
    const int resetsBefore = reset.count();
    ds.close();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_GT(reset.count(), resetsBefore);
}

// A main of its own is needed because the Qt application object must exist while the tests run.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
