// The solitaire tests' fixture: a shell whose game 12 is the solitaire registration, a signed-in
// player, stand-in pictures of the product's card sizes, recorded sounds and saves, and the test
// game types registered with the room's factory.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "games/cards/card.h"
#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solroom.h"
#include "games/solitaire/engine/solroominterface.h"
#include "games/solitaire/games/klondike.h"
#include "games/solitaire/games/solvariantgame.h"
#include "games/solitaire/model/engine/solplayerdata.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexplane.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/tsprite.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/shell.h"
#include "tests/games/cards/cards_fixture.h"
#include "tests/games/solitaire/test_games.h"
#include "tests/shell/room_fixture.h"
#include "tests/shell/shell_fixture.h"

namespace soltest {

constexpr int32_t kCardWidth = 66;
constexpr int32_t kCardHeight = 100;
constexpr int32_t kFront = 3150140;
constexpr int32_t kBack = 3150659;
constexpr int32_t kNumGames = 16;

// A game of the table the tests do not play: it keeps a small block and nothing else.
class NeutralGame : public shelltest::QuietRegistration {
 public:
  int32_t GetGameDataSize() override { return 4; }
};

// The product's game table as the shell sees it, with the solitaire registration as game 12 and
// neutral registrations elsewhere; one seat, whose human's saves and sounds are recorded.
class SolShell : public Shell {
 public:
  SolShell() : Shell(800, 600) {
    for (int32_t i = 0; i < kNumGames; ++i)
      games.push_back(i == SOL_GAME_INDEX ? std::unique_ptr<RoomInterface>(
                                                std::make_unique<SolitaireRoomInterface>())
                                          : std::make_unique<NeutralGame>());
    numSeats = 1;
    players = new Player*[1];
    players[0] = &player;
  }
  ~SolShell() override {
    SwitchRoom(-1);
    players[0] = nullptr;
  }

  RoomInterface* GetRoomInterface(int32_t game) override {
    return game >= 0 && game < kNumGames ? games[size_t(game)].get() : nullptr;
  }
  int32_t GetNumberOfGames() override { return kNumGames; }
  int32_t GetNumGameRooms() override { return kNumGames; }
  int32_t GetDefaultCardBack() override { return kBack; }
  int32_t GetDefaultCardFront() override { return kFront; }
  Room* CreateRoom(int32_t number) override {
    if (RoomInterface* game = GetRoomInterface(number)) return game->CreateRoom();
    return Shell::CreateRoom(number);
  }
  bool SavePlayer(Player*) override {
    ++saves;
    return true;
  }
  int32_t PlayWav(int32_t resourceID, gexScript* cue, bool, int32_t, int32_t, float, float,
                  Resource**) override {
    sounds.push_back(resourceID);
    if (cue) cue->Wait(0);
    return 1;
  }
  void SetDeveloperToggle(bool on) { developerToggle = on ? 1 : 0; }
  // One game cycle, as a frame runs them.
  void Cycle() { RunGameCycle(); }
  int32_t CountSound(int32_t id) const {
    int32_t n = 0;
    for (int32_t s : sounds) n += s == id;
    return n;
  }

  std::vector<std::unique_ptr<RoomInterface>> games;
  Player player;
  std::vector<int32_t> sounds;
  int32_t saves = 0;
};

// Fills an event aimed at the main plane.
inline void AimEvent(gexEvent& event, int32_t type, int32_t x, int32_t y, int32_t flags) {
  event.type = type;
  event.x = x;
  event.y = y;
  event.flags = flags;
  event.plane = shell ? shell->pMainPlane : nullptr;
}

// The application, the shell with its window and a signed-in player, the stand-in pictures and the
// test game types, torn down in reverse order.
class SolitaireTest : public testing::Test {
 protected:
  SolitaireTest() : dialogs(&log), boxes(&log) {}

  void SetUp() override {
    app.poResourceManager = new ResourceManager(nullptr);
    solShell = std::make_unique<SolShell>();
    solShell->gexShell::Init();
    solShell->player.Reset(0, SEAT_HUMAN_STOCK_FACE);
    std::snprintf(solShell->player.GetGameSettings()->name, PLAYER_NAME_SIZE, "Ada");
    // The speed of 0 lays every card down at once.
    solShell->player.GetGameSettings()->speed = 0;
    // Without the win celebration a won game reaches its end in the same cycles.
    solShell->player.GetGameSettings()->animationsOn = 0;
    solShell->player.GetGameSettings()->showGettingStarted[SOL_GAME_INDEX] = 0;
    AddPicture(kFront, cardtest::SolidCels(54, kCardWidth, kCardHeight));
    AddPicture(kBack, cardtest::SolidCels(3, kCardWidth, kCardHeight));
    for (int32_t outline = 3100064; outline <= 3100070; ++outline)
      AddPicture(outline, cardtest::SolidCels(7, kCardWidth + 10, kCardHeight + 10));
    AddPicture(SOL_HINT_MARKER_PICTURE, cardtest::SolidCels(2, kCardWidth, kCardHeight));
    AddPicture(SOL_DIGITS_PICTURE, cardtest::SolidCels(12, 14, 20));
    AddPicture(SOL_ROUND_PICTURE, cardtest::SolidCels(4, 150, 34));
    for (int32_t button : {SOL_NEW_GAME_PICTURE, SOL_ARCADE_NEW_GAME_PICTURE, SOL_UNDO_PICTURE})
      AddPicture(button, cardtest::SolidCels(4, 90, 30));
    RegisterSolitaireGameClass(SOL_KLONDIKE, {&MakeTestKlondike, kSaveBytes});
    RegisterSolitaireGameClass(SOL_ZIP, {&MakeTestArcade, SOL_COMMON_BLOCK_BYTES});
    SelectType(SOL_KLONDIKE);
  }

  void TearDown() override {
    solShell->SwitchRoom(-1);
    delete solGame;
    // The product's own Klondike takes its place again.
    RegisterSolitaireVariants();
    RegisterSolitaireGameClass(SOL_ZIP, {});
    solShell.reset();
    delete app.poResourceManager;
    app.poResourceManager = nullptr;
  }

  void AddPicture(int32_t number, const std::vector<uint8_t>& bytes) {
    app.poResourceManager->AddResource(new TSprite(RESOURCE_TYPE_TEX, number, bytes.data(),
                                                   int32_t(bytes.size()), app.poResourceManager));
  }

  uint8_t* Block() { return solShell->player.GetGameData(SOL_GAME_INDEX); }
  void SelectType(int32_t type) { SetStoredGameType(Block(), type); }
  void SetOption(int32_t bit, bool on) {
    ChangeOptionBit(Block(), GetStoredGameType(Block()), bit, on);
  }
  // The shell's random numbers start again from the seed.
  void Seed(uint32_t seed) {
    delete app.poRandom;
    app.poRandom = new Random(seed);
  }

  // Opens the solitaire room and runs until its deal is done and the table waits for the player.
  RoomSol* OpenRoom() {
    solShell->NewRoom(SOL_GAME_INDEX);
    for (int32_t i = 0; i < 2000 && !IsIdle(); ++i) solShell->Cycle();
    return roomSol;
  }
  static bool IsIdle() {
    return roomSol && roomSol->GetScript() && !roomSol->GetScript()->GetScript() &&
           roomSol->GetScript()->GetState() == SOL_STATE_AFTER_MOVE &&
           !roomSol->GetScript()->IsWaiting();
  }
  void Cycles(int32_t n) {
    for (int32_t i = 0; i < n; ++i) solShell->Cycle();
  }
  TestKlondike* Game() { return dynamic_cast<TestKlondike*>(solGame); }
  // Hands an event to the shell as the window would.
  void Send(int32_t type, int32_t x, int32_t y, int32_t flags) {
    gexEvent event;
    AimEvent(event, type, x, y, flags);
    solShell->HandleEvent(&event);
  }

  // The deck card of a card text ("QH", "10S"), the first not yet laid out when asked.
  SolCard* FindCard(const char* text, bool notInPlay = false) {
    int32_t rank = 0, suit = 0;
    ParseCardText(text, 0, &rank, &suit);
    const int32_t actorSuit = FromCardCodeSuit(suit);
    for (int32_t i = 0; i < solGame->deck->Size(); ++i) {
      SolCard* card = solGame->deck->GetCard(i);
      // "A" names the ace however the deck counts it.
      const bool sameRank = card->GetRank() == rank || (rank == 14 && card->GetRank() == 1);
      if (sameRank && card->GetSuit() == actorSuit && (!notInPlay || !card->IsInPlay()))
        return card;
    }
    return nullptr;
  }
  // Lays the table out: each listed pile's cards bottom to top as card texts, a '-' before a card
  // laying it face down; every pile not listed is emptied and every card not laid out goes back
  // into the stock, which then holds them all.
  void Lay(const std::vector<std::pair<int32_t, const char*>>& layout) {
    Solitaire_Game* game = solGame;
    for (int32_t i = 0; i < game->deck->Size(); ++i) game->deck->GetCard(i)->Reset();
    game->CreateHands();
    game->dealing = true;
    for (const auto& [index, text] : layout) {
      SolHand* hand = game->GetHand(index);
      for (int32_t n = 0;; ++n) {
        char word[8] = {};
        if (!NthWord(text, n, word)) break;
        const bool down = word[0] == '-';
        SolCard* card = FindCard(down ? word + 1 : word, true);
        hand->AddCards(card);
        card->MoveTo(hand->nextX, hand->nextY);
        if (hand->IsFanned()) {
          hand->AdvancePosition();
        } else {
          hand->ComputeMessyPosition();
        }
        if (down) {
          card->ShowBack();
        } else {
          card->ShowFace();
        }
      }
      hand->Relayout(-1);
    }
    game->dealing = false;
    int32_t left = 0;
    for (int32_t i = 0; i < game->deck->Size(); ++i) left += !game->deck->GetCard(i)->IsInPlay();
    game->deck->SetTopIndex(game->deck->GetLastIndex());
    game->deck->moveCounter = 0;
    if (game->stock) {
      game->stock->SetCount(left);
      game->stock->Refresh();
    }
    game->UpdateHints();
  }
  static bool NthWord(const char* text, int32_t n, char* word) {
    int32_t at = 0;
    for (int32_t i = 0;; ++i) {
      while (text[at] == ' ') ++at;
      if (!text[at]) return false;
      int32_t end = at;
      while (text[end] && text[end] != ' ') ++end;
      if (i == n) {
        std::snprintf(word, 8, "%.*s", end - at, text + at);
        return true;
      }
      at = end;
    }
  }
  // A press and a release of the left button at a point, a cycle apart.
  void Click(int32_t x, int32_t y) {
    Send(GEX_EVENT_PRESS, x, y, GEX_FLAG_LEFT);
    Cycles(1);
    Send(GEX_EVENT_RELEASE, x, y, GEX_FLAG_LEFT);
  }
  void RightClick(int32_t x, int32_t y) {
    Send(GEX_EVENT_PRESS, x, y, GEX_FLAG_RIGHT);
    Send(GEX_EVENT_RELEASE, x, y, GEX_FLAG_RIGHT);
  }
  // Drags with the left button from one point to another in a few moves.
  void Drag(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
    Send(GEX_EVENT_PRESS, fromX, fromY, GEX_FLAG_LEFT);
    for (int32_t step = 1; step <= 4; ++step)
      Send(GEX_EVENT_MOVE, fromX + (toX - fromX) * step / 4, fromY + (toY - fromY) * step / 4,
           GEX_FLAG_LEFT);
    Send(GEX_EVENT_RELEASE, toX, toY, GEX_FLAG_LEFT);
  }
  // Whether a message box with this caption was asked.
  bool Asked(const char* captionId) {
    const std::string prefix = "box " + GetShellString(captionId) + ":";
    for (const std::string& line : log)
      if (line.rfind(prefix, 0) == 0) return true;
    return false;
  }
  // Deals the deck as it lies: deck place i holds rank i % 13 + 1 of suit i / 13, so the deal is
  // known card by card.
  void StackedDeal() {
    for (int32_t i = 0; i < 52; ++i) solGame->dealOrder[i] = uint8_t((i % 13 + 1) | (i / 13) << 4);
    solGame->sameDealRequested = true;
    solGame->StartNewDeal();
    Settle();
  }
  // Runs cycles until the table waits for the player again.
  void Settle() {
    for (int32_t i = 0; i < 2000 && !IsIdle(); ++i) Cycles(1);
  }

  shelltest::TestApplication app;
  roomtest::Log log;
  roomtest::RecordingDialogs dialogs;
  roomtest::ScriptedBoxes boxes;
  std::unique_ptr<SolShell> solShell;
};

// The further games as the product registers them, with Klondike's amount plate and reset button.
class VariantGameTest : public SolitaireTest {
 protected:
  void SetUp() override {
    SolitaireTest::SetUp();
    RegisterSolitaireVariants();
    AddPicture(KLON_AMOUNT_PICTURE, cardtest::SolidCels(1, 120, 50));
    AddPicture(KLON_RESET_BUTTON_PICTURE, cardtest::SolidCels(4, 60, 30));
  }
};

}  // namespace soltest
