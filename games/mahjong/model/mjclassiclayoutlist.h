// The catalogue of layout files the chooser lists and the layout maker writes: every layout that
// reads whole, in the chooser's order, the search by name, the free user slots, and the writing and
// deleting of user layouts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "games/mahjong/model/mjclassiclayoutfile.h"

// One layout file that reads whole.
struct MahjongLayoutEntry {
  std::string name;
  bool user = false;  // made with the layout maker
  int32_t index = 0;  // 0-99 built-in, 100-199 user
  std::string path;   // the program path it was read from
};

// Compares two names as the layout names are compared: letters without regard to case (the
// Windows-1252 letters too); <0, 0 or >0.
int32_t CompareLayoutNames(const std::string& a, const std::string& b);

// Every layout file, by index, that reads without a fault, sorted: built-in layouts before user
// layouts, and within each by name without regard to case; equal names keep their file order.
std::vector<MahjongLayoutEntry> ListLayouts(const MahjongLayoutFiles& files);

// The first layout (in index order) that reads whole and whose name equals this one without regard
// to case; false when none does.
bool FindLayoutByName(const MahjongLayoutFiles& files, const std::string& name,
                      MahjongLayoutEntry& found);

// The first user layout path under which nothing stands yet; empty when all 100 are taken.
std::string FindFreeUserLayoutPath(const MahjongLayoutFiles& files);

// Why a layout maker's layout cannot be saved.
enum class MahjongSaveFault {
  kNone,
  kEmptyName,
  kNameTooLong,
  kBuiltInName,
  kNoPath,
  kWriteFailed
};

// A name the maker may write: not empty, at most 15 characters, and not a built-in layout's name
// in any letter case.
MahjongSaveFault CheckUserLayoutName(const MahjongLayoutFiles& files, const std::string& name);

// Writes the standing tiles of the table as a user layout under the name, to the path (a user
// layout path), whole or not at all: the record goes to a temporary file that is renamed over the
// old one.
MahjongSaveFault WriteUserLayout(const MahjongLayoutFiles& files, const std::string& path,
                                 const std::string& name, const MahjongTileTable& tiles);

// Deletes a user layout the catalogue listed, by the path it was read from; a built-in layout, or
// a path that is no user layout path, is never deleted. True when the file is gone.
bool DeleteUserLayout(const MahjongLayoutFiles& files, const MahjongLayoutEntry& entry);
