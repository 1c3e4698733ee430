// Hangman without a screen: a display that only cues, a shell of its own and puzzles from memory.
#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "games/hangman/model/hanggame.h"
#include "games/hangman/model/hangservices.h"

class WordDictionary;

// A display that draws nothing: every operation that cues does so at once, and the dialogs are
// marked open for whoever drives the game to answer.
class HangmanQuietDisplay : public HangmanDisplay {
 public:
  explicit HangmanQuietDisplay(HangmanGame& game) : game_(game) {}

  void SetBoardText() override {}
  void RevealLetters(bool, bool cue) override;
  void RevealAll(bool) override {}
  void PlaceDoubleBonusMarker() override {}
  void LayoutController() override {}
  void ResetFigure(bool) override {}
  void RefreshFigure(bool) override {}
  void AddMiss(bool, int) override {}
  void UpdateLetters() override {}
  void DisableLetters() override {}
  void DisableLetter(int) override {}
  void UpdateNewPuzzleButton() override {}
  void OnSolved() override { game_.Cue(); }
  void PlayWinterCelebration(int step) override;
  void EndWinterCelebration() override {}
  void PlaceBonusMarkers() override {}
  void ShowBonusMarker(int) override {}
  void LayoutPanels() override {}
  void ShowScores() override {}
  void ShowSolvedCount() override {}
  void ShowMisses(bool, int) override {}
  void ShowTurnMarker() override {}
  void HideTurnMarker() override {}
  void MoveSpotlight(bool, bool cue) override;
  void ShowLoseTurnMarker(int, bool) override {}
  void SetRoomPicture(int32_t picture) override { roomPicture = picture; }
  void RefreshAfterOptions(bool) override {}
  void RefreshDisplay(bool) override {}
  void ShowRoundNumber() override {}
  void ShowRoundTitle() override {}
  void PlayShowdownIntro() override {}
  void DeleteShowdownIntro() override {}
  void RaiseBonusNotice(int cel, const std::string& text) override;
  void LowerBonusNotice() override { game_.Cue(); }
  void DeleteBonusNotice() override {}
  void OnGameStepDone(bool) override {}
  void ShowEnterPuzzleDialog() override { enterPuzzleOpen = true; }
  void CloseEnterPuzzleDialog() override { enterPuzzleOpen = false; }
  void ShowGuessPuzzleDialog() override { guessPuzzleOpen = true; }
  void CloseGuessPuzzleDialog() override { guessPuzzleOpen = false; }
  void ShowFinalScore() override { finalScoreOpen = true; }

  bool enterPuzzleOpen = false;
  bool guessPuzzleOpen = false;
  bool finalScoreOpen = false;
  int32_t roomPicture = 0;
  // The bonus notices raised, in order.
  std::vector<std::pair<int, std::string>> notices;

 private:
  HangmanGame& game_;
};

// The shell of a game without a room: three seats with their own Hangman blocks, a seeded random
// sequence, and records of the sounds, messages and commands the rules asked for.
class HeadlessHangmanShell : public HangmanShellServices {
 public:
  explicit HeadlessHangmanShell(uint32_t seed = 1) : random_(seed) {}

  // The game to cue when a win celebration ends.
  void SetGame(HangmanGame* game) { game_ = game; }

  int RandomInt(int n) override;
  bool IsPlayerHuman(int seat) override { return seat >= 0 && seat < HM_NUM_SEATS && human[seat]; }
  std::string GetPlayerName(int seat) override;
  HangmanPlayerData GetPlayerData(int seat) override;
  void StorePlayerData(int seat, const HangmanPlayerData& data) override;
  void StopAllTalking() override {}
  void PlaySound(int32_t sound) override { sounds.push_back(sound); }
  std::string GetText(const char* key) override;
  void ShowMessage(const std::string& text, const std::string& caption) override {
    messages.emplace_back(text, caption);
  }
  void EnableCommand(int32_t command, bool enabled) override { commands[command] = enabled; }
  void PlayWinAnimation(int seat) override;
  void StopWinAnimation() override {}

  bool human[HM_NUM_SEATS] = {true, true, true};
  std::string names[HM_NUM_SEATS] = {"Ada", "Ben", "Cleo"};
  HangmanPlayerData data[HM_NUM_SEATS];
  int saves[HM_NUM_SEATS] = {};
  // Texts by string id; an id without one answers itself.
  std::map<std::string, std::string> texts;
  std::vector<int32_t> sounds;
  std::vector<std::pair<std::string, std::string>> messages;
  std::map<int32_t, bool> commands;
  std::vector<int> winAnimations;

 private:
  std::mt19937 random_;
  HangmanGame* game_ = nullptr;
};

// A word list of the source's catalogue.
struct HangmanStoredList {
  std::string title;
  int32_t category = 1;
  std::vector<std::string> words;
};

// Puzzles from lists, proverbs and words held in memory, or from the program's dictionary.
class StoredPuzzleSource : public HangmanPuzzleSource {
 public:
  explicit StoredPuzzleSource(HangmanShellServices& shell) : shell_(shell) {}

  bool LoadRandomList() override;
  bool LoadListByIndex(int32_t index) override;
  int32_t GetListIndex() override { return loaded_; }
  int32_t GetListCategory() override;
  std::string GetListTitle() override;
  int32_t GetListWordCount() override;
  std::string GetListWord(int32_t index) override;
  int32_t GetProverbCount() override { return static_cast<int32_t>(proverbs.size()); }
  bool GetProverb(int32_t index, std::string* text) override;
  bool LoadDictionary() override;
  void UnloadDictionary() override;
  std::string PickRandomWord(int length) override;

  std::vector<HangmanStoredList> lists;
  std::vector<std::string> proverbs;
  // Random words by length when no dictionary is given.
  std::map<int, std::vector<std::string>> words;
  // The program's dictionary, loaded while a game lives.
  WordDictionary* dictionary = nullptr;
  // False plays a dictionary that cannot be read.
  bool dictionaryReadable = true;

 private:
  HangmanShellServices& shell_;
  int32_t loaded_ = -1;
};

// The board as text: each line in use, letters not guessed yet as '_'.
std::vector<std::string> HangmanBoardLines(const HangmanGame& game);

// A whole game without a screen: its shell, source, display and the game itself.
class HeadlessHangman {
 public:
  explicit HeadlessHangman(uint32_t seed = 1);

  // Starts the variation as the room's first step does.
  void Start(uint8_t variation);
  // Runs ticks until the game waits for a player (nothing pending), at most maxTicks; the ticks
  // run.
  int RunUntilWaiting(int maxTicks = 100000);
  // The new-puzzle button as a player presses it (Classic asks nothing here).
  void PressNewPuzzleButton();
  bool Play(char letter) { return game.PlayLetter(letter); }

  HeadlessHangmanShell shell;
  StoredPuzzleSource source;
  HangmanGame game;
  HangmanQuietDisplay display;
};
