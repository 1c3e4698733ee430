// The Zozeviv Orudi board on the screen: one actor per tile record with its clicks, the face-down
// peek and the removal animation, the two selection highlights, the player's panel with the match
// count, and the dialogs that end a game (the final score, play again).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "games/mahjong/mahjongdisplay.h"
#include "games/mahjong/mahjongenddialogs.h"
#include "games/mahjong/mjsidesroom.h"
#include "games/mahjong/model/mjsidesgame.h"
#include "gexlib/gexdialogbox.h"
#include "gexlib/gextext.h"
#include "gexlib/gexview.h"

class gexScript;

// Where a board tile is drawn: each level up a tile's depth right and up.
MahjongPoint SidesTilePosition(int32_t x, int32_t y, int32_t z);

class MJSidesTileDisplay : public gexActor {
 public:
  // Attaches the actor to the main plane with an empty record, hidden.
  void InitTile(int32_t index);
  // The record's face, or its back in face-down play unless it is selected or forced face up.
  void SetTile(int32_t index, const MahjongTileRecord& record, bool forceFaceUp);
  int32_t GetTileIndex() const { return tileIndex_; }
  // Plays the removal over the tile; the tile that carries the script plays the pair's sound and
  // cues the script when its animation ends.
  void AnimateRemoval(gexScript* script);

  bool FilterEvent(gexEvent* event) override;
  void OnLeftDown(gexEvent* event) override;
  void OnRightDown(gexEvent* event) override;
  void OnMouseMove(gexEvent* event) override;

 private:
  void PlaceTile(int32_t x, int32_t y, int32_t z);

  int32_t tileIndex_ = -1;
};

// The player's figure, plaque, name and match count at the top right.
class MJSidesPlayerDisplay {
 public:
  MJSidesPlayerDisplay();
  ~MJSidesPlayerDisplay();
  void Refresh();
  const gexText& MatchesText() const { return *matchesText_; }
  // The seat's name and plaque; null until the seat was first shown.
  const gexText* NameText() const { return nameText_.get(); }
  const gexView* Plaque() const { return plaqueView_.get(); }

 private:
  std::unique_ptr<gexText> matchesText_;
  std::unique_ptr<gexText> nameText_;
  std::unique_ptr<gexView> plaqueView_;
};

class MJSidesScoreDialog : public MahjongScoreDialog {
 public:
  void CreateControls() override;
  void OnButton(int32_t id) override;
};

class MJSidesReplayDialog
    : public MahjongGameReplayDialog<MJSidesReplayChoice, mjSidesGame,
                                     &MJSidesGame::IsReplayChoiceEnabled,
                                     &MJSidesGame::ChooseReplay, &MJSidesGame::LeaveAfterGame> {
 public:
  MJSidesReplayDialog();
};

class MJSidesDisplay {
 public:
  // The room's picture, the 144 tile actors, the highlights and the player's panel.
  MJSidesDisplay();
  ~MJSidesDisplay();

  // Shows the state anew: the room's picture, every tile on the board, the selection, the panel
  // and the commands that follow from them.
  void Refresh();
  void RefreshPanel() { playerPanel_.Refresh(); }
  MJSidesTileDisplay* FindTileActor(int32_t index);
  // Plays the removal of the pair; the script is cued once the first tile's animation has ended.
  void AnimateRemoval(int32_t first, int32_t second, gexScript* script);
  void StopAnimations();

  // Face-down play: the tile under the pointer shows its face, one tile at a time.
  void PeekTile(int32_t index);
  void UnpeekTile();
  int32_t GetPeekedTile() const { return peekedTile_; }

  void ShowScoreDialog();
  void ShowPlayAgainDialog();
  // The dialogs once they are closed.
  void DisposeClosedDialogs();
  MJSidesScoreDialog* GetScoreDialog() const { return scoreDialog_; }
  MJSidesReplayDialog* GetPlayAgainDialog() const { return playAgainDialog_; }
  const MJSidesPlayerDisplay& PlayerPanel() const { return playerPanel_; }
  const gexView& Highlight(int32_t which) const { return *highlights_[size_t(which & 1)]; }

 private:
  void LayoutTiles();
  void ShowHighlight(int32_t index, int32_t which);
  void DisposeDialogs();

  std::array<std::unique_ptr<MJSidesTileDisplay>, MJSIDES_MAXTILES> tileActors_;
  std::array<std::unique_ptr<gexView>, 2> highlights_;
  MJSidesPlayerDisplay playerPanel_;
  int32_t peekedTile_ = -1;
  MJSidesScoreDialog* scoreDialog_ = nullptr;
  MJSidesReplayDialog* playAgainDialog_ = nullptr;
};
