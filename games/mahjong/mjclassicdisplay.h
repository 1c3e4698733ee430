// Redived Izivi's tiles on the screen: the tile actors with their pictures, clicks and removal
// animations, the selection highlights and the players' panels with the match counts and turn
// clocks.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "games/mahjong/mahjongdisplay.h"
#include "games/mahjong/model/mahjongtiles.h"
#include "gexlib/gextext.h"
#include "gexlib/gexview.h"

class gexScript;

// The pictures of the classic game's panels and the chooser's preview.
constexpr int32_t MJVIEW_PREVIEW_TILE = 3005110;
constexpr int32_t MJVIEW_PANEL = 2352;
constexpr int32_t MJVIEW_DIGITS = 2062;

// The cels of the turn clock's three digits (seconds in tens and ones, then tenths) for the ticks
// left. Every digit has three cels, the last two rolling the next lower digit in; a digit rolls as
// the one to its right rolls from 0 to 9.
std::array<int32_t, 3> MahjongClockCels(int32_t ticks);
// The cel of a match-count digit once it has rolled in.
constexpr int32_t MahjongMatchDigitCel(int32_t digit) {
  return 3 * digit + 30;
}

// One tile of the table.
class MahjongTileDisplay : public gexActor {
 public:
  // Attaches the actor to the plane (the main plane when null) with an empty record.
  void InitTile(int32_t index, gexPlane* onPlane);
  // The record's picture (its face, its back in face-down play, or the preview's small tile),
  // position and priority.
  void SetTile(int32_t index, const MahjongTileRecord& record, bool reveal, bool preview);
  int32_t GetTileIndex() const { return index_; }
  // Plays the removal over the tile; the tile that carries the script plays the pair's sound and
  // cues the script when its animation ends.
  void AnimateRemoval(gexScript* script);

  bool FilterEvent(gexEvent* event) override;
  void OnLeftDown(gexEvent* event) override;
  void OnRightDown(gexEvent* event) override;
  void OnMouseMove(gexEvent* event) override;

 protected:
  void PlaceTile(int32_t x, int32_t y, int32_t z, bool small);

 private:
  int32_t index_ = -1;
  bool preview_ = false;
};

// A seat's panel in a timed game: the name, the matches made and the turn clock; and the seat's
// figure with its plaque.
class MJMahjongPlayerDisplay {
 public:
  explicit MJMahjongPlayerDisplay(int32_t seat);
  ~MJMahjongPlayerDisplay();

  // Shows what the game holds for the seat; the clock and counts follow the state.
  void Show();
  void Hide();
  void Update();
  // Rolls the match count's digits to the seat's new count.
  void AnimateMatch();
  void StopAnimations();

 private:
  void ShowCharacter();
  void HideCharacter();
  void SetMatchDigits(int32_t matches);

  int32_t seat_;
  int32_t x0_;
  std::unique_ptr<gexView> panel_;
  std::unique_ptr<gexText> panelName_;
  std::unique_ptr<gexText> matchesLabel_;
  std::unique_ptr<gexText> timeLabel_;
  std::array<std::unique_ptr<gexProp>, 2> matchDigits_;
  std::array<std::unique_ptr<gexView>, 3> clockDigits_;
  std::unique_ptr<gexView> plaque_;
  std::unique_ptr<gexText> name_;
};

class MJMahjongDisplay {
 public:
  MJMahjongDisplay();
  ~MJMahjongDisplay();

  // Shows the state anew: the room's picture, every tile standing, the selection, the panels.
  void Refresh();
  void UpdatePanels();
  void ShowSelection(int32_t tile, int32_t slot);
  void HideSelection(int32_t slot);
  MahjongTileDisplay* FindTileDisplay(int32_t index);
  // Plays the removal of the pair; the script is cued once when both have ended.
  void AnimateRemoval(int32_t first, int32_t second, gexScript* script);
  void StopAnimations();

  // Face-down play: the tile under the pointer shows its face, one at a time.
  void RevealTile(int32_t index);
  void ConcealRevealedTile();
  int32_t GetRevealedTile() const { return revealed_; }

 private:
  std::array<std::unique_ptr<MahjongTileDisplay>, MAHJONG_MAXTILES> tiles_;
  std::array<std::unique_ptr<gexView>, 2> highlights_;
  std::array<std::unique_ptr<MJMahjongPlayerDisplay>, MAHJONG_MAXPLAYERS> players_;
  std::array<MahjongTileDisplay*, 2> removing_{nullptr, nullptr};
  int32_t revealed_ = -1;
};
