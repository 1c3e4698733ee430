/*
 * Turns pointer presses and drags into a board of stacked tiles, and saves that board under a name
 * the player types. Tile and grid actors pass events to the display, which converts a pointer into
 * a cell, has the rules object change the tile records, and then redraws from those records. The
 * display keeps no layout data of its own, so Refresh must follow each change to the records.
 * Loading and writing happen in MakerStep, which acts on the maker phase: a caller sets the phase
 * first and then cues the room's step.
 */
#include "games/mahjong/mjclassicmaker.h"

#include <algorithm>
#include <utility>

#include "games/mahjong/mjclassicroom.h"
#include "gexlib/gexbutton.h"
#include "gexlib/gexeditbox.h"
#include "gexlib/gexevent.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/messagebox.h"
#include "shell/shell.h"
#include "shell/util.h"

MJLayoutMakerGame* mjLayoutMaker = nullptr;
MJLayoutMakerDisplay* mjLayoutMakerDisplay = nullptr;

namespace {

constexpr int32_t kGridPicture = 2043;
constexpr int32_t kMakerTileCel = 1;
constexpr int32_t kMakerPanelCel = 1;
constexpr MahjongPoint kGridPlace = {81, 66};
constexpr MahjongPoint kPanelPlace = {262, 60};
constexpr int32_t kPanelPriority = 9;
// The small text on paper: the panel's one line of instructions reads whole in it.
constexpr int32_t kInstructionsFont = 77;
// A tile is held by its centre: its top-left corner is this far up and left of the pointer.
constexpr int32_t kHoldX = 16, kHoldY = 21;
// The ground layer's placement: the corners of the board the grid cells cover.
constexpr int32_t kBoardLeft = 139, kBoardTop = 131, kBoardRight = 651, kBoardBottom = 509;
// A tile covers two columns and two rows of the half-tile grid, so its top-left cell can be at
// most two short of the count; one further and part of the tile would leave the grid.
constexpr int32_t kLastColumn = MAHJONG_GRID_COLUMNS - 2, kLastRow = MAHJONG_GRID_ROWS - 2;
constexpr size_t kNameChars = size_t(MAHJONG_LAYOUT_NAME_CHARS);

int32_t MakerMessage(const std::string& text, const char* caption, uint32_t style) {
  return ShellMessageBox(text.c_str(), GetShellString(caption).c_str(), style);
}

// Tests the pointer itself, edges included. PointToCell instead tests the tile's top-left corner,
// so a pointer near the left edge can be on the board and still have no cell: at x = 150 the
// corner is at 134, left of 139.
bool OnBoard(int32_t px, int32_t py) {
  return px >= kBoardLeft && px <= kBoardRight && py >= kBoardTop && py <= kBoardBottom;
}

}  // namespace

// Tiles.

void MahjongMakerTile::ShowRecord(int32_t index, const MahjongTileRecord& record) {
  SetTile(index, record, false, false);
  SetView(MJVIEW_TILE_MARKS);
  SetCel(kMakerTileCel);
}

// Moves only the picture: the tile's record keeps its old cell until DropTile. Over a cell with a
// free layer the tile snaps there, so the player sees where a release would put it; elsewhere it
// floats centred on the pointer.
void MahjongMakerTile::Follow(int32_t px, int32_t py) {
  MahjongCell cell{};
  if (OnBoard(px, py) && mjLayoutMakerDisplay &&
      mjLayoutMakerDisplay->PointToCell(px, py, GetTileIndex(), cell)) {
    PlaceTile(cell.x, cell.y, cell.z, false);
  } else {
    MoveTo(px - kHoldX, py - kHoldY);
  }
  Show();
}

// Decides whether the tile receives an event. Unless it is pressed, a tile ignores pointer moves,
// and a hidden one ignores presses too, so unused slots catch no clicks.
bool MahjongMakerTile::FilterEvent(gexEvent* event) {
  if (event->claimed || !mjLayoutMaker) return false;
  // A pressed tile keeps the pointer until the button is released, wherever it goes.
  const bool leftUp = event->type == GEX_EVENT_RELEASE && (event->flags & GEX_FLAG_LEFT);
  if (pressed_ && (event->type == GEX_EVENT_MOVE || leftUp)) return true;
  if (IsHidden() || event->type == GEX_EVENT_MOVE) return false;
  return gexActor::FilterEvent(event);
}

// The claim also stops the grid, whose filter refuses claimed events, from making a new tile out
// of the same press.
void MahjongMakerTile::OnLeftDown(gexEvent* event) {
  pressed_ = true;
  event->claimed = 1;
}

void MahjongMakerTile::OnMouseMove(gexEvent* event) {
  // A tile that carries another stays where it is.
  if (!pressed_ || mjLayoutMaker->Rules().IsTileCovered(GetTileIndex())) return;
  Follow(event->x, event->y);
  event->claimed = 1;
}

void MahjongMakerTile::OnLeftUp(gexEvent* event) {
  if (!pressed_) return;
  pressed_ = false;
  event->claimed = 1;
  if (mjLayoutMakerDisplay)
    mjLayoutMakerDisplay->DropTile(GetTileIndex(), event->x, event->y, false);
}

void MahjongMakerTile::OnRightDown(gexEvent* event) {
  pressed_ = false;
  event->claimed = 1;
  if (mjLayoutMakerDisplay)
    mjLayoutMakerDisplay->DropTile(GetTileIndex(), event->x, event->y, true);
}

// The grid.

bool MahjongLayoutGrid::FilterEvent(gexEvent* event) {
  return !event->claimed && !IsHidden() && event->type == GEX_EVENT_PRESS &&
         (event->flags & GEX_FLAG_LEFT) && gexView::FilterEvent(event);
}

void MahjongLayoutGrid::OnLeftDown(gexEvent* event) {
  if (mjLayoutMakerDisplay) mjLayoutMakerDisplay->PressGrid(event->x, event->y);
  event->claimed = 1;
}

// The display.

MJLayoutMakerDisplay::MJLayoutMakerDisplay() {
  for (size_t i = 0; i < tiles_.size(); ++i) {
    tiles_[i] = std::make_unique<MahjongMakerTile>();
    tiles_[i]->InitTile(int32_t(i), nullptr);
    tiles_[i]->SetPixelHitTest(false);
  }
  grid_ = std::make_unique<MahjongLayoutGrid>();
  grid_->InitWithView(kGridPicture, kGridPlace.x, kGridPlace.y, 0, -1);
  panel_ = std::make_unique<gexView>();
  panel_->InitWithView(MJVIEW_PANEL, kPanelPlace.x, kPanelPlace.y, kPanelPriority, -1);
  panel_->SetCel(kMakerPanelCel);
  count_ = std::make_unique<gexText>();
  count_->Setup("", 2, 251, 28, kPanelPlace.x + 12, kPanelPlace.y + 6, kPanelPriority + 1,
                TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE, -1);
  instructions_ = std::make_unique<gexText>();
  instructions_->Setup("", kInstructionsFont, 251, 15, kPanelPlace.x + 12, kPanelPlace.y + 24,
                       kPanelPriority + 1, TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE, -1);
  instructions_->SetTextToFit(GetShellString("SID_MAHJONG_INSTRUCTIONS_WINDOWS").c_str());
  // The maker starts from an empty board, which needs mjLayoutMaker to be set before this
  // constructor runs.
  if (mjLayoutMaker) mjLayoutMaker->Rules().ClearLayout();
}

MJLayoutMakerDisplay::~MJLayoutMakerDisplay() = default;

// Rebuilds everything visible from the state, which also undoes any position a drag gave to a
// tile's picture. A record is shown only with a face and the on-board status; all others are
// hidden.
void MJLayoutMakerDisplay::Refresh() {
  if (!mjMahjongState || !mjLayoutMaker) return;
  if (mahjongRoom) mahjongRoom->UpdateRoomPicture();
  grid_->Show();
  panel_->Show();
  const int32_t n = mjLayoutMaker->Rules().CountTiles();
  count_->SetText(FormatShellText("SID_MAHJONG_TILECOUNT_FORMAT",
                                  {std::to_string(n), GetShellString(n == 1 ? "SID_MAHJONG_TILE"
                                                                            : "SID_MAHJONG_TILES")})
                      .c_str());
  count_->Show();
  instructions_->Show();
  for (int32_t i = 0; i < MAHJONG_MAXTILES; ++i) {
    MahjongMakerTile& tile = *tiles_[size_t(i)];
    const MahjongTileRecord& record = mjMahjongState->GetTile(i);
    if (record.face == 0 || record.status != MAHJONG_STATUS_ON_BOARD) {
      tile.Hide();
      continue;
    }
    tile.ShowRecord(i, record);
    tile.Show();
  }
}

// Steps from the pointer to the tile's top-left corner and finds the cell there. A pointer at
// (200, 200) gives the corner (184, 179), which lies 45 and 48 pixels into the board, so x = 45 /
// 16 = 2 and y = 48 / 21 = 2. The layer comes from the rules and is negative where the tile cannot
// stand; cell is written only on success.
bool MJLayoutMakerDisplay::PointToCell(int32_t px, int32_t py, int32_t tile,
                                       MahjongCell& cell) const {
  const int32_t tx = px - kHoldX, ty = py - kHoldY;
  if (tx <= kBoardLeft || tx >= kBoardRight || ty <= kBoardTop || ty >= kBoardBottom) return false;
  // Caps the cell so that a corner close to the right or bottom edge still gets a place where a
  // whole tile fits.
  const int32_t x = std::min((tx - kBoardLeft) / 16, kLastColumn);
  const int32_t y = std::min((ty - kBoardTop) / 21, kLastRow);
  const int32_t z = mjLayoutMaker->Rules().LayerForCell(x, y, tile);
  DebugPrint("*** Z is %d\n", z);
  if (z < 0) return false;
  cell = {x, y, z};
  return true;
}

void MJLayoutMakerDisplay::PressGrid(int32_t px, int32_t py) {
  MJLayoutMakerRules& rules = mjLayoutMaker->Rules();
  if (rules.CountTiles() >= MAHJONG_MAXTILES) return;
  int32_t tile = -1;
  for (int32_t i = 0; i < MAHJONG_MAXTILES && tile < 0; ++i)
    if (mjMahjongState->GetTile(i).status == MAHJONG_STATUS_UNUSED) tile = i;
  if (tile < 0) return;
  MahjongCell cell{};
  if (PointToCell(px, py, tile, cell)) rules.PlaceTileAt(tile, cell.x, cell.y, cell.z);
  // Refresh has to come before the hidden test below: a tile that got no cell is still hidden
  // afterwards, and Follow then shows it at the pointer. DropTile settles its record when the
  // button is released.
  Refresh();
  // The new tile follows the pointer until the button is released.
  MahjongMakerTile& actor = *tiles_[size_t(tile)];
  actor.SetPressed(true);
  if (actor.IsHidden()) actor.Follow(px, py);
}

void MJLayoutMakerDisplay::DropTile(int32_t tile, int32_t px, int32_t py, bool remove) {
  if (!VASSERT(mahjongRoom && mahjongRoom->GetGameType() == MJGAME_LAYOUT_MAKER)) return;
  MJLayoutMakerRules& rules = mjLayoutMaker->Rules();
  MahjongCell cell{};
  if (remove || !OnBoard(px, py))
    rules.RemoveTile(tile);
  else if (!rules.IsTileCovered(tile) && PointToCell(px, py, tile, cell))
    rules.PlaceTileAt(tile, cell.x, cell.y, cell.z);
  // Needed even when no record changed, since the tile's picture may still be where the drag left
  // it.
  Refresh();
}

// The name dialog.

LayoutNameDialog::LayoutNameDialog() : gexDialogBox(true, nullptr) {
  SetBackground(BACKGROUND, 0);
}

void LayoutNameDialog::CreateControls() {
  SetTitleBarHeight(30);
  AddTitleText(0, GetShellString("SID_MAHJONG_LAYOUTNAME").c_str(), 73, 1);
  gexEditBox* name = AddEditBox(nullptr, EDIT_NAME, 3300227, 21, 46, 31, "", 200, 16, 9, 24, 2,
                                int32_t(kNameChars), TEXT_ALIGN_LEFT | TEXT_ALIGN_TOP);
  if (name) {
    name->SetMaxLength(int32_t(kNameChars));
    SetEditFocus(name);
  }
  AddHLine(2, 124, 252);
  AddButton(nullptr, BUTTON_OK, 3300229, 33, 131, 2, GetShellString("SID_GENERIC_OK").c_str(), 72,
            75, 74, -1, 13);
  AddButton(nullptr, BUTTON_CANCEL, 3300222, 33 + BUTTON_STEP, 131, 2,
            GetShellString("SID_GENERIC_CANCEL").c_str(), 72, 75, 74, -1, 27);
}

// Both answers hide the dialog and go through NameLayout, which leads to the step where MakerStep
// disposes of it. A name that is empty or taken returns early, with the dialog still open for
// another try.
void LayoutNameDialog::OnButton(int32_t id) {
  if (!mjLayoutMaker) return;
  if (id == BUTTON_CANCEL) {
    Hide();
    mjLayoutMaker->NameLayout("", "");
    return;
  }
  if (id != BUTTON_OK) return;
  const std::string name = GetEditBoxText(EDIT_NAME) ? GetEditBoxText(EDIT_NAME) : "";
  const MahjongLayoutFiles& files = mjLayoutMaker->Files();
  const MahjongSaveFault fault = CheckUserLayoutName(files, name);
  if (fault == MahjongSaveFault::kEmptyName) {
    MakerMessage(GetShellString("SID_MAHJONG_EMPTYNAME"), "SID_MAHJONG_MAHJONGLAYOUTMAKER", kMbOk);
    return;
  }
  // A name refused as taken leaves the field, so the next name typed is not added to it.
  if (fault == MahjongSaveFault::kBuiltInName) {
    MakerMessage(GetShellString("SID_MAHJONG_LAYOUTEXISTS"), "SID_MAHJONG_MAHJONGLAYOUTMAKER",
                 kMbOk);
    ClearName();
    return;
  }
  MahjongLayoutEntry same;
  std::string path;
  // An agreed update writes over the existing layout's own file, while a new name gets a free
  // path. That path is empty when none is left, which WriteNamedLayout reports.
  if (FindLayoutByName(files, name, same)) {
    if (MakerMessage(GetShellString("SID_MAHJONG_LAYOUTEXISTS_UPDATE"),
                     "SID_MAHJONG_MAHJONGLAYOUTMAKER", kMbYesNo) != kIdYes) {
      ClearName();
      return;
    }
    path = same.path;
  } else {
    path = FindFreeUserLayoutPath(files);
  }
  Hide();
  mjLayoutMaker->NameLayout(name, path);
}

void LayoutNameDialog::ClearName() {
  if (gexEditBox* name = GetEditBox(EDIT_NAME)) {
    name->SetText("");
    SetEditFocus(name);
  }
}

// The game.

MJLayoutMakerGame::MJLayoutMakerGame(MJMahjongState& state, MahjongLayoutFiles files,
                                     std::string classicName)
    : rules_(state), files_(std::move(files)), classicName_(std::move(classicName)) {}

MJLayoutMakerGame::~MJLayoutMakerGame() {
  if (nameDialog_) nameDialog_->Dispose();
}

void MJLayoutMakerGame::MakerStep() {
  MJMahjongState& state = rules_.State();
  if (mjLayoutMakerDisplay) mjLayoutMakerDisplay->Refresh();
  switch (state.GetMakerPhase()) {
    case MJMAKER_ENTER:
      // While this flag is down, leaving the room asks for confirmation; NameLayout raises it.
      state.SetNoMoveYet(false);
      state.SetLayoutPath("");
      if (FindFreeUserLayoutPath(files_).empty())
        MakerMessage(GetShellString("SID_MAHJONG_TOOMANLAYOUTSMESSAGE"),
                     "SID_MAHJONG_TOOMANLAYOUTS", kMbOk);
      break;
    case MJMAKER_LAYOUT_CHOSEN:
      LoadMakerLayout();
      break;
    case MJMAKER_CHOOSER_CANCELLED:
      break;
    case MJMAKER_NAMED:
      if (nameDialog_) {
        nameDialog_->Dispose();
        nameDialog_ = nullptr;
      }
      if (!pendingName_.empty()) WriteNamedLayout();
      // Clearing the name keeps a later step in the same phase from writing the file again.
      pendingName_.clear();
      break;
    default:
      VASSERT(false);
      break;
  }
  if (mjLayoutMakerDisplay) mjLayoutMakerDisplay->Refresh();
}

// Loads the layout named in the player's options, with the classic one as the fallback. If neither
// loads, the tiles on the board stay untouched.
void MJLayoutMakerGame::LoadMakerLayout() {
  MahjongLayout layout;
  if (LoadLayout(files_, ReadSignedInMahjongBlock().options.layoutName, classicName_, layout) ==
      MahjongLayoutSource::kNone)
    return;
  rules_.PlaceLayoutTiles(layout, true);
}

void MJLayoutMakerGame::ClearLayout() {
  rules_.ClearLayout();
  if (mjLayoutMakerDisplay) mjLayoutMakerDisplay->Refresh();
}

// A check that fails shows its text and stops before the dialog. Faults with a fixed string set
// problem; a count not divisible by four is formatted straight into text, so 30 tiles are reported
// as 30. An empty text therefore means that the layout passed.
void MJLayoutMakerGame::SaveLayout() {
  // The pointer stays set until MakerStep disposes of the dialog, so a second Save command cannot
  // open another one over it.
  if (nameDialog_) return;
  const char* problem = nullptr;
  std::string text;
  switch (rules_.ValidateLayout()) {
    case MJMakerFault::kNone:
      break;
    case MJMakerFault::kEmpty:
      problem = "SID_MAHJONG_NOEMPTYLAYER";
      break;
    case MJMakerFault::kNotMultipleOfFour:
      text = FormatShellText("SID_MAHJONG_NOTMULTIPLEOF4_FORMAT",
                             {std::to_string(rules_.CountTiles())});
      break;
    case MJMakerFault::kOneFreeTile:
      problem = "SID_MAHJONG_ONEFREETILE";
      break;
    case MJMakerFault::kOverlap:
      problem = "SID_MAHJONG_TILESOVERLAP";
      break;
    case MJMakerFault::kHangingTile:
      problem = "SID_MAHJONG_HANGINGTILE";
      break;
    case MJMakerFault::kNoClearingOrder:
      problem = "SID_MAHJONG_NOCLEARINGORDER";
      break;
  }
  if (problem) text = GetShellString(problem);
  if (!text.empty()) {
    MakerMessage(text, "SID_MAHJONG_MAHJONGLAYOUTMAKER", kMbOk);
    return;
  }
  nameDialog_ = new LayoutNameDialog();
  nameDialog_->CreateControls();
  nameDialog_->Center(0, 0);
  nameDialog_->Show();
}

// Passes the dialog's answer on to MakerStep, which chooses its work by the phase, so the phase is
// set before the cue. Cancel takes the same way to have the dialog disposed of, but leaves the
// path and the no-move flag as they were.
void MJLayoutMakerGame::NameLayout(const std::string& name, const std::string& path) {
  MJMahjongState& state = rules_.State();
  pendingName_ = name;
  if (!name.empty()) {
    state.SetLayoutPath(path);
    // From here on leaving the maker asks no more.
    state.SetNoMoveYet(true);
  }
  state.SetMakerPhase(MJMAKER_NAMED);
  if (mahjongRoom) mahjongRoom->CueGameStep(0);
}

void MJLayoutMakerGame::WriteNamedLayout() {
  const std::string path = rules_.State().GetLayoutPath();
  if (path.empty()) {
    MakerMessage(GetShellString("SID_MAHJONG_TOOMANLAYOUTS_SHORT"), "SID_MAHJONG_TOOMANLAYOUTS",
                 kMbOk);
    return;
  }
  const MahjongSaveFault fault =
      WriteUserLayout(files_, path, pendingName_, rules_.State().Tiles());
  if (fault != MahjongSaveFault::kNone) {
    MakerMessage(FormatShellText("SID_MAHJONG_COULDNOTOPENFILE_FORMAT", {path}),
                 "SID_GENERIC_ERROR", kMbOk);
    return;
  }
  // The new layout is the one Redived Izivi deals next.
  MJMahjongBlock block = ReadSignedInMahjongBlock();
  // The whole block is read, changed in one field and written back, which keeps the other options
  // and the statistics. This comes after the failure exits, so a layout that could not be written
  // does not end up in the options.
  block.options.layoutName = pendingName_;
  WriteSignedInMahjongBlock(block);
}
