/*
 * Draws a full high-score board over a room, and a one-line tag with the best entry on the game
 * screen. Build comes first: it reads the rows and makes the pictures, texts and face, and the
 * Show methods later fill in names and scores, move the features to the board's current position
 * and show them, at once or in three steps. The Show methods use what Build made without checking
 * most of it, so a board whose Build returned false can only be deleted. The tag keeps its best
 * name and score between refreshes and rereads them when forced.
 */
#include "shell/highscoresdialog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "gexlib/gexevent.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexrect.h"
#include "gexlib/platform/messagebox.h"
#include "shell/face.h"
#include "shell/highscores.h"
#include "shell/room.h"
#include "shell/shell.h"
#include "shell/stockfaces.h"
#include "shell/util.h"

namespace {

// Places on the board, from its top-left corner.
constexpr int32_t kWidth = 599;
constexpr int32_t kTitleY = 11;
constexpr int32_t kSecondLineY = 46;
constexpr int32_t kTopRowX = 226, kTopRowY = 101;
constexpr int32_t kTopFrameX = 103;
constexpr int32_t kFaceX = 119, kFaceY = 74;
constexpr int32_t kRowX = 166, kFirstRowY = 162, kRowHeight = 24;
constexpr int32_t kPositionX = 130;
constexpr int32_t kPromptX = 390, kPromptY = 380;

// The top row's frame: teal light, saffron when the row was just reached.
constexpr uint8_t kFrameColour[3] = {0x3F, 0xA7, 0xA3};
constexpr uint8_t kNewFrameColour[3] = {0xF2, 0xA5, 0x41};

constexpr int32_t kLeftMiddle = TEXT_ALIGN_LEFT | TEXT_ALIGN_MIDDLE;
constexpr int32_t kRightMiddle = TEXT_ALIGN_RIGHT | TEXT_ALIGN_MIDDLE;
constexpr int32_t kCentred = TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE;

RoomInterface* CurrentGame() {
  return shell ? shell->GetCurrentRoomInterface() : nullptr;
}

// The game may write the score in its own form; when there is no game, or it declines, the plain
// decimal number is used, so 1200 becomes "1200".
std::string FormatScore(int32_t score) {
  char text[64] = {};
  RoomInterface* game = CurrentGame();
  if (!game || !game->FormatScore(score, text, sizeof text))
    std::snprintf(text, sizeof text, "%d", score);
  return text;
}

// Hidden first, so that the screen under it is drawn again.
template <typename T>
void DeleteFeature(T*& feature) {
  if (feature) feature->Hide();
  // The parameter is a reference to the caller's pointer, so clearing it here clears the member
  // itself. A null pointer passes through unharmed, which the destructor needs after a Build that
  // stopped early.
  delete feature;
  feature = nullptr;
}

}  // namespace

HighScoresDialog::~HighScoresDialog() {
  // Index 0 of positionTexts stays null because Build makes no position for the top row.
  for (int32_t r = 0; r < HIGH_SCORE_ROWS; ++r) {
    DeleteFeature(nameTexts[r]);
    DeleteFeature(scoreTexts[r]);
    DeleteFeature(positionTexts[r]);
  }
  DeleteFeature(topRowFrame);
  DeleteFeature(faceFrame);
  DeleteFeature(background);
  DeleteFeature(title);
  DeleteFeature(tableName);
  DeleteFeature(subtitle);
  DeleteFeature(clickToEnd);
  DeleteFeature(stockFaceView);
  if (madeFace) madeFace->HideAll();
  delete madeFace;
  madeFace = nullptr;
  // The board's own picture leaves the screen with it.
  Hide();
}

// The caller owns the returned text and must store it in a member that the destructor deletes.
gexText* HighScoresDialog::MakeText(const char* text, int32_t font, int32_t width, int32_t height,
                                    int32_t x, int32_t y, int32_t newPriority, int32_t alignment) {
  auto* feature = new gexText();
  feature->SetPlane(GetPlane());
  feature->Setup(text, font, width, height, x, y, newPriority, alignment, -1);
  return feature;
}

// Rows count from 1 here, as the top row has its own place. On a board at y 0, row 1 is at 162 and
// row 9 at 162 + 8 * 24 = 354, so its box ends at 378, just above the prompt at 380.
int32_t HighScoresDialog::RowY(int32_t row) const {
  return GetY() + kFirstRowY + (row - 1) * kRowHeight;
}

bool HighScoresDialog::Build(gexPlane* onPlane) {
  RoomInterface* game = CurrentGame();
  if (!onPlane || !game) return false;
  SetPlane(onPlane);
  InitWithView(HIGH_SCORE_BOARD_PICTURE, 0, 0, HIGH_SCORE_BOARD_PRIORITY, -1);
  // Centring must come before GetX and GetY are read below, since every feature is placed relative
  // to that corner.
  CenterInPlane(0, 0);
  // The rows are read before any feature is made: the top row's face depends on them, and a
  // failure leaves all feature pointers null for the destructor.
  if (!shell->ReadHighScores(rows, HIGH_SCORE_ROWS)) {
    ShellMessageBox(GetShellString("SID_SHELL_HIGHSCORES_FILENOTFOUND").c_str(),
                    GetShellString("SID_GENERIC_ERROR").c_str(), kMbOk);
    return false;
  }
  const int32_t x = GetX(), y = GetY(), p = GetPriority();

  background = new gexView();
  background->SetPlane(onPlane);
  background->InitWithView(HIGH_SCORE_BOARD_BACKGROUND, x, y, p + 5, -1);
  title = MakeText(game->GetCurrentGameName().c_str(), HIGH_SCORE_TITLE_FONT, kWidth, 39, x,
                   y + kTitleY, p + 5, kCentred);
  if (const char* name = game->GetHighScoreTableName())
    tableName = MakeText(name, HIGH_SCORE_TABLE_NAME_FONT, kWidth, 25, x, y + kSecondLineY, p + 5,
                         kCentred);
  // Name and score share one box, the name aligned left and the score right, so both take the same
  // coordinates. The texts stay empty until ShowRows fills them.
  nameTexts[0] =
      MakeText("", HIGH_SCORE_TITLE_FONT, 249, 34, x + kTopRowX, y + kTopRowY, p + 4, kLeftMiddle);
  scoreTexts[0] =
      MakeText("", HIGH_SCORE_TITLE_FONT, 249, 34, x + kTopRowX, y + kTopRowY, p + 4, kRightMiddle);
  topRowFrame = new gexRect();
  topRowFrame->SetPlane(onPlane);
  topRowFrame->Setup(393, 34, x + kTopFrameX, y + kTopRowY, p + 2, -1);
  topRowFrame->SetOutlineColor(kFrameColour[0], kFrameColour[1], kFrameColour[2]);
  MakeTopRowFace();
  faceFrame = new gexView();
  faceFrame->SetPlane(onPlane);
  faceFrame->InitWithView(shell->GetHighScoresView(), x + kFaceX, y + kFaceY, p + 6, -1);
  for (int32_t r = 1; r < HIGH_SCORE_ROWS; ++r) {
    nameTexts[r] =
        MakeText("", HIGH_SCORE_ROW_FONT, 295, kRowHeight, x + kRowX, RowY(r), p + 2, kLeftMiddle);
    scoreTexts[r] =
        MakeText("", HIGH_SCORE_ROW_FONT, 295, kRowHeight, x + kRowX, RowY(r), p + 2, kRightMiddle);
    positionTexts[r] = MakeText("", HIGH_SCORE_ROW_FONT, 25, kRowHeight, x + kPositionX, RowY(r),
                                p + 2, kRightMiddle);
  }
  // This has to follow the loop above, because it uses the row texts and the top row's frame
  // without null checks.
  MarkNewEntries();
  std::string prompt = GetShellString("SID_SHELL_HIGHSCORES_CLICKTOEND") + " ";
  clickToEnd = MakeText(prompt.c_str(), HIGH_SCORE_PROMPT_FONT, 200, 20, x + kPromptX, y + kPromptY,
                        p + 2, kRightMiddle);
  clickToEnd->Show();
  if (const char* line = game->GetHighScoreSubtitle())
    subtitle =
        MakeText(line, HIGH_SCORE_PROMPT_FONT, kWidth, 25, x, y + kSecondLineY, p + 5, kCentred);
  return true;
}

// Picks the winner's face from the seat type stored in the row. A home-made face whose record is
// not valid falls through to the first stock face, so one of madeFace and stockFaceView is set,
// not both.
void HighScoresDialog::MakeTopRowFace() {
  const HighScoreRow& top = rows[0];
  const int32_t x = GetX() + kFaceX, y = GetY() + kFaceY, p = GetPriority() + 8;
  if (top.seatType == SEAT_HUMAN_FACE_FILE && IsValidFaceRecord(top.face)) {
    madeFace = new MienwrightFace();
    madeFace->CreateViews(GetPlane(), nullptr);
    madeFace->SetRecord(top.face);
    madeFace->SetPosition(x, y);
    madeFace->SetPriority(p);
    // The face waits hidden until ShowFace, so that in the stepped display it appears together
    // with the top row.
    madeFace->HideAll();
    return;
  }
  // This product seats no computer figures: a character's row shows a stock face of its own, and
  // a row of any other kind the first stock face.
  int32_t stock = 0;
  if (top.seatType == SEAT_HUMAN_STOCK_FACE) {
    stock = GetStockFaceIndex(top.stockFace);
  } else if (top.seatType == SEAT_COMPUTER && top.characterId >= 0) {
    // The remainder keeps any character number inside the first table of stock faces, and the same
    // character gets the same face each time. If the table had 20 faces, character 23 would get
    // face 3.
    stock = top.characterId % NUM_STOCK_FACES_A;
  }
  stockFaceView = new gexView();
  stockFaceView->SetPlane(GetPlane());
  stockFaceView->InitWithView(::GetStockFaceView(stock, true), x, y, p, -1);
  // As on a seat: a stock face picture's last cel is the whole face.
  stockFaceView->SetCel(stockFaceView->GetLastCel());
}

void HighScoresDialog::MarkNewEntries() {
  for (int32_t seat = 0; seat < HIGH_SCORE_ROWS; ++seat) {
    const int32_t k = shell->highScoreRanks[seat];
    // A rank outside the board means that this seat reached no row. Rank 0 is the top row, and
    // rank 4 marks the fifth row, including its position number.
    if (k < 0 || k >= HIGH_SCORE_ROWS) continue;
    const int32_t font = k == 0 ? HIGH_SCORE_NEW_TOP_ROW_FONT : HIGH_SCORE_NEW_ROW_FONT;
    nameTexts[k]->SetFont(font);
    scoreTexts[k]->SetFont(font);
    if (k > 0) positionTexts[k]->SetFont(HIGH_SCORE_NEW_ROW_FONT);
    if (k == 0)
      topRowFrame->SetOutlineColor(kNewFrameColour[0], kNewFrameColour[1], kNewFrameColour[2]);
  }
}

// Without animation the step is ignored and all three parts are shown in order; with it, a step
// outside 1 to 3 shows nothing.
void HighScoresDialog::ShowStep(bool animated, int32_t step) {
  if (!animated || step == 1) ShowFrame();
  if (!animated || step == 2) ShowRows(0);
  if (!animated || step == 3) ShowRows(1);
}

void HighScoresDialog::ShowFrame() {
  const int32_t x = GetX(), y = GetY();
  Show();
  // Positions are worked out again from GetX and GetY, so the features follow the board if it was
  // moved after Build.
  background->MoveTo(x, y);
  background->Show();
  title->MoveTo(x, y + kTitleY);
  title->Show();
  // The table name and the subtitle share one line, so the subtitle is shown only when the game
  // gives no table name.
  if (gexText* second = tableName ? tableName : subtitle) {
    second->MoveTo(x, y + kSecondLineY);
    second->Show();
  }
  clickToEnd->MoveTo(x + kPromptX, y + kPromptY);
  clickToEnd->Show();
}

void HighScoresDialog::ShowRows(int32_t first) {
  if (!shell || !shell->IsGameRoom(-1)) return;
  const int32_t x = GetX(), y = GetY();
  if (topRowFrame->IsHidden()) {
    topRowFrame->MoveTo(x + kTopFrameX, y + kTopRowY);
    topRowFrame->Show();
  }
  if (faceFrame->IsHidden()) {
    faceFrame->MoveTo(x + kFaceX, y + kFaceY);
    faceFrame->Show();
  }
  clickToEnd->MoveTo(x + kPromptX, y + kPromptY);
  clickToEnd->Show();
  // A first of 0 covers row 0 alone, while 1 runs to the last row, so the two calls together fill
  // the whole board.
  const int32_t last = first == 0 ? 0 : HIGH_SCORE_ROWS - 1;
  for (int32_t r = first; r <= last; ++r) {
    nameTexts[r]->SetText(rows[r].name);
    scoreTexts[r]->SetText(FormatScore(rows[r].score).c_str());
    const int32_t textX = r == 0 ? x + kTopRowX : x + kRowX;
    const int32_t textY = r == 0 ? y + kTopRowY : RowY(r);
    nameTexts[r]->MoveTo(textX, textY);
    scoreTexts[r]->MoveTo(textX, textY);
    nameTexts[r]->Show();
    scoreTexts[r]->Show();
    if (r == 0) continue;
    // The index counts from 0 and the shown position from 1, so index 1 reads 2.
    positionTexts[r]->SetNumber(r + 1);
    positionTexts[r]->MoveTo(x + kPositionX, textY);
    positionTexts[r]->Show();
  }
  if (first == 0) ShowFace();
}

void HighScoresDialog::ShowFace() {
  const int32_t x = GetX() + kFaceX, y = GetY() + kFaceY;
  if (madeFace) {
    madeFace->SetPosition(x, y);
    madeFace->Refresh();
  } else if (stockFaceView) {
    stockFaceView->MoveTo(x, y);
    stockFaceView->Show();
  }
}

void HighScoresDialog::OnClick(gexEvent* event) {
  if (!event) return;
  const bool attract = room && room->IsHighScoreAttractMode();
  RoomInterface* game = CurrentGame();
  // Claiming keeps the press from going further. It stays unclaimed only in attract mode, when the
  // game passes such clicks or there is no current game.
  if (!attract || (game && !game->PassesAttractModeClick())) event->claimed = true;
}

HighScoresTag::~HighScoresTag() {
  delete background;
  background = nullptr;
}

void HighScoresTag::Create() {
  // Size, position and font are placeholders: Refresh sets the real ones from the game before the
  // tag is shown.
  Setup("", -1, 0, 0, 0, 0, 5000, kCentred, -1);
  Hide();
  RoomInterface* game = CurrentGame();
  if (!game || game->GetScoreTagBackground() == 0) return;
  background = new gexView();
  background->SetPlane(GetPlane());
  // The view number 0 is likewise replaced in Refresh. A game without a tag background gets no
  // view, and the other methods test for that.
  background->InitWithView(0, 0, 0, GetPriority() - 1, -1);
  background->Hide();
}

void HighScoresTag::Refresh(bool force) {
  RoomInterface* game = CurrentGame();
  if (!game || !shell) return;
  // Place and font are set on each call, even when the stored entry is reused, because the text
  // below is fitted to this width.
  SetWidth(295);
  SetHeight(17);
  MoveTo(game->GetScoreTagX(), game->GetScoreTagY());
  SetFont(game->GetScoreTagFont());
  // A file that cannot be read is tried once while the room is open and said once; the tag then
  // shows the game's own best score of a new file.
  if (!unreadable && (!read || force)) {
    HighScoreRow best;
    if (!shell->ReadHighScores(&best, 1)) {
      // Set before the defaults are parsed, so that later calls, forced ones included, skip the
      // file and do not repeat the message.
      unreadable = true;
      const std::vector<uint8_t> defaults = MakeDefaultHighScoreFile(game, [] { return 0; });
      const int32_t table = std::max(0, game->GetCurrentHighScoreTable());
      HighScoreRow rows[HIGH_SCORE_ROWS];
      if (!ParseHighScoreTable(defaults.data(), defaults.size(), table,
                               game->GetNumHighScoreTables(), rows))
        return;
      best = rows[0];
      ShellMessageBox(GetShellString("SID_SHELL_HIGHSCORES_FILENOTFOUND").c_str(),
                      GetShellString("SID_GENERIC_ERROR").c_str(), kMbOk);
    }
    bestName = best.name;
    bestScore = best.score;
    read = true;
  }
  // With nothing read yet there is no entry to show, and the tag keeps its present state.
  if (!read) return;
  SetAlignment(kRightMiddle);
  SetTextToFit((bestName + "   " + FormatScore(bestScore)).c_str());
  Show();
  if (background) {
    background->SetView(game->GetScoreTagBackground());
    background->Show();
  }
}

void HighScoresTag::Hide() {
  gexText::Hide();
  if (background) background->Hide();
}
