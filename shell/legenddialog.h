// The legend dialog: up to ten pictures that explain a game's board, paged through.
#pragma once

#include <cstdint>

#include "gexlib/gexdialogbox.h"

// Pages through up to ten pictures that explain a game's board: Done, previous and next.
class LegendDialog : public gexDialogBox {
 public:
  static constexpr int32_t BACKGROUND = 3600001;
  static constexpr int32_t MAX_PICTURES = 10;
  enum { BUTTON_DONE = 1, BUTTON_PREVIOUS = 2, BUTTON_NEXT = 3, VIEW_PICTURE = 4 };

  LegendDialog();
  // Builds the controls for the game's pictures; with none the dialog closes as Done does.
  void ShowLegend(int32_t game);
  void OnButton(int32_t id) override;

  int32_t GetNumPictures() const { return numPictures; }
  int32_t GetShownIndex() const { return shown; }
  int32_t GetGame() const { return game; }

 private:
  void ShowPicture();
  int32_t game = -1;
  int32_t pictures[MAX_PICTURES] = {};
  int32_t numPictures = 0;
  int32_t shown = 0;
};
