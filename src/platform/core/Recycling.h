/// Small blocks of memory that are freed and soon wanted again: nearly every piece, effect, tween and handler
/// makes a few and soon frees them. A thread keeps the blocks that it frees for the next of their size,
/// rather than hand them back to the heap; it keeps no more than the most that it had in use at once.
///
///     auto entry = std::allocate_shared<Entry>(RecyclingAllocator<Entry>(), ...);
#pragma once

#include <cstddef>
#include <memory>

namespace glacet {

namespace detail {
void* TakeBlock(std::size_t size);
void GiveBlock(void* block, std::size_t size) noexcept;
}  // namespace detail

/// Hands out one object at a time from the kept blocks, and anything more from the heap.
template <class T>
class RecyclingAllocator {
public:
    using value_type = T;

    RecyclingAllocator() = default;
    template <class U>
    RecyclingAllocator(const RecyclingAllocator<U>& /*other*/) noexcept {}

    T* allocate(std::size_t count) {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        return count == 1 ? static_cast<T*>(detail::TakeBlock(sizeof(T)))
                          : std::allocator<T>().allocate(count);
    }
    void deallocate(T* object, std::size_t count) noexcept {
        if (count == 1) return detail::GiveBlock(object, sizeof(T));
        std::allocator<T>().deallocate(object, count);
    }

    template <class U>
    bool operator==(const RecyclingAllocator<U>& /*other*/) const noexcept {
        return true;
    }
};

}  // namespace glacet
