// The player-file blocks of Raziriz Edodiv, Zozeviv Orudi and Deruvaz Izad come from outside: a
// sound block is taken as it is, a block with any one field damaged is refused whole, and the
// player then plays with the defaults, as without a block.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "games/mahjong/mjrowsroom.h"
#include "games/mahjong/model/mjmemorysettings.h"
#include "games/mahjong/model/mjsidesgame.h"
#include "gexlib/platform/littleendian.h"

namespace {

// One field of the block overwritten: `width` bytes (1, 2 or 4) at `offset`.
struct Damage {
  std::size_t offset;
  int32_t value;
  int width;
};

template <typename Value>
void ExpectSoundTakenAndDamagedRefused(const char* family, std::size_t size, const Value& sound,
                                       bool (*read)(const uint8_t*, Value*),
                                       void (*write)(const Value&, uint8_t*),
                                       std::initializer_list<Damage> damages) {
  SCOPED_TRACE(family);
  std::vector<uint8_t> soundBytes(size), defaults(size), bytes(size);
  write(sound, soundBytes.data());
  write(Value{}, defaults.data());
  Value taken;
  ASSERT_TRUE(read(soundBytes.data(), &taken));
  write(taken, bytes.data());
  EXPECT_EQ(bytes, soundBytes) << "a sound block reads whole";
  for (const Damage& d : damages) {
    std::vector<uint8_t> damaged = soundBytes;
    uint8_t* at = damaged.data() + d.offset;
    if (d.width == 1)
      *at = uint8_t(d.value);
    else if (d.width == 2)
      StoreLE16(at, uint16_t(d.value));
    else
      StoreLEInt32(at, d.value);
    Value refused;
    EXPECT_FALSE(read(damaged.data(), &refused)) << d.offset << " = " << d.value;
    write(refused, bytes.data());
    EXPECT_EQ(bytes, defaults) << d.offset << " = " << d.value << ": nothing taken";
  }
}

TEST(MahjongPlayerBlocksTest, SoundBlocksAreTakenAndDamagedOnesRefusedWhole) {
  MJMemorySettings memory;
  memory.options = {1, true, 60, 6, 4};
  memory.statistics = {3, -12, 9, 40, 5, 2};  // a best score may be below zero
  ExpectSoundTakenAndDamagedRefused<MJMemorySettings>(
      "Raziriz Edodiv", MJ_MEMORY_SETTINGS_BYTES, memory, ReadMemorySettings, WriteMemorySettings,
      {{4, 2, 4},     // tile set
       {8, 2, 1},     // peek
       {10, 21, 2},   // pairs
       {12, 5, 2},    // 5 x 4 is no grid
       {14, 5, 2},    // nor is 6 x 5
       {16, -1, 4},   // solo games
       {24, -1, 4},   // longest run
       {32, -1, 4},   // challenge games
       {36, 6, 4}});  // more challenges won than played

  ExpectSoundTakenAndDamagedRefused<MJSidesBlock>(
      "Zozeviv Orudi", MJSIDES_BLOCK_BYTES, {{true, MJS_MR_WHENFREE, true, 1}, {5, 2, 40, -3}},
      ReadSidesPlayerBlock, WriteSidesPlayerBlock,
      {{0, 2, 1},    // face down
       {4, 3, 4},    // match rule
       {4, -1, 4},   // match rule
       {8, 255, 1},  // two levels
       {12, -2, 4},  // tile set
       {16, -1, 4},  // games played
       {20, -1, 4},  // games won
       {24, -1, 4},  // matches
       {28, 6, 4},   // a run longer than the games played
       {28, INT32_MIN, 4}});

  MJRowsBlock rows;
  rows.skill = SKILL_EXPERT;
  rows.tileSet = 1;
  rows.statistics = {5, 2, 40, -3, 7};
  ExpectSoundTakenAndDamagedRefused<MJRowsBlock>(
      "Deruvaz Izad", MJR_BLOCK_BYTES, rows, ReadRowsBlock, WriteRowsBlock,
      {{0, 2, 1},      // slide indicator
       {4, 4, 4},      // skill
       {4, -1, 4},     // skill
       {8, 2, 4},      // tile set
       {12, -1, 4},    // games played
       {16, 6, 4},     // more games won than played
       {20, -1, 4},    // matches
       {24, -6, 4},    // a run longer than the games played
       {28, -1, 4}});  // best score
}

}  // namespace
