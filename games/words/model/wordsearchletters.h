// The letters Word Search hides in its grid for a text of a word list.
#pragma once

#include <string>

// The letters Word Search hides in its grid for a listed text: its letters (accented ones folded to
// their plain letter) outside any parenthesised hint, upper-cased; "Ice Cream (dessert)" gives
// "ICECREAM". An unclosed parenthesis hides the rest of the text.
std::string WordSearchLettersForm(const std::string& text);
