/*
 * Each constructor saves the state in force and each destructor puts it back, so objects of the
 * same kind can be nested as long as they end in reverse order of creation. An empty previous_ in
 * the clock and workstation classes means that nothing was fixed before, and the real source
 * returns.
 */
#include "tests/support/Fixtures.h"

#include "platform/system/Clock.h"

namespace vx::test {

FixedClock::FixedClock(const QDateTime &moment)
{
    if (vx::isNowFixed())
        previous_ = vx::now();
    vx::setFixedNow(moment);
}

FixedClock::~FixedClock()
{
    if (previous_)
        vx::setFixedNow(*previous_);
    else
        vx::resetNow();
}

void FixedClock::set(const QDateTime &moment)
{
    vx::setFixedNow(moment);
}

void FixedClock::advance(qint64 seconds)
{
    vx::advanceFixedNow(seconds);
}

FixedWorkstation::FixedWorkstation(const QString &hostName, const QString &ipAddress)
{
    if (vx::Workstation::isFixed())
        previous_ = vx::Workstation::current();
    vx::Workstation::fix({hostName, ipAddress});
}

FixedWorkstation::~FixedWorkstation()
{
    if (previous_)
        vx::Workstation::fix(*previous_);
    else
        vx::Workstation::unfix();
}

SystemFolder::SystemFolder(const QString &path)
    : previous_(qgetenv("VANDRELUX_DIR")), had_(qEnvironmentVariableIsSet("VANDRELUX_DIR"))
{
    qputenv("VANDRELUX_DIR", path.toUtf8());
}

SystemFolder::~SystemFolder()
{
    // qgetenv gives an empty array for an unset variable as well as an empty one, so had_ decides
    // between them.
    if (had_)
        qputenv("VANDRELUX_DIR", previous_);
    else
        qunsetenv("VANDRELUX_DIR");
}

RecordedPauses::RecordedPauses()
    : previous_(vx::setPauseHook([this](const vx::PauseRequest &request) { requests_.append(request); }))
{
}

RecordedPauses::~RecordedPauses()
{
    // The installed hook captures this, so it must be replaced before the object is gone.
    vx::setPauseHook(std::move(previous_));
}

QList<int> RecordedPauses::milliseconds() const
{
    QList<int> result;
    for (const vx::PauseRequest &request : requests_)
        result.append(request.milliseconds);
    return result;
}

} // namespace vx::test
