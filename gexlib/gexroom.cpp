#include "gexlib/gexroom.h"

gexRoom* GEXroom = nullptr;

gexRoom::gexRoom() {
  GEXroom = this;
}

gexRoom::~gexRoom() {
  if (GEXroom == this) GEXroom = nullptr;
}
