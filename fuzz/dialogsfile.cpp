// The dialogs text is read from the user's folder first, where anything may stand in its place:
// whatever the file holds, it is refused or handed out whole, and never read past its end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fuzz/scratch_folder.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/path.h"
#include "shell/util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    SetUserFolder(fuzzsupport::ScratchFolder("dialogs") + "/");
    SetMessageBoxResponder([](const char*, const char*, uint32_t) { return kIdOk; });
    return true;
  }();
  (void)ready;
  fuzzsupport::WriteScratch(fuzzsupport::ScratchFolder("dialogs"), "dialogs.txt", data, size);
  if (LoadDialogsFile()) {
    const char* text = GetDialogsText();
    if (!text || std::strlen(text) != size || std::memcmp(text, data, size) != 0) std::abort();
  } else if (size > 0 && size < 1024 && !std::memchr(data, 0, size)) {
    std::abort();
  }
  FreeDialogsFile();
  return 0;
}
