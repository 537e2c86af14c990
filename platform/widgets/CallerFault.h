#pragma once
// A fault of the calling code rather than of the user or the data (a list fed a select that
// lacks the columns it reads): the user is told in plain words, the detail a developer needs
// goes to the log. The test harness replaces the report, so that such a fault fails the test
// with its detail instead of showing a box.

#include <QString>

#include <functional>

namespace vx {

// Logs detail as a warning and shows userText as an error box.
void reportCallerFault(const QString &userText, const QString &detail);

using CallerFaultHook = std::function<void(const QString &userText, const QString &detail)>;
// Every report goes to the hook instead; an empty hook restores the log and the box. Returns
// the previous hook.
CallerFaultHook setCallerFaultHook(CallerFaultHook hook);

} // namespace vx
