// The frame every further solitaire game (types 0 to 44) is built on: its table of piles made on
// the first deal and emptied on later ones, and its saved block read and written through the one
// shared reader and writer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "games/solitaire/model/solvariantsave.h"
#include "games/solitaire/solgame.h"

class SolHand;

class SolVariantGame : public Solitaire_Game {
 public:
  explicit SolVariantGame(int32_t gameType);
  // Deletes the piles.
  ~SolVariantGame() override;

  // Makes each pile on the first call (the pile class's Setup gives its layout and rules); later
  // calls empty the same piles and put them back on their base positions.
  void CreateHands() override;
  SolHand* GetHand(int32_t index) override;
  int32_t GetSaveSize() override;

  int32_t GetType() const { return type; }

 protected:
  // One new pile of the game's pile class.
  virtual SolHand* MakePile() = 0;

  // Fills the block: the own part from the piles and the counters, then the common block.
  void SaveVariantBlock(const SolVariantLayout& layout, const std::vector<int32_t>& counters,
                        uint8_t* block);
  // The own part of a block the room has accepted, read again as the piles will take it.
  bool ReadVariantBlock(const SolVariantLayout& layout, const SolVariantLimits& limits,
                        const uint8_t* block, SolVariantState& state);
  // Rebuilds the table of a restore (the base restore, the common block) and lays every saved card
  // on its pile and slot, the next positions after them; the counters are the game's.
  void RestoreVariantTable(const uint8_t* block, const SolVariantState& state);

 private:
  int32_t type;
  std::vector<SolHand*> piles;
};

