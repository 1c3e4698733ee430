// The mahjong tiles on the screen: where each tile of the table is drawn and above which, the
// tile actors with their pictures, clicks and removal animations, the selection highlights and
// the players' panels with the match counts and turn clocks.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "games/mahjong/model/mahjongtiles.h"
#include "gexlib/gextext.h"
#include "gexlib/gexview.h"

class gexScript;

// The pictures of the tiles and the panels.
constexpr int32_t MJVIEW_TILE_MARKS = 2044;  // cel 0 the highlight, 1 the maker's tile, 2 a back
constexpr int32_t MJVIEW_FACES[2] = {2061, 1043};  // by tile set: Chinese, Egyptian
constexpr int32_t MJVIEW_PREVIEW_TILE = 3005110;
constexpr int32_t MJVIEW_PANEL = 2352;
constexpr int32_t MJVIEW_DIGITS = 2062;
constexpr int32_t MJCEL_HIGHLIGHT = 0;
constexpr int32_t MJCEL_BACK = 2;

struct MahjongPoint {
  int32_t x, y;
};

// Where each seat's figure stands: seat 0 at the top right, seat 1 at the top left.
constexpr MahjongPoint MJ_CHARACTER_PLACE[MAHJONG_MAXPLAYERS] = {{680, 7}, {20, 7}};

// Where a tile of the table is drawn: full size on the board, small in the chooser's preview.
// Each layer up is drawn a tile's depth right and up.
MahjongPoint MahjongTilePosition(int32_t x, int32_t y, int32_t z, bool small);
// Its draw priority: upper layers above lower ones, and within a layer a tile further left or
// further down above its neighbours, so that every tile's side shows over the one beside it.
int32_t MahjongTilePriority(int32_t x, int32_t y, int32_t z);

// A pair's removal: the picture that plays over the tile, its offset from the tile and the
// sound, by tile set and face.
struct MahjongMatchAnimation {
  int32_t view;
  int32_t dx, dy;
  int32_t sound;
};
MahjongMatchAnimation GetMahjongMatchAnimation(int32_t tileSet, int32_t face);
// Plays a removal over the tile; the tile that carries the script plays the pair's sound and cues
// the script when its animation ends (at the next tick with animations off). False when
// animations are off and the tile was left as it was.
bool PlayMahjongRemoval(gexActor& tile, int32_t tileSet, int32_t face, gexScript* script);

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
