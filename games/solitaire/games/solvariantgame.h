// The frame every further solitaire game (types 0 to 44) is built on: its table of piles made on
// the first deal and emptied on later ones, and its saved block read and written through the one
// shared reader and writer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/model/games/solvariantsave.h"

class ReDealButton;
class SolCard;
class SolHand;
class StockResetButton;
struct SolPileClass;

// The button that turns the waste back into the stock.
constexpr int32_t SOL_RESET_BUTTON_PICTURE = 1030;

class SolVariantGame : public Solitaire_Game {
 public:
  explicit SolVariantGame(int32_t gameType);
  // Deletes the piles and the reset button.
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
  // A card laid aside lifts and moves nowhere; the others as the engine moves them.
  void PickUp(SolCard* card, int32_t x, int32_t y) override;
  void AutoMove(SolCard* card, int32_t x, int32_t y) override;

  int32_t GetType() const { return type; }
  StockResetButton* GetResetButton() const { return resetButton; }
  ReDealButton* GetReDealButton() const { return redealButton; }

 protected:
  // The count foundations from the first one hold the whole deck; and, built up by suit from the
  // ace, whether the card would go home on one of them now.
  bool AllCardsHome(int32_t firstFoundation, int32_t count);
  bool FitsAFoundation(SolCard* card, int32_t firstFoundation, int32_t count);
  // Whether the card would go on one of the count foundations from the first by those piles' own
  // rules: their base rank when empty, their suit and the king-ace wrap.
  bool FitsAFoundationPile(SolCard* card, int32_t firstFoundation, int32_t count);
  // The games whose first foundation card sets the rank every foundation starts from: that rank
  // as the first of the count foundations with one gives it (0 when none has), and every
  // foundation made to start from a rank.
  int32_t GetFoundationBaseRank(int32_t firstFoundation, int32_t count);
  void SetFoundationBaseRank(int32_t rank, int32_t firstFoundation, int32_t count);
  // Lays the next count cards of the deck top face down on the reserve, its top card face up.
  void DealReserve(SolHand* reserve, int32_t count);
  // Whether the move an undo takes back next turned the waste (the pile given) back into the stock.
  bool UndoTurnsWasteBack(int32_t waste);
  // The first of the columns 0 to columns - 1 that takes the card, never the one it lies in; -1
  // when none does.
  int32_t FindOtherColumnFor(SolCard* card, int32_t columns);
  // Of the columns 0 to columns - 1, whose face-up cards move with every card above them: whether a
  // face-up card of one, with room for its cards, goes on another by that column's build rule, or
  // on an empty one by its empty rule when it does not lie at its own column's bottom.
  bool HasColumnRunMove(int32_t columns);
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
  // A seed for a winnable-deal search, from the program's generator, so that deals differ run to
  // run while the search's own shuffles repeat for a seed.
  static uint64_t NewSearchSeed();
  // Rebuilds the table of a restore (the base restore, the common block) and lays every saved card
  // on its pile and slot, the next positions after them; the counters are the game's.
  void RestoreVariantTable(const uint8_t* block, const SolVariantState& state);
  // The two steps of every restore around the game's own follow-ups: the block read and its table
  // laid out (a block that cannot be read deals anew instead, and answers false), then the clock
  // running again and the room script looking at the restored table.
  bool RestoreSavedTable(const SolVariantLayout& layout, const SolVariantLimits& limits,
                         const uint8_t* block, SolVariantState& state);
  void ResumeRestoredGame();

  // The deck's cards of a rank and a suit, in the order the shuffled list holds them.
  std::vector<SolCard*> FindDeckCards(int32_t rank, int32_t suit);
  // Takes the cards out of the deck's list and appends them in this order, so that the last of
  // them is dealt first.
  void AppendToDeck(const std::vector<SolCard*>& cards);
  // The games that refill an emptied column at once take the refill back with the move that
  // emptied the column: the card about to go back is the only one of a column (and came from the
  // pile `from`, when one is given).
  void ChainUndoOfRefill(SolCard* card, int32_t from = -1);

  // The games whose waste goes back into the stock a limited number of times count the resets in
  // the redeal count. The reset button lies left of and below the stock; it is made on the first
  // deal and hidden on every deal.
  void PrepareResetButton();
  // Shows the button when the stock is empty, `allowed` says a reset is left and the waste holds
  // cards.
  void OfferStockReset(bool allowed);
  // A reset the player makes (not one an undo puts back) counts, and the button goes.
  void CountStockReset();
  // The base undo; when it takes a reset back (the stock held cards and now holds none), the
  // reset no longer counts and the button is offered again.
  void UndoCountingResets();
  StockResetButton* resetButton = nullptr;
  std::vector<SolCard*> laidAside;
  // Between the rebuilt table and its saved cards: what a game must set from its read block before
  // the piles take them.
  virtual void BeforeRestoredCards() {}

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

// Whether a saved block from outside is one the game of this layout can restore, for games whose
// limits do not depend on the options.
template <const SolVariantLayout& (*Layout)(), SolVariantLimits (*Limits)()>
bool AcceptsVariantBlock(const uint8_t* state, std::size_t size) {
  return AcceptsVariantBlock(Layout(), Limits(), state, size);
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
