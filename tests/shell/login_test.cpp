// The sign-in dialog and the new-player dialog, driven with key events in the test's program
// folder, with the shell's real dialog slot in place of the recorded one.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "gexlib/gexbutton.h"
#include "gexlib/gexevent.h"
#include "gexlib/platform/framebuffer.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/storedfile.h"
#include "gexlib/platform/window.h"
#include "gexlib/platform/window_events.h"
#include "shell/face.h"
#include "shell/logindialog.h"
#include "shell/player.h"
#include "shell/shelldialogs.h"
#include "shell/util.h"
#include "tests/shell/room_fixture.h"
#include "tests/support/ends_in_time.h"
#include "tests/support/program_folder.h"

namespace {

using roomtest::RoomTest;

class LoginTest : public RoomTest {
 protected:
  LoginTest() {
    previous = sharedDialogs;
    sharedDialogs = &real;
    SetFaceFolder("Faces");
    FaceChoiceDialog::extraStockFaces = false;
    // The test program's cases share one program folder when run in one process.
    std::error_code error;
    for (int32_t n = 0; n < MAX_PLAYER_FILES; ++n) {
      std::filesystem::remove(ResolvePath(PlayerFileName(n)), error);
      std::filesystem::remove_all(ResolvePath("user" + std::to_string(n)), error);
      ForgetHeldPlayerFile(PlayerFileName(n).c_str());
    }
    WriteLastLogin("");
  }
  ~LoginTest() override {
    real.CloseLogin();
    sharedDialogs = previous;
  }

  static void WritePlayer(int32_t number, const char* name,
                          int32_t seatType = SEAT_HUMAN_STOCK_FACE, const char* faceFile = "",
                          int32_t stock = 0) {
    Player player;
    player.Reset(0, seatType);
    std::snprintf(player.GetGameSettings()->name, PLAYER_NAME_SIZE, "%s", name);
    std::snprintf(player.GetGameSettings()->faceFile, FACE_FILE_NAME_SIZE, "%s", faceFile);
    player.GetGameSettings()->stockFace = stock;
    player.SetFileName(PlayerFileName(number).c_str());
    ASSERT_TRUE(player.Save());
  }
  static bool Exists(const std::string& name) { return std::filesystem::exists(ResolvePath(name)); }

  // Opens the sign-in as the main screen does when nobody is seated, or as another caller.
  LoginDialog* Open(bool mustSignIn = true, bool signInMain = true, bool forSeat = false) {
    if (!room) Enter(shellUnderTest.GetMainScreenRoom());
    room->ShowLoginDialog(mustSignIn, signInMain, -1, -1, forSeat);
    return real.GetLogin();
  }
  static void Type(gexPlane* plane, const char* text) {
    for (const char* c = text; *c; ++c) Key(plane, uint8_t(*c));
  }
  std::vector<std::string> Rows(LoginDialog* dialog) {
    std::vector<std::string> rows;
    for (int32_t i = 0; i < dialog->GetNumRows(); ++i) rows.push_back(dialog->GetRow(i)->GetText());
    return rows;
  }

  ShellDialogs real;
  SharedDialogs* previous = nullptr;
};

TEST_F(LoginTest, NoPlayersOpensTheNewPlayerDialogWithQuitOnlyWhenSigninIsRequired) {
  struct Case {
    bool mustSignIn;
    const char* cancelId;
  };
  for (const Case& c : {Case{true, "SID_GENERIC_QUIT"}, Case{false, "SID_GENERIC_CANCEL"}}) {
    SCOPED_TRACE(c.mustSignIn);
    LoginDialog* dialog = Open(c.mustSignIn, true);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetNumRows(), 0);
    NewPlayerDialog* entry = dialog->GetNewPlayerDialog();
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->GetButton(1), nullptr);
    EXPECT_STREQ(entry->GetButton(1)->GetLabelText(), GetShellString(c.cancelId).c_str());
    EXPECT_TRUE(dialog->IsPremadeMode());
    real.CloseLogin();
  }
}

TEST_F(LoginTest, ListsReadablePlayersSortedAndLeavesOutSeatedOnesUnlessSigninIsRequired) {
  WritePlayer(0, "bob");
  WritePlayer(1, "Ann");
  WritePlayer(2, "carl");
  testsupport::WriteProgramFile("user3.log", "not a player file");
  shellUnderTest.SeatHuman(1, "carl");
  // The file that cannot be read is named in one message each time the list is shown, and kept.
  const auto told = [this] {
    return std::count(log.begin(), log.end(),
                      "box SID_SHELL_SIGNIN: SID_SHELL_PLAYERFILEDAMAGED_FORMAT");
  };

  log.clear();
  LoginDialog* must = Open(true, true);
  EXPECT_EQ(Rows(must), (std::vector<std::string>{"Ann", "bob", "carl"}));
  EXPECT_EQ(told(), 1);
  real.CloseLogin();

  log.clear();
  LoginDialog* change = Open(false, true);
  EXPECT_EQ(Rows(change), (std::vector<std::string>{"Ann", "bob"}));
  EXPECT_EQ(told(), 1);
  EXPECT_EQ(testsupport::ReadFile(ResolvePath("user3.log")), "not a player file");
}

// File > Sign In with the only player signed in: the list shows them, selected, instead of an empty
// list; the other seated players stay out of it, and filling a seat lists nobody already seated.
TEST_F(LoginTest, SigningInAgainListsTheSignedInPlayerSelected) {
  WritePlayer(0, "Ann");
  ASSERT_TRUE(shellUnderTest.GetSignedInPlayer()->Load("user0.log"));
  shellUnderTest.GetSignedInPlayer()->GetGameSettings()->seatType = SEAT_HUMAN_STOCK_FACE;
  LoginDialog* again = Open(false, true);
  EXPECT_EQ(Rows(again), (std::vector<std::string>{"Ann"}));
  ASSERT_NE(again->GetSelectedRow(), nullptr);
  EXPECT_STREQ(again->GetSelectedRow()->GetText(), "Ann");
  EXPECT_EQ(again->GetNewPlayerDialog(), nullptr);
  again->OnButton(LoginDialog::BUTTON_OK);
  EXPECT_STREQ(shellUnderTest.GetSignedInPlayer()->GetGameSettings()->name, "Ann");

  WritePlayer(1, "Bob");
  WritePlayer(2, "Cy");
  shellUnderTest.SeatHuman(1, "Bob");
  EXPECT_EQ(Rows(Open(false, true)), (std::vector<std::string>{"Ann", "Cy"}));
  real.CloseLogin();
  EXPECT_EQ(Rows(Open(false, false, true)), (std::vector<std::string>{"Cy"}));
}

TEST_F(LoginTest, LastLoginSelectsItsRowAndANameOfNobodySelectsTheFirst) {
  WritePlayer(0, "bob");
  WritePlayer(1, "Ann");
  struct Case {
    const char* last;
    const char* selected;
  };
  for (const Case& c : {Case{"bob", "bob"}, Case{"Nobody", "Ann"}, Case{"", "Ann"}}) {
    SCOPED_TRACE(c.last);
    WriteLastLogin(c.last);
    LoginDialog* dialog = Open(true, true);
    ASSERT_NE(dialog->GetSelectedRow(), nullptr);
    EXPECT_STREQ(dialog->GetSelectedRow()->GetText(), c.selected);
    real.CloseLogin();
  }
}

TEST_F(LoginTest, NewPlayerTakesTheFirstFreeFileWithItsNameTrimmed) {
  for (int32_t n : {0, 1, 3, 4}) WritePlayer(n, ("p" + std::to_string(n)).c_str());
  LoginDialog* dialog = Open(true, true);
  dialog->OpenNewPlayerDialog();
  NewPlayerDialog* entry = dialog->GetNewPlayerDialog();
  ASSERT_NE(entry, nullptr);
  Type(entry, "  Zed ");
  Key(entry, 13);

  EXPECT_EQ(dialog->GetNewPlayerDialog(), nullptr);
  Player stored;
  ASSERT_TRUE(stored.Load("user2.log"));
  EXPECT_STREQ(stored.GetGameSettings()->name, "Zed");
  ASSERT_NE(dialog->GetSelectedRow(), nullptr);
  EXPECT_STREQ(dialog->GetSelectedRow()->GetText(), "Zed");
  EXPECT_STREQ(dialog->GetSelectedRow()->playerFile, "user2.log");
  // Rewards are off in this product: no reward files are made.
  EXPECT_FALSE(Exists("rchk2.log"));
  EXPECT_FALSE(Exists("rled2.log"));
}

TEST_F(LoginTest, NewNamesThatClashIgnoringCaseOrAreBlankAreRefused) {
  WritePlayer(0, "ann");
  shellUnderTest.SeatHuman(2, "BOB");
  struct Case {
    const char* typed;
    const char* captionId;
  };
  for (const Case& c :
       {Case{"Ann", "SID_SHELL_DUPLICATEPLAYER"}, Case{"bob", "SID_SHELL_DUPLICATEPLAYER"},
        Case{"   ", "SID_SHELL_INVALIDNAME"}}) {
    SCOPED_TRACE(c.typed);
    log.clear();
    LoginDialog* dialog = Open(true, true);
    dialog->OpenNewPlayerDialog();
    NewPlayerDialog* entry = dialog->GetNewPlayerDialog();
    ASSERT_NE(entry, nullptr);
    Type(entry, c.typed);
    Key(entry, 13);
    EXPECT_TRUE(Asked(c.captionId));
    EXPECT_EQ(dialog->GetNewPlayerDialog(), entry);
    EXPECT_FALSE(Exists("user1.log"));
    real.CloseLogin();
  }
}

TEST_F(LoginTest, DeletingThePlayerRemovesItsFileAndSavesAndForgetsLastLogin) {
  WritePlayer(0, "Ann");
  WritePlayer(1, "Bob");
  std::filesystem::create_directory(ResolvePath("user0"));
  testsupport::WriteProgramFile("user0/game0.sav", "x");
  std::filesystem::create_directory(ResolvePath("user1"));
  testsupport::WriteProgramFile("user1/game0.sav", "x");
  testsupport::WriteProgramFile("user1/notes.txt", "keep");
  WriteLastLogin("Ann");

  LoginDialog* dialog = Open(true, true);
  ASSERT_STREQ(dialog->GetSelectedRow()->GetText(), "Ann");
  boxes.answers = {kIdYes};
  dialog->OnButton(LoginDialog::BUTTON_DELETE);
  EXPECT_FALSE(Exists("user0.log"));
  EXPECT_FALSE(Exists("user0"));
  EXPECT_EQ(ReadLastLogin(), "");
  EXPECT_EQ(Rows(dialog), (std::vector<std::string>{"Bob"}));

  // A folder that holds more than saved games stays; deleting the last player asks for a new one.
  boxes.answers = {kIdYes};
  dialog->OnButton(LoginDialog::BUTTON_DELETE);
  EXPECT_FALSE(Exists("user1.log"));
  EXPECT_FALSE(Exists("user1/game0.sav"));
  EXPECT_TRUE(Exists("user1/notes.txt"));
  EXPECT_NE(dialog->GetNewPlayerDialog(), nullptr);
}

// A player shipped in the program folder, which the program never writes, is removed for this
// user: the removal is kept in the user's folder, and the player never comes back.
TEST_F(LoginTest, DeletingAPlayerOfTheProgramFolderKeepsThePlayerAway) {
  WritePlayer(0, "Ann");
  WritePlayer(1, "Bob");
  testsupport::WriteProgramFile("user0/game0.sav", "x");
  const std::string program = testsupport::ProgramFolder();
  const std::string user = program + "home/";
  std::filesystem::create_directories(user);
  SetUserFolder(user);

  LoginDialog* dialog = Open(true, true);
  ASSERT_STREQ(dialog->GetSelectedRow()->GetText(), "Ann");
  boxes.answers = {kIdYes};
  dialog->OnButton(LoginDialog::BUTTON_DELETE);
  EXPECT_EQ(Rows(dialog), (std::vector<std::string>{"Bob"}));
  EXPECT_TRUE(std::filesystem::exists(program + "user0.log")) << "the program folder stays";
  EXPECT_FALSE(Exists("user0.log"));
  std::vector<FolderEntry> saves;
  ListFolder("user0", &saves);
  EXPECT_TRUE(saves.empty()) << "its saved games went with it";
  real.CloseLogin();
  dialog = Open(true, true);
  EXPECT_EQ(Rows(dialog), (std::vector<std::string>{"Bob"})) << "not back at the next sign-in";

  // A new player may take the free file; deleting that one does not bring the old one back.
  dialog->OpenNewPlayerDialog();
  Type(dialog->GetNewPlayerDialog(), "Cid");
  Key(dialog->GetNewPlayerDialog(), 13);
  EXPECT_TRUE(std::filesystem::exists(user + "user0.log"));
  EXPECT_EQ(Rows(dialog), (std::vector<std::string>{"Bob", "Cid"}));
  dialog->GetList()->SetSelectedIndex(1, true);
  boxes.answers = {kIdYes};
  dialog->OnButton(LoginDialog::BUTTON_DELETE);
  real.CloseLogin();
  dialog = Open(true, true);
  EXPECT_EQ(Rows(dialog), (std::vector<std::string>{"Bob"}));

  real.CloseLogin();
  SetUserFolder(program);
  std::filesystem::remove_all(user);
}

// A new player wears a ready-made face nobody else wears, in the list and in the file alike, and
// never another player's home-made face.
TEST_F(LoginTest, ANewPlayerStartsWithAReadyMadeFaceOfItsOwn) {
  testsupport::WriteProgramFile("Faces/ada.fac", std::string(FACE_RECORD_BYTES, '\0'));
  WritePlayer(0, "Ada", SEAT_HUMAN_FACE_FILE, "ada.fac");
  WritePlayer(1, "Ann", SEAT_HUMAN_STOCK_FACE, "", 0);
  shellUnderTest.SeatHuman(1, "Cy");
  shellUnderTest.players[1]->GetGameSettings()->stockFace = 1;
  LoginDialog* dialog = Open(true, true);
  dialog->OpenNewPlayerDialog();
  Type(dialog->GetNewPlayerDialog(), "Bob");
  Key(dialog->GetNewPlayerDialog(), 13);
  const LoginListBoxItem* bob = dialog->GetSelectedRow();
  ASSERT_NE(bob, nullptr);
  ASSERT_STREQ(bob->GetText(), "Bob");
  EXPECT_EQ(bob->seatType, SEAT_HUMAN_STOCK_FACE);
  EXPECT_EQ(bob->stockFace, 2) << "faces 0 and 1 are worn by Ann and by the seated Cy";
  EXPECT_STREQ(bob->faceFile, "");
  Player stored;
  ASSERT_TRUE(stored.Load(bob->playerFile));
  EXPECT_EQ(stored.GetGameSettings()->seatType, SEAT_HUMAN_STOCK_FACE);
  EXPECT_EQ(stored.GetGameSettings()->stockFace, 2);
  dialog->OnButton(LoginDialog::BUTTON_OK);
  const GameSettings* signedIn = shellUnderTest.GetSignedInPlayer()->GetGameSettings();
  EXPECT_STREQ(signedIn->name, "Bob");
  EXPECT_EQ(signedIn->seatType, SEAT_HUMAN_STOCK_FACE);
  EXPECT_EQ(signedIn->stockFace, 2) << "what the sign-in showed";
  std::filesystem::remove(ResolvePath("Faces/ada.fac"));
}

// A letter the player file cannot hold is refused in words, and the name keeps what was typed.
TEST_F(LoginTest, ALetterBeyondWesternEuropeIsRefusedWithAMessage) {
  LoginDialog* dialog = Open(true, true);
  NewPlayerDialog* entry = dialog->GetNewPlayerDialog();
  ASSERT_NE(entry, nullptr);
  Type(entry, "Ada");
  EXPECT_FALSE(Asked("SID_SHELL_INVALIDNAME"));
  for (char c : TypedTextToWindows1252("\xC5\x81")) Key(entry, uint8_t(c));
  EXPECT_TRUE(Asked("SID_SHELL_INVALIDNAME"));
  EXPECT_EQ(entry->GetTrimmedName(), "Ada");
}

TEST_F(LoginTest, DeletingTheSignedInPlayerEmptiesItsSeatSoSigningInAnotherDoesNotBringItBack) {
  WritePlayer(0, "Ann");
  WritePlayer(1, "Bob");
  ASSERT_TRUE(shellUnderTest.GetSignedInPlayer()->Load("user0.log"));
  WriteLastLogin("Ann");
  LoginDialog* dialog = Open(true, true);
  ASSERT_STREQ(dialog->GetSelectedRow()->GetText(), "Ann");
  boxes.answers = {kIdYes};
  dialog->OnButton(LoginDialog::BUTTON_DELETE);
  EXPECT_TRUE(shellUnderTest.GetSignedInPlayer()->IsEmpty());
  ASSERT_STREQ(dialog->GetSelectedRow()->GetText(), "Bob");
  dialog->OnButton(LoginDialog::BUTTON_OK);
  EXPECT_FALSE(Exists("user0.log"));
  EXPECT_STREQ(shellUnderTest.GetSignedInPlayer()->GetGameSettings()->name, "Bob");
  EXPECT_EQ(ReadLastLogin(), "Bob");
}

TEST_F(LoginTest, DeletingAnotherPlayerKeepsLastLoginAndNoKeepsEverything) {
  WritePlayer(0, "Ann");
  WritePlayer(1, "Bob");
  WriteLastLogin("Bob");
  LoginDialog* dialog = Open(false, true);
  ASSERT_STREQ(dialog->GetSelectedRow()->GetText(), "Ann");
  boxes.answers = {kIdNo};
  dialog->OnButton(LoginDialog::BUTTON_DELETE);
  EXPECT_TRUE(Exists("user0.log"));
  boxes.answers = {kIdYes};
  dialog->OnButton(LoginDialog::BUTTON_DELETE);
  EXPECT_FALSE(Exists("user0.log"));
  EXPECT_EQ(ReadLastLogin(), "Bob");
}

TEST_F(LoginTest, OkSignsTheSelectedPlayerIntoSeatZeroAndRemembersIt) {
  WritePlayer(0, "Ann");
  WritePlayer(1, "Bob");
  LoginDialog* dialog = Open(true, true);
  ASSERT_STREQ(dialog->GetSelectedRow()->GetText(), "Ann");
  Key(dialog, 13);
  EXPECT_EQ(real.GetLogin(), nullptr);
  EXPECT_STREQ(shellUnderTest.GetSignedInPlayer()->GetGameSettings()->name, "Ann");
  EXPECT_STREQ(shellUnderTest.GetSignedInPlayer()->GetFileName(), "user0.log");
  EXPECT_EQ(ReadLastLogin(), "Ann");
}

// A face file that is gone (or cannot be read) shows the first stock face, but unlinks the face
// from no one: only the player who signs in is written, and only with what that player chose.
TEST_F(LoginTest, AMissingFaceShowsTheStockFaceAndOnlyTheSignedInPlayerIsWritten) {
  testsupport::WriteProgramFile("Faces/shut.fac", std::string(FACE_RECORD_BYTES, '\0'));
  SetStoredFileFault([](const std::string& path, StoredAccess access) {
    return access == StoredAccess::kRead && path.find("shut.fac") != std::string::npos ? EACCES : 0;
  });
  struct Case {
    const char* name;
    bool choosesStock;
    int32_t storedType;
    const char* storedFace;
    int32_t storedStock;
  } cases[] = {
      {"nothing chosen", false, SEAT_HUMAN_FACE_FILE, "gone.fac", 0},
      {"a stock face chosen", true, SEAT_HUMAN_STOCK_FACE, "", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WritePlayer(0, "Ann", SEAT_HUMAN_FACE_FILE, "gone.fac");
    WritePlayer(1, "Bob", SEAT_HUMAN_FACE_FILE, "shut.fac");
    const std::string bob = testsupport::ReadFile(ResolvePath("user1.log"));
    WriteLastLogin("Ann");
    LoginDialog* dialog = Open(true, true);
    ASSERT_STREQ(dialog->GetSelectedRow()->GetText(), "Ann");
    EXPECT_TRUE(dialog->IsPremadeMode());
    EXPECT_EQ(dialog->GetStockIndex(), 0);
    // Looking at Bob, whose face cannot be read, changes nothing either.
    dialog->GetList()->SetSelectedIndex(dialog->FindRow("Bob"), true);
    EXPECT_TRUE(dialog->IsPremadeMode());
    dialog->GetList()->SetSelectedIndex(dialog->FindRow("Ann"), true);
    if (c.choosesStock) dialog->SelectFace(FACE_KIND_PREMADE, 3, "", true);
    log.clear();
    Key(dialog, 13);
    ASSERT_EQ(real.GetLogin(), nullptr);
    const GameSettings* signedIn = shellUnderTest.GetSignedInPlayer()->GetGameSettings();
    EXPECT_STREQ(signedIn->name, "Ann");
    EXPECT_EQ(signedIn->seatType, c.storedType);
    EXPECT_STREQ(signedIn->faceFile, c.storedFace);
    EXPECT_EQ(signedIn->stockFace, c.storedStock);
    EXPECT_EQ(std::count(log.begin(), log.end(), "save player Ann"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "save player Bob"), 0);
    EXPECT_EQ(testsupport::ReadFile(ResolvePath("user1.log")), bob);
    EXPECT_FALSE(Exists("Faces/gone.voc")) << "a voice file made for a face that is not there";
    shellUnderTest.GetSignedInPlayer()->Reset(0, SEAT_EMPTY);
  }
  SetStoredFileFault(nullptr);
}

// A player file that is there but cannot be read (here through the file layer's fault, which also
// holds for root) or is no regular file is never taken for a free one.
TEST_F(LoginTest, ANewPlayerNeverOverwritesAPlayerFileThatCannotBeRead) {
  testsupport::WriteProgramFile("user0.log", "someone's player file");
  ASSERT_EQ(::mkfifo(ResolvePath("user1.log").c_str(), 0600), 0);
  SetStoredFileFault([](const std::string& path, StoredAccess access) {
    return access == StoredAccess::kRead && path.find("user0.log") != std::string::npos ? EACCES
                                                                                        : 0;
  });
  LoginDialog* dialog = nullptr;
  EXPECT_TRUE(testsupport::EndsWithoutWaiting(ResolvePath("user1.log"),
                                              [&] { dialog = Open(true, true); }));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetNumRows(), 0);
  NewPlayerDialog* entry = dialog->GetNewPlayerDialog();
  ASSERT_NE(entry, nullptr);
  Type(entry, "Zed");
  Key(entry, 13);
  SetStoredFileFault(nullptr);
  EXPECT_EQ(testsupport::ReadFile(ResolvePath("user0.log")), "someone's player file");
  Player stored;
  ASSERT_TRUE(stored.Load("user2.log"));
  EXPECT_STREQ(stored.GetGameSettings()->name, "Zed");
  std::filesystem::remove(ResolvePath("user1.log"));
}

// A folder that cannot be written to (the file layer's fault, which holds for root too) still
// lets a fresh account make a player, sign in and play: the player is held in memory for the run,
// nothing is written, and the message says where the player could not go (the user's folder, not
// the program folder the players are also read from) and that the player is not kept.
TEST_F(LoginTest, ANewPlayerThatCannotBeWrittenPlaysFromMemory) {
  app.strings.Add({{"SID_SHELL_PLAYERNOTSAVED_FORMAT", "Not saved in %s; %s is not kept."}});
  const std::string folder = testsupport::ProgramFolder() + "home-of-zed/";
  SetUserFolder(folder);
  SetStoredFileFault([](const std::string&, StoredAccess access) {
    return access == StoredAccess::kWrite ? EROFS : 0;
  });
  LoginDialog* dialog = Open(true, true);
  NewPlayerDialog* entry = dialog->GetNewPlayerDialog();
  ASSERT_NE(entry, nullptr);
  Type(entry, "Zed");
  Key(entry, 13);
  EXPECT_TRUE(Asked("SID_SHELL_NEWPLAYER"));
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& line) {
    return line.find("Not saved in " + folder + "; Zed is not kept.") != std::string::npos;
  }));
  ASSERT_EQ(dialog->GetNewPlayerDialog(), nullptr);
  ASSERT_EQ(dialog->GetNumRows(), 1);
  EXPECT_STREQ(dialog->GetSelectedRow()->GetText(), "Zed");

  Key(dialog, 13);
  EXPECT_EQ(real.GetLogin(), nullptr);
  EXPECT_STREQ(shellUnderTest.GetSignedInPlayer()->GetGameSettings()->name, "Zed");
  EXPECT_TRUE(shellUnderTest.IsPlayerHuman(0));
  // A later save fails without a word and keeps what changed for the rest of the run.
  shellUnderTest.GetSignedInPlayer()->GetGameSettings()->stockFace = 5;
  EXPECT_FALSE(shellUnderTest.GetSignedInPlayer()->Save());
  EXPECT_NE(Enter<roomtest::FakeGameRoom>(0), nullptr);
  EXPECT_STREQ(shellUnderTest.GetSignedInPlayer()->GetGameSettings()->name, "Zed");

  // Signing in again lists the player for this run; the next new player takes another file.
  dialog = Open(false, true);
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->GetNumRows(), 1);
  EXPECT_EQ(dialog->GetSelectedRow()->stockFace, 5);
  EXPECT_EQ(LoginDialog::FindFreePlayerFile(), "user1.log");
  real.CloseLogin();

  SetStoredFileFault(nullptr);
  SetUserFolder(testsupport::ProgramFolder());
  EXPECT_FALSE(Exists("user0.log"));
  EXPECT_FALSE(std::filesystem::exists(folder + "user0.log"));
  ForgetHeldPlayerFile("user0.log");
  shellUnderTest.GetSignedInPlayer()->Reset(0, SEAT_EMPTY);
}

// An open settings dialog's seats, recorded: the names they hold and the seat they are waiting for.
class SettingsSeatsStandIn : public SettingsSeats {
 public:
  void SetSeatFromSignIn(const char* playerFile, int32_t seatType, int32_t stockFace,
                         const char* faceFile) override {
    filled.push_back(std::string(playerFile) + " " + std::to_string(seatType) + " " +
                     std::to_string(stockFace) + " '" + faceFile + "'");
  }
  bool UsesName(const char* name) override { return std::strcmp(name, used) == 0; }

  const char* used = "Cleo";
  std::vector<std::string> filled;
};

TEST_F(LoginTest, WhileTheSettingsDialogIsOpenItsSeatsTakeTheRowAndTheirNames) {
  WritePlayer(0, "Ann", SEAT_HUMAN_STOCK_FACE, "", 7);
  WritePlayer(1, "Cleo");
  SettingsSeatsStandIn settings;
  real.SetSettingsSeats(&settings);

  // A name in the settings dialog's seats is neither listed nor free for a new player.
  LoginDialog* dialog = Open(false, false);
  EXPECT_EQ(Rows(dialog), (std::vector<std::string>{"Ann"}));
  dialog->OpenNewPlayerDialog();
  NewPlayerDialog* entry = dialog->GetNewPlayerDialog();
  ASSERT_NE(entry, nullptr);
  Type(entry, "Cleo");
  Key(entry, 13);
  EXPECT_TRUE(Asked("SID_SHELL_DUPLICATEPLAYER"));
  dialog->CloseNewPlayerDialog(false);

  // OK hands the row to the seat the settings dialog waits for and seats nobody itself.
  ASSERT_STREQ(dialog->GetSelectedRow()->GetText(), "Ann");
  Key(dialog, 13);
  EXPECT_EQ(settings.filled, (std::vector<std::string>{"user0.log 2 7 ''"}));
  EXPECT_EQ(shellUnderTest.FindHumanSeatByName("Ann"), -1);
  EXPECT_EQ(ReadLastLogin(), "");
  real.SetSettingsSeats(nullptr);
}

TEST_F(LoginTest, CancellingARequiredSigninAsksToQuitAndStaysOnNo) {
  WritePlayer(0, "Ann");
  LoginDialog* dialog = Open(true, true);
  boxes.answers = {kIdNo};
  Key(dialog, 27);
  EXPECT_EQ(real.GetLogin(), dialog);
  EXPECT_EQ(shellUnderTest.GetSignedInPlayer()->GetGameSettings()->seatType, SEAT_EMPTY);
}

}  // namespace

namespace {

// The sign-in drawn from the data build's archives; with VARARU_SHOT_DIR set, the frame is written
// there as signin.ppm to look at.
class LoginLookTest : public LoginTest {
 protected:
  void SetUp() override { UseProductArchives(); }
  void TearDown() override {
    real.CloseLogin();
    DropProductArchives();
  }
};

TEST_F(LoginLookTest, TheSigninDrawsItsPanelListAndFaceBox) {
  WritePlayer(0, "Ann", SEAT_HUMAN_STOCK_FACE, "", 4);
  WritePlayer(1, "Bob");
  LoginDialog* dialog = Open(false, true);
  ASSERT_NE(dialog, nullptr);
  FrameBuffer* frame = RepaintWindow(dialog);
  ASSERT_NE(frame, nullptr);
  // The title band is teal (left of its centred title); the list's well and the face box's stage
  // are light.
  EXPECT_EQ(PixelOf(frame, dialog, 20, 15), 0x1F6F78u);
  EXPECT_GT(PixelOf(frame, dialog, 100, 120) & 0xFF, 0xE0u);
  WriteShotIfAsked(frame, "signin");
}

}  // namespace
