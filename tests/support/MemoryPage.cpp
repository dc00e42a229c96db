/*
 * Drives one sizing page through its in-memory controls. Each helper first changes the controls as
 * a user would, then calls the page handler that reacts to that change, so the handler reads the
 * new state. Results are read back from the same controls.
 */
#include "support/MemoryPage.h"

#include <utility>

#include "app/InterfaceLanguage.h"

namespace zolt::testing {

// The window is always opened in English, whatever language the test machine uses.
MemoryPage::MemoryPage(MotorKind kind, std::string database)
    : window(kind, std::move(database), InterfaceLanguage::English) {}

void MemoryPage::EnterWorkedLinearMove() {
  controls.SetText(ids::kMaxVelocityEntry, "1");
  controls.SetText(ids::kMaxAccelerationEntry, "2");
  controls.SetText(ids::kTravelDistanceEntry, "1");
  controls.SetText(ids::kPayloadMassEntry, "10");
  controls.SetText(ids::kDwellTimeEntry, "0.5");
  controls.SetText(ids::kFrictionEntry, "5");
}

bool MemoryPage::SelectFamily(std::string_view family) {
  // Searches the family list from the top, so only the first entry with that name is selected.
  for (int i = 0; i < controls.ListCount(ids::kMotorFamily); ++i) {
    if (controls.ListEntry(ids::kMotorFamily, i) == family) {
      controls.SelectListEntry(ids::kMotorFamily, i);
      page.OnSelchangeMotorFamily();
      return true;
    }
  }
  return false;
}

void MemoryPage::PickSelectedMotor(int index) {
  controls.SelectListEntry(ids::kSelectedMotor, index);
  page.OnSelchangeSelectedMotor();
}

void MemoryPage::Click(ControlId button) {
  // The two profile buttons act as a radio pair: exactly one of them is left checked before its
  // handler runs.
  if (button == ids::kTrapezoidal || button == ids::kTriangular) {
    controls.SetChecked(ids::kTrapezoidal, button == ids::kTrapezoidal);
    controls.SetChecked(ids::kTriangular, button == ids::kTriangular);
    if (button == ids::kTrapezoidal) {
      page.OnTrapezoidalClicked();
    } else {
      page.OnTriangularClicked();
    }
    return;
  }
  // Any other button is treated as a check box, so its mark flips from whatever it was.
  controls.SetChecked(button, !controls.IsChecked(button));
  page.OnPreferenceClicked(button);
}

std::vector<std::string> MemoryPage::Texts(std::span<const ControlId> fields) const {
  std::vector<std::string> texts;
  for (const ControlId field : fields) texts.push_back(controls.Text(field));
  return texts;
}

std::vector<PlotPoint> MemoryPage::LoadPoints() const {
  // The points last handed to the load graph, as the in-memory controls recorded them.
  return controls.Recorded(ids::kLoadGraph)->Points();
}

}  // namespace zolt::testing
