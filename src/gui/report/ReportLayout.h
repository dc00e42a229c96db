#pragma once

#include <QPagedPaintDevice>

#include "gui/report/FigurePainter.h"
#include "pages/ReportDocument.h"

namespace zolt {

// Lays a report out on the pages of a paged device (a PDF writer) set to its page size and
// margins: the title block, then the blocks in order. A block row (a value, a table row, an
// assumption) is never cut by a page break, a heading never ends a page, a figure is never
// split, and a table that continues on the next page repeats its headings there. Every page
// ends with the footer and its page number.
void LayOutReport(const ReportDocument& report, QPagedPaintDevice& device,
                  const FigurePainter& figures);

}  // namespace zolt
