#include "platform/FreedMemory.h"

#include <cstdlib> // the C library's own header tells which C library this is

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace platform
