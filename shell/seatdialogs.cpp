/*
 * Builds the two small dialogs opened over the settings dialog and holds the table of biography
 * layouts and string ids. The face dialog keeps the seat kind, stock face and face file as working
 * values, which its selection callbacks update while the user chooses. Nothing reaches the
 * settings dialog until a button is pressed: OK hands over the working values, Cancel hands over
 * an empty choice. The biography dialog looks its character up in the table by id and places one
 * or two texts from that row. Both dialogs tolerate a null owner, in which case their buttons
 * report to nobody.
 */
#include "shell/seatdialogs.h"

#include <cstdio>
#include <cstring>

#include "gexlib/gexbutton.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/startup.h"
#include "shell/settingsdialog.h"
#include "shell/util.h"

namespace {

constexpr int32_t kTextAlignment = TEXT_ALIGN_LEFT | TEXT_ALIGN_TOP;

// Most texts stand at x 131 from y 43, 188 wide; a wide first text is 192.
constexpr BiographyLayout Bio(int32_t firstHeight, int32_t secondY, int32_t secondHeight,
                              int32_t firstWidth = 188, int32_t secondX = 131,
                              int32_t secondWidth = 188) {
  // Bio(150, 140, 60, 192, 132) gives a first text 192 wide and 150 high at 131, 43, and a second
  // 188 wide and 60 high at 132, 140.
  return {131, 43, firstWidth, firstHeight, secondX, secondY, secondWidth, secondHeight};
}

// One row of the table. The row's position is the character id, so rows can't be reordered or left
// out without shifting the ids after them.
struct Biography {
  BiographyLayout layout;
  const char* firstKey;
  // Null for a character with a single text; its layout then has 0 for the second height.
  const char* secondKey;
};

// By character id.
const Biography kBiographies[NUM_BIOGRAPHIES] = {
    {Bio(100, 118, 90), "SID_SHELL_BIO_QUILLO1", "SID_SHELL_BIO_QUILLO2"},
    {Bio(100, 107, 90), "SID_SHELL_BIO_MORVA1", "SID_SHELL_BIO_MORVA2"},
    {Bio(100, 118, 60), "SID_SHELL_BIO_ZUB1", "SID_SHELL_BIO_ZUB2"},
    {Bio(85, 140, 60), "SID_SHELL_BIO_TREVANT1", "SID_SHELL_BIO_TREVANT2"},
    {Bio(100, 140, 80), "SID_SHELL_BIO_OLLUND1", "SID_SHELL_BIO_OLLUND2"},
    {Bio(100, 116, 90), "SID_SHELL_BIO_VESPIN1", "SID_SHELL_BIO_VESPIN2"},
    {Bio(100, 146, 60), "SID_SHELL_BIO_GRISSA1", "SID_SHELL_BIO_GRISSA2"},
    {Bio(100, 134, 60), "SID_SHELL_BIO_KESTO1", "SID_SHELL_BIO_KESTO2"},
    {Bio(100, 134, 60), "SID_SHELL_BIO_FENNA1", "SID_SHELL_BIO_FENNA2"},
    {Bio(100, 146, 60), "SID_SHELL_BIO_ZORPLE1", "SID_SHELL_BIO_ZORPLE2"},
    {Bio(100, 146, 60), "SID_SHELL_BIO_SLOGRIN1", "SID_SHELL_BIO_SLOGRIN2"},
    {Bio(100, 146, 45), "SID_SHELL_BIO_GRUMMOCK1", "SID_SHELL_BIO_GRUMMOCK2"},
    {Bio(85, 126, 60), "SID_SHELL_BIO_DRAVIK1", "SID_SHELL_BIO_DRAVIK2"},
    {Bio(100, 132, 90), "SID_SHELL_BIO_AMBRELLE1", "SID_SHELL_BIO_AMBRELLE2"},
    {Bio(100, 148, 60), "SID_SHELL_BIO_KARSTA1", "SID_SHELL_BIO_KARSTA2"},
    {Bio(100, 148, 60), "SID_SHELL_BIO_DORRIK1", "SID_SHELL_BIO_DORRIK2"},
    {Bio(100, 148, 60), "SID_SHELL_BIO_SOLLAN1", "SID_SHELL_BIO_SOLLAN2"},
    {Bio(100, 116, 90), "SID_SHELL_BIO_ZIRRA1", "SID_SHELL_BIO_ZIRRA2"},
    {Bio(100, 148, 60), "SID_SHELL_BIO_MALDO1", "SID_SHELL_BIO_MALDO2"},
    {Bio(150, 140, 60, 192, 132), "SID_SHELL_BIO_ULLETTE1", "SID_SHELL_BIO_ULLETTE2"},
    {Bio(100, 148, 60), "SID_SHELL_BIO_RUFFO1", "SID_SHELL_BIO_RUFFO2"},
    {Bio(150, 0, 0, 192), "SID_SHELL_BIO_CORVELLA1", nullptr},
    {Bio(150, 170, 60, 192, 132), "SID_SHELL_BIO_LUKO1", "SID_SHELL_BIO_LUKO2"},
    {Bio(120, 147, 60, 192, 131, 200), "SID_SHELL_BIO_BRINNA1", "SID_SHELL_BIO_BRINNA2"},
    {Bio(100, 0, 0), "SID_SHELL_BIO_TEODRIC1", nullptr},
    {Bio(150, 140, 76, 192, 132), "SID_SHELL_BIO_ORLENA1", "SID_SHELL_BIO_ORLENA2"},
    {Bio(100, 144, 80), "SID_SHELL_BIO_PEMBERT1", "SID_SHELL_BIO_PEMBERT2"},
    {Bio(150, 158, 60, 192, 132), "SID_SHELL_BIO_SKIPPO1", "SID_SHELL_BIO_SKIPPO2"},
    {Bio(150, 170, 60, 192, 132), "SID_SHELL_BIO_DELPHA1", "SID_SHELL_BIO_DELPHA2"},
};

// Two thin rects, the white one shifted by 1 in both directions from the darker one, so together
// they read as an engraved line.
void AddDivider(gexPlane* plane) {
  plane->AddRect(nullptr, -1, 329, 1, 3, 218, 1, 191, 157, 139, 0, 0, 0);
  plane->AddRect(nullptr, -1, 329, 1, 4, 219, 1, 255, 255, 255, 0, 0, 0);
}

}  // namespace

bool GetBiographyLayout(int32_t characterId, BiographyLayout* layout) {
  // Valid ids run from 0 to 28. On false the caller's layout is left as it was.
  if (characterId < 0 || characterId >= NUM_BIOGRAPHIES || !layout) return false;
  *layout = kBiographies[characterId].layout;
  return true;
}

const char* GetBiographyKey(int32_t characterId, int32_t text) {
  if (characterId < 0 || characterId >= NUM_BIOGRAPHIES) return nullptr;
  const Biography& biography = kBiographies[characterId];
  // Texts count from 1, so 0 or 3 gives null, as does text 2 of ids 21 and 24, whose rows have no
  // second key.
  return text == 1 ? biography.firstKey : text == 2 ? biography.secondKey : nullptr;
}

// The face dialog.

HumanSettingsDialog::HumanSettingsDialog(SettingsDialog* owner, int32_t forSeat,
                                         int32_t currentSeatType, int32_t currentStockFace,
                                         const char* currentFaceFile)
    : dialog(owner),
      seat(forSeat),
      seatType(int8_t(currentSeatType)),
      stockFace(int8_t(currentStockFace)) {
  // A null name is stored as an empty string, since %s must not receive null. A name too long for
  // the buffer is cut and still terminated.
  std::snprintf(faceFile, sizeof faceFile, "%s", currentFaceFile ? currentFaceFile : "");
  SetBackground(BACKGROUND, 0);
}

void HumanSettingsDialog::CreateControls() {
  FaceChoiceDialog::CreateControls();
  // Without an owner or a copy for the seat, the title is formatted with an empty name.
  Player* copy = dialog ? dialog->GetCopy(seat) : nullptr;
  const std::string name = copy ? copy->GetGameSettings()->name : "";
  const std::string title = FormatWithText(GetShellString("SID_SHELL_YOUR_FACE_FORMAT"), name);
  AddTitleText(TEXT_TITLE, title.c_str(), 73, 1);
  AddDivider(this);
  // OK and Cancel side by side with a gap, centred under the divider.
  AddButton(nullptr, 0, 3300229, 71, 225, 1, GetShellString("SID_GENERIC_OK").c_str(), 72, 75, 74,
            -1, 13);
  AddButton(nullptr, 1, 3300222, 171, 225, 1, GetShellString("SID_GENERIC_CANCEL").c_str(), 72, 75,
            74, -1, 27);
  // The current values go first: selecting reports the choice back through SetFaceChoice.
  const int32_t kind = seatType;
  const int32_t stock = stockFace;
  // A separate string, because SetFaceChoice writes into faceFile while the selection is running;
  // passing the field itself could make snprintf copy a buffer onto itself.
  const std::string file = faceFile;
  SelectFace(kind, stock, file.c_str(), true);
}

void HumanSettingsDialog::OnButton(int32_t id) {
  FaceChoiceDialog::OnButton(id);
  if (!dialog) return;
  // The ids are those given to the buttons in CreateControls: 0 is OK, 1 is Cancel. Other ids are
  // left to the base class.
  if (id == 0) {
    dialog->ApplyFaceChoice(seatType, stockFace, faceFile);
  } else if (id == 1) {
    // Kind and stock face of -1 with an empty file name stand for no choice.
    dialog->ApplyFaceChoice(-1, -1, "");
  }
}

// Reads the pick according to the current seatType, so the kind must be set before a face is
// reported. The value of the other kind keeps its last content.
void HumanSettingsDialog::OnFaceSelected(int32_t position, const char* picked) {
  if (seatType == SEAT_HUMAN_STOCK_FACE) {
    stockFace = int8_t(position);
  } else {
    std::snprintf(faceFile, sizeof faceFile, "%s", picked ? picked : "");
  }
}

// Unlike OnFaceSelected, this also changes the kind, and stores it first. Only the value belonging
// to that kind is replaced: a stock face leaves faceFile alone, and any other kind leaves
// stockFace alone.
void HumanSettingsDialog::SetFaceChoice(int32_t kind, int32_t stockIndex, const char* picked) {
  seatType = int8_t(kind);
  if (kind == SEAT_HUMAN_STOCK_FACE) {
    stockFace = int8_t(stockIndex);
  } else {
    std::snprintf(faceFile, sizeof faceFile, "%s", picked ? picked : "");
  }
}

// The biography dialog.

AIBiographyDialog::AIBiographyDialog(SettingsDialog* owner, int32_t forCharacter)
    : gexDialogBox(true, nullptr), dialog(owner), characterId(forCharacter) {
  SetBackground(BACKGROUND, 0);
}

void AIBiographyDialog::CreateControls() {
  AddTitleText(-1, GetShellString("SID_SHELL_BIOGRAPHY").c_str(), 73, 1);
  AddButton(nullptr, 0, 3300228, 135, 227, 1, GetShellString("SID_GENERIC_OK").c_str(), 72, 75, 74,
            -1, 13);
  AddDivider(this);
  BiographyLayout layout = {};
  // An id outside the table skips the texts only; the title and the OK button are already added,
  // so the dialog can still be closed.
  if (VASSERT(GetBiographyLayout(characterId, &layout))) {
    AddText(nullptr, 0, GetShellString(GetBiographyKey(characterId, 1)).c_str(), 31,
            layout.firstWidth, layout.firstHeight, layout.firstX, layout.firstY, 1, kTextAlignment,
            BIOGRAPHY_LINE_HEIGHT);
    // The null test matters for the characters with one text, for whom no second text is added.
    if (const char* second = GetBiographyKey(characterId, 2)) {
      AddText(nullptr, 1, GetShellString(second).c_str(), 31, layout.secondWidth,
              layout.secondHeight, layout.secondX, layout.secondY, 1, kTextAlignment,
              BIOGRAPHY_LINE_HEIGHT);
    }
  }
  // Reset comes first, so that the character id is the last thing written to this player.
  player.Reset(-1, SEAT_EMPTY);
  player.SetCharacterId(characterId);
  AddView(nullptr, 0, 3300232, 12, 54, 1);
}

// OK is the one button added here, so the id needs no check.
void AIBiographyDialog::OnButton(int32_t /*id*/) {
  if (dialog) dialog->CloseBiography();
}
