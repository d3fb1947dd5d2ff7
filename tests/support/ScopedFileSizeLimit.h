#pragma once

#include <csignal>
#include <sys/resource.h>

// Keeps every file that this process writes below a size for the life of the object, so that a
// write fails half-way as on a full disk; the signal of a write past the limit is ignored, the
// write just fails.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes) : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        const rlimit reduced{bytes, saved_.rlim_max};
        active_ = setrlimit(RLIMIT_FSIZE, &reduced) == 0;
    }
    ~ScopedFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, signal_);
    }
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

    bool active() const { return active_; }

private:
    rlimit saved_{};
    void (*signal_)(int);
    bool active_ = false;
};
