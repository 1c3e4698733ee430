// The SDL layer's movie output, through which the intro movies reach the window and the speakers.
#pragma once

#include <memory>

#include "gexlib/platform/movie_player.h"

// The movie output over SDL: pictures drawn straight onto the program window's surface, centred,
// and the soundtrack queued on an SDL audio device of its own, opened for the movie and closed
// with it. The application installs it as the movie output factory.
std::unique_ptr<VMovieOutput> CreateSdlMovieOutput(VWindow* window);
