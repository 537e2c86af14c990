/*
 * Collects facts about the machine, as texts, or hands out a pinned set in their place. current()
 * returns the pinned set when there is one and otherwise runs detect(), which calls one small
 * reader per value and keeps nothing between calls. The readers of /proc, /sys and /etc build
 * their paths with systemPath(), so a root folder set beforehand redirects them. Host name,
 * domain, network address, architecture and user come from Qt or the C library and ignore that
 * folder.
 */
#include "platform/system/Workstation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QSysInfo>

#include <optional>
#include <pwd.h>
#include <unistd.h>

namespace vx {

namespace {
std::optional<Workstation> &fixedWorkstation()
{
    static std::optional<Workstation> fixed;
    return fixed;
}

QString &rootFolder()
{
    static QString root;
    return root;
}

QString systemPath(const QString &path)
{
    // Plain joining works because each path passed in starts with "/" and setSystemRoot() strips
    // trailing slashes: "/tmp/x" and "/proc/cpuinfo" give "/tmp/x/proc/cpuinfo".
    return rootFolder() + path;
}

// The whole content of a system file; empty when it cannot be opened or read.
QString readFile(const QString &path)
{
    QFile file(systemPath(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString readValue(const QString &path)
{
    return readFile(path).trimmed();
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
        // An interface may carry only IPv6 addresses; the search then goes on to the next one.
        for (const QNetworkAddressEntry &entry : iface.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
                return address.toString();
        }
    }
    return QHostAddress(QHostAddress::LocalHost).toString();
}

// "model name" of each "processor" block, in processor order.
QStringList detectProcessors()
{
    QStringList names;
    // -1 means that no usable processor number has been read, so a "model name" line is ignored
    // until one is.
    int current = -1;
    const QStringList lines = readFile(QStringLiteral("/proc/cpuinfo")).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        const QString key = line.left(colon).trimmed();
        const QString value = line.mid(colon + 1).trimmed();
        if (key == QLatin1String("processor")) {
            bool ok = false;
            current = value.toInt(&ok);
            // The upper limit bounds the padding below: a damaged number cannot make the list grow
            // without end.
            if (!ok || current < 0 || current > 4096)
                current = -1;
        } else if (key == QLatin1String("model name") && current >= 0) {
            // Pads with empty names so that the index equals the processor number. If only
            // processors 0 and 2 have a name, the list has three entries and the middle one is
            // empty.
            while (names.size() <= current)
                names.append(QString());
            names[current] = value;
        }
    }
    return names;
}

QString detectOperatingSystem()
{
    const QStringList lines = readFile(QStringLiteral("/etc/os-release")).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (!line.startsWith(QLatin1String("PRETTY_NAME=")))
            continue;
        // 12 is the length of "PRETTY_NAME=".
        QString value = line.mid(12).trimmed();
        // Quotes are removed only as a matching pair; the size check keeps a lone quote from
        // counting as both ends.
        if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\''))
            && value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        value.replace(QLatin1String("\\\""), QLatin1String("\""));
        return value.trimmed();
    }
    return {};
}

QString detectServicePack()
{
    // Takes only the two leading numbers: "6.1.0-18-amd64" gives "6.1".
    static const QRegularExpression version(QStringLiteral("^(\\d+)\\.(\\d+)"));
    const auto m = version.match(readValue(QStringLiteral("/proc/sys/kernel/osrelease")));
    return m.hasMatch() ? m.captured(1) + QLatin1Char('.') + m.captured(2) : QString();
}

QString detectUserName()
{
    // Looks up the effective user id in the account database; USER is read only when that gives no
    // name.
    if (const passwd *pw = ::getpwuid(::geteuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

QString detectTotalMemory()
{
    // The multiline option lets ^ match at the start of each line, so MemTotal need not come
    // first. Only the digits are captured, without the unit.
    static const QRegularExpression total(QStringLiteral("^MemTotal:\\s*(\\d+)"),
                                          QRegularExpression::MultilineOption);
    const auto m = total.match(readFile(QStringLiteral("/proc/meminfo")));
    return m.hasMatch() ? m.captured(1) : QString();
}

// Size in bytes of the last partition (not whole disk) that /proc/partitions lists.
QString detectDiskSize()
{
    QString size;
    const QStringList lines = readFile(QStringLiteral("/proc/partitions")).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QStringList cols = line.simplified().split(QLatin1Char(' '));
        // Rows hold major, minor, blocks and name. Blank lines fall out here; the heading also has
        // four columns, but its "#blocks" fails the number conversion below.
        if (cols.size() != 4)
            continue;
        bool ok = false;
        const qint64 blocks = cols[2].toLongLong(&ok); // 1 KiB blocks
        // A name with a slash is not a single folder name under /sys/class/block, so the lookup
        // below could not find its entry.
        if (!ok || cols[3].contains(QLatin1Char('/')))
            continue;
        // The kernel gives partitions, but not whole disks, a "partition" entry. Each match
        // overwrites the one before, which leaves the last: 487860224 blocks become 499568869376
        // bytes.
        if (QFileInfo::exists(systemPath(QStringLiteral("/sys/class/block/%1/partition").arg(cols[3]))))
            size = QString::number(blocks * 1024);
    }
    return size;
}

// The first adapter with a device behind it (virtual and loopback interfaces have none),
// in name order.
QString detectMacAddress()
{
    static const QRegularExpression mac(QStringLiteral("^[0-9a-fA-F]{2}(:[0-9a-fA-F]{2}){5}$"));
    const QDir net(systemPath(QStringLiteral("/sys/class/net")));
    const QStringList names = net.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QString &name : names) {
        const QFileInfo device(net.filePath(name + QStringLiteral("/device")));
        // exists() follows a link and is false when its target is missing, so a dangling "device"
        // link is accepted through isSymLink().
        if (!device.exists() && !device.isSymLink())
            continue;
        const QString address = readValue(QStringLiteral("/sys/class/net/%1/address").arg(name));
        // The all-zero address fits the pattern and has to be excluded by itself. A rejected
        // adapter does not end the search.
        if (!mac.match(address).hasMatch() || address == QLatin1String("00:00:00:00:00:00"))
            continue;
        return address.toUpper().replace(QLatin1Char(':'), QLatin1Char('-'));
    }
    return {};
}
} // namespace

Workstation Workstation::detect()
{
    Workstation w;
    w.hostName = QHostInfo::localHostName();
    w.ipAddress = detectIpAddress();
    w.processors = detectProcessors();
    w.computerModel = readValue(QStringLiteral("/sys/class/dmi/id/product_name"));
    w.serialNumber = readValue(QStringLiteral("/sys/class/dmi/id/product_serial"));
    w.operatingSystem = detectOperatingSystem();
    w.servicePack = detectServicePack();
    w.architecture = QSysInfo::currentCpuArchitecture();
    w.userName = detectUserName();
    w.domain = QHostInfo::localDomainName();
    w.totalMemoryKb = detectTotalMemory();
    w.diskSize = detectDiskSize();
    w.macAddress = detectMacAddress();
    return w;
}

Workstation Workstation::current()
{
    const auto &fixed = fixedWorkstation();
    // Without a pinned set each call reads the whole machine again, so a caller that needs several
    // values should keep the returned copy.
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

void Workstation::setSystemRoot(const QString &root)
{
    QString r = root;
    // "/tmp/x//" becomes "/tmp/x", and "/" becomes empty, which stands for the real system.
    while (r.endsWith(QLatin1Char('/')))
        r.chop(1);
    rootFolder() = r;
}

QString Workstation::systemRoot()
{
    return rootFolder();
}

} // namespace vx
