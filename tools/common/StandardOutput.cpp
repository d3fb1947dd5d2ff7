#include "tools/common/StandardOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tools {

bool standardOutputWritten(const char* tool) {
    errno = 0;
    // The error flag also keeps a failure of an earlier write, flushed along the way.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return true;
    const int why = errno;
    std::fprintf(stderr, "%s: cannot write the standard output%s%s\n", tool, why != 0 ? ": " : "",
                 why != 0 ? std::strerror(why) : "");
    return false;
}

} // namespace tools
