/*
 * Keeps one pile's cards, layout and views in step as cards arrive and leave. AddCards takes a
 * card by an undo path or by a move and deal path, and both end in Relayout. CanAccept and the
 * Fits checks reduce cards and rule fields to plain values and leave the verdict to the rule
 * functions. The next position is shared state: laying a card advances it and removing one takes
 * it back. On a move the target's AddCards must run before the origin's RemoveCards, which frees
 * the run that AddCards reads.
 */
#include "games/solitaire/engine/solhand.h"

#include "games/cards/carddisplay.h"
#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "gexlib/platform/debug.h"

namespace {

SolRuleCard RuleCard(const SolCard* card) {
  return SolRuleCard{card->GetRank(), card->GetSuit()};
}

// The types whose tableau piles count a card lifted from under others with every card above it.
bool CountsCardsAbove(int32_t type) {
  switch (type) {
    case SOL_BAKERSDOZEN:
    case SOL_CANFIELD:
    case SOL_EAGLE:
    case SOL_FLOWER:
    case SOL_KLONDIKE:
    case SOL_PENGUIN:
    case SOL_SCORPION:
    case SOL_SHAMROCK:
    case SOL_SPIDER:
    case SOL_YUKON:
    case SOL_BATSFORD:
    case SOL_MTOLYMPUS:
    case SOL_TWOPKSPIDER:
      return true;
    default:
      return false;
  }
}

struct Outline {
  int32_t picture, cel;
};

// The outlines' emblems: none, the fan, an ace, a king, the redeal arrow.
constexpr int32_t kNoEmblem = 0, kFanEmblem = 1, kAceEmblem = 2, kKingEmblem = 3, kRedealEmblem = 4;

// An empty foundation shows the card it starts with when that is an ace or a king; a base rank
// chosen by the deal, or any card, shows no letter that would mislead.
int32_t FoundationEmblem(const SolPileRules& rules) {
  // EMPTY_RANK with rank 13 gives the king emblem, with rank 7 none. SetEmptyRank comes through
  // here again when the rank changes.
  const bool rank = rules.emptyRule == EMPTY_RANK;
  if (rules.emptyRule == EMPTY_ACE || (rank && rules.emptyRank == 1)) return kAceEmblem;
  if (rules.emptyRule == EMPTY_KING || (rank && rules.emptyRank == 13)) return kKingEmblem;
  return kNoEmblem;
}

Outline OutlineOf(const SolPileRules& rules, int32_t type) {
  switch (rules.kind) {
    case PILE_FOUNDATION:
      return {SOL_OUTLINE_FOUNDATION, type == SOL_BOWLING ? kFanEmblem : FoundationEmblem(rules)};
    case PILE_WASTE:
      return {SOL_OUTLINE_WASTE, type == SOL_KLONDIKE ? kRedealEmblem : kFanEmblem};
    case PILE_FLIP:
      // The redeal arrow only where the stock can be turned over again: beside an empty stock
      // that never redeals it would promise a turn that never comes.
      return {SOL_OUTLINE_FLIP, TurnsStockOverType(type) ? kRedealEmblem : kNoEmblem};
    case PILE_RESERVE:
      return {SOL_OUTLINE_RESERVE, 6};
    default:
      return {SOL_OUTLINE_TABLEAU, 0};
  }
}

bool IsPairGamePile(const SolHand* hand) {
  // Pile 0 of these two types takes positions and priorities from the slot methods instead of the
  // running next position.
  const int32_t type = GetSolitaireGameType();
  return (type == SOL_TAKETWO || type == SOL_ELEVENUP) && hand->GetIndex() == 0;
}

}  // namespace

SolHand::SolHand() {
  spread = true;
  if (!solGame || !solGame->RegisterHand(this)) ReportAssertion("false", "solhand", __LINE__);
}

SolHand::~SolHand() {
  delete baseMarker;
  delete outline;
  for (gexView*& shadow : shadows) {
    delete shadow;
    shadow = nullptr;
  }
}

// The rule fields must be filled before this call, since the outline's look is read from them. A
// second call resets the positions but keeps the views already made.
void SolHand::CreateOutline(bool makeBaseMarker, bool makeOutline) {
  homeX = nextX = baseX;
  homeY = nextY = baseY;
  const int32_t type = GetSolitaireGameType();
  if (makeBaseMarker && !baseMarker) baseMarker = new gexView();
  if (makeOutline && !outline) {
    const Outline look = OutlineOf(GetRules(), type);
    outline = new gexView();
    outline->SetView(look.picture);
    // Relayout gives a lone card this priority plus 2, so 3, or 4 in an arcade type, which keeps
    // the outline beneath it.
    outline->SetPriority(IsArcadeType(type) ? 2 : 1);
    outline->MoveTo(homeX - 5, homeY - 5);
    outline->Init();
    outline->SetCel(look.cel);
    outline->Show();
  }
}

void SolHand::ShowRedealMark(bool turnLeft) {
  // Asks the rules which emblem belongs here, not the cel on view: after a call with false the cel
  // is already plain, and the arrow could not come back.
  if (!outline || OutlineOf(GetRules(), GetSolitaireGameType()).cel != kRedealEmblem) return;
  outline->SetCel(turnLeft ? kRedealEmblem : kNoEmblem);
}

SolCard* SolHand::GetCard(int32_t i) const {
  // The cast is unchecked, so a pile must hold nothing but SolCards.
  return i >= 0 && i < Size() ? static_cast<SolCard*>(At(i)) : nullptr;
}

SolCard* SolHand::GetTopCard() const {
  return GetCard(Size() - 1);
}

SolPileRules SolHand::GetRules() const {
  SolPileRules rules;
  rules.kind = kind;
  rules.capacity = capacity;
  rules.buildRule = buildRule;
  rules.rankStep = rankStep;
  rules.wrap = wrap;
  rules.emptyRule = emptyRule;
  rules.emptyRank = emptyRank;
  rules.moveRule = moveRule;
  rules.takeRule = takeRule;
  return rules;
}

bool SolHand::FitsEmptyRule(SolCard* card) const {
  // The leading :: picks the free rule function; without it the name would find this method.
  return card && ::FitsEmptyRule(GetRules(), Size(), RuleCard(card));
}

bool SolHand::FitsBuildRule(SolCard* top, SolCard* card) const {
  if (!top || !card) return false;
  const SolRuleCard under = RuleCard(top);
  return ::FitsBuildRule(GetRules(), &under, RuleCard(card));
}

bool SolHand::IsRankUp(SolCard* top, SolCard* card) const {
  return top && card && ::IsRankUp(GetRules(), RuleCard(top), RuleCard(card));
}

bool SolHand::IsRankDown(SolCard* top, SolCard* card) const {
  return top && card && ::IsRankDown(GetRules(), RuleCard(top), RuleCard(card));
}

bool SolHand::IsSameSuit(SolCard* a, SolCard* b) {
  return a && b && a->GetSuit() == b->GetSuit();
}

bool SolHand::IsOtherColor(SolCard* a, SolCard* b) {
  return a && b && a->GetColor() != b->GetColor();
}

bool SolHand::AllowsMoveFrom(SolCard* card) const {
  if (!card) return false;
  // A card in no pile has no take rule, so -1 is passed.
  return ::AllowsMoveFrom(card->pile ? card->pile->takeRule : -1, kind);
}

bool SolHand::CanLiftRun(SolCard* card) const {
  const int32_t index = IndexOf(card);
  if (index < 0) return false;
  const int32_t count = Size();
  // The rules read the pile as two flat arrays with the bottom card at index 0.
  std::array<SolRuleCard, SOL_MAX_SHADOWS> cards;
  std::array<bool, SOL_MAX_SHADOWS> faceUp;
  for (int32_t i = 0; i < count && i < SOL_MAX_SHADOWS; ++i) {
    cards[i] = RuleCard(GetCard(i));
    faceUp[i] = GetCard(i)->IsFaceUp();
  }
  return ::CanLiftRun(GetRules(), cards.data(), faceUp.data(), count, index);
}

bool SolHand::CanAccept(SolCard* card) {
  if (!card) return false;
  SolOffer offer;
  offer.card = RuleCard(card);
  // The run leaves out the card itself, so a card moved alone gives 0.
  offer.runLength = card->carriedRun ? card->carriedRun->Size() : 0;
  if (SolHand* source = card->pile) {
    offer.sourceKind = source->kind;
    offer.sourceTakeRule = source->takeRule;
    offer.isTopOfSource = source->GetTopCard() == card;
    // Counts the card itself: at index 4 of a pile of 7 this is 3, and for the top card 1.
    offer.cardsToTop = source->Size() - source->IndexOf(card);
  }
  const int32_t type = GetSolitaireGameType();
  offer.countsCardsAbove = CountsCardsAbove(type);
  offer.exemptFromTop = type == SOL_FLOWER && offer.sourceKind == PILE_RESERVE;
  SolCard* top = GetTopCard();
  const SolRuleCard topCard = top ? RuleCard(top) : SolRuleCard{};
  return CheckAcceptance(GetRules(), Size(), top ? &topCard : nullptr, offer) == SOL_ACCEPTED;
}

void SolHand::GetFreeSlotPosition(int32_t* x, int32_t* y) {
  if (x) *x = -1;
  if (y) *y = -1;
}

// Starts from the home position on every call, so a removal has nothing to subtract. Three cards
// add steps 0 and 1; one card or none leaves just the offset of -2, -1.
void SolHand::ComputeMessyPosition() {
  // The sum of the stack's steps up to the card below the next one, drawn a little up and left.
  int32_t dx = -2, dy = -1;
  for (int32_t i = 0; i + 1 < Size(); ++i) {
    dx += kCardStackSteps[i % CARD_STACK_STEPS].dx;
    dy += kCardStackSteps[i % CARD_STACK_STEPS].dy;
  }
  nextX = homeX + dx;
  nextY = homeY + dy;
}

void SolHand::PlaceShadow() {
  const int32_t n = Size();
  if (n <= 0) {
    if (shadows[0]) shadows[0]->Hide();
    return;
  }
  if (n >= SOL_MAX_SHADOWS) return;
  // The slot is the pile's size after the card was added, so the third card uses shadows[3]. That
  // lets Relayout hide the shadows above a given size.
  gexView*& shadow = shadows[size_t(n)];
  if (!shadow) {
    shadow = new gexView();
    shadow->InitWithView(SOL_SHADOW_PICTURE, 0, 0, -1000, -1);
  }
  shadow->MoveTo(nextX, nextY);
  shadow->Show();
}

void SolHand::HideShadows() {
  for (gexView* shadow : shadows)
    if (shadow) shadow->Hide();
}

void SolHand::SetEmptyRank(int32_t rank) {
  emptyRank = rank;
  if (outline) outline->SetCel(OutlineOf(GetRules(), GetSolitaireGameType()).cel);
}

// The answer counts the piles looked at, foundations or not, and is 0 without a game or a card.
int32_t SolHand::SetFoundationBaseRank(SolCard* card) {
  if (!solGame || !card) return 0;
  const int32_t count = solGame->GetHandCount(-1);
  for (int32_t i = 0; i < count; ++i) {
    SolHand* hand = solGame->GetHand(i);
    if (hand && hand->kind == PILE_FOUNDATION) hand->SetEmptyRank(card->GetRank());
  }
  return count;
}

// Lays the pile out as if it held n cards. PickUp passes Size() - 1 because the lifted card is
// still listed: with 5 cards n is 4, card 3 is turned up and the shadows from 5 on are hidden.
void SolHand::Relayout(int32_t from) {
  if (!baseMarker) return;
  const int32_t type = GetSolitaireGameType();
  const int32_t n = from > -1 ? from : Size();
  if (n > 1) {
    if (from > -1) {
      if (type == SOL_CLOCK) {
        GetCard(n - 1)->ShowBack();
      } else {
        GetCard(n - 1)->ShowFace();
      }
    }
    for (int32_t k = n + 1; k < SOL_MAX_SHADOWS; ++k)
      if (shadows[size_t(k)]) shadows[size_t(k)]->Hide();
    return;
  }
  HideShadows();
  if (n != 1) return;
  SolCard* card = GetCard(0);
  if (!card) return;
  if (outline) card->SetPriority(outline->GetPriority() + 2);
  card->MoveTo(homeX, homeY);
  // In the clock type a pile's last card shows its back while a different card is being moved; the
  // dragged card keeps its face.
  const bool heldElsewhere =
      kind != PILE_FLIP && solGame && solGame->moveInProgress && !card->dragging;
  if (type == SOL_CLOCK && heldElsewhere) {
    card->ShowBack();
  } else {
    card->ShowFace();
  }
}

void SolHand::LayNextPosition() {
  if (spread) {
    AdvancePosition();
  } else {
    ComputeMessyPosition();
    PlaceShadow();
  }
}

// Does not take the card out of its old pile, which has to be done separately. It steps by
// AdvancePosition whatever `spread` says.
void SolHand::StackRunCard(SolCard* card) {
  Add(card);
  card->SetHandIndex(index);
  card->pile = this;
  card->SetPriority(GetNextPriority());
  card->MoveTo(nextX, nextY);
  card->ShowFace();
  AdvancePosition();
}

void SolHand::AddCards(SolCard* card) {
  if (!card) return;
  if (solGame && solGame->undoing) {
    AddCardsWhileUndoing(card);
  } else {
    AddCardsForMove(card);
  }
}

void SolHand::AddCardsWhileUndoing(SolCard* card) {
  card->SetInPlay(true);
  // card->pile is still the pile being left, and it must stay so until the run and the card have
  // been taken out of it below.
  if (card->pile && card->pile->kind == PILE_FOUNDATION) solGame->score--;
  Add(card);
  const SolUndoRecord& record = card->GetUndoRecord(0);
  if (record.uncoveredFaceDown) {
    // The returning card is already added, so the one it had uncovered sits at Size() - 2.
    if (SolCard* beneath = GetCard(Size() - 2)) beneath->ShowBack();
  }
  card->SetHandIndex(index);
  if (GetSolitaireGameType() == SOL_FLOWER && index == 6) {
    // Cards of this Flower pile have places of their own, saved during the deal, and return there
    // instead of to the end.
    card->SetPriority(card->homePriority);
    card->MoveTo(card->homeX, card->homeY);
  } else {
    card->SetPriority(GetNextPriority());
    card->MoveTo(nextX, nextY);
  }
  card->ShowFace();
  LayNextPosition();
  SolHand* from = card->pile;
  if (record.carriedRun && from) {
    // The cards above are first stacked here, bottom to top, and then removed in a second loop;
    // removing them in the first would shift the indexes it walks.
    const int32_t at = from->IndexOf(card);
    for (int32_t i = at + 1; at >= 0 && i < from->Size(); ++i) StackRunCard(from->GetCard(i));
    while (at >= 0 && from->GetCard(at + 1)) from->RemoveCards(from->GetCard(at + 1));
  }
  if (from) from->RemoveCards(card);
  card->pile = this;
  Relayout(-1);
}

void SolHand::AddCardsForMove(SolCard* card) {
  card->SetInPlay(true);
  const int32_t type = GetSolitaireGameType();
  const bool dealing = solGame && solGame->dealing;
  if (!dealing) {
    // Pushed before card->pile changes. Drop and FinishAutoMove read the origin pile from this
    // record.
    card->PushUndoRecord();
    if (type == SOL_SLIDE && kind == PILE_FOUNDATION) card->foundationFlag = true;
    if (solGame && kind == PILE_FOUNDATION && card->pile && card->pile->kind != PILE_FOUNDATION)
      solGame->score++;
  } else if (type == SOL_FLOWER && index == 6) {
    card->homeX = nextX;
    card->homeY = nextY;
    card->homePriority = GetNextPriority() + 1;
  }
  Add(card);
  card->SetHandIndex(index);
  card->pile = this;
  card->SetPriority(GetNextPriority());
  // A dealt card gets its pile and priority but is not laid here, and the next position stays put.
  // A Slide foundation is laid even during the deal.
  if (!dealing || (type == SOL_SLIDE && kind == PILE_FOUNDATION)) {
    if (!dealing && IsPairGamePile(this)) {
      int32_t x = -1, y = -1;
      GetFreeSlotPosition(&x, &y);
      card->MoveTo(x, y);
      LinkCovers(card);
      card->SetPriority(GetSlotPriority(card));
    } else {
      card->MoveTo(nextX, nextY);
    }
    card->ShowFace();
    LayNextPosition();
  }
  for (int32_t i = 0; card->carriedRun && i < card->carriedRun->Size(); ++i)
    StackRunCard(static_cast<SolCard*>(card->carriedRun->At(i)));
  Relayout(-1);
}

// Leaves card->pile alone, since on a move AddCards has already set it to the new pile. The
// carried run goes with the card and is then deleted.
void SolHand::RemoveCards(SolCard* card) {
  if (!card) return;
  Remove(card);
  if (card->carriedRun) {
    for (int32_t i = 0; i < card->carriedRun->Size(); ++i) {
      Remove(card->carriedRun->At(i));
      RetreatPosition();
    }
    delete card->carriedRun;
    card->carriedRun = nullptr;
  }
  if (spread) {
    RetreatPosition();
  } else {
    // Worked out from the size, which overrides the steps taken back for the run.
    ComputeMessyPosition();
  }
  // Comes before Relayout, which has the last word on the face: a clock pile down to one card may
  // turn it over again.
  if (SolCard* top = GetTopCard()) top->ShowFace();
  Relayout(-1);
}
