// Menu check mark: see tools/pictures/menu_art.h.

#include "tools/pictures/menu_art.h"

VARARU_PICTURE_RECIPE(3300010, "menu check mark", menuart::MakeCheckMark);
