// The dataset's state machine: every operation from every state, with the events it fires.

#include "platform/dataset/ClientDataSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vx;

namespace {

// Runs a dataset through a table of start states and operations and compares the refusal, the
// resulting state, the fired events and the record count. prepare() brings a fresh dataset into
// the start state, then a Recorder hooks its callbacks, and the operation runs last, so setup
// events stay out of the comparison. Separate tests below cover what the table cannot express:
// handlers that throw, values kept or restored, and the place of an inserted record. They reuse
// prepare(), so its two records, 1 "um" and 2 "dois", are the basis of the expected numbers.
enum class Start { Inactive, Browse, BrowseEmpty, EditModified, EditUnmodified, InsertFilled, InsertEmpty };

// Collects event names in firing order. The installed handlers keep a pointer to this object, so
// it must stay at the same address and outlive any operation run on the dataset.
struct Recorder {
    std::vector<std::string> events;

    void attach(ClientDataSet &ds)
    {
        // Builds one handler per event. The name is kept as a bare pointer, which works because
        // the callers pass string literals, and those live as long as the program.
        auto on = [this](const char *name) {
            return [this, name](ClientDataSet &) { events.push_back(name); };
        };
        ds.beforeOpen = on("beforeOpen");
        ds.afterOpen = on("afterOpen");
        ds.beforeClose = on("beforeClose");
        ds.afterClose = on("afterClose");
        ds.beforeInsert = on("beforeInsert");
        ds.afterInsert = on("afterInsert");
        ds.onNewRecord = on("onNewRecord");
        ds.beforeEdit = on("beforeEdit");
        ds.afterEdit = on("afterEdit");
        ds.beforePost = on("beforePost");
        ds.afterPost = on("afterPost");
        ds.beforeCancel = on("beforeCancel");
        ds.afterCancel = on("afterCancel");
        ds.beforeDelete = on("beforeDelete");
        ds.afterDelete = on("afterDelete");
        ds.beforeScroll = on("beforeScroll");
        ds.afterScroll = on("afterScroll");
    }
};

void declare(ClientDataSet &ds)
{
    // ID must be filled before a post: Insert_PostRequiredEmpty leaves it empty and is refused,
    // while InsertFilled sets it to 3 so that its post goes through.
    ds.addField("ID", FieldType::Integer, 0, true);
    ds.addField("Nome", FieldType::String, 20);
}

// Expects a dataset without fields and leaves it in the requested state. Inactive stops after the
// declaration, BrowseEmpty after creating the empty dataset; the other starts get two records
// first.
void prepare(ClientDataSet &ds, Start start)
{
    declare(ds);
    if (start == Start::Inactive)
        return;
    ds.createDataSet();
    if (start != Start::BrowseEmpty) {
        ds.appendRecord({1, "um"});
        ds.appendRecord({2, "dois"});
        // Puts the cursor on ID 1, so next() has a record to move to and the tests that read Nome
        // find "um".
        ds.first();
    }
    switch (start) {
    case Start::EditModified:
        ds.edit();
        // This write is what separates EditModified from EditUnmodified: moving away then posts
        // the edit instead of cancelling it.
        ds.fieldByName("Nome")->setAsString("alterado");
        break;
    case Start::EditUnmodified:
        ds.edit();
        break;
    case Start::InsertFilled:
        ds.insert();
        ds.fieldByName("ID")->setAsInteger(3);
        break;
    case Start::InsertEmpty:
        ds.insert();
        break;
    default:
        break;
    }
}

// One row of the table: where to start, what to do, and what must be seen afterwards.
struct Case {
    const char *name;
    Start start;
    void (*op)(ClientDataSet &);
    // True when the operation must throw DataSetError. A refused operation may still have fired
    // events: the post with an empty ID gets as far as beforePost.
    bool refused;
    DataSetState after;
    // The full sequence in order; an extra, missing or swapped event fails the case.
    std::vector<std::string> events;
    // Counts a record still being inserted, so an insert on two records gives 3 before any post. A
    // closed dataset counts 0.
    int recordsAfter;
};

// These wrappers give the member calls the single signature that Case::op can point to.
void opInsert(ClientDataSet &ds) { ds.insert(); }
void opAppend(ClientDataSet &ds) { ds.append(); }
void opEdit(ClientDataSet &ds) { ds.edit(); }
void opPost(ClientDataSet &ds) { ds.post(); }
void opCancel(ClientDataSet &ds) { ds.cancel(); }
void opDelete(ClientDataSet &ds) { ds.deleteRecord(); }
void opNext(ClientDataSet &ds) { ds.next(); }
void opOpen(ClientDataSet &ds) { ds.open(); }
void opClose(ClientDataSet &ds) { ds.close(); }

// Must be defined above kCases, which copies these vectors: objects of one source file are
// initialised in the order of their definitions.
const std::vector<std::string> kInsertEvents{"beforeInsert", "beforeScroll", "onNewRecord",
                                             "afterInsert", "afterScroll"};
const std::vector<std::string> kDeleteEvents{"beforeDelete", "beforeScroll", "afterDelete",
                                             "afterScroll"};

// Takes the first list by value, so appending leaves the caller's list alone. Two post events
// joined with the five insert events give the seven of EditModified_Insert_PostsFirst.
std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A pending record is settled before the cursor moves: modified, it is posted; unmodified, it is
// cancelled; the scroll events follow. Deleting during an edit fires just the delete events and
// takes the count from 2 to 1, while deleting during an insert is a cancel and takes it from 3
// back to 2. Editing an empty dataset turns into an insert, 0 to 1. Cancelling with nothing
// pending is accepted and fires nothing, even when inactive, whereas post in Browse is refused.
const Case kCases[] = {
    {"Browse_Insert", Start::Browse, opInsert, false, DataSetState::Insert, kInsertEvents, 3},
    {"Browse_Append", Start::Browse, opAppend, false, DataSetState::Insert, kInsertEvents, 3},
    {"Browse_Edit", Start::Browse, opEdit, false, DataSetState::Edit, {"beforeEdit", "afterEdit"}, 2},
    {"Browse_Post", Start::Browse, opPost, true, DataSetState::Browse, {}, 2},
    {"Browse_Cancel", Start::Browse, opCancel, false, DataSetState::Browse, {}, 2},
    {"Browse_Delete", Start::Browse, opDelete, false, DataSetState::Browse, kDeleteEvents, 1},
    {"Browse_Next", Start::Browse, opNext, false, DataSetState::Browse, {"beforeScroll", "afterScroll"}, 2},
    {"Browse_Close", Start::Browse, opClose, false, DataSetState::Inactive, {"beforeClose", "afterClose"}, 0},
    {"Empty_Edit_Inserts", Start::BrowseEmpty, opEdit, false, DataSetState::Insert, kInsertEvents, 1},
    {"Empty_Delete", Start::BrowseEmpty, opDelete, true, DataSetState::Browse, {}, 0},
    {"Edit_Post", Start::EditModified, opPost, false, DataSetState::Browse, {"beforePost", "afterPost"}, 2},
    {"Edit_Cancel", Start::EditModified, opCancel, false, DataSetState::Browse, {"beforeCancel", "afterCancel"}, 2},
    {"Edit_Edit", Start::EditModified, opEdit, false, DataSetState::Edit, {}, 2},
    {"EditModified_Next_Posts", Start::EditModified, opNext, false, DataSetState::Browse,
     {"beforePost", "afterPost", "beforeScroll", "afterScroll"}, 2},
    {"EditUnmodified_Next_Cancels", Start::EditUnmodified, opNext, false, DataSetState::Browse,
     {"beforeCancel", "afterCancel", "beforeScroll", "afterScroll"}, 2},
    {"EditModified_Insert_PostsFirst", Start::EditModified, opInsert, false, DataSetState::Insert,
     join({"beforePost", "afterPost"}, kInsertEvents), 3},
    {"Edit_Delete", Start::EditModified, opDelete, false, DataSetState::Browse, kDeleteEvents, 1},
    {"Insert_Post", Start::InsertFilled, opPost, false, DataSetState::Browse, {"beforePost", "afterPost"}, 3},
    {"Insert_Cancel", Start::InsertFilled, opCancel, false, DataSetState::Browse,
     {"beforeCancel", "afterCancel"}, 2},
    {"Insert_Delete_Cancels", Start::InsertFilled, opDelete, false, DataSetState::Browse,
     {"beforeCancel", "afterCancel"}, 2},
    {"Insert_PostRequiredEmpty", Start::InsertEmpty, opPost, true, DataSetState::Insert, {"beforePost"}, 3},
    {"InsertUnmodified_Next_Cancels", Start::InsertEmpty, opNext, false, DataSetState::Browse,
     {"beforeCancel", "afterCancel", "beforeScroll", "afterScroll"}, 2},
    {"Inactive_Edit", Start::Inactive, opEdit, true, DataSetState::Inactive, {}, 0},
    {"Inactive_Next", Start::Inactive, opNext, true, DataSetState::Inactive, {}, 0},
    {"Inactive_Open", Start::Inactive, opOpen, false, DataSetState::Browse, {"beforeOpen", "afterOpen"}, 0},
    {"Inactive_Cancel", Start::Inactive, opCancel, false, DataSetState::Inactive, {}, 0},
};

class StateMachine : public ::testing::TestWithParam<Case> {};

} // namespace

// The dataset is built anew for each row, so rows don't influence each other and can run in any
// order.
TEST_P(StateMachine, OperationFromState_GivesStateAndEvents)
{
    const Case &c = GetParam();
    ClientDataSet ds("cdsTeste");
    prepare(ds, c.start);
    Recorder rec;
    // Has to come after prepare(); attached earlier, it would also record the events of the
    // inserts and edits that build the start state.
    rec.attach(ds);
    bool threw = false;
    try {
        c.op(ds);
    } catch (const DataSetError &) {
        // Just DataSetError counts as a refusal; an exception of another type leaves the test body
        // and fails the case.
        threw = true;
    }
    EXPECT_EQ(threw, c.refused);
    EXPECT_EQ(ds.state(), c.after);
    EXPECT_EQ(rec.events, c.events);
    EXPECT_EQ(ds.recordCount(), c.recordsAfter);
}

// The row's name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores, or GoogleTest rejects it.
INSTANTIATE_TEST_SUITE_P(AllStates, StateMachine, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

// An exception from beforeInsert reaches the caller of insert(), and the dataset is as before:
// browsing, two records, afterInsert not called.
TEST(DataSetState, AbortInBeforeInsert_StopsSilentlyAndLeavesNoRecord)
{
    ClientDataSet ds;
    prepare(ds, Start::Browse);
    ds.beforeInsert = [](ClientDataSet &) { throw Abort(); };
    bool afterInsertRan = false;
    ds.afterInsert = [&](ClientDataSet &) { afterInsertRan = true; };
    EXPECT_THROW(ds.insert(), Abort);
    EXPECT_EQ(ds.state(), DataSetState::Browse);
    EXPECT_EQ(ds.recordCount(), 2);
    EXPECT_FALSE(afterInsertRan);
}

TEST(DataSetState, ExceptionInBeforePost_KeepsEditingAndTheValues)
{
    ClientDataSet ds;
    prepare(ds, Start::EditModified);
    ds.beforePost = [](ClientDataSet &) { throw std::runtime_error("não pode"); };
    EXPECT_THROW(ds.post(), std::runtime_error);
    EXPECT_EQ(ds.state(), DataSetState::Edit);
    EXPECT_EQ(ds.fieldByName("Nome")->asString(), "alterado");
    // With the handler gone the same edit can be posted, which shows that the failed attempt lost
    // neither the state nor the typed value.
    ds.beforePost = nullptr;
    ds.post();
    EXPECT_EQ(ds.fieldByName("Nome")->asString(), "alterado");
}

// onNewRecord runs when the insert is already under way, after beforeScroll, so a failure there
// has to be undone: back to Browse with 2 records instead of 3.
TEST(DataSetState, ExceptionInOnNewRecord_CancelsTheInsert)
{
    ClientDataSet ds;
    prepare(ds, Start::Browse);
    ds.onNewRecord = [](ClientDataSet &) { throw std::runtime_error("falhou"); };
    EXPECT_THROW(ds.append(), std::runtime_error);
    EXPECT_EQ(ds.state(), DataSetState::Browse);
    EXPECT_EQ(ds.recordCount(), 2);
}

// Defaults filled in by the handler are visible in the new record but leave modified() false, so a
// user who typed nothing can move away without posting it.
TEST(DataSetState, FieldsSetInOnNewRecord_DoNotCountAsModification)
{
    ClientDataSet ds;
    prepare(ds, Start::Browse);
    ds.onNewRecord = [](ClientDataSet &d) { d.fieldByName("Nome")->setAsString("padrão"); };
    ds.append();
    EXPECT_FALSE(ds.modified());
    EXPECT_EQ(ds.fieldByName("Nome")->asString(), "padrão");
    ds.first(); // unmodified: the new record is dropped, not posted
    EXPECT_EQ(ds.recordCount(), 2);
}

TEST(DataSetState, InsertPlacesTheRecordBeforeTheCurrentOne)
{
    ClientDataSet ds;
    prepare(ds, Start::Browse);
    ds.next(); // on "dois"
    ds.insert();
    ds.fieldByName("ID")->setAsInteger(9);
    ds.post();
    // Positions count from 1. Inserting 9 while on ID 2 gives the order 1, 9, 2, which puts the
    // new record at position 2.
    EXPECT_EQ(ds.recNo(), 2);
    ds.first();
    EXPECT_EQ(ds.fieldByName("ID")->asInteger(), 1);
    ds.next();
    EXPECT_EQ(ds.fieldByName("ID")->asInteger(), 9);
    ds.next();
    EXPECT_EQ(ds.fieldByName("ID")->asInteger(), 2);
}

TEST(DataSetState, WritingAFieldWhileBrowsing_IsRefused)
{
    ClientDataSet ds;
    prepare(ds, Start::Browse);
    EXPECT_THROW(ds.fieldByName("Nome")->setAsString("x"), DataSetError);
    EXPECT_EQ(ds.fieldByName("Nome")->asString(), "um");
}

TEST(DataSetState, CancelOfEdit_RestoresTheValues)
{
    ClientDataSet ds;
    prepare(ds, Start::EditModified);
    // Taken while the edit is pending and compared afterwards, so the test doesn't depend on how
    // many changes the setup logged.
    const int logged = ds.changeCount();
    ds.cancel();
    EXPECT_EQ(ds.fieldByName("Nome")->asString(), "um");
    EXPECT_EQ(ds.changeCount(), logged);
}
