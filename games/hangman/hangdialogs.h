// Hangman's dialogs: the variation choice, Head to Head's puzzle entry, Showdown's solve dialog and
// its final score.
#pragma once

#include <cstdint>
#include <string>

#include "gexlib/gexdialogbox.h"
#include "gexlib/gexeditbox.h"
#include "gexlib/gexview.h"
#include "shell/gameselect.h"

class HangmanGame;
class HangmanScreen;
class GuessPuzzleDialog;

// Classic, Challenge or Head to Head, before Hangman starts; OK starts game 4 with the choice.
class HangmanGameSelectDialog : public GameSelectDialog {
 public:
  HangmanGameSelectDialog();
  ~HangmanGameSelectDialog() override;
  void CreateControls() override;
  void OnButton(int32_t id) override;
};
// The open variation dialog; null while none is open.
extern HangmanGameSelectDialog* gHangmanGameSelectDialog;

// Takes only the characters the board can show.
class EnterPuzzleEditBox : public gexEditBox {
 public:
  void OnKey(gexEvent* event) override;
};

// One player types a puzzle for the other.
class EnterPuzzleDialog : public gexDialogBox {
 public:
  enum { TEXT_TITLE = 0, TEXT_PROMPT = 1, TEXT_COUNT = 2, BUTTON_OK = 0, EDIT_PUZZLE = 0 };
  EnterPuzzleDialog(HangmanGame& game, HangmanScreen& screen);
  void CreateControls() override;
  void OnButton(int32_t id) override;
  // What OK does with the text typed; false (and a message) when it is refused.
  bool Submit(const std::string& typed);

 private:
  HangmanGame& game_;
  HangmanScreen& screen_;
};

// A cell of the solve dialog over a board cell.
class GuessLetter : public gexView {
 public:
  GuessLetter(GuessPuzzleDialog* dialog, int index) : dialog_(dialog), index_(index) {}
  void HandleEvent(gexEvent* event) override;
  bool IsFixed() const { return fixed_ != 0; }
  bool IsEmpty() const { return GetView() == kEmptyPicture; }
  // The letter it shows ('a' to 'z'), the board's character when fixed, else a blank.
  char GetLetter() const;
  void SetFixed(bool fixed) { fixed_ = fixed ? 1 : 0; }
  void SetLetter(int letter);
  void Clear();
  void SetCursor(bool on);
  bool HasCursor() const { return cursor_ != nullptr; }
  int GetIndex() const { return index_; }

  static constexpr int32_t kEmptyPicture = 5246;
  static constexpr int32_t kLetterPicture = 5158;
  static constexpr int32_t kCursorPicture = 5247;

 private:
  GuessPuzzleDialog* dialog_;
  int index_;
  gexProp* cursor_ = nullptr;
  uint8_t fixed_ = 0;
};

// Showdown's chance to solve: the board's cells, the letters shown fixed, the others typed.
class GuessPuzzleDialog : public gexDialogBox {
 public:
  enum { BUTTON_OK = 0, BUTTON_GIVE_UP = 1, TEXT_KIND = 0 };
  GuessPuzzleDialog(HangmanGame& game, HangmanScreen& screen);
  void CreateControls() override;
  void OnButton(int32_t id) override;
  void HandleEvent(gexEvent* event) override;

  // The typed attempt, line-major, a blank for every empty or unused cell.
  std::string GetAttempt() const;
  GuessLetter* GetCell(int index) const { return cells_[index]; }
  GuessLetter* GetCursorCell() const;
  void MoveCursorTo(GuessLetter* cell);
  // The next (empty, unless any) or previous editable cell from a cell, wrapping.
  GuessLetter* NextCell(int from, bool emptyOnly) const;
  GuessLetter* PreviousCell(int from) const;

 private:
  bool IsEditable(int index) const;

  HangmanGame& game_;
  HangmanScreen& screen_;
  GuessLetter* cells_[60] = {};
};

// Showdown's final score: the winner or a tie, and the seats by total. A modal plane: the game's
// sequence goes on when OK closes it.
class HangmanFinalScoreDialog : public gexDialogBox {
 public:
  enum { TEXT_TITLE = 50, BUTTON_OK = 0 };
  HangmanFinalScoreDialog(HangmanGame& game, HangmanScreen& screen);
  void CreateControls() override;
  void OnButton(int32_t id) override;
  bool IsClosed() const { return closed_ != 0; }

 private:
  HangmanGame& game_;
  HangmanScreen& screen_;
  uint8_t closed_ = 0;
};
