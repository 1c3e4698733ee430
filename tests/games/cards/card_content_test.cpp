// The card pictures the data build put into the program folder: every card-front set of the
// shell's table is a sheet of 54 different cards of one size, every card back of the table is
// there at its set's size, and the marks the tables put on and under cards fit the cards.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "gexlib/platform/resman.h"
#include "gexlib/platform/tsprite.h"
#include "shell/preferences.h"

namespace {

struct Size {
  int width, height;
};
constexpr Size kBridge{66, 100}, kPoker{72, 100};

class CardContentTest : public testing::Test {
 protected:
  void SetUp() override {
    AddArchiveFolder(VARARU_GAME_DIR);
    AddArchiveName("vararu.pod");
    manager = std::make_unique<ResourceManager>();
  }
  void TearDown() override {
    for (TSprite* sprite : acquired) manager->Release(sprite);
    manager.reset();
    ClearArchiveNames();
    ClearArchiveFolders();
  }

  // The picture, or null (with a failure) when the archive lacks it.
  TSprite* Picture(int32_t number) {
    auto* sprite = static_cast<TSprite*>(manager->Acquire(RESOURCE_TYPE_TEX, number));
    if (!sprite) return nullptr;
    acquired.push_back(sprite);
    if (sprite->GetNumLoops() != 1) {
      ADD_FAILURE() << "picture " << number << " is missing (run the data build, make build)";
      return nullptr;
    }
    EXPECT_EQ(sprite->GetPicture().clippedRows, 0) << number;
    return sprite;
  }

  // Every pixel of a cel, so cels can be told apart.
  static std::string Pixels(const TSprite& sprite, int cel) {
    std::string pixels;
    for (int y = 0; y < sprite.GetHeight(0, cel); ++y)
      for (int x = 0; x < sprite.GetWidth(0, cel); ++x) {
        uint8_t rgba[4], type = 0;
        sprite.GetPixel(0, cel, x, y, rgba, &type);
        pixels.append(reinterpret_cast<const char*>(rgba), 4);
      }
    return pixels;
  }

  static void ExpectSize(const TSprite& sprite, int cel, Size size, int32_t number) {
    EXPECT_EQ(sprite.GetWidth(0, cel), size.width) << number << " cel " << cel;
    EXPECT_EQ(sprite.GetHeight(0, cel), size.height) << number << " cel " << cel;
  }

  // A card has rounded corners and a solid middle.
  static void ExpectCardShape(const TSprite& sprite, int cel, int32_t number) {
    uint8_t rgba[4], type = 0;
    sprite.GetPixel(0, cel, 0, 0, rgba, &type);
    EXPECT_EQ(rgba[3], 0) << number << " cel " << cel << ": the corner is rounded off";
    sprite.GetPixel(0, cel, sprite.GetWidth(0, cel) / 2, 1, rgba, &type);
    EXPECT_EQ(rgba[3], 255) << number << " cel " << cel << ": the card is solid";
  }

  std::unique_ptr<ResourceManager> manager;
  std::vector<TSprite*> acquired;
};

TEST_F(CardContentTest, EveryFrontSetIsASheetOf54DifferentCards) {
  ASSERT_EQ(GetNumCardFronts(), 6);
  for (int32_t i = 0; i < GetNumCardFronts(); ++i) {
    int32_t number = GetCardFrontAt(i);
    TSprite* sheet = Picture(number);
    if (!sheet) continue;
    ASSERT_EQ(sheet->GetNumCels(0), 54) << number;
    // The bridge sets (with the solitaire sets) and the poker sets.
    Size size = i == 2 || i == 3 ? kPoker : kBridge;
    std::set<std::string> cards;
    for (int cel = 0; cel < 54; ++cel) {
      ExpectSize(*sheet, cel, size, number);
      ExpectCardShape(*sheet, cel, number);
      cards.insert(Pixels(*sheet, cel));
    }
    EXPECT_EQ(cards.size(), 54u) << number << ": every card differs from every other";
  }
}

TEST_F(CardContentTest, EveryBackIsThereAtItsSize) {
  ASSERT_EQ(GetNumCardBacks(), 64);
  std::set<std::string> designs[2];
  for (int32_t i = 0; i < GetNumCardBacks(); ++i) {
    int32_t number = GetCardBackAt(i);
    TSprite* back = Picture(number);
    if (!back) continue;
    bool poker = i >= 32;
    ExpectSize(*back, 0, poker ? kPoker : kBridge, number);
    ExpectCardShape(*back, 0, number);
    designs[poker].insert(Pixels(*back, 0));
  }
  EXPECT_EQ(designs[0].size(), 32u) << "32 different designs";
  EXPECT_EQ(designs[1].size(), 32u) << "32 different designs, poker size";
}

TEST_F(CardContentTest, TheTablesMarksFitTheProductsCards) {
  // The product's cards are the bridge set with the jumbo index.
  for (int32_t number : {3101020, 3150701, 3100014, 27760}) {
    if (TSprite* mark = Picture(number)) ExpectSize(*mark, 0, kBridge, number);
  }
  if (TSprite* hint = Picture(3101004)) {
    ASSERT_GE(hint->GetNumCels(0), 2) << "the hint shows cel 1";
    ExpectSize(*hint, 1, kBridge, 3101004);
  }
  // A pile's outline lies 5 pixels out from its card; the cels the piles show must exist.
  struct Outline {
    int32_t number;
    int highestCel;
  };
  const Outline outlines[] = {{3100064, 4}, {3100065, 2}, {3100066, 4}, {3100067, 6}, {3100070, 0}};
  for (const Outline& outline : outlines) {
    TSprite* picture = Picture(outline.number);
    if (!picture) continue;
    ASSERT_GT(picture->GetNumCels(0), outline.highestCel) << outline.number;
    for (int cel = 0; cel <= outline.highestCel; ++cel)
      ExpectSize(*picture, cel, {kBridge.width + 10, kBridge.height + 10}, outline.number);
  }
}

}  // namespace
