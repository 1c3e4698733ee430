// The getting-started dialog that greets a game's start: Play, Tutorial, the rules and hints.
#pragma once

#include <cstdint>

#include "gexlib/gexdialogbox.h"

// The dialog that greets the player when a game starts (or from the Help menu): Play, Leave (only
// at a game's start), Tutorial, the players and game-settings pages, the rules, and whether it
// keeps coming for this game. The game fills its right half with bulleted hints.
class GettingStartedDialog : public gexDialogBox {
 public:
  static constexpr int32_t BACKGROUND = 3600246;
  static constexpr int32_t CHECK_ALWAYS = 6;

  explicit GettingStartedDialog(bool fromGameStart);
  void CreateControls() override;
  void OnButton(int32_t id) override;

  void AddHeading(const char* text);
  void AddBulletItem(const char* text, int32_t index, int32_t lines);
  bool IsFromGameStart() const { return fromGameStart != 0; }

 private:
  // The check box's state goes into the signed-in player's file.
  void StoreChoice();
  uint8_t fromGameStart;
};
