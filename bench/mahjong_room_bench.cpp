// Redived Izivi on the screen: a full repaint of the wood table with the 144 tile actors of a
// Classic deal, beside SDL's blended blits of the same pictures, and the layout chooser's list
// read from 200 layout files.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "games/mahjong/mjclassicdisplay.h"
#include "games/mahjong/mjclassicroom.h"
#include "games/mahjong/model/mahjong.h"
#include "games/mahjong/model/mjclassiclayoutlist.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexshell.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/null_window.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/resource.h"
#include "gexlib/platform/tsprite.h"

namespace {

constexpr int32_t kChineseRoom = 3005200;
const std::string kClassicPath = VARARU_GAME_DIR "/Layouts/Layout00.mjl";

std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The application with the program folder's main archive and a dealt Classic layout.
struct DealtTable {
  DealtTable() : rules(state) {
    pApp = &app;
    AddArchiveFolder(VARARU_GAME_DIR);
    AddArchiveName("vararu.pod");
    app.poResourceManager = new ResourceManager(nullptr);
    const std::vector<uint8_t> bytes = ReadBytes(kClassicPath);
    MahjongLayout layout;
    if (ParseLayoutRecord(bytes.data(), bytes.size(), layout) != MahjongLayoutFault::kNone) return;
    Random random(1);
    DealFaces(state.Tiles(), int32_t(layout.places.size()),
              [&](int32_t n) { return int32_t(random.NextBelow(uint32_t(n))); });
    rules.PlaceLayoutTiles(layout, false);
    dealt = state.CountLayoutTiles() == MAHJONG_MAXTILES;
  }
  ~DealtTable() {
    for (TSprite* picture : acquired) app.poResourceManager->Release(picture);
    delete app.poResourceManager;
    app.poResourceManager = nullptr;
    ClearArchiveFolders();
    ClearArchiveNames();
    pApp = nullptr;
  }
  // The picture, or null (the benchmark skipped) when the data build has not made it.
  TSprite* Picture(benchmark::State& bench, int32_t number) {
    auto* picture =
        static_cast<TSprite*>(app.poResourceManager->Acquire(RESOURCE_TYPE_TEX, number));
    if (picture) acquired.push_back(picture);
    if (dealt && picture && picture->GetNumLoops() > 0) return picture;
    bench.SkipWithError("run the data build first");
    return nullptr;
  }

  NullApplication app;
  MJMahjongState state;
  MahjongLayoutCommon rules;
  bool dealt = false;
  std::vector<TSprite*> acquired;
};

// Every tile set anew from its record, as the display's refresh does, and the whole screen
// repainted: the room picture and the 144 faces in their draw order.
void BM_MahjongRefresh144(benchmark::State& bench) {
  DealtTable table;
  if (!table.Picture(bench, kChineseRoom) || !table.Picture(bench, MJVIEW_FACES[0])) return;
  gexShell engine(800, 600);
  engine.pMainPlane = new gexPlane(false, nullptr, 800, 600);
  gexPlane* main = engine.pMainPlane;
  main->Show();
  main->SetBackground(kChineseRoom, 0);
  mjMahjongState = &table.state;
  std::vector<std::unique_ptr<MahjongTileDisplay>> tiles;
  for (int32_t i = 0; i < MAHJONG_MAXTILES; ++i) {
    tiles.push_back(std::make_unique<MahjongTileDisplay>());
    tiles.back()->InitTile(i, main);
  }
  auto* canvas = static_cast<NullWindow*>(main->GetCanvas());
  for (auto _ : bench) {
    for (int32_t i = 0; i < MAHJONG_MAXTILES; ++i) {
      tiles[size_t(i)]->SetTile(i, table.state.GetTile(i), false, false);
      tiles[size_t(i)]->Show();
    }
    canvas->InvalidateAll();
    canvas->FlushDirtyRects();
    canvas->presented.clear();
    benchmark::DoNotOptimize(canvas->GetFrameBuffer()->GetMemory());
  }
  tiles.clear();
  mjMahjongState = nullptr;
  main->Clear();
}
BENCHMARK(BM_MahjongRefresh144)->Unit(benchmark::kMicrosecond);

// A cel as a 32-bit surface with its alpha.
SDL_Surface* SurfaceOf(TSprite* picture, int cel) {
  const int width = picture->GetWidth(0, cel), height = picture->GetHeight(0, cel);
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t rgba[4], type = 0;
      picture->GetPixel(0, cel, x, y, rgba, &type);
      static_cast<uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] =
          uint32_t(rgba[3]) << 24 | uint32_t(rgba[0]) << 16 | uint32_t(rgba[1]) << 8 | rgba[2];
    }
  SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
  return surface;
}

// The same screen through SDL: the room picture copied, then the 144 faces blended at the places
// and in the order the display draws them.
void BM_SdlBlit144Tiles(benchmark::State& bench) {
  DealtTable table;
  TSprite* room = table.Picture(bench, kChineseRoom);
  TSprite* faces = table.Picture(bench, MJVIEW_FACES[0]);
  if (!room || !faces) return;
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* background = SurfaceOf(room, 0);
  SDL_SetSurfaceBlendMode(background, SDL_BLENDMODE_NONE);
  std::map<int, SDL_Surface*> faceSurfaces;
  std::multimap<int32_t, std::pair<SDL_Surface*, SDL_Rect>> drawOrder;
  for (int32_t i = 0; i < MAHJONG_MAXTILES; ++i) {
    const MahjongTileRecord& record = table.state.GetTile(i);
    SDL_Surface*& face = faceSurfaces[record.face - 1];
    if (!face) face = SurfaceOf(faces, record.face - 1);
    const MahjongPoint at = MahjongTilePosition(record.x, record.y, record.z, false);
    drawOrder.insert({MahjongTilePriority(record.x, record.y, record.z),
                      {face, SDL_Rect{at.x, at.y, face->w, face->h}}});
  }
  for (auto _ : bench) {
    SDL_BlitSurface(background, nullptr, screen, nullptr);
    for (auto& [priority, tile] : drawOrder) {
      SDL_Rect dest = tile.second;
      SDL_BlitSurface(tile.first, nullptr, screen, &dest);
    }
    benchmark::DoNotOptimize(screen->pixels);
    benchmark::ClobberMemory();
  }
  for (auto& [cel, surface] : faceSurfaces) SDL_FreeSurface(surface);
  SDL_FreeSurface(background);
  SDL_FreeSurface(screen);
}
BENCHMARK(BM_SdlBlit144Tiles)->Unit(benchmark::kMicrosecond);

// A program folder of its own with every layout slot taken: 100 built-in layouts and 100 of the
// player's, each with a name of its own.
class TwoHundredLayouts {
 public:
  TwoHundredLayouts()
      : files("%sLayouts%sLayout%02d.mjl", "%sLayouts%sUser%02d.mjl"),
        previousProgram_(GetProgramFolder()),
        previousUser_(GetUserFolder()) {
    char pattern[] = "/tmp/vararu-bench-layouts-XXXXXX";
    folder_ = ::mkdtemp(pattern) ? pattern : "";
    if (folder_.empty()) return;
    SetProgramFolder(folder_ + "/");
    SetUserFolder(folder_ + "/");
    std::filesystem::create_directories(folder_ + "/Layouts");
    MJMahjongState state;
    MahjongLayout layout;
    const std::vector<uint8_t> classic = ReadBytes(kClassicPath);
    if (ParseLayoutRecord(classic.data(), classic.size(), layout) != MahjongLayoutFault::kNone)
      return;
    MahjongLayoutCommon(state).PlaceLayoutTiles(layout, true);
    for (int32_t n = 0; n < 2 * MAHJONG_BUILTIN_LAYOUTS; ++n) {
      const bool user = n >= MAHJONG_BUILTIN_LAYOUTS;
      const int32_t number = n % MAHJONG_BUILTIN_LAYOUTS;
      const std::vector<uint8_t> record = EncodeLayoutRecord(
          (user ? "Mine " : "Layout ") + std::to_string(99 - number), user, state.Tiles());
      const std::string path = ResolveWritePath(user ? files.GetUserLayoutPath(number)
                                                     : files.GetBuiltInLayoutPath(number));
      std::ofstream(path, std::ios::binary)
          .write(reinterpret_cast<const char*>(record.data()), std::streamsize(record.size()));
    }
  }
  ~TwoHundredLayouts() {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
    SetProgramFolder(previousProgram_);
    SetUserFolder(previousUser_);
  }
  TwoHundredLayouts(const TwoHundredLayouts&) = delete;
  TwoHundredLayouts& operator=(const TwoHundredLayouts&) = delete;

  const MahjongLayoutFiles files;

 private:
  std::string previousProgram_;
  std::string previousUser_;
  std::string folder_;
};

// The chooser's list: every layout file read and checked whole, then sorted.
void BM_FillLayoutList200(benchmark::State& bench) {
  TwoHundredLayouts layouts;
  size_t listed = 0;
  for (auto _ : bench) {
    const std::vector<MahjongLayoutEntry> entries = ListLayouts(layouts.files);
    listed = entries.size();
    benchmark::DoNotOptimize(entries.data());
  }
  if (listed != size_t(2 * MAHJONG_BUILTIN_LAYOUTS))
    bench.SkipWithError("the layouts were not all listed");
}
BENCHMARK(BM_FillLayoutList200)->Unit(benchmark::kMillisecond);

}  // namespace
