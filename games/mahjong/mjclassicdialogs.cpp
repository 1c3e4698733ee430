/*
 * Builds the classic game's score, replay and layout chooser dialogs. They report back by setting
 * a phase in the shared state and then cueing the room's step with no delay. The chooser also
 * serves the layout maker, which changes its title, help texts, first selection and the phases it
 * sets. Its preview is laid out in the shared state's own tiles, so the chooser keeps a copy of
 * them from its opening and puts it back when Cancel returns to the game or the maker.
 */
#include "games/mahjong/mjclassicdialogs.h"

#include <algorithm>

#include "games/mahjong/mjclassicmaker.h"
#include "games/mahjong/mjclassicroom.h"
#include "gexlib/gexbutton.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexlistbox.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/messagebox.h"
#include "shell/rolloverhelp.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

// The chooser's rows: the player's layouts in the ink of text, the built-in ones in green.
constexpr int32_t kUserLayoutFont = 31;
constexpr int32_t kBuiltInLayoutFont = 76;
constexpr int32_t kHelpFont = 35;
// The selected layout's name above the preview, as wide as the preview's side of the dialog.
constexpr int32_t kNameWidth = 215;
// Cancel ends where the preview's frame does, 18 pixels inside the panel.
constexpr int32_t kCancelX = 450;

MJMahjongState& State() {
  // The state must exist when this is called; callers that may run without it test mjMahjongState
  // first.
  return *mjMahjongState;
}

int32_t NumPlayers() {
  return mahjongRoom ? mahjongRoom->GetNumPlayersInGame() : 1;
}

// The game the chooser works for: the layout maker's rules in the maker, else the game's.
MahjongLayoutCommon* LayoutOwner() {
  if (mjLayoutMaker) return &mjLayoutMaker->Rules();
  return mjMahjongGame;
}

}  // namespace

// The score.

MJMahjongScoreDialog::MJMahjongScoreDialog(bool advance) : advance_(advance) {}

void MJMahjongScoreDialog::CreateControls() {
  std::string title = GetShellString("SID_MAHJONG_FINALSCORE");
  if (NumPlayers() > 1) {
    // A negative winner means a tie; otherwise it is the seat whose name goes into the title.
    const int32_t winner = State().GetWinner(NumPlayers());
    title = winner < 0 ? GetShellString("SID_MAHJONG_TIE")
                       : FormatShellText("SID_MAHJONG_WINS_FORMAT",
                                         {shell ? shell->GetPlayerName(winner) : ""});
  }
  AddTitleAndHeads(
      title, {"SID_MAHJONG_MATCHESFOUND", "SID_MAHJONG_MATCHESLEFT", "SID_MAHJONG_TOTALTIMESPENT"});
  // A timed game that ended with pairs left ended on the clock: the dialog says so.
  if (mjMahjongGame && mjMahjongGame->UseTimer() && State().CountTilesRemaining() > 0 &&
      State().AllPlayersDone(NumPlayers()))
    AddText(nullptr, TEXT_ENDING,
            GetShellString(NumPlayers() > 1 ? "SID_MAHJONG_ENDED_TURNSPASSED"
                                            : "SID_MAHJONG_ENDED_TIMEUP")
                .c_str(),
            kMahjongDialogTextFont, 347, 20, 6, 32, 2, TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE);
  AddMahjongSeatRow(0, 104);
  // The second seat's row and the reshuffle note share the height 139, so a game shows one or the
  // other.
  if (NumPlayers() > 1)
    AddMahjongSeatRow(1, 139);
  else
    AddReshuffleNote(State().GetReshufflesUsed(), "SID_MAHJONG_RESHUFFLE",
                     "SID_MAHJONG_RESHUFFLES");
  AddOkButton();
}

void MJMahjongScoreDialog::AddMahjongSeatRow(int32_t seat, int32_t y) {
  const MJMahjongPlayerRecord& player = State().Player(seat);
  // A timed game counts each player's seconds on the clock, an untimed one the game's length.
  const bool timer = mjMahjongGame && mjMahjongGame->UseTimer();
  // Only the elapsed ticks are divided by 60, as timeSpent is already in seconds: 5040 ticks give
  // 84 seconds, shown as 1 minute and 24 seconds.
  const int32_t seconds =
      timer ? player.timeSpent : (mjMahjongGame ? mjMahjongGame->GetElapsedTicks() : 0) / 60;
  // Tiles left are halved into matches left. That number belongs to the table, so both seats show
  // the same one.
  AddSeatRowWithTime(seat, y, std::to_string(player.matches),
                     std::to_string(State().CountTilesRemaining() / 2), seconds);
}

void MJMahjongScoreDialog::OnButton(int32_t id) {
  if (id != BUTTON_OK) return;
  Hide();
  // Without advance_ the dialog just closes and the game's phase stays as it is.
  if (advance_ && mjMahjongState && mahjongRoom) {
    State().SetGamePhase(MJPHASE_REPLAY);
    mahjongRoom->CueGameStep(0);
  }
}

// The replay: the same shuffle is the choice offered first.

MJMahjongReplayDialog::MJMahjongReplayDialog()
    : MahjongGameReplayDialog(
          {"SID_MAHJONG_PLAYAGAIN",
           {"SID_MAHJONG_NEWLAYOUT", "SID_MAHJONG_SAMESHUFFLE", "SID_MAHJONG_SAMENOSHUFFLE",
            "SID_MAHJONG_SHUFFLEREMAINING", "SID_MAHJONG_UNDOLASTMOVE"},
           50,
           1,
           "SID_MAHJONG_LEAVE"}) {}

// The layout chooser.

void LoadLayoutListBox::DrawItem(int32_t item, int32_t row) {
  // The base class draws the row first, and the font is changed afterwards. A selected row keeps
  // the look the base gave it, and a row with no entry behind it is left alone.
  gexListBox::DrawItem(item, row);
  gexListBoxText* text = GetRowText(row);
  if (!text || !entries_ || item < 0 || item >= int32_t(entries_->size()) || IsItemSelected(item))
    return;
  text->SetFont((*entries_)[size_t(item)].user ? kUserLayoutFont : kBuiltInLayoutFont);
}

LoadLayoutDialog::LoadLayoutDialog() : gexDialogBox(true, nullptr) {
  SetBackground(BACKGROUND, 0);
}

LoadLayoutDialog::~LoadLayoutDialog() {
  if (mjMahjongGame) mjMahjongGame->ClearStarted();
}

void LoadLayoutDialog::CreateControls() {
  // Taken before the first preview, which overwrites the state's tiles.
  if (mjMahjongState) savedTiles_ = State().Tiles();
  SetTitleBarHeight(20);
  AddTitleText(
      2,
      GetShellString(mjLayoutMaker ? "SID_MAHJONG_LOADLAYOUT" : "SID_MAHJONG_SELECTLAYOUT").c_str(),
      kMahjongDialogTitleFont, 1);
  AddText(nullptr, 2, GetShellString("SID_MAHJONG_LAYOUTNAMES_COLON").c_str(),
          kMahjongDialogLabelFont, 275, 20, 14, 38, 2, TEXT_ALIGN_LEFT | TEXT_ALIGN_MIDDLE);
  // The list box holds a pointer to entries_, so it sees the new entries when FillList replaces
  // the vector's contents.
  list_ = AddListBox(new LoadLayoutListBox(&entries_), LIST, 3300236, 8, 58, 1, 0, 3300203, 285,
                     120, 3300204, 285, 20, 3300207, 285, 36, 102, 285, 36, 16, 84, 7, 24, 275, 16,
                     6, kMahjongDialogTextFont, 69, 66, 0, 0, 0, 3300238);
  AddText(nullptr, TEXT_NAME, "", kMahjongDialogLabelFont, kNameWidth, 20, 332, 41, 2,
          TEXT_ALIGN_LEFT | TEXT_ALIGN_MIDDLE);
  AddView(nullptr, 0, PREVIEW_FRAME, 327, 68, 1);
  AddVLine(320, 35, 302);
  AddHLine(3, 344, 554);
  // OK and Cancel a button's step apart, Cancel's right edge under the preview's.
  AddMahjongDialogButton(this, BUTTON_OK, kMahjongDialogOkButton, kCancelX - BUTTON_STEP, 352,
                         "SID_GENERIC_OK", 13);
  AddMahjongDialogButton(this, BUTTON_CANCEL, kMahjongDialogButton, kCancelX, 352,
                         "SID_GENERIC_CANCEL", 27);
  AddMahjongDialogButton(this, BUTTON_DELETE, kMahjongDialogButton, 395, 240, "SID_GENERIC_DELETE",
                         0);
  helpBox_ = new RolloverHelpBox();
  helpBox_->Create(this, 9, 254, 1, 303, 82, 191, 157, 139, 255, 255, 255,
                   GetShellString("SID_GENERIC_HELP").c_str(), kMahjongDialogLabelFont, 5, 10, 291,
                   70, kHelpFont, false, 0);
  const bool maker = mjLayoutMaker != nullptr;
  // The help rows point at the controls themselves, so the buttons and the list have to exist by
  // now.
  helpBox_->SetRows(
      {{GetButton(BUTTON_OK), maker ? "SID_MAHJONG_LOAD_ROLLOVER5" : "SID_MAHJONG_LOAD_ROLLOVER1"},
       {GetButton(BUTTON_CANCEL),
        maker ? "SID_MAHJONG_LOAD_ROLLOVER6" : "SID_MAHJONG_LOAD_ROLLOVER2"},
       {list_, maker ? "SID_MAHJONG_LOAD_ROLLOVER7" : "SID_MAHJONG_LOAD_ROLLOVER3"},
       {GetButton(BUTTON_DELETE),
        maker ? "SID_MAHJONG_LOAD_ROLLOVER8" : "SID_MAHJONG_LOAD_ROLLOVER4"}});
  // There is one display for each tile slot, and its index matches the tile's index in the state.
  // ShowPreview relies on this.
  for (size_t i = 0; i < preview_.size(); ++i) {
    preview_[i] = std::make_unique<MahjongTileDisplay>();
    preview_[i]->InitTile(int32_t(i), this);
  }
  FillList();
  // The maker starts from the first layout; the game from the player's, or the classic one when
  // the player's is gone.
  if (mjLayoutMaker) {
    SelectRow(entries_.empty() ? -1 : 0);
    return;
  }
  const std::string stored = mahjongRoom ? mahjongRoom->GetOptions().layoutName : "";
  const std::string classic = GetShellString("SID_MAHJONG_CLASSIC");
  int32_t row = -1;
  for (const std::string& name : {stored, classic}) {
    // The stored name is tried first, and once a row is found the second name is skipped. An empty
    // name matches nothing.
    for (size_t i = 0; i < entries_.size() && row < 0 && !name.empty(); ++i)
      if (CompareLayoutNames(entries_[i].name, name) == 0) row = int32_t(i);
  }
  // With neither name found the first row is taken; an empty list leaves -1, which clears the
  // preview.
  SelectRow(row < 0 && !entries_.empty() ? 0 : row);
}

void LoadLayoutDialog::FillList() {
  DebugPrint("Getting Mah Jong Tiles layout names\n");
  // Rows are added in the order of entries_, so a list index is also an index into entries_. The
  // selection is left to the caller.
  entries_ =
      mahjongRoom ? ListLayouts(mahjongRoom->GetLayoutFiles()) : std::vector<MahjongLayoutEntry>{};
  list_->RemoveAllItems();
  for (const MahjongLayoutEntry& entry : entries_) {
    DebugPrint("%s:  %s (%s)\n", entry.path.c_str(), entry.name.c_str(),
               entry.user ? "User-created" : "Valdane-provided");
    list_->AddItem(nullptr, entry.name.c_str());
  }
}

int32_t LoadLayoutDialog::GetSelectedRow() const {
  return list_ ? list_->GetSelectedIndex() : -1;
}

void LoadLayoutDialog::SelectRow(int32_t row) {
  if (!list_ || row < 0 || row >= int32_t(entries_.size())) {
    // An invalid row clears the preview and does not touch the list's selection.
    ShowPreview(-1);
    return;
  }
  list_->SetSelectedIndex(row, true);
  ShowPreview(row);
}

void LoadLayoutDialog::HandleEvent(gexEvent* event) {
  if (helpBox_ && event && event->type != GEX_EVENT_KEY) helpBox_->Follow(event);
  // Keys are handled before the base class sees the event, and one that moved the selection is
  // marked as claimed.
  if (event && !event->claimed && event->type == GEX_EVENT_KEY &&
      (event->flags & GEX_FLAG_ENGINE_KEY) && MoveSelection(event->key))
    event->claimed = 1;
  gexDialogBox::HandleEvent(event);
}

bool LoadLayoutDialog::MoveSelection(int32_t key) {
  const int32_t rows = int32_t(entries_.size());
  // A page is one row less than what is visible, so a row of the old page stays in sight, and it
  // is never less than 1. With 10 visible rows it is 9, and Page Up from row 3 gives -6, which is
  // clamped to 0 below.
  const int32_t page = list_ ? std::max(1, list_->GetNumVisibleRows() - 1) : 1;
  const int32_t row = GetSelectedRow();
  int32_t next = row;
  switch (key) {
    case GEX_KEY_UP:
      next = row - 1;
      break;
    case GEX_KEY_DOWN:
      next = row + 1;
      break;
    case GEX_KEY_PAGE_UP:
      next = row - page;
      break;
    case GEX_KEY_PAGE_DOWN:
      next = row + page;
      break;
    case GEX_KEY_HOME:
      next = 0;
      break;
    case GEX_KEY_END:
      next = rows - 1;
      break;
    default:
      return false;
  }
  // The key still counts as handled in an empty list. Returning here also keeps std::clamp from
  // getting an upper bound of -1 below its lower bound of 0.
  if (rows == 0) return true;
  // With nothing selected the row is -1, so both Up and Down lead to row 0.
  next = std::clamp(next, 0, rows - 1);
  // At either end of the list the row does not change and the layout file is not read again.
  if (next != row) SelectRow(next);
  return true;
}

void LoadLayoutDialog::OnListBoxSelect(int32_t id) {
  if (id == LIST) ShowPreview(GetSelectedRow());
}

void LoadLayoutDialog::ShowPreview(int32_t row) {
  gexButton* remove = GetButton(BUTTON_DELETE);
  // The old tiles go first, so the early returns below leave an empty preview and not the previous
  // layout.
  for (auto& tile : preview_) tile->Hide();
  MahjongLayoutCommon* owner = LayoutOwner();
  if (row < 0 || row >= int32_t(entries_.size()) || !owner || !mahjongRoom) {
    SetTextById(TEXT_NAME, "");
    if (remove) remove->Disable();
    return;
  }
  const MahjongLayoutEntry& entry = entries_[size_t(row)];
  if (gexText* name = GetText(TEXT_NAME)) {
    // A name of wide letters is shown whole in the smaller text font rather than cut.
    name->SetFont(kMahjongDialogLabelFont);
    name->SetText(entry.name.c_str());
    if (name->GetTextWidth() >= kNameWidth) name->SetFont(kMahjongDialogTextFont);
  }
  // A user layout may go, but not the one the player plays.
  if (remove)
    remove->SetEnabled(entry.user &&
                       CompareLayoutNames(entry.name, mahjongRoom->GetOptions().layoutName) != 0);
  MahjongLayout layout;
  // A file that cannot be read keeps its name and Delete button, but shows no tiles and leaves the
  // state's tiles as they were.
  if (mahjongRoom->GetLayoutFiles().ReadLayoutFile(entry.path, layout) != MahjongLayoutFault::kNone)
    return;
  // The layout is placed in the shared state, and the loop below reads it back from there to fill
  // the displays.
  owner->PlaceLayoutTiles(layout, true);
  for (int32_t i = 0; i < MAHJONG_MAXTILES; ++i) {
    const MahjongTileRecord& record = State().GetTile(i);
    // Slots without a face or not on the board are skipped, and their displays stay hidden.
    if (record.face == 0 || record.status != MAHJONG_STATUS_ON_BOARD) continue;
    preview_[size_t(i)]->SetTile(i, record, false, true);
    preview_[size_t(i)]->Show();
  }
}

void LoadLayoutDialog::OnButton(int32_t id) {
  if (!LayoutOwner() || !mjMahjongState || !mahjongRoom) return;
  const int32_t row = GetSelectedRow();
  switch (id) {
    case BUTTON_OK: {
      // OK without a selected layout does nothing, and the dialog stays open.
      if (row < 0 || row >= int32_t(entries_.size())) return;
      Hide();
      // The whole block is read, changed in one field and written back, so the player's other
      // options are kept. This is done for the maker's choice as well as the game's.
      MJMahjongBlock block = ReadSignedInMahjongBlock();
      block.options.layoutName = entries_[size_t(row)].name;
      WriteSignedInMahjongBlock(block);
      if (mjLayoutMaker)
        State().SetMakerPhase(MJMAKER_LAYOUT_CHOSEN);
      else
        State().SetGamePhase(MJPHASE_DEAL);
      mahjongRoom->CueGameStep(0);
      break;
    }
    case BUTTON_CANCEL:
      Hide();
      if (mjLayoutMaker) {
        // The tiles are restored before the step is cued, so it finds the board as it was when the
        // chooser opened.
        State().Tiles() = savedTiles_;
        State().SetMakerPhase(MJMAKER_CHOOSER_CANCELLED);
        mahjongRoom->CueGameStep(0);
        return;
      }
      // Before any game of this visit there is nothing to go back to but the main screen.
      if (!mjMahjongGame->IsStarted() && !mjMahjongGame->HasDealt()) {
        mahjongRoom->LeaveGame();
        return;
      }
      // Here a game is there to go back to: its tiles replace the preview's before the deal phase
      // is set.
      State().Tiles() = savedTiles_;
      State().SetGamePhase(MJPHASE_DEAL);
      mahjongRoom->CueGameStep(0);
      break;
    case BUTTON_DELETE:
      DeleteSelected();
      break;
    default:
      break;
  }
}

void LoadLayoutDialog::DeleteSelected() {
  const int32_t row = GetSelectedRow();
  // Built-in layouts are refused here too, whatever the state of the button.
  if (row < 0 || row >= int32_t(entries_.size()) || !entries_[size_t(row)].user) return;
  // The entry is copied, not referenced, because FillList replaces the vector it comes from.
  const MahjongLayoutEntry entry = entries_[size_t(row)];
  const std::string question = FormatShellText("SID_MAHJONG_CONFIRMDELETE", {entry.name});
  if (ShellMessageBox(question.c_str(), GetShellString("SID_GENERIC_WARNING").c_str(), kMbYesNo) !=
      kIdYes)
    return;
  // Only a file the list was filled from is ever removed.
  if (!DeleteUserLayout(mahjongRoom->GetLayoutFiles(), entry)) return;
  FillList();
  // The same index now holds the layout that followed the deleted one. If the last of 5 rows went,
  // row 4 becomes 3; if the list is now empty the result is -1 and the preview is cleared.
  SelectRow(std::min(row, int32_t(entries_.size()) - 1));
}
