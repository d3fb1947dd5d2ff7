#pragma once

#include <QString>

namespace platform {

// The full file name of the loaded executable or library that holds `address` (the address of
// any function or object of that module); the empty text when no loaded module holds it.
QString moduleFileName(const void* address);

} // namespace platform
