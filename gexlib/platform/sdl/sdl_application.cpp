#include "gexlib/platform/sdl/sdl_application.h"

#include <SDL.h>

#include <clocale>
#include <csignal>
#include <cstdlib>
#include <string>

#include "gexlib/platform/IniFile.h"
#include "gexlib/platform/VSoundManager.h"
#include "gexlib/platform/cp1252.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/sdl/sdl_message_box.h"
#include "gexlib/platform/sdl/sdl_movie.h"
#include "gexlib/platform/sdl/sdl_window.h"
#include "gexlib/platform/startup.h"
#include "gexlib/platform/timer.h"

namespace {

volatile std::sig_atomic_t gTerminationSignal = 0;

void OnTerminationSignal(int) {
  gTerminationSignal = 1;
}

// Without a session bus at its usual place, libdbus would try to start one for SDL's optional
// D-Bus features (screen saver, input methods) through dbus-launch: a process started before the
// window, and a bus daemon left running after the game where that program is installed. Naming
// the usual place as the bus address keeps a bus that is there and starts none that is not.
void PreferTheSessionBusThatRuns() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS") || !runtime || !*runtime) return;
  std::string address = std::string("unix:path=") + runtime + "/bus";
  setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 0);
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

Application::Application() {
  // Our own handlers end the run through the normal shut-down; SDL's would turn the signal into a
  // close request, which asks the quit question.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  PreferTheSessionBusThatRuns();
  // Xlib takes its text encoding from the character-type locale; in the C locale it cannot give
  // the window a title beyond ASCII, and window managers keep showing the first one.
  std::setlocale(LC_CTYPE, "C.UTF-8");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    DebugPrint("SDL_Init failed: %s\n", SDL_GetError());
  InstallTerminationSignals();
  // SDL's own box runs in a forked child on X11, which outlives a killed program and takes no
  // signal: the program draws its own.
  SetSystemMessageBoxShower(ShowPlainMessageBox);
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

bool Application::IsKeyDown(int32_t virtualKey) const {
  return ::IsKeyDown(virtualKey);
}
