// The SDL layer's audio device: the sound manager's output outside headless runs.
#pragma once

#include <memory>

#include "gexlib/platform/sound_device.h"

// The SDL audio device: 22,050 Hz, 16-bit stereo, converted by SDL to whatever the hardware
// takes. Opening fails (and the program runs silently) when SDL has no audio output.
std::unique_ptr<VSoundDevice> CreateSdlSoundDevice();
