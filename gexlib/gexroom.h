// The room, the current scene: it owns the planes, routes input and keeps the menu bar and menus.
#pragma once

#include <cstdint>

#include "gexlib/gexlib.h"
#include "gexlib/gexlist.h"

class gexEvent;
class gexMenu;
class gexMenuButton;
class gexMenuItem;
struct gexMenuDefinition;
struct gexMenuItemDefinition;
class gexFeature;
class gexPlane;
class gexScript;
class gexText;

// The current scene: exactly one exists while the program shows anything. It owns an optional
// room script and every plane other than the main plane, and routes each input event from the
// shell to the right plane. Every game room and shell screen derives from it.
class gexRoom : public gexObject {
 public:
  gexRoom();
  // Removes every plane but the main plane and every control of the main plane.
  ~gexRoom() override;

  // Once, right after construction; subclasses call the base first.
  virtual void Init();
  virtual void HandleEvent(gexEvent* event);
  // The room script, then every plane of the shell's list, first to last.
  virtual void Doit();
  // Run instead of Doit while a modal plane is up.
  virtual void ModalDoit() {}
  // Run once a turn while a message box waits for its answer: its loop runs no game cycle, so
  // only what a room keeps moving under such a box steps here.
  virtual void MessageBoxDoit() {}
  virtual void OnButton(int32_t /*id*/) {}
  virtual void OnButtonRight(int32_t /*id*/) {}
  virtual void OnCheckBox(int32_t /*id*/) {}
  virtual void OnListBoxSelect(int32_t /*id*/) {}
  virtual bool WantsMenuBar() { return false; }
  virtual bool OnMenuBarBuilt() { return true; }
  // Passes the event to every menu-bar button, left to right.
  virtual bool MenuBarHandleEvent(gexEvent* event);
  // A chosen menu item, a window menu command (menuId -1) or Alt+Enter (commandId -100).
  virtual void OnMenuCommand(int32_t /*commandId*/, int32_t /*menuId*/) {}
  virtual bool IsCommandEnabled(int32_t /*commandId*/, bool enabled) { return enabled; }
  // A menu-bar entry: menu id, picture of its title button, pixels to the next title.
  struct MenuBarEntry {
    int32_t menuId;
    int32_t picture;
    int32_t width;
  };
  // The bar's start and its entries, ended by a menu id of -1.
  virtual bool GetMenuBar(int32_t* /*x*/, int32_t* /*y*/, const MenuBarEntry** /*entries*/) {
    return false;
  }
  virtual bool GetMenuDefinition(int32_t /*menuId*/, gexMenuDefinition* /*definition*/) {
    return false;
  }
  virtual bool GetMenuItemDefinition(int32_t /*commandId*/, gexMenuItemDefinition* /*item*/) {
    return false;
  }
  // Called after a menu was built from its definition.
  virtual bool FillMenu(gexMenu* /*menu*/, int32_t /*menuId*/) { return true; }

  void SetScript(gexScript* newScript);
  gexScript* GetScript() const { return script; }
  // Also the first plane's background when the shell has a plane.
  void SetPicture(int32_t n);
  int32_t GetPicture() const { return picture; }
  void SetBackgroundColor(uint8_t red, uint8_t green, uint8_t blue);

  // The debug texts, when their settings are on: the frame rate, and the pointer's screen,
  // client and dialog positions (0, 1, 2).
  gexText* GetFrameRateText() const { return frameRateText; }
  gexText* GetMousePositionText(int32_t which) const;

  // The room's menu planes and its menu-bar buttons (controls of the main plane), left to right.
  gexList& GetMenus() { return menus; }
  gexList& GetMenuBar() { return menuBar; }
  // Hides every shown menu.
  void CloseAllMenus();
  bool IsMenu(const gexPlane* plane) const;
  bool BuildMenuBar();
  void DeleteMenuBar();
  // The room's menu of that id, reused when its kind and modal flag match, else built anew.
  gexMenu* CreateMenu(int32_t menuId, int32_t kind, bool modal);
  gexMenu* OpenMenu(int32_t menuId, int32_t x, int32_t y, int32_t anchor, gexMenu* parent,
                    int32_t kind);
  gexMenu* FindMenu(int32_t menuId) const;
  void DeleteMenu(int32_t menuId);
  void CloseMenu(int32_t menuId);
  void CloseMenuSubmenus(int32_t menuId);
  bool IsMenuOpen(int32_t menuId) const;
  gexMenuButton* FindMenuBarButton(int32_t menuId) const;
  // The item of the n-th menu (from 0) that holds the command.
  gexMenuItem* FindMenuItem(int32_t commandId, int32_t n) const;
  void EnableCommand(int32_t commandId, bool enable);
  void DisableCommand(int32_t commandId) { EnableCommand(commandId, false); }
  bool IsMenuItemEnabled(int32_t commandId) const;
  void CheckCommand(int32_t commandId);
  void UncheckCommand(int32_t commandId);
  void UncheckMenu(int32_t menuId);
  void ReplaceMenuItem(int32_t newCommandId, int32_t commandId);

 protected:
  gexScript* script = nullptr;
  gexList menus;
  gexList menuBar;
  int32_t picture = 0;

 private:
  static constexpr int32_t GEX_MOUSE_TEXTS = 3;
  void CreateDebugTexts();
  void DeleteDebugTexts();

  // True when the press lies on a menu-bar button.
  bool PressOnMenuBar(gexEvent* event, int32_t absoluteX, int32_t absoluteY);
  void DeliverToPlane(gexEvent* event, gexPlane* target, int32_t absoluteX, int32_t absoluteY);

  gexText* frameRateText = nullptr;
  gexText* buildText = nullptr;
  gexText* mouseTexts[GEX_MOUSE_TEXTS] = {};
};

// The current room; set by its constructor and cleared by its destructor.
extern gexRoom* GEXroom;

// The room's OnMenuCommand (commandId, -1), when a room exists.
void PostMenuCommand(int32_t commandId);
