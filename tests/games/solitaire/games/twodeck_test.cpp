/*
 * Runs the two-deck solitaires through one fixture: tables of cases name a game, a layout and an
 * expected outcome, and a loop opens the game, lays the cards, acts and compares. Opening comes
 * first because the helpers read the global solGame, which stands for whichever game was selected
 * last. Moves are made by dragging cards or turning the stock, then checked through pile sizes,
 * card texts or card pointers, often with an Undo() that must restore the earlier table. The save
 * tests add a round trip through the saved bytes and copies damaged at known offsets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/aceskings.h"
#include "games/solitaire/games/alhambra.h"
#include "games/solitaire/games/batsford.h"
#include "games/solitaire/games/colorado.h"
#include "games/solitaire/games/fortythieves.h"
#include "games/solitaire/games/mtolympus.h"
#include "games/solitaire/games/redblack.h"
#include "games/solitaire/games/sultan.h"
#include "games/solitaire/games/terrace.h"
#include "games/solitaire/model/engine/solsavedata.h"
#include "games/solitaire/model/games/solaceskings.h"
#include "games/solitaire/model/games/solalhambra.h"
#include "games/solitaire/model/games/solbatsford.h"
#include "games/solitaire/model/games/solcolorado.h"
#include "games/solitaire/model/games/solfortythieves.h"
#include "games/solitaire/model/games/solmtolympus.h"
#include "games/solitaire/model/games/solredblack.h"
#include "games/solitaire/model/games/solsultan.h"
#include "games/solitaire/model/games/solterrace.h"
#include "tests/games/solitaire/sol_fixture.h"
#include "tests/games/solitaire/sol_save_fixture.h"

namespace {

using Layout = std::vector<std::pair<int32_t, const char*>>;

constexpr int32_t kTwoDecks = 104;
// The runs stand in suit order S, C, D, H, the same order Text() uses for suit numbers 0 to 3.
constexpr const char* kSuitRuns[] = {
    "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS", "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC",
    "AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD", "AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH KH"};

class TwoDeckTest : public soltest::VariantGameTest {
 protected:
  // The type has to be selected before the room opens, since the room then starts that game. The
  // tests assert on the returned pointer before they touch any pile.
  Solitaire_Game* Open(int32_t type) {
    SelectType(type);
    OpenRoom();
    return solGame;
  }
  static SolHand* Pile(int32_t index) { return solGame->GetHand(index); }
  // Deals the decks as they lie: deck place i holds rank i % 13 + 1 of suit i / 13 % 4.
  void StackedTwoDeckDeal() {
    // The low four bits hold the rank and the bits above them the suit. Place 17 gives rank 17 %
    // 13 + 1 = 5 and suit 17 / 13 % 4 = 1, so the byte is 5 | 16 = 21. Place 52 starts the second
    // deck with suit 0 again.
    for (int32_t i = 0; i < kTwoDecks; ++i)
      solGame->dealOrder[i] = uint8_t((i % 13 + 1) | (i / 13 % 4) << 4);
    // The flag must be set before StartNewDeal(), which then deals dealOrder as written above; a
    // plain StartNewDeal() shuffles.
    solGame->sameDealRequested = true;
    solGame->StartNewDeal();
    Settle();
  }
  // A null card gives "-", so a missing top card shows up in a comparison instead of crashing it.
  // Ranks start at 1, which is why place 0 of the rank table is blank.
  static std::string Text(SolCard* card) {
    if (!card) return "-";
    static const char* const kRanks[] = {"",  "A", "2", "3",  "4", "5", "6",
                                         "7", "8", "9", "10", "J", "Q", "K"};
    static const char kSuits[] = {'S', 'C', 'D', 'H'};
    return std::string(kRanks[card->GetRank()]) + kSuits[card->GetSuit()];
  }
  static std::string Tops(int32_t first, int32_t count) {
    std::string tops;
    for (int32_t p = first; p < first + count; ++p)
      tops += (tops.empty() ? "" : " ") + Text(Pile(p)->GetTopCard());
    return tops;
  }
  // Counts cover the columns, foundations and waste in pile order but not the stock, so the sum of
  // these and the stock's count is 104 when no card is lost.
  static std::vector<int32_t> Sizes() {
    std::vector<int32_t> sizes;
    for (int32_t p = 0; p < solGame->GetHandCount(); ++p) sizes.push_back(Pile(p)->Size());
    return sizes;
  }
  static bool AllFaceUp() {
    for (int32_t p = 0; p < solGame->GetHandCount(); ++p)
      for (int32_t k = 0; k < Pile(p)->Size(); ++k)
        if (!Pile(p)->GetCard(k)->IsFaceUp()) return false;
    return true;
  }
  // Asks the stock itself to deal instead of sending a mouse click, then runs one cycle of the
  // shell so that the result is in place before the caller looks.
  static void ClickStock() {
    solGame->stock->DealCards();
    static_cast<soltest::SolShell*>(shell)->Cycle();
  }
  static void DealOutStock() {
    // The bound of 120 lies above the 104 cards of two decks, so a stock that stops giving cards
    // ends the loop instead of hanging the test.
    for (int32_t clicks = 0; clicks < 120 && solGame->stock->GetCount() > 0; ++clicks) ClickStock();
  }
  // A game that is not a SolVariantGame, one without the button and one whose button is hidden all
  // give false.
  static bool ResetShown() {
    auto* game = dynamic_cast<SolVariantGame*>(solGame);
    return game && game->GetResetButton() && game->GetResetButton()->IsVisible();
  }
  // Compares pointers and not faces, because two decks hold two cards of every face. A card that
  // lies in no pile, such as one still in the stock, gives -1.
  static int32_t PileOf(SolCard* card) {
    for (int32_t p = 0; p < solGame->GetHandCount(); ++p)
      for (int32_t k = 0; k < Pile(p)->Size(); ++k)
        if (Pile(p)->GetCard(k) == card) return p;
    return -1;
  }
  // Grabs the card a little inside its corner and lets go near the place where the target's next
  // card would lie. The source pile must hold a card. Whether the drop was accepted is left for
  // the caller to find out, usually through PileOf().
  void DragTopTo(int32_t from, int32_t to) {
    SolCard* card = Pile(from)->GetTopCard();
    SolHand* target = Pile(to);
    Drag(card->GetX() + 30, card->GetY() + 10, target->nextX + 30, target->nextY + 40);
    Settle();
  }
  // Every foundation from the first holding one suit's run, two of each suit.
  static Layout AllHome(int32_t firstFoundation) {
    // Eight foundations with f % 4 choosing the run use each suit twice: 8 * 13 = 104 cards, so
    // nothing is left for the stock.
    Layout layout;
    for (int32_t f = 0; f < 8; ++f) layout.emplace_back(firstFoundation + f, kSuitRuns[f % 4]);
    return layout;
  }
};

TEST_F(TwoDeckTest, EachGameDealsItsShapeFaceUpWithTheRestInTheStock) {
  struct Case {
    int32_t type;
    std::vector<int32_t> sizes;
    int32_t stock;
    int32_t score;
    // Batsford lays its columns face down but for their top cards.
    bool faceDown = false;
  };
  // Sizes and stock add up to 104 in each row: forty thieves has 10 * 4 + 64, aces and kings 4 +
  // 13 + 13 + 74, terrace 3 + 11 + 90. The score starts at the number of cards already on
  // foundations or in the square, 8 for red and black and 9 for sultan.
  const Case cases[] = {
      {SOL_FORTYTHIEVES, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 64, 0},
      {SOL_REDBLACK, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 87, 8},
      {SOL_SULTAN, {1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 87, 9},
      {SOL_ACESKINGS, {1, 1, 1, 1, 0, 13, 13, 0, 0, 0, 0, 0, 0, 0, 0}, 74, 0},
      {SOL_TERRACE, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 11, 0, 0, 0, 0, 0, 0, 0, 0}, 90, 0},
      {SOL_COLORADO,
       {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       84,
       0},
  };
  for (const Case& c : cases) {
    ASSERT_NE(Open(c.type), nullptr) << c.type;
    StackedTwoDeckDeal();
    EXPECT_EQ(Sizes(), c.sizes) << c.type;
    EXPECT_EQ(solGame->stock->GetCount(), c.stock) << c.type;
    EXPECT_EQ(solGame->score, c.score) << c.type;
    if (c.faceDown) {
      for (int32_t p = 0; p < solGame->GetHandCount(); ++p)
        for (int32_t k = 0; k < Pile(p)->Size(); ++k)
          EXPECT_EQ(Pile(p)->GetCard(k)->IsFaceUp(), k == Pile(p)->Size() - 1) << p << "/" << k;
    } else {
      EXPECT_TRUE(AllFaceUp()) << c.type;
    }
    EXPECT_FALSE(solGame->IsWon()) << c.type;
    EXPECT_TRUE(solGame->HasMovesLeft()) << c.type;
    // A second deal reuses the piles and deals the same shape from a shuffled deck.
    SolHand* first = Pile(0);
    // This deal is made without sameDealRequested, so the shape must hold for an arbitrary order.
    // The pointer check shows that the piles themselves outlive a deal.
    solGame->StartNewDeal();
    Settle();
    EXPECT_EQ(Pile(0), first) << c.type;
    EXPECT_EQ(Sizes(), c.sizes) << c.type;
    // Leaving the room ends this case's game before Open() selects the next type.
    solShell->SwitchRoom(-1);
  }
}

TEST_F(TwoDeckTest, TheAcesAndTheKingsStartOnTheirFoundationsWhereverTheShuffleLeftThem) {
  ASSERT_NE(Open(SOL_REDBLACK), nullptr);
  // Three shuffled deals make it unlikely that the aces came to lie right by chance.
  for (int32_t deal = 0; deal < 3; ++deal) {
    solGame->StartNewDeal();
    Settle();
    EXPECT_EQ(Tops(RB_FIRST_FOUNDATION, RB_FOUNDATIONS), "AC AD AH AS AC AD AH AS");
  }
  ASSERT_NE(Open(SOL_SULTAN), nullptr);
  for (int32_t deal = 0; deal < 3; ++deal) {
    solGame->StartNewDeal();
    Settle();
    // The square row by row: piles 10 13 15 / 11 9 16 / 12 14 17.
    const std::string square = Tops(10, 1) + " " + Tops(13, 1) + " " + Tops(15, 1) + " / " +
                               Tops(11, 1) + " " + Tops(9, 1) + " " + Tops(16, 1) + " / " +
                               Tops(12, 1) + " " + Tops(14, 1) + " " + Tops(17, 1);
    // The square holds the eight kings and one ace of hearts, nine cards in all, with a king of
    // hearts from pile 9 in the centre.
    EXPECT_EQ(square, "KS AH KS / KD KH KD / KC KH KC");
  }
  ASSERT_NE(Open(SOL_ALHAMBRA), nullptr);
  solGame->StartNewDeal();
  Settle();
  EXPECT_EQ(Tops(AL_FIRST_FOUNDATION, AL_FOUNDATIONS), "AC AD AS AH KD KC KH KS");
  ASSERT_NE(Open(SOL_MTOLYMPUS), nullptr);
  solGame->StartNewDeal();
  Settle();
  // Both decks give up their aces and their twos here, sixteen cards, and the two copies of a suit
  // lie side by side.
  EXPECT_EQ(Tops(MO_FIRST_FOUNDATION, 8), "AC AC AH AH AS AS AD AD");
  EXPECT_EQ(Tops(MO_FIRST_TWO_FOUNDATION, 8), "2C 2C 2H 2H 2S 2S 2D 2D");
}

TEST_F(TwoDeckTest, DropsFollowEachGamesBuildingRules) {
  struct Case {
    const char* what;
    int32_t type;
    Layout layout;
    int32_t from;
    int32_t to;
    bool lands;
  };
  // Refused drops are built so that one rule alone stands in the way. The 9D would fit the 10D by
  // rank and suit, so it is the waste that refuses it. The long spade column holds 13 + 2 = 15
  // cards and ends in QS, which JS would otherwise fit, so its length is what refuses. In aces and
  // kings the foundation run from AH to QC mixes suits, since suit plays no part there, and its
  // queen can go down onto KD.
  const Case cases[] = {
      {"forty thieves builds down in suit", SOL_FORTYTHIEVES, {{0, "9H"}, {1, "10H"}}, 0, 1, true},
      {"but not in another suit", SOL_FORTYTHIEVES, {{0, "9D"}, {1, "10H"}}, 0, 1, false},
      {"any card on an empty column", SOL_FORTYTHIEVES, {{0, "5S 9D"}}, 0, 3, true},
      {"nothing goes onto the waste",
       SOL_FORTYTHIEVES,
       {{0, "9D"}, {FORTY_WASTE, "10D"}},
       0,
       FORTY_WASTE,
       false},
      {"an ace goes home", SOL_FORTYTHIEVES, {{0, "5S AD"}}, 0, FORTY_FIRST_FOUNDATION + 4, true},
      {"a fifteen-card column is full",
       SOL_FORTYTHIEVES,
       {{0, "KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S AS KS QS"}, {1, "JS"}},
       1,
       0,
       false},
      {"red and black: a red two on a black ace",
       SOL_REDBLACK,
       {{0, "5S 2H"}, {RB_FIRST_FOUNDATION, "AC"}},
       0,
       RB_FIRST_FOUNDATION,
       true},
      {"but not a black two",
       SOL_REDBLACK,
       {{0, "5S 2S"}, {RB_FIRST_FOUNDATION, "AC"}},
       0,
       RB_FIRST_FOUNDATION,
       false},
      {"columns build down in alternating colours",
       SOL_REDBLACK,
       {{0, "9H"}, {1, "10S"}},
       0,
       1,
       true},
      {"not in one colour", SOL_REDBLACK, {{0, "9H"}, {1, "10D"}}, 0, 1, false},
      {"sultan: an ace on its king",
       SOL_SULTAN,
       {{0, "AS"}, {SU_FIRST_FOUNDATION, "KS"}},
       0,
       SU_FIRST_FOUNDATION,
       true},
      {"a two on the ace of hearts",
       SOL_SULTAN,
       {{0, "2H"}, {SU_FIRST_FOUNDATION + 3, "AH"}},
       0,
       SU_FIRST_FOUNDATION + 3,
       true},
      {"not a card of another suit",
       SOL_SULTAN,
       {{0, "AD"}, {SU_FIRST_FOUNDATION, "KS"}},
       0,
       SU_FIRST_FOUNDATION,
       false},
      {"the centre king takes nothing",
       SOL_SULTAN,
       {{0, "AH"}, {SU_CENTRE, "KH"}},
       0,
       SU_CENTRE,
       false},
      {"a reserve's card never goes to another reserve", SOL_SULTAN, {{0, "5D"}}, 0, 1, false},
      {"an empty reserve takes the waste's card",
       SOL_SULTAN,
       {{SU_WASTE, "9C 5D"}},
       SU_WASTE,
       1,
       true},
      {"a full reserve does not", SOL_SULTAN, {{SU_WASTE, "9C 5D"}, {1, "7H"}}, SU_WASTE, 1, false},
      {"aces and kings: a reserve card goes home",
       SOL_ACESKINGS,
       {{AK_FIRST_RESERVE, "5D AH"}},
       AK_FIRST_RESERVE,
       AK_FIRST_ACE_FOUNDATION,
       true},
      {"but not into an empty column while the stock lasts",
       SOL_ACESKINGS,
       {{AK_FIRST_RESERVE, "5D 9H"}},
       AK_FIRST_RESERVE,
       0,
       false},
      {"a foundation's top card onto a foundation of the other way",
       SOL_ACESKINGS,
       {{AK_FIRST_ACE_FOUNDATION, "AH 2S 3D 4C 5H 6S 7D 8C 9H 10S JD QC"},
        {AK_FIRST_KING_FOUNDATION, "KD"}},
       AK_FIRST_ACE_FOUNDATION,
       AK_FIRST_KING_FOUNDATION,
       true},
      {"a king foundation builds down in any suit",
       SOL_ACESKINGS,
       {{0, "QS"}, {AK_FIRST_KING_FOUNDATION, "KD"}},
       0,
       AK_FIRST_KING_FOUNDATION,
       true},
      {"terrace: no column to column before a foundation starts",
       SOL_TERRACE,
       {{0, "9H"}, {1, "10S"}},
       0,
       1,
       false},
      {"any card starts a foundation", SOL_TERRACE, {{0, "7S"}}, 0, TE_FIRST_FOUNDATION, true},
      {"the terrace's card waits for a started foundation",
       SOL_TERRACE,
       {{TE_RESERVE, "5D 7S"}},
       TE_RESERVE,
       TE_FIRST_FOUNDATION,
       false},
      {"batsford: an empty column takes only a king", SOL_BATSFORD, {{0, "5S QH"}}, 0, 3, false},
      {"a king on an empty column", SOL_BATSFORD, {{0, "5S KH"}}, 0, 3, true},
      {"the reserve keeps a king", SOL_BATSFORD, {{0, "5S KH"}}, 0, BF_RESERVE, true},
      {"but not a queen", SOL_BATSFORD, {{0, "5S QH"}}, 0, BF_RESERVE, false},
      {"nor a fourth king",
       SOL_BATSFORD,
       {{0, "5S KH"}, {BF_RESERVE, "KS KD KC"}},
       0,
       BF_RESERVE,
       false},
      {"mount olympus: a nine takes the seven of its suit",
       SOL_MTOLYMPUS,
       {{0, "7H"}, {1, "9H"}},
       0,
       1,
       true},
      {"not the eight", SOL_MTOLYMPUS, {{0, "8H"}, {1, "9H"}}, 0, 1, false},
      {"an ace foundation takes the three",
       SOL_MTOLYMPUS,
       {{0, "3D"}, {MO_FIRST_FOUNDATION, "AD"}},
       0,
       MO_FIRST_FOUNDATION,
       true},
      {"alhambra: a reserve card onto an empty waste",
       SOL_ALHAMBRA,
       {{0, "5D"}},
       0,
       AL_WASTE,
       false},
      {"a king onto its suit's ace on the waste",
       SOL_ALHAMBRA,
       {{0, "KD"}, {AL_WASTE, "AD"}},
       0,
       AL_WASTE,
       true},
      {"an ace onto its suit's king",
       SOL_ALHAMBRA,
       {{0, "AD"}, {AL_WASTE, "KD"}},
       0,
       AL_WASTE,
       true},
      {"not a card of another suit",
       SOL_ALHAMBRA,
       {{0, "QC"}, {AL_WASTE, "KD"}},
       0,
       AL_WASTE,
       false},
      {"the flip card onto any waste",
       SOL_ALHAMBRA,
       {{AL_FLIP, "QC"}, {AL_WASTE, "5D"}},
       AL_FLIP,
       AL_WASTE,
       true},
      {"nothing onto a reserve", SOL_ALHAMBRA, {{AL_FLIP, "QC"}, {1, "KC"}}, AL_FLIP, 1, false},
      {"colorado: a column card never goes to another column",
       SOL_COLORADO,
       {{0, "9H"}, {1, "10S"}},
       0,
       1,
       false},
      {"the flip card goes onto any column",
       SOL_COLORADO,
       {{CO_FLIP, "9H"}, {1, "2S"}},
       CO_FLIP,
       1,
       true},
      {"a second ace of a suit waits for the other side",
       SOL_COLORADO,
       {{0, "AH"}, {CO_FIRST_FOUNDATION, "AH 2H"}},
       0,
       CO_FIRST_FOUNDATION + 1,
       false},
  };
  for (const Case& c : cases) {
    ASSERT_NE(Open(c.type), nullptr) << c.what;
    Lay(c.layout);
    // The pointer is taken before the drag because the source pile may show another top card
    // afterwards, or be refilled at once. A refused card must be found back in the pile it came
    // from.
    SolCard* card = Pile(c.from)->GetTopCard();
    DragTopTo(c.from, c.to);
    EXPECT_EQ(PileOf(card), c.lands ? c.to : c.from) << c.what;
    solShell->SwitchRoom(-1);
  }
}

TEST_F(TwoDeckTest, AnEmptiedRedAndBlackColumnTakesTheWasteOrTheStockAndUndoesAsOneMove) {
  ASSERT_NE(Open(SOL_REDBLACK), nullptr);
  // The waste's top card fills the column at once.
  Lay({{0, "2H"}, {RB_FIRST_FOUNDATION, "AC"}, {RB_WASTE, "9S 7D"}, {1, "KC"}});
  // The red two goes onto the black ace and leaves column 0 empty. The waste's 7D moves in by
  // itself and uncovers 9S, so one drag moves two cards.
  DragTopTo(0, RB_FIRST_FOUNDATION);
  EXPECT_EQ(Text(Pile(0)->GetTopCard()), "7D");
  EXPECT_EQ(Text(Pile(RB_WASTE)->GetTopCard()), "9S");
  // One Undo() must reverse both the refill and the drop: 2H back in the column, 7D back on the
  // waste, and the ace alone on its foundation.
  solGame->Undo();
  EXPECT_EQ(Text(Pile(0)->GetTopCard()), "2H");
  EXPECT_EQ(Text(Pile(RB_WASTE)->GetTopCard()), "7D");
  EXPECT_EQ(Pile(RB_FIRST_FOUNDATION)->Size(), 1);
  // With an empty waste the stock turns its next card for it.
  Lay({{0, "2H"}, {RB_FIRST_FOUNDATION, "AC"}, {1, "KC"}});
  const int32_t inStock = solGame->stock->GetCount();
  // The card from the stock ends in the column and not on the waste, so the waste stays at 0 while
  // the stock loses exactly one.
  DragTopTo(0, RB_FIRST_FOUNDATION);
  EXPECT_EQ(Pile(0)->Size(), 1);
  EXPECT_EQ(Pile(RB_WASTE)->Size(), 0);
  EXPECT_EQ(solGame->stock->GetCount(), inStock - 1);
  solGame->Undo();
  EXPECT_EQ(Text(Pile(0)->GetTopCard()), "2H");
  EXPECT_EQ(solGame->stock->GetCount(), inStock);
}

TEST_F(TwoDeckTest, TerracesFirstFoundationCardSetsEveryFoundationsRank) {
  ASSERT_NE(Open(SOL_TERRACE), nullptr);
  Lay({{0, "5D 7S"}, {1, "8H"}, {2, "8C"}, {TE_WASTE, "2C KD"}});
  // Column 0 keeps 5D underneath, so this move triggers no refill. With 7 as the base rank, the
  // red 8H fits on the black 7S but cannot start the next foundation, and the black 8C is refused
  // for its colour.
  DragTopTo(0, TE_FIRST_FOUNDATION);
  auto* terrace = dynamic_cast<Terrace*>(solGame);
  EXPECT_EQ(terrace->GetBaseRank(), 7);
  EXPECT_FALSE(Pile(TE_FIRST_FOUNDATION + 1)->CanAccept(Pile(1)->GetTopCard()));
  EXPECT_TRUE(Pile(TE_FIRST_FOUNDATION)->CanAccept(Pile(1)->GetTopCard()));
  EXPECT_FALSE(Pile(TE_FIRST_FOUNDATION)->CanAccept(Pile(2)->GetTopCard()));
  // Undoing it leaves the rank as it was.
  solGame->Undo();
  EXPECT_EQ(Pile(TE_FIRST_FOUNDATION)->Size(), 0);
  // The base rank is still 7 although the foundation is empty again, so an empty foundation does
  // not mean that the rank is unset.
  EXPECT_EQ(terrace->GetBaseRank(), 7);
}

// Tables where nothing plays once the stock is gone.
const Layout kFortyStuck = {{0, "9H"}, {1, "9D"}, {2, "9S"},          {3, "9C"},
                            {4, "7H"}, {5, "7D"}, {6, "7S"},          {7, "7C"},
                            {8, "5H"}, {9, "5D"}, {FORTY_WASTE, "3C"}};
// The columns hold red cards of ranks 3, 5, 9 and jack. No two differ by one rank or in colour, so
// none builds on another, and the foundation's AH waits for a black two.
const Layout kRedBlackStuck = {{0, "9H"}, {1, "9D"}, {2, "5H"},
                               {3, "5D"}, {4, "JH"}, {5, "JD"},
                               {6, "3H"}, {7, "3D"}, {RB_FIRST_FOUNDATION, "AH"}};
// All eight reserves are taken, so the waste's 9C has nowhere to wait. The KS foundation wants an
// ace of spades, which is not on the table.
const Layout kSultanStuck = {{0, "5H"},       {1, "5D"}, {2, "5S"},
                             {3, "5C"},       {4, "7H"}, {5, "7D"},
                             {6, "7S"},       {7, "7C"}, {SU_FIRST_FOUNDATION, "KS"},
                             {SU_WASTE, "9C"}};

// A table with some piles laid out otherwise ("" empties one).
Layout But(const Layout& base, const Layout& changes) {
  // Piles named in the changes are dropped from the base and then added in their new form; a pile
  // the base lacks is simply added. An empty text fails the second[0] test and is left out, so {9,
  // ""} turns a filled column 9 into an empty one.
  Layout layout;
  for (const auto& pile : base) {
    bool changed = false;
    for (const auto& change : changes) changed = changed || change.first == pile.first;
    if (!changed) layout.push_back(pile);
  }
  for (const auto& change : changes)
    if (change.second[0]) layout.push_back(change);
  return layout;
}

// Every column from 0 holds one spade or club but one, laid out as given.
Layout EveryColumnBut(int32_t column, int32_t columns, std::pair<int32_t, const char*> pile) {
  // The list has 20 cards, so columns may be 20 at the most. It holds no aces and no red cards, so
  // it cannot clash with the hearts that the callers lay in the remaining column.
  static const char* const kCards[] = {"2S", "3S", "4S", "5S", "6S", "7S", "8S", "9S", "10S", "JS",
                                       "QS", "KS", "2C", "3C", "4C", "5C", "6C", "7C", "8C",  "9C"};
  Layout layout = {pile};
  // The number of the given pile has to equal column: that place is skipped here, and nothing else
  // fills it.
  for (int32_t c = 0; c < columns; ++c)
    if (c != column) layout.emplace_back(c, kCards[c]);
  return layout;
}

TEST_F(TwoDeckTest, AnEmptiedColumnIsRefilledAtOnceAndTheRefillUndoesWithTheMove) {
  struct Case {
    int32_t type;
    Layout layout;
    int32_t from;
    int32_t to;
  };
  // In colorado and mount olympus the other columns are filled, so the emptied one is the single
  // column that needs a card. Mount olympus also gets an AH on its foundation, because foundations
  // there go up by twos and take the 3H next.
  const Case cases[] = {
      {SOL_ACESKINGS, {{0, "AH"}, {1, "5D"}}, 0, AK_FIRST_ACE_FOUNDATION},
      {SOL_COLORADO, EveryColumnBut(3, CO_COLUMNS, {3, "AH"}), 3, CO_FIRST_FOUNDATION},
      {SOL_MTOLYMPUS, But(EveryColumnBut(3, MO_COLUMNS, {3, "3H"}), {{MO_FIRST_FOUNDATION, "AH"}}),
       3, MO_FIRST_FOUNDATION},
      {SOL_TERRACE, {{0, "AH"}, {1, "5D"}, {TE_WASTE, "9C 8S"}}, 0, TE_FIRST_FOUNDATION},
  };
  for (const Case& c : cases) {
    ASSERT_NE(Open(c.type), nullptr) << c.type;
    Lay(c.layout);
    // Sizes and stock count are recorded before the drag so that one Undo() can be checked against
    // the whole table and not just the two piles involved.
    const auto before = Sizes();
    const int32_t inStock = solGame->stock->GetCount();
    SolCard* moved = Pile(c.from)->GetTopCard();
    DragTopTo(c.from, c.to);
    EXPECT_EQ(Pile(c.to)->Size(), before[size_t(c.to)] + 1) << c.type;
    // The column held one card and still holds one after the move, which means that a new card has
    // replaced the one that went home.
    EXPECT_EQ(Pile(c.from)->Size(), 1) << c.type;
    solGame->Undo();
    EXPECT_EQ(Sizes(), before) << c.type;
    EXPECT_EQ(solGame->stock->GetCount(), inStock) << c.type;
    // Comparing pointers makes sure that the very card came back, not its twin from the other
    // deck.
    EXPECT_EQ(Pile(c.from)->GetTopCard(), moved) << c.type;
    solShell->SwitchRoom(-1);
  }
}

TEST_F(TwoDeckTest, TheWasteGoesBackIntoTheStockAsOftenAsTheGameAllowsAndUndoGivesAResetBack) {
  struct Case {
    int32_t type;
    int32_t waste;
    int32_t resets;
  };
  const Case cases[] = {{SOL_REDBLACK, RB_WASTE, RB_RESETS}, {SOL_SULTAN, SU_WASTE, SU_RESETS}};
  for (const Case& c : cases) {
    ASSERT_NE(Open(c.type), nullptr) << c.type;
    auto* game = dynamic_cast<SolVariantGame*>(solGame);
    int32_t resets = 0;
    std::string wasteTop;
    int32_t inWaste = 0;
    // The loop normally ends when the button is no longer shown. Its bound of 4 keeps a game that
    // offers resets without end from running on, and the count then fails against c.resets.
    for (; resets < 4; ++resets) {
      DealOutStock();
      if (!ResetShown()) break;
      // These two keep the values of the latest reset, because the undo check further down
      // compares the restored waste with them.
      wasteTop = Text(Pile(c.waste)->GetTopCard());
      inWaste = Pile(c.waste)->Size();
      game->GetResetButton()->Click();
      Settle();
      EXPECT_EQ(solGame->stock->GetCount(), inWaste) << c.type;
      EXPECT_EQ(Pile(c.waste)->Size(), 0) << c.type;
    }
    EXPECT_EQ(resets, c.resets) << c.type;
    EXPECT_EQ(solGame->redealCount, c.resets) << c.type;
    // Undoing the turns after the last reset and then the reset puts the waste back as it lay and
    // offers the reset again.
    for (int32_t undo = 0; undo < 120 && solGame->redealCount == c.resets; ++undo) solGame->Undo();
    // The undo loop stops at the step that lowers redealCount, which is the reset itself. At that
    // moment the stock is empty again and its cards are back on the waste.
    EXPECT_EQ(solGame->redealCount, c.resets - 1) << c.type;
    EXPECT_EQ(Pile(c.waste)->Size(), inWaste) << c.type;
    EXPECT_EQ(Text(Pile(c.waste)->GetTopCard()), wasteTop) << c.type;
    EXPECT_EQ(solGame->stock->GetCount(), 0) << c.type;
    EXPECT_TRUE(ResetShown()) << c.type;
    solShell->SwitchRoom(-1);
  }
}

// With the stock and the waste used up a turn of the stock has nothing to turn back: a table with
// no other move ends the game though turns are left, and one card on the waste keeps it going.
TEST_F(TwoDeckTest, AStuckTableWithAnEmptyWasteEndsTheGameThoughTurnsAreLeft) {
  const struct {
    int32_t type, waste;
  } cases[] = {{SOL_REDBLACK, RB_WASTE}, {SOL_SULTAN, SU_WASTE}, {SOL_ALHAMBRA, AL_WASTE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    ASSERT_NE(Open(c.type), nullptr);
    // Emptying the stock takes two steps that belong together: its count goes to 0 and the deck's
    // top index to -1. Cards that were not laid out would otherwise still be there to turn.
    const auto layStuck = [&](const char* waste) {
      Lay({{0, "5H"}, {c.waste, waste}});
      solGame->stock->SetCount(0);
      solGame->deck->SetTopIndex(-1);
    };
    layStuck("9C");
    EXPECT_TRUE(solGame->HasMovesLeft());
    layStuck("");
    // No reset has been used at this point, so the end that follows cannot come from a spent
    // allowance.
    ASSERT_EQ(solGame->redealCount, 0);
    // No card was moved, so the step that normally follows a move is called by hand to bring up
    // the end of the game.
    solGame->AfterMove();
    Settle();
    EXPECT_TRUE(solGame->gameOver);
    EXPECT_TRUE(solGame->endDisplay->IsVisible());
    solShell->SwitchRoom(-1);
  }
}

TEST_F(TwoDeckTest, AlhambrasStockTurnsOnlyOntoAnEmptyFlipPileAndItsResetsUndo) {
  ASSERT_NE(Open(SOL_ALHAMBRA), nullptr);
  auto* game = dynamic_cast<Alhambra*>(solGame);
  const int32_t inStock = solGame->stock->GetCount();
  // The second click must do nothing, because the card from the first still lies on the flip pile.
  // Two clicks therefore cost the stock one card.
  ClickStock();
  ClickStock();
  EXPECT_EQ(Pile(AL_FLIP)->Size(), 1);
  EXPECT_EQ(solGame->stock->GetCount(), inStock - 1);
  // Every stock card through the flip pile onto the waste, twice over.
  const auto turnAll = [&] {
    // On the first call the flip pile is already occupied, so the first click turns nothing and
    // the drag clears that card away. From then on each round turns one card and moves it, and the
    // loop ends with both stock and flip pile empty.
    for (int32_t turn = 0; turn < 120 && solGame->stock->GetCount() > 0; ++turn) {
      ClickStock();
      DragTopTo(AL_FLIP, AL_WASTE);
    }
  };
  std::vector<std::string> order;
  turnAll();
  for (int32_t k = 0; k < Pile(AL_WASTE)->Size(); ++k)
    order.push_back(Text(Pile(AL_WASTE)->GetCard(k)));
  const int32_t turned = Pile(AL_WASTE)->Size();
  ASSERT_TRUE(ResetShown());
  game->GetResetButton()->Click();
  Settle();
  EXPECT_EQ(solGame->stock->GetCount(), turned);
  EXPECT_EQ(Pile(AL_WASTE)->Size(), 0);
  // The stock deals its cards again in the order they first came.
  ClickStock();
  EXPECT_EQ(Text(Pile(AL_FLIP)->GetTopCard()), order.front());
  // This takes back the turn of the stock made after the reset. The reset is a separate step and
  // needs the second Undo().
  solGame->Undo();
  // Taking the reset back lays the waste out as it was and offers the reset again.
  solGame->Undo();
  EXPECT_EQ(solGame->redealCount, 0);
  EXPECT_EQ(solGame->stock->GetCount(), 0);
  std::vector<std::string> again;
  for (int32_t k = 0; k < Pile(AL_WASTE)->Size(); ++k)
    again.push_back(Text(Pile(AL_WASTE)->GetCard(k)));
  // Comparing the complete list shows that the waste came back in its old order, which a count
  // alone would miss.
  EXPECT_EQ(again, order);
  EXPECT_EQ(Pile(AL_FLIP)->Size(), 0);
  EXPECT_TRUE(ResetShown());
  // Two resets, then the button stays away.
  for (int32_t reset = 0; reset < AL_RESETS; ++reset) {
    // The reset undone above counts as unused, so the full allowance is available here. Playing
    // the stock through after each reset puts the waste back for the next one.
    ASSERT_TRUE(ResetShown()) << reset;
    game->GetResetButton()->Click();
    Settle();
    turnAll();
  }
  EXPECT_EQ(solGame->redealCount, AL_RESETS);
  EXPECT_FALSE(ResetShown());
}

TEST_F(TwoDeckTest, MovesLeftAndTheWin) {
  struct Case {
    const char* what;
    int32_t type;
    Layout layout;
    int32_t resetsMade;
    bool movesLeft;
  };
  // Most cases change one pile of a stuck table, so the answer hangs on that pile. Red and black
  // with KC on the waste has no card to play and is saved by its unused reset; with one reset made
  // the stuck table has no moves. In forty thieves 4D fits on the 5D of column 5, and emptying
  // column 9 gives the waste's 3C a place.
  const Case cases[] = {
      {"forty thieves: nothing plays", SOL_FORTYTHIEVES, kFortyStuck, 0, false},
      {"a waste card on a column one higher in suit", SOL_FORTYTHIEVES,
       But(kFortyStuck, {{FORTY_WASTE, "4D"}}), 0, true},
      {"a waste card on an empty column", SOL_FORTYTHIEVES, But(kFortyStuck, {{9, ""}}), 0, true},
      {"red and black with its reset left and a waste to turn", SOL_REDBLACK,
       But(kRedBlackStuck, {{RB_WASTE, "KC"}}), 0, true},
      {"red and black: nothing plays", SOL_REDBLACK, kRedBlackStuck, 1, false},
      {"a column card goes home", SOL_REDBLACK, But(kRedBlackStuck, {{7, "2S"}}), 1, true},
      {"sultan: a reserve is free for the waste", SOL_SULTAN, But(kSultanStuck, {{3, ""}}), 2,
       true},
      {"sultan: nothing plays", SOL_SULTAN, kSultanStuck, 2, false},
      {"the king's ace goes on", SOL_SULTAN, But(kSultanStuck, {{0, "AS"}}), 2, true},
      {"aces and kings: a foundation card onto the other side",
       SOL_ACESKINGS,
       {{AK_FIRST_ACE_FOUNDATION, "AH 2S 3D 4C 5H 6S 7D 8C 9H 10S JD QC"},
        {AK_FIRST_KING_FOUNDATION, "KD"}},
       0,
       true},
      {"aces and kings: nothing plays", SOL_ACESKINGS, {{0, "5H"}, {1, "9D"}}, 0, false},
      {"terrace: an unstarted foundation takes any card", SOL_TERRACE, {{0, "5H"}}, 0, true},
      {"colorado: nothing goes home", SOL_COLORADO, {{0, "5H"}, {CO_FLIP, "9D"}}, 0, false},
      {"colorado: a second ace has no side left",
       SOL_COLORADO,
       {{0, "AH"}, {CO_FIRST_FOUNDATION, "AH 2H"}, {CO_FIRST_FOUNDATION + 4, "KH QH"}},
       0,
       false},
  };
  for (const Case& c : cases) {
    ASSERT_NE(Open(c.type), nullptr) << c.what;
    Lay(c.layout);
    // Every card not laid out has left the stock for good.
    solGame->stock->SetCount(0);
    // The number of resets used is written straight into the counter, which avoids playing the
    // stock through to reach it.
    solGame->redealCount = c.resetsMade;
    EXPECT_EQ(solGame->HasMovesLeft(), c.movesLeft) << c.what;
    solShell->SwitchRoom(-1);
  }
  // Red and black is expected to count as won although these runs keep to one suit and do not
  // alternate colours as its building does.
  const std::pair<int32_t, Layout> wins[] = {
      {SOL_FORTYTHIEVES, AllHome(FORTY_FIRST_FOUNDATION)},
      {SOL_REDBLACK, AllHome(RB_FIRST_FOUNDATION)},
  };
  for (const auto& [type, layout] : wins) {
    ASSERT_NE(Open(type), nullptr);
    Lay(layout);
    EXPECT_TRUE(solGame->IsWon()) << type;
    solShell->SwitchRoom(-1);
  }
}

// Builds the saving support on top of TwoDeckTest, so Open(), Pile(), Lay() and the stock helpers
// work the same way here.
class TwoDeckSaveTest : public soltest::SolSavingTest<TwoDeckTest> {
 protected:
  // Lists the card codes pile by pile from the bottom up, so comparing two tables checks the order
  // within a pile as well as its size.
  static std::vector<std::vector<int32_t>> Table() {
    std::vector<std::vector<int32_t>> table;
    for (int32_t p = 0; p < solGame->GetHandCount(); ++p) {
      std::vector<int32_t> cards;
      for (int32_t k = 0; k < Pile(p)->Size(); ++k)
        cards.push_back(Pile(p)->GetCard(k)->GetPackedCode());
      table.push_back(cards);
    }
    return table;
  }
};

TEST_F(TwoDeckSaveTest, ATableComesBackAsSavedAndDamagedCopiesAreRefused) {
  struct Case {
    int32_t type;
    int32_t saveBytes;
    int32_t waste;
    int32_t wasteOffset;
    int32_t counterOffset;
    int32_t counterBad;
  };
  // The waste entry names a pile that must hold cards when the save is made, and the offset says
  // where its bytes begin. Mount olympus uses column 0 at offset 0 for this. A counter offset of
  // -1 or a bad value of 0 leaves out the counter damage.
  const Case cases[] = {
      {SOL_FORTYTHIEVES, FORTY_SAVE_BYTES, FORTY_WASTE, 150, -1, 0},
      {SOL_REDBLACK, RB_SAVE_BYTES, RB_WASTE, 800, 1140, 0},
      {SOL_SULTAN, SU_SAVE_BYTES, SU_WASTE, 8, 364, 3},
      {SOL_ACESKINGS, AK_SAVE_BYTES, AK_WASTE, 4, -1, 0},
      {SOL_TERRACE, TE_SAVE_BYTES, TE_WASTE, 135, 508, 14},
      {SOL_COLORADO, CO_SAVE_BYTES, CO_FLIP, 200, -1, 0},
      {SOL_BATSFORD, BF_SAVE_BYTES, BF_WASTE, 220, -1, 0},
      {SOL_MTOLYMPUS, MO_SAVE_BYTES, 0, 0, -1, 0},
      {SOL_ALHAMBRA, AL_SAVE_BYTES, AL_FLIP, 32, 388, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ASSERT_NE(Open(c.type), nullptr);
    for (int32_t click = 0; click < 5; ++click) ClickStock();
    // The pile must not be empty, or the slot at the offset would name no card and copying it
    // would not make a duplicate.
    ASSERT_EQ(Pile(c.waste)->Size() > 0, true) << c.type;
    const auto table = Table();
    const int32_t inStock = solGame->stock->GetCount();
    const int32_t score = solGame->score;
    const std::vector<uint8_t> saved = SaveRoom();
    ASSERT_EQ(saved.size(), size_t(c.saveBytes)) << c.type;
    roomSol->RestoreState(saved.data());
    Settle();
    EXPECT_EQ(Table(), table) << c.type;
    EXPECT_EQ(solGame->stock->GetCount(), inStock) << c.type;
    EXPECT_EQ(solGame->score, score) << c.type;
    // The restored game starts counting moves from zero, although the stock was turned before the
    // save.
    EXPECT_EQ(solGame->deck->moveCounter, 0) << c.type;
    const int32_t wasteAt = c.wasteOffset;
    const int32_t counterAt = c.counterOffset;
    const int32_t bad = c.counterBad;
    std::vector<BlockDamage> damages = {
        {"a slot naming card 104", nullptr},
        {"a card in two slots", nullptr},
        {"cut short", [](auto& s) { s.pop_back(); }},
    };
    // The damages name their offsets through statics, the table's functions being plain.
    static int32_t sWasteAt, sCounterAt, sBad;
    // The values are assigned on every round because a static's initializer runs once and would
    // keep the first game's offsets. The functions read them when they are called, so they must
    // stay unchanged until ExpectDamagedCopiesRefused() returns.
    sWasteAt = wasteAt;
    sCounterAt = counterAt;
    sBad = bad;
    // Two decks use the codes 0 to 103, so 104 is the first value that names no card.
    damages[0].damage = [](auto& s) { s[size_t(sWasteAt)] = 104; };
    damages[1].damage = [](auto& s) { s[size_t(sWasteAt) + 1] = s[size_t(sWasteAt)]; };
    if (counterAt >= 0 && bad != 0)
      damages.push_back(
          {"a counter out of range", [](auto& s) { s[size_t(sCounterAt)] = uint8_t(sBad); }});
    ExpectDamagedCopiesRefused(damages);
    solShell->SwitchRoom(-1);
    // Each game's copies come from its own saved file.
    RemoveFiles();
    // Saving right after the removal gives the next case a player file to start from.
    ASSERT_TRUE(solShell->player.Save());
  }
}

TEST_F(TwoDeckSaveTest, AMountOlympusColumnLongerThanItsOldSlotsKeepsEveryCard) {
  ASSERT_NE(Open(SOL_MTOLYMPUS), nullptr);
  Lay({{0, "KS JS 9S 7S 5S 3S KH JH 9H 7H 5H 3H KD JD 9D 7D 5D 3D KC JC 9C 7C 5C 3C QS"},
       {1, "QH 10H"},
       {MO_FIRST_FOUNDATION, "AS"},
       {MO_FIRST_TWO_FOUNDATION, "2S"}});
  // Four suits with six cards each and the extra QS make 25. The count is asserted first so that
  // the round trip is known to carry the long column.
  ASSERT_EQ(Pile(0)->Size(), 25);
  const auto table = Table();
  const std::vector<uint8_t> saved = SaveRoom();
  roomSol->RestoreState(saved.data());
  Settle();
  EXPECT_EQ(Table(), table);
}

TEST_F(TwoDeckSaveTest, ColoradosPackedColumnsAreReadToTheirLastSeparatorAndHostileOnesRefused) {
  ASSERT_NE(Open(SOL_COLORADO), nullptr);
  // Column 2 holds three cards, so the packed area is not one card a column.
  Lay({{0, "9H"}, {1, "2S"}, {2, "5D 6C 7H"}, {CO_FLIP, "QS"}, {CO_FIRST_FOUNDATION, "AD"}});
  const auto table = Table();
  const std::vector<uint8_t> saved = SaveRoom();
  // 9H | 2S | 5D 6C 7H | and 17 empty columns, then padding.
  EXPECT_EQ(saved[1], SOL_EMPTY_SLOT);
  // The bytes begin 9H, separator, 2S, separator, 5D, 6C, 7H, separator, so the separators stand
  // at 1, 3 and 7.
  EXPECT_EQ(saved[3], SOL_EMPTY_SLOT);
  EXPECT_EQ(saved[7], SOL_EMPTY_SLOT);
  // Separators and padding share one value, so everything in the packed area except the five
  // column cards must equal it.
  EXPECT_EQ(std::count(saved.begin(), saved.begin() + CO_PACKED_BYTES, SOL_EMPTY_SLOT),
            CO_PACKED_BYTES - 5);
  roomSol->RestoreState(saved.data());
  Settle();
  EXPECT_EQ(Table(), table);
  // Without separators every card lands in the first column: a table the game can play.
  std::vector<uint8_t> joined = saved;
  // Closes the gaps by moving the cards down to places 1 to 4. The steps go upwards because each
  // one reads from a higher place that has not been overwritten yet.
  joined[1] = joined[2];
  joined[2] = joined[4];
  joined[3] = joined[5];
  joined[4] = joined[6];
  std::fill(joined.begin() + 5, joined.begin() + CO_PACKED_BYTES, SOL_EMPTY_SLOT);
  // The check runs before RestoreState(), so a refusal would stop the test here and not show up
  // later as a wrong table.
  ASSERT_TRUE(Colorado::AcceptsSavedState(joined.data(), joined.size()));
  roomSol->RestoreState(joined.data());
  Settle();
  // With no separator between them the five cards read as one column, and column 2, which held
  // three, is now empty.
  EXPECT_EQ(Pile(0)->Size(), 5);
  EXPECT_EQ(Pile(2)->Size(), 0);
  // Places 0 and 2 hold cards in both the spaced and the joined form, so the second and third
  // damages hit a card either way.
  ExpectDamagedCopiesRefused({
      {"all empty", [](auto& s) { std::fill(s.begin(), s.begin() + CO_PACKED_BYTES, 0xFF); }},
      {"a card past both decks", [](auto& s) { s[0] = 104; }},
      {"a card used twice", [](auto& s) { s[2] = s[0]; }},
  });
}

}  // namespace
