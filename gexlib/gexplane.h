// Planes, the layers of the screen: each holds and paints its features and makes its controls.
#pragma once

#include <cstdint>

#include "gexlib/gexlib.h"
#include "gexlib/gexlist.h"
#include "gexlib/platform/rect.h"

class VWindow;
class gexActor;
class gexButton;
class gexCheckBox;
class gexDropListButton;
class gexListBox;
class gexSpinBox;
class gexScrollBox;
class gexRadioButton;
class gexRadioButtonGroup;
class gexSlider;
class gexTab;
class gexTabGroup;
class gexGroupBox;
class gexLine;
class gexText;
class gexCycle;
class gexEditBox;
class gexEvent;
class gexFeature;
class gexMotion;
class gexProp;
class gexRect;
class gexScript;
class gexView;
class gexCanvasPainter;

// A layer of the screen: a rectangle on a canvas that holds features and paints them in priority
// order over its own background. Planes stack by their order in the shell's planes list (the last
// shown or pressed on top). A plane is also the factory and registry of the controls placed on it.
class gexPlane : public gexObject {
 public:
  // Control registries, by kind of control.
  enum Registry : int32_t {
    REGISTRY_VIEW = 0,
    REGISTRY_BUTTON = 1,
    REGISTRY_CHECK_BOX = 2,
    REGISTRY_RADIO_GROUP = 3,
    REGISTRY_TAB_GROUP = 4,
    REGISTRY_TEXT = 5,
    REGISTRY_EDIT_BOX = 6,
    REGISTRY_LIST_BOX = 7,
    REGISTRY_SPIN_BOX = 8,
    REGISTRY_SLIDER = 9,
    REGISTRY_GROUP_BOX = 10,
    REGISTRY_RECT = 11,
    REGISTRY_LINE = 12,
    REGISTRY_SCROLL_BOX = 13,
    REGISTRY_DROP_LIST = 14,
    REGISTRY_COUNT = 16,  // the last one is never used
  };
  static constexpr int32_t GEX_TITLE_BAR_HEIGHT = 28;
  static constexpr int32_t GEX_SNAPSHOT_MIN_CAPACITY = 20;

  // Without a parent the plane makes its own canvas (the application's window) and owns it; with
  // one it paints into the parent's canvas. The plane starts hidden, on top of the shell's list.
  gexPlane(bool modal, gexPlane* parentPlane, int32_t width, int32_t height);
  ~gexPlane() override;

  virtual void HandleEvent(gexEvent* event);
  virtual void Doit();
  virtual bool ResetsParentHighlights() { return true; }
  virtual bool ContainsEvent(gexEvent* event);
  // Fills the rect (right and bottom exclusive) with the background colour.
  virtual void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
  virtual void OnButton(int32_t id);
  virtual void OnButtonRight(int32_t id);
  virtual void OnCheckBox(int32_t id);
  virtual void OnListBoxSelect(int32_t id);
  virtual void OnSpinBoxChange(int32_t /*id*/) {}
  virtual void OnSliderChanged(int32_t /*id*/) {}
  virtual void OnSliderValueSet(int32_t /*id*/) {}
  virtual void OnEditBoxChange(int32_t /*id*/) {}
  virtual void OnDropListSelect(int32_t /*selectedItem*/, int32_t /*id*/) {}

  // Life cycle.
  void Clear();
  void Show();
  void Hide();
  void Dispose();
  bool IsDisposed() const { return disposed != 0; }
  bool IsShown() const { return shown != 0; }
  bool IsHidden() const { return shown == 0; }
  bool IsModal() const { return modal != 0; }

  // Place and look.
  void MoveTo(int32_t x, int32_t y);
  int32_t GetX() const { return rect.left; }
  int32_t GetY() const { return rect.top; }
  int32_t GetWidth() const { return rect.right - rect.left; }
  int32_t GetHeight() const { return rect.bottom - rect.top; }
  const Rect& GetRect() const { return rect; }
  void SetSize(int32_t width, int32_t height);
  // A negative height switches title-bar dragging off.
  void SetTitleBarHeight(int32_t height) { titleBarHeight = height; }
  void SetBackground(int32_t viewNumber, int32_t cel);
  void SetBackgroundColor(uint8_t red, uint8_t green, uint8_t blue);
  void SetBackgroundColor(uint32_t packedBGR);
  void ClearBackgroundColor();
  gexView* GetBackgroundView() const { return backgroundView; }
  const Rect& GetOpaqueRect() const { return opaqueRect; }
  // Rect in plane coordinates, to the canvas's dirty list.
  void Invalidate(const Rect& area);
  void InvalidateAll();

  // Drawing primitives for features, in plane coordinates (colours red in the lowest byte).
  void PlotPixel(int32_t x, int32_t y, uint32_t colour, int mode);
  void DrawHLine(int32_t x1, int32_t x2, int32_t y, uint32_t colour, int mode);
  void DrawVLine(int32_t x, int32_t y1, int32_t y2, uint32_t colour, int mode);
  void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour, int mode);
  // Both corners inclusive, as the frame buffer's own rectangle fill.
  void DrawFilledRect(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t colour,
                      int mode);

  // Cast and props.
  void AddToCast(gexFeature* feature);
  void RemoveFromCast(gexFeature* feature);
  void ResortCast(gexFeature* feature);
  void AddToProps(gexProp* prop);
  void RemoveFromProps(gexProp* prop);
  const gexList& GetCast() const { return cast; }
  const gexList& GetProps() const { return props; }
  void SetFocus(gexFeature* feature);
  gexFeature* GetFocus() const { return focusFeature; }
  gexEditBox* SetEditFocus(gexEditBox* editBox);
  gexEditBox* GetEditFocus() const { return editFocus; }
  void ResetHighlights();

  // Control factories: each takes a constructed control or null (a plain one is made), its id and
  // its set-up values, registers it, makes this plane its plane, sets it up and shows it.
  gexView* AddView(gexView* view, int32_t id, int32_t viewNumber, int32_t x, int32_t y,
                   int32_t priority, int32_t cel = 0, uint8_t alpha = 255,
                   bool pixelHitTest = false);
  gexProp* AddProp(gexProp* prop, int32_t id, int32_t viewNumber, int32_t x, int32_t y,
                   int32_t priority, gexCycle* cycle = nullptr, gexScript* script = nullptr,
                   int32_t cel = 0, uint8_t alpha = 255, bool pixelHitTest = false);
  gexActor* AddActor(gexActor* actor, int32_t id, int32_t viewNumber, int32_t x, int32_t y,
                     int32_t priority, gexCycle* cycle = nullptr, gexScript* script = nullptr,
                     gexMotion* motion = nullptr, int32_t cel = 0, uint8_t alpha = 255,
                     bool pixelHitTest = false);
  gexRect* AddRect(gexRect* rectFeature, int32_t id, int32_t width, int32_t height, int32_t x,
                   int32_t y, int32_t priority, uint8_t outlineRed, uint8_t outlineGreen,
                   uint8_t outlineBlue, uint8_t fillRed, uint8_t fillGreen, uint8_t fillBlue);
  gexButton* AddButton(gexButton* button, int32_t id, int32_t viewNumber, int32_t x, int32_t y,
                       int32_t priority, const char* labelText = nullptr, int32_t normalFont = -1,
                       int32_t highlightedFont = -1, int32_t disabledFont = -1,
                       int32_t fourthFont = -1, char hotKey = 0);
  gexText* AddText(gexText* textFeature, int32_t id, const char* string, int32_t font,
                   int32_t width, int32_t height, int32_t x, int32_t y, int32_t priority,
                   int32_t alignment = 5, int32_t lineHeight = -1);
  gexGroupBox* AddGroupBox(gexGroupBox* box, int32_t id, const char* caption, int32_t font,
                           int32_t width, int32_t height, int32_t x, int32_t y, int32_t priority,
                           uint8_t highlightRed, uint8_t highlightGreen, uint8_t highlightBlue,
                           uint8_t shadowRed, uint8_t shadowGreen, uint8_t shadowBlue, bool filled);
  gexLine* AddLine(gexLine* line, int32_t id, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                   int32_t priority, uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255,
                   int32_t blendMode = 4);
  gexButton* GetButton(int32_t id) const;
  gexText* GetText(int32_t id) const;
  gexGroupBox* GetGroupBox(int32_t id) const;
  gexLine* GetLine(int32_t id) const;
  void SetTextById(int32_t id, const char* string);
  void DeleteButton(gexButton* button, int32_t id);
  void DeleteText(gexText* textFeature, int32_t id);
  void DeleteGroupBox(gexGroupBox* box, int32_t id);
  void DeleteLine(gexLine* line, int32_t id);
  gexCheckBox* AddCheckBox(gexCheckBox* box, int32_t id, int32_t viewNumber, int32_t x, int32_t y,
                           int32_t priority, const char* labelText, int32_t normalFont,
                           int32_t highlightedFont, int32_t disabledFont, int32_t fourthFont,
                           int32_t xMargin, int32_t yMargin);
  // Both add the button to the group of that id (made on first use) and return the group.
  gexRadioButtonGroup* AddRadioButton(gexRadioButton* button, gexRadioButtonGroup* group,
                                      int32_t buttonId, int32_t groupId, int32_t viewNumber,
                                      int32_t x, int32_t y, int32_t priority, const char* labelText,
                                      int32_t normalFont, int32_t highlightedFont,
                                      int32_t disabledFont, int32_t fourthFont, int32_t xMargin,
                                      int32_t yMargin);
  gexTabGroup* AddTab(gexTab* tab, gexTabGroup* group, int32_t tabId, int32_t groupId,
                      int32_t viewNumber, int32_t x, int32_t y, int32_t priority,
                      const char* labelText, int32_t normalFont, int32_t highlightedFont,
                      int32_t disabledFont, int32_t fourthFont);
  gexSlider* AddSlider(gexSlider* slider, int32_t id, int32_t rulerView, int32_t x, int32_t y,
                       int32_t priority, int32_t thumbView, int32_t thumbCrossOffset,
                       int32_t trackStart, int32_t trackEnd, int32_t orientation, int32_t minimum,
                       int32_t maximum);
  gexScrollBox* AddScrollBox(gexScrollBox* box, int32_t id, int32_t backgroundView, int32_t x,
                             int32_t y, int32_t priority, int32_t orientation, int32_t forwardView,
                             int32_t forwardX, int32_t forwardY, int32_t backView, int32_t backX,
                             int32_t backY, int32_t thumbView, int32_t thumbCrossOffset,
                             int32_t trackStart, int32_t trackEnd, int32_t frameX, int32_t frameY,
                             int32_t frameWidth, int32_t frameHeight);
  gexListBox* AddListBox(gexListBox* box, int32_t id, int32_t backgroundView, int32_t x, int32_t y,
                         int32_t priority, int32_t orientation, int32_t forwardView,
                         int32_t forwardX, int32_t forwardY, int32_t backView, int32_t backX,
                         int32_t backY, int32_t thumbView, int32_t thumbCrossOffset,
                         int32_t trackStart, int32_t trackEnd, int32_t frameX, int32_t frameY,
                         int32_t frameWidth, int32_t frameHeight, int32_t rowOffsetX,
                         int32_t rowOffsetY, int32_t rowWidth, int32_t rowHeight, int32_t rows,
                         int32_t normalFont, int32_t selectedFont, int32_t disabledFont,
                         uint8_t backRed, uint8_t backGreen, uint8_t backBlue,
                         int32_t highlightView);
  gexScrollBox* GetScrollBox(int32_t id) const;
  gexListBox* GetListBox(int32_t id) const;
  void DeleteListBox(gexListBox* box, int32_t id);
  gexEditBox* AddEditBox(gexEditBox* box, int32_t id, int32_t backgroundView, int32_t x, int32_t y,
                         int32_t font, const char* text, int32_t width, int32_t height,
                         int32_t textOffsetX, int32_t textOffsetY, int32_t priority,
                         int32_t maxLength, int32_t alignment);
  gexSpinBox* AddSpinBox(gexSpinBox* box, int32_t id, int32_t backgroundView, int32_t x, int32_t y,
                         int32_t priority, int32_t decrementView, int32_t decrementX,
                         int32_t decrementY, int32_t incrementView, int32_t incrementX,
                         int32_t incrementY, const char* text, int32_t font, int32_t disabledFont,
                         int32_t textWidth, int32_t textHeight, int32_t textX, int32_t textY,
                         int32_t minimum, int32_t maximum, int32_t step, int32_t alignment);
  gexEditBox* GetEditBox(int32_t id) const;
  // Null without such an edit box.
  const char* GetEditBoxText(int32_t id) const;
  void SetEditBoxText(int32_t id, const char* string);
  gexSpinBox* GetSpinBox(int32_t id) const;
  void DeleteEditBox(gexEditBox* box, int32_t id);
  void DeleteSpinBox(gexSpinBox* box, int32_t id);
  gexDropListButton* AddDropListButton(gexDropListButton* button, int32_t id, int32_t viewNumber,
                                       int32_t x, int32_t y, int32_t priority, int32_t menuId,
                                       bool showSelection, const char* labelText,
                                       int32_t normalFont, int32_t highlightedFont,
                                       int32_t disabledFont, int32_t fourthFont);
  gexDropListButton* GetDropListButton(int32_t id) const;
  void DeleteDropListButton(gexDropListButton* button, int32_t id);
  gexCheckBox* GetCheckBox(int32_t id) const;
  gexRadioButtonGroup* GetRadioButtonGroup(int32_t id) const;
  gexRadioButton* GetRadioButton(int32_t buttonId, int32_t groupId) const;
  gexTabGroup* GetTabGroup(int32_t id) const;
  gexTab* GetTab(int32_t tabId, int32_t groupId) const;
  gexSlider* GetSlider(int32_t id) const;
  void DeleteCheckBox(gexCheckBox* box, int32_t id);
  void DeleteRadioButtonGroup(gexRadioButtonGroup* group, int32_t id);
  gexView* GetView(int32_t id) const;
  gexProp* GetProp(int32_t id) const;
  gexActor* GetActor(int32_t id) const;
  gexRect* GetRect(int32_t id) const;
  void DeleteView(gexView* view, int32_t id);
  void DeleteRect(gexRect* rectFeature, int32_t id);
  void DeleteAllControls();
  gexList& GetRegistry(int32_t registry) { return registries[registry]; }

  // Painting.
  bool Draw(const Rect& area, gexPlane* stopPlane);
  bool DrawCast(const Rect& area, bool withBackground);

  VWindow* GetCanvas() const { return canvas; }
  // Paints into this canvas of its own from now on, which it owns and deletes.
  void AdoptCanvas(VWindow* ownCanvas);
  gexPlane* GetParent() const { return parent; }
  gexPlane* GetSavedModalPlane() const { return savedModalPlane; }
  void SetSavedModalPlane(gexPlane* plane) { savedModalPlane = plane; }
  bool IsDragging() const { return dragging != 0; }
  int32_t GetLastPointerX() const { return lastPointerX; }
  int32_t GetLastPointerY() const { return lastPointerY; }

 private:
  void MoveToTop();
  // Highlighted buttons of registry 1 go back to normal (checked ones to checked).
  void ResetButtonHighlights();
  // Appends the features an event goes to; returns where they start.
  int32_t TakeSnapshot();
  void HandleTitleBar(gexEvent* event);
  gexFeature* FindControl(int32_t registry, int32_t id) const;
  void DeleteControl(int32_t registry, gexFeature* control, int32_t id);
  void DeleteRegistry(int32_t registry);
  void PaintBackground(const Rect& area);

  gexList registries[REGISTRY_COUNT];
  Rect rect;
  int32_t backgroundViewNumber = -1;
  int32_t backgroundCel = 0;
  uint8_t modal;
  int32_t titleBarHeight = GEX_TITLE_BAR_HEIGHT;
  uint8_t dragging = 0;
  int32_t lastPointerX = 0;
  int32_t lastPointerY = 0;
  int32_t grabX = 0;
  int32_t grabY = 0;
  uint8_t shown = 0;
  gexList cast;  // highest priority first
  gexFeature** snapshot = nullptr;
  int32_t snapshotCapacity = 0;
  int32_t snapshotCount = 0;
  gexList props;  // newest first
  uint8_t ownsCanvas = 0;
  gexFeature* focusFeature = nullptr;
  gexPlane* savedModalPlane = nullptr;
  uint32_t backgroundColor = 0xFF000000u;
  uint8_t usesBackgroundColor = 0;
  gexView* backgroundView = nullptr;
  Rect opaqueRect;
  uint8_t disposed = 0;
  gexPlane* parent;
  VWindow* canvas = nullptr;
  gexEditBox* editFocus = nullptr;
  gexCanvasPainter* painter = nullptr;
};

// Repainting a canvas rect through the shell's planes (bottom first, top last); each considers only
// the planes of that canvas and hands them the rect in their own coordinates.
void DrawRectAllPlanes(VWindow* canvas, const Rect& area);
// From the plane just below `plane` (the topmost with null) down, until a plane paints the rect.
bool DrawRectThroughPlanes(VWindow* canvas, const Rect& area, gexPlane* plane);
// From the plane just above `plane` (the bottom one with null) up to `stopPlane` (excluded), each
// plane paints its background and cast over the rect.
void RedrawPlanesAbove(VWindow* canvas, const Rect& area, gexPlane* plane, gexPlane* stopPlane);
