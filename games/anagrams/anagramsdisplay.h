// The Anagrams board: the rules of a round on screen. It owns the round, the scene and the skulls
// with every view that shows them (the word bar, the letters, counters and clocks, the buttons,
// the natives and the monkey, the player's panel), loads the word files, and answers the keys,
// the buttons, the clock and the saved games.
#pragma once

#include <cstdint>
#include <memory>

#include "games/anagrams/anagramsgame.h"
#include "gexlib/gexbutton.h"
#include "gexlib/gexscript.h"
#include "gexlib/gextext.h"
#include "gexlib/gexview.h"

class gexEvent;

// Cued when a skull's line has played.
class AnagramsLinesScript : public gexScript {
 public:
  void ChangeState() override;
};

// A word's six letter tiles, each with its letter; bar words also have a blank box under each.
struct AnagramsWordViews {
  std::unique_ptr<gexView> boxes[ANAGRAMS_MAX_LENGTH];
  std::unique_ptr<gexView> tiles[ANAGRAMS_MAX_LENGTH];
  std::unique_ptr<gexView> glyphs[ANAGRAMS_MAX_LENGTH];
};

// A two-digit number: the score, the target, a clock.
struct AnagramsDigits {
  std::unique_ptr<gexView> tens;
  std::unique_ptr<gexView> ones;
  void Show(int32_t value);
  void Hide();
};

class AnagramsDisplay : public gexObject {
 public:
  AnagramsDisplay();
  ~AnagramsDisplay() override;

  // Once a room visit: the views, the options of the signed-in player and the word files.
  void SetUpBoard();
  // A new puzzle; a round in progress asks first unless the player has confirmed.
  void NewGame(bool confirmed);
  // A typed character; true when the board took it.
  bool HandleKey(gexEvent* event);
  void SolvePuzzle();
  void TogglePause();
  // Counts the round in the signed-in player's statistics and saves the player file, once.
  void RecordStatistics();

  // One game tick of the room: the clock, the skulls' chance to talk and the scene.
  void Tick();
  void AnimateScene();
  // Whether the room's tick animates the scene now: while the clock runs, after a time-out
  // without auto-solve, during the intro, and until the monkey's win act has played.
  bool SceneRunsInTick() const;
  // The completion of the script's found-word flash: the puzzle is done.
  void CompletePuzzle();
  // One step of the bananas' countdown picture (7 down to 0).
  void ShowCountdownStep(int32_t countdown);
  // The flash step of a found word (0 to 3; 3 fully shown); -1 for any other word.
  int32_t GetFlashStep(int32_t slot) const;
  void SetFlashStep(int32_t slot, int32_t step);

  void SaveBoardState(uint8_t* buffer);
  void RestoreBoardState(const uint8_t* buffer);
  void ShowPlayerPanel();
  void HidePlayerPanel();
  // The option changed in the settings: the skulls obey it at once.
  void SetTalkingSkulls(bool on);
  // A skull's line has played.
  void OnLineEnded();

  bool IsPaused() const { return round_.paused; }
  bool IsIntroPlaying() const { return scene_.introPlaying; }
  const AnagramsRound& GetRound() const { return round_; }
  AnagramsRound& GetRound() { return round_; }
  const AnagramsScene& GetScene() const { return scene_; }
  // The word files could not be read: no round can start.
  bool HasNoPuzzles() const { return !common_.IsLoaded() || common_.Count(6) == 0; }
  // The room's game-over flag changed: the buttons and the Save command follow it.
  void OnGameOverChanged();
  // The Start, Solve and Pause buttons by their ids; null for any other id.
  gexButton* GetButton(int32_t id) const;

 private:
  void CreateViews();
  void LoadWordFiles();
  void TimeOut();
  void WordFound(bool wonBananas);
  void StartMusic();

  void ShowPieces(bool on);
  void ShowBoard(bool on);
  void ShowWords(bool on);
  void UpdateBarWords();
  void UpdateBarWord(int32_t slot, bool on);
  void UpdateLetters(bool on);
  void UpdateCounters();
  void UpdateSkulls();
  void UpdateScene();
  void UpdatePauseButton();
  void EnableButtons(bool on);

  AnagramsShellHost host_;
  AnagramsLinesScript linesScript_;
  AnagramsRound round_;
  AnagramsScene scene_;
  AnagramsSkulls skulls_;
  AnagramsWordFile common_;
  AnagramsWordFile obscure_;
  int32_t flashSteps_[ANAGRAMS_MAX_WORDS] = {};
  bool setUp_ = false;

  std::unique_ptr<gexView> sceneBackground_;
  std::unique_ptr<gexView> bar_;
  std::unique_ptr<gexView> frame_;
  std::unique_ptr<gexView> tray_;
  AnagramsWordViews slots_[ANAGRAMS_MAX_WORDS];
  AnagramsWordViews scrambled_;
  AnagramsWordViews typed_;
  AnagramsDigits score_;
  AnagramsDigits target_;
  AnagramsDigits clock_;
  AnagramsDigits bananaClock_;
  std::unique_ptr<gexView> countdown_;
  std::unique_ptr<gexButton> start_;
  std::unique_ptr<gexButton> stop_;
  std::unique_ptr<gexButton> pause_;
  std::unique_ptr<gexView> skullViews_[2];
  std::unique_ptr<gexActor> figures_[ANAGRAMS_NUM_FIGURES];
  std::unique_ptr<gexActor> banana_;
  std::unique_ptr<gexView> intro_;
  std::unique_ptr<gexView> loop_;
  std::unique_ptr<gexView> still_;
  std::unique_ptr<gexView> drifters_[ANAGRAMS_NUM_DRIFTERS];
  std::unique_ptr<gexView> panelFrame_;
  std::unique_ptr<gexText> panelName_;
};
