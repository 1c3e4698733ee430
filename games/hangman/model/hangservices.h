// What Hangman's rules ask of the world around them: the shell, the puzzle sources and the screen.
#pragma once

#include <cstdint>
#include <string>

#include "games/hangman/model/hangdata.h"

// The shell's services the rules use: players and their files, texts, sounds, menu commands and
// the random numbers. The room answers them through the shell; the headless driver by itself.
class HangmanShellServices {
 public:
  virtual ~HangmanShellServices() = default;

  virtual int RandomInt(int n) = 0;
  virtual bool IsPlayerHuman(int seat) = 0;
  virtual std::string GetPlayerName(int seat) = 0;
  // The Hangman block of a seat's player; Store writes it back and saves that player's file.
  virtual HangmanPlayerData GetPlayerData(int seat) = 0;
  virtual void StorePlayerData(int seat, const HangmanPlayerData& data) = 0;
  virtual void StopAllTalking() = 0;
  virtual void PlaySound(int32_t sound) = 0;
  // The text of a string id.
  virtual std::string GetText(const char* key) = 0;
  // A message the player answers with OK.
  virtual void ShowMessage(const std::string& text, const std::string& caption) = 0;
  virtual void EnableCommand(int32_t command, bool enabled) = 0;
  // The win celebration of a seat's player; the game is cued when it ends (at once without one).
  virtual void PlayWinAnimation(int seat) = 0;
  virtual void StopWinAnimation() = 0;
};

// Where the puzzles come from: one loaded word list of the catalogue, the proverbs and the
// dictionary's random words.
class HangmanPuzzleSource {
 public:
  virtual ~HangmanPuzzleSource() = default;

  // Loads a list of the catalogue drawn at random; false when none can be loaded.
  virtual bool LoadRandomList() = 0;
  virtual bool LoadListByIndex(int32_t index) = 0;
  // The loaded list: its catalogue index (-1 none), category id, title and words.
  virtual int32_t GetListIndex() = 0;
  virtual int32_t GetListCategory() = 0;
  virtual std::string GetListTitle() = 0;
  virtual int32_t GetListWordCount() = 0;
  virtual std::string GetListWord(int32_t index) = 0;

  virtual int32_t GetProverbCount() = 0;
  virtual bool GetProverb(int32_t index, std::string* text) = 0;

  // The dictionary is loaded while a game lives; false when it cannot be read.
  virtual bool LoadDictionary() = 0;
  virtual void UnloadDictionary() = 0;
  // A random common base word of exactly that many letters; empty when there is none.
  virtual std::string PickRandomWord(int length) = 0;
};

// The screen of the game: the board, the letter keyboard with its figure, the players' panels,
// the Showdown decorations and the dialogs. The display reads the game's state through its
// queries; an operation that says "cues" calls HangmanGame::Cue when its animation is over (at
// once when it has none), which is how the game's sequence waits for the screen.
class HangmanDisplay {
 public:
  virtual ~HangmanDisplay() = default;

  // The board.
  virtual void SetBoardText() = 0;
  // Opens every covered cell whose letter is guessed; with cue (Showdown) cues when all are open.
  virtual void RevealLetters(bool withBonus, bool cue) = 0;
  virtual void RevealAll(bool finish) = 0;
  virtual void PlaceDoubleBonusMarker() = 0;

  // The keyboard, the new-puzzle button and the figure.
  virtual void LayoutController() = 0;
  virtual void ResetFigure(bool full) = 0;
  virtual void RefreshFigure(bool animate) = 0;
  virtual void AddMiss(bool animate, int index) = 0;
  virtual void UpdateLetters() = 0;
  virtual void DisableLetters() = 0;
  virtual void DisableLetter(int index) = 0;
  virtual void UpdateNewPuzzleButton() = 0;
  // The solved animation; Medieval Head to Head cues at its end.
  virtual void OnSolved() = 0;
  // The Winter celebration step 0 to 15; step 15 cues when the figure has melted back.
  virtual void PlayWinterCelebration(int step) = 0;
  virtual void EndWinterCelebration() = 0;
  virtual void PlaceBonusMarkers() = 0;
  virtual void ShowBonusMarker(int index) = 0;

  // The players' panels.
  virtual void LayoutPanels() = 0;
  virtual void ShowScores() = 0;
  virtual void ShowSolvedCount() = 0;
  virtual void ShowMisses(bool all, int seat) = 0;
  virtual void ShowTurnMarker() = 0;
  virtual void HideTurnMarker() = 0;
  // Cues on arrival when cue is set.
  virtual void MoveSpotlight(bool wander, bool cue) = 0;
  virtual void ShowLoseTurnMarker(int seat, bool on) = 0;

  // The room picture and the Showdown decorations.
  virtual void SetRoomPicture(int32_t picture) = 0;
  virtual void RefreshAfterOptions(bool environmentChanged) = 0;
  virtual void RefreshDisplay(bool animate) = 0;
  virtual void ShowRoundNumber() = 0;
  virtual void ShowRoundTitle() = 0;
  virtual void PlayShowdownIntro() = 0;
  virtual void DeleteShowdownIntro() = 0;
  // The bonus notice slides up with its cel and text, or back down; both cue at rest.
  virtual void RaiseBonusNotice(int cel, const std::string& text) = 0;
  virtual void LowerBonusNotice() = 0;
  virtual void DeleteBonusNotice() = 0;
  virtual void OnGameStepDone(bool roundSetUp) = 0;

  // The dialogs. The enter-puzzle dialog answers through HangmanGame::OnPuzzleEntered, the solve
  // dialog through CheckSolveAttempt, the final score through CloseFinalScore.
  virtual void ShowEnterPuzzleDialog() = 0;
  virtual void CloseEnterPuzzleDialog() = 0;
  virtual void ShowGuessPuzzleDialog() = 0;
  virtual void CloseGuessPuzzleDialog() = 0;
  virtual void ShowFinalScore() = 0;
};
