#pragma once

#include <QDialog>
#include <QString>

#include "app/InterfaceLanguage.h"
#include "app/MessageTable.h"
#include "controls/LineChartControl.h"
#include "gui/MessagePresenter.h"
#include "gui/SaveFileChooser.h"
#include "gui/comparison/ComparisonSortModel.h"
#include "gui/comparison/ComparisonTableModel.h"
#include "plot/GraphWidgetFactory.h"

class QLabel;
class QPushButton;
class QTableView;

namespace zolt {

class ComparisonFollower;
class DlgSizingPage;

// The non-modal "Motor Comparison" window: every motor the last press of the page in front
// evaluated, one row each, sortable by any column; "Figure 3: Force Vs Velocity" of the chosen
// row below. Choosing a suitable row chooses that motor in the page's "Suitable Motor(s)", as a
// choice there does. "Search All Families" searches every family of the page; "Export CSV…"
// saves the table as shown. Escape closes it; closing only hides it.
class DlgMotorComparison final : public QDialog {
  Q_OBJECT
 public:
  DlgMotorComparison(GraphWidgetFactory& graphs, MessagePresenter& presenter,
                     const MessageTable& messages, QWidget* owner);

  // Shows the rows of `follower`, which follows `page`: call when that page comes to the front
  // and after each of its presses. While the window is hidden the work waits until it shows.
  void Follow(DlgSizingPage& page, const ComparisonFollower& follower);
  void SetLanguage(InterfaceLanguage language);
  // Where "Export CSV…" asks for the file; the file dialog until a test puts another in.
  void SetSaveFileChooser(SaveFileChooser& chooser) { chooser_ = &chooser; }
  // Centred over its owner the first time, then where it was left.
  void Open();

  QTableView* Table() const { return table_; }
  QWidget* Figure() const { return figure_; }
  QLabel* Summary() const { return summary_; }
  QPushButton* SearchAllFamiliesButton() const { return searchAll_; }
  QPushButton* ExportButton() const { return export_; }
  QPushButton* CloseButton() const { return close_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Refill();
  void ApplyTexts();
  void FitColumns();
  // The current row changed: its figure, and on the page the motor a user chose.
  void OnCurrentRowChanged(const QModelIndex& current);
  void DrawFigureOf(int sourceRow);
  void OnSearchAllFamilies();
  void OnExportCsv();
  int SourceRowShownOnPage() const;

  MessagePresenter& presenter_;
  const MessageTable& messages_;
  DialogSaveFileChooser dialogChooser_;
  SaveFileChooser* chooser_ = &dialogChooser_;
  ComparisonTableModel model_;
  ComparisonSortModel sorted_{model_};
  QLabel* summary_ = nullptr;
  QTableView* table_ = nullptr;
  QWidget* figure_ = nullptr;
  LineChartControl* figureControl_ = nullptr;
  QPushButton* searchAll_ = nullptr;
  QPushButton* export_ = nullptr;
  QPushButton* close_ = nullptr;

  DlgSizingPage* page_ = nullptr;
  const ComparisonFollower* follower_ = nullptr;
  InterfaceLanguage language_ = InterfaceLanguage::English;
  int drawnRow_ = -1;  // the source row Figure 3 shows
  bool choosingFromProgram_ = false;
  bool refillWaits_ = false;  // rows came while hidden
  bool columnsFitted_ = false;
  bool placed_ = false;
  QString lastExportPath_;
};

}  // namespace zolt
