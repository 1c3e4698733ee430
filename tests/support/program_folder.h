// The test process's own program folder, and the writing and reading of files in it.
#pragma once

#include <string>

// Every test runs in a program folder of its own, so tests can run in parallel and in any order,
// and nothing a test writes survives it. The test main makes a fresh one before each test, makes it
// current and the user's folder as well (so the program's writes land in it), and removes it after.
namespace testsupport {

// The temporary program folder of this test process, with a trailing '/'.
const std::string& ProgramFolder();

// Writes a file into the program folder (folders on the way are made); returns its full path.
std::string WriteProgramFile(const std::string& relativePath, const std::string& bytes);

// The whole content of a file, or an empty text when it cannot be read.
std::string ReadFile(const std::string& path);

}  // namespace testsupport
