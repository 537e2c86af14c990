#pragma once
// The typed line of a payment slip checked against its title (FEBRABAN layouts):
// - a bank slip (not starting with "8"), 47 digits: three fields each ending in its modulo-10
//   digit, the general digit, the due-date factor (days from 07/10/1997, or, since the factor
//   came back to 1000 on 22/02/2025, from that day less 1000: either date may be the title's)
//   and the amount (positions 38-47, two decimals);
// - a collection slip (starting with "8"), 48 digits: four blocks of eleven digits and their
//   digit, by modulo 10 when the third digit is 6 or 7 and by modulo 11 when it is 8 or 9 (any
//   other is no valid line); the amount is the bar code's positions 5-15 (line positions 5-11
//   and 13-16), two decimals. No due date is checked.

#include "platform/format/Decimal.h"

#include <QDate>
#include <QString>

#include <optional>
#include <utility>

// Weights 2, 1, 2, 1 ... from the rightmost digit; a product above 9 counts as product - 9;
// 10 - (sum mod 10), 0 when that is 10.
int Calcular_Digito_Modulo_10(const QString &Numero);
// Weights 2 to 9 from the rightmost digit, again from 2; 11 - (sum mod 11), 0 when that is 10
// or 11.
int Calcular_Digito_Modulo_11(const QString &Numero);

// The two days a bank slip's due-date factor may stand for (first cycle, second cycle).
std::pair<QDate, QDate> Vencimentos_do_Fator(int Fator);

// The amount the line carries; nothing when it is not a line of either layout.
std::optional<vx::Decimal> Valor_da_Linha_Digitavel(const QString &Linha);

// Whether the line checks and belongs to a title of that nominal value and due date.
bool Linha_Digitavel_Confere(const QString &Linha, const vx::Decimal &Valor_Nominal, const QDate &Vencimento);
