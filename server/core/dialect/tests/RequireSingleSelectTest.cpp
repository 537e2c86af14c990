/*
 * Pins down which texts requireSingleSelect lets through. Each SelectCase in the list at the end
 * becomes its own run of the one test body, which expects either no exception or a DialectError
 * whose message contains a given fragment.
 */
#include "server/core/dialect/SqlDialect.h"

#include <gtest/gtest.h>

namespace vx::sql {
namespace {

struct SelectCase {
    const char *sql;
    bool accepted;
    // Accepted rows leave it empty, since their branch returns before reading it.
    const char *messagePart; // for refusals
};

class RequireSingleSelect : public ::testing::TestWithParam<SelectCase> {};

TEST_P(RequireSingleSelect, AcceptsOnlyOneReadOnlyStatement)
{
    const SelectCase &c = GetParam();
    if (c.accepted) {
        EXPECT_NO_THROW(requireSingleSelect(QString::fromUtf8(c.sql))) << c.sql;
        return;
    }
    try {
        requireSingleSelect(QString::fromUtf8(c.sql));
        // Reached only when nothing was thrown; an exception of another type passes the catch and
        // GoogleTest reports it as a failure.
        FAIL() << "accepted: " << c.sql;
    } catch (const DialectError &e) {
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.messagePart))) << e.what();
    }
}

// A semicolon inside a literal or comment separates nothing, and a comment may follow the closing
// one, yet the second semicolon of "Select 1;;" already counts as another command. With passes
// before a Select but not before a Delete, and Into is refused even within a Select.
INSTANTIATE_TEST_SUITE_P(
    Statements, RequireSingleSelect,
    ::testing::Values(SelectCase{"Select * From X", true, ""},
                      SelectCase{"Select ';' From X", true, ""},
                      SelectCase{"Select 1;", true, ""},
                      SelectCase{"Select 1; -- fim", true, ""},
                      SelectCase{"  (Select A From X Union Select B From Y)", true, ""},
                      SelectCase{"With T as (Select 1 as A) Select A From T", true, ""},
                      SelectCase{"-- consulta\nSelect /* ; Delete From X */ 1", true, ""},
                      SelectCase{"Select 'O''Brien; Drop Table X' From X", true, ""},
                      SelectCase{"Delete From X", false, "Apenas comandos SELECT"},
                      SelectCase{"Drop Table X", false, "Apenas comandos SELECT"},
                      SelectCase{"Update X Set A = 1", false, "Apenas comandos SELECT"},
                      SelectCase{"/* Select */ Insert Into X Values (1)", false, "Apenas comandos SELECT"},
                      SelectCase{"Select 1; Delete From X", false, "mais de um comando"},
                      SelectCase{"Select 1;;", false, "mais de um comando"},
                      SelectCase{"Select 1; Select 2", false, "mais de um comando"},
                      SelectCase{"Select * Into Y From X", false, "INTO"},
                      SelectCase{"With T as (Select 1 as A) Delete From X", false, "SELECT"},
                      SelectCase{"Select 'sem fim", false, "sem fechamento"},
                      SelectCase{"", false, "vazio"},
                      SelectCase{"  -- só comentário", false, "vazio"}));

} // namespace
} // namespace vx::sql
