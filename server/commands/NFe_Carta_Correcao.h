#pragma once
// NF-e correction letters on the server: the status command, the register's apply rules and the
// NF-e service's part of a pass (the correction event 110110 of each approved letter).

#include <QDateTime>
#include <QString>

namespace vx::server {

class CommandContext;

// The legal conditions of use every correction letter carries (the layout admits only this text).
extern const QString kCCe_Condicao_de_Uso;

// Registers the event of each approved letter (status 2) of an authorised invoice: the event row,
// the letter's link and status 3, and the procEventoNFe file. Answers how many were registered.
int Processar_Cartas_Correcao(CommandContext &ctx, const QDateTime &agora);

} // namespace vx::server
