#include "shell/intromovieroom.h"

#include <string>

#include "gexlib/gexevent.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexshell.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/framebuffer.h"
#include "gexlib/platform/movie_player.h"
#include "gexlib/platform/window.h"

namespace {

uint8_t gSkipMovie = 0;

VWindow* Window() {
  return pApp ? pApp->poWindow : nullptr;
}

}  // namespace

bool IsIntroSkipRequested() {
  return gSkipMovie != 0;
}

void SetIntroSkipRequested(bool skip) {
  gSkipMovie = skip ? 1 : 0;
}

IntroMovieRoom::IntroMovieRoom() {
  gSkipMovie = 0;
  SetBackgroundColor(0, 0, 0);
  // The screen is brought up to date once; after that the frame buffer stays off the screen so
  // that it does not cover the movies.
  if (VWindow* window = Window()) {
    window->FlushAndPresentAll();
    window->DisablePresent();
  }
}

IntroMovieRoom::~IntroMovieRoom() {
  CloseMovie(Window());
  // The rest of the run plays no movie: the decoding libraries need not stay in memory.
  CloseAviDevice();
  Screens()->CreateSoundManager();
  if (VWindow* window = Window()) window->EnablePresent();
}

void IntroMovieRoom::Init() {
  ScreenRoom::Init();
  if (GEXshell && GEXshell->pMainPlane) {
    gexPlane* plane = GEXshell->pMainPlane;
    plane->DrawFilledRect(0, 0, plane->GetWidth() - 1, plane->GetHeight() - 1, 0xFF000000u,
                          kDrawAlphaBlend);
  }
  SetScript(new IntroMovieRoomScript());
}

// The movie's pictures are due far more often than the script looks at the movie.
void IntroMovieRoom::Doit() {
  ScreenRoom::Doit();
  UpdateMovie(Window());
}

void IntroMovieRoom::HandleEvent(gexEvent* event) {
  if (event->type == GEX_EVENT_PRESS || event->type == GEX_EVENT_KEY) gSkipMovie = 1;
}

bool IntroMovieRoom::IsEventUnclaimed(gexEvent* event) {
  return event && !event->claimed;
}

void IntroMovieRoomScript::StartMovie(const std::string& fileName, int32_t next) {
  VWindow* window = Window();
  if (OpenAviDevice() && OpenMovie(window, fileName.c_str()) && PlayMovie(window)) {
    SetNextStateAndWait(next, kFirstLookTicks);
  } else {
    gSkipMovie = 1;
    SetNextStateAndWait(next, 0);
  }
}

bool IntroMovieRoomScript::PollMovie() {
  VWindow* window = Window();
  if (window) window->EnablePresent();
  return gSkipMovie || IsMovieDone(window);
}

void IntroMovieRoomScript::ChangeState() {
  ScreenShell* screens = GetScreenShell();
  VWindow* window = Window();
  switch (state) {
    case 0:
      StartMovie(screens->GetParentCompanyMovie(), 1);
      if (window && GEXshell && GEXshell->pMainPlane)
        window->PresentRect(Rect{0, 0, GEXshell->pMainPlane->GetWidth(), 5});
      break;
    case 1:
    case 3:
      if (PollMovie()) {
        CloseMovie(window);
        gSkipMovie = 0;
        SetNextStateAndWait(state + 1, 0);
      } else {
        SetNextStateAndWait(state, kPollTicks);
      }
      break;
    case 2:
      StartMovie(screens->GetCompanyMovie(), 3);
      break;
    case 4:
      if (window) window->FlushAndPresentAll();
      StartMovie(screens->GetProductMovie(), 5);
      break;
    case 5:
      // The last movie is left open: leaving the room closes it.
      if (PollMovie()) {
        if (GEXshell) GEXshell->NewRoom(screens->GetRoomAfterIntro());
      } else {
        SetNextStateAndWait(5, kPollTicks);
      }
      break;
  }
}
