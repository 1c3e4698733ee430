// The winnable-deal search: a search state plays shuffled deals ahead until one is won, under a
// progress dialog that keeps the window alive and can be cancelled.
#pragma once

#include <cstdint>

#include "games/solitaire/model/engine/solsearchframe.h"
#include "gexlib/gexdialogbox.h"
#include "gexlib/gexlib.h"

enum SolSearchResult : int32_t {
  SOL_SEARCH_RUNNING,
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

// The search of the current game as a task of the room script: each frame runs a slice of tries
// and returns to the game loop, so the window and the dialog's Cancel stay live. A found deal is
// applied after the found count's pause, which the script waits out; anything else leaves the
// ordinary shuffle of the deal being prepared.
class SolSearchTask {
 public:
  explicit SolSearchTask(const SolSearchLimits& limits) : limits_(limits) {}
  ~SolSearchTask();
  SolSearchTask(const SolSearchTask&) = delete;
  SolSearchTask& operator=(const SolSearchTask&) = delete;

  // Opens the dialog and makes the game's search state; false when the game wants no search.
  bool Start();
  // This frame's tries; SOL_SEARCH_RUNNING while the search goes on. A found deal shows its count
  // with Cancel gone; a search that ran out of tries or time says so.
  SolSearchResult Step();
  // Hands the found deal to the game (kept for Same Deal) and closes the dialog.
  void ApplyFound();
  int32_t Tries() const { return tries_; }

 private:
  void Close();

  SolSearchLimits limits_;
  SolSearchDialog* dialog_ = nullptr;
  SolitaireSearchState* state_ = nullptr;
  int32_t tries_ = 0;
  int64_t startMs_ = 0;
};
