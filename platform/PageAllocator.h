#pragma once

#include <cstddef>
#include <new>
#include <sys/mman.h>
#include <utility>
#include <vector>

namespace platform {

// An allocator for large buffers that live a short while: each takes pages of its own from the
// system and gives them back when it is freed. The C library's allocator, once it has seen a large
// block freed, serves blocks of that size from its heaps, where the memory of one freed stays with
// the thread's heap that had it; while a file is read on several threads, the others' memory
// would pile up beside it. A small buffer comes from the C library as usual.
template <typename T> class PageAllocator {
public:
    using value_type = T;

    PageAllocator() = default;
    template <typename U> PageAllocator(const PageAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        const std::size_t bytes = count * sizeof(T);
        if (bytes < MinimumBytes) {
            return static_cast<T*>(::operator new(bytes));
        }
        void* pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages == MAP_FAILED) {
            throw std::bad_alloc();
        }
        return static_cast<T*>(pages);
    }

    // An element made without a value is left as the memory holds it, and one of a class as its
    // default constructor leaves it: a buffer sized to be written over is not written twice.
    template <typename U> void construct(U* element) { ::new (static_cast<void*>(element)) U; }
    template <typename U, typename... Args> void construct(U* element, Args&&... args) {
        ::new (static_cast<void*>(element)) U(std::forward<Args>(args)...);
    }

    void deallocate(T* buffer, std::size_t count) noexcept {
        const std::size_t bytes = count * sizeof(T);
        if (bytes < MinimumBytes) {
            ::operator delete(buffer);
        } else {
            munmap(buffer, bytes);
        }
    }

    template <typename U> friend bool operator==(const PageAllocator&, const PageAllocator<U>&) {
        return true;
    }

private:
    static constexpr std::size_t MinimumBytes = 64 * 1024;
};

// A table whose room, once large, is pages of its own.
template <typename T> using PageVector = std::vector<T, PageAllocator<T>>;

} // namespace platform
