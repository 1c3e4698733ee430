#include "gexlib/platform/print_library.h"

#include "gexlib/platform/PrintJob.h"
#include "gexlib/platform/sharedlibrary.h"

namespace {

struct PrintLibraries {
  LibrarySet libraries;
  PrintFunctions functions;
  bool tried = false;
  bool loaded = false;
};

// Never destroyed: closing the libraries at exit would only run their clean-up after ours, and
// leave the leak checker blind to what they still hold.
PrintLibraries& Libraries() {
  static PrintLibraries* libraries = new PrintLibraries;
  return *libraries;
}

bool Load(PrintLibraries& print) {
  if (!print.libraries.Open({"libcairo.so.2", "libcups.so.2"})) return false;
  bool found = true;
#define VARARU_FIND_PRINT_FUNCTION(name) \
  found = print.libraries.Find(#name, &print.functions.name) && found;
  VARARU_PRINT_FUNCTIONS(VARARU_FIND_PRINT_FUNCTION)
#undef VARARU_FIND_PRINT_FUNCTION
  if (!found) print.libraries.Close();
  return found;
}

}  // namespace

const PrintFunctions* GetPrintFunctions() {
  PrintLibraries& print = Libraries();
  // A library that is missing stays missing: it is looked for once.
  if (!print.tried) print.loaded = Load(print);
  print.tried = true;
  return print.loaded ? &print.functions : nullptr;
}

bool ArePrintLibrariesLoaded() {
  return Libraries().loaded;
}
