// Word Search puzzles made by hand as saved blocks, and a headless game on a few lists of its own.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "games/wordsearch/model/wsheadless.h"
#include "gexlib/platform/littleendian.h"

namespace wordsearchtest {

struct BlockWord {
  std::string text;
  int finder = -1;
  bool placed = true;
  int row = 0, column = 0, direction = WS_DIR_RIGHT;
};

// A full saved block of the grid (one string a row) and the words, in list order, ordered as
// listed, every direction allowed.
inline std::vector<uint8_t> MakeBlock(const std::vector<std::string>& rows,
                                      const std::vector<BlockWord>& words,
                                      const std::string& title = "Test") {
  const int32_t count = static_cast<int32_t>(words.size());
  const int32_t width = static_cast<int32_t>(rows[0].size());
  const int32_t height = static_cast<int32_t>(rows.size());
  int32_t records = 0, found = 0, placed = 0;
  for (const BlockWord& word : words) {
    records += static_cast<int32_t>(word.text.size() + 6);
    found += word.placed && word.finder != -1;
    placed += word.placed;
  }
  const int32_t directions = 48 + 4 * count, wordsAt = directions + 8;
  const int32_t titleAt = wordsAt + records;
  const int32_t lettersAt = titleAt + static_cast<int32_t>(title.size()) + 1;
  std::vector<uint8_t> block;
  ByteWriter out(block);
  for (int32_t v : {wordsAt, lettersAt, directions, 28, 0, 48, titleAt}) out.WriteInt32(v);
  for (int32_t v : {count, width, height, found, placed}) out.WriteInt32(v);
  for (int32_t i = 0; i < count; ++i) out.WriteInt32(i);
  for (int d = 0; d < 8; ++d) out.WriteUInt8(1);
  for (const BlockWord& word : words) {
    for (int v : {word.finder, int(word.placed), word.row, word.column, word.direction})
      out.WriteUInt8(static_cast<uint8_t>(v));
    out.WriteBytes(word.text.c_str(), word.text.size() + 1);
  }
  out.WriteBytes(title.c_str(), title.size() + 1);
  for (const std::string& row : rows) out.WriteBytes(row.data(), row.size());
  return block;
}

// Twenty animals, a list whose texts carry hints and blanks, and a list of long words.
inline void FillLists(WordSearchMemoryLists& lists) {
  lists.lists.push_back({"Animals", {"bear",  "lion",  "tiger", "zebra", "horse",  "camel", "otter",
                                     "whale", "eagle", "mouse", "sheep", "goat",   "moose", "llama",
                                     "panda", "koala", "hyena", "bison", "rabbit", "donkey"}});
  lists.lists.push_back({"Desserts", {"Ice Cream (dessert)", "apple pie", "sorbet", "fudge"}});
  lists.lists.push_back({"Long", {"extraordinary", "encyclopedia", "sophisticated"}});
}

inline std::unique_ptr<HeadlessWordSearch> StartGame(bool twoPlayers, uint32_t seed = 3,
                                                     int32_t list = 0) {
  auto ws = std::make_unique<HeadlessWordSearch>(seed);
  FillLists(ws->lists);
  ws->shell.humans[1] = twoPlayers;
  ws->game.StartPuzzle(list);
  return ws;
}

// The first placed word not found yet; null when none is left.
inline const WordSearchPuzzleWord* NextUnfound(const WordSearchPuzzle& puzzle) {
  for (const WordSearchPuzzleWord* word : puzzle.GetPlacedWords())
    if (!word->IsFound()) return word;
  return nullptr;
}

}  // namespace wordsearchtest
