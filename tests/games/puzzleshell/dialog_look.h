// Checks of what a stranger notices first on a dialog: cut-off, overlapping or crowded texts.
#pragma once

#include <string>

class gexPlane;

// What a stranger notices first on a dialog, measured with the product's fonts: a text cut off or
// running out of the panel, two texts over each other, a label running into its frame, buttons
// that touch, a title off its centre. One line per fault, each naming the text or the button;
// empty when the dialog looks right.
namespace looktest {

// The shortest gap between two neighbouring push buttons.
constexpr int MIN_BUTTON_GAP = 6;
// How far a label keeps from the frame around it.
constexpr int MIN_FRAME_MARGIN = 3;

std::string LookProblems(const gexPlane& dialog);

}  // namespace looktest
