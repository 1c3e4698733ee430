// The card tests' fixture: settings and texts in memory, a shell with a signed-in player whose
// card back and front the tests choose, a shown main plane and small stand-ins for card pictures.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "gexlib/gexevent.h"
#include "gexlib/gexplane.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/tex.h"
#include "gexlib/platform/tsprite.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/shell.h"
#include "tests/shell/shell_fixture.h"

namespace cardtest {

constexpr int32_t kDefaultBack = 3150659;
constexpr int32_t kDefaultFront = 3150140;
constexpr int32_t kJokerBase = 27300;
// The stand-in card pictures are kCardWidth x kCardHeight.
constexpr int32_t kCardWidth = 10;
constexpr int32_t kCardHeight = 14;

// A game registration that forces a card-front set.
class FrontForcingGame : public shelltest::QuietRegistration {
 public:
  int32_t GetCardFrontSet() override { return forcedFront; }
  int32_t GetGameDataSize() override { return 4; }
  int32_t forcedFront = 0;
};

// A shell with one seat, the product's card answers and one game, room 0, which the test can make
// the current room.
class CardShell : public Shell {
 public:
  CardShell() : Shell(800, 600) {
    numSeats = 1;
    players = new Player*[1];
    players[0] = &player;
    player.Reset(0, SEAT_HUMAN_STOCK_FACE);
  }
  ~CardShell() override { players[0] = nullptr; }

  int32_t GetDefaultCardBack() override { return kDefaultBack; }
  int32_t GetDefaultCardFront() override { return kDefaultFront; }
  int32_t GetJokerPictureBase() override { return kJokerBase; }
  RoomInterface* GetRoomInterface(int32_t game) override { return game == 0 ? &game0 : nullptr; }
  int32_t GetNumberOfGames() override { return 1; }
  int32_t GetNumGameRooms() override { return 1; }
  int32_t GetCurrentRoomNum() override { return currentRoom; }
  void SetShowAllHands(bool on) { showAllHands = on ? 1 : 0; }

  GameSettings& Settings() { return *player.GetGameSettings(); }

  Player player;
  FrontForcingGame game0;
  int32_t currentRoom = -1;
};

// A room that forces a card back.
class BackForcingRoom : public Room {
 public:
  int32_t GetForcedCardBack() override { return forcedBack; }
  int32_t forcedBack = 0;
};

// An event aimed at the main plane.
struct TestEvent : gexEvent {
  TestEvent(int32_t eventType, int32_t eventX, int32_t eventY, int32_t eventFlags) {
    type = eventType;
    x = eventX;
    y = eventY;
    flags = eventFlags;
  }
};

// A picture of `cels` solid cels of one size, each of its own colour.
// Encoding is the slow part of a fixture's set-up (every test of a card room adds a deck and its
// tables), so each size is encoded once per test program and copied after.
inline const std::vector<uint8_t>& SolidCels(int32_t cels, int32_t width, int32_t height) {
  static std::map<std::tuple<int32_t, int32_t, int32_t>, std::vector<uint8_t>> encoded;
  std::vector<uint8_t>& bytes = encoded[{cels, width, height}];
  if (!bytes.empty()) return bytes;
  TEX builder;
  for (int32_t c = 0; c < cels; ++c) {
    std::vector<uint8_t> rgba(size_t(width) * height * 4);
    for (size_t p = 0; p < rgba.size(); p += 4) {
      rgba[p] = uint8_t(c * 4);
      rgba[p + 1] = uint8_t(255 - c);
      rgba[p + 2] = 90;
      rgba[p + 3] = 255;
    }
    builder.AddCel(rgba.data(), width, height, TEX_MODE_INDEXED, false, false);
  }
  builder.EncodeCels(TEX_MODE_INDEXED);
  bytes = builder.WriteToVector();
  return bytes;
}

// The application, the card shell and its main plane, torn down in the reverse order.
class CardsTest : public testing::Test {
 protected:
  void SetUp() override {
    app.poResourceManager = new ResourceManager(nullptr);
    cardShell = std::make_unique<CardShell>();
    cardShell->pMainPlane = new gexPlane(false, nullptr, 800, 600);
    main = cardShell->pMainPlane;
    main->Show();
  }

  void TearDown() override {
    room = nullptr;
    for (int32_t i = cardShell->planes.Size() - 1; i >= 0; i--) {
      gexObject* plane = cardShell->planes.At(i);
      if (plane != main) delete plane;
    }
    main->Clear();
    cardShell.reset();
    delete app.poResourceManager;
    app.poResourceManager = nullptr;
  }

  void AddPicture(int32_t number, const std::vector<uint8_t>& bytes) {
    app.poResourceManager->AddResource(new TSprite(RESOURCE_TYPE_TEX, number, bytes.data(),
                                                   int32_t(bytes.size()), app.poResourceManager));
  }

  // The default sheet of 54 cels and the default back of three cels, as stand-ins.
  void AddCardPictures() {
    AddPicture(kDefaultFront, SolidCels(54, kCardWidth, kCardHeight));
    AddPicture(kDefaultBack, SolidCels(3, kCardWidth, kCardHeight));
  }

  GameSettings& Settings() { return cardShell->Settings(); }

  shelltest::TestApplication app;
  std::unique_ptr<CardShell> cardShell;
  gexPlane* main = nullptr;
};

// Runs `action` and answers what it reported through assertions (the debug output).
template <typename Action>
std::string Reported(Action action) {
  testing::internal::CaptureStderr();
  action();
  return testing::internal::GetCapturedStderr();
}

}  // namespace cardtest
