// One table of client selects: each runs, translated, on SQLite and on PostgreSQL over the
// same fixture and must give the same rows as the original database did.
#include "server/core/dialect/SqlDialect.h"
#include "server/core/dialect/tests/Backends.h"
#include "tests/support/PgCluster.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vx::sql::test {
namespace {

// Runs each select of two tables through translateQuery for one backend, executes the result over
// a newly filled schema and compares the rows with the literals written beside the select. BaseDdl
// serves twice: as the catalog handed to the translator and, through translateDdl, as the real
// tables, so both see the same columns. BaseRows goes to both backends untranslated and must stay
// within SQL that SQLite and PostgreSQL share. The clock is pinned to Now before a select runs, by
// setClock on SQLite and by a setting on PostgreSQL. Rows of keptTable() also pass keptRows, a
// condition per table.
const char *const BaseDdl = R"(
CREATE TABLE IF NOT EXISTS PG_Empresa (
  ID_Empresa INTEGER NOT NULL PRIMARY KEY,
  Razao_Social VARCHAR(60),
  ID_Empresa_Grupo INTEGER
);
CREATE TABLE IF NOT EXISTS CA_Entidade (
  ID_Entidade SERIAL PRIMARY KEY,
  Login_Entidade VARCHAR(30) NOT NULL,
  Nome VARCHAR(60),
  Ativo CHAR(1) DEFAULT 'S'
);
CREATE UNIQUE INDEX IF NOT EXISTS IX_CA_Entidade_Login ON CA_Entidade (Login_Entidade);
CREATE TABLE IF NOT EXISTS CE_Lote (
  ID_Empresa INTEGER NOT NULL,
  Serie_Lote CHAR(1) NOT NULL,
  ID_Lote INTEGER NOT NULL,
  Descricao VARCHAR(60),
  Peso NUMERIC(18,3),
  Aliquota NUMERIC(7,2),
  Data_Entrada DATETIME,
  Data_Fabricacao DATE,
  Hora TIME,
  Qtde INTEGER,
  PRIMARY KEY (ID_Empresa, Serie_Lote, ID_Lote)
);
CREATE TABLE IF NOT EXISTS CE_Produto (
  ID_Produto INTEGER PRIMARY KEY,
  Descricao_Produto VARCHAR(60),
  Ativo CHAR(1)
);
CREATE TABLE IF NOT EXISTS CO_Cotacao_Item (
  ID_Cotacao INTEGER,
  ID_Item INTEGER,
  ID_Produto INTEGER,
  Descricao_Cotacao_Item VARCHAR(60)
);
CREATE TABLE IF NOT EXISTS PG_Entrada_Saida (
  ID_Entrada_Saida INTEGER PRIMARY KEY,
  ID_Empresa INTEGER
);
CREATE TABLE IF NOT EXISTS CE_Movimento (
  ID_Movimento INTEGER PRIMARY KEY,
  Tipo CHAR(1),
  Valor NUMERIC(18,2),
  Quantidade NUMERIC(15,3),
  Preco NUMERIC(18,4)
);
CREATE TABLE IF NOT EXISTS Vandrelux_DW.dbo.DW_Estoque (
  ID_Empresa INTEGER,
  Serie_Lote CHAR(1),
  ID_Lote INTEGER,
  Saldo NUMERIC(18,3)
);
)";

// Stored as the server stores them: dates 'yyyy-MM-dd hh:mm:ss', texts right-trimmed.
const char *const BaseRows = R"(
INSERT INTO PG_Empresa VALUES (1, 'Vandrelux Aços', 10), (2, 'Filial Sul', 10), (3, 'Outra', 20);
INSERT INTO CA_Entidade VALUES (1, 'ANA', 'Ana Souza', 'S'), (2, 'bruno', 'Bruno', 'N'), (3, 'AÇÃO', 'Ação Ltda', 'S');
INSERT INTO CE_Lote VALUES
  (1, 'A', 123, 'Chapa fina', 1500.5, 12.00, '2016-01-31 23:59:59', '2016-01-10 00:00:00', '08:30:00', 12),
  (1, 'A', 124, 'chapa grossa', 2000, 12.50, '2016-02-01 00:00:00', '2016-01-20 00:00:00', '14:00:00', 5),
  (1, 'B', 1234567, 'Bobina', NULL, NULL, '2016-01-15 10:00:00', NULL, NULL, NULL),
  (2, 'A', 7, 'Tira AÇÃO', 300.25, 0, '2015-12-31 12:00:00', '2015-12-31 00:00:00', '23:59:59', 7);
INSERT INTO CE_Produto VALUES (10, 'Parafuso', 'S'), (11, 'Porca', 'N'), (12, 'PARAFUSO', 'S');
INSERT INTO CO_Cotacao_Item VALUES (1, 1, 10, 'Parafuso cotado'), (1, 2, 99, 'Item sem produto'), (2, 1, 11, 'Outra cotação');
INSERT INTO Vandrelux_DW.DW_Estoque VALUES (1, 'A', 123, 10.5), (1, 'A', 124, 0);
WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 100)
INSERT INTO CE_Movimento (ID_Movimento, Tipo, Valor) SELECT I, 'E', 0.10 FROM N;
INSERT INTO CE_Movimento VALUES (101, 'S', 1.00, NULL, NULL), (102, 'X', 9.50, 1.5, 0.0100), (103, 'X', 10.00, -1.5, 0.0100),
  (104, 'Q', 0.10, 2.5, 1.2345);
)";

// GetDate() during the table: 2016-02-10 15:00:00.
const QDateTime Now(QDate(2016, 2, 10), QTime(15, 0, 0));

// Expected cells are written as text whatever the column type. Numbers lose their trailing zeros,
// so a Saldo of NUMERIC(18,3) reads 10.5, while a decimal converted to varchar keeps its scale and
// reads 1500.500. Dates carry a time even for a DATE column, as in 2016-01-02 00:00:00. Null
// stands for an SQL null and differs from the empty text that IsNull(..., '') puts in its place.
// The name becomes part of the test's name, so it has to be unique in its table and made of
// letters, digits and underscores.
struct Row {
    const char *name;
    const char *sql;
    Rows expected;
    bool ordered = false; // otherwise rows are compared as a set
};

// GoogleTest finds this overload by argument-dependent lookup and uses it for the parameter in its
// messages; without it a failing row would be printed as a dump of the struct's bytes.
void PrintTo(const Row &row, std::ostream *os) { *os << row.name; }

// The literals can be worked out by hand from BaseRows. Zero padding of lot 123: '00000' + '123'
// has length 8, 8 - 5 = 3, and six characters from position 3 give 000123. Lot 1234567 does not
// fit varchar(6), so the cast gives '*', the joined text is '00000*', the start is 1 and the
// result is B00000*. With Right and a varchar without a length, the same lot keeps its last six
// digits, 234567.
std::vector<Row> table()
{
    // Several values sit just beside a limit, so that a near miss changes the row. 24 / 12.00 = 2
    // passes > 1.95, but 24 / 12.50 = 1.92 does not. From 2016-01-31 23:59:59 to 06:00 the next
    // day DateDiff counts one midnight and gives 1, while the plain difference is about 0.25 day
    // and rounds to 0. A hundred times 0.10 must give exactly 10, which a binary floating-point
    // sum misses. Valor equal to 0.1 is found 101 times, not 100, because movement 104 of Tipo Q
    // holds 0.10 too.
    return {
        {"IsNullMaxPlusOne_EmptyTable_GivesOne",
         "Select IsNull(Max(ID_Entrada_Saida) + 1, 1)  From PG_Entrada_Saida  Where ID_Empresa = 1", {{"1"}}},
        {"IsNullMaxPlusOne_WithRows_GivesNextNumber",
         "Select IsNull(Max(ID_Lote) + 1, 1) From CE_Lote Where ID_Empresa = 2", {{"8"}}},
        {"TextPlusCast_JoinsTexts",
         "Select 'Carregamento Nº ' + Cast(ID_Lote as varchar) From CE_Lote Where ID_Lote = 123", {{"Carregamento Nº 123"}}},
        {"TextPlusConvertedDecimal_KeepsColumnScale",
         "Select Descricao + ' / ' + Convert(varchar, Peso) From CE_Lote Where ID_Lote = 123", {{"Chapa fina / 1500.500"}}},
        {"NullInsidePlus_GivesNull",
         "Select Descricao + ' / ' + Convert(varchar, Peso), Qtde + 1 From CE_Lote Where ID_Lote = 1234567", {{Null, Null}}},
        {"NumbersPlus_Adds", "Select Qtde + ID_Empresa + 1, '10' + Qtde From CE_Lote Where ID_Lote = 123", {{"14", "22"}}},
        {"TopOneInCorrelatedSubselect_TakesLatest",
         "Select E.Razao_Social, (Select Top 1 L.Descricao From CE_Lote L Where L.ID_Empresa = E.ID_Empresa "
         "Order By L.Data_Entrada Desc) as Ultimo From PG_Empresa E Order By E.ID_Empresa",
         {{"Vandrelux Aços", "chapa grossa"}, {"Filial Sul", "Tira AÇÃO"}, {"Outra", Null}}, true},
        {"SubselectsWithoutFrom_OneRow",
         "Select (Select Razao_Social From PG_Empresa Where ID_Empresa = 1), (Select Count(*) From CE_Lote)",
         {{"Vandrelux Aços", "4"}}},
        {"UnionOfParenthesisedMembersInDerivedTable_CountsEqualValuesOnce",
         "Select Sum(Valor) as Total From ((Select Qtde as Valor From CE_Lote Where ID_Empresa = 1) Union "
         "(Select Qtde From CE_Lote Where ID_Empresa = 2) Union (Select Qtde From CE_Lote Where ID_Lote = 123)) A",
         {{"24"}}},
        {"StatementInParentheses_Runs",
         "(Select ID_Empresa From PG_Empresa Where ID_Empresa_Grupo = (Select ID_Empresa_Grupo From PG_Empresa Where ID_Empresa = 1))",
         {{"1"}, {"2"}}},
        {"UnionAllWithOrderBy_KeepsDuplicates",
         "Select Serie_Lote From CE_Lote Where ID_Empresa = 1 Union All Select Serie_Lote From CE_Lote Where ID_Lote = 7 "
         "Order By Serie_Lote",
         {{"A"}, {"A"}, {"A"}, {"B"}}, true},
        {"TopOverUnionInDerivedTable_LimitsTheWhole",
         "Select Top 2 * From (Select ID_Lote From CE_Lote Union Select ID_Empresa From PG_Empresa) X Order By ID_Lote",
         {{"1"}, {"2"}}, true},
        {"TopMemberOfUnion_LimitsOnlyThatMember",
         "Select * From ((Select Top 1 ID_Lote From CE_Lote Order By ID_Lote) Union All (Select ID_Empresa From PG_Empresa Where ID_Empresa = 3)) U",
         {{"7"}, {"3"}}},
        {"ThreePartNames_JoinMainAndWarehouse",
         "Select B.Descricao, A.Saldo From Vandrelux_DW.dbo.DW_Estoque A, Vandrelux.dbo.CE_Lote B Where A.ID_Empresa = B.ID_Empresa "
         "and A.Serie_Lote = B.Serie_Lote and A.ID_Lote = B.ID_Lote Order By B.ID_Lote",
         {{"Chapa fina", "10.5"}, {"chapa grossa", "0"}}, true},
        {"PeriodOfOneDay_IncludesLastSecondAndExcludesNextMidnight",
         "Select ID_Lote From CE_Lote Where Data_Entrada >= '20160131 00:00:00' and Data_Entrada <= '20160131 23:59:59'", {{"123"}}},
        {"PeriodFromDayToDayEnd_CountsTheMonth",
         "Select Count(*) From CE_Lote Where Data_Entrada >= '20160101' And Data_Entrada <= '20160131 23:59:59'", {{"2"}}},
        {"BetweenDayLiterals_CountsTheMonth",
         "Select Count(*) From CE_Lote Where Data_Entrada Between '20160101' and '20160131 23:59:59'", {{"2"}}},
        {"DayLiteralEquality_MatchesMidnightOnly",
         "Select ID_Lote From CE_Lote Where Data_Fabricacao = '20160110' or Data_Entrada = '20160201' or Data_Entrada = '20160131'",
         {{"123"}, {"124"}}},
        {"IsoAndUsDateLiterals_ReadAsDates",
         "Select ID_Lote From CE_Lote Where Data_Entrada >= '2016-02-01' or Data_Fabricacao = '12/31/2015'", {{"124"}, {"7"}}},
        {"EightDigitText_ComparedWithText_StaysText",
         "Select Count(*) From PG_Empresa Where Razao_Social = '20160101' or Convert(varchar, ID_Empresa) = '1'", {{"1"}}},
        {"LoginWithTrailingBlank_FindsUpperCaseLogin",
         "Select ID_Entidade From CA_Entidade Where Login_Entidade = 'ana '", {{"1"}}},
        {"LikeLowerCaseAccented_FindsUpperCaseAccented",
         "Select Nome From CA_Entidade Where Login_Entidade like '%ção%'", {{"Ação Ltda"}}},
        {"EqualityIgnoresCaseOverUnicode_ButNotAccents",
         "Select (Select Count(*) From CA_Entidade Where Login_Entidade = 'ação'), "
         "(Select Count(*) From CA_Entidade Where Login_Entidade = 'acao'), "
         "(Select Count(*) From CA_Entidade Where Login_Entidade = 'acao' Collate Latin1_General_CI_AI)",
         {{"1", "0", "1"}}},
        {"NotLikeAndInList_IgnoreCase",
         "Select ID_Lote From CE_Lote Where Descricao not like 'CHAPA%' and Serie_Lote In ('a', 'b')", {{"1234567"}, {"7"}}},
        {"DistinctAndGroupBy_TreatCaseVariantsAsOne",
         "Select Count(Distinct Descricao_Produto), (Select Count(*) From (Select Descricao_Produto From CE_Produto Group By Descricao_Produto) G) From CE_Produto",
         {{"2", "2"}}},
        {"NullIfOfStoredZeroDecimal_GivesNullNotADivisionByZero",
         "Select ID_Lote From CE_Lote Where 24 / NullIf(Aliquota, 0) > 1.95 Or NullIf(Aliquota, 0) Is Null",
         {{"123"}, {"1234567"}, {"7"}}},
        {"IntegerDivision_TruncatesOnlyBetweenIntegers", "Select 12 / 5, 12.0 / 5, 7 % 3", {{"2", "2.4", "1"}}},
        {"DecimalRateOverHundred_KeepsFraction",
         "Select Peso * (1 + IsNull(Aliquota, 0) / 100), Qtde / 5 From CE_Lote Where ID_Lote = 123", {{"1680.56", "2"}}},
        {"CastToDecimal_RoundsHalfAwayFromZero",
         "Select Cast(2.345 as Decimal(18,2)), Cast(-2.345 as decimal(18, 2)), Round(2.5, 0), Cast(Peso as Decimal(18,1)) "
         "From CE_Lote Where ID_Lote = 7",
         {{"2.35", "-2.35", "3", "300.3"}}},
        {"CastDecimalToInt_Truncates", "Select Cast(Peso as int), Convert(int, '42') From CE_Lote Where ID_Lote = 7", {{"300", "42"}}},
        {"ZeroPaddingWithSubstringAndLen_GivesSeriesAndSixDigits",
         "Select RTrim(Serie_Lote) + Substring('00000' + Cast(ID_Lote as varchar(6)), Len('00000' + Cast(ID_Lote as varchar(6))) - 5, 6) "
         "From CE_Lote Where ID_Empresa = 1 Order By ID_Lote",
         {{"A000123"}, {"A000124"}, {"B00000*"}}, true},
        {"ZeroPaddingWithRight_KeepsLastSixDigits",
         "Select Right('00000' + Convert(varchar, ID_Lote), 6), Right('00000' + Convert(varchar, Qtde), 6) From CE_Lote "
         "Where ID_Empresa = 1 Order By ID_Lote",
         {{"000123", "000012"}, {"000124", "000005"}, {"234567", Null}}, true},
        {"ZeroPaddingWithRight_OfATrimmedText_AfterAConcatenation",
         "Select RTrim(Serie_Lote) + '/' + Right('000' + RTrim(Serie_Lote), 3) From CE_Lote Where ID_Empresa = 1 Order By ID_Lote",
         {{"A/00A"}, {"A/00A"}, {"B/00B"}}, true},
        {"DayNamedAsItsColumn_TheQualifiedColumnStillOrders",
         "Select Day(A.Data_Entrada) As Data_Entrada, IsNull(Right('0' + Convert(varchar, A.Qtde), 2), ''), RTrim(A.Descricao) "
         "From CE_Lote A Where A.ID_Empresa = 1 Order By A.Data_Entrada, A.ID_Lote",
         {{"15", "", "Bobina"}, {"31", "12", "Chapa fina"}, {"1", "05", "chapa grossa"}}, true},
        {"NumberSlashItem_ZeroFilled_EmptyWithoutNumber",
         "Select Case When A.Qtde Is Null Then '' Else Right('0000000' + Convert(varchar, A.Qtde), 7) + ' / '"
         " + IsNull(Right('00' + Convert(varchar, A.ID_Lote), 2), '00') End As Documento,"
         " Case When A.ID_Lote Is Null Then '' Else Right('0000000' + Convert(varchar, A.ID_Lote), 7) + ' / '"
         " + IsNull(Right('00' + Convert(varchar, A.Qtde), 2), '00') End As Identificador "
         "From CE_Lote A Where A.ID_Empresa = 1 Order By A.ID_Lote",
         {{"0000012 / 23", "0000123 / 12"}, {"0000005 / 24", "0000124 / 05"}, {"", "1234567 / 00"}}, true},
        {"LegacyOuterJoin_KeepsRowsWithoutMatch",
         "Select A.ID_Item, B.Descricao_Produto From CO_Cotacao_Item A, CE_Produto B  Where A.ID_Cotacao = 1   and "
         "B.ID_Produto =* A.ID_Produto Order By A.ID_Item",
         {{"1", "Parafuso"}, {"2", Null}}, true},
        {"LegacyOuterJoin_ConditionOnOptionalTableJoinsInstead",
         "Select A.ID_Item, B.Descricao_Produto From CO_Cotacao_Item A, CE_Produto B Where A.ID_Cotacao = 2 and "
         "A.ID_Produto *= B.ID_Produto and B.Ativo = 'S'",
         {{"1", Null}}},
        {"AnsiLeftOuterJoin_KeepsRowsWithoutMatch",
         "Select A.ID_Item, B.Descricao_Produto From CO_Cotacao_Item A Left Outer Join CE_Produto B On B.ID_Produto = A.ID_Produto "
         "Where A.ID_Cotacao = 1 Order By 1",
         {{"1", "Parafuso"}, {"2", Null}}, true},
        {"GetDateMinusThirty_CountsRecentRows", "Select Count(*) From CE_Lote Where Data_Entrada >= GetDate() - 30", {{"3"}}},
        {"GetDate_IsTheServerClock", "Select Convert(varchar, GetDate(), 120), DateAdd(day, 1, GetDate())",
         {{"2016-02-10 15:00:00", "2016-02-11 15:00:00"}}},
        {"YearMonthDay_AreIntegers_AndMatchQuotedYear",
         "Select Year(Data_Entrada), Month(Data_Entrada), Day(Data_Entrada), "
         "(Select Count(*) From CE_Lote Where Year(Data_Entrada) = '2016') From CE_Lote Where ID_Lote = 7",
         {{"2015", "12", "31", "3"}}},
        {"DateDiffCountsMidnights_ConvertIntRoundsDays",
         "Select DateDiff(day, Data_Entrada, '20160201 06:00:00'), Convert(int, Convert(datetime, '20160201 06:00:00') - Data_Entrada), "
         "DateDiff(month, '20160131', '20160201'), DateDiff(year, Data_Entrada, '20170101') From CE_Lote Where ID_Lote = 123",
         {{"1", "0", "1", "1"}}},
        {"DateDiffInSeconds_CountsTheSecondsBetween",
         "Select DateDiff(second, Data_Entrada, DateAdd(minute, 90, Data_Entrada)), DateDiff(ss, '20160201 06:00:00', '20160201 06:30:15'),"
         " IsNull(DateDiff(second, Data_Entrada, Null), 0) From CE_Lote Where ID_Lote = 7",
         {{"5400", "1815", "0"}}},
        {"DaySubtraction_KeepsTimeOfDay",
         "Select Data_Entrada - 1, Data_Fabricacao + 2 From CE_Lote Where ID_Lote = 7",
         {{"2015-12-30 12:00:00", "2016-01-02 00:00:00"}}},
        {"DateAddAndDatePart_FollowTheOriginal",
         "Select DateAdd(month, 1, '20160131'), DatePart(weekday, '20160131'), DatePart(week, '20160131'), "
         "DateAdd(dd, -1, Data_Entrada), DatePart(hh, Data_Entrada) From CE_Lote Where ID_Lote = 124",
         {{"2016-02-29 00:00:00", "1", "6", "2016-01-31 00:00:00", "0"}}},
        {"ConvertDateStyles_GiveTexts",
         "Select Convert(varchar, Data_Entrada, 112), Convert(varchar(10), Data_Entrada, 103), Convert(varchar(7), Data_Entrada, 120) "
         "From CE_Lote Where ID_Lote = 7 and Convert(varchar, Data_Entrada, 112) >= '20151231'",
         {{"20151231", "31/12/2015", "2015-12"}}},
        {"CastToDate_DropsTheTime",
         "Select Count(*) From CE_Lote Where Cast(Data_Entrada as date) = '20160131'", {{"1"}}},
        {"ZeroDate_IsNullOfDateAndEmptyText",
         "Select IsNull(Data_Fabricacao, 0), (Select Count(*) From CE_Lote Where Data_Fabricacao = '') From CE_Lote Where ID_Lote = 1234567",
         {{"1900-01-01 00:00:00", "0"}}},
        {"TimeColumn_ComparedWithShortTime", "Select ID_Lote From CE_Lote Where Hora >= '14:00'", {{"124"}, {"7"}}},
        {"CaseOnFlag_GivesSimNao",
         "Select Case Ativo When 'S' Then 'Sim' Else 'Não' End From CA_Entidade Order By ID_Entidade", {{"Sim"}, {"Não"}, {"Sim"}}, true},
        {"ExistsAndCorrelatedCount_FilterCompanies",
         "Select E.ID_Empresa From PG_Empresa E Where Exists (Select 1 From CE_Lote L Where L.ID_Empresa = E.ID_Empresa) "
         "And (Select Count (*) From CE_Lote L Where L.ID_Empresa = E.ID_Empresa) > 1",
         {{"1"}}},
        {"GroupByHaving_CountsPerCompany",
         "Select ID_Empresa, Count(*) as Contador From CE_Lote Group By ID_Empresa Having Count(*) > 0 Order By Contador Desc",
         {{"1", "3"}, {"2", "1"}}, true},
        {"DenseRankOver_RanksDescending",
         "Select ID_Lote, Dense_Rank() Over (Order By Serie_Lote Desc) From CE_Lote Where ID_Empresa = 1 Order By ID_Lote",
         {{"123", "2"}, {"124", "2"}, {"1234567", "1"}}, true},
        {"NullsSortLowest_FirstAscendingLastDescending",
         "Select ID_Lote, (Select Top 1 L.ID_Lote From CE_Lote L Order By L.Peso Desc) From CE_Lote Order By Data_Fabricacao, ID_Lote",
         {{"1234567", "124"}, {"7", "124"}, {"123", "124"}, {"124", "124"}}, true},
        {"TextLiteralComparedWithNumber_ReadsTheNumber",
         "Select Count(*) From CE_Lote Where ID_Lote = '123' or Peso = '300.25'", {{"2"}}},
        {"StringFunctions_BehaveAsTheOriginal",
         "Select Upper(Descricao), Len('ab  '), Left(Descricao, 5), Replace('1.234.567', '.', ''), LTrim('  x'), Substring('abc', 0, 2) "
         "From CE_Lote Where ID_Lote = 7",
         {{"TIRA AÇÃO", "2", "Tira ", "1234567", "x", "a"}}},
        {"DistinctParenthesised_WithAliasOrder",
         "Select Distinct(Serie_Lote) as Campo From CE_Lote Order By Campo", {{"A"}, {"B"}}, true},
        {"CommonTableExpression_SumsGroups",
         "With X as (Select ID_Empresa, Count(*) as N From CE_Lote Group By ID_Empresa) Select Sum(N) From X", {{"4"}}},
        {"SumOfDecimals_AndAverageOfIntegers",
         "Select Sum(Peso), Avg(Qtde), Abs(-2), IsNull(Sum(Peso), 0) From CE_Lote", {{"3800.75", "8", "2", "3800.75"}}},
        {"LongSumOfTenCents_IsExact",
         "Select Sum(Valor), Sum(Valor * 3), Avg(Valor), Count(*) From CE_Movimento Where Tipo = 'E'", {{"10", "30", "0.1", "100"}}},
        {"RunningSumOfTenCents_IsExact",
         "Select Max(S), Count(*) From (Select Sum(Valor) Over (Order By ID_Movimento) as S From CE_Movimento Where Tipo = 'E') X",
         {{"10", "100"}}},
        {"EntriesMinusExits_ComeToZero",
         "Select Sum(Case When Tipo = 'E' Then Valor Else -Valor End), "
         "IsNull((Select Sum(Valor) From CE_Movimento Where ID_Movimento <= 10), 0) - (Select Sum(Valor) From CE_Movimento Where Tipo = 'S') "
         "From CE_Movimento Where ID_Movimento <= 10 or Tipo = 'S'",
         {{"0", "0"}}},
        {"PointOnePlusPointTwoMinusPointThree_IsZero",
         "Select 0.1 + 0.2 - 0.3, Cast(0.1 as Decimal(18,2)) + Cast('0.2' as Decimal(18,2)) - 0.3, "
         "(Select Count(*) From CE_Movimento Where Valor + 0.2 = 0.3 and Tipo = 'E')",
         {{"0", "0", "100"}}},
        {"QuantityTimesFourDecimalPrice_RoundedHalfAwayFromZero",
         "Select ID_Movimento, Cast(Quantidade * Preco as Decimal(18,2)), Quantidade * Preco From CE_Movimento Where Quantidade Is Not Null "
         "Order By ID_Movimento",
         {{"102", "0.02", "0.015"}, {"103", "-0.02", "-0.015"}, {"104", "3.09", "3.08625"}}, true},
        {"CastOfTinyNegative_HasNoSign",
         "Select Cast(-0.004 as Decimal(18,2)), Convert(varchar, Cast(-0.004 as Decimal(18,2)))", {{"0", "0.00"}}},
        {"DecimalsCompareSortAndGroupByValue",
         "Select Valor, (Select Count(*) From CE_Movimento M Where M.Valor > 9.75), "
         "(Select Max(Valor * 1) From CE_Movimento), (Select Count(*) From CE_Movimento Where Valor = (Select Sum(Valor) / 100 From CE_Movimento Where Tipo = 'E')) "
         "From CE_Movimento Where Tipo = 'X' Order By Valor Desc",
         {{"10", "1", "10", "101"}, {"9.5", "1", "10", "101"}}, true},
        {"DecimalGroupByHavingAndUnion_AreExact",
         "Select Tipo, Sum(Valor) From CE_Movimento Group By Tipo Having Sum(Valor) = 10 "
         "Union Select 'U', Count(*) From (Select Valor * 10 as V From CE_Movimento Where Tipo = 'S' Union Select 10.0) U "
         "Union Select 'W', Count(*) From (Select 10 as V Union Select Valor From CE_Movimento Where ID_Movimento = 103) W",
         {{"E", "10"}, {"U", "1"}, {"W", "1"}}},
        {"UnionOfCaseVariantLiterals_GivesOneRow",
         "Select Count(*) From (Select 'a' as X Union Select 'A') U", {{"1"}}},
        {"OrderByOverLiteralTexts_IgnoresCase",
         "Select Upper(X) From (Select 'b' as X Union All Select 'a' Union All Select 'B' Union All Select 'A') U Order By X",
         {{"A"}, {"A"}, {"B"}, {"B"}}, true},
        {"MaxAndMinOfLiteralTexts_IgnoreCase",
         "Select Max(X), Min(X) From (Select 'Z' as X Union All Select 'a') U", {{"Z", "a"}}},
        {"UnionOfTrimmedColumnAndUpperCasedLiteral_GivesOneRow",
         "Select Count(*) From (Select RTrim(Nome) as N From CA_Entidade Where ID_Entidade = 1 Union Select 'ANA SOUZA') U", {{"1"}}},
        {"DistinctAndGroupByOverTextExpressions_IgnoreCase",
         "Select (Select Count(*) From (Select Distinct Descricao_Produto + '' as D From CE_Produto) A), "
         "(Select Count(*) From (Select Descricao_Produto + '' as D From CE_Produto Group By Descricao_Produto + '') B), "
         "(Select Count(*) From CE_Produto Where Descricao_Produto + '' = 'parafuso')",
         {{"2", "2", "2"}}},
        {"IsNullOfTextWithNumber_IsText",
         "Select Count(*) From CE_Lote L Where IsNull(L.Descricao, 0) = IsNull(L.Descricao, 0) and IsNull(Serie_Lote, 0) = 'a'",
         {{"3"}}},
        {"TableHintsAndAliasAssignment_AreAccepted",
         "Select Total = Count(*), [Maior Lote] = Max(ID_Lote) From CE_Lote With (NoLock)", {{"4", "1234567"}}},
        {"CommentsAndBracketedNames_AreIgnoredOrRead",
         "Select [ID_Lote] -- identificador\n From /* tabela */ CE_Lote Where [Descricao] = 'Bobina'", {{"1234567"}}},
    };
}

// Holds no state: the helpers are static, and each row is translated, filled and queried on its
// own, so it does not depend on data left by another row. They are protected so that the suite
// with a row filter can inherit them.
class DialectRows : public ::testing::TestWithParam<Row> {
protected:
    // Works on its own copy and is applied to the result and to the expectation alike, so it does
    // not matter which order the sort produces, only that both sides get the same one. Duplicates
    // survive it: a value returned once where two are expected still fails. The row expecting 7
    // and 3 from a Union All, for example, passes whichever member the backend delivers first.
    static Rows sorted(Rows r, bool ordered)
    {
        // Rows marked as ordered must skip the sort, or an Order By lost in translation would go
        // unnoticed.
        if (!ordered)
            std::sort(r.begin(), r.end());
        return r;
    }

    // The row's select, translated with the rows kept (none: every row), run over the fixture.
    static void runOnSqlite(const Row &row, const RowFilter &kept = {})
    {
        InMemoryCatalog catalog;
        // The catalog gets the DDL untranslated, because the selects refer to the original names
        // and types. The types matter: + has to add in '10' + Qtde, giving 22 for a Qtde of 12,
        // but to join texts in Descricao + ' / '.
        catalog.addDdl(QString::fromUtf8(BaseDdl));
        SqliteDb db;
        // The tables must exist before the inserts below. BaseRows writes Vandrelux_DW.DW_Estoque
        // without the dbo of BaseDdl, so the translated DDL has to create the table under that
        // two-part name.
        db.exec(translateDdl(QString::fromUtf8(BaseDdl), Backend::SQLite));
        // The inserts bypass the translator, so their values must already have the stored form.
        // The recursive part starts at 1 and takes its last step at I = 99, which makes movements
        // 1 to 100, each with Tipo E and 0.10; the later inserts therefore begin at 101.
        db.exec(QString::fromUtf8(BaseRows));
        // Set before the translation and kept through the query, so GetDate() reads the same
        // moment whichever of the two evaluates it. GetDate() - 30 is then 2016-01-11 15:00:00:
        // the entries of 15 January, 31 January and 1 February count, the one of 31 December does
        // not, which gives the expected 3.
        setClock([] { return Now; });
        const QString sql = translateQuery(QString::fromUtf8(row.sql), Backend::SQLite, catalog, kept).sql;
        const Rows rows = db.query(sql);
        // setClock takes neither the database nor the catalog, so the fixed time is not tied to
        // this row's objects and would reach later code in the process if it were not cleared.
        setClock({});
        // The translated SQL goes into the failure message, since the row's name and cells do not
        // show what was executed.
        EXPECT_EQ(sorted(rows, row.ordered), sorted(row.expected, row.ordered)) << sql.toStdString();
    }

    // All that writes lies inside one transaction, which is rolled back on the normal and on the
    // failing path, so the fixture does not stay in the database. This covers the tables too,
    // because PostgreSQL makes CREATE TABLE part of the transaction. The connection is borrowed:
    // it is neither opened nor closed here.
    static void runOnPostgres(pg_conn *conn, const Row &row, const RowFilter &kept = {})
    {
        InMemoryCatalog catalog;
        catalog.addDdl(QString::fromUtf8(BaseDdl));
        // PostgreSQL's own defaults differ from the expected rows, so the translated select has to
        // make up for them. It sorts nulls last when ascending, yet lot 1234567 with its null
        // Data_Fabricacao must come first; its usual text comparison respects case, yet 'ana '
        // must find ANA. Translating before BEGIN also means that a DialectError leaves no
        // transaction open.
        const QString sql = translateQuery(QString::fromUtf8(row.sql), Backend::PostgreSQL, catalog, kept).sql;
        pgExec(conn, QStringLiteral("BEGIN"));
        // Declared outside the try block so that the comparison can wait until the rollback is
        // done.
        Rows rows;
        try {
            // SET LOCAL ends with the transaction, so the rollback also clears the clock and
            // nothing like setClock({}) is needed. The text has the same format as the dates in
            // BaseRows.
            pgExec(conn, QStringLiteral("SET LOCAL vx.now = '%1'").arg(Now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))));
            // Because of IF NOT EXISTS, a table left over from an earlier row would be kept
            // without an error, and the inserts would then collide with its primary keys, such as
            // company 1. The rollback after each row prevents this.
            pgExec(conn, translateDdl(QString::fromUtf8(BaseDdl), Backend::PostgreSQL));
            pgExec(conn, QString::fromUtf8(BaseRows));
            rows = pgQuery(conn, sql);
        } catch (...) {
            // After an error PostgreSQL refuses further commands until the transaction is ended,
            // so without this the next statement on the connection would fail as well. The
            // exception is then passed on, and the row fails with its own cause.
            pgExec(conn, QStringLiteral("ROLLBACK"));
            throw;
        }
        // The result is already held in rows, so the fixture can go before the comparison, which
        // then cannot leave the transaction open.
        pgExec(conn, QStringLiteral("ROLLBACK"));
        EXPECT_EQ(sorted(rows, row.ordered), sorted(row.expected, row.ordered)) << sql.toStdString();
    }
};

TEST_P(DialectRows, SQLite_GivesTheOriginalRows) { runOnSqlite(GetParam()); }

TEST_P(DialectRows, PostgreSQL_GivesTheOriginalRows)
{
    // Stands first because it introduces conn, which nothing else in this test declares; the
    // SQLite test needs no connection from outside.
    VX_REQUIRE_PG(conn);
    runOnPostgres(conn, GetParam());
}

// ValuesIn makes one test of each entry. The generator names it after the row rather than by its
// index, so inserting an entry does not rename the tests behind it.
INSTANTIATE_TEST_SUITE_P(Constructs, DialectRows, ::testing::ValuesIn(table()),
                         [](const ::testing::TestParamInfo<Row> &info) { return std::string(info.param.name); });

// The rows a caller keeps: the lots of company 1 (also in the warehouse database), the
// quotation items of an active product, and every product but 10. The item condition names its
// own table and reads the products whole.
QString keptRows(const QString &table)
{
    // Names are matched without dbo and regardless of case, the lots bare and the warehouse table
    // with its database in front, even where a select writes Vandrelux.dbo.CE_Lote. The column
    // stays unqualified so that the condition does not depend on the alias a select chooses. Of
    // the lots only 7, which belongs to company 2, is lost; 123, 124 and 1234567 stay.
    if (table.compare(u"CE_Lote", Qt::CaseInsensitive) == 0 || table.compare(u"Vandrelux_DW.DW_Estoque", Qt::CaseInsensitive) == 0)
        return QStringLiteral("ID_Empresa In (1)");
    // Of the three items only (1, 1) stays: its product 10 has Ativo 'S', product 99 does not
    // exist and product 11 has 'N'. The outer column must be qualified because both tables have an
    // ID_Produto; inside the subselect a bare name would bind to P, and the comparison would hold
    // for every product with a number.
    if (table.compare(u"CO_Cotacao_Item", Qt::CaseInsensitive) == 0)
        return QStringLiteral("Exists (Select 1 From CE_Produto P Where P.ID_Produto = CO_Cotacao_Item.ID_Produto And P.Ativo = 'S')");
    // Hides the very product that keeps item (1, 1) above. If this condition were also applied
    // inside that Exists, the item would vanish too and the select over the items would give no
    // row instead of one.
    if (table.compare(u"CE_Produto", Qt::CaseInsensitive) == 0)
        return QStringLiteral("ID_Produto <> 10");
    // PG_Empresa ends up here and stays complete: the left join over it expects companies 1, 2 and
    // 3, the last two with a count of 0.
    return {};
}

// The filter has to act on a table as it is read, before the select's own joins. In the left join,
// ID_Empresa In (1) on the lots placed in the outer Where would drop companies 2 and 3, which are
// expected with a count of 0. In the legacy outer join, product 10 is gone before the match, so
// item 1 stays with a null description instead of disappearing.
std::vector<Row> keptTable()
{
    // A common table expression named CE_Lote hides the table of that name. It counts the three
    // companies and offers only ID_Lote, so the condition on ID_Empresa would have no column to
    // test. In the union each member is filtered by itself: the first asks for company 2 and finds
    // nothing, the second gives 1234567.
    return {
        {"PlainSelect_ReadsKeptRowsOnly", "Select ID_Lote From CE_Lote", {{"123"}, {"124"}, {"1234567"}}},
        {"AliasAndWhere_StillApply", "Select L.ID_Lote From CE_Lote L Where L.Serie_Lote = 'a'", {{"123"}, {"124"}}},
        {"TableNameQualifier_StillResolves", "Select CE_Lote.ID_Lote From CE_Lote Where CE_Lote.ID_Lote In (7, 123)", {{"123"}}},
        {"LeftJoin_KeepsOuterRowsWithoutTheOthers",
         "Select E.ID_Empresa, Count(L.ID_Lote) From PG_Empresa E Left Outer Join CE_Lote L On L.ID_Empresa = E.ID_Empresa "
         "Group By E.ID_Empresa",
         {{"1", "3"}, {"2", "0"}, {"3", "0"}}},
        {"ExistsAndScalarSubselects_ReadKeptRows",
         "Select E.Razao_Social, (Select Count(*) From CE_Lote) From PG_Empresa E "
         "Where Exists (Select 1 From CE_Lote L Where L.ID_Empresa = E.ID_Empresa)",
         {{"Vandrelux Aços", "3"}}},
        {"UnionMembers_EachReadKeptRows",
         "Select ID_Lote From CE_Lote Where ID_Empresa = 2 Union Select ID_Lote From CE_Lote Where Serie_Lote = 'B'", {{"1234567"}}},
        {"DerivedTableAndStar_ReadKeptRows", "Select Count(*), Max(X.Descricao) From (Select * From CE_Lote) X", {{"3", "chapa grossa"}}},
        {"ThreePartNamesAndWarehouse_ReadKeptRows",
         "Select Count(*) From Vandrelux.dbo.CE_Lote, Vandrelux_DW.dbo.DW_Estoque D Where D.ID_Lote = CE_Lote.ID_Lote", {{"2"}}},
        {"ConditionNamingItsTable_ReadsOtherTablesWhole", "Select ID_Cotacao, ID_Item From CO_Cotacao_Item", {{"1", "1"}}},
        {"LegacyOuterJoin_OptionalRowsKeptAway",
         "Select A.ID_Item, B.Descricao_Produto From CO_Cotacao_Item A, CE_Produto B Where B.ID_Produto =* A.ID_Produto",
         {{"1", Null}}},
        {"CommonTableExpressionOfTheSameName_IsNotTheTable",
         "With CE_Lote As (Select ID_Empresa As ID_Lote From PG_Empresa) Select Count(*) From CE_Lote", {{"3"}}},
    };
}

// A suite of its own because TEST_P cases belong to the fixture class: instantiating DialectRows
// with keptTable() would also run those rows without the filter, against expectations that need
// it.
class DialectKeptRows : public DialectRows {};

TEST_P(DialectKeptRows, SQLite_ReadsOnlyTheKeptRows) { runOnSqlite(GetParam(), keptRows); }

TEST_P(DialectKeptRows, PostgreSQL_ReadsOnlyTheKeptRows)
{
    VX_REQUIRE_PG(conn);
    // Uses the same runner as the unfiltered suite, so the fixture, clock and comparison are
    // identical and the filter is the one thing added.
    runOnPostgres(conn, GetParam(), keptRows);
}

// The prefix Constructs can be used again because the fixture's name is part of the full test
// name.
INSTANTIATE_TEST_SUITE_P(Constructs, DialectKeptRows, ::testing::ValuesIn(keptTable()),
                         [](const ::testing::TestParamInfo<Row> &info) { return std::string(info.param.name); });

} // namespace
} // namespace vx::sql::test
