#include "gexlib/platform/sdl/sdl_window_manager.h"

#include <SDL.h>
#include <SDL_syswm.h>

bool HasWindowManager(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info{};
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  // SDL itself loads Xlib at run time; this only takes another reference to it.
  void* xlib = SDL_LoadObject("libX11.so.6");
  if (!xlib) return true;
  auto internAtom = reinterpret_cast<decltype(&XInternAtom)>(SDL_LoadFunction(xlib, "XInternAtom"));
  auto getProperty =
      reinterpret_cast<decltype(&XGetWindowProperty)>(SDL_LoadFunction(xlib, "XGetWindowProperty"));
  auto freeData = reinterpret_cast<decltype(&XFree)>(SDL_LoadFunction(xlib, "XFree"));
  bool found = true;
  if (internAtom && getProperty && freeData) {
    // A window manager that follows the desktop standards names its check window on the root.
    Display* display = info.info.x11.display;
    Atom check = internAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    found = check != None &&
            getProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                        &format, &count, &after, &data) == Success &&
            count == 1;
    if (data) freeData(data);
  }
  SDL_UnloadObject(xlib);
  return found;
#else
  static_cast<void>(window);
  return true;
#endif
}
