// Face files, voice files and part lists come from outside (the face folder, the face archives):
// any bytes must give a refused file or a capped list, never a crash or a read past a buffer. The
// first byte chooses the reader; the rest is the file or the part list.
#include "shell/face.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/scratch_folder.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/resource.h"
#include "shell/mienwrightresource.h"

namespace {

const std::string& Scratch() {
  return fuzzsupport::ScratchFolder("face");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static NullApplication app;
  static bool ready = [] {
    pApp = &app;
    pApp->poRandom = new Random(1);
    SetFaceFolder(Scratch().c_str());
    return true;
  }();
  (void)ready;
  uint8_t choice = data[0];
  data++;
  size--;
  if (choice % 2 == 0) {
    fuzzsupport::WriteScratch(Scratch(), "fuzz.fac", data, size);
    fuzzsupport::WriteScratch(Scratch(), "fuzz.voc", data, size);
    FaceSettings faces;
    faces.AddFace("fuzz.fac");
    ReadFaceVoice("fuzz.fac");
    MienwrightFace face;
    face.LoadFaceFile("fuzz.fac");
    face.IsValid();
    // The face record as the high scores and the seats read it from the face's file.
    FaceRecord record;
    ReadFaceRecordFile("fuzz.fac", &record);
    return 0;
  }
  ResourceManager* manager = new ResourceManager("fuzz");
  pApp->poResourceManager = manager;
  manager->AddResource(new Resource(RESOURCE_TYPE_INI, MW_PART_BASE, data, int32_t(size), manager));
  {
    MWResourceManager parts;
    int32_t torso = parts.GetPart(FACE_TORSO, 0, 0);
    parts.GetCount(FACE_CLOTHING, torso);
    parts.GetPart(FACE_CLOTHING, 0, torso);
    parts.FindTorso(torso);
  }
  pApp->poResourceManager = nullptr;
  delete manager;
  return 0;
}
