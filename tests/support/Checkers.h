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

// The lines of a fixed-width file other systems read (Windows-1252, CR LF after every line):
// a text in erros when the code page is missing or the file does not end with CR LF.
QStringList linhasWindows1252(const QByteArray &arquivo, QStringList &erros);

} // namespace vx::test
