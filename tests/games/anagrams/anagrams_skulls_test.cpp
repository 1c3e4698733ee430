/*
 * Runs the skulls' talk tick by tick against a recording host and checks which lines they say.
 * RunChatter sorts the lines the host was asked to play into conversations, and the chatter test
 * holds each conversation against the opening and answer tables. The later tests set the state of
 * a talk by hand and queue the random draws, so that one chosen branch is taken.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "games/anagrams/model/anagramsskulls.h"
#include "tests/games/anagrams/anagrams_test_host.h"

namespace {

using anagramstest::TestHost;

// Searches the rows from first up to but not including end. The opening must lie in the row's
// range unless first is exactly ANAGRAMS_ANY_ANSWERS, where the range is ignored. A line may stand
// in several rows, so a row that does not fit does not end the search.
const AnagramsAnswer* AnswerRow(int32_t line, int32_t first, int32_t end, int32_t opening) {
  for (int32_t i = first; i < end; ++i)
    if (kAnagramsAnswers[i].line == line &&
        (first == ANAGRAMS_ANY_ANSWERS ||
         (kAnagramsAnswers[i].lowest <= opening && opening <= kAnagramsAnswers[i].highest)))
      return &kAnagramsAnswers[i];
  return nullptr;
}

// Runs the skulls for a number of ticks of chatter; each line's sound ends after 40 ticks.
struct Talk {
  struct Exchange {
    std::vector<int32_t> lines;
  };
  std::vector<Exchange> conversations;
};

// Needs a host that has recorded no lines yet, because reading starts at its first line; the seed
// replaces the host's own.
Talk RunChatter(uint32_t seed, int32_t ticks, bool on, AnagramsSkulls* skulls, TestHost* host) {
  Talk talk;
  int32_t lineTicks = 0;
  std::size_t heard = 0;
  bool inConversation = false;
  host->random.Seed(seed);
  for (int32_t t = 0; t < ticks; ++t) {
    skulls->ConsiderTalking(LINE_CHATTER, on, ANAGRAMS_ROUND_TICKS, *host);
    // A conversation starts where the flag rises between two ticks. Its entry must exist before
    // the lines are taken below, since back() of an empty vector is undefined.
    if (skulls->conversation && !inConversation) talk.conversations.emplace_back();
    inConversation = skulls->conversation;
    while (heard < host->lines.size())
      talk.conversations.back().lines.push_back(host->lines[heard++]);
    if (skulls->playing && ++lineTicks == 40) {
      lineTicks = 0;
      skulls->LineEnded();
    }
  }
  return talk;
}

TEST(AnagramsSkulls, SilentWhenSwitchedOff) {
  AnagramsSkulls skulls;
  TestHost host;
  RunChatter(3, 20000, false, &skulls, &host);
  EXPECT_TRUE(host.lines.empty());
  // Ticks spent switched off are not counted as silence.
  EXPECT_EQ(skulls.silence, 0);
}

TEST(AnagramsSkulls, AnswersFitTheirOpeningAndChatterIsNotRepeated) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    AnagramsSkulls skulls;
    TestHost host;
    const Talk talk = RunChatter(seed, 5400 * 2, true, &skulls, &host);
    ASSERT_FALSE(talk.conversations.empty()) << seed;
    std::set<int32_t> openings;
    for (const Talk::Exchange& exchange : talk.conversations) {
      ASSERT_FALSE(exchange.lines.empty());
      const int32_t opening = exchange.lines[0];
      const int16_t* chatter = kAnagramsOpeningLines + kAnagramsKindStarts[LINE_CHATTER];
      const int16_t* chatterEnd = kAnagramsOpeningLines + kAnagramsKindStarts[LINE_CHATTER + 1];
      EXPECT_NE(std::find(chatter, chatterEnd, opening), chatterEnd) << opening;
      EXPECT_TRUE(openings.insert(opening).second) << "repeated " << opening;
      // One line alone is allowed: the opening may go unanswered, or the ticks may run out.
      if (exchange.lines.size() >= 2) {
        const int32_t answer = exchange.lines[1];
        // The answer fits by its range or comes from the rows that fit anything.
        EXPECT_TRUE(AnswerRow(answer, 0, ANAGRAMS_ANY_ANSWERS, opening) ||
                    AnswerRow(answer, ANAGRAMS_ANY_ANSWERS, ANAGRAMS_SECOND_ANSWERS, opening))
            << opening << " answered by " << answer;
      }
      // The third line opens a second exchange; it goes into the same set, so it may not repeat an
      // earlier opening either.
      if (exchange.lines.size() == 4) {
        EXPECT_TRUE(openings.insert(exchange.lines[2]).second) << "repeated " << exchange.lines[2];
        EXPECT_TRUE(AnswerRow(exchange.lines[3], ANAGRAMS_SECOND_ANSWERS, ANAGRAMS_NUM_ANSWERS,
                              exchange.lines[2]))
            << exchange.lines[2] << " answered by " << exchange.lines[3];
      }
      EXPECT_LE(exchange.lines.size(), 4u);
    }
  }
}

TEST(AnagramsSkulls, EveryLineOfTheSecondExchangeHasAnAnswer) {
  for (int32_t i = kAnagramsKindStarts[LINE_SECOND_EXCHANGE]; i < ANAGRAMS_NUM_OPENING_LINES; ++i) {
    const int32_t line = kAnagramsOpeningLines[i];
    EXPECT_TRUE(std::any_of(
        kAnagramsAnswers + ANAGRAMS_SECOND_ANSWERS, kAnagramsAnswers + ANAGRAMS_NUM_ANSWERS,
        [&](const AnagramsAnswer& a) { return a.lowest <= line && line <= a.highest; }))
        << line;
  }
}

// After an opening line without a fitting answer, three times in four the talk ends; the fourth
// an answer that fits anything follows.
TEST(AnagramsSkulls, AnOpeningWithoutAnswerEndsOrTakesAnAnswerForAnything) {
  // The host takes queued answers modulo n, so 0 and 1 stay 0 and 1 in the draw of four: 0 ends
  // the talk, 1 brings the answer in row 3.
  for (int32_t drawn : {0, 1}) {
    AnagramsSkulls skulls;
    TestHost host;
    skulls.conversation = true;
    skulls.speaker = 0;
    skulls.currentLine = 410;
    skulls.silence = 25;
    // The second skull's turn: the draw of four, then (for an answer) its row and pose.
    host.answers = {drawn, 3, 0};
    skulls.ConsiderTalking(LINE_CHATTER, true, ANAGRAMS_ROUND_TICKS, host);
    if (drawn == 1) {
      ASSERT_EQ(host.lines.size(), 1u);
      EXPECT_EQ(host.lines[0], kAnagramsAnswers[ANAGRAMS_ANY_ANSWERS + 3].line);
      EXPECT_TRUE(skulls.IsSpeaking());
    } else {
      EXPECT_TRUE(host.lines.empty());
      EXPECT_FALSE(skulls.conversation);
      EXPECT_EQ(host.stops, 1);
    }
  }
}

TEST(AnagramsSkulls, TheHurryTalkComesOnlyWithTimeOnTheClockAndSetsTheFlag) {
  AnagramsSkulls skulls;
  TestHost host;
  host.answers.assign(10, 1);
  skulls.silence = 400;
  // The limit is exclusive: 300 ticks left bring no line, 301 do.
  skulls.ConsiderTalking(LINE_HURRY, true, 300, host);
  EXPECT_TRUE(host.lines.empty());
  skulls.ConsiderTalking(LINE_HURRY, true, 301, host);
  ASSERT_EQ(host.lines.size(), 1u);
  EXPECT_TRUE(skulls.earlyFlag);
  skulls.Reset(host);
  EXPECT_FALSE(skulls.earlyFlag);
  EXPECT_FALSE(skulls.conversation);
}

}  // namespace
