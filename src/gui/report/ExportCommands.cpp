/*
 * Implements the two File export commands. Each one checks that the page has a solved profile and
 * says so if it does not. It then asks the presenter for a path, builds the content and writes it
 * through the report file functions. If the write fails it shows one message naming the file and
 * the reason. FiguresOf lends the page's graph widgets to the writers as a drawing callback.
 */
#include "gui/report/ExportCommands.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "app/InterfaceTexts.h"
#include "app/ReportTexts.h"
#include "gui/report/ReportFiles.h"
#include "pages/ReportComposer.h"
#include "plot/ToQString.h"

namespace zolt {
namespace {

// Report texts in the language the message table is showing.
QString Say(const ExportScene& scene, ReportText text) {
  return ToQString(ReportTextOf(text, scene.messages.Language()));
}

// The menu entry's text without its marks, "Export &Plots…" -> "Export Plots": the title of the
// SVG drawing.
QString CaptionOf(const ExportScene& scene, MenuItem item) {
  for (const MenuText& text : MenuTexts()) {
    if (text.item != item) continue;
    QString caption = ToQString(IsChinese(scene.messages.Language()) ? text.chinese : text.english);
    // Strips bracketed accelerators such as "(&P)", lone "&" marks and the ellipsis; an item
    // missing from the menu texts gives an empty title.
    caption.remove(QRegularExpression(QStringLiteral("\\(&.\\)|&|…")));
    return caption;
  }
  return {};
}

// The name the file dialog offers: the case's, with the export's suffix, or the default name.
QString SuggestedName(const ExportScene& scene, ReportText defaultName, const QString& suffix) {
  if (scene.casePath.isEmpty()) return Say(scene, defaultName);
  const QFileInfo file(scene.casePath);
  // completeBaseName drops only the last suffix, so "a.b.zms" becomes "a.b.pdf" in the same
  // folder.
  return file.dir().filePath(file.completeBaseName() + QStringLiteral(".") + suffix);
}

FigurePainter FiguresOf(const ExportScene& scene) {
  WidgetControls& controls = scene.page.Controls();
  GraphWidgetFactory& graphs = scene.graphs;
  // Captures references to the page's controls and the graph factory, so the callback must not
  // outlive the scene. A graph id with no widget draws nothing.
  return [&controls, &graphs](ControlId graph, QPainter& painter, const QRectF& target,
                              const QSize& layoutSize) {
    if (QWidget* widget = controls.Widget(graph)) {
      graphs.RenderGraph(widget, painter, target, layoutSize);
    }
  };
}

bool HasSomethingToExport(const ExportScene& scene) {
  if (HasSolvedProfile(scene.page.Controls(), scene.page.Logic().Kind())) return true;
  scene.presenter.Show(scene.owner, ToQString(scene.messages[MessageSlot::NothingToExport]));
  return false;
}

void TellFailure(const ExportScene& scene, MessageSlot slot, const QString& path,
                 const QString& reason) {
  // One message: the slot's text, then on a new line the native path, a colon and the reason.
  scene.presenter.Show(scene.owner, ToQString(scene.messages[slot]) + QStringLiteral("\n") +
                                        QDir::toNativeSeparators(path) + QStringLiteral(": ") +
                                        reason);
}

}  // namespace

void ExportReport(const ExportScene& scene) {
  if (!HasSomethingToExport(scene)) return;
  const QString path = scene.presenter.ChooseFileToSave(
      scene.owner, Say(scene, ReportText::PdfFilter), QStringLiteral("pdf"),
      SuggestedName(scene, ReportText::ReportFileName, QStringLiteral("pdf")));
  if (path.isEmpty()) return;
  // Local time to the minute, and the program name with its build version, for the report's
  // origin.
  const ReportOrigin origin{
      QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString(),
      std::string("ZoltMotorSizer ") + ZOLT_PROGRAM_VERSION};
  const ReportDocument report = ComposeReport(scene.page.Controls(), scene.page.Logic().Kind(),
                                              scene.messages.Language(), origin, scene.comparison);
  QString reason;
  if (!WriteReportPdf(report, FiguresOf(scene), path, &reason)) {
    TellFailure(scene, MessageSlot::ReportNotWritten, path, reason);
  }
}

void ExportPlots(const ExportScene& scene) {
  if (!HasSomethingToExport(scene)) return;
  // PNG is listed first and is the default suffix; the chosen filter decides the suffix the user
  // most likely gets.
  const QString path = scene.presenter.ChooseFileToSave(
      scene.owner,
      Say(scene, ReportText::PngFilter) + QStringLiteral(";;") + Say(scene, ReportText::SvgFilter),
      QStringLiteral("png"),
      SuggestedName(scene, ReportText::PlotsFileName, QStringLiteral("png")));
  if (path.isEmpty()) return;
  PlotFileFormat format = PlotFileFormat::Png;
  // A name with another suffix is taken as it is, and gets the image.
  PlotFormatOfName(path, &format);
  QString reason;
  // PNG is rendered at 1600 × 1400 pixels; SVG uses the same numbers as its own units.
  if (!WritePlotsFile(FiguresOf(scene), format, QSize(kPlotExportWidth, kPlotExportHeight),
                      CaptionOf(scene, MenuItem::ExportPlots), path, &reason)) {
    TellFailure(scene, MessageSlot::PlotsNotWritten, path, reason);
  }
}

}  // namespace zolt
