/*
 * Reads one stream of a file through FFmpeg and hands out its decoded frames one at a time. Peek
 * feeds packets to the decoder until a frame comes out, and Take hands that frame over so that the
 * next Peek decodes further. Times are in seconds from the start of the file, converted from the
 * stream's own units. After a failed Open, Peek gives null and Seek does nothing.
 */
#include "platform/video/ffmpeg/Track.h"

#include <cmath>
#include <span>

namespace glacet {
namespace {

/// Containers that hold their own data. A playlist could name any other file or address.
constexpr const char* kContainers = "mov,mp4,matroska,webm,ogg,avi";
// A limit on area, not on either side: 9,437,184 pixels in whatever shape.
constexpr std::int64_t kMaxPixels = std::int64_t{4096} * 2304;

}  // namespace

int Track::Open(const std::string& file, AVMediaType type) {
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", kContainers, 0);
    AVFormatContext* opened = nullptr;
    // The prefix names the protocol outright, so a colon in the file's name is not read as one.
    int result = avformat_open_input(&opened, ("file:" + file).c_str(), nullptr, &options);
    av_dict_free(&options);
    _file.reset(opened);
    if (result >= 0) result = avformat_find_stream_info(opened, nullptr);
    if (result >= 0) result = OpenDecoder(type);
    _isOpen = result >= 0;
    return _isOpen ? 0 : result;
}

int Track::OpenDecoder(AVMediaType type) {
    const AVCodec* codec = nullptr;
    const int index = av_find_best_stream(_file.get(), type, -1, -1, &codec, 0);
    if (index < 0) return index;
    _stream = _file->streams[index];
    for (AVStream* stream : std::span(_file->streams, _file->nb_streams)) {
        if (stream != _stream) stream->discard = AVDISCARD_ALL;
    }
    _decoder.reset(avcodec_alloc_context3(codec));
    // The limit and the time base have to be set before `avcodec_open2`.
    _decoder->max_pixels = kMaxPixels;
    _decoder->pkt_timebase = _stream->time_base;
    const int result = avcodec_parameters_to_context(_decoder.get(), _stream->codecpar);
    return result < 0 ? result : avcodec_open2(_decoder.get(), codec, nullptr);
}

double Track::Length() const {
    // An unknown duration is FFmpeg's most negative number, which is why the result is then below
    // zero.
    return static_cast<double>(_file->duration) / AV_TIME_BASE;
}

double Track::StartTime() const {
    return _file->start_time == AV_NOPTS_VALUE ? 0 : static_cast<double>(_file->start_time) / AV_TIME_BASE;
}

const AVFrame* Track::Peek() {
    // A decoder may need several packets before it gives a frame, and packets of other streams
    // give none, so this repeats until a frame arrives or nothing is left to feed.
    while (_isOpen && !_hasNext) {
        const int result = avcodec_receive_frame(_decoder.get(), _next.get());
        _hasNext = result == 0;
        if (!_hasNext && (result == AVERROR_EOF || !FeedDecoder())) break;
    }
    return _hasNext ? _next.get() : nullptr;
}

bool Track::FeedDecoder() {
    // At the end an empty packet, accepted only once, makes the decoder give up the frames that it still
    // holds.
    if (av_read_frame(_file.get(), _packet.get()) < 0)
        return avcodec_send_packet(_decoder.get(), nullptr) == 0;
    // A damaged packet is refused, and only costs its frame.
    if (_packet->stream_index == _stream->index) avcodec_send_packet(_decoder.get(), _packet.get());
    // The one packet is used for each read, so its data has to be released here.
    av_packet_unref(_packet.get());
    return true;
}

double Track::NextTime() const {
    // With a time base of 1/90000 and a file that starts at 0.5, stamp 135000 is due at 1.5 - 0.5
    // = 1 second.
    const std::int64_t stamp = _next->best_effort_timestamp;
    return stamp == AV_NOPTS_VALUE ? 0
                                   : static_cast<double>(stamp) * av_q2d(_stream->time_base) - StartTime();
}

const AVFrame& Track::Take() {
    // Receiving a frame wipes the one it is written to, so the taken frame moves to the other
    // buffer and outlives the next Peek.
    std::swap(_next, _taken);
    _hasNext = false;
    return *_taken;
}

void Track::Seek(double time) {
    if (!_isOpen) return;
    const std::int64_t stamp = std::llround((time + StartTime()) / av_q2d(_stream->time_base));
    // Lands on a key frame at or before the time, so the caller has to take the frames in between.
    av_seek_frame(_file.get(), _stream->index, stamp, AVSEEK_FLAG_BACKWARD);
    // Drops frames from before the jump, and lets a decoder that was drained at the end accept
    // packets again.
    avcodec_flush_buffers(_decoder.get());
    _hasNext = false;
}

}  // namespace glacet
