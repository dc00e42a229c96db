#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "app/ApplyLanguage.h"
#include "app/MessageTable.h"
#include "gui/CaseDocument.h"
#include "gui/DlgSizingPage.h"
#include "gui/MainMenu.h"
#include "gui/MessagePresenter.h"
#include "gui/QtOwnTexts.h"
#include "pages/ComparisonFanOut.h"
#include "pages/ComparisonRecord.h"
#include "plot/GraphWidgetFactory.h"

class QPushButton;
class QScrollArea;
class QTabWidget;

namespace zolt {

struct ExportScene;

// The main window: the menu bar, the banner, and the tab control with the language button at
// the right end of its tab strip. The linear page has a tab; the rotary page exists, is kept up
// to date and stays hidden until the user adds its tab from the View menu. Each page scrolls
// when the window is smaller than the page.
class ZoltMotorSizerDlg final : public QWidget, public MainWindowControls {
  Q_OBJECT
 public:
  ZoltMotorSizerDlg(GraphWidgetFactory& graphs, MessagePresenter& presenter,
                    std::string databaseFolder);
  ~ZoltMotorSizerDlg() override;

  DlgLinearMotor& LinearPageDialog() { return *linearPage_; }
  DlgDDR& RotaryPageDialog() { return *rotaryPage_; }
  QTabWidget* Tabs() const { return tabs_; }
  QPushButton* LanguageButton() const { return languageButton_; }
  const MainMenu& Menu() const { return *menu_; }
  CaseDocument& Document() { return *document_; }
  const MessageTable& Messages() const { return messages_; }

  void OnLanguageButtonClicked();
  void OnResumeFromSleep();
  // Tools -> "Inertia Calculator…": the rotary page's tab, shown, and its calculator opened.
  void OnInertiaCalculator();
  void OnAbout();
  // File -> "Export Report…" and "Export Plots…", for the page in front.
  void OnExportReport();
  void OnExportPlots();
  DlgSizingPage& PageInFront();

  // MainWindowControls
  int TabSelection() const override;
  void ClearTabs() override;
  void InsertTab(int index, std::string_view text) override;
  void SelectTab(int index) override;
  std::string LanguageButtonCaption() const override;
  void SetLanguageButtonCaption(std::string_view caption) override;
  PageControls* LinearPage() override;
  PageControls* RotaryPage() override;
  bool RotaryTabChosen() const override;
  void SetMenuText(MenuItem item, std::string_view text) override;

 protected:
  // Asks before unsaved changes of the case are lost.
  void closeEvent(QCloseEvent* event) override;

 private:
  void OnTabSelectionChanged(int index);
  // What the language tables do not reach: Qt's own texts and the entries' warnings.
  void FollowLanguage();
  QSize InitialSize() const;
  void Export(void (*command)(const ExportScene&));

  GraphWidgetFactory& graphs_;
  MessagePresenter& presenter_;
  // What each page's last "Calculate Motor" evaluated, for the report.
  ComparisonRecord linearComparison_;
  ComparisonRecord rotaryComparison_;
  ComparisonFanOut linearObservers_;
  ComparisonFanOut rotaryObservers_;
  MessageTable messages_;
  std::unique_ptr<MainMenu> menu_;
  QWidget* banner_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QPushButton* languageButton_ = nullptr;
  DlgLinearMotor* linearPage_ = nullptr;
  DlgDDR* rotaryPage_ = nullptr;
  bool selectingFromProgram_ = false;
  QtOwnTexts qtTexts_;
  QScrollArea* linearArea_ = nullptr;
  QScrollArea* rotaryArea_ = nullptr;
  CaseDocument* document_ = nullptr;
};

}  // namespace zolt
