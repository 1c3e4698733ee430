// The voice tool's fixture set: every mouth track adds up to its sound's length, as sox measures
// it, and every (voice, situation) counts its lines.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "tests/support/program_folder.h"

namespace {

// Runs the voice tool through the shell and checks the files it writes. The first test has it make
// the fixture set, then walks the numbers built from voice, situation and line, adding up each
// mouth track and comparing the sum with what SoxSeconds measures. The second feeds it small text
// tables and checks which it accepts. Both skip when the tool cannot be executed.
std::string Tool() {
  return std::string(VARARU_TOOLS_DIR) + "/voicelines";
}

// The sound's length in seconds as sox reads it; -1 when it cannot.
double SoxSeconds(const std::string& path) {
  FILE* pipe = popen(("soxi -D '" + path + "' 2> /dev/null").c_str(), "r");
  if (!pipe) return -1;
  double seconds = -1;
  // Without soxi or a readable sound the pipe holds no number; the -1 then fails the caller's
  // check for more than 0.5 s.
  if (std::fscanf(pipe, "%lf", &seconds) != 1) seconds = -1;
  pclose(pipe);
  return seconds;
}

TEST(VoiceToolTest, EveryMouthTrackLastsAsLongAsItsSound) {
  if (std::system(("test -x '" + Tool() + "' && command -v soxi > /dev/null").c_str()) != 0)
    GTEST_SKIP() << "the voice tool or sox is not there";
  const std::string folder = testsupport::ProgramFolder() + "voices";
  ASSERT_EQ(std::system(
                ("mkdir -p '" + folder + "' && '" + Tool() + "' fixture '" + folder + "'").c_str()),
            0);
  std::map<int32_t, int32_t> lines;  // base -> lines found
  int32_t tracks = 0;
  for (int32_t voice : {19, 33, 38}) {
    for (int32_t situation : {1074, 1079, 6000}) {
      for (int32_t line = 0; line < 99; ++line) {
        int32_t id = voice * 1000000 + situation * 100 + line;
        std::string stem = folder + "/" + std::to_string(id);
        std::string track = testsupport::ReadFile(stem + ".CDS");
        // Lines are numbered from 0 without gaps, so the first missing track ends the situation.
        if (track.empty()) break;
        ++tracks;
        ++lines[voice * 1000000 + situation * 100];
        ASSERT_EQ(track.size() % 2, 0u) << id;
        ASSERT_LE(track.size(), 1024u) << id;
        int32_t ticks = 0;
        for (size_t i = 0; i < track.size(); i += 2) {
          EXPECT_LE(uint8_t(track[i]), 14) << "a mouth shape of " << id;
          // A track is pairs of bytes, shape then ticks. The cast keeps values above 127 from
          // turning negative where char is signed.
          ticks += uint8_t(track[i + 1]);
        }
        for (const char* kind : {".WAV", ".WAZ"}) {
          double seconds = SoxSeconds(stem + kind);
          ASSERT_GT(seconds, 0.5) << id << kind;
          // A tick is a sixtieth of a second: a sound of 1.5 s needs 89 to 91 ticks.
          EXPECT_LE(std::abs(ticks - seconds * 60), 1.0) << id << kind;
        }
      }
    }
  }
  // Without this total, a set with no tracks would pass, as the loops would check nothing.
  EXPECT_EQ(tracks, 6);
  for (const auto& [base, count] : lines) {
    std::string clc = testsupport::ReadFile(folder + "/" + std::to_string(base) + ".CLC");
    ASSERT_EQ(clc.size(), 4u) << base;
    // The count is stored low byte first.
    EXPECT_EQ(uint8_t(clc[0]) | uint8_t(clc[1]) << 8, count) << base;
  }
}

TEST(VoiceToolTest, TrackTablesRefuseWhatNoTrackCanHold) {
  if (std::system(("test -x '" + Tool() + "'").c_str()) != 0)
    GTEST_SKIP() << "the voice tool is not there";
  const std::string folder = testsupport::ProgramFolder() + "tracks";
  const struct {
    const char* table;
    bool ok;
  } cases[] = {{"2204000 15 2 16 4\n", true},
               {"2204000 15 2 16\n", false},
               {"2204000 300 2\n", false},
               {"0 1 2\n", false},
               {"# a comment\n\n2204001 0 1\n", true}};
  for (const auto& c : cases) {
    std::string table = testsupport::WriteProgramFile("tracks/table.txt", c.table);
    int status = std::system(
        ("'" + Tool() + "' tracks '" + table + "' '" + folder + "' 2> /dev/null").c_str());
    EXPECT_EQ(status == 0, c.ok) << c.table;
  }
  // The refused tables name 2204000 too, so this also shows that they left the first table's track
  // alone.
  EXPECT_EQ(testsupport::ReadFile(folder + "/2204000.CDS"), std::string("\x0f\x02\x10\x04", 4));
}

}  // namespace
