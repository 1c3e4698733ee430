// 'TTF ' resources are handed to FreeType as they stand: whatever the bytes, selecting the font,
// building its glyph sheet and drawing a text in it ends without a crash or a read past a buffer.
//
// An input whose first byte is even is the font itself. One whose first byte is odd damages the
// product's own text face instead (DejaVu Sans, which the build ships in fonts.prf): each further
// four bytes set the byte at a 24-bit offset, so that the fuzzer reaches deep into a real font's
// tables from the first run.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/text_environment.h"

namespace {

// Font 90 of the engine's font table is the TrueType font of this resource.
constexpr int32_t kFont = 90;
constexpr int32_t kFontResource = 2100090;
constexpr const char* kRealFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

const std::vector<uint8_t>& RealFace() {
  static const std::vector<uint8_t> bytes = [] {
    std::ifstream in(kRealFace, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }();
  return bytes;
}

std::vector<uint8_t> FontOf(const uint8_t* data, size_t size) {
  if (size == 0 || (data[0] & 1) == 0 || RealFace().empty())
    return std::vector<uint8_t>(data, data + size);
  std::vector<uint8_t> font = RealFace();
  for (size_t at = 1; at + 4 <= size; at += 4) {
    const size_t offset = (size_t(data[at]) << 16 | size_t(data[at + 1]) << 8 | data[at + 2]);
    font[offset % font.size()] = data[at + 3];
  }
  return font;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1 << 20)) return 0;
  fuzztext::Environment& environment = fuzztext::GetEnvironment();
  ResourceManager* shared = environment.app.poResourceManager;
  // A manager of its own for each input: the glyph sheet made from one font must not answer for
  // the next.
  auto* manager = new ResourceManager("fuzz-truetype");
  environment.app.poResourceManager = manager;
  const std::vector<uint8_t> font = FontOf(data, size);
  manager->AddResource(
      new Resource(RESOURCE_TYPE_TTF, kFontResource, font.data(), int32_t(font.size()), manager));
  gexPlane* main = environment.shell->pMainPlane;
  gexText* text = main->AddText(nullptr, 1, "Ag \xA9 Wy\nq|", kFont, 160, 40, -3, 8, 1, 5);
  text->FitToText();
  text->SetCaretFromPoint(9, 4);
  main->InvalidateAll();
  main->GetCanvas()->FlushDirtyRects();
  main->DeleteText(text, -1);
  delete manager;
  environment.app.poResourceManager = shared;
  return 0;
}
