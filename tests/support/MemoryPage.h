#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "controls/ControlIds.h"
#include "controls/MemoryControls.h"
#include "database/MotorKind.h"
#include "pages/HeadlessWindow.h"
#include "pages/SizingPage.h"

namespace zolt::testing {

// One sizing page over a catalogue, opened in English as the window opens it, and driven through
// its in-memory controls the way a user drives the real page.
struct MemoryPage {
  MemoryPage(MotorKind kind, std::string database);
  MemoryPage(const MemoryPage&) = delete;
  MemoryPage& operator=(const MemoryPage&) = delete;

  // The worked linear move: trapezoid, velocity and acceleration preferred.
  void EnterWorkedLinearMove();
  // Chooses the first family of that name, as a user would; false when the list has none.
  [[nodiscard]] bool SelectFamily(std::string_view family);
  void PickSelectedMotor(int index);
  // A click on a profile radio button or a preference check box: the mark moves or flips, then
  // the page's rule for it runs.
  void Click(ControlId button);

  std::vector<std::string> Texts(std::span<const ControlId> fields) const;
  std::vector<PlotPoint> LoadPoints() const;

  HeadlessWindow window;
  MemoryControls& controls = window.Controls();
  SizingPage& page = window.Page();
};

}  // namespace zolt::testing
