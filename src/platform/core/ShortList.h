/// A list for the length of one call that stays on the stack while it is short, as nearly all such lists
/// are: the scene walks a small part of its tree for every change of activity and every destruction.
///
///     ShortList<Component*> affected;
///     CollectInto(affected.items);
#pragma once

#include <array>
#include <cstddef>
#include <memory_resource>
#include <vector>

namespace glacet {

template <class T, std::size_t kInPlace = 32>
class ShortList {
public:
    ShortList() { items.reserve(kInPlace); }
    ShortList(const ShortList&) = delete;
    ShortList& operator=(const ShortList&) = delete;

private:
    alignas(T) std::array<std::byte, kInPlace * sizeof(T)> _place;
    std::pmr::monotonic_buffer_resource _memory{_place.data(), _place.size()};

public:
    /// Beyond `kInPlace` items it moves to the heap.
    std::pmr::vector<T> items{&_memory};
};

}  // namespace glacet
