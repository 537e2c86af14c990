#include "tests/support/Checkers.h"

#include <QDir>
#include <QFileInfo>

namespace vx::test {

QString checkerPackage(const QString &nameVersion)
{
    QString cache = qEnvironmentVariable("VX_CHECKERS_DIR");
    if (cache.isEmpty())
        cache = QDir::homePath() + QStringLiteral("/.cache/vandrelux/checkers");
    // install-deps writes .integrity last: without it the package is not (wholly) there.
    const QDir pasta(QDir(cache).filePath(nameVersion));
    return QFileInfo::exists(pasta.filePath(QStringLiteral(".integrity"))) ? pasta.filePath(QStringLiteral("package")) : QString();
}

bool checkersRequired()
{
    return qEnvironmentVariable("VX_REQUIRE_CHECKERS") == u"1";
}

} // namespace vx::test
