// The play side of a crossword: the squares, the cursor, the turn, the scores and the saved block.
#include "games/crosswords/model/crosswordstate.h"

#include "gexlib/platform/littleendian.h"

namespace {

// Keeps the entered letters apart from the puzzle's answers, so each test for a white square goes
// back to the puzzle. Filling in an answer by command also raises the help flag and, through
// SetUntouched, may add to the played counts. The saved block is written and read field by field
// in one fixed order, so SaveBlock, RestoreBlock and the offsets below must change together. A
// puzzle must be loaded before its block is restored, since index, letters and cursor are checked
// against it.
constexpr std::size_t kSquaresOffset = 16;
constexpr std::size_t kCursorOffset = kSquaresOffset + 4 * CROSSWORD_MAX_SIZE * CROSSWORD_MAX_SIZE;
// Column, row and direction take 12 bytes, the help flag 1 and the game flags 7, so the players
// start at 1312 + 20 = 1332. Two records of 12 bytes then end the block at 1356.
constexpr std::size_t kPlayersOffset = kCursorOffset + 12 + 1 + CROSSWORD_GAME_FLAGS;
static_assert(kCursorOffset == 1312);
static_assert(kPlayersOffset == 1332);
static_assert(kPlayersOffset + 2 * 12 == CROSSWORD_STATE_SIZE);

bool IsFlag(uint8_t value) {
  return value <= 1;
}

}  // namespace

bool CrossWordState::IsTwoPlayerGame() const {
  return shell_ && shell_->IsPlayerHuman(0) && shell_->IsPlayerHuman(1);
}

uint8_t CrossWordState::LetterAt(int32_t row, int32_t column) const {
  const int32_t letter = puzzle_.LetterAt(row, column);
  return letter < 0 ? CROSSWORD_BLACK : static_cast<uint8_t>(letter);
}

// An empty square holds 255, which matches no answer, so a single gap fails the test. A grid with
// no rows counts as solved.
bool CrossWordState::IsSolved() const {
  for (int32_t row = 0; row < GetRows(); ++row)
    for (int32_t column = 0; column < GetColumns(); ++column)
      if (IsWhite(row, column) && squares_[row][column].letter != LetterAt(row, column))
        return false;
  return true;
}

std::string CrossWordState::GetTitle() const {
  return puzzle_.GetIndex() < 0 ? std::string() : catalogue_.GetTitle(puzzle_.GetIndex());
}

bool CrossWordState::HasCompletedMarks() const {
  return shell_ && shell_->GetPlayerData(0).HasCompletedMarks();
}

// Counts only on the change from untouched to touched, so further calls with false add nothing.
// Two human players each get a game played; otherwise seat 0 gets a puzzle played.
void CrossWordState::SetUntouched(bool untouched) {
  if (untouched_ && !untouched && shell_) {
    if (IsTwoPlayerGame()) {
      for (int seat = 0; seat < 2; ++seat) {
        CrossWordPlayerData data = shell_->GetPlayerData(seat);
        ++data.gamesPlayed;
        shell_->StorePlayerData(seat, data);
      }
    } else {
      CrossWordPlayerData data = shell_->GetPlayerData(0);
      ++data.puzzlesPlayed;
      shell_->StorePlayerData(0, data);
    }
  }
  untouched_ = untouched;
}

int32_t CrossWordState::NextPlayer() const {
  // From the starting value -1 this gives 2 % 2 = seat 0; after that 0 gives 3 % 2 = 1, and 1
  // gives 4 % 2 = 0.
  return IsTwoPlayerGame() ? (currentPlayer_ + 1 + 2) % 2 : 0;
}

void CrossWordState::SetCursor(int32_t row, int32_t column) {
  if (row == 0 && column == 0) {
    for (int32_t r = 0; r < GetRows(); ++r)
      for (int32_t c = 0; c < GetColumns(); ++c)
        if (IsWhite(r, c)) {
          cursorRow_ = r;
          cursorColumn_ = c;
          return;
        }
    return;
  }
  if (!IsWhite(row, column)) return;
  cursorRow_ = row;
  cursorColumn_ = column;
}

std::vector<std::pair<int32_t, int32_t>> CrossWordState::CurrentWord() const {
  std::vector<std::pair<int32_t, int32_t>> word;
  if (!IsWhite(cursorRow_, cursorColumn_)) return word;
  const int32_t dr = direction_ == 1 ? 1 : 0;
  const int32_t dc = direction_ == 1 ? 0 : 1;
  int32_t row = cursorRow_;
  int32_t column = cursorColumn_;
  // Backs up to the word's first square; squares outside the grid count as black, so both loops
  // stop at the edge. With the cursor at column 4 of an across word in columns 2 to 6, this stops
  // at 2 and the next loop collects five squares.
  while (IsWhite(row - dr, column - dc)) {
    row -= dr;
    column -= dc;
  }
  for (; IsWhite(row, column); row += dr, column += dc) word.emplace_back(row, column);
  return word;
}

void CrossWordState::ResetSquares() {
  for (auto& row : squares_)
    for (auto& square : row) square = CrossWordSquare();
}

void CrossWordState::SolveLetter(int32_t row, int32_t column) {
  if (!IsWhite(row, column)) return;
  CrossWordSquare& square = squares_[row][column];
  // A letter the player typed right stays the player's: only a letter the command fills in is
  // help given.
  if (square.letter == LetterAt(row, column)) return;
  square.letter = LetterAt(row, column);
  square.helped = 1;
  helpUsed_ = true;
  SetUntouched(false);
}

void CrossWordState::ClearWord() {
  for (const auto& [row, column] : CurrentWord()) ClearSquare(row, column);
}

// Unlike ResetSquares, this keeps the helped and marked flags of each square; the puzzle's help
// flag stays as well.
void CrossWordState::ClearPuzzle() {
  for (auto& row : squares_)
    for (auto& square : row) {
      square.letter = CROSSWORD_EMPTY;
      square.turn = 0;
    }
}

void CrossWordState::ClearSquare(int32_t row, int32_t column) {
  // The bounds are those of the array, not of the loaded puzzle, because the array is what gets
  // indexed.
  if (row < 0 || column < 0 || row >= CROSSWORD_MAX_SIZE || column >= CROSSWORD_MAX_SIZE) return;
  squares_[row][column].letter = CROSSWORD_EMPTY;
}

std::vector<uint8_t> CrossWordState::SaveBlock() const {
  std::vector<uint8_t> block;
  ByteWriter writer(block);
  writer.WriteUInt8(untouched_ ? 1 : 0);
  for (int i = 0; i < 3; ++i) writer.WriteUInt8(0);
  writer.WriteInt32(currentPlayer_);
  writer.WriteInt32(puzzle_.GetIndex());
  writer.WriteInt32(0);
  for (const auto& row : squares_)
    for (const auto& square : row)
      for (uint8_t byte : {square.helped, square.marked, square.turn, square.letter})
        writer.WriteUInt8(byte);
  writer.WriteInt32(cursorColumn_);
  writer.WriteInt32(cursorRow_);
  writer.WriteInt32(direction_);
  writer.WriteUInt8(helpUsed_ ? 1 : 0);
  writer.WriteBytes(gameFlags_, CROSSWORD_GAME_FLAGS);
  for (const auto& player : players_) {
    writer.WriteInt32(player.score);
    // The closing zero fills the flags up to four bytes, so each record takes 4 + 4 + 4 = 12
    // bytes.
    for (uint8_t byte : {player.passed, player.clockFrozen, player.clockStopped, uint8_t{0}})
      writer.WriteUInt8(byte);
    writer.WriteInt32(player.clockSeconds);
  }
  return block;
}

bool CrossWordState::RestoreBlock(const uint8_t* block, std::size_t size) {
  if (!block || size != CROSSWORD_STATE_SIZE) return false;
  ByteReader reader(block, size);
  uint8_t untouched = 0;
  int32_t player = 0;
  int32_t index = 0;
  reader.ReadUInt8(untouched);
  reader.Take(3);
  reader.ReadInt32(player);
  reader.ReadInt32(index);
  reader.Take(4);
  if (!IsFlag(untouched) || player < -1 || player > 1 || index != puzzle_.GetIndex()) return false;
  // Squares, like the other fields, are read into locals first, so a bad value late in the block
  // leaves the state as it was.
  CrossWordSquare squares[CROSSWORD_MAX_SIZE][CROSSWORD_MAX_SIZE];
  for (int32_t row = 0; row < CROSSWORD_MAX_SIZE; ++row)
    for (int32_t column = 0; column < CROSSWORD_MAX_SIZE; ++column) {
      CrossWordSquare& square = squares[row][column];
      reader.ReadUInt8(square.helped);
      reader.ReadUInt8(square.marked);
      reader.ReadUInt8(square.turn);
      reader.ReadUInt8(square.letter);
      if (!IsFlag(square.helped) || !IsFlag(square.marked) || !IsFlag(square.turn)) return false;
      // Letters only on the puzzle's white squares.
      if (square.letter != CROSSWORD_EMPTY && (square.letter > 25 || !IsWhite(row, column)))
        return false;
    }
  int32_t cursorColumn = 0;
  int32_t cursorRow = 0;
  int32_t direction = 0;
  uint8_t helpUsed = 0;
  uint8_t flags[CROSSWORD_GAME_FLAGS] = {};
  reader.ReadInt32(cursorColumn);
  reader.ReadInt32(cursorRow);
  reader.ReadInt32(direction);
  reader.ReadUInt8(helpUsed);
  reader.ReadBytes(flags, sizeof flags);
  // With no rows loaded there is no white square to stand on, so any cursor position is accepted.
  const bool cursorFits = GetRows() == 0 || IsWhite(cursorRow, cursorColumn);
  if (!cursorFits || (direction != 0 && direction != 1) || !IsFlag(helpUsed)) return false;
  for (uint8_t flag : flags)
    if (!IsFlag(flag)) return false;
  CrossWordPlayerRecord players[2];
  for (auto& record : players) {
    uint8_t padding = 0;
    reader.ReadInt32(record.score);
    reader.ReadUInt8(record.passed);
    reader.ReadUInt8(record.clockFrozen);
    reader.ReadUInt8(record.clockStopped);
    reader.ReadUInt8(padding);
    reader.ReadInt32(record.clockSeconds);
    if (!IsFlag(record.passed) || !IsFlag(record.clockFrozen) || !IsFlag(record.clockStopped) ||
        record.score < 0 || record.score > CROSSWORD_MAX_SIZE * CROSSWORD_MAX_SIZE ||
        record.clockSeconds < 0)
      return false;
  }
  // Set directly, not through SetUntouched, which could count a resumed puzzle as played a second
  // time.
  untouched_ = untouched == 1;
  currentPlayer_ = player;
  for (int32_t row = 0; row < CROSSWORD_MAX_SIZE; ++row)
    for (int32_t column = 0; column < CROSSWORD_MAX_SIZE; ++column)
      squares_[row][column] = squares[row][column];
  cursorColumn_ = cursorColumn;
  cursorRow_ = cursorRow;
  direction_ = direction;
  helpUsed_ = helpUsed == 1;
  for (int i = 0; i < CROSSWORD_GAME_FLAGS; ++i) gameFlags_[i] = flags[i];
  players_[0] = players[0];
  players_[1] = players[1];
  return true;
}
