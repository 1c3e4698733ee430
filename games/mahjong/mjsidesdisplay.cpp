/*
 * Draws the board from mjSidesState and turns clicks and pointer moves on tiles into calls on
 * mjSidesGame. A refresh goes from the state outward: background, highlights off, tiles laid out
 * with the selection marked again, then the panel and the undo command. Actor i shows tile record
 * i for the display's whole life, so the tile index links the two sides. State and game are
 * reached through the room's globals, which can be null, and most entry points test them first.
 * Dialogs hide themselves when closed and are disposed later by the display.
 */
#include "games/mahjong/mjsidesdisplay.h"

#include <algorithm>

#include "games/mahjong/mjsidesroom.h"
#include "gexlib/gexbutton.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/gexscript.h"
#include "gexlib/platform/debug.h"
#include "shell/player.h"
#include "shell/seatcharacter.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

constexpr int32_t kHighlightPriority = 50;
// A pixel of a tile takes the pointer where it is at least half opaque.
constexpr uint8_t kTileHitAlpha = 128;
constexpr int32_t kPanelFont = 72;
constexpr int32_t kCharacterPriority = 1010;
constexpr int32_t kNamePriority = 1015;
constexpr int32_t kMatchesPriority = 5000;
constexpr int32_t kPlaqueView[2] = {3600012, 3600015};  // by tile set

// Dereferences the global without a test, so a caller must know that the state exists.
MJSidesState& State() {
  return *mjSidesState;
}

// Without a state the default options stand in, so a tile can be set up before there is a game.
MJSidesOptions Options() {
  return mjSidesState ? State().GetOptions() : MJSidesOptions{};
}

bool IsPlaying() {
  return mjSidesState && mjSidesGame && State().GetPhase() == MJSPHASE_PLAY;
}

}  // namespace

MahjongPoint SidesTilePosition(int32_t x, int32_t y, int32_t z) {
  // Levels count down as they rise: a smaller z is a higher tile. With x 2, y 1 and one level
  // above the ground, lift is 1 and the tile lands at 139 + 32 + 6 = 177, 121 + 21 - 6 = 136.
  const int32_t lift = MJS_GROUND_LEVEL - z;
  return {139 + 16 * x + 6 * lift, 121 + 21 * y - 6 * lift};
}

// Tiles.

void MJSidesTileDisplay::InitTile(int32_t index) {
  Init();
  SetPixelHitTest(true);
  SetHitAlphaThreshold(kTileHitAlpha);
  // The empty record still gives the actor a view and a place; PlaceTile asserts that a view is
  // set.
  SetTile(index, MahjongTileRecord{}, false);
  Hide();
}

void MJSidesTileDisplay::SetTile(int32_t index, const MahjongTileRecord& record, bool forceFaceUp) {
  tileIndex_ = index;
  // A selected tile keeps its face up even in face-down play, in either of the two selection
  // slots.
  const bool selected =
      mjSidesState && (State().GetSelected(0) == index || State().GetSelected(1) == index);
  const bool faceDown = Options().faceDown && !selected && !forceFaceUp;
  // A face that IsFace refuses also shows the back, so the cel below is computed from valid faces
  // only.
  if (faceDown || !IsFace(record.face)) {
    SetView(MJVIEW_TILE_MARKS);
    SetCel(MJCEL_BACK);
  } else {
    SetView(mjSidesState ? State().GetTileView() : MJVIEW_FACES[0]);
    // Faces count from 1 and cels from 0: face 5 is drawn with cel 4.
    SetCel(record.face - 1);
  }
  PlaceTile(record.x, record.y, record.z);
}

void MJSidesTileDisplay::PlaceTile(int32_t x, int32_t y, int32_t z) {
  VASSERT(GetView() != 0);
  const MahjongPoint at = SidesTilePosition(x, y, z);
  SetPriority(MahjongTilePriority(x, y, z));
  MoveTo(at.x, at.y);
}

void MJSidesTileDisplay::AnimateRemoval(gexScript* script) {
  if (!mjSidesState) return;
  // The face is read from the state by index, so the record must still hold it when the removal
  // starts.
  PlayMahjongRemoval(*this, State().GetTileSet(), State().GetTile(tileIndex_).face, script);
}

bool MJSidesTileDisplay::FilterEvent(gexEvent* event) {
  if (event->claimed || IsHidden() || !mjSidesGame || !mjSidesState) return false;
  // A move is decided by the hit test alone, without the base filter. Claimed events and hidden
  // tiles were refused above, so a removed tile does not answer the pointer.
  if (event->type == GEX_EVENT_MOVE) return ContainsEvent(event);
  return gexActor::FilterEvent(event);
}

void MJSidesTileDisplay::OnLeftDown(gexEvent* event) {
  Press(event);
  Release(event);
  if (IsPlaying()) mjSidesGame->OnTileClicked(tileIndex_);
  // Claimed outside play too, so a click on a tile does not reach whatever lies below it.
  event->claimed = 1;
}

void MJSidesTileDisplay::OnRightDown(gexEvent* event) {
  Press(event);
  Release(event);
  // Acts on the selected pair, whichever tile was clicked; this tile's index plays no part.
  if (IsPlaying()) mjSidesGame->RemoveSelectedPair();
  event->claimed = 1;
}

// FilterEvent has already refused events without a game, so mjSidesGame is used untested. The move
// is claimed only when the tile peeks: the room takes an unclaimed move as the pointer having left
// the tiles and turns the peeked one back.
void MJSidesTileDisplay::OnMouseMove(gexEvent* event) {
  if (!mjSidesDisplay || !Options().faceDown || mjSidesGame->IsBusy()) return;
  mjSidesDisplay->PeekTile(tileIndex_);
  event->claimed = 1;
}

// The player's panel.

MJSidesPlayerDisplay::MJSidesPlayerDisplay() {
  matchesText_ = std::make_unique<gexText>();
  matchesText_->Setup("", kPanelFont, 140, 24, 532, 55, kMatchesPriority,
                      TEXT_ALIGN_RIGHT | TEXT_ALIGN_MIDDLE, -1);
  matchesText_->Hide();
}

MJSidesPlayerDisplay::~MJSidesPlayerDisplay() = default;

void MJSidesPlayerDisplay::Refresh() {
  if (!mjSidesState) return;
  const MJSidesFields& f = State().Fields();
  // With no game in play the panel shows 0, whatever count the finished game left behind.
  const int32_t matches = f.noGameInPlay ? 0 : f.matchesFound;
  // The singular text is for exactly 1; a count of 0 takes the plural.
  matchesText_->SetText(
      FormatShellText(matches == 1 ? "SID_MJSIDES_MATCH_FORMAT" : "SID_MJSIDES_MATCHES_FORMAT",
                      {std::to_string(matches)})
          .c_str());
  matchesText_->Show();
  Character* character = shell ? shell->GetCharacter(0) : nullptr;
  // The match count is already shown here. Without a character the name and plaque are not made,
  // which is why their getters can return null.
  if (!character) return;
  character->SetPriority(kCharacterPriority);
  const MahjongPoint place = MJ_CHARACTER_PLACE[0];
  character->MoveTo(place.x, place.y);
  character->Show(false, 0);
  // The tile set indexes a table of two, so it must be 0 or 1.
  const int32_t plaque = kPlaqueView[State().GetTileSet()];
  if (!plaqueView_) {
    plaqueView_ = std::make_unique<gexView>();
    plaqueView_->InitWithView(plaque, place.x, place.y, kCharacterPriority - 1, -1);
  }
  // Set on each refresh, so an existing plaque follows a change of tile set.
  plaqueView_->SetView(plaque);
  plaqueView_->Show();
  if (!nameText_) {
    nameText_ = std::make_unique<gexText>();
    nameText_->Setup("", kPanelFont, 140, 24, 532, 35, kNamePriority,
                     TEXT_ALIGN_RIGHT | TEXT_ALIGN_MIDDLE, -1);
  }
  nameText_->SetTextToFit(shell->GetPlayerName(0).c_str());
  nameText_->Show();
}

// The score.

void MJSidesScoreDialog::CreateControls() {
  AddTitleAndHeads(
      GetShellString("SID_MJSIDES_FINALSCORE"),
      {"SID_MJSIDES_MATCHESFOUND", "SID_MAHJONG_MATCHESLEFT", "SID_MAHJONG_TOTALTIMESPENT"});
  const MJSidesFields& f = State().Fields();
  const int32_t ticks = mjSidesGame ? mjSidesGame->GetElapsedTicks() : 0;
  // Tiles left are halved into pairs, so 10 tiles show as 5. The division by 60 drops the rest:
  // 150 ticks are passed on as 2.
  AddSeatRowWithTime(0, 104, std::to_string(f.matchesFound),
                     std::to_string(State().CountRemainingTiles() / 2), ticks / 60);
  AddReshuffleNote(f.numReshuffles, "SID_MJSIDES_RESHUFFLE", "SID_MJSIDES_RESHUFFLES");
  AddOkButton();
}

void MJSidesScoreDialog::OnButton(int32_t id) {
  if (id != BUTTON_OK) return;
  // Only hidden here, because the dialog is still running its own handler; DisposeClosedDialogs
  // releases it afterwards.
  Hide();
  if (mjSidesGame) mjSidesGame->OnScoreClosed();
}

// Play again. The two buttons stand side by side with a gap between them, centred under the rule.

MJSidesReplayDialog::MJSidesReplayDialog()
    : MahjongGameReplayDialog({"SID_MJSIDES_PLAYAGAIN",
                               {"SID_MJSIDES_SHUFFLE", "SID_MJSIDES_NOSHUFFLE",
                                "SID_MJSIDES_SHUFFLEREMAINING", "SID_MJSIDES_UNDOLASTMOVE"},
                               80,
                               0,
                               "SID_MJSIDES_LEAVE"}) {}

// The display.

MJSidesDisplay::MJSidesDisplay() {
  if (mjSidesRoom) mjSidesRoom->ShowBackground();
  for (size_t i = 0; i < tileActors_.size(); ++i) {
    tileActors_[i] = std::make_unique<MJSidesTileDisplay>();
    tileActors_[i]->InitTile(int32_t(i));
  }
  for (auto& highlight : highlights_) {
    highlight = std::make_unique<gexView>();
    highlight->InitWithView(MJVIEW_TILE_MARKS, 0, 0, kHighlightPriority, -1);
    highlight->SetCel(MJCEL_HIGHLIGHT);
    highlight->Hide();
  }
}

MJSidesDisplay::~MJSidesDisplay() {
  // The actors and highlights go with their unique_ptrs, but the dialogs are raw pointers and need
  // this call.
  DisposeDialogs();
}

void MJSidesDisplay::Refresh() {
  if (!mjSidesState) return;
  if (mjSidesRoom) mjSidesRoom->ShowBackground();
  // Must come before LayoutTiles, which shows the highlights of the selected tiles again.
  for (auto& highlight : highlights_) highlight->Hide();
  LayoutTiles();
  playerPanel_.Refresh();
  // LayoutTiles has just drawn the tiles without forcing a face up, so no tile counts as peeked
  // any more.
  peekedTile_ = -1;
  if (mjSidesRoom) mjSidesRoom->EnableCommand(MJSCMD_UNDO, State().CanUndo());
}

void MJSidesDisplay::LayoutTiles() {
  MJSidesState& state = State();
  for (int32_t i = 0; i < MJSIDES_MAXTILES; ++i) {
    MJSidesTileDisplay& actor = *tileActors_[size_t(i)];
    const MahjongTileRecord& record = state.GetTile(i);
    if (record.face == 0 || record.status != MAHJONG_STATUS_ON_BOARD) {
      // Ends an animation still attached to the actor of a tile that is gone from the board.
      actor.SetCycle(nullptr);
      actor.Hide();
      continue;
    }
    actor.SetTile(i, record, false);
    actor.Show();
    if (state.GetSelected(0) == i)
      ShowHighlight(i, 0);
    else if (state.GetSelected(1) == i)
      ShowHighlight(i, 1);
  }
  // Both slots must be filled, since -1 marks an empty one; a busy game withholds the command as
  // well.
  const bool pairShown = state.GetSelected(0) >= 0 && state.GetSelected(1) >= 0;
  if (mjSidesRoom)
    mjSidesRoom->EnableCommand(MJSCMD_REMOVE_PAIR,
                               pairShown && !(mjSidesGame && mjSidesGame->IsBusy()));
}

void MJSidesDisplay::ShowHighlight(int32_t index, int32_t which) {
  MJSidesTileDisplay* actor = FindTileActor(index);
  if (!actor) return;
  gexView& highlight = *highlights_[size_t(which & 1)];
  // Copies the actor's place and priority, so the tile must have been placed first.
  highlight.MoveTo(actor->GetX(), actor->GetY());
  highlight.SetPriority(actor->GetPriority() + 1);
  highlight.Show();
}

MJSidesTileDisplay* MJSidesDisplay::FindTileActor(int32_t index) {
  if (index < 0 || index >= MJSIDES_MAXTILES) return nullptr;
  return tileActors_[size_t(index)].get();
}

void MJSidesDisplay::AnimateRemoval(int32_t first, int32_t second, gexScript* script) {
  for (auto& highlight : highlights_) highlight->Hide();
  // Nothing is undone while a pair leaves; the refresh after it offers undo again.
  if (mjSidesRoom) mjSidesRoom->EnableCommand(MJSCMD_UNDO, false);
  MJSidesTileDisplay* one = FindTileActor(first);
  MJSidesTileDisplay* two = FindTileActor(second);
  if (two) two->AnimateRemoval(nullptr);
  // Only the first tile carries the script, so a pair cues it once. Should that actor be missing,
  // the zero wait cues the script instead, or the game would stop at this step.
  if (one)
    one->AnimateRemoval(script);
  else if (script)
    script->Wait(0);
}

void MJSidesDisplay::StopAnimations() {
  for (auto& actor : tileActors_) actor->SetCycle(nullptr);
}

void MJSidesDisplay::PeekTile(int32_t index) {
  if (index == peekedTile_) return;
  // The tile in the first selection slot shows its face anyway and is not turned back.
  if (peekedTile_ >= 0 && peekedTile_ != State().GetSelected(0)) UnpeekTile();
  MJSidesTileDisplay* actor = FindTileActor(index);
  if (!actor) return;
  actor->SetTile(index, State().GetTile(index), true);
  peekedTile_ = index;
}

void MJSidesDisplay::UnpeekTile() {
  MJSidesTileDisplay* actor = FindTileActor(peekedTile_);
  // Kept before the field is cleared. With nothing peeked the index is -1, FindTileActor returns
  // null and the method ends below.
  const int32_t index = peekedTile_;
  peekedTile_ = -1;
  // A tile removed since the peek stays hidden; showing it would bring it back to the screen.
  if (!actor || State().GetTile(index).status != MAHJONG_STATUS_ON_BOARD) return;
  actor->SetTile(index, State().GetTile(index), false);
  actor->Show();
}

void MJSidesDisplay::ShowScoreDialog() {
  // Built anew each time, because CreateControls writes the game's figures into the rows once.
  if (scoreDialog_) scoreDialog_->Dispose();
  scoreDialog_ = new MJSidesScoreDialog();
  scoreDialog_->CreateControls();
  scoreDialog_->Center(0, 0);
  scoreDialog_->Show();
}

void MJSidesDisplay::ShowPlayAgainDialog() {
  // A dialog that still exists is simply shown again.
  if (!playAgainDialog_) {
    playAgainDialog_ = new MJSidesReplayDialog();
    playAgainDialog_->CreateControls();
    playAgainDialog_->Center(0, 0);
  }
  playAgainDialog_->Show();
}

void MJSidesDisplay::DisposeClosedDialogs() {
  if (scoreDialog_ && scoreDialog_->IsHidden()) {
    scoreDialog_->Dispose();
    scoreDialog_ = nullptr;
  }
  if (playAgainDialog_ && playAgainDialog_->IsHidden()) {
    playAgainDialog_->Dispose();
    playAgainDialog_ = nullptr;
  }
}

void MJSidesDisplay::DisposeDialogs() {
  if (scoreDialog_) scoreDialog_->Dispose();
  if (playAgainDialog_) playAgainDialog_->Dispose();
  scoreDialog_ = nullptr;
  playAgainDialog_ = nullptr;
}
