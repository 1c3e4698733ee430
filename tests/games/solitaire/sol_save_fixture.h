// A solitaire fixture that also keeps the signed-in player's file, so that games can be saved to
// and restored from files through the shell's handler; the files go when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "games/solitaire/engine/solroom.h"
#include "gexlib/platform/messagebox.h"
#include "shell/savegame.h"
#include "shell/util.h"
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

  // One way to spoil the game's block in a saved file.
  struct BlockDamage {
    const char* what;
    void (*damage)(std::vector<uint8_t>& state);
  };
  // Saves the game, then offers a copy of the file spoilt each way: every copy is refused with the
  // solitaire message while the game and its table stay as they were (`same` checks more of the
  // table), and the sound file still restores.
  void ExpectDamagedCopiesRefused(const std::vector<BlockDamage>& damages,
                                  const std::function<void(const char*)>& same = {}) {
    const std::string path = SaveFile();
    const std::string bytes = testsupport::ReadFile(path);
    const std::vector<uint8_t> file(bytes.begin(), bytes.end());
    SavedGame save;
    ASSERT_TRUE(
        ParseSaveFile(file.data(), file.size(), this->solShell->GetMaxPlayersInAnyGame(), save));
    const std::vector<uint8_t> table = SaveRoom();
    Solitaire_Game* const game = solGame;
    for (const BlockDamage& d : damages) {
      SavedGame copy = save;
      d.damage(copy.state);
      const std::vector<uint8_t> damaged =
          BuildSaveFile(copy.header, copy.seats, copy.block, copy.state);
      testsupport::WriteProgramFile("user3/damaged.sav",
                                    std::string(damaged.begin(), damaged.end()));
      this->log.clear();
      // The game in progress is given up only when the player agrees.
      this->boxes.answers = {kIdYes};
      EXPECT_FALSE(RestoreFile(testsupport::ProgramFolder() + "user3/damaged.sav")) << d.what;
      bool told = false;
      for (const std::string& line : this->log)
        told = told || line.find(GetShellString("SID_SOLITAIRE_BADSAVE")) != std::string::npos;
      EXPECT_TRUE(told) << d.what;
      EXPECT_EQ(solGame, game) << d.what;
      if (same) same(d.what);
      EXPECT_EQ(SaveRoom(), table) << d.what;
    }
    this->boxes.answers = {kIdYes};
    EXPECT_TRUE(RestoreFile(path));
  }
};

}  // namespace soltest
