// The save and restore dialog over the player's folder: typing and matching names, trimming, the
// hundred-save limit, times, deleting, files that are not fit to list, a failed write and the
// saved picture.
#include "shell/saverestoredialog.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "gexlib/gexbutton.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/bitmap.h"
#include "gexlib/platform/framebuffer.h"
#include "gexlib/platform/storedfile.h"
#include "shell/shelldialogs.h"
#include "tests/shell/game_files_fixture.h"

namespace {

using gamefiles::GameFilesTest;

// Drives the real save and restore dialog through a game room and compares the message boxes it
// raises with a log. The constructor makes the fixture's own ShellDialogs the shared one, so what
// the room opens is the dialog under test, reached through product. Saves that must exist
// beforehand go straight through the save handler and take the file names fake0.sav, fake1.sav and
// so on in the order they are written. A test then opens the dialog, types and presses buttons,
// and reads the folder back to see what was stored. The log is cleared just before the step whose
// boxes are compared.
class SaveRestoreDialogTest : public GameFilesTest {
 protected:
  SaveRestoreDialogTest() { sharedDialogs = &product; }
  // The dialog closes while product still exists and is still the shared one, and the cycle lets
  // the shell finish with it. The pointer then goes back to the base fixture's dialogs, because
  // product is destroyed before the base is and would leave it dangling.
  ~SaveRestoreDialogTest() override {
    product.CloseSaveRestore();
    shellUnderTest.Cycle();
    sharedDialogs = &dialogs;
  }

  // Null when no dialog came up, as when there is nothing to restore. The pointer is good only
  // until the dialog closes.
  SaveRestoreDialog* Open(bool save) {
    gameRoom->ShowSaveRestoreDialog(save);
    return product.GetSaveRestore();
  }
  void Type(gexPlane* plane, const char* text) {
    // The cast keeps a byte of 0x80 or more from arriving as a negative key.
    for (const char* c = text; *c; ++c) Key(plane, uint8_t(*c));
  }
  // A save under that name written through the handler, as an earlier session left it.
  void SaveAs(const char* name) {
    dialog.name = name;
    // A failed assertion here returns from this helper only; the calling test is marked failed but
    // runs on.
    ASSERT_TRUE(saver.OnSaveButton(dialog));
  }
  std::string SavedName(const std::string& path) {
    auto header = std::make_unique<SaveHeader>();
    // An unreadable file yields a text instead of a failure, so the caller's comparison shows what
    // went wrong.
    return saver.ReadSaveHeader(path, header.get()) ? header->name : "(unreadable)";
  }
  std::vector<std::string> Rows(SaveRestoreDialog* box) {
    std::vector<std::string> rows;
    for (int32_t i = 0; i < box->GetList()->GetNumItems(); ++i)
      rows.push_back(box->GetRow(i)->GetText());
    return rows;
  }

  ShellDialogs product;
};

TEST_F(SaveRestoreDialogTest, ANameInOtherLettersSelectsThatSaveAndSavingAsksToReplaceIt) {
  SaveAs("Evening");
  SaveAs("Breakfast");
  SaveRestoreDialog* box = Open(true);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->IsShown());
  // Rows do not follow the file order: Evening was written first, into fake0.sav, yet is row 1,
  // the index expected after typing.
  EXPECT_EQ(Rows(box), (std::vector<std::string>{"Breakfast", "Evening"}));
  Type(box, "EVENING");
  EXPECT_EQ(box->GetList()->GetSelectedIndex(), 1);
  EXPECT_STREQ(box->GetText(SaveRestoreDialog::TEXT_SHOWN_NAME)->GetText(), "Evening");
  EXPECT_STRNE(box->GetText(SaveRestoreDialog::TEXT_TIME)->GetText(), "");
  // The edit box takes over the stored spelling in place of the typed capitals, and that spelling
  // is what the replaced file holds below.
  EXPECT_STREQ(box->GetEditBoxText(SaveRestoreDialog::NAME_EDIT), "Evening");

  log.clear();
  boxes.answers = {kIdYes};
  box->OnButton(SaveRestoreDialog::BUTTON_OK);
  EXPECT_EQ(log, (roomtest::Log{"box SID_SHELL_DUPLICATEGAMENAME: SID_SHELL_SAVEDGAMEEXISTS"}));
  EXPECT_EQ(product.GetSaveRestore(), nullptr) << "written, the dialog closes";
  // Replacing writes into the matching save's own file. The two saves hold fake0 and fake1, so a
  // save added by mistake would appear as fake2.
  EXPECT_EQ(SavedName("user3\\fake0.sav"), "Evening");
  EXPECT_FALSE(std::filesystem::exists(NativePath("user3\\fake2.sav"))) << "nothing new";
}

// A game whose restore brings back less than the picture shows says so in the save dialog only.
TEST_F(SaveRestoreDialogTest, TheSaveDialogShowsTheGamesNoteOnWhatARestoreBringsBack) {
  for (const bool save : {true, false}) {
    for (const char* note : {"", "Level 6 starts again."}) {
      SCOPED_TRACE(std::string(save ? "save, " : "restore, ") + "note \"" + note + "\"");
      // The restore dialog does not open on an empty folder, so its passes write a save first; the
      // save dialog needs none.
      if (!save) SaveAs("Evening");
      gameRoom->saveNote = note;
      SaveRestoreDialog* box = Open(save);
      ASSERT_NE(box, nullptr);
      gexText* shown = box->GetText(SaveRestoreDialog::TEXT_SAVE_NOTE);
      if (save && *note) {
        ASSERT_NE(shown, nullptr);
        EXPECT_STREQ(shown->GetText(), note);
      } else {
        // Without a note, or when restoring, the text object is not there at all, so code asking
        // for it must expect null and not an empty text.
        EXPECT_EQ(shown, nullptr);
      }
      product.CloseSaveRestore();
      shellUnderTest.Cycle();
    }
  }
}

TEST_F(SaveRestoreDialogTest, ATypedNameIsSavedWithoutItsOuterBlanksAndOneInnerOne) {
  SaveRestoreDialog* box = Open(true);
  // The two leading blanks and the trailing one go, and the three between the words become one.
  Type(box, "  Late   night ");
  box->OnButton(SaveRestoreDialog::BUTTON_OK);
  EXPECT_EQ(product.GetSaveRestore(), nullptr);
  EXPECT_EQ(SavedName("user3\\fake0.sav"), "Late night");

  // No name at all is refused, and the dialog stays.
  box = Open(true);
  // Three blanks trim down to nothing and so count as no name.
  Type(box, "   ");
  log.clear();
  box->OnButton(SaveRestoreDialog::BUTTON_OK);
  EXPECT_EQ(log, (roomtest::Log{"box SID_SHELL_SAVEGAME: SID_SHELL_MUSTNAMEGAME"}));
  EXPECT_EQ(product.GetSaveRestore(), box);
  EXPECT_TRUE(box->IsShown());
}

TEST_F(SaveRestoreDialogTest, AHundredSavesAreAllAPlayerKeepsOfAGame) {
  // Fills the folder exactly to the limit. The name typed next matches no row, so OK would need
  // one file more than allowed.
  for (int i = 0; i < MAX_SAVES_PER_GAME; ++i) SaveAs(("Game " + std::to_string(i)).c_str());
  SaveRestoreDialog* box = Open(true);
  EXPECT_EQ(box->GetList()->GetNumItems(), MAX_SAVES_PER_GAME);
  Type(box, "One more");
  log.clear();
  box->OnButton(SaveRestoreDialog::BUTTON_OK);
  EXPECT_EQ(log, (roomtest::Log{"box SID_SHELL_SAVEGAME: SID_SHELL_TOOMANYSAVEDGAMES"}));
  EXPECT_EQ(product.GetSaveRestore(), box) << "the dialog stays";
  EXPECT_TRUE(box->IsShown());
}

TEST(SavedTimeTest, TimesReadAsTheDialogShowsThem) {
  struct Case {
    int year, month, day, weekday, hour, minute;
    const char* text;
  } cases[] = {
      {2003, 5, 3, 6, 14, 5, "Sat May 03, 2003, 02:05PM"},
      {2024, 12, 31, 2, 0, 0, "Tue Dec 31, 2024, 12:00AM"},
      {1999, 1, 10, 0, 12, 59, "Sun Jan 10, 1999, 12:59PM"},
      {2010, 7, 4, 0, 9, 30, "Sun Jul 04, 2010, 09:30AM"},
  };
  for (const Case& c : cases) {
    std::tm local = {};
    // std::tm counts years from 1900 and months from 0, so May 2003 goes in as 103 and 4. The
    // weekday counts from Sunday as 0 and is taken from the case, since nothing here works it out
    // from the date.
    local.tm_year = c.year - 1900;
    local.tm_mon = c.month - 1;
    local.tm_mday = c.day;
    local.tm_wday = c.weekday;
    local.tm_hour = c.hour;
    local.tm_min = c.minute;
    // The cases cover both edges of the twelve-hour clock: hour 0 reads as 12 AM and hour 12 stays
    // 12 PM, while 14:05 becomes 02:05PM.
    EXPECT_EQ(FormatSavedTime(local), c.text);
  }
  EXPECT_EQ(SavedFileTime("user3\\there-is-no.sav"), "") << "no file, no time";
}

// OK, Cancel and Delete on the product's button pictures stand apart.
TEST_F(SaveRestoreDialogTest, TheButtonsDoNotTouch) {
  // Lets the restore pass open its dialog.
  SaveAs("One");
  UseProductArchives();
  for (bool save : {true, false}) {
    SaveRestoreDialog* box = Open(save);
    ASSERT_NE(box, nullptr);
    EXPECT_GE(NarrowestButtonGap(box), 6) << (save ? "save" : "restore");
    product.CloseSaveRestore();
    shellUnderTest.Cycle();
  }
  DropProductArchives();
}

TEST_F(SaveRestoreDialogTest, DeletingTheOnlySaveClosesTheDialog) {
  SaveAs("Only");
  SaveRestoreDialog* box = Open(false);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetList()->GetSelectedIndex(), 0) << "the first save is chosen";
  log.clear();
  boxes.answers = {kIdNo};
  box->OnButton(SaveRestoreDialog::BUTTON_DELETE);
  EXPECT_EQ(log, (roomtest::Log{"box SID_GENERIC_DELETE: SID_GENERIC_AREYOUSURE"}));
  EXPECT_TRUE(std::filesystem::exists(NativePath("user3\\fake0.sav"))) << "No keeps it";
  // The refused deletion left the dialog open, so the same box takes the second press. After Yes
  // the list is empty, the dialog closes and box must not be used again.
  boxes.answers = {kIdYes};
  box->OnButton(SaveRestoreDialog::BUTTON_DELETE);
  EXPECT_FALSE(std::filesystem::exists(NativePath("user3\\fake0.sav")));
  EXPECT_EQ(product.GetSaveRestore(), nullptr);

  // With nothing left to restore the dialog only says so.
  log.clear();
  EXPECT_EQ(Open(false), nullptr);
  EXPECT_EQ(log, (roomtest::Log{"box SID_GENERIC_RESTORE: SID_SHELL_NOSAVEDGAMES"}));
}

TEST_F(SaveRestoreDialogTest, OnlyWholeSavesOfThisPlayerAreListedAndLongNamesAreCut) {
  SaveAs("Mine");
  // A file shorter than a header, and one whose name fills its field without a terminator.
  std::filesystem::create_directories(NativePath("user3"));
  { std::ofstream(NativePath("user3\\fake1.sav"), std::ios::binary) << std::string(100, 'x'); }
  // (Both as a program without the file's check wrote them.)
  const std::string plain =
      Read("user3\\fake0.sav").substr(0, Read("user3\\fake0.sav").size() - SAVE_CHECK_BYTES);
  // The copy lacks the check bytes at its end, so the edits below are not refused as changed bytes
  // and the file is judged on its fields alone.
  std::string whole = plain;
  // The name field starts at byte 1 of the header. Filling its whole width leaves no terminator,
  // and the row must still stop after SAVE_NAME_CHARS letters.
  std::memset(whole.data() + 1, 'n', SAVE_NAME_BYTES);
  { std::ofstream(NativePath("user3\\fake2.sav"), std::ios::binary) << whole; }
  // Another player's save in the same folder.
  whole = plain;
  // The seat's name stands 8 bytes after the header; the four bytes copied include its terminator.
  std::memcpy(whole.data() + SAVE_HEADER_BYTES + 8, "Bea\0", 4);
  { std::ofstream(NativePath("user3\\fake3.sav"), std::ios::binary) << whole; }

  log.clear();
  SaveRestoreDialog* box = Open(false);
  ASSERT_NE(box, nullptr);
  // Of the four files, fake0 and fake2 are listed, fake1 is reported as damaged, and fake3 is left
  // out without a word because it is sound but someone else's.
  EXPECT_EQ(Rows(box), (std::vector<std::string>{"Mine", std::string(SAVE_NAME_CHARS, 'n')}));
  EXPECT_EQ(log, (roomtest::Log{"box SID_GENERIC_RESTORE: SID_SHELL_SAVEDAMAGED_FORMAT"}))
      << "the file shorter than a header is named";
}

// A save that is there but cannot be read (changed bytes, cut short, refused by the system) is
// named in one message when the dialog opens, never silently left out, and its file stays.
TEST_F(SaveRestoreDialogTest, SavesThatCannotBeReadAreNamedAndKept) {
  SaveAs("Mine");
  SaveAs("Flipped");
  SaveAs("Locked");
  std::string flipped = Read("user3\\fake1.sav");
  flipped[SAVE_HEADER_BYTES + 9] ^= 0x04;  // inside the seat's name: every field stays in range
  testsupport::WriteProgramFile("user3/fake1.sav", flipped);
  // The hook returns an error number to refuse an access and 0 to let it through, so only reading
  // fake2.sav fails.
  SetStoredFileFault([](const std::string& path, StoredAccess access) {
    return access == StoredAccess::kRead && path.ends_with("/user3/fake2.sav") ? EACCES : 0;
  });
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    roomtest::Log told;
  };
  // Two files are bad, so the message is the plural one; a single bad file gets
  // SID_SHELL_SAVEDAMAGED_FORMAT. The order of the cases matters, since the second removes the
  // good save the first one lists.
  const Case cases[] = {
      {"beside a sound save", {"Mine"}, {"box SID_GENERIC_RESTORE: SID_SHELL_SAVESDAMAGED_FORMAT"}},
      {"alone", {}, {"box SID_GENERIC_RESTORE: SID_SHELL_SAVESDAMAGED_FORMAT"}},
  };
  for (const Case& c : cases) {
    if (c.rows.empty()) std::filesystem::remove(NativePath("user3\\fake0.sav"));
    log.clear();
    SaveRestoreDialog* box = Open(false);
    EXPECT_EQ(log, c.told) << c.what;
    EXPECT_EQ(box != nullptr, !c.rows.empty()) << c.what;
    if (box) EXPECT_EQ(Rows(box), c.rows) << c.what;
    product.CloseSaveRestore();
    shellUnderTest.Cycle();
  }
  // The fault has to be lifted before fake2.sav is read back, or SavedName would be refused as
  // well.
  SetStoredFileFault(nullptr);
  EXPECT_EQ(Read("user3\\fake1.sav"), flipped);
  EXPECT_EQ(SavedName("user3\\fake2.sav"), "Locked");
}

TEST_F(SaveRestoreDialogTest, AWriteThatFailsBringsTheDialogBackWithNothingLost) {
  SaveRestoreDialog* box = Open(true);
  Type(box, "Precious");
  // Refuses each write whatever its path, while reads still work.
  SetStoredFileFault([](const std::string&, StoredAccess access) {
    return access == StoredAccess::kWrite ? EACCES : 0;
  });
  log.clear();
  box->OnButton(SaveRestoreDialog::BUTTON_OK);
  SetStoredFileFault(nullptr);
  EXPECT_EQ(log, (roomtest::Log{"box SID_GENERIC_ERROR: SID_SHELL_SAVEGAMEFAILED"}));
  // It is the same dialog object, shown again with the typed name, and not a new one.
  EXPECT_EQ(product.GetSaveRestore(), box);
  EXPECT_TRUE(box->IsShown());
  EXPECT_STREQ(box->GetEditBoxText(SaveRestoreDialog::NAME_EDIT), "Precious");
  EXPECT_FALSE(std::filesystem::exists(NativePath("user3\\fake0.sav")));
  // Once the folder can be written again, the same OK saves.
  box->OnButton(SaveRestoreDialog::BUTTON_OK);
  EXPECT_EQ(SavedName("user3\\fake0.sav"), "Precious");
}

// The screen scaled by nearest pixel: each thumbnail pixel is a screen pixel from its own cell,
// and the save keeps those pixels for the restore dialog to show.
TEST_F(SaveRestoreDialogTest, ThePictureIsTheScreenInSmallAndTheRestoreShowsItAgain) {
  FrameBuffer* frame = app.poWindow->GetFrameBuffer();
  ASSERT_NE(frame, nullptr);
  // Each pixel carries its own position, x in bits 12 to 23 and y in bits 0 to 11: the pixel at
  // (5, 3) is 0xFF005003. A thumbnail pixel therefore tells where on the screen it came from. The
  // painting must precede Open, whose dialog holds the captured picture.
  for (int32_t y = 0; y < frame->GetHeight(); ++y)
    for (int32_t x = 0; x < frame->GetWidth(); ++x)
      frame->GetPixelRow(y)[x] = 0xFF000000u | uint32_t(x) << 12 | uint32_t(y);
  SaveRestoreDialog* box = Open(true);
  const auto* pixels = reinterpret_cast<const uint32_t*>(box->GetCapturedPicture());
  for (int32_t ty = 0; ty < SAVE_PICTURE_HEIGHT; ty += 7) {
    for (int32_t tx = 0; tx < SAVE_PICTURE_WIDTH; tx += 5) {
      const uint32_t p = pixels[ty * SAVE_PICTURE_WIDTH + tx];
      // A cell is the block of the 800 by 600 screen that one thumbnail pixel stands for. The
      // tolerance of one cell around its centre leaves open which pixel of the cell is picked.
      const double cellX = 800.0 / SAVE_PICTURE_WIDTH, cellY = 600.0 / SAVE_PICTURE_HEIGHT;
      EXPECT_NEAR(double((p >> 12) & 0xFFF), (tx + 0.5) * cellX, cellX) << tx << "," << ty;
      EXPECT_NEAR(double(p & 0xFFF), (ty + 0.5) * cellY, cellY) << tx << "," << ty;
    }
  }
  // A copy, because OK closes the dialog and the captured pixels cannot be read from it
  // afterwards.
  const std::vector<uint8_t> captured(box->GetCapturedPicture(),
                                      box->GetCapturedPicture() + SAVE_PICTURE_BYTES);
  Type(box, "Picture");
  box->OnButton(SaveRestoreDialog::BUTTON_OK);

  box = Open(false);
  ASSERT_NE(box, nullptr);
  Bitmap* shown = box->GetThumbnail()->GetBitmap();
  ASSERT_NE(shown, nullptr);
  // Compared row by row, since the bitmap's stride may be wider than the packed rows of the
  // capture.
  for (int32_t y = 0; y < SAVE_PICTURE_HEIGHT; ++y)
    ASSERT_EQ(
        std::memcmp(shown->GetBits() + size_t(y) * shown->GetStride(),
                    captured.data() + size_t(y) * SAVE_PICTURE_WIDTH * 4, SAVE_PICTURE_WIDTH * 4),
        0)
        << "row " << y;
}

}  // namespace
