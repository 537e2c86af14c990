#pragma once
// The account code of the chart of accounts: a whole number written in digits, stored as
// text and passed on (commands, prints, other windows) as its integer value.

#include <QString>

// The integer value of a code, as the windows pass it on: "0110" gives "110". A code that
// is not digits only is returned trimmed, as it is.
QString Conta_Contabil_Inteira(const QString &Codigo);

// Whether a code may be saved: 1 to 20 digits, without a leading zero (so that its integer
// value names it and no other account).
bool Conta_Contabil_Valida(const QString &Codigo);

// The refusal of a code that may not be saved.
QString Conta_Contabil_Invalida_Texto();
