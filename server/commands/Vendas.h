#pragma once
// What the sales module's files share of the order rules kept in Vendas.cpp.

#include <QtGlobal>

namespace vx::server {

class Database;

// A client's change of an approved order's rows goes only with the change record the session
// holds for the order ("gravar_alteracao_pedido_venda"), written in the same transaction;
// throws DatabaseError (the apply's refusal) without it.
void Exigir_Registro_Alteracao_PV(Database &db, qint64 pedido);

} // namespace vx::server
