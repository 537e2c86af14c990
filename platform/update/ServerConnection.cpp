#include "platform/update/ServerConnection.h"

#include "platform/connection/HttpConnection.h"

namespace vx {

std::unique_ptr<AppServerConnection> openServerConnection(const QString &host, const QString &protocol,
                                                          const QString &port)
{
    // The settings of older installations name "tcp/ip"; this server speaks HTTP, or HTTPS
    // when the settings say "https".
    const QString p = protocol.trimmed().toLower();
    const bool tls = p == QLatin1String("https");
    if (!p.isEmpty() && p != QLatin1String("tcp/ip") && p != QLatin1String("http") && !tls)
        throw ConnectionError(QStringLiteral("Protocolo de comunicação não suportado: %1").arg(protocol));
    bool ok = true;
    const int number = port.trimmed().isEmpty() ? 211 : port.trimmed().toInt(&ok);
    if (!ok || number <= 0 || number > 65535)
        throw ConnectionError(QStringLiteral("Porta inválida: %1").arg(port));
    return std::make_unique<HttpConnection>(host, number, 5, tls);
}

} // namespace vx
