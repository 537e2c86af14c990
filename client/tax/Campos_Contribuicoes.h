#pragma once
// The column readers of the EFD Contribuições block writers: a column of the current row as text,
// as an exact amount, as an amount of the file ("########0.00") and as a date of the file.

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"

#include <QString>

namespace Blocos_A_C_Contribuicoes {

QString texto(const vx::ClientDataSet &ds, const char *campo);
vx::Decimal valor(const vx::ClientDataSet &ds, const char *campo);
QString montante(const vx::ClientDataSet &ds, const char *campo);
QString dia(const vx::ClientDataSet &ds, const char *campo);

} // namespace Blocos_A_C_Contribuicoes
