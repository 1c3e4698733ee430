/*
 * Builds a white page on a canvas of its own, created at the page's size before the plane adopts
 * it.
 */
#include "gexlib/gexprintplane.h"

#include "gexlib/gexshell.h"

gexPrintPlane::gexPrintPlane(int32_t width, int32_t height)
    : gexPlane(false, GEXshell ? GEXshell->pMainPlane : nullptr, width, height) {
  PrintCanvas* own = new PrintCanvas;
  own->Create(width, height);
  AdoptCanvas(own);
  SetBackgroundColor(255, 255, 255);
  Show();
}

gexPrintPlane::~gexPrintPlane() = default;
