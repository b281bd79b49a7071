/*
 * Turns a folder of SVG files into finished drawings, sorted by name. LoadDrawings makes one
 * DrawingReader, whose constructor loads the densities and the shared definitions that later reads
 * depend on, and then hands it each file. A file gives one drawing, or one for each member of its
 * family. Each starts from a fresh copy of the tree, has its keys filled in, receives the
 * definitions it refers to, and is measured and printed back to text.
 */
#include "art/Drawing.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <fmt/format.h>

#include "art/SvgDocument.h"

namespace glacet::art {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDefinitionsFolder = "defs";
constexpr std::string_view kFamiliesFolder = "families";
constexpr std::string_view kAtlasesFile = "atlases.xml";

// A folder that does not exist gives an empty list. Directory iteration has no set order, so
// sorting keeps the result the same from run to run.
std::vector<fs::path> SvgFilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".svg") files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

void CheckBorder(const Drawing& drawing) {
    float left = 0, top = 0, right = 0, bottom = 0;
    std::istringstream numbers(drawing.border);
    if (!(numbers >> left >> top >> right >> bottom) || left + right > drawing.width ||
        top + bottom > drawing.height) {
        throw std::runtime_error("data-border must be four numbers that fit inside the drawing");
    }
}

class DrawingReader {
public:
    explicit DrawingReader(const fs::path& artFolder)
        : _folder(artFolder), _atlases(LoadXml(artFolder / kAtlasesFile)) {
        for (const fs::path& file : SvgFilesUnder(artFolder / kDefinitionsFolder)) _definitions.Add(file);
    }

    void Read(const fs::path& file, std::vector<Drawing>& drawings) const {
        // The first folder below the art folder names the atlas: ui/buttons/ok.svg belongs to ui.
        const std::string atlas = file.lexically_relative(_folder).begin()->string();
        if (atlas == kDefinitionsFolder || atlas == kFamiliesFolder) return;

        // LoadXml already names the file in its own errors, so the drawing is loaded before the
        // try.
        const pugi::xml_document original = LoadXml(file);
        try {
            for (const Variant& variant :
                 VariantsOf(original.child("svg").attribute("data-family").value())) {
                pugi::xml_document copy;
                copy.reset(original);
                drawings.push_back(Complete({.atlas = atlas, .source = file}, copy.child("svg"), variant));
            }
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
        }
    }

private:
    std::vector<Variant> VariantsOf(const std::string& family) const {
        // One empty variant still yields one drawing, in which a {{key}} is an error.
        if (family.empty()) return {Variant()};

        std::vector<Variant> variants;
        const pugi::xml_document document = LoadXml(_folder / kFamiliesFolder / (family + ".xml"));
        for (const pugi::xml_node element : document.document_element().children()) {
            Variant& variant = variants.emplace_back();
            for (const pugi::xml_attribute value : element.attributes())
                variant[value.name()] = value.value();
        }
        return variants;
    }

    // An atlas's own density wins over the one on the root, and that over 1. An atlas that is not
    // listed gives a null node, whose attribute reads as the fallback.
    float DensityOf(const std::string& atlas) const {
        const pugi::xml_node atlases = _atlases.document_element();
        const float usual = atlases.attribute("density").as_float(1);
        return atlases.find_child_by_attribute("name", atlas.c_str()).attribute("density").as_float(usual);
    }

    Drawing Complete(Drawing drawing, pugi::xml_node svg, const Variant& variant) const {
        // Keys come first, since references, the name and the sizes may all contain them.
        FillIn(svg, variant);
        _definitions.CopyUsedInto(svg, variant);

        drawing.name = svg.attribute("data-name").as_string(drawing.source.stem().c_str());
        drawing.width = svg.attribute("width").as_float();
        drawing.height = svg.attribute("height").as_float();
        const float density = svg.attribute("data-density").as_float(DensityOf(drawing.atlas));
        // A width of 33 at a density of 1.5 is 49.5 and rounds to 50.
        drawing.pixelWidth = static_cast<int>(std::lround(drawing.width * density));
        drawing.pixelHeight = static_cast<int>(std::lround(drawing.height * density));
        // A root other than svg also ends here: pugixml's null nodes ignore the steps above and
        // read as a size of 0.
        if (drawing.pixelWidth <= 0 || drawing.pixelHeight <= 0) {
            throw std::runtime_error(
                "the root must be an <svg> with a width and a height of at least one pixel");
        }
        drawing.border = svg.attribute("data-border").value();
        if (!drawing.border.empty()) CheckBorder(drawing);
        drawing.isMapped = svg.attribute("data-mapped").as_bool();

        std::ostringstream text;
        svg.print(text, "", pugi::format_raw);
        drawing.svg = std::move(text).str();
        return drawing;
    }

    fs::path _folder;
    pugi::xml_document _atlases;
    SharedDefinitions _definitions;
};

}  // namespace

std::vector<Drawing> LoadDrawings(const fs::path& artFolder) {
    const DrawingReader reader(artFolder);
    std::vector<Drawing> drawings;
    for (const fs::path& file : SvgFilesUnder(artFolder)) reader.Read(file, drawings);

    std::ranges::sort(drawings, {}, &Drawing::name);
    // After sorting, drawings of one name are neighbours. This also catches a family whose members
    // share a name.
    if (const auto twin = std::ranges::adjacent_find(drawings, {}, &Drawing::name); twin != drawings.end()) {
        throw std::runtime_error(fmt::format("{} and {} both make the sprite \"{}\"", twin->source.string(),
                                             std::next(twin)->source.string(), twin->name));
    }
    return drawings;
}

}  // namespace glacet::art
