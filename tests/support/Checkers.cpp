/*
 * Locates an unpacked checker package in the cache folder and cuts a Windows-1252 file into lines,
 * adding its complaints to the caller's list.
 */
#include "tests/support/Checkers.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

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

QStringList linhasWindows1252(const QByteArray &arquivo, QStringList &erros)
{
    QStringDecoder cp1252("Windows-1252");
    if (!cp1252.isValid()) {
        erros << QStringLiteral("Windows-1252 indisponível");
        return {};
    }
    const QString texto = cp1252.decode(arquivo);
    // A missing final CR LF is only noted; the lines are still returned for the other checks.
    if (!texto.endsWith(QLatin1String("\r\n")))
        erros << QStringLiteral("o arquivo não termina em CR LF");
    QStringList linhas = texto.split(QStringLiteral("\r\n"));
    // "A\r\nB\r\n" splits into "A", "B" and "". Only that last empty piece goes, so a blank line
    // before it still counts.
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

} // namespace vx::test
