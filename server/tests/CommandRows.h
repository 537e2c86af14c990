#pragma once
// A row of the server's command table (server/tests/CommandTableTest.cpp): the fixture rows,
// the request, the exact reply and what the tables hold afterwards, run on SQLite and on
// PostgreSQL and again as a user of another company. An area may keep its rows in a file of its
// own: a CommandRows object at namespace scope adds them to the table.

#include <initializer_list>
#include <vector>

namespace vx::test {

struct CommandRow {
    const char *module;
    const char *fixture;
    const char *request;
    const char *reply;
    const char *check = ""; // a select of the backend's SQL run after the command
    const char *rows = "";  // its rows
};

// The rows the other files added (before the tests are registered, at static initialisation).
std::vector<CommandRow> &moreCommandRows();

struct CommandRows {
    CommandRows(std::initializer_list<CommandRow> rows)
    {
        moreCommandRows().insert(moreCommandRows().end(), rows.begin(), rows.end());
    }
};

} // namespace vx::test
