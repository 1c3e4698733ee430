// The settings dialog tests' fixture: the product's dialogs, pictures and English texts, player
// files in the program folder, a room with a page of options, and pointer and key events.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gexlib/gexbutton.h"
#include "gexlib/gexeditbox.h"
#include "gexlib/gexevent.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/window.h"
#include "shell/face.h"
#include "shell/facechoicedialog.h"
#include "shell/logindialog.h"
#include "shell/player.h"
#include "shell/settingsdialog.h"
#include "shell/shelldialogs.h"
#include "shell/util.h"
#include "tests/shell/room_fixture.h"

namespace settingstest {

using roomtest::FakeGame;
using roomtest::FakeGameRoom;
using roomtest::Log;

// The drop list's menu.
inline const MenuDefinition kListMenus[] = {{7000, {7001, 7002, 7003, -1}}, {-1, {-1}}};
inline const MenuItemDefinition kListItems[] = {{7001, "SID_GENERIC_YES", -1, 0},
                                                {7002, "SID_GENERIC_NO", -1, 0},
                                                {7003, "SID_GENERIC_OK", -1, 0},
                                                {-1, "SID_GENERIC_EMPTY", -1, 0}};

// A game room whose game page holds one control of every kind: a radio group, a check box, a drop
// list and the help box its roll-over fills, a button, a view and a spin box. It writes down what
// the dialog tells it and reads its options back on OK.
class OptionsRoom : public FakeGameRoom {
 public:
  enum Option : int32_t {
    RADIOS = 1,
    CHECK = 2,
    LIST = 3,
    HELP = 4,
    BUTTON = 5,
    VIEW = 6,
    SPIN = 7
  };

  void CreateSettingsControls(gexTab* gamePage, gexTab* /*playersPage*/, SettingsDialog* settings,
                              int32_t /*baseId*/) override {
    static const char* const kLabels[] = {"Slow", "Steady", "Fast"};
    dialog = settings;
    settings->AddOptionRadioGroup(RADIOS, "Speed", 20, 60, 200, 3, kLabels, -1);
    settings->SetOptionRadio(RADIOS, radio);
    settings->AddOptionCheckBox(CHECK, "Show hints", 20, 170);
    if (checked) settings->CheckOption(CHECK);
    settings->AddOptionDropList(LIST, 7000, 20, 200);
    settings->SelectOptionDropListItem(LIST, item);
    help = settings->AddOptionHelpBox(HELP, 270, 60, 230, 4, nullptr);
    gamePage->AddPageFeature(settings->AddButton(nullptr, OptionControlId(BUTTON, -1), 3300222, 20,
                                                 240, 2, "Reset", 72, 75, 74));
    gamePage->AddPageFeature(
        settings->AddView(nullptr, OptionControlId(VIEW, -1), 3300232, 270, 200, 2));
    gamePage->AddPageFeature(settings->AddSpinBox(
        nullptr, OptionControlId(SPIN, -1), 3300228, 20, 290, 2, 3300203, 66, 0, 3300204, 66, 12,
        "1", 31, 66, 60, 20, 2, 1, 1, 9, 1, TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE));
    heard.push_back("built");
  }
  void OnSettingsButton(SettingsDialog*, int32_t, int32_t id) override {
    heard.push_back("button " + std::to_string(id));
  }
  void OnSettingsCheckBox(SettingsDialog*, int32_t, int32_t id) override {
    heard.push_back("check " + std::to_string(id));
  }
  void ApplySettings(SettingsDialog* settings, int32_t) override {
    radio = settings->GetOptionRadio(RADIOS);
    checked = settings->IsOptionChecked(CHECK);
    item = settings->GetOptionDropListItem(LIST);
    heard.push_back("apply");
  }
  bool SettingsNeedNewGame(SettingsDialog*, int32_t) override { return needsNewGame; }
  void UpdateSettingsRollover(gexEvent* event, gexText*) override {
    static const SettingsRolloverRow kRows[] = {
        {RADIOS, 0, 'R', "slow help"}, {RADIOS, 2, 'R', "fast help"},  {CHECK, 0, 'C', "hint help"},
        {LIST, 0, 'D', "list help"},   {BUTTON, 0, 'B', "reset help"}, {VIEW, 0, 'V', "view help"},
        {SPIN, 0, 'S', "spin help"},
    };
    if (dialog) dialog->UpdateOptionRollover(help, event, kRows, 7, false);
  }
  void OnSettingsClosedForSeat(int32_t seat) override {
    heard.push_back("closed " + std::to_string(seat));
  }

  SettingsDialog* dialog = nullptr;
  gexText* help = nullptr;
  int32_t radio = 1;
  bool checked = false;
  int32_t item = 7002;
  bool needsNewGame = false;
  std::vector<std::string> heard;
};

class OptionsGame : public FakeGame {
 public:
  using FakeGame::FakeGame;
  Room* CreateRoom() override { return new OptionsRoom(); }
};

// The English shell texts of the data build's source, so that the dialogs show what players see.
inline std::vector<std::pair<std::string, std::string>> ShellTexts() {
  std::vector<std::pair<std::string, std::string>> texts;
  std::ifstream in(std::string(VARARU_SOURCE_DIR) + "/data/strings/3504000.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#' || line.rfind("//", 0) == 0) continue;
    const std::size_t blank = line.find(' ');
    if (blank == std::string::npos) continue;
    std::string text = line.substr(blank + 1);
    texts.emplace_back(line.substr(0, blank), text == "~" ? "" : text);
  }
  return texts;
}

// The fixture: a game room of game `Game` entered with the product's dialogs, pictures and texts;
// Ann signed in from user0.log, Bob and Cleo in user1.log and user2.log. Game 0 takes 1 to 4
// players, game 1 up to 6, game 2 is the options room.
class SettingsTest : public roomtest::RoomTest {
 protected:
  static constexpr int32_t kSeats = 6;
  SettingsTest() : RoomTest(3, kSeats) {}

  void SetUp() override {
    previous = sharedDialogs;
    sharedDialogs = &product;
    UseProductArchives();
    app.strings.Add(ShellTexts());
    SetFaceFolder("Faces");
    FaceChoiceDialog::extraStockFaces = false;
    std::error_code error;
    for (int32_t n = 0; n < MAX_PLAYER_FILES; ++n)
      std::filesystem::remove(ResolvePath(PlayerFileName(n)), error);
    WriteLastLogin("");
    shellUnderTest.games[1]->limits = {1, 1, 6, 1, 6, 0, 0};
    shellUnderTest.games[2] = std::make_unique<OptionsGame>(&log, 2);
    shellUnderTest.games[2]->menus = kListMenus;
    shellUnderTest.games[2]->items = kListItems;
    WritePlayer(0, "Ann", 3);
    WritePlayer(1, "Bob", 1);
    WritePlayer(2, "Cleo", 2);
    WritePlayer(3, "Dan", 4);
    ASSERT_TRUE(shellUnderTest.players[0]->Load("user0.log"));
  }
  void TearDown() override {
    product.CloseLogin();
    // The game rooms' picture stays on the main plane after its room; it goes with the archives.
    shellUnderTest.Cycle();
    shellUnderTest.SwitchRoom(-1);
    shellUnderTest.pMainPlane->SetBackground(0, 0);
    DropProductArchives();
    sharedDialogs = previous;
  }

  static void WritePlayer(int32_t number, const char* name, int32_t stockFace) {
    Player player;
    player.Reset(0, SEAT_HUMAN_STOCK_FACE);
    std::snprintf(player.GetGameSettings()->name, PLAYER_NAME_SIZE, "%s", name);
    player.GetGameSettings()->stockFace = stockFace;
    std::memset(player.GetGameSettings()->playersPerGame, 1, MAX_PLAYER_GAMES);
    player.SetFileName(PlayerFileName(number).c_str());
    ASSERT_TRUE(player.Save());
  }
  // The settings record of a player file as it stands on disk.
  static GameSettings Stored(int32_t number) {
    Player player;
    player.Reset(0, SEAT_EMPTY);
    EXPECT_TRUE(player.Load(PlayerFileName(number).c_str()));
    return *player.GetGameSettings();
  }
  // Seats a player of a file in the shell's seat.
  void SeatFromFile(int32_t seat, int32_t number) {
    ASSERT_TRUE(shellUnderTest.players[seat]->Load(PlayerFileName(number).c_str()));
    shellUnderTest.players[seat]->m_seat = seat;
  }

  // Enters the game's room and opens the settings dialog on a page through the Options menu.
  SettingsDialog* Open(int32_t game, int32_t page = SettingsDialog::TAB_PLAYERS) {
    if (!room || shellUnderTest.GetCurrentRoomNum() != game) Enter(game);
    room->OnMenuCommand(page == SettingsDialog::TAB_PLAYERS ? CMD_GAMEPLAYERS : CMD_GAMESETTINGS,
                        MENU_OPTIONS_GAME);
    return product.GetSettings();
  }

  // Pointer and keys, through the engine's event builders.
  static VWindow* Canvas() { return shell->pMainPlane->GetCanvas(); }
  static void MoveTo(gexPlane* plane, int32_t x, int32_t y) {
    PostMouseMoveEvent(plane->GetX() + x, plane->GetY() + y);
  }
  static void MoveOnto(gexFeature* feature) {
    MoveTo(feature->GetPlane(), feature->GetX() + feature->GetWidth() / 2,
           feature->GetY() + feature->GetHeight() / 2);
  }
  static void Click(gexFeature* feature) {
    ASSERT_NE(feature, nullptr);
    ASSERT_FALSE(feature->IsHidden());
    gexPlane* plane = feature->GetPlane();
    const int32_t x = plane->GetX() + feature->GetX() + feature->GetWidth() / 2;
    const int32_t y = plane->GetY() + feature->GetY() + feature->GetHeight() / 2;
    PostMouseMoveEvent(x, y);
    PostMouseButtonEvent(Canvas(), x, y, false, true);
    PostMouseButtonEvent(Canvas(), x, y, false, false);
    // The next click is a click of its own, never the second half of a double click.
    ResetEventBuilders();
  }
  static void Key(uint8_t key) { PostKeyEvent(Canvas(), key, false, false); }

  // Clicks the seat's Add or Replace and picks the named player in the sign-in.
  void SignInto(SettingsDialog* dialog, int32_t seat, const char* name) {
    Click(dialog->GetButton(SettingsDialog::FIRST_SEAT_CONTROL + seat));
    LoginDialog* login = product.GetLogin();
    ASSERT_NE(login, nullptr);
    const int32_t row = login->FindRow(name);
    ASSERT_GE(row, 0) << name;
    login->GetList()->SetSelectedIndex(row, true);
    Key(13);
    ASSERT_EQ(product.GetLogin(), nullptr);
  }
  std::vector<std::string> CopyNames(SettingsDialog* dialog) {
    std::vector<std::string> names;
    for (int32_t s = 0; s < dialog->GetNumCopies(); ++s) {
      Player* copy = dialog->GetCopy(s);
      names.push_back(copy->IsEmpty() ? "-" : copy->GetGameSettings()->name);
    }
    return names;
  }

  ShellDialogs product;
  SharedDialogs* previous = nullptr;
};

}  // namespace settingstest
