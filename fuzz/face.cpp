// Face files, voice files and part lists come from outside (the face folder, the face archives):
// any bytes must give a refused file or a capped list, never a crash or a read past a buffer. The
// first byte chooses the reader; the rest is the file or the part list.
#include "shell/face.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "gexlib/platform/application.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/resource.h"
#include "shell/mienwrightresource.h"

namespace {

class FuzzApplication : public VApplication {
 public:
  VWindow* CreateWindowObject() override { return nullptr; }
  VPrintJob* CreatePrintJob() override { return nullptr; }
  VIniFile* CreateIniFile(const char*, const char*) override { return nullptr; }
  int GetNumJoysticks() override { return 0; }
};

// A face folder of its own under /tmp, made once.
const std::string& ScratchFolder() {
  static std::string folder = [] {
    std::string pattern = "/tmp/vararu-fuzz-face-XXXXXX";
    if (!::mkdtemp(pattern.data())) std::abort();
    return pattern;
  }();
  return folder;
}

void WriteScratch(const char* name, const uint8_t* data, size_t size) {
  FILE* file = std::fopen((ScratchFolder() + "/" + name).c_str(), "wb");
  if (!file) return;
  std::fwrite(data, 1, size, file);
  std::fclose(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static FuzzApplication app;
  static bool ready = [] {
    pApp = &app;
    pApp->poRandom = new Random(1);
    SetFaceFolder(ScratchFolder().c_str());
    return true;
  }();
  (void)ready;
  uint8_t choice = data[0];
  data++;
  size--;
  if (choice % 2 == 0) {
    WriteScratch("fuzz.fac", data, size);
    WriteScratch("fuzz.voc", data, size);
    FaceSettings faces;
    faces.AddFace("fuzz.fac");
    ReadFaceVoice("fuzz.fac");
    MienwrightFace face;
    face.LoadFaceFile("fuzz.fac");
    face.IsValid();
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
