#pragma once
// The trees the purchasing searches answer from a client's select: its rows grouped by the
// values of some columns, in the order of each group's first row.

#include "server/core/CommandContext.h"

#include <span>

namespace vx::server {

// The rows of the client's "sentenca_sql" (one read-only select, checked and translated as the
// generic selects are); anything else is refused with Recusa, ": " and the reason.
OpenResult Selecionar_Sentenca_Cliente(CommandContext &ctx, const QString &Recusa);

// One <Grupo> per group with the Capa columns of its first row (the first Chave of them make
// the group's key) and one <item> per row with the Item columns; a column the select lacks is
// answered empty. An empty reply when there is no row or the first key column is missing.
QString Responder_Arvore(CommandContext &ctx, const OpenResult &r, const QString &Grupo, std::span<const char *const> Capa, std::size_t Chave,
                         std::span<const char *const> Item);

} // namespace vx::server
