// The dialog that tells the result of a Rays game before the solution and the replay.
#pragma once

#include <cstdint>
#include <string>

#include "gexlib/gexdialogbox.h"

class RaysScoreDialog : public gexDialogBox {
 public:
  static constexpr int32_t BACKGROUND = 3600268;
  enum { TEXT_TITLE = 0, BUTTON_OK = 1, TEXT_MESSAGE = 2 };

  RaysScoreDialog();
  void CreateControls() override;
  void OnButton(int32_t id) override;

  // The result in words: the win with its turns, the loss, the tie or the winner's name.
  static std::string GetMessage();
};
