#include "gui/ZoltMotorSizerDlg.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/InterfaceTexts.h"
#include "gui/Banner.h"

namespace zolt {

ZoltMotorSizerDlg::ZoltMotorSizerDlg(GraphWidgetFactory& graphs, MessagePresenter& presenter,
                                     std::string databaseFolder) {
  setWindowIcon(QIcon(QStringLiteral(":/icons/hicolor/256x256/zoltmotorsizer.png")));
  setWindowTitle(QString::fromUtf8(kWindowTitle));

  banner_ = new Banner(QPixmap(QStringLiteral(":/banner.png")), this);

  languageButton_ = new QPushButton(QString::fromUtf8(kLanguageButtonWhileEnglish), this);
  languageButton_->setAutoDefault(false);
  tabs_ = new QTabWidget(this);
  tabs_->setFocusPolicy(Qt::NoFocus);

  auto* bar = new QHBoxLayout;
  bar->addStretch(1);
  bar->addWidget(languageButton_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(banner_);
  layout->addLayout(bar);
  layout->addWidget(tabs_, 1);

  // Both pages are children of the tab area; only the linear page gets a tab.
  tabs_->clear();
  linearPage_ = new DlgLinearMotor(messages_, databaseFolder, graphs, presenter, tabs_);
  rotaryPage_ = new DlgDDR(messages_, databaseFolder, graphs, presenter, this, tabs_);
  tabs_->insertTab(0, linearPage_, QString::fromUtf8(kTabText.english));
  // The pages may have something to say while they load their lists.
  FillMessageTable(messages_, InterfaceLanguage::English);
  linearPage_->OnInitDialog();
  rotaryPage_->OnInitDialog();
  rotaryPage_->hide();
  SelectTab(0);

  connect(tabs_, &QTabWidget::currentChanged, this, &ZoltMotorSizerDlg::OnTabSelectionChanged);
  connect(languageButton_, &QPushButton::clicked, this, &ZoltMotorSizerDlg::OnLanguageButtonClicked);
  ApplyLanguage(*this, messages_, InterfaceLanguage::English);
}

ZoltMotorSizerDlg::~ZoltMotorSizerDlg() = default;

void ZoltMotorSizerDlg::OnLanguageButtonClicked() { OnLanguageButton(*this, messages_); }

void ZoltMotorSizerDlg::OnResumeFromSleep() { zolt::OnResumeFromSleep(*this, messages_); }

void ZoltMotorSizerDlg::OnTabSelectionChanged(int index) {
  if (selectingFromProgram_) return;
  if (index == 0) {
    linearPage_->show();
    rotaryPage_->hide();
  } else if (index == 1) {
    rotaryPage_->show();
    linearPage_->hide();
  }
}

int ZoltMotorSizerDlg::TabSelection() const { return tabs_->currentIndex(); }

void ZoltMotorSizerDlg::ClearTabs() {
  const QSignalBlocker quiet(tabs_);
  while (tabs_->count() > 0) tabs_->removeTab(0);
}

void ZoltMotorSizerDlg::InsertTab(int index, std::string_view text) {
  const QSignalBlocker quiet(tabs_);
  tabs_->insertTab(index, linearPage_, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void ZoltMotorSizerDlg::SelectTab(int index) {
  selectingFromProgram_ = true;
  tabs_->setCurrentIndex(index);
  selectingFromProgram_ = false;
}

std::string ZoltMotorSizerDlg::LanguageButtonCaption() const { return languageButton_->text().toStdString(); }

void ZoltMotorSizerDlg::SetLanguageButtonCaption(std::string_view caption) {
  languageButton_->setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

PageControls* ZoltMotorSizerDlg::LinearPage() { return linearPage_ ? &linearPage_->Controls() : nullptr; }

PageControls* ZoltMotorSizerDlg::RotaryPage() { return rotaryPage_ ? &rotaryPage_->Controls() : nullptr; }

}  // namespace zolt
