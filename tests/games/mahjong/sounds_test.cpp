/*
 * Hands the mahjong sound ids to ExpectCleanEffects in one list, with the id that follows
 * MJSOUND_TIME_UP given as an offset.
 */
#include <gtest/gtest.h>

#include "games/mahjong/model/mjclassicgame.h"
#include "tests/games/mahjong/effect_check.h"

namespace {

TEST(MahjongSoundsTest, EverySoundIsThereShortAndClean) {
  mahjongtest::ExpectCleanEffects({MJSOUND_DEAL[0], MJSOUND_DEAL[1], MJSOUND_STUCK[0],
                                   MJSOUND_STUCK[1], MJSOUND_CLEARED, MJSOUND_TIME_UP,
                                   MJSOUND_TIME_UP + 1});
}

}  // namespace
