// The shell's free functions: message boxes, quitting, string short-cuts and small text, number,
// random and geometry helpers. They reach the shell through `shell`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "gexlib/platform/cp1252.h"

// 2 for this platform; 3 selects the texts of the other one.
extern int32_t gPlatformCode;

// A row of the shell's 92-pixel push buttons stands this far apart: the dialogs' gap between two
// buttons, so that no two of them touch.
constexpr int32_t BUTTON_STEP = 100;

// Message boxes: style 0 OK, 1 OK and Cancel, 4 Yes and No; answers 1 OK, 2 Cancel, 6 Yes, 7 No.
int ShellMessageBox(const char* text, const char* caption, uint32_t style);
int ShellMessageBoxWithPicture(const char* text, const char* caption, uint32_t style,
                               int32_t picture);
int ShowMessageBox(const char* text, const char* caption, uint32_t style, int32_t picture);

// Quitting and the window.
void RequestQuit();
void ForceQuit();
bool CanToggleFullScreen();
void ShellDropFile(const char* path);
void RestartBackgroundMusic();
void StopAllSounds();
std::string GetCDEjectedMessage();
std::string GetCDEjectedCaption();
bool IsModalPlaneUp();

// Strings: the shell's look-up with its placeholders expanded.
std::string GetShellString(const char* key);
std::string GetShellStringNumbered(const char* prefix, int32_t n);
// The text of a key with its %d, %i and %s placeholders filled by the values in order (a
// placeholder past the last value stays empty); %% is a percent sign.
std::string FormatShellText(const char* key, const std::vector<std::string>& values);
// The same filling of a format text already looked up.
std::string FormatText(const std::string& format, const std::vector<std::string>& values);
// Tells the player that the named character already plays in this game (and may not twice).
void ShowAlreadyInGame(const char* characterName);
// The key followed by "_WIN" on this platform.
std::string GetPlatformShellString(const char* key);
char* CopyShellString(const char* key, char* buffer, int32_t maxChars);
const char* StringEnd(const char* text);

// The dialogs text file (nothing in this product reads it).
bool LoadDialogsFile();
void FreeDialogsFile();
const char* GetDialogsText();

// "$1,234"; every group after the first three digits with leading zeros.
char* FormatDollars(int64_t value, char* buffer, std::size_t capacity);
void GetSeatDirectionName(char* buffer, std::size_t capacity, int32_t seat);
// One of the values before the first -1 (at most ten), drawn uniformly.
int32_t RandomChoice(const int32_t values[10]);

// Rectangles {left, top, right, bottom} with right and bottom exclusive; points {x, y}.
bool RectsIntersect(const int32_t a[4], const int32_t b[4]);
int32_t RectOverlapArea(const int32_t a[4], const int32_t b[4]);
// Even-odd rule; a point on the boundary is inside.
bool PointInPolygon(int32_t x, int32_t y, const int32_t (*points)[2], int32_t n);
