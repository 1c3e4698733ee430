// The data build's sound tool: short effects from recipes, songs from scores.
//   soundtool effect <recipe> <out.wav>
//   soundtool song <score> <out.mp3|out.wav> [--soundfont <sf2>] [--work <folder>]
//   soundtool midi <score> <out.mid>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/sound/arranger.h"
#include "tools/sound/effects.h"
#include "tools/sound/midi_file.h"
#include "tools/sound/render.h"
#include "tools/sound/score.h"
#include "tools/sound/wave_file.h"

namespace {

// Answers false only when the file cannot be opened; an empty file gives an empty text, which the
// parsers then reject. The stream buffer iterators copy whitespace and line ends too, which
// formatted reading would skip.
bool ReadText(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

std::string BaseName(const std::string& path) {
  // The folder is cut off first so that a dot in its name is not taken for an extension:
  // "a.b/song" gives "song", and "out/theme.v2.mp3" gives "theme.v2".
  const size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// Returns the exit code 1 so that callers can report and leave in one statement; Usage gives 2 for
// a wrong command line.
int Fail(const std::string& where, const std::string& error) {
  std::fprintf(stderr, "soundtool: %s: %s\n", where.c_str(), error.c_str());
  return 1;
}

int Usage() {
  std::fprintf(
      stderr,
      "usage: soundtool effect <recipe> <out.wav>\n"
      "       soundtool song <score> <out.mp3|out.wav> [--soundfont <sf2>] [--work <dir>]\n"
      "       soundtool midi <score> <out.mid>\n");
  return 2;
}

bool LoadScore(const std::string& path, Score& score, Arrangement& arrangement,
               std::string& error) {
  std::string text;
  if (!ReadText(path, text)) {
    error = "cannot read the score";
    return false;
  }
  // Arrange runs only on a score that parsed, and the error comes from whichever step failed.
  return ParseScore(text, score, error) && Arrange(score, arrangement, error);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return Usage();
  const std::string command = argv[1], input = argv[2], output = argv[3];
  std::string error;
  if (command == "effect") {
    std::string text;
    if (!ReadText(input, text)) return Fail(input, "cannot read the recipe");
    SampleBuffer sound;
    // The file is written only after the recipe has rendered, so a faulty recipe does not touch
    // the output.
    if (!effects::RenderRecipe(text, sound, error) || !WriteWaveFile(output, sound, error))
      return Fail(input, error);
    return 0;
  }
  Score score;
  Arrangement arrangement;
  if (command == "midi") {
    if (!LoadScore(input, score, arrangement, error)) return Fail(input, error);
    // This is the plain arrangement, without the lead-in and lead-out that RenderSong adds before
    // synthesis.
    const std::string midi = WriteMidi(arrangement);
    std::ofstream file(output, std::ios::binary | std::ios::trunc);
    if (!file.write(midi.data(), std::streamsize(midi.size()))) return Fail(output, "cannot write");
    return 0;
  }
  if (command != "song") return Usage();
  RenderOptions options;
  for (int i = 4; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--soundfont")
      options.soundFont = argv[i + 1];
    else if (flag == "--work")
      options.workFolder = argv[i + 1];
    else
      return Usage();
  }
  if (!LoadScore(input, score, arrangement, error)) return Fail(input, error);
  // Beats are quarter notes, so 8 eighths make 4 beats and 6 make 3. The meter is known only after
  // the score has loaded.
  options.barBeats = score.eighthsPerBar / 2.0;
  // The output's base name also names the intermediate files in the work folder, so songs rendered
  // there at the same time need different names.
  if (!RenderSong(arrangement, BaseName(output), output, options, error)) return Fail(input, error);
  return 0;
}
