#pragma once

#include <cstdint>

#include "gexlib/gexlib.h"
#include "gexlib/gexlist.h"

class gexEvent;
class gexFeature;
class gexPlane;
class gexScript;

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

  void SetScript(gexScript* newScript);
  gexScript* GetScript() const { return script; }
  // Also the first plane's background when the shell has a plane.
  void SetPicture(int32_t n);
  int32_t GetPicture() const { return picture; }
  void SetBackgroundColor(uint8_t red, uint8_t green, uint8_t blue);

  // The room's menu planes and its menu-bar buttons (controls of the main plane), left to right.
  gexList& GetMenus() { return menus; }
  gexList& GetMenuBar() { return menuBar; }
  // Hides every shown menu.
  void CloseAllMenus();
  bool IsMenu(const gexPlane* plane) const;

 protected:
  gexScript* script = nullptr;
  gexList menus;
  gexList menuBar;
  int32_t picture = 0;

 private:
  // True when the press lies on a menu-bar button.
  bool PressOnMenuBar(gexEvent* event, int32_t absoluteX, int32_t absoluteY);
  void DeliverToPlane(gexEvent* event, gexPlane* target, int32_t absoluteX, int32_t absoluteY);
};

// The current room; set by its constructor and cleared by its destructor.
extern gexRoom* GEXroom;

// The room's OnMenuCommand (commandId, -1), when a room exists.
void PostMenuCommand(int32_t commandId);
