#pragma once
// An analysis label: a small static text above one board column, on the frame's top
// band, that shows whether a drop there wins or loses for the player. Created hidden.
#include <QLabel>

namespace koldrix {

class TInfo final : public QLabel {
  Q_OBJECT

 public:
  explicit TInfo(QWidget* owner);

 protected:
  // Screen readers hear that the label is visible or not (reader_visibility.h).
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
};

}  // namespace koldrix
