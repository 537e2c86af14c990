#pragma once
// The outbox, for commands that send a message to users of the system along with their own work.

#include "server/core/CommandContext.h"

#include <functional>

namespace vx::server {

// A message to users of the system, addressed by login (";" between logins).
struct EMail_Usuarios {
    QString para, copia, copiaOculta, assunto, corpo;
    qint64 empresa = 0;
};

// Keeps the message in the outbox and writes its file as "email_sender" does; work runs first,
// in the same transaction, so that both happen or neither. Answers the outbox row's id.
qint64 Guardar_EMail_Usuarios(CommandContext &ctx, const EMail_Usuarios &mail, const std::function<void()> &work);

} // namespace vx::server
