// Menus: the menu bar's titles, the pull-down menus and drop lists they open, and their items.
#pragma once

#include <cstdint>

#include "gexlib/gexbutton.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexscript.h"

class gexDropListButton;
class gexMenu;
class gexText;

constexpr int32_t GEX_MENU_SLOTS = 100;  // command slots of a menu definition, ended by -1
constexpr int32_t GEX_MENU_SEPARATOR = -2;
constexpr int32_t GEX_NO_SUBMENU = -1;

// The commands of one menu, as the room lists them.
struct gexMenuDefinition {
  int32_t menuId = -1;
  int32_t commands[GEX_MENU_SLOTS];
  gexMenuDefinition() {
    for (int32_t& command : commands) command = -1;
  }
};

// One command: its label's string id, its submenu and its shortcut key (0 for none).
struct gexMenuItemDefinition {
  int32_t commandId = -1;
  int32_t stringId = 0;
  int32_t submenuId = GEX_NO_SUBMENU;
  uint8_t key = 0;
};

// Menu kinds.
enum : int32_t { GEX_MENU_KIND_MENU = 0, GEX_MENU_KIND_DROP_LIST = 1 };

// Cels of the menu pictures: item states 0 to 3, the edges and the separator.
enum : int32_t { GEX_MENU_CEL_TOP = 4, GEX_MENU_CEL_BOTTOM = 5, GEX_MENU_CEL_SEPARATOR = 6 };

// One entry of a menu: a roll-over button whose id is its command, with an optional check mark,
// shortcut text and submenu.
class gexMenuItem : public gexRolloverButton {
 public:
  gexMenuItem(int32_t command, gexMenu* owner);
  ~gexMenuItem() override;

  void OnMouseMove(gexEvent* event) override;
  void Hide() override;
  void Show() override;
  void Click() override;
  void Enable() override;
  void Disable() override;
  void UpdateCel() override;

  void ShowCheck();
  void RemoveCheck();
  void ToggleCheck();
  bool IsChecked() const { return checkMark != nullptr; }
  void SetShortcutText(const char* text);
  void SetSubmenu(int32_t newSubmenuId);
  // The item stands for another command from now on.
  void SetCommand(int32_t command) { commandId = command, id = command; }
  void OpenSubmenu();
  void CloseSubmenu();

  int32_t GetCommandId() const { return commandId; }
  int32_t GetSubmenuId() const { return submenuId; }
  bool IsSeparator() const { return commandId == GEX_MENU_SEPARATOR; }
  gexMenu* GetMenu() const { return menu; }
  gexView* GetSubmenuArrow() const { return submenuArrow; }
  gexView* GetCheckMark() const { return checkMark; }
  gexText* GetShortcutText() const { return shortcutText; }

 private:
  void SetMarkCels(int32_t cel);

  int32_t commandId;
  int32_t submenuId = GEX_NO_SUBMENU;
  gexMenu* menu;
  gexView* submenuArrow = nullptr;
  gexView* checkMark = nullptr;
  gexText* shortcutText = nullptr;
};

// Opens an item's submenu once the pointer has rested on the item for 30 ticks.
class gexMenuDelayScript : public gexScript {
 public:
  static constexpr int32_t GEX_SUBMENU_DELAY_TICKS = 30;
  explicit gexMenuDelayScript(gexMenuItem* owner) : item(owner) {}
  void ChangeState() override;

 private:
  gexMenuItem* item;
};

// A pull-down menu or a drop list: a small modal plane of items between a top and a bottom edge,
// built from the current room's definitions, all on one background picture chosen by width.
class gexMenu : public gexPlane {
 public:
  static constexpr int32_t GEX_MENU_PLANE_WIDTH = 640;
  static constexpr int32_t GEX_MENU_PLANE_HEIGHT = 480;
  static constexpr int32_t GEX_WIDTH_SPARE = 10;
  static constexpr int32_t GEX_SUBMENU_SHIFT = 5;
  static constexpr int32_t GEX_APPEND = -2;
  static constexpr int32_t GEX_FIRST = -1;

  gexMenu(int32_t menuKind, bool modal);
  ~gexMenu() override;

  void HandleEvent(gexEvent* event) override;
  void Doit() override;
  bool ResetsParentHighlights() override { return false; }

  bool Build(int32_t newMenuId);
  bool AddCommand(int32_t commandId, int32_t backgroundView, int32_t position, bool withSubmenu);
  bool AddItems(const gexMenuItemDefinition* definitions, int32_t backgroundView, int32_t position,
                bool withSubmenu);
  bool AddItem(const gexMenuItemDefinition* definition, int32_t backgroundView, int32_t position,
               bool withSubmenu);
  bool RemoveItem(int32_t itemId, int32_t n);
  bool ReplaceItem(int32_t commandId, int32_t itemId);
  void Layout();
  int32_t ChooseBackground();
  int32_t MeasureItem(const char* label, const char* shortcut);
  int32_t MeasureCommand(int32_t stringId, uint8_t keyCode);
  int32_t GetItemWidth() const;
  int32_t GetTotalHeight() const;
  int32_t GetNumItems() const;
  gexMenuItem* GetItem(int32_t index) const;
  gexMenuItem* GetItemById(int32_t itemId) const;
  void PlaceAt(int32_t x, int32_t y, int32_t anchor);
  void Popup();
  void Close();
  void CloseSubmenus();
  void RestoreParentHighlight();
  void SetDropListButton(gexDropListButton* button) { owner = button; }
  gexDropListButton* GetDropListButton() const { return owner; }
  static const char* GetKeyName(uint8_t keyCode, char* buffer, int32_t bufferSize);

  int32_t GetKind() const { return kind; }
  int32_t GetMenuId() const { return definition.menuId; }
  int32_t GetOpenItem() const { return openItem; }
  void SetOpenItem(int32_t itemId) { openItem = itemId; }
  gexMenu* GetParentMenu() const { return parentMenu; }
  void SetParentMenu(gexMenu* menu) { parentMenu = menu; }
  gexView* GetTopEdge() const { return GetView(0); }
  gexView* GetBottomEdge() const { return GetView(1); }
  int32_t GetBackgroundViewNumber() const { return background; }

 private:
  // Top edge at (0, 0), the items below it in order, the bottom edge last.
  void Arrange();
  bool OnAnyPart(int32_t x, int32_t y);

  int32_t kind;
  int32_t openItem = -1;
  gexMenu* parentMenu = nullptr;
  gexDropListButton* owner = nullptr;
  gexMenuDefinition definition;
  int32_t background = 0;
};

// A title of the menu bar; a click opens its menu, or closes it when it is open.
class gexMenuButton : public gexRolloverButton {
 public:
  gexMenuButton(int32_t newMenuId, int32_t newAnchor);

  virtual void SelectItem(int32_t /*itemId*/, bool /*notify*/) {}
  virtual void OnItemSelected(int32_t /*itemId*/) {}
  void Click() override;

  int32_t GetMenuId() const { return menuId; }
  int32_t GetAnchor() const { return anchor; }
  int32_t GetScreenX() const;
  int32_t GetScreenY() const;

 protected:
  int32_t anchor;
  int32_t menuId;
};

// A button that drops a list (a menu of kind 1) below itself; the chosen item is reported to the
// plane (OnDropListSelect) and, with show-selection, becomes the button's label.
class gexDropListButton : public gexMenuButton {
 public:
  gexDropListButton(int32_t newMenuId, int32_t newAnchor, bool showSelection);
  ~gexDropListButton() override;

  void Click() override;
  void SetLabel(const char* labelText, int32_t normalFont, int32_t highlightedFont,
                int32_t disabledFont, int32_t fourthFont, int32_t xMargin,
                int32_t yMargin) override;
  void SelectItem(int32_t itemId, bool notify) override;
  void OnItemSelected(int32_t itemId) override;

  void SelectIndex(int32_t index, bool notify);
  int32_t GetSelectedIndex() const;
  int32_t GetSelectedId() const { return selectedItemId; }
  int32_t GetItemId(int32_t index) const;
  gexMenu* GetMenu() const;

 private:
  int32_t selectedItemId = -1;
  uint8_t showSelection;
};
