// The plane's factories, look-ups and removals of check boxes, radio buttons, tabs and sliders.
#include "gexlib/gexplane.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/gexslider.h"

// Builds, finds and removes the controls by which a user picks among choices. Check boxes and
// sliders sit directly in a registry of the plane, while radio buttons and tabs sit in a group,
// and only that group is registered. Adding one of these members therefore first finds or makes
// its group, and looking one up goes from group id to member id. The factories set a control up
// fully before showing it, and the look-ups return null when the registry has no control of the
// wanted type for the id.
gexCheckBox* gexPlane::AddCheckBox(gexCheckBox* box, int32_t id, int32_t viewNumber, int32_t x,
                                   int32_t y, int32_t priority, const char* labelText,
                                   int32_t normalFont, int32_t highlightedFont,
                                   int32_t disabledFont, int32_t fourthFont, int32_t xMargin,
                                   int32_t yMargin) {
  if (!box) box = new gexCheckBox();
  registries[REGISTRY_CHECK_BOX].Add(box);
  box->SetPlane(this);
  box->InitWithView(viewNumber, x, y, priority, id);
  box->SetLabel(labelText, normalFont, highlightedFont, disabledFont, fourthFont, xMargin, yMargin);
  box->Show();
  return box;
}

namespace {

// The group of that id in the registry, made and attached on first use.
template <class Group>
Group* FindOrMakeGroup(gexPlane* plane, gexList& registry, Group* group, int32_t groupId,
                       int32_t priority) {
  // The id search runs only when the caller passes no group. A passed group is used as it is,
  // whatever groupId says.
  if (!group) {
    // The extra test on group ends the loop at the first match, so with duplicate ids the group
    // nearest the front of the registry wins.
    for (int32_t i = 0; i < registry.Size() && !group; i++) {
      auto* candidate = dynamic_cast<Group*>(registry.At(i));
      if (candidate && candidate->GetId() == groupId) group = candidate;
    }
  }
  // A group that is already registered comes back untouched. For example, two calls with a null
  // group, groupId 5 and priorities 10 and 20 share one group, and it keeps priority 10 because
  // the second call returns here.
  if (group && registry.Contains(group)) return group;
  if (!group) group = new Group();
  // Reached by a newly made group and by a passed one that this registry does not hold yet. Both
  // get the plane, id and priority exactly once, since later calls return above.
  registry.Add(group);
  group->SetPlane(plane);
  group->SetId(groupId);
  group->Init();
  group->SetPriority(priority);
  return group;
}

}  // namespace

// Returns the group, not the button. A caller that passed a null button can reach the new one
// through GetRadioButton with the same two ids.
gexRadioButtonGroup* gexPlane::AddRadioButton(gexRadioButton* button, gexRadioButtonGroup* group,
                                              int32_t buttonId, int32_t groupId, int32_t viewNumber,
                                              int32_t x, int32_t y, int32_t priority,
                                              const char* labelText, int32_t normalFont,
                                              int32_t highlightedFont, int32_t disabledFont,
                                              int32_t fourthFont, int32_t xMargin,
                                              int32_t yMargin) {
  group = FindOrMakeGroup(this, registries[REGISTRY_RADIO_GROUP], group, groupId, priority);
  if (!button) button = new gexRadioButton();
  // The button goes into the group and into no registry of the plane, so FindControl on the
  // plane's registries is not the way to reach it.
  group->AddButton(button);
  button->InitWithView(viewNumber, x, y, priority, buttonId);
  button->SetLabel(labelText, normalFont, highlightedFont, disabledFont, fourthFont, xMargin,
                   yMargin);
  button->Show();
  return group;
}

// Follows the same path as AddRadioButton but in the tab registry, so a tab group and a radio
// group may both use id 5 without meeting.
gexTabGroup* gexPlane::AddTab(gexTab* tab, gexTabGroup* group, int32_t tabId, int32_t groupId,
                              int32_t viewNumber, int32_t x, int32_t y, int32_t priority,
                              const char* labelText, int32_t normalFont, int32_t highlightedFont,
                              int32_t disabledFont, int32_t fourthFont) {
  group = FindOrMakeGroup(this, registries[REGISTRY_TAB_GROUP], group, groupId, priority);
  if (!tab) tab = new gexTab();
  group->AddTab(tab);
  tab->InitWithView(viewNumber, x, y, priority, tabId);
  // Tabs take no margins from the caller, so zeros stand where AddRadioButton passes xMargin and
  // yMargin.
  tab->SetLabel(labelText, normalFont, highlightedFont, disabledFont, fourthFont, 0, 0);
  tab->Show();
  return group;
}

gexSlider* gexPlane::AddSlider(gexSlider* slider, int32_t id, int32_t rulerView, int32_t x,
                               int32_t y, int32_t priority, int32_t thumbView,
                               int32_t thumbCrossOffset, int32_t trackStart, int32_t trackEnd,
                               int32_t orientation, int32_t minimum, int32_t maximum) {
  if (!slider) slider = new gexSlider();
  registries[REGISTRY_SLIDER].Add(slider);
  slider->SetPlane(this);
  // The id comes second in this method's parameters but last in Setup; keep that in mind when
  // changing either list.
  slider->Setup(rulerView, x, y, priority, thumbView, thumbCrossOffset, trackStart, trackEnd,
                orientation, minimum, maximum, id);
  slider->Show();
  return slider;
}

gexCheckBox* gexPlane::GetCheckBox(int32_t id) const {
  return dynamic_cast<gexCheckBox*>(FindControl(REGISTRY_CHECK_BOX, id));
}

gexRadioButtonGroup* gexPlane::GetRadioButtonGroup(int32_t id) const {
  return dynamic_cast<gexRadioButtonGroup*>(FindControl(REGISTRY_RADIO_GROUP, id));
}

// A missing group ends the search with null, so callers need only one null check for both ids.
gexRadioButton* gexPlane::GetRadioButton(int32_t buttonId, int32_t groupId) const {
  gexRadioButtonGroup* group = GetRadioButtonGroup(groupId);
  return group ? group->GetButtonById(buttonId) : nullptr;
}

gexTabGroup* gexPlane::GetTabGroup(int32_t id) const {
  return dynamic_cast<gexTabGroup*>(FindControl(REGISTRY_TAB_GROUP, id));
}

gexTab* gexPlane::GetTab(int32_t tabId, int32_t groupId) const {
  gexTabGroup* group = GetTabGroup(groupId);
  return group ? group->GetTabById(tabId) : nullptr;
}

gexSlider* gexPlane::GetSlider(int32_t id) const {
  return dynamic_cast<gexSlider*>(FindControl(REGISTRY_SLIDER, id));
}

// Pointer and id are both handed on; DeleteControl decides how they are used.
void gexPlane::DeleteCheckBox(gexCheckBox* box, int32_t id) {
  DeleteControl(REGISTRY_CHECK_BOX, box, id);
}

// The id is that of the group, as in AddRadioButton's groupId, not that of a single button.
void gexPlane::DeleteRadioButtonGroup(gexRadioButtonGroup* group, int32_t id) {
  DeleteControl(REGISTRY_RADIO_GROUP, group, id);
}
