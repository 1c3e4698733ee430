// The program's one string table, loaded from the 'TXT ' resources of the archives.
#pragma once

#include "gexlib/platform/StringManagerBase.h"

// The process-wide string table, loaded from 'TXT ' resources through the application's resource
// manager. A missing key reads as the key itself, so the screen shows the string id.
class StringManager : public StringManagerBase {
 public:
  StringManager();

  Resource* OpenResource(int32_t tableNumber) override;
  Resource* OpenResourceByName(const char* name) override;
  void CloseResource(Resource* resource) override;
  const uint8_t* GetResourceData(Resource* resource) override;
  int32_t GetResourceSize(Resource* resource) override;

  // The value; for a missing key a debug line, an assertion and the key; for a null or empty key an
  // assertion and "(uninitialized string)".
  virtual const char* GetString(const char* key);
};

// The process-wide string manager, made on first use and destroyed at process exit.
StringManager* GetStringManager();
