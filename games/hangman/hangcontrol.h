// Hangman's screen: the board, the letter keyboard with its figure, the players' panels, Showdown's
// decorations, and the display that shows the rules' state through them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "games/hangman/model/hanggame.h"
#include "gexlib/gexbutton.h"
#include "gexlib/gexcycle.h"
#include "gexlib/gexscript.h"

class gexActor;
class gexPlane;
class gexProp;
class gexText;
class gexView;
class HangmanRoom;
class HangmanScreen;
class EnterPuzzleDialog;
class GuessPuzzleDialog;
class HangmanFinalScoreDialog;

// The column of the screen's tables: the environment, or Showdown's own look.
constexpr int HM_SHOWDOWN_COLUMN = 4;
constexpr int HM_NUM_COLUMNS = 5;

// Pictures of Showdown's decorations.
constexpr int32_t HM_PICTURE_SHOWDOWN_INTRO = 5251;
constexpr int32_t HM_PICTURE_ROUND_BACK = 5250;
constexpr int32_t HM_PICTURE_ROUND_TITLE = 5227;
constexpr int32_t HM_PICTURE_BONUS_NOTICE = 5248;

// The picture cel of a character of a puzzle: a to z 0 to 25, then the punctuation; -1 for none.
int HangmanCharCode(char c);
// How many figure parts (Beach, Western) or stages (Winter) show after `made` of `allowed` misses.
int HangmanFigureStages(int allowed, int made, bool winter);
// The Winter figure's cel after that many stages.
int HangmanSnowmanCel(int stages);

// One cell of the board: a cover over a letter.
class HangmanBoardPiece {
 public:
  HangmanBoardPiece(gexPlane* plane);
  bool IsInUse() const;
  // Showdown's covers stay and open in place; the others go.
  bool IsRevealed(bool showdown) const;
  void SetRevealed(bool on, bool showdown);
  void MoveTo(int32_t x, int32_t y, int32_t letterDx, int32_t letterDy);

  gexProp* cover = nullptr;
  gexView* letter = nullptr;
  char character = 0;
};

// The puzzle as up to four lines of fifteen cells under the caption of its category or round.
class HangmanBoard {
 public:
  HangmanBoard(HangmanGame& game, gexPlane* plane);
  ~HangmanBoard();

  void SetText();
  void Layout();
  // Opens the covers of every guessed letter; Showdown animates them.
  void RevealLetter(bool withBonus);
  void RevealAll();
  bool IsFullyRevealed() const;
  // Whether a Showdown cover is still opening.
  bool IsOpening() const;
  void PlaceDoubleBonusMarker();
  void ShowCaption();
  HangmanBoardPiece& Cell(int index) { return *cells_[index]; }
  gexText* GetCaption() const { return caption_; }

 private:
  int Column() const;
  bool InShowdown() const { return game_.CurVariation() == HM_SHOW; }

  HangmanGame& game_;
  gexPlane* plane_;
  gexText* caption_ = nullptr;
  gexView* frame_ = nullptr;
  gexView* doubleBonusMarker_ = nullptr;
  std::unique_ptr<HangmanBoardPiece> cells_[HM_NUM_CELLS];
};

// A letter of the keyboard: its id is the letter.
class HangButton : public gexButton {
 public:
  explicit HangButton(HangmanGame& game) : game_(game) {}
  void Click() override;
  void Disable() override;
  void Enable() override;

 private:
  HangmanGame& game_;
};

// The new-game / next-puzzle button.
class NewPuzzleButton : public gexButton {
 public:
  explicit NewPuzzleButton(HangmanGame& game) : game_(game) {}
  void Click() override;

 private:
  HangmanGame& game_;
};

class HangController;

// The Medieval knight: idle, a miss, the win and the loss, each a picture of its own.
class DragonCycle : public gexCycle {
 public:
  DragonCycle(HangController& controller, bool startSound);
  void Init(gexProp* prop, bool hideWhenDone) override;
  void Doit() override;
  void CycleDone() override;

  int32_t pendingMisses = 0;
  uint8_t missFlag = 0;
  uint8_t winFlag = 0;
  uint8_t loseFlag = 0;

 private:
  void Play(int32_t picture);
  HangController& controller_;
};

// The keyboard, the new-puzzle button, the miss marks, the figure and the Showdown bonus markers.
class HangController {
 public:
  HangController(HangmanGame& game, HangmanScreen& screen, gexPlane* plane);
  ~HangController();

  void Layout();
  void ResetFigure(bool full);
  void RefreshFigure(bool animate);
  void AddMiss(bool animate, int index);
  void UpdateLetters();
  void DisableLetters();
  void DisableLetter(int index);
  void UpdateNewPuzzleButton();
  void OnSolved();
  void PlayWinterCelebration(int step);
  void EndWinterCelebration();
  bool IsMelting() const;
  void PlaceBonusMarkers();
  void ShowBonusMarker(int index);
  // A typed letter clicks its button when the button takes clicks; true when it did.
  bool HandleKey(char key);
  void StopDragon();
  void StopDragonSound();
  void StartDragonSound();
  bool IsDragonSoundPlaying() const;
  // The knight's closing animation has ended.
  void OnDragonDone(bool won);
  void PlayMissSound();
  void HideFigure();

  HangButton* GetLetterButton(int index) const { return letters_[index]; }
  NewPuzzleButton* GetNewPuzzleButton() const { return newPuzzle_; }
  gexProp* GetFigurePart(int index) const { return figure_[index]; }
  gexProp* GetMissMark(int index) const { return missMarks_[index]; }
  gexProp* GetDragon() const { return dragon_; }
  gexProp* GetBonusMarker(int index) const { return bonusMarkers_[index]; }

 private:
  int Column() const;
  int Environment() const { return game_.GetEnvironment(); }
  bool InShowdown() const { return game_.CurVariation() == HM_SHOW; }
  bool IsFinished() const;
  void LayoutScene();
  void DeleteScene();
  void StartKnight();
  void SetSnowmanStage(bool animate);
  void ShowFigureParts(int count);

  HangmanGame& game_;
  HangmanScreen& screen_;
  gexPlane* plane_;
  int laidOutColumn_ = -1;
  NewPuzzleButton* newPuzzle_ = nullptr;
  HangButton* letters_[HM_NUM_LETTERS] = {};
  gexProp* missMarks_[HM_MAX_MISSES] = {};
  gexProp* figure_[HM_MAX_MISSES] = {};
  gexProp* bonusMarkers_[HM_NUM_BONUS_LETTERS] = {};
  gexProp* celebration_[4] = {};
  gexView* scroll_ = nullptr;
  gexProp* dragon_ = nullptr;
  gexProp* gate_ = nullptr;
  int dragonSound_ = 0;
};

// The seated players' faces and plaques, their texts, the turn marker and Showdown's spotlight.
class HangmanPlayersInfo {
 public:
  HangmanPlayersInfo(HangmanGame& game, gexPlane* plane);
  ~HangmanPlayersInfo();

  void Layout();
  void ShowScores();
  void ShowSolvedCount();
  void ShowMisses(bool all, int seat);
  void ShowTurnMarker();
  void HideTurnMarker();
  void MoveSpotlight(bool wander);
  bool IsSpotlightMoving() const;
  void ShowLoseTurnMarker(int seat, bool on);
  std::string FormatScore(int seat) const;
  // Face, plaque and text places of a seat in this variation and environment.
  static void GetFacePlace(int column, int variation, int seat, int32_t* x, int32_t* y);
  static void GetPlaquePlace(int column, int variation, int seat, int32_t* x, int32_t* y);
  // A Showdown computer seat shows a stock face under a name of its own, from the moment it is
  // filled: the players page shows it so before the table is first laid out.
  static void DressComputerSeat(int seat);

  gexText* GetMissesText(int seat) const { return missesLeft_[seat]; }
  gexText* GetTotalText(int seat) const { return total_[seat]; }
  gexProp* GetTurnMarker() const { return turnMarker_; }
  gexActor* GetSpotlight() const { return spotlight_; }
  gexProp* GetMissCounter(int seat) const { return missCounter_[seat]; }

 private:
  int Column() const;
  int Seats() const;
  void LayoutPanel(int seat);

  HangmanGame& game_;
  gexPlane* plane_;
  gexActor* spotlight_ = nullptr;
  gexProp* turnMarker_ = nullptr;
  gexProp* turnMarker2_ = nullptr;
  gexText* missesLeft_[HM_NUM_SEATS] = {};
  gexText* total_[HM_NUM_SEATS] = {};
  gexProp* missCounter_[HM_NUM_SEATS] = {};
  gexProp* missFlash_[HM_NUM_SEATS] = {};
  gexProp* loseTurn_[HM_NUM_SEATS] = {};
};

// The script the shell's win celebration cues when it ends; the screen runs it every cycle.
class HangmanCueScript : public gexScript {
 public:
  explicit HangmanCueScript(HangmanGame& game) : game_(game) {}
  void ChangeState() override { game_.Cue(); }

 private:
  HangmanGame& game_;
};

// The game's display in the room: the rules' screen calls reach the board, the controller, the
// panels, Showdown's decorations and the dialogs; the waits for animations end in Poll.
class HangmanScreen : public HangmanDisplay {
 public:
  HangmanScreen(HangmanGame& game, HangmanRoom* room, gexPlane* plane);
  ~HangmanScreen() override;

  // Every cycle, before the game's sequence: ends the waits whose animations are over and moves
  // the bonus notice.
  void Poll();

  HangmanBoard& Board() { return *board_; }
  HangController& Controller() { return *controller_; }
  HangmanPlayersInfo& Panels() { return *panels_; }
  HangmanCueScript& CueScript() { return cueScript_; }
  HangmanRoom* Room() const { return room_; }
  EnterPuzzleDialog* GetEnterPuzzleDialog() const { return enterPuzzle_; }
  GuessPuzzleDialog* GetGuessPuzzleDialog() const { return guessPuzzle_; }
  HangmanFinalScoreDialog* GetFinalScoreDialog() const { return finalScore_; }
  gexView* GetBonusNotice() const { return notice_; }
  gexText* GetRoundText(int index) const { return roundTexts_[index]; }
  void OnFinalScoreClosed();
  void OnEnterPuzzleClosed() { enterPuzzle_ = nullptr; }
  void OnGuessPuzzleClosed() { guessPuzzle_ = nullptr; }
  // The room picture of the game as it stands.
  int32_t GetRoomPicture() const;

  void SetBoardText() override;
  void RevealLetters(bool withBonus, bool cue) override;
  void RevealAll(bool finish) override;
  void PlaceDoubleBonusMarker() override;
  void LayoutController() override;
  void ResetFigure(bool full) override;
  void RefreshFigure(bool animate) override;
  void AddMiss(bool animate, int index) override;
  void UpdateLetters() override;
  void DisableLetters() override;
  void DisableLetter(int index) override;
  void UpdateNewPuzzleButton() override;
  void OnSolved() override;
  void PlayWinterCelebration(int step) override;
  void EndWinterCelebration() override;
  void PlaceBonusMarkers() override;
  void ShowBonusMarker(int index) override;
  void LayoutPanels() override;
  void ShowScores() override;
  void ShowSolvedCount() override;
  void ShowMisses(bool all, int seat) override;
  void ShowTurnMarker() override;
  void HideTurnMarker() override;
  void MoveSpotlight(bool wander, bool cue) override;
  void ShowLoseTurnMarker(int seat, bool on) override;
  void SetRoomPicture(int32_t picture) override;
  void RefreshAfterOptions(bool environmentChanged) override;
  void RefreshDisplay(bool animate) override;
  void ShowRoundNumber() override;
  void ShowRoundTitle() override;
  void PlayShowdownIntro() override;
  void DeleteShowdownIntro() override;
  void RaiseBonusNotice(int cel, const std::string& text) override;
  void LowerBonusNotice() override;
  void DeleteBonusNotice() override;
  void OnGameStepDone(bool roundSetUp) override;
  void ShowEnterPuzzleDialog() override;
  void CloseEnterPuzzleDialog() override;
  void ShowGuessPuzzleDialog() override;
  void CloseGuessPuzzleDialog() override;
  void ShowFinalScore() override;

 private:
  enum class Wait { None, Reveal, Spotlight, Notice, Melt };
  void WaitFor(Wait wait) { wait_ = wait; }
  void MakeNotice();
  void MoveNotice();
  void MakeRoundTexts();

  HangmanGame& game_;
  HangmanRoom* room_;
  gexPlane* plane_;
  std::unique_ptr<HangmanBoard> board_;
  std::unique_ptr<HangController> controller_;
  std::unique_ptr<HangmanPlayersInfo> panels_;
  HangmanCueScript cueScript_;
  Wait wait_ = Wait::None;
  gexProp* intro_ = nullptr;
  gexProp* roundBack_ = nullptr;
  gexProp* roundTitle_ = nullptr;
  gexText* roundTexts_[2] = {};
  gexView* notice_ = nullptr;
  gexText* noticeText_ = nullptr;
  int32_t noticeTargetY_ = 0;
  EnterPuzzleDialog* enterPuzzle_ = nullptr;
  GuessPuzzleDialog* guessPuzzle_ = nullptr;
  HangmanFinalScoreDialog* finalScore_ = nullptr;
};
