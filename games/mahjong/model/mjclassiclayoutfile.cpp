/*
 * Reads, checks and writes fixed-size layout records and finds them on disk by the name stored
 * inside them. A path format gives the file, and ParseLayoutRecord then tests size, magic, name
 * and runs in that order, filling its output only when all of them hold. Tiles are stored as runs,
 * which PlacesOfRuns expands and EncodeLayoutRecord builds again from a table. LoadLayout sits on
 * top and turns to the classic layout when the wanted name is not found.
 */
#include "games/mahjong/model/mjclassiclayoutfile.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>

#include "gexlib/platform/debug.h"
#include "gexlib/platform/littleendian.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/storedfile.h"

namespace {

constexpr uint8_t kMagic[MAHJONG_LAYOUT_MAGIC_BYTES] = {'T', 'M', 0x09, 0x07, 0x00};
// Bounds the runs that are written; the reader takes a longer one if it fits the grid and the tile
// limit.
constexpr int32_t kMaxRunLength = 32;
// The program folder and the separator, as the path formats expect them.
constexpr const char* kProgramFolder = ".\\";
constexpr const char* kSeparator = "\\";

// A row of count tiles, each two cells after the last: {4, 6, 3, 3} stands for tiles at x 4, 6 and
// 8 in row 6 of layer 3.
struct Run {
  uint8_t x, y, z, count;
};

// Takes the runs up to the all-zero one; false when none ends them within the field.
bool ReadRuns(const uint8_t* field, std::vector<Run>& runs) {
  ByteReader reader(field, MAHJONG_LAYOUT_RUNS_BYTES);
  Run run{};
  while (reader.ReadUInt8(run.x) && reader.ReadUInt8(run.y) && reader.ReadUInt8(run.z) &&
         reader.ReadUInt8(run.count)) {
    if (run.x == 0 && run.y == 0 && run.z == 0 && run.count == 0) return true;
    // An entry with coordinates but no tiles is passed over, so PlacesOfRuns can rely on a count
    // of at least 1.
    if (run.count > 0) runs.push_back(run);
  }
  return false;
}

MahjongLayoutFault PlacesOfRuns(const std::vector<Run>& runs, std::vector<MahjongPlace>& places) {
  // The half-tile cells each layer's tiles cover, and the places taken.
  std::vector<bool> cells(MAHJONG_GRID_LAYERS * (MAHJONG_GRID_ROWS + 1) *
                          (MAHJONG_GRID_COLUMNS + 1));
  std::set<int32_t> taken;
  // Rows and columns are one longer than the grid, because a tile at the last place also covers
  // the cell beyond it.
  const auto cell = [](int32_t x, int32_t y, int32_t z) {
    return std::size_t((z * (MAHJONG_GRID_ROWS + 1) + y) * (MAHJONG_GRID_COLUMNS + 1) + x);
  };
  for (const Run& run : runs) {
    // Tested before the run is expanded, so the list never outgrows the tile table.
    if (places.size() + run.count > std::size_t(MAHJONG_MAXTILES))
      return MahjongLayoutFault::kTooManyTiles;
    // The last tile's x stands for the whole row: x 4 and count 3 give 8. The range must hold
    // before any cell is indexed.
    const int32_t lastX = run.x + 2 * (run.count - 1);
    if (lastX >= MAHJONG_GRID_COLUMNS || run.y >= MAHJONG_GRID_ROWS || run.z >= MAHJONG_GRID_LAYERS)
      return MahjongLayoutFault::kOutOfRange;
    for (int32_t i = 0; i < run.count; ++i) {
      const MahjongPlace place{static_cast<uint8_t>(run.x + 2 * i), run.y, run.z};
      // Each coordinate fits in a byte, so the key is unique to the place. It is tested before the
      // cells, where a duplicate would be reported as a mere overlap.
      if (!taken.insert((place.z * 256 + place.y) * 256 + place.x).second)
        return MahjongLayoutFault::kDuplicatePlace;
      for (int32_t dy = 0; dy <= 1; ++dy)
        for (int32_t dx = 0; dx <= 1; ++dx) {
          const std::size_t at = cell(place.x + dx, place.y + dy, place.z);
          // A cell already covered belongs to another tile of this layer: tiles at x 4 and 5 meet
          // in cell 5.
          if (cells[at]) return MahjongLayoutFault::kOverlap;
          cells[at] = true;
        }
      places.push_back(place);
    }
  }
  if (places.empty()) return MahjongLayoutFault::kNoTiles;
  if (places.size() % 4 != 0) return MahjongLayoutFault::kNotMultipleOfFour;
  return MahjongLayoutFault::kNone;
}

// The conversion at format[at] (just after a '%'): 's', or an integer conversion with an optional
// zero flag and width of one digit. The length of the conversion, 0 when it is neither.
std::size_t ConversionLength(const std::string& format, std::size_t at, bool& isText) {
  // For example "02d" gives 3 and "s" gives 1, but "2s" gives 0, since a text conversion may have
  // no flag or width.
  std::size_t i = at;
  if (i < format.size() && format[i] == '0') ++i;
  if (i < format.size() && format[i] >= '1' && format[i] <= '9') ++i;
  if (i >= format.size()) return 0;
  isText = format[i] == 's';
  if (isText) return i == at ? 1 : 0;
  return format[i] == 'd' || format[i] == 'i' ? i - at + 1 : 0;
}

}  // namespace

const char* DescribeLayoutFault(MahjongLayoutFault fault) {
  switch (fault) {
    case MahjongLayoutFault::kNone:
      return "valid";
    case MahjongLayoutFault::kMissing:
      return "missing or unreadable";
    case MahjongLayoutFault::kShort:
      return "shorter than a layout record";
    case MahjongLayoutFault::kMagic:
      return "not a layout file";
    case MahjongLayoutFault::kUnterminatedName:
      return "its name is not ended";
    case MahjongLayoutFault::kUnterminatedRuns:
      return "its runs are not ended";
    case MahjongLayoutFault::kTooManyTiles:
      return "more than 144 tiles";
    case MahjongLayoutFault::kOutOfRange:
      return "a tile off the grid";
    case MahjongLayoutFault::kNoTiles:
      return "no tiles";
    case MahjongLayoutFault::kNotMultipleOfFour:
      return "a tile count that is not a multiple of four";
    case MahjongLayoutFault::kDuplicatePlace:
      return "two tiles at one place";
    case MahjongLayoutFault::kOverlap:
      return "two tiles of one layer overlap";
  }
  // Reached only by a value that is none of the enumerators.
  return "unknown";
}

bool HasLayoutMagic(const uint8_t* data, std::size_t size) {
  if (!data || size < MAHJONG_LAYOUT_MAGIC_BYTES) return false;
  // The comparison ignores letter case, so a lower-case magic is accepted too.
  for (std::size_t i = 0; i < MAHJONG_LAYOUT_MAGIC_BYTES; ++i)
    if (std::tolower(data[i]) != std::tolower(kMagic[i])) return false;
  return true;
}

MahjongLayoutFault ParseLayoutRecord(const uint8_t* data, std::size_t size, MahjongLayout& out) {
  // Past this test the fixed offsets all lie within the data; bytes beyond one record are ignored.
  if (!data || size < MAHJONG_LAYOUT_BYTES) return MahjongLayoutFault::kShort;
  if (!HasLayoutMagic(data, size)) return MahjongLayoutFault::kMagic;
  const uint8_t* nameField = data + MAHJONG_LAYOUT_NAME_OFFSET;
  // The ending zero must lie inside the field, or the name would run on into the bytes after it.
  const void* nameEnd = std::memchr(nameField, 0, MAHJONG_LAYOUT_NAME_BYTES);
  if (!nameEnd) return MahjongLayoutFault::kUnterminatedName;
  std::vector<Run> runs;
  if (!ReadRuns(data + MAHJONG_LAYOUT_RUNS_OFFSET, runs))
    return MahjongLayoutFault::kUnterminatedRuns;
  MahjongLayout layout;
  const MahjongLayoutFault fault = PlacesOfRuns(runs, layout.places);
  if (fault != MahjongLayoutFault::kNone) return fault;
  layout.name.assign(reinterpret_cast<const char*>(nameField),
                     static_cast<const uint8_t*>(nameEnd) - nameField);
  layout.user = data[MAHJONG_LAYOUT_USER_OFFSET] != 0;
  // The output is assigned only here, so a caller keeps its old layout on every fault.
  out = std::move(layout);
  return MahjongLayoutFault::kNone;
}

std::vector<uint8_t> EncodeLayoutRecord(const std::string& name, bool user,
                                        const MahjongTileTable& tiles) {
  std::vector<uint8_t> record;
  ByteWriter writer(record);
  writer.WriteBytes(kMagic, sizeof kMagic);
  // A longer name is cut, and zeros fill what is left of the field, as ParseLayoutRecord needs a
  // zero to end the name.
  const std::size_t nameLength = std::min(name.size(), std::size_t(MAHJONG_LAYOUT_NAME_CHARS));
  writer.WriteBytes(name.data(), nameLength);
  writer.WriteZeros(MAHJONG_LAYOUT_NAME_BYTES - nameLength);
  writer.WriteUInt8(user ? 1 : 0);

  const MahjongOccupancy occupancy(tiles);
  for (int32_t z = MAHJONG_GROUND_LAYER; z >= 0; --z)
    for (int32_t y = 0; y < MAHJONG_GRID_ROWS; ++y)
      for (int32_t x = 0; x <= MAHJONG_GRID_COLUMNS; ++x) {
        if (!occupancy.TileAt(x, y, z)) continue;
        // Tiles at x 4, 6, 8 and 11 give two runs: the first has count 3 and moves x to 10, the
        // loop steps to 11, and a new run starts there.
        int32_t count = 1;
        while (count < kMaxRunLength && x + 2 * count < MAHJONG_GRID_COLUMNS &&
               occupancy.TileAt(x + 2 * count, y, z))
          ++count;
        writer.WriteUInt8(uint8_t(x));
        writer.WriteUInt8(uint8_t(y));
        writer.WriteUInt8(uint8_t(z));
        writer.WriteUInt8(uint8_t(count));
        // No tile stands at x + 2 count, nor can one overlap at x + 2 count - 1.
        x += 2 * count;
      }
  // The all-zero run that ends the list, and the rest of the field.
  writer.WriteZeros(MAHJONG_LAYOUT_BYTES - record.size());
  return record;
}

std::string FormatLayoutPath(const std::string& format, int32_t number) {
  // The same limit holds for the player's layouts, which are numbered from 0 as well.
  if (number < 0 || number >= MAHJONG_BUILTIN_LAYOUTS) return "";
  std::string path;
  int32_t texts = 0, numbers = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') {
      path += format[i];
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '%') {
      path += '%';
      ++i;
      continue;
    }
    bool isText = false;
    const std::size_t length = ConversionLength(format, i + 1, isText);
    // One conversion of another kind voids the whole path, so snprintf below is given only formats
    // that take its single integer.
    if (length == 0) return "";
    if (isText) {
      // The first text conversion stands for the folder, later ones for the separator.
      path += texts == 0 ? kProgramFolder : kSeparator;
      ++texts;
    } else {
      // The width is at most 9, so the formatted number fits the buffer.
      char digits[16];
      const std::string conversion = "%" + format.substr(i + 1, length);
      std::snprintf(digits, sizeof digits, conversion.c_str(), number);
      path += digits;
      ++numbers;
    }
    // Skips the conversion; the loop's own step accounts for the percent sign.
    i += length;
  }
  // With number 7, "%sA%s%02d" becomes .\A\07. A format with more or fewer conversions gives an
  // empty path, which FindLayoutPath passes over.
  return texts == 2 && numbers == 1 ? path : "";
}

MahjongLayoutFiles::MahjongLayoutFiles(std::string builtInFormat, std::string userFormat)
    : builtInFormat_(std::move(builtInFormat)), userFormat_(std::move(userFormat)) {}

std::string MahjongLayoutFiles::GetBuiltInLayoutPath(int32_t number) const {
  return FormatLayoutPath(builtInFormat_, number);
}

std::string MahjongLayoutFiles::GetUserLayoutPath(int32_t number) const {
  return FormatLayoutPath(userFormat_, number);
}

std::string MahjongLayoutFiles::GetLayoutPath(int32_t index) const {
  // One index runs through both sets: the first value past the built-in layouts is the player's
  // number 0.
  return index < MAHJONG_BUILTIN_LAYOUTS ? GetBuiltInLayoutPath(index)
                                         : GetUserLayoutPath(index - MAHJONG_BUILTIN_LAYOUTS);
}

std::string MahjongLayoutFiles::FindLayoutPath(const std::string& name) const {
  // Built-in layouts come first, so one of them hides a player's layout with the same name. Files
  // that are missing or faulty are skipped, and the name must match exactly.
  for (int32_t index = 0; index < MAHJONG_LAYOUT_INDEXES; ++index) {
    const std::string path = GetLayoutPath(index);
    MahjongLayout layout;
    if (!path.empty() && ReadLayoutFile(path, layout) == MahjongLayoutFault::kNone &&
        layout.name == name)
      return path;
  }
  return "";
}

MahjongLayoutFault MahjongLayoutFiles::ReadLayoutFile(const std::string& path,
                                                      MahjongLayout& out) const {
  // The pointer closes the file on every return, and does nothing when the open failed.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(OpenStoredFileStream(ResolvePath(path)),
                                                       std::fclose);
  if (!file) return MahjongLayoutFault::kMissing;
  std::array<uint8_t, MAHJONG_LAYOUT_BYTES> record;
  // A short read is not handled here: the smaller count makes ParseLayoutRecord answer kShort.
  const std::size_t got = std::fread(record.data(), 1, record.size(), file.get());
  const MahjongLayoutFault fault = ParseLayoutRecord(record.data(), got, out);
  if (fault != MahjongLayoutFault::kNone)
    DebugPrint("Mahjong layout %s skipped: %s\n", path.c_str(), DescribeLayoutFault(fault));
  return fault;
}

MahjongLayoutSource LoadLayout(const MahjongLayoutFiles& files, const std::string& name,
                               const std::string& classicName, MahjongLayout& out) {
  std::string path = files.FindLayoutPath(name);
  MahjongLayoutSource source = MahjongLayoutSource::kNamed;
  // The classic layout is tried only when no file carries the wanted name.
  if (path.empty()) {
    path = files.FindLayoutPath(classicName);
    source = MahjongLayoutSource::kClassic;
  }
  // The search hands back just a path, so the file is read again for its contents. If that second
  // read fails the answer is kNone, even for a named layout.
  if (path.empty() || files.ReadLayoutFile(path, out) != MahjongLayoutFault::kNone)
    return MahjongLayoutSource::kNone;
  return source;
}
