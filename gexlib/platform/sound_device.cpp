/*
 * Records the mixer's output on demand: a successful opening attaches the mixer, and rendering
 * then appends its stereo frames.
 */
#include "gexlib/platform/sound_device.h"

#include "gexlib/platform/sound_mixer.h"

bool NullSoundDevice::Open(SoundMixer* mixer) {
  if (!opens_) return false;
  mixer_ = mixer;
  return true;
}

void NullSoundDevice::Render(int frames) {
  if (!mixer_ || frames <= 0) return;
  size_t start = rendered_.size();
  rendered_.resize(start + static_cast<size_t>(frames) * 2);
  mixer_->Mix(rendered_.data() + start, frames);
}
