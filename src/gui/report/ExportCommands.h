#pragma once

#include <span>

#include "app/MessageTable.h"
#include "gui/DlgSizingPage.h"
#include "gui/MessagePresenter.h"
#include "pages/ComparisonRow.h"
#include "plot/GraphWidgetFactory.h"

class QWidget;

namespace zolt {

// What File -> "Export Report…" and "Export Plots…" work with: the page in front, the plot
// module that draws its figures, and the window's ways of asking and telling.
struct ExportScene {
  QWidget* owner;
  DlgSizingPage& page;
  GraphWidgetFactory& graphs;
  MessagePresenter& presenter;   // its messages and file dialogs
  const MessageTable& messages;  // also tells the language shown
  // The motors the page's last "Calculate Motor" evaluated, in evaluation order.
  std::span<const ComparisonRow> comparison;
  // The sizing case's file, empty while there is none: an export is offered beside it, under
  // its name ("axis.zms" -> "axis.pdf").
  QString casePath;
};

// Asks for a PDF file and writes the page's report into it, in the language shown. A page with
// no solved profile has nothing to report and says so; a file that cannot be written is named
// in one message with the reason, and an existing file of that name is left as it was.
void ExportReport(const ExportScene& scene);

// The same for both plots of the page, as one PNG image or one SVG drawing, by the file type
// chosen.
void ExportPlots(const ExportScene& scene);

// The size of the exported PNG image; the SVG drawing's size in its own units.
inline constexpr int kPlotExportWidth = 1600;
inline constexpr int kPlotExportHeight = 1400;

}  // namespace zolt
