/*
 * Gives callers plain functions over the global shell, plus helpers for text, money, random choice
 * and geometry that need no shell. The shell wrappers test the pointer first, so a call made
 * before the shell exists does nothing or falls back to a default. Message boxes all pass through
 * ShowMessageBox, and key look-ups go through GetShellString, except in CopyShellString. The state
 * kept here is the platform code, the quit-confirmation setting and the loaded dialogs text.
 */
#include "shell/util.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gexlib/platform/VIniFile.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/storedfile.h"
#include "gexlib/platform/util.h"
#include "shell/messagebox.h"
#include "shell/room.h"
#include "shell/shell.h"

int32_t gPlatformCode = 2;

namespace {

char* gDialogsText = nullptr;
// Far beyond any dialogs text; a larger file is not one.
constexpr std::size_t kMaxDialogsBytes = 1 << 20;
uint8_t gConfirmQuit = 1;

}  // namespace

int ShellMessageBox(const char* text, const char* caption, uint32_t style) {
  return ShowMessageBox(text, caption, style, 0);
}

int ShellMessageBoxWithPicture(const char* text, const char* caption, uint32_t style,
                               int32_t picture) {
  return ShowMessageBox(text, caption, style, picture);
}

int ShowMessageBox(const char* text, const char* caption, uint32_t style, int32_t picture) {
  // Once a room is up the engine's own box asks; before that, and whenever a responder answers
  // boxes in place of a person, the system's box does.
  Room* current = shell ? shell->GetCurrentRoom() : nullptr;
  if (current && shell->pMainPlane && !HasMessageBoxResponder()) {
    gexMessageBox* box = current->CreateMessageBox();
    // If the room gives no box, control falls out of both blocks and the system's box asks
    // instead.
    if (box) {
      // Callers ask in the system's styles; the engine's box has its own value for three buttons.
      const uint32_t boxStyle = (style & kMbButtonsMask) == kMbYesNoCancel
                                    ? (style & ~kMbButtonsMask) | gexMessageBox::STYLE_YES_NO_CANCEL
                                    : style;
      // The answer is kept in a local because the box is destroyed before the return. A picture of
      // zero or less is passed on as -1.
      int answer =
          box->Show(caption ? caption : "", text ? text : "", boxStyle, picture > 0 ? picture : -1);
      current->DestroyMessageBox(box);
      return answer;
    }
  }
  return SystemMessageBox(text ? text : "", caption ? caption : "", style);
}

void RequestQuit() {
  if (!shell || shell->GetModalPlane()) return;
  // The present value is the fallback, so an ini file without the entry leaves the setting as it
  // was.
  if (pApp && pApp->poIniFile)
    gConfirmQuit = pApp->poIniFile->GetInt("confirmQuit", gConfirmQuit) != 0;
  int32_t current = shell->GetCurrentRoomNum();
  // These two rooms pass true, as ForceQuit does, whatever the setting says.
  if (current == SHELL_EXIT_SCREEN_ROOM || current == SHELL_INTRO_MOVIE_ROOM) {
    shell->ConfirmQuit(true);
  } else {
    shell->ConfirmQuit(!gConfirmQuit);
  }
}

void ForceQuit() {
  if (shell) shell->ConfirmQuit(true);
}

bool CanToggleFullScreen() {
  if (!shell || !room) return false;
  int32_t current = shell->GetCurrentRoomNum();
  return current != SHELL_INTRO_MOVIE_ROOM && current != SHELL_EXIT_SCREEN_ROOM;
}

void ShellDropFile(const char* path) {
  if (shell) shell->OnFileDropped(path);
}

void RestartBackgroundMusic() {
  if (shell) shell->PlayBackgroundMusic();
}

void StopAllSounds() {
  if (shell) shell->StopAllSounds(true);
}

std::string GetCDEjectedMessage() {
  return GetShellString("SID_SHELL_CDEJECTEDMESSAGE");
}

std::string GetCDEjectedCaption() {
  return GetShellString("SID_SHELL_CDEJECTED");
}

bool IsModalPlaneUp() {
  return shell && shell->GetModalPlane() != nullptr;
}

std::string GetShellString(const char* key) {
  // Without a shell the key itself comes back, so the caller still has some text to show; a null
  // key gives an empty string.
  if (!VASSERT(shell)) return key ? key : "";
  return shell->GetString(key);
}

std::string GetShellStringNumbered(const char* prefix, int32_t n) {
  char key[276];
  // Prefix ABC with 12 makes the key ABC12. A key longer than 275 characters is cut, never written
  // past the buffer.
  std::snprintf(key, sizeof key, "%s%i", prefix ? prefix : "", n);
  return GetShellString(key);
}

std::string FormatShellText(const char* key, const std::vector<std::string>& values) {
  return FormatText(GetShellString(key), values);
}

// One pass over the format that never rescans an inserted value, so a name containing %s goes in
// as it stands. "%d of %s" with the values 3 and 8 gives "3 of 8". A percent sign at the very end,
// or before another letter, is copied literally.
std::string FormatText(const std::string& format, const std::vector<std::string>& values) {
  std::string out;
  size_t next = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '%' && i + 1 < format.size()) {
      const char kind = format[i + 1];
      if (kind == '%') {
        out.push_back('%');
        ++i;
        continue;
      }
      if (kind == 'd' || kind == 'i' || kind == 's') {
        if (next < values.size()) out += values[next++];
        ++i;
        continue;
      }
    }
    out.push_back(c);
  }
  return out;
}

void ShowAlreadyInGame(const char* characterName) {
  const std::string text =
      FormatWithText(GetShellString("SID_SHELL_ALREADYINGAME_FORMAT"), characterName);
  // The caption's temporary string lives until the end of this full expression, so its pointer
  // stays valid while the box is up.
  ShellMessageBox(text.c_str(), GetShellString("SID_SHELL_ALREADYINGAME_TITLE").c_str(), kMbOk);
}

std::string GetPlatformShellString(const char* key) {
  char full[276];
  // Any code other than 2 takes the MAC text.
  std::snprintf(full, sizeof full, "%s_%s", key ? key : "", gPlatformCode == 2 ? "WIN" : "MAC");
  return GetShellString(full);
}

char* CopyShellString(const char* key, char* buffer, int32_t maxChars) {
  // Without a shell the buffer is returned untouched, holding whatever the caller had put there.
  if (!VASSERT(shell)) return buffer;
  return shell->CopyString(key, buffer, maxChars);
}

const char* StringEnd(const char* text) {
  return text + std::strlen(text);
}

bool LoadDialogsFile() {
  // The old text goes first: after a failed load GetDialogsText returns null, and pointers it gave
  // out earlier are no longer valid.
  FreeDialogsFile();
  // The file may be the user's: read whole, within a cap, and only a text without zero bytes, so
  // that the text handed out is all of the file.
  std::string text;
  const StoredRead read = ReadStoredFile(ResolvePath("dialogs.txt"), kMaxDialogsBytes, &text);
  if (read != StoredRead::kRead || text.find('\0') != std::string::npos) {
    ShellMessageBox("Dialog Resource file (dialogs.txt) not found.  Unable to run.", "Error", 0);
    return false;
  }
  gDialogsText = new char[text.size() + 1];
  std::memcpy(gDialogsText, text.data(), text.size());
  gDialogsText[text.size()] = 0;
  return true;
}

void FreeDialogsFile() {
  delete[] gDialogsText;
  gDialogsText = nullptr;
}

const char* GetDialogsText() {
  return gDialogsText;
}

char* FormatDollars(int64_t value, char* buffer, std::size_t capacity) {
  if (!buffer || capacity == 0) return buffer;
  long long v = value;
  if (v < 1000) {
    std::snprintf(buffer, capacity, "$%lld", v);
  } else if (v < 1000000) {
    // The .3 precision keeps zeros inside the number: 1005 splits into 1 and 5 and prints as
    // $1,005.
    std::snprintf(buffer, capacity, "$%lld,%.3lld", v / 1000, v % 1000);
  } else if (v < 1000000000) {
    std::snprintf(buffer, capacity, "$%lld,%.3lld,%.3lld", v / 1000000, v / 1000 % 1000, v % 1000);
  } else {
    std::snprintf(buffer, capacity, "$%lld,%.3lld,%.3lld,%.3lld", v / 1000000000,
                  v / 1000000 % 1000, v / 1000 % 1000, v % 1000);
  }
  return buffer;
}

void GetSeatDirectionName(char* buffer, std::size_t capacity, int32_t seat) {
  static const char* const kNames[] = {"SOUTH", "WEST", "NORTH", "EAST"};
  if (!buffer || capacity == 0) return;
  std::snprintf(buffer, capacity, "%s", seat >= 0 && seat < 4 ? kNames[seat] : "Error");
}

int32_t RandomChoice(const int32_t values[10]) {
  // The bound is tested before the element, so a full list of ten needs no -1 and nothing past the
  // tenth is read.
  int i = 0;
  while (i < 10 && values[i] != -1) ++i;
  // A list that starts with -1 has nothing to draw from; the -1 itself is then returned.
  if (!VASSERT(i)) return values[0];
  return values[RandomInt(i)];
}

bool RectsIntersect(const int32_t a[4], const int32_t b[4]) {
  int32_t left = a[0] > b[0] ? a[0] : b[0];
  int32_t top = a[1] > b[1] ? a[1] : b[1];
  int32_t right = a[2] < b[2] ? a[2] : b[2];
  int32_t bottom = a[3] < b[3] ? a[3] : b[3];
  // Strict comparisons keep rectangles that only share an edge apart: {0,0,10,10} and {10,0,20,10}
  // give left 10 and right 10, so false.
  return left < right && top < bottom;
}

int32_t RectOverlapArea(const int32_t a[4], const int32_t b[4]) {
  // Needed before the product: for rectangles apart on both axes, width and height would both be
  // negative and multiply to a positive area.
  if (!RectsIntersect(a, b)) return 0;
  int32_t left = a[0] > b[0] ? a[0] : b[0];
  int32_t top = a[1] > b[1] ? a[1] : b[1];
  int32_t right = a[2] < b[2] ? a[2] : b[2];
  int32_t bottom = a[3] < b[3] ? a[3] : b[3];
  return (right - left) * (bottom - top);
}

namespace {

// Takes the two ends in either order, as an edge may run in any direction.
bool Between(int64_t v, int64_t a, int64_t b) {
  return a <= b ? v >= a && v <= b : v >= b && v <= a;
}

}  // namespace

bool PointInPolygon(int32_t x, int32_t y, const int32_t (*points)[2], int32_t n) {
  if (!points || n < 3) return false;
  int count = 0;
  for (int32_t i = 0; i < n; ++i) {
    int64_t ax = points[i][0], ay = points[i][1];
    int64_t bx = points[(i + 1) % n][0], by = points[(i + 1) % n][1];
    // Zero when the point lies on the edge's endless line; the two range tests below limit that to
    // the edge itself.
    int64_t cross = (bx - ax) * (y - ay) - (by - ay) * (x - ax);
    if (Between(x, ax, bx) && Between(y, ay, by) && cross == 0) return true;
    // Only edges passing strictly through the ray's height count here. An end at exactly that
    // height is left to the vertex branch, so a crossing at a corner is not counted twice.
    if ((ay < y && y < by) || (by < y && y < ay)) {
      int64_t ex = bx - ax, ey = by - ay;
      if (ey < 0) {
        ex = -ex;
        ey = -ey;
      }
      // Turned upward, the edge counts when the point lies left of it (so the ray meets it).
      if (ex * (y - ay) - ey * (x - ax) > 0) ++count;
    } else if (by == y && x < bx) {
      // The ray passes through vertex B: it counts when the boundary crosses the ray's height.
      int64_t ny = points[(i + 2) % n][1];
      // When the next edge is horizontal, the direction is taken from the vertex after it.
      if (ny == by) ny = points[(i + 3) % n][1];
      // For the diamond (0,-5), (5,0), (0,5), (-5,0) and the point (0,0), the first edge ends at
      // (5,0) and the next vertex has y 5: 5 * 5 > 0 counts one crossing, so the point is inside.
      if ((by - ay) * (ny - by) > 0) ++count;
    }
  }
  return count % 2 == 1;
}
