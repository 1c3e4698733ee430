// The registrations that the game families offer, by class name, for the product's game table.
#pragma once

#include <cstdint>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

class RoomInterface;

// Makes a game's registration; the argument tells a class that serves two games which one it is.
using RegistrationFactory = RoomInterface* (*)(int32_t argument);

// Each game family adds the registration classes it has; the product's game table then takes the
// one its row names and keeps a stand-in for a row whose class nobody added.
class GameRegistry {
 public:
  // False, with an assertion, when the name is empty or taken.
  bool Add(const char* className, RegistrationFactory make);
  template <class Registration>
  bool Add(const char* className) {
    return Add(className, &Make<Registration>);
  }
  // Null when no family added the name.
  RegistrationFactory Find(const char* className) const;
  // The names in the order they were added.
  std::vector<std::string> Names() const;

 private:
  template <class Registration>
  static RoomInterface* Make(int32_t argument) {
    if constexpr (std::is_constructible_v<Registration, int32_t>) {
      return new (std::nothrow) Registration(argument);
    } else {
      return new (std::nothrow) Registration();
    }
  }

  struct Entry {
    std::string className;
    RegistrationFactory make;
  };
  std::vector<Entry> entries_;
};

// A game family's door to the game table: defines the one function through which the product asks
// the family for its registrations. The build finds it in the family's folder and calls it, so a
// new family needs no list edited elsewhere:
//
//   VARARU_GAME_FAMILY(hangman) { registry.Add<HangmanRoomInterface>("HangmanRoomInterface"); }
#define VARARU_GAME_FAMILY(family) void RegisterGameFamily_##family(GameRegistry& registry)
