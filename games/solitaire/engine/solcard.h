// The solitaire card, which knows its pile, the run it carries and the moves it took part in, and
// the deck of a game type with its move counter. A card reaches the open game (solgame.h) for its
// presses, drags and drops, so the two sources include each other's headers; this header needs
// only a forward declaration of the pile.
#pragma once

#include <cstdint>

#include "games/cards/tavrincard.h"

class SolHand;
class gexEvent;

// How many moves a card remembers; older ones fall off and can no longer be undone.
constexpr int32_t SOL_UNDO_RECORDS = 500;
constexpr int32_t SOL_HIGHLIGHT_PICTURE = 3100014;

// One move of a card, in memory only: move number -1 is an empty record.
struct SolUndoRecord {
  int32_t moveNumber = -1;
  // The pile the card left, -1 for the stock.
  int32_t originPile = -1;
  // The card below it lay face down, so the pile turned it up when this card left.
  bool uncoveredFaceDown = false;
  bool wasFaceDown = false;
  bool carriedRun = false;
  // The spider games: this move finished a run that left the tableau (Slide: the card reached a
  // foundation).
  bool runRemoved = false;
};

// The card actor of every solitaire game. It takes the table's mouse events (press, drag, release,
// right click) and hands them to the current game.
class SolCard : public TavrinCard {
 public:
  SolCard() = default;
  ~SolCard() override;

  // Also makes the highlight.
  void Init() override;
  void HandleEvent(gexEvent* event) override;

  // Out of every pile, hidden, face down, with no motion, links or history.
  void Reset();
  // 1 for spades and clubs, 2 for diamonds and hearts.
  int32_t GetColor() const;
  void ShowHighlight();
  void HideHighlight();

  // Undo (solundo.cpp): a record of the move about to be made, and taking the newest one back.
  void PushUndoRecord();
  void PopUndoRecord();
  // Forgets the newest record without putting the card back (a game that takes its own moves
  // back itself).
  void DropUndoRecord();
  void RestoreCoverLinks();
  const SolUndoRecord& GetUndoRecord(int32_t index) const;
  void ClearUndoHistory();

  // Lifts the card with the cards above it, when its pile lets it; true also while a move is
  // already under way.
  bool StartDrag(int32_t x, int32_t y);
  // Sends the card and its run back where the drag began and drops the run.
  void ReturnFromDrag();

  // The pile holding the card, null in the deck or stock.
  SolHand* pile = nullptr;
  // The cards above it lifted with it, made on the first drag that needs it.
  gexList* carriedRun = nullptr;
  // Pyramid and the pair games: the cards lying over this one, and their saved copies.
  SolCard* cover[2] = {};
  SolCard* savedCover[2] = {};
  gexView* highlight = nullptr;
  // Where and at which priority the last drag began.
  int32_t savedX = 0;
  int32_t savedY = 0;
  int32_t savedPriority = 0;
  bool dragging = false;
  // Slide marks the cards it moved to a foundation.
  bool foundationFlag = false;
  // Flower: the place a card dealt to its bouquet keeps.
  int32_t homeX = 0;
  int32_t homeY = 0;
  int32_t homePriority = 0;

 private:
  void OnPress(gexEvent* event);
  void FollowPointer(gexEvent* event);
  void HideHintsFromHere();

  SolUndoRecord undo[SOL_UNDO_RECORDS];
};

// The cards of a game type, with the number of the next move (0 after a deal or a restore).
class Solitaire_Deck : public TavrinDeck {
 public:
  // Builds the current type's deck, aces counted high when asked.
  explicit Solitaire_Deck(bool aceHigh);
  ~Solitaire_Deck() override = default;

  SolCard* GetCard(int32_t index) const { return static_cast<SolCard*>(At(index)); }
  int32_t GetLastIndex() const { return Size() - 1; }

  int32_t moveCounter = 0;
  int32_t reserved = 0;
};
