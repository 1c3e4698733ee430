#include "gexlib/platform/application.h"

VApplication* pApp = nullptr;

VApplication::VApplication() = default;

VApplication::~VApplication() = default;
