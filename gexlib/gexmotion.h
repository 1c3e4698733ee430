#pragma once

#include "gexlib/gexlib.h"

class gexActor;

// A motion: moves its actor over time. Owned by the actor that runs it.
class gexMotion : public gexObject {
 public:
  virtual void Init(gexActor* actor) { client = actor; }
  virtual void Doit() {}

 protected:
  gexActor* client = nullptr;
};
