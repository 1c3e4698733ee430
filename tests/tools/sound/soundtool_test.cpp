// The sound tool as the data build runs it: recipes and scores it must render, and ones it must
// refuse with a failing exit status instead of writing a broken sound.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/program_folder.h"

// Runs the soundtool program as a child process and judges it by its exit status and by the files
// it leaves. The two parameterised suites work alike: a case's text is written to the program
// folder, RunTool converts it, and the output is read back. A case's name is both the stem of its
// files and the name of its test, so it must be unique in its suite and hold only letters, digits
// and underscores. Two plain tests then check the tempo bytes in a MIDI file and the limits on a
// song's length.
extern char** environ;

namespace {

// The arguments go to the tool directly, not through a shell, so they need no quoting. True means
// the tool ran and exited with 0; a failed start, a death by signal and a failing exit status all
// come back as false.
bool RunTool(const std::vector<std::string>& arguments) {
  std::vector<std::string> all = {std::string(VARARU_TOOLS_DIR) + "/soundtool"};
  all.insert(all.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of all, so the list must be complete before this loop:
  // growing it later could move the strings and leave argv dangling.
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawn returns an error number instead of setting errno, and does not search PATH. When
  // it fails there is no child to wait for.
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  // The order matters: status is filled only once waitpid has returned this child, and WEXITSTATUS
  // has a meaning only after WIFEXITED.
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct RecipeCase {
  const char* name;
  const char* text;
  bool renders;
  size_t frames;  // mono 44,100 Hz frames when it renders
};

// GoogleTest finds this by argument-dependent lookup and so prints a failing case by name instead
// of as raw bytes.
void PrintTo(const RecipeCase& c, std::ostream* out) {
  *out << c.name;
}

class RecipeTest : public testing::TestWithParam<RecipeCase> {};

TEST_P(RecipeTest, RendersOrRefuses) {
  const RecipeCase& c = GetParam();
  const std::string recipe = testsupport::WriteProgramFile(std::string(c.name) + ".sfx", c.text);
  const std::string wave = testsupport::ProgramFolder() + c.name + ".wav";
  EXPECT_EQ(RunTool({"effect", recipe, wave}), c.renders);
  const std::string bytes = testsupport::ReadFile(wave);
  if (!c.renders) {
    EXPECT_TRUE(bytes.empty()) << "a refused recipe left a file";
    return;
  }
  // This must stop the test on a short file, since the unsigned subtraction below would wrap
  // around.
  ASSERT_GE(bytes.size(), 44u);
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  // After the 44-byte header each mono frame takes two bytes: 0.5 s is 22,050 frames, or 44,100
  // bytes.
  EXPECT_EQ(bytes.size() - 44, c.frames * 2);
}

INSTANTIATE_TEST_SUITE_P(
    Recipes, RecipeTest,
    testing::Values(
        RecipeCase{"length_from_layers", "layer marimba note=C5 at=0.1 length=0.4\n", true, 22050},
        RecipeCase{"explicit_length", "length 0.25\nlayer wood note=900 length=0.06\n", true,
                   11025},
        RecipeCase{"sharp_note_and_comment",
                   "# a comment\nlayer tone note=F#4 to=C#5 length=0.1 # chirp\n", true, 4410},
        RecipeCase{"every_kind",
                   "layer tone wave=saw from=200 length=0.1\nlayer noise cutoff=900 highpass=100 "
                   "length=0.1\nlayer bell note=A5 length=0.1\nlayer thud note=60 length=0.1\n",
                   true, 4410},
        RecipeCase{"quieter_peak", "peak -18\nlayer bell note=E6 length=0.2\n", true, 8820},
        RecipeCase{"peak_above_the_effects", "peak -1\nlayer bell note=E6\n", false, 0},
        RecipeCase{"no_layer", "length 0.5\n", false, 0},
        RecipeCase{"unknown_kind", "layer trumpet note=C4\n", false, 0},
        RecipeCase{"bad_note", "layer marimba note=H4\n", false, 0},
        RecipeCase{"unknown_key", "layer marimba note=C4 volume=3\n", false, 0},
        RecipeCase{"negative_length", "layer marimba note=C4 length=-1\n", false, 0},
        RecipeCase{"too_long", "length 60\nlayer wood\n", false, 0},
        RecipeCase{"unknown_wave", "layer tone wave=pulse\n", false, 0}),
    [](const testing::TestParamInfo<RecipeCase>& info) { return std::string(info.param.name); });

// A minimal score that lasts 8 bars of 4 beats at 60 bpm (32 s) in the given style.
std::string Score(const std::string& style, const std::string& extra) {
  // The extra lines come after the default tempo, so a case can give a second "tempo" line. They
  // must end in a newline, or "form A" would run on from them.
  return "style " + style + "\ntempo 60\nkey G major\nsection A G C/G D7 G | Em Am7 D7sus G\n" +
         extra + "form A\n";
}

struct ScoreCase {
  const char* name;
  std::string text;
  bool composes;
};

void PrintTo(const ScoreCase& c, std::ostream* out) {
  *out << c.name;
}

class ScoreTest : public testing::TestWithParam<ScoreCase> {};

// A composed file is checked only for the MThd mark that opens a standard MIDI file, a refused
// score only for its exit status.
TEST_P(ScoreTest, ComposesOrRefuses) {
  const ScoreCase& c = GetParam();
  const std::string score = testsupport::WriteProgramFile(std::string(c.name) + ".score", c.text);
  const std::string midi = testsupport::ProgramFolder() + c.name + ".mid";
  EXPECT_EQ(RunTool({"midi", score, midi}), c.composes);
  if (c.composes) {
    EXPECT_EQ(testsupport::ReadFile(midi).substr(0, 4), "MThd");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scores, ScoreTest,
    testing::Values(
        ScoreCase{"piano", Score("piano", "motif A 1:2 3:2 5:4 | 4:2 2:2 1:4\n"), true},
        ScoreCase{"floating", Score("floating", ""), true},
        ScoreCase{"jazz", Score("jazz", ""), true},
        ScoreCase{"ocean", Score("ocean", "meter 6/8\n"), true},
        ScoreCase{"groove", Score("groove", ""), true},
        ScoreCase{"quartet", Score("quartet", "meter 3/4\n"), true},
        ScoreCase{"storm", Score("storm", ""), true},
        ScoreCase{"electro", Score("electro", "motif A r:16\n"), true},
        ScoreCase{"theme", Score("theme", ""), true},
        ScoreCase{"ninth_chords_in_a_narrow_range",
                  "style floating\nkey A dorian\nsection A D9 Am9 Gmaj9 Cmadd9\nform A\n", true},
        ScoreCase{"unknown_style", Score("polka", ""), false},
        ScoreCase{"jazz_in_three", Score("jazz", "meter 3/4\n"), false},
        ScoreCase{"unknown_chord", "style piano\nkey C major\nsection A C H7\nform A\n", false},
        ScoreCase{"form_names_a_missing_section",
                  "style piano\nkey C major\nsection A C G\nform A B\n", false},
        ScoreCase{"bad_motif_note", Score("piano", "motif A 1:0\n"), false},
        ScoreCase{"no_key", "style piano\nsection A C G\nform A\n", false},
        ScoreCase{"tempo_out_of_range", Score("piano", "tempo 0\n"), false}),
    [](const testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

// The tempo reaches the MIDI file as microseconds per quarter note: 138 bpm is 434,783.
TEST(SoundToolMidi, StoresTheTempo) {
  const std::string score = testsupport::WriteProgramFile(
      "tempo.score", "style piano\ntempo 138\nkey F major\nsection A F C7\nform A\n");
  const std::string midi = testsupport::ProgramFolder() + "tempo.mid";
  ASSERT_TRUE(RunTool({"midi", score, midi}));
  // FF 51 03 opens a tempo event with three data bytes, highest first: 0x06A25F is 434,783.
  EXPECT_NE(testsupport::ReadFile(midi).find("\xFF\x51\x03\x06\xA2\x5F"), std::string::npos);
}

// Songs outside 30 to 90 s are refused before anything is rendered.
TEST(SoundToolSong, RefusesSongsOfTheWrongLength) {
  struct Case {
    const char* tempo;
    const char* form;
  };
  // The section has 8 bars of 4 beats: 32 beats at 120 bpm last 16 s, and three rounds (96 beats)
  // at 40 bpm last 144 s, one on each side of the limits.
  for (const Case& c : {Case{"120", "A"}, Case{"40", "A A A"}}) {  // 16 s, 144 s
    SCOPED_TRACE(c.form);
    const std::string score = testsupport::WriteProgramFile(
        "length.score", std::string("style piano\ntempo ") + c.tempo +
                            "\nkey C major\nsection A C G Am F | C G F C\nform " + c.form + "\n");
    const std::string out = testsupport::ProgramFolder() + "length.wav";
    EXPECT_FALSE(RunTool({"song", score, out, "--work", testsupport::ProgramFolder()}));
    EXPECT_TRUE(testsupport::ReadFile(out).empty());
  }
}

}  // namespace
