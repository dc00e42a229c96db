#include "gui/report/ReportFiles.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "controls/ControlIds.h"
#include "gui/report/ReportLayout.h"
#include "plot/ToQString.h"

namespace zolt {
namespace {

constexpr int kPdfResolution = 600;
const QMarginsF kPageMarginsMm(18, 15, 18, 12);
// A plot of the export is laid out this many pixels wide, whatever the picture's size, so its
// texts keep their size against the plot.
constexpr int kPlotLayoutWidth = 900;

bool Fail(const QSaveFile& file, QString* error) {
  if (error != nullptr) *error = file.errorString();
  return false;
}

// Both graphs in the two halves of `area`.
void PaintBothPlots(const FigurePainter& figures, QPainter& painter, const QSize& area) {
  const double half = area.height() / 2.0;
  const double scale = static_cast<double>(kPlotLayoutWidth) / std::max(1, area.width());
  const QSize layout(kPlotLayoutWidth, std::max(1, static_cast<int>(half * scale)));
  int index = 0;
  for (const ControlId graph : {ids::kVelocityGraph, ids::kLoadGraph}) {
    painter.save();
    figures(graph, painter, QRectF(0, index * half, area.width(), half), layout);
    painter.restore();
    ++index;
  }
}

}  // namespace

bool WriteReportPdf(const ReportDocument& report, const FigurePainter& figures, const QString& path,
                    QString* error) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return Fail(file, error);
  {
    QPdfWriter writer(&file);
    writer.setResolution(kPdfResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     kPageMarginsMm, QPageLayout::Millimeter));
    writer.setTitle(ToQString(report.title));
    writer.setCreator(ToQString(report.footer));
    LayOutReport(report, writer, figures);
  }
  if (!file.commit()) return Fail(file, error);
  return true;
}

bool PlotFormatOfName(const QString& path, PlotFileFormat* format) {
  if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
    *format = PlotFileFormat::Png;
    return true;
  }
  if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
    *format = PlotFileFormat::Svg;
    return true;
  }
  return false;
}

bool WritePlotsFile(const FigurePainter& figures, PlotFileFormat format, const QSize& size,
                    const QString& title, const QString& path, QString* error) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return Fail(file, error);
  if (format == PlotFileFormat::Svg) {
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(title);
    QPainter painter(&svg);
    PaintBothPlots(figures, painter, size);
  } else {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setRenderHint(QPainter::TextAntialiasing);
      PaintBothPlots(figures, painter, size);
    }
    if (!image.save(&file, "PNG")) {
      file.cancelWriting();
      if (error != nullptr) *error = file.errorString();
      return false;
    }
  }
  if (!file.commit()) return Fail(file, error);
  return true;
}

}  // namespace zolt
