/*
 * Feeds small hand-drawn maps to mjtool's build command and checks its verdict. Build writes the
 * map into the program folder, runs the tool and returns its exit code with its complaints; the
 * parameterized test then expects either a finished layout file or a given phrase among the
 * messages.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "tests/support/program_folder.h"

namespace {

const std::string kMjtool = std::string(VARARU_TOOLS_DIR) + "/mjtool";

// Runs the tool on a map, with its messages; the exit code and what it wrote to stderr.
int Build(const std::string& map, std::string& messages) {
  const std::string folder = testsupport::ProgramFolder();
  testsupport::WriteProgramFile("map.txt", map);
  // The order of the redirections matters: stderr is first pointed at the pipe, then stdout is
  // discarded. Reversed, both would be discarded and no message would arrive.
  const std::string command =
      kMjtool + " build " + folder + "map.txt " + folder + "out.mjl 2>&1 >/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  messages.clear();
  char buffer[256];
  while (pipe && std::fgets(buffer, sizeof buffer, pipe.get())) messages += buffer;
  // Releasing the pointer first leaves the closing to this call, which yields the status; the
  // deleter would otherwise close the pipe a second time.
  const int status = pclose(pipe.release());
  return WEXITSTATUS(status);
}

// A map should break one rule at a time. ALoneStack has four tiles, a valid multiple of four, but
// with one on top of another a single tile is free at a time, so no pair can be taken. "Sixteen
// letters!" is 16 characters, one over the limit.
struct MapCase {
  const char* name;
  const char* map;
  const char* message;  // in the tool's complaint; empty for a sound map
};

// The data build's layout check, on small maps: what it refuses and why.
const MapCase kMaps[] = {
    {"FourInARow", "name Row\nlayer 1\n┌┐┌┐┌┐┌┐\n└┘└┘└┘└┘\n", ""},
    {"HalfOffsetsAndTwoLayers",
     "name Steps\nlayer 1\n┌┐┌┐┌┐┌┐┌┐┌┐\n└┘└┘└┘└┘└┘└┘\n┌┐┌┐┌┐┌┐┌┐┌┐\n└┘└┘└┘└┘└┘└┘\nlayer 2\n."
     "\n.┌┐┌┐┌┐┌┐\n.└┘└┘└┘└┘\n",
     ""},
    {"ABrokenBox", "name Broken\nlayer 1\n┌┐┌┐┌┐┌┐\n└┘└┘└┘└.\n", "not the corner of a whole tile"},
    {"SixTiles", "name Six\nlayer 1\n┌┐┌┐┌┐┌┐┌┐┌┐\n└┘└┘└┘└┘└┘└┘\n", "a multiple of four"},
    {"AFloatingTile", "name Float\nlayer 1\n┌┐┌┐┌┐\n└┘└┘└┘\nlayer 2\n......┌┐\n......└┘\n",
     "does not rest on tiles below"},
    {"AnOverhangingTile", "name Overhang\nlayer 1\n┌┐┌┐┌┐\n└┘└┘└┘\nlayer 2\n.....┌┐\n.....└┘\n",
     "does not rest on tiles below"},
    {"ALoneStack",
     "name Stack\nlayer 1\n┌┐\n└┘\nlayer 2\n┌┐\n└┘\nlayer 3\n┌┐\n└┘\nlayer 4\n┌┐\n└┘\n",
     "no removal of free pairs empties it"},
    {"LayersOutOfOrder", "name Skip\nlayer 2\n┌┐┌┐┌┐┌┐\n└┘└┘└┘└┘\n", "layers are numbered"},
    {"ALongName", "name Sixteen letters!\nlayer 1\n┌┐┌┐┌┐┌┐\n└┘└┘└┘└┘\n", "1 to 15 characters"},
    {"NoName", "layer 1\n┌┐┌┐┌┐┌┐\n└┘└┘└┘└┘\n", "no name line"},
};

class MjtoolBuildTest : public testing::TestWithParam<MapCase> {};

TEST_P(MjtoolBuildTest, ChecksTheMap) {
  if (std::system(("test -x '" + kMjtool + "'").c_str()) != 0)
    GTEST_SKIP() << "mjtool is not built";
  std::string messages;
  const int status = Build(GetParam().map, messages);
  const std::string expected = GetParam().message;
  if (expected.empty()) {
    EXPECT_EQ(status, 0) << messages;
    // The file size does not depend on the map: 4 tiles in one sound case and 16 in the other both
    // give 1046 bytes.
    EXPECT_EQ(testsupport::ReadFile(testsupport::ProgramFolder() + "out.mjl").size(), 1046u);
  } else {
    // Exactly 1 is expected, so a shell failure such as 127 does not pass for a refusal.
    EXPECT_EQ(status, 1);
    EXPECT_NE(messages.find(expected), std::string::npos) << messages;
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, MjtoolBuildTest, testing::ValuesIn(kMaps),
                         [](const testing::TestParamInfo<MapCase>& info) {
                           // The name becomes part of the test's name, so GoogleTest needs it
                           // unique and made of letters, digits or underscores.
                           return std::string(info.param.name);
                         });

}  // namespace
