#pragma once

#include <QLineEdit>

namespace zolt {

// A field the program writes and the user only reads: centred, out of the tab order, and a left
// click on it is swallowed, so the caret stays in the field that had it. A long value shows its
// start, with the whole text as tooltip.
class DisplayField final : public QLineEdit {
  Q_OBJECT
 public:
  explicit DisplayField(QWidget* parent = nullptr);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A field the user types into: centred, any text accepted.
QLineEdit* MakeEntryField(QWidget* parent);

}  // namespace zolt
