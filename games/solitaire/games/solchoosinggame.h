// The frame of the games whose cards are chosen by clicks instead of dragged: a press only marks
// the card, its release chooses it under the highlight frame, and a pair or a king goes to the
// foundation in one move that one undo takes back whole.
#pragma once

#include <cstdint>

#include "games/solitaire/games/solvariantgame.h"

class SolChoosingGame : public SolVariantGame {
 public:
  explicit SolChoosingGame(int32_t gameType) : SolVariantGame(gameType) {}

  // Makes the highlight frame once; nothing is chosen.
  void CreateExtras() override;
  void ClearSelection() override;
  void PickUp(SolCard* card, int32_t x, int32_t y) override;
  // Nothing moves by a right click.
  void AutoMove(SolCard* card, int32_t x, int32_t y) override;
  // The second card of a pair goes back with the first; a card that went alone goes back alone.
  void OnUndoCard(SolCard* card) override;

  SolCard* GetSelectedCard() const { return selectedCards[0]; }

 protected:
  void Select(SolCard* card);
  // Takes the cards (a pair, or a king and null) off their piles onto the foundation, as one move.
  void TakeToFoundation(SolCard* first, SolCard* second, SolHand* foundation);
  static bool IsKing(SolCard* card);
  // Whether the card went to the foundation without a partner: a king, in the games that take
  // kings alone.
  virtual bool GoesAlone(SolCard* card) { return IsKing(card); }
};
