/*
 * Shows a modal message box in a window of its own and returns the chosen button's answer.
 * PlainBox wraps the text, lays out the buttons and holds focus and hover; Canvas is the memory
 * picture it draws into, which Present copies to the window. ShowPlainMessageBox runs the loop: it
 * redraws when asked, waits briefly for an event and lets AnswerOf turn that into an answer, a
 * change of focus or hover, or nothing. An answer of 0 means "not yet" throughout.
 */
#include "gexlib/platform/sdl/sdl_message_box.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "gexlib/platform/cp1252.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/sdl/plain_font.h"
#include "gexlib/platform/sdl/sdl_application.h"

namespace {

constexpr int kPadding = 18;
constexpr int kStripeWidth = 6;
constexpr int kMaxTextWidth = 460;
constexpr int kMinWidth = 320;
constexpr int kButtonWidth = 86;
constexpr int kButtonHeight = 26;
constexpr int kButtonGap = 10;
constexpr int kFocusRing = 2;
// The longest wait for one event, and so roughly the longest time a termination signal goes
// unnoticed while nothing else happens.
constexpr uint32_t kEventWaitMs = 50;

constexpr uint32_t kPaper = 0xF6EBDD;
constexpr uint32_t kInk = 0x2B2A33;
constexpr uint32_t kTeal = 0x1F6F78;
constexpr uint32_t kTealLight = 0x3FA7A3;
constexpr uint32_t kSaffron = 0xF2A541;
constexpr uint32_t kCoral = 0xE4572E;
constexpr uint32_t kWhite = 0xFFFFFF;

// The rect stays empty until PlainBox's constructor places the button.
struct Button {
  int answer;
  const char* label;
  SDL_Rect rect;
};

// Left to right: the answer of Escape first, the answer of Enter last.
std::vector<Button> ButtonsOf(uint32_t style) {
  switch (style & kMbButtonsMask) {
    case kMbOkCancel:
      return {{kIdCancel, "Cancel", {}}, {kIdOk, "OK", {}}};
    case kMbYesNoCancel:
      return {{kIdCancel, "Cancel", {}}, {kIdNo, "No", {}}, {kIdYes, "Yes", {}}};
    case kMbYesNo:
      return {{kIdNo, "No", {}}, {kIdYes, "Yes", {}}};
    // A lone OK is both first and last, so Enter and Escape give the same answer.
    default:
      return {{kIdOk, "OK", {}}};
  }
}

uint32_t StripeColour(uint32_t style) {
  // Keeps just the icon bits of the style; an icon other than error or warning, or none, gets the
  // teal stripe.
  const uint32_t icon = style & 0xF0;
  return icon == kMbIconError ? kCoral : icon == kMbIconWarning ? kSaffron : kTeal;
}

// Bytes without a glyph add nothing, just as Canvas::Text skips them, so the measured width
// matches the pen's movement when drawing.
int TextWidth(const std::string& text) {
  int width = 0;
  for (char c : text)
    if (const PlainGlyph* glyph = FindPlainGlyph(uint8_t(c))) width += glyph->advance;
  return width;
}

// The text in lines no wider than the width: broken at blanks, and inside a word (a long path)
// only where the word alone is wider.
std::vector<std::string> WrapText(const std::string& text, int width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t lastBlank = std::string::npos;
  for (char c : text) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
      lastBlank = std::string::npos;
      continue;
    }
    line.push_back(c);
    if (c == ' ') lastBlank = line.size() - 1;
    // A single character stays even when it is wider than the limit; cutting before it would push
    // an empty line.
    if (TextWidth(line) <= width || line.size() == 1) continue;
    if (lastBlank != std::string::npos) {
      // The blank at the break is dropped. If "one tw" is the first to be too wide, "one" is
      // stored and "tw" starts the next line.
      lines.push_back(line.substr(0, lastBlank));
      line.erase(0, lastBlank + 1);
    } else {
      // Without a blank the cut falls before the character just added: "abcd" too wide stores
      // "abc" and goes on with "d".
      lines.push_back(line.substr(0, line.size() - 1));
      line.erase(0, line.size() - 1);
    }
    // The old index belonged to the line before it was shortened, so it has to be found again.
    lastBlank = line.rfind(' ');
  }
  // An empty text still gives one empty line, while a line feed at the very end adds no further
  // line.
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

// The box's picture, 0xRRGGBB a pixel.
class Canvas {
 public:
  Canvas(int width, int height) : width_(width), height_(height), pixels_(width * height) {}

  void Fill(const SDL_Rect& rect, uint32_t colour) {
    // Clipped to the canvas, so a rectangle reaching past an edge writes nothing outside pixels_.
    for (int y = std::max(rect.y, 0); y < std::min(rect.y + rect.h, height_); ++y)
      for (int x = std::max(rect.x, 0); x < std::min(rect.x + rect.w, width_); ++x)
        pixels_[y * width_ + x] = colour;
  }

  // Draws the text with its baseline PLAIN_FONT_ASCENT below y.
  void Text(const std::string& text, int x, int y, uint32_t colour) {
    for (char c : text) {
      const PlainGlyph* glyph = FindPlainGlyph(uint8_t(c));
      if (!glyph) continue;
      for (int row = 0; row < glyph->height; ++row)
        for (int column = 0; column < glyph->width; ++column)
          Blend(x + glyph->left + column, y + PLAIN_FONT_ASCENT - glyph->top + row, colour,
                PlainCoverage(*glyph, column, row));
      // The pen moves by the advance, not by the picture's width, as TextWidth assumes too.
      x += glyph->advance;
    }
  }

  // The surface borrows pixels_ without copying: the canvas must outlive it, and the caller frees
  // it.
  SDL_Surface* Surface() {
    return SDL_CreateRGBSurfaceWithFormatFrom(pixels_.data(), width_, height_, 32, width_ * 4,
                                              SDL_PIXELFORMAT_RGB888);
  }

 private:
  void Blend(int x, int y, uint32_t colour, int coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage == 0) return;
    uint32_t& pixel = pixels_[y * width_ + x];
    uint32_t mixed = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
      const int under = int(pixel >> shift) & 0xFF, over = int(colour >> shift) & 0xFF;
      // Coverage 15 gives the full colour and lower values a share of it. White under black at
      // coverage 5 gives 255 - 255 * 5 / 15 = 170 in each channel.
      mixed |= uint32_t(under + (over - under) * coverage / 15) << shift;
    }
    pixel = mixed;
  }

  int width_, height_;
  std::vector<uint32_t> pixels_;
};

// The box's layout and state, with no window of its own. Sizes are fixed at construction;
// afterwards only focus_ and hover_ change.
class PlainBox {
 public:
  PlainBox(const char* text, uint32_t style)
      : lines_(WrapText(text, kMaxTextWidth)),
        buttons_(ButtonsOf(style)),
        stripe_(StripeColour(style)),
        focus_(int(buttons_.size()) - 1) {
    int textWidth = 0;
    for (const std::string& line : lines_) textWidth = std::max(textWidth, TextWidth(line));
    const int buttonsWidth = int(buttons_.size()) * (kButtonWidth + kButtonGap) - kButtonGap;
    // With one to three buttons the row is at most 3 * 96 - 10 = 278 wide, so kMinWidth or the
    // text decides. The narrowest box is 320 + 6 + 36 = 362.
    width_ = std::max({kMinWidth, textWidth, buttonsWidth}) + kStripeWidth + 2 * kPadding;
    const int textHeight = int(lines_.size()) * PLAIN_FONT_LINE_HEIGHT;
    height_ = kPadding + textHeight + kPadding + kButtonHeight + kPadding;
    // The row is set against the right padding: in a box 362 wide, two buttons take 182 and start
    // at 162 and 258, the second ending at 344.
    int x = width_ - kPadding - buttonsWidth;
    for (Button& button : buttons_) {
      button.rect = {x, height_ - kPadding - kButtonHeight, kButtonWidth, kButtonHeight};
      x += kButtonWidth + kButtonGap;
    }
  }

  int Width() const { return width_; }
  int Height() const { return height_; }
  int EnterAnswer() const { return buttons_[size_t(focus_)].answer; }
  int EscapeAnswer() const { return buttons_.front().answer; }

  void MoveFocus(int step) {
    const int count = int(buttons_.size());
    // Wraps at both ends. The count is added because % keeps the sign in C++: from button 0 of 3,
    // a step of -1 gives (-1 + 3) % 3 = 2.
    focus_ = ((focus_ + step) % count + count) % count;
  }
  void Hover(int x, int y) { hover_ = ButtonAt(x, y); }
  // The answer of the button under the point, or 0.
  int AnswerAt(int x, int y) const {
    const int index = ButtonAt(x, y);
    return index >= 0 ? buttons_[size_t(index)].answer : 0;
  }

  void Draw(Canvas& canvas) const {
    canvas.Fill({0, 0, width_, height_}, kPaper);
    canvas.Fill({0, 0, kStripeWidth, height_}, stripe_);
    int y = kPadding;
    for (const std::string& line : lines_) {
      canvas.Text(line, kStripeWidth + kPadding, y, kInk);
      y += PLAIN_FONT_LINE_HEIGHT;
    }
    for (int i = 0; i < int(buttons_.size()); ++i) {
      const Button& button = buttons_[size_t(i)];
      const SDL_Rect& r = button.rect;
      // The ring is a larger rectangle filled before the button's face, which then leaves a border
      // of kFocusRing pixels showing.
      if (i == focus_)
        canvas.Fill(
            {r.x - kFocusRing, r.y - kFocusRing, r.w + 2 * kFocusRing, r.h + 2 * kFocusRing},
            kSaffron);
      canvas.Fill(r, i == hover_ ? kTealLight : kTeal);
      const int labelX = r.x + (r.w - TextWidth(button.label)) / 2;
      const int labelY = r.y + (r.h - PLAIN_FONT_LINE_HEIGHT) / 2;
      canvas.Text(button.label, labelX, labelY, kWhite);
    }
  }

 private:
  int ButtonAt(int x, int y) const {
    for (int i = 0; i < int(buttons_.size()); ++i) {
      const SDL_Rect& r = buttons_[size_t(i)].rect;
      // Right and bottom edges lie outside, as in Fill, so the clickable area is exactly the
      // painted one.
      if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) return i;
    }
    return -1;
  }

  std::vector<std::string> lines_;
  std::vector<Button> buttons_;
  uint32_t stripe_;
  int focus_;
  // The index of the button under the mouse, or -1 for none.
  int hover_ = -1;
  int width_ = 0, height_ = 0;
};

void Present(SDL_Window* window, const PlainBox& box) {
  Canvas canvas(box.Width(), box.Height());
  box.Draw(canvas);
  // Asked for anew at each drawing, since SDL replaces the surface when the window changes. It
  // belongs to the window and must not be freed here.
  SDL_Surface* target = SDL_GetWindowSurface(window);
  SDL_Surface* picture = canvas.Surface();
  if (target && picture) {
    SDL_BlitSurface(picture, nullptr, target, nullptr);
    SDL_UpdateWindowSurface(window);
  }
  // Frees the surface before the canvas whose pixels it borrows goes out of scope; SDL accepts
  // null here.
  SDL_FreeSurface(picture);
}

// The answer an event gives, or 0 when it gives none.
int AnswerOf(const SDL_Event& event, uint32_t windowId, PlainBox& box, bool* redraw) {
  switch (event.type) {
    case SDL_QUIT:
      return box.EscapeAnswer();
    case SDL_WINDOWEVENT:
      if (event.window.windowID != windowId) return 0;
      // Other events of this window, such as being uncovered, may have cost it its picture, so
      // they ask for a redraw.
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) return box.EscapeAnswer();
      *redraw = true;
      return 0;
    case SDL_KEYDOWN:
      switch (event.key.keysym.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE:
          return box.EnterAnswer();
        case SDLK_ESCAPE:
          return box.EscapeAnswer();
        case SDLK_LEFT:
          box.MoveFocus(-1);
          break;
        case SDLK_RIGHT:
        case SDLK_TAB:
          // The mask covers both Shift keys, so Tab with either of them goes backwards.
          box.MoveFocus((event.key.keysym.mod & KMOD_SHIFT) ? -1 : 1);
          break;
        default:
          return 0;
      }
      *redraw = true;
      return 0;
    case SDL_MOUSEMOTION:
      if (event.motion.windowID != windowId) return 0;
      box.Hover(event.motion.x, event.motion.y);
      *redraw = true;
      return 0;
    case SDL_MOUSEBUTTONUP:
      // Acts on release, at the place of release: letting go outside the buttons gives 0 and the
      // box stays.
      if (event.button.windowID != windowId || event.button.button != SDL_BUTTON_LEFT) return 0;
      return box.AnswerAt(event.button.x, event.button.y);
    default:
      return 0;
  }
}

}  // namespace

int ShowPlainMessageBox(const char* text, const char* caption, uint32_t style) {
  // Without SDL's video running no window can be made, so the caller gets -1 at once.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return -1;
  PlainBox box(text ? text : "", style);
  SDL_Window* window =
      SDL_CreateWindow(Windows1252ToUtf8(caption ? caption : "").c_str(), SDL_WINDOWPOS_CENTERED,
                       SDL_WINDOWPOS_CENTERED, box.Width(), box.Height(), SDL_WINDOW_SHOWN);
  if (!window) return -1;
  SDL_RaiseWindow(window);
  const uint32_t windowId = SDL_GetWindowID(window);
  int answer = 0;
  bool redraw = true;
  while (answer == 0) {
    if (TerminationRequested()) {
      answer = box.EscapeAnswer();
      break;
    }
    if (redraw) Present(window, box);
    // Cleared before the wait, so that a request AnswerOf makes survives into the next round.
    redraw = false;
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, kEventWaitMs))
      answer = AnswerOf(event, windowId, box, &redraw);
  }
  SDL_DestroyWindow(window);
  return answer;
}
