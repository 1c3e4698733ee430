/*
 * Plays Eagle on the shared variant-game and table-pile code, adding the reserve that refills
 * wings, a single turn of the waste, and a claim that plays the game off. The rank of the first
 * foundation card, known when the deal ends, becomes the base for all four foundations.
 * stockTurned decides whether the waste may still be turned over, and Undo, SaveGame and
 * RestoreGame keep it, the redeal count and the reset button in step. After a move, OfferClaim
 * asks CanClaim and, if the player agrees, runs AutoFinish.
 */
#include "games/solitaire/games/eagle.h"

#include <array>
#include <vector>

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solroom.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/eaglesearch.h"
#include "games/solitaire/model/games/soleagle.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/random.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

using namespace SolRowNames;

// clang-format off
constexpr SolPileRow kEagleRows[] = {
    {0, 7, TABLEAU, {74, 156, 237, 318, 403, 484, 566, 648},
     {131, 140, 151, 163, 163, 151, 140, 131}, DOWN, true, 3, BUILD_DOWN_IN_SUIT, EMPTY_ANY,
     TAKE_ANYWHERE, MOVE_WHOLE_RUNS, true, 0, 1, O},
    {8, 8, FLIP, 166, 384, DOWN, false, 52, BUILD_ANY, EMPTY_ANY, TAKE_ANYWHERE, MOVE_TOP_CARD,
     true, 0, 0, BO},
    {9, 9, RESERVE, 290, 384, DOWN, false, 17, BUILD_NOTHING, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, false, 14, 0, B},
    {10, 13, FOUNDATION, {237, 320, 403, 486}, 25, DOWN, false, 13, BUILD_UP_IN_SUIT, EMPTY_RANK,
     TAKE_NEVER, MOVE_TOP_CARD, true, 0, 1, BO},
};
constexpr SolPileTable kEagle = {kEagleRows, 17, 20, 2};
// clang-format on

}  // namespace

const SolPileClass kEaglePiles = {&MakeSolPile<EagleHand>, 14, &kEagle};

EagleHand::EagleHand() : SolTableHand(kEagle) {}

bool EagleHand::CanAccept(SolCard* card) {
  return ReserveGameAccepts(this, card);
}

void EagleHand::RemoveCards(SolCard* card) {
  SolHand::RemoveCards(card);
  RefillFromReserve(this, RESERVE);
}

namespace {

// The reset button lies left of and below the stock.
constexpr int32_t kResetButtonDx = -20;
constexpr int32_t kResetButtonDy = 40;

EagleCard CardOf(const SolCard* card) {
  return card ? EagleCard{card->GetRank(), card->GetSuit()} : EagleCard{};
}

}  // namespace

Eagle::Eagle() : SolVariantGame(SOL_EAGLE) {}

Eagle::~Eagle() {
  delete resetButton;
}

bool Eagle::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  SolVariantState read;
  return ::ReadVariantBlock(GetEagleLayout(), GetEagleLimits(), state, size, read) ==
         SolBlockFault::kNone;
}

// Two draws make one seed: the first is shifted above the low 31 bits and the second fills them,
// so draws 1 and 5 give 2147483653.
SolitaireSearchState* Eagle::CreateSearchState() {
  // The search's own shuffles start from the program's generator, so deals differ run to run.
  const uint64_t seed = uint64_t(RandomInt(0x7FFFFFFF)) << 31 | uint64_t(RandomInt(0x7FFFFFFF));
  // The search reads the option through this object whenever it asks, so the state must not be
  // used after the game is deleted.
  return new EagleSearchState(seed, [this] { return seventeen; });
}

void Eagle::ReadOptions() {
  seventeen = GetOption(EAGLE_OPTION_SEVENTEEN);
  winningHand = GetOption(EAGLE_OPTION_WINNING_HAND);
  drawCount = 1;
  stockSize = GetEagleStockSize(seventeen);
}

void Eagle::CreateHands() {
  SolVariantGame::CreateHands();
  stockTurned = false;
  if (!resetButton) {
    resetButton = new StockResetButton();
    resetButton->SetView(EAGLE_RESET_BUTTON_PICTURE);
    const int32_t x = stock ? stock->GetPositionX() : 0;
    const int32_t y = stock ? stock->GetPositionY() : 0;
    resetButton->InitAt(x + kResetButtonDx, y + kResetButtonDy, 1, -1);
  }
  resetButton->Hide();
}

SolHand* Eagle::GetStockTargetHand() {
  return Pile(EAGLE_WASTE);
}

int32_t Eagle::GetNextDealHand(int32_t hand) {
  // Wing 7 is followed by pile 10, passing over the waste and the trunk; the card laid there ends
  // the deal, and EndDeal fills the trunk.
  return hand == EAGLE_WINGS - 1 ? EAGLE_FIRST_FOUNDATION : hand + 1;
}

bool Eagle::IsDealComplete(SolHand* hand) {
  return hand && hand->kind == PILE_FOUNDATION;
}

void Eagle::EndDeal() {
  DealReserve(Pile(EAGLE_TRUNK), GetEagleTrunkSize(seventeen));
  score = 1;
  if (stock) stock->Refresh();
  // If a 7 was dealt here, all four foundations start at 7 and run through king and ace to 6.
  if (SolCard* first = Pile(EAGLE_FIRST_FOUNDATION)->GetTopCard())
    SetFoundationBaseRank(first->GetRank(), EAGLE_FIRST_FOUNDATION, EAGLE_FOUNDATIONS);
  StampTime(true);
  redealCount = 0;
}

int32_t Eagle::GetBaseRank() {
  return GetFoundationBaseRank(EAGLE_FIRST_FOUNDATION, EAGLE_FOUNDATIONS);
}

void Eagle::OnStockEmpty() {
  if (resetButton && !stockTurned && Pile(EAGLE_WASTE)->Size() > 0) resetButton->Show();
}

bool Eagle::CanTurnStockOver() {
  return !stockTurned;
}

void Eagle::OnStockReset() {
  // The end of a game hides the button the same way; only a turn that refilled the stock counts.
  if (!undoing && stock && stock->GetCount() > 0) {
    stockTurned = true;
    redealCount = 1;
  }
  if (resetButton) resetButton->Hide();
}

void Eagle::Undo() {
  const bool turnedWithCards = stockTurned && stock && stock->GetCount() > 0;
  Solitaire_Game::Undo();
  // Taking back a draw adds to the stock, so a stock that goes from some cards to none can only
  // mean that the turn itself was undone: five waste cards turned over make a stock of five, and
  // undoing that leaves zero.
  if (turnedWithCards && stock && stock->GetCount() == 0) {
    // The turn of the waste was taken back.
    stockTurned = false;
    redealCount = 0;
    // stockTurned must be cleared by now, as OnStockEmpty shows the button only while the turn is
    // unused.
    OnStockEmpty();
  }
}

void Eagle::OnUndoCard(SolCard* card) {
  ChainUndoOfRefill(card, EAGLE_TRUNK);
}

void Eagle::AfterMove() {
  Solitaire_Game::AfterMove();
  OfferClaim();
}

void Eagle::OfferClaim() {
  if (claimOffered || !CanClaim()) return;
  // Set before the question, so the box appears once whether the player says yes or no.
  claimOffered = true;
  if (ShellMessageBox(GetShellString("SID_SOLITAIRE_CLAIM").c_str(),
                      GetShellString("SID_SOLITAIRE_SOLITAIRE").c_str(), kMbYesNo) != kIdYes)
    return;
  AutoFinish();
  // AutoFinish has changed the table since the first after-move step; the base version is called
  // so that the claim is not offered again from here.
  Solitaire_Game::AfterMove();
}

bool Eagle::CanClaim() {
  if (gameOver || (stock && stock->GetCount() > 0) || Pile(EAGLE_WASTE)->Size() > 0 ||
      Pile(EAGLE_TRUNK)->Size() > 0)
    return false;
  std::vector<std::vector<EagleCard>> wings(EAGLE_WINGS);
  bool cardsLeft = false;
  for (int32_t i = 0; i < EAGLE_WINGS; ++i) {
    SolHand* wing = Pile(i);
    // A face-down card rules the claim out. Only the lowest card is looked at, which relies on any
    // hidden card lying there.
    if (SolCard* bottom = wing->GetCard(0); bottom && !bottom->IsFaceUp()) return false;
    for (int32_t k = 0; k < wing->Size(); ++k) wings[size_t(i)].push_back(CardOf(wing->GetCard(k)));
    cardsLeft = cardsLeft || wing->Size() > 0;
  }
  std::array<EagleCard, EAGLE_FOUNDATIONS> tops;
  for (int32_t f = 0; f < EAGLE_FOUNDATIONS; ++f)
    tops[size_t(f)] = CardOf(Pile(EAGLE_FIRST_FOUNDATION + f)->GetTopCard());
  return cardsLeft && CanPlayOffEagleWings(wings, tops, GetBaseRank());
}

bool Eagle::AutoFinish() {
  // One pass takes at most one card from each wing. With a foundation at the 7 of hearts, the 9 on
  // top of wing 0 and the 8 on wing 1, the first pass moves the 8, the second the 9, and a pass
  // without a move ends the loop.
  for (bool moved = true; moved;) {
    moved = false;
    for (int32_t i = 0; i < EAGLE_WINGS; ++i) {
      SolHand* wing = Pile(i);
      SolCard* card = wing->GetTopCard();
      if (!card) continue;
      for (int32_t f = 0; f < EAGLE_FOUNDATIONS; ++f) {
        SolHand* foundation = Pile(EAGLE_FIRST_FOUNDATION + f);
        SolCard* top = foundation->GetTopCard();
        if (top ? !foundation->FitsBuildRule(top, card) : !foundation->FitsEmptyRule(card))
          continue;
        foundation->AddCards(card);
        wing->RemoveCards(card);
        moved = true;
        break;
      }
    }
  }
  for (int32_t i = 0; i < EAGLE_WINGS; ++i)
    if (Pile(i)->Size() > 0) return false;
  return true;
}

void Eagle::SaveGame(uint8_t* buffer) {
  // RestoreGame reads these by position: counter 0 is the used turn, counter 1 the base rank.
  SaveVariantBlock(GetEagleLayout(), {stockTurned ? 1 : 0, GetBaseRank()}, buffer);
}

void Eagle::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  SolVariantState state;
  if (!ReadVariantBlock(GetEagleLayout(), GetEagleLimits(), buffer, state)) {
    // Nothing of the block reached the table: a new deal takes its place.
    SendRoomScript(SOL_STATE_NEW_DEAL, 0);
    return;
  }
  RestoreVariantTable(buffer, state);
  stockTurned = state.counters[0] != 0;
  if (resetButton) {
    if (stockTurned || (stock && stock->GetCount() > 0) || Pile(EAGLE_WASTE)->Size() == 0) {
      resetButton->Hide();
    } else {
      resetButton->Enable();
      resetButton->Show();
    }
  }
  SetFoundationBaseRank(state.counters[1], EAGLE_FIRST_FOUNDATION, EAGLE_FOUNDATIONS);
  redealCount = stockTurned ? 1 : 0;
  StampTime(true);
  SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}

void Eagle::OptionsChanged() {
  // The old values and the untouched state are taken before the base call, so that a change can be
  // seen after it. Once a move has been made, the game in progress goes on.
  const bool hadSeventeen = seventeen, hadWinningHand = winningHand;
  const bool untouchedGame = NothingToUndo();
  Solitaire_Game::OptionsChanged();
  if (untouchedGame && (seventeen != hadSeventeen || winningHand != hadWinningHand)) StartNewDeal();
}

bool Eagle::IsWon() {
  return AllCardsHome(EAGLE_FIRST_FOUNDATION, EAGLE_FOUNDATIONS);
}

bool Eagle::FitsFoundation(SolCard* card) {
  return FitsAFoundationPile(card, EAGLE_FIRST_FOUNDATION, EAGLE_FOUNDATIONS);
}

bool Eagle::HasMovesLeft() {
  // The one turn is a move only while the waste has cards to turn back.
  if ((stock && stock->GetCount() > 0) || (!stockTurned && Pile(EAGLE_WASTE)->Size() > 0))
    return true;
  for (int32_t i = 0; i < EAGLE_WINGS; ++i)
    if (FitsFoundation(Pile(i)->GetTopCard())) return true;
  for (int32_t i = 0; i < EAGLE_WINGS; ++i) {
    SolHand* wing = Pile(i);
    SolCard* top = wing->GetTopCard();
    if (!top || wing->Size() > 2) continue;
    for (int32_t j = 0; j < EAGLE_WINGS; ++j) {
      if (j == i) continue;
      SolHand* other = Pile(j);
      if (other->Size() == 0) return true;
      if (wing->FitsBuildRule(top, other->GetTopCard())) return true;
      SolCard* beneath = other->GetCard(other->Size() - 2);
      // Two cards moved together fit only on a wing of one. A wing holding the 9 of hearts takes
      // an 8 and 7 of hearts as a run, though the 7 alone would not fit.
      if (wing->Size() == 1 && other->Size() >= 2 && wing->FitsBuildRule(top, beneath) &&
          other->CanLiftRun(beneath))
        return true;
    }
  }
  if (FitsFoundation(Pile(EAGLE_TRUNK)->GetTopCard())) return true;
  SolCard* wasteTop = Pile(EAGLE_WASTE)->GetTopCard();
  if (FitsFoundation(wasteTop)) return true;
  for (int32_t i = 0; wasteTop && i < EAGLE_WINGS; ++i) {
    SolHand* wing = Pile(i);
    SolCard* top = wing->GetTopCard();
    // An empty wing takes any waste card; an occupied one needs room and the next lower card of
    // its suit.
    if (!top || (wing->Size() <= 2 && wing->FitsBuildRule(top, wasteTop))) return true;
  }
  return false;
}
