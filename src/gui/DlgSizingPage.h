#pragma once

#include <QWidget>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/MessageTable.h"
#include "gui/MessagePresenter.h"
#include "gui/WidgetControls.h"
#include "pages/PageFields.h"
#include "pages/SizingPage.h"
#include "plot/GraphWidgetFactory.h"

class QGroupBox;
class QGridLayout;
class QPushButton;

namespace zolt {

// One sizing page as a window: builds the widgets of its groups, binds them to their control ids
// and forwards every event to the page logic, which holds all the behaviour.
class DlgSizingPage : public QWidget {
  Q_OBJECT
 public:
  DlgSizingPage(MotorKind kind, const MessageTable& messages, std::string databaseFolder,
                GraphWidgetFactory& graphs, MessagePresenter& presenter, QWidget* parent);
  ~DlgSizingPage() override;

  // Sets the initial options and fills the lists; the rotary page first builds its calculator.
  virtual void OnInitDialog();

  SizingPage& Logic() { return logic_; }
  WidgetControls& Controls() { return controls_; }

 signals:
  // The button beside "Suitable Motor(s)": the main window opens the comparison window.
  void compareRequested();

 protected:
  QPushButton* CalculatorButton() const;

 private:
  QGroupBox* BuildVelocityProfileGroup();
  QGroupBox* BuildPreferenceGroup();
  QGroupBox* BuildConditionsGroup();
  QGroupBox* BuildResultGroup();
  QGroupBox* BuildSuitableMotorGroup();
  QGroupBox* BuildMotionProfileGroup(GraphWidgetFactory& graphs);
  void AddValueRows(QGridLayout* grid, int firstRow, int column, std::span<const ShownField> rows,
                    ControlId heading = 0);
  template <typename T>
  T* Make(ControlId id);
  void Connect();

  WidgetControls controls_;
  SizingPage logic_;
  std::vector<QWidget*> readingOrder_;  // the page's tab stops, in the order they are read
};

class DlgLinearMotor final : public DlgSizingPage {
  Q_OBJECT
 public:
  DlgLinearMotor(const MessageTable& messages, std::string databaseFolder,
                 GraphWidgetFactory& graphs, MessagePresenter& presenter, QWidget* parent);
};

class DlgCalcInertia;

class DlgDDR final : public DlgSizingPage {
  Q_OBJECT
 public:
  // calculatorOwner: the window the inertia calculator belongs to and is centred over.
  DlgDDR(const MessageTable& messages, std::string databaseFolder, GraphWidgetFactory& graphs,
         MessagePresenter& presenter, QWidget* calculatorOwner, QWidget* parent);

  void OnInitDialog() override;
  DlgCalcInertia* Calculator() const { return calculator_; }
  void OnCalculatorClicked();

 private:
  QWidget* calculatorOwner_;
  MessagePresenter& presenter_;
  DlgCalcInertia* calculator_ = nullptr;
};

}  // namespace zolt
