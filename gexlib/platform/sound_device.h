// The audio output the mixer plays through, its null twin that tests listen to, and its lock.
#pragma once

#include <cstdint>
#include <vector>

class SoundMixer;

// The audio output the sound manager plays through. `Open` starts calling the mixer's `Mix` from
// the device's own thread; `Lock` keeps the callback out while the manager changes the mixer.
class VSoundDevice {
 public:
  virtual ~VSoundDevice() = default;
  // The rate the mixer must produce, known before `Open`.
  virtual int Rate() const = 0;
  // False when there is no output to open: the program then runs silently.
  virtual bool Open(SoundMixer* mixer) = 0;
  virtual void Close() = 0;
  virtual void Lock() = 0;
  virtual void Unlock() = 0;
  // Text for the debug output.
  virtual const char* Name() const = 0;
};

// A device with no output: nothing is mixed until the owner calls `Render`, which keeps what it
// mixed so that tests can look at it.
class NullSoundDevice : public VSoundDevice {
 public:
  explicit NullSoundDevice(int rate = 22050, bool opens = true) : rate_(rate), opens_(opens) {}
  int Rate() const override { return rate_; }
  bool Open(SoundMixer* mixer) override;
  void Close() override { mixer_ = nullptr; }
  void Lock() override {}
  void Unlock() override {}
  const char* Name() const override { return "null"; }

  // Mixes `frames` frames and appends them to `Rendered`; nothing when closed.
  void Render(int frames);
  const std::vector<int16_t>& Rendered() const { return rendered_; }
  void ClearRendered() { rendered_.clear(); }

 private:
  int rate_;
  bool opens_;
  SoundMixer* mixer_ = nullptr;
  std::vector<int16_t> rendered_;
};

// Holds the device's lock for one scope.
class SoundDeviceLock {
 public:
  explicit SoundDeviceLock(VSoundDevice* device) : device_(device) {
    if (device_) device_->Lock();
  }
  ~SoundDeviceLock() {
    if (device_) device_->Unlock();
  }
  SoundDeviceLock(const SoundDeviceLock&) = delete;
  SoundDeviceLock& operator=(const SoundDeviceLock&) = delete;

 private:
  VSoundDevice* device_;
};
