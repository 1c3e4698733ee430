// The statistics dialog over three player files and games with a small statistics page, with the
// shell's real dialog slot in place of the recorded one.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "gexlib/gexbutton.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexmenu.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/framebuffer.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/window.h"
#include "shell/player.h"
#include "shell/shelldialogs.h"
#include "shell/statisticsdialog.h"
#include "shell/util.h"
#include "tests/shell/room_fixture.h"
#include "tests/support/program_folder.h"

namespace {

using roomtest::Log;
using roomtest::RoomTest;

// A game whose block holds two counts, played and won, and whose page shows them in rows 0 and 1.
class CountingGame : public roomtest::FakeGame {
 public:
  // The constructor takes the name by index modulo 3, which keeps the lookup inside the table;
  // games 0 to 2 each get their own name.
  CountingGame(Log* log, int32_t index) : FakeGame(log, index), checks(log), game(index) {
    static const char* const kNames[3] = {"SID_TEST_GAME_0", "SID_TEST_GAME_1", "SID_TEST_GAME_2"};
    entry.key = kNames[index % 3];
  }

  // Two four-byte counts, played at offset 0 and won at offset 4. SetCounts and CountsOf in the
  // fixture copy the same layout, so a change here has to be made there too.
  int32_t GetGameDataSize() override { return 8; }
  bool ClearStatistics(uint8_t* block) override {
    std::memset(block, 0, 8);
    return true;
  }
  bool FillStatisticsPage(StatisticsDialog* dialog, Player* player) override {
    // A player without a block for this game gets a page of zeros, because the counts are cleared
    // before the optional copy.
    const uint8_t* block = player->GetGameData(game);
    int32_t counts[2] = {};
    if (block) std::memcpy(counts, block, sizeof counts);
    // Row r gets its label under id 2r + 1 and its value under 2r + 2. Row 0 therefore shows the
    // played count as text 2 and row 1 the won count as text 4, the ids that ClearStatisticsPage
    // and Page use.
    dialog->AddNumberLine(0, "Played", counts[0]);
    dialog->AddNumberLine(1, "Won", counts[1]);
    // A page's own controls report while they are set up: those reports must not come back.
    dialog->OnCheckBox(9);
    return true;
  }
  // Changes the two value texts only. The player's block is left alone, so the page can show zeros
  // while the file still holds the old figures until OK.
  bool ClearStatisticsPage(StatisticsDialog* dialog) override {
    dialog->SetTextById(2, "0");
    dialog->SetTextById(4, "0");
    return true;
  }
  // Answers false for a command that belongs to another game. For its own it calls back into the
  // open dialog, so the global dialog pointer must be set by then.
  bool OnStatisticsGameSelect(int32_t itemId) override {
    if (itemId != entry.command) return false;
    gStatisticsDialog->ShowGameStatistics(game);
    return true;
  }
  bool HasStatistics() override { return keepsStatistics; }
  // Writes to the log shared with the fixture, where the test on page controls picks these lines
  // out by the word "check".
  bool OnStatisticsCheckBox(int32_t id) override {
    checks->push_back("game " + std::to_string(game) + " check " + std::to_string(id));
    return true;
  }

  bool keepsStatistics = true;

 private:
  // Points to the fixture's log, which the game does not own.
  Log* checks;
  int32_t game;
};

// Played and won of one player in each of the three games.
using Counts = std::vector<std::pair<int32_t, int32_t>>;

// Puts counting games in the shell, empties the seats and routes the shared dialog slot to a real
// ShellDialogs for the length of one test. The helpers write player files, open the dialog through
// the room's menu and read back either the page, the seat or the file, so a test can tell which of
// the three has changed.
class StatisticsTest : public RoomTest {
 protected:
  explicit StatisticsTest(int32_t numGames = 3) : RoomTest(numGames) {
    for (int32_t g = 0; g < numGames; ++g)
      shellUnderTest.games[size_t(g)] = std::make_unique<CountingGame>(&log, g);
    for (int32_t s = 0; s < shellUnderTest.numSeats; ++s)
      shellUnderTest.players[s]->Reset(s, SEAT_EMPTY);
    // Kept so that the destructor can put the recorded dialogs back.
    previous = sharedDialogs;
    sharedDialogs = &real;
    // The test program's cases share one program folder when run in one process.
    std::error_code error;
    for (int32_t n = 0; n < MAX_PLAYER_FILES; ++n)
      std::filesystem::remove(ResolvePath(PlayerFileName(n)), error);
  }
  // Closes the dialog while its owner is still in the slot, then restores the slot. The member
  // holding the real dialogs is destroyed right after this body, so the slot must not go on
  // pointing to it.
  ~StatisticsTest() override {
    real.CloseStatistics();
    sharedDialogs = previous;
  }

  // Games past the end of the counts keep what Reset gave them. A failed save ends only this
  // helper: the test is marked as failed but its caller carries on.
  void WritePlayer(int32_t number, const char* name, const Counts& counts) {
    Player player;
    player.Reset(0, SEAT_HUMAN_STOCK_FACE);
    std::snprintf(player.GetGameSettings()->name, PLAYER_NAME_SIZE, "%s", name);
    for (size_t g = 0; g < counts.size(); ++g) SetCounts(&player, int32_t(g), counts[g]);
    player.SetFileName(PlayerFileName(number).c_str());
    ASSERT_TRUE(player.Save());
  }
  // Copies straight into the player's block without a null check, so the player must already have
  // data for that game.
  static void SetCounts(Player* player, int32_t game, std::pair<int32_t, int32_t> counts) {
    const int32_t values[2] = {counts.first, counts.second};
    std::memcpy(player->GetGameData(game), values, sizeof values);
  }
  static std::pair<int32_t, int32_t> CountsOf(Player* player, int32_t game) {
    int32_t values[2] = {};
    std::memcpy(values, player->GetGameData(game), sizeof values);
    return {values[0], values[1]};
  }
  // Loads the file into a fresh player, so the result shows what is on disk and not what the seat
  // holds. A file that cannot be loaded gives an empty list, which differs from any expected list
  // of three pairs.
  static Counts StoredCounts(int32_t number) {
    Player stored;
    if (!stored.Load(PlayerFileName(number).c_str())) return {};
    Counts counts;
    for (int32_t g = 0; g < 3; ++g) counts.push_back(CountsOf(&stored, g));
    return counts;
  }
  // The whole file as bytes, for tests that must show a file was not rewritten with different
  // content.
  static std::string Bytes(int32_t number) {
    return testsupport::ReadFile(ResolvePath(PlayerFileName(number)));
  }

  // Ann, bob and Cy in user0 to user2, and a file that is no player's in user3; bob is signed in.
  void WriteThreePlayers() {
    // No two figures are alike across players and games, so a page or file that picked up the
    // wrong player's or game's block shows at once.
    WritePlayer(0, "Ann", {{10, 1}, {11, 2}, {12, 3}});
    WritePlayer(1, "bob", {{20, 4}, {21, 5}, {22, 6}});
    WritePlayer(2, "Cy", {{30, 7}, {31, 8}, {32, 9}});
    testsupport::WriteProgramFile("user3.log", "not a player file");
    // Loading the file into seat 0 signs bob in and ties the seat to user1.log, the name by which
    // the dialog finds his row.
    ASSERT_TRUE(shellUnderTest.players[0]->Load("user1.log"));
  }

  // Goes through the room's menu command, so opening takes the shell's own path. The result is
  // null if no dialog came up, which callers check first.
  StatisticsDialog* Open(int32_t roomNumber = SHELL_MAIN_SCREEN_ROOM) {
    Enter(roomNumber);
    room->OnMenuCommand(CMD_STATISTICS, MENU_FILE_SCREEN);
    return gStatisticsDialog;
  }
  static std::vector<std::string> Rows(StatisticsDialog* dialog) {
    std::vector<std::string> rows;
    for (int32_t i = 0; i < dialog->GetPlayersList()->GetNumItems(); ++i)
      rows.push_back(dialog->GetPlayersList()->GetItem(i)->GetText());
    return rows;
  }
  // Tests read the page straight after this call, so the selection has to rebuild the page before
  // it returns.
  static void Select(StatisticsDialog* dialog, const char* name) {
    dialog->GetPlayersList()->SetSelectedIndex(dialog->GetPlayersList()->FindItem(name), true);
  }
  // The page's played and won texts; "-" for a text that is not there.
  static std::pair<std::string, std::string> Page(StatisticsDialog* dialog) {
    gexText* played = dialog->GetText(2);
    gexText* won = dialog->GetText(4);
    return {played ? played->GetText() : "-", won ? won->GetText() : "-"};
  }
  // The game list's choice, as a player makes it.
  void ChooseGame(StatisticsDialog* dialog, int32_t game) {
    gexDropListButton* games = dialog->GetDropListButton(StatisticsDialog::GAMES_LIST);
    ASSERT_NE(games, nullptr);
    // The list is keyed by the game's menu command, not by its index; OnStatisticsGameSelect
    // compares that same command.
    games->SelectItem(shellUnderTest.games[size_t(game)]->entry.command, true);
  }
  void Clear(StatisticsDialog* dialog, int answer) {
    // The answer must be in place before the button is pressed, because the question is asked
    // inside OnButton. Assigning the list also drops answers left from an earlier question.
    boxes.answers = {answer};
    dialog->OnButton(StatisticsDialog::BUTTON_CLEAR);
  }
  // One and the same log line must start with the box's caption and contain the given part; the
  // two found on separate lines do not count.
  bool Asked(const char* captionId, const std::string& part) {
    const std::string prefix = "box " + GetShellString(captionId) + ":";
    for (const std::string& line : log)
      if (line.rfind(prefix, 0) == 0 && line.find(part) != std::string::npos) return true;
    return false;
  }

  ShellDialogs real;
  SharedDialogs* previous = nullptr;
};

TEST_F(StatisticsTest, ListsTheReadablePlayersSortedAndOpensOnTheSignedInPlayersPage) {
  WriteThreePlayers();
  StatisticsDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->IsShown());
  // The order ignores case: comparing plain character codes would put "bob" after "Cy".
  EXPECT_EQ(Rows(dialog), (std::vector<std::string>{"Ann", "bob", "Cy"}));
  ASSERT_NE(dialog->GetSelectedItem(), nullptr);
  EXPECT_STREQ(dialog->GetSelectedItem()->GetText(), "bob");
  EXPECT_STREQ(dialog->GetSelectedItem()->GetFileName(), "user1.log");
  // On the main screen the first game that keeps statistics is shown.
  EXPECT_EQ(dialog->GetCurrentGame(), 0);
  EXPECT_EQ(Page(dialog), (std::pair<std::string, std::string>{"20", "4"}));
  Select(dialog, "Cy");
  EXPECT_EQ(Page(dialog), (std::pair<std::string, std::string>{"30", "7"}));
  ChooseGame(dialog, 2);
  EXPECT_EQ(dialog->GetCurrentGame(), 2);
  EXPECT_EQ(Page(dialog), (std::pair<std::string, std::string>{"32", "9"}));
  // A number that is no game's keeps the page as it is.
  testing::internal::CaptureStderr();
  // Covers a number below the first game, the one just past the last, and the main screen's. What
  // the calls print to stderr is captured to keep the output quiet and is not checked.
  for (int32_t game : {-1, 3, SHELL_MAIN_SCREEN_ROOM}) dialog->ShowGameStatistics(game);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(dialog->GetCurrentGame(), 2);
  EXPECT_EQ(Page(dialog), (std::pair<std::string, std::string>{"32", "9"}));
}

TEST_F(StatisticsTest, ALongListScrollsDownTheWellsTrack) {
  // Nine players, with the last at index 8, are more than the list shows at once, so the thumb has
  // a way to travel: from y 68 on the first row to y 134 on the last, with x staying at 221.
  for (int32_t n = 0; n < 9; ++n)
    WritePlayer(n, ("Player " + std::to_string(n)).c_str(), {{1, 1}, {2, 2}, {3, 3}});
  StatisticsDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  StatisticsPlayersListBox* list = dialog->GetPlayersList();
  list->SetSelectedIndex(8, true);
  // The thumb stays in the track at the well's right and moves down it.
  EXPECT_EQ(list->GetThumb()->GetX(), 15 + 206);
  EXPECT_EQ(list->GetThumb()->GetOriginY(), 32 + 102);
  list->SetSelectedIndex(0, true);
  EXPECT_EQ(list->GetThumb()->GetX(), 15 + 206);
  EXPECT_EQ(list->GetThumb()->GetOriginY(), 32 + 36);
}

// Room 1 is game 1's room, so the list and the page both start there and bob's figures are 21 and
// 5, where the main screen would give 20 and 4.
TEST_F(StatisticsTest, InAGameRoomTheDialogOpensOnThatGame) {
  WriteThreePlayers();
  StatisticsDialog* dialog = Open(1);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetCurrentGame(), 1);
  EXPECT_EQ(dialog->GetDropListButton(StatisticsDialog::GAMES_LIST)->GetSelectedId(),
            shellUnderTest.games[1]->entry.command);
  EXPECT_EQ(Page(dialog), (std::pair<std::string, std::string>{"21", "5"}));
}

TEST_F(StatisticsTest, ClearingTwoGamesOfTheSeatedPlayerClearsThemOnDiskAndInTheSeat) {
  WriteThreePlayers();
  // A game in progress counted one more in game 1 than the file holds yet.
  SetCounts(shellUnderTest.players[0], 1, {99, 50});
  // Taken before the dialog opens, to show later that the other two players' files stay the same
  // byte for byte.
  const std::string ann = Bytes(0), cy = Bytes(2);
  StatisticsDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);

  Clear(dialog, kIdYes);
  // The page shows the cleared figures at once, and Clear has nothing more to do there.
  EXPECT_EQ(Page(dialog), (std::pair<std::string, std::string>{"0", "0"}));
  EXPECT_FALSE(dialog->GetButton(StatisticsDialog::BUTTON_CLEAR)->IsEnabled());
  ChooseGame(dialog, 2);
  EXPECT_EQ(Page(dialog), (std::pair<std::string, std::string>{"22", "6"}));
  Clear(dialog, kIdYes);
  ChooseGame(dialog, 0);
  EXPECT_EQ(Page(dialog), (std::pair<std::string, std::string>{"0", "0"}));
  // Nothing is written before OK.
  EXPECT_EQ(StoredCounts(1), (Counts{{20, 4}, {21, 5}, {22, 6}}));

  // Enter stands for OK. Only now are the marks on games 0 and 2 applied, to the seat as well as
  // to the file.
  Key(dialog, 13);
  EXPECT_EQ(gStatisticsDialog, nullptr);
  Player* seat = shellUnderTest.players[0];
  EXPECT_EQ(CountsOf(seat, 0), (std::pair<int32_t, int32_t>{0, 0}));
  // Game 1 was never marked, so the figures of the running game survive the clearing of its two
  // neighbours.
  EXPECT_EQ(CountsOf(seat, 1), (std::pair<int32_t, int32_t>{99, 50}));
  EXPECT_EQ(CountsOf(seat, 2), (std::pair<int32_t, int32_t>{0, 0}));
  // The seat's player is what the file now holds.
  EXPECT_EQ(StoredCounts(1), (Counts{{0, 0}, {99, 50}, {0, 0}}));
  EXPECT_EQ(Bytes(0), ann);
  EXPECT_EQ(Bytes(2), cy);
}

TEST_F(StatisticsTest, NoKeepsTheFiguresAndCancelWritesNothing) {
  WriteThreePlayers();
  std::vector<std::string> before;
  // Takes in user3.log as well, so the file that is no player's must also come through unchanged.
  for (int32_t n = 0; n < 4; ++n) before.push_back(Bytes(n));
  StatisticsDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  Clear(dialog, kIdNo);
  EXPECT_EQ(Page(dialog), (std::pair<std::string, std::string>{"20", "4"}));
  // Ann is marked for clearing and her page shows zeros, so there is a pending change for Escape
  // to throw away.
  Select(dialog, "Ann");
  Clear(dialog, kIdYes);
  EXPECT_EQ(Page(dialog), (std::pair<std::string, std::string>{"0", "0"}));

  Key(dialog, 27);
  EXPECT_EQ(gStatisticsDialog, nullptr);
  for (int32_t n = 0; n < 4; ++n) EXPECT_EQ(Bytes(n), before[size_t(n)]) << PlayerFileName(n);
  EXPECT_EQ(CountsOf(shellUnderTest.players[0], 0), (std::pair<int32_t, int32_t>{20, 4}));
}

TEST_F(StatisticsTest, AFileGoneBeforeOkIsSkippedAndReportedAndTheOthersAreCleared) {
  WriteThreePlayers();
  StatisticsDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  Select(dialog, "Ann");
  Clear(dialog, kIdYes);
  Select(dialog, "Cy");
  ChooseGame(dialog, 1);
  Clear(dialog, kIdYes);
  // The file is removed after both marks are made, so OK meets a mark whose file no longer exists.
  std::filesystem::remove(ResolvePath("user0.log"));
  // Chosen again, the player whose file is gone shows no page, rather than Cy's figures.
  Select(dialog, "Ann");
  EXPECT_FALSE(dialog->IsPlayerShown());
  EXPECT_EQ(Page(dialog), (std::pair<std::string, std::string>{"-", "-"}));
  EXPECT_FALSE(dialog->GetButton(StatisticsDialog::BUTTON_CLEAR)->IsEnabled());

  // The format has to be known before OK is pressed, since the name it carries, "Ann", is what the
  // box is searched for.
  app.strings.Add({{"SID_SHELL_STATISTICSNOTCLEARED_FORMAT", "Not cleared: %s"}});
  // Drops the questions asked by the Clear button, so that a box found below can only come from
  // OK.
  log.clear();
  dialog->OnButton(StatisticsDialog::BUTTON_OK);
  EXPECT_TRUE(Asked("SID_SHELL_CLEARSTATS", "Ann")) << ::testing::PrintToString(log);
  EXPECT_FALSE(std::filesystem::exists(ResolvePath("user0.log")));
  // Cy's mark is applied and nothing of Ann's reaches Cy's file.
  EXPECT_EQ(StoredCounts(2), (Counts{{30, 7}, {0, 0}, {32, 9}}));
  EXPECT_EQ(StoredCounts(1), (Counts{{20, 4}, {21, 5}, {22, 6}}));
}

TEST_F(StatisticsTest, WithoutTheSignedInPlayersFileNoPlayerAndNoPageIsShown) {
  WriteThreePlayers();
  // Replaces bob in seat 0 with a player for whom no file was written, so no row of the list
  // matches the seat.
  shellUnderTest.SeatHuman(0, "Zed");
  StatisticsDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetSelectedItem(), nullptr);
  EXPECT_EQ(dialog->GetText(1), nullptr);
  EXPECT_FALSE(dialog->GetButton(StatisticsDialog::BUTTON_CLEAR)->IsEnabled());
  // A game chosen meanwhile is the one shown when a player is picked.
  ChooseGame(dialog, 2);
  Select(dialog, "Ann");
  // Game 2 was chosen while no player was selected. Ann's page then opens on 12 and 3, not on game
  // 0's 10 and 1.
  EXPECT_EQ(Page(dialog), (std::pair<std::string, std::string>{"12", "3"}));
}

TEST_F(StatisticsTest, WhenNoGameKeepsStatisticsThePlayersAreListedWithoutAPage) {
  WriteThreePlayers();
  // Must happen before the dialog opens, because that is when it picks the first game that keeps
  // statistics.
  for (auto& game : shellUnderTest.games)
    static_cast<CountingGame*>(game.get())->keepsStatistics = false;
  StatisticsDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Rows(dialog), (std::vector<std::string>{"Ann", "bob", "Cy"}));
  EXPECT_STREQ(dialog->GetSelectedItem()->GetText(), "bob");
  // Here -1 stands for no game at all; picking another player further down must not bring up a
  // page either.
  EXPECT_EQ(dialog->GetCurrentGame(), -1);
  EXPECT_EQ(dialog->GetText(1), nullptr);
  EXPECT_FALSE(dialog->GetDropListButton(StatisticsDialog::GAMES_LIST)->IsEnabled());
  EXPECT_FALSE(dialog->GetButton(StatisticsDialog::BUTTON_CLEAR)->IsEnabled());
  Select(dialog, "Cy");
  EXPECT_EQ(dialog->GetText(1), nullptr);
}

TEST_F(StatisticsTest, PageControlsReachThePagesGameOnlyOnceItIsBuilt) {
  WriteThreePlayers();
  StatisticsDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  // Opening built game 0's page and this builds game 2's. Each build reports check box 9 from
  // inside FillStatisticsPage, and neither report may reach a game.
  ChooseGame(dialog, 2);
  // Sent once the page stands, so it is passed on, and to game 2 alone.
  dialog->OnCheckBox(5);
  std::vector<std::string> checks;
  for (const std::string& line : log)
    if (line.find(" check ") != std::string::npos) checks.push_back(line);
  EXPECT_EQ(checks, (std::vector<std::string>{"game 2 check 5"}));
}

TEST_F(StatisticsTest, RowsStandTwentyPixelsApartFromOneHundredAndNeedTheirTexts) {
  // No player file is written here, so the dialog has no page of its own and the rows added below
  // are the only ones.
  StatisticsDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  struct Case {
    const char* name;
    std::function<void()> add;
    int32_t labelId, labelX, labelWidth, valueX, valueWidth, y;
    const char* value;
  };
  // The top of row r is 100 + 20r, so row 5 stands at 200 and row 3 at 160. The two lines have
  // fixed columns, while in the rows the value starts 25 pixels after the label: 260 + 100 + 25 =
  // 385 and 260 + 120 + 25 = 405. The average is rounded to two decimals, 2.346 to 2.35.
  const Case cases[] = {
      {"line", [&] { dialog->AddTextLine(5, "Streak", "3 wins"); }, 11, 270, 145, 400, 120, 200,
       "3 wins"},
      {"number line", [&] { dialog->AddNumberLine(0, "Played", -7); }, 1, 270, 145, 400, 120, 100,
       "-7"},
      {"row", [&] { dialog->AddNumberRow(2, "Best", 1234, 100); }, 5, 260, 100, 385, 50, 140,
       "1234"},
      {"average", [&] { dialog->AddAverageRow(3, "Average", 2.346, 120); }, 7, 260, 120, 405, 70,
       160, "2.35"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.add();
    gexText* label = dialog->GetText(c.labelId);
    gexText* value = dialog->GetText(c.labelId + 1);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(label->GetX(), c.labelX);
    EXPECT_EQ(label->GetY(), c.y);
    EXPECT_EQ(label->GetWidth(), c.labelWidth);
    EXPECT_EQ(value->GetX(), c.valueX);
    EXPECT_EQ(value->GetY(), c.y);
    EXPECT_EQ(value->GetWidth(), c.valueWidth);
    EXPECT_STREQ(value->GetText(), c.value);
  }
  testing::internal::CaptureStderr();
  // Row 9 would use ids 19 and 20. With either text null the whole row is refused, so even the
  // text that was given must not appear.
  dialog->AddTextLine(9, nullptr, "x");
  dialog->AddTextRow(9, "x", nullptr, 100);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Assert: false"), std::string::npos);
  EXPECT_EQ(dialog->GetText(19), nullptr);
  EXPECT_EQ(dialog->GetText(20), nullptr);
}

TEST_F(StatisticsTest, TheSlotEmptiesWhenTheRoomGoesWithTheDialogOpen) {
  WriteThreePlayers();
  ASSERT_NE(Open(), nullptr);
  // Leaving the room destroys the dialog without its being closed first, so the global pointer has
  // to be cleared along the way.
  shellUnderTest.SwitchRoom(-1);
  EXPECT_EQ(gStatisticsDialog, nullptr);
  // Closing again with nothing open must do no harm; the fixture's destructor makes the same call
  // once more.
  real.CloseStatistics();
}

class OneGameStatisticsTest : public StatisticsTest {
 protected:
  OneGameStatisticsTest() : StatisticsTest(1) {}
};

TEST_F(OneGameStatisticsTest, TheOnlyGamesNameStandsInPlaceOfTheList) {
  WritePlayer(0, "Ann", {{10, 1}});
  StatisticsDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->GetDropListButton(StatisticsDialog::GAMES_LIST)->IsHidden());
  bool named = false;
  // The name is found by its wording, since the test has no id for it; its position must then
  // match the place named below.
  for (int32_t i = 0; i < dialog->GetRegistry(gexPlane::REGISTRY_TEXT).Size(); ++i) {
    auto* text = static_cast<gexText*>(dialog->GetRegistry(gexPlane::REGISTRY_TEXT).At(i));
    if (std::string(text->GetText()) == "Game 0") named = text->GetX() == 274 && text->GetY() == 63;
  }
  EXPECT_TRUE(named);
}

// The dialog drawn from the data build's archives with the fixture page; with VARARU_SHOT_DIR
// set, the frame is written there as statistics.ppm to look at.
class StatisticsLookTest : public StatisticsTest {
 protected:
  void SetUp() override {
    // The archives have to be in place before a test opens the dialog, which draws its pictures
    // from them.
    UseProductArchives();
    // The shell's own texts, as the string table's source holds them.
    std::istringstream table(
        testsupport::ReadFile(std::string(VARARU_SOURCE_DIR) + "/data/strings/3504000.txt"));
    std::vector<std::pair<std::string, std::string>> texts;
    for (std::string line; std::getline(table, line);) {
      // Splits a line at its first blank, so the id comes before it and the rest, further blanks
      // included, is the text. Lines without the SID_ prefix or without a blank are passed over.
      const size_t blank = line.find(' ');
      if (line.rfind("SID_", 0) == 0 && blank != std::string::npos)
        texts.emplace_back(line.substr(0, blank), line.substr(blank + 1));
    }
    texts.insert(texts.end(), {{"SID_TEST_GAME_0", "Flindle"},
                               {"SID_TEST_GAME_1", "Orbelle"},
                               {"SID_TEST_GAME_2", "Rays"}});
    app.strings.Add(texts);
  }
  // Runs before the destructor. The dialog is closed first, so that it does not outlive the
  // archives it was drawn from.
  void TearDown() override {
    real.CloseStatistics();
    DropProductArchives();
  }
};

TEST_F(StatisticsLookTest, TheDialogDrawsItsPanelListAndGameList) {
  WriteThreePlayers();
  StatisticsDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  FrameBuffer* frame = RepaintWindow(dialog);
  ASSERT_NE(frame, nullptr);
  // The title band is teal, the list's well and the game list's field light.
  EXPECT_EQ(PixelOf(frame, dialog, 260, 15), 0x1F6F78u);
  // The low byte is blue. Above 0xE0 it can only be a light field, since the teal of the title
  // band has just 0x78 there.
  EXPECT_GT(PixelOf(frame, dialog, 100, 150) & 0xFF, 0xE0u);
  EXPECT_GT(PixelOf(frame, dialog, 400, 68) & 0xFF, 0xE0u);
  WriteShotIfAsked(frame, "statistics");
}

}  // namespace
