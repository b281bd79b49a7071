/*
 * Keeps rendered PNGs in a folder, under names hashed from recipes. Both forms of PngOf describe
 * what they need as text and leave the rest to FindOrMake, which runs the given maker only if no
 * file has that name. A drawing is rendered by rsvg-convert in a child process; a page is put
 * together from the PNGs of its drawings, which come from the same cache.
 */
#include "art/RasterCache.h"

#include <fstream>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "art/Bitmap.h"

namespace glacet::art {
namespace {

namespace fs = std::filesystem;

/// Part of every file name. Raise it when the same recipe is to give other pixels.
constexpr int kCacheVersion = 1;

/// 64-bit FNV-1a.
std::uint64_t Hash(std::string_view text) {
    constexpr std::uint64_t kOffsetBasis = 0xcbf29ce484222325;
    constexpr std::uint64_t kPrime = 0x100000001b3;

    std::uint64_t hash = kOffsetBasis;
    // The unsigned byte keeps values above 127 from being sign-extended, and the product wraps
    // modulo 2^64, as FNV expects.
    for (const unsigned char byte : text) hash = (hash ^ byte) * kPrime;
    return hash;
}

// True only if the program starts and exits with 0; being killed by a signal counts as failure.
bool RunProgram(std::vector<std::string> arguments) {
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    pid_t child = 0;
    int status = 0;
    return posix_spawnp(&child, pointers.front(), nullptr, nullptr, pointers.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Rasterise(const Drawing& drawing, const fs::path& png) {
    // The SVG lies beside the unfinished PNG and takes over the thread id in its name, so threads
    // rendering at once use different files.
    const fs::path svg = fs::path(png).replace_extension(".svg");
    std::ofstream(svg) << drawing.svg;
    const bool drawn = RunProgram({"rsvg-convert", fmt::format("--width={}", drawing.pixelWidth),
                                   fmt::format("--height={}", drawing.pixelHeight), "--output", png, svg});
    fs::remove(svg);
    if (!drawn) {
        throw std::runtime_error(
            fmt::format("{}: rsvg-convert failed on \"{}\"", drawing.source.string(), drawing.name));
    }
}

}  // namespace

RasterCache::RasterCache(fs::path folder) : _folder(std::move(folder)) {
    fs::create_directories(_folder);
}

fs::path RasterCache::UsualFolder() {
    // An empty variable counts as unset.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && *cache != '\0') {
        return fs::path(cache) / "glacet/art";
    }
    const char* home = std::getenv("HOME");
    return (home != nullptr ? fs::path(home) : fs::current_path()) / ".cache/glacet/art";
}

fs::path RasterCache::PngOf(const Drawing& drawing) const {
    return FindOrMake(fmt::format("{} {} {}", drawing.pixelWidth, drawing.pixelHeight, drawing.svg),
                      [&drawing](const fs::path& png) { Rasterise(drawing, png); });
}

fs::path RasterCache::PngOf(const Sheet& sheet) const {
    if (sheet.isPicture) return PngOf(*sheet.placements.front().drawing);

    std::string recipe;
    for (const auto& [drawing, x, y] : sheet.placements) {
        // A sprite's file name carries the hash of its recipe, so a changed sprite renames the
        // page too. Asking for it here also makes every sprite before the page is begun.
        recipe += fmt::format("{} {} {}\n", PngOf(*drawing).filename().string(), x, y);
    }
    return FindOrMake(recipe, [&](const fs::path& png) {
        Bitmap page(sheet.width, sheet.height);
        for (const auto& [drawing, x, y] : sheet.placements) {
            Bitmap sprite(PngOf(*drawing));
            // Bleeding comes before pasting, so that the padding repeats the corrected edge
            // pixels.
            sprite.BleedColours();
            page.Paste(sprite, x, y, kPadding);
        }
        page.Save(png);
    });
}

fs::path RasterCache::FindOrMake(std::string_view recipe, const Maker& make) const {
    fs::path png = _folder / fmt::format("{}-{:016x}.png", kCacheVersion, Hash(recipe));
    if (!fs::exists(png)) {
        const fs::path unfinished = _folder / fmt::format("unfinished-{}.png", gettid());
        // The PNG gets its final name only once it is complete. If the maker throws, that name
        // stays free and the next call tries again.
        make(unfinished);
        fs::rename(unfinished, png);
    }
    return png;
}

}  // namespace glacet::art
