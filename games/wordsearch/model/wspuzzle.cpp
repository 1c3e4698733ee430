/*
 * Builds a letter grid with hidden words, checks the selections players make on it, and saves and
 * restores the whole as one block of bytes. Generate shuffles the list, places the words one by
 * one and only then fills the empty cells with random letters; Scramble places the same words
 * again on a blank grid. Words stay in list order in m_words, while m_order holds the shuffled
 * order of placing. A letter of 0 means an empty cell during placement, and a finder of -1 means a
 * word not found.
 */
#include "games/wordsearch/model/wspuzzle.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "games/words/model/wordsearchletters.h"
#include "gexlib/platform/asciicase.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/littleendian.h"

namespace {

// The numbers run counter-clockwise from up: 0 steps (-1, 0), 2 steps (0, -1), 4 steps (1, 0) and
// 6 steps (0, 1). Directions d and (d + 4) % 8 are opposite; StepBack, the axis marks and the line
// caps of the grid input depend on that, so the order of both tables must not change.
constexpr int kRowSteps[WS_NUM_DIRECTIONS] = {-1, -1, 0, 1, 1, 1, 0, -1};
constexpr int kColumnSteps[WS_NUM_DIRECTIONS] = {0, -1, -1, -1, 0, 1, 1, 1};
// A run of this many words in a row that found no place ends the generator's search.
constexpr int kMaxFailuresInARow = 5;
// A selection runs from one cell to another, so a hidden word has two letters at least.
constexpr int kMinWordLetters = 2;

// Gives each capital a bit of its own, A being 1 and C being 4. Other characters give 0 and so
// match no word's mask.
uint32_t LetterBit(char letter) {
  return letter >= 'A' && letter <= 'Z' ? 1u << (letter - 'A') : 0;
}

bool IsDirection(int direction) {
  return direction >= 0 && direction < WS_NUM_DIRECTIONS;
}

}  // namespace

// A number that is no direction gives a step of 0 instead of reading past the table.
int DirectionRowStep(int direction) {
  return IsDirection(direction) ? kRowSteps[direction] : 0;
}

int DirectionColumnStep(int direction) {
  return IsDirection(direction) ? kColumnSteps[direction] : 0;
}

void WordSearchPuzzleLetter::MarkAxis(int direction) {
  if (!VASSERT(IsDirection(direction))) return;
  // Opposite directions share an axis: left (2) and right (6) both mark entry 2.
  m_abAxes[direction % 4] = true;
}

bool WordSearchPuzzleLetter::IsAxisUsed(int direction) const {
  if (!VASSERT(IsDirection(direction))) return false;
  return m_abAxes[direction % 4];
}

void WordSearchPuzzleWord::SetText(const std::string& text) {
  // An empty text leaves the word as it was, so m_text and m_letters always change together.
  if (text.empty()) return;
  m_text = text;
  m_letters = WordSearchLettersForm(text);
}

WordSearchPuzzle::WordSearchPuzzle(RandomRangeFunction random, TickFunction ticks)
    : m_random(std::move(random)), m_ticks(std::move(ticks)) {
  m_abDirections.fill(true);
}

// The limit rises in a straight line with wordAmount. For a 10 by 10 grid, low is 10 and high
// about 17, so an amount of 50 gives 10 + 49 * 7 / 99, cut to 13. An amount at the maximum lifts
// the limit altogether. On very small grids low is negative, hence the final minimum of 1.
int WordSearchPuzzle::WordLimit(int width, int height, int wordAmount) {
  if (wordAmount >= WS_MAX_WORD_AMOUNT) return INT_MAX;
  const double cells = static_cast<double>(width) * height;
  const double low = std::min(cells * 0.12 - 2, 10.0);
  const double high = cells * 0.1545 * 1.1;
  const int limit = static_cast<int>(low + (wordAmount - 1) * (high - low) / 99);
  return std::max(limit, 1);
}

void WordSearchPuzzle::Generate(int width, int height, int wordAmount,
                                const WordSearchListWords& list) {
  // Unusable arguments leave the present puzzle as it is.
  if (width <= 0 || height <= 0 || list.words.empty()) return;
  m_iNumNotPlaced = 0;
  NewGrid(width, height);
  // The counts must be zero before PlaceWords, which compares m_iNumPlaced with the limit.
  m_iNumPlaced = m_iNumFound = 0;
  m_iWordAmount = wordAmount;
  if (!list.title.empty()) m_title = list.title;
  PlaceWords(list, WordLimit(width, height, wordAmount));
  // Filling comes last, because placement recognises a free cell by its 0.
  FillEmptyCells();
  DebugPrint("*****Total Not Placed %i\r\n", m_iNumNotPlaced);
}

void WordSearchPuzzle::SetBackwardsAllowed(bool on) {
  m_abDirections[WS_DIR_UP] = on;
  m_abDirections[WS_DIR_LEFT] = on;
  // Diagonals that run to the left need both options on. The down-right entry tells here whether
  // diagonals are on, as the up entry tells SetDiagonalsAllowed about backwards words, so the two
  // setters may be called in either order. Neither setter touches down or right.
  const bool backDiagonals = !on || m_abDirections[WS_DIR_DOWN_RIGHT];
  m_abDirections[WS_DIR_DOWN_LEFT] = on && backDiagonals;
  m_abDirections[WS_DIR_UP_LEFT] = on && backDiagonals;
}

void WordSearchPuzzle::SetDiagonalsAllowed(bool on) {
  m_abDirections[WS_DIR_DOWN_RIGHT] = on;
  m_abDirections[WS_DIR_UP_RIGHT] = on;
  const bool backDiagonals = !on || m_abDirections[WS_DIR_UP];
  m_abDirections[WS_DIR_DOWN_LEFT] = on && backDiagonals;
  m_abDirections[WS_DIR_UP_LEFT] = on && backDiagonals;
}

bool WordSearchPuzzle::IsDirectionAllowed(int direction) const {
  return IsDirection(direction) && m_abDirections[direction];
}

// The size and the counts keep their values; GetLetter notices the emptied grid by its cell count.
void WordSearchPuzzle::Clear() {
  m_grid.clear();
  m_words.clear();
  m_title.clear();
  m_order.clear();
}

void WordSearchPuzzle::NewGrid(int width, int height) {
  m_iWidth = width;
  m_iHeight = height;
  // Assigning fresh cells clears the axis marks along with the letters.
  m_grid.assign(std::size_t(width) * height, WordSearchPuzzleLetter());
}

void WordSearchPuzzle::PlaceWords(const WordSearchListWords& list, int limit) {
  const int count = static_cast<int>(list.words.size());
  m_words.assign(count, WordSearchPuzzleWord());
  m_order.resize(count);
  for (int i = 0; i < count; ++i) m_order[i] = i;
  // A shuffle from the top down: each place i swaps with a random place from 0 to i, itself
  // included. The order is kept in m_order for Scramble and for the saved block.
  for (int i = count - 1; i > 0; --i) std::swap(m_order[i], m_order[m_random(0, i)]);

  int failures = 0;
  for (int32_t index : m_order) {
    WordSearchPuzzleWord& word = m_words[index];
    word.SetText(list.words[index]);
    word.m_iFoundBy = -1;
    // Once the limit or the run of failures is reached, the remaining words still get their text
    // but are only counted as not placed.
    if (m_iNumPlaced < limit && failures < kMaxFailuresInARow) {
      const int notPlacedBefore = m_iNumNotPlaced;
      PlaceWord(word, TakeFirst());
      // PlaceWord signals a failure only by raising m_iNumNotPlaced. A word skipped for its length
      // does not raise it and so ends a run of failures, just as a placed word does.
      failures = m_iNumNotPlaced > notPlacedBefore ? failures + 1 : 0;
      if (failures == kMaxFailuresInARow) DebugPrint("*****Too many Not Placed Words\r\n");
    } else {
      ++m_iNumNotPlaced;
      DebugPrint("Not Placed %s\r\n", word.m_text.c_str());
    }
  }
}

int WordSearchPuzzle::DrawAllowedDirection() {
  // Draws again until the direction is allowed, so at least one must be; down and right always
  // are.
  for (;;) {
    const int direction = m_random(0, WS_NUM_DIRECTIONS - 1);
    if (IsDirectionAllowed(direction)) return direction;
  }
}

// Tries the word through every cell, starting from a random one and wrapping round, and keeps the
// placement with the highest score. The score is 1 for a placement on free cells, plus 1 for each
// letter shared with words already there. With takeFirst the first valid placement is used
// instead. The word's own fields and the count of placed words change only on success.
void WordSearchPuzzle::PlaceWord(WordSearchPuzzleWord& word, bool takeFirst) {
  const std::string& letters = word.m_letters;
  const int length = word.GetLength();
  // A word that cannot lie in the grid (or is too short to be selected from one end to the
  // other) is left out without counting as a failure.
  if ((length > m_iWidth && length > m_iHeight) || length < kMinWordLetters) {
    DebugPrint(" Oversized %s\r\n", letters.c_str());
    return;
  }
  // The letters of the word, so that a cell of another letter is passed over at once.
  uint32_t lettersInWord = 0;
  for (char letter : letters) lettersInWord |= LetterBit(letter);
  int best = 0, bestRow = 0, bestColumn = 0, bestDirection = 0;
  const int firstRow = m_random(0, m_iHeight - 1);
  const int firstColumn = m_random(0, m_iWidth - 1);
  bool done = false;
  for (int rowStep = 0; rowStep < m_iHeight && !done; ++rowStep) {
    const int row = (firstRow + rowStep) % m_iHeight;
    for (int columnStep = 0; columnStep < m_iWidth && !done; ++columnStep) {
      const int column = (firstColumn + columnStep) % m_iWidth;
      const char cell = Cell(row, column).m_cLetter;
      // Once a crossing is known (best of 2 or more), empty cells are passed over: a better
      // placement shares a cell, and the search also meets it through that filled cell.
      if (cell == 0 ? best >= 2 : (lettersInWord & LetterBit(cell)) == 0) continue;
      for (int position = 0; position < length && !done; ++position) {
        // On an empty cell only the word's first letter is tried; on a filled cell, each position
        // whose letter equals the cell's.
        if (cell == 0 ? position > 0 : letters[position] != cell) continue;
        // Equal scores go to the placement met first, so a random first direction keeps the words
        // from favouring low direction numbers.
        const int firstDirection = DrawAllowedDirection();
        for (int turn = 0; turn < WS_NUM_DIRECTIONS && !done; ++turn) {
          const int direction = (firstDirection + turn) % WS_NUM_DIRECTIONS;
          if (!IsDirectionAllowed(direction)) continue;
          int startRow = row, startColumn = column;
          // Goes from the cell back to where the first letter would lie. The count includes the
          // cell itself, so position 0 asks for 1 and stays in place.
          if (!StepBack(direction, &startRow, &startColumn, position + 1)) continue;
          const int score = ScorePlacement(direction, startRow, startColumn, letters);
          if (score <= best) continue;
          best = score;
          bestRow = startRow;
          bestColumn = startColumn;
          bestDirection = direction;
          // Setting done ends all four loops.
          done = takeFirst;
        }
      }
    }
  }
  // Valid placements score at least 1, so 0 means that none was found.
  if (best == 0) {
    ++m_iNumNotPlaced;
    DebugPrint("Not Placed %s\r\n", word.m_text.c_str());
    return;
  }
  WriteWord(bestDirection, bestRow, bestColumn, letters);
  word.m_bPlaced = true;
  word.m_iRow = bestRow;
  word.m_iColumn = bestColumn;
  word.m_iDirection = bestDirection;
  ++m_iNumPlaced;
  DebugPrint("    Placed %s\r\n", letters.c_str());
}

// A word may cross others at any number of cells but may not run along another word of its axis
// over two shared cells in a row, which would hide one word inside the other.
int WordSearchPuzzle::ScorePlacement(int direction, int row, int column,
                                     const std::string& letters) const {
  const int last = static_cast<int>(letters.size()) - 1;
  const int endRow = row + kRowSteps[direction] * last;
  const int endColumn = column + kColumnSteps[direction] * last;
  // The caller gives a start inside the grid. On a straight line it is then enough to check the
  // end for every cell between to be inside too.
  if (endRow < 0 || endRow >= m_iHeight || endColumn < 0 || endColumn >= m_iWidth) return 0;
  int shared = 0;
  bool previousOnAxis = false;
  for (char letter : letters) {
    const WordSearchPuzzleLetter& cell = Cell(row, column);
    if (cell.m_cLetter != 0) {
      if (cell.m_cLetter != letter) return 0;
      ++shared;
      // Two words in a row may share one end letter: a word to the right starting on the last T of
      // TEST scores 2, but one lying over its S and T is refused. A shared cell of another axis
      // clears the flag; an empty cell leaves it as it was.
      if (cell.IsAxisUsed(direction)) {
        if (previousOnAxis) return 0;
        previousOnAxis = true;
      } else {
        previousOnAxis = false;
      }
    }
    row += kRowSteps[direction];
    column += kColumnSteps[direction];
  }
  // The added 1 sets a valid placement without crossings apart from an impossible one.
  return shared + 1;
}

// Nothing is checked here: the placement must have passed ScorePlacement first.
void WordSearchPuzzle::WriteWord(int direction, int row, int column, const std::string& letters) {
  for (char letter : letters) {
    Cell(row, column).m_cLetter = letter;
    Cell(row, column).MarkAxis(direction);
    row += kRowSteps[direction];
    column += kColumnSteps[direction];
  }
}

void WordSearchPuzzle::FillEmptyCells() {
  for (WordSearchPuzzleLetter& cell : m_grid) {
    // Filler letters carry no axis mark. They are drawn without regard to the words, so they can
    // spell a listed word by chance, which CheckSelection allows for.
    if (cell.m_cLetter == 0) cell.m_cLetter = static_cast<char>('A' + m_random(0, 25));
  }
}

// Repeats whole attempts until one succeeds or the time is over. A failed attempt leaves a
// half-filled grid, so the old grid, words and count are set aside first and put back on giving
// up. Found words stay found, since placing a word does not touch its finder.
bool WordSearchPuzzle::Scramble() {
  const Grid setAside = m_grid;
  const std::vector<WordSearchPuzzleWord> wordsSetAside = m_words;
  const int placedSetAside = m_iNumPlaced;
  const int64_t start = m_ticks();
  for (;;) {
    m_iNumNotPlaced = 0;
    // A clock that runs backwards counts as no time passed.
    const int64_t now = std::max(m_ticks(), start);
    // The division drops fractions, so the time is over only after SCRAMBLE_LIMIT_SECONDS + 1 full
    // seconds. It is checked between attempts, not during one.
    if ((now - start) / TICKS_PER_SECOND > SCRAMBLE_LIMIT_SECONDS) {
      m_grid = setAside;
      m_words = wordsSetAside;
      m_iNumPlaced = placedSetAside;
      DebugPrint("*****Failure: Out of Time\r\n");
      return false;
    }
    NewGrid(m_iWidth, m_iHeight);
    if (ReplaceWords()) break;
  }
  FillEmptyCells();
  return true;
}

bool WordSearchPuzzle::ReplaceWords() {
  for (int32_t index : m_order) {
    WordSearchPuzzleWord& word = m_words[index];
    // Words left out when the puzzle was made stay out, so the player's word list remains the
    // same.
    if (!word.m_bPlaced) continue;
    // The flag is cleared first because PlaceWord reports success only by setting it.
    word.m_bPlaced = false;
    --m_iNumPlaced;
    PlaceWord(word, TakeFirst());
    if (!word.m_bPlaced) {
      // The flag and count are put back so that the next attempt takes on the same set of words.
      // The word's position still refers to the earlier grid at this point.
      word.m_bPlaced = true;
      ++m_iNumPlaced;
      DebugPrint("*****Failed To Scramble Vararu\r\n");
      return false;
    }
  }
  DebugPrint("*****Successfully Scrambled Vararu\r\n");
  return true;
}

// Gives -1 outside the grid or when the grid has been cleared, and 0 for a cell not yet filled.
int WordSearchPuzzle::GetLetter(int row, int column) const {
  if (row < 0 || row >= m_iHeight || column < 0 || column >= m_iWidth ||
      m_grid.size() != std::size_t(m_iWidth) * m_iHeight)
    return -1;
  return static_cast<unsigned char>(Cell(row, column).m_cLetter);
}

// The pointers lead into m_words and must not be kept after the words are replaced, as Generate,
// Clear and RestoreState do.
std::vector<const WordSearchPuzzleWord*> WordSearchPuzzle::GetPlacedWords() const {
  std::vector<const WordSearchPuzzleWord*> placed;
  for (const WordSearchPuzzleWord& word : m_words) {
    if (word.m_bPlaced) placed.push_back(&word);
  }
  return placed;
}

// Only the signs of the differences count, so the caller must make sure that the line is straight:
// (0, 0) to (1, 5) also gives down-right. Two equal cells give up.
int WordSearchPuzzle::GetDirection(int startRow, int startColumn, int endRow, int endColumn) {
  const int column = endColumn < startColumn ? 0 : endColumn == startColumn ? 1 : 2;
  static constexpr int kByRowAndColumn[3][3] = {{WS_DIR_UP_LEFT, WS_DIR_UP, WS_DIR_UP_RIGHT},
                                                {WS_DIR_LEFT, WS_DIR_UP, WS_DIR_RIGHT},
                                                {WS_DIR_DOWN_LEFT, WS_DIR_DOWN, WS_DIR_DOWN_RIGHT}};
  const int row = endRow < startRow ? 0 : endRow == startRow ? 1 : 2;
  return kByRowAndColumn[row][column];
}

// Moves to the n-th cell of a run, the start being the first: from column 3 to the right, n of 5
// ends at column 7. When the end is outside the grid or n is below 1, row and column keep their
// values.
bool WordSearchPuzzle::StepForward(int direction, int* row, int* column, int n) const {
  if (!IsDirection(direction)) return false;
  const int steps = n - 1;
  const int endRow = *row + kRowSteps[direction] * steps;
  const int endColumn = *column + kColumnSteps[direction] * steps;
  if (steps < 0 || endRow < 0 || endRow >= m_iHeight || endColumn < 0 || endColumn >= m_iWidth)
    return false;
  *row = endRow;
  *column = endColumn;
  return true;
}

bool WordSearchPuzzle::StepBack(int direction, int* row, int* column, int n) const {
  return IsDirection(direction) &&
         StepForward((direction + WS_NUM_DIRECTIONS / 2) % WS_NUM_DIRECTIONS, row, column, n);
}

void WordSearchPuzzle::GetEnd(const WordSearchPuzzleWord& word, int* row, int* column) const {
  *row = word.m_iRow;
  *column = word.m_iColumn;
  // If the run does not fit the grid, the end stays equal to the start.
  StepForward(word.m_iDirection, row, column, word.GetLength());
}

// Compares the text as listed, not the letters in the grid, and also finds words that were not
// placed. Of equal texts the first is returned.
const WordSearchPuzzleWord* WordSearchPuzzle::FindWordByText(const std::string& text) const {
  for (const WordSearchPuzzleWord& word : m_words) {
    if (AsciiEqualsNoCase(word.m_text, text)) return &word;
  }
  return nullptr;
}

int WordSearchPuzzle::CountFoundBy(int player) const {
  // Player -1 asks for the words found by anyone.
  if (player == -1) return m_iNumFound;
  return static_cast<int>(std::count_if(m_words.begin(), m_words.end(), [&](const auto& word) {
    return word.m_bPlaced && word.m_iFoundBy == player;
  }));
}

const WordSearchPuzzleWord* WordSearchPuzzle::CheckSelection(int player, int startRow,
                                                             int startColumn, int endRow,
                                                             int endColumn) {
  const int rows = std::abs(endRow - startRow), columns = std::abs(endColumn - startColumn);
  if (rows != 0 && columns != 0 && rows != columns) return nullptr;
  const int direction = GetDirection(startRow, startColumn, endRow, endColumn);
  // Exact places go first, so that of a word listed twice the copy actually circled is credited.
  // The direction must match as well; a selection from the last letter to the first does not match
  // here.
  for (WordSearchPuzzleWord& word : m_words) {
    if (!word.m_bPlaced || word.m_iRow != startRow || word.m_iColumn != startColumn ||
        word.m_iDirection != direction || word.m_iFoundBy != -1)
      continue;
    int row = startRow, column = startColumn;
    if (!StepForward(direction, &row, &column, word.GetLength()) || row != endRow ||
        column != endColumn)
      continue;
    word.m_iFoundBy = player;
    ++m_iNumFound;
    return &word;
  }
  // The letters circled may spell an unfound word that lies elsewhere: a word inside a longer
  // one of the list (CHECK in CHECKED), a word listed twice, or the same letters met by chance. The
  // player has found it all the same; it moves to where it was circled.
  const int length = std::max(rows, columns) + 1;
  std::string spelled;
  int row = startRow, column = startColumn;
  for (int i = 0; i < length; ++i) {
    const int letter = GetLetter(row, column);
    // Covers both the -1 of a cell outside the grid and the 0 of an empty one.
    if (letter <= 0) return nullptr;
    spelled += static_cast<char>(letter);
    row += DirectionRowStep(direction);
    column += DirectionColumnStep(direction);
  }
  for (WordSearchPuzzleWord& word : m_words) {
    if (!word.m_bPlaced || word.m_iFoundBy != -1 || word.m_letters != spelled) continue;
    // The new place holds the same letters, so GetEnd and a later RestoreState, which compares the
    // letters at the word's position, still agree with the grid.
    word.m_iRow = startRow;
    word.m_iColumn = startColumn;
    word.m_iDirection = direction;
    word.m_iFoundBy = player;
    ++m_iNumFound;
    return &word;
  }
  return nullptr;
}

void WordSearchPuzzle::ClearFound() {
  for (WordSearchPuzzleWord& word : m_words) word.m_iFoundBy = -1;
  m_iNumFound = 0;
}

// Writes the header, five numbers, the placing order, the directions, the word records, the title
// and the letters, in that sequence. The offsets are computed beforehand in the same sequence, so
// a change to one part must be made in both places. Axis marks are not written; Scramble begins
// with a blank grid and does not need them.
std::vector<uint8_t> WordSearchPuzzle::SaveState() const {
  const int32_t count = static_cast<int32_t>(m_words.size());
  std::size_t recordsSize = 0;
  for (const WordSearchPuzzleWord& word : m_words)
    recordsSize += word.m_text.size() + WS_SAVE_WORD_FIXED_SIZE;
  WordSearchSaveHeader header;
  header.iPuzzleOffset = WS_SAVE_HEADER_SIZE;
  header.iRandomIntOffset = header.iPuzzleOffset + WS_SAVE_PUZZLE_SIZE;
  header.iDirectionsOffset = header.iRandomIntOffset + 4 * count;
  header.iWordListOffset = header.iDirectionsOffset + WS_SAVE_DIRECTIONS_SIZE;
  header.iTitleOffset = header.iWordListOffset + static_cast<int32_t>(recordsSize);
  header.iLettersOffset = header.iTitleOffset + static_cast<int32_t>(m_title.size()) + 1;

  std::vector<uint8_t> block;
  block.reserve(header.iLettersOffset + m_iWidth * m_iHeight);
  ByteWriter out(block);
  // The header's fields have an order of their own, unlike that of the regions; RestoreState must
  // read them in exactly this order.
  for (int32_t offset : {header.iWordListOffset, header.iLettersOffset, header.iDirectionsOffset,
                         header.iPuzzleOffset, header.iCompressedOffset, header.iRandomIntOffset,
                         header.iTitleOffset})
    out.WriteInt32(offset);
  for (int32_t number : {count, m_iWidth, m_iHeight, m_iNumFound, m_iNumPlaced})
    out.WriteInt32(number);
  for (int32_t index : m_order) out.WriteInt32(index);
  for (bool allowed : m_abDirections) out.WriteUInt8(allowed ? 1 : 0);
  for (const WordSearchPuzzleWord& word : m_words) {
    // A finder of -1 becomes byte 255, which RestoreState turns back into -1 through int8_t.
    out.WriteUInt8(static_cast<uint8_t>(word.m_iFoundBy));
    out.WriteUInt8(word.m_bPlaced ? 1 : 0);
    out.WriteUInt8(static_cast<uint8_t>(word.m_iRow));
    out.WriteUInt8(static_cast<uint8_t>(word.m_iColumn));
    out.WriteUInt8(static_cast<uint8_t>(word.m_iDirection));
    // The terminating zero is written too. A word of 5 letters thus takes 5 + 5 + 1 = 11 bytes,
    // and the reader finds the next record by that length.
    out.WriteBytes(word.m_text.c_str(), word.m_text.size() + 1);
  }
  out.WriteBytes(m_title.c_str(), m_title.size() + 1);
  for (const WordSearchPuzzleLetter& cell : m_grid) out.WriteUInt8(uint8_t(cell.m_cLetter));
  VASSERT(block.size() == static_cast<std::size_t>(header.iLettersOffset) + m_iWidth * m_iHeight);
  return block;
}

namespace {

// A reader over one region of a saved block that refuses to leave the block.
struct BlockRegion {
  const uint8_t* block;
  std::size_t size;

  // The region of `length` bytes at `offset`; null when it does not lie inside the block.
  const uint8_t* At(int32_t offset, std::size_t length) const {
    // The offset is compared with the size before the subtraction, which could otherwise wrap
    // round as it is unsigned.
    if (offset < 0 || static_cast<std::size_t>(offset) > size ||
        size - static_cast<std::size_t>(offset) < length)
      return nullptr;
    return block + offset;
  }
  // The zero-terminated text at offset; false when its terminator is not inside the block.
  bool Text(std::size_t offset, std::string* text) const {
    if (offset >= size) return false;
    const void* end = std::memchr(block + offset, 0, size - offset);
    if (!end) return false;
    text->assign(reinterpret_cast<const char*>(block + offset),
                 static_cast<const uint8_t*>(end) - (block + offset));
    return true;
  }
};

}  // namespace

// Accepts a block completely or not at all: everything is read into locals and a second puzzle,
// and the members change only after the last check, so false leaves the present puzzle intact.
bool WordSearchPuzzle::RestoreState(const uint8_t* block, std::size_t size) {
  if (!block || size < WS_SAVE_HEADER_SIZE) return false;
  const BlockRegion region{block, size};
  ByteReader headerReader(block, WS_SAVE_HEADER_SIZE);
  WordSearchSaveHeader header;
  for (int32_t* field : {&header.iWordListOffset, &header.iLettersOffset, &header.iDirectionsOffset,
                         &header.iPuzzleOffset, &header.iCompressedOffset, &header.iRandomIntOffset,
                         &header.iTitleOffset})
    headerReader.ReadInt32(*field);

  const uint8_t* numbers = region.At(header.iPuzzleOffset, WS_SAVE_PUZZLE_SIZE);
  if (!numbers) return false;
  const int32_t count = LoadLEInt32(numbers);
  const int32_t width = LoadLEInt32(numbers + 4), height = LoadLEInt32(numbers + 8);
  const int32_t numFound = LoadLEInt32(numbers + 12), numPlaced = LoadLEInt32(numbers + 16);
  // These ranges are checked before the numbers are used as region lengths and vector sizes.
  if (count < 0 || count > WS_MAX_LIST_WORDS || width < WS_MIN_GRID_SIZE ||
      width > MAX_PLAYGRID_WIDTH || height < WS_MIN_GRID_SIZE || height > MAX_PLAYGRID_HEIGHT)
    return false;

  const uint8_t* letters = region.At(header.iLettersOffset, std::size_t(width) * height);
  const uint8_t* orderBytes = region.At(header.iRandomIntOffset, 4 * std::size_t(count));
  const uint8_t* directions = region.At(header.iDirectionsOffset, WS_SAVE_DIRECTIONS_SIZE);
  std::string title;
  if (!letters || !orderBytes || !directions || header.iTitleOffset < 0 ||
      !region.Text(header.iTitleOffset, &title) || title.size() > WS_MAX_TITLE_CHARS)
    return false;

  Grid grid(std::size_t(width) * height);
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const uint8_t letter = letters[row * width + column];
      // A saved grid is a filled one, so a zero or any other byte outside A to Z is refused.
      if (letter < 'A' || letter > 'Z') return false;
      grid[row * width + column].m_cLetter = static_cast<char>(letter);
    }
  }

  std::vector<int32_t> order(count);
  std::vector<bool> seen(count, false);
  for (int32_t i = 0; i < count; ++i) {
    order[i] = LoadLEInt32(orderBytes + 4 * i);
    // The order must name each word exactly once, since ReplaceWords uses it to index m_words.
    if (order[i] < 0 || order[i] >= count || seen[order[i]]) return false;
    seen[order[i]] = true;
  }

  std::array<bool, WS_NUM_DIRECTIONS> allowed;
  for (int d = 0; d < WS_NUM_DIRECTIONS; ++d) {
    if (directions[d] > 1) return false;
    allowed[d] = directions[d] == 1;
  }
  // The setters never turn these two off, and they guarantee that DrawAllowedDirection comes to an
  // end.
  if (!allowed[WS_DIR_DOWN] || !allowed[WS_DIR_RIGHT]) return false;

  // Every record inside the block, every placed word inside the grid and reading its letters there.
  WordSearchPuzzle restored(m_random, m_ticks);
  restored.m_grid = std::move(grid);
  restored.m_iWidth = width;
  restored.m_iHeight = height;
  restored.m_words.resize(count);
  if (header.iWordListOffset < 0) return false;
  std::size_t at = static_cast<std::size_t>(header.iWordListOffset);
  int placedCount = 0, foundCount = 0;
  for (WordSearchPuzzleWord& word : restored.m_words) {
    if (at > size || size - at < WS_SAVE_WORD_FIXED_SIZE) return false;
    const int finder = static_cast<int8_t>(block[at]);
    const uint8_t placed = block[at + 1];
    std::string text;
    if (!region.Text(at + 5, &text) || finder < -1 || finder > 1 || placed > 1) return false;
    word.m_iFoundBy = finder;
    word.m_bPlaced = placed == 1;
    word.m_iRow = block[at + 2];
    word.m_iColumn = block[at + 3];
    word.m_iDirection = static_cast<int8_t>(block[at + 4]);
    word.SetText(text);
    at += text.size() + WS_SAVE_WORD_FIXED_SIZE;
    if (!word.m_bPlaced) {
      // A word that was not placed cannot have a finder.
      if (finder != -1) return false;
      continue;
    }
    // Row and column come from unsigned bytes, so only their upper bounds need checking.
    if (word.m_iRow >= height || word.m_iColumn >= width || !IsDirection(word.m_iDirection) ||
        word.GetLength() < kMinWordLetters)
      return false;
    int row = word.m_iRow, column = word.m_iColumn;
    for (char letter : word.m_letters) {
      // The bounds are tested first, because Cell is then read at that place.
      if (row < 0 || row >= height || column < 0 || column >= width ||
          restored.Cell(row, column).m_cLetter != letter)
        return false;
      row += kRowSteps[word.m_iDirection];
      column += kColumnSteps[word.m_iDirection];
    }
    ++placedCount;
    if (finder != -1) ++foundCount;
  }
  // The stored counts must equal the counted ones, as CountFoundBy returns the total without
  // counting again.
  if (placedCount != numPlaced || foundCount != numFound) return false;

  // From here on nothing can be refused, so the members may be replaced one after the other.
  m_grid = std::move(restored.m_grid);
  m_words = std::move(restored.m_words);
  m_iWidth = width;
  m_iHeight = height;
  m_iNumFound = numFound;
  m_iNumPlaced = numPlaced;
  m_title = std::move(title);
  m_order = std::move(order);
  m_abDirections = allowed;
  return true;
}
