/*
 * Passes the questions of the intro, main and credits screens on to the product's shell. Fixed
 * facts such as pictures, buttons and music are asked of the PuzzleShell class itself and need no
 * shell object. Whatever depends on a running shell goes through productShell, which is tested
 * first; when it is null the answer comes from ScreenShell or is a neutral value, and commands do
 * nothing. The face editor and login dialog go one step further, to the shell's current room.
 */
#include "games/puzzleshell/puzzlescreens.h"

#include "games/puzzleshell/puzzleshell.h"
#include "gexlib/platform/VIniFile.h"
#include "gexlib/platform/application.h"
#include "shell/player.h"
#include "shell/room.h"

int32_t PuzzleScreens::GetMainScreenPicture() {
  return PuzzleShell::GetMainScreenPicture();
}
int32_t PuzzleScreens::GetNumMainScreenButtons() {
  return PuzzleShell::GetNumMainScreenButtons();
}
int32_t PuzzleScreens::GetMainScreenButtonView(int32_t index) {
  return PuzzleShell::GetMainScreenButtonView(index);
}
int32_t PuzzleScreens::GetMainScreenButtonId(int32_t index) {
  return PuzzleShell::GetMainScreenButtonId(index);
}
int32_t PuzzleScreens::GetMainScreenButtonRolloverSound(int32_t index) {
  return PuzzleShell::GetMainScreenButtonRolloverSound(index);
}
int32_t PuzzleScreens::GetMainScreenButtonAltRolloverSound(int32_t index) {
  return PuzzleShell::GetMainScreenButtonAltRolloverSound(index);
}
int32_t PuzzleScreens::GetMainScreenButtonPressSound(int32_t index) {
  return PuzzleShell::GetMainScreenButtonPressSound(index);
}
int32_t PuzzleScreens::GetMainScreenTitleView() {
  return PuzzleShell::GetMainScreenTitleView();
}
int32_t PuzzleScreens::GetMainScreenMusic() {
  return PuzzleShell::GetMainScreenMusic();
}
int32_t PuzzleScreens::GetCreditsMusic() {
  return PuzzleShell::GetCreditsMusic();
}
int32_t PuzzleScreens::GetCreditsPicture() {
  return PuzzleShell::GetCreditsPicture();
}
int32_t PuzzleScreens::GetCreditsTextView() {
  return PuzzleShell::GetCreditsTextView();
}
int32_t PuzzleScreens::GetCreditsScrollStep() {
  return PuzzleShell::GetCreditsScrollStep();
}
int32_t PuzzleScreens::GetCreditsScrollDelay() {
  return PuzzleShell::GetCreditsScrollDelay();
}
int32_t PuzzleScreens::GetExitScreenSeconds() {
  return PuzzleShell::GetExitScreenSeconds();
}

std::string PuzzleScreens::GetParentCompanyMovie() {
  return productShell ? productShell->GetParentCompanyMovie()
                      : ScreenShell::GetParentCompanyMovie();
}
std::string PuzzleScreens::GetCompanyMovie() {
  return productShell ? productShell->GetCompanyMovie() : ScreenShell::GetCompanyMovie();
}
std::string PuzzleScreens::GetProductMovie() {
  return productShell ? productShell->GetProductMovie() : ScreenShell::GetProductMovie();
}

// Without an application or its ini file there is no setting to read, so the base class chooses
// the room.
int32_t PuzzleScreens::GetRoomAfterIntro() {
  // The "Room" setting names the room the intro hands over to; the main screen by default.
  if (!pApp || !pApp->poIniFile) return ScreenShell::GetRoomAfterIntro();
  return pApp->poIniFile->GetInt("Room", GetMainScreenRoom());
}

std::string PuzzleScreens::GetString(const char* key) {
  return productShell ? productShell->LookUpString(key).str() : ScreenShell::GetString(key);
}
// The id is that of a main-screen button in kGameRows. Orbelle's button sends 13, while the first
// Solitaire Arcade button sends 3012, which stands for variation 3012 - 2967 = 45.
void PuzzleScreens::SelectGame(int32_t id) {
  if (productShell) productShell->SelectGame(id);
}
void PuzzleScreens::OpenWebPage(const char* url) {
  if (productShell) productShell->OpenWebPage(url);
}
std::string PuzzleScreens::GetPlayURL() {
  // The shell's URL may be null, and a std::string must not be built from a null pointer, so it is
  // tested before the conversion.
  return productShell && productShell->GetPlayURL() ? productShell->GetPlayURL() : "";
}

// Gives 0 when there is no shell or nobody is signed in, so callers need not check for a player
// first.
int32_t PuzzleScreens::GetSignedInSeatType() {
  Player* player = productShell ? productShell->GetSignedInPlayer() : nullptr;
  return player ? player->GetGameSettings()->seatType : 0;
}
std::string PuzzleScreens::GetSignedInFaceFile() {
  Player* player = productShell ? productShell->GetSignedInPlayer() : nullptr;
  return player ? player->GetGameSettings()->faceFile : "";
}
bool PuzzleScreens::NoHumansInGame() {
  return productShell ? productShell->NoHumansInGame() : ScreenShell::NoHumansInGame();
}
void PuzzleScreens::ReinitSeats() {
  if (productShell) productShell->ReinitSeats();
}

void PuzzleScreens::ShowFaceEditor(const char* faceFile) {
  // The room opens the editor, so the request is dropped while there is no shell or no current
  // room.
  if (Room* current = productShell ? productShell->GetCurrentRoom() : nullptr)
    current->ShowFaceEditor(faceFile);
}
void PuzzleScreens::ShowLoginDialog(bool atStart, bool signIn, int32_t game, int32_t variation,
                                    bool forSeat) {
  if (Room* current = productShell ? productShell->GetCurrentRoom() : nullptr)
    current->ShowLoginDialog(atStart, signIn, game, variation, forSeat);
}

// The theme is the shell's to start: only with music on and a person seated.
void PuzzleScreens::PlayBackgroundMusic(int32_t /*song*/) {
  // The song number asked for is dropped, because the shell's own call takes none.
  if (productShell) productShell->PlayBackgroundMusic();
}
void PuzzleScreens::CreateSoundManager() {
  if (productShell) productShell->CreateSoundManager();
}
