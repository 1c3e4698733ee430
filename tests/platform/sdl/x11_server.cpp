/*
 * Starts a throwaway Xvfb process and reads back what an X server itself holds for an SDL window.
 * The constructor spawns the server and waits on a pipe for its display number, and the destructor
 * ends it. The query functions take the X connection from SDL and look up Xlib functions at run
 * time, syncing before they ask. The title and icon queries share ReadProperty, which lends the
 * raw property bytes to a callback.
 */
#include "tests/platform/sdl/x11_server.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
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
  // A width of 800 and a height of 600 give "800x600x24", where 24 is the colour depth.
  std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  std::vector<std::string> words = {"Xvfb", "-displayfd", "3",         "-screen",
                                    "0",    screen,       "-nolisten", "tcp"};
  // These pointers lead into the strings of `words`, so that vector must stay alive and unchanged
  // until the spawn. The closing null ends the list.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  // A failed spawn leaves the pid unspecified, so it is set to -1, which both the read loop and
  // the destructor test.
  if (::posix_spawnp(&server_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) server_ = -1;
  ::posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  std::string number;
  pollfd wait{pipeEnds[0], POLLIN, 0};
  char c = 0;
  // The parent has closed its write end by now, so a server that exits early ends the loop with a
  // zero-byte read. The ten seconds apply to each byte, not to the whole number.
  while (server_ > 0 && ::poll(&wait, 1, 10000) == 1 && ::read(pipeEnds[0], &c, 1) == 1 &&
         c != '\n')
    number.push_back(c);
  ::close(pipeEnds[0]);
  // Only a number closed by its newline counts: "7\n" becomes ":7", while a timeout or early exit
  // leaves `display_` empty.
  if (c == '\n' && !number.empty()) display_ = ":" + number;
}

PrivateXServer::~PrivateXServer() {
  // Without a child there is nothing to stop, and kill with -1 would signal every process it may
  // reach. Waiting after the signal reaps the child, even one that never reported a display.
  if (server_ <= 0) return;
  ::kill(server_, SIGTERM);
  int status = 0;
  ::waitpid(server_, &status, 0);
}

bool ServerGeometry(SDL_Window* window, int* x, int* y, int* width, int* height) {
  SDL_SysWMinfo info{};
  // SDL reads this version to know the layout of the struct, so it must be set before the call.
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
    // Sends the queued requests and waits until the server has handled them, so a move or resize
    // just asked for is counted. False keeps waiting events in the queue for SDL.
    sync(info.info.x11.display, False);
    // Without a window manager the window is a child of the root: its place is the screen's.
    found = geometry(info.info.x11.display, info.info.x11.window, &root, &left, &top, &w, &h,
                     &border, &depth) != 0;
    *x = left, *y = top, *width = int(w), *height = int(h);
  }
  SDL_UnloadObject(xlib);
  return found;
}

namespace {

// Reads a property of the window on the server (of the given type, or any with null) and hands
// its format, item count and data to `use`; nothing when it is not there or off X11.
void ReadProperty(SDL_Window* window, const char* name, const char* type, long longs,
                  const std::function<void(int, unsigned long, const unsigned char*)>& use) {
  SDL_SysWMinfo info{};
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  void* xlib = SDL_LoadObject("libX11.so.6");
  if (!xlib) return;
  auto sync = reinterpret_cast<decltype(&XSync)>(SDL_LoadFunction(xlib, "XSync"));
  auto internAtom = reinterpret_cast<decltype(&XInternAtom)>(SDL_LoadFunction(xlib, "XInternAtom"));
  auto getProperty =
      reinterpret_cast<decltype(&XGetWindowProperty)>(SDL_LoadFunction(xlib, "XGetWindowProperty"));
  auto freeData = reinterpret_cast<decltype(&XFree)>(SDL_LoadFunction(xlib, "XFree"));
  if (sync && internAtom && getProperty && freeData) {
    Display* display = info.info.x11.display;
    sync(display, False);
    Atom found = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom wanted = type ? internAtom(display, type, False) : AnyPropertyType;
    // `longs` counts 32-bit units whatever the format. A property that does not exist also returns
    // Success, but with null data, hence the second test.
    if (getProperty(display, info.info.x11.window, internAtom(display, name, False), 0, longs,
                    False, wanted, &found, &format, &count, &after, &data) == Success &&
        data)
      use(format, count, data);
    // The data is freed as soon as `use` returns, so a callback must copy what it wants to keep.
    if (data) freeData(data);
  }
  SDL_UnloadObject(xlib);
}

}  // namespace

std::string ServerTitle(SDL_Window* window) {
  std::string title;
  // 1024 units of four bytes read at most 4096 bytes of title.
  ReadProperty(window, "_NET_WM_NAME", "UTF8_STRING", 1024,
               [&](int, unsigned long count, const unsigned char* data) {
                 title.assign(reinterpret_cast<const char*>(data), count);
               });
  return title;
}

void ServerIconSize(SDL_Window* window, int* width, int* height) {
  *width = *height = 0;
  // Format 32 comes as longs: the first picture's width and height, then its pixels.
  ReadProperty(window, "_NET_WM_ICON", nullptr, 2,
               [&](int format, unsigned long count, const unsigned char* data) {
                 if (format != 32 || count != 2) return;
                 // Xlib stores each 32-bit item in a C long, eight bytes wide on 64-bit Linux, so
                 // the values cannot be read as an int array.
                 const long* values = reinterpret_cast<const long*>(data);
                 *width = int(values[0]);
                 *height = int(values[1]);
               });
}

}  // namespace x11test
