/*
 * Runs the menu system of a room: a bar with titles, drop-down menus, a submenu and a drop list
 * button. Menu contents are defined on the room first, and building the bar then creates its menus
 * from them. An open menu is the modal plane of the shell, so the tests check both the open state
 * and that plane to see who gets input. Chosen commands are collected in the chosen list of the
 * room, while a drop list reports its choice to the plane its button is on.
 */
#include "gexlib/gexmenu.h"

#include <gtest/gtest.h>

#include "tests/engine/menu_fixture.h"

namespace enginetest {
namespace {

using namespace controlpictures;

// Menu ids, as opposed to the command ids in the next line. Item 102 opens menu 200, so the two
// kinds of number must not be mixed up.
constexpr int32_t kFile = 100, kRecent = 200, kWide = 300, kLong = 400, kLevels = 500;
constexpr int32_t kOpen = 101, kRecentItem = 102, kQuit = 103, kFirst = 201, kSecond = 202;
// The bar sits near the bottom of a screen 600 high, so its menus have to open upward.
constexpr int32_t kBarY = 560;

class MenuTest : public MenuTestBase {
 protected:
  void SetUp() override {
    SetUpEngine({kMenuNarrow, kMenuWide}, kMenuArrow, kMenuCheck);
    // An entry holds the command id, the label, the id of the submenu or -1, and the shortcut key
    // or 0.
    room->Define(kFile,
                 {{kOpen, "Open", -1, 'O'},
                  {kRecentItem, "Recent", kRecent, 0},
                  {GEX_MENU_SEPARATOR, "", -1, 0},
                  {kQuit, "Quit", -1, 0}},
                 shell.get());
    room->Define(kRecent, {{kFirst, "First", -1, 0}, {kSecond, "Second", -1, 0}}, shell.get());
    room->Define(kWide, {{301, "Medium length item", -1, 0}}, shell.get());
    room->Define(kLong, {{401, "A very much longer item than any picture holds", -1, 0}},
                 shell.get());
    room->Define(kLevels, {{501, "Easy", -1, 0}, {502, "Hard", -1, 0}}, shell.get());
    room->barY = kBarY;
    // Each title is 70 pixels wide, the width ClickTitle multiplies by, and the entry with -1 ends
    // the list. kLong and kLevels are left off the bar, so they do not exist until a test creates
    // or opens them.
    room->bar = {{kFile, kTab, 70}, {kWide, kTab, 70}, {-1, 0, 0}};
    ASSERT_TRUE(room->BuildMenuBar());
  }
  gexMenu* Menu(int32_t id) { return room->FindMenu(id); }
  // Escape as the window sends it: the typed control character.
  bool Escape() {
    TestEvent event(GEX_EVENT_KEY, 0, 0, GEX_FLAG_CTRL, main);
    event.key = 27;
    room->HandleEvent(&event);
    // Whether the room claimed the key shows if a menu used it up.
    return event.claimed != 0;
  }
  void ClickTitle(int32_t index) { Click(70 * index + 10, kBarY + 5); }
  void ClickItem(int32_t menuId, int32_t commandId) {
    int32_t x, y;
    ItemPoint(Menu(menuId), commandId, &x, &y);
    Click(x, y);
  }
};

TEST_F(MenuTest, BuildsItsItemsBetweenTheEdges) {
  gexMenu* file = Menu(kFile);
  ASSERT_NE(file, nullptr);
  // The separator counts as an item, so there are 4 and it has index 2.
  EXPECT_EQ(file->GetNumItems(), 4);
  EXPECT_NE(Menu(kRecent), nullptr) << "submenus are made at once";
  EXPECT_EQ(file->GetTotalHeight(),
            3 * kMenuItemHeight + kMenuSeparatorHeight + 2 * kMenuEdgeHeight);
  EXPECT_EQ(file->GetItem(2)->GetCel(), GEX_MENU_CEL_SEPARATOR);
  EXPECT_EQ(file->GetTopEdge()->GetCel(), GEX_MENU_CEL_TOP);
  EXPECT_EQ(file->GetBottomEdge()->GetCel(), GEX_MENU_CEL_BOTTOM);
  EXPECT_STREQ(file->GetItemById(kOpen)->GetShortcutText()->GetText(), "O");
  EXPECT_NE(file->GetItemById(kRecentItem)->GetSubmenuArrow(), nullptr);
}

TEST_F(MenuTest, TakesTheNarrowestPictureItsWidestItemFits) {
  struct {
    int32_t menu;
    int32_t picture;
  } cases[] = {{kFile, kMenuNarrow}, {kWide, kMenuWide}, {kLong, kMenuWide}};
  // kLong has not been created with the bar, so it is made here. Its label fits neither picture
  // and it falls back to the widest one.
  for (const auto& c : cases) {
    gexMenu* menu = Menu(c.menu) ? Menu(c.menu) : room->CreateMenu(c.menu, 0, true);
    EXPECT_EQ(menu->GetBackgroundViewNumber(), c.picture) << c.menu;
    EXPECT_EQ(menu->GetItemWidth(), c.picture == kMenuNarrow ? kMenuNarrowWidth : kMenuWideWidth);
  }
  // The measures behind the choice: the check and arrow pictures count with the label.
  gexMenu* file = Menu(kFile);
  // The widest item plus the spare width has to fit the picture; an item that fits without the
  // spare is still too wide.
  EXPECT_LE(file->MeasureItem("Recent", "") + gexMenu::GEX_WIDTH_SPARE, kMenuNarrowWidth);
  const int32_t medium = file->MeasureItem("Medium length item", "");
  EXPECT_GT(medium + gexMenu::GEX_WIDTH_SPARE, kMenuNarrowWidth);
  EXPECT_LE(medium + gexMenu::GEX_WIDTH_SPARE, kMenuWideWidth);
  EXPECT_GT(file->MeasureItem("A very much longer item than any picture holds", ""),
            kMenuWideWidth);
  // An empty label measures 0 even when a shortcut is given.
  EXPECT_EQ(file->MeasureItem("", "O"), 0);
}

TEST_F(MenuTest, StaysOnTheScreen) {
  // Opened 10 pixels from the right and bottom borders, the menu is pushed left and up until it
  // just touches them.
  gexMenu* file = room->OpenMenu(kFile, 790, 590, 0, nullptr, 0);
  EXPECT_EQ(file->GetX() + file->GetItemWidth(), 800);
  EXPECT_EQ(file->GetY() + file->GetTotalHeight(), 600);
  room->CloseAllMenus();
  // Anchor 1: the menu ends where it is opened.
  file = room->OpenMenu(kFile, 20, 300, 1, nullptr, 0);
  EXPECT_EQ(file->GetY() + file->GetTotalHeight(), 300);
  EXPECT_EQ(file->GetX(), 20);
}

TEST_F(MenuTest, TitlesOpenCloseAndSwitchMenus) {
  ClickTitle(0);
  EXPECT_TRUE(room->IsMenuOpen(kFile));
  EXPECT_EQ(shell->GetModalPlane(), Menu(kFile));
  EXPECT_EQ(Menu(kFile)->GetY() + Menu(kFile)->GetTotalHeight(), kBarY) << "opens upward";
  // A second click on the title of the open menu closes it, whereas a click on another title swaps
  // the menus.
  ClickTitle(0);
  EXPECT_FALSE(room->IsMenuOpen(kFile));
  ClickTitle(0);
  ClickTitle(1);
  EXPECT_FALSE(room->IsMenuOpen(kFile));
  EXPECT_TRUE(room->IsMenuOpen(kWide));
}

TEST_F(MenuTest, AChosenItemClosesEveryMenuBeforeTheCommand) {
  ClickTitle(0);
  ClickItem(kFile, kQuit);
  // The entry names the command and the menu it was chosen in: Quit, 103, of the File menu, 100.
  EXPECT_EQ(room->chosen, (std::vector<std::string>{"103 of 100"}));
  EXPECT_FALSE(room->IsMenuOpen(kFile));
  EXPECT_EQ(shell->GetModalPlane(), nullptr);
  // A separator is no command.
  ClickTitle(0);
  gexMenuItem* separator = Menu(kFile)->GetItem(2);
  // Two pixels below the top of the separator is surely on it, and the count of chosen commands
  // must stay at 1.
  Click(Menu(kFile)->GetX() + 20, Menu(kFile)->GetY() + separator->GetY() + 2);
  EXPECT_EQ(room->chosen.size(), 1u);
}

TEST_F(MenuTest, ASubmenuOpensAfterThePointerRests) {
  ClickTitle(0);
  int32_t x, y;
  ItemPoint(Menu(kFile), kRecentItem, &x, &y);
  Move(x, y);
  // The delay starts with the first cycle after the pointer came.
  RunCycles(gexMenuDelayScript::GEX_SUBMENU_DELAY_TICKS);
  // One cycle short of opening, so this and the next check pin the delay to the exact cycle.
  EXPECT_FALSE(room->IsMenuOpen(kRecent));
  RunCycles(1);
  ASSERT_TRUE(room->IsMenuOpen(kRecent));
  EXPECT_EQ(Menu(kRecent)->GetParentMenu(), Menu(kFile));
  // The parent item stays highlighted while its submenu is open, although the pointer is free to
  // leave it.
  EXPECT_EQ(Menu(kFile)->GetItemById(kRecentItem)->GetState(), GEX_BUTTON_HIGHLIGHTED);
  // Opened beside the item, shifted by the submenu offset.
  EXPECT_EQ(Menu(kRecent)->GetX(),
            Menu(kFile)->GetX() + Menu(kFile)->GetItemWidth() - gexMenu::GEX_SUBMENU_SHIFT);
  // Choosing in the submenu closes both.
  ClickItem(kRecent, kSecond);
  // The command is credited to the submenu, 200, and not to the menu that opened it.
  EXPECT_EQ(room->chosen, (std::vector<std::string>{"202 of 200"}));
  EXPECT_FALSE(room->IsMenuOpen(kFile));
}

// Closing a menu by its title closes the submenu it opened, so nothing of it stays on the room and
// the modal plane is given back.
TEST_F(MenuTest, ClosingAMenuByItsTitleClosesItsOpenSubmenu) {
  ClickTitle(0);
  int32_t x, y;
  ItemPoint(Menu(kFile), kRecentItem, &x, &y);
  Move(x, y);
  // The additional cycle is the one that starts the delay.
  RunCycles(gexMenuDelayScript::GEX_SUBMENU_DELAY_TICKS + 1);
  ASSERT_TRUE(room->IsMenuOpen(kRecent));
  ClickTitle(0);
  EXPECT_FALSE(room->IsMenuOpen(kFile));
  EXPECT_FALSE(room->IsMenuOpen(kRecent));
  EXPECT_EQ(shell->GetModalPlane(), nullptr);
}

TEST_F(MenuTest, LeavingTheItemEarlierCancelsTheSubmenu) {
  ClickTitle(0);
  int32_t x, y, quitX, quitY;
  ItemPoint(Menu(kFile), kRecentItem, &x, &y);
  ItemPoint(Menu(kFile), kQuit, &quitX, &quitY);
  Move(x, y);
  // Twenty cycles must be fewer than the delay, or the submenu would open before the pointer moves
  // on. The 40 cycles spent on Quit then give a delay that was not cancelled time to run out.
  RunCycles(20);
  Move(quitX, quitY);
  RunCycles(40);
  EXPECT_FALSE(room->IsMenuOpen(kRecent));
  // A click opens it at once.
  ClickItem(kFile, kRecentItem);
  EXPECT_TRUE(room->IsMenuOpen(kRecent));
  // Back on a plain item of the parent, the submenu closes.
  Move(quitX, quitY);
  EXPECT_FALSE(room->IsMenuOpen(kRecent));
  EXPECT_TRUE(room->IsMenuOpen(kFile));
}

TEST_F(MenuTest, APressOutsideClosesAllAndReachesNothingBeneath) {
  gexButton* beneath = main->AddButton(nullptr, 77, kCheckBox, 400, 100, 5);
  ClickTitle(0);
  ClickItem(kFile, kRecentItem);
  ASSERT_TRUE(room->IsMenuOpen(kRecent));
  // The point is on the button at (400, 100), so the press would push it if the menus let it
  // through.
  Press(405, 105);
  EXPECT_FALSE(room->IsMenuOpen(kFile));
  EXPECT_FALSE(room->IsMenuOpen(kRecent));
  EXPECT_FALSE(beneath->IsPressed());
  Release(405, 105);
}

// Escape closes what is open, one level at a time: a submenu goes back to its menu, a menu of the
// bar closes, and the key reaches nothing beneath.
TEST_F(MenuTest, EscapeClosesTheOpenMenu) {
  ClickTitle(0);
  ClickItem(kFile, kRecentItem);
  ASSERT_TRUE(room->IsMenuOpen(kRecent));
  EXPECT_TRUE(Escape());
  EXPECT_FALSE(room->IsMenuOpen(kRecent));
  EXPECT_TRUE(room->IsMenuOpen(kFile)) << "back in the menu the submenu came from";
  // The modal plane goes back to the parent menu, which is how the next Escape reaches it.
  EXPECT_EQ(shell->GetModalPlane(), Menu(kFile));
  EXPECT_TRUE(Escape());
  EXPECT_FALSE(room->IsMenuOpen(kFile));
  EXPECT_EQ(shell->GetModalPlane(), nullptr);
  EXPECT_TRUE(room->chosen.empty());
  EXPECT_FALSE(Escape()) << "with no menu open the key is the room's";
}

TEST_F(MenuTest, ItemsTheRoomDisablesShowItAndIgnoreClicks) {
  // The command is checked before it is disabled, so the test can see that the check mark takes
  // the disabled picture, 2, together with its item.
  room->CheckCommand(kOpen);
  room->disabled[kOpen] = true;
  ClickTitle(0);
  gexMenuItem* open = Menu(kFile)->GetItemById(kOpen);
  EXPECT_FALSE(open->IsEnabled());
  EXPECT_EQ(open->GetCel(), 2);
  ASSERT_TRUE(open->IsChecked());
  EXPECT_EQ(open->GetCheckMark()->GetCel(), 2);
  ClickItem(kFile, kOpen);
  EXPECT_TRUE(room->chosen.empty());
  room->disabled.clear();
  // The state is picked up again when the menu opens, so it is closed and reopened after the
  // change. The menu object is kept meanwhile, and the pointer in open remains good.
  room->CloseAllMenus();
  ClickTitle(0);
  EXPECT_TRUE(open->IsEnabled());
  EXPECT_EQ(open->GetCheckMark()->GetCel(), 0);
}

TEST_F(MenuTest, CommandsAcrossMenus) {
  // Menus 600 and 700 repeat the command kOpen, so it now exists three times. The second argument
  // of FindMenuItem picks the occurrence: 0 is in the File menu, 1 and 2 are in the new ones, and
  // 3 finds nothing.
  room->Define(600, {{kOpen, "Open", -1, 0}}, shell.get());
  room->Define(700, {{kOpen, "Open", -1, 0}}, shell.get());
  gexMenu* second = room->CreateMenu(600, 0, true);
  gexMenu* third = room->CreateMenu(700, 0, true);
  EXPECT_EQ(room->FindMenuItem(kOpen, 1), second->GetItemById(kOpen));
  EXPECT_EQ(room->FindMenuItem(kOpen, 2), third->GetItemById(kOpen));
  EXPECT_EQ(room->FindMenuItem(kOpen, 3), nullptr);
  // Disabling reaches the command in every menu, as the third one shows, while checking below
  // marks just the first occurrence.
  room->DisableCommand(kOpen);
  EXPECT_FALSE(third->GetItemById(kOpen)->IsEnabled());
  EXPECT_FALSE(room->IsMenuItemEnabled(kOpen));
  room->CheckCommand(kOpen);
  EXPECT_TRUE(Menu(kFile)->GetItemById(kOpen)->IsChecked());
  EXPECT_FALSE(second->GetItemById(kOpen)->IsChecked());
  // The first argument is the new command and the second the one it replaces, so the place of Open
  // at index 0 now reads "Quit".
  room->ReplaceMenuItem(kQuit, kOpen);
  EXPECT_STREQ(Menu(kFile)->GetItem(0)->GetLabelText(), "Quit");
}

TEST_F(MenuTest, AddingAndRemovingItemsByPlace) {
  gexMenu* file = Menu(kFile);
  gexMenuItemDefinition extra;
  extra.commandId = 150;
  // The definition holds no text; the label is supplied by the shell under the command id.
  shell->labels[150] = "Extra";
  // The third argument is the place: a negated id puts the item before that one, a plain id after
  // it. Quit was at index 3, so the new item takes 3 and Quit moves to 4.
  EXPECT_TRUE(file->AddItem(&extra, -1, -kQuit, false));
  EXPECT_EQ(file->GetItem(3)->GetId(), 150) << "right before Quit";
  extra.commandId = 151;
  EXPECT_TRUE(file->AddItem(&extra, -1, gexMenu::GEX_FIRST, false));
  EXPECT_EQ(file->GetItem(0)->GetId(), 151);
  extra.commandId = 152;
  EXPECT_FALSE(file->AddItem(&extra, -1, 999, false)) << "no item 999 to follow";
  EXPECT_EQ(file->GetItemById(152), nullptr);
  EXPECT_FALSE(file->AddCommand(12345, -1, gexMenu::GEX_APPEND, false));
  // The second call finds the item gone and fails. The menu began with 4 items, gained two and
  // lost one, which leaves 5.
  EXPECT_TRUE(file->RemoveItem(150, 0));
  EXPECT_FALSE(file->RemoveItem(150, 0));
  EXPECT_EQ(file->GetNumItems(), 5);
}

// Adds a plane with a button that opens kLevels as its list, on top of the room and menus of the
// base class.
class DropListTest : public MenuTest {
 protected:
  void SetUp() override {
    // The base must run first: it defines kLevels and creates the main plane that the new plane is
    // built on.
    MenuTest::SetUp();
    plane = new NotingPlane(main, 800, 600);
    plane->Show();
    button = plane->AddDropListButton(nullptr, 44, kTab, 200, 100, 10, kLevels, true, "Level", 31,
                                      -1, -1, -1);
  }
  NotingPlane* plane = nullptr;
  gexDropListButton* button = nullptr;
};

TEST_F(DropListTest, ChoosingShowsAndReportsTheItemOnce) {
  Click(210, 105);
  ASSERT_TRUE(room->IsMenuOpen(kLevels));
  EXPECT_EQ(Menu(kLevels)->GetY(), 100 + kTabHeight) << "hangs below the button";
  ClickItem(kLevels, 502);
  EXPECT_FALSE(room->IsMenuOpen(kLevels));
  EXPECT_STREQ(button->GetLabelText(), "Hard");
  EXPECT_EQ(button->GetSelectedIndex(), 1);
  // Two notes in order: the click on the button itself, then the choice with the id of the item.
  EXPECT_EQ(plane->Take(), (Notes{"button 44", "drop 44 item 502"}));
  Click(210, 105);
  ClickItem(kLevels, 502);
  EXPECT_FALSE(room->IsMenuOpen(kLevels));
  EXPECT_EQ(plane->Take(), (Notes{"button 44"})) << "the same choice only closes";
  EXPECT_TRUE(room->chosen.empty()) << "no menu command";
}

TEST_F(DropListTest, EscapeClosesTheListAndChoosesNothing) {
  Click(210, 105);
  ASSERT_TRUE(room->IsMenuOpen(kLevels));
  // Discards the note of the opening click, so anything found later could only come from Escape.
  plane->Take();
  EXPECT_TRUE(Escape());
  EXPECT_FALSE(room->IsMenuOpen(kLevels));
  // -1 means that no item has been chosen yet.
  EXPECT_EQ(button->GetSelectedIndex(), -1);
  EXPECT_TRUE(plane->Take().empty()) << "the dialog under the list hears nothing of it";
}

}  // namespace
}  // namespace enginetest
