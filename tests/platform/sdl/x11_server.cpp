#include "tests/platform/sdl/x11_server.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <vector>

extern char** environ;

namespace x11test {

PrivateXServer::PrivateXServer(int width, int height) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return;
  // Xvfb writes the display number it chose to descriptor 3 once it accepts clients.
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 3);
  ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  std::vector<std::string> words = {"Xvfb", "-displayfd", "3",         "-screen",
                                    "0",    screen,       "-nolisten", "tcp"};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  if (::posix_spawnp(&server_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) server_ = -1;
  ::posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  std::string number;
  pollfd wait{pipeEnds[0], POLLIN, 0};
  char c = 0;
  while (server_ > 0 && ::poll(&wait, 1, 10000) == 1 && ::read(pipeEnds[0], &c, 1) == 1 &&
         c != '\n')
    number.push_back(c);
  ::close(pipeEnds[0]);
  if (c == '\n' && !number.empty()) display_ = ":" + number;
}

PrivateXServer::~PrivateXServer() {
  if (server_ <= 0) return;
  ::kill(server_, SIGTERM);
  int status = 0;
  ::waitpid(server_, &status, 0);
}

bool ServerGeometry(SDL_Window* window, int* x, int* y, int* width, int* height) {
  SDL_SysWMinfo info{};
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  void* xlib = SDL_LoadObject("libX11.so.6");
  if (!xlib) return false;
  auto sync = reinterpret_cast<decltype(&XSync)>(SDL_LoadFunction(xlib, "XSync"));
  auto geometry = reinterpret_cast<decltype(&XGetGeometry)>(SDL_LoadFunction(xlib, "XGetGeometry"));
  bool found = false;
  if (sync && geometry) {
    ::Window root = 0;
    int left = 0, top = 0;
    unsigned int w = 0, h = 0, border = 0, depth = 0;
    sync(info.info.x11.display, False);
    // Without a window manager the window is a child of the root: its place is the screen's.
    found = geometry(info.info.x11.display, info.info.x11.window, &root, &left, &top, &w, &h,
                     &border, &depth) != 0;
    *x = left, *y = top, *width = int(w), *height = int(h);
  }
  SDL_UnloadObject(xlib);
  return found;
}

std::string ServerTitle(SDL_Window* window) {
  SDL_SysWMinfo info{};
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return "";
  void* xlib = SDL_LoadObject("libX11.so.6");
  if (!xlib) return "";
  auto sync = reinterpret_cast<decltype(&XSync)>(SDL_LoadFunction(xlib, "XSync"));
  auto internAtom = reinterpret_cast<decltype(&XInternAtom)>(SDL_LoadFunction(xlib, "XInternAtom"));
  auto getProperty =
      reinterpret_cast<decltype(&XGetWindowProperty)>(SDL_LoadFunction(xlib, "XGetWindowProperty"));
  auto freeData = reinterpret_cast<decltype(&XFree)>(SDL_LoadFunction(xlib, "XFree"));
  std::string title;
  if (sync && internAtom && getProperty && freeData) {
    Display* display = info.info.x11.display;
    sync(display, False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (getProperty(display, info.info.x11.window, internAtom(display, "_NET_WM_NAME", False), 0,
                    1024, False, internAtom(display, "UTF8_STRING", False), &type, &format, &count,
                    &after, &data) == Success &&
        data)
      title.assign(reinterpret_cast<char*>(data), count);
    if (data) freeData(data);
  }
  SDL_UnloadObject(xlib);
  return title;
}

}  // namespace x11test
