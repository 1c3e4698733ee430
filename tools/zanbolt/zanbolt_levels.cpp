// zanbolt_levels: checks Zanbolt's 48 built-in levels and draws their contact sheet.
//
//   zanbolt_levels check                     the static rules and reachability of every level
//   zanbolt_levels play <level> [seeds]      the autopilot plays the level at each skill
//   zanbolt_levels sheet <out.png>           a picture of all 48 levels, for a person to look at
//
// check and play print one line per level and exit 1 when a level fails.
#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "games/zanbolt/model/zanboltautopilot.h"
#include "games/zanbolt/model/zanboltlevelcheck.h"
#include "games/zanbolt/model/zanboltstate.h"
#include "tools/pictures/canvas.h"
#include "tools/zanbolt/zanbolt_blockart.h"

namespace {

// Returns 2, so that main can end with it directly and a script can tell a wrong command line from
// the 1 that a failing level or an unwritten sheet gives.
int Usage() {
  std::fprintf(stderr, "usage: zanbolt_levels check | play <1..48> [seeds] | sheet <out.png>\n");
  return 2;
}

// Goes on past a failing level, so one run prints the problems of all levels. Levels count from 1
// and the tables from 0, hence tables[level - 1].
int Check() {
  int failures = 0;
  for (int32_t level = 1; level <= ZANBOLT_LEVELS; ++level) {
    const std::vector<std::string> problems = CheckZanboltLevel(ZanboltBuiltInLevels(), level);
    std::printf("level %2d %-28s %3d entries  %s\n", level, ZanboltLevelName(level),
                CountZanboltLevelEntries(ZanboltBuiltInLevels().tables[level - 1]),
                problems.empty() ? "ok" : "FAILS");
    for (const std::string& problem : problems) std::printf("    %s\n", problem.c_str());
    // The bool adds 0 or 1, so this counts failing levels and not single problems.
    failures += !problems.empty();
  }
  return failures ? 1 : 0;
}

// Plays the same seeds, 1 to seeds, at each of the three skills, so their lines can be compared. A
// failure at one skill does not stop the others from being played and printed.
int Play(int32_t level, int32_t seeds) {
  bool ok = true;
  for (int32_t skill = 0; skill <= 2; ++skill) {
    std::vector<ZanboltPlayResult> results;
    for (int32_t seed = 1; seed <= seeds; ++seed)
      results.push_back(PlayZanboltLevel(level, skill, uint32_t(seed)));
    const ZanboltPlaySummary summary = SummarisePlay(results);
    std::printf("level %2d skill %d: cleared %d of %d, median %5.1f s, balls lost %4.1f%s\n", level,
                skill, summary.cleared, int32_t(results.size()), summary.medianSeconds,
                summary.medianBallsLost, summary.stalled ? ", a ball went a minute idle" : "");
    // A skill passes when at least four fifths of its games clear the level and none stalled. In
    // whole numbers, 4 of 5 gives 20 >= 20 and passes, while 3 of 5 gives 15 and fails.
    ok = ok && summary.cleared * 5 >= int32_t(results.size()) * 4 && !summary.stalled;
  }
  return ok ? 0 : 1;
}

// Four sectors side by side, twelve levels down: each level's upper field as the player first
// sees it, its name above it and a saffron dot on every block that carries a pill.
int Sheet(const char* path) {
  // Sizes here are in field units and shrink by kScale, so a cell is 170 + 8 = 178 pixels wide and
  // 114 + 16 + 8 = 138 high.
  constexpr double kScale = 0.3, kFieldWidth = 567, kFieldHeight = 380;
  constexpr int kLabel = 16, kGap = 8;
  const int cellWidth = int(kFieldWidth * kScale) + kGap,
            cellHeight = int(kFieldHeight * kScale) + kLabel + kGap;
  const int width = cellWidth * ZANBOLT_SECTORS + kGap,
            height = cellHeight * ZANBOLT_LEVELS_PER_SECTOR + kGap;
  std::map<int32_t, blockart::BlockPicture> pictures;
  for (const blockart::BlockPicture& picture : blockart::BlockPictures())
    pictures[picture.number] = picture;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  canvas::SetColor(cr, style::kInk);
  cairo_paint(cr);
  canvas::SelectFont(cr, style::kTextBoldFont, 11);
  for (int32_t level = 1; level <= ZANBOLT_LEVELS; ++level) {
    // Level 14 becomes 13, which is column 1 and row 1 with twelve levels to a sector.
    const int32_t sector = (level - 1) / ZANBOLT_LEVELS_PER_SECTOR;
    const int32_t row = (level - 1) % ZANBOLT_LEVELS_PER_SECTOR;
    const double x0 = kGap + sector * cellWidth, y0 = kGap + row * cellHeight;
    const int32_t* table = ZanboltBuiltInLevels().tables[level - 1];
    const std::string label = std::to_string(level) + "  " + ZanboltLevelName(level) + "  (" +
                              std::to_string(CountZanboltLevelEntries(table)) + ")";
    canvas::SetColor(cr, style::kSaffron);
    cairo_move_to(cr, x0, y0 + 11);
    cairo_show_text(cr, label.c_str());
    // The matching restore after the blocks drops this cell's shift, scale and clip. Without it
    // the next level would be drawn shrunken inside this one's clip.
    cairo_save(cr);
    cairo_translate(cr, x0, y0 + kLabel);
    cairo_scale(cr, kScale, kScale);
    cairo_rectangle(cr, 0, 0, kFieldWidth, kFieldHeight);
    cairo_clip(cr);
    blockart::PaintNight(cr, kFieldWidth, kFieldHeight);
    // An entry holds the block's kind, its centre x and y, and its pill, with 0 for none. A
    // negative kind ends the table.
    for (const int32_t* e = table; e[0] >= 0; e += ZANBOLT_LEVEL_ENTRY_VALUES) {
      const auto found = pictures.find(GetZanboltBlockPicture(e[0], 0));
      // A kind without a picture is left out together with its pill's dot.
      if (found == pictures.end()) continue;
      cairo_save(cr);
      cairo_translate(cr, e[1] - ZanboltBlock::GetHalfWidth(e[0]),
                      e[2] - ZanboltBlock::GetHalfHeight(e[0]));
      blockart::DrawCel(cr, found->second, 0);
      cairo_restore(cr);
      // Drawn after the restore, because e[1] and e[2] are field coordinates and not offsets
      // inside the block.
      if (e[3] != 0) {
        canvas::EllipsePath(cr, e[1], e[2], 5, 5);
        canvas::FillAndLine(cr, style::kSaffron, style::kInk, 1.5);
      }
    }
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  // The surface outlives its context here. If it could not be created, cairo reports that from
  // this call too, so one test covers both failures.
  const bool written = cairo_surface_write_to_png(surface, path) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  if (!written) std::fprintf(stderr, "zanbolt_levels: cannot write %s\n", path);
  return written ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "check") == 0) return Check();
  if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "play") == 0) {
    // atoi gives 0 for text that is not a number, and the range test below then turns it away.
    const int level = std::atoi(argv[2]), seeds = argc == 4 ? std::atoi(argv[3]) : 5;
    if (level < 1 || level > ZANBOLT_LEVELS || seeds < 1 || seeds > 50) return Usage();
    return Play(level, seeds);
  }
  if (argc == 3 && std::strcmp(argv[1], "sheet") == 0) return Sheet(argv[2]);
  return Usage();
}
