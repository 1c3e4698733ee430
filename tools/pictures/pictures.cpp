// The picture step of the data build: draws a picture by its recipe and codes it as a TEX file.
//
//   vararu_pictures list                   the numbers and titles of every recipe
//   vararu_pictures make <number> <file>   draws picture <number> and writes it to <file>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "gexlib/platform/util.h"
#include "tools/pictures/canvas.h"

namespace {

int Make(long number, const char* path) {
  for (const PictureRecipe& recipe : PictureRecipes()) {
    if (recipe.number != number) continue;
    PictureMaker maker;
    recipe.make(maker);
    std::vector<uint8_t> bytes;
    if (!maker.Finish(bytes)) {
      std::fprintf(stderr, "vararu_pictures: picture %ld (%s) could not be coded\n", number,
                   recipe.title);
      return 1;
    }
    if (!ReplaceFileContents(path, bytes.data(), bytes.size())) {
      std::fprintf(stderr, "vararu_pictures: cannot write %s\n", path);
      return 1;
    }
    return 0;
  }
  std::fprintf(stderr, "vararu_pictures: no recipe makes picture %ld\n", number);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "list") == 0) {
    for (const PictureRecipe& recipe : PictureRecipes())
      std::printf("%d\t%s\n", recipe.number, recipe.title);
    return 0;
  }
  if (argc == 4 && std::strcmp(argv[1], "make") == 0) {
    char* end = nullptr;
    long number = std::strtol(argv[2], &end, 10);
    if (end && *end == '\0' && number > 0) return Make(number, argv[3]);
  }
  std::fprintf(stderr, "usage: vararu_pictures list | make <number> <file>\n");
  return 2;
}
