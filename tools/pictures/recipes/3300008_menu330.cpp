// Menu, 330 wide: see tools/pictures/menu_art.h.

#include "tools/pictures/menu_art.h"

VARARU_PICTURE_RECIPE(3300008, "menu, 330 wide", menuart::MakeMenu330);
