// Undoing what a receipt's finalisation posted, for the commands that take a finalised receipt
// back (server/commands/CO_Recebimento_Estorno.cpp).

#pragma once

#include <QtGlobal>

namespace vx::server {

class CommandContext;

// What becomes of the receipt's payable titles: deleted (a receipt back in entry) or kept as
// cancelled, status 2 (a cancelled receipt).
enum class Titulos_do_Estorno { Excluidos, Cancelados };

// Inside the caller's transaction: the receipt's payable titles deleted or cancelled, the stock
// its finalisation entered removed and its order items and contract deliveries lowered; a title
// already moved or a lot or balance already consumed refuses (CommandRefusal).
void estornarFinalizacaoRecebimento(CommandContext &ctx, qint64 recebimento, qint64 empresa,
                                    Titulos_do_Estorno titulos = Titulos_do_Estorno::Excluidos);

} // namespace vx::server
