#pragma once
// Every deliberate wait of the client goes through pause(): the wait a label printer gets
// before its port is closed, the short rest before a label is sent, Aguardar_Segundos. A test
// replaces the waiting with a hook that records what was asked and returns at once.

#include <functional>

namespace vx {

enum class PauseMode {
    Busy,          // no window message runs during the wait
    RunningEvents, // pending window messages run before and after the wait
};

struct PauseRequest {
    int milliseconds = 0;
    PauseMode mode = PauseMode::Busy;
};

// Waits more than `milliseconds` (a monotonic clock: a change of the system time neither ends
// nor prolongs it). A negative time waits nothing.
void pause(int milliseconds, PauseMode mode = PauseMode::Busy);

// Receives every pause instead of the real wait; an empty hook restores the wait. Returns the
// previous hook.
using PauseHook = std::function<void(const PauseRequest &request)>;
PauseHook setPauseHook(PauseHook hook);

} // namespace vx
