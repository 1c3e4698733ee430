// The card choice and background choice dialogs: the signed-in player's card back (and card faces,
// where the shell offers them) and the picture behind the game tables.
#pragma once

#include <cstdint>

#include "gexlib/gexlistbox.h"
#include "shell/applydialog.h"

// A row of the card-back list: the back's picture.
class CardBacksListText : public gexListBoxItem {
 public:
  int32_t picture = 0;
};

// The cards dialog: the list of card backs (unless the room forces one) with a preview of the
// chosen back, and the card-face sets as radio buttons where the shell offers a choice. OK and
// Apply store the choice in the player's file and have the room redraw its cards.
class CardsDialog : public ApplyDialog {
 public:
  static constexpr int32_t BACKGROUND = 3600246;
  static constexpr int32_t LIST = 0;
  static constexpr int32_t VIEW_BACK = 0;
  static constexpr int32_t VIEW_FRONT = 1;
  static constexpr int32_t FRONTS_GROUP = 0;
  static constexpr int32_t HELP_BOX = 200;
  // A card sheet's preview shows its last cel, at most this one.
  static constexpr int32_t MAX_PREVIEW_CEL = 51;

  CardsDialog();
  ~CardsDialog() override;

  void CreateControls() override;
  void OnListBoxSelect(int32_t id) override;
  void Apply() override;
  void Close() override;
  // A card-face set's radio button previews that set.
  void OnOtherButton(int32_t id) override;

 private:
  void ShowFront(int32_t picture);
};

// A row of the background list: the background's picture, -1 for a random one.
class BackgroundsListText : public gexListBoxItem {
 public:
  int32_t picture = -1;
};

// The backgrounds dialog: the shell's backgrounds and a random choice, with a preview and the
// chosen one's name. OK and Apply store the choice; the room changes its background when it
// changed.
class BackgroundsDialog : public ApplyDialog {
 public:
  static constexpr int32_t BACKGROUND = 3600245;
  static constexpr int32_t RANDOM_PREVIEW = 2300598;
  static constexpr int32_t LIST = 0;
  static constexpr int32_t VIEW_PREVIEW = 0;
  static constexpr int32_t TEXT_NAME = 1;
  static constexpr int32_t HELP_BOX = 200;

  BackgroundsDialog();
  ~BackgroundsDialog() override;

  void CreateControls() override;
  void OnListBoxSelect(int32_t id) override;
  void Apply() override;
  void Close() override;
};
