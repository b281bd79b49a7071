#include "platform/video/VideoDecoder.h"

#include <mutex>

#include <dlfcn.h>

#include "platform/core/Runtime.h"

namespace glacet {
namespace {

/// The module while any decoder of it is alive. Its libraries take some twenty megabytes, and a video
/// plays only now and then, so it is closed when the last decoder goes and opened again for the next.
class VideoModule {
public:
    static std::shared_ptr<VideoModule> Open(std::string& error) {
        static std::mutex mutex;
        static std::weak_ptr<VideoModule> opened;
        const std::scoped_lock lock(mutex);
        if (auto module = opened.lock()) return module;
        const auto library = DefaultAssetsDir().parent_path() / "glacet_video.so";
        void* handle = dlopen(library.c_str(), RTLD_LAZY | RTLD_LOCAL);
        void* entry = handle ? dlsym(handle, "GlacetOpenVideo") : nullptr;
        if (!entry) {
            error = dlerror();
            if (handle) dlclose(handle);
            return nullptr;
        }
        auto module =
            std::make_shared<VideoModule>(handle, reinterpret_cast<decltype(&GlacetOpenVideo)>(entry));
        opened = module;
        return module;
    }

    VideoModule(void* handle, decltype(&GlacetOpenVideo) entry) : _handle(handle), _entry(entry) {}
    VideoModule(const VideoModule&) = delete;
    VideoModule& operator=(const VideoModule&) = delete;
    ~VideoModule() { dlclose(_handle); }

    void OpenVideo(const std::filesystem::path& file, OpenedVideo& result) const {
        _entry(file.c_str(), result);
    }

private:
    void* _handle;
    decltype(&GlacetOpenVideo) _entry;
};

/// A decoder of the module, which keeps the module open until it is gone: its code is in there.
class ModuleDecoder final : public VideoDecoder {
public:
    ModuleDecoder(std::shared_ptr<VideoModule> module, std::unique_ptr<VideoDecoder> decoder)
        : _module(std::move(module)), _decoder(std::move(decoder)) {}

    [[nodiscard]] const Format& GetFormat() const override { return _decoder->GetFormat(); }
    std::span<const std::uint32_t> PictureAt(double time) override { return _decoder->PictureAt(time); }
    void SeekPicture(double time) override { _decoder->SeekPicture(time); }
    std::span<const std::int16_t> SoundUntil(double time) override { return _decoder->SoundUntil(time); }
    void SeekSound(double time) override { _decoder->SeekSound(time); }

private:
    // In this order, so that the decoder is destroyed first.
    std::shared_ptr<VideoModule> _module;
    std::unique_ptr<VideoDecoder> _decoder;
};

}  // namespace

OpenedVideo OpenVideo(const std::filesystem::path& file) {
    OpenedVideo result;
    const auto module = VideoModule::Open(result.error);
    if (!module) return result;
    module->OpenVideo(file, result);
    if (result.decoder) result.decoder = std::make_unique<ModuleDecoder>(module, std::move(result.decoder));
    return result;
}

}  // namespace glacet
