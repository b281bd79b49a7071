#include "platform/render/Fonts.h"

#include <array>
#include <cmath>
#include <list>
#include <map>
#include <memory>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimeLocal.h"

namespace glacet {
namespace {

constexpr std::array kFontFiles{"Latin.ttf", "Korean.ttf"};

/// In ems: Jua comes in one weight, which looks thin beside the drawings.
constexpr std::array kExtraWeights{0.022f, 0.0f};

/// FreeType counts places in 64ths of a pixel, and factors in 65536ths.
constexpr int kSubpixelBits = 6;
constexpr float kSubpixels = 1 << kSubpixelBits;
constexpr float kUnitFactor = 65536;

/// Outlines of a kilobyte or so each: enough for the letters of a few screens at their sizes.
constexpr std::size_t kShapesKept = 512;
/// Rendered letters, the most recently drawn first: those of a few popups.
constexpr std::size_t kCoverageBudget = 1 << 20;

class FontSet {
public:
    FontSet() {
        if (FT_Init_FreeType(&_library) != 0 || FT_Stroker_New(_library, &_stroker) != 0) {
            Fatal("FreeType cannot start.");
        }
        for (std::size_t i = 0; i < _faces.size(); ++i) {
            const auto file = Runtime::Current().Options().assetsDir / "fonts" / kFontFiles[i];
            if (FT_New_Face(_library, file.c_str(), 0, &_faces[i]) != 0) {
                LogError("Font {}: cannot be read", file.string());
            }
        }
    }
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;
    ~FontSet() {
        _shapes.clear();
        FT_Stroker_Done(_stroker);
        FT_Done_FreeType(_library);
    }

    Glyph Find(char32_t letter, Font preferred) {
        const auto [entry, isNew] = _glyphs.try_emplace({letter, preferred});
        if (isNew) {
            auto glyph = Look(letter, preferred);
            if (!glyph) glyph = Look(letter, preferred == Font::Latin ? Font::Korean : Font::Latin);
            if (!glyph) glyph = Look(U'?', preferred);
            entry->second = glyph.value_or(Glyph{preferred});
        }
        return entry->second;
    }

    Coverage Render(const Glyph& glyph, Vec2 pen, float size, float stroke) {
        const FT_Vector offset{std::lround(pen.x * kSubpixels), std::lround(-pen.y * kSubpixels)};
        // A filled letter moved by whole pixels covers the very same pixels, moved; a stroked one does not
        // quite, so it is kept only for the place where it was drawn.
        const auto whole = [stroke](FT_Pos at) { return static_cast<int>(stroke > 0 ? 0 : at >> kSubpixelBits); };
        const int right = whole(offset.x);
        const int up = whole(offset.y);
        const CoverageKey key{glyph.font, glyph.index, size, stroke, offset.x - (FT_Pos{right} << kSubpixelBits),
                              offset.y - (FT_Pos{up} << kSubpixelBits)};
        Coverage coverage = Kept(key, [&] { return Place(glyph, {key.x, key.y}, size, stroke); });
        const PixelRect& area = coverage.area;
        coverage.area = PixelRect{area.left + right, area.top - up, area.right + right, area.bottom - up};
        return coverage;
    }

private:
    struct ShapeKey {
        Font font;
        unsigned index;
        float size;
        auto operator<=>(const ShapeKey&) const = default;
    };
    struct CoverageKey {
        Font font;
        unsigned index;
        float size;
        float stroke;
        FT_Pos x;
        FT_Pos y;
        auto operator<=>(const CoverageKey&) const = default;
    };
    using KeptCoverages = std::list<std::pair<CoverageKey, Coverage>>;
    struct GlyphDone {
        void operator()(FT_Glyph glyph) const { FT_Done_Glyph(glyph); }
    };
    using GlyphHandle = std::unique_ptr<FT_GlyphRec_, GlyphDone>;

    static float ExtraWeightOf(Font font) { return kExtraWeights[static_cast<int>(font)]; }

    /// The letter's coverage with its origin at `offset`, as `render` makes it, or as it was last made. The
    /// same letters are drawn again and again: each time a popup opens, or a counter changes.
    template <typename Render>
    Coverage Kept(const CoverageKey& key, const Render& render) {
        if (const auto kept = _coverageAt.find(key); kept != _coverageAt.end()) {
            _coverages.splice(_coverages.begin(), _coverages, kept->second);
            return kept->second->second;
        }
        _coverages.emplace_front(key, render());
        _coverageAt.emplace(key, _coverages.begin());
        _coverageBytes += _coverages.front().second.values.size();
        while (_coverageBytes > kCoverageBudget) {
            _coverageBytes -= _coverages.back().second.values.size();
            _coverageAt.erase(_coverages.back().first);
            _coverages.pop_back();
        }
        return _coverages.front().second;
    }

    Coverage Place(const Glyph& glyph, FT_Vector offset, float size, float stroke) {
        const FT_Glyph shape = ShapeOf(glyph, size);
        FT_Glyph placed = nullptr;
        if (!shape || FT_Glyph_Copy(shape, &placed) != 0) return {};
        FT_Glyph_Transform(placed, nullptr, &offset);
        if (stroke > 0) {
            FT_Stroker_Set(_stroker, std::lround(stroke * kSubpixels), FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
            FT_Glyph_Stroke(&placed, _stroker, true);
        }
        const bool isRendered = FT_Glyph_To_Bitmap(&placed, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
        Coverage coverage = isRendered ? CoverageOf(*reinterpret_cast<FT_BitmapGlyph>(placed)) : Coverage{};
        FT_Done_Glyph(placed);
        return coverage;
    }

    static Coverage CoverageOf(const FT_BitmapGlyphRec& rendered) {
        const FT_Bitmap& bitmap = rendered.bitmap;
        Coverage coverage{{rendered.left, -rendered.top, rendered.left + static_cast<int>(bitmap.width),
                           static_cast<int>(bitmap.rows) - rendered.top}};
        for (std::ptrdiff_t y = 0; y < bitmap.rows; ++y) {
            const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
            coverage.values.insert(coverage.values.end(), row, row + bitmap.width);
        }
        return coverage;
    }

    /// The face with that glyph in its slot, in the font's own units; null on failure.
    FT_Face Load(Font font, unsigned index) {
        FT_Face face = _faces[static_cast<int>(font)];
        return face && index != 0 && FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) == 0 ? face : nullptr;
    }

    /// The letter's outline at that size, thickened, with its origin at (0, 0); null if it has none. A text
    /// mostly repeats letters at one size, and each is drawn twice when it has an outline. Making the
    /// outline thicker works on differences between points alone, so shifting it to the pen afterwards
    /// gives the very same points as shifting it first. (Stroking does not, so it is done in place.)
    FT_Glyph ShapeOf(const Glyph& glyph, float size) {
        const ShapeKey key{glyph.font, glyph.index, size};
        if (const auto kept = _shapes.find(key); kept != _shapes.end()) return kept->second.get();
        // Sizes change with every animation that scales a text, so the outlines are let go now and then.
        if (_shapes.size() >= kShapesKept) _shapes.clear();
        return _shapes.emplace(key, MakeShape(glyph, size)).first->second.get();
    }

    GlyphHandle MakeShape(const Glyph& glyph, float size) {
        FT_Face face = Load(glyph.font, glyph.index);
        FT_Glyph shape = nullptr;
        if (!face || face->glyph->outline.n_points == 0 || FT_Get_Glyph(face->glyph, &shape) != 0) return {};
        const FT_Fixed factor = std::lround(size * kSubpixels * kUnitFactor / face->units_per_EM);
        FT_Matrix matrix{factor, 0, 0, factor};
        FT_Glyph_Transform(shape, &matrix, nullptr);
        FT_Outline_Embolden(&reinterpret_cast<FT_OutlineGlyph>(shape)->outline,
                            std::lround(ExtraWeightOf(glyph.font) * size * kSubpixels));
        return GlyphHandle(shape);
    }

    std::optional<Glyph> Look(char32_t letter, Font font) {
        const unsigned index = FT_Get_Char_Index(_faces[static_cast<int>(font)], letter);
        FT_Face face = Load(font, index);
        // Jua lists thousands of letters for which it has only an empty glyph.
        if (!face || (face->glyph->outline.n_points == 0 && letter != U' ')) return std::nullopt;
        return Glyph{font, index,
                     static_cast<float>(face->glyph->advance.x) / face->units_per_EM + ExtraWeightOf(font)};
    }

    FT_Library _library = nullptr;
    FT_Stroker _stroker = nullptr;
    std::array<FT_Face, kFontFiles.size()> _faces{};
    std::map<std::pair<char32_t, Font>, Glyph> _glyphs;
    std::map<ShapeKey, GlyphHandle> _shapes;
    KeptCoverages _coverages;
    std::map<CoverageKey, KeptCoverages::iterator> _coverageAt;
    std::size_t _coverageBytes = 0;
};

RuntimeLocal<FontSet> fonts;

}  // namespace

Glyph FindGlyph(char32_t letter, Font preferred) {
    return fonts->Find(letter, preferred);
}

Coverage RenderGlyph(const Glyph& glyph, Vec2 pen, float size, float stroke) {
    return fonts->Render(glyph, pen, size, stroke);
}

}  // namespace glacet
