#pragma once

#include <QWidget>
#include <string>

#include "app/ApplyLanguage.h"
#include "app/MessageTable.h"
#include "gui/DlgSizingPage.h"
#include "gui/MessagePresenter.h"
#include "gui/QtOwnTexts.h"
#include "plot/GraphWidgetFactory.h"

class QPushButton;
class QTabWidget;

namespace zolt {

// The main window: the banner, the language button and the tab control with the linear page.
// The rotary page exists, is kept up to date and stays hidden: no tab shows it.
class ZoltMotorSizerDlg final : public QWidget, public MainWindowControls {
  Q_OBJECT
 public:
  ZoltMotorSizerDlg(GraphWidgetFactory& graphs, MessagePresenter& presenter, std::string databaseFolder);
  ~ZoltMotorSizerDlg() override;

  DlgLinearMotor& LinearPageDialog() { return *linearPage_; }
  DlgDDR& RotaryPageDialog() { return *rotaryPage_; }
  QTabWidget* Tabs() const { return tabs_; }
  QPushButton* LanguageButton() const { return languageButton_; }
  const MessageTable& Messages() const { return messages_; }

  void OnLanguageButtonClicked();
  void OnResumeFromSleep();

  // MainWindowControls
  int TabSelection() const override;
  void ClearTabs() override;
  void InsertTab(int index, std::string_view text) override;
  void SelectTab(int index) override;
  std::string LanguageButtonCaption() const override;
  void SetLanguageButtonCaption(std::string_view caption) override;
  PageControls* LinearPage() override;
  PageControls* RotaryPage() override;

 private:
  void OnTabSelectionChanged(int index);
  // What the language tables do not reach: Qt's own texts and the entries' warnings.
  void FollowLanguage();

  MessageTable messages_;
  QWidget* banner_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QPushButton* languageButton_ = nullptr;
  DlgLinearMotor* linearPage_ = nullptr;
  DlgDDR* rotaryPage_ = nullptr;
  bool selectingFromProgram_ = false;
  QtOwnTexts qtTexts_;
};

}  // namespace zolt
