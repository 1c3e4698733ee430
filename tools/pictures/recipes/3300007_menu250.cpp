// Menu, 250 wide: see tools/pictures/menu_art.h.

#include "tools/pictures/menu_art.h"

VARARU_PICTURE_RECIPE(3300007, "menu, 250 wide", menuart::MakeMenu250);
