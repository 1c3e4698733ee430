#include "gexlib/platform/sdl/sdl_movie.h"

#include <SDL.h>

#include "gexlib/platform/debug.h"
#include "gexlib/platform/sdl/sdl_window.h"

namespace {

class SdlMovieOutput : public VMovieOutput {
 public:
  explicit SdlMovieOutput(Window* window) : window_(window) {}
  ~SdlMovieOutput() override {
    CloseAudio();
    if (texture_) SDL_DestroyTexture(texture_);
  }

  bool OpenAudio(int rate, int channels) override;
  void QueueAudio(const int16_t* samples, size_t frames) override;
  void CloseAudio() override;
  void ShowFrame(const uint8_t* pixels, int width, int height, const Rect& place) override;

 private:
  Window* window_;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0, textureHeight_ = 0;
  SDL_AudioDeviceID audio_ = 0;
  int channels_ = 0;
  bool audioStarted_ = false;
};

bool SdlMovieOutput::OpenAudio(int rate, int channels) {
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
  SDL_PauseAudioDevice(audio_, 0);
  return true;
}

void SdlMovieOutput::QueueAudio(const int16_t* samples, size_t frames) {
  if (!audio_ || frames == 0) return;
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
  SDL_Window* sdlWindow = window_ ? window_->GetSdlWindow() : nullptr;
  SDL_Renderer* renderer = sdlWindow ? SDL_GetRenderer(sdlWindow) : nullptr;
  if (!renderer || width <= 0 || height <= 0) return;
  if (!texture_ || textureWidth_ != width || textureHeight_ != height) {
    if (texture_) SDL_DestroyTexture(texture_);
    // ARGB8888 is the frame buffer's blue, green, red, alpha in memory, as the pictures come.
    texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 width, height);
    textureWidth_ = width;
    textureHeight_ = height;
    if (!texture_) {
      DebugPrint("Movie: no texture for its pictures (%s)\n", SDL_GetError());
      return;
    }
  }
  SDL_UpdateTexture(texture_, nullptr, pixels, width * 4);
  // The player centres in the client area it knows; a full-screen window is larger than that,
  // so the picture is centred on what the renderer really shows.
  int outputWidth = 0, outputHeight = 0;
  SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
  SDL_Rect dst{place.left, place.top, width, height};
  if (outputWidth != window_->GetClientWidth() || outputHeight != window_->GetClientHeight()) {
    dst.x = outputWidth / 2 - width / 2;
    dst.y = outputHeight / 2 - height / 2;
  }
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture_, nullptr, &dst);
  SDL_RenderPresent(renderer);
}

}  // namespace

std::unique_ptr<VMovieOutput> CreateSdlMovieOutput(VWindow* window) {
  return std::make_unique<SdlMovieOutput>(dynamic_cast<Window*>(window));
}
