// The solitaire game core: one deal's table with its deck, stock and piles, and the rule interface
// through which each game type supplies its piles, deal and rules. The core, its cards
// (solcard.h) and its piles (solhand.h) use each other on purpose: the game holds the deck and the
// piles, a card hands its presses, drags and drops to the open game, and a pile asks the game
// whether a deal, an undo or a move is under way. The headers know each other only by forward
// declarations; the sources include each other's headers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "games/solitaire/model/engine/solsearchframe.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "gexlib/gexscript.h"

class SolArcadeStandingsDialog;
class SolCard;
class SolHand;
class SolNewGameButton;
class SolNewGameDialog;
class SolPlayerDisplay;
class SolScoreDisplay;
class SolStock;
class SolUndoButton;
class Solitaire_Deck;
class SolitaireSearchState;
class gexProp;
class gexRect;
class gexText;
class gexView;

// The room script's states, which the game moves it through.
enum SolRoomState : int32_t {
  SOL_STATE_START = 0,
  SOL_STATE_NEW_DEAL = 1,
  SOL_STATE_BEFORE_DEAL = 2,
  SOL_STATE_DEAL = 3,
  SOL_STATE_AFTER_MOVE = 4,
  SOL_STATE_AFTER_AUTO_MOVE = 5,
  SOL_STATE_WON = 6,
  SOL_STATE_ATTRACT = 7,
  SOL_STATE_GAME_OVER = 8,
  // A slice of the winnable-deal search's tries per frame, then the found count's pause.
  SOL_STATE_SEARCH = 9,
  SOL_STATE_SEARCH_FOUND = 10,
};

// Sounds of the table.
constexpr int32_t SOL_SOUND_DEAL = 4002;
constexpr int32_t SOL_SOUND_FOUNDATION = 4017;
constexpr int32_t SOL_SOUND_MOVE = 4020;
constexpr int32_t SOL_SOUND_GAME_OVER = 8302;

// Ids of the table's markers and texts on the main plane.
constexpr int32_t SOL_REDEAL_TEXT_ID = 1001000;
constexpr int32_t SOL_HINT_MARKER_ID = 1001100;
constexpr int32_t SOL_DROP_MARKER_ID = 1001205;
constexpr int32_t SOL_HINT_MARKER_PICTURE = 3101004;

// The menu commands the table enables and disables.
constexpr int32_t SOL_CMD_UNDO = 100047;
constexpr int32_t SOL_CMD_SAVE = 100007;

// Where a dealt card starts its flight, and the drawing priority of a card in the air.
constexpr int32_t SOL_DEAL_FROM_X = 300;
constexpr int32_t SOL_DEAL_FROM_Y = 560;
constexpr int32_t SOL_DRAG_PRIORITY = 500;

// The table of one deal of the current game type. Exactly one exists at a time, reachable as
// solGame; the room creates it for the type and deletes it when the player switches game or
// leaves. The type itself stays in the signed-in player's solitaire block. The virtual operations
// are the rule interface, in the order the game types rely on; each says what the core does when a
// type does not replace it.
class Solitaire_Game : public gexObject {
 public:
  Solitaire_Game();
  ~Solitaire_Game() override;

  // Prepares a deal; the room's first table of a visit comes without a winnable-deal search.
  virtual void NewDeal(bool noSearch);
  // The type's option bits: draw count, stock size and redeal count. Nothing in the core.
  virtual void ReadOptions() {}
  virtual void PlaceButtons() {}
  // Makes the piles on the first deal, empties them on later ones.
  virtual void CreateHands() {}
  virtual void CreateExtras() {}
  virtual bool GetRuleFlag(int32_t /*option*/) { return false; }
  // The pile a stock click fills.
  virtual SolHand* GetStockTargetHand() { return nullptr; }
  virtual void BeginDeal() {}
  virtual bool DealFaceUp(SolHand* hand, SolCard* card);
  virtual bool IsDealComplete(SolHand* /*hand*/) { return false; }
  virtual int32_t GetFirstDealHand() { return 0; }
  virtual int32_t GetNextDealHand(int32_t hand) { return hand + 1; }
  virtual void EndDeal() {}
  virtual bool IsBusy();
  virtual int32_t FindFoundationFor(SolCard* card);
  virtual int32_t FindTableauFor(SolCard* card);
  virtual int32_t FindReserveFor(SolCard* card);
  virtual void PickUp(SolCard* card, int32_t x, int32_t y);
  virtual void AutoMove(SolCard* card, int32_t x, int32_t y);
  // Sends the card (a run from it when `run`) flying to the pile; the room script puts it there
  // when it lands.
  void LaunchAutoMove(SolCard* card, SolHand* hand, bool run, int32_t x, int32_t y);
  virtual void Drop(SolCard* card);
  virtual void AfterMove();
  virtual void FinishAutoMove();
  virtual int32_t ReservedQuery() { return 0; }
  virtual int32_t GetSaveSize() { return 0; }
  virtual void SaveGame(uint8_t* /*buffer*/) {}
  virtual void RestoreGame(const uint8_t* buffer);
  virtual bool NothingToUndo();
  virtual SolHand* GetHand(int32_t /*index*/) { return nullptr; }
  virtual bool DropOnBestHand(SolCard* card);
  virtual bool HasMovesLeft() { return true; }
  virtual void Undo();
  virtual void StartNewDeal();
  virtual void OptionsChanged();
  virtual bool IsWon() { return false; }
  virtual void OnUndoFromStock() {}
  virtual void OnUndoCard(SolCard* /*card*/) {}
  virtual bool CanAutoMove(SolCard* card);
  virtual bool CanStockProgress();
  virtual bool CanClaim() { return false; }
  virtual void UpdateHints();
  virtual int32_t GetScore() { return score; }
  virtual void FormatScore(char* text, std::size_t capacity);
  virtual void GameOver(bool endNow, bool askNewGame);
  virtual void SuspendButtons() {}
  virtual void ResumeButtons() {}
  virtual void OnStockEmpty() {}
  virtual void OnStockReset() {}
  virtual void ReDeal() {}
  virtual void OnSlideButton(int32_t /*side*/, int32_t /*row*/) {}
  virtual void ShowLineScores() {}
  virtual void Animate() {}
  virtual void SetupBowlers() {}
  virtual int32_t GetFinalScore() { return 0; }
  virtual void EndArcadeRound(bool /*endNow*/) {}
  virtual void ShowEuchreDialog(int32_t /*kind*/) {}
  virtual void CloseEuchreDialog(int32_t /*choice*/) {}
  virtual void DealFromPile(SolHand* /*hand*/, gexScript* /*script*/) {}
  virtual int32_t GetOpponentScore() { return 0; }
  virtual void BeforeStockReset() {}
  virtual void ClearSelection() {}
  virtual int32_t GetArcadeRoundScore() { return 0; }
  // Whether the round's deal was played out: only that earns the time bonus, so a round ended
  // before anything was played pays none for the seconds left.
  virtual bool IsArcadeDealCleared() const { return false; }
  virtual bool IsReDealEnabled() { return false; }
  // Whether the stock can still be turned over now; a game with a limited number of turns says
  // when they are used up.
  virtual bool CanTurnStockOver();
  virtual bool GetOption(int32_t bit);
  virtual void SetShowLineScores(bool /*on*/) {}
  virtual bool WantsWinnableDeal() { return false; }
  virtual SolitaireSearchState* CreateSearchState() { return nullptr; }
  // Deals the won try's order: its entry i goes to deck place 51 - i, the place dealt i-th.
  virtual void ApplySearchDeal(SolitaireSearchState* state);
  virtual int32_t GetSearchDifficulty() { return 4; }

  // The current type's groups and tables (-1 the current type).
  bool IsArcadeGame() const;
  bool HasStock() const;
  int32_t GetHandCount(int32_t type = -1) const;
  int32_t GetAwardId() const;
  // The card-count total of a pile (Fun counts a bust as 0).
  int32_t BlackjackTotal(SolHand* hand) const;

  // Play time: the start (true) or end of play as the shell's game tick.
  void StampTime(bool start);
  int32_t GetElapsedTicks() const;
  int32_t GetElapsedMinutes() const;
  int32_t GetElapsedSeconds() const;

  // Counts a finished deal in the player's statistics, once; RestoreStatistics takes it back.
  void UpdateStatistics(int32_t type, bool won, int32_t finalScore);
  void RestoreStatistics();
  // Counts the deal as won (by IsWon) or lost, unless that result is already counted.
  void CountResult();

  // Saved games: the 1364-byte common block at the end of every type's block.
  void SaveCommonState(uint8_t* block);
  void RestoreCommonState(const uint8_t* block);

  // Dealing (soldeal.cpp).
  void PrepareDeck(bool noSearch);
  void KeepDealOrder();
  void ReplayDealOrder();
  void CreateStock();
  void CreateButtons();
  void ShowPlayerDisplay();
  void DealOneCard(SolHand* hand, gexScript* script);

  // Moves and help (solmoves.cpp).
  bool HasTargetFor(SolCard* card);
  bool StockHasPlayableCard();
  void UpdateDropMarkers(SolCard* card);
  void UpdateRedealText();
  // The redeal arrow on the stock's pile while a turn is left, the plain outline once none is.
  void ShowRedealMark();
  // Whether the card moves with the cards above it when sent on by a right click.
  bool MovesAsRun(SolCard* card);
  gexView* GetHintMarker(int32_t cardIndex) const;
  gexRect* GetDropMarker(int32_t pileIndex) const;
  void HideHintMarkers();

  // The arcade display (solarcade.cpp).
  void CreateArcadeDisplay();
  void ResetArcadeClock();
  void StartArcadeCountdown();
  void ArcadeTick();
  void ShowArcadeSeconds(bool animate);
  void ShowArcadeScore(int32_t value);
  // The seconds left at the bonus rate, for a round whose deal was cleared; 0 otherwise.
  int32_t ArcadeTimeBonus() const;
  // The clock's countdown step after every state of its script.
  void AfterArcadeClockStep();
  // The arcade end of a round (GameOver of the arcade types): counts a finished game, shows the
  // total and the standings.
  void EndArcadeGameOrRound(bool endNow);

  // Marks a new deal for the winnable-deal search, which the room script then runs
  // (solsearch.cpp).
  void SearchWinnableDeal();

  // Registers a pile as it is made; a full registry or a pile already in it is refused.
  bool RegisterHand(SolHand* hand);
  int32_t GetNumRegisteredHands() const { return numHands; }
  // Sends the room script to a state after that many ticks (0: at the next tick).
  void SendRoomScript(int32_t state, int32_t ticks);
  int32_t GetRoomScriptState() const;
  // The room's commands: Undo with the undo button, and Save.
  void EnableUndo(bool on);
  void EnableSave(bool on);

  Solitaire_Deck* deck = nullptr;
  // The packed byte of each deck card in deck order, as the deal was made.
  uint8_t dealOrder[SOL_MAX_DECK_CARDS] = {};
  SolStock* stock = nullptr;
  SolHand* hands[SOL_MAX_PILES] = {};
  int32_t numHands = 0;
  SolCard* autoMoveCard = nullptr;
  SolHand* autoMoveTarget = nullptr;
  SolNewGameDialog* newGameDialog = nullptr;
  SolArcadeStandingsDialog* standingsDialog = nullptr;
  SolScoreDisplay* endDisplay = nullptr;
  SolUndoButton* undoButton = nullptr;
  SolNewGameButton* newGameButton = nullptr;
  SolPlayerDisplay* playerDisplay = nullptr;

  // No move since the deal (or, restored, since the saved deal).
  bool untouched = true;
  // A drag or an auto-move is under way.
  bool moveInProgress = false;
  bool stockResetting = false;
  bool gameOver = false;
  bool undoing = false;
  // A variant asks Undo for one more step.
  bool undoAgain = false;
  // Set by the spider games when a finished run leaves the tableau; while it is set, recorded
  // cards and stock clicks count no move, so a variant moving cards in a batch sets it too.
  bool runRemoved = false;
  // The deal script deals (or a variant restores or lays out cards): piles record no undo.
  bool dealing = false;
  bool stockResetSinceMove = false;
  bool sameDealRequested = false;
  bool claimOffered = false;
  bool searchCancelled = false;
  // The deal being prepared waits for the room script's search before it is dealt.
  bool searchPending = false;
  SolSearchLimits searchLimits = kSolSearchLimits;
  bool countedWon = false;
  bool countedLost = false;
  // While set, the cards take no clicks.
  bool inputLocked = false;

  // Cards moved onto foundations in the core; the variants keep their own score here.
  int32_t score = 0;
  int32_t startTime = 0;
  int32_t endTime = 0;
  int32_t carriedTime = 0;
  // Canfield's end test.
  bool endCheck = false;
  int32_t rememberedRedeals = 0;
  // The statistics before a counted result, -1 when none is kept.
  int32_t previousPlayed = -1;
  int32_t previousWon = -1;
  gexText* redealText = nullptr;
  gexView* hintMarkers[SOL_MAX_DECK_CARDS] = {};
  gexRect* dropMarkers[SOL_MAX_PILES] = {};
  int32_t reserved[5] = {};
  // Cards one stock click turns, and cards the stock starts with.
  int32_t drawCount = 1;
  int32_t stockSize = 0;
  // Cards selected by the click-to-pair games and their marks.
  SolCard* selectedCards[2] = {};
  gexView* selectionMarks[2] = {};

  // The arcade display and countdown.
  gexView* roundView = nullptr;
  gexProp* tensDigit = nullptr;
  gexProp* unitsDigit = nullptr;
  gexProp* clock = nullptr;
  int32_t secondsLeft = 0;
  bool clockStarted = false;
  int32_t round = 0;
  // The arcade round that ended last, kept as it was played: a game's end sets `round` to the
  // last round, and the standings still tell the round that was played.
  int32_t roundPlayed = 0;
  int32_t total = 0;
  gexProp* scoreDigits[6] = {};
  gexProp* minusSign = nullptr;
  // The arcade games' own integers; the third counts the stock clicks of Tritowers and ElevenUp.
  int32_t arcade[3] = {};
  // Times the stock was turned or the table redealt in this deal; -1 until a variant sets it.
  int32_t redealCount = -1;
  // The pile the deal script deals to next.
  int32_t dealHand = 0;

 protected:
  // Resets the move state for a deal or a restore.
  void ResetMoveState();
  void HideEndDisplay();
};

// The current game and its room; null when no solitaire room runs.
extern Solitaire_Game* solGame;

// The deal script: deals the cards one by one, then ends the deal and hands the table to the
// player (the room script's state 4).
class SolDealScript : public gexScript {
 public:
  void ChangeState() override;
};

// The signed-in player's solitaire block through the shell (solplayer.cpp); null without one.
uint8_t* GetSolitaireBlock();
int32_t GetSolitaireGameType();
bool SetSolitaireGameType(int32_t type);
bool GetSolitaireOption(int32_t type, int32_t bit);
void SetSolitaireOption(int32_t type, int32_t bit, bool on);
int32_t GetSolitaireGamesPlayed(int32_t type);
void SetSolitaireGamesPlayed(int32_t type, int32_t played);
int32_t GetSolitaireGamesWon(int32_t type);
void SetSolitaireGamesWon(int32_t type, int32_t won);
int32_t GetArcadeBest(int32_t type);
void SetArcadeBest(int32_t type, int32_t score);
std::string GetSolitaireGameName(int32_t type);
// Writes the signed-in player's file.
bool SaveSolitairePlayer();
// The player's speed setting as stored: 0 lays cards down at once, larger is slower.
int32_t GetSolitaireSpeed();
