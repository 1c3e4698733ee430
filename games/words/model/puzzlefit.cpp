/*
 * Checks puzzle texts against the board's characters and lays them out line by line, working on a
 * copy so that only a full success changes the caller's text.
 */
#include "games/words/model/puzzlefit.h"

#include <cstring>

namespace {

bool IsPlaceable(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  // strchr also finds the terminating zero, so a zero character is ruled out first.
  return c != 0 && std::strchr(" \"!',-.:;?", c) != nullptr;
}

bool IsWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

bool CanPlaceText(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!IsPlaceable(c)) return false;
  }
  return true;
}

bool WillTextFit(std::string& text, int perLine, int lines) {
  if (!CanPlaceText(text) || perLine <= 0 || lines <= 0) return false;
  const std::size_t cap = static_cast<std::size_t>(perLine) * static_cast<std::size_t>(lines);
  std::string copy = text;
  if (copy.size() > cap) return false;
  for (int line = 0; line < lines; ++line) {
    const std::size_t end = static_cast<std::size_t>(line + 1) * perLine - 1;
    if (copy.size() <= end) break;
    if (IsWhiteSpace(copy[end])) continue;
    std::size_t blank = end;
    while (blank > 0 && !IsWhiteSpace(copy[blank])) --blank;
    if (!IsWhiteSpace(copy[blank])) return false;
    // With 15 cells per line, a blank at 10 and end at 14, four blanks fill cells 11 to 14 and the
    // word moves to cell 15.
    copy.insert(blank + 1, end - blank, ' ');
    if (copy.size() > cap) return false;
  }
  text = copy;
  return true;
}
