#include "platform/system/Workstation.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>

#include <optional>

namespace vx {

namespace {
std::optional<Workstation> &fixedWorkstation()
{
    static std::optional<Workstation> fixed;
    return fixed;
}

// The first IPv4 address of an interface that is up and not the loopback, as the address a
// server would see; the loopback address when the machine has no network.
QString detectIpAddress()
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        const auto flags = iface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning)
            || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &entry : iface.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
                return address.toString();
        }
    }
    return QHostAddress(QHostAddress::LocalHost).toString();
}
} // namespace

Workstation Workstation::detect()
{
    static const Workstation detected{QHostInfo::localHostName(), detectIpAddress()};
    return detected;
}

Workstation Workstation::current()
{
    const auto &fixed = fixedWorkstation();
    return fixed ? *fixed : detect();
}

void Workstation::fix(const Workstation &workstation)
{
    fixedWorkstation() = workstation;
}

void Workstation::unfix()
{
    fixedWorkstation().reset();
}

bool Workstation::isFixed()
{
    return fixedWorkstation().has_value();
}

} // namespace vx
