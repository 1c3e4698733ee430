// The frame every further solitaire game (types 0 to 44) is built on: its table of piles made on
// the first deal and emptied on later ones, and its saved block read and written through the one
// shared reader and writer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "games/solitaire/model/solvariantsave.h"
#include "games/solitaire/solgame.h"

class SolCard;
class SolHand;
struct SolPileClass;

class SolVariantGame : public Solitaire_Game {
 public:
  explicit SolVariantGame(int32_t gameType);
  // Deletes the piles.
  ~SolVariantGame() override;

  // Makes the type's piles of its pile class on the first call; later calls empty the same piles
  // and put them back on their base positions.
  void CreateHands() override;
  SolHand* GetHand(int32_t index) override;
  int32_t GetSaveSize() override;
  // A card laid aside lifts and moves nowhere; the others as the engine moves them.
  void PickUp(SolCard* card, int32_t x, int32_t y) override;
  void AutoMove(SolCard* card, int32_t x, int32_t y) override;

  int32_t GetType() const { return type; }

 protected:
  // The count foundations from the first one, built up by suit from the ace: all 52 cards are
  // home, and whether the card would go home on one of them now.
  bool AllCardsHome(int32_t firstFoundation, int32_t count);
  bool FitsAFoundation(SolCard* card, int32_t firstFoundation, int32_t count);
  // One rank apart, a king and an ace counting as neighbours.
  static bool AreRankNeighbours(SolCard* a, SolCard* b);
  // Lays the deck's card of that rank and suit face up at (x, y) outside every pile, in play (so
  // the stock skips it) and out of reach of the player, until the next deal.
  void LayAside(int32_t rank, int32_t suit, int32_t x, int32_t y);
  // Fills the block: the own part from the piles and the counters, then the common block.
  void SaveVariantBlock(const SolVariantLayout& layout, const std::vector<int32_t>& counters,
                        uint8_t* block);
  // The own part of a block the room has accepted, read again as the piles will take it.
  bool ReadVariantBlock(const SolVariantLayout& layout, const SolVariantLimits& limits,
                        const uint8_t* block, SolVariantState& state);
  // Rebuilds the table of a restore (the base restore, the common block) and lays every saved card
  // on its pile and slot, the next positions after them; the counters are the game's.
  void RestoreVariantTable(const uint8_t* block, const SolVariantState& state);
  // Both steps of a restore: a block that passes is laid on the table (true, with its counters in
  // `state`); one that does not leaves the table to a new deal (false).
  bool RestoreVariantBlock(const SolVariantLayout& layout, const SolVariantLimits& limits,
                           const uint8_t* block, SolVariantState& state);

 private:
  int32_t type;
  const SolPileClass* pileClass;
  SolHand* piles[SOL_MAX_PILES] = {};
  std::vector<SolCard*> laidAside;
};

// Whether a saved block from outside is one the game of this layout can restore, for games whose
// limits do not depend on the options.
template <const SolVariantLayout& (*Layout)(), SolVariantLimits (*Limits)()>
bool AcceptsVariantBlock(const uint8_t* state, std::size_t size) {
  SolVariantState read;
  return ::ReadVariantBlock(Layout(), Limits(), state, size, read) == SolBlockFault::kNone;
}

// The further games built so far join the room's factory.
void RegisterSolitaireVariants();

// What the frame answers for a type of the variants' table: its piles, its saved block's bytes,
// and whether its game is built yet (a type that is not opens an empty table).
struct SolVariantStatus {
  int32_t handCount = 0;
  int32_t saveBytes = 0;
  bool built = false;
};
SolVariantStatus GetSolitaireVariantStatus(int32_t type);
