// Hosts and helpers for the tests of furnished Vessik mazes: the settings file's test keys, and
// counts over a generated maze.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "games/maze/model/gorlanstate.h"

// A seeded host whose settings file holds the given test keys.
class KeyedHost : public GorlanSeededHost {
 public:
  KeyedHost(uint32_t seed, int32_t room, int32_t players) : GorlanSeededHost(seed, room, players) {}

  int32_t ReadSettingInt(const char* key, int32_t defaultValue) override {
    auto found = ints.find(key);
    return found == ints.end() ? defaultValue : found->second;
  }
  std::string ReadSettingText(const char* key) override {
    auto found = texts.find(key);
    return found == texts.end() ? std::string() : found->second;
  }
  void PlayWav(int32_t sound, int32_t /*priority*/, int32_t /*repeats*/) override {
    lastSound = sound;
    ++soundsPlayed;
  }

  std::map<std::string, int32_t> ints;
  std::map<std::string, std::string> texts;
  int32_t lastSound = 0;
  int32_t soundsPlayed = 0;
};

// A Vessik game on a seeded host at the given skill and theme.
struct VessikGame {
  VessikGame(uint32_t seed, int32_t players, int32_t skill, int32_t theme)
      : host(seed, MAZE_ROOM_VESSIK, players), state(host) {
    host.SetSettingWord(MAZE_SETTING_SKILL, skill);
    host.SetSettingWord(MAZE_SETTING_THEME, theme);
  }

  // A new game and its first round's maze, furnished.
  void StartFirstRound() {
    state.NewGame();
    state.NewMaze();
    state.NewRoundMaze();
  }

  int32_t CountCells(bool (*test)(const GorlanCell&)) const {
    int32_t count = 0;
    for (int32_t y = 0; y < state.GetMazeGridHeight(); ++y) {
      for (int32_t x = 0; x < state.GetMazeGridWidth(); ++x) {
        if (test(state.Record().cells[y][x])) ++count;
      }
    }
    return count;
  }

  KeyedHost host;
  GorlanState state;
};
