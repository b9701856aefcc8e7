#pragma once

namespace ovelin {

// How the client uses the C library's allocator, set once at the start of the process (the
// client's main, and the benchmarks that measure what the client pays). Large accounts
// build and free hundreds of thousands of small node objects in one go: freed small blocks
// are returned to the allocator's ordinary bins at once instead of piling up in its fast
// lists, whose later merging made parsing, converting and building grow faster than the
// number of nodes. (The thread caches still serve the common small allocations.)
void tuneAllocatorForLargeLists();

} // namespace ovelin
