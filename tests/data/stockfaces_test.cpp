#include <gtest/gtest.h>

#include "gexlib/platform/resman.h"
#include "gexlib/platform/tsprite.h"
#include "shell/character.h"

// Every view the stock-face records name is a picture of the main archive: the face box at its last
// cel, with the blink overlays before it inside the box.
TEST(DataStockFaces, EveryViewIsAFaceWithItsBlinkOverlays) {
  AddArchiveFolder(VARARU_GAME_DIR);
  AddArchiveName("vararu.pod");
  {
    ResourceManager manager;
    for (int32_t i = 0; i < GetNumStockFaces(); ++i) {
      StockFace face = GetStockFace(i);
      for (int32_t view : {face.view, face.otherView}) {
        SCOPED_TRACE(view);
        auto* sprite = static_cast<TSprite*>(manager.Acquire(RESOURCE_TYPE_TEX, view));
        ASSERT_NE(sprite, nullptr);
        ASSERT_EQ(sprite->GetNumLoops(), 1) << "run the data build (make build) first";
        int32_t cels = sprite->GetNumCels(0);
        ASSERT_EQ(cels, 10);
        EXPECT_EQ(sprite->GetWidth(0, cels - 1), 100);
        EXPECT_EQ(sprite->GetHeight(0, cels - 1), 84);
        for (int32_t cel = 0; cel + 1 < cels; ++cel) {
          EXPECT_GT(sprite->GetWidth(0, cel), 0) << cel;
          EXPECT_LE(sprite->GetWidth(0, cel), 100) << cel;
          EXPECT_LE(sprite->GetHeight(0, cel), 84) << cel;
        }
        manager.Release(sprite);
      }
    }
  }
  ClearArchiveNames();
  ClearArchiveFolders();
}
