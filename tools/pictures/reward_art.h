// The reward tag's pictures: the tag, its plate and trigger box, the open button with its glint,
// the highlight and the tag's opening and closing. All are placed by their cels' offsets.
#pragma once

#include "tools/pictures/canvas.h"

namespace rewardart {

void MakeTag(PictureMaker& maker);                  // 2600000
void MakeButton(PictureMaker& maker, bool open);    // 2600001 open, 2600002 closed
void MakeGlint(PictureMaker& maker, bool open);     // 2600003 open, 2600004 closed
void MakePlate(PictureMaker& maker);                // 2600005
void MakeTriggerBox(PictureMaker& maker);           // 2600006
void MakeHighlight(PictureMaker& maker);            // 2600007
void MakeSlide(PictureMaker& maker, bool opening);  // 2600008 opening, 2600009 closing

}  // namespace rewardart
