/*
 * Plays Word Search through its room: pointer events on the grid, the list dialogs, the settings
 * page, saved games, printing and the end of a game. The fixture enters the room, Play puts a
 * hand-made puzzle in it, and the tests read the outcome from the game state, the tiles of the
 * display and the logged message boxes. Much of it uses one grid of eight words that share their
 * first cell, so a single puzzle covers every direction. Dialogs and room changes are followed by
 * a Cycle of the shell, and tests that loop leave the room before they enter it again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "games/words/wordlist.h"
#include "games/wordsearch/model/wsnewlist.h"
#include "games/wordsearch/wsdialogs.h"
#include "gexlib/gexlistbox.h"
#include "gexlib/gexslider.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/PrintJob.h"
#include "gexlib/platform/path.h"
#include "shell/settingsdialog.h"
#include "tests/games/wordsearch/room_fixture.h"

namespace {

using wordsearchroomtest::WordSearchRoomTest;
using wordsearchtest::BlockWord;

// Eight words running out of the middle cell (3, 3) of a 7 x 7 grid, one in each direction.
struct Spoke {
  int direction;
  const char* text;
};
// All the words begin with S because they share the middle cell. Four letters from row or column 3
// reach exactly 0 or 6, the edge of the grid.
constexpr Spoke kSpokes[] = {
    {WS_DIR_UP, "SOUP"},        {WS_DIR_UP_LEFT, "SNOW"},  {WS_DIR_LEFT, "SEAL"},
    {WS_DIR_DOWN_LEFT, "SHOE"}, {WS_DIR_DOWN, "SILK"},     {WS_DIR_DOWN_RIGHT, "STAR"},
    {WS_DIR_RIGHT, "SAND"},     {WS_DIR_UP_RIGHT, "SPIN"},
};

std::vector<std::string> SpokeRows() {
  std::vector<std::string> rows(7, std::string(7, 'Q'));
  for (const Spoke& spoke : kSpokes)
    for (int i = 0; i < 4; ++i)
      rows[3 + i * DirectionRowStep(spoke.direction)]
          [3 + i * DirectionColumnStep(spoke.direction)] = spoke.text[i];
  return rows;
}

std::vector<BlockWord> SpokeWords() {
  std::vector<BlockWord> words;
  // The -1 means found by nobody, and true means placed; the start is the shared middle cell.
  for (const Spoke& spoke : kSpokes) words.push_back({spoke.text, -1, true, 3, 3, spoke.direction});
  return words;
}

const WordSearchPuzzleWord* Word(WordSearchGame& game, const char* text) {
  return game.GetPuzzle().FindWordByText(text);
}

TEST_F(WordSearchRoomTest, WordsAreFoundByDragsAndClicksInEveryDirection) {
  enum Way { kDrag, kDragBack, kClicks, kClicksBack };
  // Each way of selecting gets a new room and a new puzzle, so no find is carried over from the
  // way before.
  for (Way way : {kDrag, kDragBack, kClicks, kClicksBack}) {
    Enter();
    Play(SpokeRows(), SpokeWords());
    for (const Spoke& spoke : kSpokes) {
      const int endRow = 3 + 3 * DirectionRowStep(spoke.direction);
      const int endColumn = 3 + 3 * DirectionColumnStep(spoke.direction);
      const bool back = way == kDragBack || way == kClicksBack;
      // The backward ways begin at the last letter. CheckSelection refuses that order when called
      // directly, so these ways cover what the game adds on top of the model.
      const int r1 = back ? endRow : 3, c1 = back ? endColumn : 3;
      const int r2 = back ? 3 : endRow, c2 = back ? 3 : endColumn;
      if (way == kDrag || way == kDragBack) {
        Drag(r1, c1, r2, c2);
      } else {
        Click(r1, c1);
        Click(r2, c2);
      }
      const WordSearchPuzzleWord* word = Word(Game(), spoke.text);
      ASSERT_NE(word, nullptr);
      EXPECT_TRUE(word->IsFound()) << spoke.text << " way " << way;
      // A leftover start mark would turn the next press into the second half of an old selection.
      EXPECT_FALSE(Game().GetState().startMarked) << spoke.text << " way " << way;
      // The found word is circled from its start cell to its end cell.
      const std::vector<WordSearchLinePiece> pieces = WordSearchLinePieces(r1, c1, r2, c2);
      for (const WordSearchLinePiece& piece : pieces) {
        const gexView* overlay =
            Display().Tile(piece.row, piece.column).FindOverlay(WS_PIC_LINE_ONE_PLAYER, piece.cel);
        // Each piece must have its overlay on its own tile; one that exists but is hidden would
        // not be seen, hence the second check.
        ASSERT_NE(overlay, nullptr) << spoke.text << " " << piece.row << "," << piece.column;
        EXPECT_FALSE(overlay->IsHidden());
      }
    }
    EXPECT_TRUE(Game().IsSolved());
    shellUnderTest.SwitchRoom(-1);
  }
}

// The first case reads SAN out of SAND and the second ILK out of SILK, both on straight lines
// inside a word. The third goes one row down and three columns across, which is no line at all.
TEST_F(WordSearchRoomTest, AWrongSelectionFindsNothingAndLeavesNoLine) {
  Enter();
  Play(SpokeRows(), SpokeWords());
  // A drag that finds nothing leaves its first cell marked, a wrong second click marks itself;
  // clicking the marked cell again takes the mark off.
  struct Case {
    const char* what;
    int r1, c1, r2, c2;
    bool clicks;
  } cases[] = {
      {"short of the end", 3, 3, 3, 5, false},
      {"from a middle letter", 4, 3, 6, 3, false},
      {"no straight line", 3, 3, 4, 6, false},
      {"a wrong second click", 3, 3, 5, 4, true},
  };
  // All cases share one puzzle, so each has to leave the grid without marks for the next.
  for (const Case& c : cases) {
    if (c.clicks) {
      Click(c.r1, c.c1);
      Click(c.r2, c.c2);
    } else {
      Drag(c.r1, c.c1, c.r2, c.c2);
    }
    EXPECT_EQ(Game().GetPuzzle().GetNumFound(), 0) << c.what;
    for (int row = 0; row < 7; ++row)
      for (int column = 0; column < 7; ++column)
        for (int cel = 0; cel < WS_LINE_CELS; ++cel) {
          // A tile may have no such overlay yet or keep a hidden one from an earlier drag; both
          // mean that no line is visible.
          const gexView* piece =
              Display().Tile(row, column).FindOverlay(WS_PIC_LINE_SELECTION, cel);
          EXPECT_TRUE(!piece || piece->IsHidden()) << c.what << " " << row << "," << column;
        }
    // After a drag the mark stays on the cell where it began, after two clicks on the second cell.
    const int markRow = c.clicks ? c.r2 : c.r1, markColumn = c.clicks ? c.c2 : c.c1;
    EXPECT_TRUE(Display().Tile(markRow, markColumn).HasMark(2)) << c.what;
    // Removes the mark and with it the pending start, which the next case depends on.
    Click(markRow, markColumn);
    EXPECT_FALSE(Display().Tile(markRow, markColumn).HasMark(2)) << c.what;
    EXPECT_FALSE(Game().GetState().startMarked) << c.what;
  }
}

TEST_F(WordSearchRoomTest, TheGridIsCentredAndSizedToThePuzzle) {
  // The side is 16 for each cell plus 4: 10 x 16 + 4 = 164 and 21 x 16 + 4 = 340. Both squares
  // have their middle at (400, 265), as 318 + 82 and 230 + 170 are both 400.
  const struct {
    int size;
    int32_t x, y, side;
  } cases[] = {{10, 318, 183, 164}, {21, 230, 95, 340}};
  for (const auto& c : cases) {
    WordSearchPlayerData options;
    options.gridWidth = options.gridHeight = c.size;
    SetOptions(options);
    Enter();
    const gexRect* background = Display().GetGridBackground();
    EXPECT_EQ(background->GetX(), c.x) << c.size;
    EXPECT_EQ(background->GetY(), c.y) << c.size;
    EXPECT_EQ(background->GetWidth(), c.side) << c.size;
    // The letters begin 2 in from the background's edge, half of the extra 4.
    EXPECT_EQ(Display().Tile(0, 0).GetLetter()->GetOriginX(), c.x + 2) << c.size;
    EXPECT_FALSE(Display().Tile(0, 0).GetLetter()->IsHidden());
    // Looks at the first row below the grid, which must show no letter. The check is left out at
    // 21, where there is no further row to look at.
    if (c.size < 21) {
      const gexView* outside = Display().Tile(c.size, 0).GetLetter();
      EXPECT_TRUE(!outside || outside->IsHidden());
    }
    shellUnderTest.SwitchRoom(-1);
  }
}

TEST_F(WordSearchRoomTest, RestoringATwoPlayerGameSetsThePlayerCountAndTheMenu) {
  Enter(2);
  Play(SpokeRows(), SpokeWords());
  ASSERT_TRUE(Game().IsTwoPlayer());
  // The room tells the size first, and the buffer has to be exactly that large because SaveState
  // is given just a pointer.
  const int32_t size = gWordSearchRoom->GetSaveStateSize();
  std::vector<uint8_t> saved(static_cast<std::size_t>(size));
  gWordSearchRoom->SaveState(saved.data());
  shellUnderTest.SwitchRoom(-1);

  // Comes back as a one-player game on purpose, so that the count of two checked later can come
  // only from the saved state.
  shellUnderTest.wordSearch.StartGame(WS_GAME_INDEX, 1);
  shellUnderTest.NewRoom(WS_GAME_INDEX);
  shellUnderTest.Cycle();
  ASSERT_EQ(shellUnderTest.wordSearch.GetPlayerCount(), 1);
  // The shell seats the saved game's players before it hands the room the state.
  shellUnderTest.SeatHuman(1, "Ben");
  // The length has to be checked here, since RestoreState receives a pointer without a size.
  ASSERT_TRUE(gWordSearchRoom->AcceptsSavedState(nullptr, 0, saved.data(), saved.size()));
  gWordSearchRoom->RestoreState(saved.data());
  EXPECT_EQ(shellUnderTest.wordSearch.GetPlayerCount(), 2);
  // The command for the mode already in play is greyed out and the other one is offered, so the
  // menu follows the restored count.
  EXPECT_FALSE(gWordSearchRoom->IsCommandEnabled(WS_CMD_TWO_PLAYERS, true));
  EXPECT_TRUE(gWordSearchRoom->IsCommandEnabled(WS_CMD_ONE_PLAYER, false));
  EXPECT_EQ(Game().GetPuzzle().GetNumPlaced(), 8);
  // A cut block is refused before the shell hands it over.
  EXPECT_FALSE(gWordSearchRoom->AcceptsSavedState(nullptr, 0, saved.data(), 40));
}

TEST_F(WordSearchRoomTest, TheDeleteDialogNeverDeletesTheListInPlay) {
  Enter();
  // Two lists of the player's own, the first of them in play.
  AvailableWordLists lists;
  ASSERT_TRUE(lists.CreateUserList("Apples", {"cox", "gala", "fuji"}));
  ASSERT_TRUE(lists.CreateUserList("Birds", {"wren", "robin", "crow"}));
  // Starts the puzzle from the list's index, which puts "Apples" in play.
  Game().StartPuzzle(lists.FindList("Apples", 0));
  ASSERT_EQ(Game().GetListTitle(), "Apples");

  Display().ShowDeleteListDialog(Game().GetState().listIndex);
  auto* dialog = dynamic_cast<WordSearchDeleteWLDlg*>(shellUnderTest.GetModalPlane());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetCurrentTitle(), "Apples");
  gexListBox* titles = dialog->GetListBox(WordSearchDeleteWLDlg::LIST_TITLES);
  // The dialog opens with a list selected that may be deleted, although its current title names
  // the one in play.
  EXPECT_STREQ(titles->GetItemText(titles->GetSelectedIndex()), "Birds") << "not the one in play";
  // Selects "Apples", the list in play, to provoke the refusal.
  titles->SetSelectedIndex(0, true);
  dialog->OnButton(WordSearchDeleteWLDlg::BUTTON_DELETE);
  // The text that the scripted boxes write to the log for this message: the caption, a colon and
  // the message.
  const std::string refused = "box " + GetShellString("SID_WORDSEARCHES_CAPTION") + ": " +
                              GetShellString("SID_WORDSEARCHES_DELETE_INPLAY");
  EXPECT_NE(std::find(log.begin(), log.end(), refused), log.end());
  EXPECT_NE(lists.FindList("Apples", 0), -1) << "the list in play stays";
  // The stored index must still lead to the same title, or the game would go on with another list.
  EXPECT_EQ(lists.FindList(Game().GetListTitle().c_str(), 0), Game().GetState().listIndex);

  titles->SetSelectedIndex(1, true);
  // Deleting a list that is not in play asks first, so the answer Yes is prepared before the
  // button is pressed.
  boxes.answers = {kIdYes};
  dialog->OnButton(WordSearchDeleteWLDlg::BUTTON_DELETE);
  EXPECT_EQ(lists.FindList("Birds", 0), -1);
  EXPECT_EQ(titles->GetNumItems(), 1);
  dialog->OnButton(WordSearchDeleteWLDlg::BUTTON_CLOSE);
  shellUnderTest.Cycle();
}

// A word needs more than two letters and must not be in the list yet, whatever its case. The Add
// button shows this while typing, and saving checks it again with a message.
TEST_F(WordSearchRoomTest, ANewListRefusesShortAndRepeatedWords) {
  Enter();
  auto* dialog = new WordSearchCreateWLDlg();
  dialog->CreateControls();
  dialog->Show();
  gexEditBox* entry = dialog->GetEditBox(WordSearchCreateWLDlg::EDIT_WORD);
  ASSERT_NE(entry, nullptr);
  // Sets the text and then calls the change handler itself, as the dialog would after a keystroke;
  // the handler updates the Add button.
  auto type = [&](const char* word) {
    entry->SetText(word);
    dialog->OnEditBoxChange(WordSearchCreateWLDlg::EDIT_WORD);
  };
  auto addEnabled = [&] {
    return dialog->GetButton(WordSearchCreateWLDlg::BUTTON_ADD_TYPED)->IsEnabled();
  };
  type("ox");
  EXPECT_FALSE(addEnabled()) << "two letters";
  type("Heron");
  ASSERT_TRUE(addEnabled());
  dialog->OnButton(WordSearchCreateWLDlg::BUTTON_ADD_TYPED);
  type("heron");
  EXPECT_FALSE(addEnabled()) << "the same word in another case";
  EXPECT_EQ(dialog->GetNewWords(), std::vector<std::string>({"Heron"}));

  // Enter reaching Save checks the typed word first.
  const struct {
    const char* typed;
    const char* message;
  } refusals[] = {{"ox", "SID_WORDSEARCHES_SHORTWORD"}, {"HERON", "SID_WORDSEARCHES_DUPEWORD"}};
  for (const auto& refusal : refusals) {
    type(refusal.typed);
    // Empties the log so that a message from the previous word cannot satisfy this check.
    log.clear();
    gexEvent key;
    key.type = GEX_EVENT_KEY;
    key.key = 13;
    key.plane = dialog;
    dialog->HandleEvent(&key);
    // If the key alone brought up no message, Save is pressed directly. By either route the typed
    // word must be refused with the same message.
    if (log.empty()) dialog->OnButton(WordSearchCreateWLDlg::BUTTON_SAVE);
    const std::string expected =
        "box " + GetShellString("SID_GENERIC_ERROR") + ": " + GetShellString(refusal.message);
    EXPECT_NE(std::find(log.begin(), log.end(), expected), log.end()) << refusal.typed;
  }
  // The refused words were not added, so the list is saved with "Heron" alone and has a count of
  // 1.
  EXPECT_TRUE(dialog->SetTitleAndSave("Water Birds"));
  // Created after the save, so the list is looked up through an object that had no part in making
  // it.
  AvailableWordLists lists;
  const int32_t index = lists.FindList("Water Birds", 0);
  ASSERT_NE(index, -1);
  EXPECT_TRUE(lists.IsUserList(index));
  EXPECT_EQ(lists.GetWordCount(index), 1);
  dialog->Dispose();
  shellUnderTest.Cycle();
}

// With the square option on, moving the height to 9 pulls the width to 9 as well. With it off the
// width stays at its default of 15.
TEST_F(WordSearchRoomTest, TheSquareGridKeepsBothSlidersTogether) {
  Enter();
  for (bool square : {true, false}) {
    WordSearchPlayerData options;
    options.useSquareGrid = square;
    // Stored before the dialog is made, because its controls are filled from the player's options.
    SetOptions(options);
    auto* dialog = new SettingsDialog();
    dialog->CreateControls();
    dialog->ShowPage(SettingsDialog::TAB_GAME);
    gexSlider* width = dialog->GetSlider(OptionControlId(kWsOptWidth, -1));
    gexSlider* height = dialog->GetSlider(OptionControlId(kWsOptHeight, -1));
    ASSERT_NE(width, nullptr);
    ASSERT_NE(height, nullptr);
    height->SetValue(9, true);
    // The test calls the room's handler itself after moving the slider, and the handler carries
    // the value to the other slider and to the text.
    gWordSearchRoom->OnSettingsSliderChange(dialog, SETTINGS_OPTION_BASE_ID, height->GetId());
    EXPECT_EQ(width->GetValue(), square ? 9 : 15) << square;
    EXPECT_STREQ(dialog->GetText(OptionControlId(kWsOptHeightText, -1))->GetText(), "9");
    // Only a new grid, new words or new directions start a new puzzle.
    EXPECT_TRUE(gWordSearchRoom->SettingsNeedNewGame(dialog, SETTINGS_OPTION_BASE_ID));
    // Puts both sides back to the stored 15, so that the environment is the one setting that
    // differs and no new puzzle is needed.
    height->SetValue(15, true);
    width->SetValue(15, true);
    dialog->SetOptionRadio(kWsOptEnvironment, 1);
    EXPECT_FALSE(gWordSearchRoom->SettingsNeedNewGame(dialog, SETTINGS_OPTION_BASE_ID));
    // Applying stores the choice in the player's data and changes the room's picture at once, with
    // the puzzle left in play.
    gWordSearchRoom->ApplySettings(dialog, SETTINGS_OPTION_BASE_ID);
    EXPECT_EQ(Data(0).environment, 1);
    EXPECT_EQ(gWordSearchRoom->GetPicture(), WS_PIC_ROOM_DARK);
    dialog->Close();
    shellUnderTest.Cycle();
  }
}

}  // namespace

namespace {

// An A4 page of 2362 x 3390 printer pixels that records each text drawn, with its box, and every
// line.
class RecordingJob : public VPrintJob {
 public:
  // Fixed page size, so the expected positions can be worked out from constants.
  static constexpr int32_t kPageWidth = 2362, kPageHeight = 3390;
  struct Drawn {
    std::string text;
    Rect box;
  };
  // Counts the attempt and reports failure; the printing test expects no call at all.
  bool PrintImage(VWindow*, const Rect&, Rect*, int32_t, int32_t) override {
    ++images;
    return false;
  }
  bool DrawText(double x, double baseline, const std::string& text, double size, bool bold,
                uint32_t) override {
    // Turns a baseline position into a box reaching from one text size above the baseline down to
    // it. Size 40 on baseline 500 gives top 460 and bottom 500. Fractions are cut off, so
    // comparisons may be one pixel out.
    const double width = MeasureText(text, size, bold);
    drawn.push_back(
        {text, {int32_t(x), int32_t(baseline - size), int32_t(x + width), int32_t(baseline)}});
    return true;
  }
  bool DrawLine(double, double, double, double, double, uint32_t) override {
    ++lines;
    return true;
  }
  bool GetScale(float* x, float* y) override {
    *x = *y = 1.0f;
    return true;
  }
  bool GetPageMetrics(int32_t* pw, int32_t* ph, int32_t* w, int32_t* h, int32_t* ox,
                      int32_t* oy) override {
    // A caller may pass null for a value it does not need. The page and the printable area are
    // reported as equal, with no offset between them.
    for (int32_t* p : {pw, w})
      if (p) *p = kPageWidth;
    for (int32_t* p : {ph, h})
      if (p) *p = kPageHeight;
    for (int32_t* p : {ox, oy})
      if (p) *p = 0;
    return true;
  }
  // The drawn texts of more than one letter: the heading, the words and the footer.
  std::vector<Drawn> Words() const {
    std::vector<Drawn> words;
    for (const Drawn& d : drawn)
      if (d.text.size() > 1) words.push_back(d);
    return words;
  }
  // Kept in the order of drawing, which the tests rely on when they match the texts to the
  // heading, the words and the footer.
  std::vector<Drawn> drawn;
  int images = 0;
  int lines = 0;
};

// Words of two letters laid along the rows of a 21 x 21 grid, ten a row.
void PlayManyWords(WordSearchRoomTest&, int count, std::vector<std::string>* rows,
                   std::vector<BlockWord>* words) {
  // Word 37 is "BL" (37 / 26 = 1, remainder 11) in row 3 from column 14. Ten words take 20 of the
  // 21 columns, so there is room for 210 in all; 120 of them end in row 11.
  rows->assign(21, std::string(21, 'Z'));
  for (int i = 0; i < count; ++i) {
    const std::string text = {char('A' + i / 26), char('A' + i % 26)};
    const int row = i / 10, column = (i % 10) * 2;
    (*rows)[row][column] = text[0];
    (*rows)[row][column + 1] = text[1];
    words->push_back({text, -1, true, row, column, WS_DIR_RIGHT});
  }
}

TEST_F(WordSearchRoomTest, ThePrintedWordsFillAsFewColumnsAsReadWell) {
  // The smaller count has to fit one column and the larger one needs several.
  for (int count : {24, 120}) {
    Enter();
    std::vector<std::string> rows;
    std::vector<BlockWord> words;
    PlayManyWords(*this, count, &rows, &words);
    Play(rows, words);
    RecordingJob job;
    Display().PrintPage(&job, 0, 0);
    // Drawn, not copied from the screen: every letter of the grid, then the heading, every word
    // and the footer as texts.
    EXPECT_EQ(job.images, 0);
    const std::vector<RecordingJob::Drawn> texts = job.Words();
    // A list without a title prints no heading, which moves the index of every word by one.
    const std::size_t heading = Game().GetListTitle().empty() ? 0 : 1;
    ASSERT_EQ(texts.size(), count + 1 + heading) << count;
    // The grid adds 21 x 21 = 441 single letters. With a heading, 120 words make 120 + 2 + 441 =
    // 563 texts.
    EXPECT_EQ(job.drawn.size(), count + 1 + heading + 21 * 21);
    const Rect grid = Display().GetPrintedGrid();
    EXPECT_GT(grid.Width(), 21 * 20);
    // Gathers one left edge for each column. This works because the words of a column are drawn
    // one after the other with the same left edge.
    std::vector<int32_t> lefts;
    for (int i = 0; i < count; ++i) {
      const Rect& word = texts[heading + i].box;
      EXPECT_EQ(texts[heading + i].text, words[i].text);
      EXPECT_GE(word.top, grid.bottom) << count << " word " << i;
      // Keeps the lowest 30 pixels clear of words, as the footer is printed there.
      EXPECT_LE(word.bottom, RecordingJob::kPageHeight - 30) << count << " word " << i;
      if (lefts.empty() || word.left != lefts.back()) lefts.push_back(word.left);
    }
    if (count == 24) {
      // One column, centred on the page.
      for (int i = 0; i < count; ++i) {
        const Rect& word = texts[heading + i].box;
        // The middle of the page is 1181. One pixel either way is allowed for the rounding of the
        // measured box.
        EXPECT_NEAR((word.left + word.right) / 2, RecordingJob::kPageWidth / 2, 1) << i;
      }
    } else {
      // With several columns the words are aligned on their left edges, and each edge must be
      // where PrintedColumnLeft puts it.
      const int columns = static_cast<int>(lefts.size());
      EXPECT_GT(columns, 1);
      EXPECT_LE(columns, WS_PRINT_MAX_COLUMNS);
      for (int j = 0; j < columns; ++j)
        EXPECT_EQ(lefts[j], PrintedColumnLeft(RecordingJob::kPageWidth, columns, j));
    }
    // The footer stands at the foot of the page.
    EXPECT_GE(texts.back().box.bottom, RecordingJob::kPageHeight - 20);
    EXPECT_LE(texts.back().box.bottom, RecordingJob::kPageHeight);
    shellUnderTest.SwitchRoom(-1);
  }
}

// Printing must bring out the hidden letters without showing them on the screen afterwards, and it
// must leave out the first-letter marks that the option puts on the screen.
TEST_F(WordSearchRoomTest, APausedPuzzleIsPrintedWholeAndHiddenAgain) {
  WordSearchPlayerData options;
  options.useTimer = 1;
  options.showFirstLetter = 1;
  SetOptions(options);
  Enter();
  Play(SpokeRows(), SpokeWords());
  Game().OnCommand(WS_CMD_PAUSE);
  ASSERT_TRUE(Display().IsGridHidden());
  RecordingJob job;
  // The single letters that remain once longer texts are taken away must number 7 x 7 = 49,
  // although the grid is hidden at this moment.
  Display().PrintPage(&job, 0, 0);
  // Every letter printed, none of them marked.
  EXPECT_EQ(job.drawn.size() - job.Words().size(),
            std::size_t(Game().GetPuzzle().GetWidth() * Game().GetPuzzle().GetHeight()));
  EXPECT_TRUE(Display().IsGridHidden());
  EXPECT_TRUE(Display().Tile(3, 3).GetLetter()->IsHidden());
  Game().OnCommand(WS_CMD_RESUME);
  EXPECT_FALSE(Display().Tile(3, 3).GetLetter()->IsHidden());
  // All the words start in this cell, so it carries the first-letter mark once the game resumes.
  EXPECT_TRUE(Display().Tile(3, 3).HasMark(1)) << "the first letters are marked again";
}

// Collects what the command writes to standard output. Lines longer than the buffer arrive in
// pieces and are joined again. The exit status is not reported, so a command that cannot run
// simply gives an empty text.
std::string RunCommand(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    pclose(pipe);
  }
  return output;
}

// Stands in for the print dialog: no printer is named and a PDF path is set, and true accepts the
// choice. The second argument must point to a std::string that is still alive when the game
// prints.
bool SaveInTestFolder(PrintChoice* choice, void* path) {
  choice->printer.clear();
  choice->pdfPath = *static_cast<std::string*>(path);
  return true;
}

TEST_F(WordSearchRoomTest, PrintingToAPdfMakesOnePageWithTheGridAndTheList) {
  // An empty answer means that the shell did not find the tool, and the test is skipped instead of
  // failing on such a machine.
  if (RunCommand("command -v pdftoppm").empty())
    GTEST_SKIP() << "pdftoppm (poppler-utils) is missing";
  std::string pdf = ResolveWritePath("puzzle.pdf");
  // Makes the application create real print jobs, so that an actual file is written.
  app.printJobs = [] { return new PrintJob; };
  SetPrintDialog(SaveInTestFolder, &pdf);
  Enter();
  Play(SpokeRows(), SpokeWords());
  Game().OnCommand(WS_CMD_PRINT);
  // Takes the hook away again, since it holds the address of a local variable of this test.
  SetPrintDialog(nullptr, nullptr);
  ASSERT_TRUE(std::filesystem::exists(pdf));
  // The spaces are part of the match: pdfinfo lines its values up in a column.
  EXPECT_NE(RunCommand("pdfinfo '" + pdf + "'").find("Pages:           1"), std::string::npos);
  // The words to find are text in the PDF.
  const std::string text = RunCommand("pdftotext -raw '" + pdf + "' -");
  for (const BlockWord& word : SpokeWords())
    EXPECT_NE(text.find(word.text), std::string::npos) << word.text << " in\n" << text;
  // The page at 75 dots an inch, in grey: the grid's letters in the upper half, the words below.
  const std::string pgm = ResolveWritePath("page");
  // With -singlefile the tool adds the extension but no page number, so the image is found under
  // the name with .pgm.
  RunCommand("pdftoppm -r 75 -gray -singlefile '" + pdf + "' '" + pgm + "'");
  // When the variable is set, a copy of the PDF is kept in that folder, replacing an earlier one;
  // it plays no part in the result.
  if (const char* keep = std::getenv("VARARU_SHOT_DIR"))
    std::filesystem::copy_file(pdf, std::string(keep) + "/wordsearch-page.pdf",
                               std::filesystem::copy_options::overwrite_existing);
  std::ifstream file(pgm + ".pgm", std::ios::binary);
  std::string magic;
  int width = 0, height = 0, maximum = 0;
  file >> magic >> width >> height >> maximum;
  // A binary PGM has a single whitespace byte between the header and the pixels. Without skipping
  // it the whole image would be shifted by one.
  file.get();
  ASSERT_EQ(magic, "P5");
  std::vector<unsigned char> pixels(std::size_t(width) * height);
  file.read(reinterpret_cast<char*>(pixels.data()), std::streamsize(pixels.size()));
  // Counts the pixel rows in the given range that have at least one pixel darker than mid-grey.
  auto darkRows = [&](int from, int to) {
    int rows = 0;
    for (int y = from; y < to; ++y) {
      bool dark = false;
      for (int x = 0; x < width; ++x) dark = dark || pixels[std::size_t(y) * width + x] < 128;
      rows += dark;
    }
    return rows;
  };
  // For an image 877 rows high this looks at rows 87 to 291, and the next check at rows 292 to
  // 789. The outer tenths are left out, so the footer at the edge cannot pass for the list.
  EXPECT_GT(darkRows(height / 10, height / 3), 3) << "the grid";
  EXPECT_GT(darkRows(height / 3, height - height / 10), 3) << "the list";
}

}  // namespace

namespace {

TEST_F(WordSearchRoomTest, TwoPlayersMissingTheirTurnsEndTheGameWithEveryWordShown) {
  Enter(2);
  Play(SpokeRows(), SpokeWords());
  ASSERT_TRUE(Game().IsTwoPlayer());
  // Each player's turn runs out without a find.
  for (int turn = 0; turn < 3 && !Game().IsSolved(); ++turn)
    Display().Tick(int64_t(Data(0).timeLimit) * 1000 + 1);
  // The loop ticks one millisecond past the limit, so a limit of 30 gives 30001, and it stops as
  // soon as the game counts as solved. Three turns must be enough.
  ASSERT_TRUE(Game().IsSolved());
  auto* dialog = dynamic_cast<WordSearchEnd2PlayerDlg*>(shellUnderTest.GetModalPlane());
  ASSERT_NE(dialog, nullptr);
  // Nobody found a word, yet all eight are counted, because ending the game reveals those that are
  // left.
  EXPECT_STREQ(shellUnderTest.pMainPlane->GetText(WS_UI_FOUND_COUNT)->GetText(), "Found 8 of 8");
  dialog->OnButton(WordSearchEnd2PlayerDlg::BUTTON_CANCEL);
  shellUnderTest.Cycle();
}

TEST_F(WordSearchRoomTest, TwoPlayersFindsAreCountedTogether) {
  Enter(2);
  Play(SpokeRows(), SpokeWords());
  ASSERT_TRUE(Game().IsTwoPlayer());
  for (const Spoke& spoke : kSpokes) {
    Drag(3, 3, 3 + 3 * DirectionRowStep(spoke.direction),
         3 + 3 * DirectionColumnStep(spoke.direction));
    shellUnderTest.Cycle();
    if (!Game().IsSolved()) {
      // The first player finds the odd-numbered words and the second the even ones. After five
      // finds the second player has 5 / 2 = 2, rounded down. The counter on the screen shows the
      // sum of both.
      const int found = Game().GetPuzzle().GetNumFound();
      // The turn passed after every find, so both players found words.
      EXPECT_EQ(Game().GetState().players[1].score, found / 2);
      EXPECT_EQ(shellUnderTest.pMainPlane->GetText(WS_UI_FOUND_COUNT)->GetText(),
                "Found " + std::to_string(found) + " of 8");
    }
  }
  ASSERT_TRUE(Game().IsSolved());
  EXPECT_STREQ(shellUnderTest.pMainPlane->GetText(WS_UI_FOUND_COUNT)->GetText(), "Found 8 of 8");
  // The closing dialog may not be up yet at this point, so it is dismissed only if it is there.
  if (auto* dialog = dynamic_cast<WordSearchEnd2PlayerDlg*>(shellUnderTest.GetModalPlane())) {
    dialog->OnButton(WordSearchEnd2PlayerDlg::BUTTON_CANCEL);
    shellUnderTest.Cycle();
  }
}

// The win celebration cues the room script when it ends; the script steps the game and reports
// nothing.
TEST_F(WordSearchRoomTest, TheEndOfTheCelebrationStepsTheGameQuietly) {
  Enter();
  // Switched on before the last word is found, as the celebration starts with the win.
  shellUnderTest.players[0]->GetGameSettings()->animationsOn = 1;
  Play(SpokeRows(), SpokeWords());
  // Capturing begins before the drags, so a report made at any point from the first find to the
  // last cycle is caught.
  testing::internal::CaptureStderr();
  for (const Spoke& spoke : kSpokes)
    Drag(3, 3, 3 + 3 * DirectionRowStep(spoke.direction),
         3 + 3 * DirectionColumnStep(spoke.direction));
  ASSERT_TRUE(Game().IsSolved());
  // Ends the celebration at once instead of waiting for it to play out, which gives the room
  // script its cue.
  gWordSearchRoom->StopWinAnimation(false);
  // Several cycles give the script time to act on the cue before the captured output is read.
  for (int i = 0; i < 5; ++i) shellUnderTest.Cycle();
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(log.find("Assert"), std::string::npos) << log;
}

}  // namespace
