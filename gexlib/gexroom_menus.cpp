// The room's menus: the menu bar, the menus made from the room's definitions, and the commands
// they hold.
#include "gexlib/gexmenu.h"
#include "gexlib/gexroom.h"
#include "gexlib/gexshell.h"

namespace {

// One above the room's debug texts (9999).
constexpr int32_t kMenuBarPriority = 10000;

// Null for a plane on the list that is no menu.
gexMenu* MenuAt(const gexList& menus, int32_t index) {
  return dynamic_cast<gexMenu*>(menus.At(index));
}

}  // namespace

bool gexRoom::BuildMenuBar() {
  // The old bar goes first in all cases, so a false result below leaves the room with no bar and
  // no menus.
  DeleteMenuBar();
  if (!WantsMenuBar()) return true;
  int32_t x = 0, y = 0;
  const MenuBarEntry* entries = nullptr;
  if (!GetMenuBar(&x, &y, &entries) || !entries) return false;
  gexPlane* mainPlane = GEXshell ? GEXshell->pMainPlane : nullptr;
  if (!mainPlane) return false;
  for (const MenuBarEntry* entry = entries; entry->menuId != -1; entry++) {
    // The button's id is its menu's id, which is how FindMenuBarButton finds it again.
    auto* button = new gexMenuButton(entry->menuId, 1);
    mainPlane->AddButton(button, entry->menuId, entry->picture, x, y, kMenuBarPriority);
    // Each title starts where the one before it ends: from x 10 with widths 60 and 50, the titles
    // stand at 10 and 70.
    x += entry->width;
    menuBar.Add(button);
    // Built now and not at the first opening, so that commands can be enabled or checked while the
    // menu has never been shown.
    CreateMenu(entry->menuId, GEX_MENU_KIND_MENU, true);
  }
  OnMenuBarBuilt();
  if (GEXshell) GEXshell->OnMenuBarBuilt();
  return true;
}

void gexRoom::DeleteMenuBar() {
  gexPlane* mainPlane = GEXshell ? GEXshell->pMainPlane : nullptr;
  while (menuBar.Size() > 0) {
    gexObject* entry = menuBar.At(0);
    menuBar.Remove(entry);
    // The titles are buttons of the main plane, which deletes them.
    auto* button = dynamic_cast<gexButton*>(entry);
    if (button && mainPlane) {
      mainPlane->DeleteButton(button, -1);
    } else {
      delete entry;
    }
  }
  // This empties the whole menu list, including menus that have no title on the bar.
  while (menus.Size() > 0) {
    gexObject* menu = menus.At(0);
    menus.Remove(menu);
    delete menu;
  }
}

gexMenu* gexRoom::CreateMenu(int32_t menuId, int32_t kind, bool modal) {
  gexMenu* menu = FindMenu(menuId);
  // A reused menu returns as it stands, without being built or filled again, so its item states
  // are kept.
  if (menu && menu->IsModal() == modal && menu->GetKind() == kind) return menu;
  if (menu) DeleteMenu(menuId);
  menu = new gexMenu(kind, modal);
  // Listed before it is built, so that a lookup through the room from the hooks below searches
  // this menu too. The room's FillMenu runs on the built items, and the shell's PrepareMenu comes
  // last.
  menus.Add(menu);
  menu->Build(menuId);
  FillMenu(menu, menuId);
  if (GEXshell) GEXshell->PrepareMenu(menu, menuId);
  return menu;
}

gexMenu* gexRoom::OpenMenu(int32_t menuId, int32_t x, int32_t y, int32_t anchor, gexMenu* parent,
                           int32_t kind) {
  gexMenu* menu = FindMenu(menuId);
  // The kind counts only for a menu that has to be made; an existing one opens with the kind it
  // has. Likewise a null parent leaves an earlier parent in place.
  if (!menu) menu = CreateMenu(menuId, kind, true);
  if (parent) menu->SetParentMenu(parent);
  menu->PlaceAt(x, y, anchor);
  menu->Popup();
  return menu;
}

gexMenu* gexRoom::FindMenu(int32_t menuId) const {
  for (int32_t i = 0; i < menus.Size(); i++)
    if (gexMenu* menu = MenuAt(menus, i); menu && menu->GetMenuId() == menuId) return menu;
  return nullptr;
}

void gexRoom::DeleteMenu(int32_t menuId) {
  gexMenu* menu = FindMenu(menuId);
  if (!menu) return;
  // Unlinked before the scan, and deleted after it, so that the scan visits just the remaining
  // menus and compares them with a pointer that is still valid.
  menus.Remove(menu);
  // A submenu must not keep pointing at its deleted parent.
  for (int32_t i = 0; i < menus.Size(); i++)
    if (gexMenu* other = MenuAt(menus, i); other && other->GetParentMenu() == menu)
      other->SetParentMenu(nullptr);
  delete menu;
}

void gexRoom::CloseMenu(int32_t menuId) {
  gexMenu* menu = FindMenu(menuId);
  if (!menu || !menu->IsShown()) return;
  // A menu takes its open submenus with it: one left open would stay painted over the room and,
  // being modal, hold everything under it until an item was picked.
  CloseMenuSubmenus(menuId);
  menu->Close();
}

void gexRoom::CloseMenuSubmenus(int32_t menuId) {
  gexMenu* menu = FindMenu(menuId);
  if (!menu) return;
  for (int32_t i = 0; i < menu->GetNumItems(); i++) menu->GetItem(i)->CloseSubmenu();
}

bool gexRoom::IsMenuOpen(int32_t menuId) const {
  gexMenu* menu = FindMenu(menuId);
  return menu && menu->IsShown();
}

gexMenuButton* gexRoom::FindMenuBarButton(int32_t menuId) const {
  for (int32_t i = 0; i < menuBar.Size(); i++) {
    auto* button = dynamic_cast<gexMenuButton*>(menuBar.At(i));
    if (button && button->GetId() == menuId) return button;
  }
  return nullptr;
}

// n counts the menus that hold the command, not positions in the list. If the first and third
// menus hold it, n 0 gives the first one's item, n 1 the third one's and n 2 null.
gexMenuItem* gexRoom::FindMenuItem(int32_t commandId, int32_t n) const {
  int32_t holding = 0;
  for (int32_t i = 0; i < menus.Size(); i++) {
    gexMenu* menu = MenuAt(menus, i);
    gexMenuItem* item = menu ? menu->GetItemById(commandId) : nullptr;
    if (!item) continue;
    if (holding++ == n) return item;
  }
  return nullptr;
}

void gexRoom::EnableCommand(int32_t commandId, bool enable) {
  // The same command may stand in several menus; n climbs until FindMenuItem returns null, so all
  // of them change together.
  for (int32_t n = 0;; n++) {
    gexMenuItem* item = FindMenuItem(commandId, n);
    if (!item) return;
    if (enable) {
      item->Enable();
    } else {
      item->Disable();
    }
  }
}

bool gexRoom::IsMenuItemEnabled(int32_t commandId) const {
  // The first menu holding the command answers for it; a command in no menu counts as disabled.
  gexMenuItem* item = FindMenuItem(commandId, 0);
  return item && item->IsEnabled();
}

void gexRoom::CheckCommand(int32_t commandId) {
  // Unlike EnableCommand, this touches just the first menu that holds the command, and
  // UncheckCommand looks up the same item.
  if (gexMenuItem* item = FindMenuItem(commandId, 0)) item->ShowCheck();
}

void gexRoom::UncheckCommand(int32_t commandId) {
  if (gexMenuItem* item = FindMenuItem(commandId, 0)) item->RemoveCheck();
}

void gexRoom::UncheckMenu(int32_t menuId) {
  gexMenu* menu = FindMenu(menuId);
  if (!menu) return;
  for (int32_t i = 0; i < menu->GetNumItems(); i++) menu->GetItem(i)->RemoveCheck();
}

void gexRoom::ReplaceMenuItem(int32_t newCommandId, int32_t commandId) {
  gexMenuItem* item = FindMenuItem(commandId, 0);
  // The item's own menu does the replacing. A command that no menu holds changes nothing.
  if (item) item->GetMenu()->ReplaceItem(newCommandId, commandId);
}
