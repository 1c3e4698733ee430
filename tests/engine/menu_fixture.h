// The menu tests' fixture: a shell with menu pictures and a room whose menus are tables.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gexlib/gexmenu.h"
#include "gexlib/gexroom.h"
#include "gexlib/gexshell.h"
#include "tests/engine/control_fixture.h"

namespace enginetest {

// A shell with menu pictures and labels by string id (the id is the command's).
class MenuShell : public gexShell {
 public:
  MenuShell(std::vector<int32_t> menuViews, int32_t arrow, int32_t check)
      : gexShell(800, 600), views(std::move(menuViews)), arrowView(arrow), checkView(check) {}
  // An id with no label gives an empty string, never null. Otherwise the pointer refers to the
  // text held in labels, so it lasts only until that entry is changed or the shell is destroyed.
  const char* GetStringById(int32_t stringId) override {
    auto found = labels.find(stringId);
    return found == labels.end() ? "" : found->second.c_str();
  }
  int32_t GetMenuView(int32_t index) override {
    // An index outside the list gives 0: with two views, indexes 0 and 1 find a view and index 2
    // gives 0.
    return index >= 0 && index < int32_t(views.size()) ? views[index] : 0;
  }
  // Index 0 reads views[0] without a size check, so the shell must be built with at least one
  // view.
  int32_t GetMenuViewAlt(int32_t index) override { return index == 0 ? views[0] : 0; }
  int32_t GetMenuFont() override { return 31; }
  int32_t GetMenuHighlightFont() override { return 69; }
  int32_t GetMenuDisabledFont() override { return 66; }
  int32_t GetMenuSubmenuView() override { return arrowView; }
  int32_t GetMenuCheckView() override { return checkView; }

  std::map<int32_t, std::string> labels;
  std::vector<int32_t> views;
  int32_t arrowView;
  int32_t checkView;
};

// A room whose menus are tables: menu id -> commands, command -> (label, submenu, key).
class MenuRoom : public gexRoom {
 public:
  struct Command {
    int32_t id;
    const char* label;
    int32_t submenu;
    uint8_t key;
  };
  bool WantsMenuBar() override { return true; }
  // The entries point into bar's own storage, so a test must not grow or shrink bar while the
  // caller still uses them. An empty bar returns false, though the outputs are written all the
  // same.
  bool GetMenuBar(int32_t* x, int32_t* y, const MenuBarEntry** entries) override {
    *x = barX, *y = barY;
    *entries = bar.data();
    return !bar.empty();
  }
  bool GetMenuDefinition(int32_t menuId, gexMenuDefinition* definition) override {
    auto found = menuCommands.find(menuId);
    if (found == menuCommands.end()) return false;
    // The copy stops one short of GEX_MENU_SLOTS, leaving the last slot as the caller set it. The
    // -1 that Define appends is an entry like the others and takes up one of the copied slots.
    for (size_t i = 0; i < found->second.size() && i < GEX_MENU_SLOTS - 1; i++)
      definition->commands[i] = found->second[i];
    return true;
  }
  bool GetMenuItemDefinition(int32_t commandId, gexMenuItemDefinition* item) override {
    auto found = commands.find(commandId);
    if (found == commands.end()) return false;
    item->commandId = commandId;
    // The command id doubles as the string id because Define files each label in the shell under
    // that id, where GetStringById looks it up.
    item->stringId = commandId;
    item->submenuId = found->second.submenu;
    item->key = found->second.key;
    return true;
  }
  void OnMenuCommand(int32_t commandId, int32_t menuId) override {
    bool anyOpen = false;
    // Looks at the menus at the moment the command arrives, so a test can tell whether they were
    // hidden before the room was told. Command 12 of menu 3 is noted as "12 of 3", with " (a menu
    // open)" added if one is still shown.
    for (int32_t i = 0; i < menus.Size(); i++)
      anyOpen = anyOpen || static_cast<gexPlane*>(menus.At(i))->IsShown();
    chosen.push_back(std::to_string(commandId) + " of " + std::to_string(menuId) +
                     (anyOpen ? " (a menu open)" : ""));
  }
  // Only the presence of the key counts: disabled[5] = false disables command 5 just as true does.
  bool IsCommandEnabled(int32_t commandId, bool) override { return disabled.count(commandId) == 0; }

  // Commands are shared by all menus, so defining an id again replaces its earlier entry and label
  // everywhere. A second call for the same menu appends after the first call's -1 instead of
  // starting a new list.
  void Define(int32_t menuId, const std::vector<Command>& items, MenuShell* shell) {
    std::vector<int32_t>& list = menuCommands[menuId];
    for (const Command& c : items) {
      list.push_back(c.id);
      commands[c.id] = c;
      // A separator is listed but gets no label, so its label pointer may be null.
      if (c.id == GEX_MENU_SEPARATOR) continue;
      shell->labels[c.id] = c.label;
    }
    list.push_back(-1);
  }

  int32_t barX = 0, barY = 0;
  std::vector<MenuBarEntry> bar;
  std::map<int32_t, std::vector<int32_t>> menuCommands;
  std::map<int32_t, Command> commands;
  std::map<int32_t, bool> disabled;
  std::vector<std::string> chosen;
};

// The engine with a menu shell and a menu room; events go in through the room, as from the
// window, in main-plane coordinates.
class MenuTestBase : public testing::Test {
 protected:
  // Each test must call this itself, before sending events; TearDown relies on the shell it makes.
  void SetUpEngine(std::vector<int32_t> menuViews, int32_t arrow, int32_t check) {
    previousApp = pApp;
    pApp = &app;
    AddLooseFileFolder((std::string(VARARU_TOOLS_DIR) + "/" + testpictures::kFolder).c_str());
    AddArchiveFolder(VARARU_GAME_DIR);
    AddArchiveName("fonts.prf");
    AddArchiveName("vararu.pod");
    app.poResourceManager = new ResourceManager(nullptr);
    shell = std::make_unique<MenuShell>(std::move(menuViews), arrow, check);
    // The main plane is made by hand, as shell->Init() is not called here, and so TearDown has to
    // delete it by hand too.
    shell->pMainPlane = new gexPlane(false, nullptr, 800, 600);
    main = shell->pMainPlane;
    main->Show();
    room = new MenuRoom();
  }
  void TearDown() override {
    delete room;
    delete main;
    // Cleared before the shell goes, so that its destructor does not find a pointer to the plane
    // just deleted.
    shell->pMainPlane = nullptr;
    shell.reset();
    ClearLooseFileFolders();
    ClearArchiveFolders();
    ClearArchiveNames();
    delete app.poResourceManager;
    app.poResourceManager = nullptr;
    pApp = previousApp;
  }

  bool Send(int32_t type, int32_t x, int32_t y, int32_t flags = 0) {
    TestEvent event(type, x, y, flags, main);
    room->HandleEvent(&event);
    return event.claimed != 0;
  }
  void Press(int32_t x, int32_t y) { Send(GEX_EVENT_PRESS, x, y, GEX_FLAG_LEFT); }
  void Release(int32_t x, int32_t y) { Send(GEX_EVENT_RELEASE, x, y, GEX_FLAG_LEFT); }
  void Move(int32_t x, int32_t y) { Send(GEX_EVENT_MOVE, x, y); }
  void Click(int32_t x, int32_t y) {
    Move(x, y);
    Press(x, y);
    Release(x, y);
  }
  // Game cycles while a menu is up: the modal plane steps its props (and its parents').
  void RunCycles(int32_t count) {
    for (int32_t i = 0; i < count; i++) {
      shell->gameTick++;
      // The modal plane is asked for again in each cycle, because a step may open or close a menu.
      // With none up, only the tick advances.
      if (gexPlane* modal = shell->GetModalPlane()) modal->Doit();
    }
  }
  // The middle of an item of an open menu, in main-plane coordinates.
  void ItemPoint(gexMenu* menu, int32_t commandId, int32_t* x, int32_t* y) {
    // The command must be in this menu, as the result is used unchecked. For a menu at (100, 30)
    // with an item at (2, 40) of height 18, the point is (122, 79).
    gexMenuItem* item = menu->GetItemById(commandId);
    *x = menu->GetX() + item->GetX() + 20;
    *y = menu->GetY() + item->GetY() + item->GetHeight() / 2;
  }

  enginetest::HeadlessApplication app;
  VApplication* previousApp = nullptr;
  std::unique_ptr<MenuShell> shell;
  gexPlane* main = nullptr;
  MenuRoom* room = nullptr;
};

}  // namespace enginetest
