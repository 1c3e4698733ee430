// When a change on the solitaire options page needs a new deal or a new game, and the help rows of
// the page: the decisions on plain values, apart from the dialog that shows them.
#pragma once

#include <cstdint>

// The page as it stands: the type's stored option byte against what the page shows. Box n is the
// check box of option n; Klondike offers its draw type as a choice of four instead of bits 0-3.
struct SolOptionsPage {
  int32_t type = 0;
  uint8_t stored = 0;
  bool box[7] = {};
  int32_t drawChoice = 0;
};

// The help rows of the page: 0-4 the rule options, 5 show playable, 6 roll-over help.
constexpr int32_t SOL_HELP_ROWS = 7;

// Klondike's stored draw type: 1 for bit 1, else 2 for bit 2, else 3 for bit 3, else 0.
int32_t StoredDrawType(uint8_t stored);
// Changes that restart the deal even before a move was made.
bool OptionsNeedNewDeal(const SolOptionsPage& page);
// Whether the page's changes need a new game: never before the room's first deal, always for a
// change of the deal, never while no move can be undone, else for any rule option that changed.
bool SettingsNeedNewGame(const SolOptionsPage& page, bool roomStarted, bool nothingToUndo);
// The rows whose option decides how the deal is made.
bool IsDealOption(const SolOptionsPage& page, int32_t row);
// Whether the help of a row warns that changing it restarts the game.
bool RowWillRestart(const SolOptionsPage& page, int32_t row, bool roomStarted, bool nothingToUndo);
// The string id of a row's help for a type.
const char* GetOptionHelpKey(int32_t type, int32_t row);
