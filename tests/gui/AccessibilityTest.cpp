// What a screen reader learns of the window: every control has an object name from its control
// id, and every field is named by its label and unit, in the language shown.

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include "WindowFixture.h"
#include "controls/ControlIds.h"
#include "controls/InertiaControlIds.h"
#include "gui/DlgCalcInertia.h"

namespace zolt {
namespace {

namespace id = ids;

// Returns an empty string when Qt offers no accessible interface for the widget, so a QCOMPARE
// against the expected name fails instead of dereferencing null. Otherwise it returns the Name
// text, which is what a screen reader announces.
QString AccessibleName(QWidget* widget) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face == nullptr ? QString() : face->text(QAccessible::Name);
}

// The controls a user works with or reads: fields, lists and buttons, not the parts of a list.
QList<QWidget*> ControlsOf(QWidget* page) {
  QList<QWidget*> controls;
  // findChildren searches recursively, so every descendant of the page is visited, including the
  // line edit that an editable combo box holds inside it.
  for (QWidget* widget : page->findChildren<QWidget*>()) {
    // A line edit whose parent is a combo box is that combo's own editor. It is skipped so that
    // each list counts once, as the combo box itself.
    const bool field = qobject_cast<QLineEdit*>(widget) != nullptr &&
                       qobject_cast<QComboBox*>(widget->parentWidget()) == nullptr;
    if (field || qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractButton*>(widget))
      controls << widget;
  }
  return controls;
}

}  // namespace

// Each private slot runs as a test against a window from the fixture. The data slots with the
// _data suffix feed their rows one at a time into the test of the same name.
class AccessibilityTest : public QObject {
  Q_OBJECT

 private:
  WindowFixture fixture_;
  ZoltMotorSizerDlg* window_ = nullptr;

  // Both pages hand out their controls through WidgetControls, which looks up widgets by control
  // id. The flag only chooses which page.
  WidgetControls& Page(bool rotary) {
    return rotary ? window_->RotaryPageDialog().Controls() : window_->LinearPageDialog().Controls();
  }

 private slots:
  void initTestCase() {
    // If the application cannot be set up, no window can be opened, so the whole run stops with
    // this message.
    QVERIFY2(fixture_.SetUpApplication(), "the plot module must be built beside the tests");
  }
  // init runs before each test and cleanup after it. Every test therefore starts from a freshly
  // opened window in English, and a language click in one test does not carry into the next.
  void init() { window_ = &fixture_.OpenWindow(); }
  void cleanup() { fixture_.CloseWindow(); }

  void everyControlIsNamedAfterItsId() {
    // The pattern is anchored at both ends, so an empty name, a default Qt name or "control12x"
    // all fail.
    const QRegularExpression fromId(QStringLiteral("^control\\d+$"));
    for (QWidget* page : {static_cast<QWidget*>(&window_->LinearPageDialog()),
                          static_cast<QWidget*>(&window_->RotaryPageDialog())}) {
      const QList<QWidget*> controls = ControlsOf(page);
      // Keeps the loop from passing vacuously if ControlsOf found nothing, or found only a handful
      // of widgets.
      QVERIFY(controls.size() > 40);
      for (QWidget* control : controls) {
        // The failure text names the page, the widget's class and its actual object name, so the
        // offending control can be found.
        QVERIFY2(fromId.match(control->objectName()).hasMatch(),
                 qPrintable(page->objectName() + QStringLiteral(": a ") +
                            control->metaObject()->className() + QStringLiteral(" named \"") +
                            control->objectName() + QStringLiteral("\"")));
      }
    }
  }

  // Label and unit, and for the Calculated column its heading: what a screen reader says.
  void fieldsAreNamedByLabelAndUnit_data() {
    // Each row gives the page, the control id, and the name expected before and after one press of
    // the language button.
    QTest::addColumn<bool>("rotary");
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");
    QTest::newRow("linear entry") << false << id::kMaxVelocityEntry << "Max Velocity (m/s)"
                                  << "最大速度 (m/s)";
    QTest::newRow("linear calculated")
        << false << id::kMaxVelocityCalculated << "Max Velocity, Calculated (m/s)"
        << "最大速度, 计算值 (m/s)";
    QTest::newRow("linear result") << false << id::kRequiredRms << "Required RMS Force (N)"
                                   << "所需持续推力 (N)";
    QTest::newRow("linear motor field") << false << id::kCoilWeight << "Coil Weight (kg)"
                                        << "动子质量 (kg)";
    QTest::newRow("linear application field")
        << false << id::kAppContinuousCurrent
        << "Continuous Current, Calculated Motor Value For Application (Arms)"
        << "持续电流, 针对应用计算的电机参数 (Arms)";
    QTest::newRow("linear button") << false << id::kCalculateProfile << "Calculate Profile"
                                   << "计算曲线";
    QTest::newRow("rotary entry") << true << id::kRotationAngleEntry << "Rotation Angle (deg)"
                                  << "转动角度 (deg)";
    QTest::newRow("rotary payload inertia")
        << true << id::kPayloadInertiaCalculated << "Payload Inertia, Calculated (kg-m^2)"
        << "净负载惯量, 计算值 (kg-m^2)";
    QTest::newRow("rotary motor field") << true << id::kPeakRating << "Peak Torque (N-m)"
                                        << "峰值转矩 (N-m)";
  }

  void fieldsAreNamedByLabelAndUnit() {
    QFETCH(bool, rotary);
    QFETCH(int, control);
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    QWidget* widget = Page(rotary).Widget(control);
    QVERIFY(widget != nullptr);
    QCOMPARE(AccessibleName(widget), english);
    // One click switches English to Chinese. The same widget pointer is checked again, so its
    // accessible name must change in place rather than only when the widget is created.
    window_->LanguageButton()->click();
    QCOMPARE(AccessibleName(widget), chinese);
  }

  // No two fields of a page sound alike, and each entry is labelled by its row's label.
  void everyFieldHasAnOwnNameAndEntriesTheirLabel_data() {
    QTest::addColumn<bool>("rotary");
    QTest::newRow("linear page") << false;
    QTest::newRow("rotary page") << true;
  }

  void everyFieldHasAnOwnNameAndEntriesTheirLabel() {
    QFETCH(bool, rotary);
    QWidget* page = rotary ? static_cast<QWidget*>(&window_->RotaryPageDialog())
                           : static_cast<QWidget*>(&window_->LinearPageDialog());
    // Maps each accessible name to the object name of the first field that used it. A duplicate is
    // then reported with both fields.
    QMap<QString, QString> seen;
    for (QWidget* control : ControlsOf(page)) {
      // Only line edits must have unique names. Lists and buttons are left to the label check
      // below.
      if (qobject_cast<QLineEdit*>(control) == nullptr) continue;
      const QString name = AccessibleName(control);
      QVERIFY2(!name.isEmpty(), qPrintable(control->objectName()));
      QVERIFY2(!seen.contains(name),
               qPrintable(control->objectName() + QStringLiteral(" and ") + seen.value(name) +
                          QStringLiteral(" are both \"") + name + QStringLiteral("\"")));
      seen.insert(name, control->objectName());
    }
    // Lists are named by their selection, as the platform does it, and labelled by their label.
    for (const auto& [control, label] : {std::pair{id::kMaxVelocityEntry, id::kMaxVelocityLabel},
                                         std::pair{id::kDwellTimeEntry, id::kDwellTimeLabel},
                                         std::pair{id::kOpposingEntry, id::kOpposingLabel},
                                         std::pair{id::kMotorFamily, id::kMotorFamilyLabel},
                                         std::pair{id::kSafetyFactor, id::kSafetyFactorLabel}}) {
      // The pairs mix entry fields and lists. For each one, the Label relations of its accessible
      // interface must include the widget of its row's label.
      QAccessibleInterface* face =
          QAccessible::queryAccessibleInterface(Page(rotary).Widget(control));
      QList<QObject*> labels;  // its label, and the group box it stands in
      for (const auto& [other, relation] : face->relations(QAccessible::Label))
        labels << other->object();
      QVERIFY2(labels.contains(Page(rotary).Widget(label)),
               qPrintable(Page(rotary).Widget(control)->objectName()));
    }
  }

  void calculatorFieldsAreNamedByLabelAndUnit() {
    // The click handler runs first, and only then is Calculator() read and dereferenced.
    window_->RotaryPageDialog().OnCalculatorClicked();
    DlgCalcInertia& calculator = *window_->RotaryPageDialog().Calculator();
    // Each shape has its own control set, so an id is looked up in the set of the shape it belongs
    // to. Only the English names are checked.
    QCOMPARE(AccessibleName(calculator.ShapeControls(ShapeKind::HollowCylinder)
                                .Widget(inertia_ids::kInnerDiameter)),
             QStringLiteral("Inner Diameter (m)"));
    QCOMPARE(
        AccessibleName(calculator.ShapeControls(ShapeKind::Sphere).Widget(inertia_ids::kDensity)),
        QStringLiteral("Density (Kg/m³)"));
    QCOMPARE(AccessibleName(calculator.Controls().Widget(inertia_ids::kCalcInertia)),
             QStringLiteral("Calc. Inertia (Kg-m^2)"));
    // The calculator dialog is hidden before cleanup closes the main window.
    calculator.hide();
  }
};

}  // namespace zolt

// Creates the application and runs the private slots as tests: initTestCase once first, then each
// test wrapped by init and cleanup.
QTEST_MAIN(zolt::AccessibilityTest)
#include "AccessibilityTest.moc"
