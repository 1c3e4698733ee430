#include "shell/engineshell_standin.h"

#include <cstdio>
#include <cstring>

#include "gexlib/gexplane.h"
#include "gexlib/gexroom.h"
#include "gexlib/platform/VSoundManager.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/startup.h"
#include "gexlib/platform/timer.h"
#include "gexlib/platform/util.h"
#include "gexlib/platform/window.h"
#include "shell/util.h"

EngineShellStandIn::EngineShellStandIn(int32_t mainWidth, int32_t mainHeight)
    : gexShell(mainWidth, mainHeight) {}

EngineShellStandIn::~EngineShellStandIn() {
  if (pApp && pApp->poWindow && pMainPlane && pApp->poWindow == pMainPlane->GetCanvas()) {
    pApp->poWindow->SetEvents(nullptr);
    pApp->poWindow = nullptr;
  }
}

bool EngineShellStandIn::Init() {
  if (pApp && pApp->poTimer) gameTick = int32_t(pApp->poTimer->GetTicks());
  if (!pMainPlane) pMainPlane = new gexPlane(false, nullptr, mainWidth, mainHeight);
  VWindow* canvas = pMainPlane->GetCanvas();
  if (!canvas) return false;
  canvas->SetEvents(this);
  canvas->Show();
  return true;
}

void EngineShellStandIn::Run() {
  while (!quit) DoFrame();
}

void EngineShellStandIn::DoFrame() {
  lastTicks = ticks;
  ticks = pApp && pApp->poTimer ? pApp->poTimer->GetTicks() : ticks + 1;
  if (ticks < lastTicks) lastTicks = ticks > 0 ? ticks - 1 : 0;
  if (ticks == lastTicks || !gAppActive) {
    if (pApp) pApp->ProcessMessages();
    // Without a new tick the pump returns at once; give the processor back.
    SleepMs(1);
    return;
  }
  int32_t cycles = int32_t(ticks - lastTicks);
  if (cycles <= 0 || cycles > 60) cycles = 1;
  if (cycles > 2) cycles = 2;
  gameTick = int32_t(ticks) - cycles;
  for (int32_t i = 0; i < cycles && !quit; ++i) RunGameCycle();
  if (pApp) pApp->ProcessMessages();
}

void EngineShellStandIn::RunGameCycle() {
  ++gameTick;
  if (nextRoom != -1) ChangeRoom(nextRoom);
  if (pApp && pApp->poSoundManager) pApp->poSoundManager->Update();
  for (int32_t i = 0; i < planes.Size(); ++i) {
    gexPlane* plane = static_cast<gexPlane*>(planes.At(i));
    if (!plane->GetParent() && plane->GetCanvas()) plane->GetCanvas()->FlushDirtyRects();
  }
  for (int32_t i = 0; i < planes.Size();) {
    gexPlane* plane = static_cast<gexPlane*>(planes.At(i));
    if (plane->IsDisposed()) {
      delete plane;
      i = 0;
    } else {
      ++i;
    }
  }
}

void EngineShellStandIn::HandleEvent(gexEvent* /*event*/) {}

char* EngineShellStandIn::CopyString(const char* key, char* buffer, int32_t maxChars) {
  if (!buffer || maxChars <= 0) return buffer;
  std::string text = GetString(key);
  VASSERT(text.size() <= size_t(maxChars));
  size_t length = text.size() < size_t(maxChars - 1) ? text.size() : size_t(maxChars - 1);
  std::memcpy(buffer, text.data(), length);
  buffer[length] = 0;
  return buffer;
}

bool EngineShellStandIn::ConfirmQuit(bool force) {
  if (quit || force) {
    quit = 1;
  } else {
    SetPausedForPrompt(true);
    std::string question = FormatWithText(GetConfirmQuitFormat(), GetQuitProductName());
    if (question.size() > 127) question.resize(127);
    std::string caption = GetQuitCaption();
    if (ShellMessageBox(question.c_str(), caption.c_str(), kMbYesNo) == kIdYes) {
      // The exit screen ends the program once it has shown.
      if (curRoom == 1100) {
        quit = 1;
      } else {
        NewRoom(1100);
      }
    }
  }
  SetPausedForPrompt(false);
  return quit != 0 || nextRoom == 1100;
}

void EngineShellStandIn::NewRoom(int32_t roomNumber) {
  nextRoom = roomNumber;
}

void EngineShellStandIn::ChangeRoom(int32_t roomNumber) {
  prevRoom = curRoom;
  curRoom = roomNumber;
  nextRoom = -1;
  SwitchRoom(roomNumber);
}

void EngineShellStandIn::SwitchRoom(int32_t roomNumber) {
  if (GEXroom) {
    if (pApp && pApp->poSoundManager) {
      pApp->poSoundManager->StopAllChannels();
      if (StopsSongsOnRoomChange()) pApp->poSoundManager->StopAllSongs();
    }
    delete GEXroom;
    if (roomNumber != -1 && pMainPlane) pMainPlane->Clear();
  }
  if (pApp) pApp->PurgeResources(0);
  for (int32_t i = 0; i < planes.Size(); ++i) {
    gexPlane* plane = static_cast<gexPlane*>(planes.At(i));
    if (!plane->GetParent() && plane->GetCanvas()) plane->GetCanvas()->ClearDirtyRects();
  }
}

void EngineShellStandIn::SetWindowTitle(const char* text) {
  if (!pApp || !pApp->poWindow) return;
  std::string title = gTitleBarText;
  if (text) {
    std::string format = GetTitleFormat();
    title.clear();
    // Two "%s": the product title, then the text.
    size_t first = format.find("%s");
    size_t second = first == std::string::npos ? first : format.find("%s", first + 2);
    if (second == std::string::npos) {
      title = gTitleBarText;
    } else {
      title = format.substr(0, first) + gTitleBarText +
              format.substr(first + 2, second - first - 2) + text + format.substr(second + 2);
    }
  }
  if (title.size() > 255) title.resize(255);
  pApp->poWindow->SetTitle(title.c_str());
}

void EngineShellStandIn::PostMenuCommand(int32_t command) {
  // The window's Alt+Enter.
  if (command == -100 && ::CanToggleFullScreen() && pApp && pApp->poWindow)
    pApp->poWindow->ToggleFullScreen();
}

void EngineShellStandIn::RequestQuit() {
  ::RequestQuit();
}

bool EngineShellStandIn::CanToggleFullScreen() {
  return ::CanToggleFullScreen();
}
