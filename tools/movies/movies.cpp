// The intro movies of the data build, drawn frame by frame with cairo in the product's style and
// encoded by ffmpeg into AVI (MPEG-4 pictures, PCM sound) with the movie's jingle.
//
//   vararu_movies <kaw|valdane|vararu> <jingle.wav> <out.avi>

#include <cairo.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "tools/pictures/canvas.h"

namespace {

// The raw picture stream carries no header, so ffmpeg learns the frame size and rate only from the
// command that Encode builds out of these constants.
constexpr int kWidth = 640, kHeight = 480, kFps = 25;

double Clamp01(double v) {
  return std::clamp(v, 0.0, 1.0);
}
// 0 before `from`, 1 after `to`, eased in between.
double Ease(double t, double from, double to) {
  // Needs from < to, since equal ends would divide by zero. A quarter of the way in, x = 0.25
  // gives 0.0625 * 2.5, about 0.16; halfway gives exactly 0.5.
  double x = Clamp01((t - from) / (to - from));
  return x * x * (3 - 2 * x);
}
// Rises from 0 to 1 but overshoots before it settles: the peak is about 1.1, near 58% of the way.
// Sizes and positions scaled by it must allow for a value above 1.
double EaseOutBack(double t, double from, double to) {
  double x = Clamp01((t - from) / (to - from));
  const double c = 1.70158;
  return 1 + (c + 1) * std::pow(x - 1, 3) + c * std::pow(x - 1, 2);
}

// Fades the whole frame from and to black at the movie's ends.
void FadeEnds(cairo_t* cr, double t, double length) {
  // The opacity of a black cover, taken from whichever end is darker; at t = 0.25 it is 0.5. The
  // fade out is complete 0.05 s early so that the last frame, one 25th of a second before the end,
  // is fully black. Draw functions call this last, or later shapes would show through.
  double black = 1 - std::min(Ease(t, 0, 0.5), 1 - Ease(t, length - 0.7, length - 0.05));
  if (black <= 0) return;
  canvas::SetColor(cr, style::kBlack, black);
  cairo_paint(cr);
}

// Only leaves the outline in the path; the caller sets the colour and fills. The font must be
// selected before measuring, because the width depends on it.
void CentredText(cairo_t* cr, const char* font, double size, const char* text, double spacing,
                 double centreX, double baseline) {
  canvas::SelectFont(cr, font, size);
  double width = canvas::SpacedTextWidth(cr, text, spacing);
  canvas::SpacedTextPath(cr, text, spacing, centreX - width / 2, baseline);
}

void NightField(cairo_t* cr) {
  // The corners lie 400 pixels from the centre, so a radius of 420 spreads the gradient over the
  // whole frame.
  cairo_pattern_t* field = cairo_pattern_create_radial(kWidth / 2.0, kHeight / 2.0, 40,
                                                       kWidth / 2.0, kHeight / 2.0, 420);
  canvas::AddStop(field, 0, style::kNightTop);
  canvas::AddStop(field, 1, style::kNightBottom);
  cairo_set_source(cr, field);
  cairo_paint(cr);
  cairo_pattern_destroy(field);
}

// The parent company's mark: a crow glides across a rising saffron sun, then its name.
constexpr double kKawLength = 5.0;
// Every position and opacity follows from t alone, so a frame needs nothing from the one before.
// Drawing order is depth: field, glow, disc, crow, names, fade.
void DrawKaw(cairo_t* cr, double t) {
  NightField(cr);
  double cx = kWidth / 2.0, cy = 200;
  double sun = EaseOutBack(t, 0.3, 1.5);
  cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 10, cx, cy, 190 * sun + 1);
  canvas::AddStop(glow, 0, style::kSaffron, 0.5);
  canvas::AddStop(glow, 1, style::kSaffron, 0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  cairo_arc(cr, cx, cy, 92 * sun, 0, 2 * M_PI);
  // Spans the full radius of 92 and not the animated one, so the colours stay in place while the
  // disc grows.
  cairo_pattern_t* disc = cairo_pattern_create_linear(0, cy - 92, 0, cy + 92);
  canvas::AddStop(disc, 0, style::kSaffron);
  canvas::AddStop(disc, 1, style::kCoral);
  cairo_set_source(cr, disc);
  cairo_fill(cr);
  cairo_pattern_destroy(disc);

  // The crow: two wings beating over a small body, gliding from the left to the sun's centre.
  double glide = Ease(t, 0.6, 2.4);
  // Halfway through the glide the body is at (120, 220). It starts 80 pixels left of the frame,
  // and as a wing reaches 70 pixels the crow is hidden until it moves.
  double bx = -80 + (cx + 80) * glide, by = cy + 40 - 40 * glide;
  // The beat shrinks to 30% of its swing as the glide ends, so the crow seems to hover over the
  // sun.
  double beat = std::sin(t * 9.0) * (1 - 0.7 * glide);
  cairo_save(cr);
  cairo_translate(cr, bx, by);
  canvas::SetColor(cr, style::kInk);
  // The sign mirrors the x coordinates only, so both wings rise and fall together.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, side * 24, -28 * beat - 10, side * 48, -30 * beat - 6, side * 70,
                   -18 * beat + 6);
    cairo_curve_to(cr, side * 46, -8 * beat + 4, side * 22, 4, 0, 8);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  cairo_arc(cr, 0, 2, 9, 0, 2 * M_PI);
  cairo_fill(cr);
  // The beak points right, the way the crow glides.
  cairo_move_to(cr, 7, -2);
  cairo_line_to(cr, 19, 1);
  cairo_line_to(cr, 7, 5);
  cairo_fill(cr);
  cairo_restore(cr);

  double name = Ease(t, 2.2, 3.1);
  // The baseline rises from 404 to 390 while the name fades in.
  CentredText(cr, style::kTitleFont, 76, "KAW", 22, cx, 390 + 14 * (1 - name));
  canvas::SetColor(cr, style::kPaper, name);
  cairo_fill(cr);
  CentredText(cr, style::kTextFont, 16, "GAMES FOR EVERY TABLE", 6, cx, 428);
  canvas::SetColor(cr, style::kSaffron, 0.9 * Ease(t, 2.8, 3.5));
  cairo_fill(cr);
  FadeEnds(cr, t, kKawLength);
}

// The company's mark: a teal tile draws its chevron, the name rises beside a saffron rule.
constexpr double kValdaneLength = 5.0;
void DrawValdane(cairo_t* cr, double t) {
  cairo_pattern_t* paper = cairo_pattern_create_linear(0, 0, 0, kHeight);
  canvas::AddStop(paper, 0, style::kPaper);
  canvas::AddStop(paper, 1, style::kPaperShade);
  cairo_set_source(cr, paper);
  cairo_paint(cr);
  cairo_pattern_destroy(paper);

  double cx = kWidth / 2.0;
  double tile = EaseOutBack(t, 0.3, 1.1);
  double side = 128 * tile;
  // The shadow is drawn on a layer of its own, so the shape has to be given again there; keep it
  // equal to the tile's rectangle below.
  canvas::SoftShadow(cr, kWidth, kHeight, style::kButtonShadow, [&](cairo_t* layer) {
    canvas::RoundedRect(layer, cx - side / 2, 170 - side / 2, side, side, 22 * tile);
  });
  canvas::RoundedRect(cr, cx - side / 2, 170 - side / 2, side, side, 22 * tile);
  cairo_pattern_t* teal = cairo_pattern_create_linear(0, 170 - side / 2, 0, 170 + side / 2);
  canvas::AddStop(teal, 0, style::kTealLight);
  canvas::AddStop(teal, 1, style::kTeal);
  cairo_set_source(cr, teal);
  cairo_fill(cr);
  cairo_pattern_destroy(teal);

  // The chevron is drawn as a pen stroke that grows along its path.
  double draw = Ease(t, 1.0, 2.0);
  // Without this test the round line cap would leave a dot at the chevron's start before the
  // stroke begins.
  if (draw > 0) {
    double points[3][2] = {{cx - 34, 138}, {cx, 204}, {cx + 34, 138}};
    // Both arms are equally long, about 74 pixels. At draw = 0.75 the reach is 1.5 arms: the first
    // is complete and g puts the second at half.
    double first = std::hypot(34, 66), whole = 2 * first, reach = whole * draw;
    cairo_set_line_width(cr, 14);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    canvas::SetColor(cr, style::kPaper);
    cairo_move_to(cr, points[0][0], points[0][1]);
    double f = std::min(reach / first, 1.0);
    cairo_line_to(cr, points[0][0] + (points[1][0] - points[0][0]) * f,
                  points[0][1] + (points[1][1] - points[0][1]) * f);
    if (reach > first) {
      double g = (reach - first) / first;
      cairo_line_to(cr, points[1][0] + (points[2][0] - points[1][0]) * g,
                    points[1][1] + (points[2][1] - points[1][1]) * g);
    }
    cairo_stroke(cr);
    canvas::SetColor(cr, style::kSaffron);
    cairo_arc(cr, cx, 116, 7 * Ease(t, 1.9, 2.3), 0, 2 * M_PI);
    cairo_fill(cr);
  }

  double name = Ease(t, 1.8, 2.7);
  CentredText(cr, style::kTitleFont, 64, "Valdane", 8, cx, 330 + 20 * (1 - name));
  canvas::SetColor(cr, style::kTeal, name);
  cairo_fill(cr);
  double rule = Ease(t, 2.4, 3.2);
  canvas::SetColor(cr, style::kSaffron);
  // Start and width scale together, so the rule grows outwards from the centre to 180 pixels.
  canvas::RoundedRect(cr, cx - 90 * rule, 352, 180 * rule, 4, 2);
  cairo_fill(cr);
  CentredText(cr, style::kTextFont, 15, "E N T E R T A I N M E N T", 2, cx, 384);
  canvas::SetColor(cr, style::kInk, 0.8 * Ease(t, 2.9, 3.5));
  cairo_fill(cr);
  FadeEnds(cr, t, kValdaneLength);
}

// The product: paper letter tiles drop one by one onto a deep-teal table and spell its name; the
// card suits follow and the line of the collection comes up beneath.
constexpr double kVararuLength = 7.0;
constexpr const char* kLetters[] = {"V", "A", "R", "A", "R", "U"};
// A tile starts before the previous one has landed, as the step is shorter than the fall. The last
// starts at 0.5 + 5 * 0.32 = 2.1 s and lands at 2.6 s, ahead of the suits at 2.9 s.
constexpr double kTileStart = 0.5, kTileStep = 0.32, kTileFall = 0.5;

void DrawVararu(cairo_t* cr, double t) {
  cairo_pattern_t* field =
      cairo_pattern_create_radial(kWidth / 2.0, 190, 30, kWidth / 2.0, 240, 440);
  canvas::AddStop(field, 0, style::kTeal);
  canvas::AddStop(field, 1, style::Rgb{0x06, 0x1C, 0x22});
  cairo_set_source(cr, field);
  cairo_paint(cr);
  cairo_pattern_destroy(field);

  constexpr double kTile = 78, kGap = 12;
  // Six tiles and five gaps make 528 pixels, which puts the left edge at 56. The 6 here and in the
  // loop must match the number of letters.
  double rowWidth = 6 * kTile + 5 * kGap;
  double left = (kWidth - rowWidth) / 2, top = 150;
  for (int i = 0; i < 6; ++i) {
    double start = kTileStart + kTileStep * i;
    if (t < start) continue;
    double fall = EaseOutBack(t, start, start + kTileFall);
    // The overshoot carries a tile up to 26 pixels below its place before it settles at top. The
    // tilt shrinks with the same value, so a landed tile is level.
    double x = left + i * (kTile + kGap), y = top - 260 * (1 - fall);
    double tilt = (1 - fall) * (i % 2 ? 0.25 : -0.25);
    cairo_save(cr);
    // Turns the tile about its own centre; afterwards (0, 0) is its top-left corner for everything
    // up to the restore.
    cairo_translate(cr, x + kTile / 2, y + kTile / 2);
    cairo_rotate(cr, tilt);
    cairo_translate(cr, -kTile / 2, -kTile / 2);
    // The layer is painted through the tile's transformation, so the shape is given in tile
    // coordinates and the shadow moves and tilts with it.
    canvas::SoftShadow(cr, kWidth, kHeight, style::Shadow{0, 5, 6, 0.45},
                       [&](cairo_t* layer) { canvas::RoundedRect(layer, 0, 0, kTile, kTile, 10); });
    // The tile's side, then its face.
    canvas::RoundedRect(cr, 0, 4, kTile, kTile, 10);
    canvas::SetColor(cr, style::kFrame);
    cairo_fill(cr);
    // The face ends at 74 and the side behind it at 82, which leaves 8 pixels of the side visible
    // as thickness.
    canvas::RoundedRect(cr, 0, 0, kTile, kTile - 4, 10);
    cairo_pattern_t* face = cairo_pattern_create_linear(0, 0, 0, kTile);
    canvas::AddStop(face, 0, style::kPaper);
    canvas::AddStop(face, 1, style::kPaperShade);
    cairo_set_source(cr, face);
    cairo_fill(cr);
    cairo_pattern_destroy(face);
    CentredText(cr, style::kTitleFont, 52, kLetters[i], 0, kTile / 2, 57);
    canvas::SetColor(cr, i % 2 ? style::kCoral : style::kTeal);
    cairo_fill(cr);
    cairo_restore(cr);
  }

  double suits = Ease(t, 2.9, 3.6);
  const char* marks[] = {"\u2660", "\u2665", "\u2663", "\u2666"};
  canvas::SelectFont(cr, style::kTextFont, 30);
  for (int i = 0; i < 4; ++i) {
    // Centres the four marks on the frame, at -69, -23, 23 and 69 pixels from its middle.
    double x = kWidth / 2.0 + (i - 1.5) * 46;
    cairo_text_extents_t extents;
    cairo_text_extents(cr, marks[i], &extents);
    cairo_move_to(cr, x - extents.x_advance / 2, 310 + 10 * (1 - suits));
    canvas::SetColor(cr, i % 2 ? style::kCoral : style::kPaper, suits);
    cairo_show_text(cr, marks[i]);
  }
  CentredText(cr, style::kTitleFont, 24, "Sixteen games, one table", 3, kWidth / 2.0, 372);
  canvas::SetColor(cr, style::kPaper, Ease(t, 3.5, 4.3));
  cairo_fill(cr);

  // A glint runs over the row once it is complete.
  double glint = (t - 4.4) / 0.9;
  if (glint > 0 && glint < 1) {
    // The band is 40 pixels wide to each side and travels from 60 before the row to 60 past it, so
    // it enters and leaves unseen. The rectangle below limits it to the row.
    double gx = left - 60 + (rowWidth + 120) * glint;
    cairo_pattern_t* shine = cairo_pattern_create_linear(gx - 40, 0, gx + 40, 0);
    canvas::AddStop(shine, 0, style::kWhite, 0);
    canvas::AddStop(shine, 0.5, style::kWhite, 0.45);
    canvas::AddStop(shine, 1, style::kWhite, 0);
    cairo_rectangle(cr, left, top - 4, rowWidth, kTile + 8);
    cairo_set_source(cr, shine);
    cairo_fill(cr);
    cairo_pattern_destroy(shine);
  }
  FadeEnds(cr, t, kVararuLength);
}

// One entry per movie: the name matched on the command line, the length, and the function that
// draws the moment t, in seconds from the start.
struct Movie {
  const char* name;
  double seconds;
  void (*draw)(cairo_t*, double);
};
constexpr Movie kMovies[] = {
    {"kaw", kKawLength, DrawKaw},
    {"valdane", kValdaneLength, DrawValdane},
    {"vararu", kVararuLength, DrawVararu},
};

// Makes a text one literal word for the shell that popen runs. Within single quotes only the quote
// itself is special, so it is closed, escaped and reopened: it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Returns the program's exit status, 0 or 1. ffmpeg writes beside the output under a temporary
// name that is renamed only after success, so a failed run does not replace an earlier movie. The
// name keeps the .avi ending because ffmpeg chooses the container by it.
int Encode(const Movie& movie, const std::string& jingle, const std::string& output) {
  std::string temporary = output + ".part.avi";
  // Pictures come from standard input and sound from the jingle. apad continues the sound with
  // silence and -shortest stops at the end of the pictures, so the pictures set the length whether
  // the jingle is shorter or longer.
  std::string command = "ffmpeg -loglevel error -y -f rawvideo -pix_fmt bgra -s " +
                        std::to_string(kWidth) + "x" + std::to_string(kHeight) + " -r " +
                        std::to_string(kFps) + " -i - -i " + Quoted(jingle) +
                        " -map 0:v -map 1:a -af apad -shortest -c:v mpeg4 -q:v 3 -pix_fmt yuv420p"
                        " -c:a pcm_s16le -ar 44100 -ac 2 " +
                        Quoted(temporary);
  FILE* pipe = popen(command.c_str(), "w");
  if (!pipe) {
    std::fprintf(stderr, "vararu_movies: cannot start ffmpeg\n");
    return 1;
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
  int frames = int(std::lround(movie.seconds * kFps));
  bool written = true;
  for (int i = 0; i < frames && written; ++i) {
    // A new context for each frame keeps path, font and transformation from leaking into the next.
    // The surface is reused, hence the black paint first.
    cairo_t* cr = cairo_create(surface);
    canvas::SetColor(cr, style::kBlack);
    cairo_paint(cr);
    movie.draw(cr, double(i) / kFps);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    // Every pixel is opaque, so cairo's premultiplied ARGB is plain blue, green, red, alpha.
    const uint8_t* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    // Rows are written one at a time because the stride may be longer than the visible pixels;
    // ffmpeg expects them without padding.
    for (int y = 0; y < kHeight && written; ++y)
      written = std::fwrite(data + size_t(y) * stride, 4, kWidth, pipe) == size_t(kWidth);
  }
  cairo_surface_destroy(surface);
  // Closing the pipe ends ffmpeg's input, and pclose then waits for it to exit; only after that
  // can the file be complete and renamed.
  int status = pclose(pipe);
  if (!written || status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "vararu_movies: ffmpeg could not encode %s\n", movie.name);
    std::remove(temporary.c_str());
    return 1;
  }
  if (std::rename(temporary.c_str(), output.c_str()) != 0) {
    std::fprintf(stderr, "vararu_movies: cannot write %s\n", output.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

// Exits with 2 for a wrong argument count or an unknown movie name, apart from the 1 of a failed
// encoding.
int main(int argc, char** argv) {
  if (argc == 4) {
    for (const Movie& movie : kMovies)
      if (std::strcmp(argv[1], movie.name) == 0) return Encode(movie, argv[2], argv[3]);
  }
  std::fprintf(stderr, "usage: vararu_movies <kaw|valdane|vararu> <jingle.wav> <out.avi>\n");
  return 2;
}
