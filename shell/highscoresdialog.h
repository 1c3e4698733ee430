// The high-score board, which shows the current table over the game room, and the small tag with
// the table's best entry on the game screen.
#pragma once

#include <cstdint>
#include <string>

#include "gexlib/gextext.h"
#include "gexlib/gexview.h"
#include "shell/highscores.h"

class MienwrightFace;
class gexEvent;
class gexPlane;
class gexRect;

// Pictures and fonts of the board; the face frame is the shell's GetHighScoresView.
constexpr int32_t HIGH_SCORE_BOARD_PICTURE = 2505000;
constexpr int32_t HIGH_SCORE_BOARD_BACKGROUND = 2505001;
constexpr int32_t HIGH_SCORE_BOARD_PRIORITY = 10000;
constexpr int32_t HIGH_SCORE_TITLE_FONT = 153;
constexpr int32_t HIGH_SCORE_TABLE_NAME_FONT = 150;
constexpr int32_t HIGH_SCORE_ROW_FONT = 151;
constexpr int32_t HIGH_SCORE_NEW_ROW_FONT = 154;
constexpr int32_t HIGH_SCORE_NEW_TOP_ROW_FONT = 155;
constexpr int32_t HIGH_SCORE_PROMPT_FONT = 139;

// The board: a view of the shell's main plane, centred, with the table's texts, the top row's
// frame and face, and the prompt to click it away. The rows of the latest results (the shell's
// ranks) stand out in the new-entry fonts, the top row's frame in light blue. It shows all at
// once from the menu, or step by step in the room's attract mode.
class HighScoresDialog : public gexView {
 public:
  HighScoresDialog() = default;
  ~HighScoresDialog() override;

  // Makes every feature on the plane and reads the table (made with default rows when it has no
  // file yet). False when the table cannot be read: the player was told, and the caller deletes
  // the board.
  bool Build(gexPlane* plane);
  // Animated false shows everything; animated true one step: 1 the frame and titles, 2 the top
  // row with its face, 3 the other rows.
  void ShowStep(bool animated, int32_t step);
  // First 0 shows the top row, 1 rows 2 to 10; only in a game room.
  void ShowRows(int32_t first);
  void ShowFrame();
  // A press closes the board (the room deletes it); the press goes no further, except in attract
  // mode when the game lets it through.
  void OnClick(gexEvent* event);

  const HighScoreRow& GetRow(int32_t row) const { return rows[row]; }
  gexText* GetNameText(int32_t row) const { return nameTexts[row]; }
  gexText* GetScoreText(int32_t row) const { return scoreTexts[row]; }
  // Null for the top row, which has no position.
  gexText* GetPositionText(int32_t row) const { return positionTexts[row]; }
  gexRect* GetTopRowFrame() const { return topRowFrame; }
  gexView* GetFaceFrame() const { return faceFrame; }
  gexText* GetTitle() const { return title; }
  // The top row's face: a stock-face picture or a built face.
  gexView* GetStockFaceView() const { return stockFaceView; }
  MienwrightFace* GetMadeFace() const { return madeFace; }

 private:
  gexText* MakeText(const char* text, int32_t font, int32_t width, int32_t height, int32_t x,
                    int32_t y, int32_t priority, int32_t alignment);
  void MakeTopRowFace();
  void MarkNewEntries();
  void ShowFace();
  int32_t RowY(int32_t row) const;

  HighScoreRow rows[HIGH_SCORE_ROWS] = {};
  gexText* nameTexts[HIGH_SCORE_ROWS] = {};
  gexText* scoreTexts[HIGH_SCORE_ROWS] = {};
  gexText* positionTexts[HIGH_SCORE_ROWS] = {};
  gexRect* topRowFrame = nullptr;
  gexView* faceFrame = nullptr;
  gexView* background = nullptr;
  gexText* title = nullptr;
  gexText* tableName = nullptr;
  gexText* subtitle = nullptr;
  gexText* clickToEnd = nullptr;
  gexView* stockFaceView = nullptr;
  MienwrightFace* madeFace = nullptr;
};

// The room's tag with the best entry of the current table ("name   score"), cut from the front
// to fit; read once and again whenever refreshed with force.
class HighScoresTag : public gexText {
 public:
  ~HighScoresTag() override;

  void Create();
  void Refresh(bool force);
  void Hide() override;

  gexView* GetBackground() const { return background; }

 private:
  std::string bestName;
  int32_t bestScore = -1;
  bool read = false;
  bool unreadable = false;
  gexView* background = nullptr;
};
