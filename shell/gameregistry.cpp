/*
 * Keeps the factories that game families register under class names, in the order added, and finds
 * them again by exact name.
 */
#include "shell/gameregistry.h"

#include <cstring>

#include "gexlib/platform/debug.h"

bool GameRegistry::Add(const char* className, RegistrationFactory make) {
  if (!VASSERT(className && *className && make)) return false;
  // Names stay unique, so Find can stop at its first match.
  if (!VASSERT(Find(className) == nullptr)) return false;
  entries_.push_back({className, make});
  return true;
}

RegistrationFactory GameRegistry::Find(const char* className) const {
  if (!className) return nullptr;
  for (const Entry& entry : entries_) {
    if (entry.className == className) return entry.make;
  }
  return nullptr;
}

std::vector<std::string> GameRegistry::Names() const {
  std::vector<std::string> names;
  for (const Entry& entry : entries_) names.push_back(entry.className);
  return names;
}
