// The engine-styled message box, which runs its own loop until a button answers.
#pragma once

#include <cstdint>
#include <functional>

#include "gexlib/gexdialogbox.h"

class gexMessageBox;

// Answers an engine message box instead of a person: called once per turn of the box's loop after
// the window's messages were pumped; it may press a button (OnButton) or post input. Tests and
// headless runs set one so that no box ever waits.
using gexMessageBoxResponder = std::function<void(gexMessageBox* box)>;
void SetMessageBoxLoopResponder(gexMessageBoxResponder responder);

// The engine-styled message box: a background picture, a title, a text and one to three buttons
// chosen by the style (0 OK, 1 OK and Cancel, 4 Yes and No, 8 Yes, No and Cancel). Show runs a loop
// of its own that pumps the window's messages and presents the screen (no game cycle runs) until a
// button answers: 1 OK, 2 Cancel, 6 Yes, 7 No.
class gexMessageBox : public gexDialogBox {
 public:
  static constexpr int32_t DEFAULT_BACKGROUND = 3600224;
  // Between neighbouring buttons of the box's row.
  static constexpr int32_t BUTTON_GAP = 10;
  // The box's own style of Yes, No and Cancel (the system's value, 3, shows OK and Cancel here).
  static constexpr uint32_t STYLE_YES_NO_CANCEL = 8;

  // A null parent is the shell's main plane.
  explicit gexMessageBox(gexPlane* parentPlane);
  ~gexMessageBox() override;

  // Background -1 takes the default picture. Answers the button's answer.
  using gexPlane::Show;
  virtual int32_t Show(const char* title, const char* text, uint32_t style, int32_t background);
  void OnButton(int32_t id) override;

  // Builds the controls and shows the box without waiting (Show's first half).
  void Prepare(const char* title, const char* text, uint32_t style, int32_t background);
  bool IsAnswered() const { return answered != 0; }
  int32_t GetAnswer() const { return answer; }
  int32_t GetButtonAnswer(int32_t button) const;

 protected:
  uint8_t answered = 0;
  int32_t answer = 0;
  int32_t buttonAnswers[3] = {0, 0, 0};
};
