// String-table texts come from outside: any bytes must expand within the limit, ending where the
// text ends, never reading or writing past a buffer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "shell/shell.h"

namespace {

class FuzzShell : public Shell {
 public:
  FuzzShell() : Shell(800, 600) {
    std::strcpy(gProductTexts.applicationName, "Vararu Deluxe");
    std::strcpy(gProductTexts.shortAppName, "Vararu");
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzShell* fuzzShell = new FuzzShell();
  std::string text(reinterpret_cast<const char*>(data), size);
  ShellText expanded = fuzzShell->ExpandString(text.c_str());
  if (expanded.size() > EXPANDED_TEXT_MAX_CHARS) std::abort();
  if (std::strlen(expanded.c_str()) > expanded.size()) std::abort();
  return 0;
}
