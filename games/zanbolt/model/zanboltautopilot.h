// A player for the headless world: it keeps the paddle under the falling ball, aims the bounce at
// a block still to break, goes for the good pills and presses fire.
#pragma once

#include "games/zanbolt/model/zanboltstate.h"

// It decides from the world alone, so a restored world is played on exactly as the saved one
// would have been.
void DriveZanboltAutopilot(ZanboltState& state);
