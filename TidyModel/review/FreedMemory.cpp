#include "FreedMemory.h"

// Any C library header defines __GLIBC__ on glibc.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace FreedMemory {

void release()
{
#if defined(__GLIBC__)
    // Trims every arena, the engine thread's too, not only the caller's.
    malloc_trim(0);
#endif
}

} // namespace FreedMemory
