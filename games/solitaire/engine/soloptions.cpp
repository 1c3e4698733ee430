// The solitaire room's page of the settings dialog: the current type's rule options, show playable
// and roll-over help, and a help box that warns when a change restarts the deal.

#include <string>

#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solroom.h"
#include "games/solitaire/model/engine/solsettings.h"
#include "gexlib/gexevent.h"
#include "shell/settingsdialog.h"
#include "shell/util.h"

namespace {

// Lies outside the option numbers 0 to 7, so the help box cannot clash with a check box or a radio
// group on the same page.
constexpr int32_t kHelpOption = 100;
constexpr int32_t kHelpFont = 35;
constexpr int32_t kWarningFont = 65;
// Klondike chooses its draw type with the radio group of option 1.
constexpr int32_t kDrawTypeOption = 1;
// Klondike's options 0 to 3 hold the draw type, one bit per choice, so this is its one rule option
// with a check box.
constexpr int32_t kKlondikeWinningHand = 4;

bool OffersShowPlayable(int32_t type) {
  return type != SOL_SLIDE && type != SOL_FUN && type != SOL_ZIP;
}

// True puts the help box in the right column, false puts it in a wide strip under the options.
bool HelpBoxBeside(int32_t type) {
  switch (type) {
    case SOL_KLONDIKE:
    case SOL_SLIDE:
    case SOL_CRIBSQUARE:
    case SOL_POKRSQUARE:
    case SOL_YUKON:
    case SOL_CANFIELD:
      return true;
    default:
      return false;
  }
}

// Whether the page shows the check box of option n.
bool HasBox(int32_t type, int32_t n) {
  // The two shared options are answered first, because the Klondike line below would refuse them
  // and the count test knows only a type's own rules.
  if (n == SOL_OPTION_ROLLOVER_HELP) return true;
  if (n == SOL_OPTION_SHOW_PLAYABLE) return OffersShowPlayable(type);
  if (type == SOL_KLONDIKE) return n == kKlondikeWinningHand;
  return n < GetTypeOptionCount(type);
}

// Packs options 0 to 7 into one byte with option n at bit n: options 1 and 4 on give 2 + 16 = 18.
uint8_t StoredBits(int32_t type) {
  uint8_t bits = 0;
  for (int32_t n = 0; n < 8; ++n)
    if (GetSolitaireOption(type, n)) bits = uint8_t(bits | 1 << n);
  return bits;
}

// Pairs the stored options with what the dialog shows now, so the two can be compared. HasBox is
// asked first, so the dialog is not queried for a box the page never made. Klondike's radio choice
// travels in drawChoice, not in box.
SolOptionsPage ReadOptionsPage(SettingsDialog* dialog) {
  SolOptionsPage page;
  page.type = GetSolitaireGameType();
  page.stored = StoredBits(page.type);
  for (int32_t n = 0; n < 7; ++n) page.box[n] = HasBox(page.type, n) && dialog->IsOptionChecked(n);
  if (page.type == SOL_KLONDIKE) page.drawChoice = dialog->GetOptionRadio(kDrawTypeOption);
  return page;
}

// A room without a script counts as not started, just like one still in its start state.
bool RoomStarted() {
  return roomSol && roomSol->GetScript() && roomSol->GetScript()->GetState() > SOL_STATE_START;
}

}  // namespace

// Lays out the page in two shapes. Klondike gets a radio group on the left and fixed boxes on the
// right; other types get one column whose height follows the option count. The boxes made here
// must match HasBox, which decides later what is read and stored.
void RoomSol::CreateSettingsControls(gexTab* /*gamePage*/, gexTab* /*playersPage*/,
                                     SettingsDialog* dialog, int32_t /*baseId*/) {
  if (!dialog) return;
  const int32_t type = GetSolitaireGameType();
  const std::string options = GetShellString("SID_GENERIC_GAMEOPTIONS");
  if (type == SOL_KLONDIKE) {
    static const char* const kDrawTypes[4] = {"SID_SOLITAIRE_FLIPTHREE", "SID_SOLITAIRE_FLIPONE",
                                              "SID_SOLITAIRE_FLIPONEONE",
                                              "SID_SOLITAIRE_MONEYKLONDIKE"};
    dialog->AddOptionRadioGroupFromIds(kDrawTypeOption,
                                       GetShellString("SID_SOLITAIRE_GAMETYPES").c_str(), 12, 78,
                                       243, 4, kDrawTypes, -1);
    dialog->AddOptionGroupBox(-1, options.c_str(), 266, 78, 243, 93);
    dialog->AddOptionCheckBox(kKlondikeWinningHand,
                              GetShellString("SID_SOLITAIRE_WINNINGHAND").c_str(), 272, 93);
    dialog->AddOptionCheckBox(SOL_OPTION_SHOW_PLAYABLE,
                              GetShellString("SID_SOLITAIRE_SHOWPLAYABLE").c_str(), 272, 118);
    dialog->AddOptionCheckBox(SOL_OPTION_ROLLOVER_HELP,
                              GetShellString("SID_SOLITAIRE_SHOWROLLOVERHELP").c_str(), 272, 143);
    dialog->SetOptionRadio(kDrawTypeOption, StoredDrawType(StoredBits(type)));
  } else {
    const int32_t count = GetTypeOptionCount(type);
    // Room for the show playable row. With it, a type's own options start at y 143, without it at
    // 118; two options with it make the group 25 + 50 + 43 = 118 high.
    const int32_t b = OffersShowPlayable(type) ? 25 : 0;
    int32_t width = 243;
    if (type == SOL_PENGUIN || type == SOL_PYRAMID) width = 250;
    if (type == SOL_ELIMINATOR) width = 257;
    dialog->AddOptionGroupBox(-1, options.c_str(), 12, 78, width, b + count * 25 + 43);
    for (int32_t n = 0; n < count; ++n)
      dialog->AddOptionCheckBox(n, GetShellString(GetTypeOptionKey(type, n)).c_str(), 24,
                                b + n * 25 + 118);
    dialog->AddOptionCheckBox(SOL_OPTION_ROLLOVER_HELP,
                              GetShellString("SID_SOLITAIRE_SHOWROLLOVERHELP").c_str(), 24, 93);
    if (OffersShowPlayable(type))
      dialog->AddOptionCheckBox(SOL_OPTION_SHOW_PLAYABLE,
                                GetShellString("SID_SOLITAIRE_SHOWPLAYABLE").c_str(), 24, 118);
  }
  auto* help = new SolitaireSettingsHelpText(dialog);
  if (HelpBoxBeside(type)) {
    dialog->AddOptionHelpBox(kHelpOption, 266, 224, 243, 7, help);
  } else {
    dialog->AddOptionHelpBox(kHelpOption, 12, 294, 497, 3, help);
  }
  // Runs after the controls exist, since it ticks them by number. Klondike's options 0 to 3 fail
  // HasBox and are skipped; SetOptionRadio has already shown them.
  for (int32_t n = 0; n < 7; ++n)
    if (HasBox(type, n) && GetSolitaireOption(type, n)) dialog->CheckOption(n);
}

void RoomSol::ApplySettings(SettingsDialog* dialog, int32_t /*baseId*/) {
  if (!dialog) return;
  const SolOptionsPage page = ReadOptionsPage(dialog);
  const int32_t type = page.type;
  for (int32_t n = 0; n < 7; ++n) {
    if (type == SOL_KLONDIKE && n < 4) {
      // Exactly one of the four bits ends up on for a choice of 0 to 3: choice 2 sets option 2 and
      // clears 0, 1 and 3.
      SetSolitaireOption(type, n, page.drawChoice == n);
    } else if (HasBox(type, n)) {
      SetSolitaireOption(type, n, page.box[n]);
    }
  }
  // Without a game there is nothing to redraw, but the changed options still have to be saved.
  if (!solGame) {
    SaveSolitairePlayer();
    return;
  }
  if (!page.box[SOL_OPTION_ROLLOVER_HELP] && solGame->redealText) solGame->redealText->Hide();
  solGame->UpdateHints();
  if (type == SOL_CRIBSQUARE) solGame->SetShowLineScores(page.box[1]);
  SaveSolitairePlayer();
  if (solGame->playerDisplay) solGame->playerDisplay->Refresh();
  solGame->OptionsChanged();
}

bool RoomSol::SettingsNeedNewGame(SettingsDialog* dialog, int32_t /*baseId*/) {
  if (!dialog) return false;
  // The leading colons are needed: inside the class the plain name would find this member instead
  // of the free function.
  return ::SettingsNeedNewGame(ReadOptionsPage(dialog), RoomStarted(), IsGameOver());
}

void SolitaireSettingsHelpText::HandleEvent(gexEvent* event) {
  gexText::HandleEvent(event);
  if (!dialog || !event) return;
  const int32_t type = GetSolitaireGameType();
  SettingsRolloverRow rows[SOL_HELP_ROWS];
  for (int32_t row = 0; row < SOL_HELP_ROWS; ++row) {
    const bool radio = type == SOL_KLONDIKE && row < 4;
    // Klondike's first four rows are buttons of one radio group, the others are check boxes: row 2
    // becomes option 1, button 2, 'R', and row 4 becomes option 4, 'C'.
    rows[row] = {radio ? kDrawTypeOption : row, radio ? row : 0, radio ? 'R' : 'C',
                 GetOptionHelpKey(type, row)};
  }
  const int32_t row = dialog->UpdateOptionRollover(this, event, rows, SOL_HELP_ROWS, true);
  // A negative row means the pointer is over no option; the page is then not read at all.
  const bool warns = row >= 0 && RowWillRestart(ReadOptionsPage(dialog), row, RoomStarted(),
                                                roomSol && roomSol->IsGameOver());
  if (warns) {
    const std::string text =
        std::string(GetText()) + " " + GetShellString("SID_GENERIC_OPTIONWILLRESTART");
    SetText(text.c_str());
  }
  const int32_t font = warns ? kWarningFont : kHelpFont;
  // Runs for each event, so the font is set only when it really changes.
  if (GetFont() != font) SetFont(font);
}
