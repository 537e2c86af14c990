/*
 * Raises glibc's heap thresholds, which also turns off their automatic adjustment; with other C
 * libraries it does nothing.
 */
#include "platform/connection/ProcessTuning.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vx {

void tuneAllocatorForResultSets()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024); // the largest glibc accepts
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
    mallopt(M_TOP_PAD, 256 * 1024 * 1024);
#endif
}

} // namespace vx
