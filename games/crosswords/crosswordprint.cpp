// The printed crossword: one page with the title, the grid as far as it is filled in, the clues in
// columns under ACROSS and DOWN headings, and a footer line; drawn as text and lines at the
// printer's resolution, so the PDF keeps the clues as text and every line prints sharp.
#include <algorithm>
#include <cstdio>
#include <string>

#include "games/crosswords/crossworddisplay.h"
#include "gexlib/platform/VPrintJob.h"
#include "shell/shellprint.h"
#include "shell/util.h"

namespace {

// Sizes in printer pixels (300 to the inch).
constexpr double kTitleSize = 72.0;
constexpr double kHeadingSize = 42.0;
constexpr double kClueSize = 33.0;
constexpr double kClueLine = 40.0;
constexpr double kFooterSize = 30.0;
constexpr double kGap = 60.0;
// The grid's widest extent and its largest square.
constexpr double kGridMaxWidth = 1500.0;
constexpr double kMaxSquare = 110.0;
constexpr double kGridLine = 3.0, kGridBorder = 7.0;
// A clue's second and further lines start under its text, past the number.
constexpr double kClueIndent = 75.0;

// The page's clue columns: a fifth of the page each, the first half a column in.
struct Columns {
  int32_t pageWidth;
  int32_t Left(int32_t column) const {
    return static_cast<int32_t>(static_cast<double>(pageWidth / 5) * (column + 0.5));
  }
  int32_t TextWidth() const { return pageWidth / 5 - 25; }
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

void CrossWordDisplay::PrintPage(VPrintJob* job, int32_t, int32_t) {
  int32_t pageWidth = 0, pageHeight = 0;
  if (!job->GetPageMetrics(&pageWidth, &pageHeight, nullptr, nullptr, nullptr, nullptr)) return;
  const Columns columns{pageWidth};

  const std::string title = state_->GetTitle();
  job->DrawText((pageWidth - job->MeasureText(title, kTitleSize, true)) / 2, kTitleSize, title,
                kTitleSize, true);
  const double columnTop = kTitleSize + kGap;

  // The grid at the top right: black squares filled, the numbers and the letters entered, nothing
  // of the screen's cursor, highlight or help marks.
  const int32_t rows = state_->GetRows(), cols = state_->GetColumns();
  const double square =
      std::min(kMaxSquare, kGridMaxWidth / std::max<int32_t>(1, std::max(rows, cols)));
  const double gridLeft = pageWidth - cols * square, gridTop = columnTop;
  for (int32_t row = 0; row < rows; ++row)
    for (int32_t column = 0; column < cols; ++column) {
      const double x = gridLeft + column * square, y = gridTop + row * square;
      if (!state_->IsWhite(row, column)) {
        job->DrawRect(x, y, square, square, 0);
        continue;
      }
      job->DrawRect(x, y, square, square, kGridLine);
      if (const int32_t number = state_->ClueNumberAt(row, column); number > 0)
        job->DrawText(x + square * 0.08, y + square * 0.3, std::to_string(number), square * 0.28,
                      false);
      const uint8_t letter = state_->Square(row, column).letter;
      if (letter < 26) {
        const std::string text(1, static_cast<char>('A' + letter));
        const double size = square * 0.6;
        job->DrawText(x + (square - job->MeasureText(text, size, false)) / 2, y + square * 0.86,
                      text, size, false);
      }
    }
  job->DrawRect(gridLeft, gridTop, cols * square, rows * square, kGridBorder);
  printedGrid_ = {static_cast<int32_t>(gridLeft), static_cast<int32_t>(gridTop),
                  static_cast<int32_t>(gridLeft + cols * square),
                  static_cast<int32_t>(gridTop + rows * square)};
  const double gridBottom = gridTop + rows * square + kGap;
  const double bottomMargin = pageHeight - kFooterSize - kGap;

  // The clues flow down the columns; a column that would run into the grid starts under it.
  int32_t column = 0;
  double top = columnTop;
  auto left = [&] { return static_cast<double>(columns.Left(column)); };
  auto fitsBesideGrid = [&] { return left() + columns.TextWidth() <= gridLeft; };
  auto startColumn = [&] {
    ++column;
    top = fitsBesideGrid() ? columnTop : gridBottom;
  };
  // Room for `height` more in this column, or the next one.
  auto makeRoom = [&](double height) {
    if (top < gridBottom && !fitsBesideGrid()) top = gridBottom;
    if (top + height > bottomMargin) startColumn();
  };
  auto heading = [&](const char* key) {
    makeRoom(kHeadingSize * 1.4 + kClueLine);
    top += kHeadingSize;
    job->DrawText(left(), top, GetShellString(key), kHeadingSize, true);
    top += kHeadingSize * 0.4;
  };

  heading("SID_CROSSWORDS_PRINTACROSS");
  bool firstDown = true;
  for (const CrossWordPuzzleClue& clue : state_->Puzzle().GetAllClues()) {
    if (clue.direction == 1 && firstDown) {
      firstDown = false;
      top += kClueLine / 2;
      heading("SID_CROSSWORDS_PRINTDOWN");
    }
    const std::vector<std::string> lines =
        WrapPrintText(job, clue.text, kClueSize, false, columns.TextWidth() - kClueIndent);
    // A clue never splits its lines across two columns.
    makeRoom(kClueLine * static_cast<double>(std::max<std::size_t>(1, lines.size())));
    char number[16];
    std::snprintf(number, sizeof number, "%d.", clue.number);
    top += kClueLine;
    job->DrawText(left() + kClueIndent - 12 - job->MeasureText(number, kClueSize, true), top,
                  number, kClueSize, true);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i > 0) top += kClueLine;
      job->DrawText(left() + kClueIndent, top, lines[i], kClueSize, false);
    }
  }

  job->DrawText(columns.Left(0), pageHeight - kFooterSize * 0.3,
                GetShellString("SID_CROSSWORDS_PRINTFOOTER"), kFooterSize, false);
}
