#include "gexlib/platform/movie_library.h"

#include "gexlib/platform/movie.h"
#include "gexlib/platform/sharedlibrary.h"

namespace {

struct MovieLibraries {
  LibrarySet libraries;
  MovieFunctions functions;
  int holds = 0;
};

// Never destroyed: closing the libraries at exit would only run their clean-up after ours, and
// leave the leak checker blind to what they still hold.
MovieLibraries& Libraries() {
  static MovieLibraries* libraries = new MovieLibraries;
  return *libraries;
}

bool Load(MovieLibraries& loaded) {
  // Each after those it needs; the names carry the major versions the headers were made for.
  if (!loaded.libraries.Open({"libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR),
                              "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR),
                              "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
                              "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR),
                              "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR)}))
    return false;
  bool found = true;
#define VARARU_FIND_MOVIE_FUNCTION(name) \
  found = loaded.libraries.Find(#name, &loaded.functions.name) && found;
  VARARU_MOVIE_FUNCTIONS(VARARU_FIND_MOVIE_FUNCTION)
#undef VARARU_FIND_MOVIE_FUNCTION
  if (!found) {
    loaded.libraries.Close();
    return false;
  }
  // The library's own messages would only repeat what the decoder's debug lines say.
  loaded.functions.av_log_set_level(AV_LOG_QUIET);
  return true;
}

}  // namespace

const MovieFunctions* AcquireMovieFunctions() {
  MovieLibraries& loaded = Libraries();
  if (loaded.holds == 0 && !Load(loaded)) return nullptr;
  ++loaded.holds;
  return &loaded.functions;
}

void ReleaseMovieLibraries() {
  MovieLibraries& loaded = Libraries();
  if (loaded.holds == 0 || --loaded.holds > 0) return;
  loaded.libraries.Close();
  loaded.functions = MovieFunctions{};
}

bool HoldMovieLibraries() {
  const MovieFunctions* av = AcquireMovieFunctions();
  if (!av) return false;
  // Only AVI is a movie here: libraries without its reader cannot play one.
  if (av->av_find_input_format("avi")) return true;
  ReleaseMovieLibraries();
  return false;
}

bool AreMovieLibrariesLoaded() {
  return Libraries().holds > 0;
}
