// The intro room (1001): the three movies before the main screen, each of them skippable.
#pragma once

#include <cstdint>

#include "gexlib/gexscript.h"
#include "shell/screenroom.h"

// Room 1001: the three intro movies, one after the other, before the main screen. The movies
// play over the window while the engine's presenting is off; a click or a typed character skips
// the movie playing, and a movie that cannot be found or opened is skipped at once. The sound
// manager is made when this room ends, so the movies have the audio device to themselves.
class IntroMovieRoom : public ScreenRoom {
 public:
  IntroMovieRoom();
  ~IntroMovieRoom() override;

  void Init() override;
  void Doit() override;
  void HandleEvent(gexEvent* event) override;
  // Whether an event went unclaimed; nothing asks it.
  virtual bool IsEventUnclaimed(gexEvent* event);
};

class IntroMovieRoomScript : public gexScript {
 public:
  static constexpr int32_t kFirstLookTicks = 120;  // a movie's first two seconds
  static constexpr int32_t kPollTicks = 30;        // then a look every half second

  void ChangeState() override;

 private:
  void StartMovie(const std::string& fileName, int32_t next);
  // True when the movie is done (or skipped).
  bool PollMovie();
};

// The skip flag: set by a press or a typed character, or when a movie cannot be started.
bool IsIntroSkipRequested();
void SetIntroSkipRequested(bool skip);
