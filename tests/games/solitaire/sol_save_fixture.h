// A solitaire fixture that also keeps the signed-in player's file, so that games can be saved to
// and restored from files through the shell's handler; the files go when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "games/solitaire/solroom.h"
#include "shell/savegame.h"
#include "tests/shell/game_files_fixture.h"
#include "tests/support/program_folder.h"

namespace soltest {

template <class Base>
class SolSavingTest : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    RemoveFiles();
    this->solShell->player.SetFileName("user3.log");
    ASSERT_TRUE(this->solShell->player.Save());
  }
  void TearDown() override {
    RemoveFiles();
    Base::TearDown();
  }
  static void RemoveFiles() {
    for (const char* made : {"user3", "user3.log"})
      std::filesystem::remove_all(testsupport::ProgramFolder() + made);
  }
  static std::vector<uint8_t> SaveRoom() {
    std::vector<uint8_t> state(size_t(roomSol->GetSaveStateSize()));
    roomSol->SaveState(state.data());
    return state;
  }
  // Writes the game through the shell's handler and answers the file's path.
  std::string SaveFile() {
    gamefiles::FakeSaveDialog dialog;
    dialog.name = "Evening";
    EXPECT_TRUE(this->solShell->gameSaver.SaveGame(dialog, false));
    return testsupport::ProgramFolder() + "user3/" + this->solShell->gameSaver.MakeSaveFileName(0);
  }
  bool RestoreFile(const std::string& path) {
    gamefiles::FakeSaveDialog dialog;
    dialog.selected = path;
    return this->solShell->gameSaver.RestoreGame(dialog);
  }
};

}  // namespace soltest
