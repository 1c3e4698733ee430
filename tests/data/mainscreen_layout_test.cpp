#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/puzzleshell/puzzlescreens.h"
#include "gexlib/platform/VSoundManager.h"
#include "gexlib/platform/rect.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/tsprite.h"

// The main screen's layout lives in the data build: every button picture carries its place in
// its cel offsets. These checks hold the drawn layout to what the room relies on.
namespace {

class MainScreenLayout : public testing::Test {
 protected:
  void SetUp() override {
    AddArchiveFolder(VARARU_GAME_DIR);
    AddArchiveName("vararu.pod");
    manager = std::make_unique<ResourceManager>();
  }
  void TearDown() override {
    manager.reset();
    ClearArchiveFolders();
    ClearArchiveNames();
  }
  TSprite* Picture(int32_t number) {
    auto* sprite = static_cast<TSprite*>(manager->Acquire(RESOURCE_TYPE_TEX, number));
    held.push_back(sprite);
    return sprite;
  }
  static Rect CelRect(TSprite* sprite, int cel) {
    int32_t x = sprite->GetXOffset(0, cel), y = sprite->GetYOffset(0, cel);
    return Rect{x, y, x + sprite->GetWidth(0, cel), y + sprite->GetHeight(0, cel)};
  }
  void TearDownPictures() {
    for (TSprite* sprite : held) manager->Release(sprite);
    held.clear();
  }
  std::unique_ptr<ResourceManager> manager;
  std::vector<TSprite*> held;
  PuzzleScreens screens;
};

TEST_F(MainScreenLayout, ButtonsSitApartOnTheScreenWithTwoCelsOfOneSize) {
  // The menu bar takes the screen's foot, from y 575.
  const Rect screen{0, 0, 800, 575};
  std::vector<Rect> placed;
  for (int32_t i = 0; i < screens.GetNumMainScreenButtons(); ++i) {
    int32_t number = screens.GetMainScreenButtonView(i);
    TSprite* sprite = Picture(number);
    ASSERT_NE(sprite, nullptr) << number;
    ASSERT_EQ(sprite->GetNumLoops(), 1) << number << ": run the data build (make build) first";
    ASSERT_EQ(sprite->GetNumCels(0), 2) << number;
    Rect normal = CelRect(sprite, 0), highlighted = CelRect(sprite, 1);
    // Hovering must not change what the button contains.
    EXPECT_TRUE(normal == highlighted) << number;
    Rect inside;
    EXPECT_TRUE(IntersectRects(normal, screen, &inside) && inside == normal) << number;
    for (size_t j = 0; j < placed.size(); ++j) {
      Rect common;
      EXPECT_FALSE(IntersectRects(normal, placed[j], &common))
          << number << " overlaps the button of index " << j;
    }
    placed.push_back(normal);
  }
  EXPECT_EQ(screens.GetMainScreenButtonView(22), -1);
  EXPECT_EQ(screens.GetMainScreenButtonPressSound(22), -1);
  TearDownPictures();
}

TEST_F(MainScreenLayout, TheScreenAndTheTitleAreWhereTheRoomPutsThem) {
  TSprite* screen = Picture(screens.GetMainScreenPicture());
  ASSERT_EQ(screen->GetNumLoops(), 1);
  EXPECT_EQ(screen->GetWidth(0, 0), 800);
  EXPECT_EQ(screen->GetHeight(0, 0), 600);
  // Every cel of the title covers the same band, so the cross-fade repaints one rectangle.
  TSprite* title = Picture(screens.GetMainScreenTitleView());
  ASSERT_EQ(title->GetNumLoops(), 1);
  ASSERT_GE(title->GetNumCels(0), 2);
  for (int cel = 1; cel < title->GetNumCels(0); ++cel)
    EXPECT_TRUE(CelRect(title, cel) == CelRect(title, 0)) << cel;
  for (int32_t number : {screens.GetCreditsPicture(), screens.GetCreditsTextView(),
                         screens.GetExitScreenPicture()}) {
    TSprite* sprite = Picture(number);
    EXPECT_EQ(sprite->GetNumLoops(), 1) << number;
    EXPECT_EQ(sprite->GetWidth(0, 0), 800) << number;
  }
  // The credits text is taller than the screen, so it scrolls.
  EXPECT_GT(Picture(screens.GetCreditsTextView())->GetHeight(0, 0), 600);
  TearDownPictures();
}

TEST_F(MainScreenLayout, EveryButtonSoundIsThere) {
  for (int32_t i = 0; i < screens.GetNumMainScreenButtons(); ++i) {
    for (int32_t sound :
         {screens.GetMainScreenButtonRolloverSound(i), screens.GetMainScreenButtonPressSound(i)}) {
      Resource* resource = manager->Acquire(kSoundTypeWav, sound);
      ASSERT_NE(resource, nullptr);
      EXPECT_NE(resource->GetData(), nullptr) << sound;
      EXPECT_GT(resource->GetSize(), 44) << sound;
      manager->Release(resource);
    }
  }
}

}  // namespace
