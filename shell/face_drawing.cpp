// Drawing a made face: its 27 layers, the offset limits of the face box and the expressions.

#include <algorithm>
#include <climits>

#include "gexlib/gexcycle.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexshell.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/tsprite.h"
#include "shell/face.h"

namespace {

// One set shared by the layers of every face. The hooks are null until SetFaceOwnerHooks runs, so
// each is tested before it is called.
FaceOwnerHooks gOwnerHooks;

// Views of each part type, in record order: first view and count.
constexpr int32_t kFirstView[FACE_NUM_PARTS] = {0, 2, 3, 5, 8, 11, 13, 16, 19, 22, 25, 26};
// A part's first view plus its count is the next part's first view, ending at 26 + 1 = 27, which
// is NUM_VIEWS. A changed count shifts the later first views and the rows of kLayer.
constexpr int32_t kViewCount[FACE_NUM_PARTS] = {2, 1, 2, 3, 3, 2, 3, 3, 3, 3, 1, 1};
// The layer of each view above the face's base priority; higher is drawn in front.
constexpr int32_t kLayer[MienwrightFace::NUM_VIEWS] = {
    10,  1,       // torso: skin, back
    15,           // clothing
    20,  2,       // head: face with its jaw, back
    62,  61, 60,  // left eye
    62,  61, 60,  // right eye
    110, 6,       // hair: front, back
    32,  31, 30,  // nose
    52,  51, 50,  // mouth
    45,  44, 43,  // left brow
    42,  41, 40,  // right brow
    80,           // facial hair
    120,          // glasses
};
// The cel that the second view of the torso and head shows (their back layer), and the hair's.
constexpr int32_t kBackCel = 4;
constexpr int32_t kHairBackCel = 1;
constexpr int32_t kLastMouthExpression = 14;
// Codes 15 to 20 move the eyes: the blink tracks of a built face use them.
constexpr int32_t kLastExpression = 20;
constexpr int32_t kNumBrowCels = 3;

// Loops the glasses' cels at the prop's cycle speed, for glasses that glint.
class FaceLoopCycle : public gexCycle {
 public:
  void Init(gexProp* prop, bool restart) override {
    gexCycle::Init(prop, restart);
    // The first step comes one full cycle period after the start.
    nextTick = GEXshell ? GEXshell->GetGameTick() + prop->GetCycleSpeed() : 0;
  }
  void Doit() override {
    if (!client || !GEXshell || GEXshell->GetGameTick() < nextTick) return;
    // Counted from now and not from the missed tick, so a late call moves on by one cel and does
    // not catch up.
    nextTick = GEXshell->GetGameTick() + client->GetCycleSpeed();
    int32_t next = client->GetCel() + 1;
    // With a last cel of 3 the cels run 0, 1, 2, 3, 0.
    client->SetCel(next > client->GetLastCel() ? 0 : next);
  }

 private:
  int32_t nextTick = 0;
};

bool IsPartType(int32_t part) {
  return part >= 0 && part < FACE_NUM_PARTS;
}

// The torso and clothing keep the offsets they have: the editor never moves them.
bool IsClampedPart(int32_t part) {
  return part != FACE_TORSO && part != FACE_CLOTHING;
}

int8_t ClampToInt8(int32_t value) {
  // Without the clamp, the cast would turn 130 into -126; here it becomes 127.
  return int8_t(std::max<int32_t>(INT8_MIN, std::min<int32_t>(INT8_MAX, value)));
}

}  // namespace

void SetFaceOwnerHooks(const FaceOwnerHooks& hooks) {
  // Replaces the whole set, so a hook left null in the new one is switched off.
  gOwnerHooks = hooks;
}

FaceExpression GetFaceExpression(int32_t expression) {
  static constexpr int32_t kJawStep[kLastMouthExpression + 1] = {0, 1, 0, 1, 1, 2, 3, 1,
                                                                 2, 1, 1, 1, 1, 2, 2};
  if (expression >= 0 && expression <= kLastMouthExpression) {
    // For the mouth codes the cel is the code itself and the eyes stay at rest: code 6 gives jaw
    // step 3, mouth cel 6 and eye cel 0.
    return {kJawStep[expression], expression, 0};
  }
  switch (expression) {
    case 15:
      return {0, 0, 1};
    case 16:
      return {0, 0, 2};
    case 17:
    case 18:
      return {0, 0, 3};
    case 19:
    case 20:
      return {0, 0, 4};
    default:
      return {0, 0, 0};
  }
}

int32_t GetFaceFirstView(int32_t part) {
  // An unknown part answers view 0 here and a count of 0 from GetFaceViewCount, so a loop over its
  // views does nothing.
  return IsPartType(part) ? kFirstView[part] : 0;
}

int32_t GetFaceViewCount(int32_t part) {
  return IsPartType(part) ? kViewCount[part] : 0;
}

int32_t GetFaceLayer(int32_t view) {
  return view >= 0 && view < MienwrightFace::NUM_VIEWS ? kLayer[view] : 0;
}

int32_t GetFacePartView(int32_t number, int32_t index, int32_t /*count*/) {
  // The pictures of a part are numbered in a row: a nose numbered 1020100 takes 1020100, 1020101
  // and 1020102 for its three views.
  return number + index;
}

// The shell lets a product lift single layers; this product keeps them all where they are.
static int32_t GetFaceLayerAdjustment(int32_t /*view*/) {
  return 0;
}

// ---- FacialFeature ----------------------------------------------------------------------------

FacialFeature::FacialFeature(Character* newOwner) : owner(newOwner) {
  SetPixelHitTest(true);
}

void FacialFeature::HandleEvent(gexEvent* event) {
  // Runs before the base handler and without asking where the press fell, so a press that reaches
  // a visible layer of a talking figure counts even beside the face.
  if (IsVisible() && event->type == GEX_EVENT_PRESS && owner && gOwnerHooks.isTalking &&
      gOwnerHooks.showForced && gOwnerHooks.isTalking(owner)) {
    gOwnerHooks.showForced(owner);
  }
  gexProp::HandleEvent(event);
}

void FacialFeature::OnLeftDown(gexEvent* event) {
  Press(event);
  event->claimed = 1;
  if (owner && gOwnerHooks.onLeftDown) gOwnerHooks.onLeftDown(event, owner);
}

void FacialFeature::OnRightDown(gexEvent* event) {
  Press(event);
  event->claimed = 1;
  if (owner && gOwnerHooks.onRightDown) gOwnerHooks.onRightDown(event, owner);
}

void FacialFeature::OnLeftUp(gexEvent* event) {
  event->claimed = 1;
  // Either button's release ends both holds. This comes before the editor test, so that leaving
  // early there does not keep a button marked as held.
  leftHeld = 0;
  rightHeld = 0;
  gexPlane* editor = gOwnerHooks.editorPlane ? gOwnerHooks.editorPlane() : nullptr;
  if (editor && event->plane == editor) return;
  if (owner && gOwnerHooks.onLeftUp) gOwnerHooks.onLeftUp(event, owner);
}

void FacialFeature::OnRightUp(gexEvent* event) {
  event->claimed = 1;
  leftHeld = 0;
  rightHeld = 0;
  if (owner && gOwnerHooks.onRightUp) gOwnerHooks.onRightUp(event, owner);
}

// ---- MienwrightFace ---------------------------------------------------------------------------

MienwrightFace::MienwrightFace() = default;

MienwrightFace::~MienwrightFace() {
  // The face owns the views that CreateViews made.
  for (FacialFeature*& view : views) {
    delete view;
    view = nullptr;
  }
}

FacialFeature* MienwrightFace::GetViewAt(int32_t index) const {
  return index >= 0 && index < NUM_VIEWS ? views[index] : nullptr;
}

void MienwrightFace::CreateViews(gexPlane* plane, Character* owner) {
  for (FacialFeature*& view : views) {
    // A second call keeps the existing views, and with them the owner they were made with; a null
    // plane leaves their plane as it is.
    if (!view) view = new FacialFeature(owner);
    if (plane) view->SetPlane(plane);
    // A view made by an earlier call is on its plane already.
    if (!view->IsAttached()) view->Init();
  }
  // SetPriority passes over missing views, so the layers are ordered once the views exist.
  SetPriority(basePriority);
}

void MienwrightFace::SetPosition(int32_t newX, int32_t newY) {
  // Only stored: the views move at the next UpdatePart or Refresh.
  x = newX;
  y = newY;
}

void MienwrightFace::SetPriority(int32_t priority) {
  basePriority = priority;
  for (int32_t i = 0; i < NUM_VIEWS; i++) {
    // With the default base of 10 the glasses get 130, the front hair 120 and the back hair 16.
    if (views[i]) views[i]->SetPriority(priority + kLayer[i] + GetFaceLayerAdjustment(i));
  }
}

void MienwrightFace::SetPlane(gexPlane* plane) {
  for (FacialFeature* view : views) {
    if (view) view->SetPlane(plane);
  }
}

void MienwrightFace::Reset() {
  // Position and base priority stay as they are; only the record is emptied.
  for (int32_t part = 0; part < FACE_NUM_PARTS; part++) {
    record.partNumbers[part] = 0;
    record.offsetX[part] = 0;
    record.offsetY[part] = 0;
  }
  record.colourSet = FACE_RESET_COLOUR_SET;
  Refresh();
}

void MienwrightFace::Refresh() {
  // The pictures must be in place before the expression picks their cels. Refresh always ends in
  // the rest expression, so a change of part, colour or offset during speech closes the mouth.
  for (int32_t part = 0; part < FACE_NUM_PARTS; part++) UpdatePart(part);
  SetExpression(0, 0);
}

void MienwrightFace::SetPart(int32_t part, int32_t number) {
  if (!VASSERT(IsPartType(part))) return;
  record.partNumbers[part] = number;
  Refresh();
}

void MienwrightFace::ClearPart(int32_t part) {
  SetPart(part, 0);
}

int32_t MienwrightFace::GetPart(int32_t part) const {
  return IsPartType(part) ? record.partNumbers[part] : 0;
}

void MienwrightFace::SetColourSet(int8_t value) {
  record.colourSet = value;
  Refresh();
}

int8_t MienwrightFace::GetOffsetX(int32_t part) const {
  return IsPartType(part) ? record.offsetX[part] : 0;
}

int8_t MienwrightFace::GetOffsetY(int32_t part) const {
  return IsPartType(part) ? record.offsetY[part] : 0;
}

void MienwrightFace::MoveOffset(int32_t part, bool horizontal, int32_t delta) {
  if (!VASSERT(IsPartType(part))) return;
  int8_t& offset = horizontal ? record.offsetX[part] : record.offsetY[part];
  // Kept in the range of the stored byte first: 120 + 20 is held at 127. Refresh then narrows it
  // to the face box, if the part is present and is neither torso nor clothing.
  offset = ClampToInt8(offset + delta);
  Refresh();
}

bool MienwrightFace::ResetOffsets(int32_t part) {
  if (!VASSERT(IsPartType(part))) return true;
  record.offsetX[part] = 0;
  record.offsetY[part] = 0;
  Refresh();
  return true;
}

FacialFeature* MienwrightFace::GetFirstView(int32_t part) const {
  return IsPartType(part) ? views[kFirstView[part]] : nullptr;
}

MienwrightFace::Limits MienwrightFace::ComputeLimits(int32_t part) const {
  // The limits come from the pictures now set on the part's views. One view with cel offset 40, 30
  // and a size of 20 by 10 may move from -40 to 100 - 40 - 20 = 40 across and from -30 to 84 - 30
  // - 10 = 44 down.
  int32_t smallestX = INT32_MAX, largestX = INT32_MIN;
  int32_t smallestY = INT32_MAX, largestY = INT32_MIN;
  int32_t largestWidth = 0, largestHeight = 0;
  bool any = false;
  for (int32_t i = 0; i < kViewCount[part]; i++) {
    FacialFeature* view = views[kFirstView[part] + i];
    // A view without a picture shows nothing and has no cel to measure.
    if (!view || !view->GetSprite()) continue;
    any = true;
    int32_t celX = view->GetCelOffsetX(), celY = view->GetCelOffsetY();
    smallestX = std::min(smallestX, celX);
    largestX = std::max(largestX, celX);
    smallestY = std::min(smallestY, celY);
    largestY = std::max(largestY, celY);
    largestWidth = std::max(largestWidth, view->GetWidth());
    largestHeight = std::max(largestHeight, view->GetHeight());
  }
  // With nothing to measure, the full byte range leaves the stored offset unchanged.
  if (!any) return {INT8_MIN, INT8_MAX, INT8_MIN, INT8_MAX};
  Limits limits;
  limits.minY = -smallestY;
  // Not below 0, so a picture that reaches past the box's far edge keeps its own place as the
  // limit.
  limits.maxY = std::max(0, FACE_BOX_HEIGHT - largestY - largestHeight);
  limits.minX = -largestX;
  limits.maxX = std::max(0, FACE_BOX_WIDTH - smallestX - largestWidth);
  return limits;
}

int32_t MienwrightFace::GetMinOffsetX(int32_t part) const {
  // The part is tested here because ComputeLimits indexes the view tables without a check.
  return IsPartType(part) ? ComputeLimits(part).minX : 0;
}

int32_t MienwrightFace::GetMaxOffsetX(int32_t part) const {
  return IsPartType(part) ? ComputeLimits(part).maxX : 0;
}

int32_t MienwrightFace::GetMinOffsetY(int32_t part) const {
  return IsPartType(part) ? ComputeLimits(part).minY : 0;
}

int32_t MienwrightFace::GetMaxOffsetY(int32_t part) const {
  return IsPartType(part) ? ComputeLimits(part).maxY : 0;
}

void MienwrightFace::ClampOffsets(int32_t part) {
  Limits limits = ComputeLimits(part);
  // The highest limit wins when the two cross.
  int32_t offsetY = std::min(std::max<int32_t>(record.offsetY[part], limits.minY), limits.maxY);
  int32_t offsetX = std::min(std::max<int32_t>(record.offsetX[part], limits.minX), limits.maxX);
  record.offsetY[part] = ClampToInt8(offsetY);
  record.offsetX[part] = ClampToInt8(offsetX);
}

void MienwrightFace::UpdateGlassesCycle(FacialFeature* view) {
  if (view->GetSprite() && view->GetLastCel() > 0) {
    view->SetCycleSpeed(GLASSES_CYCLE_TICKS);
    // A running cycle is kept, so that a Refresh does not start the glint over.
    if (!view->GetCycle()) view->SetCycle(new FaceLoopCycle());
  } else {
    view->SetCycleSpeed(gexProp::GEX_DEFAULT_CYCLE_SPEED);
    view->SetCycle(nullptr);
  }
}

void MienwrightFace::ShowPartPicture(int32_t part, int32_t i, int32_t number) {
  // UpdatePart has already made sure that the view exists and that the number is not 0.
  FacialFeature* view = views[kFirstView[part] + i];
  if (i == 1 && (part == FACE_TORSO || part == FACE_HEAD)) {
    // The back layer shows the same picture as the front one, with its own fixed cel, so the
    // colour set does not touch it.
    view->SetView(number);
    view->SetCel(kBackCel);
  } else if (i == 1 && part == FACE_HAIR) {
    view->SetView(number);
    view->SetCel(kHairBackCel);
  } else {
    view->SetView(GetFacePartView(number, i, kViewCount[part]));
    if (part == FACE_TORSO || part == FACE_HEAD) {
      // Torso and head come here with i = 0 alone, so this is the view whose picture was just set.
      views[kFirstView[part]]->SetCel(record.colourSet);
    }
  }
  if (part == FACE_GLASSES) UpdateGlassesCycle(view);
}

void MienwrightFace::UpdatePart(int32_t part) {
  if (!VASSERT(IsPartType(part))) return;
  int32_t number = record.partNumbers[part];
  for (int32_t i = 0; i < kViewCount[part]; i++) {
    FacialFeature* view = views[kFirstView[part] + i];
    if (!view) continue;
    // An absent part drops its picture and cycle as well as being hidden, and its offsets stay in
    // the record for a later picture.
    if (number == 0) {
      view->Hide();
      view->SetView(0);
      view->SetCycle(nullptr);
      continue;
    }
    ShowPartPicture(part, i, number);
  }
  if (number == 0) return;
  // Clamping measures the pictures, so it waits until the loop above has set them on all views of
  // the part; the moves below then use the corrected offsets.
  if (IsClampedPart(part)) ClampOffsets(part);
  for (int32_t i = 0; i < kViewCount[part]; i++) {
    FacialFeature* view = views[kFirstView[part] + i];
    if (!view) continue;
    view->MoveTo(x + record.offsetX[part], y + record.offsetY[part]);
    // Shows the part again even after HidePart or HideAll, which is how Show brings a face back.
    view->Show();
  }
}

// A view takes an expression's cel only when its picture has a cel at least as high as its place
// in the part: a part drawn with fewer cels in its later pictures keeps them still.
void MienwrightFace::SetPartCels(int32_t part, int32_t cel) {
  for (int32_t i = 0; i < kViewCount[part]; i++) {
    FacialFeature* view = views[kFirstView[part] + i];
    // A third mouth picture, i = 2, with cels 0 and 1 alone is passed over and keeps its cel.
    if (!view || !view->GetSprite() || view->GetLastCel() < i) continue;
    view->SetCel(cel);
  }
}

void MienwrightFace::SetExpression(int32_t expression, int32_t brow) {
  FaceExpression shape = GetFaceExpression(expression);
  int32_t head = record.partNumbers[FACE_HEAD];
  FacialFeature* face = views[kFirstView[FACE_HEAD]];
  FacialFeature* back = views[kFirstView[FACE_HEAD] + 1];
  if (head != 0 && face && back) {
    // The jaw moves by changing the picture: head 1020200 with jaw step 3 shows 1020203, while the
    // back layer stays on 1020200. Without a head this is skipped and the other parts still follow
    // the expression.
    face->SetView(head + shape.jawStep);
    face->SetCel(record.colourSet);
    back->SetView(head);
    back->SetCel(kBackCel);
  }
  SetPartCels(FACE_MOUTH, shape.mouthCel);
  // A beard drawn with several cels follows the mouth.
  SetPartCels(FACE_FACIALHAIR, shape.mouthCel);
  SetPartCels(FACE_LEYE, shape.eyeCel);
  SetPartCels(FACE_REYE, shape.eyeCel);
  if (brow < 0 || brow >= kNumBrowCels) {
    ReportAssertion("brow code is 0, 1 or 2", __FILE__, __LINE__);
    brow = 0;
  }
  SetPartCels(FACE_LBROW, brow);
  SetPartCels(FACE_RBROW, brow);
}

void MienwrightFace::HidePart(int32_t part) {
  if (!IsPartType(part)) return;
  for (int32_t i = 0; i < kViewCount[part]; i++) {
    if (views[kFirstView[part] + i]) views[kFirstView[part] + i]->Hide();
  }
}

void MienwrightFace::HideAll() {
  for (FacialFeature* view : views) {
    if (view) view->Hide();
  }
}

bool MienwrightFace::AllHidden() const {
  for (FacialFeature* view : views) {
    // Views not made yet count as hidden, so a face before CreateViews answers true.
    if (view && view->IsVisible()) return false;
  }
  return true;
}

bool MienwrightFace::ContainsEvent(gexEvent* event) const {
  for (FacialFeature* view : views) {
    if (view && view->ContainsEvent(event)) return true;
  }
  return false;
}

bool MienwrightFace::LoadFaceFile(const char* name) {
  // Changes the record alone, so the views keep the old face until Refresh. After a failed read
  // the record is as before.
  return ReadFaceRecordFile(name, &record);
}

void MienwrightFace::ShowMouthFrame(int32_t frame, int32_t expression) {
  // Out-of-range codes become the rest shape here, so frame 21 gives 0, and SetExpression does not
  // report a brow code that came from lip-sync data.
  int32_t mouth = frame >= 1 && frame <= kLastExpression ? frame : 0;
  int32_t brow = expression >= 0 && expression < kNumBrowCels ? expression : 0;
  SetExpression(mouth, brow);
}

bool MienwrightFace::CanSpeak() const {
  return record.partNumbers[FACE_HEAD] != 0 && record.partNumbers[FACE_MOUTH] != 0;
}
