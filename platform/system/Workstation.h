#pragma once
// What the client knows about the machine it runs on. Read once from the system; tests pin
// it with Workstation::fix so that commands carrying the host name or address are stable.

#include <QString>

namespace vx {

struct Workstation {
    QString hostName;
    QString ipAddress; // IPv4 in dotted form

    // The pinned values when fixed, otherwise the machine's (detected on first use).
    static Workstation current();
    static void fix(const Workstation &workstation);
    static void unfix();
    static bool isFixed();

    // The machine's own values, ignoring any fix.
    static Workstation detect();
};

} // namespace vx
