/*
 * Reduces a text to its upper-case letters in one pass, with a flag that marks hints in
 * parentheses.
 */
#include "games/words/model/wordsearchletters.h"

#include "gexlib/platform/asciicase.h"
#include "gexlib/platform/cp1252.h"

std::string WordSearchLettersForm(const std::string& text) {
  std::string letters;
  bool inHint = false;
  for (char raw : text) {
    if (inHint) {
      // The closing parenthesis ends the hint and is itself skipped; hints do not nest.
      inHint = raw != ')';
      continue;
    }
    if (raw == '(') {
      inHint = true;
      continue;
    }
    char c = static_cast<char>(FoldAccent(static_cast<uint8_t>(raw)));
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) letters.push_back(AsciiToUpper(c));
  }
  return letters;
}
