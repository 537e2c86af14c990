// Cursor, search, order, filters, master-detail, aggregates and clones.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

// ID, Nome, Valor (BCD 18,2), Grupo
void fill(ClientDataSet &ds, const std::vector<std::vector<Value>> &rows)
{
    // Leaves the dataset on its first record. Tests that count changes call mergeChangeLog()
    // afterwards, so that the records appended here are not counted.
    ds.addField("ID", FieldType::Integer);
    ds.addField("Nome", FieldType::String, 30);
    ds.addField("Valor", FieldType::BCD)->setPrecision(18, 2);
    ds.addField("Grupo", FieldType::String, 5);
    ds.createDataSet();
    for (const auto &r : rows)
        ds.appendRecord(r);
    ds.first();
}

// Lists the IDs in cursor order, so sorting, filters and ranges all show in the result. It moves
// the cursor and then puts it back by bookmark, which lets a test call it between two steps.
std::vector<qint64> ids(ClientDataSet &ds)
{
    std::vector<qint64> out;
    const Bookmark keep = ds.bookmark();
    for (ds.first(); !ds.eof(); ds.next())
        out.push_back(ds.fieldByName("ID")->asInteger());
    if (keep != kNoBookmark && ds.bookmarkValid(keep))
        ds.gotoBookmark(keep);
    return out;
}

// The values hold ties on purpose to look at: "beta", 10.00 and 5.50 each occur twice, and "Alfa"
// and "alfa" differ only in case.
const std::vector<std::vector<Value>> kRows = {
    {1, "beta", "10.00", "A"}, {2, "Alfa", "5.50", "B"}, {3, "beta", "5.50", "A"},
    {4, "gama", "20.00", "B"}, {5, "alfa", "10.00", "A"},
};

} // namespace

TEST(DataSetCursor, Navigation_SetsBofAndEofAsTheLoopsExpect)
{
    ClientDataSet ds;
    fill(ds, kRows);
    EXPECT_TRUE(ds.bof());
    EXPECT_FALSE(ds.eof());
    EXPECT_EQ(ds.recNo(), 1);
    // Moving back from the first record leaves the cursor where it is.
    ds.prior();
    EXPECT_TRUE(ds.bof());
    EXPECT_EQ(ds.recNo(), 1);
    ds.last();
    EXPECT_TRUE(ds.eof());
    EXPECT_EQ(ds.recNo(), 5);
    ds.next();
    EXPECT_TRUE(ds.eof());
    // moveBy() returns the distance really covered: -2 from record 5 to 3, but only 2 of the 10
    // asked for next, because record 5 is the last.
    EXPECT_EQ(ds.moveBy(-2), -2);
    EXPECT_EQ(ds.recNo(), 3);
    EXPECT_FALSE(ds.bof() || ds.eof());
    EXPECT_EQ(ds.moveBy(10), 2);
    EXPECT_TRUE(ds.eof());
    EXPECT_EQ(ids(ds), (std::vector<qint64>{1, 2, 3, 4, 5}));
    // Record numbers count from 1; 0 is left for the empty dataset.
    ds.setRecNo(2);
    EXPECT_EQ(ds.fieldByName("ID")->asInteger(), 2);
}

TEST(DataSetCursor, EmptyDataSet_IsBofAndEof)
{
    ClientDataSet ds;
    fill(ds, {});
    EXPECT_TRUE(ds.isEmpty());
    EXPECT_TRUE(ds.bof());
    EXPECT_TRUE(ds.eof());
    EXPECT_EQ(ds.recNo(), 0);
    // With no current record a field reads as null instead of throwing.
    EXPECT_TRUE(ds.fieldByName("ID")->isNull());
}

TEST(DataSetCursor, Locate_WithOptionsAndSeveralFields)
{
    ClientDataSet ds;
    fill(ds, kRows);
    // Case counts by default, so "Alfa" in record 2 is passed over. The next search ignores case
    // and stops there, as it comes before record 5.
    EXPECT_TRUE(ds.locate("Nome", Value("alfa")));
    EXPECT_EQ(ds.fieldByName("ID")->asInteger(), 5);
    EXPECT_TRUE(ds.locate("Nome", Value("ALFA"), LocateCaseInsensitive));
    EXPECT_EQ(ds.fieldByName("ID")->asInteger(), 2);
    EXPECT_TRUE(ds.locate("Nome", Value("ga"), LocatePartialKey));
    EXPECT_EQ(ds.fieldByName("ID")->asInteger(), 4);
    // All keys must match in the same record: 1 is "beta" too but has 10.00. The text "5.5" finds
    // 5.50, as decimals are compared by value.
    EXPECT_TRUE(ds.locate("Nome;Valor", {Value("beta"), Value("5.5")}));
    EXPECT_EQ(ds.fieldByName("ID")->asInteger(), 3);
    // Counts scroll events from here on: the failed search must raise none, the successful one
    // exactly one.
    int scrolls = 0;
    ds.afterScroll = [&](ClientDataSet &) { ++scrolls; };
    EXPECT_FALSE(ds.locate("Nome", Value("delta")));
    EXPECT_EQ(ds.fieldByName("ID")->asInteger(), 3); // not found: the cursor stays
    EXPECT_EQ(scrolls, 0);
    EXPECT_TRUE(ds.locate("ID", Value("4"))); // a text key for a number field
    EXPECT_EQ(scrolls, 1);
}

TEST(DataSetCursor, Lookup_ReadsWithoutMovingTheCursor)
{
    ClientDataSet ds;
    fill(ds, kRows);
    ds.setRecNo(2);
    EXPECT_EQ(ds.lookup("ID", Value(4), "Nome"), Value("gama"));
    // A key that is not found gives a null value, not an error.
    EXPECT_TRUE(ds.lookup("ID", Value(99), "Nome").isNull());
    EXPECT_EQ(ds.recNo(), 2);
}

// A bookmark names the record, not its position. Record 4 is fourth before sorting and last by
// name; a remembered position would lead to ID 3 instead. Once the record is deleted the bookmark
// is invalid, and using it throws.
TEST(DataSetCursor, Bookmarks_SurviveSorting)
{
    ClientDataSet ds;
    fill(ds, kRows);
    ds.setRecNo(4);
    const Bookmark b = ds.bookmark();
    ds.setIndexFieldNames("Nome");
    ds.first();
    ds.gotoBookmark(b);
    EXPECT_EQ(ds.fieldByName("ID")->asInteger(), 4);
    ds.deleteRecord();
    EXPECT_FALSE(ds.bookmarkValid(b));
    EXPECT_THROW(ds.gotoBookmark(b), DataSetError);
}

TEST(DataSetCursor, SortByTextThenDecimal_KeepsEqualKeysInTheirPreviousOrder)
{
    ClientDataSet ds;
    fill(ds, kRows);
    ds.setIndexFieldNames("Nome");
    EXPECT_EQ(ids(ds), (std::vector<qint64>{2, 5, 1, 3, 4})); // "Alfa" < "alfa" < "beta"
    ds.setIndexFieldNames("Valor");
    // 5.50: 2 before 3 (their order by name); 10.00: 5 before 1.
    EXPECT_EQ(ids(ds), (std::vector<qint64>{2, 3, 5, 1, 4}));
    // DESC applies to the field it follows, and ID still ascends within equal values: 20.00 is 4,
    // 10.00 is 1 then 5, 5.50 is 2 then 3.
    ds.setIndexFieldNames("Valor DESC;ID");
    EXPECT_EQ(ids(ds), (std::vector<qint64>{4, 1, 5, 2, 3}));
    // "Alfa" and "alfa" are now equal keys, so ID decides between them.
    ds.setIndexCaseInsensitive(true);
    ds.setIndexFieldNames("Nome;ID");
    EXPECT_EQ(ids(ds), (std::vector<qint64>{2, 5, 1, 3, 4}));
}

// The record is appended at the end, but post() sorts it in by its key 0. The cursor goes with it,
// hence record number 1.
TEST(DataSetCursor, PostedRecord_MovesToItsPlaceInTheIndex)
{
    ClientDataSet ds;
    fill(ds, kRows);
    ds.setIndexFieldNames("ID");
    ds.append();
    ds.fieldByName("ID")->setAsInteger(0);
    ds.post();
    EXPECT_EQ(ds.recNo(), 1);
    EXPECT_EQ(ids(ds).front(), 0);
}

TEST(DataSetCursor, CalculatedIndexField_IsRefusedAndTheOrderStays)
{
    ClientDataSet ds;
    ds.addField("ID", FieldType::Integer);
    ds.addCalculatedField("Dobro", FieldType::Integer);
    // Computes Dobro from ID for the record at hand; the value is not stored by the caller.
    ds.onCalcFields = [](ClientDataSet &d) {
        d.fieldByName("Dobro")->setAsInteger(d.fieldByName("ID")->asInteger() * 2);
    };
    ds.createDataSet();
    ds.appendRecord({2});
    ds.appendRecord({1});
    ds.setIndexFieldNames("ID");
    // The refusal must leave the former index in force, in its name as well as in the order of the
    // records.
    EXPECT_THROW(ds.setIndexFieldNames("Dobro"), DataSetError);
    EXPECT_EQ(ds.indexFieldNames(), "ID");
    ds.first();
    EXPECT_EQ(ds.fieldByName("ID")->asInteger(), 1);
    EXPECT_EQ(ds.fieldByName("Dobro")->asInteger(), 2);
}

// A filter text and the IDs it must keep, in record order.
struct FilterCase {
    const char *expression;
    std::vector<qint64> ids;
};

class FilterExpressions : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterExpressions, KeepsTheMatchingRecords)
{
    ClientDataSet ds;
    fill(ds, kRows);
    // A sixth record with null Nome and Valor, so that the cases also show how nulls behave.
    ds.appendRecord({6, Value(), Value(), "C"});
    ds.setFilter(GetParam().expression);
    ds.setFiltered(true);
    EXPECT_EQ(ids(ds), GetParam().ids);
}

// Record 6 appears where only Grupo or ID is tested, and for "is null", but not for "Valor > 5.5",
// as a comparison with null is false. That case also drops 5.50, which equals 5.5. 'be*' is a
// prefix search. The last case matches nothing; its point is that brackets and the doubled quote
// are accepted.
INSTANTIATE_TEST_SUITE_P(
    Language, FilterExpressions,
    ::testing::Values(FilterCase{"Grupo = 'A'", {1, 3, 5}},
                      FilterCase{"Grupo <> 'A'", {2, 4, 6}},
                      FilterCase{"Valor > 5.5", {1, 4, 5}},
                      FilterCase{"Valor <= 10 and Grupo = 'B'", {2}},
                      FilterCase{"Grupo = 'C' or ID < 2", {1, 6}},
                      FilterCase{"Nome like '%lf%'", {2, 5}},
                      FilterCase{"Nome is null", {6}},
                      FilterCase{"not (Grupo = 'A') and Nome is not null", {2, 4}},
                      FilterCase{"Nome = 'be*'", {1, 3}},
                      FilterCase{"[Nome] = 'O''Brien'", {}}));

TEST(DataSetCursor, FilterOptionsAndEvent_Combine)
{
    ClientDataSet ds;
    fill(ds, kRows);
    ds.setFilter("Nome = 'ALFA'");
    ds.setFilterOptions(FilterCaseInsensitive);
    ds.setFiltered(true);
    EXPECT_EQ(ids(ds), (std::vector<qint64>{2, 5}));
    // Text and event must both agree: the filter keeps 2 and 5, and of these only 5 is in group A.
    ds.onFilterRecord = [](ClientDataSet &d) { return d.fieldByName("Grupo")->asString() == "A"; };
    // Switching the filter off and on runs the records through the handler that was just assigned.
    ds.setFiltered(false);
    ds.setFiltered(true);
    EXPECT_EQ(ids(ds), (std::vector<qint64>{5}));
    // The first text breaks off where a value is due, the second names an unknown field. Both are
    // refused by setFilter() itself, and the filter in force stays.
    EXPECT_THROW(ds.setFilter("Nome = "), DataSetError);
    EXPECT_THROW(ds.setFilter("Nada = 1"), DataSetError);
    EXPECT_EQ(ds.filter(), "Nome = 'ALFA'");
}

TEST(DataSetCursor, Range_KeepsKeysBetweenBothEnds)
{
    ClientDataSet ds;
    fill(ds, kRows);
    ds.setIndexFieldNames("Valor");
    // Both ends belong to the range: the 5.50 and 10.00 records stay and only 20.00 falls out.
    // Records with equal values keep their earlier order.
    ds.setRange({Value("5.5")}, {Value("10")});
    EXPECT_EQ(ids(ds), (std::vector<qint64>{2, 3, 1, 5}));
    ds.cancelRange();
    EXPECT_EQ(ds.recordCount(), 5);
}

TEST(DataSetCursor, MasterDetail_ShowsTheMastersRowsAndFollowsItsScroll)
{
    ClientDataSet pedidos("cdsPedido");
    pedidos.addField("ID_Pedido", FieldType::Integer);
    pedidos.createDataSet();
    pedidos.appendRecord({10});
    pedidos.appendRecord({20});
    pedidos.first();
    DataSource dsPedido(&pedidos);

    ClientDataSet itens("cdsItem");
    itens.addField("ID_Pedido", FieldType::Integer);
    itens.addField("Item", FieldType::Integer);
    itens.createDataSet();
    itens.appendRecord({10, 1});
    itens.appendRecord({20, 1});
    itens.appendRecord({10, 2});
    // The link field leads the index, followed by the field that orders the items of one master.
    itens.setIndexFieldNames("ID_Pedido;Item");
    itens.setMasterSource(&dsPedido);
    itens.setMasterFields("ID_Pedido");
    // The master stands on 10, which owns two of the three items.
    EXPECT_EQ(itens.recordCount(), 2);
    // Only the master moves; the detail follows without a call of its own.
    pedidos.next();
    EXPECT_EQ(itens.recordCount(), 1);
    EXPECT_EQ(itens.fieldByName("ID_Pedido")->asInteger(), 20);
    itens.append(); // a new item takes the master's key
    EXPECT_EQ(itens.fieldByName("ID_Pedido")->asInteger(), 20);
    itens.fieldByName("Item")->setAsInteger(2);
    itens.post();
    // Shows where the new item went: 10 still has two items, while 20 has gone from one to two.
    pedidos.first();
    EXPECT_EQ(itens.recordCount(), 2);
    pedidos.next();
    EXPECT_EQ(itens.recordCount(), 2);
}

// 0.1 has no exact binary form, so summing it as a float would gather rounding errors; ten
// thousand times 0.10 in decimals gives exactly 1000.
TEST(DataSetCursor, DecimalSumOfTenThousandDimes_IsExact)
{
    ClientDataSet ds;
    ds.addField("Valor", FieldType::BCD)->setPrecision(18, 2);
    ds.addField("Taxa", FieldType::Float);
    ds.createDataSet();
    ds.disableControls();
    for (int i = 0; i < 10000; ++i)
        ds.appendRecord({"0.10", 0.1});
    ds.enableControls();
    // Aggregates added after the records were appended still cover all of them.
    AggregateField *total = ds.addAggregate("Total", "Sum(Valor)");
    // In the pattern the comma groups and the point marks the decimals; the output has them the
    // other way round, as "1.000,00".
    total->setDisplayFormat("#,##0.00");
    EXPECT_EQ(total->asDecimal(), Decimal::fromString(u"1000.00"));
    EXPECT_EQ(total->asString(), "1.000,00");
    EXPECT_EQ(total->value(), Value("1000"));
    EXPECT_EQ(ds.addAggregate("N", "Count(*)")->asInteger(), 10000);
    EXPECT_EQ(ds.addAggregate("Media", "Avg(Valor)")->asDecimal(), Decimal::fromString(u"0.1"));
}

TEST(DataSetCursor, Aggregates_MinMaxAndGroups)
{
    ClientDataSet ds;
    fill(ds, kRows);
    EXPECT_EQ(ds.addAggregate("Menor", "Min(Valor)")->asDecimal(), Decimal::fromString(u"5.5"));
    EXPECT_EQ(ds.addAggregate("Maior", "Max(Valor)")->asDecimal(), Decimal::fromString(u"20"));
    ds.setIndexFieldNames("Grupo");
    // The last argument groups by the first index field, so the value depends on the current
    // record. Group A is 10 + 5.50 + 10 and group B 5.50 + 20, both 25.5.
    AggregateField *porGrupo = ds.addAggregate("PorGrupo", "Sum(Valor)", 1);
    ds.locate("ID", Value(4));
    EXPECT_EQ(porGrupo->asDecimal(), Decimal::fromString(u"25.5"));
    ds.locate("ID", Value(1));
    EXPECT_EQ(porGrupo->asDecimal(), Decimal::fromString(u"25.5"));
    // Aggregates follow the filter: without record 1 the sum is 5.50 + 5.50 + 20 + 10 = 41, while
    // the maximum is still 20.
    ds.setFilter("ID > 1");
    ds.setFiltered(true);
    EXPECT_EQ(ds.aggregateByName("Maior")->asDecimal(), Decimal::fromString(u"20"));
    EXPECT_EQ(ds.addAggregate("Soma", "Sum(Valor)")->asDecimal(), Decimal::fromString(u"41"));
    EXPECT_THROW(ds.aggregateByName("Nada"), DataSetError);
}

TEST(DataSetCursor, Clone_KeepsItsOwnCursorAndSharesTheRecords)
{
    ClientDataSet ds;
    fill(ds, kRows);
    ds.mergeChangeLog();
    ClientDataSet clone;
    clone.cloneCursor(ds);
    clone.setRecNo(3);
    // Moving one cursor must not move the other.
    ds.last();
    EXPECT_EQ(clone.recNo(), 3);
    EXPECT_EQ(clone.fieldByName("ID")->asInteger(), 3);
    clone.setIndexFieldNames("Nome");
    EXPECT_EQ(ids(ds), (std::vector<qint64>{1, 2, 3, 4, 5})); // own order
    ds.first();
    ds.edit();
    ds.fieldByName("Nome")->setAsString("zeta");
    ds.post();
    // The edit made through ds is seen by the clone, whose own order by Nome must also move the
    // record, since "zeta" now sorts last.
    clone.locate("ID", Value(1));
    EXPECT_EQ(clone.fieldByName("Nome")->asString(), "zeta");
    EXPECT_EQ(ids(clone).back(), 1); // moved to the end of the clone's order
    clone.locate("ID", Value(2));
    clone.deleteRecord();
    // The deletion through the clone is gone from ds as well. The change log is shared too: one
    // edit made by ds and one deletion by the clone make 2.
    EXPECT_EQ(ds.recordCount(), 4);
    EXPECT_EQ(ds.changeCount(), 2);
}

TEST(DataSetCursor, CancelUpdates_DiscardsEveryChangeMadeByCode)
{
    ClientDataSet ds;
    fill(ds, kRows);
    ds.mergeChangeLog();
    ds.edit();
    ds.fieldByName("Nome")->setAsString("mudado");
    ds.post();
    ds.append();
    ds.fieldByName("ID")->setAsInteger(9);
    ds.post();
    ds.locate("ID", Value(3));
    ds.deleteRecord();
    // One edit, one insert and one deletion.
    EXPECT_EQ(ds.changeCount(), 3);
    // An edit left open on purpose: cancelUpdates() has to drop it together with the posted
    // changes and return to browsing.
    ds.edit();
    ds.fieldByName("Nome")->setAsString("em edição");
    ds.cancelUpdates();
    EXPECT_EQ(ds.state(), DataSetState::Browse);
    EXPECT_EQ(ds.changeCount(), 0);
    // Record 3 is back in its old place and the inserted 9 is gone.
    EXPECT_EQ(ids(ds), (std::vector<qint64>{1, 2, 3, 4, 5}));
    ds.first();
    EXPECT_EQ(ds.fieldByName("Nome")->asString(), "beta");
}

TEST(DataSetCursor, RevertRecord_UndoesOnlyTheCurrentRecord)
{
    ClientDataSet ds;
    fill(ds, kRows);
    ds.mergeChangeLog();
    ds.edit();
    ds.fieldByName("Nome")->setAsString("um");
    ds.post();
    ds.next();
    ds.edit();
    ds.fieldByName("Nome")->setAsString("dois");
    ds.post();
    // The cursor is on record 2, so "dois" is undone and its log entry dropped, while "um" in
    // record 1 remains as the one change.
    ds.revertRecord();
    EXPECT_EQ(ds.fieldByName("Nome")->asString(), "Alfa");
    EXPECT_EQ(ds.changeCount(), 1);
    ds.first();
    EXPECT_EQ(ds.fieldByName("Nome")->asString(), "um");
}

TEST(DataSetCursor, EmptyAndCopy_MemoryDataSets)
{
    ClientDataSet ds;
    fill(ds, kRows);
    ds.setFilter("Grupo = 'A'");
    ds.setFiltered(true);
    ClientDataSet copy;
    // The copy starts with an empty change log, as the copied records do not count as inserts.
    copy.copyDataFrom(ds); // every record, not only the filtered ones
    EXPECT_EQ(copy.recordCount(), 5);
    EXPECT_EQ(copy.changeCount(), 0);
    copy.locate("ID", Value(4));
    EXPECT_EQ(copy.fieldByName("Valor")->asDecimal(), Decimal(20));
    ClientDataSet one;
    one.addField("Nome", FieldType::String, 30);
    one.addField("Outro", FieldType::Integer);
    one.createDataSet();
    one.append();
    // Takes the values from the current record of copy, ID 4, by field name. Outro has no
    // counterpart there, which must not be an error.
    one.copyFieldsFrom(copy);
    one.post();
    EXPECT_EQ(one.fieldByName("Nome")->asString(), "gama");
    // Removes the records and their change log together, so nothing is left to apply.
    ds.emptyDataSet();
    EXPECT_TRUE(ds.isEmpty());
    EXPECT_EQ(ds.changeCount(), 0);
}
