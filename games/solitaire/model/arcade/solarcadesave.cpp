/*
 * Converts the own parts of three arcade saves between structs and bytes, and checks the structs
 * that come back. One Visit template per game walks the fields in stored order; run with a Writer
 * it saves, run with a Reader it loads, so both directions share one layout. Loading takes
 * whatever the bytes hold, so a loaded block must pass its validity check before its card
 * references serve as indices.
 */
#include "games/solitaire/model/arcade/solarcadesave.h"

#include <cstddef>

#include "games/solitaire/model/arcade/solarcaderules.h"
#include "games/solitaire/model/engine/solsavedata.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "gexlib/platform/littleendian.h"

namespace {

// A game's total stays far from the ends of its 32 bits, so every sum made from it is sound.
constexpr int32_t kMaxTotal = 10000000;
constexpr int32_t kMaxBusts = 1000000;

// One visit of a block's fields in their stored order serves both reading and writing.
class Writer {
 public:
  // Neither Writer nor Reader knows the buffer's length, so the caller must supply at least the
  // type's own bytes: 428, 136 or 124.
  explicit Writer(uint8_t* out) : out_(out) {}
  void Bytes(const int8_t* values, int32_t count) {
    // An empty place, -1, is stored as the byte 255, and the Reader's cast turns it back into -1.
    for (int32_t i = 0; i < count; ++i) out_[at_++] = uint8_t(values[i]);
  }
  void Byte(const uint8_t& value) { out_[at_++] = value; }
  void Ints(const int32_t* values, int32_t count) {
    for (int32_t i = 0; i < count; ++i, at_ += 4) StoreLEInt32(out_ + at_, values[i]);
  }
  void Pad(int32_t count) {
    for (int32_t i = 0; i < count; ++i) out_[at_++] = 0;
  }

 private:
  uint8_t* out_;
  std::size_t at_ = 0;
};

class Reader {
 public:
  explicit Reader(const uint8_t* in) : in_(in) {}
  void Bytes(int8_t* values, int32_t count) {
    for (int32_t i = 0; i < count; ++i) values[i] = int8_t(in_[at_++]);
  }
  void Byte(uint8_t& value) { value = in_[at_++]; }
  void Ints(int32_t* values, int32_t count) {
    for (int32_t i = 0; i < count; ++i, at_ += 4) values[i] = LoadLEInt32(in_ + at_);
  }
  // Skips padding without looking at it, so a save with nonzero padding still loads.
  void Pad(int32_t count) { at_ += std::size_t(count); }

 private:
  const uint8_t* in_;
  std::size_t at_ = 0;
};

// Block is deduced as const when a Writer visits and as mutable when a Reader does. Adding,
// dropping or moving a field here changes the save format in both directions.
template <class Block, class Io>
void VisitTritowers(Block& block, Io& io) {
  io.Bytes(&block.covers[0][0], 4 * SOL_ARCADE_DECK_CARDS);
  io.Ints(block.nextX, 2);
  io.Ints(block.nextY, 2);
  io.Bytes(block.tower, SOL_TOWER_PLACES);
  io.Bytes(block.waste, SOL_ARCADE_DECK_CARDS);
  io.Ints(&block.secondsLeft, 1);
  io.Ints(&block.round, 1);
  io.Ints(block.runs, SOL_TRITOWERS_RUNS);
  io.Ints(&block.total, 1);
  io.Ints(&block.draws, 1);
  io.Byte(block.clockStarted);
  io.Pad(3);
}

template <class Block, class Io>
void VisitFun(Block& block, Io& io) {
  io.Bytes(&block.hands[0][0], SOL_FUN_HANDS * SOL_HAND_CARDS);
  io.Bytes(&block.flip, 1);
  io.Bytes(&block.waste, 1);
  // Five hands of 13 take 65 bytes, flip and waste two more, so one byte of padding puts the
  // positions at offset 68.
  io.Pad(1);
  io.Ints(block.nextX, 7);
  io.Ints(block.nextY, 7);
  io.Ints(&block.secondsLeft, 1);
  io.Ints(&block.round, 1);
  io.Ints(&block.total, 1);
}

template <class Block, class Io>
void VisitZip(Block& block, Io& io) {
  io.Bytes(&block.hands[0][0], SOL_ZIP_HANDS * SOL_HAND_CARDS);
  io.Bytes(&block.flip, 1);
  io.Bytes(block.waste, SOL_ZIP_WASTE_CARDS);
  io.Ints(block.nextX, 6);
  io.Ints(block.nextY, 6);
  io.Byte(block.handsOf21);
  io.Byte(block.fiveCardHands);
  // Together with the two one-byte counts this makes four bytes, which puts the seconds at offset
  // 108, a multiple of four.
  io.Pad(2);
  io.Ints(&block.secondsLeft, 1);
  io.Ints(&block.round, 1);
  io.Ints(&block.busts, 1);
  io.Ints(&block.total, 1);
}

// Checks piles of card references one after another, remembering which cards were met.
class CardPlaces {
 public:
  // A pile's places: each -1 or a deck card not met before, no card after an empty place.
  bool Pile(const int8_t* cards, int32_t count) {
    bool ended = false;
    for (int32_t i = 0; i < count; ++i) {
      if (cards[i] == -1) {
        ended = true;
        continue;
      }
      // The range tests come before met_ is indexed, so a bad reference can't reach outside the
      // array. Cards 5, -1, 7 fail at the 7, because the place before it was empty.
      if (ended || cards[i] < 0 || cards[i] >= SOL_ARCADE_DECK_CARDS || met_[cards[i]])
        return false;
      met_[cards[i]] = true;
    }
    return true;
  }

 private:
  bool met_[SOL_ARCADE_DECK_CARDS] = {};
};

bool InRange(int32_t value, int32_t low, int32_t high) {
  return value >= low && value <= high;
}

// A pile's next position may lie one step past the last card on the table.
constexpr int32_t kNextMargin = 100;

bool PositionsOnTable(const int32_t* xs, const int32_t* ys, int32_t count) {
  for (int32_t i = 0; i < count; ++i)
    if (!InRange(xs[i], SOL_CARD_MIN_X - kNextMargin, SOL_CARD_MAX_X + kNextMargin) ||
        !InRange(ys[i], SOL_CARD_MIN_Y - kNextMargin, SOL_CARD_MAX_Y + kNextMargin))
      return false;
  return true;
}

bool ClockAndRoundValid(int32_t type, int32_t seconds, int32_t round, int32_t total) {
  const SolArcadeRules* rules = GetArcadeRules(type);
  // The null test comes first because the later terms read the rules. Seconds may be 0 or the full
  // clock, and rounds count from 1.
  return rules && InRange(seconds, 0, GetArcadeRoundSeconds(type)) &&
         InRange(round, 1, rules->rounds) && InRange(total, -kMaxTotal, kMaxTotal);
}

}  // namespace

void WriteTritowersBlock(const SolTritowersBlock& block, uint8_t* out) {
  Writer io(out);
  VisitTritowers(block, io);
}

void ReadTritowersBlock(const uint8_t* in, SolTritowersBlock& block) {
  Reader io(in);
  VisitTritowers(block, io);
}

void WriteFunBlock(const SolFunBlock& block, uint8_t* out) {
  Writer io(out);
  VisitFun(block, io);
}

void ReadFunBlock(const uint8_t* in, SolFunBlock& block) {
  Reader io(in);
  VisitFun(block, io);
}

void WriteZipBlock(const SolZipBlock& block, uint8_t* out) {
  Writer io(out);
  VisitZip(block, io);
}

void ReadZipBlock(const uint8_t* in, SolZipBlock& block) {
  Reader io(in);
  VisitZip(block, io);
}

bool IsTritowersBlockValid(const SolTritowersBlock& block) {
  for (int32_t k = 0; k < 4; ++k)
    for (int32_t i = 0; i < SOL_ARCADE_DECK_CARDS; ++i) {
      // Several links may name the same card, so links stay out of the uniqueness check below.
      const int32_t link = block.covers[k][i];
      if (link != -1 && (link < 0 || link >= SOL_ARCADE_DECK_CARDS || link == i)) return false;
    }
  CardPlaces places;
  if (!places.Pile(block.tower, SOL_TOWER_PLACES) ||
      !places.Pile(block.waste, SOL_ARCADE_DECK_CARDS))
    return false;
  // Every run is a row of tower cards played, and runs are kept in the order they were made.
  int32_t played = 0;
  bool ended = false;
  // The first zero ends the list: runs 4, 2, 0, 0 pass, while 4, 0, 2 fail. Each run is bounded
  // before it is added, so 26 runs sum to at most 728.
  for (int32_t run : block.runs) {
    if (!InRange(run, 0, SOL_TOWER_PLACES) || (ended && run != 0)) return false;
    ended = run == 0;
    played += run;
  }
  const SolArcadeRules* rules = GetArcadeRules(SOL_TRITOWERS);
  return played <= SOL_TOWER_PLACES && InRange(block.draws, 0, rules->stockCards) &&
         block.clockStarted <= 1 && PositionsOnTable(block.nextX, block.nextY, 2) &&
         ClockAndRoundValid(SOL_TRITOWERS, block.secondsLeft, block.round, block.total);
}

bool IsFunBlockValid(const SolFunBlock& block) {
  CardPlaces places;
  for (const auto& hand : block.hands)
    if (!places.Pile(hand, SOL_HAND_CARDS)) return false;
  // Pile records the cards it meets, so flip and waste are also compared with the hands checked
  // above and with each other.
  return places.Pile(&block.flip, 1) && places.Pile(&block.waste, 1) &&
         PositionsOnTable(block.nextX, block.nextY, 7) &&
         ClockAndRoundValid(SOL_FUN, block.secondsLeft, block.round, block.total);
}

bool IsZipBlockValid(const SolZipBlock& block) {
  CardPlaces places;
  for (const auto& hand : block.hands)
    if (!places.Pile(hand, SOL_HAND_CARDS)) return false;
  // The count limits come from the 52 cards: at least two for a hand of 21 gives 26, and five for
  // a five-card hand gives 10.
  return places.Pile(&block.flip, 1) && places.Pile(block.waste, SOL_ZIP_WASTE_CARDS) &&
         PositionsOnTable(block.nextX, block.nextY, 6) &&
         block.handsOf21 <= SOL_ARCADE_DECK_CARDS / 2 &&
         block.fiveCardHands <= SOL_ARCADE_DECK_CARDS / 5 && InRange(block.busts, 0, kMaxBusts) &&
         ClockAndRoundValid(SOL_ZIP, block.secondsLeft, block.round, block.total);
}
