/*
 * Turns cairo drawings into coded TEX pictures and supplies the drawing steps that recipes share.
 * A PictureMaker draws each cel on its own surface and keeps a copy of the pixels, may then snap
 * their colours, and hands the cels to the TEX builder in Finish. Snapping reaches only cels
 * already added, so it belongs between the last AddCel and Finish. The canvas functions work on
 * the caller's context, and text relies on the font selected there. Font faces and the recipe list
 * are kept for the life of the program.
 */
#include "tools/pictures/canvas.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <unordered_map>

#include "gexlib/platform/tex.h"
#include "gexlib/platform/texture.h"

void PictureMaker::AddCel(int width, int height, const std::function<void(cairo_t*)>& draw,
                          CelOptions options) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  draw(cr);
  cairo_destroy(cr);
  // The pixels are copied out, so the surface can be destroyed straight after. Cels keep the order
  // in which they were added.
  cels_.push_back(Cel{width, height, SurfacePixels(surface), options});
  cairo_surface_destroy(surface);
}

// On failure bytes is left as it was. The cels are not cleared, so a later call codes them again.
bool PictureMaker::Finish(std::vector<uint8_t>& bytes) {
  TEX builder;
  for (const Cel& cel : cels_) {
    builder.AddCel(cel.pixels.data(), cel.width, cel.height, TEX_MODE_INDEXED, cel.options.trim,
                   cel.options.keepOffsets);
    builder.OffsetPendingCel(cel.options.xOffset, cel.options.yOffset);
  }
  if (!builder.EncodeCels(TEX_MODE_INDEXED)) return false;
  bytes = builder.WriteToVector();
  return true;
}

void PictureMaker::SnapColours(const std::vector<style::Rgb>& colours) {
  // With no colours the pixels stay as drawn; the search below needs at least one.
  if (colours.empty()) return;
  // Remembers the answer for each distinct colour, so the search through the list runs once per
  // colour and not once per pixel.
  std::unordered_map<uint32_t, style::Rgb> nearest;
  for (Cel& cel : cels_) {
    for (size_t i = 0; i + 3 < cel.pixels.size(); i += 4) {
      uint8_t* pixel = &cel.pixels[i];
      // Fully transparent pixels keep the zero colour that SurfacePixels gave them.
      if (pixel[3] == 0) continue;
      const uint32_t key = uint32_t(pixel[0]) << 16 | uint32_t(pixel[1]) << 8 | pixel[2];
      auto found = nearest.find(key);
      if (found == nearest.end()) {
        // Weighted as the eye sees the channels.
        long best = -1;
        style::Rgb chosen = colours.front();
        // A difference of 10 costs 300 in red, 400 in green and 200 in blue. A negative best marks
        // the first candidate, and on a tie the earlier colour in the list wins.
        for (const style::Rgb& c : colours) {
          const long dr = long(pixel[0]) - c.red, dg = long(pixel[1]) - c.green,
                     db = long(pixel[2]) - c.blue;
          const long distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
          if (best < 0 || distance < best) {
            best = distance;
            chosen = c;
          }
        }
        found = nearest.emplace(key, chosen).first;
      }
      pixel[0] = found->second.red;
      pixel[1] = found->second.green;
      pixel[2] = found->second.blue;
    }
  }
}

// Expects a surface of 32-bit ARGB pixels, as AddCel creates. The flush comes first so that
// pending drawing is in memory before it is read.
std::vector<uint8_t> PictureMaker::SurfacePixels(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  int width = cairo_image_surface_get_width(surface);
  int height = cairo_image_surface_get_height(surface);
  int stride = cairo_image_surface_get_stride(surface);
  const uint8_t* data = cairo_image_surface_get_data(surface);
  std::vector<uint8_t> pixels(size_t(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < width; ++x) {
      uint32_t argb = row[x];  // premultiplied
      uint32_t alpha = argb >> 24;
      uint8_t* out = &pixels[(size_t(y) * width + x) * 4];
      // Avoids dividing by zero; the vector starts out zeroed, so the pixel is already transparent
      // black.
      if (alpha == 0) continue;
      for (int c = 0; c < 3; ++c) {
        uint32_t premultiplied = (argb >> (16 - 8 * c)) & 0xFF;
        // Undoes the premultiplication, rounding to nearest: 64 at alpha 128 gives (16320 + 64) /
        // 128 = 128. The limit keeps a channel larger than its alpha from wrapping round in a
        // byte.
        out[c] = uint8_t(std::min<uint32_t>(255, (premultiplied * 255 + alpha / 2) / alpha));
      }
      out[3] = uint8_t(alpha);
    }
  }
  return pixels;
}

namespace canvas {

void SetColor(cairo_t* cr, style::Rgb color, double alpha) {
  cairo_set_source_rgba(cr, color.red / 255.0, color.green / 255.0, color.blue / 255.0, alpha);
}

cairo_pattern_t* AddStop(cairo_pattern_t* pattern, double offset, style::Rgb color, double alpha) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, color.red / 255.0, color.green / 255.0,
                                    color.blue / 255.0, alpha);
  return pattern;
}

void SetVerticalGradient(cairo_t* cr, double height, style::Rgb top, style::Rgb bottom) {
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, height);
  AddStop(gradient, 0.0, top);
  AddStop(gradient, 1.0, bottom);
  cairo_set_source(cr, gradient);
  // Only drops this function's reference; the context holds its own while the gradient is its
  // source.
  cairo_pattern_destroy(gradient);
}

void RoundedRect(cairo_t* cr, double x, double y, double width, double height, double radius) {
  // Starts afresh so that no line runs in from an earlier point. The four arcs go clockwise from
  // the top right, and cairo joins them with the straight sides. The radius should be at most half
  // the shorter side.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + width - radius, y + radius, radius, -M_PI / 2, 0);
  cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, M_PI / 2);
  cairo_arc(cr, x + radius, y + height - radius, radius, M_PI / 2, M_PI);
  cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void EllipsePath(cairo_t* cr, double x, double y, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Scales a unit circle. The restore comes before any stroke, so an outline keeps an even width.
  // Neither radius may be 0, as cairo puts a context with a scale of zero into an error state.
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

void FillAndLine(cairo_t* cr, style::Rgb fill, style::Rgb line, double width) {
  SetColor(cr, fill);
  // Keeps the path for the stroke, which then covers the fill's edge with half its width on either
  // side.
  cairo_fill_preserve(cr);
  SetColor(cr, line);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

namespace {

// Faces are cached by the file name as given and never released, because a cairo face goes on
// using its FreeType face. A font that cannot be opened ends the program, so callers get no error
// to check.
cairo_font_face_t* LoadFace(const char* fontFile) {
  static FT_Library library = nullptr;
  static std::map<std::string, cairo_font_face_t*> faces;
  auto found = faces.find(fontFile);
  if (found != faces.end()) return found->second;
  if (!library && FT_Init_FreeType(&library) != 0) {
    std::fprintf(stderr, "pictures: FreeType does not start\n");
    std::exit(1);
  }
  FT_Face face = nullptr;
  if (FT_New_Face(library, fontFile, 0, &face) != 0) {
    std::fprintf(stderr, "pictures: cannot open the font %s\n", fontFile);
    std::exit(1);
  }
  cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
  faces[fontFile] = cairoFace;
  return cairoFace;
}

// The UTF-8 characters of a text, one string each.
std::vector<std::string> Characters(const char* text) {
  std::vector<std::string> characters;
  for (const char* p = text; *p;) {
    int length = 1;
    unsigned char lead = static_cast<unsigned char>(*p);
    // The lead byte tells the length: the spade, E2 99 A0, starts with E2 and so takes three
    // bytes. A stray continuation byte counts as a character of its own.
    if (lead >= 0xF0)
      length = 4;
    else if (lead >= 0xE0)
      length = 3;
    else if (lead >= 0xC0)
      length = 2;
    std::string character;
    // Stops at the terminator if the last character is cut short. At least one byte is taken each
    // time, so the loop always moves on.
    for (int i = 0; i < length && p[i]; ++i) character += p[i];
    p += character.size();
    characters.push_back(character);
  }
  return characters;
}

// Uses the advance and not the inked width, so a space counts too.
double Advance(cairo_t* cr, const std::string& character) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr, character.c_str(), &extents);
  return extents.x_advance;
}

// 3 passes of a box blur on a premultiplied ARGB surface approach a Gaussian.
void BoxBlur(cairo_surface_t* surface, int radius) {
  if (radius < 1) return;
  cairo_surface_flush(surface);
  int width = cairo_image_surface_get_width(surface);
  int height = cairo_image_surface_get_height(surface);
  int stride = cairo_image_surface_get_stride(surface);
  uint8_t* data = cairo_image_surface_get_data(surface);
  // Holds a copy of one row or column, since the pass writes its results over the pixels it
  // averages. It is sized for the longer side to serve both directions.
  std::vector<uint8_t> line(std::max(width, height) * 4);
  // Blurs along one direction; at turns line, index and channel into a byte address, so the same
  // code handles rows and columns.
  auto pass = [&](int count, int lines, auto at) {
    for (int l = 0; l < lines; ++l) {
      for (int i = 0; i < count; ++i)
        for (int c = 0; c < 4; ++c) line[i * 4 + c] = *at(l, i, c);
      for (int c = 0; c < 4; ++c) {
        int sum = 0;
        // The first window is centred on pixel 0, with the edge pixel repeated beyond the ends.
        for (int i = -radius; i <= radius; ++i) sum += line[std::clamp(i, 0, count - 1) * 4 + c];
        for (int i = 0; i < count; ++i) {
          *at(l, i, c) = uint8_t(sum / (2 * radius + 1));
          // Slides the window by one pixel, so the cost does not grow with the radius. With radius
          // 1, the values 0 0 90 0 0 become 0 30 30 30 0.
          sum += line[std::clamp(i + radius + 1, 0, count - 1) * 4 + c];
          sum -= line[std::clamp(i - radius, 0, count - 1) * 4 + c];
        }
      }
    }
  };
  for (int repeat = 0; repeat < 3; ++repeat) {
    pass(width, height, [&](int y, int x, int c) { return data + size_t(y) * stride + x * 4 + c; });
    pass(height, width, [&](int x, int y, int c) { return data + size_t(y) * stride + x * 4 + c; });
  }
  // Tells cairo that the pixels were changed behind its back, so that it does not use stale
  // contents.
  cairo_surface_mark_dirty(surface);
}

}  // namespace

void SelectFont(cairo_t* cr, const char* fontFile, double pixelSize) {
  cairo_set_font_face(cr, LoadFace(fontFile));
  cairo_set_font_size(cr, pixelSize);
}

double SpacedTextWidth(cairo_t* cr, const char* text, double spacing) {
  std::vector<std::string> characters = Characters(text);
  double width = 0;
  for (const std::string& character : characters) width += Advance(cr, character);
  // Spacing goes between characters only: three of advance 10 with spacing 4 measure 38.
  if (!characters.empty()) width += spacing * double(characters.size() - 1);
  return width;
}

// Places each character by its own advance, just as SpacedTextWidth measures it, so a text centred
// by that width comes out centred.
void SpacedTextPath(cairo_t* cr, const char* text, double spacing, double x, double y) {
  for (const std::string& character : Characters(text)) {
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, character.c_str());
    x += Advance(cr, character) + spacing;
  }
}

void SoftShadow(cairo_t* cr, int width, int height, style::Shadow shadow,
                const std::function<void(cairo_t*)>& shape) {
  cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* layerCr = cairo_create(layer);
  cairo_translate(layerCr, shadow.dx, shadow.dy);
  cairo_set_source_rgba(layerCr, 0, 0, 0, shadow.opacity);
  // The callback should only build a path; the colour is set before it and the fill follows. The
  // offset is already in the layer's transformation.
  shape(layerCr);
  cairo_fill(layerCr);
  cairo_destroy(layerCr);
  // A blur of 6 becomes a radius of 4; below 0.75 it rounds to 0 and the edge stays sharp.
  BoxBlur(layer, int(std::lround(shadow.blur / 1.5)));
  cairo_save(cr);
  // Painted from the origin of the caller's current coordinates. The save and restore give the
  // caller its own source back.
  cairo_set_source_surface(cr, layer, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(layer);
}

style::Rgb Mix(style::Rgb a, style::Rgb b, double t) {
  auto channel = [t](uint8_t x, uint8_t y) {
    // Works in double so that a falling channel can go negative in between: from 200 to 100 at
    // 0.25 gives 175. Values of t outside 0 to 1 are clamped.
    return uint8_t(std::lround(x + (double(y) - double(x)) * std::clamp(t, 0.0, 1.0)));
  };
  return {channel(a.red, b.red), channel(a.green, b.green), channel(a.blue, b.blue)};
}

void Glow(cairo_t* cr, double x, double y, double r, style::Rgb color, double alpha) {
  if (r <= 0 || alpha <= 0) return;
  cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, r);
  AddStop(glow, 0.0, color, alpha);
  // An even fade would still have 55% of the alpha here; 45% makes the light drop faster near the
  // centre and trail off softly.
  AddStop(glow, 0.45, color, alpha * 0.45);
  AddStop(glow, 1.0, color, 0.0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
}

}  // namespace canvas

namespace {

// The list is created on first use, because recipes register from static initialisers in other
// source files, whose order is not fixed.
std::vector<PictureRecipe>& Recipes() {
  static std::vector<PictureRecipe> recipes;
  return recipes;
}

}  // namespace

// Returns the new count so that the macro has a value to initialise its constant with, which is
// what makes the call run before main. Numbers are not checked for duplicates.
int RegisterPictureRecipe(const PictureRecipe& recipe) {
  Recipes().push_back(recipe);
  return int(Recipes().size());
}

const std::vector<PictureRecipe>& PictureRecipes() {
  return Recipes();
}
