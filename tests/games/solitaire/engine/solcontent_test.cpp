// Every picture and sound the solitaire room and its dialogs name is in the data build's archive,
// with the cels the room steps through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/solitaire/arcade/fungame.h"
#include "games/solitaire/arcade/solarcade.h"
#include "games/solitaire/arcade/tritowers.h"
#include "games/solitaire/arcade/zipgame.h"
#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solroom.h"
#include "games/solitaire/engine/solsearch.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/resource.h"
#include "gexlib/platform/tsprite.h"
#include "tests/shell/shell_fixture.h"

namespace {

// Opens the real archive from the game folder through a bare resource manager, so these checks
// need no room or window of their own.
class SolContentTest : public testing::Test {
 protected:
  void SetUp() override {
    // The manager comes first and the opening last, after the folder and archive name it has to
    // search are registered.
    app.poResourceManager = new ResourceManager(nullptr);
    AddArchiveFolder((std::string(VARARU_GAME_DIR) + "/").c_str());
    AddArchiveName("vararu.pod");
    app.poResourceManager->OpenArchives();
  }
  void TearDown() override {
    // The pointer is cleared after the delete, and the folder and name lists are emptied because
    // they live outside the fixture and would carry over into the next test.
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
  // The count is the lowest that will do. Cels are numbered from 0, so a picture whose highest cel
  // used is SOL_DIGIT_MINUS_CEL needs one more than that.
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
      // The arcade games' tables and Tri Towers' peak bonuses.
      {TRITOWERS_BACKGROUND, 1},
      {FUN_BACKGROUND, 1},
      {ZIP_BACKGROUND, 1},
      {3606004, 1},
      {3606005, 1},
      {TRITOWERS_PEAK_PICTURE, 3},
  };
  for (const Picture& picture : pictures) {
    SCOPED_TRACE(picture.number);
    Resource* resource = app.poResourceManager->Acquire(RESOURCE_TYPE_TEX, picture.number);
    // A missing picture ends the test here, since the checks after it need the resource.
    ASSERT_NE(resource, nullptr);
    const auto* sprite = dynamic_cast<TSprite*>(resource);
    ASSERT_NE(sprite, nullptr);
    EXPECT_GE(sprite->GetNumCels(0), picture.cels);
    // Each successful Acquire is paired with a Release, for the pictures here and for the sounds
    // below.
    app.poResourceManager->Release(resource);
  }
  // The room's own sounds are listed by name and the arcade ones added as an unbroken number
  // range, so a sound numbered above TRITOWERS_SOUND_CARD is not covered unless the bound moves.
  std::vector<int32_t> sounds = {SOL_SOUND_DEAL,      SOL_SOUND_FOUNDATION, SOL_SOUND_MOVE,
                                 SOL_SOUND_GAME_OVER, SOL_SOUND_HURRY,      SOL_SOUND_TIME_UP};
  // Every sound of the arcade games, which their display preloads.
  for (int32_t sound = SOL_SOUND_HURRY + 2; sound <= TRITOWERS_SOUND_CARD; ++sound)
    sounds.push_back(sound);
  for (int32_t sound : sounds) {
    Resource* wave = app.poResourceManager->Acquire(RESOURCE_TYPE_WAV, sound);
    // A missing sound is reported and the loop goes on, so one run lists them all.
    EXPECT_NE(wave, nullptr) << sound;
    if (wave) app.poResourceManager->Release(wave);
  }
}

}  // namespace
