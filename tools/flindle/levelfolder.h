// The Flindle level files of a folder, as the tools read them: <number>.ini is the level named
// <number>, which the game reads as its 'INI ' resource 3014000 + <number>.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "games/flindle/model/flindlehost.h"

// The texts of a folder's level files by level name; false (with a message) when the folder
// cannot be read.
bool ReadLevelFolder(const std::string& folder, std::map<std::string, std::string>& texts);

// A seeded host that finds level files among the texts of a folder.
class LevelFolderHost : public FlindleSeededHost {
 public:
  LevelFolderHost(uint32_t seed, const std::map<std::string, std::string>& texts)
      : FlindleSeededHost(seed), texts_(texts) {}
  bool LoadLevelText(int32_t number, std::string& text) override;

 private:
  const std::map<std::string, std::string>& texts_;
};
