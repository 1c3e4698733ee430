/*
 * Plays Klondike through its room: the deal, the four game types and their resets, the search for
 * moves left, the end of a stuck game, the claim that sends every card home, and saving. Most
 * tests choose a game type, open the room, lay a small table and then call the game directly or
 * send it mouse and key events. Cards that a layout does not name remain in the stock, so many
 * tests count them or empty the stock first. State such as the reset count or the flag for a reset
 * since the last move is often set by hand to reach a situation quickly. The save tests add a
 * snapshot of what the player sees and compare it across a restore.
 */
#include "games/solitaire/games/klondike.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/solsavedata.h"
#include "games/solitaire/model/games/solklondike.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/messagebox.h"
#include "shell/savegame.h"
#include "shell/util.h"
#include "tests/games/solitaire/sol_fixture.h"
#include "tests/games/solitaire/sol_save_fixture.h"
#include "tests/shell/game_files_fixture.h"
#include "tests/support/program_folder.h"

namespace {

using Layout = std::vector<std::pair<int32_t, const char*>>;

// Layouts that put hearts and diamonds on piles 7 and 8 fill the first two foundations, so the
// first ace sent home lands on the third and the next on the fourth. The two names hold for that
// order only: some layouts below lay the clubs on pile 9, the third foundation.
constexpr int32_t kSpadesHome = KLON_FIRST_FOUNDATION + 2;
constexpr int32_t kClubsHome = KLON_FIRST_FOUNDATION + 3;
constexpr const char* kHearts = "AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH KH";
constexpr const char* kDiamonds = "AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD";
constexpr const char* kClubs = "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC";

class KlondikeTest : public soltest::VariantGameTest {
 protected:
  // Clears the other type bits as well, so exactly one is set whatever an earlier case left
  // behind.
  void ChooseGameType(int32_t gameType) {
    for (int32_t bit = 0; bit < KLON_GAME_TYPES; ++bit) SetOption(bit, bit == gameType);
  }
  // The type is chosen before the room opens. The result is null when the running game is no
  // Klondike, which is what the tests assert on.
  Klondike* Open(int32_t gameType) {
    ChooseGameType(gameType);
    OpenRoom();
    return Klon();
  }
  static Klondike* Klon() { return dynamic_cast<Klondike*>(solGame); }
  static SolHand* Pile(int32_t index) { return solGame->GetHand(index); }
  static bool ResetShown() { return Klon()->GetResetButton()->IsVisible(); }
  // Each click's cards land at the next cycle.
  static void ClickStock() {
    solGame->stock->DealCards();
    static_cast<soltest::SolShell*>(shell)->Cycle();
  }
  static void DealOutStock() {
    // The limit keeps a stock that stops shrinking from hanging the test. A full stock of 24 needs
    // at most 24 clicks, or 8 when three cards are turned at a time.
    for (int32_t clicks = 0; clicks < 60 && solGame->stock->GetCount() > 0; ++clicks) ClickStock();
  }
  // Names cards by their place in the deck, so piles can be compared across deals and restores
  // without comparing card objects.
  static std::vector<int32_t> DeckIndices(SolHand* pile) {
    std::vector<int32_t> cards;
    for (int32_t k = 0; k < pile->Size(); ++k)
      cards.push_back(solGame->deck->IndexOf(pile->GetCard(k)));
    return cards;
  }
  static std::string AmountText() { return Klon()->GetAmountText()->GetText(); }
  static std::string Formatted(const char* key, int32_t value) {
    return FillNumbers(GetShellString(key), &value, 1);
  }
  // 28 cards out and a king that can always move to an empty column; the stock keeps the 24 cards
  // of deck places 0 to 23 (the spades and the clubs to the jack), as after a deal, since the
  // stock turned back from the waste deals from place 23 down.
  void LayTwentyFourInStock() {
    // The stacked deal comes first because it fixes the deck order that the cards left in the
    // stock keep.
    StackedDeal();
    // 13 hearts, 13 diamonds and 2 clubs make the 28 cards. The minus lays QC face down, so moving
    // KC to an empty column stays a useful move and the game does not end as stuck while the stock
    // goes round.
    Lay({{7, kHearts}, {8, kDiamonds}, {0, "-QC KC"}});
  }
};

TEST_F(KlondikeTest, TheDealLaysTheStaircaseRoundByRoundFromTheLeft) {
  ASSERT_NE(Open(KLON_FLIP_THREE), nullptr);
  StackedDeal();
  // Rounds 0-6, 1-6, ... 6: the n-th card dealt is deck place 51 - n.
  std::vector<std::vector<int32_t>> expected(KLON_COLUMNS);
  int32_t dealt = 0;
  // The first round lays places 51 to 45 on columns 0 to 6. The second starts at column 1 with
  // place 44, so that column holds 50 and then 44.
  for (int32_t round = 0; round < KLON_COLUMNS; ++round)
    for (int32_t column = round; column < KLON_COLUMNS; ++column)
      expected[size_t(column)].push_back(51 - dealt++);
  ASSERT_EQ(dealt, 28);
  for (int32_t column = 0; column < KLON_COLUMNS; ++column) {
    EXPECT_EQ(DeckIndices(Pile(column)), expected[size_t(column)]) << "column " << column;
    // Column c holds c + 1 cards, and only the last of them, at index c, is face up.
    for (int32_t k = 0; k <= column; ++k)
      EXPECT_EQ(Pile(column)->GetCard(k)->IsFaceUp(), k == column) << column << "/" << k;
  }
  EXPECT_EQ(solGame->stock->GetCount(), KLON_STOCK_SIZE);
  // The 28 cards came from place 51 down to 24, which leaves 23 as the next to be turned.
  EXPECT_EQ(solGame->deck->GetTopIndex(), 23);
  EXPECT_EQ(solGame->redealCount, 0);
  // A second deal reuses the same piles and deals the same staircase again.
  SolHand* first = Pile(0);
  StackedDeal();
  // The same pile object must still be there, so a new deal empties and refills the piles instead
  // of replacing them.
  EXPECT_EQ(Pile(0), first);
  for (int32_t column = 0; column < KLON_COLUMNS; ++column)
    EXPECT_EQ(DeckIndices(Pile(column)), expected[size_t(column)]) << "again, column " << column;
}

TEST_F(KlondikeTest, EachGameTypeSetsTheDrawCountTheResetsAndTheAmount) {
  struct Case {
    const char* what;
    bool bits[KLON_GAME_TYPES];
    int32_t drawCount;
    bool amountShown;
    // Resets made before the button stays away, counted up to three.
    int32_t resets;
  };
  // No bit at all plays as flip three. With flip three and one pass both set, one pass wins: one
  // card per click and one reset.
  const Case cases[] = {
      {"no bit set", {false, false, false, false}, 3, false, 3},
      {"flip three", {true, false, false, false}, 3, false, 3},
      {"flip one", {false, true, false, false}, 1, false, 0},
      {"flip one, one pass", {false, false, true, false}, 1, false, 1},
      {"money", {false, false, false, true}, 3, true, 2},
      {"flip three and one pass set", {true, false, true, false}, 1, false, 1},
  };
  for (const Case& c : cases) {
    // The bits are written one by one because two of the cases set none or two of them, which
    // ChooseGameType cannot do.
    for (int32_t bit = 0; bit < KLON_GAME_TYPES; ++bit) SetOption(bit, c.bits[bit]);
    ASSERT_NE(OpenRoom(), nullptr) << c.what;
    EXPECT_EQ(solGame->stock->GetDrawCount(), c.drawCount) << c.what;
    EXPECT_EQ(Klon()->GetAmountView()->IsVisible(), c.amountShown) << c.what;
    EXPECT_EQ(Klon()->GetAmountText()->IsVisible(), c.amountShown) << c.what;
    // The passes below need a table that always has a move left, or the game could end before the
    // resets are used up.
    LayTwentyFourInStock();
    ClickStock();
    EXPECT_EQ(Pile(KLON_WASTE)->Size(), c.drawCount) << c.what;
    int32_t resets = 0;
    // Each turn empties the stock and takes the reset if it is offered. Money gets through two
    // resets and stops on the third turn with the button hidden; flip three reaches the limit of
    // three, which says only that it had at least that many.
    for (; resets < 3; ++resets) {
      DealOutStock();
      if (!ResetShown()) break;
      Klon()->GetResetButton()->Click();
      EXPECT_EQ(solGame->stock->GetCount(), KLON_STOCK_SIZE) << c.what;
      EXPECT_EQ(Pile(KLON_WASTE)->Size(), 0) << c.what;
      // With the stock full again there is nothing to reset, so the button must be gone until the
      // next pass runs out.
      EXPECT_FALSE(ResetShown()) << c.what;
    }
    EXPECT_EQ(resets, c.resets) << c.what;
    EXPECT_EQ(solGame->redealCount, c.resets) << c.what;
    solShell->SwitchRoom(-1);
  }
}

TEST_F(KlondikeTest, TheLastCardOfTheStockShowsTheResetButtonAtOnceWhereResetsAreLeft) {
  const std::pair<int32_t, bool> cases[] = {
      {KLON_FLIP_THREE, true},
      {KLON_FLIP_ONE, false},
      {KLON_FLIP_ONE_ONE_PASS, true},
      {KLON_MONEY, true},
  };
  for (const auto& [gameType, shown] : cases) {
    ASSERT_NE(Open(gameType), nullptr);
    // Three full suits, two spades in column 0 and ten on the waste make 51 cards, so QS is the
    // only one left in the stock.
    Lay({{7, kHearts},
         {8, kDiamonds},
         {9, kClubs},
         {0, "-2S KS"},
         {KLON_WASTE, "AS 3S 4S 5S 6S 7S 8S 9S 10S JS"}});
    ASSERT_EQ(solGame->stock->GetCount(), 1);
    ClickStock();
    // Types that draw three turn just the one card that is left, so the waste grows from 10 to 11
    // in each case.
    EXPECT_EQ(Pile(KLON_WASTE)->Size(), 11) << gameType;
    EXPECT_EQ(solGame->stock->GetCount(), 0) << gameType;
    // Read after a single cycle and without settling, since the button has to appear together with
    // the last card.
    EXPECT_EQ(ResetShown(), shown) << gameType;
    solShell->SwitchRoom(-1);
  }
}

TEST_F(KlondikeTest, UndoingAResetGivesItBack) {
  ASSERT_NE(Open(KLON_FLIP_ONE_ONE_PASS), nullptr);
  LayTwentyFourInStock();
  DealOutStock();
  ASSERT_TRUE(ResetShown());
  Klon()->GetResetButton()->Click();
  ASSERT_EQ(solGame->redealCount, 1);
  // Taking the reset back returns all 24 cards to the waste and lowers the count, so the one reset
  // this type allows can be used again.
  solGame->Undo();
  EXPECT_EQ(solGame->redealCount, 0);
  EXPECT_EQ(Pile(KLON_WASTE)->Size(), KLON_STOCK_SIZE);
  EXPECT_EQ(solGame->stock->GetCount(), 0);
  EXPECT_TRUE(ResetShown());
  // An undo of a stock click is no reset: the count stays.
  Klon()->GetResetButton()->Click();
  ClickStock();
  solGame->Undo();
  // The click that was taken back lay after the reset, so the stock is full again while the reset
  // still counts as used.
  EXPECT_EQ(solGame->redealCount, 1);
  EXPECT_EQ(solGame->stock->GetCount(), KLON_STOCK_SIZE);
}

TEST_F(KlondikeTest, MovesLeftLooksAtTheWasteTheFoundationsAndUsefulColumnMoves) {
  struct Case {
    const char* what;
    Layout layout;
    bool movesLeft;
  };
  // A move within the columns counts only if it gains something: it turns up a face-down card or
  // frees one that can go home. Moving JH from 2S to QC helps when AS is home, because 2S can
  // follow it, and is worth nothing otherwise. A king already at the bottom would only swap one
  // empty column for another.
  const Case cases[] = {
      {"nothing plays", {{0, "-2C QS"}}, false},
      {"an ace on the waste goes home", {{0, "-2C QS"}, {KLON_WASTE, "AS"}}, true},
      {"the waste card goes on a column", {{0, "-2C QS"}, {KLON_WASTE, "JH"}}, true},
      {"a waste king fills an empty column", {{0, "-2C QS"}, {KLON_WASTE, "KD"}}, true},
      {"a waste card that fits nowhere", {{0, "-2C QS"}, {KLON_WASTE, "9H 5S"}}, false},
      {"a column card goes home", {{0, "-2C AS"}}, true},
      {"a king leaves a face-down card for an empty column", {{0, "-2C KS"}}, true},
      {"a king at the bottom stays", {{0, "KS"}}, false},
      {"a king with its run leaves a face-down card", {{0, "-2C KS QH"}}, true},
      {"a card uncovers a face-down card", {{0, "-2C JH"}, {1, "QS"}}, true},
      {"a card only moves from king to king", {{0, "KS QH"}, {1, "KC"}}, false},
      {"a move frees a card for its foundation",
       {{0, "-3C 2S JH"}, {1, "QC"}, {kSpadesHome, "AS"}},
       true},
      {"the same move with nothing for the freed card", {{0, "-3C 2S JH"}, {1, "QC"}}, false},
  };
  // Flip one allows no reset, so a waste of two cards with nowhere to go cannot count as a move
  // here, as it would in types with a reset left.
  ASSERT_NE(Open(KLON_FLIP_ONE), nullptr);
  for (const Case& c : cases) {
    Lay(c.layout);
    // The cards not laid out stay off the table: the stock is empty.
    solGame->stock->SetCount(0);
    EXPECT_EQ(solGame->HasMovesLeft(), c.movesLeft) << c.what;
  }
}

TEST_F(KlondikeTest, AWasteOfTwoCardsCountsAsAMoveWhileAResetIsLeft) {
  struct Case {
    int32_t gameType, redeals;
    bool movesLeft;
  };
  // The limits show in the pairs: one pass runs out after 1 reset and money after 2, while flip
  // three still has one after 5.
  const Case cases[] = {
      {KLON_FLIP_THREE, 0, true},
      {KLON_FLIP_THREE, 5, true},
      {KLON_FLIP_ONE, 0, false},
      {KLON_FLIP_ONE_ONE_PASS, 0, true},
      {KLON_FLIP_ONE_ONE_PASS, 1, false},
      {KLON_MONEY, 1, true},
      {KLON_MONEY, 2, false},
  };
  for (const Case& c : cases) {
    ASSERT_NE(Open(c.gameType), nullptr);
    // 5S covers 9H and neither has a place on the table, so only going through the waste again
    // could count as a move.
    Lay({{0, "-2C QS"}, {KLON_WASTE, "9H 5S"}});
    solGame->stock->SetCount(0);
    // Set by hand in place of playing that many passes.
    solGame->redealCount = c.redeals;
    EXPECT_EQ(solGame->HasMovesLeft(), c.movesLeft) << c.gameType << " after " << c.redeals;
    solShell->SwitchRoom(-1);
  }
}

// Spades 7 to 10 in the stock fit nowhere, and no column has a useful move.
const Layout kStuckWithStock = {
    {7, kHearts}, {8, kDiamonds}, {9, kClubs}, {0, "-AS -2S -3S -4S -5S 6S"}, {1, "-JS QS KS"}};

TEST_F(KlondikeTest, TheStockProgressesWhileItsCardsMayStillBeTurnedOrPlayed) {
  struct Case {
    int32_t gameType;
    bool resetSinceMove;
    bool progress;
  };
  // In these cases the flag changes the answer for flip three only. Money also turns three cards
  // at a time, yet its stock still counts as progress with the flag set.
  const Case cases[] = {
      {KLON_FLIP_THREE, true, false},
      {KLON_FLIP_THREE, false, true},
      {KLON_FLIP_ONE, true, true},
      {KLON_MONEY, true, true},
  };
  for (const Case& c : cases) {
    ASSERT_NE(Open(c.gameType), nullptr);
    Lay(kStuckWithStock);
    // The layout uses 39 + 6 + 3 = 48 cards, which leaves the four spades 7 to 10.
    ASSERT_EQ(solGame->stock->GetCount(), 4);
    // With no move on the table, the stock alone decides whether the game can go on.
    EXPECT_FALSE(solGame->HasMovesLeft());
    solGame->stockResetSinceMove = c.resetSinceMove;
    EXPECT_EQ(solGame->CanStockProgress(), c.progress)
        << c.gameType << (c.resetSinceMove ? " after a reset" : "");
    solShell->SwitchRoom(-1);
  }
}

TEST_F(KlondikeTest, AStuckFlipThreeGameEndsLostOnceTheWasteWentRoundWithoutAMove) {
  ASSERT_NE(Open(KLON_FLIP_THREE), nullptr);
  Lay(kStuckWithStock);
  // The first call finds the stock not yet gone round since the last move, so the game stays open.
  // The second differs only in the flag and ends it.
  solGame->AfterMove();
  EXPECT_FALSE(solGame->gameOver);
  solGame->stockResetSinceMove = true;
  solGame->AfterMove();
  Settle();
  EXPECT_TRUE(solGame->gameOver);
  EXPECT_FALSE(solGame->IsWon());
}

TEST_F(KlondikeTest, ACardDroppedAfterAResetCountsAsAMoveLikeASentOne) {
  ASSERT_NE(Open(KLON_FLIP_THREE), nullptr);
  Lay({{0, "-2C QS"}, {1, "-3C JH"}});
  solGame->stockResetSinceMove = true;
  SolCard* jack = FindCard("JH");
  SolCard* queen = FindCard("QS");
  // Both points lie the same distance inside their cards, so JH is picked up near its top edge and
  // let go over the queen.
  Drag(jack->GetX() + 30, jack->GetY() + 5, queen->GetX() + 30, queen->GetY() + 5);
  Settle();
  // Checks that the card really landed. A drag that missed would make the flag check below say
  // nothing about drops.
  ASSERT_EQ(jack->pile, Pile(0));
  EXPECT_FALSE(solGame->stockResetSinceMove);
  // Sent with a right click, the same.
  Lay({{0, "-2C AS"}});
  solGame->stockResetSinceMove = true;
  RightClick(FindCard("AS")->GetX() + 30, FindCard("AS")->GetY() + 40);
  Settle();
  // No foundation holds a card in this layout, so the ace goes to the first one.
  ASSERT_EQ(FindCard("AS")->pile, Pile(KLON_FIRST_FOUNDATION));
  EXPECT_FALSE(solGame->stockResetSinceMove);
}

// Spades and clubs each in one face-up column, king at the bottom: every card can go home.
const Layout kClaimable = {{7, kHearts},
                           {8, kDiamonds},
                           {0, "KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S AS"},
                           {1, "KC QC JC 10C 9C 8C 7C 6C 5C 4C 3C 2C AC"}};

TEST_F(KlondikeTest, AcceptingTheClaimPlaysEveryCardHomeAndWinsTheMoneyGame) {
  ASSERT_NE(Open(KLON_MONEY), nullptr);
  // A money game opens 52 in the red, and the text has a format of its own for amounts below zero.
  EXPECT_EQ(AmountText(), Formatted("SID_SOLITAIRE_AMOUNT_NEGATIVE_FORMAT", 52));
  Lay(kClaimable);
  // Hearts and diamonds were laid on their foundations, not played there, so their 26 cards are
  // added to the score by hand.
  solGame->score = 26;
  ASSERT_TRUE(solGame->CanClaim());
  // The answer has to be waiting before AfterMove, because the question is asked inside that call.
  boxes.answers = {kIdYes};
  solGame->AfterMove();
  EXPECT_TRUE(Asked("SID_SOLITAIRE_SOLITAIRE"));
  // The spade ace took the first empty foundation, the club ace the next.
  EXPECT_EQ(Pile(kSpadesHome)->Size(), 13);
  EXPECT_EQ(Pile(kClubsHome)->Size(), 13);
  for (int32_t k = 0; k < 13; ++k) {
    // Suit 0 is spades and suit 1 is clubs, and the ranks run from 1 for the ace to 13 for the
    // king.
    EXPECT_EQ(Pile(kSpadesHome)->GetCard(k)->GetSuit(), 0) << k;
    EXPECT_EQ(Pile(kSpadesHome)->GetCard(k)->GetRank(), k + 1) << k;
    EXPECT_EQ(Pile(kClubsHome)->GetCard(k)->GetSuit(), 1) << k;
  }
  EXPECT_TRUE(solGame->IsWon());
  EXPECT_TRUE(solGame->gameOver);
  // All 52 cards home at 5 each make 260, and less the opening 52 that leaves 208.
  EXPECT_EQ(AmountText(), Formatted("SID_SOLITAIRE_AMOUNT_FORMAT", 208));
}

TEST_F(KlondikeTest, TheClaimIsAskedOnceAndOnlyForAFaceUpTableWithNothingLeftToTurn) {
  ASSERT_NE(Open(KLON_FLIP_THREE), nullptr);
  // A single face-down card, KS at the bottom of column 0, is enough to rule out the claim.
  Lay({{7, kHearts}, {8, kDiamonds}, {0, "-KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S AS"}, {1, kClubs}});
  EXPECT_FALSE(solGame->CanClaim());
  // Here the columns are face up, but AS is on the waste and 22 cards are still in the stock.
  Lay({{7, kHearts}, {8, kDiamonds}, {0, "KS QS JS"}, {KLON_WASTE, "AS"}});
  EXPECT_FALSE(solGame->CanClaim());
  Lay(kClaimable);
  ASSERT_TRUE(solGame->CanClaim());
  boxes.answers = {kIdNo};
  solGame->AfterMove();
  EXPECT_TRUE(Asked("SID_SOLITAIRE_SOLITAIRE"));
  // Refusing must leave the table alone, so the spades still lie in their column.
  EXPECT_EQ(Pile(0)->Size(), 13);
  // Forgets the first question, so the check below can only be met by a new one. The table still
  // allows the claim, and the earlier no is what keeps the box away.
  log.clear();
  solGame->AfterMove();
  EXPECT_FALSE(Asked("SID_SOLITAIRE_SOLITAIRE"));
}

TEST_F(KlondikeTest, TheDevelopersFinishKeyPlaysEveryCardHomeOnlyWithTheToggleOn) {
  ASSERT_NE(Open(KLON_MONEY), nullptr);
  gexEvent key;
  soltest::AimEvent(key, GEX_EVENT_KEY, 0, 0, 0);
  key.key = 'f';
  // The same event is sent twice, first with the toggle off, so the toggle is the only thing that
  // can account for the difference.
  solShell->HandleEvent(&key);
  Settle();
  EXPECT_EQ(Pile(KLON_FIRST_FOUNDATION)->Size(), 0);
  solShell->SetDeveloperToggle(true);
  solShell->HandleEvent(&key);
  Settle();
  for (int32_t f = 0; f < KLON_FOUNDATIONS; ++f)
    EXPECT_EQ(Pile(KLON_FIRST_FOUNDATION + f)->Size(), 13) << f;
  // The key works from a fresh deal, so face-down cards and the whole stock have to go home as
  // well.
  EXPECT_EQ(solGame->stock->GetCount(), 0);
  EXPECT_TRUE(solGame->IsWon());
  EXPECT_TRUE(solGame->gameOver);
  // The same amount as after a claim, so cards sent home by the key are scored like the others.
  EXPECT_EQ(AmountText(), Formatted("SID_SOLITAIRE_AMOUNT_FORMAT", 208));
}

// The room refuses a damaged block before the game sees it; handed one anyway, the game deals anew.
TEST_F(KlondikeTest, ADamagedBlockHandedToTheGameItselfGivesANewDeal) {
  ASSERT_NE(Open(KLON_FLIP_THREE), nullptr);
  // The block has its full size, so it is the contents that are wrong and not the length.
  const std::vector<uint8_t> damaged(KLON_SAVE_BYTES, 0xEE);
  solGame->RestoreGame(damaged.data());
  Settle();
  int32_t dealt = 0;
  for (int32_t column = 0; column < KLON_COLUMNS; ++column) dealt += Pile(column)->Size();
  // The staircase 1 + 2 + ... + 7 makes 28, and with the 24 in the stock all 52 cards are
  // accounted for.
  EXPECT_EQ(dealt, 28);
  EXPECT_EQ(solGame->stock->GetCount(), KLON_STOCK_SIZE);
}

class KlondikeSaveTest : public soltest::SolSavingTest<KlondikeTest> {
 protected:
  // What a player sees of the table besides the block itself.
  struct Seen {
    std::vector<std::vector<int32_t>> piles;
    // One flat list over the piles in order, so it can be read card by card only next to equal
    // piles.
    std::vector<bool> faces;
    int32_t redeals, stockCount, score;
    bool resetShown;
    std::string amount;
  };
  static Seen Look() {
    // The values follow the order of the members in Seen, so a member added there needs its place
    // here too. Piles and faces start empty and are filled below.
    Seen seen{
        {},           {},          solGame->redealCount, solGame->stock->GetCount(), solGame->score,
        ResetShown(), AmountText()};
    for (int32_t p = 0; p < KLON_PILES; ++p) {
      seen.piles.push_back(DeckIndices(Pile(p)));
      for (int32_t k = 0; k < Pile(p)->Size(); ++k)
        seen.faces.push_back(Pile(p)->GetCard(k)->IsFaceUp());
    }
    return seen;
  }
};

TEST_F(KlondikeSaveTest, EveryStateOfTheGameComesBackAsItWasSaved) {
  struct Case {
    const char* what;
    int32_t gameType;
    // A plain function pointer is enough because the plays capture nothing and use only the static
    // helpers of the fixture.
    void (*play)();
  };
  // Between them the plays cover a waste in use, a reset already spent, the button on show, and a
  // money game with both resets gone and the stock empty.
  const Case cases[] = {
      {"mid-game", KLON_FLIP_THREE,
       [] {
         ClickStock();
         ClickStock();
       }},
      {"after a reset", KLON_FLIP_ONE_ONE_PASS,
       [] {
         DealOutStock();
         Klon()->GetResetButton()->Click();
         ClickStock();
       }},
      {"with the reset button up", KLON_FLIP_THREE, [] { DealOutStock(); }},
      {"money after two resets", KLON_MONEY,
       [] {
         for (int32_t pass = 0; pass < 2; ++pass) {
           DealOutStock();
           Klon()->GetResetButton()->Click();
         }
         DealOutStock();
       }},
  };
  for (const Case& c : cases) {
    ASSERT_NE(Open(c.gameType), nullptr) << c.what;
    c.play();
    // Cards still on their way must land before the snapshot, or it would show a table that no
    // restore can give back.
    Settle();
    const Seen before = Look();
    const std::vector<uint8_t> saved = SaveRoom();
    ASSERT_EQ(saved.size(), size_t(KLON_SAVE_BYTES));
    roomSol->RestoreState(saved.data());
    Settle();
    const Seen after = Look();
    EXPECT_EQ(after.piles, before.piles) << c.what;
    EXPECT_EQ(after.faces, before.faces) << c.what;
    EXPECT_EQ(after.redeals, before.redeals) << c.what;
    EXPECT_EQ(after.stockCount, before.stockCount) << c.what;
    EXPECT_EQ(after.score, before.score) << c.what;
    EXPECT_EQ(after.resetShown, before.resetShown) << c.what;
    EXPECT_EQ(after.amount, before.amount) << c.what;
    // A restored game starts with its move counter at zero, however many moves led up to the save.
    EXPECT_EQ(solGame->deck->moveCounter, 0) << c.what;
    const std::vector<uint8_t> again = SaveRoom();
    // Only the bytes ahead of the elapsed time are compared, as that value can differ between two
    // saves of the same table.
    const size_t elapsed = size_t(KLON_COMMON_OFFSET + SOL_BLOCK_ELAPSED);
    EXPECT_TRUE(std::equal(saved.begin(), saved.begin() + long(elapsed), again.begin())) << c.what;
    solShell->SwitchRoom(-1);
  }
}

TEST_F(KlondikeSaveTest, ADamagedBlockIsRefusedWithTheSolitaireMessageAndTheGameGoesOn) {
  // Flip one allows no reset, which is what makes a saved count of 1 damage in the third entry
  // below. The same value would be fine in one pass.
  ChooseGameType(KLON_FLIP_ONE);
  ASSERT_NE(OpenRoom(), nullptr);
  ClickStock();
  Settle();
  ExpectDamagedCopiesRefused(
      {
          {"a slot naming card 60", [](auto& s) { s[52] = 60; }},
          {"a card in two slots", [](auto& s) { s[53] = s[52 + 20]; }},
          {"a redeal in flip one", [](auto& s) { s[320] = 1; }},
          {"a next position off the table", [](auto& s) { s[224] = 0x7F, s[227] = 0x7F; }},
          {"a foreign packed byte", [](auto& s) { s[KLON_COMMON_OFFSET + 7] = 0xEE; }},
          {"a deck top of 99", [](auto& s) { s[KLON_COMMON_OFFSET + SOL_BLOCK_DECK_TOP] = 99; }},
          {"cut short", [](auto& s) { s.pop_back(); }},
      },
      [shownTop = Pile(KLON_WASTE)->GetTopCard()](const char* what) {
        // The very card that was on top before the damaged copies must still be there, so a
        // refusal leaves the running game in place and does not deal anew.
        EXPECT_EQ(Pile(KLON_WASTE)->GetTopCard(), shownTop) << what;
      });
}

}  // namespace
