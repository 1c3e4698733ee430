// flindle_sim: a Flindle level played headless by the greedy player, for developers.
//
//   flindle_sim [--levels FOLDER] [--level NAME] [--as N] [--seed N] [--random]
//
// Loads level NAME (default 100) from the folder's level files as one-player level N (default 1)
// (or, with --random, the random board of level N), then plays it shot by shot and prints the
// board after every landing, removal, fall, other effect and push, with each row's shift: a
// shifted row is drawn half a cell to the right. One seed always gives one game.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "games/flindle/model/flindlebot.h"
#include "games/flindle/model/flindlelevel.h"
#include "tools/flindle/levelfolder.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: flindle_sim [--levels FOLDER] [--level NAME] [--as N] [--seed N] "
               "[--random]\n");
  return 2;
}

const char* EventName(FlindlePlayEvent event) {
  switch (event) {
    case FlindlePlayEvent::kLanded:
      return "landing";
    case FlindlePlayEvent::kRemoved:
      return "removal";
    case FlindlePlayEvent::kFell:
      return "fall";
    case FlindlePlayEvent::kEffect:
      return "effect";
    case FlindlePlayEvent::kPush:
      return "push";
  }
  return "?";
}

const char* EffectName(FlindleEffect effect) {
  static const char* const kNames[] = {"none",      "match",           "bomb",
                                       "wild card", "wild card stays", "wipe-out"};
  return kNames[int32_t(effect)];
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder = ".", name = "100";
  long level = 1, seed = 1;
  bool random = false;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--random") {
      random = true;
      continue;
    }
    if (i + 1 >= argc) return Usage();
    const char* value = argv[++i];
    char* end = nullptr;
    if (option == "--levels") {
      folder = value;
    } else if (option == "--level") {
      name = value;
    } else if (option == "--as") {
      level = std::strtol(value, &end, 10);
      if (*end || level < 1 || level > 99) return Usage();
    } else if (option == "--seed") {
      seed = std::strtol(value, &end, 10);
      if (*end || seed < 0) return Usage();
    } else {
      return Usage();
    }
  }

  std::map<std::string, std::string> texts;
  if (!random && !ReadLevelFolder(folder, texts)) return 1;
  LevelFolderHost host(uint32_t(seed), texts);
  FlindleBoard board;
  board.SetBoardCount(int32_t(level));
  FlindleLevel parsed;
  std::string text;
  if (random) {
    MakeFlindleRandomBoard(board, host);
  } else if (FlindleLevelResource(name) >= 0 &&
             host.LoadLevelText(FlindleLevelResource(name), text) &&
             ReadFlindleLevel(text, name, parsed)) {
    ApplyFlindleLevel(board, parsed, host);
  } else {
    std::fprintf(stderr, "flindle_sim: no level %s in %s\n", name.c_str(), folder.c_str());
    return 1;
  }
  board.FillSlots(host);
  std::printf("level %s as %ld, seed %ld, push every %d ticks\n%s\n",
              random ? "random" : name.c_str(), level, seed, FlindlePushIntervalTicks(board),
              board.Format().c_str());

  const FlindlePlayResult result = PlayFlindleLevel(
      board, host, FlindlePushIntervalTicks(board),
      [&board](FlindlePlayEvent event, const FlindleBoard& shown, const FlindleLanding* landing) {
        std::printf("shot %d  %s", board.Shots(), EventName(event));
        if (landing)
          std::printf(" (%s, %d removed, %d fell)", EffectName(landing->effect),
                      landing->RemovedCount() - int32_t(landing->falling.size()),
                      int32_t(landing->falling.size()));
        std::printf("\n%s\n", shown.Format().c_str());
      });
  std::printf("%s after %d shots, %d pushes, %d ticks\n", result.cleared ? "cleared" : "lost",
              result.shots, result.pushes, result.ticks);
  return 0;
}
