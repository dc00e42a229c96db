// A sizing page driven with arbitrary entries and a sequence of button presses and list choices,
// against the small page catalogue of the tests. The input is text:
//
//   line 1  settings, then actions, one character each:
//             [0] 'R' rotary page, else linear     [1] 'T' triangular, else trapezoidal
//             [2] 'v' [3] 'a' [4] 't' preferences  [5] '0'..'5' safety factor, else none
//             then: 'P' Calculate Profile, 'M' Calculate Motor, 'f' next family, 'm' next
//             selected motor, 'n' no selected motor, 's' next suitable motor, 'S' safety change
//   lines 2-9  the entries: velocity, acceleration, time, distance, payload, dwell, friction,
//              opposing load
//
// Beyond memory errors it checks: every action shows at most one message, and only one of the
// table's; every range the page gives a plot becomes a range the chart draws with a few ticks.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "MemoryFile.h"
#include "app/MessageTable.h"
#include "controls/ControlIds.h"
#include "controls/MemoryControls.h"
#include "pages/PageFields.h"
#include "pages/SizingPage.h"
#include "plot/DrawableValues.h"

using zolt::fuzz::Require;
namespace ids = zolt::ids;

namespace {

constexpr std::size_t kMaxActions = 24;

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

bool IsTableMessage(const zolt::MessageTable& table, const std::string& text) {
  if (text.empty()) return false;
  for (int slot = 0; slot < zolt::MessageTable::kSize; ++slot) {
    if (table.At(slot) == text) return true;
  }
  return false;
}

void RequireDrawable(const zolt::RecordingGraph* graph) {
  if (graph == nullptr || !graph->Drawn()) return;
  const auto& r = graph->Ranges();
  for (const auto& [min, max] : {std::pair{r[0], r[1]}, std::pair{r[2], r[3]}}) {
    const zolt::AxisRange range = zolt::DrawableAxisRange(min, max);
    Require(std::isfinite(range.min) && std::isfinite(range.max) && range.min < range.max,
            "a plot range the chart cannot draw");
    Require(std::isfinite(range.max - range.min), "a plot range whose span overflows");
    const double step = zolt::TickInterval(range);
    Require(std::isfinite(step) && step > 0.0, "a tick step that is no step");
    const double parts = (range.max - range.min) / step;
    Require(parts >= 2.9 && parts <= 8.1,
            "a tick step that does not cut the range into 3 to 8 parts");
  }
}

// Moves a list's selection to its next entry, from none to the first, and wraps.
bool SelectNext(zolt::MemoryControls& controls, zolt::ControlId list) {
  const int count = controls.ListCount(list);
  if (count == 0) return false;
  controls.SelectListEntry(list, (controls.ListSelection(list) + 1) % count);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> lines =
      Lines(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string_view settings = lines.empty() ? std::string_view() : lines[0];
  const auto setting = [&](std::size_t i) { return i < settings.size() ? settings[i] : '\0'; };

  const zolt::MotorKind kind =
      setting(0) == 'R' ? zolt::MotorKind::Rotary : zolt::MotorKind::Linear;
  zolt::MessageTable messages;
  zolt::FillMessageTable(messages, zolt::InterfaceLanguage::English);
  zolt::MemoryControls controls({ids::kVelocityGraph, ids::kLoadGraph});
  zolt::SizingPage page(kind, controls, messages, ZOLT_PAGE_CATALOGUE);
  page.OnInitDialog();
  Require(controls.Messages().empty(), "the page opened with a message");

  controls.SetChecked(ids::kTrapezoidal, setting(1) != 'T');
  controls.SetChecked(ids::kTriangular, setting(1) == 'T');
  controls.SetChecked(ids::kPreferVelocity, setting(2) == 'v');
  controls.SetChecked(ids::kPreferAcceleration, setting(3) == 'a');
  controls.SetChecked(ids::kPreferTime, setting(4) == 't');
  const char safety = setting(5);
  controls.SelectListEntry(ids::kSafetyFactor, safety >= '0' && safety <= '5' ? safety - '0' : -1);

  const std::span<const zolt::ConditionRow> rows = zolt::ConditionRows(kind);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    controls.SetText(rows[i].entry, i + 1 < lines.size() ? lines[i + 1] : std::string_view());
  }

  const std::string_view actions =
      settings.size() > 6 ? settings.substr(6, kMaxActions) : std::string_view();
  for (const char action : actions) {
    const std::size_t shownBefore = controls.Messages().size();
    switch (action) {
      case 'P': page.OnCalculateProfile(); break;
      case 'M': page.OnCalculateMotor(); break;
      case 'f':
        if (SelectNext(controls, ids::kMotorFamily)) page.OnSelchangeMotorFamily();
        break;
      case 'm':
        if (SelectNext(controls, ids::kSelectedMotor)) page.OnSelchangeSelectedMotor();
        break;
      case 'n': controls.SelectListEntry(ids::kSelectedMotor, -1); break;
      case 's':
        if (SelectNext(controls, ids::kSuitableMotors)) page.OnSelchangeSuitableMotor();
        break;
      case 'S': page.OnSelchangeSafetyFactor(); break;
      default: break;
    }
    const std::vector<std::string>& shown = controls.Messages();
    Require(shown.size() <= shownBefore + 1, "one action showed more than one message");
    if (shown.size() > shownBefore)
      Require(IsTableMessage(messages, shown.back()), "a message not in the table");
    RequireDrawable(controls.Recorded(ids::kVelocityGraph));
    RequireDrawable(controls.Recorded(ids::kLoadGraph));
  }
  return 0;
}
