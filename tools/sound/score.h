// The song scores of data/music: their parsed form and the parser of their text.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A song as written in data/music/<song>.score: its style, key, tempo, instruments, the chords of
// each section, the motifs the melody grows from and the order of the sections. The arranger turns
// it into notes; README.md in this folder describes the text form.
struct Chord {
  int root = 0;                // pitch class 0..11
  int bass = 0;                // pitch class of the lowest note (the root unless written "/X")
  std::vector<int> intervals;  // semitones above the root, the root (0) first
};

struct MotifNote {
  int degree = 1;  // scale step, 1 = tonic, 8 = the tonic an octave up, 0 = the step below it
  int eighths = 1;
  bool rest = false;
};

struct Section {
  std::string name;
  std::vector<std::vector<Chord>> bars;  // each bar holds one or more chords sharing it evenly
};

struct Score {
  std::string style;
  double tempo = 100.0;  // quarter notes per minute
  int tonic = 0;         // pitch class
  std::vector<int> scale;
  bool minor = false;
  int eighthsPerBar = 8;
  uint32_t seed = 1;
  std::map<std::string, int> instruments;  // role -> General MIDI program (0-based)
  std::map<std::string, std::vector<MotifNote>> motifs;
  std::vector<Section> sections;
  std::vector<std::string> form;

  const Section* FindSection(const std::string& name) const;
  int Instrument(const std::string& role, int fallback) const;
};

// Parses a score text; false with "line N: ..." in error for anything it does not understand.
bool ParseScore(const std::string& text, Score& out, std::string& error);

bool ParseChord(const std::string& word, Chord& out);
