#pragma once
// The payroll system's file of accounting lines, as the accounting integration window reads it
// and the server checks it again: fixed-width lines, each sliced at the same positions into the
// eight values the command carries ("folha" children), and the rule a line must keep to be
// posted for a company and period.

#include "platform/format/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace vx::domain {

// The children of one "folha" element, in their order, and their 1-based positions in a line.
struct Campo_Folha {
    const char *Nome;
    int Inicio;
    int Tamanho;
};
const std::array<Campo_Folha, 8> &Campos_Folha();

// The eight values of a line, each trimmed (a short line gives empty values at its end).
std::array<QString, 8> Fatiar_Linha_Folha(const QString &Linha);

// The payroll date DDMMYY; a two-digit year below 50 is 20yy, else 19yy. Invalid: no date.
std::optional<QDate> Data_Folha(const QString &Texto);
// The amount as the file writes it ("12500,00"; a full stop taken too). Not a number: none.
std::optional<Decimal> Valor_Folha(const QString &Texto);

// Whether the line may be posted for the company and period: its company number is the
// company, its date inside the period (both days included), its amount a number and both
// accounts given.
bool Linha_Folha_Valida(const std::array<QString, 8> &Linha, qint64 Empresa, const QDate &Inicio, const QDate &Fim);

// The refusal of a file whose line N (1-based) does not keep the rule.
QString Recusa_Linha_Folha(int Linha);

} // namespace vx::domain
