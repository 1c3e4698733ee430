// zanbolt_pictures: draws Zanbolt's block and screen pictures for the data build.
//
//   zanbolt_pictures make <folder>   writes <folder>/<number>.TEX for every picture
//   zanbolt_pictures list            prints every picture's number, size and cel count
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "games/zanbolt/model/zanboltpictures.h"
#include "gexlib/platform/util.h"
#include "tools/pictures/canvas.h"
#include "tools/zanbolt/zanbolt_blockart.h"
#include "tools/zanbolt/zanbolt_creatureart.h"
#include "tools/zanbolt/zanbolt_screenart.h"

int main(int argc, char** argv) {
  const bool make = argc == 3 && std::strcmp(argv[1], "make") == 0;
  if (!make && !(argc == 2 && std::strcmp(argv[1], "list") == 0)) {
    std::fprintf(stderr, "usage: zanbolt_pictures make <folder> | list\n");
    return 2;
  }
  // One list of every picture: the blocks drawn from their outlines, then the screen's.
  std::vector<screenart::ScreenPicture> pictures;
  // The blocks that hold a creature go on past their own cels: the creature hatches on them.
  for (const blockart::BlockPicture& block : blockart::BlockPictures()) {
    const bool hatches = creatureart::HatchesCreature(block.number);
    pictures.push_back({block.number, block.width, block.height,
                        hatches ? GetZanboltCreaturePictureCels(block.number) : block.cels,
                        [block](cairo_t* cr, int cel) {
                          if (cel < block.cels)
                            blockart::DrawCel(cr, block, cel);
                          else
                            creatureart::DrawHatchCel(
                                cr, block.number, cel, block.cels, block.width, block.height,
                                [&block](cairo_t* c) { blockart::DrawCel(c, block, 0); });
                        }});
  }
  for (std::vector<screenart::ScreenPicture> set :
       {screenart::ScreenPictures(), creatureart::CreaturePictures()})
    for (screenart::ScreenPicture& picture : set) pictures.push_back(std::move(picture));
  for (const screenart::ScreenPicture& picture : pictures) {
    if (!make) {
      std::printf("%d %dx%d %d cels\n", picture.number, picture.width, picture.height,
                  picture.cels);
      continue;
    }
    PictureMaker maker;
    for (int cel = 0; cel < picture.cels; ++cel)
      maker.AddCel(
          picture.width, picture.height, [&](cairo_t* cr) { picture.draw(cr, cel); },
          CelOptions{true, true});
    std::vector<uint8_t> bytes;
    if (!maker.Finish(bytes)) {
      std::fprintf(stderr, "zanbolt_pictures: picture %d could not be coded\n", picture.number);
      return 1;
    }
    const std::string path = std::string(argv[2]) + "/" + std::to_string(picture.number) + ".TEX";
    if (!ReplaceFileContents(path.c_str(), bytes.data(), bytes.size())) {
      std::fprintf(stderr, "zanbolt_pictures: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
