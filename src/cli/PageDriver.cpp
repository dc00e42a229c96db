/*
 * Drives a HeadlessWindow through one profile or motor command in the order a user would: open a
 * case, click the profile radio and preference boxes, type the condition rows, choose a safety
 * factor, then for a motor choose family, motor and check entries and press the button. Each step
 * sets the MemoryControls state first and then calls the page's handler, as a real click does.
 * Choices no user could make become UsageError. Messages the page shows stay on the controls, and
 * CalculationRefused sorts them into refusals and verdicts.
 */
#include "cli/PageDriver.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "case/CaseFile.h"
#include "case/CaseFormat.h"
#include "cli/ReadFailureText.h"
#include "cli/TerminalSafe.h"
#include "controls/ControlIds.h"
#include "database/DatabasePath.h"
#include "database/ListFile.h"
#include "pages/CaseOnPage.h"
#include "pages/PageFields.h"
#include "pages/PageLayout.h"

namespace zolt::cli {
namespace {

constexpr ControlId kPreferenceBoxes[] = {ids::kPreferVelocity, ids::kPreferAcceleration,
                                          ids::kPreferTime};

// A click on a radio button or check box: the mark changes first, then the handler runs.
void ClickPreference(HeadlessWindow& window, ControlId box) {
  MemoryControls& controls = window.Controls();
  // The mark toggles, so a click on a checked box unchecks it; this is why --prefer refuses a name
  // given twice.
  controls.SetChecked(box, !controls.IsChecked(box));
  window.Page().OnPreferenceClicked(box);
}

void ClickShape(HeadlessWindow& window, ProfileClick click) {
  MemoryControls& controls = window.Controls();
  const bool trapezoidal = click == ProfileClick::Trapezoidal;
  // Both radios are set, so this one ends up marked and the other unmarked even when the clicked
  // one already was.
  controls.SetChecked(ids::kTrapezoidal, trapezoidal);
  controls.SetChecked(ids::kTriangular, !trapezoidal);
  if (trapezoidal)
    window.Page().OnTrapezoidalClicked();
  else
    window.Page().OnTriangularClicked();
}

std::optional<UsageError> ClickPreferences(HeadlessWindow& window,
                                           const std::vector<ControlId>& boxes) {
  MemoryControls& controls = window.Controls();
  // Every checked box is clicked off first, so the named boxes are clicked from an empty state in
  // the given order.
  for (const ControlId box : kPreferenceBoxes) {
    if (controls.IsChecked(box)) ClickPreference(window, box);
  }
  for (const ControlId box : boxes) {
    // The page refuses a click by showing a message, so a rise in the message count is the sign;
    // the first refused click ends the list.
    const std::size_t shown = controls.Messages().size();
    ClickPreference(window, box);
    if (controls.Messages().size() > shown) {
      return UsageError{"--prefer refused: " + controls.Messages().back()};
    }
  }
  return std::nullopt;
}

std::string ListedEntries(const MemoryControls& controls, ControlId list) {
  std::string listed;
  for (const std::string& entry : controls.ListEntries(list)) {
    listed += listed.empty() ? "\"" : ", \"";
    listed += TerminalSafe(entry) + "\"";
  }
  // "nothing" stands for an empty list; entries A and B give "A", "B", each quoted and passed
  // through TerminalSafe.
  return listed.empty() ? "nothing" : listed;
}

// Picks the first entry with exactly this text, as a user's choice would, or refuses.
std::optional<UsageError> Choose(MemoryControls& controls, ControlId list, const std::string& entry,
                                 std::string_view what) {
  const std::vector<std::string>& entries = controls.ListOf(list).entries;
  // Compared exactly, and a duplicate text selects its first index.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i] == entry) {
      controls.SelectListEntry(list, static_cast<int>(i));
      return std::nullopt;
    }
  }
  return UsageError{std::string(what) + " \"" + TerminalSafe(entry) +
                    "\" is not listed; the list holds " + ListedEntries(controls, list)};
}

std::optional<UsageError> FillPage(HeadlessWindow& window, const PageOptions& options) {
  MemoryControls& controls = window.Controls();
  SizingPage& page = window.Page();
  // The profile click comes before --prefer because it changes which boxes are preferred; the
  // reverse order would undo the chosen preferences.
  if (options.shape) ClickShape(window, *options.shape);
  if (options.preferences) {
    if (auto error = ClickPreferences(window, *options.preferences)) return error;
  }
  // A click only where the box is not checked yet: a case may have checked it already.
  if (options.returnMove && !controls.IsChecked(ids::kReturnMove)) {
    controls.SetChecked(ids::kReturnMove, true);
    page.OnReturnMoveClicked();
  }
  // entries holds a key for every linear row; only given rows are checked, and one the rotary page
  // lacks is refused before anything is typed.
  for (const auto& [option, text] : options.entries) {
    if (text && FindConditionRow(window.Kind(), option) == nullptr) {
      return UsageError{option + " has no field on the rotary page"};
    }
  }
  // Rows are typed in page order, not command-line order, each followed by its change handler.
  for (const ConditionRow& row : ConditionRows(window.Kind())) {
    const auto typed = options.entries.find(row.option);
    if (typed != options.entries.end() && typed->second) {
      controls.SetText(row.entry, *typed->second);
      page.OnEntryChanged(row.entry);
    }
  }
  if (options.safetyFactor) {
    if (auto error =
            Choose(controls, ids::kSafetyFactor, *options.safetyFactor, "--safety-factor")) {
      return error;
    }
    // The selection handler runs only after Choose succeeded.
    page.OnSelchangeSafetyFactor();
  }
  return std::nullopt;
}

// The page says itself when a list is too large to be read. The command then ends with the page
// as it stands, the message in its output; choosing from the lists could only fail for nothing.
bool PageRefusedAList(const HeadlessWindow& window) {
  const std::vector<std::string>& shown = window.Controls().Messages();
  // The message is compared with the page's own text in the current language.
  return std::find(shown.begin(), shown.end(), window.Messages()[MessageSlot::ListFileTooLarge]) !=
         shown.end();
}

// Why the page lists no family, in one line.
UsageError NoFamilies(MotorKind kind, const std::string& database) {
  const std::string_view listName = LayoutOf(kind).familyListName;
  std::vector<std::string> families;
  // The list file is read again only to say why no family is listed: either it was read but holds
  // no name, or WhyNotRead describes the read failure.
  const ReadResult read = ReadListFile(DatabasePath(database, listName, kListExtension), families);
  const std::string where =
      "the family list " + std::string(listName) + ".dat in \"" + TerminalSafe(database) + "\" ";
  return UsageError{where + (read ? "lists no family" : WhyNotRead(read, kMaxListFileBytes))};
}

// Why the chosen family has no motor list, in one line.
UsageError NoMotorList(const MemoryControls& controls, const std::string& database) {
  const std::string family = controls.Text(ids::kMotorFamily);
  // An empty family line gives DatabasePath no list to name, so that case is reported before any
  // read.
  if (family.empty())
    return UsageError{"the chosen family is an empty line, which names no motor list"};
  std::vector<std::string> motors;
  const ReadResult read = ReadListFile(DatabasePath(database, family, kListExtension), motors);
  return UsageError{"the motor list of the family \"" + TerminalSafe(family) + "\" " +
                    WhyNotRead(read, kMaxListFileBytes) + ", so there is no motor to check"};
}

std::optional<UsageError> PickMotor(HeadlessWindow& window, const PageOptions& options,
                                    const std::string& database) {
  MemoryControls& controls = window.Controls();
  SizingPage& page = window.Page();
  // Not an error: the command ends with the page and its own message as they stand.
  if (PageRefusedAList(window)) return std::nullopt;
  if (controls.ListCount(ids::kMotorFamily) == 0) return NoFamilies(window.Kind(), database);
  if (options.family) {
    if (auto error = Choose(controls, ids::kMotorFamily, *options.family, "--family")) return error;
    page.OnSelchangeMotorFamily();
    // Choosing a family loads its motor list, which may itself be too large to read.
    if (PageRefusedAList(window)) return std::nullopt;
  }
  if (options.motor) {
    if (auto error = Choose(controls, ids::kSelectedMotor, *options.motor, "--motor")) return error;
    page.OnSelchangeSelectedMotor();
  }
  // Check entries are typed after the motor choice; an entry left out keeps the field as it is.
  for (const CheckEntry& entry : CheckEntries()) {
    const auto typed = options.checkEntries.find(entry.option);
    if (typed == options.checkEntries.end()) continue;
    controls.SetText(entry.entry, typed->second);
    page.OnCheckEntryChanged(entry.entry);
  }
  // "Calculate Motor" would search the family through its "--Any--" entry, which only a loaded
  // motor list has; "Search All Families" reads every family's list itself.
  if (!options.allFamilies && controls.ListCount(ids::kSelectedMotor) == 0) {
    // A negative selection means no family was chosen, so there is no motor list to blame.
    if (controls.ListSelection(ids::kMotorFamily) < 0) {
      return UsageError{"no motor family is selected; choose one with --family (the list holds " +
                        ListedEntries(controls, ids::kMotorFamily) + ")"};
    }
    return NoMotorList(controls, database);
  }
  return std::nullopt;
}

// The case's part for the page, applied as a user would set it; what the page could not take
// is said in the page's own message.
std::optional<UsageError> OpenCase(HeadlessWindow& window, const std::string& path,
                                   std::optional<SizingCase>& opened) {
  auto read = ReadCaseFile(path);
  if (const CaseFault* fault = std::get_if<CaseFault>(&read)) {
    return UsageError{"--case \"" + TerminalSafe(path) +
                      "\": " + TerminalSafe(CaseFaultMessage(window.Messages(), *fault))};
  }
  opened = std::get<SizingCase>(std::move(read));
  // The parts the page could not take are shown as one page message, which makes the command exit
  // with 1.
  const std::vector<std::string> notApplied =
      ApplyPageCase(window.Page(), opened->Page(window.Kind()), window.Messages());
  if (!notApplied.empty())
    window.Controls().ShowMessage(PartlyAppliedMessage(window.Messages(), notApplied));
  return std::nullopt;
}

// The page as the options left it; the other page's part as --case had it, else as it starts.
std::optional<UsageError> SaveCase(const HeadlessWindow& window, const std::string& path,
                                   const std::optional<SizingCase>& opened,
                                   const std::string& database) {
  SizingCase saved;
  const MotorKind other =
      window.Kind() == MotorKind::Linear ? MotorKind::Rotary : MotorKind::Linear;
  if (opened) {
    saved = *opened;
  } else {
    // A fresh window of the other kind gives that page as it starts, in the same language.
    const HeadlessWindow fresh(other, database, window.Messages().Language());
    saved.Page(other) = CapturePage(fresh.Controls(), other);
  }
  saved.Page(window.Kind()) = CapturePage(window.Controls(), window.Kind());
  // An empty failure text means the write succeeded.
  const std::string failure = WriteFileAtomically(path, CaseToText(saved));
  if (failure.empty()) return std::nullopt;
  return UsageError{"--save-case \"" + TerminalSafe(path) + "\": " +
                    TerminalSafe(window.Messages()[MessageSlot::CaseNotSaved] + " " + failure)};
}

}  // namespace

std::variant<std::unique_ptr<HeadlessWindow>, UsageError> RunPageCommand(
    const PageCommand& command, ComparisonObserver* observer) {
  const PageOptions& options = command.options;
  const std::string database = options.database.value_or(DefaultDatabaseFolder());
  const bool needsCatalogue = command.which == Subcommand::Motor;
  std::error_code ignored;
  // Profile needs the catalogue only when --database was given. The error_code overload reports a
  // failed check as false rather than throwing.
  if ((needsCatalogue || options.database) && !std::filesystem::is_directory(database, ignored)) {
    return UsageError{"the catalogue folder \"" + database + "\" does not exist"};
  }

  auto window = std::make_unique<HeadlessWindow>(options.kind, database, options.language);
  std::optional<SizingCase> opened;
  if (options.caseFile) {
    // The case is opened first, so the page options that follow change what it set.
    if (auto error = OpenCase(*window, *options.caseFile, opened)) return *error;
  }
  if (auto error = FillPage(*window, options)) return *error;
  if (command.which == Subcommand::Motor) {
    if (auto error = PickMotor(*window, options, database)) return *error;
  }
  // Before the press: "Calculate Motor" chooses "--Any--" itself, which is no choice of the user.
  if (options.saveCase) {
    if (auto error = SaveCase(*window, *options.saveCase, opened, database)) return *error;
  }
  if (command.which == Subcommand::Profile) {
    window->Page().OnCalculateProfile();
  } else {
    // The observer is set only for the press and cleared afterwards, so the window does not keep
    // the caller's pointer.
    window->Page().SetComparisonObserver(observer);
    if (options.allFamilies)
      window->Page().OnSearchAllFamilies();
    else
      window->Page().OnCalculateMotor();
    window->Page().SetComparisonObserver(nullptr);
  }
  // The window is returned even when the page showed messages; the caller learns of refusals from
  // CalculationRefused.
  return window;
}

bool CalculationRefused(const HeadlessWindow& window, Subcommand which) {
  const MessageTable& table = window.Messages();
  for (const std::string& message : window.Controls().Messages()) {
    // Only the two unsuitable verdicts, and for Profile the list-too-large message, are not
    // refusals. Any other message refuses: list-too-large in a motor command returns true, in a
    // profile command false.
    const bool unsuitable = message == table[MessageSlot::SelectedMotorNotSuitable] ||
                            message == table[MessageSlot::NoSuitableMotors];
    const bool listForProfile =
        which == Subcommand::Profile && message == table[MessageSlot::ListFileTooLarge];
    if (!unsuitable && !listForProfile) return true;
  }
  return false;
}

}  // namespace zolt::cli
