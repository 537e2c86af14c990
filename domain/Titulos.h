#pragma once
// The rules of a financial title that the title register and the server's title command both
// apply: where a species is held, whether an account is the wallet, and what an alteration of
// an amount does to its open balance.

#include "platform/format/Decimal.h"

#include <optional>

namespace vx::domain {

// The receivable species (1, 2, 3 and 8): held in account 2 and collected from a billing
// third party.
bool Especie_de_Contas_a_Receber(int Especie);
// The wallet account a new title of the species goes to: 2 for a receivable species, else 3.
int Conta_Padrao_da_Especie(int Especie);
// An account of group 1, 10 or 11 is in the wallet; any other lies in a bank.
bool Grupo_em_Carteira(int Grupo);

// The open balance of an amount (interest, fine) whose value goes from Anterior to Novo, its
// balance being Saldo: what was settled (Anterior - Saldo) stays settled. Nothing when Novo
// falls below a settled part above zero. Compared at two decimals (half up); the balance is
// exact.
std::optional<Decimal> Saldo_apos_Alteracao(const Decimal &Anterior, const Decimal &Saldo, const Decimal &Novo);

} // namespace vx::domain
