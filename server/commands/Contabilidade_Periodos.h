#pragma once
// The period tests the accounting rules share (server/commands/Contabilidade_Periodos.cpp):
// whether a year or month is available, whether a period has closing entries in a company's
// group, and reading a changed row's final values.

#include "server/core/Database.h"

#include "platform/connection/Wire.h"

namespace vx::server::contabilidade_periodos {

// The value a row of the apply leaves in the column: the new one, else the one it had.
const Value *valorFinal(const DeltaRow &d, const char *coluna);
qint64 inteiroFinal(const DeltaRow &d, const char *coluna);
// A text column trimmed and in capitals; empty when null or missing.
QString textoDe(const Value *v);

bool anoDisponivel(Database &db, qint64 ano);
bool mesDisponivel(Database &db, qint64 ano, qint64 mes);
// "(SELECT …)" of the company bound to its one "?" and the companies of its group (a company
// of no group is a group of its own).
extern const char *const kEmpresasDoGrupo;
// Closing entries (batch 7) of the period in any company of the company's group.
bool lancamentosDeEncerramento(Database &db, qint64 ano, qint64 mes, qint64 empresa);

} // namespace vx::server::contabilidade_periodos
