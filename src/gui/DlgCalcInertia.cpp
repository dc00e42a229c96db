/*
 * Builds the inertia calculator window: a shape list, one field page per shape stacked in a single
 * grid cell, and a result row with Calculate and Accept. The dialog's own controls and one
 * WidgetControls per shape page bind each widget to a control id. All of them go to
 * InertiaCalculator, which reads and writes the fields by id. The dialog serves as that
 * calculator's view, showing one shape page at a time and hiding itself. Widget signals are
 * connected only once the calculator exists, and construction ends with the dialog hidden.
 */
#include "gui/DlgCalcInertia.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cstddef>

#include "gui/Artwork.h"
#include "gui/DisplayField.h"
#include "gui/ShapePicture.h"
#include "plot/ToQString.h"

namespace zolt {
namespace {

namespace iid = inertia_ids;

// A field's label is its buddy, and label and unit are its accessible name: "Length (m)".
QLabel* LabelFor(QWidget* field, std::string_view label, std::string_view unit, QWidget* parent) {
  auto* labelWidget = new QLabel(ToQString(label), parent);
  labelWidget->setBuddy(field);
  // With an empty unit the name is the label alone, as for the shape and material lists.
  field->setAccessibleName(unit.empty()
                               ? ToQString(label)
                               : ToQString(label) + QStringLiteral(" (%1)").arg(ToQString(unit)));
  return labelWidget;
}

QPushButton* MakeButton(std::string_view text, QWidget* parent) {
  auto* button = new QPushButton(ToQString(text), parent);
  // Neither button is a default button, so Enter pressed in a field does not trigger Calculate or
  // Accept.
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

}  // namespace

DlgCalcInertia::DlgCalcInertia(PageControls& rotaryPage, MessagePresenter& presenter,
                               QWidget* owner)
    : QDialog(owner), controls_(this, presenter) {
  setWindowTitle(ToQString(kCalculatorTitle));
  setModal(false);

  auto* shapeList = new QComboBox(this);
  controls_.Bind(iid::kShapeList, shapeList);
  auto* top = new QHBoxLayout;
  top->addWidget(LabelFor(shapeList, kObjectShapeLabel, {}, this));
  top->addWidget(shapeList, 1);

  auto* area = new QWidget(this);
  controls_.Bind(iid::kPageArea, area);
  auto* areaLayout = new QGridLayout(area);
  areaLayout->setContentsMargins(0, 0, 0, 0);
  // These are plain pointers for the calculator. shapeControls_ owns the objects and, being
  // declared before logic_, is destroyed after it.
  std::array<PageControls*, kShapeKindCount> pageControls{};
  for (int i = 0; i < kShapeKindCount; ++i) {
    const auto kind = static_cast<ShapeKind>(i);
    // Each shape's controls must exist before BuildShapePage, which binds that page's fields into
    // them.
    shapeControls_[static_cast<std::size_t>(i)] = std::make_unique<WidgetControls>(this, presenter);
    pageControls[static_cast<std::size_t>(i)] = shapeControls_[static_cast<std::size_t>(i)].get();
    pages_[static_cast<std::size_t>(i)] = BuildShapePage(kind, area);
    // Every page shares cell (0,0); ShowShapePage leaves just one visible.
    areaLayout->addWidget(pages_[static_cast<std::size_t>(i)], 0, 0);  // all in one place
  }

  auto* result = MakeEntryField(this);
  controls_.Bind(iid::kCalcInertia, result);
  auto* calculate = MakeButton(kCalculateButton, this);
  auto* accept = MakeButton(kAcceptButton, this);
  controls_.Bind(iid::kCalculate, calculate);
  controls_.Bind(iid::kAccept, accept);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(LabelFor(result, kCalcInertiaLabel, kCalcInertiaUnit, this));
  bottom->addWidget(result, 1);
  bottom->addWidget(new QLabel(ToQString(kCalcInertiaUnit), this));
  bottom->addWidget(calculate);
  bottom->addWidget(accept);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(area, 1);
  layout->addLayout(bottom);

  // The view base is private, so the cast has to be made here, inside the class.
  logic_ = std::make_unique<InertiaCalculator>(
      controls_, pageControls, static_cast<InertiaCalculatorView&>(*this), rotaryPage);
  // activated fires only for a user's choice, not for a selection the program sets.
  connect(shapeList, &QComboBox::activated, this, [this] { logic_->OnSelchangeShape(); });
  connect(calculate, &QPushButton::clicked, this, [this] { logic_->OnCalculate(); });
  connect(accept, &QPushButton::clicked, this, [this] { logic_->OnAccept(); });
  for (int i = 0; i < kShapeKindCount; ++i) {
    const auto kind = static_cast<ShapeKind>(i);
    WidgetControls& page = *shapeControls_[static_cast<std::size_t>(i)];
    const ShapeDescription& shape = DescribeShape(kind);
    // Each handler captures its kind and so reaches that shape's page logic. The density radio's
    // id differs per shape and comes from its description.
    connect(page.WidgetAs<QRadioButton>(iid::kMassEntry), &QRadioButton::clicked, this,
            [this, kind] { logic_->Page(kind).OnMassEntryClicked(); });
    connect(page.WidgetAs<QRadioButton>(shape.densityRadio.id), &QRadioButton::clicked, this,
            [this, kind] { logic_->Page(kind).OnDensityEntryClicked(); });
    connect(page.WidgetAs<QComboBox>(iid::kMaterial), &QComboBox::activated, this,
            [this, kind] { logic_->Page(kind).OnSelchangeMaterial(); });
  }
  // Initialisation runs after every connection is made; the dialog then stays hidden until
  // OpenCentred.
  logic_->OnInitDialog();
  hide();
}

DlgCalcInertia::~DlgCalcInertia() = default;

QWidget* DlgCalcInertia::BuildShapePage(ShapeKind kind, QWidget* area) {
  const ShapeDescription& shape = DescribeShape(kind);
  WidgetControls& controls = *shapeControls_[static_cast<std::size_t>(kind)];
  auto* page = new QWidget(area);

  auto* picture =
      new ShapePicture(QString::fromLatin1(kShapePictures[static_cast<std::size_t>(kind)]), page);

  auto* fields = new QGridLayout;
  // Rows run: dimensions, mass radio, mass, density radio, any density-only dimension, material,
  // density. Two dimensions without the extra one fill rows 0 to 6, and row 7 takes the stretch
  // that keeps the fields at the top.
  int row = 0;
  const auto addField = [&](const FieldDescription& field) {
    auto* edit = MakeEntryField(page);
    controls.Bind(field.id, edit);
    fields->addWidget(LabelFor(edit, field.label, field.unit, page), row, 0);
    fields->addWidget(edit, row, 1);
    fields->addWidget(new QLabel(ToQString(field.unit), page), row, 2);
    ++row;
  };
  const auto addRadio = [&](const FieldDescription& field) {
    auto* radio = new QRadioButton(ToQString(field.label), page);
    controls.Bind(field.id, radio);
    fields->addWidget(radio, row++, 0, 1, 3);
  };
  for (const FieldDescription& dimension : shape.dimensions) addField(dimension);
  addRadio(kMassEntryRadio);
  addField(kMassField);
  addRadio(shape.densityRadio);
  if (shape.densityOnlyDimension) addField(*shape.densityOnlyDimension);
  auto* material = new QComboBox(page);
  controls.Bind(kMaterialField.id, material);
  fields->addWidget(LabelFor(material, kMaterialField.label, {}, page), row, 0);
  fields->addWidget(material, row++, 1, 1, 2);
  addField(kDensityField);
  fields->setRowStretch(row, 1);

  auto* layout = new QHBoxLayout(page);
  layout->addWidget(picture, 0, Qt::AlignTop);
  layout->addLayout(fields, 1);
  // Hidden until ShowShapePage picks it.
  page->hide();
  return page;
}

void DlgCalcInertia::ShowShapePage(int index) {
  // An index outside the shape range hides every page.
  for (int i = 0; i < kShapeKindCount; ++i)
    pages_[static_cast<std::size_t>(i)]->setVisible(i == index);
}

void DlgCalcInertia::HideCalculator() { hide(); }

void DlgCalcInertia::OpenCentred() {
  // Sizing first makes width and height current for the centring. An owner centred at (800,500)
  // and a 400 by 300 calculator give (600,350); with no owner, the calculator is not moved.
  adjustSize();
  if (QWidget* owner = parentWidget()) {
    const QPoint centre = owner->frameGeometry().center();
    move(centre - QPoint(width() / 2, height() / 2));
  }
  show();
  raise();
  activateWindow();
}

}  // namespace zolt
