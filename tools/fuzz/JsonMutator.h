/// A libFuzzer mutator for inputs that are JSON. Byte by byte, nearly every change makes text that is not
/// JSON at all, and the reader's first check refuses it; this one mostly changes a single value of a
/// document that parses, and keeps it a document. Only the fuzz preset links it, for it calls on libFuzzer.
#pragma once

#include <cstddef>
#include <cstdint>

namespace glacet::fuzz {

/// As `LLVMFuzzerCustomMutator`: changes the `size` bytes at `data` in place, to at most `maxSize`.
std::size_t MutateJson(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned int seed);

}  // namespace glacet::fuzz
