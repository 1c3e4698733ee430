#pragma once

#include <cstdint>

#include "gexlib/gexlib.h"

// The current scene. This holds what planes rely on: the notifications their controls pass on.
class gexRoom : public gexObject {
 public:
  gexRoom();
  ~gexRoom() override;

  virtual void OnButton(int32_t /*id*/) {}
  virtual void OnButtonRight(int32_t /*id*/) {}
  virtual void OnCheckBox(int32_t /*id*/) {}
  virtual void OnListBoxSelect(int32_t /*id*/) {}
};

// The current room; set by its constructor and cleared by its destructor.
extern gexRoom* GEXroom;
