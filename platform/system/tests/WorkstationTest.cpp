// The machine facts read from /proc, /sys and /etc, against fixture folders standing for "/".

#include "platform/system/Workstation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using vx::Workstation;

namespace {

// A temporary folder that stands for "/" as long as the object lives. The constructor points the
// Workstation readers at it and the destructor sets the root back to empty, even when a test
// returns early, so the process-wide setting does not leak into the next test. The folder itself
// is deleted after that, when the member is destroyed.
class SystemRoot {
public:
    SystemRoot()
    {
        EXPECT_TRUE(dir_.isValid());
        Workstation::setSystemRoot(dir_.path());
    }
    ~SystemRoot() { Workstation::setSystemRoot(QString()); }

    void write(const QString &path, const QByteArray &content)
    {
        const QString full = dir_.path() + path;
        // QFile does not create missing parent folders, so they are made first.
        QDir().mkpath(QFileInfo(full).path());
        QFile f(full);
        // A failed ASSERT returns from write() only; the calling test goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    void folder(const QString &path) { QDir().mkpath(dir_.path() + path); }

private:
    QTemporaryDir dir_;
};

} // namespace

TEST(Workstation, Detect_ReadsEachValueFromItsSystemFile)
{
    SystemRoot root;
    // The first name ends in a space, which must be trimmed, and the vendor line between number
    // and name must not disturb the pairing.
    root.write("/proc/cpuinfo", "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Xeon(R) E-2224 @ 3.40GHz \n\n"
                                "processor\t: 1\nmodel name\t: Second CPU\n");
    root.write("/sys/class/dmi/id/product_name", "OptiPlex 7070\n");
    root.write("/sys/class/dmi/id/product_serial", " 7XK2LM2 \n");
    // The NAME line comes first to show that only a line starting with PRETTY_NAME= counts.
    root.write("/etc/os-release", "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n");
    root.write("/proc/sys/kernel/osrelease", "6.1.0-18-amd64\n");
    root.write("/proc/meminfo", "MemTotal:       16318472 kB\nMemFree:         1234 kB\n");
    root.write("/proc/partitions", "major minor  #blocks  name\n\n   8        0  488386584 sda\n"
                                   "   8        1     524288 sda1\n   8        2  487860224 sda2\n");
    // Only the existence of "partition" is checked, so a folder serves as well as a file. sda gets
    // none and is therefore taken as a whole disk.
    root.folder("/sys/class/block/sda1/partition");
    root.folder("/sys/class/block/sda2/partition");
    root.write("/sys/class/net/lo/address", "00:00:00:00:00:00\n");
    // docker0 sorts before enp3s0 and has a valid address, so it would be chosen if the device
    // check were missing.
    root.write("/sys/class/net/docker0/address", "02:42:ac:11:00:01\n");
    root.write("/sys/class/net/enp3s0/address", "00:1a:2b:3c:4d:5e\n");
    root.folder("/sys/class/net/enp3s0/device");

    const Workstation w = Workstation::detect();
    EXPECT_EQ(w.processors, QStringList({"Intel(R) Xeon(R) E-2224 @ 3.40GHz", "Second CPU"}));
    EXPECT_EQ(w.computerModel, "OptiPlex 7070");
    EXPECT_EQ(w.serialNumber, "7XK2LM2");
    EXPECT_EQ(w.operatingSystem, "Debian GNU/Linux 12 (bookworm)");
    EXPECT_EQ(w.servicePack, "6.1");
    EXPECT_EQ(w.totalMemoryKb, "16318472");
    // The last partition, not the whole disk.
    EXPECT_EQ(w.diskSize, QString::number(487860224LL * 1024));
    // The virtual bridge has no device behind it.
    EXPECT_EQ(w.macAddress, "00-1A-2B-3C-4D-5E");
    // These two come from the running machine and not from the fixture, so their exact text cannot
    // be expected.
    EXPECT_FALSE(w.architecture.isEmpty());
    EXPECT_FALSE(w.hostName.isEmpty());
}

TEST(Workstation, Detect_MissingOrUnreadableFilesGiveEmptyTexts)
{
    SystemRoot root;
    // Root reads any file whatever its mode, so the unreadable entry is a folder.
    root.folder("/sys/class/dmi/id/product_serial");
    // The row is well formed, but no "partition" entry exists for vda, so it is skipped.
    root.write("/proc/partitions", "major minor  #blocks  name\n\n 254        0  268435456 vda\n");
    // With a device folder present, only the address pattern can reject this adapter.
    root.write("/sys/class/net/eth0/address", "garbage\n");
    root.folder("/sys/class/net/eth0/device");

    const Workstation w = Workstation::detect();
    // No cpuinfo was written: the empty text splits into one line without a colon, which adds no
    // name.
    EXPECT_TRUE(w.processors.isEmpty());
    EXPECT_EQ(w.computerModel, QString());
    EXPECT_EQ(w.serialNumber, QString());
    EXPECT_EQ(w.operatingSystem, QString());
    EXPECT_EQ(w.servicePack, QString());
    EXPECT_EQ(w.totalMemoryKb, QString());
    EXPECT_EQ(w.diskSize, QString()) << "a disk without partitions has no partition size";
    EXPECT_EQ(w.macAddress, QString());
}

TEST(Workstation, Fix_PinsEveryValueUntilUnfixed)
{
    // Fields not set here stay empty in the pinned set; current() does not fill them from the
    // machine.
    Workstation pinned;
    pinned.hostName = "ESTACAO-07.filial.local";
    pinned.ipAddress = "10.0.0.7";
    pinned.processors = {"CPU"};
    pinned.serialNumber = "ABC123";
    pinned.macAddress = "00-11-22-33-44-55";
    Workstation::fix(pinned);
    EXPECT_TRUE(Workstation::isFixed());
    const Workstation w = Workstation::current();
    EXPECT_EQ(w.hostName, pinned.hostName);
    EXPECT_EQ(w.processors, pinned.processors);
    EXPECT_EQ(w.serialNumber, "ABC123");
    EXPECT_EQ(w.macAddress, pinned.macAddress);
    Workstation::unfix();
    EXPECT_FALSE(Workstation::isFixed());
    // Once unfixed, current() reads the real machine, whose serial number is unknown here; the
    // test can only expect it to differ from the pinned one.
    EXPECT_NE(Workstation::current().serialNumber, "ABC123");
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv); // the network lookups expect an application object
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
