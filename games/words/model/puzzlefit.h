// Hangman's board rule for puzzle texts, which the word lists and the proverbs are held to as well.
#pragma once

#include <string>

// The board's cells per line and lines.
constexpr int HM_NUM_LETTERS_PER_LINE = 15;
constexpr int HM_NUM_LINES_IN_PUZZLE = 4;

// True for a non-empty text of letters and the characters the board has cels for: the blank and
// " ! ' , - . : ; ?
bool CanPlaceText(const std::string& text);

// Lays the text out on perLine x lines cells: a word that would reach a line's last cell starts the
// next line, the cells it left filled with blanks, so that character i belongs to line i / perLine.
// False (the text unchanged) when the text cannot be placed or does not fit.
bool WillTextFit(std::string& text, int perLine, int lines);
