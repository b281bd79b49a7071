/*
 * Builds the game's art in stages: drawings are loaded and rasterised through the cache, laid out
 * on sheets, and each sheet is copied out as a PNG, with a file of ready pixels where it needs
 * one. Old sheets are then removed and the index is put in place. Drawings and sheets are worked
 * on in parallel, and each sheet writes just its own slot of the shared results, which the index
 * is made from once all are done.
 */
#include "art/ArtBuilder.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <thread>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "art/Bitmap.h"
#include "platform/render/PixelMath.h"
#include "platform/render/ReadyPixelsHeader.h"

namespace glacet::art {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPixelsExtension = ".argb";

fs::path PixelsOf(const Sheet& sheet) {
    return fs::path(sheet.file).replace_extension(kPixelsExtension);
}

// Atlas pages always have ready pixels, a picture only if its drawing asks to be mapped. A picture
// is judged by its first placement, so its sheet must not be empty.
bool HasPixels(const Sheet& sheet) {
    return !sheet.isPicture || sheet.placements.front().drawing->isMapped;
}

/// A picture fills its sheet.
int PaddingOf(const Sheet& sheet) {
    return sheet.isPicture ? 0 : kPadding;
}

/// Calls `work` for each index below `count` on all cores, and passes on what it throws.
void InParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    // hardware_concurrency may return 0 when the number is unknown, and then no worker would run
    // at all.
    std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1U));
    for (std::future<void>& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // The atomic increment hands each index to one worker. If `work` throws, that worker
            // stops while the others go on through the rest.
            for (size_t index = next++; index < count; index = next++) work(index);
        });
    }
    // get rethrows the first exception found. The other futures come from std::async, so their
    // destructors still wait for their threads; that happens before `next`, declared earlier, is
    // destroyed.
    for (std::future<void>& worker : workers) worker.get();
}

/// A sheet's pixels as the game draws them, premultiplied, so that it reads them rather than decoding the
/// sheet: after a header, each sprite with its padding in turn, in the order of the index, each a block of
/// its own rows. A running game may have the last build's file open, so it is replaced, never rewritten.
/// The stamp, which the index repeats.
std::uint64_t WritePixels(const Sheet& sheet, const Bitmap& page, const fs::path& file) {
    const fs::path unfinished = fs::path(file) += ".new";
    const int padding = PaddingOf(sheet);
    ReadyPixelsHash layout;
    // Padding and rectangles are hashed apart from the pixels, because the pixels do not reveal
    // them: a sprite moved to another place on its page leaves the same block of bytes.
    layout.Add(padding);
    std::vector<glacet::Pixel> pixels;
    for (const auto& [drawing, x, y] : sheet.placements) {
        layout.AddSprite(x, y, drawing->pixelWidth, drawing->pixelHeight);
        for (int row = y - padding; row < y + drawing->pixelHeight + padding; ++row) {
            // `x` and `y` are the corner inside the padding, so the layout must keep both at least
            // `padding` from the page's edge, or the row and the span would start outside the
            // page.
            const auto block = page.Row(row).subspan(x - padding, drawing->pixelWidth + 2 * padding);
            std::ranges::transform(block, std::back_inserter(pixels), PremultipliedPixel);
        }
    }
    const std::string_view bytes(reinterpret_cast<const char*>(pixels.data()),
                                 pixels.size() * sizeof(glacet::Pixel));
    ReadyPixelsHash stamp;
    stamp.Add(bytes);
    const ReadyPixelsHeader header{.stamp = stamp.Value(), .layout = layout.Value(), .pixels = pixels.size()};

    std::ofstream out(unfinished, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing before the check brings out write errors that would otherwise pass unnoticed in the
    // buffer, before the file takes its final name.
    if (!out.flush()) throw std::runtime_error("cannot write " + unfinished.string());
    out.close();
    fs::rename(unfinished, file);
    return header.stamp;
}

void Describe(const Sheet& sheet, bool isOpaque, std::uint64_t stamp, pugi::xml_node element) {
    element.append_attribute("file") = sheet.file.c_str();
    if (isOpaque) element.append_attribute("opaque") = true;
    if (HasPixels(sheet)) {
        element.append_attribute("pixels") = PixelsOf(sheet).c_str();
        element.append_attribute("padding") = PaddingOf(sheet);
        element.append_attribute("stamp") = fmt::format("{:016x}", stamp).c_str();
    }
    for (const auto& [drawing, x, y] : sheet.placements) {
        pugi::xml_node sprite = element.append_child("Sprite");
        sprite.append_attribute("name") = drawing->name.c_str();
        // `rect` is in pixels of the sheet and leaves out the padding, while `size` is in the
        // drawing's own units: 16 by 12 pixels at density 2 have the size 8 by 6.
        sprite.append_attribute("rect") =
            fmt::format("{} {} {} {}", x, y, drawing->pixelWidth, drawing->pixelHeight).c_str();
        sprite.append_attribute("size") = fmt::format("{} {}", drawing->width, drawing->height).c_str();
        if (!drawing->border.empty()) sprite.append_attribute("border") = drawing->border.c_str();
    }
}

void RemoveOtherSheets(const fs::path& folder, const std::vector<Sheet>& sheets) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const fs::path name = entry.path().filename();
        const bool isCurrent = std::ranges::any_of(
            sheets, [&](const Sheet& sheet) { return name == sheet.file || name == PixelsOf(sheet); });
        // Other files in the folder, such as the index, are left alone.
        const bool isSheet = name.extension() == ".png" || name.extension() == kPixelsExtension;
        if (!isCurrent && isSheet) fs::remove(entry);
    }
}

}  // namespace

void BuildArt(const fs::path& artFolder, const fs::path& outputFolder, const RasterCache& cache) {
    const std::vector<Drawing> drawings = LoadDrawings(artFolder);
    // Called for its effect of filling the cache; the paths are dropped. It runs before the output
    // folder is touched, so a drawing that cannot be rasterised leaves the last build in place.
    InParallel(drawings.size(), [&](size_t index) { cache.PngOf(drawings[index]); });

    fs::create_directories(outputFolder);
    const std::vector<Sheet> sheets = LayOutSheets(drawings);
    // Workers write neighbouring elements at the same time. A vector of plain bool packs them into
    // shared bits, where such writes would race.
    std::vector<std::atomic<bool>> isOpaque(sheets.size());
    std::vector<std::uint64_t> stamps(sheets.size());
    InParallel(sheets.size(), [&](size_t index) {
        const Sheet& sheet = sheets[index];
        const fs::path png = cache.PngOf(sheet);
        fs::copy_file(png, outputFolder / sheet.file, fs::copy_options::overwrite_existing);
        const Bitmap bitmap(png);
        // Only pictures are tested, so an atlas page is never marked opaque, whatever its pixels.
        isOpaque[index] = sheet.isPicture && bitmap.IsOpaque();
        if (HasPixels(sheet)) stamps[index] = WritePixels(sheet, bitmap, outputFolder / PixelsOf(sheet));
    });
    RemoveOtherSheets(outputFolder, sheets);

    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Sprites");
    for (size_t index = 0; index < sheets.size(); ++index)
        Describe(sheets[index], isOpaque[index], stamps[index], root.append_child("Sheet"));

    // Written under another name and then renamed, so that `sprites.xml` is at no time half
    // written.
    const fs::path unfinished = outputFolder / "sprites.xml.new";
    if (!document.save_file(unfinished.c_str(), "  "))
        throw std::runtime_error("cannot write " + unfinished.string());
    fs::rename(unfinished, outputFolder / "sprites.xml");
}

}  // namespace glacet::art
