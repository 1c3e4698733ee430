// The print stack's functions (cairo and CUPS), found in their libraries when a job needs them.
#pragma once

#include <cairo-pdf.h>
#include <cairo.h>
#include <cups/cups.h>

// The cairo and CUPS functions a print job calls, found in their libraries when the first job (or
// the first look at the printers) needs them: linked, the print stack's libraries would load
// before the program's window in every run, though few runs print. The headers' declarations give
// the types, so a call through the table is checked as a direct call would be.
#define VARARU_PRINT_FUNCTIONS(X)   \
  X(cairo_pdf_surface_create)       \
  X(cairo_pdf_surface_set_metadata) \
  X(cairo_surface_status)           \
  X(cairo_surface_finish)           \
  X(cairo_surface_destroy)          \
  X(cairo_surface_flush)            \
  X(cairo_surface_mark_dirty)       \
  X(cairo_image_surface_create)     \
  X(cairo_image_surface_get_data)   \
  X(cairo_image_surface_get_stride) \
  X(cairo_create)                   \
  X(cairo_destroy)                  \
  X(cairo_status)                   \
  X(cairo_identity_matrix)          \
  X(cairo_scale)                    \
  X(cairo_translate)                \
  X(cairo_show_page)                \
  X(cairo_save)                     \
  X(cairo_restore)                  \
  X(cairo_rectangle)                \
  X(cairo_clip)                     \
  X(cairo_set_source_surface)       \
  X(cairo_get_source)               \
  X(cairo_pattern_set_filter)       \
  X(cairo_paint)                    \
  X(cairo_set_source_rgb)           \
  X(cairo_set_line_width)           \
  X(cairo_move_to)                  \
  X(cairo_line_to)                  \
  X(cairo_stroke)                   \
  X(cairo_fill)                     \
  X(cairo_select_font_face)         \
  X(cairo_set_font_size)            \
  X(cairo_show_text)                \
  X(cairo_text_extents)             \
  X(cupsGetDests2)                  \
  X(cupsGetDest)                    \
  X(cupsFreeDests)                  \
  X(cupsCopyDestInfo)               \
  X(cupsFreeDestInfo)               \
  X(cupsGetDestMediaDefault)        \
  X(cupsPrintFile)

struct PrintFunctions {
#define VARARU_PRINT_FUNCTION_POINTER(name) decltype(&::name) name = nullptr;
  VARARU_PRINT_FUNCTIONS(VARARU_PRINT_FUNCTION_POINTER)
#undef VARARU_PRINT_FUNCTION_POINTER
};

// The functions, the libraries opened on the first call and kept for the rest of the run (a
// player who printed once may print again); null with a debug line when they are not installed.
const PrintFunctions* GetPrintFunctions();
