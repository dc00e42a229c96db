#pragma once

#include <QSize>
#include <QString>

#include "gui/report/FigurePainter.h"
#include "pages/ReportDocument.h"

namespace zolt {

// Writes the report as an A4 PDF into the file at path, all or nothing: the file is replaced
// only once the whole report is written. False, with *error saying why, when it cannot be.
bool WriteReportPdf(const ReportDocument& report, const FigurePainter& figures, const QString& path,
                    QString* error);

enum class PlotFileFormat { Png, Svg };

// The format a file name asks for by its suffix, when it asks for one of them.
bool PlotFormatOfName(const QString& path, PlotFileFormat* format);

// Writes both plots of a page, Figure 1 above Figure 2, as one picture of `size` pixels: a PNG
// image, or an SVG drawing whose curves are paths. All or nothing, as WriteReportPdf.
bool WritePlotsFile(const FigurePainter& figures, PlotFileFormat format, const QSize& size,
                    const QString& title, const QString& path, QString* error);

}  // namespace zolt
