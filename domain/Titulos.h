#pragma once
// The rules of a financial title that the title register and the server's title command both
// apply: where a species is held, whether an account is the wallet, and what an alteration of
// an amount does to its open balance.

#include "platform/format/Decimal.h"

#include <QDateTime>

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

// The side of the lines that settle an existing title in a movement: in a manual write-off (4)
// the credit notices written off (15) and the reactivation (29) are credits, the rest debits;
// in the treasury (6) everything but the debit notices (16) and receivables (4) is a credit.
bool Baixa_de_Titulo_a_Credito(int Tipo_Movimento, int Tipo_Movimento_Item);
// The fixed accounts of a title's interest (5 credit, 4 debit) and fine (7 credit, 6 debit),
// in the company of the title's account.
int Conta_de_Juros(bool Credito);
int Conta_de_Multa(bool Credito);

// The lines that bring a new title into a movement, with the species each creates: 13 credit
// notices (4), 14 debit notices (8), 22 received cheques (2), 2 third parties' duplicates (3),
// 20 issued cheques (6); 0 for any other kind. Their line is a debit for 13 and 20, else a credit.
int Especie_Incluida_pelo_Tipo(int Tipo_Movimento_Item);
bool Inclusao_de_Titulo_a_Debito(int Tipo_Movimento_Item);

// The late interest of a balance: the days from the due date to the base (a time of day counts
// as its fraction of a day) times the monthly percentage over 30 days, rounded half up at cents
// once, at the end.
Decimal Juros_por_Atraso(const QDateTime &Base, const QDate &Vencimento, const Decimal &Percentual_Mensal, const Decimal &Saldo);

} // namespace vx::domain
