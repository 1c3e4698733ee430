/*
 * Collects tempo, programs, controls and notes as events at absolute ticks, sorts them, and writes
 * them as one track with the time between neighbours. The track is built in its own string because
 * its byte length has to stand in front of it.
 */
#include "tools/sound/midi_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

struct Event {
  int64_t tick;
  int order;  // at one tick: controls, then note-offs, then note-ons
  std::vector<uint8_t> bytes;
};

// Writes seven bits per byte, highest group first, with the top bit set on all but the last byte.
// The groups come out lowest first, hence the buffer: 480 becomes 0x83 0x60.
void PutVariable(std::string& out, uint32_t value) {
  uint8_t buffer[5];
  int count = 0;
  buffer[count++] = value & 0x7F;
  while ((value >>= 7) != 0) buffer[count++] = uint8_t(0x80 | (value & 0x7F));
  while (count > 0) out.push_back(char(buffer[--count]));
}

void PutBig(std::string& out, uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(char((value >> (8 * i)) & 0xFF));
}

int64_t Tick(double beat) {
  return std::max<int64_t>(0, std::llround(beat * kTicksPerBeat));
}

// A data byte above 127 would be read as a status byte and derail the rest of the track.
uint8_t Clamp7(int value) {
  return uint8_t(std::clamp(value, 0, 127));
}

}  // namespace

std::string WriteMidi(const Arrangement& arrangement) {
  std::vector<Event> events;
  // 120 beats a minute give 500000, written as the three bytes 07 A1 20.
  const uint32_t microsPerBeat = uint32_t(std::lround(60000000.0 / arrangement.tempo));
  events.push_back({0,
                    0,
                    {0xFF, 0x51, 0x03, uint8_t(microsPerBeat >> 16), uint8_t(microsPerBeat >> 8),
                     uint8_t(microsPerBeat)}});
  for (int channel = 0; channel < 16; ++channel) {
    // A negative program means that the channel gets no program change.
    if (arrangement.programs[channel] < 0) continue;
    events.push_back({0, 0, {uint8_t(0xC0 | channel), Clamp7(arrangement.programs[channel])}});
  }
  for (const Control& control : arrangement.controls) {
    events.push_back({Tick(control.beat),
                      0,
                      {uint8_t(0xB0 | (control.channel & 15)), Clamp7(control.controller),
                       Clamp7(control.value)}});
  }
  for (const Note& note : arrangement.notes) {
    const int64_t on = Tick(note.beat);
    // At least one tick long: at an equal tick the note-off would sort before its own note-on and
    // leave the note hanging.
    const int64_t off = std::max(on + 1, Tick(note.beat + note.length));
    const uint8_t channel = uint8_t(note.channel & 15);
    events.push_back({on, 2, {uint8_t(0x90 | channel), Clamp7(note.pitch), Clamp7(note.velocity)}});
    events.push_back({off, 1, {uint8_t(0x80 | channel), Clamp7(note.pitch), 0}});
  }
  // Note-offs go first so that a repeated pitch is released before it is struck again. Stability
  // keeps the insertion order among equals, so the programs precede the controls at tick 0.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });

  std::string track;
  int64_t previous = 0;
  for (const Event& event : events) {
    PutVariable(track, uint32_t(event.tick - previous));
    previous = event.tick;
    track.append(event.bytes.begin(), event.bytes.end());
  }
  PutVariable(track, 0);
  track += "\xFF\x2F";
  // Added separately, since appending a C string stops at its zero byte.
  track.push_back('\0');

  std::string out = "MThd";
  PutBig(out, 6, 4);
  PutBig(out, 0, 2);  // format 0
  PutBig(out, 1, 2);  // one track
  PutBig(out, kTicksPerBeat, 2);
  out += "MTrk";
  PutBig(out, uint32_t(track.size()), 4);
  out += track;
  return out;
}
