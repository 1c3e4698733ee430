/*
 * Checks check boxes, radio buttons and tabs through simulated pointer input and direct calls.
 * Their reports arrive at a plane that notes them as texts such as "check 5" and "button 5", and
 * Take returns the notes and clears them. The tests compare these lists exactly, so both the
 * number and the order of reports matter. Groups add the rule that one button at most is checked,
 * and tabs also show pages and swap rows.
 */
#include "gexlib/gexradiobutton.h"

#include <gtest/gtest.h>

#include "gexlib/gexrect.h"
#include "tests/engine/control_fixture.h"

namespace enginetest {
namespace {

using namespace controlpictures;

constexpr int32_t kBoxX = 100, kBoxY = 100;
constexpr int32_t kLabelGap = 24;
constexpr int32_t kHighlightFont = 69;

class CheckBoxTest : public ControlTest {
 protected:
  // The two -1 values leave the sound arguments aside; the label starts kLabelGap from the box and
  // has a second font for highlighting.
  gexCheckBox* MakeBox(int32_t id = 5) {
    return plane->AddCheckBox(nullptr, id, kCheckBox, kBoxX, kBoxY, 10, "Sound effects", kFont,
                              kHighlightFont, -1, -1, kLabelGap, 0);
  }
  // A point on the label's text, right of the box.
  int32_t LabelX(gexCheckBox* box) const { return box->GetLabel()->GetX() + 10; }
  int32_t MiddleY() const { return kBoxY + kCheckBoxSize / 2; }
};

TEST_F(CheckBoxTest, AClickTogglesAndReportsTheChangeThenTheClick) {
  gexCheckBox* box = MakeBox();
  Click(kBoxX + 4, kBoxY + 4);
  EXPECT_TRUE(box->IsChecked());
  // The change is reported before the click, so a click handler already finds the new value.
  EXPECT_EQ(plane->Take(), (Notes{"check 5", "button 5"}));
  // Highlighted under the pointer, from the checked set.
  EXPECT_EQ(box->GetState(), GEX_BUTTON_HIGHLIGHTED);
  // The checked cels lie 4 above the unchecked ones: highlighted is 3 when unchecked and 3 + 4 = 7
  // when checked. Likewise disabled gives 2 and 6 further down.
  EXPECT_EQ(box->GetCel(), 7);
  Click(kBoxX + 4, kBoxY + 4);
  EXPECT_FALSE(box->IsChecked());
  EXPECT_EQ(box->GetCel(), 3);
  EXPECT_EQ(plane->Take(), (Notes{"check 5", "button 5"}));
}

TEST_F(CheckBoxTest, TheLabelCountsAsTheBox) {
  gexCheckBox* box = MakeBox();
  ASSERT_GT(box->GetLabel()->GetWidth(), 20) << "the label is sized to its text";
  // Centred on the box's middle.
  EXPECT_EQ(box->GetLabel()->GetY() + box->GetLabel()->GetHeight() / 2, MiddleY());
  Click(LabelX(box), MiddleY());
  EXPECT_TRUE(box->IsChecked());
  // Pressed on the box, released on the label.
  Press(kBoxX + 2, kBoxY + 2);
  // Box and label are one target, so the press and the release may fall on different parts of it.
  // This second toggle brings the box back to unchecked.
  Release(LabelX(box), MiddleY());
  EXPECT_FALSE(box->IsChecked());
  EXPECT_EQ(plane->Take(), (Notes{"check 5", "button 5", "check 5", "button 5"}));
}

TEST_F(CheckBoxTest, AReleaseElsewhereChangesNothing) {
  gexCheckBox* box = MakeBox();
  Press(kBoxX + 2, kBoxY + 2);
  EXPECT_EQ(box->GetCel(), 1);
  // Sixty pixels below the box's top is off both box and label, so the press is dropped and the
  // button returns to normal.
  Release(kBoxX + 2, kBoxY + 60);
  EXPECT_FALSE(box->IsChecked());
  EXPECT_EQ(box->GetState(), GEX_BUTTON_NORMAL);
  EXPECT_TRUE(plane->Take().empty());
}

TEST_F(CheckBoxTest, ProgramChangesReportOnlyRealChanges) {
  gexCheckBox* box = MakeBox();
  // The box starts unchecked, so this is silent. The first Check reports, the second is silent and
  // Toggle reports: two notes in all.
  box->Uncheck();
  box->Check();
  box->Check();
  box->Toggle();
  EXPECT_EQ(plane->Take(), (Notes{"check 5", "check 5"}));
  box->Disable();
  EXPECT_EQ(box->GetCel(), 2);
  // Disabling blocks the pointer but not the program, so the box can still be checked from code.
  box->Check();
  EXPECT_EQ(box->GetCel(), 6);
  Click(kBoxX + 2, kBoxY + 2);
  EXPECT_TRUE(box->IsChecked()) << "a disabled box ignores clicks";
}

// A group of three buttons with ids 41 to 43, the first one checked.
class RadioTest : public ControlTest {
 protected:
  static constexpr int32_t kGroup = 40;
  void SetUp() override {
    ControlTest::SetUp();
    for (int32_t i = 0; i < 3; i++)
      group = plane->AddRadioButton(nullptr, nullptr, 41 + i, kGroup, kCheckBox, 100, 100 + 30 * i,
                                    10, "Choice", kFont, -1, -1, -1, kLabelGap, 0);
    group->SelectId(41);
    // Throws away the reports of the first selection, so each test sees only its own.
    plane->Take();
  }
  // The buttons are 30 apart, and the 4 lands inside the picture: index 2 is clicked at y = 164.
  void ClickButton(int32_t index) { Click(104, 104 + 30 * index); }

  gexRadioButtonGroup* group = nullptr;
};

TEST_F(RadioTest, FactoriesShareOneGroupById) {
  EXPECT_EQ(plane->GetRadioButtonGroup(kGroup), group);
  EXPECT_EQ(group->Size(), 3);
  EXPECT_EQ(plane->GetRadioButton(43, kGroup), group->GetButton(2));
  // A button is found only through its own group, so a group id not in use gives null.
  EXPECT_EQ(plane->GetRadioButton(43, kGroup + 1), nullptr);
  EXPECT_EQ(group->GetButton(3), nullptr);
  EXPECT_EQ(group->GetButtonById(99), nullptr);
}

TEST_F(RadioTest, AClickMovesTheSelection) {
  ClickButton(2);
  EXPECT_EQ(group->GetSelectedId(), 43);
  EXPECT_EQ(group->GetSelectedIndex(), 2);
  // The old button reports its unchecking first, then the new one its checking, and the click
  // comes last.
  EXPECT_EQ(plane->Take(), (Notes{"check 41", "check 43", "button 43"}));
}

TEST_F(RadioTest, ClickingTheCheckedButtonOnlyClicks) {
  ClickButton(0);
  EXPECT_EQ(group->GetSelectedId(), 41);
  // A checked radio button does not toggle off, so there is no change to report.
  EXPECT_EQ(plane->Take(), (Notes{"button 41"}));
}

TEST_F(RadioTest, SelectionRules) {
  // Each case starts with 41 selected. Selecting 41 again from code reports twice, as it is
  // unchecked and checked anew, unlike a click on it. Disabled, unknown and out-of-range targets
  // leave the selection alone and report nothing.
  struct {
    const char* what;
    void (*act)(gexRadioButtonGroup*);
    int32_t selected;
    Notes notes;
  } cases[] = {
      {"select another",
       [](gexRadioButtonGroup* g) { g->SelectId(42); },
       42,
       {"check 41", "check 42"}},
      {"select the checked one again",
       [](gexRadioButtonGroup* g) { g->SelectId(41); },
       41,
       {"check 41", "check 41"}},
      {"select a disabled one",
       [](gexRadioButtonGroup* g) {
         g->DisableId(43);
         g->SelectId(43);
       },
       41,
       {}},
      {"select an unknown id", [](gexRadioButtonGroup* g) { g->SelectId(77); }, 41, {}},
      {"select by index",
       [](gexRadioButtonGroup* g) { g->SelectIndex(2); },
       43,
       {"check 41", "check 43"}},
      {"select an index outside", [](gexRadioButtonGroup* g) { g->SelectIndex(3); }, 41, {}},
      {"uncheck all", [](gexRadioButtonGroup* g) { g->UncheckAll(); }, -1, {"check 41"}},
      {"uncheck all but the checked", [](gexRadioButtonGroup* g) { g->UncheckAllBut(41); }, 41, {}},
      {"check through the button",
       [](gexRadioButtonGroup* g) { g->GetButton(1)->Check(); },
       42,
       {"check 41", "check 42"}},
  };
  for (const auto& c : cases) {
    // Comes first because one case disables 43, which a later case selects by index.
    group->EnableAll();
    group->SelectId(41);
    // Drops the notes made by the reset itself.
    plane->Take();
    c.act(group);
    EXPECT_EQ(group->GetSelectedId(), c.selected) << c.what;
    EXPECT_EQ(plane->Take(), c.notes) << c.what;
  }
}

// A plane whose handler checks another button of the group while the first report is made.
class ReenteringPlane : public NotingPlane {
 public:
  using NotingPlane::NotingPlane;
  void OnCheckBox(int32_t id) override {
    NotingPlane::OnCheckBox(id);
    // True only for the report that 41 was unchecked, which is the middle of a change of
    // selection.
    if (id == 41 && group && !group->GetButtonById(41)->IsChecked()) {
      gexRadioButtonGroup* g = group;
      // Cleared before the nested Check, whose own reports come back into this handler and must
      // not start it again.
      group = nullptr;
      g->GetButtonById(42)->Check();
    }
  }
  gexRadioButtonGroup* group = nullptr;
};

TEST_F(RadioTest, AtMostOneStaysCheckedWhenAHandlerChecksAnother) {
  auto* other = new ReenteringPlane(main, kMainWidth, kMainHeight);
  other->Show();
  gexRadioButtonGroup* g = nullptr;
  for (int32_t i = 0; i < 3; i++)
    g = other->AddRadioButton(nullptr, nullptr, 41 + i, 1, kCheckBox, 300, 100 + 30 * i, 10,
                              "Choice", kFont, -1, -1, -1, kLabelGap, 0);
  g->SelectId(41);
  // Set only after 41 is selected, so that the set-up cannot set off the handler.
  other->group = g;
  g->SelectId(43);
  int32_t checkedCount = 0;
  for (int32_t i = 0; i < g->Size(); i++) checkedCount += g->GetButton(i)->IsChecked() ? 1 : 0;
  // Either 42 or 43 may win, or neither; what must hold is that they are not both checked.
  EXPECT_LE(checkedCount, 1);
}

class TabTest : public ControlTest {
 protected:
  static constexpr int32_t kGroup = 60;
  static constexpr int32_t kBackY = 50, kFrontY = 50 + kTabHeight;
  // Two rows: tabs 61, 62 at the back, 63, 64 in front; each with a page rect.
  void SetUp() override {
    ControlTest::SetUp();
    const int32_t ys[4] = {kBackY, kBackY, kFrontY, kFrontY};
    for (int32_t i = 0; i < 4; i++) {
      // Two columns at x = 100 and 170: i % 2 picks the column and ys[i] the row.
      group = plane->AddTab(nullptr, nullptr, 61 + i, kGroup, kTab, 100 + 70 * (i % 2), ys[i], 5,
                            "Tab", kFont, kHighlightFont, -1, -1);
      gexTab* tab = group->GetTab(i);
      tab->SetPriorityOffset(0);
      pages[i] = plane->AddRect(nullptr, 90 + i, 300, 200, 100, 100, 1, 0, 0, 0, 200, 200, 200);
      // Ties the rect to its tab, which from then on shows it when selected and hides it when
      // another tab is.
      tab->AddPageFeature(pages[i]);
      // Hidden by hand, as no tab is selected yet.
      pages[i]->Hide();
    }
  }
  gexTab* Tab(int32_t i) const { return group->GetTab(i); }

  gexTabGroup* group = nullptr;
  gexRect* pages[4] = {};
};

TEST_F(TabTest, SelectedOnThePress) {
  Press(Tab(3)->GetX() + 5, kFrontY + 5);
  EXPECT_TRUE(Tab(3)->IsChecked());
  EXPECT_TRUE(pages[3]->IsVisible());
  // Both reports come with the press already, where a check box waits for the release.
  EXPECT_EQ(plane->Take(), (Notes{"check 64", "button 64"}));
  Release(Tab(3)->GetX() + 5, kFrontY + 5);
  EXPECT_TRUE(plane->Take().empty()) << "the release does nothing more";
  Press(Tab(2)->GetX() + 5, kFrontY + 5);
  EXPECT_FALSE(pages[3]->IsVisible());
  EXPECT_TRUE(pages[2]->IsVisible());
}

TEST_F(TabTest, SelectingTheBackRowSwapsTheRows) {
  group->SelectId(63);
  EXPECT_EQ(Tab(0)->GetOriginY(), kBackY) << "the front row moves nothing";
  EXPECT_EQ(Tab(2)->GetOriginY(), kFrontY);
  EXPECT_EQ(Tab(2)->GetPriority(), gexTab::GEX_SELECTED_TAB_PRIORITY);
  // An unselected tab takes its row's y as priority, so the front row, which lies lower, covers
  // the back row. The selected tab has a fixed priority instead.
  EXPECT_EQ(Tab(3)->GetPriority(), kFrontY);
  // Tab 62 is in the back row, so whole rows trade places: both of its tabs move to the front and
  // 63 and 64 go back.
  group->SelectId(62);
  for (int32_t i : {0, 1}) EXPECT_EQ(Tab(i)->GetOriginY(), kFrontY);
  for (int32_t i : {2, 3}) EXPECT_EQ(Tab(i)->GetOriginY(), kBackY);
  EXPECT_EQ(Tab(0)->GetPriority(), kFrontY);
  EXPECT_EQ(Tab(2)->GetPriority(), kBackY);
  EXPECT_EQ(Tab(1)->GetPriority(), gexTab::GEX_SELECTED_TAB_PRIORITY);
  EXPECT_TRUE(pages[1]->IsVisible());
}

TEST_F(TabTest, CelsByValueAndTheSelectedLabelStaysInItsFont) {
  group->SelectId(63);
  // The selected tab shows cel 0 and the others cel 1.
  EXPECT_EQ(Tab(2)->GetCel(), 0);
  EXPECT_EQ(Tab(3)->GetCel(), 1);
  Move(Tab(2)->GetX() + 5, kFrontY + 5);
  EXPECT_EQ(Tab(2)->GetState(), GEX_BUTTON_HIGHLIGHTED);
  // The pointer highlights the selected tab, but its label keeps the normal font; an unselected
  // tab switches to the highlight font, as the last check shows.
  EXPECT_EQ(Tab(2)->GetLabelFont(), kFont);
  Move(Tab(3)->GetX() + 5, kFrontY + 5);
  EXPECT_EQ(Tab(3)->GetLabelFont(), kHighlightFont);
}

}  // namespace
}  // namespace enginetest
