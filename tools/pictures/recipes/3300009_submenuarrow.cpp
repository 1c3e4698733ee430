// Submenu arrow: see tools/pictures/menu_art.h.

#include "tools/pictures/menu_art.h"

VARARU_PICTURE_RECIPE(3300009, "submenu arrow", menuart::MakeSubmenuArrow);
