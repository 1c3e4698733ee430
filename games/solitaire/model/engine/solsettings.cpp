/*
 * Decides from the stored option byte and the boxes shown on the page whether a change calls for a
 * new deal or a new game. SettingsNeedNewGame asks OptionsNeedNewDeal first and looks at the
 * remaining options only once a move can be undone. IsDealOption and RowWillRestart work on a
 * single row and compare nothing with the stored byte, since they serve the help texts. Nothing
 * here changes the page or keeps state between calls.
 */
#include "games/solitaire/model/engine/solsettings.h"

#include <initializer_list>

#include "games/solitaire/model/engine/soltypes.h"

namespace {

// The shift binds tighter than the mask, so this picks bit n. With stored 5 (binary 101), option 2
// is on, and an unticked box 2 counts as a change. n must stay within the seven boxes.
bool Differs(const SolOptionsPage& page, int32_t n) {
  return ((page.stored >> n & 1) != 0) != page.box[n];
}

// Klondike's draw is compared as one decoded value, because the page offers it as a choice and not
// through boxes 0 to 3.
bool DrawTypeChanged(const SolOptionsPage& page) {
  return page.drawChoice != StoredDrawType(page.stored);
}

bool IsAnyOf(int32_t type, std::initializer_list<int32_t> types) {
  for (int32_t t : types)
    if (t == type) return true;
  return false;
}

// The types whose first option alone decides the deal.
bool DealsByFirstOption(int32_t type) {
  return IsAnyOf(
      type, {SOL_BAKERSDOZEN, SOL_BARONESS, SOL_CALCULATION, SOL_CLOCK, SOL_FLOWER, SOL_FREECELL,
             SOL_FOURSEASONS, SOL_SCORPION, SOL_SEAHAVEN, SOL_SPIDER, SOL_STRATEGY});
}

// A string's position in rows is the option's row number. Entries left out are null, which
// GetOptionHelpKey takes as no help for that row.
struct HelpRow {
  int32_t type;
  const char* rows[5];
};

// The help of the rule options; the winning-hand options share ROLLOVER29.
constexpr HelpRow kHelp[] = {
    {SOL_ACESUP, {"SID_SOLITAIRE_ROLLOVER1"}},
    {SOL_BAKERSDOZEN, {"SID_SOLITAIRE_ROLLOVER2"}},
    {SOL_BARONESS, {"SID_SOLITAIRE_ROLLOVER29"}},
    {SOL_BELCASTLE, {"SID_SOLITAIRE_ROLLOVER3"}},
    {SOL_BOWLING, {"SID_SOLITAIRE_ROLLOVER4"}},
    {SOL_BRISTOL,
     {"SID_SOLITAIRE_ROLLOVER5", "SID_SOLITAIRE_ROLLOVER1_1", "SID_SOLITAIRE_ROLLOVER29"}},
    {SOL_CALCULATION, {"SID_SOLITAIRE_ROLLOVER6"}},
    {SOL_CANFIELD,
     {"SID_SOLITAIRE_ROLLOVER7", "SID_SOLITAIRE_ROLLOVER1_2", "SID_SOLITAIRE_ROLLOVER29"}},
    {SOL_CLOCK, {"SID_SOLITAIRE_ROLLOVER29"}},
    {SOL_CRIBSQUARE, {"SID_SOLITAIRE_ROLLOVER8", "SID_SOLITAIRE_ROLLOVER1_12"}},
    {SOL_EAGLE, {"SID_SOLITAIRE_ROLLOVER9", "SID_SOLITAIRE_ROLLOVER29"}},
    {SOL_EIGHT,
     {"SID_SOLITAIRE_ROLLOVER10", "SID_SOLITAIRE_ROLLOVER1_3", "SID_SOLITAIRE_ROLLOVER29"}},
    {SOL_ELIMINATOR, {"SID_SOLITAIRE_ROLLOVER11", "SID_SOLITAIRE_ROLLOVER1_4"}},
    {SOL_FLOWER, {"SID_SOLITAIRE_ROLLOVER12"}},
    {SOL_FORTRESS, {"SID_SOLITAIRE_ROLLOVER13", "SID_SOLITAIRE_ROLLOVER1_5"}},
    {SOL_FREECELL, {"SID_SOLITAIRE_ROLLOVER29"}},
    {SOL_FOURSEASONS, {"SID_SOLITAIRE_ROLLOVER29"}},
    {SOL_GAPS, {"SID_SOLITAIRE_ROLLOVER14", "SID_SOLITAIRE_ROLLOVER1_6"}},
    {SOL_GOLF,
     {"SID_SOLITAIRE_ROLLOVER15", "SID_SOLITAIRE_ROLLOVER1_7", "SID_SOLITAIRE_ROLLOVER29"}},
    {SOL_KLONDIKE,
     {"SID_SOLITAIRE_ROLLOVER16", "SID_SOLITAIRE_ROLLOVER1_8", "SID_SOLITAIRE_ROLLOVER2_1",
      "SID_SOLITAIRE_ROLLOVER3_1", "SID_SOLITAIRE_ROLLOVER29"}},
    {SOL_LABELLELUCIE, {"SID_SOLITAIRE_ROLLOVER17"}},
    {SOL_NESTOR, {"SID_SOLITAIRE_ROLLOVER18", "SID_SOLITAIRE_ROLLOVER29"}},
    {SOL_PENGUIN,
     {"SID_SOLITAIRE_ROLLOVER19", "SID_SOLITAIRE_ROLLOVER1_9", "SID_SOLITAIRE_ROLLOVER29"}},
    {SOL_POKRSQUARE, {"SID_SOLITAIRE_ROLLOVER20"}},
    {SOL_PYRAMID,
     {"SID_SOLITAIRE_ROLLOVER21", "SID_SOLITAIRE_ROLLOVER1_10", "SID_SOLITAIRE_ROLLOVER2_2",
      "SID_SOLITAIRE_ROLLOVER3_2", "SID_SOLITAIRE_ROLLOVER29"}},
    {SOL_SCORPION, {"SID_SOLITAIRE_ROLLOVER22", "SID_SOLITAIRE_ROLLOVER1_11"}},
    {SOL_SEAHAVEN, {"SID_SOLITAIRE_ROLLOVER29"}},
    {SOL_SHAMROCK, {"SID_SOLITAIRE_ROLLOVER23"}},
    {SOL_SLIDE, {"SID_SOLITAIRE_ROLLOVER24"}},
    {SOL_SPIDER, {"SID_SOLITAIRE_ROLLOVER25"}},
    {SOL_STRATEGY, {"SID_SOLITAIRE_ROLLOVER26"}},
    {SOL_TRIPLETS, {"SID_SOLITAIRE_ROLLOVER27"}},
    {SOL_YUKON, {"SID_SOLITAIRE_ROLLOVER28"}},
};

}  // namespace

// The lowest set bit among 1 to 3 wins: stored 12 has bits 2 and 3 and gives 2. Bit 0 is not
// looked at, so stored 1 gives 0 just as stored 0 does.
int32_t StoredDrawType(uint8_t stored) {
  if (stored & 2) return 1;
  if (stored & 4) return 2;
  if (stored & 8) return 3;
  return 0;
}

bool OptionsNeedNewDeal(const SolOptionsPage& page) {
  const auto differs = [&page](int32_t n) { return Differs(page, n); };
  const bool* ticked = page.box;
  const int32_t type = page.type;
  // Further options of these types are passed over here; SettingsNeedNewGame still counts them
  // once a move can be undone.
  if (DealsByFirstOption(type)) return differs(0);
  switch (type) {
    case SOL_BRISTOL:
      // Options 0 and 1 matter to the deal only while box 2 is ticked on the page. With stored 0,
      // ticking box 0 alone gives false; with stored 4 and box 2 still ticked, ticking box 0 gives
      // true. Unticking box 2 is itself a change, so that case is caught by the first test.
      return differs(2) || (ticked[2] && (differs(0) || differs(1)));
    case SOL_CANFIELD:
    case SOL_GOLF:
      return differs(0) || differs(2) || (ticked[2] && differs(1));
    case SOL_EAGLE:
    case SOL_NESTOR:
      return differs(0) || differs(1);
    case SOL_EIGHT:
    case SOL_PENGUIN:
      return differs(1) || differs(2) || (ticked[2] && differs(0));
    case SOL_GAPS:
      return differs(1);
    case SOL_KLONDIKE:
      return differs(4) || (ticked[4] && DrawTypeChanged(page));
    case SOL_PYRAMID:
      return differs(0) || differs(2) || differs(4) || (ticked[4] && (differs(1) || differs(3)));
    default:
      return false;
  }
}

bool SettingsNeedNewGame(const SolOptionsPage& page, bool roomStarted, bool nothingToUndo) {
  if (!roomStarted) return false;
  // Has to precede the undo test, or a changed deal option would be ignored on a deal where no
  // move has been made.
  if (OptionsNeedNewDeal(page)) return true;
  if (nothingToUndo) return false;
  // Only option 0 counts for this type; option 1 can change in the middle of a game.
  // RowWillRestart makes the same exception for row 1.
  if (page.type == SOL_CRIBSQUARE) return Differs(page, 0);
  // The general loop does not suit Klondike: it would compare boxes 0 to 3, which the draw choice
  // replaces, and stop before option 4.
  if (page.type == SOL_KLONDIKE) return DrawTypeChanged(page) || Differs(page, 4);
  // Bounded by the number of labelled options, so stored bits beyond them never force a new game.
  for (int32_t n = 0; n < GetTypeOptionCount(page.type); ++n)
    if (Differs(page, n)) return true;
  return false;
}

// The answer can change while the page is open: for some types a row counts only while another box
// is ticked. For Golf, row 1 decides the deal only with box 2 ticked.
bool IsDealOption(const SolOptionsPage& page, int32_t row) {
  const bool* ticked = page.box;
  const int32_t type = page.type;
  if (DealsByFirstOption(type)) return row == 0;
  switch (type) {
    case SOL_BRISTOL:
      return row == 2 || (ticked[2] && (row == 0 || row == 1));
    case SOL_CANFIELD:
    case SOL_GOLF:
      return row == 0 || row == 2 || (ticked[2] && row == 1);
    case SOL_EAGLE:
    case SOL_NESTOR:
      return row == 0 || row == 1;
    case SOL_EIGHT:
    case SOL_PENGUIN:
      return row == 1 || row == 2 || (ticked[2] && row == 0);
    case SOL_KLONDIKE:
      return row == 4 || (ticked[4] && row >= 0 && row <= 3);
    case SOL_PYRAMID:
      return row == 0 || row == 2 || row == 4 || (ticked[4] && (row == 1 || row == 3));
    default:
      return false;
  }
}

bool RowWillRestart(const SolOptionsPage& page, int32_t row, bool roomStarted, bool nothingToUndo) {
  // Rows 5 and 6 are not rule options and never restart a game.
  if (row < 0 || row > 4 || !roomStarted) return false;
  if (nothingToUndo && !IsDealOption(page, row)) return false;
  return !(page.type == SOL_CRIBSQUARE && row == 1);
}

const char* GetOptionHelpKey(int32_t type, int32_t row) {
  // Rows 5 and 6 have the same help for every type, so they are answered before the table is
  // searched.
  if (row == 5) return "SID_SOLITAIRE_ROLLOVER30";
  if (row == 6) return "SID_SOLITAIRE_ROLLOVER4_1";
  for (const HelpRow& help : kHelp) {
    // The range test on row comes before the indexing and keeps it inside the five entries. An
    // unlisted type, a negative row or a null entry ends at the generic key, so the result is
    // never null.
    if (help.type == type && row >= 0 && row < 5 && help.rows[row]) return help.rows[row];
  }
  return "SID_GENERIC_EMPTY";
}
