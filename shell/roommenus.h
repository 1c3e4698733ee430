#pragma once

#include <cstdint>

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
