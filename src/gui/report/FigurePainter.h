#pragma once

#include <functional>

#include "controls/PageControls.h"

class QPainter;
class QRectF;
class QSize;

namespace zolt {

// Draws the plot of one graph control id into target of a painter, laid out as on a screen
// widget of layoutSize pixels (see GraphWidgetFactory::RenderGraph).
using FigurePainter = std::function<void(ControlId graph, QPainter& painter, const QRectF& target,
                                         const QSize& layoutSize)>;

}  // namespace zolt
