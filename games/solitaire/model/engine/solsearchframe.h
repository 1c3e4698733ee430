// The winnable-deal search's common frame: the search's card codes, its compact pile, the move
// record and the playout that a game type's search state fills in with its own rules.
#pragma once

#include <cstdint>

#include "gexlib/platform/object.h"

// The search's 16-bit card code: rank 1 (ace) to 13 (king) in the low byte, suit in the high byte
// (1 clubs, 2 diamonds, 3 hearts, 4 spades); 0 is no card.
using SearchCard = uint16_t;

namespace solsearch {
constexpr int32_t kClubs = 1, kDiamonds = 2, kHearts = 3, kSpades = 4;
constexpr int32_t kAce = 1, kKing = 13;
constexpr SearchCard MakeCardCode(int32_t rank, int32_t suit) {
  return SearchCard((suit & 0xFF) << 8 | (rank & 0xFF));
}
constexpr int32_t GetRank(SearchCard code) {
  return code & 0xFF;
}
constexpr int32_t GetSuit(SearchCard code) {
  return code >> 8;
}
constexpr bool IsBlackCard(SearchCard code) {
  return GetSuit(code) == kClubs || GetSuit(code) == kSpades;
}
}  // namespace solsearch

// Cards in one deal, and the most a search pile holds (two decks).
constexpr int32_t SEARCH_DECK_SIZE = 52;
constexpr int32_t SOL_STACK_CAPACITY = 104;
// The moves one try may make; the log holds exactly that many, so no try can overrun it.
constexpr int32_t SEARCH_MOVE_CAP = 200;

// One Fisher-Yates pass over a deal's cards with the splitmix64 generator whose state is given.
void ShuffleSearchDeck(SearchCard* cards, uint64_t* state);

// Cards lifted off a pile together, bottom card first.
struct SolRun {
  SearchCard cards[SOL_STACK_CAPACITY];
  int32_t size;
};

// A search pile: entry 0 is the bottom card. The count is kept, so the top is found at once and a
// pile is emptied without touching its entries; nothing is read above the count.
class SolStack {
 public:
  // The pile-kind tag a pile was dealt as (0 stock, 1 flip, 2 waste, 3 hand, 4 foundation, 5
  // reserve, 6 pyramid, 7 row). Pyramid and row piles keep an empty code where a card has gone.
  int32_t kind = 0;

  void Clear(int32_t pileKind) {
    kind = pileKind;
    size_ = 0;
  }
  int32_t Size() const { return size_; }
  // The entry of the first card equal to the code, or -1.
  int32_t Find(SearchCard code) const;
  // The top card (0 for an empty pile) and its entry (-1 for an empty pile).
  SearchCard Top(int32_t* index = nullptr) const;
  SearchCard At(int32_t index) const { return index >= 0 && index < size_ ? cards_[index] : 0; }
  bool IsFaceUp(int32_t index) const { return index >= 0 && index < size_ && faceUp_[index]; }
  void SetFaceUp(int32_t index, bool up);
  // Takes the top card off; an empty pile gives 0 and stays as it was.
  SearchCard Pop();
  // Moves the top card face up onto the target; false (nothing moved) for an empty pile.
  bool MoveTopTo(SolStack* target);
  // Adds a card face up; a full pile is reported and left as it was.
  void Push(SearchCard code);
  // Adds a card with the given face, for dealing.
  void Deal(SearchCard code, bool up);
  // Lifts the card and every card above it into the run; a card the pile lacks is reported and
  // leaves the run empty.
  void TakeRunFrom(SearchCard code, SolRun* run);
  // Adds the run's cards face up; cards past the capacity are reported and dropped.
  void PutRun(const SolRun& run);

 private:
  SearchCard cards_[SOL_STACK_CAPACITY];
  uint8_t faceUp_[SOL_STACK_CAPACITY];
  int32_t size_ = 0;
};

// How long a search may go on before the player gets an ordinary deal (tries and wall time), and
// how much of each frame its tries may take so that the window stays live.
struct SolSearchLimits {
  int32_t maxTries;
  int32_t maxMilliseconds;
  int32_t sliceMilliseconds;
};
constexpr SolSearchLimits kSolSearchLimits = {50000, 10000, 8};

// One move between two piles, numbered from 1 as each search state numbers its piles.
struct SearchMove {
  int32_t from;
  int32_t to;
};

// A game type's search, as the solitaire engine's driver sees it: each try plays a fresh deal and
// tells whether it was won; after a won try `deal` holds that deal's order, entry 0 being the first
// card the game deals.
class SolitaireSearchState : public Object {
 public:
  ~SolitaireSearchState() override = default;
  virtual bool TryDeal() = 0;
  const SearchCard* Deal() const { return deal; }

 protected:
  SearchCard deal[SEARCH_DECK_SIZE] = {};
};

// How the last try ended: every card home; no move left (or none the chooser would make); or the
// move cap reached undecided.
enum SearchOutcome : int32_t {
  SEARCH_WON,
  SEARCH_LOST,
  SEARCH_GAVE_UP,
};

// The common try: a fresh shuffle of the state's own deck dealt into the piles, the deal recorded,
// then one greedy playout of at most SEARCH_MOVE_CAP moves. The shuffles come from the state's own
// generator and its coin flips from a generator of their own, so a search never draws from the
// program's generator and a seed repeats a whole search.
class SolPlayoutSearch : public SolitaireSearchState {
 public:
  bool TryDeal() final;

  // Deals a fresh shuffle with the parameters read anew; a try starts here.
  void StartPlayout();
  // Logs the move and carries it out; once the log is full the move is dropped whole.
  void ApplyMove(const SearchMove& move);
  // The chooser's greedy pick; false when it finds no move, which ends the try as lost.
  virtual bool ChooseMove(SearchMove* move) = 0;
  // Writes `deal` in the order the game itself deals the piles just dealt.
  virtual void RecordDeal() = 0;
  virtual bool IsLost() const = 0;
  virtual bool IsWon() const = 0;
  bool IsOver() const { return IsLost() || IsWon(); }

  // The piles as numbered in the move log, 1 to NumPiles(); a number outside gives an empty pile.
  virtual int32_t NumPiles() const = 0;
  virtual void ReadPile(int32_t number, SolStack* out) const = 0;

  // What it takes to come back to the present position: the deal's order, the moves so far and
  // the coin generator, replayed on restore.
  struct Snapshot {
    SearchCard deck[SEARCH_DECK_SIZE];
    SearchMove moves[SEARCH_MOVE_CAP];
    int32_t numMoves;
    uint32_t coinState;
  };
  void TakeSnapshot(Snapshot* out) const;
  void RestoreSnapshot(const Snapshot& snapshot);

  SearchOutcome LastOutcome() const { return lastOutcome_; }
  // The moves of the current try, first to last.
  const SearchMove* Moves() const { return moves; }
  int32_t NumMoves() const { return numMoves; }

 protected:
  explicit SolPlayoutSearch(uint64_t seed);

  // Reads the game's options that shape the next try; most searches read none.
  virtual void ReadParameters() {}
  // Deals the shuffled deck, its top (entry SEARCH_DECK_SIZE - 1) first, into the emptied piles.
  virtual void DealPosition(const SearchCard* shuffled) = 0;
  virtual void CarryOut(const SearchMove& move) = 0;

  // A tie-break: true for an odd draw of the coin generator.
  bool CoinFlip();

  SearchMove moves[SEARCH_MOVE_CAP];
  int32_t numMoves = 0;

 private:
  SearchCard deck_[SEARCH_DECK_SIZE];
  uint64_t shuffleState_;
  uint32_t coinState_ = 1;
  SearchOutcome lastOutcome_ = SEARCH_LOST;
};

// The last positions saved, newest on top; the oldest is dropped once it holds kCapacity.
class SolSnapshotStore {
 public:
  static constexpr int32_t kCapacity = 20;

  void Save(const SolPlayoutSearch& state);
  // Puts the newest position back and drops it; false (state untouched) when none is held.
  bool Restore(SolPlayoutSearch* state);
  int32_t Count() const { return count_; }

 private:
  SolPlayoutSearch::Snapshot saved_[kCapacity];
  int32_t first_ = 0;
  int32_t count_ = 0;
};

// A search over numbered piles (1 to kNumPiles), with the foundation tests both kinds of search
// share: an ace onto an empty foundation, else the next rank of the same suit.
template <int32_t kNumPiles>
class SolPileSearch : public SolPlayoutSearch {
 public:
  static constexpr int32_t NUM_PILES = kNumPiles;

  int32_t NumPiles() const override { return kNumPiles; }
  void ReadPile(int32_t number, SolStack* out) const override {
    if (number >= 1 && number <= kNumPiles) {
      *out = piles_[number];
    } else {
      out->Clear(0);
    }
  }

  SolStack& Pile(int32_t number) { return piles_[number]; }
  const SolStack& Pile(int32_t number) const { return piles_[number]; }

  bool CanPlayToFoundation(SearchCard card, int32_t foundation) const {
    if (card == 0) return false;
    const SearchCard top = piles_[foundation].Top();
    if (top == 0) return solsearch::GetRank(card) == solsearch::kAce;
    return solsearch::GetSuit(top) == solsearch::GetSuit(card) &&
           solsearch::GetRank(card) == solsearch::GetRank(top) + 1;
  }

 protected:
  using SolPlayoutSearch::SolPlayoutSearch;

  bool FitsFoundationAmong(SearchCard card, int32_t first, int32_t last) const {
    for (int32_t f = first; f <= last; ++f)
      if (CanPlayToFoundation(card, f)) return true;
    return false;
  }

  SolStack piles_[kNumPiles + 1];
};

// A search whose foundations start from the rank of the card dealt onto the first of them, each
// then built up in suit and turning the corner from king to ace. Its deal gives every hand one
// card, the first foundation one, the reserve (if any) its cards and the stock the rest, and is
// recorded in that order, the stock from its top.
template <int32_t kNumPiles>
class SolBaseRankSearch : public SolPileSearch<kNumPiles> {
 public:
  // Where the piles dealt lie; a reserve of 0 is none.
  struct Piles {
    int32_t stock, reserve, firstHand, lastHand, firstFoundation, lastFoundation;
  };

  int32_t FoundationBase() const { return foundationBase_; }

  bool CanPlayToFoundation(SearchCard card, int32_t foundation) const {
    if (card == 0) return false;
    const SearchCard top = this->piles_[foundation].Top();
    if (top == 0) return solsearch::GetRank(card) == foundationBase_;
    return solsearch::GetSuit(top) == solsearch::GetSuit(card) &&
           solsearch::GetRank(card) == (solsearch::GetRank(top) == solsearch::kKing
                                            ? solsearch::kAce
                                            : solsearch::GetRank(top) + 1);
  }
  bool FitsSomeFoundation(SearchCard card) const {
    for (int32_t f = piles.firstFoundation; f <= piles.lastFoundation; ++f)
      if (CanPlayToFoundation(card, f)) return true;
    return false;
  }

 protected:
  SolBaseRankSearch(uint64_t seed, const Piles& dealt)
      : SolPileSearch<kNumPiles>(seed), piles(dealt) {}

  // Deals the shuffled deck from its last entry; the piles are emptied first with their kinds.
  void DealFromBase(const SearchCard* shuffled, int32_t reserveSize) {
    this->piles_[piles.stock].Clear(0);
    if (piles.reserve) this->piles_[piles.reserve].Clear(5);
    for (int32_t h = piles.firstHand; h <= piles.lastHand; ++h) this->piles_[h].Clear(3);
    for (int32_t f = piles.firstFoundation; f <= piles.lastFoundation; ++f)
      this->piles_[f].Clear(4);
    int32_t next = SEARCH_DECK_SIZE - 1;
    for (int32_t h = piles.firstHand; h <= piles.lastHand; ++h)
      this->piles_[h].Deal(shuffled[next--], true);
    this->piles_[piles.firstFoundation].Deal(shuffled[next--], true);
    foundationBase_ = solsearch::GetRank(this->piles_[piles.firstFoundation].Top());
    for (int32_t r = 0; piles.reserve && r < reserveSize; ++r)
      this->piles_[piles.reserve].Deal(shuffled[next--], true);
    while (next >= 0) this->piles_[piles.stock].Deal(shuffled[next--], true);
  }
  // Writes `deal` from the piles just dealt; false when it does not come to a whole deck.
  bool RecordFromBase() {
    int32_t n = 0;
    for (int32_t h = piles.firstHand; h <= piles.lastHand; ++h)
      this->deal[n++] = this->piles_[h].At(0);
    this->deal[n++] = this->piles_[piles.firstFoundation].At(0);
    for (int32_t r = 0; piles.reserve && r < this->piles_[piles.reserve].Size(); ++r)
      this->deal[n++] = this->piles_[piles.reserve].At(r);
    const SolStack& stock = this->piles_[piles.stock];
    for (int32_t s = stock.Size() - 1; s >= 0 && n < SEARCH_DECK_SIZE; --s)
      this->deal[n++] = stock.At(s);
    return n == SEARCH_DECK_SIZE;
  }

  const Piles piles;
  int32_t foundationBase_ = 0;
};
