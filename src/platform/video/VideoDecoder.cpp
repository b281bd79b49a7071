#include "platform/video/VideoDecoder.h"

#include <dlfcn.h>

#include "platform/core/Runtime.h"

namespace glacet {

OpenedVideo OpenVideo(const std::filesystem::path& file) {
    const auto library = DefaultAssetsDir().parent_path() / "glacet_video.so";
    // Never closed: the decoders' code is in it, and loading it again then costs nothing.
    void* handle = dlopen(library.c_str(), RTLD_LAZY | RTLD_LOCAL);
    void* entry = handle ? dlsym(handle, "GlacetOpenVideo") : nullptr;
    if (!entry) return {.error = dlerror()};
    OpenedVideo result;
    reinterpret_cast<decltype(&GlacetOpenVideo)>(entry)(file.c_str(), result);
    return result;
}

}  // namespace glacet
