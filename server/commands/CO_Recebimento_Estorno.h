// Undoing what a receipt's finalisation posted, for the commands that take a finalised receipt
// back (server/commands/CO_Recebimento_Estorno.cpp).

#pragma once

#include <QtGlobal>

namespace vx::server {

class CommandContext;

// Inside the caller's transaction: the receipt's payable titles deleted, the stock its
// finalisation entered removed and its order items and contract deliveries lowered; a title
// already moved or a lot or balance already consumed refuses (CommandRefusal).
void estornarFinalizacaoRecebimento(CommandContext &ctx, qint64 recebimento, qint64 empresa);

} // namespace vx::server
