#pragma once
// What the client knows about the machine it runs on. Read from the system on each call to
// detect(); tests pin it with Workstation::fix so that commands carrying these values are
// stable, and point the readers of /proc, /sys and /etc at a fixture folder with
// setSystemRoot. A value that cannot be read (no such file, no permission) is an empty text.

#include <QString>
#include <QStringList>

namespace vx {

struct Workstation {
    QString hostName;        // as the system gives it (possibly name.domain)
    QString ipAddress;       // IPv4 in dotted form
    QStringList processors;  // the name of each processor, by its number (/proc/cpuinfo)
    QString computerModel;   // /sys/class/dmi/id/product_name
    QString serialNumber;    // /sys/class/dmi/id/product_serial (the service tag)
    QString operatingSystem; // PRETTY_NAME of /etc/os-release
    QString servicePack;     // "major.minor" of the running kernel
    QString architecture;    // the machine's CPU architecture ("x86_64")
    QString userName;        // the user running the client
    QString domain;          // the DNS domain of the machine
    QString totalMemoryKb;   // MemTotal of /proc/meminfo, in kB
    QString diskSize;        // bytes of the last partition listed in /proc/partitions
    QString macAddress;      // first physical adapter, "00-1A-2B-3C-4D-5E"

    // The pinned values when fixed, otherwise the machine's.
    static Workstation current();
    static void fix(const Workstation &workstation);
    static void unfix();
    static bool isFixed();

    // The machine's own values, ignoring any fix; read anew on every call.
    static Workstation detect();

    // A folder that stands for "/" when reading /proc, /sys and /etc (empty: the real ones).
    static void setSystemRoot(const QString &root);
    static QString systemRoot();
};

} // namespace vx
