/*
 * Turns what is clicked or typed in Hangman's dialogs into calls on the game, the screen or the
 * shell. Each dialog builds its controls in CreateControls and answers its buttons in OnButton. In
 * the solve dialog a key goes first to the cell that holds the cursor, and the cell asks the
 * dialog where the cursor goes next; a key the cell leaves unclaimed goes on to the base dialog.
 * The typed letters live in the cells' own pictures and are read back from there when a button is
 * pressed.
 */
#include "games/hangman/hangdialogs.h"

#include <cstdio>
#include <cstring>

#include "games/hangman/hangcontrol.h"
#include "games/hangman/model/hanggame.h"
#include "gexlib/gexbutton.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/messagebox.h"
#include "shell/shell.h"
#include "shell/util.h"

HangmanGameSelectDialog* gHangmanGameSelectDialog = nullptr;

namespace {

constexpr int32_t kEnterPuzzleBackground = 3600242;
constexpr int32_t kFinalScoreBackground = 3600243;
constexpr int32_t kGuessBackground = 5243;
constexpr int32_t kGuessOkPicture = 5244;
constexpr int32_t kGuessGiveUpPicture = 5245;
constexpr int32_t kEditBackground = 3300234;
constexpr int32_t kLeftTop = TEXT_ALIGN_LEFT | TEXT_ALIGN_TOP;
constexpr int32_t kCentred = TEXT_ALIGN_MIDDLE | TEXT_ALIGN_CENTER;

std::string Text(const char* key) {
  return GetShellString(key);
}

// The first "%s" or "%d" of the text replaced by the value.
std::string Fill(std::string text, const std::string& value) {
  // A percent sign before any other character is skipped: "50% of %s" filled with "Ann" gives "50%
  // of Ann". A text without a placeholder comes back unchanged, and a lone percent sign at the
  // very end is left alone.
  std::size_t at = text.find('%');
  while (at != std::string::npos && at + 1 < text.size() && text[at + 1] != 's' &&
         text[at + 1] != 'd')
    at = text.find('%', at + 1);
  if (at != std::string::npos && at + 1 < text.size()) text.replace(at, 2, value);
  return text;
}

bool IsTypedCharacter(const gexEvent* event) {
  // Engine keys carry codes that are not characters, and codes below 32 are control codes such as
  // Enter (13), so neither counts as typed text.
  return (event->flags & GEX_FLAG_ENGINE_KEY) == 0 && event->key >= 32;
}

}  // namespace

// ---- The variation dialog

HangmanGameSelectDialog::HangmanGameSelectDialog() {
  gHangmanGameSelectDialog = this;
}

HangmanGameSelectDialog::~HangmanGameSelectDialog() {
  // The comparison keeps the pointer of a newer dialog intact when an older one is destroyed after
  // it.
  if (gHangmanGameSelectDialog == this) gHangmanGameSelectDialog = nullptr;
}

void HangmanGameSelectDialog::CreateControls() {
  CreateThreeChoices(Text("SID_HANGMAN_HANGMAN").c_str(), Text("SID_HANGMAN_MENU_CLASSIC").c_str(),
                     Text("SID_HANGMAN_MENU_CHALLENGE").c_str(),
                     Text("SID_HANGMAN_MENU_HEADTOHEAD").c_str());
}

void HangmanGameSelectDialog::OnButton(int32_t id) {
  // Smaller ids leave the dialog open. BUTTON_OK starts the game and closes it, and a larger id
  // closes it without starting anything.
  if (id < BUTTON_OK) return;
  // The choice is lowered by one for the shell, so a choice of 1 is passed as variation 0.
  if (id == BUTTON_OK && shell) shell->StartGame(HM_GAME_INDEX, GetChoice() - 1);
  Dispose();
  if (gHangmanGameSelectDialog == this) gHangmanGameSelectDialog = nullptr;
}

// ---- The puzzle entry

void EnterPuzzleEditBox::OnKey(gexEvent* event) {
  if (IsTypedCharacter(event) && !IsPuzzleCharacter(static_cast<char>(event->key))) {
    // Claiming the refused character without calling the base class keeps it out of the text.
    // Control codes and engine keys still reach the base, so editing keys go on working.
    event->claimed = 1;
    return;
  }
  gexEditBox::OnKey(event);
}

EnterPuzzleDialog::EnterPuzzleDialog(HangmanGame& game, HangmanScreen& screen)
    : gexDialogBox(true, nullptr), game_(game), screen_(screen) {
  SetBackground(kEnterPuzzleBackground, 0);
  SetClaimsAllEvents(true);
}

void EnterPuzzleDialog::CreateControls() {
  HangmanShellServices& services = game_.GetShell();
  // The current player is the one who will guess; with two seats, 1 - guesser is the one typing.
  const int guesser = game_.GetCurrentPlayer();
  AddTitleText(TEXT_TITLE, Text("SID_HANGMAN_ENTER_TITLE").c_str(), 73, 1);
  // Each Fill replaces one placeholder, so the order of the two calls decides the names: first the
  // player who types, then the one who guesses.
  std::string prompt = Fill(Text("SID_HANGMAN_ENTER_PROMPT"), services.GetPlayerName(1 - guesser));
  prompt = Fill(prompt, services.GetPlayerName(guesser));
  AddText(nullptr, TEXT_PROMPT, prompt.c_str(), 31, 264, 30, 31, 53, 1, kLeftTop);
  std::string count = Fill(Text("SID_HANGMAN_ENTER_COUNT"), std::to_string(game_.GetState().round));
  count = Fill(count, std::to_string(game_.GetState().options.numPuzzles));
  AddText(nullptr, TEXT_COUNT, count.c_str(), 31, 126, 16, 126, 193, 1, kLeftTop);
  AddButton(nullptr, BUTTON_OK, 3300229, 125, 225, 1, Text("SID_HANGMAN_OK").c_str(), 72, 75, 74,
            -1, 13);
  AddEditBox(new EnterPuzzleEditBox(), EDIT_PUZZLE, kEditBackground, 31, 88, 31, "", 250, 64, 9, 24,
             2, HM_NUM_CELLS, kLeftTop);
  if (gexEditBox* box = GetEditBox(EDIT_PUZZLE)) SetEditFocus(box);
  AddHLine(3, 218, 329);
  Center(0, 0);
}

bool EnterPuzzleDialog::Submit(const std::string& typed) {
  // The copy that was checked is the one handed to the game, so a change the check makes to it is
  // kept while the caller's string stays as it was.
  std::string text = typed;
  const char* refusal = nullptr;
  switch (CheckEnteredPuzzle(text)) {
    case EnteredPuzzle::Accepted:
      game_.OnPuzzleEntered(text);
      return true;
    case EnteredPuzzle::Empty:
      refusal = "SID_HANGMAN_ENTER_EMPTY";
      break;
    case EnteredPuzzle::NoLetter:
      refusal = "SID_HANGMAN_ENTER_NOLETTER";
      break;
    case EnteredPuzzle::DoesNotFit:
      refusal = "SID_HANGMAN_ENTER_TOOLONG";
      break;
  }
  ShellMessageBox(Text(refusal).c_str(), Text("SID_HANGMAN_ENTER_INVALID").c_str(), kMbOk);
  return false;
}

void EnterPuzzleDialog::OnButton(int32_t id) {
  if (id != BUTTON_OK) return;
  // A null text is treated as an empty one and goes through the same check.
  const char* typed = GetEditBoxText(EDIT_PUZZLE);
  // The result needs no handling: a refused text has already brought up its message, and nothing
  // here closes the dialog, so the player can correct it.
  Submit(typed ? typed : "");
}

// ---- The solve dialog

char GuessLetter::GetLetter() const {
  if (GetView() != kLetterPicture) return ' ';
  // The cel number is the letter's index, so cel 2 gives 'c'. A cel beyond the letters gives a
  // blank, which is why GetAttempt reads fixed cells from the puzzle instead.
  const int cel = GetCel();
  return cel < HM_NUM_LETTERS ? static_cast<char>('a' + cel) : ' ';
}

void GuessLetter::SetLetter(int letter) {
  if (GetView() != kLetterPicture) SetView(kLetterPicture);
  SetCel(letter);
}

void GuessLetter::Clear() {
  if (GetView() != kEmptyPicture) SetView(kEmptyPicture);
  SetCel(0);
}

// The cursor is a separate prop, and its existence is what HasCursor reports. Repeating a call
// with the same value changes nothing.
void GuessLetter::SetCursor(bool on) {
  if (!on) {
    if (cursor_) {
      plane->DeleteView(cursor_, -1);
      cursor_ = nullptr;
    }
    return;
  }
  // The prop is placed at the cell's origin when it is created and is not moved afterwards, so the
  // cell must stand in its final place first.
  if (!cursor_)
    cursor_ = plane->AddProp(nullptr, -1, kCursorPicture, GetOriginX(), GetOriginY(), 2);
}

void GuessLetter::HandleEvent(gexEvent* event) {
  if (!event || event->claimed || IsHidden() || fixed_) return;
  if (event->type == GEX_EVENT_PRESS && ContainsEvent(event)) {
    dialog_->MoveCursorTo(this);
    event->claimed = 1;
    return;
  }
  // Keys count only for the cell with the cursor, while a click is taken by any shown cell that is
  // not fixed.
  if (event->type != GEX_EVENT_KEY || !cursor_) return;
  const bool engine = (event->flags & GEX_FLAG_ENGINE_KEY) != 0;
  const int letter = engine ? -1 : HangmanLetterIndex(static_cast<char>(event->key));
  if (letter >= 0) {
    SetLetter(letter);
    // The cursor skips cells already filled, so typing runs on across the fixed letters and
    // earlier entries.
    dialog_->MoveCursorTo(dialog_->NextCell(index_, true));
  } else if (engine && (event->key == GEX_KEY_BACKSPACE || event->key == GEX_KEY_DELETE)) {
    // Backspace clears this cell and steps back; Delete clears it and stays.
    Clear();
    if (event->key == GEX_KEY_BACKSPACE) dialog_->MoveCursorTo(dialog_->PreviousCell(index_));
  } else if (!engine && (event->key == 8 || event->key == 127)) {
    Clear();
    if (event->key == 8) dialog_->MoveCursorTo(dialog_->PreviousCell(index_));
  } else if (engine && event->key == GEX_KEY_RIGHT) {
    dialog_->MoveCursorTo(dialog_->NextCell(index_, false));
  } else if (engine && event->key == GEX_KEY_LEFT) {
    dialog_->MoveCursorTo(dialog_->PreviousCell(index_));
  } else {
    // Left unclaimed, so that Enter and Escape can reach the hot keys of the buttons.
    return;
  }
  event->claimed = 1;
}

GuessPuzzleDialog::GuessPuzzleDialog(HangmanGame& game, HangmanScreen& screen)
    : gexDialogBox(true, nullptr), game_(game), screen_(screen) {
  SetBackground(kGuessBackground, 0);
  SetClaimsAllEvents(true);
}

void GuessPuzzleDialog::CreateControls() {
  AddButton(nullptr, BUTTON_OK, kGuessOkPicture, 0, 0, 1);
  AddButton(nullptr, BUTTON_GIVE_UP, kGuessGiveUpPicture, 0, 0, 1);
  if (gexButton* ok = GetButton(BUTTON_OK)) ok->SetHotKey(13);
  if (gexButton* giveUp = GetButton(BUTTON_GIVE_UP)) giveUp->SetHotKey(27);
  AddText(nullptr, TEXT_KIND, game_.GetRoundKindName().c_str(), 128, 402, 31, 118, 195, 1,
          kCentred);
  HangmanBoard& board = screen_.Board();
  for (int i = 0; i < HM_NUM_CELLS; ++i) {
    HangmanBoardPiece& piece = board.Cell(i);
    // The cells are created once; a later call resets and places the same ones again.
    if (!cells_[i]) {
      cells_[i] = new GuessLetter(this, i);
      AddView(cells_[i], -1, GuessLetter::kEmptyPicture, 0, 0, 1);
    }
    GuessLetter* cell = cells_[i];
    cell->SetFixed(false);
    cell->Clear();
    if (piece.IsRevealed(true)) {
      cell->SetView(GuessLetter::kLetterPicture);
      // The board's own cel is copied, so a shown character looks the same here, letter or not.
      cell->SetCel(piece.letter->GetCel());
      cell->SetFixed(true);
    }
    if (piece.IsInUse()) {
      cell->MoveTo(piece.letter->GetOriginX(), piece.letter->GetOriginY());
      cell->Show();
    } else {
      cell->Hide();
    }
  }
  // Starting from the last cell makes the search begin at cell 0, because the index wraps. With no
  // editable cell the result is null and no cursor is set.
  MoveCursorTo(NextCell(HM_NUM_CELLS - 1, true));
}

bool GuessPuzzleDialog::IsEditable(int index) const {
  return cells_[index] && cells_[index]->IsShown() && !cells_[index]->IsFixed();
}

GuessLetter* GuessPuzzleDialog::GetCursorCell() const {
  for (GuessLetter* cell : cells_)
    if (cell && cell->HasCursor()) return cell;
  return nullptr;
}

void GuessPuzzleDialog::MoveCursorTo(GuessLetter* target) {
  if (!target) return;
  // Taking the cursor from every cell first keeps it on one cell at most. A null target returns
  // earlier and leaves it where it was.
  for (GuessLetter* cell : cells_)
    if (cell) cell->SetCursor(false);
  target->SetCursor(true);
}

GuessLetter* GuessPuzzleDialog::NextCell(int from, bool emptyOnly) const {
  for (int pass = 0; pass < 2; ++pass) {
    // The last step comes back to the starting cell, so a single editable cell is its own
    // neighbour.
    for (int step = 1; step <= HM_NUM_CELLS; ++step) {
      const int index = (from + step) % HM_NUM_CELLS;
      if (!IsEditable(index)) continue;
      // With every editable cell filled, the next one after the cursor, filled or not.
      if (!emptyOnly || pass == 1 || cells_[index]->IsEmpty()) return cells_[index];
    }
  }
  return nullptr;
}

GuessLetter* GuessPuzzleDialog::PreviousCell(int from) const {
  for (int step = 1; step <= HM_NUM_CELLS; ++step) {
    // Adding the cell count keeps the index from going negative: with 60 cells, one step back from
    // 0 is 59.
    const int index = (from - step + HM_NUM_CELLS) % HM_NUM_CELLS;
    if (IsEditable(index)) return cells_[index];
  }
  return nullptr;
}

void GuessPuzzleDialog::HandleEvent(gexEvent* event) {
  // The cells take their keys before the buttons' hot keys see them.
  if (event && event->type == GEX_EVENT_KEY) {
    if (GuessLetter* cell = GetCursorCell()) cell->HandleEvent(event);
    if (event->claimed) return;
  }
  gexDialogBox::HandleEvent(event);
}

std::string GuessPuzzleDialog::GetAttempt() const {
  std::string attempt(HM_NUM_CELLS, ' ');
  const char* puzzle = game_.GetPuzzle();
  for (int i = 0; i < HM_NUM_CELLS; ++i) {
    if (!cells_[i] || cells_[i]->IsHidden()) continue;
    attempt[i] = cells_[i]->IsFixed() ? puzzle[i] : cells_[i]->GetLetter();
  }
  return attempt;
}

void GuessPuzzleDialog::OnButton(int32_t id) {
  if (id != BUTTON_OK && id != BUTTON_GIVE_UP) return;
  // Both buttons hand over the attempt; the flag tells solving from giving up.
  game_.CheckSolveAttempt(id == BUTTON_OK, GetAttempt());
}

// ---- The final score

HangmanFinalScoreDialog::HangmanFinalScoreDialog(HangmanGame& game, HangmanScreen& screen)
    : gexDialogBox(true, nullptr), game_(game), screen_(screen) {
  SetBackground(kFinalScoreBackground, 0);
  SetClaimsAllEvents(true);
}

void HangmanFinalScoreDialog::CreateControls() {
  HangmanShellServices& services = game_.GetShell();
  const int leader = game_.FindUniqueLeader();
  const std::string title =
      leader < 0 ? Text("SID_HANGMAN_MSG_TIEGAME")
                 : Fill(Text("SID_HANGMAN_MSG_WINS"), services.GetPlayerName(leader));
  gexText* titleText = AddTitleText(TEXT_TITLE, "", 73, 1);
  // The title is created empty and set here, so that a long player name is fitted to the control.
  if (titleText) titleText->SetTextToFit(title.c_str());
  AddText(nullptr, -1, Text("SID_HANGMAN_FINAL_PLAYER").c_str(), 72, 189, 20, 5, 31, 1, kLeftTop);
  AddText(nullptr, -1, Text("SID_HANGMAN_FINAL_SCORE").c_str(), 72, 55, 20, 197, 31, 1, kLeftTop);
  int order[HM_NUM_SEATS];
  game_.GetFinalScoreOrder(order);
  // Rows are 18 apart: row 1 stands at 70, with id 1 for the name and id 4 for the score.
  for (int row = 0; row < HM_NUM_SEATS; ++row) {
    const int seat = order[row];
    gexText* name = AddText(nullptr, row, "", 31, 183, 17, 11, 52 + 18 * row, 1, kLeftTop);
    if (name) name->SetTextToFit(services.GetPlayerName(seat).c_str());
    AddText(nullptr, 3 + row, std::to_string(game_.GetState().totalScore[seat]).c_str(), 31, 49, 17,
            203, 52 + 18 * row, 1, kLeftTop);
  }
  AddButton(nullptr, BUTTON_OK, 3300229, 86, 131, 2, Text("SID_HANGMAN_OK").c_str(), 72, 75, 74, -1,
            13);
  AddHLine(2, 124, 252);
  Center(0, 0);
}

void HangmanFinalScoreDialog::OnButton(int32_t id) {
  // Once closed_ is set, a second OK is ignored and the screen is told of the closing once.
  if (id != BUTTON_OK || closed_) return;
  closed_ = 1;
  Dispose();
  screen_.OnFinalScoreClosed();
}
