/*
 * Plays Euchre for one player against North, who has no hand and turns cards from the stock
 * instead. After the deal a dialog sets the trump suit; until then no card can be played. Each
 * move ends in a check of the two trick piles, which starts a small script either to let North
 * play or to clear a finished trick. The script works in timed steps and locks input meanwhile,
 * then reports back so that the check runs again. When a hand ends it is scored, and the points
 * carry over until one side passes the game limit.
 */
#include "games/solitaire/games/euchresol.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solroom.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/euchredialogs.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/soleuchre.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexview.h"
#include "gexlib/platform/debug.h"
#include "shell/shell.h"

namespace {

using namespace SolRowNames;

// Codes on the player's cards of Euchre that nothing reads: their own test decides.
constexpr int32_t EUCHRE_UNREAD_RULE = 10;

// clang-format off
constexpr SolPileRow kEuchreRows[] = {
    {0, 4, TABLEAU, {180, 270, 360, 450, 540}, 350, DOWN, false, 1, BUILD_ANY, EUCHRE_UNREAD_RULE,
     TAKE_TO_FOUNDATION, MOVE_TOP_CARD, true, 0, 1, O},
    {5, 5, FLIP, 187, 160, DOWN, false, 1, BUILD_ANY, EMPTY_ANY, TAKE_NEVER, MOVE_TOP_CARD, true, 0,
     0, BO},
    {6, 6, FLIP, 360, 50, DOWN, false, 52, BUILD_ANY, EMPTY_ANY, TAKE_NEVER, MOVE_TOP_CARD, true, 0,
     0, BO},
    {7, 7, FOUNDATION, 360, 200, DOWN, true, 1, BUILD_ANY, EMPTY_ANY, TAKE_NEVER, MOVE_TOP_CARD,
     false, 0, 0, O},
};
constexpr SolPileTable kEuchre = {kEuchreRows};
// clang-format on

SolRuleCard RuleCard(const SolCard* card) {
  // A missing card becomes a default rule card, so empty piles can be passed to the rules without
  // a test.
  return card ? SolRuleCard{card->GetRank(), card->GetSuit()} : SolRuleCard{};
}

}  // namespace

// Piles 0 to 4 hold the player's cards, 5 the up-card, 6 North's cards and 7 the card the player
// plays.
const SolPileClass kEuchreSolPiles = {&MakeSolPile<EuchreSolHand>, 8, &kEuchre};

EuchreSolHand::EuchreSolHand() : SolTableHand(kEuchre) {}

// Only the played pile takes cards, and only once trump is set. When leading, the player may put
// any card on the empty pile; otherwise the card must be a legal answer to North's.
bool EuchreSolHand::CanAccept(SolCard* card) {
  const auto* trick = dynamic_cast<const EuchreSolTrump*>(solGame);
  if (!card || !trick || GetIndex() != PLAYED || trick->trumpSuit < 0) return false;
  SolHand* ledPile = solGame->GetHand(LED);
  const bool nothingLed = !ledPile || ledPile->Size() == 0;
  if (trick->playerLeads && Size() == 0 && !solGame->dealing && nothingLed) return true;
  if (nothingLed || solGame->dealing) return false;
  const int32_t trump = trick->trumpSuit;
  if (GetEuchreLeftBowerSuit(trump) == EUCHRE_NO_TRUMP) {
    ReportAssertion("false", "solhand", __LINE__);
    return false;
  }
  // The whole hand goes to the rule, because whether a card may be played depends on what else the
  // player holds.
  SolRuleCard held[PLAYER_CARDS];
  for (int32_t i = 0; i < PLAYER_CARDS; ++i)
    if (SolHand* pile = solGame->GetHand(i)) held[i] = RuleCard(pile->GetCard(0));
  // Trump is needed to name the led suit, since in Euchre the left bower counts as trump: with
  // hearts trump, a led jack of diamonds asks for hearts.
  const int32_t led = GetEuchrePlaySuit(RuleCard(ledPile->GetTopCard()), trump);
  return MayAnswerEuchreLead(RuleCard(card), led, held, PLAYER_CARDS, trump);
}

namespace {

constexpr int32_t kIndicatorId = 1000021;
constexpr int32_t kIndicatorX = 579, kIndicatorY = 4, kIndicatorPriority = 1000;
constexpr int32_t kBidX = 371, kBidY = 171;
constexpr int32_t kPickTrumpX = 360, kPickTrumpY = 40;
// Ticks before North plays, between the cards it turns, while a trick it answered stays in view,
// and before a finished trick leaves the table.
constexpr int32_t kNorthThinkTicks = 30;
constexpr int32_t kNorthTurnTicks = 20;
constexpr int32_t kAnsweredTrickTicks = 50;
constexpr int32_t kTrickPauseTicks = 30;

EuchreSol* Euchre() {
  return dynamic_cast<EuchreSol*>(solGame);
}

}  // namespace

EuchreSol::EuchreSol() : SolVariantGame(SOL_EUCHRESOL) {}

EuchreSol::~EuchreSol() {
  // The dialogs belong to the game and are deleted with it. The two views stay on the main plane
  // and are only hidden; the next game finds them there by their ids.
  delete bidDialog;
  delete pickTrumpDialog;
  delete standingsDialog;
  if (trumpIndicator) trumpIndicator->Hide();
  if (trumpLabel) trumpLabel->Hide();
}

bool EuchreSol::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  SolVariantState read;
  // The leading colons pick the free function over the member of the same name. The block is read
  // into a throwaway state, so no game is needed and nothing is changed.
  return ::ReadVariantBlock(GetEuchreLayout(), GetEuchreLimits(), state, size, read) ==
         SolBlockFault::kNone;
}

void EuchreSol::ReadOptions() {
  // A finished game starts again from nothing; otherwise the points carry over to the next hand.
  if (yourPoints > EUCHRE_GAME_POINTS || northPoints > EUCHRE_GAME_POINTS || gameOver)
    yourPoints = northPoints = 0;
  drawCount = 1;
  stockSize = EUCHRE_STOCK_SIZE;
  // Everything from here to the lone flag describes a single hand and starts afresh. RestoreGame
  // calls this method first and then puts the saved values over it.
  trumpSuit = EUCHRE_NO_TRUMP;
  tricksWon = 0;
  playerLeads = true;
  alone = false;
  if (undoButton) undoButton->Hide();
  gexPlane* main = shell ? shell->pMainPlane : nullptr;
  // Without a main plane only the views are skipped; the hand's state is already reset.
  if (!main) return;
  if (!trumpIndicator) {
    trumpIndicator = main->GetView(kIndicatorId);
    if (!trumpIndicator)
      trumpIndicator = main->AddView(nullptr, kIndicatorId, EUCHRE_SUIT_PICTURES[0], kIndicatorX,
                                     kIndicatorY, kIndicatorPriority);
  }
  trumpIndicator->Hide();
  if (!trumpLabel) {
    trumpLabel = main->GetView(EUCHRE_TRUMP_LABEL_ID);
    if (!trumpLabel)
      trumpLabel =
          main->AddView(nullptr, EUCHRE_TRUMP_LABEL_ID, EUCHRE_TRUMP_LABEL_PICTURE, 0, 0, 1);
  }
  trumpLabel->Hide();
}

// Serves two deals. While North has no card it is the opening deal, which ends with the up-card;
// after that it is North's turn, and the pile passed in no longer matters.
bool EuchreSol::IsDealComplete(SolHand* hand) {
  if (Pile(EUCHRE_NORTH)->Size() == 0) return hand == Pile(EUCHRE_UP_CARD);
  return IsNorthTurnOver();
}

void EuchreSol::BeginDeal() {
  if (stock) stock->Refresh();
}

void EuchreSol::EndDeal() {
  if (stock) stock->Refresh();
  StampTime(true);
  // A fresh hand has no trump yet, so each opening deal leads into the bid.
  if (trumpSuit < 0) ShowEuchreDialog(EUCHRE_DIALOG_BID);
}

bool EuchreSol::ScriptRunning() const {
  gexScript* room = roomSol ? roomSol->GetScript() : nullptr;
  return room && dynamic_cast<SolEuchreScript*>(room->GetScript());
}

void EuchreSol::StartScript(bool northTurn) {
  if (gexScript* room = roomSol ? roomSol->GetScript() : nullptr)
    room->SetScript(new SolEuchreScript(northTurn));
}

void EuchreSol::AfterMove() {
  const int32_t north = Pile(EUCHRE_NORTH)->Size();
  const int32_t played = Pile(EUCHRE_PLAYED)->Size();
  // A game is saved only while the player is to play: never while North turns its cards, whose
  // pile the block keeps one card of, nor while a finished trick waits to leave.
  if (trumpSuit >= 0) EnableSave(!ScriptRunning() && !(north > 0 && played > 0));
  score = yourPoints;
  // Nothing may start while a script is at work, or it would be replaced in the middle of its
  // steps.
  if (!gameOver && !ScriptRunning() && trumpSuit >= 0) {
    // Both sides have a card down: the winner is settled at once, and the script keeps the trick
    // in view before clearing it.
    if (north > 0 && played > 0) {
      ResolveTrick();
      EnableSave(false);
      // North is to act in two cases: the player has led one card, or North has the lead and the
      // table is empty.
      StartScript(false);
    } else if (north == 0 && (played == 1 || (!playerLeads && played == 0))) {
      if (stock && stock->GetCount() == 0 && played == 1) {
        // North has nothing left to answer with: the lead takes the trick.
        tricksWon++;
        playerLeads = true;
        FinishTrick();
      } else {
        EnableSave(false);
        StartScript(true);
      }
    }
  }
  UpdateHints();
}

bool EuchreSol::PlayNorthCard() {
  SolHand* north = Pile(EUCHRE_NORTH);
  SolHand* up = Pile(EUCHRE_UP_CARD);
  gexScript* script = roomSol && roomSol->GetScript() ? roomSol->GetScript()->GetScript() : nullptr;
  SolCard* upCard = up->GetTopCard();
  // The pick-trump dialog disables the up-card's own suit, so an up-card in trump was ordered up.
  // A turned-down one fails this test and stays on its pile.
  if (upCard && upCard->GetSuit() == trumpSuit) {
    // The card ordered up is North's first.
    north->AddCards(upCard);
    up->RemoveCards(upCard);
    if (shell) shell->PlayWav(SOL_SOUND_DEAL);
    upCard->MoveTo(north->nextX, north->nextY);
    upCard->ShowFace();
    if (script) script->Wait(0);
    if (IsDealComplete(north)) dealing = false;
    return true;
  }
  // False tells the script that North has no card left to turn, so that it ends the turn instead
  // of waiting for one.
  if (!stock || stock->GetCount() == 0 || deck->GetTopIndex() < 0) return false;
  DealOneCard(north, script);
  // The stock's count is kept by hand here. IsNorthTurnOver and IsHandOver read it to see whether
  // North can go on.
  stock->SetCount(stock->GetCount() - 1);
  stock->Refresh();
  return true;
}

// When leading, North needs just one card. When answering, it turns cards until one follows suit,
// is trump or the stock is empty. With clubs led and hearts trump, a diamond keeps the turn going,
// while a club or a heart ends it.
bool EuchreSol::IsNorthTurnOver() {
  SolCard* northTop = Pile(EUCHRE_NORTH)->GetTopCard();
  if (!northTop) return false;
  SolCard* played = Pile(EUCHRE_PLAYED)->GetTopCard();
  if (!played) return !playerLeads;
  const int32_t led = GetEuchrePlaySuit(RuleCard(played), trumpSuit);
  const int32_t answer = GetEuchrePlaySuit(RuleCard(northTop), trumpSuit);
  return answer == led || answer == trumpSuit || !stock || stock->GetCount() == 0;
}

void EuchreSol::ResolveTrick() {
  // Of all the cards North turned, only the last one, on top, counts in the trick.
  SolCard* north = Pile(EUCHRE_NORTH)->GetTopCard();
  SolCard* player = Pile(EUCHRE_PLAYED)->GetTopCard();
  if (!north || !player) {
    ReportAssertion("solGame->GetHand(6)->Size() && solGame->GetHand(7)->Size()", "solgames",
                    __LINE__);
    playerLeads = false;
    return;
  }
  // Whoever takes the trick leads the next one. Only the player's tricks are counted; North's are
  // the rest of EUCHRE_TRICKS.
  if (PlayerTakesEuchreTrick(RuleCard(player), RuleCard(north), trumpSuit, playerLeads)) {
    tricksWon++;
    playerLeads = true;
  } else {
    playerLeads = false;
  }
}

void EuchreSol::ClearPile(int32_t index) {
  SolHand* pile = Pile(index);
  while (SolCard* card = pile->GetTopCard()) {
    pile->RemoveCards(card);
    card->Hide();
    card->pile = nullptr;
    card->SetHandIndex(-1);
    // Off the table for the rest of the hand: the stock never deals back below its top.
    card->SetInPlay(false);
  }
}

bool EuchreSol::IsHandOver() {
  // An empty stock ends the hand even if the player still holds cards; ScoreHand then counts
  // those.
  if (stock && stock->GetCount() > 0) {
    for (int32_t i = 0; i < EUCHRE_PLAYER_CARDS; ++i)
      if (Pile(i)->Size() > 0) return false;
  }
  return true;
}

// Clears the trick and decides what comes next: another trick, the standings or the end of the
// game. The up-card stays until the hand is over, as North may still have to take it.
void EuchreSol::FinishTrick() {
  ClearPile(EUCHRE_NORTH);
  ClearPile(EUCHRE_PLAYED);
  inputLocked = false;
  if (!IsHandOver()) {
    // Brings control back to AfterMove, which starts North's turn if North won the lead.
    SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
    return;
  }
  ClearPile(EUCHRE_UP_CARD);
  // Must come before the tests below, which look at the new totals.
  ScoreHand();
  if (IsWon() || HasNorthWon()) {
    CheckGameEnd();
  } else {
    ShowEuchreDialog(EUCHRE_DIALOG_STANDINGS);
  }
}

void EuchreSol::ScoreHand() {
  // With North out of cards, every card still in the player's hand takes a trick.
  for (int32_t i = 0; i < EUCHRE_PLAYER_CARDS; ++i) {
    // With three tricks won and two cards left, the count becomes five before the hand is scored.
    if (Pile(i)->Size() == 0) continue;
    tricksWon++;
    ClearPile(i);
  }
  const EuchreHandPoints points = ScoreEuchreHand(tricksWon, alone);
  yourPoints += points.player;
  northPoints += points.north;
  score = yourPoints;
}

void EuchreSol::CheckGameEnd() {
  // AfterMove switched saving off when the trick was completed; the finished game may be saved
  // again.
  EnableSave(true);
  score = yourPoints;
  // The player is tested first and so wins if both sides pass the limit in the same hand.
  if (IsWon()) {
    gameOver = true;
    SendRoomScript(SOL_STATE_WON, 0);
  } else if (HasNorthWon()) {
    gameOver = true;
    GameOver(false, false);
  }
}

bool EuchreSol::IsWon() {
  // The limit has to be passed: a total of exactly EUCHRE_GAME_POINTS plays on.
  return yourPoints > EUCHRE_GAME_POINTS;
}

bool EuchreSol::CanAutoMove(SolCard* card) {
  // Cards lying on the up-card, North and played piles must not move by themselves; a null card is
  // left to the base class.
  if (card && card->pile && card->pile->kind != PILE_TABLEAU) return false;
  return Solitaire_Game::CanAutoMove(card);
}

void EuchreSol::MakeTrump(int32_t suit, bool goesAlone) {
  trumpSuit = int16_t(suit);
  // False does not clear the flag, so going alone, chosen while passing, survives the choice of
  // suit. ReadOptions clears it for the next hand.
  if (goesAlone) alone = true;
}

// Each dialog is created at its first showing and kept until the game is destroyed.
void EuchreSol::ShowEuchreDialog(int32_t kind) {
  switch (kind) {
    case EUCHRE_DIALOG_BID:
      if (!bidDialog) bidDialog = new SolPassTakeOrAloneDialog();
      bidDialog->MoveTo(kBidX, kBidY);
      bidDialog->CreateControls();
      bidDialog->Open();
      break;
    case EUCHRE_DIALOG_PICK_TRUMP: {
      if (!pickTrumpDialog) pickTrumpDialog = new SolPickTrumpDialog();
      pickTrumpDialog->MoveTo(kPickTrumpX, kPickTrumpY);
      pickTrumpDialog->CreateControls();
      SolCard* upCard = Pile(EUCHRE_UP_CARD)->GetTopCard();
      // Without an up-card, EUCHRE_NO_TRUMP matches no button and all four suits can be chosen.
      pickTrumpDialog->Open(upCard ? upCard->GetSuit() : EUCHRE_NO_TRUMP);
      break;
    }
    case EUCHRE_DIALOG_STANDINGS:
      if (!standingsDialog) standingsDialog = new SolEuchreStandingsDialog();
      standingsDialog->SetStandings(tricksWon, alone, yourPoints, northPoints);
      standingsDialog->Center(0, 0);
      standingsDialog->Show();
      break;
    default:
      break;
  }
}

void EuchreSol::CloseEuchreDialog(int32_t kind) {
  if (kind == EUCHRE_DIALOG_BID && bidDialog) bidDialog->Hide();
  // Closing the bid takes the pick-trump dialog with it, so a caller moving from one to the other
  // must close before it shows.
  if ((kind == EUCHRE_DIALOG_BID || kind == EUCHRE_DIALOG_PICK_TRUMP) && pickTrumpDialog)
    pickTrumpDialog->Hide();
  if (kind >= EUCHRE_DIALOG_BID && kind <= EUCHRE_DIALOG_STANDINGS && standingsDialog)
    standingsDialog->Hide();
  // After a pass there is no trump yet: this call does nothing and the up-card below stays
  // visible.
  ShowTrump();
  // A turned-down up-card leaves play: it stays hidden on its pile until the hand ends.
  SolCard* upCard = Pile(EUCHRE_UP_CARD)->GetTopCard();
  if (trumpSuit >= 0 && upCard && upCard->GetSuit() != trumpSuit) upCard->Hide();
}

void EuchreSol::ShowTrump() {
  // Also guards the array index below, which must not be negative.
  if (trumpSuit < 0 || !trumpIndicator) return;
  trumpIndicator->SetView(EUCHRE_SUIT_PICTURES[trumpSuit]);
  trumpIndicator->Show();
  if (trumpLabel) trumpLabel->Show();
  // With trump set the player can act, so the game may be saved from here on.
  EnableSave(true);
}

void EuchreSol::SaveGame(uint8_t* buffer) {
  // RestoreGame reads these counters back by their EUCHRE_COUNTER indices, so their order here
  // must match those.
  SaveVariantBlock(GetEuchreLayout(),
                   {trumpSuit, tricksWon, yourPoints, northPoints, playerLeads, alone}, buffer);
}

void EuchreSol::RestoreGame(const uint8_t* buffer) {
  // Resets the hand and hides the trump views first; run later, it would wipe the restored trump,
  // tricks and lead.
  ReadOptions();
  SolVariantState state;
  if (!ReadVariantBlock(GetEuchreLayout(), GetEuchreLimits(), buffer, state)) {
    // Nothing of the block reached the table: a new deal takes its place.
    SendRoomScript(SOL_STATE_NEW_DEAL, 0);
    return;
  }
  RestoreVariantTable(buffer, state);
  trumpSuit = int16_t(state.counters[EUCHRE_COUNTER_TRUMP]);
  tricksWon = state.counters[EUCHRE_COUNTER_TRICKS];
  yourPoints = state.counters[EUCHRE_COUNTER_YOUR_POINTS];
  northPoints = state.counters[EUCHRE_COUNTER_NORTH_POINTS];
  playerLeads = state.counters[EUCHRE_COUNTER_PLAYER_LEADS] != 0;
  alone = state.counters[EUCHRE_COUNTER_ALONE] != 0;
  if (trumpSuit >= 0) {
    SolCard* upCard = Pile(EUCHRE_UP_CARD)->GetTopCard();
    // Hiding is repeated here because the restored hand did not go through CloseEuchreDialog.
    if (upCard && upCard->GetSuit() != trumpSuit) upCard->Hide();
    ShowTrump();
    if (bidDialog) bidDialog->Hide();
  } else {
    ShowEuchreDialog(EUCHRE_DIALOG_BID);
  }
  StampTime(true);
  // Lets AfterMove look at the restored table and start North's turn if the game was saved before
  // it.
  SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}

// Runs one of two jobs. After a trick it locks input, waits and clears the table. For North's
// turn, state 0 waits, 1 turns a card, 2 checks whether it suffices and goes back to 1 if not, and
// 3 finishes.
void SolEuchreScript::ChangeState() {
  EuchreSol* game = Euchre();
  if (!game) return;
  if (!northTurn) {
    // The finished trick stays in view a moment before its cards leave.
    if (state == 0) {
      game->inputLocked = true;
      SetNextStateAndWait(1, kTrickPauseTicks);
      return;
    }
    // Must run before the script is removed, since removal deletes this object.
    game->FinishTrick();
    if (roomSol && roomSol->GetScript()) roomSol->GetScript()->SetScript(nullptr);
    return;
  }
  switch (state) {
    case 0:
      // While this is set, the played pile refuses every card.
      game->dealing = true;
      game->inputLocked = true;
      SetNextStateAndWait(1, kNorthThinkTicks);
      break;
    case 1:
      // The next state is set before the card is played, because PlayNorthCard may put a wait on
      // this same script. If no card came, the line below goes straight to the end.
      SetNextState(2);
      if (!game->PlayNorthCard()) SetNextStateAndWait(3, 0);
      break;
    case 2:
      if (game->IsNorthTurnOver()) {
        SetNextStateAndWait(3, 0);
      } else {
        SetNextStateAndWait(1, kNorthTurnTicks);
      }
      break;
    default: {
      game->dealing = false;
      if (game->stock) game->stock->Refresh();
      const bool answered = game->GetHand(EUCHRE_PLAYED)->Size() > 0;
      // After North's lead the player may move at once. After an answer input stays locked until
      // FinishTrick has cleared the trick.
      if (!answered) game->inputLocked = false;
      game->SendRoomScript(SOL_STATE_AFTER_MOVE, answered ? kAnsweredTrickTicks : 0);
      // Removing this script deletes it: nothing may follow.
      if (roomSol && roomSol->GetScript()) roomSol->GetScript()->SetScript(nullptr);
      break;
    }
  }
}
