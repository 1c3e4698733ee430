// The shell's questions and commands about the seats' figures across all seats, and the choice of
// their lines.

#include <string>

#include "gexlib/gextext.h"
#include "gexlib/platform/VSoundManager.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/resman.h"
#include "shell/plaque.h"
#include "shell/player.h"
#include "shell/seatcharacter.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

bool IsHumanSeatType(int32_t seatType) {
  return seatType == SEAT_HUMAN_STOCK_FACE || seatType == SEAT_HUMAN_FACE_FILE;
}

// Wraps the random draw as a plain function that ChooseLine can be handed.
int DrawLine(int n) {
  return RandomInt(n);
}

}  // namespace

// Null when there are no seats or the seat has no player. A seat out of range asserts and then
// falls back to seat 0: with four seats, asking for seat 7 answers with seat 0's character.
Character* Shell::GetCharacter(int32_t seat) {
  if (!players || numSeats <= 0) return nullptr;
  if (seat < 0 || seat >= numSeats) {
    ReportAssertion("false", __FILE__, __LINE__);
    seat = 0;
  }
  return players[seat] ? players[seat]->GetCharacter() : nullptr;
}

// Speech counts as off while nobody is signed in.
bool Shell::IsSpeechOn() {
  Player* player = GetSignedInPlayer();
  return player && player->GetGameSettings()->speechOn != 0;
}

int32_t Shell::GetAttitude() {
  Player* player = GetSignedInPlayer();
  return player ? player->GetGameSettings()->attitude : 0;
}

// Goes through the seats from 0 up, so the lowest human seat whose character can speak wins.
// Returns -1 when there is none or when the comment buttons are absent.
int32_t Shell::GetFirstCommentingHumanSeat() {
  if (!HasCommentButtons()) return -1;
  for (int32_t seat = 0; seat < numSeats; ++seat) {
    Player* player = players[seat];
    if (!player || !IsHumanSeatType(player->GetGameSettings()->seatType)) continue;
    if (Character* character = player->GetCharacter(); character && character->CanSpeak())
      return seat;
  }
  return -1;
}

bool Shell::IsAnyCharacterTalking() {
  for (int32_t seat = 0; seat < numSeats; ++seat)
    if (players[seat] && players[seat]->IsTalking()) return true;
  return false;
}

bool Shell::IsOtherCharacterTalking(int32_t seat) {
  // Another seat waiting for its turn (state 6) does not count: two waiting speakers would
  // otherwise wait for each other for ever.
  for (int32_t other = 0; other < numSeats; ++other) {
    if (other == seat || !players[other]) continue;
    if (Character* character = players[other]->GetCharacter(); character && character->IsTalking())
      return true;
  }
  return false;
}

// Relies on a talking player having a character, since the pointer is used untested. StopLine gets
// true here and false in the two methods below.
void Shell::InterruptTalkingCharacters() {
  for (int32_t seat = 0; seat < numSeats; ++seat) {
    if (players[seat] && players[seat]->IsTalking()) players[seat]->GetCharacter()->StopLine(true);
  }
}

// Reaches the players that report speaking, and hides their figures as well as ending their lines.
void Shell::StopAllTalking() {
  for (int32_t seat = 0; seat < numSeats; ++seat) {
    if (!players[seat] || !players[seat]->IsSpeaking()) continue;
    Character* character = players[seat]->GetCharacter();
    character->StopLine(false);
    character->Show(false, 0);
  }
}

// Stops the line of every character in an occupied seat without asking whether it is speaking, and
// leaves the figures as they are shown.
void Shell::SilenceAllCharacters() {
  for (int32_t seat = 0; seat < numSeats; ++seat) {
    if (players[seat] && !players[seat]->IsEmpty() && players[seat]->GetCharacter())
      players[seat]->GetCharacter()->StopLine(false);
  }
}

void Shell::SayLine(const LineRequest& request, gexScript* script, int32_t waitTicks,
                    bool allowHandOver) {
  Character* character = nullptr;
  // The range is tested before players is indexed, so a speaker of -1 ends in the assertion below,
  // as does a seat without a character.
  if (request.speaker >= 0 && request.speaker < numSeats && players[request.speaker])
    character = players[request.speaker]->GetCharacter();
  if (!character) {
    ReportAssertion("false", __FILE__, __LINE__);
    // Nobody speaks, and nobody waits for it.
    if (script) script->Wait(waitTicks);
    return;
  }
  character->DoLipSyncComplete(request, script, waitTicks, -1, allowHandOver);
}

// Sets just these five fields; a null request is ignored.
void Shell::MakeLineRequest(LineRequest* request, int32_t seat, int32_t situation,
                            int32_t secondSituation, double chance, double importance) {
  if (!request) return;
  request->speaker = seat;
  request->situation = situation;
  request->secondSituation = secondSituation;
  request->chance = chance;
  request->importance = importance;
}

// Stops at the smaller of the players in the game and the seats. An exceptSeat that matches no
// seat, such as -1, removes the tag from every occupied seat's plaque.
void Shell::UpdateOtherPlaques(int32_t tag, int32_t exceptSeat) {
  int32_t seated = NumPlayersInGame();
  for (int32_t seat = 0; seat < seated && seat < numSeats; ++seat) {
    if (seat == exceptSeat || !players[seat] || players[seat]->IsEmpty()) continue;
    Character* character = players[seat]->GetCharacter();
    if (character && character->GetPlaque()) character->GetPlaque()->RemoveTag(tag);
  }
}

// Puts two names on two lines, with the ampersand after the first name if it fits there and before
// the second if not. For Ann and Bob the lines are "Ann &" and "Bob"; if the first line is cut,
// the second becomes "& Bob".
void Shell::PlaceTeamNames(const char* first, const char* second, gexText* line1, gexText* line2) {
  if (!line1 || !line2) return;
  std::string ampersand = GetShellString("SID_GENERIC_AMPERSAND");
  std::string firstLine = std::string(first ? first : "") + " " + ampersand;
  line1->SetTextToFit(firstLine.c_str());
  // Whether the line was shortened is found by reading the text back and comparing it with what
  // was set.
  bool cut = line1->GetText() && firstLine != line1->GetText();
  std::string secondLine = std::string(second ? second : "");
  if (cut) secondLine = ampersand + " " + secondLine;
  line2->SetText(secondLine.c_str());
}

// Does the same as PlaceTeamNames in a single text with a line break. The first SetTextToFit is
// only a trial: its result decides between "Ann &\nBob" and "Ann\n& Bob", and the whole text then
// replaces it.
void Shell::PlaceTeamNamesInOne(const char* first, const char* second, gexText* text) {
  if (!text) return;
  std::string ampersand = GetShellString("SID_GENERIC_AMPERSAND");
  std::string a = first ? first : "", b = second ? second : "";
  std::string firstLine = a + " " + ampersand;
  text->SetTextToFit(firstLine.c_str());
  bool fits = text->GetText() && firstLine == text->GetText();
  std::string whole = fits ? firstLine + "\n" + b : a + "\n" + ampersand + " " + b;
  text->SetText(whole.c_str());
}

int32_t Shell::ChooseLine(int32_t voice, int32_t situation) {
  return lines.ChooseLine(voice, situation, DrawLine);
}

// A line has two resources under one id, its track and its sound, so both are preloaded for each
// number from 0 to count - 1. A count of zero asserts and loads nothing.
void Shell::PreloadLines(int32_t voice, int32_t situation) {
  int32_t count = GetLineCount(voice, situation);
  VASSERT(count);
  ResourceManager* resources = pApp ? pApp->poResourceManager : nullptr;
  if (!resources) return;
  for (int32_t n = 0; n < count; ++n) {
    resources->Preload(LINE_TRACK_TYPE, MakeLineId(voice, situation, n));
    resources->Preload(kSoundTypeWaz, MakeLineId(voice, situation, n));
  }
}
