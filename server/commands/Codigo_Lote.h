#pragma once
// The code a lot is shown by in the replies: its series followed by the number with at least
// six digits ("A000123"); a number of seven digits or more is written whole ("B1234567").

#include <QString>

namespace vx::server {

inline QString codigoLote(const QString &serie, qint64 lote)
{
    const QString numero = QString::number(lote);
    return serie.trimmed() + (numero.size() < 6 ? QString(6 - numero.size(), QLatin1Char('0')) + numero : numero);
}

} // namespace vx::server
