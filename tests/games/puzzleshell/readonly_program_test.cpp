// The program started for real (start-up, archives, settings, the SDL layer on its dummy drivers)
// from a read-only copy of the built program folder: a new player signs in and saves a face, and
// everything written lands in the user's folder while the program folder stays exactly as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/sdl/sdl_window.h"
#include "shell/logindialog.h"
#include "shell/mienwrightdialog.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/shell.h"
#include "shell/shelldialogs.h"
#include "tests/games/puzzleshell/program_run.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;

// Every file and folder below `folder`, with its size and modification time.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    struct stat info;
    if (::lstat(entry.path().c_str(), &info) != 0) continue;
    files[fs::relative(entry.path(), folder).string()] = std::to_string(info.st_size) + "@" +
                                                         std::to_string(info.st_mtim.tv_sec) + "." +
                                                         std::to_string(info.st_mtim.tv_nsec);
  }
  return files;
}

// The steps of a new player: type a name, sign in, open the face editor and save the face.
struct NewPlayerSteps {
  bool reachedSignIn = false;
  bool signedIn = false;
  bool savedFace = false;

  void operator()() {
    using namespace programtest;
    ShellDialogs* dialogs = static_cast<ShellDialogs*>(sharedDialogs);
    reachedSignIn = RunFramesUntil([&] {
      return dialogs->GetLogin() && dialogs->GetLogin()->GetNewPlayerDialog() != nullptr;
    });
    if (!reachedSignIn) return;
    Type("Ana");
    PressKey(kVkReturn);
    RunFramesUntil([&] { return dialogs->GetLogin()->GetNewPlayerDialog() == nullptr; });
    PressKey(kVkReturn);
    signedIn =
        RunFramesUntil([&] { return !dialogs->IsLoginOpen() && shell->GetSignedInPlayer(); });
    if (!signedIn) return;
    room->ShowFaceEditor("");
    auto* editor = dynamic_cast<MienwrightDialog*>(shell->GetModalPlane());
    if (editor) editor->OnButton(MienwrightDialog::BUTTON_SAVE);
    savedFace = editor && !editor->GetFaceName().empty();
  }
};

class ReadOnlyProgramTest : public testing::Test {
 protected:
  void SetUp() override {
    program = testsupport::ProgramFolder() + "installed/";
    dataHome = testsupport::ProgramFolder() + "data-home";
    programtest::CopyBuiltProgram(program);
    testsupport::WriteProgramFile("installed/Vararu.ini",
                                  "[Settings]\r\nFullScreen=0\r\nSkipMovie=1\r\n");
    fs::remove_all(program + "Faces");
    fs::create_directory(program + "Faces");
    for (const auto& entry : fs::recursive_directory_iterator(program))
      fs::permissions(entry.path(),
                      fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                      fs::perm_options::remove);
    fs::permissions(program, fs::perms::owner_write, fs::perm_options::remove);
    ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    SetUserFolder("");
    SetMessageBoxResponder([this](const char* text, const char* caption, uint32_t) {
      boxes.push_back(std::string(caption) + ": " + text);
      return int(kIdOk);
    });
  }
  void TearDown() override {
    SetMessageBoxResponder(nullptr);
    ::unsetenv("XDG_DATA_HOME");
    SetProgramFolder(testsupport::ProgramFolder());
    SetUserFolder(testsupport::ProgramFolder());
    if (::chdir(testsupport::ProgramFolder().c_str()) != 0) ADD_FAILURE() << "chdir back";
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(program, ignored))
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::permissions(program, fs::perms::owner_all, fs::perm_options::add, ignored);
  }

  std::string program;
  std::string dataHome;
  std::vector<std::string> boxes;
};

TEST_F(ReadOnlyProgramTest, ANewPlayerAndTheirFaceLandInTheUsersFolder) {
  const std::map<std::string, std::string> before = Snapshot(program);
  NewPlayerSteps steps;
  EXPECT_TRUE(programtest::RunProgram(program, std::ref(steps)));
  EXPECT_TRUE(steps.reachedSignIn);
  EXPECT_TRUE(steps.signedIn);
  EXPECT_TRUE(steps.savedFace);
  // The one message is the face editor's word that the face was saved.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].rfind("Face Maker: ", 0), 0u) << boxes[0];
  EXPECT_EQ(Snapshot(program), before) << "the program folder was written";
  const std::string user = dataHome + "/vararu/";
  EXPECT_TRUE(fs::is_regular_file(user + "user0.log"));
  EXPECT_TRUE(fs::is_regular_file(user + "Faces/0000000.fac"));
  const std::string settings = testsupport::ReadFile(user + "Vararu.ini");
  EXPECT_NE(settings.find("LastLogin=Ana"), std::string::npos) << settings;
  EXPECT_NE(settings.find("SkipMovie=1"), std::string::npos) << settings;
}

// The window carries the product's icon from the data build, with its rounded corners clear.
TEST_F(ReadOnlyProgramTest, TheWindowWearsTheProductsIcon) {
  int32_t width = 0, height = 0;
  std::vector<uint8_t> icon;
  EXPECT_TRUE(programtest::RunProgram(program, [&] {
    width = Window::Main()->GetIconWidth();
    height = Window::Main()->GetIconHeight();
    icon = Window::Main()->GetIcon();
  }));
  EXPECT_EQ(width, 64);
  EXPECT_EQ(height, 64);
  ASSERT_EQ(icon.size(), size_t(width) * size_t(height) * 4);
  auto alpha = [&](int x, int y) { return icon[(size_t(y) * size_t(width) + size_t(x)) * 4 + 3]; };
  EXPECT_EQ(alpha(0, 0), 0) << "a corner";
  EXPECT_EQ(alpha(width / 2, height - 8), 255) << "the tile";
}

}  // namespace
