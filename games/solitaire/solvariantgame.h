// The frame every further solitaire game (types 0 to 44) is built on: its table of piles made on
// the first deal and emptied on later ones, and its saved block read and written through the one
// shared reader and writer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "games/solitaire/model/solvariantsave.h"
#include "games/solitaire/solgame.h"

class ReDealButton;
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
  // The redeal button of the games that have one is shown: its roll-over tells the redeals left.
  bool IsReDealEnabled() override;
  // The new-game dialog hides the redeal button and gives it back as it was.
  void SuspendButtons() override;
  void ResumeButtons() override;

  int32_t GetType() const { return type; }
  ReDealButton* GetReDealButton() const { return redealButton; }

 protected:
  // The count foundations from the first one, built up by suit from the ace: all 52 cards are
  // home, and whether the card would go home on one of them now.
  bool AllCardsHome(int32_t firstFoundation, int32_t count);
  bool FitsAFoundation(SolCard* card, int32_t firstFoundation, int32_t count);
  // The first of the columns 0 to columns - 1 that takes the card, never the one it lies in; -1
  // when none does.
  int32_t FindOtherColumnFor(SolCard* card, int32_t columns);
  // Of the columns 0 to columns - 1, whose face-up cards move with every card above them: whether a
  // face-up card of one, with room for its cards, goes on another by that column's build rule, or
  // on an empty one by its empty rule when it does not lie at its own column's bottom.
  bool HasColumnRunMove(int32_t columns);
  // Fills the block: the own part from the piles and the counters, then the common block.
  void SaveVariantBlock(const SolVariantLayout& layout, const std::vector<int32_t>& counters,
                        uint8_t* block);
  // The own part of a block the room has accepted, read again as the piles will take it.
  bool ReadVariantBlock(const SolVariantLayout& layout, const SolVariantLimits& limits,
                        const uint8_t* block, SolVariantState& state);
  // Rebuilds the table of a restore (the base restore, the common block) and lays every saved card
  // on its pile and slot, the next positions after them; the counters are the game's.
  void RestoreVariantTable(const uint8_t* block, const SolVariantState& state);
  // Reads the block and rebuilds its table; a block refused instead starts a new deal, and the
  // answer is false.
  bool RestoreVariant(const SolVariantLayout& layout, const SolVariantLimits& limits,
                      const uint8_t* block, SolVariantState& state);
  // The end of a restore, after the game's own follow-ups: the clock runs again and the table
  // waits for the player.
  void FinishRestore();

  // The click-to-choose games' two selection slots: a card chosen in a slot shows its mark over it
  // (the marks made on the first call), and a slot let go hides it.
  void MarkSelection(int32_t slot, SolCard* card);
  void UnmarkSelection(int32_t slot);
  // Makes the redeal button on the first call, and puts it at (x, y) shown and enabled.
  void PlaceReDealButton(int32_t x, int32_t y);
  // Shows and enables, or hides and disables, the redeal button.
  void ShowReDealButton(bool shown);

 private:
  int32_t type;
  const SolPileClass* pileClass;
  SolHand* piles[SOL_MAX_PILES] = {};
  ReDealButton* redealButton = nullptr;
  // How the redeal button stood when the new-game dialog opened.
  bool redealWasShown = false;
  bool redealWasEnabled = false;
};

// Whether a block from outside passes the reader for the game's layout and limits.
bool VariantBlockPasses(const SolVariantLayout& layout, const SolVariantLimits& limits,
                        const uint8_t* block, std::size_t size);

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
