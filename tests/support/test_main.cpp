#include <gtest/gtest.h>

#include "gexlib/platform/debug.h"

namespace testsupport {
void MakeProgramFolder();
void RemoveProgramFolder();
}  // namespace testsupport

namespace {

// Every test starts in an empty program folder of its own, so that no test sees what another left
// there, whatever order they run in and however many share one process.
class FreshProgramFolder : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo&) override { testsupport::MakeProgramFolder(); }
  void OnTestEnd(const testing::TestInfo&) override { testsupport::RemoveProgramFolder(); }
};

}  // namespace

// The leak checker's standing exceptions. A printed page's text is set through fontconfig, whose
// patterns cairo's font cache holds for the rest of the run, as the print libraries stay open. And
// glibc's setlocale keeps the name it builds when a test puts back a mixed locale
// ("LC_CTYPE=...;").
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:__argz_add_sep\n";
}

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Tests read the debug output from stderr.
  SetDebugOutputToTerminal(true);
  // Suite set-ups run before their first test's start, in a folder of their own.
  testsupport::MakeProgramFolder();
  testing::UnitTest::GetInstance()->listeners().Append(new FreshProgramFolder);
  int result = RUN_ALL_TESTS();
  testsupport::RemoveProgramFolder();
  return result;
}
