#pragma once
// Scoped fixes of what the client reads from its surroundings: the clock, the workstation
// and the system folder. Each restores what was in force before when it goes.

#include "platform/system/Pause.h"
#include "platform/system/Workstation.h"

#include <QDateTime>

#include <QList>

#include <optional>

namespace vx::test {

class FixedClock {
public:
    explicit FixedClock(const QDateTime &moment);
    ~FixedClock();
    FixedClock(const FixedClock &) = delete;
    FixedClock &operator=(const FixedClock &) = delete;

    void set(const QDateTime &moment);
    void advance(qint64 seconds);

private:
    std::optional<QDateTime> previous_;
};

class FixedWorkstation {
public:
    FixedWorkstation(const QString &hostName, const QString &ipAddress);
    ~FixedWorkstation();
    FixedWorkstation(const FixedWorkstation &) = delete;
    FixedWorkstation &operator=(const FixedWorkstation &) = delete;

private:
    std::optional<vx::Workstation> previous_;
};

// Points the system folder at a folder of the test's for as long as it lives.
class SystemFolder {
public:
    explicit SystemFolder(const QString &path);
    ~SystemFolder();

private:
    QByteArray previous_;
    bool had_;
};

// Records every vx::pause (and so every Aguardar_Segundos) instead of waiting.
class RecordedPauses {
public:
    RecordedPauses();
    ~RecordedPauses();
    RecordedPauses(const RecordedPauses &) = delete;
    RecordedPauses &operator=(const RecordedPauses &) = delete;

    const QList<vx::PauseRequest> &requests() const { return requests_; }
    // The milliseconds of each pause, in order.
    QList<int> milliseconds() const;
    void clear() { requests_.clear(); }

private:
    QList<vx::PauseRequest> requests_;
    vx::PauseHook previous_;
};

} // namespace vx::test
