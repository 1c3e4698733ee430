// The program application as the shell viewers open it (the given program folder, its settings
// and its main archive), and the frame buffer written out as a picture.
#pragma once

#include <cstdio>
#include <string>

#include "gexlib/platform/framebuffer.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/sdl/sdl_application.h"
#include "gexlib/platform/startup.h"

inline Application* OpenViewerApplication(const std::string& folder) {
  SetProgramFolder(folder);
  gIniFileName = "Vararu.ini";
  auto* app = new Application();
  pApp = app;
  app->Init();
  app->OpenSettings();
  AddArchiveFolder(".");
  AddArchiveName("vararu.pod");
  app->OpenArchives();
  return app;
}

// The frame buffer as a binary PPM picture.
inline bool WriteShot(FrameBuffer* frame, const std::string& path) {
  FILE* file = frame ? std::fopen(path.c_str(), "wb") : nullptr;
  if (!file) return false;
  std::fprintf(file, "P6\n%d %d\n255\n", frame->GetWidth(), frame->GetHeight());
  for (int32_t y = 0; y < frame->GetHeight(); ++y)
    for (int32_t x = 0; x < frame->GetWidth(); ++x) {
      uint32_t pixel = frame->GetPixelRow(y)[x];
      uint8_t rgb[3] = {uint8_t(pixel >> 16), uint8_t(pixel >> 8), uint8_t(pixel)};
      std::fwrite(rgb, 1, 3, file);
    }
  return std::fclose(file) == 0;
}
