#include "gexlib/platform/application.h"

VApplication* pApp = nullptr;

VApplication::VApplication() = default;

VApplication::~VApplication() = default;

void VApplication::Init() {}

void VApplication::OpenSettings() {}

void VApplication::Shutdown() {}

void VApplication::OpenArchives() {}

void VApplication::PurgeResources(int64_t) {}
