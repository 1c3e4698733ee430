/*
 * Checks the rules of Eagle by dealing or laying out exact tables, then moving cards, turning the
 * stock, undoing, finishing and saving through the real room. The wings, trunk, waste and
 * foundations are addressed by pile index, and what a step did is read back from where the cards
 * lie. Laid-out tables need their foundation base rank set after the cards, and those about the
 * end of a game also set stockTurned by hand. The winning-hand test swaps in a seeded game class
 * before the room opens; the save tests add the saving fixture to the same base.
 */
#include "games/solitaire/games/eagle.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/games/eaglesearch.h"
#include "games/solitaire/model/games/soleagle.h"
#include "gexlib/platform/messagebox.h"
#include "shell/util.h"
#include "tests/games/solitaire/games/reservegame_fixture.h"
#include "tests/games/solitaire/sol_save_fixture.h"

namespace {

using Layout = std::vector<std::pair<int32_t, const char*>>;

constexpr uint64_t kSeed = 51;
constexpr int32_t kWaste = EAGLE_WASTE;
constexpr int32_t kTrunk = EAGLE_TRUNK;
constexpr int32_t kHome = EAGLE_FIRST_FOUNDATION;

// Eagle with a seeded search, so that a test can play the same search beside it.
class SeededEagle : public Eagle {
 public:
  SolitaireSearchState* CreateSearchState() override {
    // The search gets a function and not a value, so it reads `seventeen` when it calls it. The
    // function holds `this`, so the game has to outlive the calls.
    return new EagleSearchState(kSeed, [this] { return seventeen; });
  }
};

class EagleTest : public soltest::ReserveGameTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first, as SelectType builds on what it prepares.
    ReserveGameTest::SetUp();
    SelectType(SOL_EAGLE);
  }
  static Eagle* Wing() { return dynamic_cast<Eagle*>(solGame); }
  static bool ResetShown() { return Wing()->GetResetButton()->IsVisible(); }
};

TEST_F(EagleTest, TheDealLaysEightWingsTheBaseCardAndTheTrunkFaceDownUnderItsTop) {
  for (const bool seventeen : {false, true}) {
    SetOption(EAGLE_OPTION_SEVENTEEN, seventeen);
    ASSERT_NE(OpenRoom(), nullptr);
    ASSERT_NE(Wing(), nullptr);
    StackedDeal();
    // The rest follows from the trunk size: 14 trunk cards leave 52 - 9 - 14 = 29 in the stock,
    // and 17 leave 26.
    const int32_t trunk = seventeen ? 17 : 14;
    std::vector<std::vector<int32_t>> expected(EAGLE_PILES);
    // A stacked deal hands out deck places from 51 downwards: the wings get 51 to 44, the first
    // foundation 43, and the trunk 42 down to 29 or, with seventeen cards, down to 26.
    for (int32_t i = 0; i < EAGLE_WINGS; ++i) expected[size_t(i)] = {51 - i};
    expected[size_t(kHome)] = {43};
    for (int32_t r = 0; r < trunk; ++r) expected[size_t(kTrunk)].push_back(42 - r);
    EXPECT_EQ(Table(EAGLE_PILES), expected) << seventeen;
    for (int32_t r = 0; r < trunk; ++r)
      EXPECT_EQ(Pile(kTrunk)->GetCard(r)->IsFaceUp(), r == trunk - 1) << seventeen << r;
    EXPECT_EQ(solGame->stock->GetCount(), 52 - 9 - trunk) << seventeen;
    // Place 43 is the five of suit 3.
    for (int32_t f = 0; f < EAGLE_FOUNDATIONS; ++f) EXPECT_EQ(Pile(kHome + f)->emptyRank, 5);
    // The base card already lies on a foundation and counts one point.
    EXPECT_EQ(solGame->score, 1);
    solShell->SwitchRoom(-1);
  }
}

TEST_F(EagleTest, WingsBuildDownInSuitUpToThreeCardsAndTheFoundationsTurnTheCorner) {
  struct Case {
    const char* what;
    Layout layout;
    const char* card;
    int32_t to;
    int32_t landsOn;
  };
  // landsOn is the pile where the card must be afterwards, so 0 means that the move was refused
  // and the card stayed. A run moves as a whole from its bottom card: 8S 7S onto 9S makes three,
  // the limit, while onto 10S 9S it would make four.
  const Case cases[] = {
      {"down in suit", {{0, "6H"}, {1, "7H"}}, "6H", 1, 1},
      {"not in another suit", {{0, "6H"}, {1, "7D"}}, "6H", 1, 0},
      {"a king on an ace", {{0, "KH"}, {1, "AH"}}, "KH", 1, 1},
      {"a run of two onto a wing of one", {{0, "8S 7S"}, {1, "9S"}}, "8S", 1, 1},
      {"not onto a wing of two", {{0, "8S 7S"}, {1, "10S 9S"}}, "8S", 1, 0},
      {"nor out of a run's middle", {{0, "9S 8S 7S"}, {1, "QS"}}, "8S", 2, 0},
      {"an empty foundation takes the base rank", {{0, "5D"}}, "5D", kHome + 2, kHome + 2},
      {"an ace follows a king",
       {{0, "AD"}, {kHome, "5D 6D 7D 8D 9D 10D JD QD KD"}},
       "AD",
       kHome,
       kHome},
      {"the waste takes no card", {{0, "6H"}, {kWaste, "2C"}}, "6H", kWaste, 0},
  };
  ASSERT_NE(OpenRoom(), nullptr);
  for (const Case& c : cases) {
    Lay(c.layout);
    // Laying cards out doesn't deal a base card, so the rank that an empty foundation accepts has
    // to be given here; five is what lets 5D start one and makes AD follow KD.
    StartFoundationsAt(5, kHome, EAGLE_FOUNDATIONS);
    DragCardTo(c.card, c.to);
    EXPECT_EQ(PileOf(c.card), c.landsOn) << c.what;
  }
}

TEST_F(EagleTest, AnEmptiedWingTakesTheTrunkTopAtOnceAndOneUndoTakesBothBack) {
  ASSERT_NE(OpenRoom(), nullptr);
  // A leading minus lays a card face down. Moving 6H onto 7H empties wing 0, so 2C comes off the
  // trunk and 8D, now on top, has to turn up.
  Lay({{0, "6H"}, {1, "7H"}, {kTrunk, "-9C -8D 2C"}});
  DragCardTo("6H", 1);
  ASSERT_EQ(PileOf("6H"), 1);
  EXPECT_EQ(PileOf("2C"), 0);
  EXPECT_TRUE(FindCard("8D")->IsFaceUp());
  solGame->Undo();
  Settle();
  EXPECT_EQ(PileOf("6H"), 0);
  EXPECT_EQ(Pile(kTrunk)->GetTopCard(), FindCard("2C"));
  EXPECT_FALSE(FindCard("8D")->IsFaceUp());
  // The move, the refill and the turned trunk card form one undo step: nothing is left to undo
  // after a single call.
  EXPECT_TRUE(solGame->NothingToUndo());
}

TEST_F(EagleTest, TheStockTurnsOverOnceAndUndoingTheTurnBringsTheButtonBack) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  const int32_t stockCards = solGame->stock->GetCount();
  DealOutStock();
  ASSERT_TRUE(ResetShown());
  Wing()->GetResetButton()->Click();
  Settle();
  EXPECT_TRUE(Wing()->stockTurned);
  EXPECT_EQ(solGame->redealCount, 1);
  EXPECT_EQ(solGame->stock->GetCount(), stockCards);
  // Dealing the stock out a second time must leave the button hidden, since the one turn has been
  // used.
  DealOutStock();
  EXPECT_FALSE(ResetShown());
  // Back to the turn itself, then before it.
  for (int32_t click = 0; click < stockCards; ++click) solGame->Undo();
  Settle();
  EXPECT_EQ(solGame->stock->GetCount(), stockCards);
  EXPECT_TRUE(Wing()->stockTurned);
  solGame->Undo();
  Settle();
  EXPECT_FALSE(Wing()->stockTurned);
  EXPECT_EQ(solGame->redealCount, 0);
  EXPECT_EQ(Pile(kWaste)->Size(), stockCards);
  EXPECT_TRUE(ResetShown());
}

TEST_F(EagleTest, MovesLeftWhileTheStockMayStillBeTurnedOrACardFitsSomewhere) {
  struct Case {
    const char* what;
    const char* trunkTop;
    const char* waste;
    bool turned;
    bool movesLeft;
  };
  // Every card is out and the stock empty: eight wings of one card, none on its suit's next, the
  // rest in the trunk under a top that fits nowhere; the foundations start from the aces.
  const std::string trunkRest =
      "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS AD 3D 5D "
      "7D 9D 10D JD QD KD AH 3H 5H 9H 10H ";
  // In the first two cases QH tops the trunk and KH the waste, and no wing shows a heart or
  // diamond one higher; only the turned flag differs. In the third, 7H on the waste fits on 8H in
  // wing 3. In the last, the waste is empty, so a turn that is still allowed would bring no card.
  const Case cases[] = {
      {"nothing plays", "7H QH", "JH KH", true, false},
      {"the stock may still be turned", "7H QH", "JH KH", false, true},
      {"the waste top goes on a wing", "JH QH", "KH 7H", true, true},
      // The last case, which the game's end below starts from.
      {"nor, unturned, with nothing on the waste", "JH KH 7H QH", "", false, false},
  };
  ASSERT_NE(OpenRoom(), nullptr);
  for (const Case& c : cases) {
    // trunkRest ends in a space so that the top cards can be appended directly. The joined string
    // is kept in a local because Lay gets a pointer into it.
    const std::string trunk = trunkRest + c.trunkTop;
    Lay({{0, "2H"},
         {1, "4H"},
         {2, "6H"},
         {3, "8H"},
         {4, "2D"},
         {5, "4D"},
         {6, "6D"},
         {7, "8D"},
         {kTrunk, trunk.c_str()},
         {kWaste, c.waste}});
    StartFoundationsAt(SOL_RANK_ACE, kHome, EAGLE_FOUNDATIONS);
    Wing()->stockTurned = c.turned;
    // With 40 cards in trunkRest, eight on the wings and the last four split between trunk top and
    // waste, the whole deck is placed; a stock card left over would itself be a move.
    ASSERT_EQ(solGame->stock->GetCount(), 0) << c.what;
    EXPECT_EQ(solGame->HasMovesLeft(), c.movesLeft) << c.what;
  }
  // The end of such a game hides the reset button without counting a turn of the stock.
  solGame->AfterMove();
  Settle();
  EXPECT_TRUE(solGame->gameOver);
  EXPECT_FALSE(Wing()->stockTurned);
}

// The base rank is the two, and the hearts' two lies under their ace and king on the first wing:
// the hearts cannot start, however often the wings are passed over.
const Layout kBlockedWrap = {
    {kHome, "2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC AC"},
    {kHome + 1, "2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS AS"},
    {kHome + 2, "2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD AD"},
    {0, "2H AH KH"},
    {1, "QH JH 10H"},
    {2, "9H 8H 7H"},
    {3, "6H 5H 4H"},
    {4, "3H"},
};

TEST_F(EagleTest, ABlockedWrapIsNoClaimAndTheFinishStopsInsteadOfPassingForEver) {
  ASSERT_NE(OpenRoom(), nullptr);
  Lay(kBlockedWrap);
  StartFoundationsAt(2, kHome, EAGLE_FOUNDATIONS);
  Wing()->stockTurned = true;
  ASSERT_EQ(solGame->stock->GetCount(), 0);
  EXPECT_FALSE(solGame->CanClaim());
  // The log is emptied so that the check below sees just the questions asked by this AfterMove.
  log.clear();
  solGame->AfterMove();
  Settle();
  EXPECT_FALSE(Asked("SID_SOLITAIRE_SOLITAIRE"));
  // The king can still go to an empty wing: the game is the player's.
  EXPECT_FALSE(solGame->gameOver);
  // The finish itself gives up within a second, with the table as it was.
  std::promise<bool> finished;
  std::future<bool> result = finished.get_future();
  // AutoFinish runs on its own thread so that a finish that loops shows up as a timeout and not as
  // a hung test run.
  std::thread finish([&finished] { finished.set_value(Wing()->AutoFinish()); });
  if (result.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
    ADD_FAILURE() << "the automatic finish does not stop";
    // A looping thread can't be joined, and destroying a joinable std::thread would call
    // std::terminate. The process is therefore ended at once, after the failure has been reported.
    std::_Exit(1);
  }
  // The join comes before the piles are read, so the finishing thread no longer touches the table.
  finish.join();
  EXPECT_FALSE(result.get());
  // The first wing still has its three cards and the hearts' foundation is empty, so the abandoned
  // finish left no half-made moves there.
  EXPECT_EQ(Pile(0)->Size(), 3);
  EXPECT_EQ(Pile(kHome + 3)->Size(), 0);
}

// Every card is out with the base rank the five: clubs and spades home, the diamonds from the
// five to the king, the rest on the wings, where the hearts start from their five on a wing top.
const Layout kClaimable = {
    {kHome, "5C 6C 7C 8C 9C 10C JC QC KC AC 2C 3C 4C"},
    {kHome + 1, "5S 6S 7S 8S 9S 10S JS QS KS AS 2S 3S 4S"},
    {kHome + 2, "5D 6D 7D 8D 9D 10D JD QD KD"},
    {0, "7H 6H 5H"},
    {1, "10H 9H 8H"},
    {2, "KH QH JH"},
    {3, "3H 2H AH"},
    {4, "4H"},
    {5, "4D 3D"},
    {6, "2D AD"},
};

TEST_F(EagleTest, TheClaimIsAskedOnceAndAYesPlaysEveryWingOffToAWin) {
  // The same table is played with both answers: a no leaves the game open, while a yes takes 5H to
  // KH and then AH to 4H home, and the diamonds from AD to 4D.
  for (const int32_t answer : {kIdNo, kIdYes}) {
    ASSERT_NE(OpenRoom(), nullptr);
    Lay(kClaimable);
    StartFoundationsAt(5, kHome, EAGLE_FOUNDATIONS);
    Wing()->stockTurned = true;
    ASSERT_EQ(solGame->stock->GetCount(), 0);
    ASSERT_TRUE(solGame->CanClaim());
    log.clear();
    boxes.answers = {answer};
    solGame->AfterMove();
    Settle();
    EXPECT_TRUE(Asked("SID_SOLITAIRE_SOLITAIRE")) << answer;
    EXPECT_EQ(solGame->IsWon(), answer == kIdYes);
    EXPECT_EQ(solGame->gameOver, answer == kIdYes);
    // A second AfterMove must stay silent after either answer; after a no, this shows that the
    // refusal is remembered.
    log.clear();
    solGame->AfterMove();
    EXPECT_FALSE(Asked("SID_SOLITAIRE_SOLITAIRE")) << answer;
    solShell->SwitchRoom(-1);
  }
}

TEST_F(EagleTest, AWinningHandDealsThePositionTheSearchWon) {
  SolGameClass seeded = *FindSolitaireGameClass(SOL_EAGLE);
  seeded.make = []() -> Solitaire_Game* { return new SeededEagle(); };
  // The changed class has to be registered before OpenRoom, because the room makes its game
  // through the registered `make`.
  RegisterSolitaireGameClass(SOL_EAGLE, seeded);
  SetOption(EAGLE_OPTION_WINNING_HAND, true);
  // The twin answers false for the seventeen-card trunk, which this test leaves unset. Both
  // searches must use the same seed and the same trunk size, or their deals differ.
  EagleSearchState twin(kSeed, [] { return false; });
  // The loop stops at the first won deal; the limit keeps a search that finds none from running
  // for ever.
  for (int32_t tries = 0; tries < 100000 && !twin.TryDeal(); ++tries) {
  }
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_TRUE(IsIdle());
  EXPECT_EQ(solGame->GetSearchDifficulty(), 0);
  const SearchCard* won = twin.Deal();
  std::vector<SearchCard> dealt;
  // The cards are collected in the order of the search's deal: eight wings, the base card, then
  // the trunk from the bottom up.
  for (int32_t i = 0; i < EAGLE_WINGS; ++i) dealt.push_back(CodeOf(Pile(i)->GetCard(0)));
  dealt.push_back(CodeOf(Pile(kHome)->GetCard(0)));
  for (int32_t r = 0; r < Pile(kTrunk)->Size(); ++r)
    dealt.push_back(CodeOf(Pile(kTrunk)->GetCard(r)));
  // 8 + 1 + 14 = 23 cards lie on the table; the stock is not compared.
  EXPECT_EQ(dealt, std::vector<SearchCard>(won, won + 23));
}

class EagleSaveTest : public soltest::SolSavingTest<EagleTest> {};

TEST_F(EagleSaveTest, TheStockTurnedFlagTheBaseRankAndTheResetButtonComeBack) {
  // The three plays differ in the state around the stock: cards left in it, dealt out with the
  // button showing, and turned once with a redeal counted. They are captureless lambdas, as they
  // are stored as plain function pointers.
  const std::pair<const char*, void (*)()> cases[] = {
      {"mid-game", [] { ClickStock(); }},
      {"with the reset button up", [] { DealOutStock(); }},
      {"after the turn",
       [] {
         DealOutStock();
         Wing()->GetResetButton()->Click();
         ClickStock();
       }},
  };
  for (const auto& [what, play] : cases) {
    ASSERT_NE(OpenRoom(), nullptr) << what;
    play();
    Settle();
    // Everything is read before saving and compared after restoring into the same open room. Faces
    // are kept apart from the cards because the trunk lies face down under its top.
    const auto table = Table(EAGLE_PILES);
    const auto faces = Faces(EAGLE_PILES);
    const bool turned = Wing()->stockTurned, shown = ResetShown();
    const int32_t base = Wing()->GetBaseRank(), redeals = solGame->redealCount;
    const std::vector<uint8_t> saved = SaveRoom();
    ASSERT_EQ(saved.size(), size_t(EAGLE_SAVE_BYTES));
    roomSol->RestoreState(saved.data());
    Settle();
    EXPECT_EQ(Table(EAGLE_PILES), table) << what;
    EXPECT_EQ(Faces(EAGLE_PILES), faces) << what;
    EXPECT_EQ(Wing()->stockTurned, turned) << what;
    EXPECT_EQ(ResetShown(), shown) << what;
    EXPECT_EQ(Wing()->GetBaseRank(), base) << what;
    EXPECT_EQ(solGame->redealCount, redeals) << what;
    solShell->SwitchRoom(-1);
  }
}

TEST_F(EagleSaveTest, ADamagedBlockIsRefusedWithTheSolitaireMessageAndTheGameGoesOn) {
  ASSERT_NE(OpenRoom(), nullptr);
  ClickStock();
  Settle();
  // Each entry changes the saved bytes in one way. Bytes 260 and 261 hold the stock-turned flag
  // and the base rank: the flag may be 0 or 1, and ranks start at the ace, so a 0 there can't be
  // one.
  ExpectDamagedCopiesRefused({
      {"a slot naming card 60", [](auto& s) { s[0] = 60; }},
      {"a fourth card on a wing", [](auto& s) { s[1] = s[3]; }},
      {"a stock-turned flag of 2", [](auto& s) { s[260] = 2; }},
      {"a base rank of 0", [](auto& s) { s[261] = 0; }},
      {"a next position off the table", [](auto& s) { s[148] = 0x7F, s[151] = 0x7F; }},
      {"cut short", [](auto& s) { s.pop_back(); }},
  });
}

}  // namespace
