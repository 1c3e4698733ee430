// Small tile tables, the game's layout texts from its string table and the built-in layouts in the
// test's program folder, for the mahjong tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include "games/mahjong/model/mahjong.h"
#include "games/mahjong/model/mjclassiclayoutfile.h"
#include "games/mahjong/model/mjclassicstate.h"
#include "tests/support/program_folder.h"

namespace mahjongtest {

struct Tile {
  int x, y, z;
  int face = 1;
  int status = MAHJONG_STATUS_ON_BOARD;
};

inline MahjongTileRecord RecordOf(const Tile& tile) {
  return {uint8_t(tile.face), uint8_t(tile.x), uint8_t(tile.y), uint8_t(tile.z),
          uint8_t(tile.status)};
}

// A table holding these tiles in records 0 to n - 1, the rest out of the layout.
inline MahjongTileTable TableOf(std::initializer_list<Tile> tiles) {
  MahjongTileTable table;
  for (MahjongTileRecord& record : table) record.status = MAHJONG_STATUS_UNUSED;
  std::size_t i = 0;
  for (const Tile& tile : tiles) table[i++] = RecordOf(tile);
  return table;
}

// A text of the game's string table, read from its source.
inline std::string MahjongText(const std::string& key) {
  std::ifstream in(VARARU_SOURCE_DIR "/games/mahjong/content/strings/3005000.txt");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key + " ", 0) == 0) return line.substr(key.size() + 1);
  ADD_FAILURE() << key << " is not in the string table";
  return "";
}

inline MahjongLayoutFiles GameLayoutFiles() {
  return MahjongLayoutFiles(MahjongText("SID_MAHJONG_FILEPATH_FORMAT"),
                            MahjongText("SID_MAHJONG_FILEPATH_USER_FORMAT"));
}

// The program folder's path of a program path (".\Layouts\Layout00.mjl").
inline std::filesystem::path InProgramFolder(const std::string& programPath) {
  std::string path = programPath;
  for (char& c : path)
    if (c == '\\') c = '/';
  return std::filesystem::path(testsupport::ProgramFolder()) / path;
}

// The built-in layouts the data build made, copied into this test's program folder.
inline void CopyBuiltInLayouts() {
  const MahjongLayoutFiles files = GameLayoutFiles();
  const std::filesystem::path target = InProgramFolder(files.GetBuiltInLayoutPath(0));
  std::filesystem::create_directories(target.parent_path());
  const std::filesystem::path built =
      std::filesystem::path(VARARU_GAME_DIR) / target.parent_path().filename();
  ASSERT_TRUE(std::filesystem::is_directory(built)) << "run the data build (make build) first";
  std::filesystem::copy(
      built, target.parent_path(),
      std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
}

inline void WriteLayoutFile(const std::string& programPath, const std::vector<uint8_t>& bytes) {
  const std::filesystem::path path = InProgramFolder(programPath);
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

inline void RemoveLayoutFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(
      InProgramFolder(GameLayoutFiles().GetBuiltInLayoutPath(0)).parent_path(), ignored);
}

}  // namespace mahjongtest
