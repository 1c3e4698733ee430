// A song's arrangement: its notes and controller changes in beats, tempo, loop and programs.
#pragma once

#include <array>
#include <vector>

// The notes of a song in beats (quarter notes) from its start, as the arranger makes them and the
// MIDI writer stores them. Channel 9 is the General MIDI drum channel.
struct Note {
  int channel = 0;
  double beat = 0.0;
  double length = 1.0;
  int pitch = 60;
  int velocity = 80;
};

struct Control {
  int channel = 0;
  double beat = 0.0;
  int controller = 7;
  int value = 100;
};

constexpr int kDrumChannel = 9;

struct Arrangement {
  double tempo = 100.0;      // quarter notes per minute
  double lengthBeats = 0.0;  // the loop: the song repeats from here
  std::vector<Note> notes;
  std::vector<Control> controls;
  std::array<int, 16> programs{};  // General MIDI program per channel, -1 = none

  Arrangement() { programs.fill(-1); }
  double SecondsPerBeat() const { return 60.0 / tempo; }
};
