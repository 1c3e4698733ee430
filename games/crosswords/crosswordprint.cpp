// The printed crossword: one page with the title, the grid as far as it is filled in, the clues in
// columns under the screen's ACROSS and DOWN headings, and a footer line.
#include <cstdio>
#include <memory>
#include <string>

#include "games/crosswords/crossworddisplay.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexprintplane.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/VPrintJob.h"
#include "shell/shellprint.h"
#include "shell/util.h"

namespace {

constexpr int32_t kPlaceDestination = PRINT_PLACE_DESTINATION;
constexpr int32_t kPlaceActualSize = PRINT_PLACE_ACTUAL_SIZE;
constexpr int32_t kPlaceFitWidth = PRINT_PLACE_FIT_WIDTH;
constexpr int32_t kGridPercent = 135;
constexpr int32_t kHeadingHeight = 22;
constexpr int32_t kAcrossStripTop = 2, kDownStripTop = 185;
// The product's small text face: its bold dialog face would need more than one page for the
// clues of a 15 x 15 puzzle.
constexpr int32_t kClueFont = 77;
constexpr int32_t kFooterFont = 2;
constexpr int32_t kBottomMargin = 30;
// A clue's second and further printed lines start under its text, past the number.
constexpr const char* kContinuation = "       ";

// The page's clue columns: a fifth of the page each, the first half a column in.
struct Columns {
  int32_t pageWidth;
  int32_t Left(int32_t column) const {
    return static_cast<int32_t>(static_cast<double>(pageWidth / 5) * (column + 0.5));
  }
  int32_t TextWidth() const { return pageWidth / 5 - 8; }
};

}  // namespace

std::vector<int32_t> CrossWordPrintColumnLefts(int32_t pageWidth, int32_t count) {
  const Columns columns{pageWidth};
  std::vector<int32_t> lefts;
  for (int32_t column = 0; column < count; ++column) lefts.push_back(columns.Left(column));
  return lefts;
}

bool CrossWordDisplay::PrintPuzzle() {
  if (!plane_ || !created_) return false;
  return PrintShellPage(
      GetShellString("SID_CROSSWORDS_PRINTDOCNAME").c_str(),
      [this](VPrintJob* job, int32_t width, int32_t height) { PrintPage(job, width, height); });
}

void CrossWordDisplay::PrintPage(VPrintJob* job, int32_t pageWidth, int32_t pageHeight) {
  const int32_t bottomMargin = pageHeight - kBottomMargin;
  const Columns columns{pageWidth};

  Rect title = {0, 0, pageWidth * 2 / 3, 0};
  if (gexText* text = plane_->GetText(CROSSWORD_TITLE))
    text->Print(job, &title, kPlaceFitWidth, PRINT_ALIGN_CENTER_H);
  const int32_t columnTop = title.bottom + 20;

  // The grid as the player filled it, without the cursor's highlight; a paused screen is
  // uncovered for it and covered again.
  const bool wasPaused = paused_;
  if (wasPaused) {
    paused_ = false;
    Refresh(true);
  }
  ShowPlainTiles();
  Rect grid = {0, columnTop, 0, 0};
  if (gexView* picture = plane_->GetView(CROSSWORD_GRID_PICTURE))
    picture->Print(job, &grid, kGridPercent, PRINT_ALIGN_RIGHT);
  if (wasPaused) {
    paused_ = true;
    Refresh(false);
  }
  printedGrid_ = grid;
  const int32_t gridLeft = grid.left;
  const int32_t gridBottom = grid.bottom + 20;

  gexView* frame = plane_->GetView(CROSSWORD_LIST_FRAME);
  auto headingRect = [&](int32_t left, int32_t top) {
    const int32_t stripWidth = frame ? frame->GetWidth() : 1;
    const int32_t height =
        kHeadingHeight * (columns.TextWidth() / (stripWidth > 0 ? stripWidth : 1));
    return Rect{left, top, left + columns.TextWidth(),
                top + (height > 0 ? height : kHeadingHeight)};
  };
  auto printHeading = [&](int32_t stripTop, Rect* where) {
    if (!frame) return;
    const Rect strip = {frame->GetRect().left, frame->GetRect().top + stripTop,
                        frame->GetRect().right, frame->GetRect().top + stripTop + kHeadingHeight};
    frame->Print(job, where, kPlaceDestination, 0, &strip);
  };

  int32_t column = 0;
  int32_t left = columns.Left(0);
  Rect heading = headingRect(left, columnTop);
  printHeading(kAcrossStripTop, &heading);
  int32_t top = heading.bottom + 5;

  auto page = std::make_unique<gexPrintPlane>(pageWidth, pageHeight);
  gexText* text = page->AddText(nullptr, -1, "", kClueFont, columns.TextWidth(), 20, 0, 0, 2,
                                TEXT_ALIGN_LEFT | TEXT_ALIGN_MIDDLE);
  auto placeText = [&](const std::string& line) {
    text->SetText(line.c_str());
    text->SetHeight(text->GetWrappedHeight());
    text->MoveTo(left, top);
    Rect where = {left, top, 0, 0};
    text->GetPrintRect(job, &where, kPlaceActualSize, 0);
    return where;
  };
  auto newColumn = [&](const std::string& first) {
    top = columnTop;
    ++column;
    left = columns.Left(column);
    if (placeText(first).right > gridLeft) top = gridBottom;
  };

  bool firstDown = true;
  for (const CrossWordPuzzleClue& clue : state_->Puzzle().GetAllClues()) {
    char buffer[600];
    std::snprintf(buffer, sizeof buffer, "%3i. %s", clue.number, clue.text.c_str());
    std::string rest = buffer;
    Rect where = placeText(rest);
    if (clue.direction == 1 && firstDown) {
      firstDown = false;
      const int32_t textHeight = where.bottom - where.top;
      heading = headingRect(left, top + 7);
      if (heading.bottom + textHeight > bottomMargin) {
        newColumn(rest);
        heading = headingRect(left, top + 7);
      }
      printHeading(kDownStripTop, &heading);
      top = heading.bottom + 5;
    } else if (where.bottom > bottomMargin) {
      newColumn(rest);
    }
    // One printed line at a time, so a clue never splits its lines across a column.
    while (!rest.empty()) {
      text->SetText(rest.c_str());
      const int32_t end = text->GetLine(0).next;
      std::string line = rest.substr(0, static_cast<std::size_t>(end > 0 ? end : rest.size()));
      rest.erase(0, line.size());
      const Rect placed = placeText(line);
      // A line past the page's edge is not printed; the lines after it go on below it.
      Rect printed = {left, top, 0, 0};
      top = text->Print(job, &printed, kPlaceActualSize, 0) ? printed.bottom : placed.bottom;
      const std::size_t start = rest.find_first_not_of(' ');
      rest = start == std::string::npos ? "" : kContinuation + rest.substr(start);
    }
  }

  gexText* footer =
      page->AddText(nullptr, -1, GetShellString("SID_CROSSWORDS_PRINTFOOTER").c_str(), kFooterFont,
                    columns.TextWidth(), 20, 0, 0, 2, TEXT_ALIGN_LEFT | TEXT_ALIGN_TOP);
  footer->FitToText();
  footer->MoveTo(columns.Left(0), 0);
  Rect footerPlace = {columns.Left(0), 0, 0, 0};
  footer->Print(job, &footerPlace, kPlaceActualSize, PRINT_ALIGN_BOTTOM);
  page->DeleteAllControls();
  page.reset();
  // The cursor's and the word's highlight come back.
  Refresh(false);
}
