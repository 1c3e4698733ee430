// The dialogs' group box with its help text: placed inside the box, shown, hidden and deleted with
// it.
#include "shell/helpgroupbox.h"

#include <gtest/gtest.h>

#include "gexlib/gexdialogbox.h"
#include "gexlib/gextext.h"
#include "tests/shell/room_fixture.h"

namespace {

using roomtest::RoomTest;

TEST_F(RoomTest, HelpGroupBoxKeepsItsTextInsideAndWithIt) {
  auto* dialog = new gexDialogBox(true, nullptr);
  auto* box = new HelpGroupBox();
  box->Create(dialog, 20, 30, 4, 200, 80, 191, 157, 139, 255, 255, 255, "Help", 72, 10, 12, 180, 60,
              35, false, 2);
  EXPECT_EQ(dialog->GetGroupBox(2), box);
  gexText* help = box->GetHelpText();
  EXPECT_EQ(help->GetX(), 30);
  EXPECT_EQ(help->GetY(), 42);
  EXPECT_EQ(help->GetWidth(), 180);
  EXPECT_EQ(help->GetPriority(), 5);
  EXPECT_TRUE(help->IsShown());
  help->SetText("Signs in the selected player.");
  box->Hide();
  EXPECT_TRUE(help->IsHidden());
  box->Show();
  EXPECT_TRUE(help->IsShown());
  // The plane deletes the box, and the box its text.
  dialog->DeleteGroupBox(nullptr, 2);
  EXPECT_EQ(dialog->GetGroupBox(2), nullptr);
  delete dialog;
}

}  // namespace
