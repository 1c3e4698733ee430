/*
 * Plays a movie against a millisecond clock: one picture is decoded ahead and waits in next_ until
 * its time comes, and each update shows the newest picture due and hands the decoded sound to the
 * output. The free functions drive a single process-wide player for the room code: OpenMovie,
 * PlayMovie, then UpdateMovie or IsMovieDone every cycle, and CloseMovie. Nothing advances between
 * those calls, as there is no thread here.
 */
#include "gexlib/platform/movie_player.h"

#include <sys/stat.h>

#include <algorithm>
#include <string>

#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/timer.h"
#include "gexlib/platform/window.h"

MoviePlayer::MoviePlayer(std::unique_ptr<VMovieOutput> output) : output_(std::move(output)) {
  if (!output_) output_ = std::make_unique<NullMovieOutput>();
}

MoviePlayer::~MoviePlayer() {
  Close();
}

bool MoviePlayer::Open(const char* path) {
  Close();
  return decoder_.OpenFile(path) && Opened();
}

bool MoviePlayer::OpenMemory(std::vector<uint8_t> bytes) {
  Close();
  return decoder_.OpenMemory(std::move(bytes)) && Opened();
}

// Fetches the first picture so that Update has a time to compare with the clock. Without one the
// movie still counts as open and simply runs out its length.
bool MoviePlayer::Opened() {
  hasNext_ = decoder_.NextFrame(&next_);
  place_ = Rect{0, 0, decoder_.GetWidth(), decoder_.GetHeight()};
  return true;
}

void MoviePlayer::Close() {
  if (audioOpen_) output_->CloseAudio();
  audioOpen_ = false;
  playing_ = false;
  hasNext_ = false;
  next_ = {};
  decoder_.Close();
}

// A second call while playing is ignored, so the start time stays put. Both playing_ and the audio
// device must be set before Update, which otherwise returns at once or drops the first sound.
void MoviePlayer::Play(uint32_t nowMs) {
  if (!decoder_.IsOpen() || playing_) return;
  playing_ = true;
  startMs_ = nowMs;
  if (decoder_.HasAudio())
    audioOpen_ = output_->OpenAudio(MovieDecoder::kAudioRate, MovieDecoder::kAudioChannels);
  Update(nowMs);
}

// A movie larger than the client area gets a negative corner: 800 wide in 640 gives left 320 - 400
// = -80 and right 720.
void MoviePlayer::Center(int32_t clientWidth, int32_t clientHeight) {
  int32_t width = decoder_.GetWidth(), height = decoder_.GetHeight();
  int32_t left = clientWidth / 2 - width / 2, top = clientHeight / 2 - height / 2;
  place_ = Rect{left, top, left + width, top + height};
}

// The sound is taken from the decoder even when no device is open, so a silent movie doesn't pile
// it up.
void MoviePlayer::QueueSound() {
  std::vector<int16_t> sound = decoder_.TakeAudio();
  if (audioOpen_ && !sound.empty())
    output_->QueueAudio(sound.data(), sound.size() / MovieDecoder::kAudioChannels);
}

void MoviePlayer::Update(uint32_t nowMs) {
  if (!playing_) return;
  int32_t position = GetPositionMs(nowMs);
  // Only the latest picture due is shown: a late cycle skips pictures rather than falling behind.
  bool show = false;
  MovieDecoder::Frame shown;
  // With pictures at 40, 80 and 120 ms and a position of 100, 80 replaces 40 and is shown, while
  // 120 stays in next_.
  while (hasNext_ && next_.timeMs <= position) {
    shown = std::move(next_);
    show = true;
    hasNext_ = decoder_.NextFrame(&next_);
  }
  // Comes after the loop, since decoding the pictures also yields the sound; skipped pictures lose
  // none of theirs.
  QueueSound();
  if (show) output_->ShowFrame(shown.pixels.data(), GetWidth(), GetHeight(), place_);
}

int32_t MoviePlayer::GetLengthMs() const {
  int32_t length = decoder_.GetLengthMs();
  // With no length stated and the stream not yet read to its end, the longest movie is assumed.
  if (length <= 0 && !decoder_.AtEnd()) return MovieDecoder::kMaxLengthMs;
  return length;
}

int32_t MoviePlayer::GetPositionMs(uint32_t nowMs) const {
  if (!playing_) return 0;
  // The unsigned difference survives the clock's wrap: from 0xFFFFFF00 to 0x00000100 is 512 ms.
  // Widening it keeps a very long wait from turning negative before it is capped.
  int64_t elapsed = int64_t(uint32_t(nowMs - startMs_));
  return int32_t(std::min<int64_t>(elapsed, GetLengthMs()));
}

MovieMode MoviePlayer::GetMode(uint32_t nowMs) const {
  if (!decoder_.IsOpen()) return MOVIE_MODE_NOT_READY;
  if (!playing_) return MOVIE_MODE_STOPPED;
  return GetPositionMs(nowMs) >= GetLengthMs() ? MOVIE_MODE_STOPPED : MOVIE_MODE_PLAYING;
}

namespace {

MovieOutputFactory gOutputFactory = nullptr;
std::unique_ptr<MoviePlayer> gMovie;

MovieClock gClock = nullptr;
// True while this code has its one hold on the libraries, so repeated opens need a single close.
bool gAviDeviceOpen = false;

// startMs_ means something only against the clock it was read from, so the source must not change
// during a movie.
uint32_t NowMs() {
  if (gClock) return gClock();
  if (pApp && pApp->poTimer) return pApp->poTimer->GetMilliseconds();
  return ReadMonotonicMilliseconds();
}

bool FileExists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The movie's file: in the program folder, else at the root of the data disc.
std::string FindMovie(const char* fileName, std::string* tried) {
  *tried = fileName;
  std::string local = ResolvePath(fileName);
  if (FileExists(local)) return local;
  if (gDataDiscDrive) {
    std::string onDisc = std::string(1, gDataDiscDrive) + ":\\" + fileName;
    *tried = onDisc;
    std::string resolved = ResolvePath(onDisc);
    if (!resolved.empty() && FileExists(resolved)) return resolved;
  }
  return std::string();
}

}  // namespace

void SetMovieClock(MovieClock clock) {
  gClock = clock;
}

void SetMovieOutputFactory(MovieOutputFactory factory) {
  gOutputFactory = factory;
}

MoviePlayer* GetOpenMovie() {
  return gMovie && gMovie->IsOpen() ? gMovie.get() : nullptr;
}

bool OpenAviDevice() {
  if (!gAviDeviceOpen) gAviDeviceOpen = HoldMovieLibraries();
  return gAviDeviceOpen;
}

void CloseAviDevice() {
  gMovie.reset();
  if (gAviDeviceOpen) ReleaseMovieLibraries();
  gAviDeviceOpen = false;
}

// The previous movie is closed first, so after a failure none is open.
bool OpenMovie(VWindow* window, const char* fileName) {
  gMovie.reset();
  if (!fileName || !*fileName) {
    DebugPrint("Could not find movie %s\r\n", "");
    return false;
  }
  std::string tried;
  std::string path = FindMovie(fileName, &tried);
  if (path.empty()) {
    DebugPrint("Could not find movie %s\r\n", tried.c_str());
    return false;
  }
  auto player = std::make_unique<MoviePlayer>(gOutputFactory ? gOutputFactory(window) : nullptr);
  if (!player->Open(path.c_str())) return false;
  gMovie = std::move(player);
  CenterMovie(window);
  return true;
}

bool PlayMovie(VWindow*) {
  if (gMovie) gMovie->Play(NowMs());
  return true;
}

// Also updates the movie, so polling this alone keeps it running. No movie counts as done, which
// lets a waiting caller move on.
bool IsMovieDone(VWindow*) {
  if (!gMovie) {
    DebugPrint("%d\n", int(MOVIE_MODE_NOT_READY));
    return true;
  }
  uint32_t now = NowMs();
  gMovie->Update(now);
  MovieMode mode = gMovie->GetMode(now);
  if (mode == MOVIE_MODE_PAUSED || mode == MOVIE_MODE_NOT_READY || mode == MOVIE_MODE_STOPPED) {
    DebugPrint("%d\n", int(mode));
    return true;
  }
  return gMovie->GetPositionMs(now) >= gMovie->GetLengthMs();
}

void CloseMovie(VWindow* window) {
  gMovie.reset();
  if (!window) return;
  window->InvalidateAll();
  // Presenting may still be off; the whole frame buffer goes back on screen either way.
  window->FlushDirtyRects();
  window->PresentRect(Rect{0, 0, window->GetClientWidth(), window->GetClientHeight()});
}

void CenterMovie(VWindow* window) {
  if (!gMovie) return;
  int32_t width = window ? window->GetClientWidth() : gMovie->GetWidth();
  int32_t height = window ? window->GetClientHeight() : gMovie->GetHeight();
  gMovie->Center(width, height);
}

void UpdateMovie(VWindow*) {
  if (gMovie) gMovie->Update(NowMs());
}
