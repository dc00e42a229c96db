#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "gui/MessagePresenter.h"
#include "gui/WidgetControls.h"
#include "inertia/InertiaCalculator.h"

namespace zolt {

// The modeless "Inertia Calculator": the shape list, the six shape pages, "Calc. Inertia",
// "Calculate" and "Accept". Built hidden with the rotary page; hiding keeps every entry.
class DlgCalcInertia final : public QDialog, private InertiaCalculatorView {
  Q_OBJECT
 public:
  // rotaryPage: where "Accept" writes the payload inertia. owner: the window it belongs to.
  DlgCalcInertia(PageControls& rotaryPage, MessagePresenter& presenter, QWidget* owner);
  ~DlgCalcInertia() override;

  // Centres the calculator over its owner and shows it as it was left.
  void OpenCentred();

  WidgetControls& Controls() { return controls_; }
  WidgetControls& ShapeControls(ShapeKind kind) {
    return *shapeControls_[static_cast<std::size_t>(kind)];
  }
  QWidget* ShapePageWidget(ShapeKind kind) const { return pages_[static_cast<std::size_t>(kind)]; }

 private:
  void ShowShapePage(int index) override;
  void HideCalculator() override;
  QWidget* BuildShapePage(ShapeKind kind, QWidget* area);

  WidgetControls controls_;
  std::array<std::unique_ptr<WidgetControls>, kShapeKindCount> shapeControls_;
  std::array<QWidget*, kShapeKindCount> pages_{};
  std::unique_ptr<InertiaCalculator> logic_;
};

}  // namespace zolt
