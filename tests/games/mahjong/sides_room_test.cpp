// Zozeviv Orudi's room as the player meets it: the board dealt and drawn, a game clicked through to
// its end with the statistics in the player file, the room playing by itself, the face-down peek,
// the options page, the score dialog's time, and saved games kept and refused.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "games/mahjong/mjsidesdisplay.h"
#include "games/mahjong/mjsidesroom.h"
#include "games/mahjong/mjsidesroominterface.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/platform/littleendian.h"
#include "shell/gettingstarted.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/settingsdialog.h"
#include "tests/shell/game_room_fixture.h"
#include "tests/support/string_sources.h"

namespace {

// The room tests' shell with Zozeviv Orudi as game 2, noting the sounds asked for; none plays.
class SidesTestShell : public roomtest::OneGameShell<MJSidesRoomInterface> {
 public:
  using OneGameShell::OneGameShell;
  // Notes the request and returns a fixed 1, so a caller goes on as if the sound had started. The
  // cue is left untouched: nothing is signalled when a sound would have ended.
  int32_t PlayWav(int32_t sound, gexScript* /*cue*/, bool /*compressed*/, int32_t /*priority*/,
                  int32_t /*loops*/, float /*volume*/, float /*pan*/, Resource** kept) override {
    // The out parameter is optional. When it is given it is set to null, so the caller does not
    // read an unset pointer.
    if (kept) *kept = nullptr;
    played.push_back(sound);
    return 1;
  }
  // Grows in the order of the requests until a test clears it. The tests compare the whole vector,
  // so one sound too many fails them as surely as a wrong one.
  std::vector<int32_t> played;
};

class SidesRoomTest : public roomtest::GameRoomTest<SidesTestShell> {
 protected:
  SidesRoomTest()
      : GameRoomTest(MJS_GAME_INDEX, MJS_GAME_NUMBER, "games/mahjong/content/strings/3604000.txt") {
  }

  // The order counts: the base builds the shell, the seat must be filled before players[0] is
  // used, and the settings must be in place before Save writes them to the file.
  void SetUp() override {
    GameRoomTest::SetUp();
    // The menu's and the score dialog's shared mahjong texts.
    app.strings.Add(roomtest::TableTexts("games/mahjong/content/strings/3005000.txt"));
    shellUnderTest.SeatHuman(0, "Ada");
    Player* player = shellUnderTest.players[0];
    // Fills the player's block for this game with the registration's defaults, which StoreOptions
    // then changes field by field.
    shellUnderTest.registration.SetDefaultGameData(player->GetGameData(MJS_GAME_INDEX));
    player->GetGameSettings()->showGettingStarted[MJS_GAME_INDEX] = 0;
    // With the animations off a matched pair makes one sound and is gone at the next tick, which
    // the clicked-through game counts on.
    player->GetGameSettings()->animationsOn = 0;
    player->SetFileName("user72.log");
    // The file has to exist under this name because StoredBlock reads the player back from it.
    ASSERT_TRUE(player->Save());
  }

  // Reads the block, replaces the options and writes it back, so the statistics in it survive.
  // This changes the player in memory and not the file; the tests call it before the room is
  // entered.
  void StoreOptions(const MJSidesOptions& options) {
    uint8_t* block = shellUnderTest.players[0]->GetGameData(MJS_GAME_INDEX);
    MJSidesBlock value = ReadSidesPlayerBlock(block);
    value.options = options;
    WriteSidesPlayerBlock(value, block);
  }
  // Loads the file into a fresh Player, so a check on the result proves that the room saved the
  // data and did not merely change it in memory. The load is checked with EXPECT because ASSERT
  // cannot be used in a function that returns a value.
  MJSidesBlock StoredBlock() {
    Player read;
    EXPECT_TRUE(read.Load(shellUnderTest.players[0]->GetFileName()));
    return ReadSidesPlayerBlock(read.GetGameData(MJS_GAME_INDEX));
  }

  // Enters the room and runs it to the first click the player may make. The null check comes
  // before the phases are polled, and the two extra ticks let the step after the deal finish
  // before a test looks at the board.
  void EnterAndDeal() {
    shellUnderTest.NewRoom(MJS_GAME_INDEX);
    shellUnderTest.Cycle();
    ASSERT_NE(mjSidesRoom, nullptr);
    ASSERT_TRUE(RunUntilPhase(MJSPHASE_PLAY));
    // The step that follows the deal.
    RunTicks(2);
  }
  // Looks before it ticks, so a phase already reached costs no cycle. The phase alone is not
  // enough: the game must also have stopped being busy, or a click could come too early. The state
  // may still be null while the room starts. False after the given number of ticks also tells the
  // clicked-through game that play has ended.
  bool RunUntilPhase(int32_t phase, int32_t ticks = 300) {
    for (int32_t i = 0; i < ticks; ++i) {
      if (mjSidesState && mjSidesState->GetPhase() == phase && !mjSidesGame->IsBusy()) return true;
      shellUnderTest.Cycle();
    }
    return false;
  }
  // The first pair that may be matched; {-1, -1} when none is left.
  static std::pair<int32_t, int32_t> MatchablePair() {
    // Tries the pairs in index order with j above i, so a pair is met once and the lower index
    // comes first. The sides count here because the last argument of CanMatch is false; true would
    // compare the faces alone.
    for (int32_t i = 0; i < MJSIDES_MAXTILES; ++i) {
      if (!mjSidesState->IsFree(i)) continue;
      for (int32_t j = i + 1; j < MJSIDES_MAXTILES; ++j)
        if (mjSidesState->IsFree(j) && mjSidesState->CanMatch(i, j, -1, -1, false)) return {i, j};
    }
    return {-1, -1};
  }
  // The cycle after the click gives the room its turn to act on it. A test that must look between
  // the click and that turn calls Click itself.
  void ClickTile(int32_t index) {
    Click(mjSidesDisplay->FindTileActor(index));
    shellUnderTest.Cycle();
  }
  // Goes through the whole table and not just the dealt records, so every index needs an actor.
  // Undealt and removed tiles count as hidden: a 96-tile deal gives 96 and one match later 94.
  static int32_t VisibleTiles() {
    int32_t shown = 0;
    for (int32_t i = 0; i < MJSIDES_MAXTILES; ++i)
      shown += mjSidesDisplay->FindTileActor(i)->IsHidden() ? 0 : 1;
    return shown;
  }
};

TEST_F(SidesRoomTest, TheDealIsDrawnTileByTileAtItsPlaceAndTheRoomWaitsForAClick) {
  EnterAndDeal();
  EXPECT_EQ(VisibleTiles(), 96);
  // On the ground level one unit of x is 16 pixels and one of y is 21: from x 4 to 26 is 22 * 16 =
  // 352, and 203 + 352 = 555; from y 2 to 16 is 14 * 21 = 294, and 163 + 294 = 457. The third
  // place is on the upper level, drawn 6 pixels right and 6 up: ground would give 267, 205 and it
  // gives 273, 199.
  const struct {
    int32_t x, y, z;
    MahjongPoint expected;
  } places[] = {{4, 2, 6, {203, 163}}, {26, 16, 6, {555, 457}}, {8, 4, 5, {273, 199}}};
  for (const auto& p : places) {
    const MahjongPoint at = SidesTilePosition(p.x, p.y, p.z);
    EXPECT_EQ(at.x, p.expected.x);
    EXPECT_EQ(at.y, p.expected.y);
  }
  // Record 0 is the top-left tile at x 4, y 2, so its actor must stand at the first place checked
  // above.
  MJSidesTileDisplay* first = mjSidesDisplay->FindTileActor(0);
  EXPECT_EQ(first->GetX(), 203);
  EXPECT_EQ(first->GetY(), 163);
  EXPECT_EQ(first->GetView(), MJVIEW_FACES[0]);
  // Faces count from 1 and cels from 0, so face 1 is drawn with cel 0.
  EXPECT_EQ(first->GetCel(), mjSidesState->GetTile(0).face - 1);
  EXPECT_GT(mjSidesDisplay->FindTileActor(1)->GetPriority(), 0);
  EXPECT_FALSE(mjSidesRoom->IsGameOver());
  EXPECT_STREQ(mjSidesDisplay->PlayerPanel().MatchesText().GetText(), "0 pairs");
}

// Pairs are clicked until the board is cleared or stuck; the score and the play-again dialog
// follow, and leaving counts the game in the player's file.
TEST_F(SidesRoomTest, AGameClickedToItsEndIsCountedWhenThePlayerLeaves) {
  EnterAndDeal();
  EXPECT_EQ(shellUnderTest.played, std::vector<int32_t>{3041}) << "the deal's sound";
  int32_t pairs = 0;
  // The pair is searched anew after each match, since taking two tiles away opens sides of others.
  // A negative first index means that nothing is left to match.
  for (auto pair = MatchablePair(); pair.first >= 0; pair = MatchablePair()) {
    ClickTile(pair.first);
    ASSERT_EQ(mjSidesState->GetSelected(0), pair.first);
    EXPECT_FALSE(mjSidesDisplay->Highlight(0).IsHidden());
    // Drops whatever the first click asked for, so that the next check sees the second click's
    // sounds alone.
    shellUnderTest.played.clear();
    // Clicked without a cycle: the sound is checked at once, while the two tiles disappear in the
    // cycle that follows.
    Click(mjSidesDisplay->FindTileActor(pair.second));
    ++pairs;
    EXPECT_EQ(shellUnderTest.played, std::vector<int32_t>{3027})
        << "one short sound, the animations off";
    shellUnderTest.Cycle();
    EXPECT_TRUE(mjSidesDisplay->FindTileActor(pair.first)->IsHidden());
    EXPECT_TRUE(mjSidesDisplay->FindTileActor(pair.second)->IsHidden()) << "gone at the next tick";
    // One is the sole count with a singular text, so it is checked after the first match; zero
    // pairs has the plural.
    if (pairs == 1) {
      ASSERT_TRUE(RunUntilPhase(MJSPHASE_PLAY));
      EXPECT_STREQ(mjSidesDisplay->PlayerPanel().MatchesText().GetText(), "1 pair");
    }
    // After the last possible match the phase does not come back to play, and the wait running out
    // ends the loop whether the board is cleared or stuck.
    if (!RunUntilPhase(MJSPHASE_PLAY)) break;
  }
  EXPECT_EQ(mjSidesState->Fields().matchesFound, pairs);
  // Taken while the game's state still stands, since leaving ends the room. The statistics and the
  // choices offered depend on it.
  const bool won = mjSidesState->IsWon();
  for (int32_t i = 0; i < 1200 && !mjSidesDisplay->GetScoreDialog(); ++i) shellUnderTest.Cycle();
  ASSERT_NE(mjSidesDisplay->GetScoreDialog(), nullptr);
  Click(mjSidesDisplay->GetScoreDialog()->GetButton(MJSidesScoreDialog::BUTTON_OK));
  for (int32_t i = 0; i < 20 && !mjSidesDisplay->GetPlayAgainDialog(); ++i) shellUnderTest.Cycle();
  MJSidesReplayDialog* again = mjSidesDisplay->GetPlayAgainDialog();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetChoice(), int32_t(MJSidesReplayChoice::kNewDeal));
  gexRadioButtonGroup* group = again->GetRadioButtonGroup(MJSidesReplayDialog::CHOICE_GROUP);
  ASSERT_NE(group, nullptr);
  // The fourth choice is open to a player who got stuck and closed after a win.
  EXPECT_EQ(group->GetButtonById(MJSidesReplayDialog::FIRST_CHOICE + 3)->IsEnabled(), !won);
  EXPECT_EQ(StoredBlock().statistics.gamesPlayed, 0) << "counted only once the player chooses";
  Click(again->GetButton(MJSidesReplayDialog::BUTTON_LEAVE));
  shellUnderTest.Cycle();
  EXPECT_EQ(mjSidesRoom, nullptr) << "the main screen follows";
  const MJSidesStatistics stats = StoredBlock().statistics;
  EXPECT_EQ(stats.gamesPlayed, 1);
  EXPECT_EQ(stats.gamesWon, won ? 1 : 0);
  // The streak carries a sign: from 0, a first win makes it 1 and a first loss -1.
  EXPECT_EQ(stats.streak, won ? 1 : -1);
  EXPECT_EQ(stats.totalMatches, pairs);
}

TEST_F(SidesRoomTest, WithAutoPlayTheRoomDealsAgainAfterEachGame) {
  // Both the setting and the options are put in place before the room is entered, so they hold
  // from its first deal on.
  app.ini.SetInt("TileAutoPlay", 1);
  StoreOptions({false, MJS_MR_WHENFREE, false, 1});
  // Failed internal checks report on stderr with the text "Assert:". Capturing it lets the test
  // fail on one that would otherwise just scroll by during three games.
  testing::internal::CaptureStderr();
  shellUnderTest.NewRoom(MJS_GAME_INDEX);
  int32_t games = 0, lastPhase = -1;
  // The tick limit ends the test if the room stops dealing; the count of games checked afterwards
  // then shows it.
  for (int32_t tick = 0; tick < 20000 && games < 3; ++tick) {
    shellUnderTest.Cycle();
    const int32_t phase = mjSidesState ? mjSidesState->GetPhase() : -1;
    // The phase can last for several ticks, so a game is counted on entering it. Play, again,
    // again, play, again makes two games and not three.
    if (phase == MJSPHASE_PLAY_AGAIN && lastPhase != MJSPHASE_PLAY_AGAIN) ++games;
    lastPhase = phase;
  }
  const std::string output = testing::internal::GetCapturedStderr();
  EXPECT_EQ(games, 3);
  EXPECT_EQ(output.find("Assert:"), std::string::npos) << output;
  // The loop stops on the tick that ends the third game. A room playing by itself must have no
  // dialog waiting there for an answer.
  EXPECT_EQ(mjSidesDisplay->GetScoreDialog(), nullptr);
  EXPECT_EQ(mjSidesDisplay->GetPlayAgainDialog(), nullptr);
}

TEST_F(SidesRoomTest, FaceDownTilesShowTheirFaceOnlyUnderThePointer) {
  StoreOptions({true, MJS_MR_OPPONLY, false, 0});
  EnterAndDeal();
  MJSidesTileDisplay* tile = mjSidesDisplay->FindTileActor(0);
  MJSidesTileDisplay* other = mjSidesDisplay->FindTileActor(1);
  EXPECT_EQ(tile->GetView(), MJVIEW_TILE_MARKS);
  EXPECT_EQ(tile->GetCel(), MJCEL_BACK);
  // A feature's place is relative to its plane, so the plane's origin is added, and half the width
  // and height to hit the middle. The cycle lets the display answer the move.
  const auto moveTo = [&](gexFeature* feature) {
    PostMouseMoveEvent(feature->GetPlane()->GetX() + feature->GetX() + feature->GetWidth() / 2,
                       feature->GetPlane()->GetY() + feature->GetY() + feature->GetHeight() / 2);
    shellUnderTest.Cycle();
  };
  moveTo(tile);
  EXPECT_EQ(mjSidesDisplay->GetPeekedTile(), 0);
  EXPECT_EQ(tile->GetView(), MJVIEW_FACES[0]);
  moveTo(other);
  EXPECT_EQ(mjSidesDisplay->GetPeekedTile(), 1);
  EXPECT_EQ(tile->GetView(), MJVIEW_TILE_MARKS) << "the tile left turns back";
  EXPECT_EQ(other->GetView(), MJVIEW_FACES[0]);
  // A point with no tile under it: the peek must end, giving -1, and the last tile turn back
  // without another taking its place.
  PostMouseMoveEvent(100, 560);
  shellUnderTest.Cycle();
  EXPECT_EQ(mjSidesDisplay->GetPeekedTile(), -1);
  EXPECT_EQ(other->GetView(), MJVIEW_TILE_MARKS);
  // A selected tile stays face up.
  ClickTile(0);
  ASSERT_EQ(mjSidesState->GetSelected(0), 0);
  EXPECT_EQ(tile->GetView(), MJVIEW_FACES[0]);
}

// Every tile game writes its length one way: minutes (after the hours from the first hour on)
// over seconds, each in the singular for one.
TEST_F(SidesRoomTest, TheScoreDialogsTimeUsesTheSingularForOne) {
  EnterAndDeal();
  // The first case is 3661 seconds, an hour, a minute and a second, with each part in the
  // singular. 84 is 60 + 24, so the hours are left out below one hour. Zero takes the plural in
  // both parts.
  const struct {
    int32_t seconds;
    const char* minutes;
    const char* rest;
  } cases[] = {{3600 + 60 + 1, "1 hr 1 min", "1 sec"},
               {2 * 3600 + 5 * 60 + 59, "2 hrs 5 mins", "59 secs"},
               {84, "1 min", "24 secs"},
               {24, "0 mins", "24 secs"},
               {0, "0 mins", "0 secs"}};
  for (const auto& c : cases) {
    const MahjongPlayTime time = FormatMahjongPlayTime(c.seconds);
    EXPECT_EQ(time.minutes, c.minutes);
    EXPECT_EQ(time.seconds, c.rest);
  }
}

// Under the greeting that opens the room the seat already stands in its frame with its name, as
// it does once the game is dealt.
TEST_F(SidesRoomTest, GettingStartedShowsTheSeatFramedAndNamed) {
  // Set before the room is entered, undoing what SetUp chose for the other tests.
  shellUnderTest.players[0]->GetGameSettings()->showGettingStarted[MJS_GAME_INDEX] = 1;
  shellUnderTest.NewRoom(MJS_GAME_INDEX);
  // One cycle and no wait for the play phase: the seat must be drawn before any deal is finished.
  shellUnderTest.Cycle();
  ASSERT_NE(mjSidesDisplay, nullptr);
  ASSERT_NE(gGettingStartedDialog, nullptr);
  const MJSidesPlayerDisplay& seat = mjSidesDisplay->PlayerPanel();
  ASSERT_NE(seat.Plaque(), nullptr);
  ASSERT_NE(seat.NameText(), nullptr);
  EXPECT_FALSE(seat.Plaque()->IsHidden());
  EXPECT_FALSE(seat.NameText()->IsHidden());
  EXPECT_STREQ(seat.NameText()->GetText(), "Ada");
}

TEST_F(SidesRoomTest, ASavedGameComesBackWholeAndADamagedOneIsRefused) {
  EnterAndDeal();
  const auto pair = MatchablePair();
  // One match is played before saving, so the block holds removed tiles and a count of matches and
  // not merely a fresh board.
  ClickTile(pair.first);
  ClickTile(pair.second);
  ASSERT_TRUE(RunUntilPhase(MJSPHASE_PLAY));
  std::vector<uint8_t> saved(size_t(mjSidesRoom->GetSaveStateSize()));
  ASSERT_EQ(saved.size(), 1492u);
  mjSidesRoom->SaveState(saved.data());
  EXPECT_TRUE(mjSidesRoom->AcceptsSavedState(nullptr, 0, saved.data(), saved.size()));

  // Another room with another deal stands in between, so the 94 tiles seen later can only come
  // from the saved block.
  shellUnderTest.NewRoom(MJS_GAME_INDEX);
  shellUnderTest.Cycle();
  ASSERT_TRUE(RunUntilPhase(MJSPHASE_PLAY));
  mjSidesRoom->RestoreState(saved.data());
  ASSERT_TRUE(RunUntilPhase(MJSPHASE_PLAY));
  EXPECT_EQ(VisibleTiles(), 94);
  std::vector<uint8_t> again(saved.size());
  mjSidesRoom->SaveState(again.data());
  // Time passes between the two saves, so the four bytes of the clock are taken over from the
  // first. Any other byte that differs fails the comparison.
  for (std::size_t i = MJS_BLOCK_ELAPSED; i < MJS_BLOCK_ELAPSED + 4; ++i) again[i] = saved[i];
  EXPECT_EQ(again, saved) << "all but the clock, which ran on";

  std::vector<uint8_t> damaged = saved;
  damaged[MJS_BLOCK_TILES + 1] = 200;  // the first tile's column is off the board
  EXPECT_FALSE(mjSidesRoom->AcceptsSavedState(nullptr, 0, damaged.data(), damaged.size()));
  // Restoring a refused block neither crashes nor leaves an empty board: the player is told, and a
  // new deal brings 96 tiles back.
  mjSidesRoom->RestoreState(damaged.data());
  const std::vector<std::string> asked = Boxes();
  ASSERT_FALSE(asked.empty());
  EXPECT_NE(asked.back().find("cannot be played on"), std::string::npos);
  ASSERT_TRUE(RunUntilPhase(MJSPHASE_PLAY));
  EXPECT_EQ(VisibleTiles(), 96) << "a new game";
}

TEST_F(SidesRoomTest, TheOptionsPageStoresTheChoicesAndAskedForANewGameOnlyForTheBoard) {
  EnterAndDeal();
  const auto pair = MatchablePair();
  ClickTile(pair.first);
  ClickTile(pair.second);
  ASSERT_TRUE(RunUntilPhase(MJSPHASE_PLAY));
  ASSERT_FALSE(mjSidesRoom->IsGameOver());
  mjSidesRoom->OnMenuCommand(CMD_GAMESETTINGS, MENU_OPTIONS_GAME);
  SettingsDialog* dialog = dialogs.GetSettings();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetOptionRadio(MJSOPTION_MATCH_RULE), MJS_MR_OPPONLY);
  dialog->SetOptionRadio(MJSOPTION_TILE_SET, 1);
  dialog->CheckOption(MJSOPTION_FACE_DOWN);
  // Tile set and face-down change the drawing alone, so the game in play can go on under them.
  EXPECT_FALSE(mjSidesRoom->SettingsNeedNewGame(dialog, SETTINGS_OPTION_BASE_ID));
  dialog->CheckOption(MJSOPTION_TWO_LEVEL);
  // Two levels need another layout, 144 tiles in place of 96, which a board already dealt cannot
  // become.
  EXPECT_TRUE(mjSidesRoom->SettingsNeedNewGame(dialog, SETTINGS_OPTION_BASE_ID));
  // Put back to its old value, so the next answer comes from the match rule alone.
  dialog->GetCheckBox(OptionControlId(MJSOPTION_TWO_LEVEL, -1))->Uncheck();
  dialog->SetOptionRadio(MJSOPTION_MATCH_RULE, MJS_MR_SAMESIDE);
  EXPECT_TRUE(mjSidesRoom->SettingsNeedNewGame(dialog, SETTINGS_OPTION_BASE_ID));
  // The choices are read out of the dialog, so it must still be open here and is closed
  // afterwards.
  mjSidesRoom->ApplySettings(dialog, SETTINGS_OPTION_BASE_ID);
  dialogs.CloseSettings();
  const MJSidesOptions stored = StoredBlock().options;
  EXPECT_EQ(stored.matchRule, MJS_MR_SAMESIDE);
  EXPECT_TRUE(stored.faceDown);
  EXPECT_EQ(stored.tileSet, 1);
  // A tile from MatchablePair is sure to be on the board still; a fixed index might be one of the
  // two just removed.
  EXPECT_EQ(mjSidesDisplay->FindTileActor(MatchablePair().first)->GetView(), MJVIEW_TILE_MARKS)
      << "face down at once";
}

TEST_F(SidesRoomTest, TheRegistrationAnswersItsRowAndClearsOnlyTheStatistics) {
  MJSidesRoomInterface& registration = shellUnderTest.registration;
  EXPECT_STREQ(registration.GetShortName(), "mjs");
  EXPECT_EQ(registration.GetGameDataSize(), 32);
  PlayerCounts counts{};
  ASSERT_TRUE(registration.GetPlayerLimits(&counts, -1));
  EXPECT_EQ(counts.maxPlayers, 1);
  uint8_t block[MJSIDES_BLOCK_BYTES];
  // All the statistics start away from zero, and the options away from their defaults, so both
  // clearing too little and clearing too much would show.
  WriteSidesPlayerBlock({{true, MJS_MR_WHENFREE, true, 1}, {5, 2, 40, -3}}, block);
  ASSERT_TRUE(registration.ClearStatistics(block));
  const MJSidesBlock cleared = ReadSidesPlayerBlock(block);
  EXPECT_EQ(cleared.options.matchRule, MJS_MR_WHENFREE);
  EXPECT_TRUE(cleared.options.twoLevel);
  EXPECT_EQ(cleared.statistics.gamesPlayed, 0);
  EXPECT_EQ(cleared.statistics.streak, 0);
  // A block from outside: a rule and a tile set out of range read as the defaults.
  StoreLEInt32(block + 4, 7);
  // One value lies above its range and one below. Each falls back to its own default.
  StoreLEInt32(block + 12, -2);
  EXPECT_EQ(ReadSidesPlayerBlock(block).options.matchRule, MJS_MR_OPPONLY);
  EXPECT_EQ(ReadSidesPlayerBlock(block).options.tileSet, 0);
}

}  // namespace
