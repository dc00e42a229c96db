/*
 * Turns a sizing page, as it shows now, into an ordered list of report blocks. Composer reads
 * labels and values straight from the page's controls and appends a block to blocks_ for each
 * heading, value table, figure, note or list. ComposeReport fills the title lines, then calls the
 * sections in a fixed order: inputs, solved profile, chosen motor, comparison, assumptions.
 * TakeBlocks then moves the list out. Labels are the texts the controls show and fixed wording
 * comes from ReportTextOf in the chosen language, so the report repeats the page's own wording.
 */
#include "pages/ReportComposer.h"

#include <algorithm>
#include <span>

#include "app/ComparisonTexts.h"
#include "app/InterfaceTexts.h"
#include "app/ReportTexts.h"
#include "controls/ControlIds.h"
#include "numbers/TextToNumber.h"
#include "pages/ComparisonCells.h"
#include "pages/PageFields.h"

namespace zolt {
namespace {

namespace id = ids;
using Row = std::vector<std::string>;

// What the report shows for an entry left blank, which the page reads as 0.
constexpr const char* kBlank = "—";

// The first rows of ConditionRows are every page's own; those after them describe the motion
// of a real axis and are reported only when they change it: a blank entry, or the "0" the page
// writes into a blank one, leaves the motion as it always was.
constexpr std::size_t kEveryPageRows = 8;

class Composer {
 public:
  Composer(const PageControls& page, MotorKind kind, InterfaceLanguage language)
      : page_(page), kind_(kind), language_(language) {}

  std::string Say(ReportText text) const { return ReportTextOf(text, language_); }
  std::string Label(ControlId id) const { return page_.Text(id); }

  void Heading(std::string text) { Add(ReportBlock::Kind::Heading, std::move(text)); }
  void Note(std::string text) { Add(ReportBlock::Kind::Note, std::move(text)); }
  // An empty Values block is dropped so no section shows an empty table; Bullets, Heading and Note
  // are always added.
  void Values(std::vector<Row> rows) {
    if (rows.empty()) return;
    ReportBlock block{ReportBlock::Kind::Values, {}, std::move(rows), 0};
    blocks_.push_back(std::move(block));
  }
  // A figure carries only the graph's control id; its text and rows stay empty.
  void Figure(ControlId graph) { blocks_.push_back({ReportBlock::Kind::Figure, {}, {}, graph}); }
  void Bullets(std::vector<Row> rows) {
    blocks_.push_back({ReportBlock::Kind::Bullets, {}, std::move(rows), 0});
  }

  // The fields of `fields` that show a value.
  std::vector<Row> ShownValues(std::span<const ShownField> fields) const {
    std::vector<Row> rows;
    for (const ShownField& field : fields) {
      std::string value = page_.Text(field.field);
      // A field is left out only when its text is empty, so a field showing "0" is still reported.
      if (!value.empty()) rows.push_back({Label(field.label), value, std::string(field.unit)});
    }
    return rows;
  }

  void Inputs() {
    Heading(Say(ReportText::Inputs));
    std::vector<Row> rows;
    // Only Triangular is tested; any other state, both boxes unchecked included, is reported as
    // Trapezoidal.
    const ControlId shape = page_.IsChecked(id::kTriangular) ? id::kTriangular : id::kTrapezoidal;
    rows.push_back({Label(id::kVelocityProfileGroup), Label(shape), ""});
    std::string preferences;
    // The checked boxes are joined with the language's separator in velocity, acceleration, time
    // order; with velocity and acceleration checked the value is their two labels around the
    // separator, and with none checked it is the dash.
    for (const ControlId box : {id::kPreferVelocity, id::kPreferAcceleration, id::kPreferTime}) {
      if (!page_.IsChecked(box)) continue;
      if (!preferences.empty()) preferences += Say(ReportText::ListSeparator);
      preferences += Label(box);
    }
    rows.push_back({Label(id::kPreferenceGroup), preferences.empty() ? kBlank : preferences, ""});
    // The return move adds a row only when checked; unchecked, the report does not mention it.
    if (page_.IsChecked(id::kReturnMove)) {
      rows.push_back({Label(id::kReturnMove), Say(ReportText::Yes), ""});
    }
    const std::span<const ConditionRow> conditions = ConditionRows(kind_);
    for (std::size_t i = 0; i < conditions.size(); ++i) {
      const ConditionRow& row = conditions[i];
      const std::string entry = page_.Text(row.entry);
      // From index kEveryPageRows on, a row is skipped when its text reads as 0, blank or "0"
      // alike; the first eight rows always appear, blank ones as the dash.
      if (i >= kEveryPageRows && TextToNumber(entry) == 0.0) continue;
      rows.push_back({Label(row.label), entry.empty() ? kBlank : entry, std::string(row.unit)});
    }
    // The safety factor row is always added, with the text the list shows.
    rows.push_back({Label(id::kSafetyFactorLabel), page_.Text(id::kSafetyFactor), ""});
    for (const auto& [label, list] : {std::pair{id::kMotorFamilyLabel, id::kMotorFamily},
                                      std::pair{id::kSelectedMotorLabel, id::kSelectedMotor}}) {
      // Family and motor choices are reported even when empty, as the dash.
      const std::string choice = page_.Text(list);
      rows.push_back({Label(label), choice.empty() ? kBlank : choice, ""});
    }
    // The checks' entries are off while blank; any number, 0 °C as well, is a condition.
    for (const CheckEntry& check : CheckEntries()) {
      const std::string entry = page_.Text(check.entry);
      if (!entry.empty()) rows.push_back({Label(check.label), entry, std::string(check.unit)});
    }
    Values(std::move(rows));
  }

  void Profile() {
    Heading(Say(ReportText::SolvedProfile));
    std::vector<Row> solved;
    const std::span<const ConditionRow> conditions = ConditionRows(kind_);
    for (std::size_t i = 0; i < conditions.size(); ++i) {
      const ConditionRow& row = conditions[i];
      std::string value = page_.Text(row.calculated);
      // Unlike Inputs, an empty Calculated field skips its row at any index, not only after the
      // first eight.
      if (value.empty() || (i >= kEveryPageRows && TextToNumber(value) == 0.0)) continue;
      solved.push_back({Label(row.label), value, std::string(row.unit)});
    }
    // No calculated row means no solved profile, so the result table and both plots are left out
    // and a note stands in their place.
    if (solved.empty()) {
      Note(Say(ReportText::NotCalculated));
      return;
    }
    Values(std::move(solved));
    Heading(Label(id::kResultGroup));
    Values(ShownValues(ResultFields(kind_)));
    Heading(Label(id::kMotionProfileGroup));
    Figure(id::kVelocityGraph);
    Figure(id::kLoadGraph);
  }

  // The row of the motor the page shows as chosen: the entry chosen in "Suitable Motor(s)", or
  // the one motor a single check evaluated.
  static const ComparisonRow* ChosenRow(const PageControls& page,
                                        std::span<const ComparisonRow> rows) {
    // ListSelection gives a negative value when nothing is chosen; the chosen >= 0 test keeps such
    // a value from matching rows whose suitableIndex is -1.
    const int chosen = page.ListSelection(id::kSuitableMotors);
    for (const ComparisonRow& row : rows) {
      if (chosen >= 0 && row.suitableIndex == chosen) return &row;
    }
    // With no selection and exactly one evaluated row, that row is taken; otherwise no row is
    // matched.
    return chosen < 0 && rows.size() == 1 ? &rows.front() : nullptr;
  }

  std::string Cell(const ComparisonRow& row, ComparisonColumn column) const {
    return ComparisonCellText(row, column, language_);
  }

  // Each check with the use or temperature it judged, and whether the motor passed it.
  void Checks(const ComparisonRow& row) {
    // A check counts as failed only when it appears in row.failed; every other check reads as a
    // pass.
    const auto verdict = [&](FailedCheck check) {
      const bool failed =
          std::find(row.failed.begin(), row.failed.end(), check) != row.failed.end();
      return Say(failed ? ReportText::Fail : ReportText::Pass);
    };
    const bool rotary = kind_ == MotorKind::Rotary;
    std::vector<Row> rows;
    const std::pair<ComparisonColumn, FailedCheck> checks[] = {
        {ComparisonColumn::RmsUse, FailedCheck::Continuous},
        {ComparisonColumn::PeakUse, FailedCheck::Peak},
        {ComparisonColumn::VoltageUse, FailedCheck::Voltage},
        {ComparisonColumn::WindingTemperature, FailedCheck::Thermal}};
    for (const auto& [column, check] : checks) {
      std::string value = Cell(row, column);
      if (value.empty()) continue;  // a check that was not active
      // Each row holds the column's heading, the judged value and the pass or fail verdict.
      rows.push_back({ComparisonHeading(column, language_, rotary), value, verdict(check)});
    }
    // The motor's overall verdict closes the table, with an empty third cell.
    rows.push_back({ComparisonHeading(ComparisonColumn::Verdict, language_, rotary),
                    std::string(VerdictText(row.suitable, language_)), ""});
    // The heading is pushed after the rows are built but before the Values block, so it still
    // reads first.
    Heading(Say(ReportText::Checks));
    Values(std::move(rows));
  }

  void Comparison(std::span<const ComparisonRow> evaluated) {
    Heading(Say(ReportText::Comparison));
    if (evaluated.empty()) {
      Note(Say(ReportText::NoComparison));
      return;
    }
    // A copy is sorted, so the caller's evaluation order is kept.
    std::vector<ComparisonRow> sorted(evaluated.begin(), evaluated.end());
    SortByDefault(sorted);
    ReportBlock table{ReportBlock::Kind::Table, {}, {}, 0};
    Row headings;
    // Headings and cells both walk every column index below kComparisonColumnCount, so each motor
    // row has as many cells as the heading row.
    for (int c = 0; c < kComparisonColumnCount; ++c) {
      headings.push_back(ComparisonHeading(static_cast<ComparisonColumn>(c), language_,
                                           kind_ == MotorKind::Rotary));
    }
    table.rows.push_back(std::move(headings));
    for (const ComparisonRow& row : sorted) {
      Row cells;
      for (int c = 0; c < kComparisonColumnCount; ++c) {
        cells.push_back(Cell(row, static_cast<ComparisonColumn>(c)));
      }
      table.rows.push_back(std::move(cells));
    }
    blocks_.push_back(std::move(table));
  }

  void Motor(std::span<const ComparisonRow> evaluated) {
    Heading(Say(ReportText::ChosenMotor));
    // The text the Suitable Motor(s) list shows is taken as the chosen motor's name.
    const std::string chosen = page_.Text(id::kSuitableMotors);
    std::vector<Row> motor = ShownValues(MotorFields(kind_));
    // The section shrinks to a note only when neither a suitable motor nor any motor field is
    // shown.
    if (chosen.empty() && motor.empty()) {
      Note(Say(ReportText::NoMotorChosen));
      return;
    }
    // The suitable motor's name, when shown, leads the ten motor fields.
    if (!chosen.empty()) motor.insert(motor.begin(), {Label(id::kSuitableMotorsLabel), chosen, ""});
    Values(std::move(motor));
    std::vector<Row> application = ShownValues(ApplicationFields(kind_));
    if (!application.empty()) {
      Heading(Label(id::kApplicationGroup));
      Values(std::move(application));
    }
    // Checks are reported only when a comparison row matches the page's choice.
    if (const ComparisonRow* row = ChosenRow(page_, evaluated)) Checks(*row);
  }

  void Assumptions() {
    Heading(Say(ReportText::Assumptions));
    std::vector<Row> rows;
    // Each assumption becomes a one-cell row of the bullet list.
    for (const char* assumption : ReportAssumptions(language_)) rows.push_back({assumption});
    Bullets(std::move(rows));
  }

  // Leaves blocks_ moved from, so it is called once, after the last section.
  std::vector<ReportBlock> TakeBlocks() { return std::move(blocks_); }

 private:
  void Add(ReportBlock::Kind kind, std::string text) {
    blocks_.push_back({kind, std::move(text), {}, 0});
  }

  const PageControls& page_;
  MotorKind kind_;
  InterfaceLanguage language_;
  std::vector<ReportBlock> blocks_;
};

}  // namespace

// Title lines are the page's tab name, then the date and the program, each after its label in the
// report's language; the program also becomes the footer.
ReportDocument ComposeReport(const PageControls& page, MotorKind kind, InterfaceLanguage language,
                             const ReportOrigin& origin,
                             std::span<const ComparisonRow> comparison) {
  Composer composer(page, kind, language);
  ReportDocument report;
  report.language = language;
  report.title = composer.Say(ReportText::Title);
  // The tab name is taken in Chinese or in English only, as IsChinese decides.
  const InterfaceText& tab = kind == MotorKind::Linear ? kTabText : kRotaryTabText;
  report.titleLines.push_back(IsChinese(language) ? tab.chinese : tab.english);
  report.titleLines.push_back(composer.Say(ReportText::Date) + ": " + origin.date);
  report.titleLines.push_back(composer.Say(ReportText::Program) + ": " + origin.program);
  report.footer = origin.program;
  report.pageNumber = composer.Say(ReportText::PageNumber);
  // Sections run in this order, so the chosen motor is read before the comparison table.
  composer.Inputs();
  composer.Profile();
  composer.Motor(comparison);
  composer.Comparison(comparison);
  composer.Assumptions();
  report.blocks = composer.TakeBlocks();
  return report;
}

// Tests only the first result field, the required RMS in ResultFields' order; an empty text there
// means no profile, whatever the other fields show.
bool HasSolvedProfile(const PageControls& page, MotorKind kind) {
  return !page.Text(ResultFields(kind).front().field).empty();
}

}  // namespace zolt
