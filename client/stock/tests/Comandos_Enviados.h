#pragma once
// The commands of one name a test's server received, as sent, in order.

#include "tests/support/TestServer.h"

#include <QString>
#include <QStringList>

namespace vx::test {

inline QStringList comandosEnviados(const TestServer &servidor, const QString &nome)
{
    QStringList lista;
    for (const RecordedCommand &c : servidor.commands())
        if (c.input.startsWith(QLatin1Char('<') + nome + QLatin1Char('>')))
            lista << c.input;
    return lista;
}

} // namespace vx::test
