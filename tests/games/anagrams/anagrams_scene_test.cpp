#include <gtest/gtest.h>

#include "games/anagrams/model/anagramsscene.h"
#include "tests/games/anagrams/anagrams_test_host.h"

namespace {

using anagramstest::TestHost;

AnagramsScene FreshScene(TestHost& host, float stepSize) {
  AnagramsScene scene;
  scene.Create(host);
  scene.introPlaying = false;
  scene.stepSize = stepSize;
  return scene;
}

int32_t BananasLeft(const AnagramsScene& scene) {
  int32_t left = 0;
  for (const AnagramsFigure& native : scene.natives) left += native.bananas;
  return left;
}

// A banana step goes out only when the score exceeds the step's points: with a target of 12
// (step size 2) the first banana goes at 3 points, not 2.
TEST(AnagramsScene, HandsOutABananaEachTimeTheScorePassesAStep) {
  TestHost host;
  AnagramsScene scene = FreshScene(host, 12.0f / 6);
  scene.HandOutBananas(2, host);
  EXPECT_EQ(scene.bananaSteps, 0);
  scene.HandOutBananas(3, host);
  EXPECT_EQ(scene.bananaSteps, 1);
  EXPECT_EQ(scene.monkey.pending, 1);
  EXPECT_EQ(scene.monkey.type, MONKEY_WATCHING);
  scene.HandOutBananas(8, host);
  EXPECT_EQ(scene.bananaSteps, 3);
  // Six steps at most: three natives of two bananas, and none is sent twice at once.
  scene.HandOutBananas(100, host);
  EXPECT_LE(scene.bananaSteps, ANAGRAMS_MAX_BANANA_STEPS);
  for (const AnagramsFigure& native : scene.natives) EXPECT_GE(native.bananas, 0);
}

// Natives eat one at a time; after the win each native with bananas eats both, and the monkey
// plays its win act once every banana is eaten.
TEST(AnagramsScene, AfterTheWinEveryNativeEatsItsBananasOneAtATime) {
  TestHost host(7);
  AnagramsScene scene = FreshScene(host, 2.0f);
  scene.GiveAllBananas();
  EXPECT_EQ(scene.monkey.type, MONKEY_WIN_PENDING);
  bool winSceneDone = false;
  int32_t eatingSounds = 0;
  for (int32_t t = 0; t < 20000 && !winSceneDone; ++t) {
    int32_t eating = 0;
    for (const AnagramsFigure& native : scene.natives) eating += native.state == NATIVE_EATING;
    ASSERT_LE(eating, 1) << t;
    scene.Animate(host, &winSceneDone);
    eatingSounds = int32_t(host.sounds.size());
  }
  EXPECT_TRUE(winSceneDone);
  EXPECT_EQ(BananasLeft(scene), 0);
  EXPECT_EQ(eatingSounds, 6);
  for (const AnagramsFigure& native : scene.natives) EXPECT_EQ(native.state, NATIVE_DONE);
  EXPECT_EQ(scene.monkey.type, MONKEY_WON);
  EXPECT_TRUE(scene.MonkeyShown(true));
}

TEST(AnagramsScene, TheTimeOutActSendsTheNativesToTheirLostState) {
  TestHost host(3);
  AnagramsScene scene = FreshScene(host, 2.0f);
  scene.MonkeyTimeOut();
  for (int32_t t = 0; t < 2000 && scene.monkey.type != MONKEY_TIMED_OUT; ++t)
    scene.Animate(host, nullptr);
  EXPECT_EQ(scene.monkey.type, MONKEY_TIMED_OUT);
  for (const AnagramsFigure& native : scene.natives) EXPECT_EQ(native.state, NATIVE_LOST);
  // A second time-out changes nothing.
  scene.MonkeyTimeOut();
  EXPECT_EQ(scene.monkey.type, MONKEY_TIMED_OUT);
}

TEST(AnagramsScene, TheIntroEndsAfterItsLastCelAndOnlyOnce) {
  TestHost host;
  AnagramsScene scene;
  scene.Create(host);
  int32_t ends = 0;
  for (int32_t t = 0; t < 500; ++t) ends += scene.Animate(host, nullptr) ? 1 : 0;
  // Until a game sets its step the intro waits.
  EXPECT_EQ(ends, 0);
  scene.introStep = 0;
  for (int32_t t = 0; t < 500; ++t) ends += scene.Animate(host, nullptr) ? 1 : 0;
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(scene.introPlaying);
  EXPECT_EQ(scene.introCel, 0);
}

TEST(AnagramsScene, DriftersStayInTheirField) {
  TestHost host(11);
  AnagramsScene scene = FreshScene(host, 2.0f);
  for (int32_t t = 0; t < 20000; ++t) {
    scene.Animate(host, nullptr);
    for (const AnagramsDrifter& d : scene.drifters) {
      ASSERT_GE(d.x, 323);
      ASSERT_LE(d.x, 623);
      ASSERT_GE(d.y, 53);
      ASSERT_LE(d.y, 423);
      ASSERT_GE(d.cel, 0);
      ASSERT_LT(d.cel, ANAGRAMS_DRIFTER_CELS);
    }
  }
}

}  // namespace
