// The program's own message box, drawn in this process with the built-in font.
#pragma once

#include <cstdint>

// The program's own message box: a small window of this process drawn in the built-in font, so it
// needs no archive and no other process. Enter answers the focused button (the first at the start),
// Escape and the window's close button the last; a termination signal (SIGTERM, SIGINT) ends it
// with the last button's answer and is left pending, so the program then ends too. Answers -1 when
// no window can be made.
int ShowPlainMessageBox(const char* text, const char* caption, uint32_t style);
