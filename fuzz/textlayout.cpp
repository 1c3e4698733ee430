// Text layout with any string, rect, margins and alignment: wrapping, measuring, drawing, fitting
// and the caret never leave the string or the frame buffer and always end.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/text_environment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 6 || size > 4096) return 0;
  fuzztext::Environment& environment = fuzztext::GetEnvironment();
  gexPlane* main = environment.shell->pMainPlane;
  int32_t width = int8_t(data[0]), height = data[1], alignment = data[2];
  int32_t marginLeft = int8_t(data[3]) / 8, marginRight = int8_t(data[4]) / 8;
  int32_t caret = data[5];
  std::string string(reinterpret_cast<const char*>(data + 6), size - 6);
  string = string.c_str();  // a text ends at its first zero
  gexText* text =
      main->AddText(nullptr, 1, string.c_str(), fuzztext::kFuzzFont, width, height,
                    int32_t(data[0] % 200) - 20, int32_t(data[1] % 150) - 10, 1, alignment);
  text->SetMargins(marginLeft, marginRight);
  text->SetMargins2(marginRight, marginLeft);
  text->SetCaretIndex(caret);
  text->EnableCaret();
  text->SetCaretVisible(true);
  int32_t measuredWidth = 0, measuredHeight = 0;
  text->MeasureWrapped(text->GetText(), &measuredWidth, &measuredHeight);
  text->GetNumLines();
  text->GetFirstLineEnd();
  text->GetUnwrappedWidth();
  main->InvalidateAll();
  main->GetCanvas()->FlushDirtyRects();
  text->SetCaretFromPoint(int32_t(data[3]) - 40, int32_t(data[4]) - 40);
  text->SetTextToFit(string.c_str());
  text->FitToText();
  main->InvalidateAll();
  main->GetCanvas()->FlushDirtyRects();
  main->DeleteText(text, -1);
  return 0;
}
