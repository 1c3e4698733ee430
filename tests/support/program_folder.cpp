/*
 * Keeps the path of one temporary folder in a single string that creation, removal and file
 * writing share. Making a folder first removes the previous one, then creates the new one,
 * registers it as program and user folder, and changes into it, so relative paths resolve there
 * too.
 */
#include "tests/support/program_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "gexlib/platform/path.h"

namespace testsupport {

namespace {
std::string& FolderStorage() {
  static std::string folder;
  return folder;
}
}  // namespace

void RemoveProgramFolder() {
  if (FolderStorage().empty()) return;
  std::error_code ignored;
  // The error code keeps a failed removal from throwing; the stored path is cleared either way, so
  // a repeated call returns at once.
  std::filesystem::remove_all(FolderStorage(), ignored);
  FolderStorage().clear();
}

void MakeProgramFolder() {
  RemoveProgramFolder();
  std::string pattern = (std::filesystem::temp_directory_path() / "vararu-test-XXXXXX").string();
  // mkdtemp replaces the six X's in place, which is why the pattern is a writable string.
  char* made = ::mkdtemp(pattern.data());
  if (!made) std::abort();
  FolderStorage() = std::string(made) + "/";
  SetProgramFolder(FolderStorage());
  // What the program writes lands here too, unless a test sets a user folder of its own.
  SetUserFolder(FolderStorage());
  if (::chdir(made) != 0) std::abort();
}

const std::string& ProgramFolder() {
  return FolderStorage();
}

std::string WriteProgramFile(const std::string& relativePath, const std::string& bytes) {
  std::filesystem::path path = std::filesystem::path(ProgramFolder()) / relativePath;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path.string();
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

}  // namespace testsupport
