// Where the clue lists stand on the screen, shared by the screen and the pictures drawn for it: the
// panel that frames both lists under their headings, each list's box with its scroll track at the
// right, and the rows inside. The panel takes the whole width left of the grid's page (which
// starts at x 260), so that a typical clue reads in one or two rows.
#pragma once

#include <cstdint>

constexpr int32_t CROSSWORD_LIST_PANEL_X = 11;
constexpr int32_t CROSSWORD_LIST_PANEL_WIDTH = 241;
constexpr int32_t CROSSWORD_LIST_X = 19;
constexpr int32_t CROSSWORD_ACROSS_LIST_Y = 46;
constexpr int32_t CROSSWORD_DOWN_LIST_Y = 229;
constexpr int32_t CROSSWORD_LIST_WIDTH =
    CROSSWORD_LIST_PANEL_WIDTH - 2 * (CROSSWORD_LIST_X - CROSSWORD_LIST_PANEL_X);
constexpr int32_t CROSSWORD_LIST_HEIGHT = 160;
// The scroll track: arrows, thumb and its frame, 24 wide at the box's right.
constexpr int32_t CROSSWORD_LIST_TRACK_WIDTH = 24;
constexpr int32_t CROSSWORD_LIST_TRACK_X = CROSSWORD_LIST_WIDTH - CROSSWORD_LIST_TRACK_WIDTH;
// The rows start 4 pixels in and keep 6 from the track; 15 high.
constexpr int32_t CROSSWORD_LIST_ROW_X = 4;
constexpr int32_t CROSSWORD_LIST_ROW_WIDTH = CROSSWORD_LIST_TRACK_X - CROSSWORD_LIST_ROW_X - 6;
constexpr int32_t CROSSWORD_LIST_ROW_HEIGHT = 15;
