// Crossword grids: symmetric black-square patterns and filling them with words by backtracking.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

// A grid of rows; '.' a black square, '-' an open one, a letter a filled one.
using XwordGrid = std::vector<std::string>;

// A slot: the squares of one across or down word.
struct XwordSlot {
  int direction = 0;
  int row = 0;
  int column = 0;
  int length = 0;
};

std::vector<XwordSlot> SlotsOf(const XwordGrid& grid);
// American rules: symmetric under a half turn, every open square in an across and a down word of
// at least three squares, all open squares connected.
bool IsAmericanPattern(const XwordGrid& grid);
// A random American pattern with about that share of black squares; empty when none was found.
XwordGrid RandomPattern(int size, double blackShare, std::mt19937& random);
// The library of American patterns of a size (13 x 13 and 15 x 15); empty for other sizes.
const std::vector<XwordGrid>& FixedPatterns(int size);

// The words a fill may use (capital letters), each with its rank: lower is tried first.
class XwordLexicon {
 public:
  void Add(const std::string& word, int rank);
  void Finish();
  const std::vector<std::string>& WordsOf(int length) const { return byLength_[length].words; }

 private:
  friend class XwordFiller;
  struct Length {
    std::vector<std::string> words;
    std::vector<int> ranks;
    int blocks = 0;
    // Bit sets: for each position and letter, the words with that letter there.
    std::vector<std::vector<uint64_t>> byLetter;  // [position * 26 + letter][block]
  };
  Length byLength_[19];
};

// Fills a pattern; false when the node budget ran out on every restart.
class XwordFiller {
 public:
  XwordFiller(const XwordLexicon& lexicon, std::mt19937& random, long nodeBudget, int restarts)
      : lexicon_(lexicon), random_(random), nodeBudget_(nodeBudget), restarts_(restarts) {}
  bool Fill(XwordGrid* grid);
  long Nodes() const { return totalNodes_; }

 private:
  bool Search();
  std::vector<uint64_t> Candidates(const XwordSlot& slot) const;
  bool Place(int slot, const std::string& word, std::vector<std::pair<int, char>>* changed);

  const XwordLexicon& lexicon_;
  std::mt19937& random_;
  long nodeBudget_;
  int restarts_;
  long nodes_ = 0;
  long totalNodes_ = 0;
  XwordGrid grid_;
  std::vector<XwordSlot> slots_;
  std::vector<bool> filled_;
  std::vector<std::string> used_;
  // Each slot's crossing slots.
  std::vector<std::vector<int>> crossings_;
  std::vector<double> noise_;
};
