// The walls and floors of the three maze looks and the check that ties them to the cel choice:
// every corner configuration is drawn into the cel the state picks for it, so two configurations
// that look different may not share a cel, and every cel of a picture is picked by some corner.
#pragma once

#include <string>
#include <vector>

namespace mazeart {

// The faults found, one line each; empty when every picture's cels agree with the cel choice.
std::vector<std::string> CheckBoardCels();

}  // namespace mazeart
