#include "platform/core/Recycling.h"

#include <array>
#include <new>
#include <utility>

namespace glacet {
namespace {

// AddressSanitizer holds freed memory back to catch late uses, and a kept block would go straight to the
// next owner; so sanitized builds use the heap alone.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRecycles = false;
#else
constexpr bool kRecycles = true;
#endif

/// Sizes are kept in steps of the heap's alignment; larger blocks go back to the heap.
constexpr std::size_t kStep = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr std::size_t kLargestKept = 256;

class BlockPool {
public:
    constexpr BlockPool() = default;
    BlockPool(const BlockPool&) = delete;
    ~BlockPool() {
        for (FreeBlock*& list : _free) {
            while (list) ::operator delete(std::exchange(list, list->next));
        }
        isGone = true;
    }

    static bool Keeps(std::size_t size) { return kRecycles && size <= kLargestKept && !isGone; }

    void* Take(std::size_t size) {
        FreeBlock*& list = ListOf(size);
        return list ? std::exchange(list, list->next) : ::operator new(StepsOf(size) * kStep);
    }
    void Give(void* block, std::size_t size) noexcept {
        FreeBlock*& list = ListOf(size);
        list = new (block) FreeBlock{list};
    }

private:
    struct FreeBlock {
        FreeBlock* next;
    };

    static std::size_t StepsOf(std::size_t size) { return (size + kStep - 1) / kStep; }
    FreeBlock*& ListOf(std::size_t size) { return _free[StepsOf(size) - 1]; }

    std::array<FreeBlock*, kLargestKept / kStep> _free{};
    /// Blocks freed after the thread's pool is gone go back to the heap.
    static thread_local inline bool isGone = false;
};

thread_local BlockPool pool;

}  // namespace

void* detail::TakeBlock(std::size_t size) {
    return BlockPool::Keeps(size) ? pool.Take(size) : ::operator new(size);
}

void detail::GiveBlock(void* block, std::size_t size) noexcept {
    if (BlockPool::Keeps(size)) {
        pool.Give(block, size);
    } else {
        ::operator delete(block);
    }
}

}  // namespace glacet
