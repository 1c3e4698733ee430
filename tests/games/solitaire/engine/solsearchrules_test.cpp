/*
 * Tests the solitaire search from the bottom up: the pile its cards lie on, the frame that plays
 * one try, the record of a deal, and then the move choices of Klondike and FreeCell. TryDeal runs
 * a whole try, so tests using it look at what it leaves behind: outcome, move log, rules and
 * recorded deal. Rule tests instead call StartPlayout, empty the piles, which are numbered from 1,
 * lay a small position with Fill and question the search directly. Seeds are fixed, so a failure
 * repeats.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "games/solitaire/model/engine/solsearchframe.h"
#include "games/solitaire/model/games/freecellsearch.h"
#include "games/solitaire/model/games/klondikesearch.h"

namespace {

using solsearch::MakeCardCode;

// "5H", "TC", "KS", "AD": rank then suit letter.
SearchCard C(const char* text) {
  // The position in each string is zero-based while card codes count from 1, hence the + 1 below:
  // "5H" gives rank 5 and suit 3, "TC" gives rank 10 and suit 1. A ten must be written T, because
  // only one character is read for the rank.
  const std::string ranks = "A23456789TJQK", suits = "CDHS";
  return MakeCardCode(int32_t(ranks.find(text[0])) + 1, int32_t(suits.find(text[1])) + 1);
}

void Fill(SolStack* pile, int32_t kind, std::vector<const char*> cards, int32_t faceDown = 0) {
  pile->Clear(kind);
  // Cards are dealt bottom first, and those with an index below faceDown lie face down: {"5C",
  // "QH", "JS"} with faceDown 1 hides only 5C.
  for (size_t i = 0; i < cards.size(); ++i) pile->Deal(C(cards[i]), int32_t(i) >= faceDown);
}

// Counts the assertion reports a block makes.
struct AssertCount {
  // gtest allows one stderr capture at a time, so Take must be called before another AssertCount
  // is built.
  AssertCount() { testing::internal::CaptureStderr(); }
  int32_t Take() {
    const std::string text = testing::internal::GetCapturedStderr();
    int32_t n = 0;
    for (size_t at = text.find("Assert:"); at != std::string::npos;
         at = text.find("Assert:", at + 1))
      ++n;
    return n;
  }
};

TEST(SolStackTest, TopPopAndSizeAtTheEdges) {
  SolStack pile;
  pile.Clear(3);
  // Starts at a value Top would not return, so the check for -1 proves that Top writes the index
  // for an empty pile too.
  int32_t index = 7;
  EXPECT_EQ(pile.Top(&index), 0);
  EXPECT_EQ(index, -1);
  EXPECT_EQ(pile.Pop(), 0);
  EXPECT_EQ(pile.Size(), 0);
  for (int32_t count : {1, 11, 21, 27, 53, 104}) {
    pile.Clear(3);
    // Goes through the deck suit by suit and starts over after 52 cards: card 26 is the ace of
    // hearts, card 52 the ace of clubs again, and 104 pushes lay two whole decks. The line for
    // last repeats the sum for card count - 1.
    for (int32_t i = 0; i < count; ++i) pile.Push(MakeCardCode(i % 13 + 1, i / 13 % 4 + 1));
    const SearchCard last = MakeCardCode((count - 1) % 13 + 1, (count - 1) / 13 % 4 + 1);
    EXPECT_EQ(pile.Top(&index), last) << count;
    EXPECT_EQ(index, count - 1) << count;
    EXPECT_EQ(pile.Pop(), last) << count;
    EXPECT_EQ(pile.Size(), count - 1) << count;
  }
}

TEST(SolStackTest, AFullPileRefusesACardAndAMissingRunLiftsNothing) {
  SolStack pile;
  pile.Clear(3);
  // The pile does not mind duplicates, so one card can fill it; the refused KH is then easy to
  // tell from what lies there.
  for (int32_t i = 0; i < SOL_STACK_CAPACITY; ++i) pile.Push(C("AS"));
  AssertCount asserts;
  pile.Push(C("KH"));
  EXPECT_EQ(asserts.Take(), 1);
  EXPECT_EQ(pile.Size(), SOL_STACK_CAPACITY);
  EXPECT_EQ(pile.Top(), C("AS"));

  Fill(&pile, 3, {"KS", "QH", "JC"});
  SolRun run;
  // A leftover size, to show that a failed TakeRunFrom sets it to 0. Otherwise the PutRun below
  // would add five cards that were never lifted.
  run.size = 5;
  AssertCount missing;
  pile.TakeRunFrom(C("2D"), &run);
  EXPECT_EQ(missing.Take(), 1);
  EXPECT_EQ(run.size, 0);
  pile.PutRun(run);
  EXPECT_EQ(pile.Size(), 3);

  // Lifts the named card and everything above it, lowest card first, so QH and JC go and KS stays.
  pile.TakeRunFrom(C("QH"), &run);
  ASSERT_EQ(run.size, 2);
  EXPECT_EQ(run.cards[0], C("QH"));
  EXPECT_EQ(pile.Size(), 1);
  SolStack other;
  // The 5D lies face down and must stay so when the run lands on it, while the two added cards lie
  // face up.
  Fill(&other, 3, {"5D"}, 1);
  other.PutRun(run);
  EXPECT_EQ(other.Size(), 3);
  EXPECT_EQ(other.Top(), C("JC"));
  EXPECT_FALSE(other.IsFaceUp(0));
  EXPECT_TRUE(other.IsFaceUp(1) && other.IsFaceUp(2));
}

// A search whose chooser plays a fixed answer, to watch the try's frame on its own.
class StubSearch : public SolPlayoutSearch {
 public:
  StubSearch(bool chooserFinds, bool lostAtCap)
      : SolPlayoutSearch(5), finds(chooserFinds), capLost(lostAtCap) {}
  // The move is filled in even when the answer is false, so a frame that ignored the answer would
  // log moves where the test expects 0.
  bool ChooseMove(SearchMove* move) override {
    *move = {1, 2};
    return finds;
  }
  // True at the cap and not before. With capLost false the same number of moves ends as
  // SEARCH_GAVE_UP, which tells the two outcomes apart.
  bool IsLost() const override { return capLost && numMoves >= SEARCH_MOVE_CAP; }
  // Without the test for wonAfter > 0, a stub with wonAfter 0 would count as won before its first
  // move.
  bool IsWon() const override { return wonAfter > 0 && carried >= wonAfter; }
  int32_t NumPiles() const override { return 0; }
  void ReadPile(int32_t, SolStack* out) const override { out->Clear(0); }
  bool finds, capLost;
  int32_t wonAfter = 0, carried = 0, deals = 0;

 protected:
  void DealPosition(const SearchCard* shuffled) override {
    ++deals;
    std::memcpy(dealt, shuffled, sizeof dealt);
    // Winning is counted per try, so each deal starts again from zero.
    carried = 0;
  }
  void RecordDeal() override { std::memcpy(deal, dealt, sizeof deal); }
  void CarryOut(const SearchMove&) override { ++carried; }
  SearchCard dealt[SEARCH_DECK_SIZE];
};

TEST(SolPlayoutTest, HowATryEnds) {
  struct Case {
    bool finds, capLost;
    int32_t wonAfter;
    bool won;
    SearchOutcome outcome;
    int32_t moves;
  } cases[] = {
      {true, false, 0, false, SEARCH_GAVE_UP, SEARCH_MOVE_CAP},
      {true, true, 0, false, SEARCH_LOST, SEARCH_MOVE_CAP},
      // The chooser finding nothing ends the try as lost, not as a win or a hang.
      {false, false, 0, false, SEARCH_LOST, 0},
      // Winning with the last allowed move still counts.
      {true, true, SEARCH_MOVE_CAP, true, SEARCH_WON, SEARCH_MOVE_CAP},
      {true, false, 17, true, SEARCH_WON, 17},
  };
  for (const Case& c : cases) {
    StubSearch search(c.finds, c.capLost);
    search.wonAfter = c.wonAfter;
    // In the fourth case both IsWon and IsLost are true after the last allowed move, so the row
    // passes only if a win takes precedence. In the last case the try must stop at move 17, long
    // before the chooser runs out.
    EXPECT_EQ(search.TryDeal(), c.won) << c.wonAfter;
    EXPECT_EQ(search.LastOutcome(), c.outcome) << c.wonAfter;
    EXPECT_EQ(search.NumMoves(), c.moves) << c.wonAfter;
  }
}

TEST(SolPlayoutTest, AFullLogDropsTheMoveAndEveryTryShufflesAfresh) {
  StubSearch search(true, false);
  search.TryDeal();
  ASSERT_EQ(search.NumMoves(), SEARCH_MOVE_CAP);
  const int32_t carried = search.carried;
  // A move the log has no room for must not be carried out either, or the table would no longer
  // match the log. The last entry still leads to pile 2, not 4.
  search.ApplyMove({3, 4});
  EXPECT_EQ(search.NumMoves(), SEARCH_MOVE_CAP);
  EXPECT_EQ(search.carried, carried);
  EXPECT_EQ(search.Moves()[SEARCH_MOVE_CAP - 1].to, 2);

  SearchCard first[SEARCH_DECK_SIZE];
  // Copied out because the next try records its own deal in the same search.
  std::memcpy(first, search.Deal(), sizeof first);
  search.TryDeal();
  EXPECT_NE(std::memcmp(first, search.Deal(), sizeof first), 0);
  // Sorted cards with no equal neighbours contain no duplicate, and with AC lowest and KS highest
  // this shows that the shuffle neither lost nor repeated a card.
  std::vector<SearchCard> sorted(search.Deal(), search.Deal() + SEARCH_DECK_SIZE);
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
  EXPECT_EQ(sorted.front(), C("AC"));
  EXPECT_EQ(sorted.back(), C("KS"));

  // The same seed repeats the same deals.
  StubSearch again(true, false);
  again.TryDeal();
  EXPECT_EQ(std::memcmp(first, again.Deal(), sizeof first), 0);
}

bool SamePile(const SolStack& a, const SolStack& b) {
  // Unequal sizes end the comparison early, so the loop asks neither pile for a card it lacks.
  if (a.Size() != b.Size()) return false;
  for (int32_t i = 0; i < a.Size(); ++i)
    if (a.At(i) != b.At(i) || a.IsFaceUp(i) != b.IsFaceUp(i)) return false;
  return true;
}

// Dealing the record in the game's own order, entry 0 first, must rebuild the searched piles.
TEST(SolSearchDealTest, KlondikesRecordIsItsDealingOrder) {
  KlondikeSearchState search(11, [] { return 1; });
  for (int32_t round = 0; round < 3; ++round) {
    // StartPlayout and RecordDeal are called on their own because TryDeal would go on to play, and
    // the piles would no longer lie as dealt.
    search.StartPlayout();
    search.RecordDeal();
    const SearchCard* deal = search.Deal();
    // Row by row, each row starting one hand further right; then the stock, its top first.
    SolStack hands[7];
    for (SolStack& hand : hands) hand.Clear(3);
    // Counts the cards used so far: 7 + 6 + ... + 1 = 28 go to the hands, which leaves entries 28
    // to 51 for the stock.
    int32_t n = 0;
    for (int32_t row = 0; row < 7; ++row)
      for (int32_t h = row; h < 7; ++h) hands[h].Deal(deal[n++], h == row);
    SolStack stock;
    stock.Clear(0);
    // Runs backwards because the card dealt last lies on top: entry 51 goes to the bottom and
    // entry 28 is the first to be drawn.
    for (int32_t i = SEARCH_DECK_SIZE - 1; i >= n; --i) stock.Deal(deal[i], true);
    for (int32_t h = 0; h < 7; ++h)
      EXPECT_TRUE(SamePile(hands[h], search.Pile(KlondikeSearchState::HAND0 + h))) << h;
    EXPECT_TRUE(SamePile(stock, search.Pile(KlondikeSearchState::STOCK)));
    // Fixed spots, checked without the loops above, so a mistake shared by the replay and the
    // comparison would still show.
    EXPECT_EQ(deal[0], search.Pile(KlondikeSearchState::HAND0).At(0));
    EXPECT_EQ(deal[27], search.Pile(KlondikeSearchState::HAND_LAST).Top());
    EXPECT_EQ(deal[28], search.Pile(KlondikeSearchState::STOCK).Top());
    EXPECT_EQ(deal[51], search.Pile(KlondikeSearchState::STOCK).At(0));
  }
}

TEST(SolSearchDealTest, FreeCellsRecordIsItsDealingOrder) {
  FourFreeSearchState search(12);
  search.StartPlayout();
  search.RecordDeal();
  const SearchCard* deal = search.Deal();
  SolStack columns[8];
  for (SolStack& column : columns) column.Clear(3);
  // 52 cards over eight columns make six full rows and four cards more, hence seven cards in the
  // first four columns and six in the others. Entry 51 lands in column 51 % 8 = 3 at height 51 / 8
  // = 6.
  for (int32_t i = 0; i < SEARCH_DECK_SIZE; ++i) columns[i % 8].Deal(deal[i], true);
  for (int32_t h = 0; h < 8; ++h) {
    EXPECT_EQ(search.Pile(FourFreeSearchState::COLUMN0 + h).Size(), h < 4 ? 7 : 6);
    EXPECT_TRUE(SamePile(columns[h], search.Pile(FourFreeSearchState::COLUMN0 + h))) << h;
  }
  EXPECT_EQ(deal[8], search.Pile(FourFreeSearchState::COLUMN0).At(1));
  EXPECT_EQ(deal[51], search.Pile(FourFreeSearchState::COLUMN0 + 3).At(6));
}

// A position of its own on an emptied table; the search's parameters come from its game type.
class KlondikePosition {
 public:
  // The lambda reads gameType through this, so a copied or moved position would still ask the old
  // object. gameType is declared before search and is therefore set by the time the search can ask
  // for it.
  explicit KlondikePosition(int32_t type) : gameType(type), search(3, [this] { return gameType; }) {
    search.StartPlayout();
    for (int32_t p = 1; p <= KlondikeSearchState::NUM_PILES; ++p) search.Pile(p).Clear(3);
  }
  // Hand h (0-6), bottom first, the first `faceDown` cards face down.
  void Hand(int32_t h, std::vector<const char*> cards, int32_t faceDown = 0) {
    Fill(&search.Pile(KlondikeSearchState::HAND0 + h), 3, cards, faceDown);
  }
  int32_t gameType;
  KlondikeSearchState search;
};

TEST(KlondikeSearchTest, DrawsAndResetsKeepTheStocksOrder) {
  for (int32_t type : {0, 1}) {
    KlondikePosition position(type);
    KlondikeSearchState& k = position.search;
    const int32_t draw = KlondikeRulesForGameType(type).drawCount;
    // JS is the top. A draw of three turns JS, 2D and 3D one after another, so 3D shows on the
    // waste; the next draw has only 4D and 5D and shows 5D. Drawing singly shows all five in turn.
    Fill(&k.Pile(KlondikeSearchState::STOCK), 0, {"5D", "4D", "3D", "2D", "JS"});
    std::vector<SearchCard> firstPass, secondPass;
    for (std::vector<SearchCard>* pass : {&firstPass, &secondPass}) {
      while (k.Pile(KlondikeSearchState::STOCK).Size() > 0) {
        const int32_t before = k.Pile(KlondikeSearchState::STOCK).Size();
        k.ApplyMove({KlondikeSearchState::STOCK, KlondikeSearchState::WASTE});
        EXPECT_EQ(before - k.Pile(KlondikeSearchState::STOCK).Size(), std::min(draw, before));
        pass->push_back(k.Pile(KlondikeSearchState::WASTE).Top());
      }
      // A move from waste to stock turns the whole waste back. The second pass must show the same
      // cards, and the move is made once per pass, hence two resets at the end.
      k.ApplyMove({KlondikeSearchState::WASTE, KlondikeSearchState::STOCK});
    }
    EXPECT_EQ(firstPass, secondPass) << type;
    // Three at a time from five: the second draw moves the last two, the bottom card on top.
    if (draw == 3) {
      EXPECT_EQ(firstPass, (std::vector<SearchCard>{C("3D"), C("5D")}));
    }
    EXPECT_EQ(k.NumResets(), 2);
  }
}

// A waste card that fits nowhere and nothing else to do: only resets are left, as many as the game
// type allows (flip three: until the try's cap).
TEST(KlondikeSearchTest, ResetsStopAtTheGameTypesLimit) {
  struct Case {
    int32_t type, resets;
    bool lost;
  } cases[] = {{0, SEARCH_MOVE_CAP / 2, false}, {1, 0, true}, {2, 1, true}, {3, 2, true}};
  for (const Case& c : cases) {
    KlondikePosition position(c.type);
    KlondikeSearchState& k = position.search;
    // With the hands empty a queen has nowhere to go, so play alternates between turning the waste
    // back and drawing the card again. That is two moves per reset, which gives type 0
    // SEARCH_MOVE_CAP / 2 resets.
    Fill(&k.Pile(KlondikeSearchState::WASTE), 2, {"QH"});
    SearchMove move;
    while (!k.IsOver() && k.NumMoves() < SEARCH_MOVE_CAP && k.ChooseMove(&move)) k.ApplyMove(move);
    EXPECT_EQ(k.NumResets(), c.resets) << c.type;
    EXPECT_EQ(k.IsLost(), c.lost) << c.type;
    // Type 0 stops at the cap with a move still on offer. For the limited types, IsLost and a
    // chooser that finds nothing must agree.
    EXPECT_EQ(k.ChooseMove(&move), !c.lost) << c.type;
  }
}

TEST(KlondikeSearchTest, RunMovesAreMadeOnlyWhenTheyOpenSomething) {
  struct Case {
    const char* what;
    std::vector<const char*> from;
    int32_t faceDown;
    std::vector<const char*> to;
    // A run move is worth making when it empties the hand, turns a face-down card or bares one the
    // foundations take. Moving a king off the bottom would only swap one empty hand for another.
    bool useful;
  } cases[] = {
      {"a king at the bottom stays", {"KS"}, 0, {}, false},
      {"a queen leaves its hand empty", {"QH"}, 0, {"KS"}, true},
      {"a face-down card is turned", {"5C", "QH"}, 1, {"KS"}, true},
      {"a foundation card is freed", {"AC", "QH"}, 0, {"KS"}, true},
      {"only a face-up card is uncovered", {"9D", "QH"}, 0, {"KS"}, false},
  };
  for (const Case& c : cases) {
    KlondikePosition position(1);
    position.Hand(0, c.from, c.faceDown);
    position.Hand(1, c.to);
    KlondikeSearchState& k = position.search;
    // Hand 0 is pile 3 and hand 1 is pile 4. The move is legal in each case, so only its
    // usefulness is in question.
    ASSERT_NE(k.FindRunBase(3, 4), 0) << c.what;
    EXPECT_EQ(k.IsUsefulRunMove(3, 4), c.useful) << c.what;
    SearchMove move = {0, 0};
    const bool chosen = k.ChooseMove(&move) && move.from == 3 && move.to == 4;
    EXPECT_EQ(chosen, c.useful && !k.CanPlayToFoundation(C("QH"), 10)) << c.what;
  }
}

TEST(KlondikeSearchTest, ARunMoveTurnsUpTheCardBelowAndOptionsApplyFromTheNextTry) {
  KlondikePosition position(1);
  position.Hand(0, {"5C", "QH", "JS"}, 1);
  position.Hand(1, {"KS"});
  KlondikeSearchState& k = position.search;
  // The run starts at QH, the lowest face-up card; the 5C below is face down and cannot be part of
  // it.
  EXPECT_EQ(k.FindRunBase(3, 4), C("QH"));
  k.ApplyMove({3, 4});
  EXPECT_EQ(k.Pile(4).Top(), C("JS"));
  EXPECT_EQ(k.Pile(4).Size(), 3);
  EXPECT_TRUE(k.Pile(3).IsFaceUp(0));

  EXPECT_EQ(k.Rules().drawCount, 1);
  // The search reads this through its lambda, and the try started next has to play by the new
  // type's rules.
  position.gameType = 3;
  k.TryDeal();
  EXPECT_EQ(k.Rules().drawCount, 3);
  EXPECT_EQ(k.Rules().resetLimit, 2);
}

// FreeCell positions: the columns 0-7 and the cells 0-3, bottom first; the rest empty.
struct FreeCellPosition {
  std::vector<std::vector<const char*>> columns;
  // May hold fewer than four entries; a nullptr keeps its cell empty.
  std::vector<const char*> cells;
};

void LayOut(FourFreeSearchState* search, const FreeCellPosition& position) {
  // Comes first because it deals a full table, which the next line clears away.
  search->StartPlayout();
  for (int32_t p = 1; p <= FourFreeSearchState::NUM_PILES; ++p) search->Pile(p).Clear(3);
  for (size_t h = 0; h < position.columns.size(); ++h)
    Fill(&search->Pile(FourFreeSearchState::COLUMN0 + int32_t(h)), 3, position.columns[h]);
  for (size_t c = 0; c < position.cells.size(); ++c)
    if (position.cells[c])
      Fill(&search->Pile(FourFreeSearchState::CELL0 + int32_t(c)), 5, {position.cells[c]});
}

// Six further columns whose tops take nothing in these positions, so that no column is empty.
const std::vector<std::vector<const char*>> kBlockers = {{"2H"}, {"2D"}, {"3H"},
                                                         {"3D"}, {"4H"}, {"4D"}};

std::vector<std::vector<const char*>> WithBlockers(std::vector<const char*> first,
                                                   std::vector<const char*> second) {
  std::vector<std::vector<const char*>> columns = {first, second};
  columns.insert(columns.end(), kBlockers.begin(), kBlockers.end());
  return columns;
}

TEST(FreeCellSearchTest, TheLookAheadFindsTheNearestFoundationCard) {
  struct Case {
    const char* what;
    FreeCellPosition position;
    // Cards to remove before a foundation card is bare. For AC 9S 8D beside 9C, 8D goes onto 9C
    // and 9S into a cell: depth 2 with one cell. Starting with 8D into a cell takes two cells, so
    // with one free that way has no depth.
    int32_t columnDepth, cellDepth;
  } cases[] = {
      {"an ace right below", {WithBlockers({"AC", "8D"}, {"9C"}), {}}, 1, 1},
      {"an ace two down with cells free", {WithBlockers({"AC", "9S", "8D"}, {"9C"}), {}}, 2, 2},
      {"one cell free: enough for the column move only",
       {WithBlockers({"AC", "9S", "8D"}, {"9C"}), {"QC", "QS", "JC", nullptr}},
       2,
       FourFreeSearchState::NO_DEPTH},
      {"no cell and nowhere to park",
       {WithBlockers({"AC", "9S", "8D"}, {"9C"}), {"QC", "QS", "JC", "JS"}},
       FourFreeSearchState::NO_DEPTH,
       FourFreeSearchState::NO_DEPTH},
      {"three down", {WithBlockers({"AC", "5H", "9S", "8D"}, {"9C"}), {}}, 3, 3},
      {"no foundation card within four",
       {WithBlockers({"AC", "5H", "6H", "9S", "TS", "8D"}, {"9C"}), {}},
       FourFreeSearchState::NO_DEPTH,
       FourFreeSearchState::NO_DEPTH},
  };
  for (const Case& c : cases) {
    FourFreeSearchState search(4);
    LayOut(&search, c.position);
    EXPECT_EQ(search.UncoverDepthForColumnMove(5, 6), c.columnDepth) << c.what;
    // Finds the first empty cell. When all four are taken it stops at cell 4, which is occupied,
    // and the depth asked for must then be NO_DEPTH.
    int32_t cell = 1;
    while (search.Pile(cell).Size() > 0 && cell < 4) ++cell;
    EXPECT_EQ(search.UncoverDepthForReserveMove(5, cell), c.cellDepth) << c.what;
    // The column move wins a tie with the move into a cell; no depth, no move of either kind.
    SearchMove move = {0, 0};
    const bool found = search.ChooseMove(&move);
    if (c.columnDepth < FourFreeSearchState::NO_DEPTH) {
      EXPECT_TRUE(found && move.from == 5 && move.to == 6) << c.what;
    } else {
      // 8D could still legally go onto 9C here. The chooser passes over moves that bring no
      // foundation card within reach, and IsLost has to see the position the same way.
      EXPECT_FALSE(found) << c.what;
      EXPECT_TRUE(search.IsLost()) << c.what;
    }
  }
}

TEST(FreeCellSearchTest, ACellCardGoesToAnEmptyColumnWhenNothingElseMoves) {
  FourFreeSearchState search(4);
  // Seven columns hold one card each and the eighth is empty. Queens could go onto kings, but that
  // would uncover nothing, so the cell card is the one to move.
  LayOut(&search, {{{"KC"}, {"KD"}, {"KH"}, {"KS"}, {"QC"}, {"QD"}, {"QH"}}, {"5H"}});
  EXPECT_FALSE(search.IsLost());
  SearchMove move = {0, 0};
  ASSERT_TRUE(search.ChooseMove(&move));
  EXPECT_EQ(move.from, FourFreeSearchState::CELL0);
  EXPECT_EQ(move.to, FourFreeSearchState::COLUMN_LAST);
  search.ApplyMove(move);
  EXPECT_EQ(search.Pile(FourFreeSearchState::COLUMN_LAST).Top(), C("5H"));
  EXPECT_EQ(search.CountEmptyReserves(), 4);
}

// One seed, one search: the same deals and the same coin flips give the same tries.
TEST(FreeCellSearchTest, ASeedRepeatsTheWholeSearch) {
  FourFreeSearchState first(21), second(21);
  for (int32_t t = 0; t < 40; ++t) {
    ASSERT_EQ(first.TryDeal(), second.TryDeal());
    ASSERT_EQ(first.NumMoves(), second.NumMoves());
    // The move counts were just found equal, so both logs hold at least the number of moves
    // compared. Over forty tries, a generator that drifted apart in one try would show in the
    // following ones.
    ASSERT_EQ(std::memcmp(first.Moves(), second.Moves(), sizeof(SearchMove) * first.NumMoves()), 0);
  }
}

}  // namespace
