/*
 * Builds, sizes and runs pop-up menus, the items in them, and the buttons that open them as bar
 * menus or drop lists. A menu keeps its items in its button registry and its two edge pictures as
 * views 0 and 1; a change to the items ends in a new layout, which picks a background wide enough
 * for the longest item and stacks the parts. Menus are opened, closed and found by id through the
 * room, so a button or an item holds a menu id and not a pointer to the menu it opens. An event
 * goes from the menu to its items, and for a submenu also to its parent, for a bar menu to the
 * menu bar. A clicked item opens its submenu, sends its command to the room, or hands its id to
 * the drop list button, which reports it to its plane.
 */
#include "gexlib/gexmenu.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "gexlib/gexevent.h"
#include "gexlib/gexroom.h"
#include "gexlib/gexshell.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/resource.h"
#include "gexlib/platform/tsprite.h"

namespace {

constexpr int32_t kMarkGap = 10;  // between a submenu arrow or shortcut and the item's right
constexpr int32_t kLabelMarginX = 10;
constexpr int32_t kDropListMarginX = 8;
constexpr uint8_t kEscapeKey = 27;

// The width of a picture's first cel; 0 without the picture.
int32_t PictureWidth(int32_t number) {
  if (number <= 0 || !pApp || !pApp->poResourceManager) return 0;
  Resource* resource = pApp->poResourceManager->Acquire(RESOURCE_TYPE_TEX, number);
  auto* sprite = dynamic_cast<TSprite*>(resource);
  int32_t width = sprite && sprite->GetNumLoops() > 0 ? sprite->GetWidth(0, 0) : 0;
  // Released even when the resource turned out not to be a TSprite, so every successful acquire is
  // matched.
  if (resource) pApp->poResourceManager->Release(resource);
  return width;
}

// The main plane's size wins over the shell's own figure; 0 without a shell.
int32_t MainWidth() {
  if (!GEXshell) return 0;
  return GEXshell->pMainPlane ? GEXshell->pMainPlane->GetWidth() : GEXshell->GetMainWidth();
}

int32_t MainHeight() {
  if (!GEXshell) return 0;
  return GEXshell->pMainPlane ? GEXshell->pMainPlane->GetHeight() : GEXshell->GetMainHeight();
}

// Events are objects with serial numbers, not values: a copy is made field by field.
void CopyEvent(const gexEvent& from, gexEvent* to) {
  // A new event field that handlers read has to be added here too, or the parent menu and the menu
  // bar would get it unset.
  to->claimed = from.claimed;
  to->x = from.x;
  to->y = from.y;
  to->value = from.value;
  to->key = from.key;
  to->type = from.type;
  to->flags = from.flags;
  to->plane = from.plane;
}

// Menus built inside menus (submenus) stop at this depth, so a menu that names itself as its
// own submenu cannot build forever.
int32_t gBuildDepth = 0;
// Counts nested submenu builds: the outermost menu adds its items at depth 0, and at depth 8 items
// are still added but no further menu is created for them.
constexpr int32_t kMaxBuildDepth = 8;

}  // namespace

// The owner is not owned and is used without a null check by the mouse and click handlers, so it
// has to outlive the item.
gexMenuItem::gexMenuItem(int32_t command, gexMenu* owner)
    : gexRolloverButton(GEXshell ? GEXshell->GetMenuPressSound() : 0, 0, 0),
      commandId(command),
      menu(owner) {}

// The marks are made by the item and belong to it; each may be null.
gexMenuItem::~gexMenuItem() {
  delete submenuArrow;
  delete checkMark;
  delete shortcutText;
}

// Cel 0 is the normal look, 1 the highlighted and 2 the disabled one. The shortcut is text and
// follows the label's font instead.
void gexMenuItem::SetMarkCels(int32_t cel) {
  if (submenuArrow) submenuArrow->SetCel(cel);
  if (checkMark) checkMark->SetCel(cel);
}

void gexMenuItem::ShowCheck() {
  if (!checkMark) {
    checkMark = new gexView();
    checkMark->SetPlane(plane);
    checkMark->InitWithView(GEXshell ? GEXshell->GetMenuCheckView() : 0, originX + 1, originY + 5,
                            priority + 1, -1);
    checkMark->SetCel(enabled ? 0 : 2);
  }
  // For an item not on screen the mark is only prepared; Show() brings it up with the item.
  if (IsVisible()) checkMark->Show();
}

// The pointer itself is the checked state, so it must go back to null for ToggleCheck() to work.
void gexMenuItem::RemoveCheck() {
  if (!checkMark) return;
  checkMark->Hide();
  delete checkMark;
  checkMark = nullptr;
}

void gexMenuItem::ToggleCheck() {
  if (checkMark) {
    RemoveCheck();
  } else {
    ShowCheck();
  }
}

// The first call makes a right-aligned text over the label's area, one priority above the label;
// later calls only replace its words.
void gexMenuItem::SetShortcutText(const char* text) {
  if (!shortcutText) {
    shortcutText = new gexText();
    shortcutText->SetPlane(plane);
    const Rect area = label ? label->GetRect() : rect;
    shortcutText->Setup(text, GEXshell ? GEXshell->GetMenuFont() : GEX_FALLBACK_FONT,
                        area.right - area.left, area.bottom - area.top, area.left, area.top,
                        (label ? label->GetPriority() : priority) + 1,
                        TEXT_ALIGN_RIGHT | TEXT_ALIGN_MIDDLE, -1);
    // The text must not appear ahead of its hidden item; Show() reveals both.
    if (IsHidden()) shortcutText->Hide();
  } else {
    shortcutText->SetText(text);
  }
}

// The old arrow goes first, so the call can be repeated to change the submenu, or to drop it with
// GEX_NO_SUBMENU. The arrow starts at the item's origin and gets its place at the right edge in
// Show().
void gexMenuItem::SetSubmenu(int32_t newSubmenuId) {
  delete submenuArrow;
  submenuArrow = nullptr;
  submenuId = newSubmenuId;
  if (submenuId == GEX_NO_SUBMENU) return;
  submenuArrow = new gexView();
  submenuArrow->SetPlane(plane);
  submenuArrow->InitWithView(GEXshell ? GEXshell->GetMenuSubmenuView() : 0, originX, originY, 2,
                             -1);
  submenuArrow->SetCel(enabled ? 0 : 2);
  if (IsHidden()) submenuArrow->Hide();
}

void gexMenuItem::Enable() {
  if (enabled) return;
  gexButton::Enable();
  SetMarkCels(0);
}

void gexMenuItem::Disable() {
  if (!enabled) return;
  gexButton::Disable();
  SetMarkCels(2);
}

// Brings the marks and the shortcut in line with the button's state. The base class goes first; a
// label font of -1 leaves the shortcut's font alone. Separators have one fixed cel whatever their
// state.
void gexMenuItem::UpdateCel() {
  if (IsSeparator()) {
    SetCel(GEX_MENU_CEL_SEPARATOR);
    return;
  }
  gexButton::UpdateCel();
  const int32_t labelFont = GetLabelFont();
  auto shortcutInLabelFont = [&] {
    if (shortcutText && labelFont != -1) shortcutText->SetFont(labelFont, -1);
  };
  switch (state) {
    case GEX_BUTTON_NORMAL:
      if (enabled) {
        SetMarkCels(0);
        shortcutInLabelFont();
      }
      // Drops a pending submenu delay, so a submenu does not open for an item that is no longer
      // highlighted.
      SetScript(nullptr);
      break;
    case GEX_BUTTON_HIGHLIGHTED:
      if (enabled) {
        SetMarkCels(1);
        shortcutInLabelFont();
      }
      break;
    case GEX_BUTTON_DISABLED:
      shortcutInLabelFont();
      break;
    default:
      break;
  }
}

void gexMenuItem::Show() {
  if (GEXroom) {
    // The room is asked afresh each time the item is shown, with the item's present state passed
    // along, so a command's availability is current whenever its menu pops up.
    const bool wanted = GEXroom->IsCommandEnabled(commandId, IsEnabled());
    if (wanted != IsEnabled()) {
      if (wanted) {
        Enable();
      } else {
        Disable();
      }
    }
  }
  gexButton::Show();
  if (IsSeparator()) {
    // A separator stays silent and has no marks to place.
    SetSounds(0, 0, 0);
    return;
  }
  if (checkMark) {
    checkMark->MoveTo(originX, originY);
    checkMark->Show();
  }
  if (submenuArrow) {
    // Right-aligned with a gap of 10: in an item at 0 that is 200 wide, an arrow 12 wide lands at
    // 0 + 200 - 12 - 10 = 178.
    submenuArrow->MoveTo(originX + GetWidth() - submenuArrow->GetWidth() - kMarkGap, originY - 1);
    submenuArrow->Show();
  }
  if (shortcutText) {
    shortcutText->MoveTo(originX + GetWidth() - shortcutText->GetWidth() - kMarkGap, originY - 1);
    if (GetLabelFont() != -1) shortcutText->SetFont(GetLabelFont(), -1);
    shortcutText->Show();
  }
}

void gexMenuItem::Hide() {
  gexButton::Hide();
  if (checkMark) checkMark->Hide();
  if (submenuArrow) submenuArrow->Hide();
  if (shortcutText) shortcutText->Hide();
}

void gexMenuItem::OnMouseMove(gexEvent* event) {
  gexButton::OnMouseMove(event);
  if (IsSeparator()) return;
  if (ContainsEvent(event)) {
    // The pointer may have crossed other parent items on its way here; this resets them and lights
    // the one that opened this menu.
    menu->RestoreParentHighlight();
    if (submenuId != GEX_NO_SUBMENU) {
      // The wait starts only when none is running, so further moves over the item do not restart
      // it, and not when the submenu is already open.
      if (enabled && !(GEXroom && GEXroom->IsMenuOpen(submenuId)) && !script)
        SetScript(new gexMenuDelayScript(this));
    } else {
      // Resting on a plain item closes whatever submenu a neighbour had opened.
      menu->CloseSubmenus();
    }
    return;
  }
  const bool submenuOpen = submenuId != GEX_NO_SUBMENU && GEXroom && GEXroom->IsMenuOpen(submenuId);
  // The pointer has left the whole menu while the submenu is open, so the item stays lit to show
  // where the submenu belongs.
  if (submenuOpen && !menu->ContainsEvent(event)) SetState(GEX_BUTTON_HIGHLIGHTED);
  // Leaving the item before the delay has run out cancels the opening.
  SetScript(nullptr);
}

// The kind of menu is tested first: in a drop list a click is always a selection, never a submenu
// or a command.
void gexMenuItem::Click() {
  if (IsSeparator()) return;
  if (menu->GetKind() == GEX_MENU_KIND_DROP_LIST) {
    if (gexDropListButton* button = menu->GetDropListButton()) button->SelectItem(id, true);
    return;
  }
  if (submenuId != GEX_NO_SUBMENU) {
    OpenSubmenu();
    return;
  }
  // Every menu is closed before the room hears of the command.
  const int32_t command = commandId, menuId = menu->GetMenuId();
  gexRoom* room = GEXroom;
  if (!room) return;
  // Command, menu id and room are in locals by now, so nothing after this call reads the item or
  // its menu.
  room->CloseAllMenus();
  room->OnMenuCommand(command, menuId);
}

void gexMenuItem::OpenSubmenu() {
  if (!GEXroom || submenuId == GEX_NO_SUBMENU) return;
  // Closes a neighbour's submenu first, so one menu does not show two at once.
  GEXroom->CloseMenuSubmenus(menu->GetMenuId());
  GEXroom->OpenMenu(submenuId, menu->GetX() + originX + GetWidth(), menu->GetY() + originY, 2, menu,
                    GEX_MENU_KIND_MENU);
  SetState(GEX_BUTTON_HIGHLIGHTED);
  // Remembered so that RestoreParentHighlight() can light this item again while the pointer is in
  // the submenu.
  menu->SetOpenItem(id);
  // Comes last because the delay script removed here may be the caller.
  SetScript(nullptr);
}

void gexMenuItem::CloseSubmenu() {
  if (GEXroom && submenuId != GEX_NO_SUBMENU) GEXroom->CloseMenu(submenuId);
  SetScript(nullptr);
}

// State 0 starts the wait and state 1 opens the submenu. The script is dropped when the pointer
// leaves the item, so merely passing over it opens nothing.
void gexMenuDelayScript::ChangeState() {
  switch (state) {
    case 0:
      SetNextStateAndWait(1, GEX_SUBMENU_DELAY_TICKS);
      break;
    case 1:
      // Opening removes this script: nothing after.
      item->OpenSubmenu();
      break;
    default:
      break;
  }
}

// The size given here is provisional; Layout() replaces it with one taken from the items.
gexMenu::gexMenu(int32_t menuKind, bool modal)
    : gexPlane(modal, GEXshell ? GEXshell->pMainPlane : nullptr, GEX_MENU_PLANE_WIDTH,
               GEX_MENU_PLANE_HEIGHT),
      kind(menuKind) {
  SetTitleBarHeight(-1);
}

gexMenu::~gexMenu() = default;

bool gexMenu::Build(int32_t newMenuId) {
  definition = gexMenuDefinition();
  definition.menuId = newMenuId;
  if (GEXroom) GEXroom->GetMenuDefinition(newMenuId, &definition);
  // Set again because the room was free to overwrite the whole definition, its id included.
  definition.menuId = newMenuId;
  background = ChooseBackground();
  AddView(nullptr, 0, background, 0, 0, 1, GEX_MENU_CEL_TOP);
  // The list ends at -1 or at the last slot but one. A command the room does not define is left
  // out without failing the build.
  for (int32_t i = 0; i < GEX_MENU_SLOTS - 1 && definition.commands[i] != -1; i++)
    AddCommand(definition.commands[i], background, GEX_APPEND, true);
  AddView(nullptr, 1, background, 0, 0, 1, GEX_MENU_CEL_BOTTOM);
  // The layouts made while adding items ran before the bottom edge existed; this one counts it in.
  Layout();
  return true;
}

bool gexMenu::AddCommand(int32_t commandId, int32_t backgroundView, int32_t position,
                         bool withSubmenu) {
  gexMenuItemDefinition item;
  if (!GEXroom || !GEXroom->GetMenuItemDefinition(commandId, &item)) return false;
  return AddItem(&item, backgroundView, position, withSubmenu);
}

// Adds an array ended by command id -1, keeping its order by placing each item after the one
// before: definitions 310 and 311 at position 300 in a menu of 300 and 400 give 300, 310, 311,
// 400. A failure stops the run but keeps the items already added.
bool gexMenu::AddItems(const gexMenuItemDefinition* definitions, int32_t backgroundView,
                       int32_t position, bool withSubmenu) {
  if (!definitions) return false;
  for (const gexMenuItemDefinition* d = definitions; d->commandId != -1; d++) {
    if (!AddItem(d, backgroundView, position, withSubmenu)) return false;
    position = d->commandId;
  }
  return true;
}

// The position is GEX_APPEND, GEX_FIRST, an item id to go after that item, or a negated id to go
// before it. Returns false and adds nothing when that item is not in the menu.
bool gexMenu::AddItem(const gexMenuItemDefinition* d, int32_t backgroundView, int32_t position,
                      bool withSubmenu) {
  if (!d || d->commandId == -1) return false;
  if (backgroundView == -1) backgroundView = ChooseBackground();
  auto* item = new gexMenuItem(d->commandId, this);
  const char* label = GEXshell ? GEXshell->GetStringById(d->stringId) : "";
  AddButton(item, d->commandId, backgroundView, 0, 0, 1, label,
            GEXshell ? GEXshell->GetMenuFont() : GEX_FALLBACK_FONT,
            GEXshell ? GEXshell->GetMenuHighlightFont() : GEX_FALLBACK_FONT,
            GEXshell ? GEXshell->GetMenuDisabledFont() : GEX_FALLBACK_FONT, -1, 0);
  if (item->IsSeparator()) item->UpdateCel();
  item->SetSubmenu(withSubmenu ? d->submenuId : GEX_NO_SUBMENU);
  item->SetLabelMargins(kLabelMarginX, 0);
  item->SetLabelAlignment(TEXT_ALIGN_LEFT | TEXT_ALIGN_MIDDLE);
  if (d->key != 0) {
    char name[64];
    item->SetShortcutText(GetKeyName(d->key, name, sizeof name));
  }
  // The item was appended to the registry; other positions move it.
  gexList& items = GetRegistry(REGISTRY_BUTTON);
  if (position != GEX_APPEND) {
    int32_t place = -1;
    if (position == GEX_FIRST) {
      place = 0;
    } else if (gexMenuItem* anchor = GetItemById(position < 0 ? -position : position)) {
      // With items 10, 20 and 30, position 20 gives place 1 + 1 = 2 and position -20 gives place
      // 1. The new item is still last in the list, so removing it below shifts no other index.
      place = items.IndexOf(anchor) + (position > 0 ? 1 : 0);
    }
    items.Remove(item);
    // No anchor was found. The item has already left the registry, so deleting it leaves no entry
    // behind.
    if (place < 0) {
      item->Hide();
      delete item;
      return false;
    }
    if (place == 0) {
      items.AddToFront(item);
    } else {
      items.AddAfter(items.At(place - 1), item);
    }
  }
  // The submenu is created along with the item that opens it. Building it can lead back into this
  // method, hence the depth count around the call.
  if (withSubmenu && d->submenuId != GEX_NO_SUBMENU && GEXroom && gBuildDepth < kMaxBuildDepth) {
    gBuildDepth++;
    GEXroom->CreateMenu(d->submenuId, GEX_MENU_KIND_MENU, true);
    gBuildDepth--;
  }
  // A longer label may need a wider background, which changes every item.
  Layout();
  return true;
}

// With n below 1 the first item of that id goes, otherwise the nth one: n = 2 passes over the
// first match and removes the second.
bool gexMenu::RemoveItem(int32_t itemId, int32_t n) {
  gexMenuItem* found = nullptr;
  int32_t seen = 0;
  for (int32_t i = 0; i < GetNumItems() && !found; i++) {
    gexMenuItem* item = GetItem(i);
    if (item->GetId() != itemId) continue;
    if (n < 1 || ++seen == n) found = item;
  }
  if (!found) return false;
  DeleteButton(found, -1);
  Layout();
  return true;
}

bool gexMenu::ReplaceItem(int32_t commandId, int32_t itemId) {
  gexMenuItem* item = GetItemById(itemId);
  gexMenuItemDefinition d;
  // Everything is looked up before the item is touched, so a false result leaves it as it was.
  if (!item || !GEXroom || !GEXroom->GetMenuItemDefinition(commandId, &d)) return false;
  item->SetCommand(commandId);
  item->SetLabelText(GEXshell ? GEXshell->GetStringById(d.stringId) : "");
  item->SetSubmenu(d.submenuId);
  char name[64];
  // Set even for key 0, whose name is empty, so the old command's shortcut does not linger.
  item->SetShortcutText(GetKeyName(d.key, name, sizeof name));
  Layout();
  return true;
}

int32_t gexMenu::GetNumItems() const {
  return const_cast<gexMenu*>(this)->GetRegistry(REGISTRY_BUTTON).Size();
}

// Loops over the items use the result unchecked, so the menu's button registry must hold nothing
// but gexMenuItem objects.
gexMenuItem* gexMenu::GetItem(int32_t index) const {
  gexList& items = const_cast<gexMenu*>(this)->GetRegistry(REGISTRY_BUTTON);
  if (index < 0 || index >= items.Size()) return nullptr;
  return dynamic_cast<gexMenuItem*>(items.At(index));
}

// With duplicate ids the first in menu order is found.
gexMenuItem* gexMenu::GetItemById(int32_t itemId) const {
  for (int32_t i = 0; i < GetNumItems(); i++)
    if (GetItem(i)->GetId() == itemId) return GetItem(i);
  return nullptr;
}

// The room for a check mark and an arrow is counted for every item, whether it has them or not:
// label 80, shortcut 30, check 12 and arrow 10 make 132. An empty label measures 0 even with a
// shortcut.
int32_t gexMenu::MeasureItem(const char* label, const char* shortcut) {
  if (!label || !*label) return 0;
  gexText measure;
  measure.SetFont(GEXshell ? GEXshell->GetMenuFont() : GEX_FALLBACK_FONT);
  int32_t width = measure.GetTextWidthOf(label);
  if (shortcut && *shortcut) width += measure.GetTextWidthOf(shortcut);
  if (GEXshell)
    width +=
        PictureWidth(GEXshell->GetMenuCheckView()) + PictureWidth(GEXshell->GetMenuSubmenuView());
  return width;
}

int32_t gexMenu::MeasureCommand(int32_t stringId, uint8_t keyCode) {
  char name[64];
  return MeasureItem(GEXshell ? GEXshell->GetStringById(stringId) : "",
                     GetKeyName(keyCode, name, sizeof name));
}

// Takes the first background at least GEX_WIDTH_SPARE wider than the widest item, or the last one
// when none is wide enough. With views 100, 150 and 200 wide and 140 wanted it takes the second,
// so the shell has to list them from narrow to wide and end with 0.
int32_t gexMenu::ChooseBackground() {
  if (!GEXshell) return 0;
  int32_t needed = 0;
  for (int32_t i = 0; i < GetNumItems(); i++) {
    gexMenuItem* item = GetItem(i);
    if (item->IsSeparator()) continue;
    const gexText* shortcut = item->GetShortcutText();
    needed =
        std::max(needed, MeasureItem(item->GetLabelText(), shortcut ? shortcut->GetText() : ""));
  }
  int32_t last = 0;
  for (int32_t index = 0;; index++) {
    const int32_t view = kind == GEX_MENU_KIND_DROP_LIST ? GEXshell->GetMenuViewAlt(index)
                                                         : GEXshell->GetMenuView(index);
    if (view == 0) break;
    last = view;
    if (PictureWidth(view) >= needed + GEX_WIDTH_SPARE) return view;
  }
  return last;
}

// The order matters: the background sets the items' width and height, which Arrange() and the
// plane's size are then taken from. An empty menu still gets a size of at least 1 by 1.
void gexMenu::Layout() {
  background = ChooseBackground();
  for (int32_t i = 0; i < GetNumItems(); i++) GetItem(i)->SetView(background);
  for (int32_t edge = 0; edge < 2; edge++)
    if (gexView* view = GetView(edge)) {
      view->SetView(background);
      view->SetCel(edge == 0 ? GEX_MENU_CEL_TOP : GEX_MENU_CEL_BOTTOM);
    }
  Arrange();
  SetSize(std::max(1, GetItemWidth()), std::max(1, GetTotalHeight()));
}

// The first item speaks for all, since Layout() gives them the same background.
int32_t gexMenu::GetItemWidth() const {
  gexMenuItem* first = GetItem(0);
  return first ? first->GetWidth() : 0;
}

int32_t gexMenu::GetTotalHeight() const {
  int32_t height = 0;
  for (int32_t i = 0; i < GetNumItems(); i++) height += GetItem(i)->GetHeight();
  for (int32_t edge = 0; edge < 2; edge++)
    if (gexView* view = GetView(edge)) height += view->GetHeight();
  return height;
}

// Stacks the parts from the top in the menu's own coordinates: with edges 6 high and three items
// of 20, the items lie at 6, 26 and 46 and the bottom edge at 66, a total height of 72.
void gexMenu::Arrange() {
  int32_t y = 0;
  if (gexView* top = GetView(0)) {
    top->MoveTo(0, 0);
    y += top->GetHeight();
  }
  for (int32_t i = 0; i < GetNumItems(); i++) {
    gexMenuItem* item = GetItem(i);
    item->MoveTo(0, y);
    y += item->GetHeight();
  }
  if (gexView* bottom = GetView(1)) bottom->MoveTo(0, y);
}

// Submenus are pulled back up and left to overlap their parent, and anchor 1 makes y the menu's
// bottom. Only the lower screen edge is checked here: y 580 with height 120 on a main plane 600
// high becomes 480. The right edge is left to Popup().
void gexMenu::PlaceAt(int32_t x, int32_t y, int32_t anchor) {
  if (parentMenu) {
    x -= GEX_SUBMENU_SHIFT;
    y -= GEX_SUBMENU_SHIFT;
  }
  const int32_t height = GetTotalHeight();
  if (anchor == 1) y -= height;
  if (y + height > MainHeight()) y = MainHeight() - height;
  MoveTo(x, y);
  Arrange();
}

void gexMenu::Popup() {
  int32_t x = GetX(), y = GetY();
  if (x + GetItemWidth() > MainWidth()) x = MainWidth() - GetItemWidth();
  if (y + GetTotalHeight() > MainHeight()) y = MainHeight() - GetTotalHeight();
  MoveTo(x, y);
  Show();
  // Items are shown one by one because their Show() refreshes the enabled state and places the
  // marks.
  for (int32_t i = 0; i < GetNumItems(); i++) GetItem(i)->Show();
}

// Only hides the menu, which stays built for the next Popup(); open submenus are not touched.
void gexMenu::Close() {
  for (int32_t i = 0; i < GetNumItems(); i++) GetItem(i)->Hide();
  Hide();
}

void gexMenu::CloseSubmenus() {
  if (GEXroom) GEXroom->CloseMenuSubmenus(GetMenuId());
}

void gexMenu::RestoreParentHighlight() {
  if (!parentMenu) return;
  for (int32_t i = 0; i < parentMenu->GetNumItems(); i++) {
    gexMenuItem* item = parentMenu->GetItem(i);
    item->SetScript(nullptr);
    // Disabled items keep their state and so their disabled look.
    if (item->IsEnabled()) item->SetState(GEX_BUTTON_NORMAL);
  }
  if (gexMenuItem* open = parentMenu->GetItemById(parentMenu->GetOpenItem()))
    open->SetState(GEX_BUTTON_HIGHLIGHTED);
}

// Writes into the caller's buffer and returns it, so the result lasts as long as the buffer. Codes
// 48 to 127 stand for themselves, 65 giving "A"; others take the shell's name, cut to fit. Code 0
// gives an empty name.
const char* gexMenu::GetKeyName(uint8_t keyCode, char* buffer, int32_t bufferSize) {
  if (!buffer || bufferSize <= 0) return "";
  buffer[0] = '\0';
  if (keyCode == 0) return buffer;
  if (keyCode >= 48 && keyCode <= 127) {
    snprintf(buffer, static_cast<size_t>(bufferSize), "%c", keyCode);
  } else if (GEXshell) {
    snprintf(buffer, static_cast<size_t>(bufferSize), "%s", GEXshell->GetKeyName(keyCode));
  }
  return buffer;
}

// Takes a point in the menu's own coordinates and tests the parts themselves, not the plane's
// rectangle.
bool gexMenu::OnAnyPart(int32_t x, int32_t y) {
  for (int32_t i = 0; i < GetNumItems(); i++)
    if (GetItem(i)->ContainsPoint(x, y)) return true;
  for (int32_t edge = 0; edge < 2; edge++)
    if (gexView* view = GetView(edge); view && view->ContainsPoint(x, y)) return true;
  return false;
}

void gexMenu::Doit() {
  // Runs the chain from the outermost menu inwards, so parents keep going while a submenu is open.
  if (parentMenu) parentMenu->Doit();
  gexPlane::Doit();
}

void gexMenu::HandleEvent(gexEvent* event) {
  if (event->claimed) return;
  // Escape closes the menu as a click beside it would: a submenu goes back to its parent, a
  // drop list to its dialog, a menu of the bar closes with every submenu it opened.
  if (event->type == GEX_EVENT_KEY && event->key == kEscapeKey &&
      !(event->flags & GEX_FLAG_ENGINE_KEY)) {
    // Key 27 counts as Escape only without GEX_FLAG_ENGINE_KEY; with the flag it goes on like any
    // other event.
    event->claimed = 1;
    if (kind == GEX_MENU_KIND_MENU && !parentMenu && GEXroom) {
      GEXroom->CloseAllMenus();
      if (gexMenuButton* title = GEXroom->FindMenuBarButton(GetMenuId()))
        title->SetState(GEX_BUTTON_NORMAL);
    } else {
      CloseSubmenus();
      Close();
      RestoreParentHighlight();
    }
    return;
  }
  for (int32_t edge = 0; edge < 2; edge++) {
    gexView* view = GetView(edge);
    if (view && view->ContainsEvent(event)) {
      // The edges do nothing but claim, so a press on the border is not taken below for one beside
      // the menu.
      event->claimed = 1;
      return;
    }
  }
  // The event in main-plane coordinates.
  gexEvent copy;
  CopyEvent(*event, &copy);
  copy.x += GetX();
  copy.y += GetY();
  if (parentMenu && !OnAnyPart(event->x, event->y)) {
    // Off this submenu the pointer may be back on the parent's items.
    gexEvent forParent;
    // From main-plane to parent coordinates: point (10, -30) in a menu at (200, 100) is (210, 70)
    // on the main plane and (90, 10) in a parent at (120, 60).
    CopyEvent(copy, &forParent);
    forParent.x -= parentMenu->GetX();
    forParent.y -= parentMenu->GetY();
    forParent.plane = parentMenu;
    parentMenu->HandleEvent(&forParent);
    // A claim by the parent is carried over, so this menu does not treat the same press as
    // unclaimed and close.
    event->claimed = forParent.claimed;
    copy.claimed = forParent.claimed;
  }
  // Read before dispatch, so the tests below go by the type the event arrived with.
  const int32_t type = event->type;
  gexPlane::HandleEvent(event);
  if (kind == GEX_MENU_KIND_MENU && GEXroom && !parentMenu) {
    if (gexMenuButton* title = GEXroom->FindMenuBarButton(GetMenuId())) {
      if (event->claimed && type != GEX_EVENT_MOVE) {
        title->SetState(GEX_BUTTON_HIGHLIGHTED);
      } else {
        // Moves reach the menu bar even when claimed, and other events only when unclaimed.
        copy.claimed = event->claimed;
        copy.plane = GEXshell ? GEXshell->pMainPlane : nullptr;
        GEXroom->MenuBarHandleEvent(&copy);
        event->claimed = copy.claimed;
        if (!event->claimed) {
          if (type == GEX_EVENT_PRESS) {
            // The press hit neither this menu nor the bar, so the whole set of menus closes.
            GEXroom->CloseAllMenus();
          } else if (IsShown()) {
            title->SetState(GEX_BUTTON_HIGHLIGHTED);
          }
        }
      }
    }
  }
  // Serves drop lists and submenus as well; IsShown() skips a menu already closed above.
  if (type == GEX_EVENT_PRESS && !event->claimed && IsShown()) Close();
}

gexMenuButton::gexMenuButton(int32_t newMenuId, int32_t newAnchor)
    : gexRolloverButton(GEXshell ? GEXshell->GetMenuPressSound() : 0,
                        GEXshell ? GEXshell->GetMenuHoverSound() : 0,
                        GEXshell ? GEXshell->GetMenuHoverSoundAlt() : 0),
      anchor(newAnchor),
      menuId(newMenuId) {}

// The button's origin is relative to its plane; without a plane it is taken as it is.
int32_t gexMenuButton::GetScreenX() const {
  return (plane ? plane->GetX() : 0) + originX;
}

int32_t gexMenuButton::GetScreenY() const {
  return (plane ? plane->GetY() : 0) + originY;
}

void gexMenuButton::Click() {
  gexRoom* room = GEXroom;
  if (!room) return;
  // A click on the button of an open menu only closes it; otherwise all other menus close before
  // this one opens.
  if (room->IsMenuOpen(menuId)) {
    room->CloseMenu(menuId);
    return;
  }
  room->CloseAllMenus();
  room->OpenMenu(menuId, originX, originY, anchor, nullptr, GEX_MENU_KIND_MENU);
}

// The menu is created together with the button, and the first button to claim it keeps it: clicks
// on its items go back to that button.
gexDropListButton::gexDropListButton(int32_t newMenuId, int32_t newAnchor, bool show)
    : gexMenuButton(newMenuId, newAnchor), showSelection(show ? 1 : 0) {
  if (!GEXroom) return;
  gexMenu* menu = GEXroom->CreateMenu(newMenuId, GEX_MENU_KIND_DROP_LIST, true);
  if (menu && !menu->GetDropListButton()) menu->SetDropListButton(this);
}

gexDropListButton::~gexDropListButton() {
  if (GEXroom) GEXroom->DeleteMenu(menuId);
}

// Looked up by id on each call and not stored, so it is null once the room or the menu is gone.
gexMenu* gexDropListButton::GetMenu() const {
  return GEXroom ? GEXroom->FindMenu(menuId) : nullptr;
}

void gexDropListButton::SetLabel(const char* labelText, int32_t newNormalFont,
                                 int32_t newHighlightedFont, int32_t newDisabledFont,
                                 int32_t newFourthFont, int32_t xMargin, int32_t yMargin) {
  gexButton::SetLabel(labelText, newNormalFont, newHighlightedFont, newDisabledFont, newFourthFont,
                      xMargin, yMargin);
  // Comes after the base call, so the drop list's own margins replace the ones passed in.
  SetLabelMargins(kDropListMarginX, 0);
  SetLabelAlignment(TEXT_ALIGN_LEFT | TEXT_ALIGN_MIDDLE);
}

void gexDropListButton::Click() {
  // The plane hears of the press before the list is opened or closed.
  if (plane) plane->OnButton(id);
  gexRoom* room = GEXroom;
  if (!room) return;
  if (room->IsMenuOpen(menuId)) {
    room->CloseMenu(menuId);
    return;
  }
  SetState(GEX_BUTTON_NORMAL);
  Rect opaque;
  GetOpaqueBounds(&opaque);
  const int32_t planeX = plane ? plane->GetX() : 0, planeY = plane ? plane->GetY() : 0;
  // Opens just under the visible part of the picture, in main-plane coordinates: plane at y 50,
  // button at 100 and opaque bottom 22 give 172.
  room->OpenMenu(menuId, planeX + rect.left, planeY + rect.top + opaque.bottom, anchor, nullptr,
                 GEX_MENU_KIND_DROP_LIST);
}

void gexDropListButton::SelectItem(int32_t itemId, bool notify) {
  gexRoom* room = GEXroom;
  // Choosing the shown item again only closes the list, with no report. A button that does not
  // show its selection reports every choice, repeated or not.
  if (showSelection && itemId == selectedItemId) {
    if (room) room->CloseMenu(menuId);
    return;
  }
  selectedItemId = itemId;
  if (showSelection && room) {
    if (gexMenuItem* item = room->FindMenuItem(itemId, 0)) SetLabelText(item->GetLabelText());
  }
  // Closed before the report, so the plane's handler runs with the list already gone.
  if (room) room->CloseMenu(menuId);
  if (notify) OnItemSelected(itemId);
}

void gexDropListButton::OnItemSelected(int32_t itemId) {
  if (plane) plane->OnDropListSelect(itemId, id);
}

// An index outside the list changes nothing and reports nothing.
void gexDropListButton::SelectIndex(int32_t index, bool notify) {
  gexMenu* menu = GetMenu();
  gexMenuItem* item = menu ? menu->GetItem(index) : nullptr;
  if (item) SelectItem(item->GetId(), notify);
}

// Gives -1 without a menu, and also when the selected id is not among its items.
int32_t gexDropListButton::GetSelectedIndex() const {
  gexMenu* menu = GetMenu();
  if (!menu) return -1;
  for (int32_t i = 0; i < menu->GetNumItems(); i++)
    if (menu->GetItem(i)->GetId() == selectedItemId) return i;
  return -1;
}

int32_t gexDropListButton::GetItemId(int32_t index) const {
  gexMenu* menu = GetMenu();
  gexMenuItem* item = menu ? menu->GetItem(index) : nullptr;
  return item ? item->GetId() : -1;
}
