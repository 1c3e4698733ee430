// What the tile games' end-of-game dialogs share: the fonts and buttons of their look, the time
// texts, the final-score frame with its three columns and the play-again choices with OK and Leave.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gexlib/gexdialogbox.h"

class gexButton;
class gexPlane;

inline constexpr int32_t kMahjongDialogTitleFont = 73;
inline constexpr int32_t kMahjongDialogTextFont = 31;
inline constexpr int32_t kMahjongDialogLabelFont = 72;
inline constexpr int32_t kMahjongDialogOkButton = 3300229;
inline constexpr int32_t kMahjongDialogButton = 3300222;
inline constexpr int32_t kMahjongDialogRadioButton = 3300202;

// The singular or plural string id's text as the count asks.
std::string PluralText(int32_t n, const char* one, const char* many);

// A dialog button with its label in the look's font and a hot key.
gexButton* AddMahjongDialogButton(gexPlane* plane, int32_t id, int32_t picture, int32_t x,
                                  int32_t y, const char* label, char key, int32_t priority = 2);

// A game's length as every tile game's final score shows it: its minutes (after its hours, from
// the first hour on) on the seat's row and its seconds under them, "1 min" over "24 secs".
struct MahjongPlayTime {
  std::string minutes;
  std::string seconds;
};
MahjongPlayTime FormatMahjongPlayTime(int32_t seconds);

// The final score: a title, three column heads, a row of values per seat, a note of the
// reshuffles used and OK. Each game fills it with its own texts and numbers.
class MahjongScoreDialog : public gexDialogBox {
 public:
  static constexpr int32_t BACKGROUND = 3600268;
  enum { BUTTON_OK = 1 };

  MahjongScoreDialog();

 protected:
  using Columns = std::array<std::string, 3>;

  void AddTitleAndHeads(const std::string& title, const std::array<const char*, 3>& headIds);
  // A seat's name at the row's left, its values under the heads.
  void AddSeatRow(int32_t seat, int32_t y, const Columns& values);
  // A seat's row whose last column is the game's length, its seconds on a line below.
  void AddSeatRowWithTime(int32_t seat, int32_t y, const std::string& first,
                          const std::string& second, int32_t seconds);
  // "(n reshuffles)" below the rows; nothing for none.
  void AddReshuffleNote(int32_t count, const char* one, const char* many);
  void AddOkButton();
};

// Play again: one choice a row (those the game cannot offer now greyed), OK and Leave.
class MahjongReplayDialog : public gexDialogBox {
 public:
  static constexpr int32_t BACKGROUND = 3600242;
  enum { BUTTON_OK = 1, BUTTON_LEAVE = 2, FIRST_CHOICE = 3, CHOICE_GROUP = 10 };

  struct Look {
    const char* titleId;
    std::vector<const char*> choiceIds;
    int32_t firstChoiceY;
    int32_t checkedChoice;
    const char* leaveId;
  };

  explicit MahjongReplayDialog(Look look);
  void CreateControls() override;
  void OnButton(int32_t id) override;
  // The choice checked; -1 when none is.
  int32_t GetChoice() const;

 protected:
  virtual bool IsChoiceEnabled(int32_t choice) const = 0;
  virtual void Choose(int32_t choice) = 0;
  virtual void Leave() = 0;

 private:
  Look look_;
};

// Play again for a game whose choices are the dialog's rows in order. The game, read through the
// room's pointer to it (null once it has gone), says which choices it can offer now, takes the one
// made, or leaves.
template <typename Choice, auto& game, auto isEnabled, auto choose, auto leave>
class MahjongGameReplayDialog : public MahjongReplayDialog {
 public:
  using MahjongReplayDialog::MahjongReplayDialog;

 protected:
  bool IsChoiceEnabled(int32_t choice) const override {
    return !game || (game->*isEnabled)(Choice(choice));
  }
  void Choose(int32_t choice) override {
    if (game) (game->*choose)(Choice(choice));
  }
  void Leave() override {
    if (game) (game->*leave)();
  }
};
