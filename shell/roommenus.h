// Menu helpers of the rooms: items added as a menu is built, and label keys as label numbers.
#pragma once

#include <cstdint>

#include "gexlib/gexmenu.h"
#include "shell/shell.h"

// Item slots of a menu definition.
constexpr int32_t MENU_DEFINITION_ITEMS = 100;

// An item a menu gets when it is built: placed after the item whose command is `after` (-1: at the
// end).
struct MenuFillItem {
  MenuItemDefinition item;
  int32_t after;
};

// The items of a definition before its -1; -1 when it has none within its hundred slots.
int32_t CountMenuItems(const MenuDefinition& def);

// The engine's form of an item (its label as a label id), as a room adds it to a menu.
gexMenuItemDefinition ToEngineItem(const MenuItemDefinition& def);

// The number by which the engine's menus name a label key (1 and up), and the key of a number
// (null for none).
int32_t MenuLabelId(const char* key);
const char* MenuLabelKey(int32_t labelId);
