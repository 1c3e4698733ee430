// The developers' line viewer: one seated character, its situations (or habits, or blinks), the
// alternatives of the chosen one, and each played with its lip-sync.
#pragma once

#include <cstdint>

#include "gexlib/gexlistbox.h"
#include "shell/room.h"

class SyncViewerRoom;

// The viewer's modes, also the ids of their radio buttons.
enum SyncViewerMode : int32_t {
  SYNC_MODE_SPEECH = 6,
  SYNC_MODE_HABITS = 7,
  SYNC_MODE_BLINKS = 8,
};

// The left list: the situations, the character's habits or "<blinks>".
class SituationListBox : public gexListBox {
 public:
  explicit SituationListBox(SyncViewerRoom* owner) : m_room(owner) {}
  int32_t GetNumVisibleRows() const override { return 13; }
  void NotifySelectionChanged() override;

 private:
  SyncViewerRoom* m_room;
};

// The right list: the alternatives of the entry chosen on the left.
class SituationInstanceListBox : public gexListBox {
 public:
  explicit SituationInstanceListBox(SyncViewerRoom* owner) : m_room(owner) {}
  int32_t GetNumVisibleRows() const override { return 13; }
  void NotifySelectionChanged() override;

 private:
  SyncViewerRoom* m_room;
};

class SyncViewerRoom : public Room {
 public:
  enum ControlId : int32_t {
    BUTTON_EXIT = 0,
    BUTTON_PREVIOUS_CHARACTER = 1,
    BUTTON_NEXT_CHARACTER = 2,
    BUTTON_PREVIOUS_LINE = 3,
    BUTTON_PLAY = 4,
    BUTTON_NEXT_LINE = 5,
    MODE_GROUP = 9,
    CHECK_REVERSE = 10,
    CHECK_LOCK_SITUATION = 11,
    CHECK_LOCK_CHARACTER = 12,
    LIST_SITUATIONS = 20,
    LIST_LINES = 21,
    LIST_REPORT = 22,
  };
  static constexpr int32_t ROOM_PICTURE = 2300107;
  static constexpr int32_t LIST_PICTURE = 3300237;

  SyncViewerRoom();
  ~SyncViewerRoom() override;

  void Init() override;
  bool WantsMenuBar() override { return false; }
  bool IsGameRoom() override { return false; }
  void OnButton(int32_t id) override;
  void OnCheckBox(int32_t id) override;

  void FillSituationList();
  void FillLineList();
  void OnSituationSelected();
  void OnLineSelected();

  int32_t GetMode() const { return m_mode; }
  int32_t GetCharacterIndex() const { return m_characterIndex; }
  Player* GetPlayer() const { return m_player; }
  gexListBox* GetSituationList() const { return m_situationList; }
  gexListBox* GetLineList() const { return m_lineList; }
  gexListBox* GetReportList() const { return m_reportList; }

 private:
  gexListBox* AddList(gexListBox* list, int32_t id, int32_t x, int32_t y);
  int32_t CharacterId() const;
  // The selected situation's id, in speech mode; -1 without one.
  int32_t SelectedSituation() const;
  bool IsChecked(int32_t id) const;
  // Moves to the previous or next character, wrapping; nothing without characters.
  void StepCharacter(int32_t delta);
  void StepLine(int32_t delta);
  void ShowCharacter();

  SituationListBox* m_situationList = nullptr;
  SituationInstanceListBox* m_lineList = nullptr;
  gexListBox* m_reportList = nullptr;
  Player* m_player = nullptr;
  int32_t m_mode = SYNC_MODE_SPEECH;
  int32_t m_characterIndex = 0;
};
