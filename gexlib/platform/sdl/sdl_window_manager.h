// Whether the X display has a window manager, which full screen without one must stand in for.
#pragma once

struct SDL_Window;

// Full screen is a state the window manager gives a window; on an X server without one SDL's
// request goes unheard (the window keeps its place and size while SDL draws for the display's), so
// the window must cover the display itself. True wherever the question does not arise (other video
// drivers). Apart from the window's own file because Xlib's names clash with the engine's.
bool HasWindowManager(SDL_Window* window);
