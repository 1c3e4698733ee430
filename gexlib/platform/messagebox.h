// The system's message boxes for start-up questions, and the responder that answers them in tests.
#pragma once

#include <cstdint>
#include <functional>

// Message boxes shown by the system before the engine's own exist (start-up questions).
enum MessageBoxStyle : uint32_t {
  kMbOk = 0x0,
  kMbOkCancel = 0x1,
  kMbYesNoCancel = 0x3,
  kMbYesNo = 0x4,
  kMbButtonsMask = 0xF,
  kMbIconError = 0x10,
  kMbIconQuestion = 0x20,
  kMbIconWarning = 0x30,
  kMbTaskModal = 0x2000,
};

enum MessageBoxAnswer : int {
  kIdOk = 1,
  kIdCancel = 2,
  kIdYes = 6,
  kIdNo = 7,
};

// Answers a box instead of a person: tests and headless runs set one so nothing ever waits.
using MessageBoxResponder =
    std::function<int(const char* text, const char* caption, uint32_t style)>;

// Shows the box and returns the answer. With a responder set, the responder answers; without one
// and without a system box (no display), the box is logged and its first button answers.
int SystemMessageBox(const char* text, const char* caption, uint32_t style);

void SetMessageBoxResponder(MessageBoxResponder responder);
// True while a responder answers every box, the engine's own included.
bool HasMessageBoxResponder();
// The platform's own box (set by the SDL layer); answers -1 when it cannot show one.
void SetSystemMessageBoxShower(MessageBoxResponder shower);
