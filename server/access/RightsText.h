#pragma once
// The collected rights in words, one line a rule: the printed tables of docs/rights/ and the
// tests that keep them equal to the rules.

#include "server/access/Rights.h"

#include <QStringList>

namespace vx::server {

QString describe(const RightRule &rule);
QString describe(const CrossCompanyRule &rule);
QString describe(const ReadRule &rule);

// The target a line is about ("table X", "command M/c", "read X"), for grouping.
QString targetOf(const RightRule &rule);
QString targetOf(const CrossCompanyRule &rule);
QString targetOf(const ReadRule &rule);

} // namespace vx::server
