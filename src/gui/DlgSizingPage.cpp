/*
 * Builds one motor-sizing page, linear or rotary: a left column of option, condition and result
 * groups, the motion-profile plots in the middle, and the suitable-motor group on the right. Make
 * creates every widget, binds it to its control id in controls_, and records each tab-focusable
 * one, so the build order becomes the tab order. Connect then forwards clicks, user list choices
 * and typed edits to the SizingPage logic, which reads and writes the widgets by id.
 * DlgLinearMotor and DlgDDR choose the motor kind. DlgDDR adds the inertia calculator, created in
 * its OnInitDialog and opened by the page's Calculator button.
 */
#include "gui/DlgSizingPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controls/ControlIds.h"
#include "gui/DisplayField.h"
#include "gui/DlgCalcInertia.h"
#include "pages/PageFields.h"
#include "plot/ToQString.h"

namespace zolt {
namespace {

namespace id = ids;

// Hidden until the page marks it; its room is kept, so nothing moves when it shows.
void MakeStaleHint(QLabel* hint) {
  QSizePolicy policy = hint->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  hint->setSizePolicy(policy);
  QFont italic = hint->font();
  italic.setItalic(true);
  hint->setFont(italic);
  hint->hide();
}

QLabel* UnitLabel(const QString& unit, QWidget* parent) {
  auto* label = new QLabel(unit, parent);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return label;
}

}  // namespace

template <typename T>
T* DlgSizingPage::Make(ControlId controlId) {
  // Entries go through MakeEntryField for centring and a minimum width; every other type is built
  // directly with the page as parent.
  T* widget = nullptr;
  if constexpr (std::is_same_v<T, QLineEdit>) {
    widget = MakeEntryField(this);
  } else {
    // Widgets start as children of the page; a group's layout reparents them when they are added.
    widget = new T(this);
  }
  if constexpr (std::is_same_v<T, QPushButton>) {
    // autoDefault and default are cleared, so no button on the page acts as a dialog's default
    // button.
    widget->setAutoDefault(false);
    widget->setDefault(false);
  }
  controls_.Bind(controlId, widget);
  // Labels, group boxes and DisplayFields, whose focus policy has no tab focus, stay out of the
  // tab order.
  if ((widget->focusPolicy() & Qt::TabFocus) != 0) readingOrder_.push_back(widget);
  return widget;
}

DlgSizingPage::DlgSizingPage(MotorKind kind, const MessageTable& messages,
                             std::string databaseFolder, GraphWidgetFactory& graphs,
                             MessagePresenter& presenter, QWidget* parent)
    : QWidget(parent),
      controls_(this, presenter),
      logic_(kind, controls_, messages, std::move(databaseFolder)) {
  auto* left = new QVBoxLayout;
  auto* options = new QHBoxLayout;
  options->addWidget(BuildVelocityProfileGroup());
  options->addWidget(BuildPreferenceGroup());
  left->addLayout(options);
  left->addWidget(BuildConditionsGroup());
  left->addWidget(BuildResultGroup());
  left->addStretch(1);

  auto* columns = new QHBoxLayout(this);
  // Only the plot group has stretch, so any extra width goes to the plots.
  columns->addLayout(left, 0);
  columns->addWidget(BuildMotionProfileGroup(graphs), 1);
  columns->addWidget(BuildSuitableMotorGroup(), 0);
  // Tab follows the reading order in which the groups were built, whatever the layout moved.
  for (std::size_t i = 1; i < readingOrder_.size(); ++i)
    setTabOrder(readingOrder_[i - 1], readingOrder_[i]);
  // Connect looks widgets up by id, so it must follow the building of every group.
  Connect();
}

DlgSizingPage::~DlgSizingPage() = default;

// Not called from the constructor.
void DlgSizingPage::OnInitDialog() { logic_.OnInitDialog(); }

QPushButton* DlgSizingPage::CalculatorButton() const {
  return controls_.WidgetAs<QPushButton>(id::kCalculatorButton);
}

QGroupBox* DlgSizingPage::BuildVelocityProfileGroup() {
  auto* group = Make<QGroupBox>(id::kVelocityProfileGroup);
  auto* layout = new QVBoxLayout(group);
  auto* trapezoidal = Make<QRadioButton>(id::kTrapezoidal);
  auto* triangular = Make<QRadioButton>(id::kTriangular);
  // Both radios share the group as parent, which is the condition under which Qt's auto-exclusive
  // radio buttons act as one choice.
  trapezoidal->setParent(group);
  triangular->setParent(group);
  layout->addWidget(trapezoidal);
  layout->addWidget(triangular);
  layout->addWidget(Make<QCheckBox>(id::kReturnMove));
  return group;
}

QGroupBox* DlgSizingPage::BuildPreferenceGroup() {
  auto* group = Make<QGroupBox>(id::kPreferenceGroup);
  auto* layout = new QVBoxLayout(group);
  for (const ControlId box : {id::kPreferVelocity, id::kPreferAcceleration, id::kPreferTime}) {
    layout->addWidget(Make<QCheckBox>(box));
  }
  return group;
}

QGroupBox* DlgSizingPage::BuildConditionsGroup() {
  auto* group = Make<QGroupBox>(id::kConditionsGroup);
  auto* grid = new QGridLayout(group);
  // Row 0 holds the headings. Each condition row then holds label, entry or Calculator button,
  // unit, calculated field and unit in columns 0 to 4.
  auto* userEntry = Make<QLabel>(id::kUserEntryHeading);
  auto* calculated = Make<QLabel>(id::kCalculatedHeading);
  userEntry->setAlignment(Qt::AlignCenter);
  calculated->setAlignment(Qt::AlignCenter);
  grid->addWidget(userEntry, 0, 1);
  grid->addWidget(calculated, 0, 3);
  int row = 1;
  for (const ConditionRow& condition : ConditionRows(logic_.Kind())) {
    grid->addWidget(Make<QLabel>(condition.label), row, 0);
    const QString unit = ToQString(condition.unit);
    // The rotary page has no payload entry: its "Calculator" button stands in that column.
    QLineEdit* entry = nullptr;
    // Here the button is bound instead of condition.entry, so no entry widget exists under that id
    // on this row.
    if (condition.entryIsCalculated) {
      grid->addWidget(Make<QPushButton>(id::kCalculatorButton), row, 1);
    } else {
      entry = Make<QLineEdit>(condition.entry);
      grid->addWidget(entry, row, 1);
    }
    grid->addWidget(UnitLabel(unit, group), row, 2);
    auto* calculated = Make<DisplayField>(condition.calculated);
    grid->addWidget(calculated, row, 3);
    grid->addWidget(UnitLabel(unit, group), row, 4);
    // The label's buddy is the entry where there is one.
    controls_.NameAfterLabel(calculated, condition.label, id::kCalculatedHeading, unit);
    if (entry != nullptr) controls_.NameAfterLabel(entry, condition.label, 0, unit);
    ++row;
  }
  // The entry and calculated columns share the extra width; labels and units keep theirs.
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  return group;
}

void DlgSizingPage::AddValueRows(QGridLayout* grid, int firstRow, int column,
                                 std::span<const ShownField> rows, ControlId heading) {
  // Each row fills three columns starting at column: label, display field and unit, with the
  // heading passed on to the field's name.
  int row = firstRow;
  for (const ShownField& shown : rows) {
    grid->addWidget(Make<QLabel>(shown.label), row, column);
    auto* field = Make<DisplayField>(shown.field);
    grid->addWidget(field, row, column + 1);
    const QString unit = ToQString(shown.unit);
    grid->addWidget(UnitLabel(unit, grid->parentWidget()), row, column + 2);
    controls_.NameAfterLabel(field, shown.label, heading, unit);
    ++row;
  }
}

QGroupBox* DlgSizingPage::BuildResultGroup() {
  auto* group = Make<QGroupBox>(id::kResultGroup);
  auto* grid = new QGridLayout(group);
  // One column, the two loads above the four times: narrow enough for a 1024-pixel screen.
  const std::span<const ShownField> results = ResultFields(logic_.Kind());
  // Results begin at row 0: with six results, Calculate Profile lands on row 6 and the stale hint
  // on row 7.
  AddValueRows(grid, 0, 0, results);
  const int below = static_cast<int>(results.size());
  grid->addWidget(Make<QPushButton>(id::kCalculateProfile), below, 0, 1, 3);
  auto* hint = Make<QLabel>(id::kProfileStaleHint);
  MakeStaleHint(hint);
  grid->addWidget(hint, below + 1, 0, 1, 3);
  grid->setColumnStretch(3, 1);  // the fields keep their width; the room is left beside them
  return group;
}

QGroupBox* DlgSizingPage::BuildSuitableMotorGroup() {
  auto* group = Make<QGroupBox>(id::kSuitableMotorGroup);
  auto* grid = new QGridLayout(group);
  int row = 0;
  for (const auto& [label, list] : {std::pair{id::kSafetyFactorLabel, id::kSafetyFactor},
                                    std::pair{id::kMotorFamilyLabel, id::kMotorFamily},
                                    std::pair{id::kSelectedMotorLabel, id::kSelectedMotor},
                                    std::pair{id::kSuitableMotorsLabel, id::kSuitableMotors}}) {
    // Rows 0 to 3 hold the four label and list pairs.
    grid->addWidget(Make<QLabel>(label), row, 0);
    auto* combo = Make<QComboBox>(list);
    // As wide as its longest entry, so no family or motor name is cut short.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Fourteen characters is the least width while the list is still empty.
    combo->setMinimumContentsLength(14);
    grid->addWidget(combo, row, 1, 1, 2);
    controls_.NameAfterLabel(combo, label, 0, QString());
    // Qt keeps a list's smallest width from before its entries came: follow the entries.
    const auto fitEntries = [combo] { combo->setMinimumWidth(combo->sizeHint().width()); };
    // Connected to the list's model, so entries added, removed or reset by the program all resize
    // the list.
    connect(combo->model(), &QAbstractItemModel::rowsInserted, combo, fitEntries);
    connect(combo->model(), &QAbstractItemModel::rowsRemoved, combo, fitEntries);
    connect(combo->model(), &QAbstractItemModel::modelReset, combo, fitEntries);
    ++row;
  }
  // What the checks beyond the two ratings read: the drive's bus and the cabinet's temperature.
  for (const CheckEntry& entry : CheckEntries()) {
    auto* label = Make<QLabel>(entry.label);
    label->setWordWrap(true);  // "Ambient Temperature" would widen the page past a small screen
    grid->addWidget(label, row, 0);
    auto* edit = Make<QLineEdit>(entry.entry);
    grid->addWidget(edit, row, 1);
    const QString unit =
        QString::fromUtf8(entry.unit.data(), static_cast<qsizetype>(entry.unit.size()));
    grid->addWidget(UnitLabel(unit, group), row, 2);
    controls_.NameAfterLabel(edit, entry.label, 0, unit);
    ++row;
  }
  const std::span<const ShownField> motor = MotorFields(logic_.Kind());
  // Motor fields follow the check entries, and row moves past them: four lists and two check
  // entries would start them at row 6.
  AddValueRows(grid, row, 0, motor);
  row += static_cast<int>(motor.size());
  grid->addWidget(Make<QPushButton>(id::kCalculateMotor), row++, 0, 1, 3);
  auto* hint = Make<QLabel>(id::kMotorStaleHint);
  MakeStaleHint(hint);
  grid->addWidget(hint, row++, 0, 1, 3);

  auto* application = Make<QGroupBox>(id::kApplicationGroup);
  auto* applicationGrid = new QGridLayout(application);
  // Named with their group's title: the motor group has fields of the same labels.
  AddValueRows(applicationGrid, 0, 0, ApplicationFields(logic_.Kind()), id::kApplicationGroup);
  applicationGrid->setColumnStretch(1, 1);
  grid->addWidget(application, row++, 0, 1, 3);
  // The row after the application group takes the spare height, which keeps everything above it at
  // the top.
  grid->setRowStretch(row, 1);
  grid->setColumnStretch(1, 1);
  return group;
}

QGroupBox* DlgSizingPage::BuildMotionProfileGroup(GraphWidgetFactory& graphs) {
  auto* group = Make<QGroupBox>(id::kMotionProfileGroup);
  auto* layout = new QVBoxLayout(group);
  for (const ControlId graphId : {id::kVelocityGraph, id::kLoadGraph}) {
    GraphControl* control = nullptr;
    // CreateGraph also hands back, through control, the plot's GraphControl.
    QWidget* graph = graphs.CreateGraph(group, &control);
    // A factory that returns no plot leaves that plot out, and its id is never bound.
    if (graph == nullptr) continue;
    // Small enough that a page fits the width of a 1024-pixel screen.
    graph->setMinimumSize(270, 200);
    // A plot is looked at, not typed into: it is no tab stop.
    graph->setFocusPolicy(Qt::NoFocus);
    // The plot's child widgets are made no tab stop too, as they could take focus themselves.
    for (QWidget* part : graph->findChildren<QWidget*>()) part->setFocusPolicy(Qt::NoFocus);
    controls_.Bind(graphId, graph);
    // Bound twice: as a widget and as the plot control the factory returned.
    controls_.BindGraph(graphId, control);
    layout->addWidget(graph, 1);
  }
  return group;
}

void DlgSizingPage::Connect() {
  // Every lookup here relies on ids bound while the groups were built.
  connect(controls_.WidgetAs<QRadioButton>(id::kTrapezoidal), &QRadioButton::clicked, this,
          [this] { logic_.OnTrapezoidalClicked(); });
  connect(controls_.WidgetAs<QRadioButton>(id::kTriangular), &QRadioButton::clicked, this,
          [this] { logic_.OnTriangularClicked(); });
  for (const ControlId box : {id::kPreferVelocity, id::kPreferAcceleration, id::kPreferTime}) {
    connect(controls_.WidgetAs<QCheckBox>(box), &QCheckBox::clicked, this,
            [this, box] { logic_.OnPreferenceClicked(box); });
  }
  connect(controls_.WidgetAs<QCheckBox>(id::kReturnMove), &QCheckBox::clicked, this,
          [this] { logic_.OnReturnMoveClicked(); });
  // Only a user's choice runs a list's handler: "activated" is never emitted for a selection the
  // program makes.
  const auto onActivated = [this](ControlId list, void (SizingPage::*handler)()) {
    connect(controls_.WidgetAs<QComboBox>(list), &QComboBox::activated, this,
            [this, handler] { (logic_.*handler)(); });
  };
  onActivated(id::kSafetyFactor, &SizingPage::OnSelchangeSafetyFactor);
  onActivated(id::kMotorFamily, &SizingPage::OnSelchangeMotorFamily);
  onActivated(id::kSelectedMotor, &SizingPage::OnSelchangeSelectedMotor);
  onActivated(id::kSuitableMotors, &SizingPage::OnSelchangeSuitableMotor);
  // Only what the user types: the page's own writes into an entry change nothing it computed.
  for (const ConditionRow& row : ConditionRows(logic_.Kind())) {
    // Rows whose entry is calculated are skipped; on the rotary page the calculator fills that
    // value.
    if (auto* entry = controls_.WidgetAs<QLineEdit>(row.entry);
        entry != nullptr && !row.entryIsCalculated) {
      connect(entry, &QLineEdit::textEdited, this,
              [this, id = row.entry] { logic_.OnEntryChanged(id); });
    }
  }
  for (const CheckEntry& check : CheckEntries()) {
    connect(controls_.WidgetAs<QLineEdit>(check.entry), &QLineEdit::textEdited, this,
            [this, id = check.entry] { logic_.OnCheckEntryChanged(id); });
  }
  connect(controls_.WidgetAs<QPushButton>(id::kCalculateProfile), &QPushButton::clicked, this,
          [this] { logic_.OnCalculateProfile(); });
  connect(controls_.WidgetAs<QPushButton>(id::kCalculateMotor), &QPushButton::clicked, this,
          [this] { logic_.OnCalculateMotor(); });
}

// Only the motor kind differs from the shared page.
DlgLinearMotor::DlgLinearMotor(const MessageTable& messages, std::string databaseFolder,
                               GraphWidgetFactory& graphs, MessagePresenter& presenter,
                               QWidget* parent)
    : DlgSizingPage(MotorKind::Linear, messages, std::move(databaseFolder), graphs, presenter,
                    parent) {}

DlgDDR::DlgDDR(const MessageTable& messages, std::string databaseFolder, GraphWidgetFactory& graphs,
               MessagePresenter& presenter, QWidget* calculatorOwner, QWidget* parent)
    : DlgSizingPage(MotorKind::Rotary, messages, std::move(databaseFolder), graphs, presenter,
                    parent),
      calculatorOwner_(calculatorOwner),
      presenter_(presenter) {
  // The calculator opens from the button in the payload row of the conditions group.
  connect(CalculatorButton(), &QPushButton::clicked, this, &DlgDDR::OnCalculatorClicked);
  // The payload is entered through the calculator, whose "Accept" writes this field.
  connect(Controls().WidgetAs<QLineEdit>(id::kPayloadInertiaCalculated), &QLineEdit::textChanged,
          this, [this] { Logic().OnEntryChanged(id::kPayloadInertiaCalculated); });
}

void DlgDDR::OnInitDialog() {
  // The calculator exists, hidden, before the page's own set-up.
  calculator_ = new DlgCalcInertia(Controls(), presenter_, calculatorOwner_);
  DlgSizingPage::OnInitDialog();
}

void DlgDDR::OnCalculatorClicked() {
  // Before OnInitDialog there is no calculator, and a click does nothing.
  if (calculator_ != nullptr) calculator_->OpenCentred();
}

}  // namespace zolt
