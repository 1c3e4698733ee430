// The winnable-deal search: a search state plays shuffled deals ahead until one is won, under a
// progress dialog that keeps the window alive and can be cancelled.
#pragma once

#include <cstdint>

#include "games/solitaire/model/solsearchframe.h"
#include "gexlib/gexdialogbox.h"
#include "gexlib/gexlib.h"

// How long a search may go on before the player gets an ordinary deal, and how long the count
// stays up before a found deal is dealt.
struct SolSearchLimits {
  int32_t maxTries;
  int32_t maxMilliseconds;
  int32_t foundPauseMilliseconds;
};
constexpr SolSearchLimits kSolSearchLimits = {50000, 45000, 2000};
// The found pause is spent in slices, the window's messages handled between them.
constexpr int32_t SOL_SEARCH_PAUSE_SLICE_MS = 20;

enum SolSearchResult : int32_t {
  SOL_SEARCH_FOUND,
  SOL_SEARCH_CANCELLED,
  SOL_SEARCH_GAVE_UP,
};

// The progress dialog: the hands checked so far, the difficulty and Cancel (Escape).
class SolSearchDialog : public gexDialogBox {
 public:
  static constexpr int32_t BACKGROUND = 3600224;
  enum ControlId : int32_t {
    BUTTON_CANCEL = 1,
    TEXT_HEADING = 2,
    TEXT_COUNT_LABEL = 3,
    TEXT_COUNT = 4,
    TEXT_DIFFICULTY = 5,
    TEXT_ESCAPE = 6,
  };

  SolSearchDialog() : gexDialogBox(true, nullptr) {}
  void CreateControls() override;
  void OnButton(int32_t id) override;
  void SetCount(int32_t count);
  // The difficulty line for a level 0-4; any other level is reported and shows the bare label.
  void ShowDifficulty(int32_t level);
  // The found message in place of the count, with Cancel no longer offered.
  void ShowFound(int32_t count);
};

// Runs the search of the current game's state within the limits; a found deal is applied after
// the pause, anything else leaves the shuffled order of the deal being prepared.
SolSearchResult RunWinnableDealSearch(const SolSearchLimits& limits);
