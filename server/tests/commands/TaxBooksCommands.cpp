// The command table's rows of the tax books area (module SLF): each row gives the fixture rows, the
// request, the exact reply and what the tables hold afterwards (server/tests/commands/CommandRows.h).
// A new command of the area adds its rows here.

#include "server/tests/commands/CommandRows.h"
#include "server/tests/commands/SharedFixtures.h"

namespace {

const CommandRow TaxBooksRows[] = {
    {"SLF", "", "<select_generico_slf><sentenca_sql>Select 1 as Um</sentenca_sql></select_generico_slf>",
     "<select_generico_slf><item><um>1</um></item></select_generico_slf>"},
};

} // namespace

VX_COMMAND_ROWS(TaxBooksRows)
