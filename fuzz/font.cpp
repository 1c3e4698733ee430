// 'FONT' resources are outside input: whatever the bytes, reading the font and drawing text in
// it stays inside the glyph table, the sheet and the frame buffer.

#include <cstddef>
#include <cstdint>

#include "fuzz/text_environment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1 << 16)) return 0;
  fuzztext::Environment& environment = fuzztext::GetEnvironment();
  ResourceManager* manager = environment.app.poResourceManager;
  static gexBitmapFont parsed;
  ParseBitmapFont(data, int32_t(size), &parsed);

  constexpr int32_t kNumber = 20;
  manager->AddResource(new Resource(RESOURCE_TYPE_FONT, kNumber, data, int32_t(size), manager));
  gexPlane* main = environment.shell->pMainPlane;
  gexText* text = main->AddText(nullptr, 1, "Hi \xA9 W\nyY|", kNumber, 120, 40, -5, 180, 1, 5);
  text->SetCaretIndex(3);
  text->EnableCaret();
  text->FitToText();
  text->SetCaretFromPoint(7, 3);
  main->InvalidateAll();
  main->GetCanvas()->FlushDirtyRects();
  main->DeleteText(text, -1);
  Resource* resource = manager->Acquire(RESOURCE_TYPE_FONT, kNumber);
  manager->Discard(resource);
  return 0;
}
