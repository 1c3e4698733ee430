// Menu, 190 wide: see tools/pictures/menu_art.h.

#include "tools/pictures/menu_art.h"

VARARU_PICTURE_RECIPE(3300006, "menu, 190 wide", menuart::MakeMenu190);
