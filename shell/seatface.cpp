/*
 * Builds one of two pictures for a seat, a stock view or a made face, and forwards position,
 * priority and visibility to whichever exists. The constructor's branches exclude each other, so
 * at most one of the two pointers is set, and with neither set the calls only record their state.
 * A new picture starts hidden, in step with the shown flag, so the owner must call Show before it
 * appears or answers ContainsEvent.
 */
#include "shell/seatface.h"

#include "gexlib/gexplane.h"
#include "gexlib/gexview.h"
#include "shell/face.h"
#include "shell/player.h"
#include "shell/stockfaces.h"

SeatFace::SeatFace(gexPlane* plane, const Player& player) {
  const GameSettings* settings = player.GetGameSettings();
  if (!plane) return;
  // A computer seat that the room gives a stock face shows that face here too.
  const bool computerFace = settings->seatType == SEAT_COMPUTER && player.m_faceOverride != -1;
  if (settings->seatType == SEAT_HUMAN_STOCK_FACE || computerFace) {
    stockView = new gexView();
    stockView->SetPlane(plane);
    stockView->InitWithView(
        GetStockFaceView(computerFace ? player.m_faceOverride : settings->stockFace, true), 0, 0, 1,
        -1);
    stockView->SetCel(stockView->GetLastCel());
    stockView->Hide();
  } else if (settings->seatType == SEAT_HUMAN_FACE_FILE) {
    auto face = std::make_unique<MienwrightFace>();
    // Returning here destroys the local face and leaves madeFace null, so ShowsMadeFace reports
    // true only for a face that was read and found valid.
    if (!face->ReadFaceFile(settings->faceFile) || !face->IsValid()) return;
    face->CreateViews(plane, nullptr);
    face->HideAll();
    madeFace = std::move(face);
  }
}

SeatFace::~SeatFace() {
  delete stockView;
}

void SeatFace::MoveTo(int32_t newX, int32_t newY) {
  x = newX;
  y = newY;
  if (stockView) stockView->MoveTo(x, y);
  if (madeFace) madeFace->MoveTo(x, y);
}

void SeatFace::SetPriority(int32_t priority) {
  if (stockView) stockView->SetPriority(priority);
  if (madeFace) madeFace->SetPriority(priority);
}

void SeatFace::Show() {
  shown = true;
  if (stockView) stockView->Show();
  if (madeFace) madeFace->Show();
}

void SeatFace::Hide() {
  shown = false;
  if (stockView) stockView->Hide();
  if (madeFace) madeFace->Hide();
}

bool SeatFace::ContainsEvent(gexEvent* event) const {
  if (!shown || !event) return false;
  if (stockView) return stockView->ContainsEvent(event);
  return madeFace && madeFace->ContainsEvent(event);
}
