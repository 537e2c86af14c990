// vx_xlsx_unzip FILE FOLDER: unpacks a spreadsheet file's parts for XlsxReader.
//
// A separate program because QuaZip exports the same zip functions as the minizip that
// libxlsxwriter links: in one process the writer would call QuaZip's and crash.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <quazip.h>
#include <quazipfile.h>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fputs("usage: vx_xlsx_unzip FILE FOLDER\n", stderr);
        return 2;
    }
    QuaZip zip(args.at(1));
    if (!zip.open(QuaZip::mdUnzip)) {
        std::fprintf(stderr, "cannot open %s as a zip file\n", qPrintable(args.at(1)));
        return 1;
    }
    const QDir out(args.at(2));
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        const QString name = zip.getCurrentFileName();
        if (name.contains(QStringLiteral("..")) || name.endsWith(QLatin1Char('/')))
            continue;
        QuaZipFile in(&zip);
        if (!in.open(QIODevice::ReadOnly))
            return 1;
        const QString target = out.filePath(name);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly) || file.write(in.readAll()) < 0)
            return 1;
        in.close();
    }
    zip.close();
    return 0;
}
