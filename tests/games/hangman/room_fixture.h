// Hangman's room under the null platform: a shell whose game 4 is Hangman, the data build's
// pictures, fonts, texts and word data, recorded boxes, and the room driven by events and cycles.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "games/hangman/hangroom.h"
#include "games/hangman/hangroominterface.h"
#include "games/words/model/kzdict.h"
#include "games/words/model/proverbsfile.h"
#include "games/words/wordservices.h"
#include "gexlib/gexevent.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/prf.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/resource.h"
#include "tests/shell/room_fixture.h"
#include "tests/support/product_archives.h"

namespace hangmanroomtest {

// The product's word data, read from the data build's program folder.
class BuiltWordData : public WordGameServices {
 public:
  BuiltWordData() : previous_(wordGameServices) { wordGameServices = this; }
  ~BuiltWordData() override {
    dictionary.Unload();
    wordGameServices = previous_;
  }
  WordDictionary* GetWordDictionary() override { return &dictionary; }
  void LoadProverbs(ProverbsInfo* info) override {
    std::memset(info, 0, sizeof *info);
    std::FILE* file =
        std::fopen((std::string(VARARU_GAME_DIR) + "/data/kzprovs.quo").c_str(), "rb");
    if (!file) return;
    std::vector<uint8_t> bytes(sizeof *info);
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    ParseProverbsBlock(bytes.data(), got, info);
  }
  WordDictionary dictionary;

 private:
  WordGameServices* previous_;
};

// The test shell of the room tests with Hangman as its game 4.
class HangmanShell : public roomtest::TestShell {
 public:
  explicit HangmanShell(roomtest::Log* log) : TestShell(log, 16, 4) {}
  RoomInterface* GetRoomInterface(int32_t game) override {
    return game == HM_GAME_INDEX ? &hangman : TestShell::GetRoomInterface(game);
  }
  Room* CreateRoom(int32_t number) override {
    if (number == HM_GAME_INDEX) return hangman.CreateRoom();
    return TestShell::CreateRoom(number);
  }
  bool SavePlayer(Player* player) override {
    ++saves;
    return TestShell::SavePlayer(player);
  }
  HangmanRoomInterface hangman;
  int saves = 0;
};

using testsupport::ProductArchives;

class HangmanRoomTest : public ::testing::Test {
 protected:
  HangmanRoomTest() : archives(app), shellUnderTest(&log), dialogs(&log), boxes(&log) {
    LoadTexts();
    testing::internal::CaptureStderr();
    shellUnderTest.gexShell::Init();
    shellUnderTest.SeatHuman(0, "Ada");
    WriteHangmanPlayerData(HangmanPlayerData(), Block(0));
  }
  ~HangmanRoomTest() override {
    shellUnderTest.SwitchRoom(-1);
    output_ += testing::internal::GetCapturedStderr();
  }

  // The string tables of Hangman and the shell, read from the language archive.
  void LoadTexts() {
    std::vector<std::pair<std::string, std::string>> texts;
    ASSERT_TRUE(testsupport::ReadStringTables({3504000, 3304000}, &texts));
    app.strings.Add(texts);
  }

  uint8_t* Block(int seat) { return shellUnderTest.players[seat]->GetGameData(HM_GAME_INDEX); }
  HangmanPlayerData Data(int seat) { return ReadHangmanPlayerData(Block(seat)); }
  void SetOptions(const HangmanPlayerData& data) { WriteHangmanPlayerData(data, Block(0)); }

  // Enters Hangman in a variation and runs its first cycles (the game starts at its script's first
  // step; the getting-started dialog is switched off).
  HangmanRoom* Enter(int variation, int cycles = 3) {
    shellUnderTest.players[0]->GetGameSettings()->showGettingStarted[HM_GAME_INDEX] = 0;
    shellUnderTest.hangman.StartGame(HM_GAME_INDEX, variation);
    shellUnderTest.NewRoom(HM_GAME_INDEX);
    Cycles(cycles);
    return gHangmanRoom;
  }
  void Cycles(int count) {
    for (int i = 0; i < count; ++i) shellUnderTest.Cycle();
  }
  HangmanGame& Game() { return *gHangmanRoom->GetGame(); }
  HangmanScreen& Screen() { return *gHangmanRoom->GetScreen(); }
  // A typed key, as the window hands it to the shell.
  void Type(char key) {
    gexEvent event;
    event.type = GEX_EVENT_KEY;
    event.key = static_cast<uint8_t>(key);
    event.plane = shell->pMainPlane;
    shellUnderTest.HandleEvent(&event);
  }
  // A click at a point of the main plane.
  void Click(int32_t x, int32_t y) {
    for (int32_t type : {GEX_EVENT_PRESS, GEX_EVENT_RELEASE}) {
      gexEvent event;
      event.type = type;
      event.x = x;
      event.y = y;
      event.flags = GEX_FLAG_LEFT;
      event.plane = shell->pMainPlane;
      shellUnderTest.HandleEvent(&event);
    }
  }
  // Replaces the drawn puzzle by the text, laid out, with nothing guessed.
  void SetPuzzle(std::string text) {
    ASSERT_TRUE(WillTextFit(text, HM_NUM_LETTERS_PER_LINE, HM_NUM_LINES_IN_PUZZLE));
    HangmanSaveState state = Game().SaveState();
    std::fill(state.guessed, state.guessed + HM_NUM_LETTERS, 0);
    state.missesMade = 0;
    Game().RestoreState(state);
    Game().SetPuzzle(text);
    Game().RefreshDisplay(false);
  }
  // Whatever the program printed so far.
  std::string Output() {
    output_ += testing::internal::GetCapturedStderr();
    testing::internal::CaptureStderr();
    return output_;
  }

  shelltest::TestApplication app;
  ProductArchives archives;
  testsupport::FixedPlayerShell playerTables;
  roomtest::Log log;
  BuiltWordData words;
  HangmanShell shellUnderTest;
  roomtest::RecordingDialogs dialogs;
  roomtest::ScriptedBoxes boxes;

 private:
  std::string output_;
};

}  // namespace hangmanroomtest
