/*
 * Plays sixteen three-card fans against four foundations that the deal itself opens with the aces.
 * BeginDeal arranges the deck, then GetFirstDealHand, GetNextDealHand and IsDealComplete steer the
 * cards to the foundations and on to the fans. ReDeal repeats only the fan part with the cards not
 * yet home, and closes the way back for undo. These steps share redealCount: it limits the
 * redeals, decides whether the button shows, keeps a game open while a redeal remains, and is the
 * one counter saved with the table.
 */
#include "games/solitaire/games/labellelucie.h"

#include <vector>

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solroom.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/sollabellelucie.h"
#include "shell/shell.h"

namespace {

using namespace SolRowNames;

// clang-format off
// The foundations take no card by the rules: the game starts them with their aces itself.
constexpr SolPileRow kLaBelleRows[] = {
    {0, 7, TABLEAU, {49, 127, 205, 284, 362, 440, 519, 597}, 5, DOWN, true, 7, BUILD_DOWN_IN_SUIT,
     EMPTY_NOTHING, TAKE_ANYWHERE, MOVE_TOP_CARD, false, 0, 3, NONE},
    {8, 15, TABLEAU, {49, 127, 205, 284, 362, 440, 519, 597}, 263, DOWN, true, 7,
     BUILD_DOWN_IN_SUIT, EMPTY_NOTHING, TAKE_ANYWHERE, MOVE_TOP_CARD, false, 0, 3, NONE},
    {16, 19, FOUNDATION, 698, SOL_RIGHT_FOUNDATION_YS, DOWN, false, 13, BUILD_UP_IN_SUIT, EMPTY_NOTHING,
     TAKE_NEVER, MOVE_TOP_CARD, false, 0, 0, BO},
};
constexpr SolPileTable kLaBelle = {kLaBelleRows, 20};
// clang-format on

}  // namespace

const SolPileClass kLaBellePiles = {&MakeSolPile<LaBelleHand>, 20, &kLaBelle};

LaBelleHand::LaBelleHand() : SolTableHand(kLaBelle) {}

namespace {

constexpr int32_t kReDealX = 277;
constexpr int32_t kReDealY = 505;

}  // namespace

LaBelleLucie::LaBelleLucie() : SolVariantGame(SOL_LABELLELUCIE) {}

bool LaBelleLucie::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  return AcceptsVariantBlock(GetLaBelleLayout(), GetLaBelleLimits(), state, size);
}

void LaBelleLucie::ReadOptions() {
  onlyTwoRedeals = GetOption(LUCIE_OPTION_ONLY_TWO_REDEALS);
}

void LaBelleLucie::CreateHands() {
  SolVariantGame::CreateHands();
  redealCount = 0;
  PlaceReDealButton(kReDealX, kReDealY);
}

bool LaBelleLucie::NothingToUndo() {
  // A redeal starts the game as a move does, though it leaves nothing to take back.
  return Solitaire_Game::NothingToUndo() && redealCount <= 0;
}

bool LaBelleLucie::CanRedealAgain() const {
  return redealCount < GetLaBelleRedealsAllowed(onlyTwoRedeals);
}

void LaBelleLucie::BeginDeal() {
  // The aces go last in the list, so that the deal, taking from the end, puts them on the
  // foundations first: spades, clubs, diamonds, hearts.
  std::vector<SolCard*> aces(4, nullptr);
  for (int32_t i = 0; i < deck->Size(); ++i) {
    SolCard* card = deck->GetCard(i);
    if (card->GetRank() == SOL_RANK_ACE && card->GetSuit() >= 0 && card->GetSuit() < 4)
      aces[size_t(card->GetSuit())] = card;
  }
  for (int32_t suit = 3; suit >= 0; --suit) {
    if (!aces[size_t(suit)]) continue;
    deck->Remove(aces[size_t(suit)]);
    deck->Add(aces[size_t(suit)]);
  }
  // The four aces count as played from the start, before the deal has laid them down.
  score = LUCIE_FOUNDATIONS;
}

int32_t LaBelleLucie::GetFirstDealHand() {
  return LUCIE_FIRST_FOUNDATION;
}

int32_t LaBelleLucie::GetNextDealHand(int32_t hand) {
  // The order is 16 to 19 once, then 0 to 15 three times: 4 + 3 x 16 = 52 cards. The last fan
  // wraps to 0 and not to 16, so no second card is dealt to a foundation.
  return hand == LUCIE_PILES - 1 || hand == LUCIE_FANS - 1 ? 0 : hand + 1;
}

bool LaBelleLucie::IsDealComplete(SolHand* hand) {
  // The last fan gets a card in each round, so only its size tells the third round from the first
  // two.
  return hand && hand == GetHand(LUCIE_FANS - 1) && hand->Size() == LUCIE_FAN_CARDS;
}

void LaBelleLucie::EndDeal() {
  StampTime(true);
}

void LaBelleLucie::SaveGame(uint8_t* buffer) {
  SaveVariantBlock(GetLaBelleLayout(), {redealCount}, buffer);
}

void LaBelleLucie::RestoreGame(const uint8_t* buffer) {
  // The options come first, since CanRedealAgain below weighs the restored count against
  // onlyTwoRedeals.
  ReadOptions();
  SolVariantState state;
  if (!RestoreSavedTable(GetLaBelleLayout(), GetLaBelleLimits(), buffer, state)) return;
  redealCount = state.counters[0];
  ShowReDealButton(CanRedealAgain());
  UpdateRedealText();
  ResumeRestoredGame();
}

bool LaBelleLucie::IsWon() {
  return AllCardsHome(LUCIE_FIRST_FOUNDATION, LUCIE_FOUNDATIONS);
}

void LaBelleLucie::ReDeal() {
  if (gameOver || !CanRedealAgain()) return;
  dealing = true;
  deck->Shuffle();
  deck->SetTopIndex(deck->GetLastIndex());
  // The foundations' cards go to the front of the list, where the deal does not reach them.
  std::vector<SolCard*> home;
  for (int32_t f = 0; f < LUCIE_FOUNDATIONS; ++f) {
    SolHand* foundation = GetHand(LUCIE_FIRST_FOUNDATION + f);
    for (int32_t k = 0; k < foundation->Size(); ++k) home.push_back(foundation->GetCard(k));
  }
  // Walking backwards while adding to the front leaves these cards at indexes 0 to onHome - 1 in
  // the order collected. It has to follow the shuffle, which would scatter them again.
  for (auto card = home.rbegin(); card != home.rend(); ++card) {
    deck->Remove(*card);
    deck->AddToFront(*card);
  }
  // All sixteen fans are emptied, including those the new deal may not reach. Without the reset of
  // nextX and nextY the new cards would be laid out from where the old fan ended.
  for (int32_t i = 0; i < LUCIE_FANS; ++i) {
    SolHand* fan = GetHand(i);
    fan->Clear();
    fan->nextX = fan->homeX;
    fan->nextY = fan->homeY;
  }
  const int32_t onHome = int32_t(home.size());
  const int32_t fans = GetLaBelleRedealFans(deck->Size() - onHome);
  // One card goes to each fan in turn. With 10 cards home the deal runs from index 51 down to 10,
  // which is 42 cards; with all 52 home the test 51 >= 52 fails at once and the remainder by fans
  // is never taken.
  for (int32_t k = 0; deck->GetTopIndex() >= onHome; k = (k + 1) % fans) {
    auto* card = static_cast<SolCard*>(deck->DealTopCard());
    SolHand* fan = GetHand(k);
    fan->AddCards(card);
    card->MoveTo(fan->nextX, fan->nextY);
    fan->AdvancePosition();
    card->ShowFace();
  }
  ++redealCount;
  if (!CanRedealAgain()) ShowReDealButton(false);
  dealing = false;
  // Nothing before a redeal can be taken back.
  deck->moveCounter = 0;
  EnableUndo(false);
  for (int32_t i = 0; i < deck->Size(); ++i) deck->GetCard(i)->ClearUndoHistory();
  UpdateHints();
}

bool LaBelleLucie::HasMovesLeft() {
  if (CanRedealAgain()) return true;
  for (int32_t i = 0; i < LUCIE_FANS; ++i) {
    SolCard* top = GetHand(i)->GetTopCard();
    if (FitsAFoundation(top, LUCIE_FIRST_FOUNDATION, LUCIE_FOUNDATIONS)) return true;
    for (int32_t j = 0; top && j < LUCIE_FANS; ++j) {
      SolHand* fan = GetHand(j);
      SolCard* other = fan->GetTopCard();
      // Only top cards are compared, as a fan gives up one card at a time. An empty fan has no top
      // and offers no move, and a full fan of 7 is passed over even if its top would fit.
      if (j != i && other && fan->Size() < fan->capacity && fan->FitsBuildRule(other, top))
        return true;
    }
  }
  return false;
}
