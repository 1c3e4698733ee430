/*
 * Reads a folder's .ini files whole into a map keyed by file stem, and answers a request for a
 * level number by converting each key with FlindleLevelResource until one matches.
 */
#include "tools/flindle/levelfolder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "games/flindle/model/flindlelevel.h"

bool ReadLevelFolder(const std::string& folder, std::map<std::string, std::string>& texts) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() != ".ini") continue;
    // Binary mode keeps the file's line endings as they are.
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    texts[entry.path().stem().string()] = text.str();
  }
  if (error) std::fprintf(stderr, "%s: %s\n", folder.c_str(), error.message().c_str());
  return !error;
}

bool LevelFolderHost::LoadLevelText(int32_t number, std::string& text) {
  for (const auto& [name, fileText] : texts_)
    if (FlindleLevelResource(name) == number) {
      text = fileText;
      return true;
    }
  return false;
}
