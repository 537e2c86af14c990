// The collected rules, printed and grouped by target (each target's rules in the order the
// server meets them), against the list kept beside this file: moving rules between files
// changes nothing the server checks.

#include "server/access/RightsText.h"

#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>

using namespace vx::server;

namespace {

QStringList printedRules()
{
    std::vector<std::pair<QString, QString>> lines;
    for (const RightRule &rule : rightsTable())
        lines.emplace_back(QStringLiteral("write ") + targetOf(rule), describe(rule));
    for (const CrossCompanyRule &rule : crossCompanyRules())
        lines.emplace_back(QStringLiteral("cross ") + targetOf(rule), describe(rule));
    for (const ReadRule &rule : readRules())
        lines.emplace_back(QStringLiteral("read ") + targetOf(rule), describe(rule));
    std::stable_sort(lines.begin(), lines.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList out;
    for (const auto &[target, text] : lines)
        out << target + QStringLiteral(" | ") + text;
    return out;
}

} // namespace

TEST(RightsSnapshot, CollectedRulesEqualTheKeptList)
{
    const QString path = QStringLiteral(VX_TESTS_DIR "/rights-snapshot.txt");
    const QStringList printed = printedRules();
    if (qEnvironmentVariableIsSet("VX_WRITE_RIGHTS_SNAPSHOT")) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write((printed.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
    const QStringList kept = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_GT(printed.size(), 800);
    ASSERT_EQ(kept.size(), printed.size());
    for (qsizetype i = 0; i < kept.size(); ++i)
        EXPECT_EQ(kept[i].toStdString(), printed[i].toStdString()) << "line " << i + 1;
}
