#pragma once
// The product version of an executable (four whole numbers joined by points), embedded at
// build time as a marked text and read from the file without running it: the client's
// version check and the updater compare these with the versions the server records.

#include <QString>

// In one source file of each executable: VX_VERSION_STAMP("1.0.0.0") (the build passes it).
#define VX_VERSION_STAMP(version)                                                                 \
    extern "C" __attribute__((used)) const char vx_version_stamp[] = "VXVERSIONSTAMP:" version "\n"

namespace vx {

// The version stamped in the file at path; empty when the file is missing, unreadable or
// carries no stamp.
QString readVersionStamp(const QString &path);

// The version stamped in the running executable.
QString ownVersionStamp();

} // namespace vx
