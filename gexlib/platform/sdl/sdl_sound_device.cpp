/*
 * Plays a SoundMixer's output through SDL. Open starts SDL's audio subsystem, opens the default
 * output and unpauses it; from then on SDL calls Callback on its own audio thread, which pulls
 * samples from the mixer. Lock and Unlock hold that callback off while other threads change what
 * it reads, and Close undoes whatever part of Open succeeded.
 */
#include "gexlib/platform/sdl/sdl_sound_device.h"

#include <SDL.h>

#include "gexlib/platform/debug.h"
#include "gexlib/platform/sound_mixer.h"

namespace {

constexpr int kRate = 22050;
constexpr int kBufferFrames = 1024;

class SdlSoundDevice : public VSoundDevice {
 public:
  ~SdlSoundDevice() override { Close(); }
  int Rate() const override { return kRate; }
  bool Open(SoundMixer* mixer) override;
  void Close() override;
  void Lock() override {
    if (device_) SDL_LockAudioDevice(device_);
  }
  void Unlock() override {
    if (device_) SDL_UnlockAudioDevice(device_);
  }
  const char* Name() const override { return driverName_; }

 private:
  static void Callback(void* user, Uint8* stream, int bytes);

  SDL_AudioDeviceID device_ = 0;
  bool subsystemStarted_ = false;
  const char* driverName_ = "none";
};

bool SdlSoundDevice::Open(SoundMixer* mixer) {
  Close();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    DebugPrint("Sound: SDL audio cannot start (%s)\n", SDL_GetError());
    return false;
  }
  subsystemStarted_ = true;
  SDL_AudioSpec wanted{};
  wanted.freq = kRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = kBufferFrames;
  wanted.callback = Callback;
  wanted.userdata = mixer;
  SDL_AudioSpec obtained{};
  // No format changes are allowed (the last 0), so SDL converts for the hardware and the callback
  // keeps receiving 16-bit stereo at kRate.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (!device_) {
    DebugPrint("Sound: no audio device can be opened (%s)\n", SDL_GetError());
    Close();
    return false;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  driverName_ = driver ? driver : "SDL";
  // SDL opens devices paused; without this the callback would not run.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlSoundDevice::Close() {
  if (device_) SDL_CloseAudioDevice(device_);
  device_ = 0;
  // Quit only after a successful start, because SDL counts subsystem starts.
  if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  subsystemStarted_ = false;
}

void SdlSoundDevice::Callback(void* user, Uint8* stream, int bytes) {
  // A stereo frame is 4 bytes, so 4096 bytes ask for 1024 frames.
  static_cast<SoundMixer*>(user)->Mix(reinterpret_cast<int16_t*>(stream),
                                      bytes / static_cast<int>(2 * sizeof(int16_t)));
}

}  // namespace

std::unique_ptr<VSoundDevice> CreateSdlSoundDevice() {
  return std::make_unique<SdlSoundDevice>();
}
