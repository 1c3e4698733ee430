// The rules every shipped Flindle level keeps, checked by the data build: what a level file may
// hold, the three chains the files form, and whether a greedy player clears each level often
// enough.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "games/flindle/model/flindlelevel.h"

enum FlindleChain : int32_t { FLINDLE_CHAIN_BEGINNER, FLINDLE_CHAIN_MIDDLE, FLINDLE_CHAIN_HIGH };

// A level file that passed its own rules, with its place in the chains.
struct FlindleCheckedLevel {
  std::string name;
  FlindleLevel parsed;
  int32_t level = 0;  // the one-player level number it is first played as
  FlindleChain chain = FLINDLE_CHAIN_BEGINNER;
  int32_t colours = 0;
};

struct FlindleLevelCheck {
  std::vector<std::string> errors;
  // In chain order: the beginner chain, the middle chain, then the long chain up to its loop.
  std::vector<FlindleCheckedLevel> levels;
};

// The rules of one file: a section of its own name, eleven rows of eight characters of "0"-"7",
// "B", "P" and "-", wipe-out pieces only against the side wall, an empty last row, every piece
// held from the top, an order, a ceiling within bounds and a next board. Errors are appended.
bool CheckFlindleLevelFile(const std::string& name, const std::string& text, FlindleLevel& parsed,
                           std::vector<std::string>& errors);

// Every file's own rules, then the chains: "100" starts levels 1 to 4, "200" levels 5 to 13,
// "300" the long chain from level 14 that ends in a loop; every file is on a chain, the colour
// count never drops along them, and the first levels open with a match.
FlindleLevelCheck CheckFlindleLevels(const std::map<std::string, std::string>& texts);

// The share of seeds, in percent, in which the greedy player must clear a level of a chain.
int32_t FlindleRequiredClearPercent(FlindleChain chain);
// How many of `seeds` seeds (from `firstSeed` on) the greedy player clears the level in.
int32_t CountFlindleClears(const FlindleCheckedLevel& level, int32_t seeds, uint32_t firstSeed);
