// The rights rows of the TaxBooks area: the rows of its module's commands and of its tables, read by
// the server's access control (server/access/RightsRows.h; the printed table is
// docs/rights/TaxBooks.md).

#include "server/access/RightsRows.h"

namespace vx::server {

void rightsRows_TaxBooks(AreaRights &rows)
{
    using namespace rights;
    // Who may write what.
    {
        // The commands that change nothing: any session may send them.
        const char *const ReadOnlyCommands[][2] = {
            {"SLF", "select_generico_slf"},
        };
        std::vector<RightRule> &r = rows.writes;
        // The commands of the read-only list.
        for (const auto &[module, name] : ReadOnlyCommands)
            r.push_back(readOnly(module, name));
    }
}

} // namespace vx::server
