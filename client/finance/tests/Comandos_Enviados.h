#pragma once
// What the finance window tests read of the session: the commands of one name sent, as sent.

#include "tests/support/ClientSession.h"

#include <QStringList>

inline QStringList Comandos_Enviados(vx::test::ClientSession &session, const char *comando)
{
    QStringList textos;
    for (const auto &c : session.server.commands())
        if (c.input.contains(QLatin1Char('<') + QLatin1String(comando) + QLatin1Char('>')))
            textos << c.input;
    return textos;
}
