/*
 * Sends a report either to the installed hook or, when none is set, to the log and an error box;
 * the hook lives in one static that reporting and replacing share.
 */
#include "platform/widgets/CallerFault.h"

#include "platform/widgets/Dialogs.h"

#include <QtGlobal>

namespace vx {

namespace {

CallerFaultHook &currentHook()
{
    static CallerFaultHook hook;
    return hook;
}

} // namespace

void reportCallerFault(const QString &userText, const QString &detail)
{
    if (currentHook()) {
        currentHook()(userText, detail);
        return;
    }
    qWarning("%s", qUtf8Printable(detail));
    error(userText);
}

CallerFaultHook setCallerFaultHook(CallerFaultHook hook)
{
    CallerFaultHook previous = std::move(currentHook());
    currentHook() = std::move(hook);
    return previous;
}

} // namespace vx
