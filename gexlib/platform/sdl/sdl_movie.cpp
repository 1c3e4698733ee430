/*
 * Carries a movie's sound and pictures to SDL. Sound goes through a queue: OpenAudio starts the
 * device, QueueAudio adds samples and CloseAudio ends both device and subsystem. Pictures take a
 * separate path, through the window's SurfacePresenter, and need no audio to be open.
 */
#include "gexlib/platform/sdl/sdl_movie.h"

#include <SDL.h>

#include "gexlib/platform/debug.h"
#include "gexlib/platform/sdl/sdl_presenter.h"
#include "gexlib/platform/sdl/sdl_window.h"

namespace {

class SdlMovieOutput : public VMovieOutput {
 public:
  explicit SdlMovieOutput(Window* window) : window_(window) {}
  ~SdlMovieOutput() override { CloseAudio(); }

  bool OpenAudio(int rate, int channels) override;
  void QueueAudio(const int16_t* samples, size_t frames) override;
  void CloseAudio() override;
  void ShowFrame(const uint8_t* pixels, int width, int height, const Rect& place) override;

 private:
  // Not owned; null when the factory was given something other than this layer's Window, and
  // ShowFrame then does nothing.
  Window* window_;
  SDL_AudioDeviceID audio_ = 0;
  int channels_ = 0;
  // Marks the one start of SDL's counted audio subsystem that CloseAudio must undo, even when no
  // device opened.
  bool audioStarted_ = false;
};

bool SdlMovieOutput::OpenAudio(int rate, int channels) {
  // Gives back an earlier device first, so a second call cannot leave two open.
  CloseAudio();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    DebugPrint("Movie: SDL audio cannot start (%s)\n", SDL_GetError());
    return false;
  }
  audioStarted_ = true;
  SDL_AudioSpec wanted{};
  wanted.freq = rate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = Uint8(channels);
  wanted.samples = 2048;
  wanted.callback = nullptr;  // queued: the player hands over the sound as it decodes it
  audio_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (!audio_) {
    DebugPrint("Movie: no audio device for the soundtrack (%s)\n", SDL_GetError());
    CloseAudio();
    return false;
  }
  channels_ = channels;
  // SDL opens a device paused; without this the queue would never play.
  SDL_PauseAudioDevice(audio_, 0);
  return true;
}

void SdlMovieOutput::QueueAudio(const int16_t* samples, size_t frames) {
  if (!audio_ || frames == 0) return;
  // SDL counts bytes: 1000 stereo frames are 1000 * 2 * 2 = 4000.
  SDL_QueueAudio(audio_, samples, Uint32(frames * size_t(channels_) * sizeof(int16_t)));
}

void SdlMovieOutput::CloseAudio() {
  if (audio_) {
    SDL_ClearQueuedAudio(audio_);
    SDL_CloseAudioDevice(audio_);
  }
  audio_ = 0;
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audioStarted_ = false;
}

void SdlMovieOutput::ShowFrame(const uint8_t* pixels, int width, int height, const Rect& place) {
  SurfacePresenter* presenter = window_ ? window_->GetPresenter() : nullptr;
  if (!presenter || width <= 0 || height <= 0) return;
  // The player centres in the client area it knows; a full-screen window is larger than that,
  // so the picture is centred on what the window really shows.
  int outputWidth = 0, outputHeight = 0;
  SDL_GetWindowSize(window_->GetSdlWindow(), &outputWidth, &outputHeight);
  Rect at = place;
  if (outputWidth != window_->GetClientWidth() || outputHeight != window_->GetClientHeight()) {
    // In a window 1920 wide, a picture 800 wide starts at 960 - 400 = 560.
    at.left = outputWidth / 2 - width / 2;
    at.top = outputHeight / 2 - height / 2;
  }
  presenter->ShowPicture(pixels, width, height, at);
}

}  // namespace

std::unique_ptr<VMovieOutput> CreateSdlMovieOutput(VWindow* window) {
  return std::make_unique<SdlMovieOutput>(dynamic_cast<Window*>(window));
}
