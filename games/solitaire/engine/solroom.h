// The solitaire room: it makes the game of the current type, runs it through the room script,
// answers the shell about saving, restoring and the options page, and shows the table's help.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "games/solitaire/engine/solsearch.h"
#include "gexlib/gexscript.h"
#include "gexlib/gextext.h"
#include "shell/room.h"

class SettingsDialog;
class Solitaire_Game;

constexpr int32_t SOL_GAME_INDEX = 12;
constexpr int32_t SOL_ROOM_PICTURE = 3606000;
constexpr int32_t SOL_HELP_TEXT_ID = 1001002;
constexpr int32_t SOL_ARCADE_CARD_BACK = 3101020;
// The menu command of game type t is this + t.
constexpr int32_t SOL_CMD_FIRST_TYPE = 3101006;

// What the room needs to make the game of a type: its maker, the size of its saved state and,
// for a type whose own part of that state needs more than the common block's check, that check.
struct SolGameClass {
  Solitaire_Game* (*make)() = nullptr;
  int32_t saveSize = 0;
  bool (*acceptsState)(const uint8_t* state, std::size_t size) = nullptr;
  // The same for a type whose limits depend on the options of the player block saved with it.
  bool (*acceptsWithOptions)(const uint8_t* playerBlock, const uint8_t* state,
                             std::size_t size) = nullptr;
};
// Each game type's class joins the factory once; a type outside the types is reported. A type
// without a class opens an empty table.
void RegisterSolitaireGameClass(int32_t type, SolGameClass gameClass);
const SolGameClass* FindSolitaireGameClass(int32_t type);

class RoomSol;

// The room script: the deal, the idle table after every move, the end of a game.
class RoomSolScript : public gexScript {
 public:
  void ChangeState() override;
  bool IsSearching() const { return search != nullptr; }
  // Closes a search still open, its dialog and state with it.
  void EndSearch() { search.reset(); }

 private:
  // After the deck is ready: the high-score attract round or the deal.
  void AfterDeckReady(RoomSol* owner);
  void StepSearch(RoomSol* owner);

  std::unique_ptr<SolSearchTask> search;
};

// The roll-over help of the table's options page: it follows the pointer over the page's options
// and warns when a change would restart the game.
class SolitaireSettingsHelpText : public gexText {
 public:
  explicit SolitaireSettingsHelpText(SettingsDialog* owner) : dialog(owner) {}
  void HandleEvent(gexEvent* event) override;

 private:
  SettingsDialog* dialog;
};

// The room of game 12. It owns the current game and puts nothing on the table itself but its
// roll-over help text.
class RoomSol : public PuzzleRoom {
 public:
  RoomSol();
  ~RoomSol() override;

  void Init() override;
  void HandleEvent(gexEvent* event) override;
  void Doit() override;
  void ModalDoit() override;
  void OnMenuCommand(int32_t command, int32_t menuId) override;
  void UpdateMenuItems() override;
  bool IsGameOver() override;
  void StartNewGame(bool confirmed) override;
  bool HasFixedSaveSize() override { return false; }
  int32_t GetSaveStateSize() override;
  void SaveState(uint8_t* buffer) override;
  bool AcceptsSavedState(const uint8_t* block, std::size_t blockSize, const uint8_t* state,
                         std::size_t stateSize) override;
  void RestoreState(const uint8_t* buffer) override;
  const char* GetRefusedSaveTextId() override { return "SID_SOLITAIRE_BADSAVE"; }
  bool ShowsCharacters() override;
  void CreateSettingsControls(gexTab* gamePage, gexTab* playersPage, SettingsDialog* dialog,
                              int32_t baseId) override;
  void ApplySettings(SettingsDialog* dialog, int32_t baseId) override;
  bool SettingsNeedNewGame(SettingsDialog* dialog, int32_t baseId) override;
  bool HasOwnBackground() override;
  void UpdateCardPictures() override;
  void FillGettingStarted(GettingStartedDialog* dialog) override;
  void EndGame() override;
  int32_t GetPlaqueView(bool /*lit*/) override { return 0; }
  int32_t GetForcedCardBack() override;
  int32_t GetCharacterX(int32_t seat) override;
  int32_t GetCharacterY(int32_t seat) override;
  std::string GetGameName() override;
  // A further game is named in the shell's dialogs; the timed games go by Solitaire Arcade.
  std::string GetPlayedGameName() override;

  // Makes the game of the type as the current game (the previous one already deleted), titles
  // the window and stores the type; answers whether the player's file took it.
  bool CreateGame(int32_t type);
  void ShowPileHelp(int32_t x, int32_t y, int32_t kind);
  void ShowStockCount(int32_t x, int32_t y, int32_t count);
  void ShowPileCount(int32_t x, int32_t y, int32_t count);
  static bool IsCountOnlyPile(int32_t type, int32_t pile);
  void EnableGameCommands();
  void SetCardBacks();
  void RefreshCardFaces();
  gexText* GetHelpText() const { return helpText; }
  bool HasShownGettingStarted() const { return gettingStartedShown; }
  void SetGettingStartedShown() { gettingStartedShown = true; }
  bool HasResigned() const { return resigned; }
  void SetResigned(bool on) { resigned = on; }

 private:
  // With the developer toggle on, Page Down and Page Up open the next and the previous type, so
  // that every type's table can be looked at: a type whose game is missing shows its piles empty.
  bool StepTypeForDevelopers(gexEvent* event);
  void UpdateRollOverHelp(gexEvent* event);
  // With the developer toggle on, F plays every card of a Klondike game home.
  bool FinishKlondikeForDevelopers(gexEvent* event);
  void ShowHelpAt(int32_t x, int32_t y, const char* text);
  void DisableUndoForType();

  gexText* helpText = nullptr;
  bool gettingStartedShown = false;
  bool resigned = false;
};

extern RoomSol* roomSol;
