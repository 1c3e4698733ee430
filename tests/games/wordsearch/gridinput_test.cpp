/*
 * Feeds presses, moves and releases to the grid input and checks the words found, the selection
 * line and the start mark that result. StarGrid supplies a puzzle with known letters by putting
 * its own block behind a saved state record and restoring the two together. A drag selects on
 * release, while two separate clicks select by way of a start mark kept in the game. The remaining
 * tests call the line drawing and word list key functions directly.
 */
#include <gtest/gtest.h>

#include "games/wordsearch/model/wsgridinput.h"
#include "tests/games/wordsearch/wordsearch_fixture.h"

using wordsearchtest::BlockWord;

namespace {

// A 7 x 7 grid with eight words of three letters running from the centre in the eight directions.
struct StarGrid {
  StarGrid() {
    // Z is filler: the words use X and the letters A to P, so no filler cell can be taken for part
    // of a word.
    std::vector<std::string> rows(7, std::string(7, 'Z'));
    rows[3][3] = 'X';
    std::vector<BlockWord> words;
    for (int d = 0; d < WS_NUM_DIRECTIONS; ++d) {
      std::string text = "x";
      for (int k = 1; k <= 2; ++k) {
        // Gives each direction two letters of its own: direction 0 gets A and B, direction 3 gets
        // G and H, direction 7 gets O and P. The arms end two cells from the centre, which leaves
        // the outer ring of the grid free for misses.
        const char letter = static_cast<char>('A' + 2 * d + k - 1);
        rows[3 + k * DirectionRowStep(d)][3 + k * DirectionColumnStep(d)] = letter;
        text.push_back(static_cast<char>(letter - 'A' + 'a'));
      }
      // The -1 marks the word as not found yet. Words are added in direction order, so the tests
      // can use a direction as an index into GetWords().
      words.push_back({text, -1, true, 3, 3, d});
    }
    wordsearchtest::FillLists(ws.lists);
    ws.game.StartPuzzle(0);
    // The star replaces the puzzle the game started with, behind the game's own state record.
    const std::vector<uint8_t> block = wordsearchtest::MakeBlock(rows, words, "Animals");
    std::vector<uint8_t> saved = ws.game.Save();
    // Keeps the state record and cuts off the puzzle behind it, making room for the star's block.
    saved.resize(WS_STATE_RECORD_SIZE);
    saved.insert(saved.end(), block.begin(), block.end());
    // EXPECT and not ASSERT, because a fatal assertion returns from the function and GoogleTest
    // does not allow that in a constructor.
    EXPECT_TRUE(ws.game.Restore(saved.data(), saved.size()));
  }
  std::pair<int, int> End(int d) const {
    return {3 + 2 * DirectionRowStep(d), 3 + 2 * DirectionColumnStep(d)};
  }
  // Must stay ahead of input: members are initialised in the order they are declared, and input is
  // constructed from ws.game.
  HeadlessWordSearch ws{3};
  WordSearchGridInput input{ws.game};
};

TEST(WordSearchGridInputTest, DragsFindWordsInAllEightDirectionsFromEitherEnd) {
  StarGrid grid;
  for (int d = 0; d < WS_NUM_DIRECTIONS; ++d) {
    // Even directions are dragged from the centre outwards, odd ones from the last letter back to
    // the centre.
    auto [fromRow, fromColumn] = d % 2 ? grid.End(d) : std::pair{3, 3};
    auto [toRow, toColumn] = d % 2 ? std::pair{3, 3} : grid.End(d);
    // The two ends are zero or two cells apart on each axis, so the halves are exact and name the
    // middle letter.
    const int midRow = (fromRow + toRow) / 2, midColumn = (fromColumn + toColumn) / 2;
    grid.input.Press(fromRow, fromColumn);
    grid.input.Move(midRow, midColumn);
    EXPECT_EQ(grid.ws.view.selectionLine,
              (std::vector<int>{fromRow, fromColumn, midRow, midColumn}));
    grid.input.Move(toRow, toColumn);
    grid.input.Release(toRow, toColumn);
    EXPECT_TRUE(grid.ws.game.GetPuzzle().GetWords()[d].IsFound()) << "direction " << d;
    EXPECT_TRUE(grid.ws.view.selectionLine.empty());
    EXPECT_EQ(grid.ws.view.startMark, std::make_pair(-1, -1));
  }
  EXPECT_TRUE(grid.ws.game.IsSolved());
}

TEST(WordSearchGridInputTest, AWrongDragOrADragPastTheEndFindsNothing) {
  StarGrid grid;
  grid.input.Press(3, 3);
  // Passes over the last cell of a real word and goes one further. The cell of the release
  // decides, not the cells crossed on the way.
  grid.input.Move(3, 5);
  grid.input.Move(3, 6);
  grid.input.Release(3, 6);
  grid.input.Press(0, 0);
  grid.input.Move(1, 2);
  EXPECT_TRUE(grid.ws.view.selectionLine.empty());  // not straight: no line
  grid.input.Release(1, 2);
  EXPECT_EQ(grid.ws.game.GetPuzzle().GetNumFound(), 0);
  EXPECT_TRUE(grid.ws.view.selectionLine.empty());
  // Leaving the grid erases the line, coming back draws it again, releasing outside selects none.
  grid.input.Press(3, 3);
  // This stretch is a complete word, so finding nothing after the release outside shows that the
  // last line drawn is not used as a selection.
  grid.input.Move(3, 5);
  grid.input.MoveOutside();
  EXPECT_TRUE(grid.ws.view.selectionLine.empty());
  grid.input.Move(3, 5);
  EXPECT_EQ(grid.ws.view.selectionLine, (std::vector<int>{3, 3, 3, 5}));
  grid.input.MoveOutside();
  grid.input.ReleaseOutside();
  EXPECT_EQ(grid.ws.game.GetPuzzle().GetNumFound(), 0);
}

TEST(WordSearchGridInputTest, TwoClicksFindAWordAndAWrongOneMovesTheMark) {
  StarGrid grid;
  auto click = [&](int row, int column) {
    grid.input.Press(row, column);
    grid.input.Release(row, column);
  };
  click(3, 3);
  EXPECT_EQ(grid.ws.view.startMark, std::make_pair(3, 3));
  // The corner lies on a straight diagonal from the mark but no word ends there, so the click
  // becomes the new first cell. Clicking that same cell once more takes the mark away.
  click(0, 0);
  EXPECT_EQ(grid.ws.view.startMark, std::make_pair(0, 0));
  EXPECT_EQ(grid.ws.game.GetPuzzle().GetNumFound(), 0);
  click(0, 0);
  EXPECT_EQ(grid.ws.view.startMark, std::make_pair(-1, -1));
  EXPECT_FALSE(grid.ws.game.GetState().startMarked);
  // The last letter first, then the first.
  click(3, 1);
  click(3, 3);
  EXPECT_TRUE(grid.ws.game.GetPuzzle().GetWords()[WS_DIR_LEFT].IsFound());
  EXPECT_EQ(grid.ws.view.startMark, std::make_pair(-1, -1));
}

// Numbers follow the direction: the middle is the end cap plus 8, and the start cap is the end cap
// plus 4, wrapping at 8. For the line to (1, 1) the end is 7, the middle 15 and the start 11 - 8 =
// 3.
TEST(WordSearchLinePiecesTest, CapsAndMiddlesByDirection) {
  struct Case {
    int endRow, endColumn;
    int start, middle, end;
  } const cases[] = {
      {1, 1, 3, 15, 7}, {3, 1, 2, 14, 6}, {5, 1, 1, 13, 5}, {1, 3, 4, 8, 0},
      {5, 3, 0, 12, 4}, {1, 5, 5, 9, 1},  {3, 5, 6, 10, 2}, {5, 5, 7, 11, 3},
  };
  for (const Case& c : cases) {
    const std::vector<WordSearchLinePiece> pieces =
        WordSearchLinePieces(3, 3, c.endRow, c.endColumn);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].cel, c.start);
    EXPECT_EQ(pieces[1].cel, c.middle);
    EXPECT_EQ(pieces[2].cel, c.end);
    EXPECT_EQ(pieces[2].row, c.endRow);
    EXPECT_EQ(pieces[2].column, c.endColumn);
  }
  EXPECT_EQ(WordSearchLinePieces(2, 2, 2, 2)[0].cel, WS_LINE_SINGLE_CEL);
  // One row and two columns apart is not a straight line, so there are no pieces at all.
  EXPECT_TRUE(WordSearchLinePieces(0, 0, 1, 2).empty());
}

TEST(WordSearchWordListKeysTest, LettersSkipFoundWordsAndArrowsWrap) {
  HeadlessWordSearch ws(2);
  const std::vector<std::string> rows = {"bear", "bison", "camel", "cobra"};
  const std::vector<uint8_t> block = wordsearchtest::MakeBlock(
      {"BEARZ", "BISON", "CAMEL", "COBRA", "ZZZZZ"}, {{"bear", 0, true, 0, 0},
                                                      {"bison", -1, true, 1, 0},
                                                      {"camel", -1, true, 2, 0},
                                                      {"cobra", -1, true, 3, 0}});
  ASSERT_TRUE(ws.game.GetPuzzle().RestoreState(block.data(), block.size()));
  const WordSearchPuzzle& puzzle = ws.game.GetPuzzle();
  // Bear is already found. Letters pass over it, ignore case and wrap round, so 'b' from row 2
  // gives row 1; a letter that starts no word gives -1. The arrows do stop on found words, as from
  // row 3 down to row 0.
  struct Case {
    int selected, key, row;
  } const cases[] = {
      {2, 'b', 1},         {1, 'B', 1},          {0, 'c', 2},         {2, 'c', 3},
      {3, 'c', 2},         {0, 'x', -1},         {3, WS_KEY_DOWN, 0}, {0, WS_KEY_UP, 3},
      {0, WS_KEY_DOWN, 1}, {-1, WS_KEY_DOWN, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NextWordListRow(rows, c.selected, c.key, puzzle), c.row)
        << c.selected << " key " << c.key;
  // Every B word found: the letter still selects one of them.
  ws.game.GetPuzzle().CheckSelection(0, 1, 0, 1, 4);
  EXPECT_EQ(NextWordListRow(rows, 2, 'b', puzzle), 0);
}

}  // namespace
