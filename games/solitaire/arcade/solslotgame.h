// What the two click-to-clear arcade games, TakeTwo and ElevenUp, share: a picture of slotted
// cards (pile 0) and a flip pile (pile 1) fed one card a click from the stock, cover links set when
// the deal ends, three timed rounds with a continue threshold after the second, and the saved block
// of both.
#pragma once

#include <cstdint>
#include <vector>

#include "games/solitaire/arcade/solslothand.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/model/arcade/solslotsave.h"
#include "gexlib/gexview.h"

class gexActor;
class gexProp;
class gexView;

// Sounds of the two games.
constexpr int32_t SOL_SOUND_ELEVEN = 7005;
constexpr int32_t SOL_SOUND_PICTURE_CLEARED = 7006;
constexpr int32_t SOL_SOUND_PAIR = 7012;
constexpr int32_t SOL_SOUND_SEQUENCE = 7013;
// The total after round 2 that lets a game go on to round 3.
constexpr int32_t SOL_SLOT_GAME_THRESHOLD = 80000;
// A game whose total exceeds this is won.
constexpr int32_t SOL_SLOT_GAME_WIN_ABOVE = 119999;

// A two-digit counter of the table: the tens digit shows only from 10 on.
class SolCounterDigits {
 public:
  ~SolCounterDigits();
  // Made once at the ones digit's place; the tens digit stands 14 pixels left of it.
  void Create(int32_t onesX, int32_t y);
  void Show(int32_t value);

 private:
  gexProp* tens = nullptr;
  gexProp* ones = nullptr;
};

// The face of a refill card flying from the flip pile to the slot it already holds; the card itself
// waits hidden in its slot and shows when the flight lands.
class SolRefillFlight : public gexActor {
 public:
  void Doit() override;
  // Shows the waiting card at once and ends the flight.
  void Land();

  SolCard* landing = nullptr;
};

class SolSlotGame : public Solitaire_Game {
 public:
  // Every press reaches an arcade table as a single click, so double clicks are off while it lives.
  SolSlotGame();
  ~SolSlotGame() override;

  void ReadOptions() override;
  void CreateHands() override;
  void CreateExtras() override;
  SolHand* GetStockTargetHand() override { return piles[SOL_FLIP_PILE]; }
  bool IsDealComplete(SolHand* hand) override;
  int32_t GetNextDealHand(int32_t hand) override;
  void EndDeal() override;
  // Play is by click: the card is held, nothing is lifted, and the release plays it.
  void PickUp(SolCard* card, int32_t x, int32_t y) override;
  SolHand* GetHand(int32_t index) override;
  int32_t GetSaveSize() override { return GetSlotGameSaveBytes(GetType()); }
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  void EndArcadeRound(bool endNow) override;
  // The picture was played empty.
  bool IsArcadeDealCleared() const override { return pictureCleared; }

  SolSlotHand* GetPicture() const { return piles[SOL_PICTURE_PILE]; }
  SolSlotHand* GetFlipPile() const { return piles[SOL_FLIP_PILE]; }
  bool IsPictureEmpty() const;
  // A card of the flip pile, or of the picture with no cover link left.
  bool IsFree(const SolCard* card) const;
  // The flip pile's top card when it is not `card`, else null.
  SolCard* GetOtherFlipCard(const SolCard* card) const;
  // The hints, then the shades: every picture card still covered, even by a corner, is shaded.
  void UpdateHints() override;
  // Lays the shade over every covered picture card and takes it off the others.
  void ShadeCoveredCards();
  bool IsShaded(const SolCard* card) const;
  // The refill card lies in its slot already; unless cards are laid down at once, only its face
  // flies there from the flip pile at (fromX, fromY).
  void FlyRefill(SolCard* card, int32_t fromX, int32_t fromY);
  const SolRefillFlight* GetRefillFlight() const { return refillFlight; }
  const std::vector<gexActor*>& GetFlights() const { return flights; }

 protected:
  virtual int32_t GetType() const = 0;
  virtual SolSlotHand* MakePile() = 0;
  virtual int32_t GetBackgroundPicture() const = 0;
  virtual int32_t GetStockCards() const = 0;
  // The game's own counters of a round, and its displays of them.
  virtual void ClearRoundCounters() = 0;
  virtual void CreateCounters() = 0;
  virtual void SaveCounters(SolSlotGameState& state) const = 0;
  virtual void RestoreCounters(const SolSlotGameState& state) = 0;

  // Starts the round's clock on its first playing click or stock draw.
  void StartClockOnce();
  // The cleared cards leave every cover link that names them and the table; unless the player lays
  // cards down at once, copies of their faces fly to the counter at counterX that counted them.
  void ClearCards(SolCard* const* cards, int32_t count, int32_t counterX);
  // An empty flip pile takes the next stock card at once.
  void RefillFlipPile();
  void ShowRunningScore();
  // The picture is cleared: its sound, and the round ends.
  void EndRoundOnEmptyPicture();

  // This round's score and time bonus were added to the total.
  bool roundEnded = false;
  bool pictureCleared = false;

 private:
  void LinkDealtCovers();
  void FlyAway(const SolCard* card, int32_t counterX);
  void StopFlights();
  int32_t CardIndex(const SolCard* card) const;
  SolCard* CardAt(int32_t index) const;

  SolSlotHand* piles[SOL_SLOT_GAME_PILES] = {};
  gexView* background = nullptr;
  // The face copies of cleared cards, made as a clear needs them and kept for the next.
  std::vector<gexActor*> flights;
  // The shades, by deck index, made as a covered card first needs one.
  std::vector<gexView*> shades;
  SolRefillFlight* refillFlight = nullptr;
};
