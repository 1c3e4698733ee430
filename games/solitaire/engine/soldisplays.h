// The controls every solitaire table carries: the undo and new-game buttons, the stock reset and
// redeal buttons, the end display, the dialog after a resignation and the player's corner.
#pragma once

#include <cstdint>

#include "gexlib/gexbutton.h"
#include "gexlib/gexdialogbox.h"
#include "gexlib/gexview.h"

class gexText;

// Pictures of the table's buttons and displays.
constexpr int32_t SOL_NEW_GAME_PICTURE = 1021;
constexpr int32_t SOL_ARCADE_NEW_GAME_PICTURE = 1022;
constexpr int32_t SOL_UNDO_PICTURE = 1023;
constexpr int32_t SOL_REDEAL_BUTTON_PICTURE = 1032;
constexpr int32_t SOL_END_DISPLAY_PICTURE = 3101002;
constexpr int32_t SOL_PLAYER_FRAME_PICTURE = 3600014;
constexpr int32_t SOL_NEW_GAME_DIALOG_PICTURE = 3600264;
// Both buttons stand at this place; their pictures' cel offsets put each where it shows.
constexpr int32_t SOL_BUTTON_X = 80;
constexpr int32_t SOL_BUTTON_Y = 100;

// Takes the last move back; after the end of a game it also takes the result back.
class SolUndoButton : public gexButton {
 public:
  void Click() override;
};

// Resigns a running game (or, at the end, asks for the next one); in an arcade game it ends the
// round.
class SolNewGameButton : public gexButton {
 public:
  void Click() override;
};

// Turns the waste back into the stock; a double click counts once.
class StockResetButton : public gexButton {
 public:
  StockResetButton() { SetAcceptsDoubleClick(false); }
  void Click() override;
};

// Deals the table's remaining cards anew (Gaps, La Belle Lucie).
class ReDealButton : public gexButton {
 public:
  void Click() override;
};

// The end display: a banner with a title line, the score and the play time.
class SolScoreDisplay : public gexView {
 public:
  SolScoreDisplay() = default;
  ~SolScoreDisplay() override;

  // Attaches the banner and its texts, hidden.
  void Setup();
  // The picture with a title band when the title is not empty.
  void ShowLines(const char* title, const char* scoreLine, const char* timeLine);
  void Hide() override;

  gexText* GetTitleText() const { return titleText; }
  gexText* GetScoreText() const { return scoreText; }
  gexText* GetTimeText() const { return timeText; }

 private:
  gexText* titleText = nullptr;
  gexText* scoreText = nullptr;
  gexText* timeText = nullptr;
};

// What follows a resignation or the end of a game: New Deal, Same Deal and Cancel.
class SolNewGameDialog : public gexDialogBox {
 public:
  enum ControlId : int32_t {
    BUTTON_NEW_DEAL = 1000,
    BUTTON_SAME_DEAL = 1001,
    BUTTON_CANCEL = 1002,
    TEXT_TITLE = 1003,
    TEXT_MESSAGE = 1004,
  };

  SolNewGameDialog();
  ~SolNewGameDialog() override;
  void CreateControls() override;
  void OnButton(int32_t id) override;
};

// The signed-in player's face and name in the table's top right corner.
class SolPlayerDisplay : public gexObject {
 public:
  static constexpr int32_t X = 695;
  static constexpr int32_t Y = 4;

  ~SolPlayerDisplay() override;
  void Refresh();

  gexView* GetFrame() const { return frame; }
  gexText* GetName() const { return name; }

 private:
  gexView* frame = nullptr;
  gexText* name = nullptr;
};
