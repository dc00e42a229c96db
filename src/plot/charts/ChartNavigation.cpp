#include "plot/charts/ChartNavigation.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QMouseEvent>
#include <QRubberBand>
#include <QValueAxis>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "plot/charts/AxisRange.h"

namespace zolt {
namespace {

// One notch of the wheel (120 eighths of a degree) shows 80 % of the span, or 125 %.
constexpr double kZoomPerNotch = 0.8;
// A drag shorter than this, either way, is a click rather than a rectangle.
constexpr int kSmallestDrag = 4;
// Where the readout sits relative to the cursor, clear of the pointer.
const QPointF kReadoutOffset{14.0, 14.0};

// Four significant digits, "." as decimal point whatever the locale.
QString ValueText(double value) { return QString::number(value, 'g', 4); }

// A zoomed range is shown only when the plot could draw it unchanged: a span that vanished into
// rounding or grew beyond every physical value leaves the axis as it is.
bool IsZoomable(const AxisRange& range) {
  const AxisRange drawable = DrawableAxisRange(range.min, range.max);
  return range.min < range.max && drawable.min == range.min && drawable.max == range.max;
}

}  // namespace

ChartNavigation::ChartNavigation(QChartView* view, QValueAxis* timeAxis, QValueAxis* valueAxis,
                                 std::function<void()> restorePageRanges)
    : QObject(view),
      view_(view),
      timeAxis_(timeAxis),
      valueAxis_(valueAxis),
      restorePageRanges_(std::move(restorePageRanges)),
      readout_(new QGraphicsSimpleTextItem(view->chart())),
      band_(new QRubberBand(QRubberBand::Rectangle, view->viewport())) {
  readout_->setZValue(100.0);  // above the curve and the grid
  readout_->setBrush(view->chart()->titleBrush());
  readout_->setData(0, QStringLiteral("readout"));  // how tools tell it from the chart's texts
  readout_->hide();
  view_->setMouseTracking(true);
  view_->viewport()->setMouseTracking(true);
  view_->viewport()->installEventFilter(this);
}

QPointF ChartNavigation::InChart(QPoint position) const {
  return view_->chart()->mapFromScene(view_->mapToScene(position));
}

QPointF ChartNavigation::ValueOf(QPointF inChart) const {
  const QRectF area = view_->chart()->plotArea();
  const double x = timeAxis_->min() + (inChart.x() - area.left()) / area.width() *
                                          (timeAxis_->max() - timeAxis_->min());
  const double y = valueAxis_->min() + (area.bottom() - inChart.y()) / area.height() *
                                           (valueAxis_->max() - valueAxis_->min());
  return QPointF(x, y);
}

std::optional<QPointF> ChartNavigation::ValueAt(QPoint position) const {
  const QPointF inChart = InChart(position);
  if (!view_->chart()->plotArea().contains(inChart)) return std::nullopt;
  return ValueOf(inChart);
}

void ChartNavigation::ShowReadout(QPoint position) {
  const std::optional<QPointF> value = ValueAt(position);
  if (!value) {
    HideReadout();
    return;
  }
  readout_->setText(timeAxis_->titleText() + QStringLiteral(" = ") + ValueText(value->x()) +
                    QLatin1Char('\n') + valueAxis_->titleText() + QStringLiteral(" = ") +
                    ValueText(value->y()));
  // Beside the cursor, turned back into the plot area near its right and bottom edges.
  const QRectF area = view_->chart()->plotArea();
  const QPointF cursor = InChart(position);
  const QSizeF size = readout_->boundingRect().size();
  QPointF place = cursor + kReadoutOffset;
  if (place.x() + size.width() > area.right())
    place.setX(cursor.x() - kReadoutOffset.x() - size.width());
  if (place.y() + size.height() > area.bottom())
    place.setY(cursor.y() - kReadoutOffset.y() - size.height());
  readout_->setPos(place);
  readout_->show();
}

void ChartNavigation::HideReadout() { readout_->hide(); }

void ChartNavigation::ZoomAround(QPoint position, double factor) {
  const std::optional<QPointF> centre = ValueAt(position);
  if (!centre) return;
  const auto scaled = [factor](const QValueAxis* axis, double at) {
    return AxisRange{at - (at - axis->min()) * factor, at + (axis->max() - at) * factor};
  };
  const AxisRange time = scaled(timeAxis_, centre->x());
  const AxisRange value = scaled(valueAxis_, centre->y());
  if (!IsZoomable(time) || !IsZoomable(value)) return;
  ShowRange(timeAxis_, time);
  ShowRange(valueAxis_, value);
}

void ChartNavigation::ZoomTo(QPointF corner, QPointF oppositeCorner) {
  const AxisRange time{std::min(corner.x(), oppositeCorner.x()),
                       std::max(corner.x(), oppositeCorner.x())};
  const AxisRange value{std::min(corner.y(), oppositeCorner.y()),
                        std::max(corner.y(), oppositeCorner.y())};
  if (!IsZoomable(time) || !IsZoomable(value)) return;
  ShowRange(timeAxis_, time);
  ShowRange(valueAxis_, value);
}

bool ChartNavigation::eventFilter(QObject* watched, QEvent* event) {
  if (watched != view_->viewport()) return false;
  switch (event->type()) {
    case QEvent::MouseMove: {
      const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
      if (dragStart_) band_->setGeometry(QRect(*dragStart_, at).normalized());
      ShowReadout(at);
      return true;
    }
    case QEvent::MouseButtonPress: {
      auto* press = static_cast<QMouseEvent*>(event);
      if (press->button() != Qt::LeftButton) return false;
      const QPoint at = press->position().toPoint();
      if (!ValueAt(at)) return true;
      dragStart_ = at;
      band_->setGeometry(QRect(at, QSize()));
      band_->show();
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* release = static_cast<QMouseEvent*>(event);
      if (release->button() != Qt::LeftButton || !dragStart_) return false;
      const QPoint start = *dragStart_;
      const QPoint end = release->position().toPoint();
      dragStart_.reset();
      band_->hide();
      // The far corner may lie beyond the plot area: the rectangle then ends at its edge.
      const QRectF area = view_->chart()->plotArea();
      const QPointF endInChart = InChart(end);
      const QPointF clamped(std::clamp(endInChart.x(), area.left(), area.right()),
                            std::clamp(endInChart.y(), area.top(), area.bottom()));
      if (std::abs(end.x() - start.x()) >= kSmallestDrag &&
          std::abs(end.y() - start.y()) >= kSmallestDrag) {
        ZoomTo(ValueOf(InChart(start)), ValueOf(clamped));
      }
      ShowReadout(end);
      return true;
    }
    case QEvent::MouseButtonDblClick:
      if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
      dragStart_.reset();
      band_->hide();
      restorePageRanges_();
      return true;
    case QEvent::Wheel: {
      auto* wheel = static_cast<QWheelEvent*>(event);
      const double notches = wheel->angleDelta().y() / 120.0;
      if (notches == 0.0) return false;
      ZoomAround(wheel->position().toPoint(), std::pow(kZoomPerNotch, notches));
      ShowReadout(wheel->position().toPoint());
      return true;
    }
    case QEvent::Leave: HideReadout(); return false;
    default: return false;
  }
}

}  // namespace zolt
