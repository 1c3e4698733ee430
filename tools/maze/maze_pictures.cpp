// maze_pictures: draws Gorlan's and Vessik's pictures for the data build.
//
//   maze_pictures make <folder>   writes <folder>/<number>.TEX for every picture
//   maze_pictures list            prints every picture's number, size and cel count
//   maze_pictures sheet <number> <file.png>   draws one picture's cels side by side to look at
//   maze_pictures check           fails when a wall or floor cel is picked for two different
//                                 looks or never picked at all
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "gexlib/platform/util.h"
#include "tools/maze/mazeart.h"
#include "tools/maze/mazeboardart.h"

namespace {

// Up to twelve cels a row on a grey ground, each with a margin.
int DrawSheet(const std::vector<mazeart::MazePicture>& pictures, int number, const char* file) {
  for (const mazeart::MazePicture& picture : pictures) {
    if (picture.number != number) continue;
    const int columns = picture.cels < 12 ? picture.cels : 12;
    const int rows = (picture.cels + columns - 1) / columns;
    const int cellW = picture.width + 8, cellH = picture.height + 8;
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns * cellW, rows * cellH);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
    cairo_paint(cr);
    for (int cel = 0; cel < picture.cels; ++cel) {
      cairo_save(cr);
      cairo_translate(cr, (cel % columns) * cellW + 4, (cel / columns) * cellH + 4);
      picture.draw(cr, cel);
      cairo_restore(cr);
    }
    cairo_destroy(cr);
    const bool written = cairo_surface_write_to_png(surface, file) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written ? 0 : 1;
  }
  std::fprintf(stderr, "maze_pictures: no picture %d\n", number);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const bool make = argc == 3 && std::strcmp(argv[1], "make") == 0;
  const bool list = argc == 2 && std::strcmp(argv[1], "list") == 0;
  const bool check = argc == 2 && std::strcmp(argv[1], "check") == 0;
  const bool sheet = argc == 4 && std::strcmp(argv[1], "sheet") == 0;
  if (!make && !list && !check && !sheet) {
    std::fprintf(stderr,
                 "usage: maze_pictures make <folder> | list | check | sheet <number> <png>\n");
    return 2;
  }
  if (check) {
    const std::vector<std::string> faults = mazeart::CheckBoardCels();
    for (const std::string& fault : faults)
      std::fprintf(stderr, "maze_pictures: %s\n", fault.c_str());
    return faults.empty() ? 0 : 1;
  }
  std::vector<mazeart::MazePicture> pictures;
  for (std::vector<mazeart::MazePicture> set :
       {mazeart::BoardPictures(), mazeart::ScreenPictures(), mazeart::FigurePictures(),
        mazeart::PlayerPictures(), mazeart::OverlayPictures(),
        mazeart::DialogPictures()})
    for (mazeart::MazePicture& picture : set) pictures.push_back(std::move(picture));
  if (sheet) return DrawSheet(pictures, std::atoi(argv[2]), argv[3]);
  for (const mazeart::MazePicture& picture : pictures) {
    if (list) {
      std::printf("%d %dx%d %d cels\n", picture.number, picture.width, picture.height,
                  picture.cels);
      continue;
    }
    PictureMaker maker;
    for (int cel = 0; cel < picture.cels; ++cel)
      maker.AddCel(
          picture.width, picture.height, [&](cairo_t* cr) { picture.draw(cr, cel); },
          CelOptions{true, true, picture.xOffset, picture.yOffset});
    std::vector<uint8_t> bytes;
    if (!maker.Finish(bytes)) {
      std::fprintf(stderr, "maze_pictures: picture %d could not be coded\n", picture.number);
      return 1;
    }
    const std::string path = std::string(argv[2]) + "/" + std::to_string(picture.number) + ".TEX";
    if (!ReplaceFileContents(path.c_str(), bytes.data(), bytes.size())) {
      std::fprintf(stderr, "maze_pictures: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
