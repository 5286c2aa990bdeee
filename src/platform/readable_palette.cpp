/*
 * Decides whether a palette is dark by comparing the lightness of its window text with that of its
 * window in the active group, and if so replaces the application's palette with a fixed light one
 * built from a grey background and shades derived from it. KeepPaletteReadable checks once, then
 * installs an application-wide event filter so every later application palette change is checked
 * again. Setting the light palette raises another palette change, but there black text (lightness
 * 0) is darker than the 239 grey window, so the second check leaves it alone and no loop follows.
 */
#include "platform/readable_palette.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QPalette>

namespace koldrix {

namespace {

void LightenIfDark() {
  if (IsDarkPalette(QApplication::palette())) QApplication::setPalette(DefaultLightPalette());
}

// Sees the application's palette change (a desktop turning dark while the game runs).
class PaletteWatch final : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only the application's own palette change counts; the event is always passed on, so other
    // handlers still see it.
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) LightenIfDark();
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

bool IsDarkPalette(const QPalette& palette) {
  return palette.color(QPalette::Active, QPalette::WindowText).lightness() >
         palette.color(QPalette::Active, QPalette::Window).lightness();
}

QPalette DefaultLightPalette() {
  const QColor windowText = Qt::black;
  const QColor background(239, 239, 239);
  const QColor light = background.lighter(150);
  const QColor mid = background.darker(130);
  const QColor dark = background.darker(150);
  const QColor shadow = dark.darker(135);
  const QColor disabledText(190, 190, 190);
  const QColor highlight(48, 140, 198);
  QColor placeholder = windowText;
  placeholder.setAlpha(128);

  // This seven-colour constructor sets window text, window, light, dark, mid, text and base in
  // every colour group; the lines below then override single roles, some for one group only.
  QPalette colours(windowText, background, light, dark, mid, windowText, Qt::white);
  colours.setBrush(QPalette::Midlight, mid.lighter(110));
  colours.setBrush(QPalette::Button, background);
  colours.setBrush(QPalette::Shadow, shadow);
  colours.setBrush(QPalette::HighlightedText, QColor(Qt::white));
  colours.setBrush(QPalette::Disabled, QPalette::Text, disabledText);
  colours.setBrush(QPalette::Disabled, QPalette::WindowText, disabledText);
  colours.setBrush(QPalette::Disabled, QPalette::ButtonText, disabledText);
  colours.setBrush(QPalette::Disabled, QPalette::Base, background);
  colours.setBrush(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
  colours.setBrush(QPalette::Disabled, QPalette::Shadow, shadow.lighter(150));
  colours.setBrush(QPalette::Active, QPalette::Highlight, highlight);
  colours.setBrush(QPalette::Inactive, QPalette::Highlight, highlight);
  colours.setBrush(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
  colours.setBrush(QPalette::PlaceholderText, placeholder);
  return colours;
}

void KeepPaletteReadable() {
  LightenIfDark();
  // Parented to qApp, so the filter lives as long as the application and is deleted with it.
  qApp->installEventFilter(new PaletteWatch(qApp));
}

}  // namespace koldrix
