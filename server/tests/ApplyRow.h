#pragma once
// One row applied through a provider by a user of company 1, as a window's save sends it: the
// row checks' tests build the row and read the refusal.

#include "server/access/Sessions.h"
#include "server/core/Access.h"
#include "server/core/CommandContext.h"
#include "server/core/ServerCore.h"

#include <utility>
#include <vector>

namespace vx::test {

// The apply of one row by the user in company 1 through the provider: the refusal's text, ""
// when written.
inline QString aplicarComo(server::ServerCore &core, qint64 usuario, const QString &modulo, const QString &provider, const DeltaRow &linha)
{
    server::Database &db = core.database();
    QString credential;
    {
        std::lock_guard lock(core.mutex());
        credential = server::sessions::open(db, usuario, 1, Value(), server::databaseNow(db));
    }
    try {
        const ApplyResult r = core.apply(server::Caller{credential, QStringLiteral("em-processo")}, ApplyRequest{modulo, provider, 0, {linha}});
        return r.errors.empty() ? QString() : r.errors.front().message;
    } catch (const server::ServerError &e) {
        return e.message();
    }
}

// A row of the apply: an insert carries its key among its values, an update or delete as its original.
inline DeltaRow linhaDelta(DeltaAction acao, const char *coluna, qint64 chave, const std::vector<std::pair<const char *, Value>> &valores)
{
    DeltaRow linha;
    linha.action = acao;
    const NamedValues id{{QString::fromLatin1(coluna), Value(chave)}};
    if (acao == DeltaAction::Insert)
        linha.values = id;
    else
        linha.original = id;
    for (const auto &[nome, v] : valores)
        linha.values.push_back({QString::fromLatin1(nome), v});
    return linha;
}

} // namespace vx::test
