#pragma once
// A bound on how deeply a client's XML may nest: the DOM reader's time and stack grow with the
// depth, so a hostile command could otherwise hold a worker for minutes or crash the server.

#include <QString>

namespace vx::server {

constexpr int MaxXmlDepth = 256;

// False when some element of the text lies deeper than `limit` levels. Reads the text once,
// linearly, stopping at the first element too deep; malformed text is left to the real parse.
bool xmlNestingWithin(const QString &xml, int limit = MaxXmlDepth);

} // namespace vx::server
