// Fields: types read from the server's field list, conversions, texts, events, calculated
// and lookup fields, parameters.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/tests/FakeConnection.h"

#include <gtest/gtest.h>

using namespace vx;
using vx::testing::FakeConnection;

namespace {

// Exercises the fields of a client dataset: how they get their types, convert values, format
// texts, fire events and enforce rules. A canned open reply with fourteen column types goes into a
// fake connection, and a dataset bound to it reads the reply at open; tests that need other
// columns declare their fields and call createDataSet without a connection. Values enter in wire
// form, are read through typed getters, and are written after edit or append has started a change.
// A fixture is built anew inside the test that uses it, so no record state passes between tests.
FieldDef def(const char *name, FieldType type, int size = 0, int precision = 0, int scale = 0)
{
    FieldDef d;
    d.name = name;
    d.type = type;
    d.size = size;
    d.precision = precision;
    d.scale = scale;
    return d;
}

// Row one fills the fourteen columns; row two is mostly null, for the tests on null, empty text
// and midnight. Expected values in many tests are literals from these rows, so a change here must
// be carried over to them.
OpenResult everyType()
{
    OpenResult r;
    r.fields = {def("ID", FieldType::AutoInc), def("Qtde", FieldType::SmallInt),
                def("Grande", FieldType::LargeInt), def("Taxa", FieldType::Float),
                def("Valor", FieldType::Currency), def("Peso", FieldType::BCD, 0, 18, 3),
                def("Nome", FieldType::String, 10), def("UF", FieldType::FixedString, 2),
                def("Obs", FieldType::Memo), def("Data", FieldType::Date),
                def("Hora", FieldType::Time), def("Momento", FieldType::DateTime),
                def("Ativo", FieldType::Boolean), def("Foto", FieldType::Blob)};
    // Values stand in the order of the field list above, matched by position. Decimals and dates
    // are texts with a decimal point and year-first dates. The byte array is given its length
    // explicitly.
    r.rows.push_back({Value(qint64(7)), Value(3), Value(qint64(9000000000LL)), Value(1.5),
                      Value("1234.5"), Value("0.125"), Value("Chapa"), Value("SP"),
                      Value("longo texto"), Value("2024-02-29"), Value("13:45:10"),
                      Value("2024-03-01 08:00:00.250"), Value(1), Value(QByteArray("\x01\x02", 2))});
    // Nome holds an empty text while UF beside it is null, and Momento falls on midnight; separate
    // tests depend on these three cells.
    r.rows.push_back({Value(qint64(8)), Value(), Value(), Value(), Value(), Value(), Value(""),
                      Value(), Value(), Value(), Value(), Value("2024-03-01 00:00:00"), Value(0),
                      Value()});
    return r;
}

struct Opened {
    // Declared before the dataset because members are destroyed in reverse order: the dataset
    // keeps the pointer given to bind and uses it again on reopening, so the connection has to
    // outlive it.
    FakeConnection conn;
    ClientDataSet ds{"cdsTipos"};
    Opened()
    {
        // The reply has to be in place before open, which reads it and leaves the cursor on the
        // first row.
        conn.result = everyType();
        ds.bind(&conn, "Geral", "dspTipos");
        ds.setCommandText("Select * From Tipos");
        ds.open();
    }
};

} // namespace

TEST(DataSetFields, ServerFieldList_GivesTypedFields)
{
    Opened o;
    ClientDataSet &ds = o.ds;
    ASSERT_EQ(ds.fieldCount(), 14);
    // Field names are matched without regard to case: "peso" finds Peso.
    EXPECT_EQ(ds.fieldByName("peso")->dataType(), FieldType::BCD);
    EXPECT_EQ(ds.fieldByName("Nome")->size(), 10);
    EXPECT_EQ(ds.fieldByName("ID")->asInteger(), 7);
    // Nine billion does not fit in 32 bits, so this also checks that asInteger returns a wider
    // type.
    EXPECT_EQ(ds.fieldByName("Grande")->asInteger(), 9000000000LL);
    EXPECT_DOUBLE_EQ(ds.fieldByName("Taxa")->asFloat(), 1.5);
    EXPECT_EQ(ds.fieldByName("Valor")->asCurrency(), Currency::fromString(u"1234.5"));
    EXPECT_EQ(ds.fieldByName("Peso")->asDecimal(), Decimal::fromString(u"0.125"));
    EXPECT_EQ(ds.fieldByName("Data")->asDate(), QDate(2024, 2, 29));
    EXPECT_EQ(ds.fieldByName("Hora")->asTime(), QTime(13, 45, 10));
    EXPECT_EQ(ds.fieldByName("Momento")->asDateTime(), QDateTime(QDate(2024, 3, 1), QTime(8, 0, 0, 250)));
    EXPECT_TRUE(ds.fieldByName("Ativo")->asBoolean());
    EXPECT_EQ(ds.fieldByName("Foto")->asBytes(), QByteArray("\x01\x02", 2));
}

// The columns the server sends that the window does not declare take the labels the window
// gives them, opened before or after; hidden ones, or all but the declared ones, stay hidden.
TEST(DataSetFields, ColumnLabels_NameTheServersColumns_OnlyDeclaredVisible)
{
    FakeConnection conn;
    conn.result = everyType();
    ClientDataSet ds{"cdsTipos"};
    ds.bind(&conn, "Geral", "dspTipos");
    // Declared before open with its own label, so it competes with the "Outro" that the label list
    // below gives the same column.
    ds.addField("Nome", FieldType::String, 10)->setDisplayLabel("Nome do material");
    // The keys match column names without regard to case: "qtde" labels Qtde.
    ds.setColumnLabels({{"qtde", "Quantidade"}, {"Peso", "Peso Líquido"}, {"Nome", "Outro"}});
    ds.setOnlyDeclaredVisible(true);
    ds.open();
    EXPECT_EQ(ds.fieldByName("Qtde")->displayLabel(), "Quantidade");
    EXPECT_EQ(ds.fieldByName("Peso")->displayLabel(), "Peso Líquido");
    EXPECT_EQ(ds.fieldByName("Nome")->displayLabel(), "Nome do material") << "the declared label stays";
    // Taxa is in neither the declarations nor the label list, so its label falls back to the
    // column name.
    EXPECT_EQ(ds.fieldByName("Taxa")->displayLabel(), "Taxa");
    EXPECT_TRUE(ds.fieldByName("Nome")->visible());
    // Getting a label does not count as being declared: Qtde is labelled yet stays hidden.
    EXPECT_FALSE(ds.fieldByName("Qtde")->visible());
    ds.close();
    ds.open();
    EXPECT_EQ(ds.fieldByName("Qtde")->displayLabel(), "Quantidade") << "after opening again";

    // The opposite order: labels and hidden names are given after open, so they must reach fields
    // that already exist, and hold again after the reopening below.
    ClientDataSet depois{"cdsDepois"};
    depois.bind(&conn, "Geral", "dspTipos");
    depois.open();
    depois.setColumnLabels({{"Hora", "Hora da Pesagem"}});
    depois.setHiddenColumns({"taxa"});
    EXPECT_EQ(depois.fieldByName("Hora")->displayLabel(), "Hora da Pesagem");
    EXPECT_TRUE(depois.fieldByName("Hora")->visible());
    EXPECT_FALSE(depois.fieldByName("Taxa")->visible());
    depois.close();
    depois.open();
    EXPECT_FALSE(depois.fieldByName("Taxa")->visible()) << "hidden whenever it arrives";
}

TEST(DataSetFields, AsString_UsesBrazilianForms)
{
    Opened o;
    ClientDataSet &ds = o.ds;
    // The plain text has a decimal comma but no thousands separator; grouping belongs to
    // displayText.
    EXPECT_EQ(ds.fieldByName("Valor")->asString(), "1234,5");
    EXPECT_EQ(ds.fieldByName("Peso")->asString(), "0,125");
    EXPECT_EQ(ds.fieldByName("Taxa")->asString(), "1,5");
    EXPECT_EQ(ds.fieldByName("Data")->asString(), "29/02/2024");
    // The stored value has 250 milliseconds, which this text drops; value() still keeps them.
    EXPECT_EQ(ds.fieldByName("Momento")->asString(), "01/03/2024 08:00:00");
    EXPECT_EQ(ds.fieldByName("Ativo")->asString(), "True");
    ds.next();
    EXPECT_EQ(ds.fieldByName("Momento")->asString(), "01/03/2024"); // midnight: date only
}

TEST(DataSetFields, TextField_ReadsAsDateTimeAndBoolean)
{
    Opened o;
    ClientDataSet &ds = o.ds;
    // Obs is a memo, so it stores whatever text it is given and conversion happens when a typed
    // getter reads it.
    Field *obs = ds.fieldByName("Obs");
    ds.edit();
    obs->setAsString("29/02/2024 13:45:10");
    EXPECT_EQ(obs->asDate(), QDate(2024, 2, 29));
    EXPECT_EQ(obs->asTime(), QTime(13, 45, 10));
    EXPECT_EQ(obs->asDateTime(), QDateTime(QDate(2024, 2, 29), QTime(13, 45, 10)));
    obs->setAsString("Sim");
    EXPECT_TRUE(obs->asBoolean());
    obs->setAsString("Não");
    EXPECT_FALSE(obs->asBoolean());
    // Storing this succeeds; the error comes from reading it as a boolean, since it is no known
    // word for true or false.
    obs->setAsString("talvez");
    EXPECT_THROW(obs->asBoolean(), DataSetError);
}

TEST(DataSetFields, NullAndEmptyText_AreDifferent)
{
    Opened o;
    ClientDataSet &ds = o.ds;
    ds.next();
    EXPECT_FALSE(ds.fieldByName("Nome")->isNull());
    EXPECT_EQ(ds.fieldByName("Nome")->value(), Value(""));
    EXPECT_TRUE(ds.fieldByName("UF")->isNull());
    EXPECT_TRUE(ds.fieldByName("Valor")->isNull());
    // A null number reads as 0, so callers that must tell null from zero have to ask isNull.
    EXPECT_EQ(ds.fieldByName("Valor")->asInteger(), 0);
    ds.edit();
    // Writing an empty text to a text field stores an empty text; clear() is what makes it null.
    ds.fieldByName("UF")->setAsString("");
    EXPECT_FALSE(ds.fieldByName("UF")->isNull());
    ds.fieldByName("Nome")->clear();
    EXPECT_TRUE(ds.fieldByName("Nome")->isNull());
}

// value() gives back the form the server sent, not the Brazilian text: decimal point, year-first
// dates, milliseconds kept, and 1 for a true boolean.
TEST(DataSetFields, WireValues_RoundTripInCanonicalForm)
{
    Opened o;
    ClientDataSet &ds = o.ds;
    EXPECT_EQ(ds.fieldByName("Valor")->value(), Value("1234.5"));
    EXPECT_EQ(ds.fieldByName("Peso")->value(), Value("0.125"));
    EXPECT_EQ(ds.fieldByName("Data")->value(), Value("2024-02-29"));
    EXPECT_EQ(ds.fieldByName("Hora")->value(), Value("13:45:10"));
    EXPECT_EQ(ds.fieldByName("Momento")->value(), Value("2024-03-01 08:00:00.250"));
    EXPECT_EQ(ds.fieldByName("Ativo")->value(), Value(qint64(1)));
}

// One case: the field to write, the text as a user would type it, and the text expected when it is
// read back.
struct TextCase {
    const char *field;
    const char *typed;
    const char *asString;
};

class SetAsString : public ::testing::TestWithParam<TextCase> {};

TEST_P(SetAsString, ParsesTheTypedText)
{
    Opened o;
    o.ds.edit();
    Field *f = o.ds.fieldByName(GetParam().field);
    f->setAsString(GetParam().typed);
    EXPECT_EQ(f->asString(), GetParam().asString);
}

// With a comma present the dot groups thousands, so "1.234,56" is 1234,56, while the lone dot in
// "10.5" is the decimal mark. Peso has scale 3, so 2,34567 rounds to 2,346. Nome has size 10, so
// "Bobina laminada" is cut to "Bobina lam". "1/2/24" is read day first, with 24 as 2024. Spaces
// around a number are ignored, and a time without seconds gets :00.
INSTANTIATE_TEST_SUITE_P(
    Types, SetAsString,
    ::testing::Values(TextCase{"Qtde", " 42 ", "42"}, TextCase{"Valor", "1.234,56", "1234,56"},
                      TextCase{"Valor", "10.5", "10,5"}, TextCase{"Peso", "2,34567", "2,346"},
                      TextCase{"Taxa", "0,25", "0,25"}, TextCase{"Data", "1/2/24", "01/02/2024"},
                      TextCase{"Data", "2023-12-31", "31/12/2023"},
                      TextCase{"Momento", "05/06/2024 10:11", "05/06/2024 10:11:00"},
                      TextCase{"Hora", "7:05", "07:05:00"}, TextCase{"Ativo", "S", "True"},
                      TextCase{"Nome", "Bobina laminada", "Bobina lam"},
                      TextCase{"Valor", "", ""}));

TEST(DataSetFields, InvalidText_IsRefusedAndKeepsTheOldValue)
{
    Opened o;
    o.ds.edit();
    EXPECT_THROW(o.ds.fieldByName("Qtde")->setAsString("abc"), DataSetError);
    // Well formed but not a real date: February has no 31st, so the day is refused rather than
    // rolled into March.
    EXPECT_THROW(o.ds.fieldByName("Data")->setAsString("31/02/2024"), DataSetError);
    // A refused text must leave the record as it was, so conversion has to succeed before anything
    // is stored.
    EXPECT_EQ(o.ds.fieldByName("Qtde")->asInteger(), 3);
    EXPECT_EQ(o.ds.fieldByName("Data")->asDate(), QDate(2024, 2, 29));
}

TEST(DataSetFields, DisplayFormat_ShapesNumbersAndDates)
{
    Opened o;
    ClientDataSet &ds = o.ds;
    Field *valor = ds.fieldByName("Valor");
    // With no format set, a currency field shows the symbol, thousands dots and two decimals.
    EXPECT_EQ(valor->displayText(), "R$ 1.234,50");
    // Patterns use a comma for grouping and a point for decimals, whatever the output locale; the
    // result still comes out as 1.234,50.
    valor->setDisplayFormat("#,##0.00");
    EXPECT_EQ(valor->displayText(), "1.234,50");
    // A # digit appears just when needed, so 1234.5 gives one decimal and, without a comma in the
    // pattern, no grouping.
    valor->setDisplayFormat("0.##");
    EXPECT_EQ(valor->displayText(), "1234,5");
    ds.fieldByName("Peso")->setDisplayFormat("#####0.000");
    EXPECT_EQ(ds.fieldByName("Peso")->displayText(), "0,125");
    ds.fieldByName("Taxa")->setDisplayFormat("#,###.00000");
    EXPECT_EQ(ds.fieldByName("Taxa")->displayText(), "1,50000");
    ds.fieldByName("Data")->setDisplayFormat("dd/mm/yyyy");
    EXPECT_EQ(ds.fieldByName("Data")->displayText(), "29/02/2024");
    // In date patterns mm is the month and nn the minutes, hence 03 in the date and 00 in the
    // time.
    ds.fieldByName("Momento")->setDisplayFormat("dd/mm/yy hh:nn");
    EXPECT_EQ(ds.fieldByName("Momento")->displayText(), "01/03/24 08:00");
    // The part before the semicolon is the text shown for true.
    ds.fieldByName("Ativo")->setDisplayFormat("Sim;Não");
    EXPECT_EQ(ds.fieldByName("Ativo")->displayText(), "Sim");
    EXPECT_EQ(ds.fieldByName("Valor")->text(), "1234,5"); // the editing text is not formatted
}

TEST(DataSetFields, OnValidateThrowing_RefusesTheValue)
{
    Opened o;
    Field *qtde = o.ds.fieldByName("Qtde");
    int changes = 0;
    // The handler reads the proposed value through the field itself: asInteger gives 11 here,
    // although 3 is stored. After the throw the field must read 3 again.
    qtde->onValidate = [](Field &f) {
        if (f.asInteger() > 10)
            throw DataSetError("Quantidade acima do limite");
    };
    qtde->onChange = [&](Field &) { ++changes; };
    o.ds.edit();
    EXPECT_THROW(qtde->setAsInteger(11), DataSetError);
    EXPECT_EQ(qtde->asInteger(), 3);
    // onChange runs after a value is accepted, so the refused 11 does not count and the 5 below
    // counts once.
    EXPECT_EQ(changes, 0);
    qtde->setAsInteger(5);
    EXPECT_EQ(qtde->asInteger(), 5);
    EXPECT_EQ(changes, 1);
}

TEST(DataSetFields, GetAndSetTextEvents_ReplaceTheTexts)
{
    Opened o;
    Field *ativo = o.ds.fieldByName("Ativo");
    // The handler ignores its second argument, so displayText and text both return "S" or "N".
    ativo->onGetText = [](const Field &f, bool) { return f.asBoolean() ? QString("S") : QString("N"); };
    // setText hands the typed text to this handler, which must store the value itself; "N" differs
    // from "S" and so stores false.
    ativo->onSetText = [](Field &f, const QString &t) { f.setAsBoolean(t == "S"); };
    EXPECT_EQ(ativo->displayText(), "S");
    o.ds.edit();
    ativo->setText("N");
    EXPECT_FALSE(ativo->asBoolean());
    EXPECT_EQ(ativo->text(), "N");
}

TEST(DataSetFields, OldValue_IsTheValueAsRead)
{
    Opened o;
    Field *nome = o.ds.fieldByName("Nome");
    o.ds.edit();
    nome->setAsString("Bobina");
    EXPECT_EQ(nome->oldValue(), Value("Chapa"));
    EXPECT_EQ(nome->newValue(), Value("Bobina"));
    o.ds.post();
    // Posting keeps the change in the dataset without sending it, so the old value is still the
    // one read at open.
    EXPECT_EQ(nome->oldValue(), Value("Chapa"));
    EXPECT_EQ(o.ds.updateStatus(), UpdateStatus::Modified);
    o.ds.append();
    // An appended record was not read from the server, so it has no old value.
    EXPECT_TRUE(nome->oldValue().isNull());
}

TEST(DataSetFields, RequiredAndReadOnly_AreEnforced)
{
    ClientDataSet ds;
    ds.addField("ID", FieldType::AutoInc, 0, true);
    Field *nome = ds.addField("Nome", FieldType::String, 20, true);
    nome->setDisplayLabel("Nome do cliente");
    Field *codigo = ds.addField("Codigo", FieldType::Integer);
    codigo->setReadOnly(true);
    ds.createDataSet();
    ds.append();
    // The read-only check holds in an appended record too, before the value is stored.
    EXPECT_THROW(codigo->setAsInteger(1), DataSetError);
    try {
        ds.post();
        FAIL() << "post of an empty required field";
    } catch (const DataSetError &e) {
        // The message names the field by its display label, not by the field name "Nome".
        EXPECT_EQ(e.message(), "O campo 'Nome do cliente' precisa ser preenchido");
    }
    // The refused post leaves the record being inserted, so the missing value can be filled in and
    // the same record posted again.
    nome->setAsString("X"); // the auto-increment key is left to the server
    ds.post();
    EXPECT_EQ(ds.recordCount(), 1);
}

TEST(DataSetFields, VisibleChangedAtRunTime_IsKept)
{
    Opened o;
    // Obs comes from the server's list and is not declared, yet a change made on it must survive
    // close and open.
    o.ds.fieldByName("Obs")->setVisible(false);
    o.ds.close();
    o.ds.open();
    EXPECT_FALSE(o.ds.fieldByName("Obs")->visible());
}

TEST(DataSetFields, CalculatedField_IsComputedPerRecordAndAfterChanges)
{
    ClientDataSet ds;
    ds.addField("Qtde", FieldType::BCD)->setPrecision(18, 3);
    ds.addField("Preco", FieldType::BCD)->setPrecision(18, 2);
    Field *total = ds.addCalculatedField("Total", FieldType::BCD);
    int calls = 0;
    // The handler fills the calculated field through the dataset it receives; the products are 2 *
    // 3.50 = 7 and 1.5 * 10 = 15.
    ds.onCalcFields = [&](ClientDataSet &d) {
        ++calls;
        d.fieldByName("Total")->setAsDecimal(d.fieldByName("Qtde")->asDecimal()
                                             * d.fieldByName("Preco")->asDecimal());
    };
    ds.createDataSet();
    // Values go to the stored fields in declared order; Total is left out because the handler
    // computes it.
    ds.appendRecord({"2", "3.50"});
    ds.appendRecord({"1.5", "10"});
    ds.first();
    EXPECT_EQ(total->asDecimal(), Decimal::fromString(u"7"));
    ds.next();
    EXPECT_EQ(total->asDecimal(), Decimal::fromString(u"15"));
    ds.edit();
    ds.fieldByName("Qtde")->setAsString("2");
    // Read before post: changing Qtde recalculates at once, 2 * 10 = 20.
    EXPECT_EQ(total->asDecimal(), Decimal::fromString(u"20"));
    // Checks merely that the handler ran; how often it runs is left open.
    EXPECT_GT(calls, 0);
    ds.post();
    EXPECT_THROW(ds.setIndexFieldNames("Total"), DataSetError); // calculated: no index
    // The refused index must leave the earlier setting, here none, in place.
    EXPECT_EQ(ds.indexFieldNames(), "");
}

TEST(DataSetFields, LookupField_ShowsTheLookupTextAndFollowsTheKey)
{
    // Declared before the dataset that looks into it, so it is destroyed later and the pointer
    // kept by the lookup field stays valid.
    ClientDataSet cidades("cdsCidades");
    cidades.addField("ID_Cidade", FieldType::Integer);
    cidades.addField("Nome_Cidade", FieldType::String, 40);
    cidades.createDataSet();
    cidades.appendRecord({1, "Campinas"});
    cidades.appendRecord({2, "Sorocaba"});

    ClientDataSet clientes("cdsClientes");
    Field *key = clientes.addField("ID_Cidade", FieldType::Integer);
    clientes.addField("Nome", FieldType::String, 40);
    // The first "ID_Cidade" is the key field in clientes, the second is the field it is matched
    // against in cidades, and Nome_Cidade is the text brought back.
    Field *cidade = clientes.addLookupField("Cidade", FieldType::String, 40, "ID_Cidade",
                                            &cidades, "ID_Cidade", "Nome_Cidade");
    clientes.createDataSet();
    clientes.appendRecord({1, "Aço Forte"});

    EXPECT_EQ(cidade->asString(), "Campinas");
    EXPECT_EQ(cidade->displayText(), "Campinas");
    int changes = 0;
    key->onChange = [&](Field &) { ++changes; };
    clientes.edit();
    key->setAsInteger(2);
    // The lookup follows the key before post: key 2 finds Sorocaba.
    EXPECT_EQ(cidade->asString(), "Sorocaba");
    // Refreshing the lookup must not fire the key's own onChange a second time.
    EXPECT_EQ(changes, 1);
    clientes.post();
    EXPECT_EQ(cidade->asString(), "Sorocaba");
    EXPECT_THROW(clientes.setIndexFieldNames("Cidade"), DataSetError);
}

TEST(DataSetFields, CommandTextParameters_AreSentWithTheirValues)
{
    FakeConnection conn;
    conn.result.fields = {def("ID", FieldType::Integer)};
    ClientDataSet ds("cdsTerceiro");
    ds.bind(&conn, "Geral", "dspPG_Terceiro");
    // The colon in 'a:b' is inside a quoted text, so b is no parameter and two are found, in order
    // of appearance.
    ds.setCommandText("Select * From PG_Terceiro Where ID_Terceiro = :pTerceiro "
                      "and Nome <> 'a:b' and Tipo = :pTipo");
    ASSERT_EQ(ds.params().size(), 2u);
    ds.paramByName("pTerceiro").value = 15;
    // Parameter names, like field names, are matched without regard to case.
    ds.paramByName("ptipo").value = "C";
    EXPECT_THROW(ds.paramByName("pOutro"), DataSetError);
    ds.open();
    ASSERT_EQ(conn.openedParams.size(), 1u);
    EXPECT_EQ(conn.openedParams[0][0].name, "pTerceiro");
    EXPECT_EQ(conn.openedParams[0][0].value, Value(15));
    EXPECT_EQ(conn.openedParams[0][1].value, Value("C"));
    // A new select keeps the values of the parameters it still names.
    ds.close();
    // Dropping pTipo from the select removes that parameter, while pTerceiro keeps its 15 without
    // being set again.
    ds.setCommandText("Select * From PG_Terceiro Where ID_Terceiro = :pTerceiro");
    ASSERT_EQ(ds.params().size(), 1u);
    EXPECT_EQ(ds.params()[0].value, Value(15));
    ds.open();
    // The select is sent with the parameter name still in it; the value travels separately.
    EXPECT_EQ(conn.openedSql.back(), "Select * From PG_Terceiro Where ID_Terceiro = :pTerceiro");
}

TEST(DataSetFields, UnknownField_IsReportedByName)
{
    Opened o;
    // findField answers null for an unknown name, whereas fieldByName throws, so callers choose
    // whether absence is an error.
    EXPECT_EQ(o.ds.findField("Nada"), nullptr);
    try {
        o.ds.fieldByName("Nada");
        FAIL();
    } catch (const DataSetError &e) {
        EXPECT_TRUE(e.message().contains("Nada"));
    }
}

// A text declared without a length takes its column's when the columns arrive, and keeps it
// through a reopening; a declared length stays; the dataset is told of the columns before it
// takes them, its fields still as declared.
TEST(DataSetFields, TextDeclaredWithoutLength_TakesItsColumnsLength)
{
    FakeConnection conn;
    conn.result = everyType();
    ClientDataSet ds("cdsTipos");
    // No length is given, so the size is 0 until the column, of size 10, arrives.
    ds.addField("Nome", FieldType::String);
    ds.addField("UF", FieldType::FixedString, 3);
    ds.addField("Obs", FieldType::String);
    ds.bind(&conn, "Geral", "dspTipos");
    ds.setCommandText("Select * From Tipos");
    QStringList told;
    // The hook is set outside the dataset and the call returns the one it replaces. The lambda
    // refers to the local list, so the previous hook must be put back before the test ends.
    const ColumnsArrivedHook previous = setColumnsArrivedHook([&](const ClientDataSet &d, const std::vector<FieldDef> &columns) {
        told << QStringLiteral("%1 %2 %3 of %4").arg(d.objectName()).arg(d.fieldByName("Nome")->size()).arg(columns.size()).arg(d.fieldCount());
    });
    ds.open();
    EXPECT_EQ(ds.fieldByName("Nome")->size(), 10);
    EXPECT_EQ(ds.fieldByName("UF")->size(), 3) << "a declared length is the window's";
    EXPECT_EQ(ds.fieldByName("Obs")->size(), 0) << "a memo has no length";
    ds.close();
    ds.open();
    EXPECT_EQ(ds.fieldByName("Nome")->size(), 10);
    setColumnsArrivedHook(previous);
    // At the first open Nome still has size 0 and just the 3 declared fields exist. At the second,
    // the fields kept through close give size 10 and 14 fields.
    EXPECT_EQ(told, QStringList({"cdsTipos 0 14 of 3", "cdsTipos 10 14 of 14"}));

    ClientDataSet memoria("cdsMemoria");
    memoria.addField("Nome", FieldType::String);
    memoria.createDataSet();
    EXPECT_EQ(memoria.fieldByName("Nome")->size(), 0) << "no column: unbounded";
}
