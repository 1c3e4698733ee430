/*
 * Puts the memory tile game on screen from the shared mjMemoryState and turns a left press on a
 * tile into the next game step. Setup builds the markers, seat panels, tile displays and message
 * panel; Refresh then matches them to the state, so Setup has to run first. An accepted press
 * marks the tile selected in the state, sets the compare step and cues the room, which drives the
 * game from there. While mjMemoryGame is busy, presses are turned away. The showdown dialog is
 * built anew each time it is shown, and its OK button cues the room again.
 */
#include "games/mahjong/mjmemorydisplay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "games/mahjong/mahjongdisplay.h"
#include "games/mahjong/mjmemorygame.h"
#include "games/mahjong/mjmemoryroom.h"
#include "gexlib/gexbutton.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexscript.h"
#include "gexlib/gexshell.h"
#include "gexlib/platform/debug.h"
#include "shell/player.h"
#include "shell/seatcharacter.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

constexpr int32_t kTilePriority = 5;
// The first marker's priority; Setup gives each following marker one less (2000, 1999, and so on).
constexpr int32_t kMarkerPriority = 2000;
constexpr int32_t kCharacterPriority = 1010;
constexpr int32_t kPlaquePriority = 1000;
constexpr int32_t kNamePriority = 1015;
constexpr int32_t kScorePriority = 5000;
constexpr int32_t kNameFont = 72;
constexpr int32_t kMessageFont = 12;
constexpr uint8_t kTileHitAlpha = 128;

// The grids' offsets, by grid kind.
constexpr MJMemoryPoint kGridOffset[3] = {{195, 120}, {125, 115}, {125, 60}};
constexpr int32_t kCellPitch = 70;

// A seat's figure, name and plaques (by tile set).
struct SeatLayout {
  MJMemoryPoint character;
  MJMemoryPoint name;
  int32_t nameAlignment;
  // Indexed by TileSet(), so the order of the two views matters.
  int32_t plaque[2];
};
constexpr SeatLayout kSeats[MAHJONG_MAXPLAYERS] = {
    {{680, 7}, {532, 30}, TEXT_ALIGN_RIGHT | TEXT_ALIGN_MIDDLE, {3600012, 3600015}},
    {{20, 7}, {128, 30}, TEXT_ALIGN_LEFT | TEXT_ALIGN_MIDDLE, {3600014, 3600011}},
};
constexpr int32_t kNameWidth = 140, kNameHeight = 24;

// The showdown dialog.
constexpr int32_t kOnePlayerBackground = 3600253;
constexpr int32_t kTwoPlayerBackground = 3600243;
constexpr int32_t kTitleFont = 73;
constexpr int32_t kTextFont = 31;
constexpr int32_t kBoxFont = 72;
constexpr int32_t kOkView = 3300228;
constexpr int32_t kLeft = 17, kRight = 18, kCentred = 48, kLeftTop = 5;

// Dereferences the global without a test, so code that can run with no game state must check
// mjMemoryState before calling this.
MJMemoryState& State() {
  return *mjMemoryState;
}

// Yields 0 or 1 whatever the state holds, and 0 without a state, so the result can index the
// two-entry view and sound tables directly.
int32_t TileSet() {
  return mjMemoryState && State().GetTileSet() == 1 ? 1 : 0;
}

// Drops the fraction toward zero instead of rounding: 7.5 gives "7" and -7.5 gives "-7". The value
// must fit in an int32_t.
std::string Number(double value) {
  return std::to_string(int32_t(std::trunc(value)));
}

}  // namespace

// Cells are 70 apart in both directions, starting from the grid's own offset plus (80, 65). For
// grid kind 0, cell (2, 1) lands at x = 195 + 140 + 80 = 415 and y = 120 + 70 + 65 = 255. An
// out-of-range kind is clamped to the nearest valid one.
MJMemoryPoint MemoryTilePosition(int32_t gridKind, int32_t x, int32_t y) {
  const MJMemoryPoint offset = kGridOffset[std::clamp(gridKind, 0, 2)];
  return {offset.x + kCellPitch * x + 80, offset.y + kCellPitch * y + 65};
}

MJMemoryPoint MemoryCharacterPosition(int32_t seat) {
  return kSeats[seat == 1 ? 1 : 0].character;
}

// A peek turns tiles up only while both the peek flag and the peeking step are set; a selected
// tile is face up in any step.
bool IsMemoryTileFaceUp(const MJMemoryState& state, MJMemoryTile tile) {
  return state.IsTileSelected(tile) || (state.GetPeek() && state.GetGameStep() == MJM_STEP_PEEKING);
}

// Tiles.

void MJMemoryTileDisplay::ShowAt(int32_t x, int32_t y) {
  // The cell is remembered because presses, removal and FindTileDisplay all identify the tile by
  // it.
  column_ = x;
  row_ = y;
  const MJMemoryTile tile{x, y};
  const int32_t value = State().GetTileValue(tile);
  if (IsMemoryTileFaceUp(State(), tile) && IsFace(value)) {
    SetView(MJVIEW_FACES[TileSet()]);
    // Face values count from 1 and cels from 0, so value 1 shows cel 0. A value that is not a face
    // falls to the other branch and shows the back, even when the tile is selected.
    SetCel(value - 1);
  } else {
    SetView(MJMVIEW_BACKS[TileSet()]);
    SetCel(MJCEL_BACK);
  }
  SetPixelHitTest(true);
  SetHitAlphaThreshold(kTileHitAlpha);
  const MJMemoryPoint at = MemoryTilePosition(State().GetGridKind(), x, y);
  MoveTo(at.x, at.y);
  Show();
}

// Returns the display to the unused pool. The column of -1 makes FilterEvent refuse it, and no
// board cell matches it in FindTileDisplay.
void MJMemoryTileDisplay::Forget() {
  column_ = -1;
  row_ = -1;
  Hide();
}

// The value is looked up through the stored cell, so this has to run before Forget or before
// ShowAt gives the display another cell.
void MJMemoryTileDisplay::AnimateRemoval(gexScript* script) {
  // Without animations the pair leaves at once.
  if (!PlayMahjongRemoval(*this, TileSet(), State().GetTileValue({column_, row_}), script)) Hide();
}

// Accepts only a left press on a visible, assigned tile during the flip step. It changes nothing
// itself; the event is claimed in OnLeftDown.
bool MJMemoryTileDisplay::FilterEvent(gexEvent* event) {
  if (!mjMemoryGame || !mjMemoryState || mjMemoryGame->IsBusy() || event->claimed) return false;
  if (IsHidden() || column_ < 0 || !ContainsEvent(event)) return false;
  return event->type == GEX_EVENT_PRESS && (event->flags & GEX_FLAG_LEFT) != 0 &&
         State().GetGameStep() == MJM_STEP_WAIT_FLIP;
}

void MJMemoryTileDisplay::OnLeftDown(gexEvent* event) {
  // Claimed before the checks below, so a press that is then refused is still used up.
  event->claimed = 1;
  if (!mjMemoryState || !mjMemoryGame) return;
  MJMemoryState& state = State();
  state.SetUntouched(false);
  const MJMemoryTile tile{column_, row_};
  // Refuses a second press on the same tile and a third tile, so at most two are selected through
  // here.
  if (state.IsTileSelected(tile) || mjMemoryGame->IsBusy() || state.CountSelectedTiles() >= 2)
    return;
  if (mjMemoryRoom) mjMemoryRoom->PlayWav(MJMSOUND_FLIP[TileSet()]);
  state.SetTileSelected(tile, true);
  // Set after the first tile as well as the second, and before the cue, so the room finds the
  // compare step when it looks at the state.
  state.SetGameStep(MJM_STEP_COMPARE);
  if (mjMemoryRoom) mjMemoryRoom->CueGameStep(0);
}

// Players' panels.

MJMemoryPlayerDisplay::MJMemoryPlayerDisplay(int32_t seat) : seat_(seat == 1 ? 1 : 0) {
  const SeatLayout& layout = kSeats[seat_];
  // The triplet markers sit in a row 20 above seat 0's figure. Placing them also hides them, so
  // building this panel must come before the markers are shown, as it does in Refresh.
  if (seat_ == 0 && mjMemoryDisplay)
    mjMemoryDisplay->PlaceTripletMarkers(layout.character.x, layout.character.y - 20);
  score_ = std::make_unique<gexText>();
  score_->Setup("", kNameFont, kNameWidth, kNameHeight, layout.name.x, layout.name.y + 20,
                kScorePriority, layout.nameAlignment, -1);
  score_->Show();
}

MJMemoryPlayerDisplay::~MJMemoryPlayerDisplay() = default;

// With one player the line gives matches and turns; otherwise only matches, with the singular text
// for exactly 1, so 0 takes the plural. It also redraws the figure, plaque and name.
void MJMemoryPlayerDisplay::UpdateText() {
  if (!mjMemoryState) return;
  std::string text;
  if (State().GetNumPlayersInGame() == 1) {
    text = FormatShellText("SID_MEMORY_FOR_FORMAT", {std::to_string(State().GetMatches(seat_)),
                                                     std::to_string(State().GetTurns(seat_))});
  } else {
    const int32_t matches = State().GetMatches(seat_);
    text = FormatShellText(matches == 1 ? "SID_MEMORY_MATCH_FORMAT" : "SID_MEMORY_MATCHES_FORMAT",
                           {std::to_string(matches)});
  }
  score_->SetText(text.c_str());
  ShowCharacter();
}

void MJMemoryPlayerDisplay::ShowCharacter() {
  if (!shell) return;
  const SeatLayout& layout = kSeats[seat_];
  if (Character* character = shell->GetCharacter(seat_)) {
    character->SetPriority(kCharacterPriority);
    character->MoveTo(layout.character.x, layout.character.y);
    character->Show(false, 0);
  }
  const int32_t plaqueView = layout.plaque[TileSet()];
  // The lit or resting cel is chosen only when the plaque is first made. Later calls change the
  // view if the tile set changed and leave the choice of cel to ShowPlaque.
  if (!plaque_) {
    plaque_ = std::make_unique<gexView>();
    plaque_->InitWithView(plaqueView, layout.character.x, layout.character.y, kPlaquePriority, -1);
    // Until the room blinks it, only the plaque of the player on turn is lit.
    const bool atRest =
        mjMemoryState && State().GetNumPlayersInGame() == 2 && State().GetCurrentPlayer() != seat_;
    plaque_->SetCel(atRest ? MJM_PLAQUE_AT_REST : MJM_PLAQUE_LIT);
  } else if (plaque_->GetView() != plaqueView) {
    plaque_->SetView(plaqueView);
  }
  plaque_->Show();
  if (!name_) {
    name_ = std::make_unique<gexText>();
    name_->Setup("", kNameFont, kNameWidth, kNameHeight, layout.name.x, layout.name.y,
                 kNamePriority, layout.nameAlignment, -1);
  }
  name_->SetTextToFit(shell->GetPlayerName(seat_).c_str());
  name_->Show();
}

// Has no effect until ShowCharacter has made the plaque. The cel is set only when it differs from
// the current one.
void MJMemoryPlayerDisplay::ShowPlaque(int32_t cel) {
  if (!plaque_) return;
  if (plaque_->GetCel() != cel) plaque_->SetCel(cel);
  plaque_->Show();
}

// The message panel.

MJMemoryMessageDisplay::MJMemoryMessageDisplay() {
  view_ = std::make_unique<gexView>();
  view_->InitWithView(MJMVIEW_MESSAGE_PANEL, 80, -43, 10010, -1);
  view_->Hide();
  nameText_ = std::make_unique<gexText>();
  nameText_->Setup("", kMessageFont, 186, 89, 305, 305, 10020,
                   TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE, -1);
  nameText_->Hide();
  roundText_ = std::make_unique<gexText>();
  roundText_->Setup("", kMessageFont, 186, 30, 305, 290, 10021,
                    TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE, -1);
  roundText_->Hide();
}

// A null name hides the name line, and a round of 0 or less hides the round line. The round number
// is not printed: a positive value merely turns the line on, and the state decides between the
// blackout and the peek text.
void MJMemoryMessageDisplay::Show(const char* name, int32_t round) {
  view_->Show();
  if (name) {
    nameText_->MoveTo(305, 305);
    nameText_->SetText(FormatShellText("SID_MEMORY_BEGINNER_FORMAT", {name}).c_str());
    nameText_->Show();
  } else {
    nameText_->Hide();
  }
  if (round > 0) {
    const bool blackout = mjMemoryState && State().IsBlackoutRound();
    roundText_->SetText(
        GetShellString(blackout ? "SID_MEMORY_BLACKOUTROUND" : "SID_MEMORY_READYTOPEEK").c_str());
    roundText_->Show();
  } else {
    roundText_->Hide();
  }
}

void MJMemoryMessageDisplay::HideAll() {
  view_->Hide();
  nameText_->Hide();
  roundText_->Hide();
}

// The showdown.

MJMemoryShowdownDialog::MJMemoryShowdownDialog() : gexDialogBox(true, nullptr) {
  // CreateControls repeats this player-count test to pick the layout, so the count must not change
  // between construction and that call, or controls and background would not match.
  SetBackground(mjMemoryState && State().GetNumPlayersInGame() == 2 ? kTwoPlayerBackground
                                                                    : kOnePlayerBackground,
                0);
}

void MJMemoryShowdownDialog::CreateControls() {
  const bool two = mjMemoryState && State().GetNumPlayersInGame() == 2;
  if (!ok_) {
    ok_ = AddButton(nullptr, BUTTON_OK, kOkView, 0, 0, 3, GetShellString("SID_GENERIC_OK").c_str(),
                    kBoxFont, 75, 74, -1, 13);
  }
  if (two)
    CreateTwoPlayerControls();
  else
    CreateOnePlayerControls();
  ok_->MoveTo(two ? 97 : 135, two ? 132 : 392);
  ok_->Enable();
}

// A match earns the factor f, a triplet 1.5 f, and a miss costs f / 2. Amounts are computed in
// full and cut to whole numbers only for display. With f = 5 and 3 misses, the factor reads "-2"
// but the product is -7.5 and reads "-7".
void MJMemoryShowdownDialog::CreateOnePlayerControls() {
  const double f = State().GetScoreFactor();
  const int32_t matches = State().GetMatches(0);
  const int32_t triplets = State().GetTriplets(0);
  const int32_t misses = State().GetMisses(0);
  const auto text = [this](const std::string& string, int32_t width, int32_t x, int32_t y,
                           int32_t flags, int32_t id = 0, int32_t font = kTextFont,
                           int32_t priority = 30) {
    return AddText(nullptr, id, string.c_str(), font, width, 20, x, y, priority, flags);
  };
  const auto shellText = [](const char* id) { return GetShellString(id); };
  // Centred in the title band, as every dialog's title is.
  title_ = AddText(nullptr, 0, shellText("SID_GENERIC_GAMEOVER").c_str(), kTitleFont, 322, 25, 3, 3,
                   1, kCentred);
  AddGroupBox(nullptr, 0, shellText("SID_MEMORY_SCOREFACTORS").c_str(), kBoxFont, 317, 133, 9, 48,
              3, 191, 157, 139, 255, 255, 255, false);
  static const char* const kGrids[3] = {"4 x 4", "6 x 4", "6 x 6"};
  text(shellText("SID_MEMORY_GRIDSIZE_COLON"), 160, 43, 66, kLeft);
  // The label table is indexed without clamping, so the grid kind must be 0 to 2 here.
  text(kGrids[State().GetGridKind()], 80, 223, 66, kLeftTop, TEXT_GRID);
  text(shellText("SID_MEMORY_FOREACHMATCH_COLON"), 160, 43, 110, kLeft);
  text(Number(f), 35, 223, 110, kRight);
  text(shellText("SID_MEMORY_FOREACHMISS_COLON"), 200, 43, 132, kLeft);
  text("-" + Number(f / 2), 35, 223, 132, kRight);
  text(shellText("SID_MEMORY_FOREACHTRIPLET_COLON"), 200, 43, 154, kLeft);
  text(Number(f * 1.5), 35, 223, 154, kRight, TEXT_TRIPLET_FACTOR);
  AddGroupBox(nullptr, 0, shellText("SID_MEMORY_YOURSCORE").c_str(), kBoxFont, 317, 145, 9, 207, 3,
              191, 157, 139, 255, 255, 255, false);
  // Factor and product are kept as finished strings, since each row has its own sign and
  // multiplier; the loop below only places them.
  struct Row {
    const char* label;
    int32_t count;
    std::string factor;
    std::string product;
    int32_t y;
  };
  const Row rows[] = {
      {"SID_MEMORY_MATCHES_COLON", matches, Number(f), Number(matches * f), 225},
      {"SID_MEMORY_TRIPLETS_COLON", triplets, Number(f * 1.5), Number(triplets * f * 1.5), 255},
      {"SID_MEMORY_MISSES_COLON", misses, "-" + Number(f / 2), Number(-(misses * f / 2)), 285},
  };
  for (const Row& row : rows) {
    text(shellText(row.label), 100, 43, row.y, kLeft);
    text(std::to_string(row.count), 22, 144, row.y, kRight);
    text("x", 12, 172, row.y, kCentred);
    text(row.factor, 20, 185, row.y, kRight);
    text("=", 21, 211, row.y, kCentred);
    text(row.product, 35, 223, row.y, kRight);
  }
  text(shellText("SID_MEMORY_TOTAL_COLON"), 70, 172, 320, kLeft);
  // The total comes from the state rather than from adding the rows, whose products have already
  // lost their fractions.
  text(std::to_string(State().GetScore()), 35, 223, 320, kRight);
  marker_ = AddView(nullptr, 0, MJMVIEW_SHOWDOWN_MARKER, 213, 314, 100);
  // Stays hidden until ShowShowdown reveals it, after the dialog itself is shown.
  marker_->Hide();
  AddRect(nullptr, 105, 328, 1, 3, 384, 1, 191, 157, 139, 191, 157, 139);
  AddRect(nullptr, 106, 328, 1, 4, 385, 1, 255, 255, 255, 255, 255, 255);
}

void MJMemoryShowdownDialog::CreateTwoPlayerControls() {
  const int32_t winner = State().GetMatches(0) > State().GetMatches(1) ? 0 : 1;
  title_ = AddText(nullptr, 0, "", kTitleFont, 245, 25, 3, 3, 10, kCentred);
  const std::string winnerName = shell ? shell->GetPlayerName(winner) : "";
  title_->SetTextToFit(FormatShellText("SID_MEMORY_WINS_FORMAT", {winnerName}).c_str());
  for (int32_t seat = 0; seat < MAHJONG_MAXPLAYERS; ++seat) {
    // Rows lie 40 apart, at y = 45 and 85. The winner's marker uses the same step from 40, so for
    // seat 1 it stands at 80, 5 above that row.
    const int32_t y = 45 + 40 * seat;
    gexText* name = AddText(nullptr, 0, "", kTextFont, 175, 20, 12, y, 30, kLeftTop);
    name->SetTextToFit(shell ? shell->GetPlayerName(seat).c_str() : "");
    AddText(nullptr, 0, std::to_string(State().GetMatches(seat)).c_str(), kTextFont, 55, 20, 168, y,
            30, kRight);
  }
  marker_ = AddView(nullptr, 0, MJMVIEW_SHOWDOWN_MARKER, 178, 40 + 40 * winner, 100);
  marker_->Hide();
  AddRect(nullptr, 105, 252, 1, 2, 124, 1, 191, 157, 139, 191, 157, 139);
  AddRect(nullptr, 106, 252, 1, 3, 125, 1, 255, 255, 255, 255, 255, 255);
}

void MJMemoryShowdownDialog::OnButton(int32_t id) {
  if (id != BUTTON_OK) return;
  // The dialog only hides here; the display still holds the pointer and disposes of it in
  // CloseShowdown.
  Hide();
  if (mjMemoryRoom) mjMemoryRoom->CueGameStep(0);
}

// The display.

MJMemoryDisplay::MJMemoryDisplay() = default;

MJMemoryDisplay::~MJMemoryDisplay() {
  // The dialog is held by a raw pointer, so it has to be released by hand.
  CloseShowdown();
}

void MJMemoryDisplay::Setup() {
  if (shell) shell->SetWindowTitle(GetShellString("SID_MAHJONG_MEMORYTILES").c_str());
  if (mjMemoryRoom) mjMemoryRoom->UpdateRoomPicture();
  // Markers come before the panels because seat 0's panel positions them while it is constructed,
  // reaching them through mjMemoryDisplay. That global must already be set, or they stay at (0,
  // 0).
  for (size_t i = 0; i < markers_.size(); ++i) {
    markers_[i] = std::make_unique<gexView>();
    markers_[i]->InitWithView(MJMVIEW_TRIPLET_MARKER, 0, 0, kMarkerPriority - int32_t(i), -1);
    markers_[i]->Hide();
  }
  for (int32_t seat = 0; seat < MAHJONG_MAXPLAYERS; ++seat)
    if (mjMemoryRoom && mjMemoryRoom->IsSeatOccupied(seat))
      players_[size_t(seat)] = std::make_unique<MJMemoryPlayerDisplay>(seat);
  // A pool of displays not yet tied to cells; the view given here is a placeholder until ShowAt
  // picks a face or back.
  for (auto& tile : tiles_) {
    tile = std::make_unique<MJMemoryTileDisplay>();
    tile->InitWithView(MJVIEW_TILE_MARKS, 0, 0, kTilePriority, -1);
    tile->Forget();
  }
  message_ = std::make_unique<MJMemoryMessageDisplay>();
}

void MJMemoryDisplay::PlaceTripletMarkers(int32_t x, int32_t y) {
  for (size_t i = 0; i < markers_.size(); ++i) {
    if (!markers_[i]) continue;
    markers_[i]->MoveTo(x + 15 * int32_t(i), y);
    markers_[i]->Hide();
  }
}

// Gives null for a seat out of range and for one without a panel, so callers must test the result.
MJMemoryPlayerDisplay* MJMemoryDisplay::GetPlayerDisplay(int32_t seat) {
  return seat >= 0 && seat < MAHJONG_MAXPLAYERS ? players_[size_t(seat)].get() : nullptr;
}

void MJMemoryDisplay::Refresh(bool panelsOnly) {
  if (!mjMemoryState || !mjMemoryRoom) return;
  MJMemoryState& state = State();
  mjMemoryRoom->UpdateRoomPicture();
  for (int32_t seat = 0; seat < MAHJONG_MAXPLAYERS; ++seat) {
    std::unique_ptr<MJMemoryPlayerDisplay>& panel = players_[size_t(seat)];
    if (!mjMemoryRoom->IsSeatOccupied(seat)) {
      // An emptied seat loses its panel; if it is taken again, a new one is built with a fresh
      // plaque and name.
      panel.reset();
      continue;
    }
    if (!panel) panel = std::make_unique<MJMemoryPlayerDisplay>(seat);
    panel->UpdateText();
  }
  // Markers appear in one-player games only, and the count is clamped because there can be more
  // triplets than markers.
  const int32_t shown = state.GetNumPlayersInGame() == 1
                            ? std::clamp(state.GetTriplets(0), 0, MJ_MEMORY_TRIPLET_MARKERS)
                            : 0;
  for (int32_t i = 0; i < MJ_MEMORY_TRIPLET_MARKERS; ++i) {
    if (i < shown)
      markers_[size_t(i)]->Show();
    else
      markers_[size_t(i)]->Hide();
  }
  // Stopping here leaves the tile displays untouched, including any animation they are running.
  if (panelsOnly) return;
  // Displays are dealt to the remaining cells row by row, not bound to them. Once cell (0, 0) is
  // removed, the first display shows (1, 0), so a pointer from FindTileDisplay may stand for
  // another cell after a refresh.
  size_t next = 0;
  // Relies on the numeric order of the steps: before the peek step no tile is dealt, and the loop
  // below hides them all.
  if (state.GetGameStep() >= MJM_STEP_PEEK) {
    for (int32_t y = 0; y < state.GetNumRows(); ++y) {
      for (int32_t x = 0; x < state.GetNumColumns(); ++x) {
        if (state.IsTileRemoved({x, y}) || next >= tiles_.size()) continue;
        MJMemoryTileDisplay& tile = *tiles_[next++];
        // Alpha, cycle and priority are put back first, as the display may last have been used for
        // an animated tile in another cell.
        tile.SetAlpha(255);
        tile.SetCycle(nullptr);
        tile.SetPriority(kTilePriority);
        tile.ShowAt(x, y);
      }
    }
  }
  for (; next < tiles_.size(); ++next) {
    tiles_[next]->SetAlpha(255);
    tiles_[next]->Forget();
  }
}

// The step script is stopped before the tiles' cycles are dropped, and busy is cleared so that
// presses are accepted again. Tiles are not redrawn; Refresh does that.
void MJMemoryDisplay::StopAnimations() {
  if (mjMemoryRoom) mjMemoryRoom->StopStepScript();
  for (auto& tile : tiles_)
    if (tile) tile->SetCycle(nullptr);
  if (mjMemoryGame) mjMemoryGame->SetBusy(false);
  if (message_) message_->HideAll();
}

void MJMemoryDisplay::ShowShowdown() {
  // Disposes of an earlier dialog first, since the pointer to it is about to be overwritten.
  CloseShowdown();
  showdown_ = new MJMemoryShowdownDialog();
  showdown_->CreateControls();
  showdown_->Center(0, 0);
  showdown_->Show();
  if (showdown_->GetOkButton()) showdown_->GetOkButton()->Show();
  if (showdown_->GetMarker()) showdown_->GetMarker()->Show();
}

void MJMemoryDisplay::CloseShowdown() {
  if (showdown_) showdown_->Dispose();
  showdown_ = nullptr;
}

// Finds the display that currently shows the cell, or null when none does, for instance because
// the tile was removed before the last refresh.
MJMemoryTileDisplay* MJMemoryDisplay::FindTileDisplay(MJMemoryTile tile) {
  for (auto& display : tiles_)
    if (display && display->GetColumn() == tile.x && display->GetRow() == tile.y)
      return display.get();
  return nullptr;
}
