#include "gexlib/gexshell.h"

#include "gexlib/gexplane.h"

gexShell* GEXshell = nullptr;

gexShell::gexShell(int32_t newMainWidth, int32_t newMainHeight)
    : mainWidth(newMainWidth), mainHeight(newMainHeight) {
  GEXshell = this;
}

gexShell::~gexShell() {
  gexPlane* mainPlane = pMainPlane;
  pMainPlane = nullptr;
  delete mainPlane;
  if (GEXshell == this) GEXshell = nullptr;
}

bool gexShell::ReplaceSavedModal(gexPlane* oldPlane, gexPlane* newPlane) {
  for (int32_t i = 0; i < planes.Size(); i++) {
    gexPlane* plane = static_cast<gexPlane*>(planes.At(i));
    if (plane->GetSavedModalPlane() == oldPlane) {
      plane->SetSavedModalPlane(newPlane);
      return true;
    }
  }
  return false;
}

void gexShell::AddPlane(gexPlane* plane) {
  planes.Add(plane);
}

void gexShell::RemovePlane(gexPlane* plane) {
  planes.Remove(plane);
}

void gexShell::SetModalPlane(gexPlane* plane) {
  modalPlane = plane;
  if (plane) {
    capturePlane = nullptr;
    OnModalBegin();
    plane->ResetHighlights();
  } else {
    OnModalEnd();
  }
}
