// The mutator of the stored files: the first byte, which chooses the file, is kept, and a file that is JSON
// is changed as JSON.

#include <random>

#include "JsonMutator.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

/// The analytics events, the receipts and the settings.
bool IsJson(std::uint8_t kind) {
    constexpr int kKinds = 5;
    return kind % kKinds == 0 || kind % kKinds == 2 || kind % kKinds == 3;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    // Now and then another file is chosen, or the bytes are changed with no regard for what they are.
    if (size < 2 || maxSize < 2 || std::minstd_rand(seed)() % 16 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    if (!IsJson(data[0])) return 1 + LLVMFuzzerMutate(data + 1, size - 1, maxSize - 1);
    return 1 + glacet::fuzz::MutateJson(data + 1, size - 1, maxSize - 1, seed);
}
