#pragma once

#include <QPixmap>
#include <QWidget>

namespace zolt {

// The banner strip across the top of the main window: the picture at its natural size from the
// left, its last pixel column carried on to the right edge however wide the window gets.
class Banner final : public QWidget {
  Q_OBJECT
 public:
  Banner(const QPixmap& picture, QWidget* parent);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
};

}  // namespace zolt
