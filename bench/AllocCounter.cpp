/*
 * Replaces the program's global operator new and delete with malloc-based ones that keep two
 * counters. The replaced forms end in Allocate or Release, the nothrow news by way of
 * AllocateNoThrow. Live bytes go up by the block's usable size on allocation and down by it on
 * release, while the allocation count only grows. Blocks taken from malloc directly are not
 * counted.
 */
#include "bench/AllocCounter.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Constant-initialised, so allocations made before main are counted too.
constinit std::atomic<size_t> gLive{0};
constinit std::atomic<size_t> gCount{0};

// Loops until a block is found or an exception leaves it, so it does not return null.
void* Allocate(size_t size, size_t align) {
    for (;;) {
        void* p = nullptr;
        // malloc already meets the default alignment; larger ones need posix_memalign, which wants
        // at least sizeof(void*).
        if (align <= __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
            // A request for 0 bytes becomes 1, since malloc(0) may return null and operator new
            // must not.
            p = std::malloc(size == 0 ? 1 : size);
        } else if (posix_memalign(&p, std::max(align, sizeof(void*)), size == 0 ? 1 : size) != 0) {
            p = nullptr;
        }
        if (p) {
            gLive.fetch_add(malloc_usable_size(p), std::memory_order_relaxed);
            gCount.fetch_add(1, std::memory_order_relaxed);
            return p;
        }
        // The handler may free memory, and then the loop tries again; with none installed, the
        // failure becomes bad_alloc.
        const std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

void* AllocateNoThrow(size_t size, size_t align) noexcept {
    try {
        return Allocate(size, align);
    } catch (...) {
        // Also catches whatever the new-handler throws, as an exception leaving a noexcept
        // function would terminate the program.
        return nullptr;
    }
}

void Release(void* p) noexcept {
    if (!p) return;
    // The size has to be read before free, while the block still exists.
    gLive.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
    std::free(p);
}

constexpr size_t kDefault = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
size_t Align(std::align_val_t a) { return static_cast<size_t>(a); }

}  // namespace

size_t bench::AllocCounter::LiveBytes() { return gLive.load(std::memory_order_relaxed); }
size_t bench::AllocCounter::Allocations() { return gCount.load(std::memory_order_relaxed); }

void* operator new(size_t n) { return Allocate(n, kDefault); }
void* operator new[](size_t n) { return Allocate(n, kDefault); }
void* operator new(size_t n, std::align_val_t a) { return Allocate(n, Align(a)); }
void* operator new[](size_t n, std::align_val_t a) { return Allocate(n, Align(a)); }
void* operator new(size_t n, const std::nothrow_t&) noexcept { return AllocateNoThrow(n, kDefault); }
void* operator new[](size_t n, const std::nothrow_t&) noexcept { return AllocateNoThrow(n, kDefault); }
void* operator new(size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return AllocateNoThrow(n, Align(a));
}
void* operator new[](size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return AllocateNoThrow(n, Align(a));
}

void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, size_t) noexcept { Release(p); }
void operator delete[](void* p, size_t) noexcept { Release(p); }
void operator delete(void* p, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Release(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { Release(p); }
