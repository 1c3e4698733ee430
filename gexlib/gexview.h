// Pictures on a plane: the view shows a cel, the prop also animates, the actor also moves.
#pragma once

#include <cstdint>

#include "gexlib/gexfeature.h"

class Resource;
class ResourceManager;
class TSprite;
class gexCycle;
class gexMotion;
class gexScript;

// A feature that shows one cel of a 'TEX ' picture, chosen by loop and cel, with an opacity, an
// integer magnification and an optional per-pixel hit test. Its rect always equals the current
// cel's rectangle placed at the origin plus the cel's offset times the scale.
class gexView : public gexFeature {
 public:
  static constexpr int32_t GEX_VIEW_NAME_CHARS = 259;

  gexView();
  ~gexView() override;

  void Init() override;
  void MoveTo(int32_t x, int32_t y) override;
  void SetX(int32_t x) override { MoveTo(x, originY); }
  void SetY(int32_t y) override { MoveTo(originX, y); }
  void Hide() override;
  void Show() override;
  void SetScale(int32_t newScale) override;
  bool ContainsPoint(int32_t x, int32_t y) override;
  bool ContainsEvent(gexEvent* event) override;
  void Draw(const Rect& dirty) override;
  void Invalidate() override;
  virtual void SetCel(int32_t n);

  void LoadView();
  void SetView(int32_t number);
  void SetViewByName(const char* newName);
  int32_t GetView() const { return view; }
  const char* GetViewName() const { return name; }
  void InitWithView(int32_t number, int32_t x, int32_t y, int32_t newPriority, int32_t newId);
  void InitWithViewName(const char* newName, int32_t x, int32_t y, int32_t newPriority,
                        int32_t newId);
  void SetLoop(int32_t l);
  int32_t GetLoop() const { return loop; }
  int32_t GetLastLoop() const { return lastLoop; }
  int32_t GetCel() const { return cel; }
  int32_t GetLastCel() const { return lastCel; }
  int32_t GetOriginX() const { return originX; }
  int32_t GetOriginY() const { return originY; }
  int32_t GetCelOffsetX() const;
  int32_t GetCelOffsetY() const;
  void SetAlpha(uint8_t a);
  uint8_t GetAlpha() const { return alpha; }
  void SetPixelHitTest(bool on) { pixelHitTest = on ? 1 : 0; }
  void SetHitAlphaThreshold(uint8_t a) { hitAlphaThreshold = a; }
  // The current cel's box of fully opaque pixels, relative to the rect's top-left; inverted for a
  // cel without any.
  void GetOpaqueBounds(Rect* out) const;
  // A fully opaque rectangle about the middle of the cel, relative to the rect's top-left; empty
  // when the search fails, for an empty cel and without a picture.
  void GetOpaqueRect(Rect* out) const;
  void CopyPalette(uint32_t table[256]) const;
  TSprite* GetSprite() const { return sprite; }

 protected:
  // Whether the current loop and cel name a cel of the picture.
  bool HasCel() const;
  bool IsOpaqueAt(int32_t x, int32_t y) const;
  void ReleaseSprite();
  void ClampCel();

  ResourceManager* resourceManager = nullptr;
  int32_t view = 0;
  char name[GEX_VIEW_NAME_CHARS + 1] = {};
  int32_t originX = 0;
  int32_t originY = 0;
  int32_t cel = 0;
  int32_t lastCel = 0;
  int32_t loop = 0;
  int32_t lastLoop = 0;
  uint8_t alpha = 255;
  uint8_t pixelHitTest = 0;
  uint8_t hitAlphaThreshold = 255;
  TSprite* sprite = nullptr;
  Resource* spriteResource = nullptr;  // what was acquired, released with the sprite
};

// A view that runs a script and an animation cycle every game cycle, stepped by its plane.
class gexProp : public gexView {
 public:
  static constexpr int32_t GEX_DEFAULT_CYCLE_SPEED = 4;

  gexProp() = default;
  ~gexProp() override;

  void Init() override;
  void SetPlane(gexPlane* newPlane) override;
  void SetCel(int32_t n) override;
  virtual void Doit();
  virtual void OnCelChanged() {}

  void SetCycle(gexCycle* newCycle);
  gexCycle* GetCycle() const { return cycle; }
  void SetScript(gexScript* newScript);
  gexScript* GetScript() const { return script; }
  int32_t GetCycleSpeed() const { return cycleSpeed; }
  void SetCycleSpeed(int32_t ticks) { cycleSpeed = ticks; }

 protected:
  // Steps the script, then the cycle; false when one of them deleted the prop.
  bool RunScriptAndCycle();

  int32_t cycleSpeed = GEX_DEFAULT_CYCLE_SPEED;  // ticks per cel step
  gexScript* script = nullptr;
  gexCycle* cycle = nullptr;
};

// A prop that also runs a motion.
class gexActor : public gexProp {
 public:
  static constexpr int32_t GEX_DEFAULT_MOVE_SPEED = 4;
  static constexpr int32_t GEX_DEFAULT_STEP_SIZE = 25;

  gexActor() = default;
  ~gexActor() override;

  void Doit() override;

  void SetMotion(gexMotion* newMotion);
  gexMotion* GetMotion() const { return motion; }
  int32_t GetMoveSpeed() const { return moveSpeed; }
  void SetMoveSpeed(int32_t ticks) { moveSpeed = ticks; }
  int32_t GetStepSize() const { return stepSize; }
  void SetStepSize(int32_t pixels) { stepSize = pixels; }

 protected:
  int32_t moveSpeed = GEX_DEFAULT_MOVE_SPEED;  // ticks per motion step
  int32_t stepSize = GEX_DEFAULT_STEP_SIZE;    // pixels per motion step
  gexMotion* motion = nullptr;
};
