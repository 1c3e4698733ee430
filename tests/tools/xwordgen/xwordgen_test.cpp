// The crossword generator's parts on small inputs: patterns and the filler on a tiny word list,
// and clues made from a small WordNet of the test's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tests/support/program_folder.h"
#include "tools/worddata/wordnet.h"
#include "tools/xwordgen/xwordclues.h"
#include "tools/xwordgen/xwordgrid.h"

namespace {

std::string WordAt(const XwordGrid& grid, const XwordSlot& slot) {
  std::string word;
  for (int i = 0; i < slot.length; ++i)
    word += grid[slot.row + (slot.direction ? i : 0)][slot.column + (slot.direction ? 0 : i)];
  return word;
}

TEST(XwordPattern, OnlyAmericanPatternsPass) {
  struct Case {
    const char* name;
    XwordGrid grid;
    bool american;
  } cases[] = {
      {"open square", {"---", "---", "---"}, true},
      {"corners", {".---", "----", "----", "---."}, true},
      {"not symmetric", {".---", "----", "----", "----"}, false},
      {"a two-letter word", {".--", "---", "--."}, false},
      {"apart", XwordGrid(7, "---.---"), false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsAmericanPattern(c.grid), c.american) << c.name;

  for (int size : {13, 15}) {
    EXPECT_FALSE(FixedPatterns(size).empty()) << size;
    for (const XwordGrid& fixed : FixedPatterns(size)) {
      EXPECT_EQ(fixed.size(), static_cast<std::size_t>(size));
      EXPECT_TRUE(IsAmericanPattern(fixed)) << testing::PrintToString(fixed);
    }
  }
  std::mt19937 random(5);
  const XwordGrid pattern = RandomPattern(13, 0.17, random);
  ASSERT_EQ(pattern.size(), 13u);
  EXPECT_TRUE(IsAmericanPattern(pattern));
}

TEST(XwordFill, FillsFromTheListWithEveryAnswerOnceAndCrossingsAgreeing) {
  XwordLexicon lexicon;
  // One fill, read either way: ACE BAR SPA and ABS CAP ERA; the rest only lead the search astray.
  for (const char* word : {"ACE", "BAR", "SPA", "ABS", "CAP", "ERA", "ACT", "BAT", "SPY", "ART"})
    lexicon.Add(word, 0);
  lexicon.Finish();
  std::mt19937 random(3);
  XwordFiller filler(lexicon, random, 10000, 3);
  XwordGrid grid = {"---", "---", "---"};
  ASSERT_TRUE(filler.Fill(&grid));
  const std::vector<std::string>& words = lexicon.WordsOf(3);
  std::set<std::string> answers;
  for (const XwordSlot& slot : SlotsOf(grid)) {
    const std::string word = WordAt(grid, slot);
    EXPECT_NE(std::find(words.begin(), words.end(), word), words.end()) << word;
    EXPECT_TRUE(answers.insert(word).second) << word << " twice";
  }
  EXPECT_EQ(answers, (std::set<std::string>{"ACE", "BAR", "SPA", "ABS", "CAP", "ERA"}));
}

TEST(XwordFill, AWordSquareOfOneWordPerLineIsRefused) {
  // BAT ARE TEN read the same across and down: each answer would come twice.
  XwordLexicon lexicon;
  for (const char* word : {"BAT", "ARE", "TEN"}) lexicon.Add(word, 0);
  lexicon.Finish();
  std::mt19937 random(3);
  XwordFiller filler(lexicon, random, 1000, 2);
  XwordGrid grid = {"---", "---", "---"};
  EXPECT_FALSE(filler.Fill(&grid));
  EXPECT_EQ(grid, (XwordGrid{"---", "---", "---"}));
}

// A WordNet of nouns only, in its own file layout: each lemma with its senses' glosses and
// synonyms, commonest first.
struct Noun {
  std::string lemma;
  int tagged;
  std::vector<std::pair<std::string, std::vector<std::string>>> senses;
};

std::string WriteGlosses(const std::vector<Noun>& nouns) {
  std::string data = "  1 This file is the test's own.\n";
  std::string index = "  1 This file is the test's own.\n";
  for (const Noun& noun : nouns) {
    std::string offsets;
    for (const auto& [gloss, synonyms] : noun.senses) {
      char count[8];
      std::snprintf(count, sizeof count, "%02zx", synonyms.size() + 1);
      offsets += " " + std::to_string(data.size());
      std::string line = std::to_string(data.size()) + " 05 n " + count + " " + noun.lemma + " 0";
      for (const std::string& synonym : synonyms) line += " " + synonym + " 0";
      data += line + " 000 | " + gloss + "\n";
    }
    index += noun.lemma + " n " + std::to_string(noun.senses.size()) + " 0 " +
             std::to_string(noun.senses.size()) + " " + std::to_string(noun.tagged) + offsets +
             "\n";
  }
  testsupport::WriteProgramFile("wordnet/data.noun", data);
  testsupport::WriteProgramFile("wordnet/index.noun", index);
  for (const char* part : {"verb", "adj", "adv"}) {
    testsupport::WriteProgramFile(std::string("wordnet/data.") + part, "");
    testsupport::WriteProgramFile(std::string("wordnet/index.") + part, "");
  }
  return testsupport::ProgramFolder() + "wordnet";
}

class XwordClues : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(glosses.Read(WriteGlosses({
        {"ocean",
         9,
         {{"a large ocean of salt water", {}}, {"anything vast; \"an ocean of tears\"", {}}}},
        {"sailing",
         4,
         {{"the work of a person who sails", {}}, {"the sport of riding a boat", {}}}},
        {"harbor",
         7,
         {{"a sheltered port where ships take on cargo; \"the ship came into the harbor\"",
           {"haven", "seaport"}}}},
        {"tide", 3, {{"the periodic rise and fall of the sea (usually twice a day)", {}}}},
        {"brine", 2, {{"water full of brine", {}}, {"brines for pickling", {}}}},
        {"termite", 3, {{"whitish soft-bodied ant-like social insect that feeds on wood", {}}}},
        {"pram",
         2,
         {{"a small vehicle with four wheels in which a baby or child is pushed around", {}}}},
        {"basil",
         2,
         {{"any of several Old World tropical aromatic annual or perennial herbs of the genus "
           "Ocimum",
           {}}}},
    })));
  }
  XwordGlosses glosses;
  WordNet wordnet;
  XwordClueMaker maker{glosses, wordnet};
  std::mt19937 random{1};
};

TEST_F(XwordClues, AClueIsTheFirstClauseOfTheCommonestSenseThatKeepsItsAnswerSecret) {
  struct Case {
    const char* answer;
    std::size_t maxChars;
    const char* clue;
  } cases[] = {
      // The first sense names its answer, the second its stem: the next sense serves.
      {"OCEAN", 60, "Anything vast"},
      {"SAILING", 60, "The sport of riding a boat"},
      // Cut before the example and at the semicolon, capitalised.
      {"HARBOR", 60, "A sheltered port where ships take on cargo"},
      // A usage note in brackets goes; a long clue is cut at a word, not after "of".
      {"TIDE", 60, "The periodic rise and fall of the sea"},
      {"TIDE", 30, "The periodic rise and fall"},
      // A long gloss is cut before what qualifies its head, never so that a phrase hangs from
      // its last word ("... that feeds on", "... in which a baby or child is") or an adjective
      // is left without its noun ("... aromatic annual"): then the answer takes no clue.
      {"TERMITE", 50, "Whitish soft-bodied ant-like social insect"},
      {"PRAM", 60, "A small vehicle with four wheels"},
      {"BASIL", 60, ""},
      // Every sense gives the answer away.
      {"BRINE", 60, ""},
      {"KELP", 60, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(maker.ClueFor(c.answer, 0, c.maxChars, random), c.clue) << c.answer;
}

TEST_F(XwordClues, TheAnswerOrAWordOnItsStemIsFound) {
  struct Case {
    const char* text;
    const char* answer;
    bool mentions;
  } cases[] = {
      {"a large Ocean", "OCEAN", true},        {"the work of one who sails", "SAILING", true},
      {"briny water", "BRINE", true},          {"salt water", "BRINE", false},
      {"an oceanic trench", "OCEAN", true},    {"a tidy room", "TIDE", false},
      {"a state of happiness", "HAPPY", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(maker.MentionsAnswer(c.text, c.answer), c.mentions) << c.text;
}

TEST_F(XwordClues, NoClueHoldsABlockedWord) {
  // TIDE's one sense speaks of the sea; SAILING's second sense of a boat.
  Blocklist blocklist;
  blocklist.Add("sea");
  blocklist.Add("boat*");
  const BlockedWords blocked(wordnet, blocklist);
  maker.SetBlocked(&blocked);
  EXPECT_EQ(maker.ClueFor("TIDE", 0, 60, random), "");
  EXPECT_EQ(maker.ClueFor("SAILING", 0, 60, random), "");
  EXPECT_EQ(maker.ClueFor("HARBOR", 0, 60, random), "A sheltered port where ships take on cargo");
}

TEST_F(XwordClues, AHandMadeClueComesFirstAndMustFitItsRecord) {
  ASSERT_TRUE(
      testsupport::WriteProgramFile("clues.txt", "# hand-made\nBRINE|Pickling liquid\n").size());
  ASSERT_TRUE(maker.ReadOverrides(testsupport::ProgramFolder() + "clues.txt"));
  EXPECT_EQ(maker.ClueFor("BRINE", 0, 60, random), "Pickling liquid");
  EXPECT_EQ(maker.ClueFor("BRINE", 0, 10, random), "");
}

}  // namespace
