#include "shell/allocator_tuning.h"

#include <cstdlib> // defines __GLIBC__ where it applies

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace ovelin {

void tuneAllocatorForLargeLists() {
#ifdef __GLIBC__
    mallopt(M_MXFAST, 0);
#endif
}

} // namespace ovelin
