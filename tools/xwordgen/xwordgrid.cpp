// Crossword grids: symmetric black-square patterns and filling them with words by backtracking.
#include "tools/xwordgen/xwordgrid.h"

#include <algorithm>
#include <bit>
#include <queue>

namespace {

// Squares off the grid count as black, so callers may step past the edge without a test of their
// own. Anything but '.' is open, letters as well as '-', so patterns and filled grids go through
// the same code.
bool Open(const XwordGrid& grid, int row, int column) {
  const int size = static_cast<int>(grid.size());
  return row >= 0 && column >= 0 && row < size && column < static_cast<int>(grid[row].size()) &&
         grid[row][column] != '.';
}

// The length of the run of open squares through a square in a direction.
int RunThrough(const XwordGrid& grid, int row, int column, int direction) {
  // Direction 0 steps along the row, 1 down the column. The given square is counted untested, so
  // it must be open: in "--.---" column 4 gives 1 + 1 + 1 = 3.
  const int dr = direction, dc = 1 - direction;
  int length = 1;
  for (int r = row - dr, c = column - dc; Open(grid, r, c); r -= dr, c -= dc) ++length;
  for (int r = row + dr, c = column + dc; Open(grid, r, c); r += dr, c += dc) ++length;
  return length;
}

}  // namespace

std::vector<XwordSlot> SlotsOf(const XwordGrid& grid) {
  std::vector<XwordSlot> slots;
  const int size = static_cast<int>(grid.size());
  for (int direction = 0; direction < 2; ++direction)
    for (int row = 0; row < size; ++row)
      for (int column = 0; column < static_cast<int>(grid[row].size()); ++column) {
        const int dr = direction, dc = 1 - direction;
        // A slot starts only where the square before it is black or off the grid, so a run is
        // listed once.
        if (!Open(grid, row, column) || Open(grid, row - dr, column - dc)) continue;
        int length = 0;
        while (Open(grid, row + dr * length, column + dc * length)) ++length;
        if (length >= 2) slots.push_back({direction, row, column, length});
      }
  return slots;
}

// True for a square grid that looks the same after a half turn, where each open square lies in an
// across and a down word of three letters or more and all open squares connect. A grid with no
// open square, or no rows, fails.
bool IsAmericanPattern(const XwordGrid& grid) {
  const int size = static_cast<int>(grid.size());
  int open = 0;
  int startRow = -1, startColumn = -1;
  for (int row = 0; row < size; ++row)
    for (int column = 0; column < size; ++column) {
      if ((grid[row][column] == '.') != (grid[size - 1 - row][size - 1 - column] == '.'))
        return false;
      if (!Open(grid, row, column)) continue;
      if (RunThrough(grid, row, column, 0) < 3 || RunThrough(grid, row, column, 1) < 3)
        return false;
      ++open;
      startRow = row;
      startColumn = column;
    }
  if (open == 0) return false;
  std::vector<std::vector<bool>> seen(size, std::vector<bool>(size, false));
  std::queue<std::pair<int, int>> queue;
  queue.push({startRow, startColumn});
  seen[startRow][startColumn] = true;
  int reached = 0;
  while (!queue.empty()) {
    auto [row, column] = queue.front();
    queue.pop();
    ++reached;
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& step : steps) {
      const int r = row + step[0], c = column + step[1];
      if (Open(grid, r, c) && !seen[r][c]) {
        // Marked when queued, not when taken out, so a square reached from two sides is counted
        // once.
        seen[r][c] = true;
        queue.push({r, c});
      }
    }
  }
  return reached == open;
}

const std::vector<XwordGrid>& FixedPatterns(int size) {
  // Open corners and stepped blocks through the middle, about a fifth of the squares black and no
  // answer longer than eight letters: each was kept because the node budget fills it nearly every
  // time at every difficulty, which a random 15 x 15 pattern rarely manages.
  static const std::vector<XwordGrid> k13 = {
      {
          "----.---.----",
          "----.---.----",
          "--------.----",
          "---.---.---..",
          "...----.-----",
          "----.----.---",
          "------.------",
          "---.----.----",
          "-----.----...",
          "..---.---.---",
          "----.--------",
          "----.---.----",
          "----.---.----",
      },
      {
          "---.-----.---",
          "---.-----.---",
          "---.-----.---",
          ".---.---.----",
          "-----..-----.",
          "-----.----...",
          "---.-----.---",
          "...----.-----",
          ".-----..-----",
          "----.---.---.",
          "---.-----.---",
          "---.-----.---",
          "---.-----.---",
      },
  };
  static const std::vector<XwordGrid> k15 = {
      {
          "-----.---.-----",
          "-----.---.-----",
          "-----.---.-----",
          "----.------.---",
          ".---.---.---...",
          "...---...------",
          "---.------.----",
          "-----.---.-----",
          "----.------.---",
          "------...---...",
          "...---.---.---.",
          "---.------.----",
          "-----.---.-----",
          "-----.---.-----",
          "-----.---.-----",
      },
      {
          "----.----..---.",
          "----.----.-----",
          "----.----.-----",
          "-----.-----.---",
          "---.---..---...",
          ".-----.--------",
          "...------.-----",
          "----.-----.----",
          "-----.------...",
          "--------.-----.",
          "...---..---.---",
          "---.-----.-----",
          "-----.----.----",
          "-----.----.----",
          ".---..----.----",
      },
  };
  static const std::vector<XwordGrid> kNone;
  return size == 13 ? k13 : size == 15 ? k15 : kNone;
}

// Starts from an open grid and adds black squares in mirrored pairs, undoing each pair that breaks
// the pattern's rules, until enough are black and no word is too long. Gives an empty grid when
// 200 attempts fail.
XwordGrid RandomPattern(int size, double blackShare, std::mt19937& random) {
  const int target = static_cast<int>(blackShare * size * size + 0.5);
  // Long answers are what makes a grid hard to fill: a black square goes where runs are longest.
  const int longest = size <= 13 ? 8 : 9;
  for (int attempt = 0; attempt < 200; ++attempt) {
    XwordGrid grid(size, std::string(size, '-'));
    int black = 0;
    int failures = 0;
    while (failures < 400) {
      std::vector<std::pair<int, int>> cells;
      std::vector<double> weights;
      for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column)
          if (Open(grid, row, column)) {
            const int run =
                std::max(RunThrough(grid, row, column, 0), RunThrough(grid, row, column, 1));
            cells.push_back({row, column});
            // A square in a run of 13 weighs 2197, one in a run of 8 weighs 512, so the first is
            // picked about four times as often.
            weights.push_back(static_cast<double>(run * run * run));
          }
      std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
      auto [row, column] = cells[pick(random)];
      const int mirrorRow = size - 1 - row, mirrorColumn = size - 1 - column;
      // The mirror square was open too, since the grid is symmetric before each step; the undo may
      // therefore open both.
      grid[row][column] = grid[mirrorRow][mirrorColumn] = '.';
      if (!IsAmericanPattern(grid)) {
        grid[row][column] = grid[mirrorRow][mirrorColumn] = '-';
        ++failures;
        continue;
      }
      // The centre of an odd grid is its own mirror and counts once.
      black += (row == mirrorRow && column == mirrorColumn) ? 1 : 2;
      int maxLength = 0;
      for (const XwordSlot& slot : SlotsOf(grid)) maxLength = std::max(maxLength, slot.length);
      if (black >= target && maxLength <= longest) return grid;
      // At a share of 0.18 the 13 x 13 target is 30, so an attempt with a word still too long ends
      // past 30 + 13 = 43 black squares.
      if (black > target + size) break;
    }
  }
  return {};
}

void XwordLexicon::Add(const std::string& word, int rank) {
  if (word.size() < 3 || word.size() > 18) return;
  // Rare letters leave the crossing words few choices: words of common letters are tried first.
  static const std::string kCommonFirst = "ESAIRNTOLCDUPMGHBYFKVWZXQJ";
  int awkwardness = 0;
  // The positions run from 0 for E to 25 for J, so the word must be in capitals. TEA at rank 55
  // sums 6 + 0 + 2 = 8 and gets 55 + 8 * 4 / 3 = 65; QUIZ sums 60 and gets 115.
  for (char c : word) awkwardness += static_cast<int>(kCommonFirst.find(c));
  Length& length = byLength_[word.size()];
  length.words.push_back(word);
  length.ranks.push_back(rank + awkwardness * 4 / static_cast<int>(word.size()));
}

// Builds, per length, a bit set for each position and letter: bit w tells that word w has that
// letter there. Word 70 with a C at position 2 sets bit 6 of block 1 in set 2 * 26 + 2 = 54.
void XwordLexicon::Finish() {
  for (int size = 3; size <= 18; ++size) {
    Length& length = byLength_[size];
    const int count = static_cast<int>(length.words.size());
    length.blocks = (count + 63) / 64;
    length.byLetter.assign(static_cast<std::size_t>(size * 26),
                           std::vector<uint64_t>(static_cast<std::size_t>(length.blocks), 0));
    for (int w = 0; w < count; ++w)
      for (int p = 0; p < size; ++p)
        length.byLetter[static_cast<std::size_t>(p * 26 + (length.words[w][p] - 'A'))][w / 64] |=
            uint64_t{1} << (w % 64);
  }
}

// Starts with all words of the slot's length and keeps, for each letter already in the grid, those
// that have it there. Words already used elsewhere stay in; Search skips them.
std::vector<uint64_t> XwordFiller::Candidates(const XwordSlot& slot) const {
  const auto& length = lexicon_.byLength_[slot.length];
  std::vector<uint64_t> set(static_cast<std::size_t>(length.blocks), ~uint64_t{0});
  const int count = static_cast<int>(length.words.size());
  // Clears the bits past the last word, or they would count as candidates: 130 words use 3 blocks
  // and 2 bits of the last. A multiple of 64 must skip this, as the mask would be 0.
  if (count % 64 && !set.empty()) set.back() = (uint64_t{1} << (count % 64)) - 1;
  for (int k = 0; k < slot.length; ++k) {
    const char letter =
        grid_[slot.row + slot.direction * k][slot.column + (1 - slot.direction) * k];
    if (letter < 'A' || letter > 'Z') continue;
    const auto& bits = length.byLetter[static_cast<std::size_t>(k * 26 + (letter - 'A'))];
    for (std::size_t b = 0; b < set.size(); ++b) set[b] &= bits[b];
  }
  return set;
}

// Writes the word and tests that each unfilled crossing slot still has a candidate. On failure the
// letters stay; Search undoes them.
bool XwordFiller::Place(int slot, const std::string& word,
                        std::vector<std::pair<int, char>>* changed) {
  const XwordSlot& s = slots_[slot];
  const int size = static_cast<int>(grid_.size());
  for (int k = 0; k < s.length; ++k) {
    const int row = s.row + s.direction * k, column = s.column + (1 - s.direction) * k;
    char& square = grid_[row][column];
    if (square != word[k]) {
      // Only squares that change are noted, so the undo leaves the letters of crossing words
      // alone. Row 4, column 7 of 13 is stored as 59, and 59 / 13 and 59 % 13 give them back.
      changed->push_back({row * size + column, square});
      square = word[k];
    }
  }
  for (int other : crossings_[slot]) {
    if (filled_[other]) continue;
    bool any = false;
    for (uint64_t bits : Candidates(slots_[other])) any = any || bits != 0;
    if (!any) return false;
  }
  return true;
}

// Fills the slot with the fewest candidates, then calls itself for the rest, and takes the word
// back when that fails. True leaves the finished grid in grid_.
bool XwordFiller::Search() {
  if (++nodes_ > nodeBudget_) return false;
  int best = -1;
  int bestCount = 0;
  std::vector<uint64_t> bestSet;
  for (int slot = 0; slot < static_cast<int>(slots_.size()); ++slot) {
    if (filled_[slot]) continue;
    std::vector<uint64_t> set = Candidates(slots_[slot]);
    int count = 0;
    for (uint64_t bits : set) count += std::popcount(bits);
    if (best < 0 || count < bestCount) {
      best = slot;
      bestCount = count;
      bestSet = std::move(set);
    }
    if (bestCount == 0) return false;
  }
  if (best < 0) return true;
  const auto& length = lexicon_.byLength_[slots_[best].length];
  std::vector<std::pair<double, int>> order;
  for (std::size_t b = 0; b < bestSet.size(); ++b)
    for (uint64_t bits = bestSet[b]; bits; bits &= bits - 1) {
      const int w = static_cast<int>(b * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
      // The noise is fixed for one attempt, so a word keeps its place in the order from node to
      // node, while a restart may reorder words whose ranks lie less than 40 apart.
      order.push_back(
          {length.ranks[w] + noise_[(w * 31 + slots_[best].length) % noise_.size()], w});
    }
  std::sort(order.begin(), order.end());
  const int size = static_cast<int>(grid_.size());
  for (const auto& [key, w] : order) {
    const std::string& word = length.words[w];
    if (std::find(used_.begin(), used_.end(), word) != used_.end()) continue;
    std::vector<std::pair<int, char>> changed;
    // Set before Place and the deeper Search, which both skip filled slots; undone in full below
    // when either fails.
    filled_[best] = true;
    used_.push_back(word);
    if (Place(best, word, &changed) && Search()) return true;
    used_.pop_back();
    filled_[best] = false;
    for (const auto& [square, letter] : changed) grid_[square / size][square % size] = letter;
    // With the budget spent the deeper calls would fail at once, so the remaining words are not
    // tried.
    if (nodes_ > nodeBudget_) return false;
  }
  return false;
}

// Changes the caller's grid only on success.
bool XwordFiller::Fill(XwordGrid* grid) {
  slots_ = SlotsOf(*grid);
  crossings_.assign(slots_.size(), {});
  for (std::size_t a = 0; a < slots_.size(); ++a)
    for (std::size_t b = 0; b < slots_.size(); ++b) {
      const XwordSlot& s = slots_[a];
      const XwordSlot& t = slots_[b];
      if (s.direction == t.direction) continue;
      const XwordSlot& across = s.direction == 0 ? s : t;
      const XwordSlot& down = s.direction == 0 ? t : s;
      // Across at row 4, columns 2 to 6, meets down at column 6, rows 3 to 6. Each pair comes up
      // in both orders, so both slots list each other.
      if (down.column >= across.column && down.column < across.column + across.length &&
          across.row >= down.row && across.row < down.row + down.length)
        crossings_[a].push_back(static_cast<int>(b));
    }
  for (int attempt = 0; attempt < restarts_; ++attempt) {
    grid_ = *grid;
    filled_.assign(slots_.size(), false);
    used_.clear();
    nodes_ = 0;
    std::uniform_real_distribution<double> spread(0.0, 40.0);
    noise_.resize(4093);
    // New noise is what sets one attempt apart from the last; without it the search would repeat
    // itself.
    for (double& value : noise_) value = spread(random_);
    const bool found = Search();
    totalNodes_ += nodes_;
    if (found) {
      *grid = grid_;
      return true;
    }
  }
  return false;
}
