#pragma once
// The accounting periods' rules other modules check too.

#include "server/core/Database.h"

namespace vx::server {

// Whether the accounting year is in CT_Ano and available ("S").
bool anoContabilDisponivel(Database &db, qint64 ano);

} // namespace vx::server
