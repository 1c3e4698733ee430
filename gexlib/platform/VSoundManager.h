// The sound manager, with what it needs from outside: sounds to play, scripts to cue, its setup.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gexlib/platform/object.h"
#include "gexlib/platform/resource.h"
#include "gexlib/platform/sound_decoder.h"
#include "gexlib/platform/sound_device.h"
#include "gexlib/platform/sound_mixer.h"

class Resource;
class ResourceManager;

inline constexpr uint32_t kSoundTypeWav = MakeResourceType("WAV ");
inline constexpr uint32_t kSoundTypeWaz = MakeResourceType("WAZ ");
inline constexpr uint32_t kSoundTypeMp3 = MakeResourceType("MP3 ");

// What the sound manager needs of the resource cache: sounds are acquired whole, held by the
// channel that plays them and released when the channel stops.
class SoundResourceSource {
 public:
  struct View {
    const void* data = nullptr;
    size_t size = 0;
    uint32_t type = 0;
    int32_t number = 0;
  };
  virtual ~SoundResourceSource() = default;
  // Finds and loads the resource, raising its count; may answer a resource without data.
  virtual Resource* Acquire(uint32_t type, int32_t number) = 0;
  virtual void Release(Resource* resource) = 0;
  virtual View Describe(const Resource* resource) const = 0;
};

// The client's script of a channel, cued when the channel's sound ends or is stopped by
// deactivation. The engine's scripts answer it with `Wait` (0).
class SoundScript {
 public:
  virtual void Cue() = 0;

 protected:
  ~SoundScript() = default;
};

// What the shell reads from the settings file and knows of the song folders.
struct SoundManagerSetup {
  bool soundOn = true;      // "Sound"
  bool useWaveOut = false;  // "UseWaveOut"
  // The product's song folders, Windows style; "." folders are also looked for on the data disc.
  std::vector<std::string> songFolders{".\\streams"};
  // The data disc's product folder ("/media/cdrom/Company/Product"), empty when there is none.
  std::string dataDiscFolder;
  // The application's generator (RandomInt); null uses a generator of the manager's own.
  int (*randomInt)(int n) = nullptr;
};

// Sound effects on 16 prioritised channels and music on 3 stream slots.
class VSoundManager : public Object {
 public:
  static constexpr int kChannelCount = SoundMixer::kChannels;
  static constexpr int kStreamCount = SoundMixer::kStreams;
  static constexpr int kMedleyListSize = 20;  // at most 19 songs and the closing -1
  static constexpr int kDefaultPriority = 5;

  // The device may be null or fail to open: everything then answers as without a driver.
  VSoundManager(std::unique_ptr<VSoundDevice> device, SoundResourceSource* resources,
                const SoundManagerSetup& setup = SoundManagerSetup());
  // Plays the resources of a resource manager (the application's).
  VSoundManager(std::unique_ptr<VSoundDevice> device, ResourceManager* resources,
                const SoundManagerSetup& setup = SoundManagerSetup());
  ~VSoundManager() override;

  // Sound effects.
  int PlayWave(int32_t number, int priority, bool compressed, int loopCount, float volume,
               float pan, Resource** outResource);
  int PlayMP3(int32_t number, int priority, int loopCount, float volume, float pan,
              Resource** outResource);
  // The channel takes over one reference of the resource when it answers a channel.
  int PlayResource(Resource* resource, int priority, int loopCount, float volume, float pan);
  void StopChannel(int channel, bool release);
  void StopResource(Resource* resource, bool release);
  void StopAllChannels();
  bool IsChannelFree(int channel);
  bool IsChannelPlaying(int channel);
  bool IsChannelPaused(int channel);
  void PauseChannel(int channel);
  void ResumeChannel(int channel);
  void PauseAllChannels();
  void ResumeAllChannels();
  int GetChannelOfResource(Resource* resource);
  int GetChannelOfSound(int32_t number);
  bool IsSoundPlaying(int32_t number);
  Resource* GetPlayingResource();
  int GetChannelLength(int channel);
  int GetChannelPosition(int channel);
  int GetChannelRemaining(int channel);
  SoundScript* GetChannelScript(int channel);
  void SetChannelScript(int channel, SoundScript* script);
  void ClearAllSoundsDWordForSafety(SoundScript* script);
  void SetChannelVolume(int channel, float level);
  void SetAllChannelsVolume(float level);
  void SetChannelPan(int channel, float pan);
  void SetChannelLoopCount(int channel, int loopCount);
  int GetChannelLoopCount(int channel);
  int GetChannelPriority(int channel);

  // Music.
  int PlaySong(int32_t song, const int32_t* medleyList, int loopCount, float volume, float pan);
  void StopSong(int32_t song);
  void StopAllSongs();
  void PauseSong(int32_t song);
  void ResumeSong(int32_t song);
  void PauseAllSongs();
  void ResumeAllSongs();
  bool IsSongPlaying(int32_t song);
  int32_t GetPlayingSong();
  int FindStreamOfSong(int32_t song);
  int FindFreeStream();
  float GetStreamVolume(int slot);
  void SetStreamVolume(int slot, float volume);
  void SetAllStreamsVolume(float volume);
  void SetStreamPan(int slot, float pan);
  void SetStreamLoopCount(int slot, int loopCount);
  int GetStreamLoopCount(int slot);
  void SetStreamPlaybackRate(int slot, int rate);
  int GetStreamPlaybackRate(int slot);
  void SetStreamSpeed(int slot, float factor);
  float GetStreamSpeed(int slot);
  void ScaleStreamSpeed(int slot, float factor);
  int GetStreamPosition(int slot);
  int GetStreamRemaining(int slot);
  int GetStreamLength(int slot);
  uint32_t GetStreamUserValue(int slot);
  void SetStreamUserValue(int slot, uint32_t value);
  bool IsStreamPlaying(int slot);
  bool IsStreamPaused(int slot);
  bool IsStreamFree(int slot);
  void PauseStream(int slot);
  void ResumeStream(int slot);
  void CloseStream(int slot);

  // Life and polling.
  void Activate();
  void Deactivate();
  // Once per frame, and by the resource loader between loads: decodes the songs ahead, starts
  // medley segments and cues the scripts of sounds that ended.
  void Update();

  bool IsActive() const { return active_; }
  bool IsSoundOn() const { return soundOn_; }
  bool IsWaveOutMode() const { return waveOutMode_; }
  bool HasDevice() const { return deviceOpen_; }
  // Converted sounds kept for resources (for the resource manager, which drops a resource's entry
  // with `ForgetResource` before it deletes the resource).
  size_t CachedSoundCount() const { return sounds_.size(); }
  void ForgetResource(const Resource* resource);
  VSoundDevice* Device() const { return device_.get(); }

 private:
  struct Channel {
    Resource* resource = nullptr;
    bool paused = false;
    int priority = kDefaultPriority;
    SoundScript* script = nullptr;
  };
  struct Slot {
    std::unique_ptr<SoundFileStream> stream;
    bool paused = false;
    uint32_t userValue = 0;
    int32_t song = 0;
    bool medley = false;
    int medleyPosition = -1;
    int32_t medleyList[kMedleyListSize] = {-1};
    float volume = 1.0f;
    float pan = 0.5f;
  };
  // A converted sound is found again by its resource; the data's address, size, identity and a
  // sample of its bytes tell a reloaded resource at a reused address from the one converted.
  struct CachedSound {
    const Resource* resource;
    const void* data;
    size_t size;
    uint32_t type;
    int32_t number;
    uint64_t fingerprint;
    std::unique_ptr<SoundBuffer> buffer;
    int users = 0;
    uint64_t lastUse = 0;
  };

  bool ValidChannel(int channel) const;
  bool ValidSlot(int slot) const;
  int PlayNumbered(uint32_t type, int32_t number, int priority, int loopCount, float volume,
                   float pan, Resource** outResource);
  int FindFreeChannel();
  int AllocateChannel(int priority);
  const SoundBuffer* UseSound(Resource* resource);
  void DropSound(const SoundBuffer* buffer);
  void TrimSoundCache();
  int PlayOnWaveOut(Resource* resource);
  int OpenStream(int slot, int loopCount, float volume, float pan);
  std::string FindSongFile(int32_t number);
  void ShuffleMedley(int slot, bool avoidRepeat);
  void UpdateMedleys();
  void CueFinishedChannels();
  void ResetSlot(int slot);
  int StreamStatus(int slot);
  int MedleyLength(int slot) const;
  int RandomInt(int n);

  bool active_ = false;
  bool soundOn_ = true;
  bool waveOutMode_ = false;
  bool deviceOpen_ = false;
  std::unique_ptr<VSoundDevice> device_;
  std::unique_ptr<SoundResourceSource> ownedResources_;
  SoundResourceSource* resources_;
  SoundManagerSetup setup_;
  std::unique_ptr<SoundMixer> mixer_;
  Channel channels_[kChannelCount];
  Slot slots_[kStreamCount];
  std::vector<CachedSound> sounds_;
  uint64_t useClock_ = 0;
  uint32_t randomState_ = 0x2545F491u;
};
