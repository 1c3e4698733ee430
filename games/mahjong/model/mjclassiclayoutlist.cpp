/*
 * Catalogues the layout files by probing the 200 indexes in order and keeping those the record
 * reader accepts. Nothing is cached: listing, searching by name and checking a name each read the
 * files again. Saving goes through the name check, which relies on the search visiting built-in
 * indexes first, and then matches the path against the user slots. Deleting takes an entry from an
 * earlier listing and tests its index and path anew before it touches the file.
 */
#include "games/mahjong/model/mjclassiclayoutlist.h"

#include <algorithm>
#include <cstdio>

#include "gexlib/platform/path.h"
#include "gexlib/platform/storedfile.h"
#include "gexlib/platform/util.h"

namespace {

// A Windows-1252 letter in its small form: the ASCII letters, the accented capitals 0xC0-0xDE
// (but the multiplication sign) and the four capitals of the 0x80 row.
uint8_t FoldLetter(uint8_t c) {
  if (c >= 'A' && c <= 'Z') return uint8_t(c + 32);
  // Both ranges lie 32 below their small forms, so 0xC4 becomes 0xE4. 0xD7 is left out because
  // adding 32 would turn the multiplication sign into the division sign 0xF7.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return uint8_t(c + 32);
  switch (c) {
    case 0x8A:  // S caron
    case 0x8C:  // OE
    case 0x8E:  // Z caron
      return uint8_t(c + 16);
    case 0x9F:  // Y diaeresis
      return 0xFF;
    default:
      return c;
  }
}

// Index and path must name the same slot: index 103 is user slot 3, and the entry's path must
// equal that slot's path. A refused path format gives an empty string, so an empty entry path must
// not count as a match.
bool IsUserLayoutPath(const MahjongLayoutFiles& files, const MahjongLayoutEntry& entry) {
  const int32_t number = entry.index - MAHJONG_BUILTIN_LAYOUTS;
  return number >= 0 && number < MAHJONG_USER_LAYOUTS && !entry.path.empty() &&
         entry.path == files.GetUserLayoutPath(number);
}

}  // namespace

int32_t CompareLayoutNames(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const uint8_t ca = FoldLetter(uint8_t(a[i])), cb = FoldLetter(uint8_t(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  // The names agree up to the shorter length, so the shorter one sorts first: Lake before Lakes.
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::vector<MahjongLayoutEntry> ListLayouts(const MahjongLayoutFiles& files) {
  std::vector<MahjongLayoutEntry> entries;
  for (int32_t index = 0; index < MAHJONG_LAYOUT_INDEXES; ++index) {
    const std::string path = files.GetLayoutPath(index);
    MahjongLayout layout;
    if (path.empty() || files.ReadLayoutFile(path, layout) != MahjongLayoutFault::kNone) continue;
    entries.push_back({layout.name, layout.user, index, path});
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const MahjongLayoutEntry& a, const MahjongLayoutEntry& b) {
                     // Where the flags differ, a comes first exactly when b is the user layout.
                     if (a.user != b.user) return b.user;
                     return CompareLayoutNames(a.name, b.name) < 0;
                   });
  return entries;
}

bool FindLayoutByName(const MahjongLayoutFiles& files, const std::string& name,
                      MahjongLayoutEntry& found) {
  for (int32_t index = 0; index < MAHJONG_LAYOUT_INDEXES; ++index) {
    const std::string path = files.GetLayoutPath(index);
    MahjongLayout layout;
    if (path.empty() || files.ReadLayoutFile(path, layout) != MahjongLayoutFault::kNone) continue;
    if (CompareLayoutNames(layout.name, name) != 0) continue;
    found = {layout.name, layout.user, index, path};
    return true;
  }
  return false;
}

std::string FindFreeUserLayoutPath(const MahjongLayoutFiles& files) {
  for (int32_t number = 0; number < MAHJONG_USER_LAYOUTS; ++number) {
    const std::string path = files.GetUserLayoutPath(number);
    // The test asks about the name alone, so a file that reads with a fault still occupies its
    // slot.
    if (!path.empty() && !StoredNameTaken(ResolvePath(path))) return path;
  }
  return "";
}

MahjongSaveFault CheckUserLayoutName(const MahjongLayoutFiles& files, const std::string& name) {
  if (name.empty()) return MahjongSaveFault::kEmptyName;
  if (name.size() > std::size_t(MAHJONG_LAYOUT_NAME_CHARS)) return MahjongSaveFault::kNameTooLong;
  MahjongLayoutEntry same;
  // The search returns the lowest matching index, so a match at 100 or above proves that no
  // built-in layout has the name. The name of an existing user layout therefore passes.
  if (FindLayoutByName(files, name, same) && same.index < MAHJONG_BUILTIN_LAYOUTS)
    return MahjongSaveFault::kBuiltInName;
  return MahjongSaveFault::kNone;
}

MahjongSaveFault WriteUserLayout(const MahjongLayoutFiles& files, const std::string& path,
                                 const std::string& name, const MahjongTileTable& tiles) {
  const MahjongSaveFault nameFault = CheckUserLayoutName(files, name);
  if (nameFault != MahjongSaveFault::kNone) return nameFault;
  bool userPath = false;
  for (int32_t number = 0; number < MAHJONG_USER_LAYOUTS && !userPath; ++number)
    userPath = !path.empty() && path == files.GetUserLayoutPath(number);
  if (!userPath) return MahjongSaveFault::kNoPath;
  const std::vector<uint8_t> record = EncodeLayoutRecord(name, true, tiles);
  return ReplaceFileContents(ResolveWritePath(path), record.data(), record.size())
             ? MahjongSaveFault::kNone
             : MahjongSaveFault::kWriteFailed;
}

bool DeleteUserLayout(const MahjongLayoutFiles& files, const MahjongLayoutEntry& entry) {
  if (!IsUserLayoutPath(files, entry)) return false;
  // Only the user's own folder is written; a layout that lies in the program folder stays.
  const std::string native = ResolvePath(entry.path);
  const std::string& userFolder = GetUserFolder();
  if (native.compare(0, userFolder.size(), userFolder) != 0) return false;
  return std::remove(native.c_str()) == 0;
}
