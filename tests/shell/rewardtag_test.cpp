// The reward tag of a shell with rewards on: its lines of the last rewards, their box opening on
// hover, the balance text and the opening animation.
#include "shell/rewardtag.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gexlib/gexevent.h"
#include "gexlib/gextext.h"
#include "tests/shell/room_fixture.h"

namespace {

using roomtest::RoomTest;

// A tag whose rewards are on, with a ledger balance and trigger names of the test's.
class TestTag : public RewardTagDisplay {
 public:
  bool RewardsOn() override { return true; }
  int32_t GetBalance() override { return balance; }
  std::string GetTriggerName(int32_t id) override { return "Reward " + std::to_string(id); }
  int32_t GetTriggerValue(int32_t id) override { return id * 10; }
  int32_t balance = 1234;
};

class RewardTagTest : public RoomTest {
 protected:
  // The parts' places are their pictures' cels.
  void SetUp() override {
    UseProductArchives();
    shellUnderTest.SeatHuman(0, "Ada");
    Enter<roomtest::FakeGameRoom>(0);
    // Made once the product's pictures are there: a view keeps the resources it was made with.
    tag = std::make_unique<TestTag>();
    tag->SetPlane(shellUnderTest.pMainPlane);
    tag->Setup();
  }
  void Hover(gexFeature* over) {
    gexEvent move;
    move.type = GEX_EVENT_MOVE;
    move.x = over ? over->GetX() + 4 : 10;
    move.y = over ? over->GetY() + over->GetHeight() - 4 : 10;
    tag->GetTriggerBox()->OnMouseMove(&move);
  }
  void TearDown() override {
    shellUnderTest.pMainPlane->SetBackground(0, 0);
    tag.reset();
    DropProductArchives();
  }
  GameSettings* Settings() { return shellUnderTest.players[0]->GetGameSettings(); }

  std::unique_ptr<TestTag> tag;
};

TEST_F(RewardTagTest, AClosedTagStillKeepsItsRewardsAndShowsThemOnceOpen) {
  Settings()->rewardsPanelOpen = 0;
  tag->Show();
  EXPECT_TRUE(tag->IsHidden());
  EXPECT_TRUE(tag->GetTriggerBox()->IsHidden());
  EXPECT_TRUE(tag->GetButton()->IsShown());
  tag->AddTrigger(3);
  Settings()->rewardsPanelOpen = 1;
  tag->Show();
  EXPECT_TRUE(tag->IsShown());
  EXPECT_STREQ(tag->GetTriggerBox()->GetLine(0)->GetText(), "Reward 3: TB 30.00");
  EXPECT_TRUE(tag->GetTriggerBox()->GetLine(0)->IsShown());
  EXPECT_STREQ(tag->GetBalanceText()->GetText(), "TB 1,234.00");
}

TEST_F(RewardTagTest, TheBoxOpensOnHoverOnlyWithTwoRewards) {
  Settings()->rewardsPanelOpen = 1;
  tag->Show();
  EXPECT_STREQ(tag->GetTriggerBox()->GetLine(0)->GetText(), "SID_SHELL_REWARDS_NORECENTTRIGGER");
  tag->AddTrigger(1);
  EXPECT_STREQ(tag->GetTriggerBox()->GetLine(1)->GetText(), "") << "the no-reward line goes";
  Hover(tag->GetTriggerBox());
  EXPECT_FALSE(tag->GetTriggerBox()->IsExpanded()) << "one reward: nothing more to show";
  tag->AddTrigger(2);
  Hover(tag->GetTriggerBox());
  EXPECT_TRUE(tag->GetTriggerBox()->IsExpanded());
  EXPECT_STREQ(tag->GetTriggerBox()->GetLine(0)->GetText(), "Reward 2: TB 20.00");
  EXPECT_STREQ(tag->GetTriggerBox()->GetLine(1)->GetText(), "Reward 1: TB 10.00");
  EXPECT_TRUE(tag->GetTriggerBox()->GetLine(1)->IsShown());
  Hover(nullptr);
  EXPECT_FALSE(tag->GetTriggerBox()->IsExpanded());
  EXPECT_TRUE(tag->GetTriggerBox()->GetLine(1)->IsHidden());
}

TEST_F(RewardTagTest, TheButtonAnimatesTheTagAndStoresItsNewState) {
  Settings()->rewardsPanelOpen = 0;
  tag->Show();
  tag->GetButton()->Click();
  EXPECT_EQ(Settings()->rewardsPanelOpen, 1);
  EXPECT_TRUE(tag->IsAnimating());
  EXPECT_FALSE(tag->GetButton()->IsEnabled()) << "no second click while it slides";
  EXPECT_EQ(tag->GetView(), 2600008);
  for (int i = 0; i < 200 && tag->IsAnimating(); ++i) shellUnderTest.Cycle();
  EXPECT_FALSE(tag->IsAnimating());
  EXPECT_EQ(tag->GetView(), 2600000);
  EXPECT_TRUE(tag->GetButton()->IsEnabled());
}

}  // namespace
