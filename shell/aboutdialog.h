// The about box a room shows on request: the product's art, its title and an OK button.
#pragma once

#include "gexlib/gexdialogbox.h"

// The product's about box: its art, its title, its version, where its licences are told, and OK.
class AboutDialog : public gexDialogBox {
 public:
  static constexpr int32_t BACKGROUND = 3600243;
  static constexpr int32_t TEXT_VERSION = 1;
  static constexpr int32_t TEXT_LICENCES = 2;
  AboutDialog() : gexDialogBox(true, nullptr) {}
  void CreateControls() override;
  // Any button closes the box through the room.
  void OnButton(int32_t id) override;
};
