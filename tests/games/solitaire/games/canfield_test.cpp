/*
 * Checks both the Canfield game in its room and the search that looks for hands that can be won.
 * The room tests lay or deal a table, act by drag, stock click or reset button, and read piles,
 * faces and counters back. A table laid by hand needs StartFoundationsAt after Lay, while a real
 * deal takes the rank from its base card. The winning-hand test joins the two halves by running a
 * twin of the game's search from the same seed. The search tests at the end need no room.
 */
#include "games/solitaire/games/canfield.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/solsavedata.h"
#include "games/solitaire/model/games/canfieldsearch.h"
#include "games/solitaire/model/games/solcanfield.h"
#include "tests/games/solitaire/games/reservegame_fixture.h"
#include "tests/games/solitaire/sol_save_fixture.h"

namespace {

using Layout = std::vector<std::pair<int32_t, const char*>>;
using solsearch::MakeCardCode;

constexpr uint64_t kSeed = 31;
constexpr int32_t kFlip = CANF_FLIP;
constexpr int32_t kReserve = CANF_RESERVE;
constexpr int32_t kHome = CANF_FIRST_FOUNDATION;

// Canfield with a seeded search, so that a test can play the same search beside it.
class SeededCanfield : public Canfield {
 public:
  // The rules lambda reads thirteen and fullBuilds when it is called, not when the state is made,
  // so it gives the options as they stand then. It holds a pointer to the game and must not be
  // called once the game is gone.
  SolitaireSearchState* CreateSearchState() override {
    return new CanfieldSearchState(kSeed, [this] {
      return CanfieldSearchRules{GetCanfieldReserveSize(thirteen), fullBuilds};
    });
  }
};

class CanfieldTest : public soltest::ReserveGameTest {
 protected:
  void SetUp() override {
    ReserveGameTest::SetUp();
    SelectType(SOL_CANFIELD);
  }
  static Canfield* Canf() { return dynamic_cast<Canfield*>(solGame); }
  static bool ResetShown() { return Canf()->GetResetButton()->IsVisible(); }
};

TEST_F(CanfieldTest, TheDealLaysFourColumnsTheBaseCardAndTheReserveFaceDownUnderItsTop) {
  for (const bool thirteen : {false, true}) {
    // Set before the room opens, and the room is left at the end of each pass, so each reserve
    // size gets a deal of its own.
    SetOption(CANF_OPTION_THIRTEEN, thirteen);
    ASSERT_NE(OpenRoom(), nullptr);
    ASSERT_NE(Canf(), nullptr);
    StackedDeal();
    const int32_t reserve = thirteen ? 13 : 10;
    // The n-th card dealt is deck place 51 - n.
    std::vector<std::vector<int32_t>> expected(CANF_PILES);
    // Columns get places 51 to 48, the base card is 47, and the reserve runs from 46 down to 37
    // with ten cards or to 34 with thirteen. That leaves 52 - 5 - 10 = 37 or 34 cards in the
    // stock.
    for (int32_t i = 0; i < CANF_COLUMNS; ++i) expected[size_t(i)] = {51 - i};
    expected[size_t(kHome)] = {47};
    for (int32_t r = 0; r < reserve; ++r) expected[size_t(kReserve)].push_back(46 - r);
    EXPECT_EQ(Table(CANF_PILES), expected) << thirteen;
    for (int32_t r = 0; r < reserve; ++r)
      EXPECT_EQ(Pile(kReserve)->GetCard(r)->IsFaceUp(), r == reserve - 1) << thirteen << r;
    EXPECT_EQ(solGame->stock->GetCount(), 52 - 5 - reserve) << thirteen;
    // Place 47 is the nine of suit 3: every foundation starts from nines.
    for (int32_t f = 0; f < CANF_FOUNDATIONS; ++f) EXPECT_EQ(Pile(kHome + f)->emptyRank, 9);
    EXPECT_EQ(solGame->score, 1);
    EXPECT_EQ(solGame->redealCount, 0);
    EXPECT_EQ(solGame->GetSearchDifficulty(), thirteen ? 1 : 0);
    solShell->SwitchRoom(-1);
  }
}

TEST_F(CanfieldTest, FoundationsRunFromTheBaseRankRoundTheCornerAndColumnsPutAKingOnAnAce) {
  struct Case {
    const char* what;
    Layout layout;
    const char* card;
    int32_t to;
    int32_t landsOn;
  };
  // The base rank is the queen in each case. The card starts in column 0, so a landsOn of 0 means
  // the move was refused. A foundation runs Q, K, A, and in a column the king counts as the rank
  // below the ace.
  const Case cases[] = {
      {"an empty foundation takes the base rank", {{0, "QH"}}, "QH", kHome + 1, kHome + 1},
      {"an empty foundation refuses an ace", {{0, "AH"}}, "AH", kHome + 1, 0},
      {"a king follows the queen", {{0, "KH"}, {kHome, "QH"}}, "KH", kHome, kHome},
      {"an ace follows the king", {{0, "AH"}, {kHome, "QH KH"}}, "AH", kHome, kHome},
      {"the suit must match", {{0, "KD"}, {kHome, "QH"}}, "KD", kHome, 0},
      {"a king goes on an ace of the other colour", {{0, "KS"}, {1, "AH"}}, "KS", 1, 1},
      {"not on one of its own colour", {{0, "KS"}, {1, "AC"}}, "KS", 1, 0},
      {"the flip pile takes no card", {{0, "KS"}, {kFlip, "AH"}}, "KS", kFlip, 0},
  };
  ASSERT_NE(OpenRoom(), nullptr);
  for (const Case& c : cases) {
    Lay(c.layout);
    StartFoundationsAt(12, kHome, CANF_FOUNDATIONS);
    DragCardTo(c.card, c.to);
    EXPECT_EQ(PileOf(c.card), c.landsOn) << c.what;
  }
}

TEST_F(CanfieldTest, AnEmptiedColumnTakesTheReserveTopAtOnceAndOneUndoTakesBothBack) {
  ASSERT_NE(OpenRoom(), nullptr);
  // The minus signs lay the 9C and 8D face down under the 7C, as in a dealt reserve. Moving the 5H
  // empties column 0, which pulls the 7C across and turns the 8D up.
  Lay({{0, "5H"}, {1, "6S"}, {kReserve, "-9C -8D 7C"}});
  DragCardTo("5H", 1);
  ASSERT_EQ(PileOf("5H"), 1);
  EXPECT_EQ(PileOf("7C"), 0);
  EXPECT_TRUE(FindCard("8D")->IsFaceUp());
  EXPECT_EQ(solShell->CountSound(SOL_SOUND_MOVE) > 0, true);
  solGame->Undo();
  Settle();
  EXPECT_EQ(PileOf("5H"), 0);
  EXPECT_EQ(Pile(kReserve)->GetTopCard(), FindCard("7C"));
  EXPECT_FALSE(FindCard("8D")->IsFaceUp());
  // One undo has taken back the drag, the refill and the turned card, so the three count as a
  // single move.
  EXPECT_TRUE(solGame->NothingToUndo());
  // With the reserve empty the column stays empty and takes any card.
  Lay({{0, "5H"}, {1, "6S"}, {2, "JD"}});
  DragCardTo("5H", 1);
  EXPECT_EQ(Pile(0)->Size(), 0);
  DragCardTo("JD", 0);
  EXPECT_EQ(PileOf("JD"), 0);
}

TEST_F(CanfieldTest, TheFlipPileGoesBackIntoTheStockWithoutLimitAndUndoingATurnTakesItsCountBack) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  const int32_t stockCards = solGame->stock->GetCount();
  for (int32_t turn = 1; turn <= 3; ++turn) {
    DealOutStock();
    ASSERT_TRUE(ResetShown()) << turn;
    Canf()->GetResetButton()->Click();
    Settle();
    EXPECT_EQ(solGame->redealCount, turn);
    EXPECT_EQ(solGame->stock->GetCount(), stockCards);
    EXPECT_FALSE(ResetShown());
  }
  solGame->Undo();
  Settle();
  EXPECT_EQ(solGame->redealCount, 2);
  EXPECT_EQ(Pile(kFlip)->Size(), stockCards);
  EXPECT_TRUE(ResetShown());
  // An undone stock click is no turn of the flip pile: the count stays.
  Canf()->GetResetButton()->Click();
  ClickStock();
  solGame->Undo();
  // The undone turn left the count at 2 and the reset click made it 3. Undoing the stock click
  // must not lower it again.
  EXPECT_EQ(solGame->redealCount, 3);
  EXPECT_EQ(solGame->stock->GetCount(), stockCards);
}

TEST_F(CanfieldTest, OptionsBeforeTheFirstMoveChangeTheRulesOrDealAnew) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  // Full builds change how columns move, not where cards lie, so this table must survive that
  // option. A reserve of thirteen needs a new deal.
  const auto dealt = Table(CANF_PILES);
  SetOption(CANF_OPTION_FULL_BUILDS, true);
  solGame->OptionsChanged();
  Settle();
  EXPECT_EQ(Table(CANF_PILES), dealt);
  for (int32_t i = 0; i < CANF_COLUMNS; ++i) EXPECT_EQ(Pile(i)->moveRule, MOVE_WHOLE_RUNS);
  SetOption(CANF_OPTION_THIRTEEN, true);
  solGame->OptionsChanged();
  Settle();
  EXPECT_EQ(Pile(kReserve)->Size(), 13);
  // After a move a change waits for the next deal.
  ClickStock();
  SetOption(CANF_OPTION_FULL_BUILDS, false);
  solGame->OptionsChanged();
  EXPECT_EQ(Pile(0)->moveRule, MOVE_WHOLE_RUNS);
}

TEST_F(CanfieldTest, MovesLeftLooksAtTheStockTheColumnsTheReserveAndTheFlipPile) {
  struct Case {
    const char* what;
    Layout layout;
    int32_t baseRank;
    bool movesLeft;
  };
  // With the other 46 cards in the reserve every card is laid out and the stock is empty.
  const char* const kRest =
      "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS AD 2D 3D "
      "4D 5D 6D 7D 8D 9D 10D JD QD KD AH 2H 3H 4H 5H 6H 7H";
  // The first and third cases share one table. With kings as base rank, the cards on view from 7H
  // to QH are all red and the KH is covered, so nothing fits; with eights, the 8H in column 0
  // starts a foundation. In the last case column 3 is not listed and lies empty, ready for the QH.
  const Case cases[] = {
      {"nothing plays",
       {{kReserve, kRest}, {0, "8H"}, {1, "9H"}, {2, "10H"}, {3, "KH JH"}, {kFlip, "QH"}},
       13,
       false},
      {"two cards on the flip pile may go round",
       {{kReserve, kRest}, {0, "8H"}, {1, "9H"}, {2, "10H"}, {3, "KH"}, {kFlip, "JH QH"}},
       13,
       true},
      {"a column card goes home",
       {{kReserve, kRest}, {0, "8H"}, {1, "9H"}, {2, "10H"}, {3, "KH JH"}, {kFlip, "QH"}},
       8,
       true},
      {"an empty column while the flip pile holds a card",
       {{kReserve, kRest}, {0, "8H 9H"}, {1, "10H"}, {2, "KH JH"}, {kFlip, "QH"}},
       13,
       true},
  };
  ASSERT_NE(OpenRoom(), nullptr);
  for (const Case& c : cases) {
    Lay(c.layout);
    StartFoundationsAt(c.baseRank, kHome, CANF_FOUNDATIONS);
    // A card missing from a layout would stay in the stock and could itself count as a move left,
    // hiding what the case checks.
    ASSERT_EQ(solGame->stock->GetCount(), 0) << c.what;
    EXPECT_EQ(solGame->HasMovesLeft(), c.movesLeft) << c.what;
  }
}

TEST_F(CanfieldTest, AWinningHandDealsThePositionTheSearchWon) {
  // The copy keeps everything of the registered class but its maker. It has to be registered
  // before OpenRoom, which creates the game.
  SolGameClass seeded = *FindSolitaireGameClass(SOL_CANFIELD);
  seeded.make = []() -> Solitaire_Game* { return new SeededCanfield(); };
  RegisterSolitaireGameClass(SOL_CANFIELD, seeded);
  SetOption(CANF_OPTION_WINNING_HAND, true);
  // The twin needs the same seed and rules as the game's own search, here a reserve of ten and no
  // full builds, or the two could settle on different hands. The loop stops at the first deal
  // TryDeal accepts, or after 100000 tries.
  CanfieldSearchState twin(kSeed, [] { return CanfieldSearchRules{10, false}; });
  for (int32_t tries = 0; tries < 100000 && !twin.TryDeal(); ++tries) {
  }
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_TRUE(IsIdle());
  const SearchCard* won = twin.Deal();
  std::vector<SearchCard> dealt;
  for (int32_t i = 0; i < CANF_COLUMNS; ++i) dealt.push_back(CodeOf(Pile(i)->GetCard(0)));
  dealt.push_back(CodeOf(Pile(kHome)->GetCard(0)));
  for (int32_t r = 0; r < Pile(kReserve)->Size(); ++r)
    dealt.push_back(CodeOf(Pile(kReserve)->GetCard(r)));
  // Four columns, the base card and ten reserve cards make 15, in the search's deal order. The
  // stock is not compared.
  EXPECT_EQ(dealt, std::vector<SearchCard>(won, won + 15));
}

class CanfieldSaveTest : public soltest::SolSavingTest<CanfieldTest> {
 protected:
  struct Seen {
    std::vector<std::vector<int32_t>> piles;
    std::vector<bool> faces;
    int32_t redeals, stockCount, score, baseRank;
    bool resetShown;
  };
  static Seen Look() {
    // The values must follow the order of the fields in Seen: the counters are all int32_t, so two
    // of them swapped would still compile.
    return {
        Table(CANF_PILES), Faces(CANF_PILES),     solGame->redealCount, solGame->stock->GetCount(),
        solGame->score,    Canf()->GetBaseRank(), ResetShown()};
  }
};

TEST_F(CanfieldSaveTest, TheBaseRankTheRedealsAndTheResetButtonComeBackAsTheyWereSaved) {
  const std::pair<const char*, void (*)()> cases[] = {
      {"mid-game", [] { ClickStock(); }},
      {"with the reset button up", [] { DealOutStock(); }},
      {"after two turns",
       [] {
         for (int32_t turn = 0; turn < 2; ++turn) {
           DealOutStock();
           Canf()->GetResetButton()->Click();
         }
         ClickStock();
       }},
  };
  for (const auto& [what, play] : cases) {
    ASSERT_NE(OpenRoom(), nullptr) << what;
    play();
    Settle();
    const Seen before = Look();
    const std::vector<uint8_t> saved = SaveRoom();
    // RestoreState gets a bare pointer with no length, so a block of the wrong size must stop the
    // test here.
    ASSERT_EQ(saved.size(), size_t(CANF_SAVE_BYTES));
    roomSol->RestoreState(saved.data());
    Settle();
    const Seen after = Look();
    EXPECT_EQ(after.piles, before.piles) << what;
    EXPECT_EQ(after.faces, before.faces) << what;
    EXPECT_EQ(after.redeals, before.redeals) << what;
    EXPECT_EQ(after.stockCount, before.stockCount) << what;
    EXPECT_EQ(after.score, before.score) << what;
    EXPECT_EQ(after.baseRank, before.baseRank) << what;
    EXPECT_EQ(after.resetShown, before.resetShown) << what;
    EXPECT_EQ(solGame->deck->moveCounter, 0) << what;
    solShell->SwitchRoom(-1);
  }
}

TEST_F(CanfieldSaveTest, ADamagedBlockIsRefusedWithTheSolitaireMessageAndTheGameGoesOn) {
  ASSERT_NE(OpenRoom(), nullptr);
  ClickStock();
  Settle();
  // Each entry changes one thing in a copy of the block. Ranks run from 1 to 13, so 0 and 14 lie
  // just outside on either side, and 0xFF is -1 when read as a signed byte.
  ExpectDamagedCopiesRefused({
      {"a slot naming card 60", [](auto& s) { s[52] = 60; }},
      {"a card in two slots", [](auto& s) { s[52 + 15] = s[52]; }},
      {"a base rank of 14", [](auto& s) { s[260] = 14; }},
      {"no base rank", [](auto& s) { s[260] = 0; }},
      {"a negative redeal count", [](auto& s) { s[261] = 0xFF; }},
      {"a next position off the table", [](auto& s) { s[180] = 0x7F, s[183] = 0x7F; }},
      {"cut short", [](auto& s) { s.pop_back(); }},
  });
}

// The search dealt a table where nothing ever plays: red columns and red cards that fit nowhere
// wherever the stock turns one up.
class StackedCanfieldSearch : public CanfieldSearchState {
 public:
  using CanfieldSearchState::CanfieldSearchState;
  using CanfieldSearchState::DealPosition;
};

TEST(CanfieldSearchTest, ATryThatGoesRoundTheStockWithoutPlayingACardEndsLost) {
  constexpr int32_t kH = solsearch::kHearts, kD = solsearch::kDiamonds, kC = solsearch::kClubs;
  // Deal order: the four columns, the base card, the reserve bottom up, then the stock from the
  // top; the stock turns up every third card and its last one.
  std::vector<SearchCard> order = {MakeCardCode(5, kH), MakeCardCode(5, kD), MakeCardCode(9, kH),
                                   MakeCardCode(9, kD), MakeCardCode(2, kC)};
  const SearchCard reserveTop = MakeCardCode(10, kD);
  // With a two as base card, a foundation wants the 3C or another two, and the red columns want
  // black cards. These thirteen are red and hold no two, so none of them plays.
  const SearchCard shown[] = {MakeCardCode(1, kH), MakeCardCode(1, kD), MakeCardCode(3, kH),
                              MakeCardCode(3, kD), MakeCardCode(4, kH), MakeCardCode(4, kD),
                              MakeCardCode(6, kH), MakeCardCode(6, kD), MakeCardCode(7, kH),
                              MakeCardCode(7, kD), MakeCardCode(8, kH), MakeCardCode(8, kD),
                              MakeCardCode(10, kH)};
  std::vector<SearchCard> rest;
  for (int32_t suit = 1; suit <= 4; ++suit)
    for (int32_t rank = 1; rank <= 13; ++rank) {
      const SearchCard code = MakeCardCode(rank, suit);
      if (std::find(order.begin(), order.end(), code) == order.end() && code != reserveTop &&
          std::find(std::begin(shown), std::end(shown), code) == std::end(shown))
        rest.push_back(code);
    }
  for (int32_t r = 0; r < 9; ++r) order.push_back(rest[size_t(r)]);
  order.push_back(reserveTop);
  size_t next = 9;
  // s % 3 == 2 holds for 2, 5 and so on to 35, which places the first twelve shown cards; s = 36
  // places the last, as 36 / 3 = 12. The other 24 places take rest[9] to rest[32], after the nine
  // given to the reserve.
  for (int32_t s = 0; s < 37; ++s)
    order.push_back(s % 3 == 2 || s == 36 ? shown[s / 3] : rest[next++]);
  ASSERT_EQ(order.size(), 52u);
  // The search deals its shuffled deck from the last entry, the stock bottom card first.
  SearchCard shuffled[SEARCH_DECK_SIZE];
  // Columns, base card and reserve fill entries 51 down to 37, and the stock fills 0 to 36, its
  // top card at 0.
  for (int32_t i = 0; i < 15; ++i) shuffled[51 - i] = order[size_t(i)];
  for (int32_t j = 0; j < 37; ++j) shuffled[j] = order[size_t(15 + j)];
  StackedCanfieldSearch search(1, [] { return CanfieldSearchRules{10, false}; });
  search.StartPlayout();
  search.DealPosition(shuffled);
  search.RecordDeal();
  EXPECT_TRUE(std::equal(order.begin(), order.end(), search.Deal()));
  SearchMove move = {0, 0};
  // The move cap ends the loop even if the search does not notice that it is going round in
  // circles.
  while (!search.IsOver() && search.NumMoves() < SEARCH_MOVE_CAP && search.ChooseMove(&move))
    search.ApplyMove(move);
  EXPECT_TRUE(search.IsLost());
  // Thirteen clicks of the stock and the one turn of the flip pile back.
  EXPECT_EQ(search.NumMoves(), 14);
}

TEST(CanfieldSearchTest, AWholeHandMovesOnlyOntoAnotherHandsCards) {
  using S = CanfieldSearchState;
  S search(1, [] { return CanfieldSearchRules{10, false}; });
  search.StartPlayout();
  // Piles are numbered from 1, so the loop has to include NUM_PILES itself.
  for (int32_t p = 1; p <= S::NUM_PILES; ++p) search.Pile(p).Clear(0);
  search.Pile(S::HAND0).Deal(MakeCardCode(5, solsearch::kHearts), true);
  search.Pile(S::HAND0 + 2).Deal(MakeCardCode(6, solsearch::kSpades), true);
  // Onto the empty hand it would only change places, and two hands could trade it for ever.
  ASSERT_NE(search.FindRunBase(S::HAND0, S::HAND0 + 1), 0);
  // FindRunBase has just found a run that may move, so it is the usefulness test that turns the
  // move down, not the building rules. The 5H onto the 6S below passes both.
  EXPECT_FALSE(search.IsUsefulRunMove(S::HAND0, S::HAND0 + 1));
  ASSERT_NE(search.FindRunBase(S::HAND0, S::HAND0 + 2), 0);
  EXPECT_TRUE(search.IsUsefulRunMove(S::HAND0, S::HAND0 + 2));
}

}  // namespace
