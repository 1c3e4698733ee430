/*
 * Plays random solitaire deals to an end and can return to an earlier point of a playout.
 * StartPlayout shuffles and deals, then TryDeal alternates ChooseMove and ApplyMove until the game
 * is over, stuck or at the move cap. A snapshot holds the deck, the moves and the coin state but
 * not the piles, so restoring deals again and replays; DealPosition and CarryOut must therefore
 * give the same result each time.
 */
#include "games/solitaire/model/engine/solsearchframe.h"

#include <algorithm>

#include "gexlib/platform/debug.h"

int32_t SolStack::Find(SearchCard code) const {
  for (int32_t i = 0; i < size_; ++i)
    if (cards_[i] == code) return i;
  return -1;
}

SearchCard SolStack::Top(int32_t* index) const {
  if (index) *index = size_ - 1;
  // An empty stack answers 0 and sets the index to -1.
  return size_ > 0 ? cards_[size_ - 1] : 0;
}

void SolStack::SetFaceUp(int32_t index, bool up) {
  if (index >= 0 && index < size_) faceUp_[index] = up ? 1 : 0;
}

SearchCard SolStack::Pop() {
  if (size_ == 0) return 0;
  // The face-up flag stays behind in the freed slot; Deal overwrites it when the slot is used
  // again.
  return cards_[--size_];
}

bool SolStack::MoveTopTo(SolStack* target) {
  if (size_ == 0) return false;
  target->Push(Pop());
  return true;
}

void SolStack::Push(SearchCard code) {
  // Cards moved by MoveTopTo or PutRun come through here, so they land face up whatever they were
  // before.
  Deal(code, true);
}

void SolStack::Deal(SearchCard code, bool up) {
  if (size_ >= SOL_STACK_CAPACITY) {
    ReportAssertion("false", __FILE__, __LINE__);
    return;
  }
  cards_[size_] = code;
  faceUp_[size_] = up ? 1 : 0;
  ++size_;
}

void SolStack::TakeRunFrom(SearchCard code, SolRun* run) {
  // Emptied first, so a card that isn't found leaves an empty run and not an old one.
  run->size = 0;
  const int32_t base = Find(code);
  if (base < 0) {
    ReportAssertion("false", __FILE__, __LINE__);
    return;
  }
  for (int32_t i = base; i < size_; ++i) run->cards[run->size++] = cards_[i];
  // Cuts off the card and all above it: found at index 2 of 5, three cards go and two stay.
  size_ = base;
}

void SolStack::PutRun(const SolRun& run) {
  if (run.size > 0 && size_ >= SOL_STACK_CAPACITY) {
    ReportAssertion("false", __FILE__, __LINE__);
    return;
  }
  for (int32_t i = 0; i < run.size && size_ < SOL_STACK_CAPACITY; ++i) Push(run.cards[i]);
}

void ShuffleSearchDeck(SearchCard* cards, uint64_t* state) {
  // From the top down; the high half of a 64-bit product maps each draw onto 0 .. i without a
  // division.
  for (int32_t i = SEARCH_DECK_SIZE - 1; i > 0; --i) {
    uint64_t z = (*state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The product's high half lies in 0 to i: for i = 9, a draw of half the 32-bit range gives 10
    // / 2 = 5. Since i itself can come up, a card may keep its place.
    const auto partner = int32_t(((z >> 32) * uint64_t(i + 1)) >> 32);
    const SearchCard card = cards[i];
    cards[i] = cards[partner];
    cards[partner] = card;
  }
}

SolPlayoutSearch::SolPlayoutSearch(uint64_t seed) : shuffleState_(seed) {
  for (int32_t suit = solsearch::kClubs; suit <= solsearch::kSpades; ++suit)
    for (int32_t rank = solsearch::kAce; rank <= solsearch::kKing; ++rank)
      deck_[(suit - 1) * 13 + rank - 1] = solsearch::MakeCardCode(rank, suit);
}

bool SolPlayoutSearch::CoinFlip() {
  coinState_ = coinState_ * 214013u + 2531011u;
  return ((coinState_ >> 16) & 0x7FFF) & 1;
}

void SolPlayoutSearch::StartPlayout() {
  ReadParameters();
  // Shuffles the deck as the last playout left it, so a deal depends on the seed and on all
  // shuffles before it.
  ShuffleSearchDeck(deck_, &shuffleState_);
  DealPosition(deck_);
  numMoves = 0;
}

void SolPlayoutSearch::ApplyMove(const SearchMove& move) {
  // A move over the cap is neither recorded nor carried out, which keeps the list and the piles in
  // step for a replay.
  if (numMoves >= SEARCH_MOVE_CAP) return;
  moves[numMoves++] = move;
  CarryOut(move);
}

bool SolPlayoutSearch::TryDeal() {
  StartPlayout();
  RecordDeal();
  SearchMove move = {0, 0};
  bool stuck = false;
  for (int32_t count = 0; count < SEARCH_MOVE_CAP && !IsOver(); ++count) {
    if (!ChooseMove(&move)) {
      stuck = true;
      break;
    }
    ApplyMove(move);
  }
  if (IsWon()) {
    lastOutcome_ = SEARCH_WON;
  } else {
    // Not won, not stuck and not lost means the loop ran into the move cap, so the deal stays
    // undecided.
    lastOutcome_ = stuck || IsLost() ? SEARCH_LOST : SEARCH_GAVE_UP;
  }
  return lastOutcome_ == SEARCH_WON;
}

void SolPlayoutSearch::TakeSnapshot(Snapshot* out) const {
  std::copy(deck_, deck_ + SEARCH_DECK_SIZE, out->deck);
  std::copy(moves, moves + numMoves, out->moves);
  out->numMoves = numMoves;
  out->coinState = coinState_;
}

void SolPlayoutSearch::RestoreSnapshot(const Snapshot& snapshot) {
  std::copy(snapshot.deck, snapshot.deck + SEARCH_DECK_SIZE, deck_);
  DealPosition(deck_);
  numMoves = 0;
  // Keeps a bad count from reading past the snapshot's moves.
  const int32_t count = std::clamp(snapshot.numMoves, 0, SEARCH_MOVE_CAP);
  for (int32_t i = 0; i < count; ++i) ApplyMove(snapshot.moves[i]);
  // Set last, so coin flips made while dealing or replaying can't shift the restored sequence.
  coinState_ = snapshot.coinState;
}

void SolSnapshotStore::Save(const SolPlayoutSearch& state) {
  // When the ring is full the oldest snapshot is given up: first_ moves on one slot, and the new
  // one takes the place it freed.
  if (count_ == kCapacity) {
    first_ = (first_ + 1) % kCapacity;
    --count_;
  }
  state.TakeSnapshot(&saved_[(first_ + count_) % kCapacity]);
  ++count_;
}

bool SolSnapshotStore::Restore(SolPlayoutSearch* state) {
  if (count_ == 0) return false;
  // Takes the newest snapshot and frees its slot, so repeated calls step further back.
  --count_;
  state->RestoreSnapshot(saved_[(first_ + count_) % kCapacity]);
  return true;
}
