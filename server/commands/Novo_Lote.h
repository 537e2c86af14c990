#pragma once
// The key of a lot about to be created: the company's lot series in force at the server's
// clock (the latest started when several are) and the next number of that series.

#include "server/core/CommandContext.h"

#include <QString>

namespace vx::server {

struct Novo_Lote {
    QString serie;
    qint64 lote = 0;
};

// Refuses the command when the company has no series in force.
inline Novo_Lote proximoLoteDaSerieVigente(CommandContext &ctx, qint64 empresa)
{
    const Value agora = dateTimeValue(ctx.serverNow());
    const Value serie = ctx.scalar(QStringLiteral("SELECT Serie_Lote FROM CE_Lote_Serie WHERE ID_Empresa = ? "
                                                  "AND (Data_Inicio_Util_Serie IS NULL OR Data_Inicio_Util_Serie <= ?) "
                                                  "AND (Data_Final_Util_Serie IS NULL OR Data_Final_Util_Serie >= ?) "
                                                  "ORDER BY Data_Inicio_Util_Serie DESC, Serie_Lote DESC"),
                                   {Value(empresa), agora, agora});
    if (serie.isNull())
        ctx.refuse(QStringLiteral("Não existe Série de Lote em vigor para a empresa."));
    Novo_Lote novo{serie.toString().trimmed(), 0};
    novo.lote = ctx.scalar(QStringLiteral("SELECT COALESCE(MAX(ID_Lote), 0) FROM CE_Lote WHERE ID_Empresa = ? AND Serie_Lote = ?"),
                           {Value(empresa), Value(novo.serie)})
                    .toInt()
                + 1;
    return novo;
}

} // namespace vx::server
