// The layout chooser's preview frame: a small wood table in a paper mount.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(roomart::kFrameWidth, roomart::kFrameHeight, roomart::PreviewFrame);
}

}  // namespace

VARARU_PICTURE_RECIPE(3005111, "mahjong layout chooser: the preview frame", Make);
