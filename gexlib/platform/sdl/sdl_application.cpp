#include "gexlib/platform/sdl/sdl_application.h"

#include <SDL.h>

#include <clocale>
#include <csignal>
#include <string>

#include "gexlib/platform/IniFile.h"
#include "gexlib/platform/VSoundManager.h"
#include "gexlib/platform/cp1252.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/sdl/sdl_movie.h"
#include "gexlib/platform/sdl/sdl_window.h"
#include "gexlib/platform/startup.h"
#include "gexlib/platform/timer.h"

namespace {

volatile std::sig_atomic_t gTerminationSignal = 0;

void OnTerminationSignal(int) {
  gTerminationSignal = 1;
}

}  // namespace

void InstallTerminationSignals() {
  struct sigaction action = {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool TerminationRequested() {
  return gTerminationSignal != 0;
}

void ClearTerminationRequest() {
  gTerminationSignal = 0;
}

int ShowSdlMessageBox(const char* text, const char* caption, uint32_t style) {
  SDL_MessageBoxButtonData buttons[3];
  int count = 0;
  auto add = [&](int id, const char* label, uint32_t flags) {
    buttons[count++] = SDL_MessageBoxButtonData{flags, id, label};
  };
  switch (style & kMbButtonsMask) {
    case kMbOkCancel:
      add(kIdOk, "OK", SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT);
      add(kIdCancel, "Cancel", SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT);
      break;
    case kMbYesNoCancel:
      add(kIdYes, "Yes", SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT);
      add(kIdNo, "No", 0);
      add(kIdCancel, "Cancel", SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT);
      break;
    case kMbYesNo:
      add(kIdYes, "Yes", SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT);
      add(kIdNo, "No", SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT);
      break;
    default:
      add(kIdOk, "OK",
          SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT);
      break;
  }
  uint32_t icon = style & 0xF0;
  uint32_t flags = icon == kMbIconError     ? SDL_MESSAGEBOX_ERROR
                   : icon == kMbIconWarning ? SDL_MESSAGEBOX_WARNING
                                            : SDL_MESSAGEBOX_INFORMATION;
  // SDL and the desktop read UTF-8; the program's texts are Windows-1252.
  const std::string utf8Caption = Windows1252ToUtf8(caption ? caption : "");
  const std::string utf8Text = Windows1252ToUtf8(text ? text : "");
  SDL_MessageBoxData data{flags,   nullptr, utf8Caption.c_str(), utf8Text.c_str(), count,
                          buttons, nullptr};
  int answer = -1;
  if (SDL_ShowMessageBox(&data, &answer) != 0) {
    DebugPrint("SDL_ShowMessageBox failed: %s\n", SDL_GetError());
    return -1;
  }
  // Closing the box without a button counts as its escape button.
  return answer >= 0 ? answer : buttons[count - 1].buttonid;
}

Application::Application() {
  // Our own handlers end the run through the normal shut-down; SDL's would turn the signal into a
  // close request, which asks the quit question.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Xlib takes its text encoding from the character-type locale; in the C locale it cannot give
  // the window a title beyond ASCII, and window managers keep showing the first one.
  std::setlocale(LC_CTYPE, "C.UTF-8");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    DebugPrint("SDL_Init failed: %s\n", SDL_GetError());
  InstallTerminationSignals();
  SetSystemMessageBoxShower(ShowSdlMessageBox);
  SetMovieOutputFactory(CreateSdlMovieOutput);
}

Application::~Application() {
  SetMovieOutputFactory(nullptr);
  SetSystemMessageBoxShower(nullptr);
  SDL_Quit();
}

void Application::OpenSettings() {
  poIniFile = new IniFile(gIniFileName.c_str(), "Settings");
  VApplication::OpenSettings();
  poTimer = new Timer();
}

void Application::Shutdown() {
  delete poSoundManager;
  poSoundManager = nullptr;
  delete poTimer;
  poTimer = nullptr;
  delete poIniFile;
  poIniFile = nullptr;
  VApplication::Shutdown();
}

void Application::ProcessMessages() {
  VApplication::ProcessMessages();
  Window* window = Window::Main();
  // A signal that arrives before there is anyone to tell waits for the window.
  if (TerminationRequested() && window && window->GetEvents()) {
    ClearTerminationRequest();
    window->GetEvents()->QuitWithoutQuestion();
  }
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (window) window->HandleEvent(event);
  }
  if (!gAppActive) SDL_Delay(15);
}

VWindow* Application::CreateWindowObject() {
  return new Window();
}

VIniFile* Application::CreateIniFile(const char* path, const char* section) {
  return new IniFile(path, section);
}
