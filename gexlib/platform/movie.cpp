/*
 * Decodes an AVI held in memory into timed BGRA pictures and 16-bit stereo sound, calling the
 * decoding libraries through a table of functions. OpenFile reads the whole file and passes it to
 * OpenMemory, which sets up the decoders and decodes the first picture; NextFrame hands that one
 * out first and then decodes on. ReceiveVideo takes packets as the demuxer gives them, so sound
 * gathers only as pictures are decoded, until TakeAudio collects it. What the libraries allocate
 * is kept in State, and Close frees it.
 */
#include "gexlib/platform/movie.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "gexlib/platform/debug.h"
#include "gexlib/platform/movie_library.h"
#include "gexlib/platform/storedfile.h"

namespace {

constexpr int kReadChunk = 32 * 1024;
// However the bytes are made, no one call of the demuxer may take longer than this.
constexpr auto kOpenBudget = std::chrono::seconds(3);
constexpr auto kFrameBudget = std::chrono::milliseconds(500);
// Used when a picture has no usable time: after one at 400 ms the next is put at 440.
constexpr int32_t kDefaultFrameMs = 40;
// The sound kept waiting for the player at most: a hostile stream cannot fill memory with it.
constexpr size_t kMaxPendingAudioFrames = size_t(MovieDecoder::kAudioRate) * 30;

using Clock = std::chrono::steady_clock;

}  // namespace

// Holds the decoding libraries open from the moment it is made (after a successful
// AcquireMovieFunctions) until it is gone.
struct MovieDecoder::State {
  explicit State(const MovieFunctions& functions) : av(functions) {}

  const MovieFunctions& av;
  // Read copies from here for as long as the movie is open. The library also keeps the address of
  // the whole State for its callbacks, so a State must stay where it was made.
  std::vector<uint8_t> bytes;
  int64_t readAt = 0;
  // Set anew before each stretch of decoding; Interrupt compares the clock with it, and an old one
  // would tell the demuxer to give up at once.
  Clock::time_point deadline;

  AVIOContext* io = nullptr;
  AVFormatContext* format = nullptr;
  AVCodecContext* video = nullptr;
  AVCodecContext* audio = nullptr;
  int videoStream = -1;
  int audioStream = -1;
  SwsContext* scaler = nullptr;
  SwrContext* resampler = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* decoded = nullptr;
  AVFrame* sound = nullptr;
  std::vector<int16_t> audio_;
  // Set once the picture decoder is sent its closing null packet. No packet may follow, so a
  // decoder that then asks for more ends the movie.
  bool videoFlushed = false;
  bool hasPending = false;
  Frame pending;

  // Works on a half-opened State, since these free functions accept null. With
  // AVFMT_FLAG_CUSTOM_IO, avformat_close_input leaves io alone, so it is freed here, after the
  // demuxer that uses it; the buffer is taken from io because the library may have replaced the
  // first one. The libraries go last, as the calls above run code in them.
  ~State() {
    av.sws_freeContext(scaler);
    av.swr_free(&resampler);
    av.av_frame_free(&decoded);
    av.av_frame_free(&sound);
    av.av_packet_free(&packet);
    av.avcodec_free_context(&video);
    av.avcodec_free_context(&audio);
    av.avformat_close_input(&format);
    if (io) av.av_freep(&io->buffer);
    av.avio_context_free(&io);
    ReleaseMovieLibraries();
  }

  static int Read(void* opaque, uint8_t* buffer, int size) {
    State* self = static_cast<State*>(opaque);
    int64_t left = int64_t(self->bytes.size()) - self->readAt;
    // The end is told by AVERROR_EOF, not zero: with 10 bytes left, a request for 32768 answers 10
    // and the next one ends here.
    if (left <= 0) return AVERROR_EOF;
    int count = int(std::min<int64_t>(left, size));
    std::memcpy(buffer, self->bytes.data() + self->readAt, size_t(count));
    self->readAt += count;
    return count;
  }

  static int64_t Seek(void* opaque, int64_t offset, int whence) {
    State* self = static_cast<State*>(opaque);
    int64_t size = int64_t(self->bytes.size());
    if (whence & AVSEEK_SIZE) return size;
    int64_t base = 0;
    switch (whence & ~AVSEEK_FORCE) {
      case SEEK_SET:
        base = 0;
        break;
      case SEEK_CUR:
        base = self->readAt;
        break;
      case SEEK_END:
        base = size;
        break;
      default:
        return -1;
    }
    // Bounded before the sum, so that base + offset cannot overflow. Landing exactly on size is
    // allowed; the next read then reports the end.
    if (offset > size || offset < -size) return -1;
    int64_t at = base + offset;
    if (at < 0 || at > size) return -1;
    self->readAt = at;
    return at;
  }

  static int Interrupt(void* opaque) {
    return Clock::now() > static_cast<State*>(opaque)->deadline ? 1 : 0;
  }
};

MovieDecoder::MovieDecoder() = default;
MovieDecoder::~MovieDecoder() = default;

bool MovieDecoder::IsOpen() const {
  return state_ != nullptr;
}

bool MovieDecoder::HasAudio() const {
  return state_ && state_->audio;
}

void MovieDecoder::Close() {
  state_.reset();
  width_ = height_ = 0;
  atEnd_ = false;
  lastFrameMs_ = 0;
}

bool MovieDecoder::OpenFile(const std::string& path) {
  Close();
  FILE* file = OpenStoredFileStream(path);
  if (!file) {
    DebugPrint("Movie %s cannot be read\n", path.c_str());
    return false;
  }
  std::vector<uint8_t> bytes;
  uint8_t chunk[kReadChunk];
  size_t count;
  while ((count = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
    if (bytes.size() + count > kMaxFileBytes) {
      std::fclose(file);
      DebugPrint("Movie %s is too large to play\n", path.c_str());
      return false;
    }
    bytes.insert(bytes.end(), chunk, chunk + count);
  }
  std::fclose(file);
  if (!OpenMemory(std::move(bytes))) {
    DebugPrint("Movie %s cannot be played\n", path.c_str());
    return false;
  }
  return true;
}

bool MovieDecoder::OpenMemory(std::vector<uint8_t> bytes) {
  Close();
  if (bytes.size() < 12 || bytes.size() > kMaxFileBytes) {
    DebugPrint("Movie: %zu bytes cannot be a movie\n", bytes.size());
    return false;
  }
  const MovieFunctions* functions = AcquireMovieFunctions();
  if (!functions) {
    DebugPrint("Movie: the decoding libraries are not installed\n");
    return false;
  }
  // From here State owes the ReleaseMovieLibraries that matches the acquire, so a failure below
  // needs only Close.
  state_ = std::make_unique<State>(*functions);
  State& s = *state_;
  s.bytes = std::move(bytes);
  s.deadline = Clock::now() + kOpenBudget;
  if (!OpenDecoders()) {
    Close();
    return false;
  }
  // A movie is a file with at least one picture: decode it now, so that a truncated or corrupt
  // file is refused here instead of showing nothing.
  Frame first;
  s.deadline = Clock::now() + kOpenBudget;
  if (!ReceiveVideo(&first)) {
    DebugPrint("Movie: no picture can be decoded\n");
    Close();
    return false;
  }
  // Kept for the first NextFrame, or the movie would start with its second picture. Sound met on
  // the way already waits for TakeAudio.
  s.pending = std::move(first);
  s.hasPending = true;
  return true;
}

bool MovieDecoder::OpenDecoders() {
  State& s = *state_;
  // Comes from the library's own allocator, as the library may free or replace it. Until
  // avio_alloc_context succeeds it belongs to this function, hence the av_free below.
  unsigned char* buffer = static_cast<unsigned char*>(s.av.av_malloc(kReadChunk));
  if (!buffer) return false;
  s.io = s.av.avio_alloc_context(buffer, kReadChunk, 0, &s, &State::Read, nullptr, &State::Seek);
  if (!s.io) {
    s.av.av_free(buffer);
    return false;
  }
  s.format = s.av.avformat_alloc_context();
  if (!s.format) return false;
  s.format->pb = s.io;
  s.format->flags |= AVFMT_FLAG_CUSTOM_IO;
  s.format->interrupt_callback = {&State::Interrupt, &s};
  s.format->probesize = 1 << 20;
  s.format->max_analyze_duration = 2 * AV_TIME_BASE;
  // Only AVI is a movie here: no other demuxer ever sees the bytes.
  const AVInputFormat* avi = s.av.av_find_input_format("avi");
  if (!avi || s.av.avformat_open_input(&s.format, nullptr, avi, nullptr) < 0) {
    DebugPrint("Movie: not an AVI file\n");
    return false;  // avformat_open_input freed the context
  }
  if (s.av.avformat_find_stream_info(s.format, nullptr) < 0) {
    DebugPrint("Movie: its streams cannot be read\n");
    return false;
  }

  const AVCodec* videoCodec = nullptr;
  s.videoStream = s.av.av_find_best_stream(s.format, AVMEDIA_TYPE_VIDEO, -1, -1, &videoCodec, 0);
  if (s.videoStream < 0 || !videoCodec) {
    DebugPrint("Movie: no picture stream it can decode\n");
    return false;
  }
  const AVCodecParameters* videoParams = s.format->streams[s.videoStream]->codecpar;
  // Refused before the decoder is opened; the bound also limits the width * height * 4 bytes that
  // ReceiveVideo allocates for a picture.
  if (videoParams->width <= 0 || videoParams->height <= 0 || videoParams->width > kMaxSide ||
      videoParams->height > kMaxSide) {
    DebugPrint("Movie: a picture of %d x %d is not played\n", videoParams->width,
               videoParams->height);
    return false;
  }
  s.video = s.av.avcodec_alloc_context3(videoCodec);
  if (!s.video || s.av.avcodec_parameters_to_context(s.video, videoParams) < 0) return false;
  s.video->thread_count = 1;
  if (s.av.avcodec_open2(s.video, videoCodec, nullptr) < 0) {
    DebugPrint("Movie: its picture decoder cannot start\n");
    return false;
  }
  // Fixed for the whole movie: a picture that decodes to another size is scaled to this one.
  width_ = videoParams->width;
  height_ = videoParams->height;

  // The soundtrack is optional: a movie whose sound cannot be decoded plays silently.
  const AVCodec* audioCodec = nullptr;
  int audioStream =
      s.av.av_find_best_stream(s.format, AVMEDIA_TYPE_AUDIO, -1, s.videoStream, &audioCodec, 0);
  if (audioStream >= 0 && audioCodec) {
    AVCodecContext* audio = s.av.avcodec_alloc_context3(audioCodec);
    // Each step runs only if those before it succeeded, and s.audio is set after the last, so
    // HasAudio never reports a half-opened decoder. After a failure the context and the resampler
    // are both freed, whichever of them exist.
    bool ok = audio && s.av.avcodec_parameters_to_context(
                           audio, s.format->streams[audioStream]->codecpar) >= 0;
    if (ok) {
      audio->thread_count = 1;
      ok = s.av.avcodec_open2(audio, audioCodec, nullptr) >= 0 && audio->sample_rate > 0 &&
           audio->sample_rate <= 384000 && audio->ch_layout.nb_channels > 0;
    }
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    if (ok)
      ok = s.av.swr_alloc_set_opts2(&s.resampler, &stereo, AV_SAMPLE_FMT_S16, kAudioRate,
                                    &audio->ch_layout, audio->sample_fmt, audio->sample_rate, 0,
                                    nullptr) == 0 &&
           s.av.swr_init(s.resampler) >= 0;
    if (ok) {
      s.audio = audio;
      s.audioStream = audioStream;
    } else {
      DebugPrint("Movie: its sound cannot be decoded; it plays silently\n");
      s.av.avcodec_free_context(&audio);
      s.av.swr_free(&s.resampler);
    }
  }

  s.packet = s.av.av_packet_alloc();
  s.decoded = s.av.av_frame_alloc();
  s.sound = s.av.av_frame_alloc();
  return s.packet && s.decoded && s.sound;
}

int32_t MovieDecoder::GetLengthMs() const {
  if (!state_) return 0;
  const AVFormatContext* format = state_->format;
  if (format && format->duration != AV_NOPTS_VALUE && format->duration > 0) {
    // The duration counts microseconds, so 2,500,000 is divided by 1000 and gives 2500 ms.
    int64_t ms = format->duration / (AV_TIME_BASE / 1000);
    return int32_t(std::min<int64_t>(ms, kMaxLengthMs));
  }
  return atEnd_ ? lastFrameMs_ : 0;
}

bool MovieDecoder::NextFrame(Frame* frame) {
  if (!state_ || atEnd_) return false;
  State& s = *state_;
  if (s.hasPending) {
    *frame = std::move(s.pending);
    s.hasPending = false;
    return true;
  }
  s.deadline = Clock::now() + kFrameBudget;
  if (ReceiveVideo(frame)) return true;
  // A decoding failure or a used-up packet limit ends the movie just as its real end does; closing
  // or opening again clears this.
  atEnd_ = true;
  return false;
}

// Reads packets until the picture decoder gives a picture; sound packets met on the way are
// decoded into the pending sound.
bool MovieDecoder::ReceiveVideo(Frame* frame) {
  State& s = *state_;
  // Each round reads at most one packet, so a long run of sound or refused packets cannot hold the
  // caller for ever; running out answers false.
  for (int packets = 0; packets <= kMaxPacketsPerFrame; ++packets) {
    int got = s.av.avcodec_receive_frame(s.video, s.decoded);
    if (got == 0) {
      AVFrame* picture = s.decoded;
      if (picture->width <= 0 || picture->height <= 0 || picture->width > kMaxSide ||
          picture->height > kMaxSide) {
        s.av.av_frame_unref(picture);
        continue;
      }
      // Reuses the scaler while size and format stay the same, and otherwise frees it and makes
      // another, so the old pointer must be replaced by the result.
      s.scaler = s.av.sws_getCachedContext(
          s.scaler, picture->width, picture->height, AVPixelFormat(picture->format), width_,
          height_, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
      if (!s.scaler) {
        s.av.av_frame_unref(picture);
        return false;
      }
      // For 320 x 240 this is 307200 bytes, with a pitch of 1280.
      frame->pixels.assign(size_t(width_) * size_t(height_) * 4, 0);
      uint8_t* planes[4] = {frame->pixels.data(), nullptr, nullptr, nullptr};
      int pitches[4] = {width_ * 4, 0, 0, 0};
      s.av.sws_scale(s.scaler, picture->data, picture->linesize, 0, picture->height, planes,
                     pitches);

      const AVStream* stream = s.format->streams[s.videoStream];
      int64_t stamp = picture->best_effort_timestamp;
      int32_t ms = lastFrameMs_ + kDefaultFrameMs;
      if (stamp != AV_NOPTS_VALUE && stream->time_base.den > 0 && stream->time_base.num > 0) {
        int64_t start = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
        // Counted from the stream's start: with a time base of 1/25, stamp 15 and start 5 give 400
        // ms. The clamp makes the value fit 32 bits, yet leaves kMaxLengthMs + 1 for the test
        // below to catch.
        int64_t scaled = s.av.av_rescale_q(stamp - start, stream->time_base, AVRational{1, 1000});
        ms = int32_t(std::clamp<int64_t>(scaled, 0, kMaxLengthMs + 1));
      }
      s.av.av_frame_unref(picture);
      // Pictures never go back in time, and a stream that runs on past the longest movie ends.
      ms = std::max(ms, lastFrameMs_);
      if (ms > kMaxLengthMs) return false;
      lastFrameMs_ = ms;
      frame->timeMs = ms;
      return true;
    }
    if (got == AVERROR_EOF) return false;
    if (got != AVERROR(EAGAIN)) return false;
    if (s.videoFlushed) return false;

    int read = s.av.av_read_frame(s.format, s.packet);
    if (read < 0) {
      // The end, or bytes that cannot be read: the decoder gives what it still holds.
      s.videoFlushed = true;
      // The null packet starts the drain: pictures the decoder held back come out in this call and
      // later ones.
      s.av.avcodec_send_packet(s.video, nullptr);
      DrainAudio();
      continue;
    }
    if (s.packet->stream_index == s.videoStream) {
      int sent = s.av.avcodec_send_packet(s.video, s.packet);
      s.av.av_packet_unref(s.packet);
      // A packet the decoder refuses is skipped; the next one may decode.
      if (sent < 0 && sent != AVERROR(EAGAIN)) continue;
    } else if (s.packet->stream_index == s.audioStream) {
      // audioStream stays -1 unless the sound decoder opened, so s.audio is not null here.
      DecodeAudioPacket();
      s.av.av_packet_unref(s.packet);
    } else {
      s.av.av_packet_unref(s.packet);
    }
  }
  return false;
}

void MovieDecoder::DecodeAudioPacket() {
  State& s = *state_;
  if (s.av.avcodec_send_packet(s.audio, s.packet) < 0) return;
  ReceiveAudio();
}

void MovieDecoder::ReceiveAudio() {
  State& s = *state_;
  while (s.av.avcodec_receive_frame(s.audio, s.sound) == 0) {
    size_t pendingFrames = s.audio_.size() / kAudioChannels;
    // An upper limit that includes samples the resampler still holds; the buffer grows by it and
    // is then cut back to what was made.
    int64_t wanted = s.av.swr_get_out_samples(s.resampler, s.sound->nb_samples);
    // When nobody takes the sound, up to 30 seconds stay and later pieces that do not fit are
    // dropped, though still received so that the decoder can go on.
    if (wanted > 0 && pendingFrames + size_t(wanted) <= kMaxPendingAudioFrames) {
      size_t at = s.audio_.size();
      s.audio_.resize(at + size_t(wanted) * kAudioChannels);
      uint8_t* out[1] = {reinterpret_cast<uint8_t*>(s.audio_.data() + at)};
      int made = s.av.swr_convert(s.resampler, out, int(wanted),
                                  const_cast<const uint8_t**>(s.sound->extended_data),
                                  s.sound->nb_samples);
      // If 960 of 1000 wanted frames are made, 960 * kAudioChannels samples are kept; an error is
      // below zero and keeps none.
      s.audio_.resize(at + size_t(std::max(made, 0)) * kAudioChannels);
    }
    s.av.av_frame_unref(s.sound);
  }
}

void MovieDecoder::DrainAudio() {
  State& s = *state_;
  if (!s.audio) return;
  if (s.av.avcodec_send_packet(s.audio, nullptr) == 0) ReceiveAudio();
}

std::vector<int16_t> MovieDecoder::TakeAudio() {
  std::vector<int16_t> taken;
  // The swap leaves the pending sound empty, so no sample is handed out twice and room is made for
  // more.
  if (state_) taken.swap(state_->audio_);
  return taken;
}
