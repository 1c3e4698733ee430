// Menu, 140 wide: see tools/pictures/menu_art.h.

#include "tools/pictures/menu_art.h"

VARARU_PICTURE_RECIPE(3300005, "menu, 140 wide", menuart::MakeMenu140);
