#include <gtest/gtest.h>

#include "gexlib/platform/debug.h"

namespace testsupport {
void MakeProgramFolder();
void RemoveProgramFolder();
}  // namespace testsupport

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Tests read the debug output from stderr.
  SetDebugOutputToTerminal(true);
  testsupport::MakeProgramFolder();
  int result = RUN_ALL_TESTS();
  testsupport::RemoveProgramFolder();
  return result;
}
