#pragma once
// The selects the client's own code sends (generic selects and provider selects), read from
// its sources: every string literal that starts a select, joined with the literals that
// follow it in the same expression; a value spliced in ("+ x +", ".arg(x)", "%1") becomes 1.

#include <QString>

#include <vector>

namespace vx::test {

struct ClientSelect {
    QString file; // relative to the source root
    int line = 0;
    QString sql;
};

// Every select recipe under root/client, test folders left out, in file and line order.
std::vector<ClientSelect> clientSelects(const QString &sourceRoot);

} // namespace vx::test
