/*
 * Drives the timed rounds of the arcade tables: clock, score digits, round end and standings.
 * StartClockOnce starts the clock's cycle, whose end wakes SolDigitScript to count a second, and a
 * count below zero ends the round through EndArcadeRound. That call adds score and time bonus to
 * the total and sends the room to its won or game-over state. EndArcadeGameOrRound then shows the
 * standings, whose OK button starts the next deal, and ReadOptions picks the round to play. Round,
 * total and secondsLeft are shared by all these steps.
 */
#include "games/solitaire/arcade/solarcade.h"

#include <algorithm>
#include <array>
#include <string>

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solroom.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/model/arcade/solarcaderules.h"
#include "games/solitaire/model/engine/solrules.h"
#include "gexlib/gexmotion.h"
#include "gexlib/gexplane.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/resource.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

constexpr int32_t kClockY = 489;
constexpr int32_t kTensX = 201;
constexpr int32_t kUnitsX = 215;
constexpr int32_t kClockX = 234;
constexpr int32_t kFirstArcadeSound = 7001;
constexpr int32_t kLastArcadeSound = 7014;

gexProp* MakeDigit(int32_t x, int32_t y, int32_t cel) {
  auto* digit = new gexProp();
  digit->InitWithView(SOL_DIGITS_PICTURE, x, y, 10, -1);
  digit->SetCel(cel);
  return digit;
}

int32_t RoundCel(int32_t type, int32_t round) {
  // In the games of three rounds the third shows the final-round cel; any other round shows its
  // number less one, so round 2 shows cel 1.
  const bool threeRounds = type == SOL_TRITOWERS || type == SOL_TAKETWO || type == SOL_ELEVENUP;
  return threeRounds && round == 3 ? SOL_FINAL_ROUND_CEL : round - 1;
}

}  // namespace

SolArcadeCounter::~SolArcadeCounter() {
  delete ones;
  delete tens;
}

void SolArcadeCounter::Create(int32_t onesX, int32_t tensX, int32_t y) {
  if (!ones) ones = MakeDigit(onesX, y, 0);
  if (!tens) tens = MakeDigit(tensX, y, 0);
  Show(0);
}

void SolArcadeCounter::Show(int32_t value) {
  if (!ones || !tens) return;
  // No counter of these tables passes two digits.
  const int32_t shown = std::clamp(value, 0, 99);
  // 47 shows 7 and 4; 5 shows only the ones digit, as the tens stay hidden below 10.
  ones->SetCel(shown % 10);
  ones->Show();
  tens->SetCel(shown / 10);
  tens->SetVisible(shown >= 10);
}

void SolArcadeCounter::Hide() {
  if (ones) ones->Hide();
  if (tens) tens->Hide();
}

SolArcadeGame::SolArcadeGame() {
  // The setting belongs to the shell, not to the table, so the destructor has to turn double
  // clicks on again.
  if (shell) shell->SetDoubleClicks(false);
}

SolArcadeGame::~SolArcadeGame() {
  if (shell) shell->SetDoubleClicks(true);
}

void SolArcadeGame::ReadOptions() {
  const int32_t type = GetSolitaireGameType();
  const SolArcadeRules* rules = GetArcadeRules(type);
  drawCount = 1;
  stockSize = rules ? rules->stockCards : 0;
  ClearRoundCounters();
  if (undoButton) undoButton->Hide();
  // The next round is chosen from the old round and total, so the total may be cleared only
  // afterwards, and only when a new game begins at round 1.
  round = NextArcadeRound(type, round, total);
  if (round == 1) total = 0;
  roundOver = false;
  ResetArcadeClock();
}

void SolArcadeGame::EndArcadeRound(bool forced) {
  const int32_t type = GetSolitaireGameType();
  const SolArcadeRules* rules = GetArcadeRules(type);
  if (!rules) return;
  if (roundOver) {
    // A resignation while the standings show ends the game without a second score.
    if (forced && round != rules->rounds) {
      round = rules->rounds;
      CountResult();
    }
    return;
  }
  // Set before anything is scored, so that a later call takes the branch above and cannot add the
  // round twice.
  roundOver = true;
  // A round whose score is in the total can no longer be saved, or a restore would count it twice.
  EnableSave(false);
  if (shell) shell->StopSound(SOL_SOUND_HURRY, true);
  // Both parts are added before ArcadeRoundEndsGame runs, since it judges the game by the new
  // total.
  total += GetArcadeRoundScore();
  total += ArcadeTimeBonus();
  // Keeps the round really played, because a game that ends early moves round on to the last one.
  // GetMarkText compares the two to tell such an end.
  roundPlayed = round;
  if (ArcadeRoundEndsGame(type, round, total, forced)) {
    round = rules->rounds;
    gameOver = true;
  }
  if (clock) clock->SetCycle(nullptr);
  // The standings stop the table: a card still in the air lands at once.
  for (int32_t i = 0; i < deck->Size(); ++i) {
    SolCard* card = deck->GetCard(i);
    gexMotion* flight = card->GetMotion();
    if (!flight) continue;
    // The target is read while the motion is still attached, since clearing the motion drops the
    // flight.
    const int32_t x = flight->GetTargetX(), y = flight->GetTargetY();
    card->SetMotion(nullptr);
    card->MoveTo(x, y);
  }
  // Comes last because IsWon depends on the round and total settled above.
  SendRoomScript(IsWon() ? SOL_STATE_WON : SOL_STATE_GAME_OVER, 0);
}

bool SolArcadeGame::IsWon() {
  return IsArcadeWon(GetSolitaireGameType(), round, total);
}

void SolArcadeGame::RestoreArcadeRound(int32_t savedSeconds, int32_t savedRound,
                                       int32_t savedTotal) {
  // Round is set before ResetArcadeClock, which draws the round picture from it. The reset also
  // puts a full round on the clock, so the saved seconds must follow it.
  round = savedRound;
  total = savedTotal;
  ResetArcadeClock();
  // One second is added up to the round's full length: in a round of 90 seconds, a saved 40
  // resumes at 41 and a saved 90 stays at 90.
  secondsLeft = std::min(savedSeconds + 1, GetArcadeRoundSeconds(GetSolitaireGameType()));
  ShowArcadeSeconds(false);
}

bool SolArcadeGame::StartClockOnce() {
  // Only the first call of a round starts the countdown and returns true; later moves leave the
  // running clock alone.
  if (clockStarted) return false;
  StartArcadeCountdown();
  clockStarted = true;
  return true;
}

void FlyCardFrom(SolCard* card, int32_t fromX, int32_t fromY) {
  const int32_t speed = GetSolitaireSpeed();
  if (!card || speed == 0) return;
  // The card already stands at its destination, so that place is noted before the card jumps to
  // the start of its flight. At speed 0 it simply stays there.
  const int32_t x = card->GetOriginX(), y = card->GetOriginY();
  card->MoveTo(fromX, fromY);
  card->SetMoveSpeed(speed);
  card->SetMotion(new gexMotionTo(nullptr, x, y));
}

void FlyCardFromStock(SolCard* card) {
  if (solGame && solGame->stock)
    FlyCardFrom(card, solGame->stock->GetPositionX(), solGame->stock->GetPositionY());
}

int8_t SolArcadeGame::SavedIndex(SolCard* card) const {
  // Deck positions have to stay below 128 to fit the signed byte; -1 stands for no card.
  return card ? int8_t(deck->IndexOf(card)) : int8_t(-1);
}

SolCard* SolArcadeGame::CardAt(int8_t index) const {
  return index >= 0 && index < deck->Size() ? deck->GetCard(index) : nullptr;
}

void SolCounterCycle::CycleDone() {
  // For the clock the caller is its SolDigitScript, whose state 1 counts the second. Setting
  // RESTART_CEL then lets the cycle begin its next turn.
  if (caller) caller->Wait(0);
  client->SetCel(RESTART_CEL);
}

void SolDigitScript::ChangeState() {
  if (!solGame) return;
  switch (state) {
    case 0:
      SetNextState(1);
      break;
    case 1:
      // State 1 names itself as the next state, so the script counts one second each time it is
      // woken. State 0 only leads here and takes no second off.
      solGame->ArcadeTick();
      SetNextState(1);
      break;
    default:
      ReportAssertion("false", __FILE__, __LINE__);
      break;
  }
  solGame->AfterArcadeClockStep();
}

void Solitaire_Game::AfterArcadeClockStep() {
  if (secondsLeft == SOL_HURRY_SECONDS && shell) shell->PlayWav(SOL_SOUND_HURRY);
  // Zero still belongs to the round: going from 1 to 0 returns here, and only the next tick, to
  // -1, ends it.
  if (secondsLeft >= 0) return;
  if (shell) shell->PlayWav(SOL_SOUND_TIME_UP);
  if (clock) {
    clock->SetCycle(nullptr);
    clock->SetCel(0);
  }
  EndArcadeRound(false);
}

void Solitaire_Game::CreateArcadeDisplay() {
  const int32_t type = GetSolitaireGameType();
  // Props are made only when missing, so a repeated call resets the display without making a
  // second set.
  if (!tensDigit) tensDigit = MakeDigit(kTensX, kClockY, 0);
  if (!unitsDigit) unitsDigit = MakeDigit(kUnitsX, kClockY, 0);
  tensDigit->Show();
  unitsDigit->Show();
  if (!clock) {
    clock = MakeDigit(kClockX, kClockY, 0);
    clock->SetCycleSpeed(SOL_CLOCK_TICKS_PER_CEL);
  }
  clock->SetCycle(nullptr);
  clock->SetCel(0);
  // The script must be in place before StartArcadeCountdown, which hands it to the cycle as the
  // one to wake.
  clock->SetScript(new SolDigitScript());
  clock->Show();
  for (int32_t k = 0; k < 6; ++k) {
    if (scoreDigits[k]) continue;
    scoreDigits[k] =
        MakeDigit(SOL_SCORE_DIGITS_X - SOL_SCORE_DIGIT_STEP * k, SOL_SCORE_DIGITS_Y, 0);
    // Index 0 is the rightmost digit and the higher ones run to the left, so a new display shows a
    // single 0.
    scoreDigits[k]->SetVisible(k == 0);
  }
  if (!minusSign) {
    minusSign = MakeDigit(SOL_SCORE_DIGITS_X, SOL_SCORE_DIGITS_Y, SOL_DIGIT_MINUS_CEL);
    minusSign->Hide();
  }
  ShowArcadeScore(total);
  if (!roundView) {
    roundView = new gexView();
    roundView->InitWithView(SOL_ROUND_PICTURE, SOL_ARCADE_ROUND_X, SOL_ARCADE_ROUND_Y, 9, -1);
  }
  roundView->SetCel(RoundCel(type, round));
  roundView->Show();
  secondsLeft = GetArcadeRoundSeconds(type);
  ShowArcadeSeconds(false);
  if (pApp && pApp->poResourceManager) {
    for (int32_t sound = kFirstArcadeSound; sound <= kLastArcadeSound; ++sound)
      pApp->poResourceManager->Preload(RESOURCE_TYPE_WAV, sound);
  }
}

void Solitaire_Game::ResetArcadeClock() {
  for (gexProp* prop : {tensDigit, unitsDigit, clock})
    if (prop) prop->SetCycle(nullptr);
  if (clock) clock->SetCel(0);
  const int32_t type = GetSolitaireGameType();
  secondsLeft = GetArcadeRoundSeconds(type);
  ShowArcadeSeconds(false);
  if (roundView) roundView->SetCel(RoundCel(type, round));
}

void Solitaire_Game::StartArcadeCountdown() {
  ShowArcadeSeconds(false);
  if (shell) shell->PlayWav(SOL_SOUND_START);
  if (!clock) return;
  // Starting from cel 0 gives the first second the clock's whole turn.
  clock->SetCel(0);
  clock->SetCycle(new SolCounterCycle(clock->GetScript()));
}

void Solitaire_Game::ArcadeTick() {
  // May reach -1, which AfterArcadeClockStep takes as the end of the time; the digits never show
  // it.
  --secondsLeft;
  ShowArcadeSeconds(true);
}

void Solitaire_Game::ShowArcadeSeconds(bool animate) {
  if (!tensDigit || !unitsDigit) return;
  // Past the end the clock stands at zero.
  const int32_t seconds = secondsLeft > 0 ? secondsLeft : 0;
  if (!animate) {
    tensDigit->SetCycle(nullptr);
    unitsDigit->SetCycle(nullptr);
    tensDigit->SetCel(seconds / 10);
    unitsDigit->SetCel(seconds % 10);
    return;
  }
  // Only a tick that ends in 9 changes the tens: from 40 to 39 the tens digit is set to 4 and
  // cycles back to 3, while the units jump straight to 9.
  if (seconds % 10 == 9) {
    // The tens digit turns down from its old value.
    tensDigit->SetCel(seconds / 10 + 1);
    tensDigit->SetCycle(new gexCycleReverseTo(seconds / 10, nullptr));
  }
  unitsDigit->SetCel(seconds % 10);
}

void Solitaire_Game::ShowArcadeScore(int32_t value) {
  if (roomSol) roomSol->UpdateHighScoreTag(true);
  const SolScoreDigits digits = ArcadeScoreDigits(value);
  for (int32_t k = 0; k < 6; ++k) {
    if (!scoreDigits[k]) continue;
    scoreDigits[k]->SetCel(digits.cel[k]);
    scoreDigits[k]->SetVisible(digits.shown[k]);
  }
  if (!minusSign) return;
  // A negative minusX means the score needs no minus sign.
  if (digits.minusX < 0) {
    minusSign->Hide();
  } else {
    minusSign->MoveTo(digits.minusX, SOL_SCORE_DIGITS_Y);
    minusSign->Show();
  }
}

int32_t Solitaire_Game::ArcadeTimeBonus() const {
  // The standings call this again after the bonus is in the total, so secondsLeft must not change
  // between the two; EndArcadeRound stops the clock for that reason among others.
  if (secondsLeft <= 0 || !IsArcadeDealCleared()) return 0;
  return secondsLeft * GetArcadeBonusPerSecond(GetSolitaireGameType());
}

void Solitaire_Game::EndArcadeGameOrRound(bool endNow) {
  // The flag is tested before the next line sets it for every standings, or each finished round
  // would count as a finished game.
  if (endNow || gameOver) CountResult();
  gameOver = true;
  ShowArcadeScore(total);
  standingsDialog = new SolArcadeStandingsDialog(endNow);
  standingsDialog->CreateControls();
  standingsDialog->Center(0, 0);
  standingsDialog->Show();
}

SolArcadeStandingsDialog::SolArcadeStandingsDialog(bool ends)
    : gexDialogBox(true, nullptr), gameEnds(ends) {}

const char* SolArcadeStandingsDialog::GetTitleKey(bool gameEnds) {
  if (!gameEnds || !solGame) return "SID_SOLITAIRE_ROUNDOVER";
  const int32_t type = GetSolitaireGameType();
  const int32_t round = solGame->round, total = solGame->total;
  // The limits themselves are enough: in round 2 of SOL_TRITOWERS a total of 49999 gives the
  // game-over title and 50000 the round-over one.
  const bool missed =
      ((type == SOL_TAKETWO || type == SOL_ELEVENUP) && round == 2 && total < 80000) ||
      (type == SOL_TRITOWERS && round == 2 && total < 50000) ||
      (type == SOL_ZIP && round == 3 && total < 30000) ||
      (type == SOL_FUN && round == 3 && total < 120000);
  if (missed) return "SID_GENERIC_GAMEOVER";
  if (round == 1 || round == 2 || (round == 3 && (type == SOL_FUN || type == SOL_ZIP)))
    return "SID_SOLITAIRE_ROUNDOVER";
  return solGame->IsWon() ? "SID_SOLITAIRE_WINNER" : "SID_GENERIC_GAMEOVER";
}

std::string SolArcadeStandingsDialog::GetMarkText() {
  if (!solGame) return "";
  // The game-over flag stands with every standings; a game that ended set the last round.
  const bool ended = solGame->round != solGame->roundPlayed;
  // The mark is judged by roundPlayed, since round may already have been moved to the last one.
  const SolArcadeMark mark =
      GetArcadeMark(GetSolitaireGameType(), solGame->roundPlayed, solGame->total, ended);
  switch (mark.kind) {
    case SolArcadeMark::AHEAD:
      // The order of the numbers has to match the places in the format text, and the count has to
      // match the array. The array is a temporary that lasts until the full expression ends, long
      // enough for the call.
      return FillNumbers(GetShellString("SID_SOLITAIRE_MARK_AHEAD_FORMAT"),
                         std::array{mark.forRound, mark.mark, mark.byRound, mark.shortBy}.data(),
                         4);
    case SolArcadeMark::AHEAD_REACHED:
      return FillNumbers(GetShellString("SID_SOLITAIRE_MARK_PASSED_FORMAT"),
                         std::array{mark.forRound, mark.mark, mark.byRound}.data(), 3);
    case SolArcadeMark::REACHED:
      return FillNumbers(GetShellString("SID_SOLITAIRE_MARK_REACHED_FORMAT"),
                         std::array{mark.mark, mark.forRound, mark.winMark}.data(), 3);
    case SolArcadeMark::MISSED:
      return FillNumbers(GetShellString("SID_SOLITAIRE_MARK_MISSED_FORMAT"),
                         std::array{mark.mark, mark.forRound, mark.shortBy}.data(), 3);
    case SolArcadeMark::WIN_REACHED:
      return FillNumbers(GetShellString("SID_SOLITAIRE_WINMARK_REACHED_FORMAT"), &mark.mark, 1);
    case SolArcadeMark::WIN_MISSED:
      return FillNumbers(GetShellString("SID_SOLITAIRE_WINMARK_MISSED_FORMAT"),
                         std::array{mark.mark, mark.shortBy}.data(), 2);
    case SolArcadeMark::NONE:
      break;
  }
  return "";
}

void SolArcadeStandingsDialog::CreateControls() {
  // EndArcadeGameOrRound sets gameOver before it calls this, so there gameEnds becomes true after
  // every round, and GetTitleKey tells a round's end from the game's by round and total.
  if (solGame && solGame->gameOver) gameEnds = true;
  SetBackground(SOL_STANDINGS_PICTURE, 0);
  AddTitleText(TEXT_TITLE, GetShellString(GetTitleKey(gameEnds)).c_str(), 73, 1);
  auto* ok = new SolDialogOkayButton();
  AddButton(ok, BUTTON_OK, 3300229, 87, 132, 1, GetShellString("SID_GENERIC_OK").c_str(), 72, 75,
            74, -1, 13);
  // Three columns that share the panel's width, each centred, so that neither the headings nor the
  // values run together or touch the edge.
  constexpr int32_t kColumnX[3] = {9, 91, 173};
  // Each column ends 6 pixels before the next: 9 + 76 = 85 against 91. The last ends at 249,
  // inside the 252 of the line drawn below.
  constexpr int32_t kColumnWidth = 76;
  const struct {
    int32_t id;
    const char* key;
  } labels[] = {{TEXT_BONUS_LABEL, "SID_SOLITAIRE_TIMEBONUS"},
                {TEXT_ROUND_LABEL, "SID_SOLITAIRE_SCORETHISROUND"},
                {TEXT_TOTAL_LABEL, "SID_SOLITAIRE_TOTALSCORE"}};
  for (int32_t k = 0; k < 3; ++k)
    AddText(nullptr, labels[k].id, GetShellString(labels[k].key).c_str(), 31, kColumnWidth, 20,
            kColumnX[k], 40, 1, TEXT_ALIGN_CENTER | TEXT_ALIGN_TOP);
  // Bonus and round score are worked out afresh from the table, while the total already contains
  // both.
  const int32_t values[3] = {solGame ? solGame->ArcadeTimeBonus() : 0,
                             solGame ? solGame->GetArcadeRoundScore() : 0,
                             solGame ? solGame->total : 0};
  const int32_t valueIds[3] = {TEXT_BONUS, TEXT_ROUND, TEXT_TOTAL};
  for (int32_t k = 0; k < 3; ++k)
    AddText(nullptr, valueIds[k], std::to_string(values[k]).c_str(), 31, kColumnWidth, 15,
            kColumnX[k], 62, 1, TEXT_ALIGN_CENTER | TEXT_ALIGN_TOP);
  AddText(nullptr, TEXT_MARK, GetMarkText().c_str(), 31, 240, 34, 9, 86, 1,
          TEXT_ALIGN_CENTER | TEXT_ALIGN_TOP);
  AddHLine(2, 124, 252);
}

void SolDialogOkayButton::Click() {
  auto* dialog = dynamic_cast<SolArcadeStandingsDialog*>(GetPlane());
  if (!solGame || !dialog) return;
  // The dialog's answer is read and the new deal started before the dialog is disposed of.
  if (solGame->gameOver || dialog->EndsGame()) solGame->StartNewDeal();
  dialog->Dispose();
  // Cleared only while it still names this dialog, so that a pointer to another one is kept.
  if (solGame->standingsDialog == dialog) solGame->standingsDialog = nullptr;
}
