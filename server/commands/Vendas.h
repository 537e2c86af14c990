#pragma once
// What the sales module's files share of the order rules kept in Vendas.cpp.

#include <QtGlobal>

#include <cstddef>

namespace vx::server {

class Database;

// A client's change of an approved order's rows goes only with the change record the session
// holds for the order ("gravar_alteracao_pedido_venda"), written in the same transaction;
// throws DatabaseError (the apply's refusal) without it.
void Exigir_Registro_Alteracao_PV(Database &db, qint64 pedido);

// How many change records the live sessions hold (each session's are dropped when it ends).
std::size_t Registros_Alteracao_PV_Retidos();

} // namespace vx::server
