/*
 * Turns a sizing page into a PageCase and puts one back by replaying user actions: Click sets
 * marks the way the platform would and then runs the handler. ScratchPage copies options and
 * entries into an in-memory page, so a preference click or a Calculate press is tried there first;
 * it is repeated on the real page only if the trial raised no message. ApplyPageCase runs in this
 * order: profile radio, preferences, return move, entries, choices, calculate. Each step sees the
 * handlers' effects from the earlier ones. OpenCaseOnPages does this for both pages and collects
 * every refusal into one message.
 */
#include "pages/CaseOnPage.h"

#include <optional>

#include "app/InterfaceTexts.h"
#include "controls/ControlIds.h"
#include "controls/MemoryControls.h"
#include "pages/PageFields.h"

namespace zolt {
namespace {

// Parallel to kPreferenceMarks: index i pairs a box with its PageCase flag, so the two orders must
// match.
constexpr ControlId kPreferenceBoxes[] = {ids::kPreferVelocity, ids::kPreferAcceleration,
                                          ids::kPreferTime};

bool PageCase::*const kPreferenceMarks[] = {&PageCase::preferVelocity,
                                            &PageCase::preferAcceleration, &PageCase::preferTime};

// The field each entry key of a case types into.
struct EntryField {
  std::string_view key;
  ControlId field;
  bool forChecks;  // read by the motor checks only, not by the profile
};

// Condition rows come first, then check entries; forChecks decides whether OnEntryChanged or
// OnCheckEntryChanged runs.
std::vector<EntryField> EntryFields(MotorKind kind) {
  std::vector<EntryField> fields;
  for (const ConditionRow& row : ConditionRows(kind)) fields.push_back({row.key, row.entry, false});
  for (const CheckEntry& check : CheckEntries()) fields.push_back({check.key, check.entry, true});
  return fields;
}

// A click: the mark changes as the platform changes it, then the handler runs.
void Click(SizingPage& page, ControlId button) {
  PageControls& controls = page.Controls();
  // The profile radios are set as a pair, so exactly one is checked, as a radio group behaves;
  // every other button is a checkbox and is toggled below.
  if (button == ids::kTrapezoidal || button == ids::kTriangular) {
    controls.SetChecked(ids::kTrapezoidal, button == ids::kTrapezoidal);
    controls.SetChecked(ids::kTriangular, button == ids::kTriangular);
    if (button == ids::kTrapezoidal)
      page.OnTrapezoidalClicked();
    else
      page.OnTriangularClicked();
    return;
  }
  controls.SetChecked(button, !controls.IsChecked(button));
  if (button == ids::kReturnMove)
    page.OnReturnMoveClicked();
  else
    page.OnPreferenceClicked(button);
}

// A page of the same kind in memory with the options and entries of `from`, so that what a
// click or a press would do can be seen without the real page showing a message.
struct ScratchPage {
  // controls must stay declared before page: members are built in declaration order, and page is
  // handed controls here.
  ScratchPage(SizingPage& from, const MessageTable& messages)
      : page(from.Kind(), controls, messages, std::string()) {
    // Only marks and entry texts are copied; the safety factor, family and motor lists are not, so
    // a trial reflects options and entries alone.
    for (const ControlId mark : {ids::kTrapezoidal, ids::kTriangular, ids::kPreferVelocity,
                                 ids::kPreferAcceleration, ids::kPreferTime, ids::kReturnMove}) {
      controls.SetChecked(mark, from.Controls().IsChecked(mark));
    }
    for (const EntryField& entry : EntryFields(from.Kind()))
      controls.SetText(entry.field, from.Controls().Text(entry.field));
  }
  MemoryControls controls;
  SizingPage page;
};

// For example, label text Motor Family with text X gives Motor Family "X".
std::string Quoted(const PageControls& controls, ControlId label, const std::string& text) {
  return controls.Text(label) + " \"" + text + "\"";
}

// Exact text match; returns the first matching index, or nullopt when the list lacks the text.
std::optional<int> IndexOf(const PageControls& controls, ControlId list, const std::string& text) {
  for (int i = 0; i < controls.ListCount(list); ++i) {
    if (controls.ListEntry(list, i) == text) return i;
  }
  return std::nullopt;
}

void ApplyPreferences(SizingPage& page, const PageCase& pageCase, const MessageTable& messages,
                      std::vector<std::string>& notApplied) {
  PageControls& controls = page.Controls();
  // Unchecking is always allowed, so it goes first and leaves room for the checks.
  for (const bool wanted : {false, true}) {
    for (std::size_t i = 0; i < std::size(kPreferenceBoxes); ++i) {
      const ControlId box = kPreferenceBoxes[i];
      // A box is touched only in the pass matching its wanted mark, and only when its current mark
      // differs.
      if (pageCase.*kPreferenceMarks[i] != wanted || controls.IsChecked(box) == wanted) continue;
      // A fresh scratch page is built for each box from the real page as it stands, so each trial
      // includes the clicks already made.
      ScratchPage trial(page, messages);
      Click(trial.page, box);
      if (trial.controls.Messages().empty())
        Click(page, box);
      else
        notApplied.push_back(controls.Text(box));
    }
  }
}

void ApplyEntries(SizingPage& page, const PageCase& pageCase) {
  PageControls& controls = page.Controls();
  for (const EntryField& entry : EntryFields(page.Kind())) {
    const auto text = pageCase.entries.find(entry.key);
    // A key missing from the case leaves its field alone, and an unchanged text is not retyped, so
    // its handler does not run.
    if (text == pageCase.entries.end() || controls.Text(entry.field) == text->second) continue;
    controls.SetText(entry.field, text->second);
    if (entry.forChecks)
      page.OnCheckEntryChanged(entry.field);
    else
      page.OnEntryChanged(entry.field);
  }
}

void ApplyChoices(SizingPage& page, const PageCase& pageCase,
                  std::vector<std::string>& notApplied) {
  PageControls& controls = page.Controls();
  // An unlisted safety factor is only reported and leaves the selection as it is; the handler runs
  // only when the index actually changes.
  if (const auto factor = IndexOf(controls, ids::kSafetyFactor, pageCase.safetyFactor)) {
    if (*factor != controls.ListSelection(ids::kSafetyFactor)) {
      controls.SelectListEntry(ids::kSafetyFactor, *factor);
      page.OnSelchangeSafetyFactor();
    }
  } else {
    notApplied.push_back(Quoted(controls, ids::kSafetyFactorLabel, pageCase.safetyFactor));
  }

  const auto family = IndexOf(controls, ids::kMotorFamily, pageCase.family);
  // An empty family is cleared silently; a family the list lacks is reported, along with any motor
  // named, since no motor list exists to search.
  if (pageCase.family.empty() || !family) {
    // Nothing a user could choose: the page shows no family and so no motors.
    controls.SelectListEntry(ids::kMotorFamily, -1);
    controls.ClearList(ids::kSelectedMotor);
    if (!pageCase.family.empty())
      notApplied.push_back(Quoted(controls, ids::kMotorFamilyLabel, pageCase.family));
    if (!pageCase.motor.empty())
      notApplied.push_back(Quoted(controls, ids::kSelectedMotorLabel, pageCase.motor));
    return;
  }
  if (*family != controls.ListSelection(ids::kMotorFamily)) {
    controls.SelectListEntry(ids::kMotorFamily, *family);
    // The motor is searched only after this handler has run, because it looks in the motor list as
    // the family choice leaves it.
    page.OnSelchangeMotorFamily();
  }
  if (pageCase.motor.empty()) return;
  if (const auto motor = IndexOf(controls, ids::kSelectedMotor, pageCase.motor)) {
    // Unlike the family, the motor is selected and its handler run even when it is already the
    // selection.
    controls.SelectListEntry(ids::kSelectedMotor, *motor);
    page.OnSelchangeSelectedMotor();
  } else {
    notApplied.push_back(Quoted(controls, ids::kSelectedMotorLabel, pageCase.motor));
  }
}

}  // namespace

// Only the triangular mark is stored; ApplyPageCase treats false as trapezoidal. The list choices
// are kept as control texts and later matched against list entries.
PageCase CapturePage(const PageControls& controls, MotorKind kind) {
  PageCase pageCase;
  pageCase.triangular = controls.IsChecked(ids::kTriangular);
  for (std::size_t i = 0; i < std::size(kPreferenceBoxes); ++i)
    pageCase.*kPreferenceMarks[i] = controls.IsChecked(kPreferenceBoxes[i]);
  pageCase.returnMove = controls.IsChecked(ids::kReturnMove);
  for (const EntryField& entry : EntryFields(kind))
    pageCase.entries[std::string(entry.key)] = controls.Text(entry.field);
  pageCase.safetyFactor = controls.Text(ids::kSafetyFactor);
  pageCase.family = controls.Text(ids::kMotorFamily);
  pageCase.motor = controls.Text(ids::kSelectedMotor);
  return pageCase;
}

std::vector<std::string> ApplyPageCase(SizingPage& page, const PageCase& pageCase,
                                       const MessageTable& messages) {
  std::vector<std::string> notApplied;
  // The radio is always clicked, even when already marked, so its handler runs for the new state.
  Click(page, pageCase.triangular ? ids::kTriangular : ids::kTrapezoidal);
  ApplyPreferences(page, pageCase, messages, notApplied);
  // Return Move toggles on a click, so it is clicked only when its mark differs.
  if (page.Controls().IsChecked(ids::kReturnMove) != pageCase.returnMove)
    Click(page, ids::kReturnMove);
  ApplyEntries(page, pageCase);
  ApplyChoices(page, pageCase, notApplied);
  // The trial is built after every change above, so pressing Calculate there shows whether the
  // real page would raise a message.
  ScratchPage trial(page, messages);
  trial.page.OnCalculateProfile();
  if (trial.controls.Messages().empty()) page.OnCalculateProfile();
  return notApplied;
}

std::string OpenCaseOnPages(SizingPage& linear, SizingPage& rotary, const SizingCase& sizingCase,
                            const MessageTable& messages) {
  // The language picks each item's prefix: the tab's text, then "：" for Chinese or ": " otherwise.
  const bool chinese = IsChinese(messages.Language());
  std::vector<std::string> notApplied;
  for (const auto& [page, tab] :
       {std::pair{&linear, &kTabText}, std::pair{&rotary, &kRotaryTabText}}) {
    // Resetting first keeps options and entries from before out of the opened case.
    page->ResetToStart();
    for (const std::string& item : ApplyPageCase(*page, sizingCase.Page(page->Kind()), messages)) {
      notApplied.push_back(std::string(chinese ? tab->chinese : tab->english) +
                           (chinese ? "：" : ": ") + item);
    }
  }
  // "" means everything applied; otherwise one message lists every item from both pages.
  return notApplied.empty() ? std::string() : PartlyAppliedMessage(messages, notApplied);
}

std::string CaseFaultMessage(const MessageTable& messages, const CaseFault& fault) {
  const std::string& text = messages[fault.slot];
  // The detail follows the slot text after a single space, and only when it is non-empty.
  return fault.detail.empty() ? text : text + " " + fault.detail;
}

std::string PartlyAppliedMessage(const MessageTable& messages,
                                 const std::vector<std::string>& notApplied) {
  std::string message = messages[MessageSlot::CasePartlyApplied];
  // Each not-applied item goes on its own line under the heading text.
  for (const std::string& item : notApplied) message += "\n" + item;
  return message;
}

}  // namespace zolt
