/*
 * Reads a song score into a Score, one command per line, stopping at the first faulty line with
 * its number in the message. ParseScore splits the lines into words and leaves chords to
 * ParseChord and melody notes to ParseMotifNote, both of which check a whole word at a time.
 * Commands may come in any order, so whether the form names usable sections is settled only after
 * the last line.
 */
#include "tools/sound/score.h"

#include <cstdlib>
#include <sstream>

namespace {

// A comment starts at a '#' that begins a word, so that sharps ("F#m", "C#5") stay notes.
void StripComment(std::string& line) {
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
      line.erase(i);
      return;
    }
  }
}

// Reads a note letter and an optional sharp or flat at pos and moves pos past them, so that the
// caller can go on with the rest: "F#m7" gives 6 and leaves pos at 2. On a bad letter pos stays
// put.
bool ParsePitchClass(const std::string& word, size_t& pos, int& pc) {
  static const int kSteps[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (pos >= word.size() || word[pos] < 'A' || word[pos] > 'G') return false;
  pc = kSteps[word[pos] - 'A'];
  ++pos;
  if (pos < word.size() && word[pos] == '#')
    pc += 1, ++pos;
  else if (pos < word.size() && word[pos] == 'b')
    pc += 11, ++pos;
  pc %= 12;
  return true;
}

// The intervals are semitones above the root, so 14 is the ninth, an octave above the second. The
// empty name stands for a plain major triad.
struct Quality {
  const char* name;
  std::vector<int> intervals;
};

// Longest names first, so that "m7b5" is not read as "m7" followed by rubbish.
const std::vector<Quality>& Qualities() {
  static const std::vector<Quality> kQualities = {
      {"maj9", {0, 4, 7, 11, 14}},
      {"m7b5", {0, 3, 6, 10}},
      {"dim7", {0, 3, 6, 9}},
      {"maj7", {0, 4, 7, 11}},
      {"add9", {0, 4, 7, 14}},
      {"sus4", {0, 5, 7}},
      {"sus2", {0, 2, 7}},
      {"7sus", {0, 5, 7, 10}},
      {"madd9", {0, 3, 7, 14}},
      {"m9", {0, 3, 7, 10, 14}},
      {"m7", {0, 3, 7, 10}},
      {"m6", {0, 3, 7, 9}},
      {"dim", {0, 3, 6}},
      {"aug", {0, 4, 8}},
      {"9", {0, 4, 7, 10, 14}},
      {"7", {0, 4, 7, 10}},
      {"6", {0, 4, 7, 9}},
      {"m", {0, 3, 7}},
      {"", {0, 4, 7}},
  };
  return kQualities;
}

// The whole text must be a decimal number, so "4x" and an empty text fail. Ranges are left to the
// callers.
bool ParseInt(const std::string& text, long& value) {
  char* end = nullptr;
  value = std::strtol(text.c_str(), &end, 10);
  return !text.empty() && end && *end == '\0';
}

// Reads "degree:eighths", such as "5:2", or "r:4" for a rest. The duration is checked first, so it
// has to be valid for rests too; a rest leaves the degree untouched.
bool ParseMotifNote(const std::string& word, MotifNote& note) {
  const size_t colon = word.find(':');
  if (colon == std::string::npos) return false;
  const std::string degree = word.substr(0, colon);
  long eighths = 0, step = 0;
  if (!ParseInt(word.substr(colon + 1), eighths) || eighths < 1 || eighths > 64) return false;
  note.eighths = int(eighths);
  note.rest = degree == "r";
  if (note.rest) return true;
  if (!ParseInt(degree, step) || step < -14 || step > 22) return false;
  note.degree = int(step);
  return true;
}

// Semitones above the tonic for the seven scale degrees. ParseScore reads the third entry to tell
// minor from major, so the order matters.
const std::map<std::string, std::vector<int>>& Modes() {
  static const std::map<std::string, std::vector<int>> kModes = {
      {"major", {0, 2, 4, 5, 7, 9, 11}},  {"minor", {0, 2, 3, 5, 7, 8, 10}},
      {"dorian", {0, 2, 3, 5, 7, 9, 10}}, {"mixolydian", {0, 2, 4, 5, 7, 9, 10}},
      {"lydian", {0, 2, 4, 6, 7, 9, 11}}, {"harmonic", {0, 2, 3, 5, 7, 8, 11}},
  };
  return kModes;
}

}  // namespace

// Splits a chord into root, quality and optional bass: "Am7/G" gives root 9, the m7 intervals and
// bass 7. The output may be partly filled when the answer is false.
bool ParseChord(const std::string& word, Chord& out) {
  size_t pos = 0;
  if (!ParsePitchClass(word, pos, out.root)) return false;
  std::string rest = word.substr(pos);
  std::string bass;
  if (const size_t slash = rest.find('/'); slash != std::string::npos) {
    bass = rest.substr(slash + 1);
    rest.erase(slash);
  }
  bool found = false;
  for (const Quality& quality : Qualities()) {
    // The whole remainder has to equal a name, so a known quality with extra letters behind it is
    // rejected.
    if (rest == quality.name) {
      out.intervals = quality.intervals;
      found = true;
      break;
    }
  }
  if (!found) return false;
  // Without a slash the root is also the bass.
  out.bass = out.root;
  if (!bass.empty()) {
    size_t bassPos = 0;
    // The bass must be a bare note, so "C/Gm" is refused.
    if (!ParsePitchClass(bass, bassPos, out.bass) || bassPos != bass.size()) return false;
  }
  return true;
}

// The pointer goes into the sections vector and is valid only until a section is added; nullptr
// means that no section has this name.
const Section* Score::FindSection(const std::string& name) const {
  for (const Section& section : sections) {
    if (section.name == name) return &section;
  }
  return nullptr;
}

// Gives the program the score set for a role, or the caller's fallback if it set none.
int Score::Instrument(const std::string& role, int fallback) const {
  const auto found = instruments.find(role);
  return found == instruments.end() ? fallback : found->second;
}

// Fills a fresh Score: motifs, sections and form are appended to what is there, while commands
// such as tempo replace the earlier value.
bool ParseScore(const std::string& text, Score& out, std::string& error) {
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    StripComment(line);
    std::istringstream words(line);
    std::string command;
    // Blank and comment-only lines are skipped but still counted, so the numbers in messages match
    // the text.
    if (!(words >> command)) continue;
    const std::string where = "line " + std::to_string(number) + ": ";
    // Always returns false, so that a faulty line can set the message and leave in one statement.
    auto fail = [&](const std::string& what) {
      error = where + what;
      return false;
    };
    std::string a, b;
    long value = 0;
    if (command == "style") {
      if (!(words >> out.style)) return fail("style wants a name");
    } else if (command == "tempo") {
      if (!(words >> a) || !ParseInt(a, value) || value < 30 || value > 240)
        return fail("tempo wants 30..240 quarter notes a minute");
      out.tempo = double(value);
    } else if (command == "seed") {
      if (!(words >> a) || !ParseInt(a, value) || value < 0) return fail("seed wants a number");
      out.seed = uint32_t(value);
    } else if (command == "key") {
      size_t pos = 0;
      if (!(words >> a >> b) || !ParsePitchClass(a, pos, out.tonic) || pos != a.size() ||
          !Modes().count(b))
        return fail("key wants a tonic and major, minor, dorian, mixolydian, lydian or harmonic");
      out.scale = Modes().at(b);
      // A third of 3 semitones marks the mode as minor, which holds for minor, dorian and
      // harmonic.
      out.minor = out.scale[2] == 3;
    } else if (command == "meter") {
      if (!(words >> a)) return fail("meter wants 4/4, 3/4 or 6/8");
      if (a == "4/4")
        out.eighthsPerBar = 8;
      else if (a == "3/4" || a == "6/8")
        out.eighthsPerBar = 6;
      else
        return fail("meter wants 4/4, 3/4 or 6/8");
    } else if (command == "instrument") {
      if (!(words >> a >> b) || !ParseInt(b, value) || value < 0 || value > 127)
        return fail("instrument wants a role and a program 0..127");
      out.instruments[a] = int(value);
    } else if (command == "motif") {
      if (!(words >> a)) return fail("motif wants a section name");
      // Creates the motif on first use; a further line with the same name continues it.
      std::vector<MotifNote>& motif = out.motifs[a];
      for (std::string word; words >> word;) {
        if (word == "|") continue;
        MotifNote note;
        if (!ParseMotifNote(word, note)) return fail("bad motif note '" + word + "'");
        motif.push_back(note);
      }
    } else if (command == "section") {
      if (!(words >> a)) return fail("section wants a name");
      // The section is looked up anew for each line, so no pointer outlives a growing vector. A
      // repeated name adds bars to the existing section.
      Section* section = const_cast<Section*>(out.FindSection(a));
      if (!section) {
        out.sections.push_back(Section{a, {}});
        section = &out.sections.back();
      }
      for (std::string word; words >> word;) {
        // Bar lines are only for the reader: each other word is one bar, and commas divide it into
        // chords, so "C,G Am" is two bars, the first with two chords.
        if (word == "|") continue;
        std::vector<Chord> bar;
        std::istringstream parts(word);
        for (std::string part; std::getline(parts, part, ',');) {
          Chord chord;
          if (!ParseChord(part, chord)) return fail("bad chord '" + part + "'");
          bar.push_back(chord);
        }
        if (bar.empty()) return fail("empty bar");
        section->bars.push_back(bar);
      }
    } else if (command == "form") {
      for (std::string word; words >> word;) out.form.push_back(word);
    } else {
      return fail("unknown command '" + command + "'");
    }
  }
  // These three have no usable default; an empty value means that the command never gave one.
  if (out.style.empty() || out.scale.empty() || out.form.empty()) {
    error = "a score needs style, key and form";
    return false;
  }
  // Ensures that each name in the form leads to a section with at least one bar, so users of the
  // score need not handle an empty one.
  for (const std::string& name : out.form) {
    const Section* section = out.FindSection(name);
    if (!section || section->bars.empty()) {
      error = "the form names section '" + name + "', which has no bars";
      return false;
    }
  }
  return true;
}
