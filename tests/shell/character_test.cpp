/*
 * Pins the stock face tables and the character look-ups to fixed indices, commands and picture
 * numbers. Faces and commands are looked up in both directions, so an index must survive the trip
 * to its record or command and back. Unknown input is checked beside valid input because the
 * answers differ by function: a zeroed record, -1, null, an empty string, or a fall back to 0.
 */
#include "shell/character.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

bool SameFace(const StockFace& a, const StockFace& b) {
  return a.view == b.view && a.otherView == b.otherView && a.faceCode == b.faceCode;
}

// The two tables are numbered as one run, 53 + 37 = 90. Index 53 is therefore the first record of
// the second table, and 90 is one past the end.
TEST(StockFaceTest, TablesBeginAsTheFaceResourcesExpect) {
  EXPECT_EQ(GetNumStockFacesA(), 53);
  EXPECT_EQ(GetNumStockFacesB(), 37);
  EXPECT_EQ(GetNumStockFaces(), 90);
  const struct {
    int32_t index;
    StockFace face;
  } cases[] = {
      {0, {1012027, 1012027, 0}},
      {1, {1012016, 1012016, 0}},
      {2, {1012039, 1012040, 1383}},
      {3, {1012002, 1012002, 1383}},
      {53, {1012072, 1012072, 1012043}},
      {54, {1012073, 1012073, 1012043}},
      {90, {0, 0, 0}},
      {-1, {0, 0, 0}},
  };
  for (const auto& c : cases) EXPECT_TRUE(SameFace(GetStockFace(c.index), c.face)) << c.index;
  EXPECT_EQ(GetStockFaceView(2, true), 1012039);
  EXPECT_EQ(GetStockFaceView(2, false), 1012040);
}

TEST(StockFaceTest, EveryRecordIsDistinctAndPicturedInRange) {
  std::map<int32_t, int> uses;
  for (int32_t i = 0; i < GetNumStockFaces(); ++i) {
    StockFace face = GetStockFace(i);
    // Two equal records would both give the same index, so the trip back would fail for one of
    // them.
    EXPECT_EQ(GetStockFaceIndex(face), i) << "records must differ, or an index is unreachable";
    for (int32_t view : {face.view, face.otherView}) {
      EXPECT_GE(view, FIRST_STOCK_FACE_PICTURE) << i;
      EXPECT_LE(view, LAST_STOCK_FACE_PICTURE) << i;
    }
    ++uses[face.view];
    // Equal views are a single picture and are counted once; counting both would give 2 and fail
    // the check below.
    if (face.otherView != face.view) {
      EXPECT_EQ(face.otherView, face.view + 1) << "a pair is one person's two facings";
      ++uses[face.otherView];
    }
  }
  for (const auto& [picture, count] : uses) EXPECT_EQ(count, 1) << picture;
  // The pictures are those of record 0 but the face code differs. An unknown face also answers 0,
  // so that result alone does not prove a match.
  EXPECT_EQ(GetStockFaceIndex({1012027, 1012027, 1}), 0) << "not in the tables";
}

TEST(CharacterTest, CommandsAndNames) {
  const struct {
    int32_t index;
    int32_t command;
  } commands[] = {{0, 100076},  {12, 100088}, {13, 100103}, {18, 100108},
                  {19, 100089}, {32, 100102}, {33, -1},     {-1, -1}};
  // Commands do not rise with the index throughout: 12 has 100088, 13 jumps to 100103, and 19 goes
  // back to 100089. The cases sit at these breaks and at both ends.
  for (const auto& c : commands) {
    EXPECT_EQ(GetCharacterCommand(c.index), c.command) << c.index;
    if (c.command != -1) {
      EXPECT_EQ(GetCharacterForCommand(c.command), c.index);
    }
  }
  // These are the neighbours of the lowest command, 100076, and the highest, 100108.
  EXPECT_EQ(GetCharacterForCommand(100075), -1);
  EXPECT_EQ(GetCharacterForCommand(100109), -1);
  std::set<int32_t> distinct;
  for (int32_t i = 0; i < 33; ++i) distinct.insert(GetCharacterCommand(i));
  EXPECT_EQ(distinct.size(), 33u);

  EXPECT_STREQ(GetCharacterNameKey(0), "SID_SHELL_QUILLO");
  EXPECT_STREQ(GetCharacterNameKey(32), "SID_SHELL_WISHKA");
  // A missing key is null, while a missing name is an empty string that can be printed as it is.
  EXPECT_EQ(GetCharacterNameKey(44), nullptr);
  EXPECT_STREQ(GetCharacterName(44), "");
  EXPECT_STREQ(GetCharacterName(-1), "");
}

TEST(CharacterTest, NoComputerCharacters) {
  EXPECT_EQ(GetNumAICharacters(), 0);
  EXPECT_EQ(GetNumCharacters(), 0);
  EXPECT_EQ(GetCharacterId(0), -1);
  EXPECT_EQ(GetCharacterIndex(3), -1);
  // Unlike GetCharacterIndex, this look-up answers 0 for an id it does not find.
  EXPECT_EQ(FindCharacterIndex(3), 0);
  EXPECT_TRUE(AllowDuplicateCharacters());
}

TEST(CharacterTest, FigureArt) {
  const struct {
    int32_t id;
    int32_t row;
    int32_t flag;
    int32_t view;
    int32_t alternateView;
  } cases[] = {
      {0, 0, 1, 2200101, 2200100},   {2, 2, 0, 2200400, 2200400},   {1, 13, 0, 2204600, 2204600},
      {28, 28, 1, 2205901, 2205900}, {32, 32, 0, 2203300, 2203300}, {99, 0, 1, 2200101, 2200100},
  };
  // The id is not the row: id 1 stands in row 13. The unknown id 99 falls back to row 0 and so
  // gets the answers of id 0. Where the flag is 1 the two body views differ by one, as in 2200101
  // and 2200100; where it is 0 they are equal.
  for (const auto& c : cases) {
    EXPECT_EQ(FindCharacterArtRow(c.id), c.row) << c.id;
    EXPECT_EQ(GetCharacterArtFlag(c.id), c.flag) << c.id;
    EXPECT_EQ(GetCharacterBodyView(c.id, false), c.view) << c.id;
    EXPECT_EQ(GetCharacterBodyView(c.id, true), c.alternateView) << c.id;
  }
  std::set<int32_t> ids;
  for (int32_t row = 0; row < NUM_CHARACTER_ART_ROWS; ++row)
    ids.insert(GetCharacterArt(row).characterId);
  EXPECT_EQ(ids.size(), 33u) << "one row per character 0 to 32";
  EXPECT_EQ(GetCharacterArt(10).blinkVariants, 3);
}

TEST(CharacterTest, OwnSituations) {
  const struct {
    int32_t code;
    int32_t character;
    int32_t situation;
  } cases[] = {
      {1185, 1, 6023}, {1186, 1, 6024}, {1028, 1, 111}, {1026, 1, 11},    {1046, 1, 701},
      {1063, 1, 801},  {1028, 19, 100}, {1096, 19, -1}, {1186, 19, 6002}, {1028, 0, -1},
      {1000, 1, -1},   {1185, 33, -1},  {1185, -1, -1},
  };
  // The answer depends on both numbers: code 1186 gives 6024 for character 1 and 6002 for
  // character 19. A pair without an entry, or a character outside the range, gives -1.
  for (const auto& c : cases)
    EXPECT_EQ(GetCharacterSituation(c.code, c.character), c.situation)
        << c.code << " of " << c.character;
}

}  // namespace
