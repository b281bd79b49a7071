#include "art/ArtBuilder.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

#include <SDL_image.h>
#include <fmt/format.h>
#include <pugixml.hpp>

#include "art/Bitmap.h"

namespace glacet::art {
namespace {

namespace fs = std::filesystem;

/// Calls `work` for each index below `count` on all cores, and passes on what it throws.
void InParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1U));
    for (std::future<void>& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (size_t index = next++; index < count; index = next++) work(index);
        });
    }
    for (std::future<void>& worker : workers) worker.get();
}

void Describe(const Sheet& sheet, bool isOpaque, pugi::xml_node element) {
    element.append_attribute("file") = sheet.file.c_str();
    if (isOpaque) element.append_attribute("opaque") = true;
    for (const auto& [drawing, x, y] : sheet.placements) {
        pugi::xml_node sprite = element.append_child("Sprite");
        sprite.append_attribute("name") = drawing->name.c_str();
        sprite.append_attribute("rect") =
            fmt::format("{} {} {} {}", x, y, drawing->pixelWidth, drawing->pixelHeight).c_str();
        sprite.append_attribute("size") = fmt::format("{} {}", drawing->width, drawing->height).c_str();
        if (!drawing->border.empty()) sprite.append_attribute("border") = drawing->border.c_str();
    }
}

void RemoveOtherSheets(const fs::path& folder, const std::vector<Sheet>& sheets) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const bool isCurrent = std::ranges::count(sheets, entry.path().filename().string(), &Sheet::file) > 0;
        if (!isCurrent && entry.path().extension() == ".png") fs::remove(entry);
    }
}

}  // namespace

void BuildArt(const fs::path& artFolder, const fs::path& outputFolder, const RasterCache& cache) {
    // Left to itself the PNG codec starts on first use, which is not safe from several threads.
    IMG_Init(IMG_INIT_PNG);

    const std::vector<Drawing> drawings = LoadDrawings(artFolder);
    InParallel(drawings.size(), [&](size_t index) { cache.PngOf(drawings[index]); });

    fs::create_directories(outputFolder);
    const std::vector<Sheet> sheets = LayOutSheets(drawings);
    std::vector<std::atomic<bool>> isOpaque(sheets.size());
    InParallel(sheets.size(), [&](size_t index) {
        const fs::path png = cache.PngOf(sheets[index]);
        fs::copy_file(png, outputFolder / sheets[index].file, fs::copy_options::overwrite_existing);
        isOpaque[index] = sheets[index].isPicture && Bitmap(png).IsOpaque();
    });
    RemoveOtherSheets(outputFolder, sheets);

    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Sprites");
    for (size_t index = 0; index < sheets.size(); ++index)
        Describe(sheets[index], isOpaque[index], root.append_child("Sheet"));

    const fs::path unfinished = outputFolder / "sprites.xml.new";
    if (!document.save_file(unfinished.c_str(), "  "))
        throw std::runtime_error("cannot write " + unfinished.string());
    fs::rename(unfinished, outputFolder / "sprites.xml");
}

}  // namespace glacet::art
