// The shell tests' fixture: settings in memory, a recording string manager, a neutral game.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "gexlib/platform/StringManager.h"
#include "gexlib/platform/VIniFile.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/null_window.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/resman.h"
#include "shell/shell.h"

namespace shelltest {

// Settings held in memory.
class MapIniFile : public VIniFile {
 public:
  int GetString(const char* key, const char* defaultValue, char* buffer, int capacity) override {
    auto found = values.find(key);
    std::string value = found != values.end() ? found->second : (defaultValue ? defaultValue : "");
    int length = int(value.size()) < capacity - 1 ? int(value.size()) : capacity - 1;
    std::memcpy(buffer, value.data(), size_t(length));
    buffer[length] = 0;
    return length;
  }
  bool SetString(const char* key, const char* value) override {
    values[key] = value;
    return true;
  }
  std::map<std::string, std::string> values;
};

// A string manager that is handed its texts, and notes which tables it was asked to load; the
// tables in `missing` are not found.
class RecordingStringManager : public StringManager {
 public:
  Resource* OpenResource(int32_t tableNumber) override {
    requested.push_back(tableNumber);
    return nullptr;
  }
  void Add(std::vector<std::pair<std::string, std::string>> texts) {
    for (auto& [key, value] : texts) AddPair(key, value);
    SortPairs();
  }
  std::vector<int32_t> requested;
};

// An application with the null window, settings in memory and a string manager of its own; it is
// `pApp` for as long as it lives.
class TestApplication : public NullApplication {
 public:
  TestApplication() : previous_(pApp) {
    poRandom = new Random(7);
    poIniFile = &ini;
    poStringManager = &strings;
    pApp = this;
  }
  ~TestApplication() override {
    poIniFile = nullptr;
    poStringManager = nullptr;
    delete poRandom;
    poRandom = nullptr;
    pApp = previous_;
  }

  VPrintJob* CreatePrintJob() override { return printJobs ? printJobs() : nullptr; }

  MapIniFile ini;
  RecordingStringManager strings;
  // Makes the print jobs; none without it, as with no printing installed.
  std::function<VPrintJob*()> printJobs;

 private:
  VApplication* previous_;
};

// The entries of one of the resource manager's registration tables, in order.
template <typename Getter>
std::vector<std::string> TableEntries(Getter get) {
  std::vector<std::string> entries;
  for (int i = 0; get(i); ++i) entries.push_back(get(i));
  return entries;
}

inline void ClearResourceTables() {
  ClearArchiveFolders();
  ClearLooseFileFolders();
  ClearArchiveNames();
}

// A game registration that answers every question neutrally; a test overrides what it looks at.
class QuietRegistration : public RoomInterface {
 public:
  Room* CreateRoom() override { return nullptr; }
  std::string GetGameName() override { return ""; }
  bool CopyGameName(char*, std::size_t) override { return false; }
  const char* GetShortName() override { return ""; }
  const char* const* GetResourceFolders() override { return nullptr; }
  const char* const* GetResourceArchives() override { return nullptr; }
  int32_t GetMinPlayers() override { return 1; }
  int32_t GetMaxPlayers() override { return 1; }
  bool GetPlayerLimits(PlayerCounts*, int32_t) override { return true; }
  int32_t GetGameDataSize() override { return 0; }
  bool SetDefaultGameData(uint8_t*) override { return true; }
  bool RestoreGameData(const uint8_t*) override { return true; }
  bool ClearStatistics(uint8_t*) override { return true; }
  bool SelectVariation() override { return false; }
  bool FillStatisticsPage(StatisticsDialog*, Player*) override { return true; }
  bool ClearStatisticsPage(StatisticsDialog*) override { return true; }
  bool OnStatisticsGameSelect(int32_t) override { return false; }
  bool OnStatisticsCheckBox(int32_t) override { return false; }
  bool OnStatisticsSpinBox(int32_t) override { return false; }
  const MenuItemDefinition* GetGamesMenuEntry() override { return nullptr; }
  const MenuBarEntry* GetMenuBarEntry(int32_t) override { return nullptr; }
  const MenuDefinition* GetMenuDefinitions() override { return nullptr; }
  const MenuItemDefinition* GetMenuItemDefinitions() override { return nullptr; }
  bool OnMenuCommand(int32_t, int32_t) override { return false; }
};

}  // namespace shelltest
