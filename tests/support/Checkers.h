#pragma once
// The independent checkers of the files other systems read (npm packages the tests read the
// files of): scripts/install-deps fetches each, pinned by version and checksum, into
// $VX_CHECKERS_DIR, by default ~/.cache/vandrelux/checkers, as <name>-<version>/package.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vx::test {

// The unpacked package folder of "name-version" (a scope's "@" left out and its "/" as "-":
// "nfewizard-shared-1.1.7"), or an empty string when it was not fetched.
QString checkerPackage(const QString &nameVersion);

// Whether a missing checker fails its test instead of skipping it: VX_REQUIRE_CHECKERS=1, as
// scripts/test (and so CI) sets it.
bool checkersRequired();

// At the start of a test that needs a checker: `falta` is why it is missing (empty when it is
// there); a missing checker fails the test under VX_REQUIRE_CHECKERS=1 and skips it otherwise.
#define VX_CHECKER_OR_SKIP(falta) \
    do { \
        const QString vx_falta = (falta); \
        if (!vx_falta.isEmpty()) { \
            if (::vx::test::checkersRequired()) \
                FAIL() << vx_falta.toStdString() << " (scripts/install-deps fetches it)"; \
            GTEST_SKIP() << vx_falta.toStdString(); \
        } \
    } while (0)

// The lines of a fixed-width file other systems read (Windows-1252, CR LF after every line):
// a text in erros when the code page is missing or the file does not end with CR LF.
QStringList linhasWindows1252(const QByteArray &arquivo, QStringList &erros);

} // namespace vx::test
