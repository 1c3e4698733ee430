// The movie decoder's functions (FFmpeg), found in its libraries when the first movie needs them.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

// The FFmpeg functions the movie decoder calls, found in the libraries when the first movie is
// opened: linking them would load every codec Debian builds, and their dependencies, before the
// program's window could appear, in runs that play no movie too. The headers' own declarations
// give the types, so a call through the table is checked as a direct call would be.
#define VARARU_MOVIE_FUNCTIONS(X)  \
  X(av_log_set_level)              \
  X(av_malloc)                     \
  X(av_free)                       \
  X(av_freep)                      \
  X(av_frame_alloc)                \
  X(av_frame_free)                 \
  X(av_frame_unref)                \
  X(av_rescale_q)                  \
  X(swr_alloc_set_opts2)           \
  X(swr_init)                      \
  X(swr_free)                      \
  X(swr_get_out_samples)           \
  X(swr_convert)                   \
  X(sws_getCachedContext)          \
  X(sws_scale)                     \
  X(sws_freeContext)               \
  X(avcodec_alloc_context3)        \
  X(avcodec_parameters_to_context) \
  X(avcodec_open2)                 \
  X(avcodec_free_context)          \
  X(avcodec_send_packet)           \
  X(avcodec_receive_frame)         \
  X(av_packet_alloc)               \
  X(av_packet_free)                \
  X(av_packet_unref)               \
  X(avio_alloc_context)            \
  X(avio_context_free)             \
  X(avformat_alloc_context)        \
  X(avformat_open_input)           \
  X(avformat_find_stream_info)     \
  X(avformat_close_input)          \
  X(av_find_best_stream)           \
  X(av_find_input_format)          \
  X(av_read_frame)

struct MovieFunctions {
#define VARARU_MOVIE_FUNCTION_POINTER(name) decltype(&::name) name = nullptr;
  VARARU_MOVIE_FUNCTIONS(VARARU_MOVIE_FUNCTION_POINTER)
#undef VARARU_MOVIE_FUNCTION_POINTER
};

// Takes a hold on the libraries, opening them on the first; null (and no hold) when they or one
// of the functions cannot be found. Each hold is given back with ReleaseMovieLibraries (movie.h);
// the last one back closes the libraries.
const MovieFunctions* AcquireMovieFunctions();
