// A private X server without a window manager (Xvfb), for the window's tests.
#pragma once

#include <sys/types.h>

#include <string>

struct SDL_Window;

// A private X server without a window manager (Xvfb), to look at what the window does where no
// window manager answers it. Apart from the window's tests because Xlib's names clash with the
// engine's.
namespace x11test {

class PrivateXServer {
 public:
  PrivateXServer(int width, int height);
  ~PrivateXServer();
  // False when Xvfb is not installed or did not come up.
  bool Started() const { return !display_.empty(); }
  // The DISPLAY value of the server (":N").
  const std::string& Display() const { return display_; }

 private:
  pid_t server_ = -1;
  std::string display_;
};

// Where the X server has the window: its place in the root window and its size, not what SDL was
// asked for. False off X11.
bool ServerGeometry(SDL_Window* window, int* x, int* y, int* width, int* height);

// The title window managers show: the window's _NET_WM_NAME, UTF-8. Empty off X11.
std::string ServerTitle(SDL_Window* window);

// The size of the first picture of the window's _NET_WM_ICON, the icon desktops show; 0 x 0 when
// it has none or off X11.
void ServerIconSize(SDL_Window* window, int* width, int* height);

}  // namespace x11test
