#pragma once

#include <cstddef>

namespace bench {

// Live heap bytes of the whole program, counted by the replaced global
// operator new/delete (as usable block sizes, so blocks are seen as the allocator sizes them).
struct AllocCounter {
    static size_t LiveBytes();
    // Allocations made so far (every successful operator new).
    static size_t Allocations();

    // Heap growth since construction; negative when the scope freed more than it kept.
    class Scope {
    public:
        std::ptrdiff_t Bytes() const { return static_cast<std::ptrdiff_t>(LiveBytes() - start_); }

    private:
        size_t start_ = LiveBytes();
    };
};

}  // namespace bench
