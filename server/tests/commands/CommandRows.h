#pragma once
// The command table: every command the server answers, alone (no client), on SQLite and on
// PostgreSQL. Each area keeps its rows in server/tests/commands/<Area>Commands.cpp (its own
// fixtures above them, those of several areas in SharedFixtures.h) and registers them with
// VX_COMMAND_ROWS; the runner (server/tests/CommandTableTest.cpp) runs each row as one test
// per backend, named <backend>_<module>_<command>_<n> (n counting the command's rows from 1).
// CommandTableCoverage.EveryServedCommandHasARow fails until a new command has its rows.
//
// In fixtures and expected rows: {hash:X} is the stored hash of password X, {digest:X} its
// workstation-log digest, {days:N} the date-time N days from now. In an expected reply, "…"
// stands for any text (session tokens). Expected rows: '|' between values, ';' between rows,
// "~" for NULL.

#include <cstddef>
#include <iterator>

struct CommandRow {
    const char *module;
    const char *fixture;
    const char *request;
    const char *reply;
    const char *check = ""; // a select of the backend's SQL run after the command
    const char *rows = "";  // its rows
};

namespace vx::server::test {

// Adds an area's rows to the table the runner instantiates; true.
bool addCommandRows(const char *area, const CommandRow *rows, std::size_t count);

} // namespace vx::server::test

#define VX_COMMAND_ROWS(rows) \
    [[maybe_unused]] static const bool vxCommandRows_##rows = vx::server::test::addCommandRows(#rows, rows, std::size(rows));
