#include "pages/ReportComposer.h"

#include <span>

#include "app/InterfaceTexts.h"
#include "app/ReportTexts.h"
#include "controls/ControlIds.h"
#include "pages/PageFields.h"

namespace zolt {
namespace {

namespace id = ids;
using Row = std::vector<std::string>;

// What the report shows for an entry left blank, which the page reads as 0.
constexpr const char* kBlank = "—";

// The first rows of ConditionRows are every page's own; those after them describe the motion
// of a real axis and are reported only when the user set them.
constexpr std::size_t kEveryPageRows = 8;

class Composer {
 public:
  Composer(const PageControls& page, MotorKind kind, InterfaceLanguage language)
      : page_(page), kind_(kind), language_(language) {}

  std::string Say(ReportText text) const { return ReportTextOf(text, language_); }
  std::string Label(ControlId id) const { return page_.Text(id); }

  void Heading(std::string text) { Add(ReportBlock::Kind::Heading, std::move(text)); }
  void Note(std::string text) { Add(ReportBlock::Kind::Note, std::move(text)); }
  void Values(std::vector<Row> rows) {
    if (rows.empty()) return;
    ReportBlock block{ReportBlock::Kind::Values, {}, std::move(rows), 0};
    blocks_.push_back(std::move(block));
  }
  void Figure(ControlId graph) { blocks_.push_back({ReportBlock::Kind::Figure, {}, {}, graph}); }
  void Bullets(std::vector<Row> rows) {
    blocks_.push_back({ReportBlock::Kind::Bullets, {}, std::move(rows), 0});
  }

  // The fields of `fields` that show a value.
  std::vector<Row> ShownValues(std::span<const ShownField> fields) const {
    std::vector<Row> rows;
    for (const ShownField& field : fields) {
      std::string value = page_.Text(field.field);
      if (!value.empty()) rows.push_back({Label(field.label), value, std::string(field.unit)});
    }
    return rows;
  }

  void Inputs() {
    Heading(Say(ReportText::Inputs));
    std::vector<Row> rows;
    const ControlId shape = page_.IsChecked(id::kTriangular) ? id::kTriangular : id::kTrapezoidal;
    rows.push_back({Label(id::kVelocityProfileGroup), Label(shape), ""});
    std::string preferences;
    for (const ControlId box : {id::kPreferVelocity, id::kPreferAcceleration, id::kPreferTime}) {
      if (!page_.IsChecked(box)) continue;
      if (!preferences.empty()) preferences += Say(ReportText::ListSeparator);
      preferences += Label(box);
    }
    rows.push_back({Label(id::kPreferenceGroup), preferences.empty() ? kBlank : preferences, ""});
    if (page_.IsChecked(id::kReturnMove)) {
      rows.push_back({Label(id::kReturnMove), Say(ReportText::Yes), ""});
    }
    const std::span<const ConditionRow> conditions = ConditionRows(kind_);
    for (std::size_t i = 0; i < conditions.size(); ++i) {
      const ConditionRow& row = conditions[i];
      const std::string entry = page_.Text(row.entry);
      if (entry.empty() && i >= kEveryPageRows) continue;
      rows.push_back({Label(row.label), entry.empty() ? kBlank : entry, std::string(row.unit)});
    }
    rows.push_back({Label(id::kSafetyFactorLabel), page_.Text(id::kSafetyFactor), ""});
    for (const auto& [label, list] : {std::pair{id::kMotorFamilyLabel, id::kMotorFamily},
                                      std::pair{id::kSelectedMotorLabel, id::kSelectedMotor}}) {
      const std::string choice = page_.Text(list);
      rows.push_back({Label(label), choice.empty() ? kBlank : choice, ""});
    }
    Values(std::move(rows));
  }

  void Profile() {
    Heading(Say(ReportText::SolvedProfile));
    std::vector<Row> solved;
    for (const ConditionRow& row : ConditionRows(kind_)) {
      std::string value = page_.Text(row.calculated);
      if (!value.empty()) solved.push_back({Label(row.label), value, std::string(row.unit)});
    }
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

  void Motor() {
    Heading(Say(ReportText::ChosenMotor));
    const std::string chosen = page_.Text(id::kSuitableMotors);
    std::vector<Row> motor = ShownValues(MotorFields(kind_));
    if (chosen.empty() && motor.empty()) {
      Note(Say(ReportText::NoMotorChosen));
      return;
    }
    if (!chosen.empty()) motor.insert(motor.begin(), {Label(id::kSuitableMotorsLabel), chosen, ""});
    Values(std::move(motor));
    std::vector<Row> application = ShownValues(ApplicationFields(kind_));
    if (application.empty()) return;
    Heading(Label(id::kApplicationGroup));
    Values(std::move(application));
  }

  void Assumptions() {
    Heading(Say(ReportText::Assumptions));
    std::vector<Row> rows;
    for (const char* assumption : ReportAssumptions(language_)) rows.push_back({assumption});
    Bullets(std::move(rows));
  }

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

ReportDocument ComposeReport(const PageControls& page, MotorKind kind, InterfaceLanguage language,
                             const ReportOrigin& origin) {
  Composer composer(page, kind, language);
  ReportDocument report;
  report.language = language;
  report.title = composer.Say(ReportText::Title);
  const InterfaceText& tab = kind == MotorKind::Linear ? kTabText : kRotaryTabText;
  report.titleLines.push_back(IsChinese(language) ? tab.chinese : tab.english);
  report.titleLines.push_back(composer.Say(ReportText::Date) + ": " + origin.date);
  report.titleLines.push_back(composer.Say(ReportText::Program) + ": " + origin.program);
  report.footer = origin.program;
  report.pageWord = composer.Say(ReportText::Page);
  composer.Inputs();
  composer.Profile();
  composer.Motor();
  composer.Assumptions();
  report.blocks = composer.TakeBlocks();
  return report;
}

bool HasSolvedProfile(const PageControls& page, MotorKind kind) {
  return !page.Text(ResultFields(kind).front().field).empty();
}

}  // namespace zolt
