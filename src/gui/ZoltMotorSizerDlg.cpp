#include "gui/ZoltMotorSizerDlg.h"

#include <algorithm>

#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/InterfaceTexts.h"
#include "gui/Artwork.h"
#include "gui/Banner.h"
#include "gui/report/ExportCommands.h"
#include "plot/ToQString.h"

namespace zolt {
namespace {

// A page scrolls where the window is smaller than the page; where it is larger, the page grows
// and its plots take the extra space.
QScrollArea* InScrollArea(QWidget* page, QWidget* parent) {
  auto* area = new QScrollArea(parent);
  area->setObjectName(page->objectName() + QStringLiteral("Scroll"));
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  // Tab passes it by to the fields inside, and it scrolls to the field Tab reaches.
  area->setFocusPolicy(Qt::NoFocus);
  area->setWidget(page);
  return area;
}

}  // namespace

ZoltMotorSizerDlg::ZoltMotorSizerDlg(GraphWidgetFactory& graphs, MessagePresenter& presenter,
                                     std::string databaseFolder)
    : graphs_(graphs), presenter_(presenter) {
  // Resizable by its border, minimise and close, but no maximise box.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowIcon(QIcon(QString::fromLatin1(kWindowIconPicture)));
  setWindowTitle(ToQString(kWindowTitle));

  menu_ = std::make_unique<MainMenu>(this);
  banner_ = new Banner(QPixmap(QString::fromLatin1(kBannerPicture)), this);
  // Created first, so it has the initial focus and is the first tab stop.
  languageButton_ = new QPushButton(ToQString(kLanguageButtonWhileEnglish), this);
  languageButton_->setObjectName(QStringLiteral("languageButton"));
  languageButton_->setAutoDefault(false);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("tabs"));
  tabs_->setFocusPolicy(Qt::NoFocus);
  // The language button stands at the right end of the tab strip.
  tabs_->setCornerWidget(languageButton_, Qt::TopRightCorner);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->setMenuBar(menu_->Bar());
  layout->addWidget(banner_);
  layout->addWidget(tabs_, 1);

  // Both pages live in the tab area; only the linear page has a tab until the user asks for the
  // rotary page's.
  tabs_->clear();
  linearPage_ = new DlgLinearMotor(messages_, databaseFolder, graphs, presenter, tabs_);
  rotaryPage_ = new DlgDDR(messages_, databaseFolder, graphs, presenter, this, tabs_);
  linearPage_->setObjectName(QStringLiteral("linearPage"));
  rotaryPage_->setObjectName(QStringLiteral("rotaryPage"));
  linearArea_ = InScrollArea(linearPage_, tabs_);
  rotaryArea_ = InScrollArea(rotaryPage_, tabs_);
  tabs_->insertTab(0, linearArea_, ToQString(kTabText.english));
  // The pages may have something to say while they load their lists.
  FillMessageTable(messages_, InterfaceLanguage::English);
  linearObservers_.Add(linearComparison_);
  rotaryObservers_.Add(rotaryComparison_);
  linearPage_->Logic().SetComparisonObserver(&linearObservers_);
  rotaryPage_->Logic().SetComparisonObserver(&rotaryObservers_);
  linearPage_->OnInitDialog();
  rotaryPage_->OnInitDialog();
  rotaryArea_->hide();
  SelectTab(0);

  connect(languageButton_, &QPushButton::clicked, this,
          &ZoltMotorSizerDlg::OnLanguageButtonClicked);
  connect(menu_->Action(MenuItem::RotaryTab), &QAction::toggled, this,
          [this] { OnRotaryTabChosen(*this, messages_); });
  connect(menu_->Action(MenuItem::InertiaCalculator), &QAction::triggered, this,
          &ZoltMotorSizerDlg::OnInertiaCalculator);
  connect(menu_->Action(MenuItem::About), &QAction::triggered, this, &ZoltMotorSizerDlg::OnAbout);
  connect(menu_->Action(MenuItem::ExportReport), &QAction::triggered, this,
          &ZoltMotorSizerDlg::OnExportReport);
  connect(menu_->Action(MenuItem::ExportPlots), &QAction::triggered, this,
          &ZoltMotorSizerDlg::OnExportPlots);
  ApplyLanguage(*this, messages_, InterfaceLanguage::English);
  document_ = new CaseDocument(*this, *linearPage_, *rotaryPage_, presenter_, messages_);
  const std::pair<MenuItem, void (CaseDocument::*)()> caseActions[] = {
      {MenuItem::NewCase, &CaseDocument::OnNew}, {MenuItem::OpenCase, &CaseDocument::OnOpen}};
  for (const auto& [item, handler] : caseActions)
    connect(menu_->Action(item), &QAction::triggered, document_, handler);
  connect(menu_->Action(MenuItem::SaveCase), &QAction::triggered, document_,
          [this] { document_->OnSave(); });
  connect(menu_->Action(MenuItem::SaveCaseAs), &QAction::triggered, document_,
          [this] { document_->OnSaveAs(); });
  connect(menu_->Action(MenuItem::Quit), &QAction::triggered, this, &QWidget::close);
  // The texts just set changed the groups' sizes, which a page's layout, never yet shown, still
  // holds as they were: it must take them in again before it hints the page's size.
  linearPage_->layout()->invalidate();
  linearPage_->layout()->activate();
  resize(InitialSize());
}

ZoltMotorSizerDlg::~ZoltMotorSizerDlg() = default;

QSize ZoltMotorSizerDlg::InitialSize() const {
  // The whole page with the bars above it, where the screen has room for it.
  const QSize tabChrome = tabs_->sizeHint() - linearArea_->sizeHint();
  const QSize page = linearPage_->sizeHint();
  const int above =
      menu_->Bar()->sizeHint().height() + banner_->sizeHint().height() + 2 * layout()->spacing();
  // Room for the title bar and border the window manager adds.
  const QSize available = screen()->availableGeometry().size() - QSize(10, 40);
  // Wide enough for plots worth reading.
  QSize wanted(std::max(page.width() + tabChrome.width(), 1280),
               page.height() + tabChrome.height() + above);
  // A page taller than the screen scrolls up and down, and its scroll bar takes some width.
  if (wanted.height() > available.height()) {
    wanted.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  }
  return wanted.boundedTo(available);
}

void ZoltMotorSizerDlg::closeEvent(QCloseEvent* event) {
  if (document_->MayDiscardChanges())
    event->accept();
  else
    event->ignore();
}

void ZoltMotorSizerDlg::OnLanguageButtonClicked() {
  OnLanguageButton(*this, messages_);
  FollowLanguage();
}

void ZoltMotorSizerDlg::OnResumeFromSleep() {
  zolt::OnResumeFromSleep(*this, messages_);
  FollowLanguage();
}

void ZoltMotorSizerDlg::FollowLanguage() {
  qtTexts_.Follow(IsChinese(messages_.Language()));
  linearPage_->Logic().RefreshEntryWarnings();
  rotaryPage_->Logic().RefreshEntryWarnings();
}

void ZoltMotorSizerDlg::OnInertiaCalculator() {
  menu_->Action(MenuItem::RotaryTab)->setChecked(true);
  tabs_->setCurrentWidget(rotaryArea_);
  rotaryPage_->OnCalculatorClicked();
}

void ZoltMotorSizerDlg::OnAbout() {
  presenter_.Show(
      this, QString::fromUtf8(IsChinese(ShownLanguage(*this)) ? kAboutChinese : kAboutEnglish));
}

DlgSizingPage& ZoltMotorSizerDlg::PageInFront() {
  if (tabs_->currentWidget() == rotaryArea_) return *rotaryPage_;
  return *linearPage_;
}

void ZoltMotorSizerDlg::Export(void (*command)(const ExportScene&)) {
  DlgSizingPage& page = PageInFront();
  const ComparisonRecord& comparison = &page == rotaryPage_ ? rotaryComparison_ : linearComparison_;
  const std::vector<ComparisonRow> rows = comparison.Rows();
  command(ExportScene{this, page, graphs_, presenter_, messages_, rows, document_->FilePath()});
}

void ZoltMotorSizerDlg::OnExportReport() { Export(&ExportReport); }

void ZoltMotorSizerDlg::OnExportPlots() { Export(&ExportPlots); }

int ZoltMotorSizerDlg::TabSelection() const { return tabs_->currentIndex(); }

void ZoltMotorSizerDlg::ClearTabs() {
  const QSignalBlocker quiet(tabs_);
  while (tabs_->count() > 0) tabs_->removeTab(0);
}

void ZoltMotorSizerDlg::InsertTab(int index, std::string_view text) {
  const QSignalBlocker quiet(tabs_);
  tabs_->insertTab(index, index == 1 ? rotaryArea_ : linearArea_, ToQString(text));
}

void ZoltMotorSizerDlg::SelectTab(int index) {
  const QSignalBlocker quiet(tabs_);
  tabs_->setCurrentIndex(index);
}

std::string ZoltMotorSizerDlg::LanguageButtonCaption() const {
  return languageButton_->text().toStdString();
}

void ZoltMotorSizerDlg::SetLanguageButtonCaption(std::string_view caption) {
  languageButton_->setText(ToQString(caption));
}

PageControls* ZoltMotorSizerDlg::LinearPage() {
  return linearPage_ ? &linearPage_->Controls() : nullptr;
}

PageControls* ZoltMotorSizerDlg::RotaryPage() {
  return rotaryPage_ ? &rotaryPage_->Controls() : nullptr;
}

bool ZoltMotorSizerDlg::RotaryTabChosen() const {
  return menu_->Action(MenuItem::RotaryTab)->isChecked();
}

void ZoltMotorSizerDlg::SetMenuText(MenuItem item, std::string_view text) {
  menu_->SetText(item, text);
}

}  // namespace zolt
