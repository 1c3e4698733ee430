// The Orbelle room run headless: the opening, the first deal, the player's drags, clicks, right
// clicks and keys, the menus, the settings page, the music, and saving and restoring a game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "gexlib/gexbutton.h"
#include "gexlib/gexeditbox.h"
#include "gexlib/gexmenu.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/gextext.h"
#include "shell/gettingstarted.h"
#include "shell/savegame.h"
#include "shell/settingsdialog.h"
#include "shell/shelldialogs.h"
#include "tests/games/orbelle/orbelle_fixture.h"
#include "tests/games/orbelle/orbelle_room_fixture.h"
#include "tests/shell/game_files_fixture.h"

namespace {

using namespace orbelletest;

// A board made by hand after the deal: a red disc at (4, 6) and the given rack.
void LayBoard(const std::vector<OrbelleTile>& rack) {
  // These writes go straight into the state, past the game's rules, so a test gets exactly the
  // tiles it names. The score is not set here, so tests that check points read it after this call
  // and compare the difference.
  gOrbelleState->ClearBoard();
  gOrbelleState->ClearRack();
  gOrbelleState->Square(4, 6) = Plain(0, 0);
  // Slots past the end of the list stay as ClearRack left them. The list must be no longer than
  // aRack, because the loop checks only the list's own size.
  for (std::size_t slot = 0; slot < rack.size(); ++slot)
    gOrbelleState->Record().aRack[slot] = rack[slot];
  // The board and rack were changed without the display taking part, so it is refreshed before a
  // test clicks its views or reads their pictures.
  gOrbelleDisplay->Refresh(true, false);
}

TEST_F(OrbelleRoomTest, OpeningSlidesInAndGreetsThePlayer) {
  OrbelleRoom* orbelle = Enter();
  ASSERT_NE(orbelle, nullptr);
  EXPECT_EQ(orbelle->GetPicture(), OB_PIC_ROOM);
  EXPECT_FALSE(gOrbelleDisplay->IsBusy());
  EXPECT_NE(orbelle->GetGettingStartedDialog(), nullptr);
  EXPECT_TRUE(orbelle->IsGameOver()) << "no game before Play";
  gexButton* button = gOrbelleDisplay->GetButton();
  EXPECT_EQ(button->GetView(), OB_BUTTON_RERACK);
  EXPECT_FALSE(button->IsEnabled()) << "no re-racks before the first game";
  EXPECT_FALSE(orbelle->IsMenuItemEnabled(OB_COMMAND_RERACK));
  EXPECT_FALSE(orbelle->IsMenuItemEnabled(OB_COMMAND_GAME));
  // The game's menu stands behind the Options menu on the bar.
  std::vector<int32_t> bar;
  // The cast is unchecked, so each entry on the bar has to be a gexButton for its id to be read.
  for (int32_t i = 0; i < orbelle->GetMenuBar().Size(); ++i)
    bar.push_back(static_cast<gexButton*>(orbelle->GetMenuBar().At(i))->GetId());
  EXPECT_EQ(bar, (std::vector<int32_t>{MENU_FILE_GAME, MENU_GAMES_GAME, MENU_OPTIONS_GAME, OB_MENU,
                                       MENU_HELP_GAME}));
  EXPECT_EQ(orbelle->GetMenuCommands(OB_MENU),
            (std::vector<int32_t>{OB_COMMAND_RERACK, OB_COMMAND_UNDO}));
}

TEST_F(OrbelleRoomTest, WithoutGettingStartedTheBoardWaitsForANewGame) {
  // The switch has to be off before Enter, because the dialog is already up by the time Enter
  // returns.
  Settings()->showGettingStarted[kOrbelleGame] = 0;
  OrbelleRoom* orbelle = Enter();
  EXPECT_EQ(orbelle->GetGettingStartedDialog(), nullptr);
  // Level 0 marks a room in which no game has been started; StartNewGame below takes it to 1.
  EXPECT_EQ(gOrbelleState->Record().iLevel, 0);
  EXPECT_TRUE(gOrbelleState->IsBoardEmpty());
  EXPECT_FALSE(gOrbelleDisplay->GetButton()->IsEnabled());
  orbelle->StartNewGame(true);
  Settle();
  EXPECT_EQ(gOrbelleState->Record().iLevel, 1);
  EXPECT_TRUE(gOrbelleDisplay->GetButton()->IsEnabled());
}

TEST_F(OrbelleRoomTest, PlayDealsTheFirstLevel) {
  Enter();
  Play();
  const OrbelleStateRecord& r = gOrbelleState->Record();
  EXPECT_EQ(r.iLevel, 1);
  EXPECT_EQ(r.iRerackCredits, 3);
  EXPECT_FALSE(gOrbelleState->IsBoardEmpty()) << "the first tile is laid for the player";
  int32_t rack = 0;
  // Each comparison adds 0 or 1, so the sum is the number of filled slots.
  for (const OrbelleTile& tile : r.aRack) rack += tile.iColor != OB_EMPTY;
  EXPECT_EQ(rack, 8);
  EXPECT_TRUE(gOrbelleRoom->IsMenuItemEnabled(OB_COMMAND_RERACK));
  EXPECT_FALSE(gOrbelleRoom->IsMenuItemEnabled(OB_COMMAND_UNDO));
  // Three credits show as cel 2, so the cel is not the credit count itself.
  EXPECT_EQ(gOrbelleDisplay->GetRerackCounter()->GetCel(), 2);
  const std::string name = gOrbelleDisplay->GetConstellationText()->GetText();
  EXPECT_FALSE(name.empty());
  // The name is compared with an upper-case copy of itself, which checks its case without knowing
  // which constellation was dealt.
  EXPECT_EQ(name, [&] {
    std::string upper = name;
    // The cast keeps the argument in the range toupper accepts; a plain char may be negative for
    // letters outside ASCII.
    for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    return upper;
  }());
  // One star view per star of the constellation, the needed ones dark.
  const int32_t stars = gOrbelleState->GetNumStarsInConstellation(-1);
  int32_t shown = 0, dark = 0;
  for (int32_t i = 0; i < OB_MAX_STARS; ++i) {
    gexProp* star = gOrbelleDisplay->GetStarView(i);
    shown += star->IsVisible();
    // The whole condition is worked out before the addition, so a hidden view with cel 1 is not
    // counted as dark.
    dark += star->IsVisible() && star->GetCel() == 1;
  }
  EXPECT_EQ(shown, stars);
  EXPECT_EQ(dark, r.rLevelParams.iStarsToCollect);
}

TEST_F(OrbelleRoomTest, DraggedTileIsLaidWhereItsMiddleLands) {
  Enter();
  Play();
  LayBoard({Plain(0, 5), Plain(3, 3)});
  // Play may already have scored, so the test checks the gain of 10 and not a total.
  const int32_t score = gOrbelleState->Record().iScore;
  int32_t sx, sy, tx, ty;
  SlotCentre(0, &sx, &sy);
  SquareCentre(4, 7, &tx, &ty);
  Press(sx, sy);
  // The press alone starts the drag; no movement is needed first.
  EXPECT_TRUE(gOrbelleDisplay->GetRackView(0)->IsDragging());
  Move(tx, ty);
  Release(tx, ty);
  Settle();
  EXPECT_TRUE(gOrbelleState->HoldsTile(4, 7));
  EXPECT_EQ(gOrbelleState->Record().iScore, score + 10);
  // Plain takes the colour first and the kind second. The picture offsets in these tests fit kind
  // times ten plus colour: Plain(0, 5) gives 5 * 10 + 0 = 50, and Plain(1, 0) in the next test
  // gives 1.
  EXPECT_EQ(gOrbelleDisplay->GetBoardView(4, 7)->GetShownPicture(), OB_PIC_TILES + 50);
  EXPECT_TRUE(gOrbelleRoom->IsMenuItemEnabled(OB_COMMAND_UNDO));
  // A tile dropped where it may not go glides home and is not chosen.
  SlotCentre(1, &sx, &sy);
  SquareCentre(0, 0, &tx, &ty);
  // Square (0, 0) touches no tile, so the drop is refused. The checks below cover both halves of
  // that: the view is back at its slot's origin, and the state still holds the tile.
  Press(sx, sy);
  Move(tx, ty);
  Release(tx, ty);
  Settle();
  int32_t x, y;
  OrbelleDisplay::GetRackSlotPosition(1, &x, &y);
  EXPECT_EQ(gOrbelleDisplay->GetRackView(1)->GetOriginX(), x);
  EXPECT_EQ(gOrbelleDisplay->GetRackView(1)->GetOriginY(), y);
  // A press and release in one place chooses a tile, but a failed drag must not, or the next click
  // on the board would try to lay it.
  EXPECT_EQ(gOrbelleDisplay->GetSelectedRackTile(), -1);
  EXPECT_EQ(gOrbelleState->Record().aRack[1].iColor, 3);
}

TEST_F(OrbelleRoomTest, ChosenTileGoesToTheSquareClicked) {
  Enter();
  Play();
  // Plain(1, 0) differs from the red disc in colour but shares its shape, so it may lie on (3, 6),
  // directly above the disc.
  LayBoard({Plain(0, 5), Plain(1, 0)});
  int32_t sx, sy, tx, ty;
  SlotCentre(1, &sx, &sy);
  Click(sx, sy);
  EXPECT_EQ(gOrbelleDisplay->GetSelectedRackTile(), 1);
  EXPECT_EQ(gOrbelleDisplay->GetRackView(1)->GetShownPicture(), OB_PIC_TILES + OB_PIC_SELECTED + 1);
  // A click on a square where it may not go keeps it chosen.
  SquareCentre(0, 0, &tx, &ty);
  Click(tx, ty);
  EXPECT_EQ(gOrbelleDisplay->GetSelectedRackTile(), 1);
  SquareCentre(3, 6, &tx, &ty);
  Click(tx, ty);
  // The state holds the tile as soon as the click returns, before Settle. Only the view's movement
  // takes time, which is why IsMoving is checked after settling.
  EXPECT_TRUE(gOrbelleState->HoldsTile(3, 6));
  EXPECT_EQ(gOrbelleDisplay->GetSelectedRackTile(), -1);
  Settle();
  EXPECT_FALSE(gOrbelleDisplay->GetBoardView(3, 6)->IsMoving());
  // A click beside the board lets a chosen tile go.
  SlotCentre(0, &sx, &sy);
  Click(sx, sy);
  EXPECT_EQ(gOrbelleDisplay->GetSelectedRackTile(), 0);
  Click(5, 590);
  EXPECT_EQ(gOrbelleDisplay->GetSelectedRackTile(), -1);
}

// A laser, chosen and then laid on a tile by a click or dragged onto it, takes that tile away and
// leaves the rack one laser short.
TEST_F(OrbelleRoomTest, LaserTakesAwayTheTileItIsLaidOn) {
  Enter();
  Play();
  // Both ways of laying a laser must end in the same state. LayBoard rebuilds the board and rack
  // for each pass, while the score is read afresh because the first pass has raised it.
  for (const bool drag : {false, true}) {
    SCOPED_TRACE(drag ? "dragged" : "chosen and clicked");
    // Two lasers with a tile between them show that just the one used disappears: slot 0 empties,
    // slot 1 keeps its red tile and one laser is left.
    LayBoard({kLaserTile, Plain(0, 5), kLaserTile});
    const int32_t score = gOrbelleState->Record().iScore;
    int32_t sx, sy, tx, ty;
    SlotCentre(0, &sx, &sy);
    SquareCentre(4, 6, &tx, &ty);
    if (drag) {
      Press(sx, sy);
      Move(tx, ty);
      Release(tx, ty);
    } else {
      Click(sx, sy);
      ASSERT_EQ(gOrbelleDisplay->GetSelectedRackTile(), 0);
      Click(tx, ty);
    }
    Settle();
    EXPECT_FALSE(gOrbelleState->HoldsTile(4, 6));
    // The square becomes OB_CLEARED and not OB_EMPTY. The two look alike on screen but differ in
    // the rules: a tile laid on a cleared square scores 5 instead of 10.
    EXPECT_EQ(gOrbelleState->Square(4, 6).iColor, OB_CLEARED);
    EXPECT_EQ(gOrbelleDisplay->GetBoardView(4, 6)->GetShownPicture(), 0)
        << "the square shows empty";
    int32_t lasers = 0;
    for (const OrbelleTile& tile : gOrbelleState->Record().aRack) lasers += tile.IsLaser();
    EXPECT_EQ(lasers, 1);
    EXPECT_EQ(gOrbelleState->Record().aRack[0].iColor, OB_EMPTY);
    EXPECT_EQ(gOrbelleState->Record().aRack[1].iColor, 0) << "the other tiles stay";
    EXPECT_EQ(gOrbelleState->Record().iScore, score + 10);
    EXPECT_EQ(gOrbelleDisplay->GetSelectedRackTile(), -1);
  }
}

TEST_F(OrbelleRoomTest, RightClickTurnsOnlyAManyColouredTile) {
  Enter();
  Play();
  LayBoard({Multi(0, 1, 2, 3), Plain(2, 2)});
  int32_t sx, sy;
  SlotCentre(0, &sx, &sy);
  Click(sx, sy, true);
  // Multi lists its colours as top, right, bottom, left. One right click makes a clockwise quarter
  // turn, so the left side's 3 comes to the top.
  EXPECT_EQ(gOrbelleState->Record().aRack[0].iTop, 3);
  SlotCentre(1, &sx, &sy);
  Click(sx, sy, true);
  // A plain tile has no sides to turn, so its colour and kind must come through the click
  // unchanged.
  EXPECT_EQ(gOrbelleState->Record().aRack[1].iColor, 2);
  EXPECT_EQ(gOrbelleState->Record().aRack[1].iKind, 2);
}

TEST_F(OrbelleRoomTest, KeysFollowTheirMenuItems) {
  Enter();
  Play();
  Key('r');
  Settle();
  EXPECT_EQ(gOrbelleState->Record().iRerackCredits, 2);
  // The credits are set behind the game's back, so the refresh below is what brings the menu item
  // into line with them.
  gOrbelleState->Record().iRerackCredits = 0;
  gOrbelleDisplay->Refresh(false, false);
  EXPECT_FALSE(gOrbelleRoom->IsMenuItemEnabled(OB_COMMAND_RERACK));
  Key('R');
  // With its menu item off the key must do nothing; a command that got through unchecked could
  // take the count below zero.
  EXPECT_EQ(gOrbelleState->Record().iRerackCredits, 0);
  LayBoard({Plain(0, 5), Plain(0, 1)});
  ASSERT_TRUE(gOrbelleGame->PlaceTile(0, 4, 7, false));
  Settle();
  // Ctrl+Z arrives as character 26, Z being the 26th letter.
  Key(26);
  EXPECT_TRUE(gOrbelleState->IsSquareFree(4, 7)) << "Ctrl+Z";
  Key('u');
  EXPECT_EQ(Boxes("Orbelle"), 0) << "undo's item is off: the key does nothing";
  // Sent straight to the game, the command skips the check on the menu item. The game then answers
  // for itself with a message, so neither path undoes twice.
  gOrbelleGame->OnCommand(OB_COMMAND_UNDO);
  EXPECT_EQ(Boxes("Orbelle: There is nothing to undo"), 1);
}

TEST_F(OrbelleRoomTest, PlayableSquaresLightOnlyWhenSwitchedOn) {
  Enter();
  Play();
  LayBoard({Plain(0, 5)});
  int32_t sx, sy, tx, ty;
  SlotCentre(0, &sx, &sy);
  Click(sx, sy);
  SquareCentre(4, 7, &tx, &ty);
  Move(tx, ty);
  // The chosen tile may go here, so only the switch, still off, keeps the square dark.
  EXPECT_FALSE(gOrbelleDisplay->GetBoardView(4, 7)->IsHighlightShown());
  // This is a copy of the settings, so the change counts only once SetBlock has stored it.
  OrbelleSettings s = Block();
  s.bPlayableSquares = 1;
  SetBlock(s);
  // One pixel further is still the same square, but it gives the room a fresh mouse move to answer
  // after the switch has changed.
  Move(tx + 1, ty);
  EXPECT_TRUE(gOrbelleDisplay->GetBoardView(4, 7)->IsHighlightShown());
  SquareCentre(0, 0, &tx, &ty);
  Move(tx, ty);
  EXPECT_FALSE(gOrbelleDisplay->GetBoardView(4, 7)->IsHighlightShown());
  EXPECT_FALSE(gOrbelleDisplay->GetBoardView(0, 0)->IsHighlightShown()) << "no tile may go there";
}

// A dragged tile covers the square under it, so the light that says it may go there is drawn over
// the tile.
TEST_F(OrbelleRoomTest, PlayableSquareShowsOverTheDraggedTile) {
  Enter();
  Play();
  LayBoard({Plain(0, 5)});
  OrbelleSettings s = Block();
  s.bPlayableSquares = 1;
  SetBlock(s);
  int32_t sx, sy, tx, ty;
  SlotCentre(0, &sx, &sy);
  SquareCentre(4, 7, &tx, &ty);
  Press(sx, sy);
  Move(tx, ty);
  OrbelleTileDisplay* dragged = gOrbelleDisplay->GetRackView(0);
  ASSERT_TRUE(dragged->IsDragging());
  OrbelleTileDisplay* square = gOrbelleDisplay->GetBoardView(4, 7);
  EXPECT_TRUE(square->IsHighlightShown());
  // A higher priority is drawn later and so on top; with equal or lower priority the dragged tile
  // would hide the light.
  EXPECT_GT(square->GetHighlightPriority(), dragged->GetPriority());
  SquareCentre(0, 0, &tx, &ty);
  Move(tx, ty);
  EXPECT_FALSE(square->IsHighlightShown());
  EXPECT_FALSE(gOrbelleDisplay->GetBoardView(0, 0)->IsHighlightShown()) << "no tile may go there";
  // The tile is dropped where it may not go, and Settle lets it glide home before the test ends.
  Release(tx, ty);
  Settle();
}

TEST_F(OrbelleRoomTest, MusicFollowsThePlayersSwitch) {
  OrbelleRoom* orbelle = Enter();
  EXPECT_FALSE(shellUnderTest.IsAnySongPlaying());
  EXPECT_FALSE(shellUnderTest.IsSoundPlaying(OrbelleBGMusicScript::AMBIENT_BED));
  Settings()->musicOn = 1;
  // Changing the setting does not touch the sound by itself; UpdateMusic compares it with what is
  // playing and starts or stops the song and the ambient bed together.
  orbelle->UpdateMusic();
  EXPECT_TRUE(shellUnderTest.IsSongPlaying(OrbelleBGMusicScript::SONG));
  EXPECT_TRUE(shellUnderTest.IsSoundPlaying(OrbelleBGMusicScript::AMBIENT_BED));
  EXPECT_EQ(orbelle->GetMusicScript().GetState(), OrbelleBGMusicScript::BED);
  Settings()->musicOn = 0;
  orbelle->UpdateMusic();
  EXPECT_FALSE(shellUnderTest.IsAnySongPlaying());
  EXPECT_FALSE(shellUnderTest.IsSoundPlaying(OrbelleBGMusicScript::AMBIENT_BED));
}

TEST_F(OrbelleRoomTest, SettingsPageChangesTheBlockAndAsksForANewGameWhenItMust) {
  ShellDialogs product;
  // The page has to be a real dialog whose controls can be read and set, so the test's own
  // ShellDialogs takes the place of the fixture's until the end.
  sharedDialogs = &product;
  OrbelleRoom* orbelle = Enter();
  Play();
  orbelle->OnMenuCommand(CMD_GAMESETTINGS, MENU_OPTIONS_GAME);
  SettingsDialog* dialog = product.GetSettings();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetOptionRadio(OrbelleRoom::OPTION_SKILL), 1);
  EXPECT_FALSE(dialog->IsOptionChecked(OrbelleRoom::OPTION_PLAYABLE));
  gexSpinBox* rack = dialog->GetSpinBox(OptionControlId(OrbelleRoom::OPTION_RACK, -1));
  ASSERT_NE(rack, nullptr);
  EXPECT_EQ(rack->GetValue(), 8);
  // The switch alone needs no new game.
  dialog->CheckOption(OrbelleRoom::OPTION_PLAYABLE);
  // The question is answered from the controls while the stored settings stay as they were, so it
  // can be asked again after each change below.
  EXPECT_FALSE(orbelle->SettingsNeedNewGame(dialog, SETTINGS_OPTION_BASE_ID));
  rack->SetValue(6);
  EXPECT_TRUE(orbelle->SettingsNeedNewGame(dialog, SETTINGS_OPTION_BASE_ID));
  // The rack size goes back to its stored value, so the next yes can come only from the skill.
  rack->SetValue(8);
  dialog->SetOptionRadio(OrbelleRoom::OPTION_SKILL, 2);
  EXPECT_TRUE(orbelle->SettingsNeedNewGame(dialog, SETTINGS_OPTION_BASE_ID));
  orbelle->ApplySettings(dialog, SETTINGS_OPTION_BASE_ID);
  EXPECT_EQ(Block().iSkill, 2);
  EXPECT_EQ(Block().bPlayableSquares, 1);
  EXPECT_EQ(Block().iRackSize, 8);
  product.CloseSettings();
  // The pointer goes back to the fixture's dialogs before the local object it points to is
  // destroyed.
  sharedDialogs = &dialogs;
}

TEST_F(OrbelleRoomTest, SavedGameComesBackThroughTheSaver) {
  // Files from an earlier run are removed first, because the test expects its save under the fixed
  // name orbel0.sav.
  std::filesystem::remove_all(testsupport::ProgramFolder() + "user3");
  Player* ann = shellUnderTest.players[0];
  ann->SetFileName("user3.log");
  ASSERT_TRUE(ann->Save());
  Enter();
  Play();
  LayBoard({Plain(0, 5), Plain(0, 1)});
  ASSERT_TRUE(gOrbelleGame->PlaceTile(0, 4, 7, false));
  Settle();
  // A copy, not a reference: the next tile changes the live record, and the restored game is
  // compared with this one.
  const OrbelleStateRecord saved = gOrbelleState->Record();
  gamefiles::FakeSaveDialog dialog;
  dialog.name = "Evening";
  GameSaver& saver = shellUnderTest.gameSaver;
  ASSERT_TRUE(saver.OnSaveButton(dialog));
  // This second move makes the live game differ from the saved one; without it the comparison
  // would pass even if restoring did nothing.
  ASSERT_TRUE(gOrbelleGame->PlaceTile(1, 3, 7, false));
  Settle();
  boxes.answers = {kIdYes};
  dialog.selected = "user3\\orbel0.sav";
  ASSERT_TRUE(saver.RestoreGame(dialog));
  EXPECT_EQ(std::memcmp(&saved, &gOrbelleState->Record(), sizeof saved), 0);
  // The game was saved just after a move, yet undo is off: the move before the save cannot be
  // taken back once the game is restored.
  EXPECT_FALSE(gOrbelleRoom->IsMenuItemEnabled(OB_COMMAND_UNDO));
  // The stars come back in a new order.
  const int32_t* order = gOrbelleDisplay->GetStarOrder();
  const int32_t stars = gOrbelleState->GetNumStarsInConstellation(-1);
  // The count runs over the whole array, so an unused entry past the constellation's last star
  // must not hold 0 either.
  EXPECT_EQ(std::count(order, order + OB_MAX_STARS, 0), 1);
  // Three stars have only six orders, so a shuffle can easily return the one it began with; the
  // check is made only for larger constellations.
  if (stars > 3) {
    bool moved = false;
    for (int32_t i = 0; i < stars; ++i) moved = moved || order[i] != i;
    EXPECT_TRUE(moved);
  }
  std::filesystem::remove_all(testsupport::ProgramFolder() + "user3");
}

// The level's text comes from a string table that a translation may get wrong: only its first
// "%s" takes the name, any other directive stands as it is written.
TEST_F(OrbelleRoomTest, LevelOverTextTakesTheNameOnlyInItsPlaceholder) {
  textChanges["SID_ORBELLE_LEVELOVER"] = "%n%d %s lit %s%%";
  Enter();
  Play();
  const int32_t stars = gOrbelleState->GetNumStarsInConstellation(-1);
  // The name is looked up before the last tile is laid, because finishing the level moves the game
  // on to the next one.
  const std::string name = "SID_ORBELLE_CONSTELLATION_NAME" +
                           std::to_string(gOrbelleState->GetConstellationNameNumber());
  LayBoard({Plain(0, 5)});
  // One star is now enough, and the red tile laid on the red star at (4, 7) collects it and ends
  // the level.
  gOrbelleState->Params().iStarsToCollect = 1;
  gOrbelleState->Square(4, 7) = Star(0);
  ASSERT_TRUE(gOrbelleGame->PlaceTile(0, 4, 7, false));
  Settle();
  ASSERT_GE(stars, 2);
  int32_t found = 0;
  for (const std::string& line : log) {
    // Searching backwards from position 0 can match only at the start of the line, so this is a
    // prefix test. It also shows that %n and %d came through as written.
    if (line.rfind("box Orbelle: %n%d ", 0) != 0) continue;
    ++found;
    // The second %s must still stand. The pattern stops after one percent sign, so it does not
    // settle whether the closing pair is kept or joined into one.
    EXPECT_NE(line.find(" lit %s%"), std::string::npos) << line;
    EXPECT_EQ(line.find(name), std::string::npos) << "the name is its text, not its id";
  }
  EXPECT_EQ(found, 1);
  EXPECT_EQ(gOrbelleState->Record().iLevel, 2);
}

TEST_F(OrbelleRoomTest, DamagedStateIsRefusedAndTheGameGoesOn) {
  OrbelleRoom* orbelle = Enter();
  Play();
  std::vector<uint8_t> bytes(OB_STATE_RECORD_BYTES);
  orbelle->SaveState(bytes.data());
  const OrbelleStateRecord before = gOrbelleState->Record();
  // In a little-endian 32-bit number the last byte is the highest, so 0x7F there makes the value
  // at least 2,130,706,432.
  bytes[OB_STATE_RECORD_BYTES - 1] = 0x7F;  // a pile of two billion tiles
  orbelle->RestoreState(bytes.data());
  EXPECT_EQ(Boxes("Restore"), 1);
  // A refusal must come before anything is copied into the live game; a half-restored record would
  // differ here.
  EXPECT_EQ(std::memcmp(&before, &gOrbelleState->Record(), sizeof before), 0);
}

}  // namespace
