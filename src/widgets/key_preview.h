#pragma once
// The keys of a window as the game's players know them from the toolkit the game was
// made with, where Qt behaves otherwise:
// - The window's key preview sees every character typed in it before the control
//   that has the focus, and may swallow it. Return (and the keypad's Enter) is the
//   character 13. A key held with Alt types no character: it is a command.
// - A focused push button answers its own keys whatever the preview does with their
//   characters: the space bar presses it (down with the key, clicked when the key is
//   released) and Return clicks it at once, its character then going nowhere. Qt's
//   buttons outside dialogs ignore Return, and a preview that swallowed the space
//   bar's character would swallow the button's key with it.
// - A control that takes characters itself (TakeCharacters) is given the space bar
//   and Return as characters, after the preview.
#include <QObject>
#include <functional>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace koldrix {

// Marks a button that handles characters itself, such as an arrow that steps a value.
void TakeCharacters(QAbstractButton* button);

class KeyPreview final : public QObject {
 public:
  // The keys typed in `window` (a child of which this becomes): its characters go
  // to `preview`, which returns true to swallow one; keys held with Alt go to
  // `command`, which returns true when it used one.
  KeyPreview(QWidget* window, std::function<bool(char32_t character)> preview,
             std::function<bool(const QKeyEvent& key)> command = {});

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  std::function<bool(char32_t)> preview_;
  std::function<bool(const QKeyEvent&)> command_;
};

}  // namespace koldrix
