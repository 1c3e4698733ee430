#pragma once

#include "gexlib/gexlib.h"

class gexProp;

// An animation cycle: changes its prop's cel over time. Owned by the prop that runs it.
class gexCycle : public gexObject {
 public:
  virtual void Init(gexProp* prop, bool /*restart*/) { client = prop; }
  virtual void Doit() {}

 protected:
  gexProp* client = nullptr;
};
