/*
 * Builds the two dialogs that close a tile game and the time and plural texts they show. The score
 * dialog is a set of building blocks: a derived class calls them from its own control creation
 * with its texts, numbers and row heights. The replay dialog is driven by the Look it was
 * constructed with, and turns a radio button's id back into a choice counted from 0. It asks its
 * derived class which choices are enabled and hands it the outcome through Choose or Leave.
 */
#include "games/mahjong/mahjongenddialogs.h"

#include <algorithm>
#include <utility>

#include "gexlib/gexbutton.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/gextext.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

// The seconds of a seat's time stand this far below its row.
constexpr int32_t kTimeNoteDrop = 16;
// The columns run from 125 to 180, 188 to 243 and 245 to 350. The last is the widest, with room
// for hours and minutes in one line.
constexpr int32_t kColumnX[] = {125, 188, 245};
constexpr int32_t kColumnWidth[] = {55, 55, 105};
constexpr int32_t kReplayOkX = 72;

}  // namespace

std::string PluralText(int32_t n, const char* one, const char* many) {
  // Zero takes the plural, as does a negative count.
  return GetShellString(n == 1 ? one : many);
}

gexButton* AddMahjongDialogButton(gexPlane* plane, int32_t id, int32_t picture, int32_t x,
                                  int32_t y, const char* label, char key, int32_t priority) {
  return plane->AddButton(nullptr, id, picture, x, y, priority, GetShellString(label).c_str(),
                          kMahjongDialogLabelFont, 75, 74, -1, key);
}

MahjongPlayTime FormatMahjongPlayTime(int32_t seconds) {
  // A negative length counts as 0. For example, 3725 seconds split into 1 hour, 2 minutes and 5
  // seconds; the minutes are taken modulo 60 because the hours are shown apart.
  seconds = std::max(0, seconds);
  const int32_t hours = seconds / 3600, minutes = (seconds / 60) % 60, rest = seconds % 60;
  const std::string minutesText =
      hours > 0 ? FormatShellText("SID_MAHJONG_TIME_FORMAT",
                                  {std::to_string(hours),
                                   PluralText(hours, "SID_MAHJONG_HR", "SID_MAHJONG_HRS"),
                                   std::to_string(minutes),
                                   PluralText(minutes, "SID_MAHJONG_MIN", "SID_MAHJONG_MINS")})
                : FormatShellText("SID_MAHJONG_TIME_MINUTES_FORMAT",
                                  {std::to_string(minutes),
                                   PluralText(minutes, "SID_MAHJONG_MIN", "SID_MAHJONG_MINS")});
  return {minutesText, FormatShellText("SID_MAHJONG_TIME_SECONDS_FORMAT",
                                       {std::to_string(rest),
                                        PluralText(rest, "SID_MAHJONG_SEC", "SID_MAHJONG_SECS")})};
}

// The final score.

MahjongScoreDialog::MahjongScoreDialog() : gexDialogBox(true, nullptr) {
  SetBackground(BACKGROUND, 0);
}

void MahjongScoreDialog::AddTitleAndHeads(const std::string& title,
                                          const std::array<const char*, 3>& headIds) {
  SetTitleBarHeight(30);
  AddTitleText(0, title.c_str(), kMahjongDialogTitleFont, 1);
  for (size_t i = 0; i < headIds.size(); ++i)
    AddText(nullptr, 0, GetShellString(headIds[i]).c_str(), kMahjongDialogTextFont, kColumnWidth[i],
            40, kColumnX[i], 54, 2, TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE);
}

void MahjongScoreDialog::AddSeatRow(int32_t seat, int32_t y, const Columns& values) {
  gexText* name = AddText(nullptr, 0, "", kMahjongDialogTextFont, 120, 20, 10, y, 2,
                          TEXT_ALIGN_LEFT | TEXT_ALIGN_TOP);
  // The name is set after the text is created, so that it is fitted to the 120 pixels given above.
  // Without a shell it stays blank.
  name->SetTextToFit(shell ? shell->GetPlayerName(seat).c_str() : "");
  for (size_t i = 0; i < values.size(); ++i)
    AddText(nullptr, 0, values[i].c_str(), kMahjongDialogTextFont, kColumnWidth[i], 20, kColumnX[i],
            y, 2, TEXT_ALIGN_CENTER | TEXT_ALIGN_TOP);
}

void MahjongScoreDialog::AddSeatRowWithTime(int32_t seat, int32_t y, const std::string& first,
                                            const std::string& second, int32_t seconds) {
  const MahjongPlayTime time = FormatMahjongPlayTime(seconds);
  AddSeatRow(seat, y, {first, second, time.minutes});
  // For a row at y 104 the seconds stand at 120, in the same column as the minutes.
  AddText(nullptr, 0, time.seconds.c_str(), kMahjongDialogTextFont, kColumnWidth[2], 20,
          kColumnX[2], y + kTimeNoteDrop, 2, TEXT_ALIGN_CENTER | TEXT_ALIGN_TOP);
}

void MahjongScoreDialog::AddReshuffleNote(int32_t count, const char* one, const char* many) {
  // The note has a fixed place at y 139, so a dialog that puts a seat's row at that height must
  // leave the note out.
  if (count <= 0) return;
  const std::string text = "(" + std::to_string(count) + " " + PluralText(count, one, many) + ")";
  AddText(nullptr, 0, text.c_str(), kMahjongDialogTextFont, 110, 20, 10, 139, 2,
          TEXT_ALIGN_LEFT | TEXT_ALIGN_MIDDLE);
}

void MahjongScoreDialog::AddOkButton() {
  AddHLine(3, 175, 353);
  gexButton* ok = AddMahjongDialogButton(this, BUTTON_OK, kMahjongDialogOkButton, 138, 181,
                                         "SID_GENERIC_OK", 13);
  ok->SetHotKey2(' ');
}

// Play again.

MahjongReplayDialog::MahjongReplayDialog(Look look)
    : gexDialogBox(true, nullptr), look_(std::move(look)) {
  SetBackground(BACKGROUND, 0);
}

// The choices are made here and not in the constructor because IsChoiceEnabled is pure virtual and
// needs the derived object. The Look must name at least one choice, since the group comes from
// adding the buttons.
void MahjongReplayDialog::CreateControls() {
  SetTitleBarHeight(30);
  AddTitleText(0, GetShellString(look_.titleId).c_str(), kMahjongDialogTitleFont, 1);
  const int32_t count = int32_t(look_.choiceIds.size());
  gexRadioButtonGroup* group = nullptr;
  // The group returned for one button is passed in with the next, which keeps them in a single
  // group. Ids and heights follow the index: with a first height of 50, choice 2 gets id 5 and y
  // 110.
  for (int32_t i = 0; i < count; ++i)
    group = AddRadioButton(nullptr, group, FIRST_CHOICE + i, CHOICE_GROUP,
                           kMahjongDialogRadioButton, 46, look_.firstChoiceY + 30 * i, 2,
                           GetShellString(look_.choiceIds[size_t(i)]).c_str(),
                           kMahjongDialogTextFont, 69, 66, -1, 20, 0);
  for (int32_t i = 0; i < count; ++i)
    if (!IsChoiceEnabled(i)) group->DisableId(FIRST_CHOICE + i);
  // checkedChoice counts from 0, so 1 checks the second row.
  group->SelectId(FIRST_CHOICE + look_.checkedChoice);
  AddHLine(3, 218, 329);
  // OK and Leave a button's step apart, the pair centred on the panel.
  gexButton* ok = AddMahjongDialogButton(this, BUTTON_OK, kMahjongDialogOkButton, kReplayOkX, 225,
                                         "SID_GENERIC_OK", 13);
  ok->SetHotKey2(' ');
  AddMahjongDialogButton(this, BUTTON_LEAVE, kMahjongDialogButton, kReplayOkX + BUTTON_STEP, 225,
                         look_.leaveId, 27);
}

int32_t MahjongReplayDialog::GetChoice() const {
  gexRadioButtonGroup* group = GetRadioButtonGroup(CHOICE_GROUP);
  const int32_t id = group ? group->GetSelectedId() : -1;
  // Ids below FIRST_CHOICE, including the -1 of a missing group, mean that nothing is checked; id
  // 4 is choice 1.
  return id >= FIRST_CHOICE ? id - FIRST_CHOICE : -1;
}

// A click on a choice only checks it; OK takes the checked one.
void MahjongReplayDialog::OnButton(int32_t id) {
  if (id == BUTTON_LEAVE) {
    Hide();
    Leave();
  } else if (id == BUTTON_OK) {
    const int32_t choice = GetChoice();
    // With nothing checked the dialog stays open and waits for a choice or Leave.
    if (choice < 0) return;
    // The dialog is hidden before the game acts on the choice.
    Hide();
    Choose(choice);
  }
}
