// The File menu and the sizing case in the window, through key and mouse events delivered to its
// window handle: Ctrl+S and Ctrl+O keep and bring back both pages, the title shows the file and
// the unsaved-changes mark, the question before changes are lost answers as the user chose, a
// failed save and a file that is no case change nothing.
#include <sys/resource.h>
#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <csignal>
#include <string>

#include "case/CaseFile.h"
#include "controls/ControlIds.h"
#include "gui/ZoltMotorSizerDlg.h"
#include "support/MainWindowFixture.h"
#include "support/ScratchFolder.h"
#include "support/WidgetInput.h"

namespace zolt {

namespace id = ids;
using testing::ClickThroughWindow;
using testing::TypeThroughWindow;
using UnsavedChoice = MessagePresenter::UnsavedChoice;

// Test class for the File menu and the title bar. The fixture supplies window_, presenter_,
// Linear(), OpenWindow and LoadPlotModule. The presenter records each question and message, and it
// answers with answer and fileToChoose instead of showing a dialog.
class CaseFileWindowTest : public testing::MainWindowFixture {
  Q_OBJECT

 private:
  // Replaced in init, so each test writes its case files into a folder of its own.
  std::unique_ptr<testing::ScratchFolder> folder_;

  // Only builds the path; the file need not exist.
  QString PathOf(const char* name) { return QString::fromStdString(folder_->Path() + "/" + name); }
  QString ShownTitle() { return window_->windowHandle()->title(); }
  QString Text(WidgetControls& page, ControlId control) {
    return QString::fromStdString(page.Text(control));
  }
  // The window is made active, and the test waits until it is, before the key goes to its native
  // handle. The default modifier makes Press(Qt::Key_S) mean Ctrl+S.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QApplication::setActiveWindow(window_.get());
    QTRY_VERIFY(window_->isActiveWindow());
    QTest::keyClick(window_->windowHandle(), key, modifiers);
  }

  // A move on both pages with the extensions: the linear page typed, the rotary page's S-curve.
  void EnterAxis() {
    TypeThroughWindow(Linear(), id::kTravelDistanceEntry, QStringLiteral("0.2"));
    TypeThroughWindow(Linear(), id::kMaxVelocityEntry, QStringLiteral("1"));
    TypeThroughWindow(Linear(), id::kMaxAccelerationEntry, QStringLiteral("5"));
    TypeThroughWindow(Linear(), id::kPayloadMassEntry, QStringLiteral("9"));
    TypeThroughWindow(Linear(), id::kInclineEntry, QStringLiteral("90"));
    TypeThroughWindow(Linear(), id::kBusVoltageEntry, QStringLiteral("48"));
    ClickThroughWindow(Linear(), id::kReturnMove);
    // The rotary page's S-curve is set straight on its controls, without a typed event, yet it
    // must still be saved and restored with the case.
    window_->RotaryPageDialog().Controls().SetText(id::kSCurveEntry, "25");
  }

 private slots:
  void initTestCase() { LoadPlotModule(); }

  // Each test starts with no recorded questions, Cancel as the answer and no file to choose. An
  // unexpected question therefore keeps the page as it was.
  void init() {
    folder_ = std::make_unique<testing::ScratchFolder>();
    OpenWindow(std::string(ZOLT_FIXTURES_DIR) + "/pages/Database");
    presenter_.questions.clear();
    presenter_.answer = UnsavedChoice::Cancel;
    presenter_.fileToChoose.clear();
  }

  // Destroying the window here lets the next init open a fresh one.
  void cleanup() { window_.reset(); }

  void fileMenuHasTheStandardShortcutsInBothLanguages() {
    const struct {
      MenuItem item;
      const char* keys;
      const char* english;
      const char* chinese;
    } rows[] = {{MenuItem::FileMenu, "", "&File", "文件(&F)"},
                {MenuItem::NewCase, "Ctrl+N", "&New", "新建(&N)"},
                {MenuItem::OpenCase, "Ctrl+O", "&Open…", "打开(&O)…"},
                {MenuItem::SaveCase, "Ctrl+S", "&Save", "保存(&S)"},
                {MenuItem::SaveCaseAs, "Ctrl+Shift+S", "Save &As…", "另存为(&A)…"},
                {MenuItem::Quit, "Ctrl+Q", "&Quit", "退出(&Q)"}};
    // The first pass checks English, then the language button is clicked, so the second pass
    // checks Chinese.
    for (const bool chinese : {false, true}) {
      for (const auto& row : rows) {
        QAction* action = window_->Menu().Action(row.item);
        QCOMPARE(action->text(), QString::fromUtf8(chinese ? row.chinese : row.english));
        // An empty keys string gives an empty QKeySequence, so the File menu itself must have no
        // shortcut.
        QCOMPARE(action->shortcut(), QKeySequence(QString::fromLatin1(row.keys)));
      }
      ClickThroughWindow(window_->LanguageButton());
    }
  }

  void savedCaseOpensWithBothPagesAndTheirResults() {
    // A new window shows neither a file name nor the unsaved-changes mark.
    QCOMPARE(ShownTitle(), QStringLiteral("Arvantis Motor Sizer V2.2"));
    EnterAxis();
    // The comparison is retried until it holds, because the title may change only after the typed
    // events are handled.
    QTRY_COMPARE(ShownTitle(), QStringLiteral("Arvantis Motor Sizer V2.2*"));
    ClickThroughWindow(Linear(), id::kCalculateProfile);
    const QString rms = Text(Linear(), id::kRequiredRms);
    QVERIFY(!rms.isEmpty());
    // The whole case is captured here so the reopened file can be compared with both pages at
    // once.
    const SizingCase shown = window_->Document().Capture();

    presenter_.fileToChoose = PathOf("axis.zms");
    // With no file name yet, Save asks the presenter for one and gets fileToChoose.
    Press(Qt::Key_S);  // no file yet: Save asks for one
    QVERIFY(QFile::exists(presenter_.fileToChoose));
    QTRY_COMPARE(ShownTitle(), QStringLiteral("axis.zms - Arvantis Motor Sizer V2.2"));

    // A new page, then the file again through Ctrl+O.
    Press(Qt::Key_N);
    // Nothing is unsaved after the save, so New must ask no question.
    QCOMPARE(presenter_.questions, QStringList());
    QCOMPARE(Text(Linear(), id::kPayloadMassEntry), QString());
    QCOMPARE(Text(Linear(), id::kRequiredRms), QString());
    QVERIFY(!Linear().IsChecked(id::kReturnMove));
    QTRY_COMPARE(ShownTitle(), QStringLiteral("Arvantis Motor Sizer V2.2"));
    // Open reads fileToChoose, which still names axis.zms.
    Press(Qt::Key_O);
    // Equal captures show that both pages came back, and the RMS check shows the results came back
    // too.
    QVERIFY(window_->Document().Capture() == shown);
    QCOMPARE(Text(Linear(), id::kRequiredRms), rms);
    QCOMPARE(Text(window_->RotaryPageDialog().Controls(), id::kSCurveEntry), QStringLiteral("25"));
    QCOMPARE(presenter_.messages, QStringList());
    QTRY_COMPARE(ShownTitle(), QStringLiteral("axis.zms - Arvantis Motor Sizer V2.2"));

    // A change shows the mark; typing the old text back takes it away.
    TypeThroughWindow(Linear(), id::kPayloadMassEntry, QStringLiteral("10"));
    QTRY_COMPARE(ShownTitle(), QStringLiteral("axis.zms* - Arvantis Motor Sizer V2.2"));
    // Typing the saved text back removes the mark, so the mark tracks a difference from the saved
    // case, not merely that an edit happened.
    TypeThroughWindow(Linear(), id::kPayloadMassEntry, QStringLiteral("9"));
    QTRY_COMPARE(ShownTitle(), QStringLiteral("axis.zms - Arvantis Motor Sizer V2.2"));
  }

  // Each row gives the presenter's answer, then whether New and Quit go ahead, and whether the
  // file gets written.
  void unsavedChangesAskBeforeTheyAreLost() {
    const struct {
      UnsavedChoice answer;
      bool closes;
      bool saved;
    } rows[] = {{UnsavedChoice::Cancel, false, false},
                {UnsavedChoice::Discard, true, false},
                {UnsavedChoice::Save, true, true}};
    for (const auto& row : rows) {
      // Reopened on every row, since the previous row may have closed the window.
      OpenWindow(std::string(ZOLT_FIXTURES_DIR) + "/pages/Database");
      presenter_.questions.clear();
      presenter_.answer = row.answer;
      presenter_.fileToChoose = PathOf("closing.zms");
      // Removed first, so its existence later shows a save made during this row.
      QFile::remove(presenter_.fileToChoose);
      TypeThroughWindow(Linear(), id::kPayloadMassEntry, QStringLiteral("3"));

      // New first: a cancelled question keeps the typed text.
      Press(Qt::Key_N);
      QCOMPARE(presenter_.questions.size(), 1);
      QCOMPARE(presenter_.questions[0],
               QStringLiteral("The sizing case has changes that are not saved. Save them?"));
      // Cancel keeps "3", while Discard and Save both clear the page.
      QCOMPARE(Text(Linear(), id::kPayloadMassEntry), row.closes ? QString() : QStringLiteral("3"));
      // Typed again so that Quit finds unsaved changes and asks once more.
      if (row.closes) TypeThroughWindow(Linear(), id::kPayloadMassEntry, QStringLiteral("3"));
      // The Save row already wrote the file at New. Removing it makes the check after Quit prove
      // that Quit saved as well.
      if (row.saved) QFile::remove(presenter_.fileToChoose);

      presenter_.questions.clear();
      Press(Qt::Key_Q);
      QCOMPARE(presenter_.questions.size(), 1);
      // Traced case by case: Cancel leaves the window visible and no file; Discard closes it with
      // no file; Save closes it and the file exists.
      QCOMPARE(window_->isVisible(), !row.closes);
      QCOMPARE(QFile::exists(presenter_.fileToChoose), row.saved);
    }
  }

  void failedSaveKeepsThePreviousFile() {
    EnterAxis();
    presenter_.fileToChoose = PathOf("axis.zms");
    Press(Qt::Key_S);
    const auto before = ReadCaseFile(presenter_.fileToChoose.toStdString());
    QVERIFY(std::holds_alternative<SizingCase>(before));

    // The disk takes no more than 200 bytes per file: the new case cannot be written whole.
    TypeThroughWindow(Linear(), id::kPayloadMassEntry, QStringLiteral("12"));
    // The current limits are kept so they can be restored right after the save.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // SIGXFSZ is ignored so that going past the limit makes the write fail with an error instead
    // of ending the test process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // The soft limit becomes 200 bytes and the hard limit stays as it was, so the old soft limit
    // can be set back.
    const rlimit small{200, old.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    Press(Qt::Key_S);
    // Restored at once, so later file writes in the run are unaffected.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(presenter_.messages.size(), 1);
    QVERIFY2(
        presenter_.messages[0].startsWith(QStringLiteral("The sizing case could NOT be saved: ")),
        qPrintable(presenter_.messages[0]));
    const auto after = ReadCaseFile(presenter_.fileToChoose.toStdString());
    QVERIFY(std::holds_alternative<SizingCase>(after));
    // The file on disk still holds the earlier case, unchanged by the failed write.
    QVERIFY(std::get<SizingCase>(after) == std::get<SizingCase>(before));
    // The failed save leaves the changes marked as unsaved.
    QTRY_COMPARE(ShownTitle(), QStringLiteral("axis.zms* - Arvantis Motor Sizer V2.2"));
  }

  void fileThatIsNoCaseChangesNothing() {
    EnterAxis();
    const SizingCase shown = window_->Document().Capture();
    // Discard lets Open go past the unsaved-changes question and read the file.
    presenter_.answer = UnsavedChoice::Discard;
    // The content stops partway through its first field, so the reader reports the case as cut
    // short.
    presenter_.fileToChoose = QString::fromStdString(folder_->Write("notes.zms", "{\"format\""));
    Press(Qt::Key_O);
    QCOMPARE(presenter_.messages,
             QStringList{QStringLiteral(
                 "The sizing case is cut short: the file ends in the middle of it！")});
    // The page keeps what was typed, and the title keeps the mark.
    QVERIFY(window_->Document().Capture() == shown);
    QTRY_COMPARE(ShownTitle(), QStringLiteral("Arvantis Motor Sizer V2.2*"));
  }
};

}  // namespace zolt

// QTEST_MAIN supplies main, which runs the private slots in order. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(zolt::CaseFileWindowTest)
#include "CaseFileWindowTest.moc"
