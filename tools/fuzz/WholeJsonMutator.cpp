// The mutator of the fuzzers whose whole input is JSON.

#include "JsonMutator.h"

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    return glacet::fuzz::MutateJson(data, size, maxSize, seed);
}
