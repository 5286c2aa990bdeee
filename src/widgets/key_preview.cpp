#include "widgets/key_preview.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace koldrix {

namespace {

constexpr const char* kTakesCharacters = "koldrixTakesCharacters";
constexpr char32_t kEnter = 13;

bool IsReturn(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

// Alt with a key is a command; Alt with Control is how some keyboards type characters.
bool IsCommand(const QKeyEvent& key) {
  const Qt::KeyboardModifiers held = key.modifiers();
  return held.testFlag(Qt::AltModifier) && !held.testFlag(Qt::ControlModifier);
}

// The character a key types, or 0 for none. Tab keeps moving the focus.
char32_t CharacterOf(const QKeyEvent& key) {
  if (IsReturn(key)) return kEnter;
  if (key.text().isEmpty() || key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) return 0;
  return key.text().toUcs4().front();
}

bool TakesCharacters(const QAbstractButton& button) { return button.property(kTakesCharacters).toBool(); }

}  // namespace

void TakeCharacters(QAbstractButton* button) { button->setProperty(kTakesCharacters, true); }

KeyPreview::KeyPreview(QWidget* window, std::function<bool(char32_t)> preview,
                       std::function<bool(const QKeyEvent&)> command)
    : QObject(window), window_(window), preview_(std::move(preview)), command_(std::move(command)) {
  QCoreApplication::instance()->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  auto* control = static_cast<QWidget*>(watched);
  if (control->window() != window_ || !control->isEnabled()) return false;
  const auto& key = *static_cast<QKeyEvent*>(event);
  if (IsCommand(key)) {
    if (command_ && command_(key)) return true;
    return !key.text().isEmpty();  // no character, and no control takes it for one
  }
  auto* button = qobject_cast<QAbstractButton*>(control);
  const bool ownKeys = button != nullptr && !TakesCharacters(*button);
  const bool plain = (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (ownKeys && plain && IsReturn(key)) {
    button->click();
    return true;
  }
  const char32_t character = CharacterOf(key);
  if (character == 0) return false;
  const bool swallowed = preview_(character);
  if (ownKeys && key.key() == Qt::Key_Space) return false;  // the button's own key
  return swallowed;
}

}  // namespace koldrix
