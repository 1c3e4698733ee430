// Playing the intro movies: the player against a millisecond clock, its outputs, the media calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "gexlib/platform/movie.h"
#include "gexlib/platform/rect.h"

class VWindow;

// Where a playing movie goes: its pictures onto the window, over whatever the frame buffer shows
// (the engine stops presenting while a movie plays), and its soundtrack to an audio device of its
// own (the sound manager does not exist yet while the intro movies play).
class VMovieOutput {
 public:
  virtual ~VMovieOutput() = default;
  // False plays the movie silently.
  virtual bool OpenAudio(int rate, int channels) = 0;
  virtual void QueueAudio(const int16_t* samples, size_t frames) = 0;
  virtual void CloseAudio() = 0;
  // A picture in the frame buffer's byte order, rows top down, at a place of the window's client
  // area (centred by the player).
  virtual void ShowFrame(const uint8_t* pixels, int width, int height, const Rect& place) = 0;
};

// The output without a screen or a sound card: it counts what it was given, so tests can see that
// pictures were shown and sound was queued.
class NullMovieOutput : public VMovieOutput {
 public:
  bool OpenAudio(int, int) override { return audioOpen = true; }
  void QueueAudio(const int16_t*, size_t frames) override { audioFrames += frames; }
  void CloseAudio() override { audioOpen = false; }
  void ShowFrame(const uint8_t*, int width, int height, const Rect& place) override {
    ++framesShown;
    lastWidth = width;
    lastHeight = height;
    lastPlace = place;
  }

  bool audioOpen = false;
  size_t audioFrames = 0;
  int framesShown = 0;
  int lastWidth = 0, lastHeight = 0;
  Rect lastPlace;
};

// The media device's modes, with the numbers the system's media interface gives them.
enum MovieMode : int32_t {
  MOVIE_MODE_NOT_READY = 524,
  MOVIE_MODE_STOPPED = 525,
  MOVIE_MODE_PLAYING = 526,
  MOVIE_MODE_PAUSED = 529,
};

// One open movie played against a millisecond clock: the pictures due by now are shown, the
// soundtrack is queued as it is decoded. The movie ends when its length has passed, whether or
// not its stream delivered every picture.
class MoviePlayer {
 public:
  explicit MoviePlayer(std::unique_ptr<VMovieOutput> output);
  ~MoviePlayer();

  bool Open(const char* path);
  bool OpenMemory(std::vector<uint8_t> bytes);
  void Close();
  bool IsOpen() const { return decoder_.IsOpen(); }

  void Play(uint32_t nowMs);
  // Shows every picture due by now (the last of them) and queues the sound decoded meanwhile.
  void Update(uint32_t nowMs);
  // Places the movie centred in a client area of that size, at its own size.
  void Center(int32_t clientWidth, int32_t clientHeight);

  int32_t GetLengthMs() const;
  int32_t GetPositionMs(uint32_t nowMs) const;
  MovieMode GetMode(uint32_t nowMs) const;
  const Rect& GetPlace() const { return place_; }
  int GetWidth() const { return decoder_.GetWidth(); }
  int GetHeight() const { return decoder_.GetHeight(); }
  VMovieOutput* GetOutput() const { return output_.get(); }

 private:
  bool Opened();
  void QueueSound();

  std::unique_ptr<VMovieOutput> output_;
  MovieDecoder decoder_;
  MovieDecoder::Frame next_;
  bool hasNext_ = false;
  bool playing_ = false;
  bool audioOpen_ = false;
  uint32_t startMs_ = 0;
  Rect place_;
};

// The media operations the intro room calls, over the one open movie of the process (as the
// system's media interface keeps one device). The window is the program's window.
//
// Outputs are made by a factory that the platform's window layer installs; without one the
// movies play into a NullMovieOutput. The clock is the timer's millisecond clock.
using MovieOutputFactory = std::unique_ptr<VMovieOutput> (*)(VWindow* window);
void SetMovieOutputFactory(MovieOutputFactory factory);
// The clock the media operations play by; null is the application's timer.
using MovieClock = uint32_t (*)();
void SetMovieClock(MovieClock clock);

// True when AVI movies can be played at all. The decoding libraries are loaded here (the first
// time) and stay loaded, for the movies that follow, until CloseAviDevice.
bool OpenAviDevice();
// Closes the open movie and lets the decoding libraries go.
void CloseAviDevice();
// Finds fileName in the program folder, else on the data disc, opens it and shows it centred.
bool OpenMovie(VWindow* window, const char* fileName);
bool PlayMovie(VWindow* window);
// Done once the movie stopped, paused or was never ready, or its position reached its length.
bool IsMovieDone(VWindow* window);
// Closes the movie and repaints the whole window from the frame buffer.
void CloseMovie(VWindow* window);
void CenterMovie(VWindow* window);
// Shows the pictures due and queues the sound; the room playing the movie calls it every cycle.
void UpdateMovie(VWindow* window);
// The open movie, for tests and the room; null when none is open.
MoviePlayer* GetOpenMovie();
