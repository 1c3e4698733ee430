#include <gtest/gtest.h>

#include <set>
#include <string>

#include "games/puzzleshell/puzzleshell.h"
#include "gexlib/platform/VSoundManager.h"
#include "shell/gettingstarted.h"
#include "shell/logindialog.h"
#include "shell/mienwrightdialog.h"
#include "shell/mienwrightresource.h"
#include "shell/player.h"
#include "shell/room.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/program_folder.h"

namespace {

// The built help document has the contents at topic 1 and a page for every game of the product's
// table, each under the anchor the Rules command opens.
TEST(HelpDocumentTest, HasATopicForTheContentsAndEveryGame) {
  std::string document = testsupport::ReadFile(std::string(VARARU_GAME_DIR) + "/vararu.html");
  ASSERT_FALSE(document.empty());
  EXPECT_NE(document.find("id=\"topic-1\""), std::string::npos);
  shelltest::TestApplication app;
  PuzzleShell product;
  ASSERT_EQ(product.GetNumberOfGames(), 16);
  for (int32_t game = 0; game < product.GetNumberOfGames(); ++game) {
    std::string anchor = "id=\"topic-" + std::to_string(product.GetGameRoomNumber(game)) + "\"";
    EXPECT_NE(document.find(anchor), std::string::npos) << anchor;
  }
  for (const char* topic : {"signing-in", "players-and-faces", "settings", "statistics",
                            "high-scores", "saved-games", "menus-and-keys"}) {
    EXPECT_NE(document.find(std::string("id=\"") + topic + "\""), std::string::npos) << topic;
  }
  EXPECT_EQ(document.rfind("</html>"), document.size() - 8);
  // The games' topics follow the main screen: the word games, the mahjong games, the arcade and
  // puzzle games, Solitaire Arcade.
  std::size_t last = 0;
  for (int32_t number : {3305000, 3302000, 3307000, 3304000, 3005000, 3005003, 3005002, 3604000,
                         3605000, 3601000, 3602000, 3602001, 3014000, 3607000, 3603000, 3606000}) {
    const std::size_t at = document.find("<section id=\"topic-" + std::to_string(number) + "\"");
    ASSERT_NE(at, std::string::npos) << number;
    EXPECT_GT(at, last) << number;
    last = at;
  }
  // Every general topic says what the shell does today.
  EXPECT_EQ(document.find("come with the first playable games"), std::string::npos);
}

}  // namespace

namespace {

// The product's shell with the help it is asked to open written down.
class HelpRecordingShell : public PuzzleShell {
 public:
  void ShowHelpTopic(int32_t topic) override { topics.insert(topic); }
  void Cycle() { RunGameCycle(); }
  std::set<int32_t> topics;
};

// The anchors the document defines and the ones its own links point at.
std::set<std::string> Between(const std::string& document, const std::string& before) {
  std::set<std::string> found;
  for (std::size_t at = document.find(before); at != std::string::npos;
       at = document.find(before, at + 1)) {
    const std::size_t start = at + before.size();
    found.insert(document.substr(start, document.find('"', start) - start));
  }
  return found;
}

// Every way the program opens the help (the Help menus of the main screen and of every game, the
// getting-started dialog's Rules, the face editor's and the sign-in's Help buttons) leads to an
// anchor the document has, and so does every link inside the document.
TEST(HelpDocumentTest, EveryLinkTheProgramOpensIsInTheDocument) {
  const std::string document = testsupport::ReadFile(std::string(VARARU_GAME_DIR) + "/vararu.html");
  const std::set<std::string> anchors = Between(document, "id=\"");
  for (const std::string& link : Between(document, "href=\"#"))
    EXPECT_TRUE(anchors.count(link)) << "the document links to #" << link;

  shelltest::TestApplication app;
  app.ini.values["SkipMovie"] = "1";
  HelpRecordingShell product;
  testing::internal::CaptureStderr();
  product.Init();
  product.players[0]->Reset(0, SEAT_HUMAN_STOCK_FACE);
  product.ChangeRoom(SHELL_MAIN_SCREEN_ROOM);
  room->OnMenuCommand(CMD_PRODUCTHELP, MENU_HELP_SCREEN);
  // Planes belong to the shell's list, which deletes them once disposed.
  auto* login = new LoginDialog(false, true, -1, -1, false);
  login->OnButton(LoginDialog::BUTTON_HELP);
  login->Dispose();
  auto* editor = new MienwrightDialog(new ResourcePartLists(new MWResourceManager()), nullptr);
  editor->OnButton(MienwrightDialog::BUTTON_HELP);
  editor->Dispose();
  for (int32_t game = 0; game < product.GetNumberOfGames(); ++game) {
    product.ChangeRoom(game);
    room->OnMenuCommand(CMD_GAMERULESANDHELP, MENU_HELP_GAME);
    // A room whose table comes in first greets once it stands.
    for (int32_t cycle = 0; cycle < 400 && !gGettingStartedDialog; ++cycle) product.Cycle();
    ASSERT_NE(gGettingStartedDialog, nullptr) << "game " << game;
    gGettingStartedDialog->OnButton(5);
  }
  product.ChangeRoom(SHELL_MAIN_SCREEN_ROOM);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(product.topics.size(), size_t(product.GetNumberOfGames()) + 2);
  for (int32_t topic : product.topics)
    EXPECT_TRUE(anchors.count("topic-" + std::to_string(topic))) << "the program opens " << topic;
  for (int32_t seat = 0; seat < product.numSeats; ++seat) {
    delete product.players[seat];
    product.players[seat] = nullptr;
  }
  delete app.poSoundManager;
  app.poSoundManager = nullptr;
}

}  // namespace
