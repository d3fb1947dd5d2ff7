#pragma once

namespace platform {

// Gives the memory that the program has freed back to the system where the allocator keeps it. A
// reading that made and dropped hundreds of megabytes on several threads leaves them with the
// threads' allocators, and the process would go on holding them as if in use.
void returnFreedMemory();

} // namespace platform
