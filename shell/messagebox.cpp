/*
 * Builds a modal box from a style value and runs a private loop until one of its buttons has been
 * pressed. Prepare lays out the background, the texts and the buttons and records which answer
 * each button stands for; Show calls it and then loops. OnButton stores the answer and raises the
 * flag that the loop tests, whether the press came from input or from the responder that all boxes
 * share.
 */
#include "shell/messagebox.h"

#include "gexlib/gexbutton.h"
#include "gexlib/gexroom.h"
#include "gexlib/gexshell.h"
#include "gexlib/gextext.h"
#include "gexlib/gexview.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/rect.h"
#include "gexlib/platform/window.h"
#include "shell/util.h"

namespace {

// While this is empty, answers come from the window's input, or from the first button when there
// is no window.
gexMessageBoxResponder gResponder;

constexpr int32_t kOkPicture = 3300229;
constexpr int32_t kOtherPicture = 3300222;

}  // namespace

void SetMessageBoxLoopResponder(gexMessageBoxResponder responder) {
  gResponder = std::move(responder);
}

gexMessageBox::gexMessageBox(gexPlane* parentPlane) : gexDialogBox(true, parentPlane) {}

gexMessageBox::~gexMessageBox() = default;

// Answers 0 for an index out of range and for a button that the style left unused; 0 is none of
// the real answers.
int32_t gexMessageBox::GetButtonAnswer(int32_t button) const {
  return button >= 0 && button < 3 ? buttonAnswers[button] : 0;
}

void gexMessageBox::Prepare(const char* title, const char* text, uint32_t style,
                            int32_t background) {
  SetBackground(background == -1 ? DEFAULT_BACKGROUND : background, 0);
  Center(0, 0);

  // The opaque part of the picture is the box.
  Rect bounds = {0, 0, 0, 0};
  if (gexView* panel = GetBackgroundView()) panel->GetOpaqueBounds(&bounds);
  int32_t w = bounds.right - bounds.left;
  int32_t h = bounds.bottom - bounds.top;
  if (w <= 0 || h <= 0) {
    // A missing picture still gives a usable box.
    w = 300;
    h = 150;
  }

  AddTitleText(0, title, 73, 1);
  AddText(nullptr, 1, text ? text : "", 31, w - 30, h - 60, 15, 30, 1, 0x30);
  gexButton* buttons[3] = {
      AddButton(nullptr, 0, kOkPicture, 0, 0, 1, "", 72, 75, 74, -1),
      AddButton(nullptr, 1, kOtherPicture, 0, 0, 1, "", 72, 75, 74, -1),
      AddButton(nullptr, 2, kOtherPicture, 0, 0, 1, "", 72, 75, 74, -1),
  };
  buttons[2]->Hide();
  auto setUp = [&](int32_t i, const char* key, int32_t value, char key1, char key2) {
    buttons[i]->SetLabelText(GetShellString(key).c_str());
    buttons[i]->SetHotKey(key1);
    buttons[i]->SetHotKey2(key2);
    buttonAnswers[i] = value;
  };
  int32_t count = 1;
  // The bits are tested from 8 down and the first match wins: 5 shows Yes and No, while 2 has none
  // of these bits and shows OK alone.
  if (style & 8) {
    setUp(0, "SID_GENERIC_YES", kIdYes, 13, 'y');
    setUp(1, "SID_GENERIC_NO", kIdNo, 27, 'n');
    setUp(2, "SID_GENERIC_CANCEL", kIdCancel, 27, 0);
    buttons[2]->Show();
    count = 3;
  } else if (style & 4) {
    setUp(0, "SID_GENERIC_YES", kIdYes, 13, 'y');
    setUp(1, "SID_GENERIC_NO", kIdNo, 27, 'n');
    count = 2;
  } else if (style & 1) {
    setUp(0, "SID_GENERIC_OK", kIdOk, 13, ' ');
    setUp(1, "SID_GENERIC_CANCEL", kIdCancel, 27, 0);
    count = 2;
  } else {
    setUp(0, "SID_GENERIC_OK", kIdOk, 13, ' ');
    buttons[1]->Hide();
  }
  // The shown buttons stand as one centred row, a gap between neighbours.
  int32_t rowWidth = (count - 1) * BUTTON_GAP;
  // With w = 300 and two buttons 80 wide, the row is 10 + 160 = 170 wide, so the buttons stand at
  // x = 65 and x = 155.
  for (int32_t i = 0; i < count; ++i) rowWidth += buttons[i]->GetWidth();
  for (int32_t i = 0, x = (w - rowWidth) / 2; i < count;
       x += buttons[i]->GetWidth() + BUTTON_GAP, ++i)
    buttons[i]->MoveTo(x, h - buttons[i]->GetHeight() - 13);
  gexDialogBox::Show();
}

int32_t gexMessageBox::Show(const char* title, const char* text, uint32_t style,
                            int32_t background) {
  Prepare(title, text, style, background);
  while (!answered) {
    if (pApp) pApp->ProcessMessages();
    // The flag is tested again because pumping the messages may already have pressed a button.
    if (GEXroom && !answered) GEXroom->MessageBoxDoit();
    if (GEXshell && GEXshell->pMainPlane) {
      if (VWindow* canvas = GEXshell->pMainPlane->GetCanvas()) canvas->FlushDirtyRects();
    }
    if (gResponder) {
      gResponder(this);
    } else if (!pApp || !pApp->poWindow) {
      // Nothing can answer a box without a window: its first button does, and the log says so.
      DebugPrint("Message box without a window: \"%s\" answered by its first button\n",
                 text ? text : "");
      OnButton(0);
    }
    // Quitting leaves the loop without a press, and Show then returns the initial answer 0.
    if (GEXshell && GEXshell->IsQuitting()) break;
    if (!answered && GEXshell) GEXshell->WaitForNextFrame();
  }
  gexDialogBox::Hide();
  return answer;
}

void gexMessageBox::OnButton(int32_t id) {
  // The id indexes buttonAnswers, so other ids must be turned away here.
  if (id < 0 || id > 2) return;
  answer = buttonAnswers[id];
  answered = 1;
}
