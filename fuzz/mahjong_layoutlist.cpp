// The layout chooser lists whatever files lie in the layout slots: any bytes in them must be left
// out or listed as a layout that reads whole, in the list's order, and the chooser's Delete must
// never remove a file but the user layout it names, and never a layout of the built-in slots.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/scratch_folder.h"
#include "games/mahjong/model/mjclassiclayoutlist.h"
#include "gexlib/platform/path.h"

namespace {

// The input is cut into up to four files at each "|||": user layouts 0 and 1, built-in layout 0,
// and the path a hostile entry claims.
std::vector<std::string> Pieces(const uint8_t* data, size_t size) {
  std::vector<std::string> pieces(1);
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (size_t i = 0; i < text.size(); ++i) {
    if (pieces.size() < 4 && text.compare(i, 3, "|||") == 0) {
      pieces.emplace_back();
      i += 2;
      continue;
    }
    pieces.back().push_back(text[i]);
  }
  pieces.resize(4);
  return pieces;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& folder = fuzzsupport::ScratchFolder("mahjonglayoutlist");
  SetProgramFolder(folder + "/");
  SetUserFolder(folder + "/");
  std::filesystem::create_directories(folder + "/Layouts");
  const MahjongLayoutFiles files("%sLayouts%sLayout%02d.mjl", "%sLayouts%sUser%02d.mjl");
  const std::vector<std::string> pieces = Pieces(data, size);
  const std::string paths[3] = {files.GetUserLayoutPath(0), files.GetUserLayoutPath(1),
                                files.GetBuiltInLayoutPath(0)};
  for (int i = 0; i < 3; ++i)
    std::ofstream(ResolveWritePath(paths[i]), std::ios::binary | std::ios::trunc)
        << pieces[size_t(i)];

  const std::vector<MahjongLayoutEntry> entries = ListLayouts(files);
  if (entries.size() > 3) std::abort();
  for (size_t i = 0; i < entries.size(); ++i) {
    const MahjongLayoutEntry& entry = entries[i];
    MahjongLayout layout;
    if (files.ReadLayoutFile(entry.path, layout) != MahjongLayoutFault::kNone) std::abort();
    if (layout.name != entry.name || layout.user != entry.user) std::abort();
    if (i > 0 && !entries[i - 1].user && !entry.user &&
        CompareLayoutNames(entries[i - 1].name, entry.name) > 0)
      std::abort();
    if (i > 0 && entries[i - 1].user && !entry.user) std::abort();
  }

  // An entry the list never made: its path comes from the input.
  MahjongLayoutEntry hostile{"x", true, MAHJONG_BUILTIN_LAYOUTS, pieces[3]};
  const bool listedPath = pieces[3] == files.GetUserLayoutPath(0);
  if (DeleteUserLayout(files, hostile) && !listedPath) std::abort();
  if (!std::filesystem::exists(ResolvePath(paths[2]))) std::abort();
  for (const MahjongLayoutEntry& entry : entries)
    if (entry.index < MAHJONG_BUILTIN_LAYOUTS && DeleteUserLayout(files, entry)) std::abort();
  return 0;
}
