// The ready-made faces a player can take instead of a built face: one table that the shell and
// the data build's stock-face pictures share.
#pragma once

#include <cstdint>

// A ready-made face: its picture facing one way, facing the other way, and a number the face code
// uses.
struct StockFace {
  int32_t view;
  int32_t otherView;
  int32_t faceCode;
};
static_assert(sizeof(StockFace) == 12);

constexpr int32_t NUM_STOCK_FACES_A = 53;
constexpr int32_t NUM_STOCK_FACES_B = 37;
constexpr int32_t NUM_STOCK_FACES = NUM_STOCK_FACES_A + NUM_STOCK_FACES_B;
// Every stock-face view lies in this range of pictures.
constexpr int32_t FIRST_STOCK_FACE_PICTURE = 1012001;
constexpr int32_t LAST_STOCK_FACE_PICTURE = 1012165;

inline constexpr StockFace kStockFacesA[NUM_STOCK_FACES_A] = {
    {1012027, 1012027, 0},    {1012016, 1012016, 0},    {1012039, 1012040, 1383},
    {1012002, 1012002, 1383}, {1012001, 1012001, 1383}, {1012003, 1012003, 1383},
    {1012004, 1012005, 1383}, {1012006, 1012007, 1383}, {1012008, 1012009, 1383},
    {1012010, 1012011, 1383}, {1012012, 1012012, 0},    {1012013, 1012014, 1383},
    {1012015, 1012015, 1383}, {1012017, 1012018, 1383}, {1012019, 1012020, 1383},
    {1012021, 1012022, 1383}, {1012023, 1012024, 1383}, {1012025, 1012025, 0},
    {1012026, 1012026, 1383}, {1012028, 1012029, 1383}, {1012030, 1012031, 1383},
    {1012032, 1012032, 1383}, {1012033, 1012034, 1383}, {1012035, 1012035, 1383},
    {1012036, 1012036, 1383}, {1012037, 1012037, 1383}, {1012038, 1012038, 1383},
    {1012041, 1012042, 1383}, {1012044, 1012045, 1383}, {1012046, 1012047, 1383},
    {1012048, 1012048, 1383}, {1012049, 1012049, 1383}, {1012050, 1012050, 1383},
    {1012051, 1012051, 1383}, {1012052, 1012052, 1383}, {1012053, 1012053, 1383},
    {1012054, 1012054, 1383}, {1012055, 1012055, 1383}, {1012056, 1012057, 1383},
    {1012058, 1012058, 1383}, {1012059, 1012059, 1383}, {1012060, 1012060, 1383},
    {1012061, 1012061, 1383}, {1012062, 1012062, 1383}, {1012063, 1012063, 1383},
    {1012064, 1012064, 1383}, {1012065, 1012065, 1383}, {1012066, 1012066, 1383},
    {1012067, 1012067, 1383}, {1012068, 1012068, 1383}, {1012069, 1012069, 1383},
    {1012070, 1012070, 1383}, {1012071, 1012071, 1383},
};

inline constexpr StockFace kStockFacesB[NUM_STOCK_FACES_B] = {
    {1012072, 1012072, 1012043}, {1012073, 1012073, 1012043}, {1012074, 1012074, 1012043},
    {1012075, 1012075, 1012043}, {1012076, 1012076, 1012043}, {1012077, 1012077, 1012043},
    {1012078, 1012078, 1012043}, {1012079, 1012079, 1012043}, {1012080, 1012080, 1012043},
    {1012081, 1012081, 1012043}, {1012082, 1012082, 1012043}, {1012083, 1012083, 1012043},
    {1012084, 1012084, 1012043}, {1012085, 1012085, 1012043}, {1012086, 1012086, 1012043},
    {1012087, 1012087, 1012043}, {1012088, 1012088, 1012043}, {1012089, 1012089, 1012043},
    {1012090, 1012090, 1012043}, {1012091, 1012091, 1012043}, {1012092, 1012092, 1012043},
    {1012093, 1012093, 1012043}, {1012094, 1012094, 1012043}, {1012095, 1012095, 1012043},
    {1012096, 1012096, 1012043}, {1012097, 1012097, 1012043}, {1012098, 1012098, 1012043},
    {1012099, 1012099, 1012043}, {1012100, 1012100, 1012043}, {1012101, 1012101, 1012043},
    {1012102, 1012102, 1012043}, {1012103, 1012103, 1012043}, {1012104, 1012104, 1012043},
    {1012105, 1012105, 1012043}, {1012106, 1012106, 1012043}, {1012107, 1012107, 1012043},
    {1012108, 1012108, 1012043},
};

constexpr int32_t GetNumStockFacesA() {
  return NUM_STOCK_FACES_A;
}
constexpr int32_t GetNumStockFacesB() {
  return NUM_STOCK_FACES_B;
}
constexpr int32_t GetNumStockFaces() {
  return NUM_STOCK_FACES;
}

// The record of index 0 to 89 (table A, then table B); three zeros outside.
constexpr StockFace GetStockFace(int32_t index) {
  if (index >= 0 && index < NUM_STOCK_FACES_A) return kStockFacesA[index];
  if (index >= NUM_STOCK_FACES_A && index < NUM_STOCK_FACES)
    return kStockFacesB[index - NUM_STOCK_FACES_A];
  return {0, 0, 0};
}

// The first index whose record equals this one in all three numbers; 0 when none does.
constexpr int32_t GetStockFaceIndex(const StockFace& record) {
  for (int32_t i = 0; i < NUM_STOCK_FACES; ++i) {
    StockFace face = GetStockFace(i);
    if (face.view == record.view && face.otherView == record.otherView &&
        face.faceCode == record.faceCode)
      return i;
  }
  return 0;
}

// The record's first view when facing is true, else its second.
constexpr int32_t GetStockFaceView(int32_t index, bool facing) {
  StockFace face = GetStockFace(index);
  return facing ? face.view : face.otherView;
}
