// Song rendering: an arrangement synthesised into a seamless loop at the music's loudness.
#pragma once

#include <string>

#include "tools/sound/arrangement.h"

struct RenderOptions {
  std::string soundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
  std::string workFolder = ".";  // where the MIDI file and the raw render go
  double barBeats = 4.0;
  int bitrateKbps = 128;
};

constexpr double kShortestSongSeconds = 30.0;
constexpr double kLongestSongSeconds = 90.0;

// Music sits below the effects: the loudness is set by RMS and the peaks are kept well under
// the effects' -3 dBFS.
constexpr double kMusicRmsDbfs = -20.0;
constexpr double kMusicPeakDbfs = -6.0;

// Renders one loop of the arrangement to out (".mp3" through lame, else 16-bit WAV). The loop is
// rendered between a copy of its own last bars and a copy of its first bars and cut exactly at its
// length: every note and reverb tail that rings over the loop point is already in the opening
// samples, and the opening blends in from what followed the end, so the song repeats without a
// click or a jump and needs no fade.
bool RenderSong(const Arrangement& arrangement, const std::string& name, const std::string& out,
                const RenderOptions& options, std::string& error);

// Runs a program (found on PATH) with posix_spawn and waits for it; true when it exits with 0.
bool RunProgram(const std::vector<std::string>& arguments, std::string& error);
