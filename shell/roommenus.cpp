// The shell's menus: their definitions and items, the two menu bars, what is added to a menu when
// it is built, and the shell's menu commands after the games and the product had their turn.

#include "shell/roommenus.h"

#include <cstring>
#include <vector>

#include "gexlib/gexmenu.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/window.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

// The same -1 ends a menu's item list, a table of menus, a table of items and a menu bar. In an
// item's submenu field it means there is none, and in MenuFillItem::after it means the end of the
// menu.
constexpr int32_t kEnd = -1;
constexpr int32_t kSeparator = -2;

// A game's own tables are searched before this one, so a row here counts only where no game
// defines the same menu. Some lists end in a separator or hold nothing but the end mark, because
// GetMenuFillItems supplies the rest when the menu is built: the Games menus get one entry per
// game below their separator.
const MenuDefinition kShellMenus[] = {
    {MENU_FILE_SCREEN, {CMD_SIGNIN, CMD_STATISTICS, kSeparator, CMD_EXIT, kEnd}},
    {MENU_FILE_GAME,
     {CMD_NEW, CMD_SAVE, CMD_RESTORE, kSeparator, CMD_STATISTICS, kSeparator, CMD_EXIT, kEnd}},
    {MENU_WIN_ANIMATIONS,
     {100014, 100015, 100016, 100017, 100018, 100019, 100020, 100021, 100022, 100023, 100024,
      100025, 100026, 100027, kEnd}},
    {MENU_GAMES_SCREEN, {CMD_MIENWRIGHT, kSeparator, kEnd}},
    {MENU_GAMES_GAME, {CMD_MAINSCREEN, kSeparator, kEnd}},
    {MENU_OPTIONS_SCREEN, {CMD_ENVIRONMENT, kSeparator, CMD_FULLSCREEN, kEnd}},
    {MENU_OPTIONS_GAME,
     {CMD_ENVIRONMENT, kSeparator, CMD_FULLSCREEN, kSeparator, CMD_GAMEPLAYERS, CMD_GAMESETTINGS,
      kEnd}},
    {MENU_HELP_GAME,
     {CMD_GETTINGSTARTED, CMD_TUTORIAL, kSeparator, CMD_GAMERULESANDHELP, CMD_PRODUCTHELP, kEnd}},
    {MENU_HELP_SCREEN,
     {CMD_PRODUCTHELP, CMD_SETUPWIZARD, kSeparator, CMD_CREDITS, CMD_PRODUCTABOUT, kEnd}},
    {MENU_SEAT_CLEAR_REAL_CHARACTERS,
     {CMD_CLEARSEAT, kSeparator, CMD_REALPERSON, kSeparator, kEnd}},
    {MENU_SEAT_CLEAR_CHARACTERS, {CMD_CLEARSEAT, kSeparator, kEnd}},
    {MENU_SEAT_CLEAR_REAL, {CMD_CLEARSEAT, kSeparator, CMD_REALPERSON, kEnd}},
    {MENU_SEAT_REAL_CHARACTERS, {CMD_REALPERSON, kSeparator, kEnd}},
    {MENU_SEAT_REAL, {CMD_REALPERSON, kEnd}},
    {MENU_SEAT_CHARACTERS, {kEnd}},
    {MENU_STATISTICS_GAMES, {kEnd}},
    {5007, {100064, 100065, 100066, 100067, 100068, 100069, 100070, 100071, 100072, 100073, kEnd}},
    {5008, {100064, 100065, 100066, 100067, 100068, 100069, 100070, 100071, 100072, 100073, kEnd}},
    {kEnd, {kEnd}},
};

// Each row gives the command, the key of its label, the submenu it opens (-1 for none) and the
// value that ToEngineItem passes on as the engine's key. The separator has a row too, so a lookup
// of -2 succeeds instead of reaching the assertion in GetMenuItemDefinition.
const MenuItemDefinition kShellItems[] = {
    {kSeparator, "SID_GENERIC_EMPTY", -1, 0},
    {CMD_EXIT, "SID_SHELL_MENU_EXIT", -1, 0},
    {CMD_STATISTICS, "SID_SHELL_MENU_STATISTICS", -1, 0},
    {CMD_HIGHSCORES, "SID_SHELL_MENU_HIGHSCORES", -1, 0},
    {CMD_SIGNIN, "SID_SHELL_MENU_SIGNIN", -1, 0},
    {CMD_SAVE, "SID_SHELL_MENU_SAVE", -1, 0},
    {CMD_RESTORE, "SID_SHELL_MENU_RESTORE", -1, 0},
    {CMD_NEW, "SID_SHELL_MENU_NEW", -1, 0},
    {CMD_PRINT, "SID_SHELL_MENU_PRINT", -1, 0},
    {CMD_SYNCVIEWER, "SID_SHELL_MENU_SYNCVIEWER", -1, 0},
    {CMD_INTERNETGAMES, "SID_SHELL_MENU_INTERNETGAMES", -1, 0},
    {CMD_MIENWRIGHT, "SID_SHELL_MENU_MIENWRIGHT", -1, 0},
    {CMD_MAINSCREEN, "SID_SHELL_MENU_MAINSCREEN", -1, 0},
    {CMD_ENVIRONMENT, "SID_SHELL_MENU_ENVIRONMENT", -1, 0},
    {CMD_GAMEPLAYERS, "SID_SHELL_MENU_GAMEPLAYERS", -1, 0},
    {CMD_GAMESETTINGS, "SID_SHELL_MENU_GAMESETTINGS", -1, 0},
    {CMD_FULLSCREEN, "SID_SHELL_MENU_FULLSCREEN", -1, 1},
    {CMD_WINDOW, "SID_SHELL_MENU_WINDOW", -1, 1},
    {CMD_DESKTOP, "SID_SHELL_MENU_DESKTOP", -1, 0},
    {CMD_BACKGROUNDS, "SID_SHELL_MENU_BACKGROUNDS", -1, 0},
    {CMD_CARDS, "SID_SHELL_MENU_CARDS", -1, 0},
    {100043, "SID_SHELL_MENU_PAUSETIMER", -1, 0},
    {100044, "SID_SHELL_MENU_RESUMETIMER", -1, 0},
    {100045, "SID_SHELL_MENU_PAUSE", -1, 0},
    {100046, "SID_SHELL_MENU_RESUME", -1, 0},
    {100047, "SID_SHELL_MENU_UNDO", -1, 0},
    {100048, "SID_SHELL_MENU_PASS", -1, 0},
    {100049, "SID_SHELL_MENU_CURRENTSTANDINGS", -1, 0},
    {100050, "SID_GENERIC_REVIEWLASTTRICK", -1, 0},
    {100051, "SID_SHELL_MENU_SOLVE", -1, 0},
    {100052, "SID_GENERIC_ENDREPLAY", -1, 0},
    {CMD_PRODUCTHELP, "SID_SHELL_MENU_PRODUCTHELP", -1, 0},
    {CMD_GAMERULESANDHELP, "SID_SHELL_MENU_GAMERULESANDHELP", -1, 0},
    {CMD_GETTINGSTARTED, "SID_SHELL_MENU_GETTINGSTARTED", -1, 0},
    {CMD_TUTORIAL, "SID_SHELL_MENU_TUTORIAL", -1, 0},
    {CMD_LEGEND, "SID_SHELL_MENU_LEGEND", -1, 0},
    {CMD_SETUPWIZARD, "SID_SHELL_MENU_SETUPWIZARD", -1, 0},
    {CMD_CREDITS, "SID_SHELL_MENU_CREDITS", -1, 0},
    {CMD_PRODUCTABOUT, "SID_SHELL_MENU_PRODUCTABOUT", -1, 0},
    {CMD_TAVRINGAMES, "SID_SHELL_MENU_TAVRINGAMES", -1, 0},
    {100064, "SID_MALE_VOICE_1", -1, 0},
    {100065, "SID_MALE_VOICE_2", -1, 0},
    {100066, "SID_MALE_VOICE_3", -1, 0},
    {100067, "SID_MALE_VOICE_4", -1, 0},
    {100068, "SID_MALE_VOICE_5", -1, 0},
    {100069, "SID_FEMALE_VOICE_1", -1, 0},
    {100070, "SID_FEMALE_VOICE_2", -1, 0},
    {100071, "SID_FEMALE_VOICE_3", -1, 0},
    {100072, "SID_FEMALE_VOICE_4", -1, 0},
    {100073, "SID_FEMALE_VOICE_5", -1, 0},
    {CMD_CLEARSEAT, "SID_SHELL_CLEAR", -1, 0},
    {CMD_REALPERSON, "SID_SHELL_MENU_REALPERSON", -1, 0},
    {100076, "SID_SHELL_QUILLO", -1, 0},
    {100077, "SID_SHELL_MORVA", -1, 0},
    {100078, "SID_SHELL_ZUB", -1, 0},
    {100079, "SID_SHELL_TREVANT", -1, 0},
    {100080, "SID_SHELL_OLLUND", -1, 0},
    {100081, "SID_SHELL_VESPIN", -1, 0},
    {100082, "SID_SHELL_GRISSA", -1, 0},
    {100083, "SID_SHELL_KESTO", -1, 0},
    {100084, "SID_SHELL_FENNA", -1, 0},
    {100085, "SID_SHELL_ZORPLE", -1, 0},
    {100086, "SID_SHELL_SLOGRIN", -1, 0},
    {100087, "SID_SHELL_GRUMMOCK", -1, 0},
    {100088, "SID_SHELL_DRAVIK", -1, 0},
    {100089, "SID_SHELL_ULLETTE", -1, 0},
    {100090, "SID_SHELL_RUFFO", -1, 0},
    {100091, "SID_SHELL_CORVELLA", -1, 0},
    {100092, "SID_SHELL_LUKO", -1, 0},
    {100093, "SID_SHELL_BRINNA", -1, 0},
    {100094, "SID_SHELL_TEODRIC", -1, 0},
    {100095, "SID_SHELL_ORLENA", -1, 0},
    {100096, "SID_SHELL_PEMBERT", -1, 0},
    {100097, "SID_SHELL_SKIPPO", -1, 0},
    {100098, "SID_SHELL_DELPHA", -1, 0},
    {100099, "SID_SHELL_ROZZIE", -1, 0},
    {100100, "SID_SHELL_GINGLE", -1, 0},
    {100101, "SID_SHELL_GLIMMO", -1, 0},
    {100102, "SID_SHELL_WISHKA", -1, 0},
    {100103, "SID_SHELL_AMBRELLE", -1, 0},
    {100104, "SID_SHELL_KARSTA", -1, 0},
    {100105, "SID_SHELL_DORRIK", -1, 0},
    {100106, "SID_SHELL_SOLLAN", -1, 0},
    {100107, "SID_SHELL_ZIRRA", -1, 0},
    {100108, "SID_SHELL_MALDO", -1, 0},
    {100109, "SID_SHELL_COLOR_CYAN", -1, 0},
    {100110, "SID_SHELL_COLOR_GREEN", -1, 0},
    {100111, "SID_SHELL_COLOR_PURPLE", -1, 0},
    {100112, "SID_SHELL_COLOR_RED", -1, 0},
    {100113, "SID_SHELL_COLOR_YELLOW", -1, 0},
    {100114, "SID_SHELL_COLOR_BLUE", -1, 0},
    {100115, "SID_SHELL_COLOR_BROWN", -1, 0},
    {100116, "SID_SHELL_COLOR_WHITE", -1, 0},
    {100117, "SID_SHELL_COLOR_BLACK", -1, 0},
    {100118, "SID_SHELL_COLOR_CREAM", -1, 0},
    {kEnd, nullptr, -1, 0},
};
// Adding or removing a row means changing this number as well; a row lost by accident stops the
// build.
static_assert(sizeof(kShellItems) / sizeof(kShellItems[0]) == 96, "95 items and the end");

// The developers' items: with the developer toggle on, a game room's Help menu plays each
// celebration.
const MenuItemDefinition kDeveloperItems[] = {
    {CMD_WIN_ANIMATIONS, "SID_SHELL_MENU_WINANIMATIONS", MENU_WIN_ANIMATIONS, 0},
    {100014, "SID_SHELL_MENU_WINANIMATION_GIFT", -1, 0},
    {100015, "SID_SHELL_MENU_WINANIMATION_MEDAL", -1, 0},
    {100016, "SID_SHELL_MENU_WINANIMATION_TROPHY", -1, 0},
    {100017, "SID_SHELL_MENU_WINANIMATION_PARTY", -1, 0},
    {100018, "SID_SHELL_MENU_WINANIMATION_PLANE", -1, 0},
    {100019, "SID_SHELL_MENU_WINANIMATION_MARQUEE", -1, 0},
    {100020, "SID_SHELL_MENU_WINANIMATION_GALLERY", -1, 0},
    {100021, "SID_SHELL_MENU_WINANIMATION_KICKLINE", -1, 0},
    {100022, "SID_SHELL_MENU_WINANIMATION_ACROBAT", -1, 0},
    {100023, "SID_SHELL_MENU_WINANIMATION_FIREWORKS", -1, 0},
    {100024, "SID_SHELL_MENU_WINANIMATION_AWARDS", -1, 0},
    {100025, "SID_SHELL_MENU_WINANIMATION_RAINBOW", -1, 0},
    {100026, "SID_SHELL_MENU_WINANIMATION_HIGHSTRIKER", -1, 0},
    {100027, "SID_SHELL_MENU_WINANIMATION_BALLOONS", -1, 0},
    {kEnd, nullptr, -1, 0},
};

// Built once, with the widths the shell gives.
gexRoom::MenuBarEntry gGameBar[5];
// Four menus and the end mark, which readers of a bar rely on to stop.
gexRoom::MenuBarEntry gScreenBar[5];
bool gBarsBuilt = false;

// Without a shell this leaves the flag unset, so a later call tries again. Once built, the bars
// keep their widths for the rest of the run.
void BuildBars() {
  if (gBarsBuilt || !shell) return;
  const int32_t pictures[4] = {3300000, 3300001, 3300002, 3300004};
  const int32_t gameMenus[4] = {MENU_FILE_GAME, MENU_GAMES_GAME, MENU_OPTIONS_GAME, MENU_HELP_GAME};
  const int32_t screenMenus[4] = {MENU_FILE_SCREEN, MENU_GAMES_SCREEN, MENU_OPTIONS_SCREEN,
                                  MENU_HELP_SCREEN};
  // Both bars show the same four title pictures at the same widths and differ only in the menu
  // that opens beneath each. Slot 0, for example, opens MENU_FILE_GAME in one bar and
  // MENU_FILE_SCREEN in the other.
  for (int32_t i = 0; i < 4; ++i) {
    int32_t width = shell->GetMenuTitleWidth(pictures[i]);
    gGameBar[i] = {gameMenus[i], pictures[i], width};
    gScreenBar[i] = {screenMenus[i], pictures[i], width};
  }
  gGameBar[4] = {kEnd, 0, 0};
  gScreenBar[4] = {kEnd, 0, 0};
  gBarsBuilt = true;
}

// Visits the games in room order until f returns true. Lookups return true on a match, so the
// lowest-numbered game wins; callers that collect from all games must return false. Rooms without
// an interface are skipped, and without a shell f is not called at all.
template <typename F>
void ForEachRegistration(F f) {
  if (!shell) return;
  for (int32_t game = 0; game < shell->GetNumGameRooms(); ++game) {
    if (RoomInterface* registration = shell->GetRoomInterface(game)) {
      if (f(registration)) return;
    }
  }
}

// A table of item definitions ends at command -1; at most this many rows are read.
constexpr int32_t kMaxTableRows = 4096;

// A null table counts as empty and gives nullptr without an assertion, so a registration may have
// no table. The end mark is tested before the match, so asking for -1 finds nothing. With
// duplicate commands the first row wins.
const MenuItemDefinition* FindItemRow(const MenuItemDefinition* table, int32_t itemId) {
  for (int32_t row = 0; table && row < kMaxTableRows; ++row) {
    if (table[row].command == kEnd) return nullptr;
    if (table[row].command == itemId) return &table[row];
  }
  if (table) VASSERT(!"menu item table without its end");
  return nullptr;
}

// Works as FindItemRow does, but on the menu id. The pointer returned leads into the table itself,
// so callers copy the row before changing it.
const MenuDefinition* FindMenuRow(const MenuDefinition* table, int32_t menuId) {
  for (int32_t row = 0; table && row < kMaxTableRows; ++row) {
    if (table[row].menuId == kEnd) return nullptr;
    if (table[row].menuId == menuId) return &table[row];
  }
  if (table) VASSERT(!"menu table without its end");
  return nullptr;
}

// The engine's menus name their labels by number: each key gets one, 1 and up, on first use.
std::vector<const char*>& LabelKeys() {
  // Only the pointers are kept, not the text, so a key must stay valid for the rest of the run.
  // String literals, as in the tables above, meet this; a temporary string would not.
  static std::vector<const char*> keys;
  return keys;
}

}  // namespace

// The engine's item has room for a number only, so the label's key is exchanged for one here.
// Shell::GetStringById turns it back into the key when the text is wanted.
gexMenuItemDefinition ToEngineItem(const MenuItemDefinition& def) {
  gexMenuItemDefinition item;
  item.commandId = def.command;
  item.stringId = MenuLabelId(def.key);
  item.submenuId = def.submenu;
  item.key = def.shortcut;
  return item;
}

// Equal text gives the same number even from different pointers; the pointer comparison is just a
// shortcut. If the first two keys are A and B, they get 1 and 2, and asking for A again returns 1.
// Numbers stay valid because keys are only appended. Zero is kept for an item without a key.
int32_t MenuLabelId(const char* key) {
  if (!key) return 0;
  std::vector<const char*>& keys = LabelKeys();
  for (size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == key || std::strcmp(keys[i], key) == 0) return int32_t(i + 1);
  }
  keys.push_back(key);
  return int32_t(keys.size());
}

// The inverse of MenuLabelId: 1 gives keys[0]. The lower bound is tested before the cast, since a
// negative number turned into size_t would become huge. Zero and numbers not yet given out return
// nullptr.
const char* MenuLabelKey(int32_t labelId) {
  std::vector<const char*>& keys = LabelKeys();
  return labelId >= 1 && size_t(labelId) <= keys.size() ? keys[size_t(labelId - 1)] : nullptr;
}

// The index of the first end mark is the count, separators included: {CMD_REALPERSON, kSeparator,
// kEnd} gives 2 and {kEnd} gives 0. A result of -1 means that no end mark was found in the whole
// array.
int32_t CountMenuItems(const MenuDefinition& def) {
  for (int32_t i = 0; i < MENU_DEFINITION_ITEMS; ++i) {
    if (def.items[i] == kEnd) return i;
  }
  return -1;
}

// The position is optional for the caller, but the entries are not. They point to the bars shared
// by all rooms, so they need no freeing and must not be altered for one room;
// GetMenuBarWithOwnMenu makes a copy for that.
bool Room::GetMenuBar(int32_t* x, int32_t* y, const gexRoom::MenuBarEntry** entries) {
  if (!entries || !shell) return false;
  BuildBars();
  int32_t barX = 0;
  int32_t barY = 0;
  shell->GetMenuBarPosition(&barX, &barY);
  if (x) *x = barX;
  if (y) *y = barY;
  *entries = UsesGameMenuBar() ? gGameBar : gScreenBar;
  return true;
}

// Copies the shell's bar into the room's own array and puts the game's menu after the entry named
// by after, or in its place. For File, Games, Options, Help and after = Games, the result is File,
// Games, own, Options, Help, or with replace File, own, Options, Help. The array is rewritten on
// every call and belongs to the room, so the pointer must not outlive it.
bool Room::GetMenuBarWithOwnMenu(int32_t ownMenuId, int32_t after, bool replace, int32_t* x,
                                 int32_t* y, const gexRoom::MenuBarEntry** entries) {
  const gexRoom::MenuBarEntry* shellBar = nullptr;
  // The qualified name calls Room's own version, so a derived room's GetMenuBar can use this
  // helper without being called again from here.
  if (!Room::GetMenuBar(x, y, &shellBar) || !shellBar || !entries) return false;
  ::MenuBarEntry own = {};
  // If no game offers the menu, the shell's bar is copied unchanged, even with replace set, so no
  // entry disappears without a substitute.
  const bool hasOwn = GetMenuBarEntry(ownMenuId, &own);
  constexpr int32_t kSlots = int32_t(sizeof m_ownMenuBar / sizeof m_ownMenuBar[0]);
  int32_t n = 0;
  // One pass can write two entries, and the end mark needs a slot as well. Stopping at kSlots - 2
  // means that n is at most kSlots - 3 on entry and kSlots - 1 afterwards, which is the last valid
  // index.
  for (const gexRoom::MenuBarEntry* entry = shellBar; entry->menuId != -1 && n < kSlots - 2;
       ++entry) {
    const bool here = hasOwn && entry->menuId == after;
    if (!here || !replace) m_ownMenuBar[n++] = *entry;
    if (here) m_ownMenuBar[n++] = {own.menuId, own.titleView, own.titleWidth};
  }
  m_ownMenuBar[n] = {-1, 0, 0};
  *entries = m_ownMenuBar;
  return true;
}

// The caller may pass null for entry just to learn whether any game offers the menu. On failure
// entry is left untouched.
bool Room::GetMenuBarEntry(int32_t menuId, ::MenuBarEntry* entry) {
  bool found = false;
  ForEachRegistration([&](RoomInterface* registration) {
    if (const ::MenuBarEntry* own = registration->GetMenuBarEntry(menuId)) {
      if (entry) *entry = *own;
      found = true;
    }
    return found;
  });
  return found;
}

// The games' tables come first, so a game can replace a menu of the shell under the same id. def
// is written only on success.
bool Room::GetMenuDefinition(int32_t menuId, MenuDefinition* def) {
  if (!def) return false;
  const MenuDefinition* found = nullptr;
  ForEachRegistration([&](RoomInterface* registration) {
    found = FindMenuRow(registration->GetMenuDefinitions(), menuId);
    return found != nullptr;
  });
  if (found) {
    if (CountMenuItems(*found) < 0) {
      // A definition of more than a hundred items is refused rather than run past its end.
      VASSERT(!"menu definition without its end");
      return false;
    }
    *def = *found;
    return true;
  }
  if (const MenuDefinition* own = FindMenuRow(kShellMenus, menuId)) {
    *def = *own;
    // The rows above list fewer items than the array holds, and C++ fills the rest with 0, which
    // is not the end mark. Everything after the first -1 is therefore set to -1 in the copy, so
    // that {CMD_REALPERSON, kEnd, 0, 0} becomes {CMD_REALPERSON, kEnd, kEnd, kEnd}.
    bool ended = false;
    for (int32_t& item : def->items) {
      if (ended) item = kEnd;
      if (item == kEnd) ended = true;
    }
    return true;
  }
  VASSERT(false);
  return false;
}

bool Room::GetMenuItemDefinition(int32_t itemId, MenuItemDefinition* def) {
  if (!def) return false;
  const MenuItemDefinition* found = nullptr;
  ForEachRegistration([&](RoomInterface* registration) {
    found = FindItemRow(registration->GetMenuItemDefinitions(), itemId);
    return found != nullptr;
  });
  // The order of the searches sets who may relabel a command: the games, then the product, then
  // the shell's own items, and last the developers' items. Without a shell only the last two
  // tables are searched.
  if (!found && shell) found = FindItemRow(shell->GetProductMenuItems(), itemId);
  if (!found) found = FindItemRow(kShellItems, itemId);
  if (!found) found = FindItemRow(kDeveloperItems, itemId);
  if (!found) {
    DebugPrint("Menu item not defined.\n");
    VASSERT(false);
    return false;
  }
  *def = *found;
  return true;
}

// The type of def selects between the two overloads: the call inside passes a MenuDefinition and
// so reaches the lookup above, not this function again.
bool Room::GetMenuDefinition(int32_t menuId, gexMenuDefinition* def) {
  MenuDefinition own = {};
  if (!def || !GetMenuDefinition(menuId, &own)) return false;
  def->menuId = own.menuId;
  // Bounded by both arrays, whose sizes are set independently.
  for (int32_t i = 0; i < MENU_DEFINITION_ITEMS && i < GEX_MENU_SLOTS; ++i)
    def->commands[i] = own.items[i];
  return true;
}

bool Room::GetMenuItemDefinition(int32_t itemId, gexMenuItemDefinition* def) {
  MenuItemDefinition own = {};
  if (!def || !GetMenuItemDefinition(itemId, &own)) return false;
  *def = ToEngineItem(own);
  return true;
}

bool Room::OnMenuBarBuilt() {
  // The item stays in the Options menu and is merely disabled, so the menu looks the same for
  // every game.
  if (HasNoGameSettings()) DisableCommand(CMD_GAMESETTINGS);
  return true;
}

// The one source for items that depend on the games or the current state. FillMenu adds them to
// the engine's menu and GetMenuCommands to a plain list, so a change here reaches both. An after
// of -1 appends; any other value names the command that the item follows.
std::vector<MenuFillItem> Room::GetMenuFillItems(int32_t menuId) {
  std::vector<MenuFillItem> items;
  if (!shell) return items;
  switch (menuId) {
    case MENU_SEAT_CLEAR_REAL_CHARACTERS:
    case MENU_SEAT_CLEAR_CHARACTERS:
    case MENU_SEAT_REAL_CHARACTERS:
    case MENU_SEAT_CHARACTERS:
      // Goes from index to character id to command to item, so the menu follows the order in which
      // the shell lists its characters. A character whose item is not defined is left out.
      for (int32_t i = 0; i < shell->GetNumCharacters(); ++i) {
        MenuItemDefinition def = {};
        if (GetMenuItemDefinition(shell->GetCharacterCommand(shell->GetCharacterId(i)), &def))
          items.push_back({def, -1});
      }
      break;
    case MENU_STATISTICS_GAMES:
      ForEachRegistration([&](RoomInterface* registration) {
        const MenuItemDefinition* entry = registration->GetGamesMenuEntry();
        if (!entry || !registration->HasStatistics()) return false;
        // The list chooses a game: an entry that opens a menu of the game's own is chosen whole.
        MenuItemDefinition item = *entry;
        // Changed in the copy only; the Games menus read the same registration entry and keep its
        // submenu.
        item.submenu = -1;
        items.push_back({item, -1});
        return false;
      });
      break;
    case MENU_FILE_GAME:
      if (IsGameRoom()) {
        RoomInterface* registration = shell->GetCurrentRoomInterface();
        MenuItemDefinition def = {};
        if (registration && registration->HasHighScores() &&
            GetMenuItemDefinition(CMD_HIGHSCORES, &def))
          items.push_back({def, CMD_STATISTICS});
      }
      break;
    case MENU_HELP_GAME:
      // The toggle is read only while the items are gathered, so a Help menu already built does
      // not follow a later change until RebuildHelpMenu runs.
      if (IsGameRoom() && shell->IsDeveloperToggleOn()) {
        MenuItemDefinition def = {};
        if (GetMenuItemDefinition(CMD_WIN_ANIMATIONS, &def)) items.push_back({def, -1});
      }
      break;
    case MENU_GAMES_SCREEN:
    case MENU_GAMES_GAME:
      ForEachRegistration([&](RoomInterface* registration) {
        if (const MenuItemDefinition* entry = registration->GetGamesMenuEntry())
          items.push_back({*entry, -1});
        return false;
      });
      break;
    default:
      break;
  }
  return items;
}

// Does nothing when the room has no such menu. Open menus are closed before any is deleted, and
// the new Help menu is created only after the old one with the same id is gone.
void Room::RebuildHelpMenu() {
  if (!FindMenu(MENU_HELP_GAME)) return;
  CloseAllMenus();
  // Submenus are menus of their own: the celebrations' would outlive an item that is gone.
  MenuItemDefinition celebrations = {};
  // The lookup has to succeed before submenu is tested: the empty definition holds 0 there, which
  // would pass the comparison with -1.
  if (GetMenuItemDefinition(CMD_WIN_ANIMATIONS, &celebrations) && celebrations.submenu != -1)
    DeleteMenu(celebrations.submenu);
  DeleteMenu(MENU_HELP_GAME);
  CreateMenu(MENU_HELP_GAME, GEX_MENU_KIND_MENU, true);
  UpdateMenuItems();
}

// Gives the commands as a list without building an engine menu, with separators as -2. In a game
// with high scores, the File list has CMD_STATISTICS at index 4, so CMD_HIGHSCORES goes in at
// index 5, before the second separator.
std::vector<int32_t> Room::GetMenuCommands(int32_t menuId) {
  std::vector<int32_t> commands;
  MenuDefinition def = {};
  if (GetMenuDefinition(menuId, &def)) {
    for (int32_t i = 0; i < MENU_DEFINITION_ITEMS && def.items[i] != kEnd; ++i)
      commands.push_back(def.items[i]);
  }
  for (const MenuFillItem& fill : GetMenuFillItems(menuId)) {
    // Found afresh for each item, because an insertion into a vector invalidates earlier
    // iterators. If the command to follow is not in the list, the item goes to the end.
    auto at = commands.end();
    if (fill.after != -1) {
      for (auto it = commands.begin(); it != commands.end(); ++it) {
        if (*it == fill.after) {
          at = it + 1;
          break;
        }
      }
    }
    commands.insert(at, fill.item.command);
  }
  return commands;
}

bool Room::FillMenu(gexMenu* menu, int32_t menuId) {
  if (menu) {
    for (const MenuFillItem& fill : GetMenuFillItems(menuId)) {
      gexMenuItemDefinition item = ToEngineItem(fill.item);
      menu->AddItem(&item, -1, fill.after == -1 ? gexMenu::GEX_APPEND : fill.after, true);
    }
    // Runs once, after the last item is in, so the layout takes in all of them.
    menu->Layout();
  }
  if (menuId == MENU_GAMES_SCREEN || menuId == MENU_GAMES_GAME) UpdateMenuItems();
  return true;
}

// The two branches pass the pair of commands in opposite order, so the items change places as the
// window changes its state. Call this after a switch, not before, since it reads the window's
// present state.
void Room::UpdateFullScreenItem() {
  VWindow* window = pApp ? pApp->poWindow : nullptr;
  if (!window) return;
  if (window->IsFullScreen()) {
    ReplaceMenuItem(window->CanToggleFullScreen() ? CMD_WINDOW : CMD_DESKTOP, CMD_FULLSCREEN);
  } else {
    ReplaceMenuItem(CMD_FULLSCREEN, CMD_WINDOW);
  }
}

bool Room::IsCommandEnabled(int32_t command, bool enabled) {
  // The shared dialogs can only withdraw a command: one already disabled stays disabled whatever
  // they offer. Without them the given state passes through.
  return enabled && (!sharedDialogs || sharedDialogs->Offers(command));
}

// A command goes to the games in room order, then to the product, and only then to the shell's own
// cases. The first to return true ends the search, so a game can take over even a standard command
// such as CMD_EXIT.
void Room::OnMenuCommand(int32_t command, int32_t menuId) {
  if (!shell) return;
  bool handled = false;
  ForEachRegistration([&](RoomInterface* registration) {
    handled = registration->OnMenuCommand(command, menuId);
    return handled;
  });
  if (handled) return;
  if (shell->OnProductCommand(command, menuId)) return;
  if (command >= CMD_FIRST_CHARACTER && command <= CMD_LAST_CHARACTER) {
    ChooseCharacterForSeat(shell->GetCharacterForCommand(command));
    m_changingSeat = 0;
    return;
  }
  // Decided by the menu rather than the command, so whatever is chosen there is played. The number
  // is the distance from the first animation's command: the first gives 0 and the next 1, so these
  // commands must stay consecutive and in the player's order.
  if (menuId == MENU_WIN_ANIMATIONS) {
    PlayWinAnimation(nullptr, 0, command - CMD_FIRST_WIN_ANIMATION);
    return;
  }
  switch (command) {
    case CMD_EXIT:
      RequestQuit();
      break;
    case CMD_STATISTICS:
      ShowStatistics();
      break;
    case CMD_HIGHSCORES:
      ShowHighScores(false, 5);
      break;
    case CMD_SIGNIN:
      ShowLoginDialog(false, true, -1, -1, false);
      break;
    case CMD_SAVE:
      // The screen the save dialog captures must hold no open menu.
      CloseMenu(MENU_FILE_GAME);
      // Pending redraws are carried out now, so the area that the menu covered is painted again
      // before the capture.
      if (pApp && pApp->poWindow) pApp->poWindow->FlushDirtyRects();
      ShowSaveRestoreDialog(true);
      break;
    case CMD_RESTORE:
      ShowSaveRestoreDialog(false);
      break;
    case CMD_NEW:
      // The question appears only while a game is in progress and the room does not ask for
      // itself. Any answer but Yes leaves the game and m_restoredGame as they were.
      if (!IsGameOver() && !HandlesRestartConfirmation() &&
          ShellMessageBox(GetShellString("SID_GENERIC_CONFIRMRESTART").c_str(),
                          GetShellString("SID_SHELL_GAMEINPROGRESS").c_str(), kMbYesNo) != kIdYes)
        break;
      m_restoredGame = 0;
      StartNewGame(!HandlesRestartConfirmation());
      break;
    case CMD_SYNCVIEWER:
      shell->NewRoom(SHELL_LINE_VIEWER_ROOM);
      break;
    case CMD_INTERNETGAMES:
      shell->OpenWebPage(shell->GetPlayURL());
      break;
    case CMD_MIENWRIGHT: {
      Player* signedIn = shell->GetSignedInPlayer();
      // The editor is given a file only if the signed-in player's seat uses one. With nobody
      // signed in, no settings or another seat type, it gets null.
      const GameSettings* settings = signedIn ? signedIn->GetGameSettings() : nullptr;
      ShowFaceEditor(settings && settings->seatType == SEAT_HUMAN_FACE_FILE ? settings->faceFile
                                                                            : nullptr);
      break;
    }
    case CMD_MAINSCREEN:
      // Only a game room asks first; from other rooms the change is immediate.
      if (IsGameRoom() && !ConfirmLeave()) break;
      shell->NewRoom(shell->GetMainScreenRoom());
      break;
    case CMD_ENVIRONMENT:
      ShowEnvironmentDialog();
      break;
    case CMD_GAMEPLAYERS:
      ShowSettingsDialog(4);
      break;
    case CMD_GAMESETTINGS:
      ShowSettingsDialog(3);
      break;
    case CMD_FULLSCREEN:
    case CMD_WINDOW:
    case CMD_DESKTOP:
    case CMD_ALT_ENTER:
      // All four commands make the same switch, and the window decides the direction. The menu
      // item is brought up to date afterwards, from the state that results.
      if (pApp && pApp->poWindow) pApp->poWindow->ToggleFullScreen();
      UpdateFullScreenItem();
      break;
    case CMD_BACKGROUNDS:
      ShowBackgroundsDialog();
      break;
    case CMD_CARDS:
      ShowCardsDialog();
      break;
    case CMD_PRODUCTHELP:
      shell->ShowHelpTopic(1);
      break;
    case CMD_GAMERULESANDHELP:
      shell->ShowHelpTopic(shell->GetGameRoomNumber(-1));
      break;
    case CMD_GETTINGSTARTED:
      ShowGettingStarted(true, false);
      break;
    case CMD_TUTORIAL:
      StartTutorial();
      break;
    case CMD_LEGEND:
      ShowLegend();
      break;
    case CMD_SETUPWIZARD:
      ShowSetupWizard(nullptr);
      break;
    case CMD_CREDITS:
      shell->NewRoom(SHELL_CREDITS_ROOM);
      break;
    case CMD_PRODUCTABOUT:
      ShowAbout();
      break;
    case CMD_TAVRINGAMES:
      shell->OpenWebPage(GetShellString("SID_SHELL_TAVRIN_WEBSITE_URL").c_str());
      break;
    case CMD_CLEARSEAT:
      ClearSeatBeingChanged();
      m_changingSeat = 0;
      break;
    case CMD_REALPERSON:
      // Unlike clearing the seat or choosing a character, this leaves m_changingSeat as it is.
      ShowLoginDialog(false, false, -1, -1, true);
      break;
    default:
      break;
  }
}

// Adjusts the game's Help menu to the current game and room, and leaves every other menu alone.
// The changes are made on the engine's menu, so the shared definition stays the same for the next
// game. With a legend and no tutorial, the first items become Getting Started, Legend and a
// separator.
bool Shell::PrepareMenu(gexMenu* menu, int32_t menuId) {
  if (!menu || menuId != MENU_HELP_GAME) return true;
  RoomInterface* registration = GetCurrentRoomInterface();
  if (registration && registration->GetLegend() != 0)
    menu->AddCommand(CMD_LEGEND, -1, CMD_GETTINGSTARTED, true);
  // Without a current room the tutorial item stays.
  if (room && !room->HasTutorial()) menu->RemoveItem(CMD_TUTORIAL, 0);
  return true;
}

// A number given out by MenuLabelId is looked up as a shell key; any other goes to the engine's
// own strings. Label numbers start at 1 and grow, so one in use hides an engine string with the
// same number.
const char* Shell::GetStringById(int32_t labelId) {
  const char* key = MenuLabelKey(labelId);
  return key ? GetString(key) : gexShell::GetStringById(labelId);
}
