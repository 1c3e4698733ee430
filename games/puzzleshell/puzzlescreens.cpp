#include "games/puzzleshell/puzzlescreens.h"

namespace {

struct MainScreenButton {
  int32_t picture, id, rolloverSound;
};

// Ids 0 to 15 are game rooms (there is no button for room 12); 3012 to 3016 are the five timed
// solitaire games, 17 the sibling product and 2001 the face editor. Every picture carries its
// own place on the screen in its cel offsets.
constexpr MainScreenButton kButtons[PuzzleScreens::kNumButtons] = {
    {3600101, 0, 3600101},    {3600102, 1, 3600102},    {3600111, 2, 3600103},
    {3600104, 3, 3600104},    {3600105, 4, 3600105},    {3600106, 5, 3600106},
    {3600107, 6, 3600107},    {3600108, 7, 3600108},    {3600109, 8, 3600109},
    {3600110, 9, 3600110},    {3600119, 10, 3600111},   {3600103, 11, 3600111},
    {3600112, 3012, 3600112}, {3600113, 3013, 3600112}, {3600114, 3014, 3600112},
    {3600115, 3015, 3600112}, {3600116, 3016, 3600112}, {3600117, 13, 3600117},
    {3600118, 14, 3600118},   {3600122, 15, 3600122},   {3600120, 17, 3600120},
    {3600121, 2001, 3600121},
};

bool InTable(int32_t index) {
  return index >= 0 && index < PuzzleScreens::kNumButtons;
}

}  // namespace

int32_t PuzzleScreens::GetMainScreenButtonView(int32_t index) {
  return InTable(index) ? kButtons[index].picture : -1;
}

int32_t PuzzleScreens::GetMainScreenButtonId(int32_t index) {
  return InTable(index) ? kButtons[index].id : -1;
}

int32_t PuzzleScreens::GetMainScreenButtonRolloverSound(int32_t index) {
  return InTable(index) ? kButtons[index].rolloverSound : -1;
}

int32_t PuzzleScreens::GetMainScreenButtonPressSound(int32_t index) {
  return InTable(index) ? kPressSound : -1;
}
