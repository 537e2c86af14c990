#pragma once
// The withdrawal of a child lot planned by production that never held stock (defined in
// Ordem_Separacao_Item.cpp): the reason it must stay, or empty; and its removal.

#include <QString>

namespace vx::server {

class CommandContext;

namespace separacao_item {
QString impedimentoLote(CommandContext &ctx, qint64 empresa, const QString &serie, qint64 lote);
void retirarLote(CommandContext &ctx, qint64 empresa, const QString &serie, qint64 lote);
} // namespace separacao_item

} // namespace vx::server
