// Zanbolt's creatures, drawn at their kinds' sizes with every cel their animations ask for:
// walking and turning, hatching out of their blocks, hopping, jumping in a flash, and going out.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "tools/zanbolt/zanbolt_screenart.h"

namespace creatureart {

// Every creature picture but the hatching blocks'.
std::vector<screenart::ScreenPicture> CreaturePictures();

// The hatching cels of a block that holds a creature, past the block's own `blockCels`: the
// block (`drawBlock`, its whole cel) falls apart round the creature, in the block picture's box.
bool HatchesCreature(int32_t picture);
void DrawHatchCel(cairo_t* cr, int32_t picture, int cel, int blockCels, int width, int height,
                  const std::function<void(cairo_t*)>& drawBlock);

}  // namespace creatureart
