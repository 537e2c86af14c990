#pragma once
// The rights of a change of a cutting plan, destination or length (defined in
// Producao_Processo.cpp): 170, and 49 or 168 under a processing purchase order; refused with the
// window's message. Coluna_Processo names the row's process column.

namespace vx {
struct DeltaRow;
}

namespace vx::server {

class Database;

namespace producao_processo {
void verificarMudancaDoPlano(Database &db, const DeltaRow &d, const char *Coluna_Processo);
} // namespace producao_processo

} // namespace vx::server
