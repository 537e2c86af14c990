// The tables of docs/rights/ are printed from each area's collected rules; this test prints them
// again and fails on any difference. VX_WRITE_RIGHTS_DOCS=1 writes them instead (docs/rights.md,
// "The tables").

#include "server/access/RightsRows.h"
#include "server/access/RightsText.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace vx::server;

namespace {

QString cell(QString text) { return text.replace(QLatin1Char('|'), QLatin1String("\\|")); }

QString printed(const AreaRights &area)
{
    QStringList out{QStringLiteral("# Rights of the %1 area").arg(area.name), QString(),
                    QStringLiteral("Printed from `server/commands/rights/%1.cpp`, in its order; do not edit (docs/rights.md, \"The "
                                   "tables\", says how to print it again). A target with several rows needs all of them.")
                        .arg(area.name)};
    if (!area.writes.empty()) {
        out << QString() << QStringLiteral("## Writes") << QString() << QStringLiteral("| Target | Needs |") << QStringLiteral("|---|---|");
        for (const RightRule &rule : area.writes)
            out << QStringLiteral("| %1 | %2 |").arg(cell(targetOf(rule)), cell(describe(rule)));
    }
    if (!area.crossCompany.empty()) {
        out << QString() << QStringLiteral("## Other companies' rows") << QString() << QStringLiteral("| Target | Rule |")
            << QStringLiteral("|---|---|");
        for (const CrossCompanyRule &rule : area.crossCompany)
            out << QStringLiteral("| %1 | %2 |").arg(cell(targetOf(rule)), cell(describe(rule)));
    }
    if (!area.reads.empty()) {
        out << QString() << QStringLiteral("## Reads") << QString() << QStringLiteral("| Table | Who reads |") << QStringLiteral("|---|---|");
        for (const ReadRule &rule : area.reads)
            out << QStringLiteral("| %1 | %2 |").arg(cell(targetOf(rule)), cell(describe(rule)));
    }
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace

TEST(RightsDocs, PrintedTablesEqualTheDocs)
{
    const QDir docs(QStringLiteral(VX_TESTS_DIR "/../../docs/rights"));
    const bool write = qEnvironmentVariableIsSet("VX_WRITE_RIGHTS_DOCS");
    QStringList expected;
    for (const AreaRights &area : areaRights()) {
        const QString name = area.name + QStringLiteral(".md");
        expected << name;
        const QString text = printed(area);
        QFile file(docs.filePath(name));
        if (write) {
            ASSERT_TRUE(QDir().mkpath(docs.path()));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(text.toUtf8());
            continue;
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "missing " << file.fileName().toStdString();
        EXPECT_EQ(QString::fromUtf8(file.readAll()).toStdString(), text.toStdString())
            << "docs/rights/" << name.toStdString() << " differs from the rules: VX_WRITE_RIGHTS_DOCS=1 "
            << "build/server/tests/vx_server_tests --gtest_filter=RightsDocs.* prints it again";
    }
    // No table of an area that is gone.
    for (const QString &name : docs.entryList({QStringLiteral("*.md")}, QDir::Files))
        EXPECT_TRUE(expected.contains(name)) << "docs/rights/" << name.toStdString() << " has no area file";
}
