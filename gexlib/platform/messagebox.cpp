/*
 * Finds an answer for a start-up box from the first source that has one: the responder, then the
 * platform's own box, then the style's first button after the text is written out. The caller thus
 * gets an answer even with no display.
 */
#include "gexlib/platform/messagebox.h"

#include <cstdio>
#include <string>
#include <utility>

#include "gexlib/platform/cp1252.h"
#include "gexlib/platform/debug.h"

namespace {

// A local static is made on first use, so static constructors elsewhere can already set or ask it.
MessageBoxResponder& Responder() {
  static MessageBoxResponder responder;
  return responder;
}

MessageBoxResponder& Shower() {
  static MessageBoxResponder shower;
  return shower;
}

// The mask drops icon and modal bits: kMbYesNo with kMbIconQuestion is 0x24, leaves 0x4 and
// answers kIdYes.
int FirstButton(uint32_t style) {
  uint32_t buttons = style & kMbButtonsMask;
  return buttons == kMbYesNo || buttons == kMbYesNoCancel ? kIdYes : kIdOk;
}

}  // namespace

int SystemMessageBox(const char* text, const char* caption, uint32_t style) {
  text = text ? text : "";
  caption = caption ? caption : "";
  if (Responder()) return Responder()(text, caption, style);
  if (Shower()) {
    int answer = Shower()(text, caption, style);
    // Zero or below means that no box was shown, and falls through to the text output.
    if (answer > 0) return answer;
  }
  // Nothing could show the box: the terminal is the one place left to tell the player.
  if (!IsDebugOutputToTerminal()) {
    std::string line = Windows1252ToUtf8(caption) + ": " + Windows1252ToUtf8(text) + "\n";
    std::fputs(line.c_str(), stderr);
  }
  DebugPrint("Message box \"%s\": %s\n", caption, text);
  return FirstButton(style);
}

bool HasMessageBoxResponder() {
  return static_cast<bool>(Responder());
}

void SetMessageBoxResponder(MessageBoxResponder responder) {
  Responder() = std::move(responder);
}

void SetSystemMessageBoxShower(MessageBoxResponder shower) {
  Shower() = std::move(shower);
}
