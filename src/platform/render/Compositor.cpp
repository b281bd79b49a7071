#include "platform/render/Compositor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/PixelRows.h"

/// What paints pixel by pixel is compiled twice, by GCC: for processors with AVX2, whose registers hold a
/// pack of eight pixels, and for all others, which take each pack in two halves.
#if defined(__GNUC__) && !defined(__clang__)
#define GLACET_EACH_PROCESSOR [[gnu::target_clones("avx2", "default"), gnu::flatten]]
#else
#define GLACET_EACH_PROCESSOR
#endif

namespace glacet {
namespace {

using namespace rows;

/// A place between two pixels of the source: the first, and the weight of the one after it.
struct Sample {
    int index = 0;
    unsigned weight = 0;
};

/// A turned picture is sampled four pixels at a time.
constexpr int kPlaces = 4;
using Floats = float __attribute__((vector_size(kPlaces * sizeof(float))));
using Whole = std::int32_t __attribute__((vector_size(kPlaces * sizeof(float))));
using Unsigned = std::uint32_t __attribute__((vector_size(kPlaces * sizeof(float))));

/// The smaller of each pair, as `std::min` gives it.
Floats Least(Floats one, Floats other) {
    return other < one ? other : one;
}

/// Four samples, one in each lane.
struct Samples {
    Whole index;
    Unsigned weight;

    [[nodiscard]] Sample operator[](int lane) const { return {index[lane], weight[lane]}; }
};

/// Finds the source of each place along one axis. It never reaches outside the picture, so neighbours on a
/// sheet cannot bleed in.
class AxisSampler {
public:
    AxisSampler(const Stretch& stretch, int sourceStart, int sourceEnd)
        : _stretch(stretch),
          _start(sourceStart),
          _length(static_cast<float>(sourceEnd - sourceStart)),
          _headRate(Rate(stretch.sourceHead, stretch.head)),
          _tailRate(Rate(stretch.sourceTail, stretch.tail)),
          _middleRate(Rate(_length - stretch.sourceHead - stretch.sourceTail,
                           stretch.length - stretch.head - stretch.tail)) {}

    [[nodiscard]] Sample At(float place) const {
        const float centred = std::clamp(SourceOf(place) - 0.5f, 0.0f, _length - 1);
        // Never negative, so adding a half rounds.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        const auto fixed = static_cast<unsigned>(static_cast<int>(centred * kFullWeight + 0.5f));
        return {_start + static_cast<int>(fixed / kFullWeight), fixed % kFullWeight};
    }

    /// The same for `kPlaces` places at once, in the same steps, so that each lane gives the very same
    /// sample.
    [[nodiscard]] Samples At(Floats place) const {
        const Floats left = _stretch.length - place;
        const Floats source =
            place < _stretch.head
                ? place * _headRate
                : (left < _stretch.tail ? _length - left * _tailRate
                                        : _stretch.sourceHead + (place - _stretch.head) * _middleRate);
        const Floats lowest{};
        const Floats highest = lowest + (_length - 1);
        Floats centred = source - 0.5f;
        centred = centred < lowest ? lowest : (highest < centred ? highest : centred);
        const auto fixed =
            Unsigned(__builtin_convertvector(centred * static_cast<float>(kFullWeight) + 0.5f, Whole));
        return {_start + Whole(fixed / kFullWeight), fixed % kFullWeight};
    }

private:
    static float Rate(float source, float target) { return target > 0 ? source / target : 0; }

    [[nodiscard]] float SourceOf(float place) const {
        if (place < _stretch.head) return place * _headRate;
        const float left = _stretch.length - place;
        if (left < _stretch.tail) return _length - left * _tailRate;
        return _stretch.sourceHead + (place - _stretch.head) * _middleRate;
    }

    Stretch _stretch;
    int _start;
    float _length;
    float _headRate;
    float _tailRate;
    float _middleRate;
};

float CentreOf(int pixel) {
    return static_cast<float>(pixel) + 0.5f;
}

/// The next pixel, unless it has no weight: then it may lie outside the picture.
int Neighbour(Sample sample) {
    return sample.index + (sample.weight != 0 ? 1 : 0);
}

Pixel Filtered(const Bitmap& bitmap, Sample x, Sample y) {
    const Pixel* upper = bitmap.Row(y.index);
    const Pixel* lower = bitmap.Row(Neighbour(y));
    const int next = Neighbour(x);
    if ((upper[x.index] | upper[next] | lower[x.index] | lower[next]) == 0) return 0;
    return Mixed(Mixed(upper[x.index], upper[next], x.weight), Mixed(lower[x.index], lower[next], x.weight),
                 y.weight);
}

/// How far a point of the picture is inside the swept sector, in pixels along its arc.
float DepthInSweep(const DrawCommand& command, Vec2 point) {
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    const Vec2 ray = point - Vec2{command.across.length, command.down.length} / 2;
    const float angle = std::atan2(ray.x, -ray.y);
    return (command.sweep * kTurn - (angle < 0 ? angle + kTurn : angle)) * ray.Length();
}

/// Whether `more` pixels can be kept besides those of `kept`. Each kind is held to half a megabyte.
template <class Kept>
bool HasRoomFor(const std::vector<Kept>& kept, std::size_t more) {
    constexpr std::size_t kMostPixels = std::size_t{1} << 17;
    std::size_t held = more;
    for (const Kept& each : kept) held += each.pixels.size();
    return held <= kMostPixels;
}

/// Whether the two take the same pixels of the same picture to the same places. What the tint, the blend
/// and the grey do comes after that.
bool IsPlacedAlike(const DrawCommand& one, const DrawCommand& other) {
    return one.bitmap == other.bitmap && one.source == other.source && one.bounds == other.bounds &&
           one.toSurface == other.toSurface && one.across == other.across && one.down == other.down &&
           one.sweep == other.sweep;
}

/// How many of the layers, from the bottom, are those of the last time.
std::size_t CountAlike(const std::vector<const DrawCommand*>& layers, const std::vector<DrawCommand>& last) {
    const auto different = std::ranges::mismatch(
        layers, last, [](const DrawCommand* layer, const DrawCommand& before) { return *layer == before; });
    return static_cast<std::size_t>(different.in1 - layers.begin());
}

/// The cool grey of a control that cannot be used.
Pack Greyed(Pack pack) {
    constexpr Pixel kShade = 0xffd8e0f4;
    const Pack brightness = ((pack >> 16 & 0xff) * 77 + (pack >> 8 & 0xff) * 150 + (pack & 0xff) * 29) >> 8;
    return Multiply((pack & kOpaqueBlack) | brightness << 16 | brightness << 8 | brightness,
                    Repeated(kShade));
}

}  // namespace

void Compositor::Paint(const DrawList& commands, std::span<const PixelRect> regions, const Surface& target) {
    if (regions.empty()) return;
    for (std::size_t i = 0; i < regions.size(); ++i) {
        _regionsLeft = regions.subspan(i + 1);
        Paint(commands, regions[i], target);
    }
    _regionsLeft = {};
    EndFrame();
}

void Compositor::Paint(const DrawList& commands, const PixelRect& region, const Surface& target) {
    const std::size_t width = region.Width() + kLanes;
    _row.resize(std::max(_row.size(), width));
    _columns.resize(_row.size());
    _columnWeights.resize(_row.size());

    const auto cover = std::find_if(commands.rbegin(), commands.rend(), [&](const DrawCommand& command) {
        return command.bounds.Contains(region) && command.IsOpaque();
    });
    const bool isCovered = cover != commands.rend();
    _layers.clear();
    for (auto command = isCovered ? cover.base() - 1 : commands.begin(); command != commands.end();
         ++command) {
        if (!command->bounds.Within(region).IsEmpty()) _layers.push_back(&*command);
    }

    Backdrop& backdrop = BackdropOf(region, isCovered);
    const std::size_t stayed = CountAlike(_layers, backdrop.layers);
    // Pixels kept of layers that have changed since are no good any more.
    if (backdrop.kept > stayed) backdrop.kept = 0;
    std::size_t next = backdrop.kept;
    if (next != 0) {
        Restore(backdrop, target);
    } else if (!isCovered) {
        DrawPlain({.tint = kOpaqueBlack}, region, target);
    }
    for (; next < _layers.size(); ++next) {
        if (next == stayed && stayed > backdrop.kept) Keep(backdrop, stayed, target);
        Draw(*_layers[next], _layers[next]->bounds.Within(region), target);
    }
    backdrop.layers.clear();
    for (const DrawCommand* layer : _layers) backdrop.layers.push_back(*layer);
}

Compositor::Backdrop& Compositor::BackdropOf(const PixelRect& region, bool isCovered) {
    const auto found = std::ranges::find_if(_backdrops, [&](const Backdrop& each) {
        return each.region == region && each.isCovered == isCovered;
    });
    Backdrop& backdrop = found != _backdrops.end() ? *found : _backdrops.emplace_back();
    backdrop.region = region;
    backdrop.isCovered = isCovered;
    backdrop.isUsed = true;
    return backdrop;
}

// Only a region that starts from more than a plain copy, and is small, is worth keeping.
void Compositor::Keep(Backdrop& backdrop, std::size_t count, const Surface& target) const {
    const PixelRect& region = backdrop.region;
    const auto size = static_cast<std::size_t>(region.Width()) * region.Height();
    if (count < 2 || !HasRoomFor(_backdrops, backdrop.pixels.empty() ? size : 0)) return;
    backdrop.pixels.resize(size);
    for (int y = region.top; y < region.bottom; ++y) {
        std::copy_n(target.Row(y) + region.left, region.Width(),
                    backdrop.pixels.begin() + static_cast<std::ptrdiff_t>(y - region.top) * region.Width());
    }
    backdrop.kept = count;
}

void Compositor::Restore(const Backdrop& backdrop, const Surface& target) const {
    const PixelRect& region = backdrop.region;
    for (int y = region.top; y < region.bottom; ++y) {
        std::copy_n(backdrop.pixels.begin() + static_cast<std::ptrdiff_t>(y - region.top) * region.Width(),
                    region.Width(), target.Row(y) + region.left);
    }
}

void Compositor::Draw(const DrawCommand& command, const PixelRect& area, const Surface& target) {
    if (!command.IsUpright() || command.sweep < 1) return DrawTurned(command, area, target);
    if (command.bitmap) return DrawUpright(command, area, target);
    DrawPlain(command, area, target);
}

GLACET_EACH_PROCESSOR void Compositor::DrawPlain(const DrawCommand& command, const PixelRect& area,
                                                 const Surface& target) {
    const Pack color = command.isGrey ? Greyed(Repeated(command.tint)) : Repeated(command.tint);
    const auto paint = [&](auto blend) {
        for (int y = area.top; y < area.bottom; ++y) {
            Pixel* row = target.Row(y) + area.left;
            Combine(row, row, row, area.Width(), [=](Pack back, Pack) { return blend(back); });
        }
    };
    if (command.IsOpaque()) return paint([=](Pack) { return color; });
    if (command.blend == Blend::Add) return paint([=](Pack back) { return BlendAdd(color, back); });
    paint([=](Pack back) { return BlendOver(color, back); });
}

GLACET_EACH_PROCESSOR void Compositor::DrawUpright(const DrawCommand& command, const PixelRect& area,
                                                   const Surface& target) {
    const auto put = [&](int y, const Pixel* row) {
        Put(command, row, target.Row(y) + area.left, area.Width());
    };
    const Resampled* resampled = ResampledOf(command, area);
    if (!resampled) return ResampleRows(command, area, put);
    const PixelRect& bounds = command.bounds;
    for (int y = area.top; y < area.bottom; ++y) {
        put(y, resampled->pixels.data() + static_cast<std::ptrdiff_t>(y - bounds.top) * bounds.Width() +
                   (area.left - bounds.left));
    }
}

template <class Take>
void Compositor::ResampleRows(const DrawCommand& command, const PixelRect& area, Take take) {
    const AxisSampler across(command.across, command.source.left, command.source.right);
    const AxisSampler down(command.down, command.source.top, command.source.bottom);
    const Affine& place = command.toSurface;
    const auto columnAt = [&](int x) { return across.At((CentreOf(x) - place.origin.x) * place.xAxis.x); };

    const int count = area.Width();
    const Sample leftmost = columnAt(area.left);
    const Sample rightmost = columnAt(area.right - 1);
    const int first = std::min(leftmost.index, rightmost.index);
    const int sourceCount = std::max(Neighbour(leftmost), Neighbour(rightmost)) - first + 1;
    _sourceRow.resize(std::max<std::size_t>(_sourceRow.size(), sourceCount + 1));

    bool isPixelForPixel = true;
    for (int i = 0; i < count + kLanes; ++i) {
        const Sample column = columnAt(area.left + std::min(i, count - 1));
        _columns[i] = std::clamp(column.index - first, 0, sourceCount - 1);
        _columnWeights[i] = column.weight | column.weight << 16;
        isPixelForPixel &= i >= count || (_columns[i] == i && column.weight == 0);
    }

    for (int y = area.top; y < area.bottom; ++y) {
        const Sample line = down.At((CentreOf(y) - place.origin.y) * place.yAxis.y);
        const Pixel* row = command.bitmap->Row(line.index) + first;
        if (line.weight != 0 || !isPixelForPixel) {
            const Channels weights = Spread(Repeated(line.weight));
            Combine(row, command.bitmap->Row(Neighbour(line)) + first, _sourceRow.data(), sourceCount,
                    [=](Pack upper, Pack lower) { return Mix(upper, lower, weights); });
            row = _sourceRow.data();
        }
        if (!isPixelForPixel) {
            StretchRow(row, count);
            row = _row.data();
        }
        take(y, row);
    }
}

// Only a picture drawn at another size than its own is worth keeping: once the whole of it is drawn, or a
// part of it that more of it follows, in another of the frame's regions, in a copy drawn over it (a gem's
// light), or in the next frame. A large one, such as a popup that swells as it opens, is seldom drawn alike
// again, and would only cost the memory that it is copied through.
GLACET_EACH_PROCESSOR const Compositor::Resampled* Compositor::ResampledOf(const DrawCommand& command,
                                                                           const PixelRect& area) {
    const PixelRect& bounds = command.bounds;
    const bool isScaled = command.across.length != static_cast<float>(command.source.Width()) ||
                          command.down.length != static_cast<float>(command.source.Height());
    if (!isScaled) return nullptr;

    const auto size = static_cast<std::size_t>(bounds.Width()) * bounds.Height();
    constexpr std::size_t kLargest = std::size_t{1} << 15;
    if (size >= kLargest) return nullptr;
    auto kept = std::ranges::find_if(
        _resampled, [&](const Resampled& each) { return IsPlacedAlike(each.placement, command); });
    const bool isNew = kept == _resampled.end();
    if (isNew) kept = _resampled.insert(kept, Resampled{.placement = command});
    kept->isUsed = true;
    if (!kept->pixels.empty()) return &*kept;
    const auto isInRegions = [&bounds](std::span<const PixelRect> regions) {
        return std::ranges::any_of(regions,
                                   [&](const PixelRect& region) { return !region.Within(bounds).IsEmpty(); });
    };
    const bool isPartOfMore = area == bounds || !isNew || isInRegions(_regionsLeft);
    if (!isPartOfMore || !HasRoomFor(_resampled, size)) return nullptr;
    kept->pixels = SpareRows(size);
    ResampleRows(command, bounds, [&](int y, const Pixel* row) {
        std::copy_n(row, bounds.Width(),
                    kept->pixels.begin() + static_cast<std::ptrdiff_t>(y - bounds.top) * bounds.Width());
    });
    return &*kept;
}

Scratch Compositor::SpareRows(std::size_t size) {
    if (_spareRows.empty()) return Scratch(size);
    // The smallest that holds it, or else the largest.
    const auto spare = std::ranges::min_element(_spareRows, {}, [size](const Scratch& rows) {
        return std::pair(rows.capacity() < size,
                         rows.capacity() < size ? size - rows.capacity() : rows.capacity());
    });
    Scratch rows = std::move(*spare);
    _spareRows.erase(spare);
    // Emptied first, so that growing copies nothing.
    rows.clear();
    rows.resize(size);
    return rows;
}

void Compositor::EndFrame() {
    const auto forget = [](auto& kept) {
        std::erase_if(kept, [](const auto& each) { return !each.isUsed; });
        for (auto& each : kept) each.isUsed = false;
    };
    forget(_backdrops);
    // Lights that pulse are resampled anew each frame, into the memory of the frame before: as many as a hint
    // lights, each small enough to be kept.
    constexpr std::size_t kMostSpare = 4;
    for (Resampled& each : _resampled) {
        if (!each.isUsed && !each.pixels.empty() && _spareRows.size() < kMostSpare) {
            _spareRows.push_back(std::move(each.pixels));
        }
    }
    forget(_resampled);
}

GLACET_EACH_PROCESSOR void Compositor::StretchRow(const Pixel* source, int count) {
    using Pairs = std::uint64_t __attribute__((vector_size(sizeof(Pack))));
    const auto pairAt = [source](int column) {
        std::uint64_t pair = 0;
        std::memcpy(&pair, source + column, sizeof pair);
        return pair;
    };
    const int* columns = _columns.data();
    const Pixel* weights = _columnWeights.data();
    Pixel* row = _row.data();
    for (int i = 0; i < count; i += kLanes) {
        const int* at = columns + i;
        const auto low = Pack(Pairs{pairAt(at[0]), pairAt(at[1]), pairAt(at[2]), pairAt(at[3])});
        const auto high = Pack(Pairs{pairAt(at[4]), pairAt(at[5]), pairAt(at[6]), pairAt(at[7])});
        Store(row + i, Mix(__builtin_shufflevector(low, high, 0, 2, 4, 6, 8, 10, 12, 14),
                           __builtin_shufflevector(low, high, 1, 3, 5, 7, 9, 11, 13, 15),
                           Channels(Load(weights + i))));
    }
}

GLACET_EACH_PROCESSOR void Compositor::DrawTurned(const DrawCommand& command, const PixelRect& area,
                                                  const Surface& target) {
    const AxisSampler across(command.across, command.source.left, command.source.right);
    const AxisSampler down(command.down, command.source.top, command.source.bottom);
    const Affine toPicture = command.toSurface.Inverse();
    const Vec2 size{command.across.length, command.down.length};
    const Bitmap* bitmap = command.bitmap.get();
    const bool isSwept = command.sweep < 1;
    // What a pixel shows, for the share of it that the picture covers.
    const auto shade = [&](float coverage, Sample x, Sample y) {
        if (!(coverage > 0)) return Pixel{0};
        const Pixel pixel = bitmap ? Filtered(*bitmap, x, y) : kOpaqueWhite;
        return coverage < 1 ? Faded(pixel, static_cast<unsigned>(coverage * kFullWeight)) : pixel;
    };

    for (int y = area.top; y < area.bottom; ++y) {
        const Vec2 rowStart = toPicture.Apply(Vec2{0, CentreOf(y)});
        Pixel* out = _row.data();
        int x = area.left;
        // Four pixels at a time where nothing is swept away, each found by the very steps of one alone.
        for (; !isSwept && x + kPlaces <= area.right; x += kPlaces) {
            const Floats centres = Floats{0, 1, 2, 3} + CentreOf(x);
            const Floats pointX = rowStart.x + toPicture.xAxis.x * centres;
            const Floats pointY = rowStart.y + toPicture.xAxis.y * centres;
            const Floats depth = Least(Least(pointX, size.x - pointX), Least(pointY, size.y - pointY));
            const Floats coverage = depth + 0.5f;
            const Samples columns = across.At(pointX);
            const Samples lines = down.At(pointY);
            for (int lane = 0; lane < kPlaces; ++lane)
                *out++ = shade(coverage[lane], columns[lane], lines[lane]);
        }
        for (; x < area.right; ++x) {
            const Vec2 point = rowStart + toPicture.xAxis * CentreOf(x);
            float depth = std::min(std::min(point.x, size.x - point.x), std::min(point.y, size.y - point.y));
            if (isSwept) depth = std::min(depth, DepthInSweep(command, point));
            const float coverage = depth + 0.5f;
            *out++ = coverage > 0 ? shade(coverage, across.At(point.x), down.At(point.y)) : 0;
        }
        Put(command, _row.data(), target.Row(y) + area.left, area.Width());
    }
}

// The tint, the grey and the blend are taken in one pass over the row.
GLACET_EACH_PROCESSOR void Compositor::Put(const DrawCommand& command, const Pixel* row, Pixel* target,
                                           int count) {
    const auto put = [&](auto shade) {
        if (command.IsOpaque()) {
            return Combine(row, row, target, count, [=](Pack front, Pack) { return shade(front); });
        }
        if (command.blend == Blend::Add) {
            return Combine(row, target, target, count,
                           [=](Pack front, Pack back) { return BlendAdd(shade(front), back); });
        }
        Combine(row, target, target, count,
                [=](Pack front, Pack back) { return BlendOver(shade(front), back); });
    };
    const Pack tint = Repeated(command.tint);
    const bool isTinted = command.tint != kOpaqueWhite;
    if (command.isGrey) {
        if (isTinted) return put([=](Pack pack) { return Greyed(Multiply(pack, tint)); });
        return put([](Pack pack) { return Greyed(pack); });
    }
    if (isTinted) return put([=](Pack pack) { return Multiply(pack, tint); });
    if (command.IsOpaque()) return static_cast<void>(std::copy_n(row, count, target));
    put([](Pack pack) { return pack; });
}

}  // namespace glacet
