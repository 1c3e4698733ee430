/*
 * Runs the Klondike game types on one table of seven columns, four foundations and a waste.
 * ReadOptions reduces the option bits to one gameType, which then sets the draw count, the limit
 * on stock resets and whether the money amount is shown. Each move passes through AfterMove, which
 * refreshes the amount and may offer to play the remaining cards home. A separate group of tests
 * looks for moves that gain something, so that shifting cards back and forth does not count as a
 * game still open.
 */
#include "games/solitaire/games/klondike.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solroom.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/solplayerdata.h"
#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/klondikesearch.h"
#include "games/solitaire/model/games/solklondike.h"
#include "gexlib/gexplane.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/messagebox.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

using namespace SolRowNames;

// clang-format off
// The columns and the waste lie 11 px left of x 150 to 639 and 395, so that the last column ends
// left of the player's portrait in the top right corner.
constexpr SolPileRow kKlondikeRows[] = {
    {0, 6, TABLEAU, {139, 221, 302, 384, 465, 547, 628}, 10, DOWN, true, Value::PlusPile(13),
     BUILD_DOWN_OTHER_COLOR, EMPTY_KING, TAKE_ANYWHERE, MOVE_RUNS, false, Value::PlusPile(0), 1, O},
    {7, 10, FOUNDATION, 33, {18, 143, 268, 393}, NO_FAN, false, 13, BUILD_UP_IN_SUIT, EMPTY_ACE,
     TAKE_NEVER, MOVE_TOP_CARD, false, 0, 0, BO},
    {11, 11, WASTE, 384, 457, NO_FAN, false, 24, BUILD_ANY, EMPTY_ANY, TAKE_ANYWHERE, MOVE_TOP_CARD,
     false, 0, 0, BO},
};
constexpr SolPileTable kKlondike = {kKlondikeRows, 18, 20, 2};
// clang-format on

}  // namespace

const SolPileClass kKlondikePiles = {&MakeSolPile<KlonHand>, 12, &kKlondike};

KlonHand::KlonHand() : SolTableHand(kKlondike) {}

// Cards covered by others in the waste are refused by every pile before the ordinary pile rules
// are asked.
bool KlonHand::CanAccept(SolCard* card) {
  return !IsBuriedIn(card, PILE_WASTE) && SolHand::CanAccept(card);
}

namespace {

constexpr int32_t kAmountX = 2;
constexpr int32_t kAmountY = 184;
constexpr int32_t kAmountFont = 31;
constexpr int32_t kAmountTextPriority = 2;
// A column seen from another never holds more than its six face-down cards and a run of
// thirteen; the search for a run to move stops before that.
constexpr int32_t kMostColumnCards = 25;

// False if either card is null. A red six fits a black seven, as 6 + 1 = 7 and the colours differ.
bool IsOneLowerOtherColor(SolCard* top, SolCard* card) {
  return top && card && card->GetRank() + 1 == top->GetRank() && SolHand::IsOtherColor(top, card);
}

}  // namespace

// Looks the amount's plate and text up by id before adding them, because the destructor hides them
// and leaves them on the plane. Without a main plane it returns early, which is why later code
// tests both pointers.
Klondike::Klondike() : SolVariantGame(SOL_KLONDIKE) {
  gexPlane* main = shell ? shell->pMainPlane : nullptr;
  if (!main) return;
  amountView = main->GetView(KLON_AMOUNT_VIEW_ID);
  if (!amountView)
    amountView =
        main->AddView(nullptr, KLON_AMOUNT_VIEW_ID, KLON_AMOUNT_PICTURE, kAmountX, kAmountY, 0);
  // Comes after the plate, whose size and position the text box takes over.
  amountText = main->GetText(KLON_AMOUNT_TEXT_ID);
  if (!amountText)
    amountText =
        main->AddText(nullptr, KLON_AMOUNT_TEXT_ID, "", kAmountFont, amountView->GetWidth(),
                      amountView->GetHeight(), amountView->GetX(), amountView->GetY() - 2,
                      kAmountTextPriority, TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE);
  // Both stay hidden until ReadOptions finds the money game.
  amountView->Hide();
  amountText->Hide();
}

Klondike::~Klondike() {
  if (amountView) amountView->Hide();
  if (amountText) amountText->Hide();
}

// Works without a game, so the bits come from the player block. They are needed because the limits
// a block is checked against depend on the game type.
bool Klondike::AcceptsSavedState(const uint8_t* playerBlock, const uint8_t* state,
                                 std::size_t size) {
  if (!playerBlock) return false;
  bool bits[KLON_GAME_TYPES];
  for (int32_t bit = 0; bit < KLON_GAME_TYPES; ++bit)
    bits[bit] = TestOptionBit(playerBlock, SOL_KLONDIKE, bit);
  SolVariantState read;
  return ::ReadVariantBlock(GetKlondikeLayout(), GetKlondikeLimits(::GetKlondikeGameType(bits)),
                            state, size, read) == SolBlockFault::kNone;
}

SolitaireSearchState* Klondike::CreateSearchState() {
  const uint64_t seed = NewSearchSeed();
  // The type is read when the lambda is called, so the game must still exist then.
  return new KlondikeSearchState(seed, [this] { return gameType; });
}

int32_t Klondike::GetSearchDifficulty() {
  // Flip one, with no redeal, is won least often.
  return gameType == KLON_FLIP_ONE ? 1 : 0;
}

void Klondike::ReadOptions() {
  bool bits[KLON_GAME_TYPES];
  for (int32_t bit = 0; bit < KLON_GAME_TYPES; ++bit) bits[bit] = GetOption(bit);
  gameType = ::GetKlondikeGameType(bits);
  // One game type is played, whatever else the file holds.
  flipThree = gameType == KLON_FLIP_THREE;
  flipOne = gameType == KLON_FLIP_ONE;
  flipOneOne = gameType == KLON_FLIP_ONE_ONE_PASS;
  moneyKlondike = gameType == KLON_MONEY;
  winningHand = GetOption(KLON_OPTION_WINNING_HAND);
  // Clears the count on every read of the options, so RestoreGame sets the saved count after
  // calling this.
  redealCount = 0;
  drawCount = GetKlondikeDrawCount(gameType);
  stockSize = KLON_STOCK_SIZE;
  if (amountView && amountText) {
    amountView->SetVisible(moneyKlondike);
    amountText->SetVisible(moneyKlondike);
  }
  // A plate shown by a change of options tells the amount at once.
  ShowAmount();
}

void Klondike::CreateHands() {
  SolVariantGame::CreateHands();
  PrepareResetButton();
}

SolHand* Klondike::GetStockTargetHand() {
  return Pile(KLON_WASTE);
}

void Klondike::BeginDeal() {
  dealRound = 0;
}

// Deals the staircase: columns 0 to 6, then 1 to 6, then 2 to 6 and so on, which is 7 + 6 + 5 + 4
// + 3 + 2 + 1 = 28 cards. It advances dealRound at the end of a round, so it must be called once
// for each card dealt.
int32_t Klondike::GetNextDealHand(int32_t hand) {
  if (hand < KLON_COLUMNS - 1) return hand + 1;
  // Each round of the staircase starts one column further right.
  if (++dealRound >= KLON_COLUMNS) dealRound = 0;
  return dealRound;
}

// The last column takes a card in every round and is the last to fill: six face down and one face
// up.
bool Klondike::IsDealComplete(SolHand* hand) {
  return hand && hand == Pile(KLON_COLUMNS - 1) &&
         hand->Size() == hand->faceDownQuota + hand->faceUpQuota;
}

void Klondike::EndDeal() {
  if (stock) stock->Refresh();
  StampTime(true);
  redealCount = 0;
  dealRound = 0;
}

// Also called by RestoreGame to set the offer for the restored count. CanTurnStockOver asks the
// same rule, so the offer and the permission agree.
void Klondike::OnStockEmpty() {
  OfferStockReset(CanResetKlondikeStock(gameType, redealCount));
}

bool Klondike::CanTurnStockOver() {
  return CanResetKlondikeStock(gameType, redealCount);
}

void Klondike::OnStockReset() {
  CountStockReset();
}

// The claim comes last, so the amount on the table is up to date when the question appears.
void Klondike::AfterMove() {
  Solitaire_Game::AfterMove();
  ShowAmount();
  OfferClaim();
}

void Klondike::OfferClaim() {
  if (claimOffered || !CanClaim()) return;
  // Set before the question is asked, so a refusal is not followed by the same question after the
  // next move.
  claimOffered = true;
  if (ShellMessageBox(GetShellString("SID_SOLITAIRE_CLAIM").c_str(),
                      GetShellString("SID_SOLITAIRE_SOLITAIRE").c_str(), kMbYesNo) != kIdYes)
    return;
  PlayAllToFoundations();
  ShowAmount();
  // Calls the base method, not this class's own, so finishing the table does not lead back into
  // the claim.
  Solitaire_Game::AfterMove();
}

// The sign is carried by the choice of format and the number is passed without it: -47 uses the
// negative format with 47.
void Klondike::ShowAmount() {
  if (!moneyKlondike || !amountText) return;
  const int32_t amount = GetKlondikeAmount(score);
  const int32_t shown = amount < 0 ? -amount : amount;
  const char* key =
      amount < 0 ? "SID_SOLITAIRE_AMOUNT_NEGATIVE_FORMAT" : "SID_SOLITAIRE_AMOUNT_FORMAT";
  amountText->SetText(FillNumbers(GetShellString(key), &shown, 1).c_str());
}

void Klondike::Undo() {
  UndoCountingResets();
  ShowAmount();
}

void Klondike::SaveGame(uint8_t* buffer) {
  SaveVariantBlock(GetKlondikeLayout(), {redealCount}, buffer);
}

// The order matters: ReadOptions supplies the gameType for the limits and clears redealCount, and
// the saved count has to be back before OnStockEmpty decides on the offer.
void Klondike::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  SolVariantState state;
  if (!RestoreSavedTable(GetKlondikeLayout(), GetKlondikeLimits(gameType), buffer, state)) return;
  redealCount = state.counters[0];
  OnStockEmpty();
  UpdateRedealText();
  ResumeRestoredGame();
}

// The old setting and the untouched state are noted before the base call. An untouched table suits
// every game type, so a new type just changes the draw count and the redeal display; a changed
// winning-hand option needs other cards and deals again.
void Klondike::OptionsChanged() {
  const bool hadWinningHand = winningHand;
  const bool untouchedGame = NothingToUndo();
  Solitaire_Game::OptionsChanged();
  if (!untouchedGame) return;
  if (winningHand == hadWinningHand) {
    if (stock) stock->SetDrawCount(drawCount);
    UpdateRedealText();
    ShowRedealMark();
  } else {
    StartNewDeal();
  }
}

bool Klondike::IsWon() {
  return AllCardsHome(KLON_FIRST_FOUNDATION, KLON_FOUNDATIONS);
}

bool Klondike::FitsFoundation(SolCard* card) {
  return FitsAFoundation(card, KLON_FIRST_FOUNDATION, KLON_FOUNDATIONS);
}

// Judges what lifting the cards from index upwards would gain. From index 0 it empties a column,
// which is no gain for a king, as it would just need another empty one. Higher up it must uncover
// a face-down card or one that fits a foundation. Moving a red six from one black seven to another
// is thus no use unless the seven left behind can go up.
bool Klondike::IsUsefulMove(SolCard* card, int32_t from, int32_t index) {
  if (!card) return false;
  if (index == 0) return card->GetRank() != SOL_RANK_KING;
  SolCard* below = Pile(from)->GetCard(index - 1);
  return below && (!below->IsFaceUp() || FitsFoundation(below));
}

bool Klondike::HasMovesLeft() {
  if (stock && stock->GetCount() > 0 && StockHasPlayableCard()) return true;
  SolHand* waste = Pile(KLON_WASTE);
  // Turning over a waste of one card would bring the same card back, so two are required.
  if (waste->Size() >= 2 && CanResetKlondikeStock(gameType, redealCount)) return true;
  if (SolCard* top = waste->GetTopCard()) {
    if (FitsFoundation(top)) return true;
    for (int32_t i = 0; i < KLON_COLUMNS; ++i) {
      SolCard* columnTop = Pile(i)->GetTopCard();
      // A column with cards takes the waste card by rank and colour; an empty one takes just a
      // king.
      if (columnTop ? IsOneLowerOtherColor(columnTop, top) : top->GetRank() == SOL_RANK_KING)
        return true;
    }
  }
  for (int32_t i = 0; i < KLON_COLUMNS; ++i)
    if (FitsFoundation(Pile(i)->GetTopCard())) return true;
  return HasTableauMove();
}

// Column i plays two parts. If column j is empty, i is the source and its kings are tried for the
// empty place; otherwise i is the target and j is searched for a card that fits its top.
bool Klondike::HasTableauMove() {
  for (int32_t i = 0; i < KLON_COLUMNS; ++i) {
    SolHand* column = Pile(i);
    SolCard* top = column->GetTopCard();
    if (!top) continue;
    const int32_t size = column->Size();
    for (int32_t j = 0; j < KLON_COLUMNS; ++j) {
      SolHand* other = Pile(j);
      if (other->Size() == 0) {
        // A king, or a run under one, that would open something up by moving to the empty column.
        if (top->GetRank() == SOL_RANK_KING && IsUsefulMove(top, i, size - 1)) return true;
        // k counts down from the top card: in a column of five, k = 1 looks at index 3. A king at
        // index 0 is turned down by IsUsefulMove.
        for (int32_t k = 1; k < size; ++k) {
          SolCard* card = column->GetCard(size - 1 - k);
          if (card->IsFaceUp() && card->GetRank() == SOL_RANK_KING && column->CanLiftRun(card) &&
              IsUsefulMove(card, i, size - 1 - k))
            return true;
        }
        continue;
      }
      if (j == i) continue;
      const int32_t otherSize = other->Size();
      for (int32_t k = 0; k < otherSize && size + k < kMostColumnCards; ++k) {
        SolCard* card = other->GetCard(otherSize - 1 - k);
        // Face-down cards lie below the face-up ones, so nothing further down can be lifted
        // either.
        if (!card->IsFaceUp()) break;
        // The top card can be moved by itself; a deeper one must head a run that lifts as a whole.
        if (IsOneLowerOtherColor(top, card) && (k == 0 || other->CanLiftRun(card)) &&
            IsUsefulMove(card, j, otherSize - 1 - k))
          return true;
      }
    }
  }
  return false;
}

// Cards left in the stock are enough for every type except KLON_FLIP_THREE, which needs a playable
// card among them. Failing both, the answer rests on stockResetSinceMove.
bool Klondike::CanStockProgress() {
  const bool stockHoldsCards = stock && stock->GetCount() > 0;
  return (gameType != KLON_FLIP_THREE && stockHoldsCards) || StockHasPlayableCard() ||
         !stockResetSinceMove;
}

// True when the stock and waste are empty and no card is face down. The columns then hold
// descending runs, so the lowest card left always lies on top of a column and PlayAllToFoundations
// can finish the game.
bool Klondike::CanClaim() {
  if (gameOver || (stock && stock->GetCount() > 0) || Pile(KLON_WASTE)->Size() > 0) return false;
  bool cardsLeft = false;
  for (int32_t i = 0; i < KLON_COLUMNS; ++i) {
    // The bottom card is enough to test, because a column's face-down cards lie beneath its
    // face-up ones.
    SolCard* bottom = Pile(i)->GetCard(0);
    if (bottom && !bottom->IsFaceUp()) return false;
    // An empty table leaves nothing to claim, so at least one column must hold a card.
    cardsLeft = cardsLeft || bottom;
  }
  return cardsLeft;
}

// Passes over the columns, playing at most one card from each, until a whole pass moves nothing.
// Repeating is needed because a card may wait for one that a later column frees.
void Klondike::PlayAllToFoundations() {
  for (bool moved = true; moved;) {
    moved = false;
    for (int32_t i = 0; i < KLON_COLUMNS; ++i) {
      SolHand* column = Pile(i);
      SolCard* card = column->GetTopCard();
      if (!card) continue;
      for (int32_t f = 0; f < KLON_FOUNDATIONS; ++f) {
        SolHand* foundation = Pile(KLON_FIRST_FOUNDATION + f);
        SolCard* top = foundation->GetTopCard();
        // An empty foundation takes an ace; any other takes the next rank of its suit, such as the
        // five of hearts on the four.
        if (top ? !(SolHand::IsSameSuit(top, card) && top->GetRank() + 1 == card->GetRank())
                : card->GetRank() != SOL_RANK_ACE)
          continue;
        foundation->AddCards(card);
        column->RemoveCards(card);
        moved = true;
        // Stops at the first foundation that takes the card; otherwise an ace would be added to
        // each empty one.
        break;
      }
    }
  }
}

// Builds the finished table directly from the deck, whatever pile each card was in, and then
// reports it to the room as the end of a move.
void Klondike::FinishForDeveloper() {
  if (gameOver || dealing) return;
  for (int32_t p = 0; p < KLON_PILES; ++p) Pile(p)->Clear();
  dealing = true;
  // Going up by rank puts the cards on each foundation in the order ace to king.
  for (int32_t rank = SOL_RANK_ACE; rank <= SOL_RANK_KING; ++rank) {
    for (int32_t i = 0; i < deck->Size(); ++i) {
      SolCard* card = deck->GetCard(i);
      if (card->GetRank() != rank) continue;
      // The suit number picks the foundation, so suits 0 to 3 go to piles 7 to 10.
      SolHand* home = Pile(KLON_FIRST_FOUNDATION + card->GetSuit());
      // The piles were cleared above, so the card's old link is dropped before it joins its new
      // one.
      card->pile = nullptr;
      card->SetInPlay(true);
      card->ClearUndoHistory();
      home->AddCards(card);
      card->MoveTo(home->nextX, home->nextY);
      home->ComputeMessyPosition();
      card->ShowFace();
    }
  }
  dealing = false;
  for (int32_t p = 0; p < KLON_PILES; ++p) Pile(p)->Relayout(-1);
  // No move was played to earn the score, so it is set here to one point for each of the 52 cards.
  score = 52;
  // With the top index at -1 and the stock count at 0, no card is left to deal or turn.
  deck->SetTopIndex(-1);
  deck->moveCounter = 0;
  if (stock) {
    stock->SetCount(0);
    stock->Refresh();
  }
  if (resetButton) resetButton->Hide();
  SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}
