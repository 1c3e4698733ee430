#include <gtest/gtest.h>

namespace testsupport {
void MakeProgramFolder();
void RemoveProgramFolder();
}  // namespace testsupport

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testsupport::MakeProgramFolder();
  int result = RUN_ALL_TESTS();
  testsupport::RemoveProgramFolder();
  return result;
}
