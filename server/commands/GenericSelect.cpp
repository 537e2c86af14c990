// "select_generico" and its module variants: run the "sentenca_sql" select and answer
// its rows. The select must be one read-only statement; anything else is refused with
// an error, and nothing is changed.

#include "server/core/ServerCore.h"

namespace vx::server {

void registerCommands_GenericSelect(ServerCore &core)
{
    for (const QString &module : serverModules()) {
        if (module == QLatin1String("EMail"))
            continue;
        const QString command = module == QLatin1String("Geral") ? QStringLiteral("select_generico")
                                                                  : QStringLiteral("select_generico_") + module.toLower();
        core.commands().add(module, command, [](CommandContext &ctx) {
            const OpenResult rows = ctx.select(ctx.text("sentenca_sql"));
            return rows.rows.empty() ? QString() : ctx.reply().items(rows).text();
        });
    }
}

} // namespace vx::server
