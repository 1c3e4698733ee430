// Mahjong layout files: the 1046-byte record with its checked reader and its run-length writer,
// and the numbered paths of the 100 built-in and 100 user layouts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "games/mahjong/model/mahjongtiles.h"

// The record, little-endian, the whole file.
constexpr std::size_t MAHJONG_LAYOUT_MAGIC_BYTES = 5;  // 'T', 'M', 9, 7, 0
constexpr std::size_t MAHJONG_LAYOUT_NAME_OFFSET = 5;
constexpr std::size_t MAHJONG_LAYOUT_NAME_BYTES = 16;  // at most 15 characters and a zero
constexpr std::size_t MAHJONG_LAYOUT_USER_OFFSET = 21;
constexpr std::size_t MAHJONG_LAYOUT_RUNS_OFFSET = 22;
constexpr std::size_t MAHJONG_LAYOUT_RUNS_BYTES = 1024;  // runs of 4 bytes, ended by four zeros
constexpr std::size_t MAHJONG_LAYOUT_BYTES = 1046;
constexpr std::size_t MAHJONG_LAYOUT_HEADER_BYTES = MAHJONG_LAYOUT_RUNS_OFFSET;
constexpr int32_t MAHJONG_LAYOUT_NAME_CHARS = 15;
static_assert(MAHJONG_LAYOUT_NAME_OFFSET + MAHJONG_LAYOUT_NAME_BYTES == MAHJONG_LAYOUT_USER_OFFSET);
static_assert(MAHJONG_LAYOUT_RUNS_OFFSET + MAHJONG_LAYOUT_RUNS_BYTES == MAHJONG_LAYOUT_BYTES);

// Layout index i (0-199): built-in layout i below 100, user layout i - 100 from there on; every
// scan over the layouts visits the indexes in this order.
constexpr int32_t MAHJONG_BUILTIN_LAYOUTS = 100;
constexpr int32_t MAHJONG_USER_LAYOUTS = 100;
constexpr int32_t MAHJONG_LAYOUT_INDEXES = MAHJONG_BUILTIN_LAYOUTS + MAHJONG_USER_LAYOUTS;

struct MahjongPlace {
  uint8_t x, y, z;
};

// A layout as read: its name, whether the layout maker made it, and its places in file order
// (which is the order of the records they go to).
struct MahjongLayout {
  std::string name;
  bool user = false;
  std::vector<MahjongPlace> places;
};

// Why a record is refused. The reader refuses a record whole: a layout the table cannot hold or
// the rules cannot play is never half read.
enum class MahjongLayoutFault {
  kNone,
  kMissing,            // no file that can be read
  kShort,              // fewer than 1046 bytes
  kMagic,              // not a layout file
  kUnterminatedName,   // no zero byte in the name field
  kUnterminatedRuns,   // no run of four zeros within the 1024 bytes
  kTooManyTiles,       // more than 144 tiles
  kOutOfRange,         // a tile off the grid
  kNoTiles,            // nothing to play
  kNotMultipleOfFour,  // the faces are dealt in groups of four
  kDuplicatePlace,     // two tiles at one place
  kOverlap,            // two tiles of one layer overlap
};
const char* DescribeLayoutFault(MahjongLayoutFault fault);

// The header test of the layout lists: at least the magic bytes, whose letters may differ in case.
bool HasLayoutMagic(const uint8_t* data, std::size_t size);
// Reads a record from its first 1046 bytes; on a fault `out` is left as it was. What it reads, the
// writer below writes back to the same tiles.
MahjongLayoutFault ParseLayoutRecord(const uint8_t* data, std::size_t size, MahjongLayout& out);

// The run-length writer: every standing tile of the table, the bottom layer first, in each layer
// rows top to bottom and runs of touching tiles left to right. The name is cut to 15 characters.
std::vector<uint8_t> EncodeLayoutRecord(const std::string& name, bool user,
                                        const MahjongTileTable& tiles);

// The layout paths, from the path formats of the string table: printf-like texts with two "%s"
// (the program folder, then the folder separator) and one integer conversion ("%d", "%i",
// "%02d") for the layout number. A format with anything else gives no path.
class MahjongLayoutFiles {
 public:
  MahjongLayoutFiles(std::string builtInFormat, std::string userFormat);

  std::string GetBuiltInLayoutPath(int32_t number) const;
  std::string GetUserLayoutPath(int32_t number) const;
  std::string GetLayoutPath(int32_t index) const;

  // The path of the first layout, in index order, that reads without a fault and carries exactly
  // this name (letter case counts); empty when none does.
  std::string FindLayoutPath(const std::string& name) const;
  // Reads the file at a program path (Windows-style, relative to the program folder).
  MahjongLayoutFault ReadLayoutFile(const std::string& path, MahjongLayout& out) const;

 private:
  std::string builtInFormat_;
  std::string userFormat_;
};

// Formats one layout path; empty for a format outside the accepted form or a number out of 0-99.
std::string FormatLayoutPath(const std::string& format, int32_t number);

// Which layout LoadLayout found.
enum class MahjongLayoutSource { kNamed, kClassic, kNone };

// The layout of that name, else the classic layout (by its name), else none.
MahjongLayoutSource LoadLayout(const MahjongLayoutFiles& files, const std::string& name,
                               const std::string& classicName, MahjongLayout& out);
