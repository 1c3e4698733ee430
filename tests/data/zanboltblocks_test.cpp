#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "games/zanbolt/model/zanboltblock.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/tsprite.h"
#include "tests/games/zanbolt/zanbolt_fixture.h"

namespace {

// The cels the display may ask of each block picture: every type is played through its whole life
// by the world's own rules (flashes without damage, every hit, every timed state counted down) and
// each frame's picture and cel is noted, with animations on and off and animation counters over a
// full loop.
std::map<int32_t, int32_t> CelsTheDisplayAsks() {
  std::map<int32_t, int32_t> needs;
  const auto note = [&needs](int32_t picture, int32_t cel) {
    EXPECT_GE(cel, 0) << "picture " << picture;
    needs[picture] = std::max(needs[picture], cel + 1);
  };
  for (int32_t type = 1100; type <= 4126; ++type) {
    if (!ZanboltBlock::IsValidID(type)) continue;
    zanbolttest::PlayWorld world;
    world.PutBlock(0, type, 300, 200);
    ZanboltBlock& block = world.Block(0);
    int32_t picture = GetZanboltBlockPicture(type, 0);
    const auto look = [&] {
      const bool intact = block.IsIntact();
      if (ZanboltBlock::HasWearPictures(type) && (intact || type == 3107))
        picture = GetZanboltBlockPicture(type, block.GetWearFrame());
      const int32_t ticks = block.animTicks;
      for (int32_t a = 0; a < (intact ? 600 : 1); ++a) {
        block.animTicks = intact ? a : ticks;
        for (bool animations : {true, false}) note(picture, block.GetCel(animations));
      }
      block.animTicks = ticks;
    };
    const auto runDown = [&] {
      look();
      while (block.IsInUse() && block.stateTimer > 0) {
        if (--block.stateTimer == 0) world.state.AdvanceBlockState(0, false);
        if (block.IsInUse() && block.state != ZANBOLT_BLOCKSTATE_HIDDEN) look();
      }
    };
    for (int32_t hit = 0; hit < 6 && block.IsInUse(); ++hit) {
      if (block.IsIntact()) {
        world.state.AdvanceBlockState(0, true);
        runDown();
      }
      if (!block.IsIntact()) break;
      world.state.HitBlock(0, 1, false);
      runDown();
    }
  }
  return needs;
}

}  // namespace

TEST(DataZanboltBlocks, EveryBlockPictureHasTheCelsTheDisplayAsksFor) {
  AddArchiveFolder(VARARU_GAME_DIR);
  AddArchiveName("vararu.pod");
  {
    ResourceManager manager;
    const std::map<int32_t, int32_t> needs = CelsTheDisplayAsks();
    // All 176 pictures of the display's table are asked for, none past its end.
    EXPECT_EQ(needs.size(), 176u);
    for (const auto& [number, cels] : needs) {
      auto* sprite = static_cast<TSprite*>(manager.Acquire(RESOURCE_TYPE_TEX, number));
      ASSERT_NE(sprite, nullptr) << "picture " << number << " (run the data build first)";
      ASSERT_EQ(sprite->GetNumLoops(), 1) << "picture " << number;
      EXPECT_GE(sprite->GetNumCels(0), cels) << "picture " << number;
      manager.Release(sprite);
    }
  }
  ClearArchiveNames();
  ClearArchiveFolders();
}
