// The program's own message box under SDL's dummy driver: the keys answer it, and a termination
// signal ends it, in this very process.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <future>
#include <thread>
#include <vector>

#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/sdl/sdl_application.h"
#include "gexlib/platform/sdl/sdl_message_box.h"

namespace {

void PushKey(SDL_Keycode key) {
  SDL_Event event = {};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  SDL_PushEvent(&event);
}

class PlainMessageBoxTest : public testing::Test {
 protected:
  void TearDown() override { ClearTerminationRequest(); }
  // Makes SDL ready and the termination signals caught, as the program's start does.
  Application application;
};

TEST_F(PlainMessageBoxTest, EnterEscapeAndTheArrowsAnswerIt) {
  struct Case {
    uint32_t style;
    std::vector<SDL_Keycode> keys;
    int answer;
  } cases[] = {
      {kMbOk, {SDLK_RETURN}, kIdOk},
      {kMbOk | kMbIconError, {SDLK_ESCAPE}, kIdOk},
      {kMbYesNo, {SDLK_RETURN}, kIdYes},
      {kMbYesNo, {SDLK_ESCAPE}, kIdNo},
      {kMbYesNo, {SDLK_LEFT, SDLK_RETURN}, kIdNo},
      {kMbYesNoCancel, {SDLK_ESCAPE}, kIdCancel},
      {kMbYesNoCancel, {SDLK_LEFT, SDLK_KP_ENTER}, kIdNo},
      {kMbOkCancel, {SDLK_TAB, SDLK_RETURN}, kIdCancel},
      {kMbOkCancel, {SDLK_a, SDLK_SPACE}, kIdOk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    SCOPED_TRACE(c.keys.size());
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    for (SDL_Keycode key : c.keys) PushKey(key);
    EXPECT_EQ(ShowPlainMessageBox("Vararu cannot find its game files. Please install it again.",
                                  "Vararu", c.style),
              c.answer);
  }
}

TEST_F(PlainMessageBoxTest, ATerminationSignalEndsItAndStaysForTheProgramToEnd) {
  // The signal comes while the box waits; a box still open five seconds on is closed by a key, and
  // the test fails.
  std::promise<void> boxEnded;
  std::future<void> ended = boxEnded.get_future();
  std::thread signaller([&ended] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::raise(SIGTERM);
    if (ended.wait_for(std::chrono::seconds(5)) != std::future_status::ready) PushKey(SDLK_RETURN);
  });
  const auto start = std::chrono::steady_clock::now();
  const int answer = ShowPlainMessageBox("A text that waits for an answer nobody gives.", "Vararu",
                                         kMbYesNo | kMbIconQuestion);
  const auto waited = std::chrono::steady_clock::now() - start;
  boxEnded.set_value();
  signaller.join();
  EXPECT_LT(waited, std::chrono::seconds(5));
  EXPECT_EQ(answer, kIdNo);
  EXPECT_TRUE(TerminationRequested());
}

TEST_F(PlainMessageBoxTest, TheSystemBoxIsTheProgramsOwn) {
  PushKey(SDLK_ESCAPE);
  EXPECT_EQ(SystemMessageBox("Go on?", "Vararu", kMbYesNo), kIdNo);
}

}  // namespace
