// The Standard MIDI File writer by which an arrangement reaches the synthesiser.
#pragma once

#include <string>

#include "tools/sound/arrangement.h"

constexpr int kTicksPerBeat = 480;

// A Standard MIDI File (format 0, one track) of the arrangement: tempo, programs and channel
// settings at tick 0, then every control and note in time order.
std::string WriteMidi(const Arrangement& arrangement);
