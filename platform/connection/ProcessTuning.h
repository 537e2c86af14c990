#pragma once
// Opening a provider allocates a whole result set and frees the previous one. With
// glibc's default thresholds every such cycle hands the memory back to the kernel and
// faults it in again, which costs more than reading the rows. Both programs (and the
// benchmarks) keep freed memory for reuse instead.

namespace vx {

void tuneAllocatorForResultSets();

} // namespace vx
