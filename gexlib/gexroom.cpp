/*
 * Runs the current scene: it steps the script and the shell's planes, and turns each input event
 * into calls on the right plane. An event arrives with coordinates relative to its own plane.
 * HandleEvent makes them absolute, chooses the modal plane, the capture plane or the planes on the
 * canvas, and DeliverToPlane rewrites them for each receiver. The planes live in the shell's list,
 * which handlers and scripts may change during a walk, so loops read its size again. The
 * destructor takes the scene apart in a fixed order, because menus, debug texts and menu-bar
 * buttons are also known to the shell or the main plane.
 */
#include "gexlib/gexroom.h"

#include <cstdio>

#include "gexlib/gexevent.h"
#include "gexlib/gexfeature.h"
#include "gexlib/gexmenu.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexscript.h"
#include "gexlib/gexshell.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/memory.h"

gexRoom* GEXroom = nullptr;

namespace {

// One below the priority that the menu-bar buttons get (10000).
constexpr int32_t kDebugTextPriority = 9999;
constexpr int32_t kCentred = 0x20 | 0x10;
constexpr int32_t kLeftMiddle = 0x01 | 0x10;
constexpr const char* kBuildBanner = "Vararu";

gexText* AddDebugText(gexPlane* mainPlane, int32_t font, int32_t width, int32_t height, int32_t x,
                      int32_t y, int32_t alignment) {
  gexText* text =
      mainPlane->AddText(nullptr, -1, "", font, width, height, x, y, kDebugTextPriority, alignment);
  text->SetBackColor(192, 192, 192);
  return text;
}

gexPlane* ShellPlaneAt(int32_t index) {
  // The cast is unchecked, so the index must be in range.
  return static_cast<gexPlane*>(GEXshell->planes.At(index));
}

}  // namespace

void PostMenuCommand(int32_t commandId) {
  if (GEXroom) GEXroom->OnMenuCommand(commandId, -1);
}

gexRoom::gexRoom() {
  GEXroom = this;
  // Starting the peak again here makes the figure printed by the destructor cover this room's
  // lifetime.
  ResetPeakMemory();
}

gexRoom::~gexRoom() {
  DebugPrint("Max Memory used = %d.\n", int(GetBlockAllocator().GetStatistics().peakBytesInUse));
  // Menus are planes: each leaves the shell's list as it goes.
  while (menus.Size() > 0) {
    gexObject* menu = menus.At(0);
    // Off the list before the delete, so the loop always moves on to the next menu.
    menus.Remove(menu);
    delete menu;
  }
  // Before DeleteAllControls below: the texts are controls of the main plane, and deleting them by
  // pointer afterwards would use dead objects.
  DeleteDebugTexts();
  if (GEXshell) {
    if (GEXshell->planes.Size() > 0 &&
        !VASSERT((gexPlane*)GEXshell->planes.At(0) == GEXshell->pMainPlane)) {
      // Still leave only the first plane: the shell deletes the main plane itself.
    }
    while (GEXshell->planes.Size() > 1) delete GEXshell->planes.At(1);
    if (GEXshell->pMainPlane) GEXshell->pMainPlane->DeleteAllControls();
  }
  // The buttons went with the main plane's controls, so just the list of pointers is left to
  // empty.
  menuBar.Clear();
  SetScript(nullptr);
  // A newer room may already have put itself here; its pointer must survive the end of this one.
  if (GEXroom == this) GEXroom = nullptr;
}

void gexRoom::Init() {
  if (GEXshell && GEXshell->pMainPlane) {
    GEXshell->pMainPlane->SetTitleBarHeight(0);
    GEXshell->pMainPlane->Show();
  }
  // A picture chosen before the main plane existed was merely recorded; setting it again puts it
  // on the plane.
  SetPicture(GetPicture());
  CreateDebugTexts();
}

gexText* gexRoom::GetMousePositionText(int32_t which) const {
  return which >= 0 && which < GEX_MOUSE_TEXTS ? mouseTexts[which] : nullptr;
}

void gexRoom::CreateDebugTexts() {
  if (!GEXshell || !GEXshell->pMainPlane) return;
  gexPlane* mainPlane = GEXshell->pMainPlane;
  const gexShell::DebugSwitches& debug = GEXshell->debug;
  if (debug.showFrameRate) frameRateText = AddDebugText(mainPlane, 4, 100, 15, 0, 0, kCentred);
  if (debug.showBuildVersion) {
    buildText = AddDebugText(mainPlane, 27, 100, 15, 0, 0, kCentred);
    char banner[128];
    std::snprintf(banner, sizeof banner, "%s\nBuilt: %s %s", kBuildBanner, __DATE__, __TIME__);
    buildText->SetText(banner);
    buildText->FitToText();
    // The final width must be known before MoveTo, which aligns the text to the right edge. On a
    // plane 640 wide, a text fitted to 120 becomes 128 and starts at x 512.
    buildText->SetWidth(buildText->GetWidth() + 8);
    buildText->MoveTo(mainPlane->GetWidth() - buildText->GetWidth(), 0);
  }
  if (debug.showMousePosition) {
    for (int32_t i = 0; i < GEX_MOUSE_TEXTS; i++) {
      // Three texts of 90 pixels side by side fill the last 270 of the bottom edge: on a plane 640
      // wide they start at 370, 460 and 550.
      mouseTexts[i] = AddDebugText(mainPlane, 4, 90, 15, mainPlane->GetWidth() - 270 + 90 * i,
                                   mainPlane->GetHeight() - 15, kLeftMiddle);
    }
  }
}

void gexRoom::DeleteDebugTexts() {
  gexPlane* mainPlane = GEXshell ? GEXshell->pMainPlane : nullptr;
  gexText** texts[] = {&frameRateText, &buildText, &mouseTexts[0], &mouseTexts[1], &mouseTexts[2]};
  for (gexText** text : texts) {
    if (*text && mainPlane) mainPlane->DeleteText(*text, -1);
    *text = nullptr;
  }
}

void gexRoom::SetScript(gexScript* newScript) {
  ReplaceScript(script, newScript, this);
}

void gexRoom::SetPicture(int32_t n) {
  picture = n;
  if (!GEXshell) return;
  // The room's picture is the main plane's, wherever showing the planes has moved it among them.
  gexPlane* main = GEXshell->pMainPlane;
  if (!main && GEXshell->planes.Size() > 0) main = ShellPlaneAt(0);
  if (main) main->SetBackground(n, 0);
}

void gexRoom::SetBackgroundColor(uint8_t red, uint8_t green, uint8_t blue) {
  if (GEXshell && GEXshell->planes.Size() > 0)
    ShellPlaneAt(0)->SetBackgroundColor(red, green, blue);
}

void gexRoom::Doit() {
  if (script) script->Doit();
  if (!GEXshell) return;
  // Bounds are read again at every step: a plane's props may dispose or create planes.
  for (int32_t i = 0; i < GEXshell->planes.Size(); i++) ShellPlaneAt(i)->Doit();
}

bool gexRoom::MenuBarHandleEvent(gexEvent* event) {
  for (int32_t i = 0; i < menuBar.Size(); i++) {
    static_cast<gexFeature*>(menuBar.At(i))->HandleEvent(event);
  }
  // The result is true whatever the buttons did with the event.
  return true;
}

void gexRoom::CloseAllMenus() {
  for (int32_t i = 0; i < menus.Size(); i++) {
    gexPlane* plane = static_cast<gexPlane*>(menus.At(i));
    if (!plane->IsShown()) continue;
    // A menu hides its items first; any other plane on the list just hides.
    if (auto* menu = dynamic_cast<gexMenu*>(plane)) {
      menu->Close();
    } else {
      plane->Hide();
    }
  }
}

bool gexRoom::IsMenu(const gexPlane* plane) const {
  return menus.Contains(plane);
}

bool gexRoom::PressOnMenuBar(gexEvent* event, int32_t absoluteX, int32_t absoluteY) {
  // The buttons are controls of the main plane.
  gexPlane* mainPlane = GEXshell->pMainPlane;
  if (!mainPlane) return false;
  gexPlane* aimed = event->plane;
  // ContainsEvent reads the event's own plane and position, so both are switched to the main plane
  // for the test. The plane is put back at the end, but x and y are not: the caller must set them
  // again, as DeliverToPlane does.
  event->plane = mainPlane;
  event->x = absoluteX - mainPlane->GetX();
  event->y = absoluteY - mainPlane->GetY();
  bool found = false;
  for (int32_t i = 0; i < menuBar.Size(); i++) {
    if (static_cast<gexFeature*>(menuBar.At(i))->ContainsEvent(event)) {
      found = true;
      break;
    }
  }
  event->plane = aimed;
  return found;
}

void gexRoom::DeliverToPlane(gexEvent* event, gexPlane* target, int32_t absoluteX,
                             int32_t absoluteY) {
  // Working from the absolute position lets one event go to several planes in turn without adding
  // up offsets. An event at x 5 in a plane at 100 is absolute 105, and reaches a plane at 80 as
  // 25.
  event->x = absoluteX - target->GetX();
  event->y = absoluteY - target->GetY();
  event->plane = target;
  target->HandleEvent(event);
}

void gexRoom::HandleEvent(gexEvent* event) {
  VWindow* canvas = nullptr;
  int32_t absoluteX = event->x;
  int32_t absoluteY = event->y;
  if (event->plane) {
    canvas = event->plane->GetCanvas();
    absoluteX += event->plane->GetX();
    absoluteY += event->plane->GetY();
  }
  if (event->claimed || !event->plane || !GEXshell) return;

  // Nothing else gets input while a modal plane is up.
  if (gexPlane* modal = GEXshell->GetModalPlane()) {
    DeliverToPlane(event, modal, absoluteX, absoluteY);
    return;
  }
  // The capture plane is served first, wherever the pointer is. If it leaves the event unclaimed,
  // normal routing goes on from the absolute position.
  if (gexPlane* capture = GEXshell->GetCapturePlane()) {
    DeliverToPlane(event, capture, absoluteX, absoluteY);
    if (event->claimed) return;
  }
  event->x = absoluteX;
  event->y = absoluteY;
  event->plane = GEXshell->FindPlaneAt(absoluteX, absoluteY, canvas);
  if (!event->plane) return;

  if (event->type == GEX_EVENT_PRESS) {
    // The target is fixed before any menu closes, so a press that closes a menu still goes to the
    // plane that was found under the pointer.
    gexPlane* target = event->plane;
    if (!PressOnMenuBar(event, absoluteX, absoluteY) && !IsMenu(target)) CloseAllMenus();
    DeliverToPlane(event, target, absoluteX, absoluteY);
    return;
  }
  // Every shown plane of the canvas, top down; claiming does not stop the walk, the features
  // check it themselves, so moves reach every plane.
  for (int32_t i = GEXshell->planes.Size() - 1; i >= 0; i--) {
    // A handler may have deleted planes. If the walk stands at index 3 and three planes are left,
    // this step is skipped and the walk goes on at 2.
    if (i >= GEXshell->planes.Size()) continue;
    gexPlane* plane = ShellPlaneAt(i);
    if (plane->GetCanvas() != canvas || !plane->IsShown()) continue;
    DeliverToPlane(event, plane, absoluteX, absoluteY);
  }
}
