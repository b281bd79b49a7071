/// The decoded frames of one stream of a local video file. Each track reads the file for itself, so that
/// picture and sound can move independently without a queue between them.
#pragma once

#include <memory>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace glacet {

template <class T, void (*Free)(T**)>
struct FreeByAddress {
    void operator()(T* object) const { Free(&object); }
};

/// Holds what FFmpeg frees through the address of its pointer.
template <class T, void (*Free)(T**)>
using Freed = std::unique_ptr<T, FreeByAddress<T, Free>>;

class Track {
public:
    /// Gives 0, or FFmpeg's error code.
    int Open(const std::string& file, AVMediaType type);

    [[nodiscard]] bool IsOpen() const { return _isOpen; }
    /// In seconds; not positive when the file does not say.
    [[nodiscard]] double Length() const;

    /// The next frame, which stays next until it is taken; null at the end or where the file breaks off.
    const AVFrame* Peek();
    /// When the frame that `Peek` gave is due.
    [[nodiscard]] double NextTime() const;
    /// Takes that frame, which stays valid until another is taken.
    const AVFrame& Take();

    /// Goes to a frame from which `time` can be reached.
    void Seek(double time);

private:
    using Frame = Freed<AVFrame, av_frame_free>;

    int OpenDecoder(AVMediaType type);
    /// False when there is nothing more to give.
    bool FeedDecoder();
    [[nodiscard]] double StartTime() const;

    Freed<AVFormatContext, avformat_close_input> _file;
    Freed<AVCodecContext, avcodec_free_context> _decoder;
    Freed<AVPacket, av_packet_free> _packet{av_packet_alloc()};
    Frame _next{av_frame_alloc()};
    Frame _taken{av_frame_alloc()};
    const AVStream* _stream = nullptr;
    bool _isOpen = false;
    bool _hasNext = false;
};

}  // namespace glacet
