#pragma once
// The month a tax-books command works on: "id_empresa" (the session's company), "ano" and
// "mes", refused when they make no month.

#include "server/core/CommandContext.h"

#include <QDate>

namespace vx::server {

struct Periodo_Livros_Fiscais {
    qint64 empresa = 0, ano = 0, mes = 0;
    QDate inicio; // the month's first day

    explicit Periodo_Livros_Fiscais(CommandContext &ctx)
        : empresa(ctx.companyArg(QStringLiteral("id_empresa"))), ano(ctx.whole(QStringLiteral("ano"))), mes(ctx.whole(QStringLiteral("mes"))),
          inicio(int(ano), int(mes), 1)
    {
        if (!inicio.isValid())
            ctx.refuseValue(QStringLiteral("mes"));
    }
};

} // namespace vx::server
