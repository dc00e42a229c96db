/*
 * Runs the comparison window. The follower's rows go into model_, and the view reads them through
 * the sorting proxy sorted_, so view rows must be mapped to source rows before Row() is called.
 * Follow records the page and follower and either refills at once or defers until showEvent.
 * Refill chooses a current row, and the current-row signal draws the figure and, for a user's
 * choice, tells the page. Export collects the rows in their shown order and writes them through
 * QSaveFile.
 */
#include "gui/comparison/DlgMotorComparison.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "app/ComparisonWindowTexts.h"
#include "controls/ControlIds.h"
#include "gui/DlgSizingPage.h"
#include "gui/EnterEscapeFilter.h"
#include "gui/comparison/ComparisonFollower.h"
#include "pages/ComparisonCsv.h"
#include "pages/ForceVelocityChart.h"
#include "plot/ToQString.h"

namespace zolt {
namespace {

// Roomy on a 1280 × 720 screen and never larger than the screen it opens on.
constexpr QSize kWantedSize(1180, 660);

// Neither default nor auto-default, so pressing Enter in the window does not press any of these
// buttons as QDialog's default button.
QPushButton* MakeButton(QWidget* parent, const char* name) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

// Writes the whole file or, on any failure, leaves whatever was there before; the reason when
// it failed, else empty.
QString SaveAtomically(const QString& path, const std::string& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
      static_cast<qint64>(bytes.size())) {
    // The reason is read before cancelWriting, which replaces the error text with its own.
    const QString error = file.errorString();
    file.cancelWriting();
    return error;
  }
  if (!file.commit()) return file.errorString();
  return {};
}

}  // namespace

DlgMotorComparison::DlgMotorComparison(GraphWidgetFactory& graphs, MessagePresenter& presenter,
                                       const MessageTable& messages, QWidget* owner)
    : QDialog(owner), presenter_(presenter), messages_(messages) {
  setObjectName(QStringLiteral("motorComparison"));
  setModal(false);
  // A window of its own beside the main window, which may be maximised.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  LetEscapeClose(this);

  summary_ = new QLabel(this);
  summary_->setObjectName(QStringLiteral("comparisonSummary"));
  summary_->setWordWrap(true);

  table_ = new QTableView(this);
  table_->setObjectName(QStringLiteral("comparisonTable"));
  // The view shows the proxy, so every index it hands out is a proxy index.
  table_->setModel(&sorted_);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setAlternatingRowColors(true);
  table_->setWordWrap(false);
  table_->setTabKeyNavigation(false);  // Tab leaves the table for the buttons
  // Rows of one height: a table of ten thousand motors lays out without measuring each.
  QHeaderView* rows = table_->verticalHeader();
  rows->hide();
  rows->setSectionResizeMode(QHeaderView::Fixed);
  // One fixed height from the font plus 8 pixels of padding.
  rows->setDefaultSectionSize(fontMetrics().height() + 8);
  QHeaderView* columns = table_->horizontalHeader();
  columns->setHighlightSections(false);
  columns->setStretchLastSection(true);
  // resizeColumnsToContents measures at most 100 rows, so fitting stays quick on long tables.
  columns->setResizeContentsPrecision(100);
  // Unsorted until a heading is clicked: the rows stand in the default order the page gave.
  columns->setSortIndicator(-1, Qt::AscendingOrder);
  table_->setSortingEnabled(true);

  // CreateLineChart fills figureControl_, which DrawFigureOf dereferences, so the figure must
  // exist before the first draw below.
  figure_ = graphs.CreateLineChart(this, &figureControl_);
  figure_->setObjectName(QStringLiteral("forceVelocityFigure"));
  // Room for its tick labels, legend and axis titles in either language.
  figure_->setMinimumHeight(300);
  // A plot is looked at, not typed into: it is no tab stop.
  figure_->setFocusPolicy(Qt::NoFocus);
  // The chart's child widgets would otherwise still take focus from Tab.
  for (QWidget* part : figure_->findChildren<QWidget*>()) part->setFocusPolicy(Qt::NoFocus);

  auto* split = new QSplitter(Qt::Vertical, this);
  split->setChildrenCollapsible(false);
  split->addWidget(table_);
  split->addWidget(figure_);
  split->setStretchFactor(0, 1);
  split->setStretchFactor(1, 1);

  searchAll_ = MakeButton(this, "searchAllFamilies");
  export_ = MakeButton(this, "exportCsv");
  close_ = MakeButton(this, "closeComparison");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(searchAll_);
  buttons->addWidget(export_);
  buttons->addStretch(1);
  buttons->addWidget(close_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(summary_);
  layout->addWidget(split, 1);
  layout->addLayout(buttons);
  setTabOrder(table_, searchAll_);
  setTabOrder(searchAll_, export_);
  setTabOrder(export_, close_);

  // This fires for clicks, keys, sorts and Refill's own setCurrentIndex alike; OnCurrentRowChanged
  // tells them apart.
  connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { OnCurrentRowChanged(current); });
  connect(searchAll_, &QPushButton::clicked, this, &DlgMotorComparison::OnSearchAllFamilies);
  connect(export_, &QPushButton::clicked, this, &DlgMotorComparison::OnExportCsv);
  connect(close_, &QPushButton::clicked, this, &QDialog::close);

  // Enabled by Refill once there is at least one row.
  export_->setEnabled(false);
  ApplyTexts();
  // With no rows, columnsFitted_ stays false, so the first Refill with rows fits again.
  FitColumns();  // to the headings, until rows come
  DrawFigureOf(-1);
  // For example, a 1024 × 600 available area bounds the size to 1014 × 560, leaving room for the
  // frame.
  resize(kWantedSize.boundedTo(screen()->availableGeometry().size() - QSize(10, 40)));
}

void DlgMotorComparison::Follow(DlgSizingPage& page, const ComparisonFollower& follower) {
  page_ = &page;
  follower_ = &follower;
  if (isVisible()) {
    Refill();
    return;
  }
  // Until it shows, the window holds no rows: the follower's may change meanwhile.
  drawnRow_ = -1;
  // Keeps the current kind so the headings do not flip; the null pointer makes the table empty.
  model_.ShowRows(nullptr, model_.Rotary());
  refillWaits_ = true;
}

void DlgMotorComparison::showEvent(QShowEvent* event) {
  // Refilled before the base class shows the window, so it never appears with rows from an earlier
  // press.
  if (refillWaits_) Refill();
  QDialog::showEvent(event);
}

void DlgMotorComparison::Open() {
  // Placed only once; later opens keep wherever the user left the window.
  if (!placed_) {
    placed_ = true;
    if (QWidget* owner = parentWidget()) {
      // Centred over the main window, yet wholly on the screen.
      const QRect screenArea = screen()->availableGeometry();
      QRect place(QPoint(), frameGeometry().size());
      place.moveCenter(owner->frameGeometry().center());
      // The max keeps clamp's upper bound at or above its lower one when the window is wider than
      // the screen: with a screen spanning 0 to 1279 and a width of 1400, the bound becomes 0
      // rather than -121.
      place.moveLeft(std::clamp(place.left(), screenArea.left(),
                                std::max(screenArea.left(), screenArea.right() - place.width())));
      place.moveTop(std::clamp(place.top(), screenArea.top(),
                               std::max(screenArea.top(), screenArea.bottom() - place.height())));
      move(place.topLeft());
    }
  }
  show();
  raise();
  activateWindow();
}

void DlgMotorComparison::Refill() {
  // Cleared first, so a Refill without a page still ends the wait.
  refillWaits_ = false;
  if (page_ == nullptr || follower_ == nullptr) return;
  model_.ShowRows(&follower_->Rows(), page_->Logic().Kind() == MotorKind::Rotary);
  export_->setEnabled(model_.rowCount() > 0);
  ApplyTexts();
  // All columns are fitted the first time rows arrive; after that only the name columns are
  // resized.
  if (!columnsFitted_ && model_.rowCount() > 0) {
    FitColumns();
  } else {
    // Names change from press to press, numbers keep their width.
    table_->resizeColumnToContents(static_cast<int>(ComparisonColumn::Motor));
    table_->resizeColumnToContents(static_cast<int>(ComparisonColumn::Family));
  }

  // The motor the page shows, or else the first row, is the one Figure 3 starts with.
  drawnRow_ = -1;
  const int shown = SourceRowShownOnPage();
  const QModelIndex current =
      shown >= 0 ? sorted_.mapFromSource(model_.index(shown, 0)) : sorted_.index(0, 0);
  // Makes the handler draw without passing the choice back to the page, which already shows it.
  choosingFromProgram_ = true;
  table_->selectionModel()->setCurrentIndex(
      current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  choosingFromProgram_ = false;
  // With no rows the current index stays invalid and no change may be signalled, so the figure is
  // cleared here.
  if (current.isValid()) {
    table_->scrollTo(current);
  } else {
    DrawFigureOf(-1);
  }
}

// Needs page_ and follower_ set. It maps the page's Suitable Motor(s) selection to the row whose
// suitableIndex matches, scanning linearly, and returns -1 when nothing is selected or no row
// matches.
int DlgMotorComparison::SourceRowShownOnPage() const {
  const int selection = page_->Controls().ListSelection(ids::kSuitableMotors);
  if (selection < 0) return -1;
  const std::vector<ComparisonRow>& rows = follower_->Rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].suitableIndex == selection) return static_cast<int>(i);
  }
  return -1;
}

void DlgMotorComparison::OnCurrentRowChanged(const QModelIndex& current) {
  const int source = current.isValid() ? sorted_.mapToSource(current).row() : -1;
  // Only the figure and the page depend on the current row, so equal source rows need no work.
  if (source == drawnRow_) return;  // a sort moved the row, it stayed the one chosen
  DrawFigureOf(source);
  if (choosingFromProgram_ || source < 0 || page_ == nullptr) return;
  const ComparisonRow& row = model_.Row(source);
  // Only suitable rows have an entry in the page's list; choosing an unsuitable row just draws its
  // figure.
  if (row.suitable) page_->Logic().OnChooseSuitableMotor(row.suitableIndex);
}

void DlgMotorComparison::DrawFigureOf(int sourceRow) {
  drawnRow_ = sourceRow;
  // An out-of-range or negative row draws the figure without a motor.
  const ComparisonRow* row =
      sourceRow >= 0 && sourceRow < model_.rowCount() ? &model_.Row(sourceRow) : nullptr;
  DrawForceVelocity(*figureControl_, row, language_, model_.Rotary());
}

void DlgMotorComparison::SetLanguage(InterfaceLanguage language) {
  if (language == language_) return;
  language_ = language;
  model_.SetLanguage(language);
  ApplyTexts();
  DrawFigureOf(drawnRow_);
  // Headings change width with the language, so every column is fitted again.
  FitColumns();
}

void DlgMotorComparison::ApplyTexts() {
  const auto text = [this](ComparisonWindowText which) {
    return ToQString(ComparisonWindowTextIn(which, language_));
  };
  setWindowTitle(text(ComparisonWindowText::Title));
  table_->setAccessibleName(text(ComparisonWindowText::TableName));
  searchAll_->setText(text(ComparisonWindowText::SearchAllFamilies));
  export_->setText(text(ComparisonWindowText::ExportCsv));
  close_->setText(text(ComparisonWindowText::Close));
  const bool rotary = model_.Rotary();
  figure_->setAccessibleName(ToQString(ForceVelocityTextsIn(language_, rotary).caption));
  // Counts are passed only after a press; before one, the summary gets zeros.
  const bool pressed = follower_ != nullptr && follower_->Pressed();
  summary_->setText(ToQString(ComparisonSummary(language_, rotary, pressed,
                                                pressed ? follower_->Rows().size() : 0,
                                                pressed ? follower_->SuitableCount() : 0)));
}

void DlgMotorComparison::FitColumns() {
  table_->resizeColumnsToContents();
  columnsFitted_ = model_.rowCount() > 0;
}

void DlgMotorComparison::OnSearchAllFamilies() {
  if (page_ != nullptr) page_->Logic().OnSearchAllFamilies();
}

void DlgMotorComparison::OnExportCsv() {
  // Collected in proxy order, so the file matches the table's current sort; the pointers are used
  // before this method returns.
  std::vector<const ComparisonRow*> rows;
  rows.reserve(static_cast<std::size_t>(sorted_.rowCount()));
  for (int row = 0; row < sorted_.rowCount(); ++row)
    rows.push_back(&model_.Row(sorted_.mapToSource(sorted_.index(row, 0)).row()));
  // The last chosen path is offered again, or else the default name in the home folder.
  const QString suggested = lastExportPath_.isEmpty()
                                ? QDir::home().filePath(ToQString(kComparisonCsvFileName))
                                : lastExportPath_;
  const QString path = chooser_->Choose(
      this, ToQString(ComparisonWindowTextIn(ComparisonWindowText::ExportCaption, language_)),
      suggested, ToQString(ComparisonWindowTextIn(ComparisonWindowText::ExportFilter, language_)),
      QStringLiteral("csv"));
  // An empty path means the chooser was cancelled.
  if (path.isEmpty()) return;
  // Remembered even if the write below fails, so the next export offers the same place.
  lastExportPath_ = path;
  const QString error = SaveAtomically(path, ComparisonCsv(rows, language_, model_.Rotary()));
  if (error.isEmpty()) return;
  presenter_.Show(this, ToQString(messages_[MessageSlot::ComparisonNotSaved]) + QLatin1Char('\n') +
                            QDir::toNativeSeparators(path) + QStringLiteral(": ") + error);
}

}  // namespace zolt
