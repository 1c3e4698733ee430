// Euchre against North: five cards for the player and one turned up, trump made by ordering the
// up-card's suit or naming another, five tricks in which North answers with cards turned from the
// stock, and the first side past nine points wins.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/games/solvariantgame.h"
#include "games/solitaire/model/games/soleuchre.h"
#include "gexlib/gexscript.h"

class SolEuchreStandingsDialog;
class SolPassTakeOrAloneDialog;
class SolPickTrumpDialog;
class gexView;

// What Euchre's piles read of their game: the trump suit (-1 until trump is made) and whether the
// player leads the trick.
class EuchreSolTrump {
 public:
  virtual ~EuchreSolTrump() = default;

  int16_t trumpSuit = -1;
  bool playerLeads = false;
};

// EuchreSol: the player's five cards, the two flip piles of the game (the second one's top card
// was led) and the pile a card is played to.
class EuchreSolHand : public SolTableHand {
 public:
  static constexpr int32_t PLAYER_CARDS = 5;
  static constexpr int32_t LED = 6;
  static constexpr int32_t PLAYED = 7;

  EuchreSolHand();
  // A card may be played once trump is made, following the suit led when the player can.
  bool CanAccept(SolCard* card) override;
};

// The type's pile class: the maker of its piles, their count and their table.
extern const SolPileClass kEuchreSolPiles;

constexpr int32_t EUCHRE_TRUMP_LABEL_ID = 1000020;
constexpr int32_t EUCHRE_TRUMP_LABEL_PICTURE = 3100004;
// The dialogs EuchreSol shows and closes.
enum EuchreDialogKind : int32_t {
  EUCHRE_DIALOG_BID = 1,
  EUCHRE_DIALOG_PICK_TRUMP = 2,
  EUCHRE_DIALOG_STANDINGS = 3,
};

class EuchreSol : public SolVariantGame, public EuchreSolTrump {
 public:
  EuchreSol();
  ~EuchreSol() override;

  static bool AcceptsSavedState(const uint8_t* state, std::size_t size);

  void ReadOptions() override;
  bool IsDealComplete(SolHand* hand) override;
  // North's cards (the stock) lie on the table while the hand is dealt, before the bidding opens.
  void BeginDeal() override;
  void EndDeal() override;
  // The trick in play: North's turn after the player's lead or for its own, the finished trick.
  void AfterMove() override;
  void SaveGame(uint8_t* buffer) override;
  void RestoreGame(const uint8_t* buffer) override;
  bool IsWon() override;
  bool CanAutoMove(SolCard* card) override;
  void ShowEuchreDialog(int32_t kind) override;
  void CloseEuchreDialog(int32_t kind) override;
  int32_t GetOpponentScore() override { return northPoints; }

  // The bid's outcome: trump made, the player alone or not.
  void MakeTrump(int32_t suit, bool goesAlone);
  // North plays its next card: the ordered-up card first, then the stock's; false when it has
  // none left.
  bool PlayNorthCard();
  // North has answered the trick (or led it).
  bool IsNorthTurnOver();
  // Every card of the player's hand is played, or North has nothing left to play.
  bool IsHandOver();
  void ResolveTrick();
  // The trick's cards leave the table; then the hand goes on, or is scored.
  void FinishTrick();
  bool HasNorthWon() const { return northPoints > EUCHRE_GAME_POINTS; }

  int32_t tricksWon = 0;
  int32_t yourPoints = 0;
  int32_t northPoints = 0;
  bool alone = false;

  SolPassTakeOrAloneDialog* GetBidDialog() const { return bidDialog; }
  SolPickTrumpDialog* GetPickTrumpDialog() const { return pickTrumpDialog; }
  SolEuchreStandingsDialog* GetStandingsDialog() const { return standingsDialog; }
  gexView* GetTrumpIndicator() const { return trumpIndicator; }

 private:
  SolHand* Pile(int32_t index) { return GetHand(index); }
  bool ScriptRunning() const;
  void StartScript(bool northTurn);
  void ScoreHand();
  void CheckGameEnd();
  void ClearPile(int32_t pile);
  void ShowTrump();

  SolPassTakeOrAloneDialog* bidDialog = nullptr;
  SolPickTrumpDialog* pickTrumpDialog = nullptr;
  SolEuchreStandingsDialog* standingsDialog = nullptr;
  gexView* trumpIndicator = nullptr;
  gexView* trumpLabel = nullptr;
};

// North's turn (it waits a moment, then turns card after card until it has answered) or the
// finished trick's pause before its cards leave; a sub-script of the room's script.
class SolEuchreScript : public gexScript {
 public:
  explicit SolEuchreScript(bool northTurnScript) : northTurn(northTurnScript) {}
  void ChangeState() override;

 private:
  bool northTurn;
};
