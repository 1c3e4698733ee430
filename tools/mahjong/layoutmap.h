// The readable layer maps of the built-in mahjong layouts, and the data build's checks of a layout
// in words: the checks the layout maker makes before it saves (mjclassiclayoutcheck.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "games/mahjong/model/mahjongtiles.h"
#include "games/mahjong/model/mjclassiclayoutcheck.h"
#include "games/mahjong/model/mjclassiclayoutfile.h"

// Reads a map: a "name <text>" line, then for each layer from the ground up a "layer <n>" line
// (1 the ground, 7 the top) and up to 19 rows of up to 32 half-tile cells, where a tile is drawn
// as the box "┌┐" over "└┘" and '.' or a blank is an empty cell. '#' starts a comment line. False
// with a message naming the line for anything else.
bool ParseLayoutMap(const std::string& text, MahjongLayout& out, std::string& error);

// A table holding the layout's tiles in its order, each with face 1.
MahjongTileTable TableOfLayout(const MahjongLayout& layout);

// The checks of the data build; an empty result for a sound layout, else what is wrong.
std::vector<std::string> CheckLayout(const MahjongLayout& layout,
                                     int32_t tries = MAHJONG_CLEARING_TRIES);
