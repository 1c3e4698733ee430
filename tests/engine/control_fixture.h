// The control tests' fixture: test pictures, the product's fonts and a plane noting reports.
#pragma once

#include <string>
#include <vector>

#include "gexlib/gexplane.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/resman.h"
#include "tests/engine/engine_fixture.h"
#include "tools/enginepictures/control_pictures.h"

namespace enginetest {

// A plane that writes down every report its controls make, as "<report> <id>".
class NotingPlane : public gexPlane {
 public:
  NotingPlane(gexPlane* parentPlane, int32_t width, int32_t height)
      : gexPlane(false, parentPlane, width, height) {}
  void OnButton(int32_t id) override { Note("button", id); }
  void OnButtonRight(int32_t id) override { Note("right", id); }
  void OnCheckBox(int32_t id) override { Note("check", id); }
  void OnListBoxSelect(int32_t id) override { Note("list", id); }
  void OnSpinBoxChange(int32_t id) override { Note("spin", id); }
  void OnSliderChanged(int32_t id) override { Note("slid", id); }
  void OnSliderValueSet(int32_t id) override { Note("value", id); }
  void OnEditBoxChange(int32_t id) override { Note("edit", id); }
  void OnDropListSelect(int32_t item, int32_t id) override {
    Note("drop", id);
    notes.back() += " item " + std::to_string(item);
  }

  // The notes so far, emptied.
  std::vector<std::string> Take() {
    std::vector<std::string> taken;
    taken.swap(notes);
    return taken;
  }
  std::vector<std::string> notes;

 private:
  void Note(const char* what, int32_t id) {
    notes.push_back(std::string(what) + " " + std::to_string(id));
  }
};

using Notes = std::vector<std::string>;

// The engine fixture with the controls' test pictures, the product's fonts (from the data build's
// fonts archive) and a shown plane over the whole main plane that notes its reports.
class ControlTest : public EngineTest {
 protected:
  // The font the tests label with: the default font.
  static constexpr int32_t kFont = GEX_DEFAULT_FONT;

  void SetUp() override {
    EngineTest::SetUp();
    AddLooseFileFolder((std::string(VARARU_TOOLS_DIR) + "/" + testpictures::kFolder).c_str());
    AddArchiveFolder(VARARU_GAME_DIR);
    AddArchiveName("fonts.prf");
    app.poResourceManager->OpenArchives();
    plane = new NotingPlane(main, kMainWidth, kMainHeight);
    plane->Show();
  }

  void TearDown() override {
    EngineTest::TearDown();
    ClearArchiveFolders();
    ClearArchiveNames();
  }

  // Delivers an event to the plane; whether a feature claimed it.
  bool Send(int32_t type, int32_t x, int32_t y, int32_t flags = 0, int32_t value = 0,
            uint8_t key = 0) {
    TestEvent event(type, x, y, flags, plane);
    event.value = value;
    event.key = key;
    plane->HandleEvent(&event);
    return event.claimed != 0;
  }
  void Press(int32_t x, int32_t y) { Send(GEX_EVENT_PRESS, x, y, GEX_FLAG_LEFT); }
  void Release(int32_t x, int32_t y) { Send(GEX_EVENT_RELEASE, x, y, GEX_FLAG_LEFT); }
  void Move(int32_t x, int32_t y) { Send(GEX_EVENT_MOVE, x, y); }
  void Click(int32_t x, int32_t y) {
    Press(x, y);
    Release(x, y);
  }
  // Runs game cycles: the plane steps its props' scripts and cycles.
  void RunCycles(int32_t count) {
    for (int32_t i = 0; i < count; i++) {
      shell->gameTick++;
      plane->Doit();
    }
  }

  NotingPlane* plane = nullptr;
};

}  // namespace enginetest
