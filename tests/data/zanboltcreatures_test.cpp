#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "games/zanbolt/model/zanboltpictures.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/tsprite.h"
#include "tests/games/zanbolt/zanbolt_fixture.h"

namespace {

// The cels the display asks of the creature pictures: each kind is released from its block in a
// field with a few blocks and lives by the world's own rules (walking, turning, hatching, hopping,
// jumping) until it vanishes, or until it is hit half-way, and every tick's looks are noted.
std::map<int32_t, int32_t> CelsTheCreaturesAsk() {
  std::map<int32_t, int32_t> needs;
  const auto note = [&needs](const ZanboltPictureCel& look) {
    if (!look.shown) return;
    EXPECT_GE(look.cel, 0) << "picture " << look.picture;
    needs[look.picture] = std::max(needs[look.picture], look.cel + 1);
  };
  for (int32_t kind = 9; kind <= 16; ++kind)
    for (const bool hit : {false, true})
      for (const double x : {120.0, 320.0, 520.0}) {
        zanbolttest::PlayWorld world;
        world.PutBlock(0, 1100, 200, 100);
        world.PutBlock(1, 1100, 420, 140);
        world.state.ReleaseObstacle(kind, x, 230);
        ZanboltObstacle& o = world.World().obstacles[0];
        o.lifeTicks = 3000;
        for (int32_t tick = 0; tick < 4000 && o.IsValid(); ++tick) {
          const ZanboltObstacleLook look = GetZanboltObstacleLook(o);
          note(look.main);
          note(look.effect);
          if (hit && tick == 1200 && o.IsSolid()) world.state.HitObstacle(0, 1, false);
          world.state.AdvanceObstacleAnimations();
          world.state.StepCreatures();
        }
        EXPECT_FALSE(o.IsValid()) << "kind " << kind << " is still about";
      }
  return needs;
}

}  // namespace

TEST(DataZanboltCreatures, EveryCreaturePictureHasTheCelsItsAnimationsAskFor) {
  AddArchiveFolder(VARARU_GAME_DIR);
  AddArchiveName("vararu.pod");
  {
    ResourceManager manager;
    // What the creatures ask stays within the table the pictures are drawn from...
    for (const auto& [number, cels] : CelsTheCreaturesAsk())
      EXPECT_LE(cels, GetZanboltCreaturePictureCels(number)) << "picture " << number;
    // ... and every picture of the table holds its cels.
    for (const ZanboltPictureCels& picture : ZANBOLT_CREATURE_PICTURES) {
      auto* sprite = static_cast<TSprite*>(manager.Acquire(RESOURCE_TYPE_TEX, picture.picture));
      ASSERT_NE(sprite, nullptr) << "picture " << picture.picture << " (run the data build first)";
      ASSERT_EQ(sprite->GetNumLoops(), 1) << "picture " << picture.picture;
      EXPECT_EQ(sprite->GetNumCels(0), picture.cels) << "picture " << picture.picture;
      manager.Release(sprite);
    }
  }
  ClearArchiveNames();
  ClearArchiveFolders();
}
