/*
 * Plays sound effects on mixer channels and songs or medleys on streams, all mixed by one
 * SoundMixer that the audio device plays from. An effect goes from the resource source through a
 * cache of converted buffers to a channel, which holds the resource reference until StopChannel
 * gives it back. A song is looked up as a file and read by a stream that its slot owns. Update has
 * to be called regularly, as it refills streams, cues scripts whose sound has ended and moves
 * medleys on. Starting, ending or replacing a sound in the mixer happens under the device lock.
 */
#include "gexlib/platform/VSoundManager.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

#include "gexlib/platform/debug.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/sound_resources.h"

namespace {

constexpr const char* kSource = "gexlib/platform/VSoundManager.cpp";
// Converted sounds no channel uses are kept for replays up to this many.
constexpr size_t kMaxIdleSounds = 64;

// FNV-1a over up to 256 bytes taken from the start, the middle and the end.
uint64_t Fingerprint(const void* data, size_t size) {
  const uint8_t* bytes = static_cast<const uint8_t*>(data);
  uint64_t hash = 1469598103934665603ull;
  auto mix = [&](size_t from, size_t count) {
    // The bound on size lets the three ranges run past the end or overlap in short data. For 1000
    // bytes they cover 0 to 63, 500 to 627 and 936 to 999.
    for (size_t i = from; i < from + count && i < size; ++i)
      hash = (hash ^ bytes[i]) * 1099511628211ull;
  };
  mix(0, 64);
  mix(size / 2, 128);
  mix(size > 64 ? size - 64 : 0, 64);
  // Mixing in the size separates blocks of different length whose sampled bytes agree.
  return hash ^ size;
}

bool FileExists(const std::string& path) {
  struct stat info;
  // Only a regular file counts; a folder with a song's name does not.
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

VSoundManager::VSoundManager(std::unique_ptr<VSoundDevice> device, SoundResourceSource* resources,
                             const SoundManagerSetup& setup)
    : device_(std::move(device)), resources_(resources), setup_(setup) {
  soundOn_ = setup.soundOn;
  Activate();
  // A medley list ends at -1, so an empty one must start with it for MedleyLength to answer 0.
  for (Slot& slot : slots_) slot.medleyList[0] = -1;
  waveOutMode_ = setup.useWaveOut;
  if (waveOutMode_) WriteDebugString("Using WaveOut\n");
  // The mixer comes first because the device is opened with a pointer to it. It is created without
  // a device too, so channel queries still have something to ask.
  mixer_ = std::make_unique<SoundMixer>(device_ ? device_->Rate() : 22050);
  deviceOpen_ = device_ && device_->Open(mixer_.get());
  if (deviceOpen_) {
    DebugPrint("Sound: playing through the %s device at %d Hz\n", device_->Name(), mixer_->Rate());
  } else {
    // As on a computer without a wave-out device: one assertion, then every sound fails quietly.
    ReportAssertion("driver", kSource, __LINE__);
    WriteDebugString("Sound: no audio device, running silently\n");
    // deviceOpen_ stays false, which is what makes PlayResource and OpenStream refuse from now on.
    device_.reset();
  }
}

VSoundManager::VSoundManager(std::unique_ptr<VSoundDevice> device, ResourceManager* resources,
                             const SoundManagerSetup& setup)
    : VSoundManager(std::move(device), static_cast<SoundResourceSource*>(nullptr), setup) {
  // The adapter can be created only after the delegated constructor has run, which is why that one
  // is given a null source. It does not use resources_ itself.
  ownedResources_ = std::make_unique<ResourceManagerSounds>(resources);
  resources_ = ownedResources_.get();
}

VSoundManager::~VSoundManager() {
  // Deactivate runs before StopAllChannels because it cues the scripts of playing channels, while
  // StopChannel alone drops them silently. The device is closed last, once no channel or song is
  // left in the mixer and while the mixer still exists.
  if (!waveOutMode_) {
    Deactivate();
    StopAllSongs();
  }
  active_ = false;
  StopAllChannels();
  if (device_) device_->Close();
}

bool VSoundManager::ValidChannel(int channel) const {
  // Callers rely on the false answer to return a neutral value instead of indexing the array.
  if (channel >= 0 && channel < kChannelCount) return true;
  ReportAssertion("false", kSource, __LINE__);
  return false;
}

bool VSoundManager::ValidSlot(int slot) const {
  if (slot >= 0 && slot < kStreamCount) return true;
  ReportAssertion("false", kSource, __LINE__);
  return false;
}

// A number from 0 to n - 1, or 0 for an n that is not positive. The setup may supply its own
// source; otherwise a xorshift generator runs, whose state must not be zero since zero would stay
// zero.
int VSoundManager::RandomInt(int n) {
  if (n <= 0) return 0;
  if (setup_.randomInt) return setup_.randomInt(n);
  randomState_ ^= randomState_ << 13;
  randomState_ ^= randomState_ >> 17;
  randomState_ ^= randomState_ << 5;
  return static_cast<int>(randomState_ % static_cast<uint32_t>(n));
}

// ---- Sound effects ----

int VSoundManager::PlayNumbered(uint32_t type, int32_t number, int priority, int loopCount,
                                float volume, float pan, Resource** outResource) {
  if (outResource) *outResource = nullptr;
  // Number 0 stands for no sound, so it fails without asking the resource source.
  if (!soundOn_ || !active_ || number == 0 || !resources_) return -1;
  Resource* resource = resources_->Acquire(type, number);
  if (!resource) return -1;
  if (!resources_->Describe(resource).data) {
    resources_->Release(resource);
    return -1;
  }
  if (outResource) *outResource = resource;
  int channel = PlayResource(resource, priority, loopCount, volume, pan);
  // The returned channel cannot tell whether the reference was taken, as PlayOnWaveOut answers 0
  // even when it starts nothing. The channels themselves are searched instead.
  bool held = false;
  for (const Channel& c : channels_) held = held || c.resource == resource;
  if (!held) {
    // No channel took the reference: give it back rather than leave it counted for ever.
    resources_->Release(resource);
    if (outResource) *outResource = nullptr;
  }
  return channel;
}

int VSoundManager::PlayWave(int32_t number, int priority, bool compressed, int loopCount,
                            float volume, float pan, Resource** outResource) {
  return PlayNumbered(compressed ? kSoundTypeWaz : kSoundTypeWav, number, priority, loopCount,
                      volume, pan, outResource);
}

int VSoundManager::PlayMP3(int32_t number, int priority, int loopCount, float volume, float pan,
                           Resource** outResource) {
  return PlayNumbered(kSoundTypeMp3, number, priority, loopCount, volume, pan, outResource);
}

// Answers the converted sound for a resource and counts the caller as one more user, so each
// success needs a later DropSound. Null means the data could not be decoded, and then no entry is
// added.
const SoundBuffer* VSoundManager::UseSound(Resource* resource) {
  SoundResourceSource::View view = resources_->Describe(resource);
  ++useClock_;
  uint64_t fingerprint = Fingerprint(view.data, view.size);
  for (CachedSound& entry : sounds_) {
    if (entry.resource != resource) continue;
    // The resource pointer alone does not prove the contents are unchanged, so address, size,
    // type, number and fingerprint must all agree before the old conversion is reused.
    if (entry.data == view.data && entry.size == view.size && entry.type == view.type &&
        entry.number == view.number && entry.fingerprint == fingerprint) {
      ++entry.users;
      entry.lastUse = useClock_;
      return entry.buffer.get();
    }
    // The resource was reloaded at the same address: convert it afresh once no one plays it.
    if (entry.users == 0) entry.resource = nullptr;
  }
  auto buffer = std::make_unique<SoundBuffer>();
  if (!DecodeSound(view.data, view.size, mixer_->Rate(), buffer.get())) return nullptr;
  // The new entry starts with one user, so the trim that follows cannot remove it, and erasing
  // others leaves it last. The buffer is held by pointer, so its address stays valid for the mixer
  // when entries move.
  sounds_.push_back(CachedSound{resource, view.data, view.size, view.type, view.number, fingerprint,
                                std::move(buffer), 1, useClock_});
  TrimSoundCache();
  return sounds_.back().buffer.get();
}

// Found by buffer, not by resource, because the entry may have lost its resource while the sound
// played. An entry without users stays cached for a replay until TrimSoundCache removes it.
void VSoundManager::DropSound(const SoundBuffer* buffer) {
  for (CachedSound& entry : sounds_)
    if (entry.buffer.get() == buffer && entry.users > 0) --entry.users;
}

void VSoundManager::TrimSoundCache() {
  // An entry with neither resource nor user can never be matched again, so it goes whatever the
  // cache size.
  sounds_.erase(std::remove_if(sounds_.begin(), sounds_.end(),
                               [](const CachedSound& e) { return !e.resource && e.users == 0; }),
                sounds_.end());
  // The limit counts sounds in use as well: with 10 playing, 54 idle ones remain. Only idle
  // entries are removed, the least recently used first, so the cache may stay above the limit
  // while all are in use.
  while (sounds_.size() > kMaxIdleSounds) {
    auto oldest = sounds_.end();
    for (auto it = sounds_.begin(); it != sounds_.end(); ++it)
      if (it->users == 0 && (oldest == sounds_.end() || it->lastUse < oldest->lastUse)) oldest = it;
    if (oldest == sounds_.end()) return;
    sounds_.erase(oldest);
  }
}

// Cuts the cache's tie to the resource, so a later one at the same address is converted afresh. A
// conversion still in use lives on until its last user drops it and a later trim removes it.
void VSoundManager::ForgetResource(const Resource* resource) {
  for (CachedSound& entry : sounds_)
    if (entry.resource == resource) entry.resource = nullptr;
  TrimSoundCache();
}

int VSoundManager::PlayOnWaveOut(Resource* resource) {
  // Every path answers 0, whether or not a sound starts. An MP3 is ignored and leaves the current
  // sound playing.
  if (resources_->Describe(resource).type == kSoundTypeMp3) return 0;
  // The simple player plays one sound at a time: a new one cuts the previous.
  StopChannel(0, true);
  if (!deviceOpen_ || !soundOn_ || !active_) return 0;
  const SoundBuffer* sound = UseSound(resource);
  if (!sound) return 0;
  channels_[0].resource = resource;
  SoundDeviceLock lock(device_.get());
  // This player uses fixed values; the loop count, volume and pan passed to PlayResource do not
  // reach it.
  mixer_->StartChannel(0, sound, 1, 1.0f, 0.5f);
  return 0;
}

// On success the channel takes over the caller's resource reference; on -1 the caller still holds
// it. PlayNumbered depends on this to decide whether to release.
int VSoundManager::PlayResource(Resource* resource, int priority, int loopCount, float volume,
                                float pan) {
  if (!resource || !resources_) return -1;
  if (waveOutMode_) return PlayOnWaveOut(resource);
  if (!soundOn_ || !active_ || !deviceOpen_) return -1;
  int channel = AllocateChannel(priority);
  // A channel reported free may still hold a finished sound, and this gives back its resource and
  // buffer before the channel is reused.
  if (channel >= 0) StopChannel(channel, true);
  SoundResourceSource::View view = resources_->Describe(resource);
  DebugPrint("playing sound %d on sound channel %d\n", view.number, channel);
  if (channel < 0) return -1;
  const SoundBuffer* sound = UseSound(resource);
  if (!sound) {
    WriteDebugString("AIL_set_sample_file() Failed!\n");
    return -1;
  }
  channels_[channel].resource = resource;
  channels_[channel].priority = priority;
  // Locked only now, so that the conversion in UseSound runs without holding the device lock.
  SoundDeviceLock lock(device_.get());
  mixer_->StartChannel(channel, sound, loopCount, volume, pan);
  return channel;
}

int VSoundManager::FindFreeChannel() {
  // Channel 0 is not offered here. AllocateChannel can still choose it once the others are busy.
  for (int channel = 1; channel < kChannelCount; ++channel)
    if (IsChannelFree(channel)) return channel;
  return -1;
}

// Prefers a free channel, else replaces the lowest priority, provided the new sound's is at least
// equal. If three channels held priorities 5, 3 and 3, a new sound of priority 3 would replace
// channel 1, the first of the lowest, and one of priority 2 would get -1.
int VSoundManager::AllocateChannel(int priority) {
  int channel = FindFreeChannel();
  if (channel >= 0) return channel;
  int candidate = 0;
  for (int c = 1; c < kChannelCount; ++c)
    if (channels_[c].priority < channels_[candidate].priority) candidate = c;
  if (priority < channels_[candidate].priority) {
    DebugPrint(
        ">>> Unable to play sound with priority %d because all indicies are being used by sounds "
        "with higher priorities.\n",
        priority);
    return -1;
  }
  DebugPrint(">>> Replacing sound %d, priority %d with sound of priority %d.\n", candidate,
             channels_[candidate].priority, priority);
  StopChannel(candidate, true);
  return candidate;
}

// Ends the sound and clears the whole channel, including its script, which is not cued. With
// release false the resource reference is left to the caller.
void VSoundManager::StopChannel(int channel, bool release) {
  if (!ValidChannel(channel)) return;
  Channel& c = channels_[channel];
  const SoundBuffer* sound;
  {
    SoundDeviceLock lock(device_.get());
    // Asked before EndChannel, while the mixer still knows the sound. The user count drops only
    // after the mixer has let go, so the cache cannot free a buffer that is being played.
    sound = mixer_->ChannelSound(channel);
    mixer_->EndChannel(channel);
  }
  if (sound) DropSound(sound);
  if (release && c.resource && resources_) resources_->Release(c.resource);
  c = Channel{};
}

// Stops the first channel that holds the resource; a second one playing it carries on.
void VSoundManager::StopResource(Resource* resource, bool release) {
  for (int c = 0; c < kChannelCount; ++c)
    if (resource && channels_[c].resource == resource) {
      StopChannel(c, release);
      return;
    }
}

void VSoundManager::StopAllChannels() {
  for (int c = 0; c < kChannelCount; ++c) StopChannel(c, true);
}

bool VSoundManager::IsChannelFree(int channel) {
  if (!ValidChannel(channel)) return false;
  if (waveOutMode_) return true;
  if (!channels_[channel].resource) return true;
  SoundDeviceLock lock(device_.get());
  int status = mixer_->ChannelStatus(channel);
  // A finished sound counts as free even though the channel still holds its resource, so whoever
  // reuses the channel must stop it first.
  return status == kSoundFree || status == kSoundDone;
}

bool VSoundManager::IsChannelPlaying(int channel) {
  if (!ValidChannel(channel) || waveOutMode_) return false;
  SoundDeviceLock lock(device_.get());
  return mixer_->ChannelStatus(channel) == kSoundPlaying;
}

bool VSoundManager::IsChannelPaused(int channel) {
  if (!ValidChannel(channel) || waveOutMode_) return false;
  return channels_[channel].paused;
}

void VSoundManager::PauseChannel(int channel) {
  // IsChannelPlaying has given up its own lock by the time the next line takes one. The paused
  // flag is kept here because IsChannelPaused and ResumeChannel go by it, not by the mixer's
  // status.
  if (!IsChannelPlaying(channel)) return;
  SoundDeviceLock lock(device_.get());
  mixer_->StopChannel(channel);
  channels_[channel].paused = true;
}

void VSoundManager::ResumeChannel(int channel) {
  if (!IsChannelPaused(channel)) return;
  SoundDeviceLock lock(device_.get());
  mixer_->ResumeChannel(channel);
  channels_[channel].paused = false;
}

void VSoundManager::PauseAllChannels() {
  for (int c = 0; c < kChannelCount; ++c) PauseChannel(c);
}

void VSoundManager::ResumeAllChannels() {
  for (int c = 0; c < kChannelCount; ++c) ResumeChannel(c);
}

int VSoundManager::GetChannelOfResource(Resource* resource) {
  if (!resource || waveOutMode_) return -1;
  // A channel keeps its resource after the sound ends, so holding it is not enough: the channel
  // must also be playing.
  for (int c = 0; c < kChannelCount; ++c)
    if (channels_[c].resource == resource && IsChannelPlaying(c)) return c;
  return -1;
}

int VSoundManager::GetChannelOfSound(int32_t number) {
  if (waveOutMode_ || !resources_) return -1;
  for (int c = 0; c < kChannelCount; ++c)
    if (channels_[c].resource && resources_->Describe(channels_[c].resource).number == number &&
        IsChannelPlaying(c))
      return c;
  return -1;
}

bool VSoundManager::IsSoundPlaying(int32_t number) {
  return GetChannelOfSound(number) >= 0;
}

Resource* VSoundManager::GetPlayingResource() {
  for (int c = 0; c < kChannelCount; ++c)
    if (channels_[c].resource && IsChannelPlaying(c)) return channels_[c].resource;
  return nullptr;
}

int VSoundManager::GetChannelLength(int channel) {
  if (!ValidChannel(channel) || waveOutMode_) return 0;
  SoundDeviceLock lock(device_.get());
  return static_cast<int>(mixer_->ChannelLengthMs(channel));
}

int VSoundManager::GetChannelPosition(int channel) {
  if (!ValidChannel(channel) || waveOutMode_) return 0;
  SoundDeviceLock lock(device_.get());
  return static_cast<int>(mixer_->ChannelPositionMs(channel));
}

int VSoundManager::GetChannelRemaining(int channel) {
  if (!ValidChannel(channel) || waveOutMode_) return 0;
  SoundDeviceLock lock(device_.get());
  // Length and position are read under one lock, so they belong to the same moment.
  return static_cast<int>(mixer_->ChannelLengthMs(channel) - mixer_->ChannelPositionMs(channel));
}

SoundScript* VSoundManager::GetChannelScript(int channel) {
  if (!ValidChannel(channel) || waveOutMode_) return nullptr;
  return channels_[channel].script;
}

void VSoundManager::SetChannelScript(int channel, SoundScript* script) {
  if (!ValidChannel(channel) || waveOutMode_) return;
  channels_[channel].script = script;
}

// Channels hold plain pointers to scripts, so a script must be cleared here before it is
// destroyed, or CueFinishedChannels or Deactivate would call a dead object. The sounds play on.
void VSoundManager::ClearAllSoundsDWordForSafety(SoundScript* script) {
  for (Channel& c : channels_)
    if (script && c.script == script) {
      WriteDebugString(
          "Note: clearing script pointer in VSoundManager::ClearAllSoundsDWordForSafety()\n");
      c.script = nullptr;
    }
}

void VSoundManager::SetChannelVolume(int channel, float level) {
  if (!ValidChannel(channel) || waveOutMode_) return;
  SoundDeviceLock lock(device_.get());
  // The mixer sets volume and pan together, so the one that should not change is read back under
  // the same lock.
  mixer_->SetChannelVolumePan(channel, level, mixer_->ChannelPan(channel));
}

void VSoundManager::SetAllChannelsVolume(float level) {
  for (int c = 0; c < kChannelCount; ++c)
    if (channels_[c].resource) SetChannelVolume(c, level);
}

void VSoundManager::SetChannelPan(int channel, float pan) {
  if (!ValidChannel(channel) || waveOutMode_) return;
  SoundDeviceLock lock(device_.get());
  mixer_->SetChannelVolumePan(channel, mixer_->ChannelVolume(channel), pan);
}

void VSoundManager::SetChannelLoopCount(int channel, int loopCount) {
  if (!ValidChannel(channel) || waveOutMode_) return;
  SoundDeviceLock lock(device_.get());
  mixer_->SetChannelLoopCount(channel, loopCount);
}

int VSoundManager::GetChannelLoopCount(int channel) {
  if (!ValidChannel(channel) || waveOutMode_) return 0;
  SoundDeviceLock lock(device_.get());
  return mixer_->ChannelLoopCount(channel);
}

int VSoundManager::GetChannelPriority(int channel) {
  if (!ValidChannel(channel)) return 0;
  return channels_[channel].priority;
}

// ---- Music ----

int VSoundManager::MedleyLength(int slot) const {
  // Counts the entries before the -1 and stops at the last array place, which is reserved for that
  // terminator.
  int n = 0;
  while (n < kMedleyListSize - 1 && slots_[slot].medleyList[n] != -1) ++n;
  return n;
}

// Answers the slot, or -1 when nothing was started; wave-out mode answers 0 and plays nothing. A
// single song opens its stream at once. For a medley the song number is only its identity, and the
// first segment starts at the next UpdateMedleys.
int VSoundManager::PlaySong(int32_t song, const int32_t* medleyList, int loopCount, float volume,
                            float pan) {
  if (waveOutMode_) return 0;
  if (!soundOn_ || !active_ || song == 0) return -1;
  if (medleyList && medleyList[0] == -1) {
    DebugPrint(">>> medley %d has no songs\n", song);
    return -1;
  }
  int slot = FindFreeStream();
  if (slot < 0) return -1;
  // A free slot may still own a finished stream, which must leave the mixer before the slot is
  // filled again.
  ResetSlot(slot);
  Slot& s = slots_[slot];
  s.song = song;
  if (!medleyList) {
    DebugPrint(">>> playing song %d\n", song);
    return OpenStream(slot, loopCount, volume, pan);
  }
  s.medley = true;
  // -1 means not started yet and makes UpdateMedleys shuffle and begin at the first entry. The
  // loop count is not kept: segments play once each, and the medley goes round until it is closed.
  s.medleyPosition = -1;
  int n = 0;
  while (n < kMedleyListSize - 1 && medleyList[n] != -1) {
    s.medleyList[n] = medleyList[n];
    ++n;
  }
  if (medleyList[n] != -1)
    DebugPrint(">>> medley %d keeps only its first %d songs\n", song, kMedleyListSize - 1);
  s.medleyList[n] = -1;
  s.volume = volume;
  s.pan = pan;
  ShuffleMedley(slot, false);
  return slot;
}

std::string VSoundManager::FindSongFile(int32_t number) {
  std::string tried;
  // The format is the outer loop, so 12.wav in the last folder is chosen before 12.mp3 in the
  // first.
  for (const char* format : {"%d.wav", "%d.mp3"}) {
    char name[32];
    std::snprintf(name, sizeof name, format, number);
    for (const std::string& folder : setup_.songFolders) {
      tried = ResolvePath(folder + "\\" + name);
      if (FileExists(tried)) return tried;
      // A folder relative to the current one is also tried on the data disc: ".\music" with a disc
      // folder of "D:" gives "D:\music\12.wav".
      if (!folder.empty() && folder[0] == '.' && !setup_.dataDiscFolder.empty()) {
        tried = ResolvePath(setup_.dataDiscFolder + folder.substr(1) + "\\" + name);
        if (FileExists(tried)) return tried;
      }
    }
  }
  DebugPrint(">>> unable to find/open sound file %s\n", tried.c_str());
  return std::string();
}

// Opens the slot's song, or the current segment of its medley, and gives it to the mixer. A
// failure resets the whole slot, so a medley ends at the first segment that cannot be opened.
int VSoundManager::OpenStream(int slot, int loopCount, float volume, float pan) {
  Slot& s = slots_[slot];
  int32_t number = s.medley ? s.medleyList[std::max(s.medleyPosition, 0)] : s.song;
  std::string path = FindSongFile(number);
  auto stream = std::make_unique<SoundFileStream>(mixer_->Rate());
  if (path.empty() || !deviceOpen_) {
    ResetSlot(slot);  // a song that cannot play leaves its slot free
    return -1;
  }
  DebugPrint(">>> opening streamed file: %s\n", path.c_str());
  if (!stream->Open(path, loopCount)) {
    WriteDebugString("AIL_open_stream() Failed!\n");
    ResetSlot(slot);
    return -1;
  }
  // No lock is needed here, as the mixer does not know this stream yet.
  stream->volume = volume;
  stream->pan = pan;
  {
    SoundDeviceLock lock(device_.get());
    // The mixer must let go of the old stream before the assignment below destroys it.
    mixer_->SetStream(slot, nullptr);
  }
  s.stream = std::move(stream);
  s.paused = false;
  s.userValue = 0;
  SoundDeviceLock lock(device_.get());
  mixer_->SetStream(slot, s.stream.get());
  return slot;
}

void VSoundManager::ShuffleMedley(int slot, bool avoidRepeat) {
  Slot& s = slots_[slot];
  DebugPrint(">>> reshuffling medley %d\n", s.song);
  int n = MedleyLength(slot);
  if (n == 0) return;
  // Before the shuffle this is the song that ended the previous round.
  int32_t last = s.medleyList[n - 1];
  for (int k = 0; k < 100; ++k) {
    int i = RandomInt(n), j = RandomInt(n);
    std::swap(s.medleyList[i], s.medleyList[j]);
  }
  // Keeps a song from playing twice in a row across two rounds: if 2 came last and the new order
  // is 2, 3, 1, it becomes 3, 2, 1. A medley of one song has to repeat.
  if (avoidRepeat && n > 1 && s.medleyList[0] == last) std::swap(s.medleyList[0], s.medleyList[1]);
  WriteDebugString(">>> reshuffed play order\n");
  for (int i = 0; i < n; ++i) DebugPrint(">>>     %d\n", s.medleyList[i]);
}

// Starts the next segment of each medley whose stream has ended or was never opened. Call it only
// through regular polling, since nothing else moves a medley on.
void VSoundManager::UpdateMedleys() {
  if (!soundOn_ || !active_) return;
  for (int slot = 0; slot < kStreamCount; ++slot) {
    Slot& s = slots_[slot];
    if (!s.medley) continue;
    int status = StreamStatus(slot);
    // A paused stream reports kSoundStopped, so without the second test a pause would skip to the
    // next song.
    if (s.stream && (status == kSoundPlaying || s.paused)) continue;
    if (s.stream) {
      SoundDeviceLock lock(device_.get());
      mixer_->SetStream(slot, nullptr);
    }
    s.stream.reset();
    int n = MedleyLength(slot);
    if (n == 0) {
      ReportAssertion("n > 0", kSource, __LINE__);
      continue;
    }
    if (s.medleyPosition == -1 || s.medleyPosition >= n) {
      ShuffleMedley(slot, true);
      s.medleyPosition = -1;
    }
    // With three songs, the call after the third has ended moves the position to 3 and starts
    // nothing. The next call sees 3, reshuffles, goes back to -1 and starts entry 0.
    if (++s.medleyPosition >= n) return;
    DebugPrint(">>> playing medley %d segment (%d) %d (volume = %f)\n", s.song, s.medleyPosition,
               s.medleyList[s.medleyPosition], s.volume);
    // A loop count of 1 lets the segment finish, which is the signal for the next one.
    OpenStream(slot, 1, s.volume, s.pan);
  }
}

// Empties a slot completely. The stream is taken from the mixer first, because assigning a fresh
// Slot destroys it, and the list gets its terminator back.
void VSoundManager::ResetSlot(int slot) {
  {
    SoundDeviceLock lock(device_.get());
    mixer_->SetStream(slot, nullptr);
  }
  slots_[slot] = Slot{};
  slots_[slot].medleyList[0] = -1;
}

int VSoundManager::StreamStatus(int slot) {
  Slot& s = slots_[slot];
  if (!s.stream) return kSoundFree;
  // Tested before Finished, so a paused stream is reported as stopped, never as done, and its slot
  // is not taken for a free one.
  if (s.paused) return kSoundStopped;
  return s.stream->Finished() ? kSoundDone : kSoundPlaying;
}

void VSoundManager::StopSong(int32_t song) {
  int slot = FindStreamOfSong(song);
  if (slot >= 0) CloseStream(slot);
}

void VSoundManager::StopAllSongs() {
  // A medley between segments has no stream but would start again at the next update, so it is
  // closed too.
  for (int slot = 0; slot < kStreamCount; ++slot)
    if (slots_[slot].stream || slots_[slot].medley) CloseStream(slot);
}

void VSoundManager::PauseSong(int32_t song) {
  int slot = FindStreamOfSong(song);
  if (slot >= 0) PauseStream(slot);
}

void VSoundManager::ResumeSong(int32_t song) {
  int slot = FindStreamOfSong(song);
  if (slot >= 0) ResumeStream(slot);
}

void VSoundManager::PauseAllSongs() {
  for (int slot = 0; slot < kStreamCount; ++slot)
    if (IsStreamPlaying(slot)) PauseStream(slot);
}

void VSoundManager::ResumeAllSongs() {
  for (int slot = 0; slot < kStreamCount; ++slot)
    if (IsStreamPaused(slot)) ResumeStream(slot);
}

bool VSoundManager::IsSongPlaying(int32_t song) {
  int slot = FindStreamOfSong(song);
  return slot >= 0 && IsStreamPlaying(slot);
}

int32_t VSoundManager::GetPlayingSong() {
  // For a medley this is the medley's own number, not that of the segment being heard.
  for (int slot = 0; slot < kStreamCount; ++slot)
    if (IsStreamPlaying(slot)) return slots_[slot].song;
  return 0;
}

int VSoundManager::FindStreamOfSong(int32_t song) {
  if (waveOutMode_) return -1;
  for (int slot = 0; slot < kStreamCount; ++slot)
    if ((slots_[slot].stream || slots_[slot].medley) && slots_[slot].song == song) return slot;
  return -1;
}

int VSoundManager::FindFreeStream() {
  if (waveOutMode_) return -1;
  for (int slot = 0; slot < kStreamCount; ++slot)
    if (IsStreamFree(slot)) return slot;
  return -1;
}

// The mean of the left and right levels that SoundLevels derives from volume and pan, so it need
// not equal the value given to SetStreamVolume.
float VSoundManager::GetStreamVolume(int slot) {
  if (!ValidSlot(slot) || waveOutMode_ || !slots_[slot].stream) return 0.0f;
  float left, right;
  SoundLevels(slots_[slot].stream->volume, slots_[slot].stream->pan, &left, &right);
  return (left + right) / 2.0f;
}

void VSoundManager::SetStreamVolume(int slot, float volume) {
  if (!ValidSlot(slot) || waveOutMode_) return;
  Slot& s = slots_[slot];
  // Remembered for the medley's later segments, even when no stream is open at the moment.
  if (s.medley) s.volume = volume;
  if (!s.stream) return;
  SoundDeviceLock lock(device_.get());
  s.stream->volume = volume;
}

void VSoundManager::SetAllStreamsVolume(float volume) {
  for (int slot = 0; slot < kStreamCount; ++slot) SetStreamVolume(slot, volume);
}

void VSoundManager::SetStreamPan(int slot, float pan) {
  if (!ValidSlot(slot) || waveOutMode_ || !slots_[slot].stream) return;
  SoundDeviceLock lock(device_.get());
  slots_[slot].stream->pan = pan;
}

void VSoundManager::SetStreamLoopCount(int slot, int loopCount) {
  if (!ValidSlot(slot) || waveOutMode_ || !slots_[slot].stream) return;
  slots_[slot].stream->SetLoopCount(loopCount);
}

int VSoundManager::GetStreamLoopCount(int slot) {
  if (!ValidSlot(slot) || waveOutMode_ || !slots_[slot].stream) return 0;
  return slots_[slot].stream->LoopCount();
}

void VSoundManager::SetStreamPlaybackRate(int slot, int rate) {
  if (!ValidSlot(slot) || waveOutMode_ || !slots_[slot].stream) return;
  SoundDeviceLock lock(device_.get());
  slots_[slot].stream->SetPlaybackRate(rate);
}

int VSoundManager::GetStreamPlaybackRate(int slot) {
  if (!ValidSlot(slot) || waveOutMode_ || !slots_[slot].stream) return 0;
  return slots_[slot].stream->PlaybackRate();
}

// The factor is relative to the file's own data rate, so repeating a call changes nothing: 1.5 on
// 22050 gives 33075 each time.
void VSoundManager::SetStreamSpeed(int slot, float factor) {
  if (!ValidSlot(slot) || waveOutMode_ || !slots_[slot].stream) return;
  SetStreamPlaybackRate(slot, static_cast<int>(slots_[slot].stream->DataRate() * factor));
}

float VSoundManager::GetStreamSpeed(int slot) {
  if (!ValidSlot(slot) || waveOutMode_ || !slots_[slot].stream) return 0.0f;
  const SoundFileStream& stream = *slots_[slot].stream;
  // The test avoids dividing by a data rate of zero, which reads as speed 0.
  return stream.DataRate() ? static_cast<float>(stream.PlaybackRate()) / stream.DataRate() : 0.0f;
}

// Relative to the current playback rate, so calls add up: 1.5 applied twice to 22050 gives 33075,
// then 49612 after the fraction is cut.
void VSoundManager::ScaleStreamSpeed(int slot, float factor) {
  if (!ValidSlot(slot) || waveOutMode_ || !slots_[slot].stream) return;
  SetStreamPlaybackRate(slot, static_cast<int>(slots_[slot].stream->PlaybackRate() * factor));
}

int VSoundManager::GetStreamPosition(int slot) {
  if (!ValidSlot(slot) || waveOutMode_ || !slots_[slot].stream) return 0;
  SoundDeviceLock lock(device_.get());
  return static_cast<int>(slots_[slot].stream->PositionMs());
}

int VSoundManager::GetStreamRemaining(int slot) {
  if (!ValidSlot(slot) || waveOutMode_ || !slots_[slot].stream) return 0;
  SoundDeviceLock lock(device_.get());
  const SoundFileStream& stream = *slots_[slot].stream;
  // Both are converted to int before subtracting, so the difference is a signed one.
  return static_cast<int>(stream.LengthMs()) - static_cast<int>(stream.PositionMs());
}

int VSoundManager::GetStreamLength(int slot) {
  if (!ValidSlot(slot) || waveOutMode_ || !slots_[slot].stream) return 0;
  return static_cast<int>(slots_[slot].stream->LengthMs());
}

uint32_t VSoundManager::GetStreamUserValue(int slot) {
  if (!ValidSlot(slot) || waveOutMode_) return 0;
  return slots_[slot].userValue;
}

// Set it after PlaySong: OpenStream puts it back to 0 for each stream it opens, medley segments
// included.
void VSoundManager::SetStreamUserValue(int slot, uint32_t value) {
  if (!ValidSlot(slot) || waveOutMode_) return;
  slots_[slot].userValue = value;
}

bool VSoundManager::IsStreamPlaying(int slot) {
  if (!ValidSlot(slot) || waveOutMode_) return false;
  return StreamStatus(slot) == kSoundPlaying;
}

bool VSoundManager::IsStreamPaused(int slot) {
  if (!ValidSlot(slot) || waveOutMode_) return false;
  return slots_[slot].stream && slots_[slot].paused;
}

bool VSoundManager::IsStreamFree(int slot) {
  if (!ValidSlot(slot) || waveOutMode_) return false;
  // A medley keeps its slot between segments.
  if (slots_[slot].medley) return false;
  int status = StreamStatus(slot);
  // A finished stream may still sit in a free slot; PlaySong resets the slot before using it.
  return status == kSoundFree || status == kSoundDone;
}

void VSoundManager::PauseStream(int slot) {
  if (!ValidSlot(slot) || waveOutMode_ || !slots_[slot].stream) return;
  SoundDeviceLock lock(device_.get());
  // Both flags change together: the slot's drives StreamStatus and UpdateMedleys, the other
  // belongs to the stream that the mixer holds.
  slots_[slot].paused = true;
  slots_[slot].stream->paused = true;
}

void VSoundManager::ResumeStream(int slot) {
  if (!ValidSlot(slot) || waveOutMode_ || !slots_[slot].stream) return;
  SoundDeviceLock lock(device_.get());
  slots_[slot].paused = false;
  slots_[slot].stream->paused = false;
}

void VSoundManager::CloseStream(int slot) {
  if (!ValidSlot(slot) || waveOutMode_) return;
  // Clears the medley along with its stream, so no further segment starts.
  ResetSlot(slot);
}

// ---- Life and polling ----

void VSoundManager::Activate() {
  // Only lets new sounds start again; effects that Deactivate stopped are not brought back.
  active_ = true;
}

void VSoundManager::Deactivate() {
  // Cleared first, so a script cued below cannot start a new sound through this manager. Open
  // songs are left as they are, but medleys no longer advance.
  active_ = false;
  // Stopping a sound counts as its end for the script waiting on it.
  for (int c = 0; c < kChannelCount; ++c) {
    if (!IsChannelPlaying(c)) continue;
    // Saved before StopChannel, which clears the channel's script pointer.
    SoundScript* script = channels_[c].script;
    StopChannel(c, true);
    if (script) script->Cue();
  }
}

void VSoundManager::CueFinishedChannels() {
  for (int c = 0; c < kChannelCount; ++c) {
    Channel& channel = channels_[c];
    // A channel is looked at only while a script waits on it; its finished sound stays in place
    // until the channel is reused or stopped.
    if (!channel.script || !channel.resource) continue;
    int status;
    {
      SoundDeviceLock lock(device_.get());
      status = mixer_->ChannelStatus(c);
    }
    if (status != kSoundDone) continue;
    SoundScript* script = channel.script;
    // Cleared before the call, so the script is cued once and may attach itself to this channel
    // again from inside Cue. The lock is already released, because a script may start or stop
    // sounds, which takes it.
    channel.script = nullptr;
    script->Cue();
  }
}

// The regular poll. Streams are refilled first; scripts are cued before medleys advance, so a song
// stopped by a script does not get another segment in the same call.
void VSoundManager::Update() {
  if (waveOutMode_) return;
  for (Slot& slot : slots_)
    if (slot.stream) slot.stream->Fill();
  CueFinishedChannels();
  UpdateMedleys();
}
