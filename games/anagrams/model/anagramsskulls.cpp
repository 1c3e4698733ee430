/*
 * Decides when the two skulls talk and which lines they say. ConsiderTalking is a state machine
 * moved on by one step a call: silence, the first skull's line, the second's answer, and at times
 * a second exchange marked by replyPending. StartLine draws a line from the tables and hands it to
 * the host, and LineEnded must report the end of its sound before the talk can go on. The field
 * silence counts calls since its last reset, including those made while a line plays.
 */
#include "games/anagrams/model/anagramsskulls.h"

namespace {

// How likely each kind of talk is: one chance in this many a call.
constexpr int32_t kChance[ANAGRAMS_NUM_LINE_KINDS] = {30, 50, 5, 5, 300, 80};
// Lines start only after a silence this long (the rare kinds after the longer one), with more
// than five seconds on the clock; the second skull answers after a short pause.
constexpr int32_t kLongSilence = 300;
// For the kinds with a chance below 10, the found and refused words; the other kinds wait for
// kLongSilence.
constexpr int32_t kShortSilence = 120;
// Checked just for opening a conversation; answers and second exchanges ignore the clock.
constexpr int32_t kMinClockTicks = 300;
constexpr int32_t kAnswerPause = 20;
// The mouth moves every quarter second while a line plays.
constexpr int32_t kMouthTicks = 15;
// Size of DrawAnswer's buffer; matches beyond it are left out of the draw.
constexpr int32_t kMaxCandidates = 20;

// Kinds whose lines are marked in used and not said again until Reset.
bool Unrepeated(int32_t kind) {
  return kind == LINE_CHATTER || kind == LINE_SECOND_EXCHANGE;
}

}  // namespace

const int16_t kAnagramsOpeningLines[ANAGRAMS_NUM_OPENING_LINES] = {
    200, 201, 221, 222, 228, 229,                                     // hurry
    215, 216, 220,                                                    // hurry, bananas won
    207, 208, 209, 210,                                               // a word found
    202,                                                              // a word refused
    203, 205, 211, 212, 213, 214, 230, 231, 235, 136, 227, 204, 206,  // chatter
    238, 401, 402, 403, 404, 405, 406, 407, 408, 409, 410, 411, 412, 413, 414, 415,
    416, 417, 418, 419, 420, 421, 422, 423, 424, 425, 426, 427, 428, 429, 430, 431,
    432, 433, 434, 435, 436, 437, 438, 439, 440, 441, 442, 443, 444, 445, 446, 447,  // second
    448, 449,
};
// Kind k owns the entries from its start up to, but not including, the next start: kind 2 has 9 to
// 12. The closing 77 gives the last kind its end, so this table must change together with the
// lines above.
const int16_t kAnagramsKindStarts[ANAGRAMS_NUM_LINE_KINDS + 1] = {0, 6, 9, 13, 14, 58, 77};

// An answer fits when the first line lies from lowest to highest, ends included: 207 and 208 both
// take 507, 582 or 583. An answer for separate ranges is listed once for each. The order of the
// three groups matters, because DrawAnswer picks them by index.
const AnagramsAnswer kAnagramsAnswers[ANAGRAMS_NUM_ANSWERS] = {
    // Answers to a first line.
    {500, 200, 200},
    {501, 201, 201},
    {502, 202, 202},
    {503, 203, 203},
    {504, 204, 204},
    {579, 204, 204},
    {580, 204, 204},
    {505, 205, 205},
    {506, 206, 206},
    {507, 207, 208},
    {582, 207, 208},
    {583, 207, 208},
    {508, 209, 210},
    {581, 209, 210},
    {509, 211, 212},
    {510, 211, 212},
    {511, 213, 214},
    {512, 213, 214},
    {513, 215, 215},
    {587, 215, 215},
    {588, 215, 215},
    {589, 215, 215},
    {524, 220, 220},
    {525, 221, 221},
    {584, 221, 222},
    {585, 221, 222},
    {586, 221, 222},
    {598, 221, 222},
    {599, 221, 222},
    {527, 227, 227},
    {528, 227, 227},
    {529, 227, 227},
    {530, 227, 227},
    {531, 227, 227},
    {584, 228, 228},
    {585, 228, 228},
    {586, 228, 228},
    {598, 228, 228},
    {599, 228, 228},
    {516, 229, 229},
    {517, 229, 229},
    {592, 229, 229},
    {593, 229, 229},
    {594, 229, 229},
    {532, 230, 231},
    {533, 230, 231},
    {536, 235, 235},
    {537, 238, 238},
    {538, 238, 238},
    {552, 401, 401},
    {539, 402, 403},
    {547, 402, 403},
    {562, 402, 403},
    {563, 402, 403},
    {540, 404, 405},
    {541, 404, 405},
    {548, 404, 405},
    {542, 406, 407},
    {549, 406, 407},
    {550, 406, 407},
    {543, 408, 409},
    {544, 408, 409},
    {546, 408, 409},
    {551, 408, 409},
    {553, 412, 413},
    {557, 414, 416},
    {558, 414, 416},
    {559, 414, 416},
    {566, 414, 416},
    {567, 414, 416},
    {564, 417, 418},
    {565, 417, 418},
    {557, 419, 420},
    {558, 419, 420},
    {559, 419, 420},
    {566, 419, 420},
    {567, 419, 420},
    {545, 421, 422},
    {554, 422, 422},
    {555, 422, 422},
    {556, 422, 422},
    {560, 423, 425},
    {561, 423, 425},
    {568, 429, 430},
    // Answers that fit anything.
    {569, 0, 0},
    {570, 0, 0},
    {571, 0, 0},
    {572, 0, 0},
    {573, 0, 0},
    {574, 0, 0},
    {575, 0, 0},
    {576, 0, 0},
    {518, 0, 0},
    {519, 0, 0},
    {520, 0, 0},
    {521, 0, 0},
    // Answers in a second exchange.
    {604, 431, 431},
    {605, 442, 442},
    {606, 440, 441},
    {607, 437, 437},
    {608, 437, 437},
    {609, 436, 436},
    {610, 432, 433},
    {611, 443, 443},
    {612, 431, 449},
    {613, 431, 449},
    {614, 431, 449},
    {615, 431, 449},
    {616, 431, 449},
    {617, 431, 449},
    {618, 431, 449},
    {619, 431, 449},
};

void AnagramsSkulls::ConsiderTalking(int32_t kind, bool talkingSkulls, int32_t clockTicksLeft,
                                     AnagramsSkullsHost& host) {
  if (!talkingSkulls || kind < 0 || kind >= ANAGRAMS_NUM_LINE_KINDS) return;
  const int32_t chance = kChance[kind];
  if (IsSpeaking()) {
    if (silence % kMouthTicks == 0) mouth[speaker] ^= 1;
  } else if (replyPending) {
    // The increment at the end of the call turns -1 into 0, so the count starts afresh.
    silence = -1;
    // The second exchange has had its answer, so the whole conversation ends here.
    if (speaker == 1) {
      replyPending = conversation = false;
      speaker = -1;
      mouth[0] = mouth[1] = 0;
    } else {
      // speaker goes from -1 to 0 for the new opening, and on a later call from 0 to 1 for its
      // answer. The kind passed in is ignored during this exchange.
      ++speaker;
      StartLine(LINE_SECOND_EXCHANGE, host);
    }
  } else if (!conversation) {
    const bool quietEnough =
        (silence > kLongSilence && chance > 10) || (silence > kShortSilence && chance < 10);
    if (quietEnough && clockTicksLeft > kMinClockTicks && host.RandomInt(chance) == 1) {
      // Set before StartLine, which may find no line and call StopTalking; that returns early
      // unless a conversation is on.
      conversation = true;
      speaker = 0;
      StartLine(kind, host);
      silence = -1;
    }
  } else if (speaker == 1) {
    // One time in five the talk goes on. conversation stays true, and the next call opens the
    // second exchange.
    if (host.RandomInt(5) == 1) {
      replyPending = true;
    } else {
      replyPending = conversation = false;
    }
    speaker = -1;
    silence = -1;
    mouth[0] = mouth[1] = 0;
  } else if (silence > kAnswerPause) {
    speaker = 1;
    StartLine(kind, host);
    silence = -1;
  }
  ++silence;
}

void AnagramsSkulls::StopTalking(AnagramsSkullsHost& host) {
  // With no conversation the host is not called at all.
  if (!conversation) return;
  conversation = replyPending = playing = false;
  speaker = -1;
  host.StopLines();
  mouth[0] = mouth[1] = 0;
}

void AnagramsSkulls::Reset(AnagramsSkullsHost& host) {
  StopTalking(host);
  for (bool& mark : used) mark = false;
  earlyFlag = false;
}

// The result is a sound number, while used is indexed by place in the table. For the unrepeated
// kinds the draw is among unmarked places, and the chosen one is marked at once.
int32_t AnagramsSkulls::DrawOpening(int32_t kind, AnagramsSkullsHost& host) {
  const int32_t first = kAnagramsKindStarts[kind];
  const int32_t end = kAnagramsKindStarts[kind + 1];
  if (!Unrepeated(kind)) return kAnagramsOpeningLines[first + host.RandomInt(end - first)];
  int32_t candidates[ANAGRAMS_NUM_OPENING_LINES];
  int32_t n = 0;
  for (int32_t i = first; i < end; ++i)
    if (!used[i]) candidates[n++] = i;
  // Every line of the kind has been said; StartLine takes 0 as a reason to end the talk.
  if (n == 0) return 0;
  const int32_t chosen = candidates[host.RandomInt(n)];
  used[chosen] = true;
  return kAnagramsOpeningLines[chosen];
}

int32_t AnagramsSkulls::DrawAnswer(AnagramsSkullsHost& host) {
  int32_t first = ANAGRAMS_SECOND_ANSWERS;
  int32_t end = ANAGRAMS_NUM_ANSWERS;
  // For a first exchange, one draw in four takes an answer that fits anything, from entries 84 to
  // 95. The rest must match currentLine. In a second exchange just the last group is searched.
  if (!replyPending) {
    if (host.RandomInt(4) == 1)
      return kAnagramsAnswers[ANAGRAMS_ANY_ANSWERS +
                              host.RandomInt(ANAGRAMS_SECOND_ANSWERS - ANAGRAMS_ANY_ANSWERS)]
          .line;
    first = 0;
    end = ANAGRAMS_ANY_ANSWERS;
  }
  int32_t candidates[kMaxCandidates];
  int32_t n = 0;
  for (int32_t i = first; i < end && n < kMaxCandidates; ++i)
    if (kAnagramsAnswers[i].lowest <= currentLine && currentLine <= kAnagramsAnswers[i].highest)
      candidates[n++] = kAnagramsAnswers[i].line;
  // Some lines have no matching answer, 216 for one; the 0 then ends the conversation.
  return n == 0 ? 0 : candidates[host.RandomInt(n)];
}

// Expects speaker to be 0 or 1 already, as it selects the table and indexes poses and mouth.
void AnagramsSkulls::StartLine(int32_t kind, AnagramsSkullsHost& host) {
  int32_t line = 0;
  if (speaker == 0) {
    if (kind == LINE_HURRY || kind == LINE_HURRY_WON) earlyFlag = true;
    line = DrawOpening(kind, host);
  } else {
    line = DrawAnswer(host);
  }
  if (line == 0) {
    // Nothing fits: the skulls fall silent.
    StopTalking(host);
    silence = -1;
    return;
  }
  poses[speaker] = host.RandomInt(2);
  // Kept for DrawAnswer, which matches the second skull's answer against it.
  currentLine = line;
  mouth[speaker] = 1;
  host.PlayLine(line);
  // IsSpeaking holds from here until LineEnded or StopTalking clears the flag, and no other line
  // starts meanwhile.
  playing = true;
}
