#include "gui/report/ReportFiles.h"

#include <QBuffer>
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

// Replaces the file at path with bytes, all or nothing: they go to a new file beside it, which
// is renamed over it once every byte is written. Unbuffered, so that each write says how much
// reached the disk: a buffered QSaveFile commits a file that a full disk or a file-size limit
// cut short as if it were whole.
bool WriteWhole(const QString& path, const QByteArray& bytes, QString* error) {
  QSaveFile file(path);
  qint64 written = 0;
  QString reason;
  if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    while (written < bytes.size()) {
      const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
      if (count <= 0) break;
      written += count;
    }
    if (written < bytes.size()) {
      reason = file.errorString();  // cancelling puts its own words in place of the cause
      file.cancelWriting();
    }
  }
  if (written == bytes.size() && file.commit()) return true;
  if (error != nullptr) *error = reason.isEmpty() ? file.errorString() : reason;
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
  QByteArray pdf;
  {
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kPdfResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     kPageMarginsMm, QPageLayout::Millimeter));
    writer.setTitle(ToQString(report.title));
    writer.setCreator(ToQString(report.footer));
    LayOutReport(report, writer, figures);
  }
  return WriteWhole(path, pdf, error);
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
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (format == PlotFileFormat::Svg) {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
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
    image.save(&buffer, "PNG");
  }
  return WriteWhole(path, bytes, error);
}

}  // namespace zolt
