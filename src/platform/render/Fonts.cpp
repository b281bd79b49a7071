#include "platform/render/Fonts.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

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
/// Rendered letters, the most recently drawn first: those of a screen and a popup or two, some 100 kB each.
constexpr std::size_t kCoverageBudget = 256 << 10;
/// Threads that help to render a text's letters, and the outlined letters that make each worth waking.
constexpr std::size_t kMostHelpers = 2;
constexpr std::size_t kStrokesEach = 2;

/// A few threads that wait to help the thread that owns them with its next piece of work.
class Crew {
public:
    Crew() = default;
    Crew(const Crew&) = delete;
    Crew& operator=(const Crew&) = delete;
    ~Crew() {
        {
            const std::scoped_lock lock(_mutex);
            _isEnding = true;
        }
        _wake.notify_all();
        for (std::thread& thread : _threads) thread.join();
    }

    /// Calls `work` with 0 on this thread and with 1 to `helpers` on others at once, as far as they can be
    /// started, and returns once each call has. `work` takes its share itself.
    void Run(std::size_t helpers, const std::function<void(std::size_t)>& work) {
        {
            const std::scoped_lock lock(_mutex);
            while (_threads.size() < helpers) {
                try {
                    _threads.emplace_back(&Crew::Serve, this, _threads.size() + 1);
                } catch (const std::system_error&) {
                    break;  // Fewer take more each.
                }
            }
            _work = &work;
            _helping = std::min(helpers, _threads.size());
            _busy = _helping;
            ++_round;
        }
        _wake.notify_all();
        std::exception_ptr failure;
        try {
            work(0);
        } catch (...) {
            failure = std::current_exception();  // The helpers still work on what it refers to.
        }
        std::unique_lock lock(_mutex);
        _done.wait(lock, [this] { return _busy == 0; });
        _work = nullptr;
        if (failure) std::rethrow_exception(failure);
    }

private:
    void Serve(std::size_t seat) {
        std::uint64_t served = 0;
        std::unique_lock lock(_mutex);
        while (true) {
            _wake.wait(lock, [&] { return _isEnding || (_round != served && seat <= _helping); });
            if (_isEnding) return;
            served = _round;
            const auto* work = _work;
            lock.unlock();
            (*work)(seat);
            lock.lock();
            if (--_busy == 0) _done.notify_one();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _done;
    std::vector<std::thread> _threads;
    const std::function<void(std::size_t)>* _work = nullptr;
    std::size_t _helping = 0;
    std::size_t _busy = 0;
    std::uint64_t _round = 0;
    bool _isEnding = false;
};

class FontSet {
public:
    FontSet() {
        if (FT_Init_FreeType(&_library) != 0) {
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
        _strokers.clear();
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

    std::vector<Coverage> Render(std::span<const GlyphDrawing> drawings) {
        std::vector<Coverage> coverages(drawings.size());
        std::vector<Spot> spots;
        std::vector<Placing> placings;
        for (std::size_t i = 0; i < drawings.size(); ++i) {
            const GlyphDrawing& drawing = drawings[i];
            spots.push_back(SpotOf(drawing));
            if (const Coverage* kept = Kept(spots.back().key)) {
                coverages[i] = *kept;
            } else {
                placings.push_back({i, ShapeOf(drawing.glyph, drawing.size)});
            }
        }
        PlaceAll(placings, spots);
        for (Placing& placing : placings) {
            Keep(spots[placing.at].key, placing.coverage);
            coverages[placing.at] = std::move(placing.coverage);
        }
        for (std::size_t i = 0; i < drawings.size(); ++i) {
            const auto& [key, right, up] = spots[i];
            const PixelRect& area = coverages[i].area;
            coverages[i].area = {area.left + right, area.top - up, area.right + right, area.bottom - up};
        }
        return coverages;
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
    struct Spot {
        CoverageKey key;
        int right = 0;
        int up = 0;
    };
    struct GlyphDone {
        void operator()(FT_Glyph glyph) const { FT_Done_Glyph(glyph); }
    };
    struct StrokerDone {
        void operator()(FT_Stroker stroker) const { FT_Stroker_Done(stroker); }
    };
    /// Shared, so that the letters of a text keep theirs while outlines are let go.
    using GlyphHandle = std::shared_ptr<FT_GlyphRec_>;
    using StrokerHandle = std::unique_ptr<FT_StrokerRec_, StrokerDone>;
    struct Placing {
        std::size_t at = 0;
        GlyphHandle shape;
        Coverage coverage;
    };

    static float ExtraWeightOf(Font font) { return kExtraWeights[static_cast<int>(font)]; }

    /// Where the letter is rendered, and how far that is moved. A filled letter moved by whole pixels covers
    /// the very same pixels, moved; a stroked one does not quite, so it is rendered where it is drawn.
    static Spot SpotOf(const GlyphDrawing& drawing) {
        const FT_Vector offset{std::lround(drawing.pen.x * kSubpixels),
                               std::lround(-drawing.pen.y * kSubpixels)};
        const auto whole = [&](FT_Pos at) {
            return static_cast<int>(drawing.stroke > 0 ? 0 : at >> kSubpixelBits);
        };
        const int right = whole(offset.x);
        const int up = whole(offset.y);
        return {{drawing.glyph.font, drawing.glyph.index, drawing.size, drawing.stroke,
                 offset.x - (FT_Pos{right} << kSubpixelBits), offset.y - (FT_Pos{up} << kSubpixelBits)},
                right,
                up};
    }

    /// The same letters are drawn again and again: each time a popup opens, or a counter changes.
    const Coverage* Kept(const CoverageKey& key) {
        const auto kept = _coverageAt.find(key);
        if (kept == _coverageAt.end()) return nullptr;
        _coverages.splice(_coverages.begin(), _coverages, kept->second);
        return &kept->second->second;
    }

    void Keep(const CoverageKey& key, const Coverage& coverage) {
        if (_coverageAt.contains(key) || coverage.values.size() > kCoverageBudget) return;
        _coverages.emplace_front(key, coverage);
        _coverageAt.emplace(key, _coverages.begin());
        _coverageBytes += coverage.values.size();
        while (_coverageBytes > kCoverageBudget) {
            _coverageBytes -= _coverages.back().second.values.size();
            _coverageAt.erase(_coverages.back().first);
            _coverages.pop_back();
        }
    }

    // Stroking a letter takes far longer than all else that a text costs, some 0.1 ms at a popup's sizes, so
    // a text of several outlined letters shares them out with the crew. One library may render glyphs on
    // several threads at once, as long as each stroker is used by one.
    void PlaceAll(std::vector<Placing>& placings, const std::vector<Spot>& spots) {
        const auto strokes = std::ranges::count_if(
            placings, [&](const Placing& placing) { return spots[placing.at].key.stroke > 0; });
        const std::size_t helpers = std::min(kMostHelpers, static_cast<std::size_t>(strokes) / kStrokesEach);
        while (_strokers.size() <= helpers) {
            FT_Stroker stroker = nullptr;
            if (FT_Stroker_New(_library, &stroker) != 0) break;
            _strokers.emplace_back(stroker);
        }
        const std::size_t seats = std::min(helpers + 1, _strokers.size());
        std::atomic<std::size_t> next = 0;
        const auto placeNext = [&](std::size_t seat) {
            FT_Stroker stroker = seat < _strokers.size() ? _strokers[seat].get() : nullptr;
            for (std::size_t i = next++; i < placings.size(); i = next++) {
                const CoverageKey& key = spots[placings[i].at].key;
                placings[i].coverage = Place(placings[i].shape.get(), {key.x, key.y}, key.stroke, stroker);
            }
        };
        if (seats > 1) {
            _crew.Run(seats - 1, placeNext);
        } else {
            placeNext(0);
        }
    }

    /// The shape with its origin at `offset` and rendered; empty if it has none.
    static Coverage Place(FT_Glyph shape, FT_Vector offset, float stroke, FT_Stroker stroker) {
        FT_Glyph placed = nullptr;
        if (!shape || (stroke > 0 && !stroker) || FT_Glyph_Copy(shape, &placed) != 0) return {};
        FT_Glyph_Transform(placed, nullptr, &offset);
        if (stroke > 0) {
            FT_Stroker_Set(stroker, std::lround(stroke * kSubpixels), FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
            FT_Glyph_Stroke(&placed, stroker, true);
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
    GlyphHandle ShapeOf(const Glyph& glyph, float size) {
        const ShapeKey key{glyph.font, glyph.index, size};
        if (const auto kept = _shapes.find(key); kept != _shapes.end()) return kept->second;
        // Sizes change with every animation that scales a text, so the outlines are let go now and then.
        if (_shapes.size() >= kShapesKept) _shapes.clear();
        return _shapes.emplace(key, MakeShape(glyph, size)).first->second;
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
        return {shape, GlyphDone{}};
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
    std::array<FT_Face, kFontFiles.size()> _faces{};
    std::map<std::pair<char32_t, Font>, Glyph> _glyphs;
    std::map<ShapeKey, GlyphHandle> _shapes;
    KeptCoverages _coverages;
    std::map<CoverageKey, KeptCoverages::iterator> _coverageAt;
    std::size_t _coverageBytes = 0;
    /// One for each seat of the crew, this thread's first.
    std::vector<StrokerHandle> _strokers;
    /// Last, so that its threads end first.
    Crew _crew;
};

RuntimeLocal<FontSet> fonts;

}  // namespace

Glyph FindGlyph(char32_t letter, Font preferred) {
    return fonts->Find(letter, preferred);
}

Coverage RenderGlyph(const Glyph& glyph, Vec2 pen, float size, float stroke) {
    const GlyphDrawing drawing{glyph, pen, size, stroke};
    return std::move(fonts->Render({&drawing, 1}).front());
}

std::vector<Coverage> RenderGlyphs(std::span<const GlyphDrawing> drawings) {
    return fonts->Render(drawings);
}

}  // namespace glacet
