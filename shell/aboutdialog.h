// The about box a room shows on request: the product's art, its title and an OK button.
#pragma once

#include "gexlib/gexdialogbox.h"

// The product's about box: its art, its title and OK.
class AboutDialog : public gexDialogBox {
 public:
  static constexpr int32_t BACKGROUND = 3600243;
  AboutDialog() : gexDialogBox(true, nullptr) {}
  void CreateControls() override;
  // Any button closes the box through the room.
  void OnButton(int32_t id) override;
};
