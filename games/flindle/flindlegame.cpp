/*
 * Drives a Flindle game from its announcements through play to its result. ChangeState is a state
 * machine: a state works on the room, the game and the panel, then names its successor, with a
 * wait in ticks or without one when the panel's button is to supply it. FlindleGame owns the
 * boards and takes their events, which stop play and queue the next state. The room ticks the game
 * and the push clock, and the script reaches both room and game through the two global pointers.
 */
#include "games/flindle/flindlegame.h"

#include <algorithm>

#include "games/flindle/flindleroom.h"
#include "gexlib/gexbutton.h"
#include "gexlib/gexmenu.h"
#include "gexlib/gexshell.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/littleendian.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/resource.h"
#include "shell/player.h"
#include "shell/preferences.h"
#include "shell/shell.h"
#include "shell/util.h"

FlindleRoom* flindleRoom = nullptr;
FlindleGame* flindleGame = nullptr;
// Raised by FLINDLE_RETRY, handed to LoadNextBoard by FLINDLE_START_LEVEL and lowered there, so
// one lost credit gives one replay. RestoreState lowers it too.
bool flindleRestartLevel = false;

namespace {

constexpr int32_t kTicksPerSecond = 60;
constexpr int32_t kTwoPlayerPushTicks = 1800;
// One-player boards, two-player boards of seat 0 and seat 1.
constexpr FlindlePoint kSoloBoard{240, 37};
constexpr FlindlePoint kDuoBoard[2] = {{68, 27}, {411, 27}};
constexpr FlindlePoint kSoloPauseHint{98, 230};
constexpr FlindlePoint kDuoPauseHint{367, 267};
// The seats' stars, beside the panel over the characters under the boards.
constexpr FlindlePoint kSeatBadge[2] = {{-105, 340}, {615, 340}};
constexpr int32_t kStartLevels[3] = {0, FLINDLE_MIDDLE_FIRST_LEVEL - 1,
                                     FLINDLE_HIGH_FIRST_LEVEL - 1};

Player* SeatPlayer(int32_t seat) {
  return shell && shell->players && seat < shell->numSeats ? shell->players[seat] : nullptr;
}

bool IsHumanSeat(const Player* player) {
  const int32_t type = player->GetGameSettings()->seatType;
  return type == SEAT_HUMAN_STOCK_FACE || type == SEAT_HUMAN_FACE_FILE;
}

bool MusicOn() {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  return player && IsMusicOn(*player->GetGameSettings());
}

FlindleRoom& TheRoom() {
  return *flindleRoom;
}

}  // namespace

uint8_t* GetSignedInFlindleBlock() {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  return player ? player->GetGameData(FLINDLE_GAME_INDEX) : nullptr;
}

// Copies the text out between Acquire and Release, since the bytes are the resource's own. The
// copy goes by size and needs no closing zero byte. A missing or empty resource returns false and
// leaves text as it was.
bool FlindleShellHost::LoadLevelText(int32_t number, std::string& text) {
  ResourceManager* resources = pApp ? pApp->poResourceManager : nullptr;
  const uint32_t type = MakeResourceType("INI ");
  if (!resources || !resources->IsAvailable(type, number)) return false;
  Resource* resource = resources->Acquire(type, number);
  if (!resource) return false;
  const bool read = resource->GetData() && resource->GetSize() > 0;
  if (read)
    text.assign(reinterpret_cast<const char*>(resource->GetData()), size_t(resource->GetSize()));
  resources->Release(resource);
  return read;
}

void PlayFlindleSound(int32_t sound) {
  if (shell && sound > 0) shell->PlayWav(sound, nullptr, false, 5, 1, 1.0f, 0.5f, nullptr);
}

// The board's own time comes first: 25 seconds become 25 * 60 = 1500 ticks. The one-player table
// is asked by BoardCount, so the level has to be loaded before this is called.
int32_t FlindlePushIntervalFor(const FlindleBoard& board) {
  if (board.CeilingSeconds() > 0) return board.CeilingSeconds() * kTicksPerSecond;
  if (board.IsSolo()) return FlindlePushSeconds(board.BoardCount()) * kTicksPerSecond;
  return kTwoPlayerPushTicks;
}

// Rows 0 to 6, 7 to 9 and 10 are three bands with the paces 1.0, 1.1 and 1.2, and a pace is
// returned when the band changes. Going from row 5 to row 8 gives 1.1; going on from 8 to 9 gives
// 0.
float FlindleMusicSpeed(int32_t lowestRow, int32_t lastRow) {
  if (lowestRow >= 7 && lowestRow <= 9) return lastRow < 7 || lastRow > 9 ? 1.1f : 0.0f;
  if (lowestRow == 10) return lastRow != 10 ? 1.2f : 0.0f;
  if (lowestRow >= 0 && lowestRow <= 6) return lastRow > 6 ? 1.0f : 0.0f;
  return 0.0f;
}

// Begins a full interval and rearms the warnings. The floor of 5 ticks keeps the fifth of the
// interval that Tick divides by at 1 or more.
void FlindlePushClock::Start(int32_t pushInterval) {
  ticks = 0;
  running = true;
  interval = std::max(pushInterval, 5);
  warningsLeft = 3;
}

// Warnings fall a fifth of the interval apart. With 1800 ticks the fifth is 360, and q reaches 3,
// 2, 1 and 0 at ticks 361, 721, 1081 and 1441; the closing warning comes at 1791, with 9 ticks to
// go. The push is reported on the call after ticks has reached 1801.
bool FlindlePushClock::Tick(bool& warn) {
  warn = false;
  if (!running) return false;
  // Coming due clears ticks but not warningsLeft, so the caller has to call Start again to get
  // warnings for the next push.
  if (interval < ticks) {
    ticks = 0;
    return true;
  }
  ++ticks;
  const int32_t q = (interval - ticks) / std::max(1, interval / 5);
  // warningsLeft is the next value of q to warn at. Lowering it makes the warning sound once,
  // although q keeps its value for many ticks.
  if (q == warningsLeft) {
    --warningsLeft;
    warn = true;
  }
  // At -1 the four warnings by q are spent. The step to -2 stops the closing one from sounding
  // again in the last ticks.
  if (warningsLeft == -1 && interval - ticks < 10) {
    --warningsLeft;
    warn = true;
  }
  return false;
}

// The room script.

void FlindleRoomScript::CheckMusicSpeed(int32_t lowestRow) {
  if (!MusicOn() || lowestRow < 0 || lowestRow > FLINDLE_LAST_PILE_ROW) return;
  const float speed = FlindleMusicSpeed(lowestRow, musicLevel);
  musicLevel = lowestRow;
  if (speed != 0.0f && GEXshell) GEXshell->SetSongSpeed(FLINDLE_SONG, speed);
}

// Runs one state per call. The two play states queue themselves again after 60 ticks to check the
// music, until a board event queues a loss, a draw or a cleared level instead. A state that needs
// the game breaks off without one and then queues no successor.
void FlindleRoomScript::ChangeState() {
  if (!flindleRoom) return;
  FlindleRoom& room = TheRoom();
  // Read before the switch, so it can still be null in FLINDLE_NEW_GAME, where room.NewGame makes
  // the game. That state must not use this pointer.
  FlindleGame* game = flindleGame;
  switch (state) {
    case FLINDLE_NEW_GAME:
      room.StopSongs();
      room.NewGame();
      SetNextStateAndWait(FLINDLE_ANNOUNCE, 30);
      break;
    case FLINDLE_ANNOUNCE:
      if (!game) break;
      if (!game->IsTwoPlayer()) {
        room.Panel().ShowLevelStart(game->GetBoard(0)->Board().BoardCount() + 1,
                                    room.TakeAnnounceNote());
        game->SetLevelStage(FLINDLE_LEVEL_ANNOUNCED);
        room.UpdateCredits();
        // No wait is given here: the script moves on when PressPanelButton calls Wait. The other
        // panels with a button work the same way.
        SetNextState(FLINDLE_START_LEVEL);
      } else {
        if (game->RoundsToWin() == 1) {
          room.Panel().ShowSuddenDeath();
        } else {
          game->ShowSeatBadges(true);
          // One win for each seat announces 1 + 1 + 1 = round 3. A draw adds no win, so the same
          // number comes up again.
          room.Panel().ShowRound(game->RoundsWon(0) + game->RoundsWon(1) + 1);
        }
        SetNextState(FLINDLE_START_ROUND);
      }
      break;
    case FLINDLE_START_LEVEL: {
      if (!game) break;
      FlindleBoardView* board = game->GetBoard(0);
      board->LoadNextBoard(game->Chain(), flindleRestartLevel);
      board->StartPlay();
      room.StartClock();
      flindleRestartLevel = false;
      game->SetLevelStage(FLINDLE_LEVEL_PLAYING);
      // Row 0 lies in the slowest band, which matches the pace of 1.0 at which StartClock begins
      // the song.
      musicLevel = 0;
      SetNextStateAndWait(FLINDLE_PLAY_SOLO, 0);
      break;
    }
    case FLINDLE_PLAY_SOLO:
      if (game) CheckMusicSpeed(game->GetBoard(0)->Board().LowestRow());
      SetNextStateAndWait(FLINDLE_PLAY_SOLO, 60);
      break;
    case FLINDLE_LEVEL_COMPLETE:
      if (!game) break;
      room.StopPlay();
      game->ShowLevelComplete();
      game->SetLevelStage(FLINDLE_LEVEL_DONE);
      SetNextStateAndWait(FLINDLE_ANNOUNCE, 180);
      break;
    case FLINDLE_RETRY: {
      if (!game) break;
      room.StopPlay();
      FlindleBoardView* board = game->GetBoard(0);
      board->Reset();
      // Takes the lost board off the count so that the next load lands on the same level. Losing
      // level 5 with 2 credits leaves a count of 4 and 1 credit, and the note names level 5 and 1
      // credit.
      board->Board().SetBoardCount(board->Board().BoardCount() - 1);
      room.SetCredits(room.Credits() - 1);
      room.SetAnnounceNote(FormatShellText(
          "SID_FLINDO_LEVELLOST",
          {std::to_string(board->Board().BoardCount() + 1), std::to_string(room.Credits())}));
      flindleRestartLevel = true;
      PlayFlindleSound(FLINDLE_SOUND_CREDIT_SPENT);
      SetNextStateAndWait(FLINDLE_ANNOUNCE, 0);
      break;
    }
    case FLINDLE_SOLO_LOST:
      if (MusicOn() && GEXshell) GEXshell->SetSongSpeed(FLINDLE_SONG, 1.0f);
      room.StopPlay();
      if (game) game->SetLevelStage(FLINDLE_LEVEL_LOST);
      SetNextStateAndWait(FLINDLE_SOLO_OVER, 0);
      break;
    case FLINDLE_SOLO_OVER:
      if (!game) break;
      game->RecordStatistics();
      game->GetBoard(0)->Reset();
      room.Panel().ShowGameOver(game->GetBoard(0)->Board().BoardCount());
      SetNextState(FLINDLE_END);
      break;
    case FLINDLE_START_ROUND:
      if (!game || !game->IsTwoPlayer()) break;
      game->GetBoard(0)->LoadNextBoard(game->Chain(), false);
      // Board 1 takes its level from board 0, so both seats face the same one and the chain is
      // asked once for the round. Board 0 must therefore be loaded first.
      game->GetBoard(1)->CopyBoardFrom(*game->GetBoard(0));
      game->GetBoard(0)->StartPlay();
      game->GetBoard(1)->StartPlay();
      room.StartClock();
      musicLevel = 0;
      SetNextStateAndWait(FLINDLE_PLAY_TWO, 0);
      break;
    case FLINDLE_PLAY_TWO:
      if (game && game->IsTwoPlayer())
        CheckMusicSpeed(std::max(game->GetBoard(0)->Board().LowestRow(),
                                 game->GetBoard(1)->Board().LowestRow()));
      SetNextStateAndWait(FLINDLE_PLAY_TWO, 60);
      break;
    case FLINDLE_ROUND_OVER:
      if (!game) break;
      room.StopPlay();
      game->ShowRoundResult();
      for (int32_t seat = 0; seat < game->BoardsInPlay(); ++seat) game->GetBoard(seat)->Reset();
      SetNextState(FLINDLE_ANNOUNCE);
      break;
    case FLINDLE_DRAW:
      if (!game) break;
      room.StopPlay();
      for (int32_t seat = 0; seat < game->BoardsInPlay(); ++seat) game->GetBoard(seat)->Reset();
      room.Panel().ShowDraw();
      SetNextState(FLINDLE_ANNOUNCE);
      break;
    case FLINDLE_MATCH_OVER:
      if (!game) break;
      room.StopPlay();
      game->RecordStatistics();
      game->ShowMatchResult();
      game->ShowSeatBadges(false);
      for (int32_t seat = 0; seat < game->BoardsInPlay(); ++seat) game->GetBoard(seat)->Reset();
      SetNextState(FLINDLE_END);
      break;
    case FLINDLE_END:
      if (game) game->EndGame();
      SetNextStateAndWait(FLINDLE_NEW_GAME, 30);
      break;
    default:
      VASSERT(false);
      break;
  }
}

// The game.

FlindleGame::FlindleGame() {
  flindleGame = this;
  if (pApp && pApp->poIniFile) settings_ = ReadFlindleSettings(*pApp->poIniFile);
  pauseHint_ = std::make_unique<gexView>();
  pauseHint_->InitWithView(FLINDLE_VIEW_PAUSE_HINT, kSoloPauseHint.x, kSoloPauseHint.y, 6100, -1);
  for (int32_t seat = 0; seat < 2; ++seat) {
    seatBadges_[seat] = std::make_unique<gexView>();
    seatBadges_[seat]->InitWithView(FLINDLE_VIEW_BADGES, kSeatBadge[seat].x, kSeatBadge[seat].y,
                                    6503, -1);
    seatBadges_[seat]->SetCel(seat == 0 ? 5 : 1);
  }
}

void FlindleGame::ShowSeatBadges(bool show) {
  for (int32_t seat = 0; seat < 2; ++seat) {
    if (show && IsTwoPlayer() && roundsWon_[seat] > 0)
      seatBadges_[seat]->Show();
    else
      seatBadges_[seat]->Hide();
  }
}

FlindleGame::~FlindleGame() {
  boards_[1].reset();
  boards_[0].reset();
  if (flindleGame == this) flindleGame = nullptr;
}

// ApplySettings calls this during a game too, so it leaves the boards and the rounds won alone. A
// twoPlayerGame of 0 decides the match in one round; other values ask for two wins.
void FlindleGame::LoadOptions() {
  const FlindlePlayerData data = ReadFlindlePlayerData(GetSignedInFlindleBlock());
  soloStartOption_ = data.soloStartLevel;
  twoPlayerOption_ = data.twoPlayerGame;
  roundsToWin_ = data.twoPlayerGame == 0 ? 1 : 2;
  boardStyle_ = data.boardStyle;
  pieceSet_ = data.pieceSet;
  playerCount_ = shell && shell->NumPlayersInGame() == 2 ? 2 : 1;
  const FlindlePoint hint = playerCount_ == 2 ? kDuoPauseHint : kSoloPauseHint;
  pauseHint_->MoveTo(hint.x, hint.y);
}

// LoadOptions has to run before the boards are made, because it sets playerCount_ and the looks
// they get. gameOver_ stays true until StartClock, so a restart asked for during the first
// announcement needs no confirmation.
void FlindleGame::NewGame() {
  gameOver_ = true;
  paused_ = false;
  levelStage_ = FLINDLE_LEVEL_ANNOUNCED;
  roundWinner_ = -1;
  if (flindleRoom) flindleRoom->OnGameStepDone(true);
  LoadOptions();
  roundsWon_ = {0, 0};
  ShowSeatBadges(false);
  boards_[1].reset();
  boards_[0].reset();
  chain_ = FlindleLevelChain();
  if (flindleRoom) {
    flindleRoom->SetCredits(settings_.credits);
    flindleRoom->SetCheatsEnabled(settings_.cheatsEnabled);
  }
  if (playerCount_ == 2) {
    for (int32_t seat = 0; seat < 2; ++seat)
      boards_[seat] = std::make_unique<FlindleBoardView>(kDuoBoard[seat].x, kDuoBoard[seat].y, seat,
                                                         false, host_, *this, settings_);
  } else {
    boards_[0] = std::make_unique<FlindleBoardView>(kSoloBoard.x, kSoloBoard.y, 0, true, host_,
                                                    *this, settings_);
    // The count is one below the first level to play, as the announcement shows BoardCount() + 1.
    // The clamp holds a stored option such as 7 to the last entry.
    boards_[0]->Board().SetBoardCount(kStartLevels[std::clamp(soloStartOption_, 0, 2)]);
  }
  for (auto& board : boards_) {
    if (!board) continue;
    board->SetPieceSet(pieceSet_);
    board->SetBoardStyle(boardStyle_);
  }
  ApplyControls();
}

// Reads the stored block, so ApplySettings has to write its changes before calling this. Values
// other than 1 and 2 fall back to the arrow keys and Space; the mouse case leaves the shooter's
// keys as they were.
void FlindleGame::ApplyControls() {
  const FlindlePlayerData data = ReadFlindlePlayerData(GetSignedInFlindleBlock());
  for (int32_t seat = 0; seat < 2; ++seat) {
    FlindleBoardView* board = boards_[seat].get();
    if (!board) continue;
    switch (data.control[seat]) {
      case 1:
        board->Shooter().SetKeys('A', 'D', 'S');
        board->Shooter().SetControl(FLINDLE_CONTROL_KEYS);
        break;
      case 2:
        board->Shooter().SetControl(FLINDLE_CONTROL_MOUSE);
        break;
      default:
        board->Shooter().SetKeys(FLINDLE_KEY_LEFT_ARROW, FLINDLE_KEY_RIGHT_ARROW,
                                 FLINDLE_KEY_SPACE);
        board->Shooter().SetControl(FLINDLE_CONTROL_KEYS);
        break;
    }
  }
}

// Lifts a pause and closes the panel, but leaves the boards, the rounds won and gameOver_ as they
// are.
void FlindleGame::EndGame() {
  paused_ = false;
  if (!flindleRoom) return;
  flindleRoom->Panel().HideAll();
  if (shell) shell->StopAllTalking();
}

void FlindleGame::ShowPauseHint(bool show) {
  if (show && !paused_)
    pauseHint_->Show();
  else
    pauseHint_->Hide();
}

// A pause clears the clock's running flag and keeps its ticks, so after it the push comes as many
// ticks later as were left before.
void FlindleGame::TogglePause(bool withPanel) {
  paused_ = !paused_;
  FlindleRoom& room = TheRoom();
  if (paused_) {
    room.Clock().running = false;
    room.SetTimerRunning(false);
    if (withPanel) room.Panel().ShowPaused();
    pauseHint_->Hide();
  } else {
    room.SetTimerRunning(true);
    room.Clock().running = true;
    if (withPanel) room.Panel().HideAll();
    pauseHint_->Show();
  }
  if (gexMenuItem* item = room.FindMenuItem(FLINDLE_COMMAND_PAUSE, 0))
    item->SetLabelText(GetShellString(paused_ ? "SID_FLINDO_RESUME" : "SID_FLINDO_PAUSE").c_str());
}

void FlindleGame::SetPieceSet(int32_t set) {
  pieceSet_ = set;
  for (auto& board : boards_)
    if (board) board->SetPieceSet(set);
}

void FlindleGame::SetBoardStyle(int32_t style) {
  boardStyle_ = style;
  for (auto& board : boards_)
    if (board) board->SetBoardStyle(style);
}

void FlindleGame::WarnAllBoards() {
  PlayFlindleSound(FLINDLE_SOUND_WARNING);
  for (auto& board : boards_)
    if (board) board->LoseWarning();
}

FlindleBoardView* FlindleGame::OtherView(int32_t seat) {
  return IsTwoPlayer() ? boards_[seat == 0 ? 1 : 0].get() : nullptr;
}

// The overflowing seat loses, so the other one is credited. With two wins needed, a seat going
// from 1 to 2 leads to FLINDLE_MATCH_OVER; with one needed, the first overflow does. In a
// one-player game the credit is checked here but taken in FLINDLE_RETRY, 180 ticks later.
void FlindleGame::OnDeadZone(int32_t seat) {
  DebugPrint("Game/round over as piece entered dead zone\n");
  FlindleRoom& room = TheRoom();
  // Pausing is barred before the clock stops, because resuming from a pause would set the clock
  // running again.
  room.SetPauseAllowed(false);
  room.Clock().running = false;
  PlayFlindleSound(FLINDLE_SOUND_DEAD_ZONE);
  for (auto& board : boards_)
    if (board) board->Stop();
  if (FlindleBoardView* board = GetBoard(seat)) board->DimPieces();
  FlindleRoomScript* script = room.RoomScript();
  if (IsTwoPlayer()) {
    const int32_t winner = seat == 0 ? 1 : 0;
    ++roundsWon_[winner];
    roundWinner_ = winner;
    script->SetNextStateAndWait(
        roundsWon_[winner] < roundsToWin_ ? FLINDLE_ROUND_OVER : FLINDLE_MATCH_OVER, 180);
  } else if (room.Credits() > 0) {
    levelStage_ = FLINDLE_LEVEL_LOST_CREDIT;
    script->SetNextStateAndWait(FLINDLE_RETRY, 180);
  } else {
    script->SetNextStateAndWait(FLINDLE_SOLO_LOST, 180);
  }
}

// roundsWon_ is left alone, so the round is played again under the same number.
void FlindleGame::OnDraw() {
  DebugPrint("It's a DRAW\n");
  FlindleRoom& room = TheRoom();
  room.Clock().running = false;
  PlayFlindleSound(FLINDLE_SOUND_DEAD_ZONE);
  for (auto& board : boards_) {
    if (!board) continue;
    board->Stop();
    board->DimPieces();
  }
  room.RoomScript()->SetNextStateAndWait(FLINDLE_DRAW, 180);
}

void FlindleGame::PassPenalty(int32_t seat, int32_t count) {
  if (count > 0 && IsTwoPlayer()) GetBoard(seat == 0 ? 1 : 0)->Board().AddPieces(count);
}

// The timer stops at once, so the 90 ticks before the panel do not count towards the time it
// shows.
void FlindleGame::OnBoardCleared(int32_t /*seat*/) {
  FlindleRoom& room = TheRoom();
  room.Clock().running = false;
  room.SetTimerRunning(false);
  room.RoomScript()->SetNextStateAndWait(FLINDLE_LEVEL_COMPLETE, 90);
}

void FlindleGame::ShowLevelComplete() {
  FlindleRoom& room = TheRoom();
  FlindleBoardView* board = GetBoard(0);
  // At 60 ticks a second, 3600 ticks make a minute: 7500 ticks give 7500 / 3600 = 2 minutes and
  // 7500 / 60 % 60 = 5 seconds.
  const int32_t t = room.TimerTicks();
  room.Panel().ShowLevelComplete(board->Board().BoardCount(), board->Board().Shots(), t / 3600,
                                 t / 60 % 60);
  board->Reset();
}

void FlindleGame::ShowRoundResult() {
  TheRoom().Panel().ShowRoundWinner(GetBoard(0)->Board().Origin(), roundsWon_[0] != 0,
                                    GetBoard(1)->Board().Origin(), roundsWon_[1] != 0,
                                    roundWinner_);
  roundWinner_ = -1;
}

void FlindleGame::ShowMatchResult() {
  FlindlePanel& panel = TheRoom().Panel();
  if (roundsToWin_ == 1)
    panel.ShowSuddenDeathWinner(GetBoard(0)->Board().Origin(), GetBoard(1)->Board().Origin(),
                                roundWinner_);
  else
    panel.ShowMatchWinner(GetBoard(0)->Board().Origin(), roundsWon_[0],
                          GetBoard(1)->Board().Origin(), roundsWon_[1], roundWinner_);
}

// The level that was lost does not count: a BoardCount of 5 is passed on as 4. In a match, human
// seats with a data block get their own result, and roundWinner_ must still be set, as it is in
// FLINDLE_MATCH_OVER.
void FlindleGame::RecordStatistics() {
  if (!shell) return;
  if (!IsTwoPlayer()) {
    Player* player = SeatPlayer(0);
    if (!player || !player->GetGameData(FLINDLE_GAME_INDEX)) return;
    uint8_t* block = player->GetGameData(FLINDLE_GAME_INDEX);
    FlindlePlayerData data = ReadFlindlePlayerData(block);
    CountFlindleSoloGame(data, GetBoard(0)->Board().BoardCount() - 1);
    WriteFlindlePlayerData(data, block);
    shell->SavePlayer(player);
    return;
  }
  for (int32_t seat = 0; seat < 2; ++seat) {
    Player* player = SeatPlayer(seat);
    if (!player || !IsHumanSeat(player) || !player->GetGameData(FLINDLE_GAME_INDEX)) continue;
    uint8_t* block = player->GetGameData(FLINDLE_GAME_INDEX);
    FlindlePlayerData data = ReadFlindlePlayerData(block);
    CountFlindleTwoPlayerGame(data, seat == roundWinner_);
    WriteFlindlePlayerData(data, block);
    shell->SavePlayer(player);
  }
}

void FlindleGame::Tick(int32_t now) {
  if (paused_) return;
  for (auto& board : boards_)
    if (board) board->Tick(now);
}
