// Malformed or unsupported selects: a DialectError naming the construct, never a different query.
#include "server/core/dialect/SqlDialect.h"

#include <gtest/gtest.h>

namespace vx::sql {
namespace {

// Built on the first call and then shared by the tests, so a table added by one test would be
// visible to later ones. The column types matter: several cases fail only because ID_Lote is a
// number or Data_Entrada a date.
InMemoryCatalog &errorCatalog()
{
    static InMemoryCatalog c = [] {
        InMemoryCatalog cat;
        cat.addDdl(QStringLiteral("CREATE TABLE CE_Lote (ID_Lote INTEGER, Descricao VARCHAR(60), Data_Entrada DATETIME, "
                                  "Peso NUMERIC(18,3))"));
        return cat;
    }();
    return c;
}

struct ErrorCase {
    const char *sql;
    const char *messagePart;
};

class TranslateErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(TranslateErrors, ThrowDialectErrorNamingTheConstruct)
{
    const ErrorCase &c = GetParam();
    // The refusal must not depend on the backend, so the same message part is expected from both.
    for (Backend b : {Backend::SQLite, Backend::PostgreSQL}) {
        try {
            const QString out = translate(QString::fromUtf8(c.sql), b, errorCatalog());
            // FAIL() leaves the test at once, so a statement accepted for SQLite is not tried on
            // PostgreSQL. A wrong message below lets the loop go on.
            FAIL() << "translated: " << c.sql << " -> " << out.toStdString();
        } catch (const DialectError &e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.messagePart))) << c.sql << " -> " << e.what();
        }
    }
}

// gtest numbers these cases by position, so inserting one in the middle renames those after it.
// Some depend on the catalog: 'abc' is refused because ID_Lote is an INTEGER, and '20161332'
// because Data_Entrada is a date and there is no month 13. Desconhecida is not in the catalog, so
// nothing tells whether X + Y adds numbers or joins texts. In the UNION, ID_Lote makes the first
// column numeric, which 'Total' cannot join.
INSTANTIATE_TEST_SUITE_P(
    Unsupported, TranslateErrors,
    ::testing::Values(
        ErrorCase{"Select * From CE_Lote Where ID_Lote In ()", "lista vazia em IN ()"},
        ErrorCase{"Select Top 10 Percent * From CE_Lote", "TOP ... PERCENT"},
        ErrorCase{"Select * Into Copia From CE_Lote", "SELECT ... INTO"},
        ErrorCase{"Select CharIndex('a', Descricao) From CE_Lote", "função 'charindex'"},
        ErrorCase{"Select * From CE_Lote Where Data_Entrada >= '20161332'", "data inválida '20161332'"},
        ErrorCase{"Select * From CE_Lote Where ID_Lote = 'abc'", "o texto 'abc' não é um número"},
        ErrorCase{"Select 'abc", "texto entre aspas sem fechamento"},
        ErrorCase{"Select @x", "variáveis"},
        ErrorCase{"Select Convert(varchar, Data_Entrada) From CE_Lote", "data convertida em texto sem estilo"},
        ErrorCase{"Select A.ID_Lote From CE_Lote A, CE_Lote B Where A.ID_Lote =* 1", "junção externa antiga"},
        ErrorCase{"Select * From Outro.dbo.X", "banco de dados 'Outro'"},
        ErrorCase{"Select X + Y From Desconhecida", "'+'"},
        ErrorCase{"Select 1 /* aberto", "comentário"},
        ErrorCase{"Select Data_Entrada + 'x' From CE_Lote", "data operada com texto"},
        ErrorCase{"Select Convert(varchar, Data_Entrada, 999) From CE_Lote", "estilo 999"},
        ErrorCase{"Select DateDiff(fortnight, Data_Entrada, GetDate()) From CE_Lote", "parte de data 'fortnight'"},
        ErrorCase{"Select * From CE_Lote Cross Apply X", "APPLY"},
        ErrorCase{"Select * From CE_Lote Where", "esperado expressão"},
        ErrorCase{"Select * From (Select 1 as A)", "tabela derivada sem apelido"},
        ErrorCase{"Select Cast(Descricao as geography) From CE_Lote", "tipo 'geography'"},
        ErrorCase{"Select dbo.Fn_Total(1)", "função de usuário"},
        ErrorCase{"Select 1 From CE_Lote Where Data_Entrada - Data_Entrada > 1 + Data_Entrada", "data"},
        ErrorCase{"Select ID_Lote, Descricao From CE_Lote Union Select 'Total', NULL", "o texto 'Total' numa coluna numérica de UNION"}));

TEST(TranslateErrors, DeepNesting_RefusedWithoutCrash)
{
    // The parentheses balance and the expression is otherwise valid, so depth is the only ground
    // for refusal. It has to come as an exception before the nesting exhausts the stack.
    const QString sql = QStringLiteral("Select ") + QString(5000, u'(') + u'1' + QString(5000, u')');
    EXPECT_THROW(translate(sql, Backend::SQLite, errorCatalog()), DialectError);
}

TEST(TranslateQuery, Parameters_NumberedOnPostgresAndTypedByContext)
{
    // pLote appears twice, once with no space after the equals sign, and ':x' sits inside quotes,
    // where it is text and not a parameter.
    const TranslatedQuery q = translateQuery(
        QStringLiteral("Select * From CE_Lote Where ID_Lote =:pLote and Data_Entrada >= :pData and Descricao = ':x' or ID_Lote = :pLote"),
        Backend::PostgreSQL, errorCatalog());
    // One entry for each distinct name, in order of first appearance, so pLote is $1 and pData is
    // $2.
    EXPECT_EQ(q.parameters, (QStringList{QStringLiteral("pLote"), QStringLiteral("pData")}));
    // Runs parallel to the names. Each kind comes from the column compared with the parameter:
    // ID_Lote gives Integer, Data_Entrada gives DateTime.
    EXPECT_EQ(q.parameterKinds, (QList<ColumnKind>{ColumnKind::Integer, ColumnKind::DateTime}));
    EXPECT_TRUE(q.sql.contains(QStringLiteral("$1"))) << q.sql.toStdString();
    EXPECT_TRUE(q.sql.contains(QStringLiteral("$2"))) << q.sql.toStdString();
    // A $3 would mean that the second pLote got a number of its own instead of reusing $1.
    EXPECT_FALSE(q.sql.contains(QStringLiteral("$3"))) << q.sql.toStdString();
    EXPECT_TRUE(q.sql.contains(QStringLiteral("':x'"))) << q.sql.toStdString();
}

TEST(TranslateQuery, TopInSubselect_BecomesLimitInsideItsParentheses)
{
    const QString sql = translate(
        QStringLiteral("Select (Select Top 1 Descricao From CE_Lote Order By Data_Entrada Desc) as U From CE_Lote"), Backend::SQLite,
        errorCatalog());
    // The closing parenthesis is part of the expected text: it proves that LIMIT follows ORDER BY
    // inside the subselect. Outside, it would cut the rows of the outer query.
    EXPECT_TRUE(sql.contains(QStringLiteral("ORDER BY Data_Entrada DESC LIMIT 1)"))) << sql.toStdString();
}

struct DateCase {
    const char *text;
    const char *canonical;
};

class CanonicalDateTime : public ::testing::TestWithParam<DateCase> {};

TEST_P(CanonicalDateTime, ReadsClientDateTexts)
{
    EXPECT_EQ(canonicalDateTime(QString::fromUtf8(GetParam().text)), QString::fromUtf8(GetParam().canonical));
}

// Fractions of a second are cut, not rounded: 23:59:59.997 stays 23:59:59, where rounding would
// move it to 1 February. A slashed date that ends in the year is read month first, a one-digit
// hour is padded, and empty text gives 1900-01-01.
INSTANTIATE_TEST_SUITE_P(Forms, CanonicalDateTime,
                         ::testing::Values(DateCase{"20160131", "2016-01-31 00:00:00"},
                                           DateCase{"20160131 23:59:59", "2016-01-31 23:59:59"},
                                           DateCase{"20160131 23:59:59.997", "2016-01-31 23:59:59"},
                                           DateCase{"2016-01-31", "2016-01-31 00:00:00"},
                                           DateCase{"2016-01-31T08:05:00", "2016-01-31 08:05:00"},
                                           DateCase{"2016/01/31 8:05", "2016-01-31 08:05:00"},
                                           DateCase{"01/31/2016", "2016-01-31 00:00:00"},
                                           DateCase{"", "1900-01-01 00:00:00"}));

TEST(CanonicalDateTimeErrors, NotADate_Throws)
{
    // The right shape is not enough: 20160230 has eight digits, but February has no 30th.
    // 31/01/2016 would need month 31, and it is refused rather than reread with the day first.
    for (const char *bad : {"20160230", "2016-13-01", "abc", "16701716x", "31/01/2016"})
        EXPECT_THROW(canonicalDateTime(QString::fromUtf8(bad)), DialectError) << bad;
}

} // namespace
} // namespace vx::sql
