#include "platform/FreedMemory.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The resident size of the process's own anonymous memory, in megabytes.
double anonymousMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        double kilobytes = 0;
        if (key == "RssAnon:" && status >> kilobytes)
            return kilobytes / 1024;
    }
    return -1;
}

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
constexpr bool allocatorKeepsFreedMemory = true;
#else
constexpr bool allocatorKeepsFreedMemory = false;
#endif

// Freed blocks between blocks still in use stay with the allocator, which gives back only what it
// freed at the top of its heap: this is what a reading leaves behind.
TEST(FreedMemory, WhatWasFreedBetweenBlocksInUseGoesBackToTheSystem) {
    if (!allocatorKeepsFreedMemory)
        GTEST_SKIP() << "only the GNU C library's own allocator keeps what was freed";
    ASSERT_GE(anonymousMegabytes(), 0);
    constexpr std::size_t block = 64 * 1024;
    std::vector<std::unique_ptr<char[]>> freed;
    std::vector<std::unique_ptr<char[]>> kept;
    for (int i = 0; i < 2000; ++i) {
        freed.emplace_back(new char[block]);
        std::fill_n(freed.back().get(), block, char(i));
        kept.emplace_back(new char[64]);
    }
    const double held = anonymousMegabytes();
    freed.clear();
    ASSERT_GT(anonymousMegabytes(), held - 64) << "the allocator gave it back by itself";
    platform::returnFreedMemory();
    EXPECT_LT(anonymousMegabytes(), held - 100);
}

} // namespace
