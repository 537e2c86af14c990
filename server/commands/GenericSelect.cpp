// "select_generico" and its module variants: run the "sentenca_sql" select and answer
// its rows. The select must be one read-only statement; anything else is refused with
// an error, and nothing is changed.

#include "server/commands/Commands.h"
#include "server/core/ReplyXml.h"
#include "server/core/ServerCore.h"

namespace vx::server {

void registerCommands_GenericSelect(ServerCore &core)
{
    for (const QString &module : serverModules()) {
        if (module == QLatin1String("EMail"))
            continue;
        const QString command = module == QLatin1String("Geral")
                                    ? QStringLiteral("select_generico")
                                    : QStringLiteral("select_generico_") + module.toLower();
        core.commands().add(module, command, [](CommandContext &ctx) {
            const OpenResult rows = ctx.core.select(ctx.text(QStringLiteral("sentenca_sql")));
            return rowsReply(ctx.command, rows);
        });
    }
}

} // namespace vx::server
