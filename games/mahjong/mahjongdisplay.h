// What the mahjong games' displays share: the tiles' pictures, where a tile of the layout grid is
// drawn and above which, where the seats' figures stand, and a pair's removal animation.
#pragma once

#include <cstdint>

#include "games/mahjong/model/mahjongtiles.h"
#include "gexlib/gexview.h"

class gexScript;

// The tiles' pictures.
constexpr int32_t MJVIEW_TILE_MARKS = 2044;  // cel 0 the highlight, 1 the maker's tile, 2 a back
constexpr int32_t MJVIEW_FACES[2] = {2061, 1043};  // by tile set: Chinese, Egyptian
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
