// Every picture and sound the solitaire room and its dialogs name is in the data build's archive,
// with the cels the room steps through.
#include <gtest/gtest.h>

#include <string>

#include "games/solitaire/solarcade.h"
#include "games/solitaire/solcard.h"
#include "games/solitaire/soldisplays.h"
#include "games/solitaire/solgame.h"
#include "games/solitaire/solhand.h"
#include "games/solitaire/solroom.h"
#include "games/solitaire/solsearch.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/resource.h"
#include "gexlib/platform/tsprite.h"
#include "tests/shell/shell_fixture.h"

namespace {

class SolContentTest : public testing::Test {
 protected:
  // The folder and the archive name go into lists that outlive the manager, and both must be
  // registered before OpenArchives looks for the file. The folder string needs its closing slash
  // because the name is appended to a path.
  void SetUp() override {
    app.poResourceManager = new ResourceManager(nullptr);
    AddArchiveFolder((std::string(VARARU_GAME_DIR) + "/").c_str());
    AddArchiveName("vararu.pod");
    app.poResourceManager->OpenArchives();
  }
  // Clearing the pointer keeps the application from holding a deleted manager, and clearing both
  // lists keeps later tests from opening this archive.
  void TearDown() override {
    delete app.poResourceManager;
    app.poResourceManager = nullptr;
    ClearArchiveFolders();
    ClearArchiveNames();
  }
  shelltest::TestApplication app;
};

TEST_F(SolContentTest, EveryPictureAndSoundIsInTheArchive) {
  struct Picture {
    int32_t number;
    int32_t cels;  // at least
  };
  // A cel index counts from zero, so a picture whose highest used index is SOL_DIGIT_MINUS_CEL
  // needs one cel more than that number.
  const Picture pictures[] = {
      {SOL_ROOM_PICTURE, 1},
      {SOL_DIGITS_PICTURE, SOL_DIGIT_MINUS_CEL + 1},
      {SOL_ROUND_PICTURE, 4},
      {SOL_NEW_GAME_PICTURE, 4},
      {SOL_ARCADE_NEW_GAME_PICTURE, 4},
      {SOL_UNDO_PICTURE, 4},
      {SOL_END_DISPLAY_PICTURE, 1},
      {SOL_END_DISPLAY_PICTURE + 1, 1},
      {SOL_PLAYER_FRAME_PICTURE, 1},
      {SOL_NEW_GAME_DIALOG_PICTURE, 1},
      {SOL_STANDINGS_PICTURE, 1},
      {SolSearchDialog::BACKGROUND, 1},
      {SOL_HINT_MARKER_PICTURE, 1},
      {SOL_HIGHLIGHT_PICTURE, 1},
      {SOL_SHADOW_PICTURE, 1},
      // The dialogs' buttons.
      {3300222, 4},
      {3300223, 4},
      {3300229, 4},
      {3300230, 4},
  };
  for (const Picture& picture : pictures) {
    SCOPED_TRACE(picture.number);
    Resource* resource = app.poResourceManager->Acquire(RESOURCE_TYPE_TEX, picture.number);
    ASSERT_NE(resource, nullptr);
    // The cast proves that the resource was really built as a sprite; an entry of another class
    // gives null and ends the test here.
    const auto* sprite = dynamic_cast<TSprite*>(resource);
    ASSERT_NE(sprite, nullptr);
    EXPECT_GE(sprite->GetNumCels(0), picture.cels);
    app.poResourceManager->Release(resource);
  }
  for (int32_t sound : {SOL_SOUND_DEAL, SOL_SOUND_FOUNDATION, SOL_SOUND_MOVE, SOL_SOUND_GAME_OVER,
                        SOL_SOUND_HURRY, SOL_SOUND_TIME_UP, SOL_SOUND_START}) {
    Resource* wave = app.poResourceManager->Acquire(RESOURCE_TYPE_WAV, sound);
    // Unlike the pictures, a missing sound does not end the loop, so one run names each sound that
    // is absent.
    EXPECT_NE(wave, nullptr) << sound;
    if (wave) app.poResourceManager->Release(wave);
  }
}

}  // namespace
