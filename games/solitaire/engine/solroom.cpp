/*
 * Runs a solitaire table from the deal to the end of the game. The room makes the current type's
 * game through a table of registered makers, and its script then steps through dealing, searching,
 * winning and the high-score round. Room and script meet through the globals roomSol and solGame;
 * solGame can be null, so it is tested before use on many paths. The current type is not held in
 * the room but read from the player's block on demand, which is why CreateGame stores it. Init
 * makes the game before attaching the script, whose first state asks that game for a deal.
 */
#include "games/solitaire/engine/solroom.h"

#include <string>

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/sollayoutgame.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/klondike.h"
#include "games/solitaire/games/solvariantgame.h"
#include "games/solitaire/model/engine/solplayerdata.h"
#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/solsavedata.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexplane.h"
#include "gexlib/platform/debug.h"
#include "shell/gettingstarted.h"
#include "shell/shell.h"
#include "shell/util.h"

RoomSol* roomSol = nullptr;

namespace {

// Indexed by type; an entry whose make is null has no class. The defaults are constants, so the
// table is ready even for a registration made while other files' globals are still being
// initialised.
SolGameClass gGameClasses[SOL_NUM_GAME_TYPES];

constexpr int32_t kHelpFont = 31;
constexpr uint8_t kHelpBack[3] = {255, 238, 196};
constexpr int32_t kHelpMargin = 3;

// A pile listed here shows its number of cards under the pointer instead of the name of its kind.
struct CountOnlyPile {
  int32_t type, pile;
};
constexpr CountOnlyPile kCountOnlyPiles[] = {
    {SOL_BETSY, 0},         {SOL_CANFIELD, 4},  {SOL_FOURSEASONS, 5}, {SOL_TRITOWERS, 1},
    {SOL_KLONDIKE, 11},     {SOL_ACESKINGS, 4}, {SOL_ALHAMBRA, 9},    {SOL_BATSFORD, 10},
    {SOL_FORTYTHIEVES, 10}, {SOL_REDBLACK, 8},  {SOL_SULTAN, 8},      {SOL_TERRACE, 9},
};

// Indexed by pile kind, 0 to 4; ShowPileHelp checks the range before it looks here.
const char* const kPileHelpKeys[5] = {"SID_SOLITAIRE_TABLEAU", "SID_SOLITAIRE_FOUNDATION",
                                      "SID_SOLITAIRE_WASTE", "SID_SOLITAIRE_FLIP",
                                      "SID_SOLITAIRE_RESERVE"};

// A null or hidden view contains nothing, so callers can pass optional markers and cards directly.
bool ContainsEvent(gexView* view, gexEvent* event) {
  return view && view->IsVisible() && view->ContainsEvent(event);
}

std::string CardsText(int32_t count) {
  return FillNumbers(GetShellString("SID_SOLITAIRE_CARDS_FORMAT"), &count, 1);
}

}  // namespace

// Registering a type a second time replaces its earlier entry.
void RegisterSolitaireGameClass(int32_t type, SolGameClass gameClass) {
  if (!IsSolitaireType(type)) {
    ReportAssertion("false", "solroom", __LINE__);
    return;
  }
  gGameClasses[type] = gameClass;
}

// Null covers both a type out of range and a type nobody registered, so a non-null result has a
// maker that can be called.
const SolGameClass* FindSolitaireGameClass(int32_t type) {
  if (!IsSolitaireType(type) || !gGameClasses[type].make) return nullptr;
  return &gGameClasses[type];
}

RoomSol::RoomSol() {
  roomSol = this;
  if (shell) shell->SetWindowTitle(GetSolitaireGameName(GetSolitaireGameType()).c_str());
  gexPlane* main = shell ? shell->pMainPlane : nullptr;
  if (main) {
    // The text belongs to the main plane and the destructor only hides it, so one left by an
    // earlier room is found by its id and used again.
    helpText = main->GetText(SOL_HELP_TEXT_ID);
    if (!helpText)
      helpText = main->AddText(nullptr, SOL_HELP_TEXT_ID, "", kHelpFont, 57, 14, -1, -1, 100,
                               TEXT_ALIGN_LEFT | TEXT_ALIGN_TOP);
    helpText->SetBackColor(kHelpBack[0], kHelpBack[1], kHelpBack[2]);
    helpText->SetAlignment(TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE);
    helpText->Hide();
  }
  SetPicture(SOL_ROOM_PICTURE);
}

RoomSol::~RoomSol() {
  // The search's dialog is one of the room's planes, which go before the room's script.
  if (auto* roomScript = dynamic_cast<RoomSolScript*>(script)) roomScript->EndSearch();
  // The game goes while roomSol still points here, so anything its destructor reaches through that
  // global is still alive.
  delete solGame;
  solGame = nullptr;
  // A newer room may already have put itself into the global; clearing it then would cut that room
  // off.
  if (roomSol == this) roomSol = nullptr;
  if (helpText) helpText->Hide();
}

void RoomSol::ModalDoit() {
  PuzzleRoom::ModalDoit();
  // The search's dialog is modal, and the script runs the search's tries under it.
  auto* roomScript = dynamic_cast<RoomSolScript*>(script);
  if (roomScript && roomScript->IsSearching()) roomScript->Doit();
}

void RoomSol::Init() {
  PuzzleRoom::Init();
  CreateGame(GetSolitaireGameType());
  DisableUndoForType();
  SetScript(new RoomSolScript());
}

// The objects made here are not kept by this method, so solGame has to be set while the game is
// being made. The title and the stored type change even when no game could be made.
bool RoomSol::CreateGame(int32_t type) {
  if (!IsSolitaireType(type)) {
    ReportAssertion("false", "solroom", __LINE__);
    return false;
  }
  if (const SolGameClass* gameClass = FindSolitaireGameClass(type)) {
    gameClass->make();
  } else if (const SolPileClass* piles = FindSolPileClass(type);
             piles && shell && shell->IsDeveloperToggleOn()) {
    // With the developer toggle on, a type whose game is still missing shows its empty table.
    new SolLayoutGame(*piles);
  }
  if (shell) shell->SetWindowTitle(GetSolitaireGameName(type).c_str());
  return SetSolitaireGameType(type);
}

void RoomSol::DisableUndoForType() {
  if (!HasUndoType(GetSolitaireGameType())) DisableCommand(SOL_CMD_UNDO);
}

// The developer keys come first and end the event when they act. Roll-over help only watches, so
// the event goes on to the base room afterwards.
void RoomSol::HandleEvent(gexEvent* event) {
  if (StepTypeForDevelopers(event) || FinishKlondikeForDevelopers(event)) return;
  UpdateRollOverHelp(event);
  PuzzleRoom::HandleEvent(event);
}

// Takes F as a plain character, not an engine key, and leaves it alone while a modal plane is
// open. The key counts as used even when the current game is not Klondike.
bool RoomSol::FinishKlondikeForDevelopers(gexEvent* event) {
  if (!event || event->type != GEX_EVENT_KEY || (event->flags & GEX_FLAG_ENGINE_KEY) != 0 ||
      !shell || !shell->IsDeveloperToggleOn() || shell->GetModalPlane())
    return false;
  if (event->key != 'f' && event->key != 'F') return false;
  if (auto* klondike = dynamic_cast<Klondike*>(solGame)) klondike->FinishForDeveloper();
  return true;
}

bool RoomSol::StepTypeForDevelopers(gexEvent* event) {
  if (!event || event->type != GEX_EVENT_KEY || event->claimed ||
      (event->flags & GEX_FLAG_ENGINE_KEY) == 0 || !shell || !shell->IsDeveloperToggleOn())
    return false;
  int32_t step = 0;
  if (event->key == GEX_KEY_PAGE_DOWN) step = 1;
  if (event->key == GEX_KEY_PAGE_UP) step = -1;
  if (step == 0) return false;
  event->claimed = 1;
  // Adding the number of types keeps the sum from going negative: from type 0 a step of -1 gives
  // the last type, and from the last type a step of 1 gives 0.
  const int32_t type = (GetSolitaireGameType() + step + SOL_NUM_GAME_TYPES) % SOL_NUM_GAME_TYPES;
  shell->StartGame(SOL_GAME_INDEX, type);
  return true;
}

// Finds what lies under the pointer on each move and shows one help tag for it: a pile name first,
// then the stock count, then a pile count. Moves on other planes or under a modal dialog are
// ignored, which leaves the help as it was.
void RoomSol::UpdateRollOverHelp(gexEvent* event) {
  if (!event || event->type != GEX_EVENT_MOVE || !solGame || !shell ||
      event->plane != shell->pMainPlane || shell->GetModalPlane())
    return;
  const int32_t type = GetSolitaireGameType();
  bool overPile = false;
  int32_t pileIndex = -1;
  SolCard* under = nullptr;
  // The loop does not stop at the first hit, so where piles overlap the later one wins: a pointer
  // over piles 2 and 5 gives 5, and overPile follows pile 5 as well.
  for (int32_t i = 0; i < solGame->GetHandCount(-1); ++i) {
    SolHand* hand = solGame->GetHand(i);
    if (!hand) continue;
    bool over = ContainsEvent(hand->outline, event) || ContainsEvent(hand->baseMarker, event);
    for (int32_t k = 0; !over && k < hand->Size(); ++k)
      over = ContainsEvent(hand->GetCard(k), event);
    if (over) {
      pileIndex = i;
      // A count-only pile tells its count, and only over its outline.
      overPile = !IsCountOnlyPile(type, i);
    }
    // Goes from the last card back, so that of overlapping cards in a hand the one added last is
    // taken. The break leaves only this hand; a later hand can still replace the card.
    for (int32_t k = hand->Size() - 1; k >= 0; --k) {
      if (ContainsEvent(hand->GetCard(k), event)) {
        under = hand->GetCard(k);
        break;
      }
    }
  }
  SolStock* stock = solGame->stock;
  const bool overStock = !overPile && stock && ContainsEvent(stock, event);
  SolHand* counted = pileIndex >= 0 ? solGame->GetHand(pileIndex) : nullptr;
  const bool overCount = !overPile && counted && ContainsEvent(counted->outline, event);
  if (overPile) {
    SolHand* hand = solGame->GetHand(pileIndex);
    ShowPileHelp(hand->homeX, hand->homeY, hand->GetKind());
  } else if (overStock) {
    ShowStockCount(stock->GetPositionX(), stock->GetPositionY(), stock->GetCount());
    solGame->UpdateRedealText();
  } else if (overCount) {
    ShowPileCount(counted->homeX, counted->homeY, counted->Size());
  } else {
    // Nothing under the pointer, so both texts go. The redeal check below must stay after this, or
    // its text would be hidden again in the same move.
    if (helpText) helpText->Hide();
    if (solGame->redealText) solGame->redealText->Hide();
  }
  auto* variant = dynamic_cast<SolVariantGame*>(solGame);
  if (!overPile && variant && variant->IsReDealEnabled() &&
      ContainsEvent(variant->GetReDealButton(), event))
    solGame->UpdateRedealText();
  // The card may be null when the pointer is over none, and the call is still made with it. No
  // markers are updated during a deal or after the game.
  if (type != SOL_PYRAMID && type != SOL_TRIPLETS && !solGame->gameOver && !solGame->dealing)
    solGame->UpdateDropMarkers(under);
}

// Both numbers must match: pile 11 of Klondike is listed, pile 10 is not.
bool RoomSol::IsCountOnlyPile(int32_t type, int32_t pile) {
  for (const CountOnlyPile& entry : kCountOnlyPiles)
    if (entry.type == type && entry.pile == pile) return true;
  return false;
}

void RoomSol::ShowHelpAt(int32_t x, int32_t y, const char* text) {
  if (!helpText) return;
  helpText->SetText(text);
  // The tag takes the width of its text, a little wider than the letters.
  helpText->SetWidth(helpText->GetTextWidthOf(text) + 2 * kHelpMargin);
  helpText->MoveTo(x, y);
  helpText->Show();
}

// Silent unless the player has roll-over help on for this type. A kind outside 0 to 4 has no name
// in the table and shows nothing.
void RoomSol::ShowPileHelp(int32_t x, int32_t y, int32_t kind) {
  if (!GetSolitaireOption(GetSolitaireGameType(), SOL_OPTION_ROLLOVER_HELP)) return;
  if (kind < 0 || kind > 4) return;
  const int32_t type = GetSolitaireGameType();
  const bool lower =
      kind == PILE_TABLEAU && (type == SOL_SLIDE || type == SOL_BATSFORD || type == SOL_POKRSQUARE);
  ShowHelpAt(x - 2, y - (lower ? 14 : 15), GetShellString(kPileHelpKeys[kind]).c_str());
}

void RoomSol::ShowStockCount(int32_t x, int32_t y, int32_t count) {
  const int32_t type = GetSolitaireGameType();
  if (!GetSolitaireOption(type, SOL_OPTION_ROLLOVER_HELP)) return;
  // Offset of the tag from the stock's corner, adjusted for some types below. For a stock at 100,
  // 200 the default puts the tag at 92, 185, while Zip puts it at 97, 174.
  int32_t dx = -8, dy = -15;
  switch (type) {
    case SOL_FUN:
    case SOL_ZIP:
      dx = -3, dy = -26;
      break;
    case SOL_ELEVENUP:
      dx = 0, dy = -21;
      break;
    case SOL_TAKETWO:
      dx = 0, dy = -19;
      break;
    case SOL_TRITOWERS:
      dx = -1, dy = -21;
      break;
    default:
      break;
  }
  ShowHelpAt(x + dx, y + dy, CardsText(count).c_str());
}

void RoomSol::ShowPileCount(int32_t x, int32_t y, int32_t count) {
  if (!GetSolitaireOption(GetSolitaireGameType(), SOL_OPTION_ROLLOVER_HELP)) return;
  ShowHelpAt(x - 2, y - 19, CardsText(count).c_str());
}

void RoomSol::Doit() {
  PuzzleRoom::Doit();
  // Bowling is the one type whose game is animated from the room's idle call.
  if (solGame && GetSolitaireGameType() == SOL_BOWLING) solGame->Animate();
}

// For an untimed game New and Undo press the table's own buttons, so menu and button take the same
// path. A missing button makes the command do nothing, but it is still used up here.
void RoomSol::OnMenuCommand(int32_t command, int32_t menuId) {
  if (solGame && command == CMD_NEW) {
    if (!solGame->IsArcadeGame()) {
      if (solGame->newGameButton) solGame->newGameButton->Click();
      return;
    }
    // Any answer but 6 leaves the round running.
    if (ShellMessageBox(GetShellString("SID_GENERIC_CONFIRMRESTART").c_str(),
                        GetShellString("SID_SOLITAIRE_RESIGN").c_str(), 4) != 6)
      return;
    // A deal script may still be running and cards may still be moving; both are stopped before
    // the round is ended under them.
    if (script) script->SetScript(nullptr);
    for (int32_t i = 0; i < solGame->deck->Size(); ++i)
      solGame->deck->GetCard(i)->SetMotion(nullptr);
    if (solGame->endDisplay) solGame->endDisplay->Hide();
    solGame->EndArcadeRound(true);
    // AfterDeckReady reads this to skip the high-score round after a resignation; the state before
    // the next deal clears it.
    resigned = true;
    return;
  }
  if (solGame && command == SOL_CMD_UNDO) {
    // A click during a running undo is dropped, so two undos cannot overlap through the menu.
    if (!solGame->undoing && solGame->undoButton) solGame->undoButton->Click();
    return;
  }
  PuzzleRoom::OnMenuCommand(command, menuId);
}

void RoomSol::UpdateMenuItems() {
  DisableCommand(SOL_CMD_FIRST_TYPE + GetSolitaireGameType());
}

void RoomSol::EnableGameCommands() {
  for (int32_t type = 0; type < SOL_NUM_GAME_TYPES; ++type)
    EnableCommand(SOL_CMD_FIRST_TYPE + type, true);
}

// A game with nothing to undo counts as over, so a table without a move yet needs no warning about
// losing progress.
bool RoomSol::IsGameOver() {
  return !solGame || solGame->NothingToUndo();
}

void RoomSol::StartNewGame(bool confirmed) {
  PuzzleRoom::StartNewGame(confirmed);
  if (!solGame) return;
  if (solGame->IsArcadeGame()) {
    solGame->EndArcadeRound(true);
  } else {
    solGame->StartNewDeal();
  }
}

int32_t RoomSol::GetSaveStateSize() {
  return solGame ? solGame->GetSaveSize() : 0;
}

void RoomSol::SaveState(uint8_t* buffer) {
  if (solGame && buffer) solGame->SaveGame(buffer);
}

// Judges a saved state without touching the running game. The type comes from the player block
// saved with the state, not from the signed-in player, and the size must match that type's
// exactly.
bool RoomSol::AcceptsSavedState(const uint8_t* block, std::size_t blockSize, const uint8_t* state,
                                std::size_t stateSize) {
  if (!block || blockSize != std::size_t(SOL_PLAYER_DATA_BYTES) || !state) return false;
  const int32_t type = GetStoredGameType(block);
  const SolGameClass* gameClass = FindSolitaireGameClass(type);
  if (!gameClass || gameClass->saveSize < SOL_COMMON_BLOCK_BYTES ||
      stateSize != std::size_t(gameClass->saveSize))
    return false;
  SolCommonState common;
  // The common block is the tail of the state. The size test above has to come first: it ensures
  // that stepping back from the end stays inside the buffer.
  ReadCommonState(state + stateSize - SOL_COMMON_BLOCK_BYTES, common);
  if (!IsCommonStateValid(common, type)) return false;
  if (gameClass->acceptsWithOptions && !gameClass->acceptsWithOptions(block, state, stateSize))
    return false;
  // A type without its own check passes on the common block alone.
  return !gameClass->acceptsState || gameClass->acceptsState(state, stateSize);
}

// Replaces the game by a fresh one and then loads the buffer into it. The type is read from the
// player's block, so that block must already be the one belonging to the buffer. A null buffer
// just gives a new game.
void RoomSol::RestoreState(const uint8_t* buffer) {
  if (solGame) {
    solGame->HideHintMarkers();
    delete solGame;
  }
  const int32_t type = GetSolitaireGameType();
  CreateGame(type);
  // All type commands are enabled before the current one is disabled; the other way round the
  // current type would become selectable again.
  EnableGameCommands();
  DisableCommand(SOL_CMD_FIRST_TYPE + type);
  DisableUndoForType();
  if (solGame && buffer) solGame->RestoreGame(buffer);
}

bool RoomSol::ShowsCharacters() {
  return IsArcadeType(GetSolitaireGameType());
}

bool RoomSol::HasOwnBackground() {
  return IsArcadeType(GetSolitaireGameType());
}

void RoomSol::UpdateCardPictures() {
  SetCardBacks();
  RefreshCardFaces();
}

void RoomSol::SetCardBacks() {
  if (!solGame || !shell) return;
  const int32_t back = shell->GetCardBack();
  for (int32_t i = 0; i < solGame->deck->Size(); ++i) {
    SolCard* card = solGame->deck->GetCard(i);
    card->SetBackPicture(back);
    // Face-up and hidden cards only remember the new back; a visible face-down card has to be
    // redrawn now.
    if (card->IsVisible() && !card->IsFaceUp()) card->ShowBack();
  }
  // With no card left in the deck the stock does not show a card back, so its view is left alone.
  if (solGame->stock && solGame->deck->GetTopIndex() >= 0) {
    solGame->stock->SetView(back);
    solGame->stock->Refresh();
  }
}

void RoomSol::RefreshCardFaces() {
  if (!solGame) return;
  const bool gaps = GetSolitaireGameType() == SOL_GAPS;
  for (int32_t i = 0; i < solGame->deck->Size(); ++i) {
    SolCard* card = solGame->deck->GetCard(i);
    // Drawing the face of a face-down card would give it away.
    if (!card->IsVisible() || !card->IsFaceUp()) continue;
    // Gaps keeps the gap picture on its aces.
    if (gaps && (card->GetRank() == SOL_RANK_ACE || card->GetRank() == SOL_RANK_ACE_HIGH)) continue;
    card->ShowFace();
  }
}

void RoomSol::FillGettingStarted(GettingStartedDialog* dialog) {
  if (!dialog) return;
  const struct {
    const char* key;
    int32_t lines;
  } arcade[] = {{"SID_SOLITAIRE_GETTINGSTARTED1_WIN", 5},
                {"SID_SOLITAIRE_GETTINGSTARTED2_WIN", 4},
                {"SID_SOLITAIRE_GETTINGSTARTED3_WIN", 3},
                {"SID_SOLITAIRE_GETTINGSTARTED4_WIN", 3}},
    further[] = {{"SID_SOLITAIRE_GETTINGSTARTED_FURTHER1", 5},
                 {"SID_SOLITAIRE_GETTINGSTARTED_FURTHER2", 4},
                 {"SID_SOLITAIRE_GETTINGSTARTED_FURTHER3", 3},
                 {"SID_SOLITAIRE_GETTINGSTARTED_FURTHER4", 3}};
  // The timed games share their hints; a further game gets the hints of the classic table.
  const auto& items = IsArcadeType(GetSolitaireGameType()) ? arcade : further;
  // The count is fixed, so both lists above need at least four entries; the second number of each
  // is handed to the dialog as its lines.
  for (int32_t i = 0; i < 4; ++i)
    dialog->AddBulletItem(GetShellString(items[i].key).c_str(), i, items[i].lines);
  PuzzleRoom::FillGettingStarted(dialog);
}

void RoomSol::EndGame() {
  if (solGame) solGame->GameOver(false, false);
}

int32_t RoomSol::GetForcedCardBack() {
  return IsArcadeType(GetSolitaireGameType()) ? SOL_ARCADE_CARD_BACK : 0;
}

// Only seat 0 has a place on this table; other seats get -1 in both directions.
int32_t RoomSol::GetCharacterX(int32_t seat) {
  return seat == 0 ? SolPlayerDisplay::X : -1;
}

int32_t RoomSol::GetCharacterY(int32_t seat) {
  return seat == 0 ? SolPlayerDisplay::Y : -1;
}

std::string RoomSol::GetGameName() {
  return GetSolitaireGameName(GetSolitaireGameType());
}

std::string RoomSol::GetPlayedGameName() {
  const int32_t type = GetSolitaireGameType();
  return IsArcadeType(type) ? "" : GetSolitaireGameName(type);
}

void RoomSolScript::AfterDeckReady(RoomSol* owner) {
  RoomInterface* game = shell ? shell->GetRoomInterface(SOL_GAME_INDEX) : nullptr;
  // The high-score round comes only before the first round, only if there are scores to show, and
  // not right after the player has resigned.
  if (solGame && solGame->round == 1 && !owner->HasResigned() && game && game->HasHighScores()) {
    SetNextStateAndWait(SOL_STATE_ATTRACT, 0);
  } else {
    SetNextStateAndWait(SOL_STATE_BEFORE_DEAL, 10);
  }
}

void RoomSolScript::StepSearch(RoomSol* owner) {
  // A missing search counts as cancelled, so the script goes on to the deal instead of waiting for
  // a result.
  const SolSearchResult result = search ? search->Step() : SOL_SEARCH_CANCELLED;
  if (result == SOL_SEARCH_RUNNING) {
    // Comes back to the same state with no wait, so the search advances one step per visit and the
    // table keeps running between steps.
    SetNextStateAndWait(SOL_STATE_SEARCH, 0);
  } else if (result == SOL_SEARCH_FOUND) {
    // The found count stays up while the game goes on drawing and answering.
    SetNextStateAndWaitSeconds(SOL_STATE_SEARCH_FOUND, 2);
  } else {
    search.reset();
    AfterDeckReady(owner);
  }
}

// Each visit does the work of one state and usually names the next. States that name none, such as
// the one after a move, leave the script idle until something else cues it.
void RoomSolScript::ChangeState() {
  RoomSol* owner = roomSol;
  if (!owner) return;
  switch (state) {
    case SOL_STATE_START:
      if (solGame) solGame->NewDeal(true);
      if (!owner->HasShownGettingStarted()) {
        owner->SetGettingStartedShown();
        owner->ShowGettingStarted(false, true);
      }
      if (solGame)
        SetNextStateAndWait(solGame->IsArcadeGame() ? SOL_STATE_BEFORE_DEAL : SOL_STATE_NEW_DEAL,
                            10);
      break;
    case SOL_STATE_NEW_DEAL: {
      if (!solGame) break;
      solGame->NewDeal(false);
      // Drops any search left from the deal before, so its result cannot be applied to this one.
      search.reset();
      if (solGame->searchPending) {
        search = std::make_unique<SolSearchTask>(solGame->searchLimits);
        // If the search cannot start, the game goes on with the deck as it was dealt.
        if (search->Start()) {
          SetNextStateAndWait(SOL_STATE_SEARCH, 0);
          break;
        }
      }
      AfterDeckReady(owner);
      break;
    }
    case SOL_STATE_SEARCH:
      StepSearch(owner);
      break;
    case SOL_STATE_SEARCH_FOUND:
      // The result lives in the search object, so it is applied before the reset that destroys it.
      if (search) search->ApplyFound();
      search.reset();
      AfterDeckReady(owner);
      break;
    case SOL_STATE_BEFORE_DEAL:
      // Cleared only now, because AfterDeckReady still had to read it on the way here.
      owner->SetResigned(false);
      SetNextStateAndWait(SOL_STATE_DEAL, 0);
      break;
    case SOL_STATE_DEAL:
      SetScript(new SolDealScript());
      break;
    case SOL_STATE_AFTER_MOVE:
      if (solGame) solGame->AfterMove();
      break;
    case SOL_STATE_AFTER_AUTO_MOVE:
      if (solGame) solGame->FinishAutoMove();
      break;
    case SOL_STATE_WON:
      // The celebration cues this script when it ends.
      SetNextState(SOL_STATE_GAME_OVER);
      owner->PlayWinAnimation(this, 0, -1);
      break;
    case SOL_STATE_ATTRACT:
      // The deal is scheduled before the scores are shown, so the game follows the high-score
      // round by itself.
      SetNextStateAndWait(SOL_STATE_BEFORE_DEAL, 10);
      owner->SetHighScoreAttractMode(true, 0);
      owner->UpdateHighScoreTag(true);
      break;
    case SOL_STATE_GAME_OVER:
      if (solGame) solGame->GameOver(false, false);
      break;
    default:
      // An unknown state is reported and names no successor.
      ReportAssertion("false", "solroom", __LINE__);
      break;
  }
}
