// The decoder of the intro movies (AVI) into pictures and stereo sound, safe against hostile files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The decoding libraries are opened by the first decoder that needs them, never at start-up, and
// closed when the last hold on them ends: each open decoder holds them, and so does a
// HoldMovieLibraries, which keeps them open between movies (the intro plays several). False when
// they cannot be loaded or read no AVI. Each successful hold is given back once.
bool HoldMovieLibraries();
void ReleaseMovieLibraries();
bool AreMovieLibrariesLoaded();

// An AVI movie decoded with libavformat and libavcodec: its pictures in the frame buffer's byte
// order (blue, green, red, alpha) at the movie's own size, and its soundtrack as interleaved 16-bit
// stereo at kAudioRate. The file is read whole into memory and decoded from there, so a path is
// touched once and hostile bytes only ever meet the demuxer's memory reader.
//
// Outside input: a file that is not an AVI, has no decodable picture, has an absurd size or makes
// the demuxer spin fails to open or ends early; nothing it holds can hang or crash the caller.
class MovieDecoder {
 public:
  static constexpr int kAudioRate = 44100;
  static constexpr int kAudioChannels = 2;
  static constexpr int kMaxSide = 2048;                // pixels, either way
  static constexpr int32_t kMaxLengthMs = 120 * 1000;  // longer movies are cut here
  static constexpr size_t kMaxFileBytes = 256u << 20;  // a bigger file is refused
  static constexpr int kMaxPacketsPerFrame = 512;      // packets read without a picture: the end

  struct Frame {
    std::vector<uint8_t> pixels;  // width x height x 4, rows top down
    int32_t timeMs = 0;           // when it is due, from the movie's start
  };

  MovieDecoder();
  ~MovieDecoder();
  MovieDecoder(const MovieDecoder&) = delete;
  MovieDecoder& operator=(const MovieDecoder&) = delete;

  // Opens a movie and decodes its first picture (a file without one is not a movie); false with
  // a debug line when it cannot be played.
  bool OpenFile(const std::string& path);
  bool OpenMemory(std::vector<uint8_t> bytes);
  void Close();
  bool IsOpen() const;

  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  // The movie's length as its container states it (cut at kMaxLengthMs), else the time of the
  // last picture once the end was read; 0 while unknown.
  int32_t GetLengthMs() const;
  bool HasAudio() const;
  bool AtEnd() const { return atEnd_; }

  // The next picture in display order; false at the end of the stream or on a decoding error.
  bool NextFrame(Frame* frame);
  // The sound decoded since the last call, interleaved stereo frames.
  std::vector<int16_t> TakeAudio();

 private:
  struct State;
  bool OpenDecoders();
  bool ReceiveVideo(Frame* frame);
  void DecodeAudioPacket();
  void ReceiveAudio();
  void DrainAudio();

  std::unique_ptr<State> state_;
  int width_ = 0, height_ = 0;
  bool atEnd_ = false;
  int32_t lastFrameMs_ = 0;
};
