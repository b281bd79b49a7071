#include "JsonMutator.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/storage/Json.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace glacet::fuzz {
namespace {

/// Of every eight changes, one is of the raw bytes, so that what is not JSON is tried too.
constexpr unsigned int kRawShare = 8;
/// The most that one text grows by.
constexpr std::size_t kMostGrowth = 64;
constexpr std::string_view kSeparators = ",/+:_";

std::string Mutated(std::string text) {
    const std::size_t size = text.size();
    text.resize(size + kMostGrowth);
    auto* bytes = reinterpret_cast<std::uint8_t*>(text.data());
    text.resize(LLVMFuzzerMutate(bytes, size, text.size()));
    return text;
}

/// A text with separators, such as a layout or a list, has one of its pieces changed.
std::string MutatedText(const std::string& text, std::mt19937& random) {
    std::vector<std::size_t> starts{0};
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (kSeparators.find(text[at]) != std::string_view::npos) starts.push_back(at + 1);
    }
    if (starts.size() == 1 || random() % 4 == 0) return Mutated(text);
    const std::size_t start = starts[random() % starts.size()];
    const std::size_t end = std::min(text.find_first_of(kSeparators, start), text.size());
    return text.substr(0, start) + Mutated(text.substr(start, end - start)) + text.substr(end);
}

void CollectLeaves(Json& node, std::vector<Json*>& leaves) {
    if (node.is_structured()) {
        for (Json& child : node) CollectLeaves(child, leaves);
        if (node.empty()) leaves.push_back(&node);
    } else {
        leaves.push_back(&node);
    }
}

void MutateLeaf(Json& leaf, std::mt19937& random) {
    if (leaf.is_string()) {
        leaf = MutatedText(leaf.get<std::string>(), random);
        return;
    }
    // A number, a flag, null or an empty container may become any other value, or a text.
    const std::string text = Mutated(DumpJson(leaf));
    leaf = ParseJson(text).value_or(Json(text));
}

}  // namespace

std::size_t MutateJson(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned int seed) {
    std::mt19937 random(seed);
    std::optional<Json> document = ParseJson({reinterpret_cast<const char*>(data), size});
    if (!document || random() % kRawShare == 0) return LLVMFuzzerMutate(data, size, maxSize);

    std::vector<Json*> leaves;
    CollectLeaves(*document, leaves);
    MutateLeaf(*leaves[random() % leaves.size()], random);
    const std::string text = DumpJson(*document);
    if (text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, text.data(), text.size());
    return text.size();
}

}  // namespace glacet::fuzz
