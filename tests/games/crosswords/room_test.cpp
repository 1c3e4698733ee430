// The Crosswords room on the data build's puzzles: the screen's grid and lists, the clue rows, the
// keys and clicks, the clocks, the saved room block, the dialogs and the registration.
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "games/crosswords/crossworddialogs.h"
#include "games/crosswords/model/crosswordscreenrules.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/gexrect.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/PrintJob.h"
#include "shell/settingsdialog.h"
#include "tests/games/crosswords/room_fixture.h"

namespace {

using xwroomtest::CrossWordRoomTest;

// Drives the room as a player would and checks what the screen, the state and the player's data
// hold afterwards. A typical test enters the room, starts a puzzle by its title and then sends
// keys, clicks, commands or dialog choices to the shell, the display or the game. Options live in
// the player's data, so a test that needs the timer stores it before entering. Two further
// fixtures leave out puzzle archives, and the final test prints a page and measures it with
// outside PDF tools.
class Room : public CrossWordRoomTest {};

TEST_F(Room, TheGridFrameAndTilesFitEachSize) {
  Enter();
  for (const char* title : {"Easy 13x13 1", "Medium 15x15 2"}) {
    StartTitled(title);
    const int32_t size = State().GetRows();
    const CrossWordGridFrame frame = CrossWordGridFrameFor(size, size);
    gexRect* rect = shell->pMainPlane->GetRect(CROSSWORD_GRID_FRAME);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->GetX(), frame.x) << title;
    EXPECT_EQ(rect->GetY(), frame.y) << title;
    EXPECT_EQ(rect->GetWidth(), size * 20) << title;
    // The picture's cel falls as the grid grows: 18 - 13 gives cel 5, 18 - 15 gives cel 3.
    EXPECT_EQ(shell->pMainPlane->GetView(CROSSWORD_GRID_PICTURE)->GetCel(), 18 - size);
    // The walk covers the largest grid, not just this puzzle, so tiles left over beyond its edge
    // must have a negative state as black squares do.
    for (int32_t row = 0; row < CROSSWORD_MAX_SIZE; ++row)
      for (int32_t column = 0; column < CROSSWORD_MAX_SIZE; ++column) {
        CrossWordGridTile* tile = Display().GetTile(row, column);
        EXPECT_EQ(tile->GetState() >= 0, State().IsWhite(row, column)) << row << "," << column;
        if (tile->GetState() < 0) continue;
        EXPECT_EQ(tile->GetX(), frame.x + column * 20);
        EXPECT_EQ(tile->GetY(), frame.y + row * 20);
      }
  }
}

TEST_F(Room, ClueRowsCarryTheirKeyWrapAndSelectTogether) {
  Enter();
  CrossWordListBox* list = Display().GetList(0);
  list->RemoveAllItems();
  list->AddClue(7, "Feline");
  ASSERT_EQ(list->GetNumItems(), 1);
  // A row starts with the clue number as a three-digit key, then the number as the player reads
  // it, padded to two places.
  EXPECT_STREQ(list->GetItem(0)->GetText(), "007  7. Feline");
  list->AddClue(12, "A long clue that needs more than one row of the list to be read whole");
  ASSERT_GT(list->GetNumItems(), 2);
  for (int32_t i = 2; i < list->GetNumItems(); ++i) {
    EXPECT_EQ(std::string(list->GetItem(i)->GetText()).substr(0, 10), "012       ") << i;
    EXPECT_LT(std::strlen(list->GetItem(i)->GetText()), 75u);
  }
  EXPECT_EQ(std::string(list->GetItem(1)->GetText()).substr(0, 19), "012 12. A long clue");
  // Selecting a continuation row selects the whole clue.
  list->SetSelectedIndex(list->GetNumItems() - 1, true);
  // The selection is reported as the clue's first row, 1, although its last row was picked. Row 0
  // belongs to clue 7 and stays out of it.
  EXPECT_EQ(list->GetSelectedIndex(), 1);
  for (int32_t i = 1; i < list->GetNumItems(); ++i) EXPECT_TRUE(list->IsItemSelected(i)) << i;
  EXPECT_FALSE(list->IsItemSelected(0));
  // Rows break at blanks only: no word is cut or given a hyphen of its own. A word that does
  // not fit behind the number starts the next row.
  list->RemoveAllItems();
  list->AddClue(3, "Pneumonoultramicroscopicsilicovolcanoconiosis");
  ASSERT_EQ(list->GetNumItems(), 2);
  // The number stands alone here, because the 45-letter word does not fit behind it but does fit
  // whole on a row of its own.
  EXPECT_STREQ(list->GetItem(0)->GetText(), "003  3.");
  EXPECT_STREQ(list->GetItem(1)->GetText(),
               "003       Pneumonoultramicroscopicsilicovolcanoconiosis");
  list->RemoveAllItems();
  list->AddClue(4, "Free from anything unobstructed or in the way of significance");
  for (int32_t i = 0; i < list->GetNumItems(); ++i) {
    const std::string text = list->GetItem(i)->GetText();
    EXPECT_EQ(text.find('-'), std::string::npos) << text;
    // Just a part of each word is looked for, so a row holding a cut word is still found and then
    // fails the test for the whole word.
    for (const char* part : {"unob", "signi"})
      if (text.find(part) != std::string::npos)
        EXPECT_NE(text.find(part == std::string("unob") ? "unobstructed" : "significance"),
                  std::string::npos)
            << text;
  }
  list->RemoveAllItems();
  // A row wider than the box, however it came, is cut to one line when drawn.
  list->RemoveAllItems();
  // AddItem is given one long row without AddClue's breaking at blanks, so the cut has to happen
  // when the row is drawn.
  list->AddItem(nullptr,
                "003WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
  list->Refresh();
  gexListBoxText* row = list->GetRowText(0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->GetNumLines(), 1);
  EXPECT_LT(std::strlen(row->GetText()), 75u);
  list->RemoveAllItems();
  // A word too long for the row breaks at its own hyphen.
  list->AddClue(3, "Electroencephalographic-recording");
  ASSERT_EQ(list->GetNumItems(), 2);
  EXPECT_STREQ(list->GetItem(0)->GetText(), "003  3. Electroencephalographic-");
  EXPECT_STREQ(list->GetItem(1)->GetText(), "003       recording");
}

// The lists take the width left of the grid's page, so that a typical clue (two in three) reads in
// one or two rows and none runs past four.
TEST_F(Room, ATypicalClueTakesOneOrTwoRowsOfItsList) {
  Enter();
  for (const char* title : {"Easy 13x13 1", "Medium 15x15 2", "Hard 13x13 3"}) {
    StartTitled(title);
    int32_t clues = 0, short_ = 0;
    for (int32_t direction = 0; direction < 2; ++direction) {
      CrossWordListBox* list = Display().GetList(direction);
      EXPECT_LE(list->GetX() + list->GetWidth(), 260) << "clear of the grid's page";
      int32_t rows = 0;
      // The loop goes one step past the last item, since a clue is counted when the next one
      // begins and the last clue has none after it.
      for (int32_t i = 0; i <= list->GetNumItems(); ++i) {
        CrossWordListBoxItem* item = i < list->GetNumItems() ? list->GetClueItem(i) : nullptr;
        // A row with no first row to point back to opens a new clue, so the rows gathered so far
        // make up the one before.
        if (i > 0 && (!item || !item->GetFirstRow())) {
          ++clues;
          short_ += rows <= 2 ? 1 : 0;
          EXPECT_LE(rows, 4) << title << " " << direction << " row " << i;
          rows = 0;
        }
        ++rows;
      }
    }
    ASSERT_GT(clues, 40) << title;
    // Multiplying out keeps the two-thirds test in whole numbers: of 60 clues at least 40 must be
    // short, as 40 * 3 equals 60 * 2.
    EXPECT_GE(short_ * 3, clues * 2) << title << ": " << short_ << " of " << clues;
  }
}

TEST_F(Room, FilledCluesGreyOutInTheListWhileTheOptionIsOn) {
  Enter();
  StartTitled("Easy 13x13 1");
  const CrossWordPuzzleClue clue = State().Puzzle().GetClues(0).front();
  auto rowAlpha = [&]() {
    CrossWordListBox* list = Display().GetList(0);
    list->Refresh();
    return list->GetRowText(list->FindClue(clue.number))->GetTextAlpha();
  };
  EXPECT_EQ(rowAlpha(), 255);
  // Letter 0 is an A, not an empty square, so the clue counts as filled whether or not the letters
  // are right.
  for (int32_t i = 0; i < clue.length; ++i) State().Square(clue.row, clue.column + i).letter = 0;
  EXPECT_EQ(rowAlpha(), 128);
  CrossWordPlayerData data = Data();
  data.markFilledClues = 0;
  SetData(data);
  EXPECT_EQ(rowAlpha(), 255);
  data.markFilledClues = 1;
  SetData(data);
  // One emptied square is enough to bring the row back to full strength, even with the option on.
  State().Square(clue.row, clue.column).letter = CROSSWORD_EMPTY;
  EXPECT_EQ(rowAlpha(), 255);
}

TEST_F(Room, KeysMoveTheCursorAndTypeLetters) {
  Enter();
  StartTitled("Easy 13x13 1");
  const CrossWordPuzzleClue first = State().Puzzle().GetClues(0).front();
  PutCursor(first.row, first.column, 0);
  Press(GEX_KEY_END, true);
  EXPECT_EQ(Cursor(), std::make_pair(first.row, first.column + first.length - 1));
  Press(GEX_KEY_HOME, true);
  EXPECT_EQ(Cursor(), std::make_pair(first.row, first.column));
  Press(' ');
  EXPECT_EQ(State().GetDirection(), 1);
  // The second blank turns the direction back to across, so that Tab goes to the next across clue.
  Press(' ');
  Press('\t');
  const CrossWordPuzzleClue second = State().Puzzle().GetClues(0)[1];
  EXPECT_EQ(Cursor(), std::make_pair(second.row, second.column));
  Press('\t', false, GEX_FLAG_SHIFT);
  EXPECT_EQ(Cursor(), std::make_pair(first.row, first.column));
  Press('q');
  // The small q is stored as its distance from A, 16, and the cursor steps on to the next square
  // of the word.
  EXPECT_EQ(State().Square(first.row, first.column).letter, 'Q' - 'A');
  EXPECT_EQ(Cursor(), std::make_pair(first.row, first.column + 1));
  Press(GEX_KEY_BACKSPACE, true);
  EXPECT_EQ(Cursor(), std::make_pair(first.row, first.column));
  // Delete empties the square under the cursor, which is why Backspace first brings the cursor
  // back to the Q.
  Press(GEX_KEY_DELETE, true);
  EXPECT_EQ(State().Square(first.row, first.column).letter, CROSSWORD_EMPTY);
  // State 2 marks the cursor's square and state 1 the next square of the same word.
  EXPECT_EQ(Display().GetTile(first.row, first.column)->GetState(), 2);
  EXPECT_EQ(Display().GetTile(first.row, first.column + 1)->GetState(), 1);
}

TEST_F(Room, ClicksWhilePausedOnlyTurnTheDirection) {
  CrossWordPlayerData data = Data();
  data.useTimer = 1;
  SetData(data);
  Enter();
  StartTitled("Easy 13x13 1");
  const CrossWordPuzzleClue clue = State().Puzzle().GetClues(1).back();
  PutCursor(clue.row, clue.column, 0);
  Game().DoCommand(CROSSWORD_CMD_PAUSE_TIMER);
  ASSERT_TRUE(Display().IsPaused());
  EXPECT_EQ(shell->pMainPlane->GetRect(CROSSWORD_GRID_FRAME)->GetPriority(), 200);
  EXPECT_TRUE(shell->pMainPlane->GetListBox(CROSSWORD_ACROSS_LIST)->IsHidden());
  EXPECT_EQ(Display().ClockMenuCommand(), CROSSWORD_CMD_RESUME_TIMER);
  const CrossWordPuzzleClue other = State().Puzzle().GetClues(0).front();
  CrossWordGridTile* tile = Display().GetTile(other.row, other.column);
  gexEvent press;
  tile->OnLeftDown(&press);
  // A left press on another square moves the cursor there once the clock runs again, as the end of
  // the test shows; while paused it leaves the cursor alone.
  EXPECT_EQ(Cursor(), std::make_pair(clue.row, clue.column));
  gexEvent right;
  tile->OnRightDown(&right);
  // The right press turns the direction from 0 to 1 but must not carry the cursor to the pressed
  // tile.
  EXPECT_EQ(State().GetDirection(), 1);
  EXPECT_EQ(Cursor(), std::make_pair(clue.row, clue.column));
  Press('a');
  EXPECT_EQ(State().Square(clue.row, clue.column).letter, CROSSWORD_EMPTY);
  Game().DoCommand(CROSSWORD_CMD_RESUME_TIMER);
  EXPECT_FALSE(Display().IsPaused());
  EXPECT_EQ(Display().ClockMenuCommand(), CROSSWORD_CMD_PAUSE_TIMER);
  gexEvent left;
  tile->OnLeftDown(&left);
  EXPECT_EQ(Cursor(), std::make_pair(other.row, other.column));
}

TEST_F(Room, TheOnePlayerClockShowsItsCount) {
  CrossWordPlayerData data = Data();
  data.useTimer = 1;
  SetData(data);
  Enter();
  Game().OnePlayerClock().Set(3725, false);
  Display().UpdateClocks();
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds, shown as 01 02 05 with one digit to an
  // element.
  const int32_t expected[6] = {0, 1, 0, 2, 0, 5};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Display().GetTimer(2)->GetDigit(i), expected[i]) << i;
  EXPECT_FALSE(Display().GetTimer(2)->IsHidden());
  EXPECT_TRUE(Display().GetTimer(0)->IsHidden());
}

TEST_F(Room, AFifteenByFifteenRoomBlockComesBackWhole) {
  CrossWordRoom* first = Enter();
  StartTitled("Hard 15x15 3");
  ASSERT_EQ(State().GetRows(), 15);
  // The room's block is 1356 bytes of state followed by the puzzle's block: a 28-byte header and
  // 15 x 15 = 225 squares.
  EXPECT_EQ(first->GetSaveStateSize(), 1356 + 28 + 225);
  const CrossWordPuzzleClue clue = State().Puzzle().GetClues(1).front();
  PutCursor(clue.row, clue.column, 1);
  Press('x');
  // SaveState is given no length, so the buffer must be sized from GetSaveStateSize while the same
  // puzzle is loaded.
  std::vector<uint8_t> block(static_cast<std::size_t>(first->GetSaveStateSize()));
  first->SaveState(block.data());
  const int32_t index = State().Puzzle().GetIndex();
  // A puzzle of another size is started so that the index, the 15 rows and the X checked below
  // have to come from the block.
  StartTitled("Easy 13x13 1");
  // AcceptsSavedState gets the length and RestoreState does not, so a block has to be checked
  // before it is restored.
  ASSERT_TRUE(first->AcceptsSavedState(nullptr, 0, block.data(), block.size()));
  first->RestoreState(block.data());
  EXPECT_EQ(State().Puzzle().GetIndex(), index);
  EXPECT_EQ(State().GetRows(), 15);
  EXPECT_EQ(State().Square(clue.row, clue.column).letter, 'X' - 'A');
  EXPECT_EQ(Cursor(), std::make_pair(clue.row + 1, clue.column));
  EXPECT_EQ(State().GetDirection(), 1);
  // A damaged or short block is refused and leaves the puzzle as it is.
  std::vector<uint8_t> damaged = block;
  // Byte 30 of the puzzle's block is past the 28-byte header, on the third square of the grid. The
  // exclusive or with a non-zero value is sure to change it.
  damaged[CROSSWORD_STATE_SIZE + 30] ^= 0x5A;
  EXPECT_FALSE(first->AcceptsSavedState(nullptr, 0, damaged.data(), damaged.size()));
  EXPECT_FALSE(first->AcceptsSavedState(nullptr, 0, block.data(), CROSSWORD_STATE_SIZE + 10));
  EXPECT_EQ(State().Puzzle().GetIndex(), index);
}

TEST_F(Room, TheChooseDialogFollowsThePuzzleItIsOpenedFor) {
  Enter();
  CrossWordAvailableClueLists catalogue;
  auto* dialog = new CrossWordChooseCWDlg();
  dialog->CreateControls();
  dialog->SelectPuzzle(catalogue.FindTitle("Medium 15x15 12"));
  EXPECT_EQ(dialog->CheckedId(CROSSWORD_DIFFICULTY_GROUP), CROSSWORD_CHOOSE_MEDIUM);
  EXPECT_EQ(dialog->CheckedId(CROSSWORD_SIZE_GROUP), CROSSWORD_SIZE_15);
  EXPECT_EQ(dialog->CheckedId(CROSSWORD_SET_GROUP), CROSSWORD_FIRST_SET);
  gexListBox* list = dialog->GetListBox(CROSSWORD_TITLE_LIST);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetNumItems(), 20);
  EXPECT_STREQ(list->GetItemText(list->GetSelectedIndex()), "Medium 15x15 12");
  // Only the first set holds titles; the Bonus size is offered with its puzzles.
  EXPECT_FALSE(dialog->GetRadioButton(CROSSWORD_FIRST_SET + 1, CROSSWORD_SET_GROUP)->IsEnabled());
  EXPECT_TRUE(dialog->GetRadioButton(CROSSWORD_SIZE_BONUS, CROSSWORD_SIZE_GROUP)->IsShown());
  dialog->SelectPuzzle(catalogue.FindTitle("Hard 17x17 4"));
  EXPECT_EQ(dialog->CheckedId(CROSSWORD_SIZE_GROUP), CROSSWORD_SIZE_BONUS);
  // The same list box is filled again, now with the 10 titles of the Hard bonus size in place of
  // the 20 before.
  EXPECT_EQ(list->GetNumItems(), 10);
  // OK starts the selected puzzle.
  dialog->OnButton(CROSSWORD_CHOOSE_OK);
  EXPECT_EQ(State().Puzzle().GetIndex(), catalogue.FindTitle("Hard 17x17 4"));
  EXPECT_EQ(State().GetRows(), 17);
}

TEST_F(Room, TheSettingsPageStoresTheOptionsAndSaysWhenTheyRestart) {
  CrossWordPlayerData data = Data();
  data.useTimer = 1;
  SetData(data);
  Enter();
  StartTitled("Easy 13x13 1");
  gCrossWordRoom->OnMenuCommand(CMD_GAMESETTINGS, MENU_OPTIONS_GAME);
  SettingsDialog* settings = dialogs.GetSettings();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->GetOptionRadio(CROSSWORD_OPTION_LEVEL), 1);
  EXPECT_TRUE(settings->IsOptionChecked(CROSSWORD_OPTION_USE_TIMER));
  // Lock correct letters follows show correct letters.
  gexCheckBox* lock = settings->GetCheckBox(OptionControlId(CROSSWORD_OPTION_LOCK_CORRECT, -1));
  ASSERT_NE(lock, nullptr);
  EXPECT_FALSE(lock->IsEnabled());
  settings->CheckOption(CROSSWORD_OPTION_SHOW_CORRECT);
  // The room's handler is called by hand after the box is checked; the box for locking letters is
  // expected to be usable after that call.
  gCrossWordRoom->OnSettingsCheckBox(settings, SETTINGS_OPTION_BASE_ID,
                                     OptionControlId(CROSSWORD_OPTION_SHOW_CORRECT, -1));
  EXPECT_TRUE(lock->IsEnabled());
  // An untouched puzzle never restarts; a started one does for a far level.
  settings->SetOptionRadio(CROSSWORD_OPTION_LEVEL, 3);
  EXPECT_FALSE(gCrossWordRoom->SettingsNeedNewGame(settings, SETTINGS_OPTION_BASE_ID));
  // One typed letter makes this a started puzzle, so the same choice of level 3, two steps from
  // the stored 1, now asks for a new game.
  Game().OnKey(CrossWordGame::Key::Letter, 'A');
  ASSERT_FALSE(gCrossWordRoom->IsGameOver());
  EXPECT_TRUE(gCrossWordRoom->SettingsNeedNewGame(settings, SETTINGS_OPTION_BASE_ID));
  settings->SetOptionRadio(CROSSWORD_OPTION_LEVEL, 2);
  // Level 2 is one step from the stored level 1 and can be taken over without a restart.
  EXPECT_FALSE(gCrossWordRoom->SettingsNeedNewGame(settings, SETTINGS_OPTION_BASE_ID));
  // Turning the timer off while paused uncovers the grid; the look changes with the room.
  Game().DoCommand(CROSSWORD_CMD_PAUSE_TIMER);
  ASSERT_TRUE(Display().IsPaused());
  gexCheckBox* timer = settings->GetCheckBox(OptionControlId(CROSSWORD_OPTION_USE_TIMER, -1));
  ASSERT_NE(timer, nullptr);
  timer->Uncheck();
  settings->SetOptionRadio(CROSSWORD_OPTION_ENVIRONMENT, 1);
  gCrossWordRoom->ApplySettings(settings, SETTINGS_OPTION_BASE_ID);
  EXPECT_FALSE(Display().IsPaused());
  const CrossWordPlayerData stored = Data();
  EXPECT_EQ(stored.level, 2);
  EXPECT_EQ(stored.environment, 1);
  EXPECT_EQ(stored.useTimer, 0);
  EXPECT_EQ(stored.showCorrectLetters, 1);
  EXPECT_EQ(shell->pMainPlane->GetBackgroundView()->GetView(), CrossWordLookOf(1).room);
  settings->OnButton(SettingsDialog::BUTTON_CANCEL);
}

TEST_F(Room, APuzzleTypedToItsEndIsSolvedAndMarkedCompleted) {
  Enter();
  StartTitled("Easy 13x13 2");
  const int32_t index = State().Puzzle().GetIndex();
  for (int32_t row = 0; row < State().GetRows(); ++row)
    for (int32_t column = 0; column < State().GetColumns(); ++column) {
      if (!State().IsWhite(row, column)) continue;
      // Typing moves the cursor along its word, so each square is clicked first to make the letter
      // land on it.
      Display().OnTileClicked(row, column);
      // LetterAt gives the answer's letter as a distance from A, so 2 becomes the key C.
      Press('A' + State().LetterAt(row, column));
    }
  // The room gets a few cycles to finish the puzzle before the player's data is read.
  RunTicks(3);
  EXPECT_TRUE(State().IsSolved());
  const CrossWordPlayerData data = Data();
  EXPECT_EQ(data.puzzlesSolved, 1);
  EXPECT_EQ(data.puzzlesPlayed, 1);
  EXPECT_TRUE(data.IsCompleted(index));
  // The help buttons are off on a solved puzzle; a new one can still be started.
  EXPECT_FALSE(shell->pMainPlane->GetButton(CROSSWORD_BUTTON_SOLVE_WORD)->IsEnabled());
  EXPECT_TRUE(shell->pMainPlane->GetButton(CROSSWORD_BUTTON_NEW)->IsEnabled());
}

class WithoutBonus : public CrossWordRoomTest {
 protected:
  // The flag is cleared in the constructor because SetUp reads it when it adds the archives; the
  // test body would be too late.
  WithoutBonus() { withBonusPuzzles = false; }
};

TEST_F(WithoutBonus, TheChooseDialogOffersNoBonusSize) {
  Enter();
  auto* dialog = new CrossWordChooseCWDlg();
  dialog->CreateControls();
  EXPECT_TRUE(dialog->GetRadioButton(CROSSWORD_SIZE_BONUS, CROSSWORD_SIZE_GROUP)->IsHidden());
  EXPECT_EQ(dialog->GetListBox(CROSSWORD_TITLE_LIST)->GetNumItems(), 20);
  dialog->OnButton(CROSSWORD_CHOOSE_CANCEL);
}

class WithoutPuzzles : public CrossWordRoomTest {
 protected:
  // SetUp adds the bonus archive just when this flag is set too, so clearing it leaves out both.
  WithoutPuzzles() { withPuzzles = false; }
};

TEST_F(WithoutPuzzles, TheScreenSaysSoWithoutABox) {
  // The room is still made when no puzzle can be loaded: it has an empty grid and puts the message
  // on the clue line.
  Enter();
  EXPECT_EQ(State().GetRows(), 0);
  EXPECT_EQ(std::string(shell->pMainPlane->GetText(CROSSWORD_CLUE_LINE)->GetText()),
            GetShellString("SID_CROSSWORDS_CANNOTLOAD"));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(shell->pMainPlane->GetRect(CROSSWORD_GRID_FRAME)->IsHidden());
}

TEST_F(Room, TheRegistrationAnswersItsRowAndItsBlock) {
  CrossWordRoomInterface& registration = shellUnderTest.registration;
  EXPECT_STREQ(registration.GetShortName(), "crsw");
  EXPECT_EQ(registration.GetGameDataSize(), 680);
  PlayerCounts counts = {};
  ASSERT_TRUE(registration.GetPlayerLimits(&counts, 2));
  EXPECT_EQ(counts.minHumans, 2);
  EXPECT_EQ(counts.fillWithComputers, 0);
  // The block starts out full of 0xFF, so a zero found after ClearStatistics must have been
  // written by it. The first 20 bytes are left out of that check.
  std::vector<uint8_t> block(CROSSWORD_PLAYER_DATA_SIZE, 0xFF);
  ASSERT_TRUE(registration.ClearStatistics(block.data()));
  for (std::size_t i = 20; i < block.size(); ++i) ASSERT_EQ(block[i], 0) << i;
  ASSERT_TRUE(registration.SetDefaultGameData(block.data()));
  CrossWordPlayerData data;
  ASSERT_TRUE(ReadCrossWordPlayerData(block.data(), block.size(), &data));
  EXPECT_EQ(data.level, 1);
  EXPECT_EQ(data.markFilledClues, 1);
  EXPECT_EQ(data.timeLimitSeconds, 30);
  EXPECT_EQ(data.puzzlesPlayed, 0);
}

}  // namespace

namespace {

// Takes the place of the print dialog and answers with no printer and a PDF path. The pointer is
// the one given to SetPrintDialog and must point to a std::string that still exists.
bool SaveAsPdf(PrintChoice* choice, void* path) {
  choice->printer.clear();
  choice->pdfPath = *static_cast<std::string*>(path);
  return true;
}

// What a command prints on its standard output.
std::string Output(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
  pclose(pipe);
  return out;
}

TEST_F(Room, APrintedPuzzleIsOnePageOfSharpSquaresAndSearchableClues) {
  setenv("LC_ALL", "en_GB.UTF-8", 1);
  std::string path = testsupport::ProgramFolder() + "page.pdf";
  app.printJobs = [] { return new PrintJob; };
  SetPrintDialog(SaveAsPdf, &path);
  Enter();
  StartTitled("Easy 15x15 1");
  ASSERT_TRUE(Display().PrintPuzzle());
  // The dialog is reset while path still exists, since SaveAsPdf would otherwise stay registered
  // with a pointer to a local string.
  SetPrintDialog(nullptr, nullptr);
  unsetenv("LC_ALL");
  // The line end is part of the search, so that a count such as 10 cannot pass as 1.
  EXPECT_NE(Output("pdfinfo '" + path + "'").find("Pages:           1\n"), std::string::npos);
  if (const char* keep = std::getenv("VARARU_SHOT_DIR"))
    Output("cp '" + path + "' '" + keep + "/crossword-page.pdf'");
  // The page keeps its words as text: the title, both headings and every clue.
  const std::string text = Output("pdftotext -raw '" + path + "' -");
  EXPECT_NE(text.find(State().GetTitle()), std::string::npos) << text;
  EXPECT_NE(text.find("ACROSS"), std::string::npos);
  EXPECT_NE(text.find("DOWN"), std::string::npos);
  std::string squeezed;
  for (char c : text) squeezed += (c == '\n' ? ' ' : c);
  for (const CrossWordPuzzleClue& clue : State().Puzzle().GetAllClues()) {
    // The first word is enough, as a clue may be broken over several lines of the page. A clue
    // without a blank is taken whole, because substr stops at the end of the text.
    const std::string firstWord = clue.text.substr(0, clue.text.find(' '));
    EXPECT_NE(squeezed.find(firstWord), std::string::npos) << clue.text;
  }
  // At 300 dots an inch a page pixel is a printer pixel: every square black or white at its
  // centre, and the grid's lines a few solid pixels wide.
  const std::string root = testsupport::ProgramFolder() + "page";
  // With -singlefile the tool adds no page number to the name, so the picture is page.pgm, the
  // name opened next.
  Output("pdftoppm -r 300 -gray -singlefile '" + path + "' '" + root + "'");
  std::ifstream file(root + ".pgm", std::ios::binary);
  // The extra brackets around the first iterator keep this from being read as a function
  // declaration.
  const std::string image((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::size_t at = 0;
  // Returns the next word of the picture's header and leaves the position on the separator behind
  // it. The calls must follow the header's order: P5, width, height, greatest grey value.
  auto field = [&]() {
    while (at < image.size() && (image[at] == ' ' || image[at] == '\n')) ++at;
    std::size_t start = at;
    while (at < image.size() && image[at] != ' ' && image[at] != '\n') ++at;
    return image.substr(start, at - start);
  };
  ASSERT_EQ(field(), "P5");
  const int width = std::stoi(field()), height = std::stoi(field());
  field();
  // A single separator stands between header and pixels; skipping more could swallow a pixel whose
  // value happens to equal a blank.
  ++at;
  ASSERT_EQ(image.size() - at, std::size_t(width) * std::size_t(height));
  // Five millimetres at 300 dots an inch are about 59 pixels. The grid's position is counted from
  // inside this margin, so the pixel look-up adds it to both coordinates.
  const double margin = 5.0 / 25.4 * 300;
  auto pixel = [&](double x, double y) {
    // Where char is signed, a white pixel of 255 would read as -1, so the byte is made unsigned
    // before it is compared.
    return static_cast<uint8_t>(
        image[at + std::size_t(margin + y) * std::size_t(width) + std::size_t(margin + x)]);
  };
  const Rect& grid = Display().GetPrintedGrid();
  const double square = grid.Width() / 15.0;
  EXPECT_GT(square, 60) << "the grid is large on the page";
  for (int32_t row = 0; row < 15; ++row)
    for (int32_t column = 0; column < 15; ++column) {
      const double x = grid.left + (column + 0.5) * square;
      const double y = grid.top + (row + 0.5) * square;
      if (State().IsWhite(row, column))
        EXPECT_GT(pixel(x, y), 200) << row << "," << column;
      else
        EXPECT_LT(pixel(x, y), 50) << row << "," << column;
    }
  // Across the grid's left border: white, then black, then white again within a few pixels.
  int32_t whiteRow = 0;
  while (whiteRow < 14 && !State().IsWhite(whiteRow, 0)) ++whiteRow;
  // A white square is used, because a black one would run on from the border and be counted as
  // part of the line.
  const double y = grid.top + (whiteRow + 0.5) * square;
  int dark = 0;
  // Seventeen pixels are read, the edge and eight on either side, and each dark one adds 1; the
  // line must come to 3 to 10 pixels.
  for (int dx = -8; dx <= 8; ++dx) dark += pixel(grid.left + dx, y) < 80;
  EXPECT_GE(dark, 3);
  EXPECT_LE(dark, 10);
}

}  // namespace
