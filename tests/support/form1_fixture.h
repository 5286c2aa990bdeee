#pragma once
// A real main window on the offscreen platform, with a fake clock whose waits cost
// nothing. The test fires the step timer itself, so a whole game runs in no time
// and in a fixed order; nothing here runs the event loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QMouseEvent>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "game_code_printers.h"
#include "mainwindow/board_geometry.h"
#include "mainwindow/tform1.h"
#include "platform/beep.h"
#include "platform/tick_clock.h"

namespace koldrix::testing {

constexpr int kSpelLeft = 8, kSpelTop = 3;

// The sound layer, faked: it keeps the events asked for and plays nothing.
class RecordingSounds final : public SoundService {
 public:
  bool PlayEventSound(const char* eventId) override {
    events.emplace_back(eventId);
    return answers;
  }
  std::vector<std::string> events;
  bool answers = true;
};

inline Rgb ToRgb(QRgb pixel) { return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel)); }

// Sends a mouse event straight to a widget, as the window system would.
inline void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::NoButton) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::MouseButtons();
  QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

inline void ClickAt(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  SendMouse(widget, QEvent::MouseButtonPress, at, button);
  SendMouse(widget, QEvent::MouseButtonRelease, at, button);
}

inline void Click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
  ClickAt(widget, widget->rect().center(), button);
}

// The middle of cell (column, row) in board pixels.
inline QPoint CellMiddle(int column, int row) { return CellRect(column, row).topLeft() + QPoint(20, 20); }

class Form1Test : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TForm1>(&clock, &sounds);
    form->show();
    // Until the window is exposed a repaint draws nothing. The welcome's pause of a
    // second is far longer than this wait.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }

  Game& game() { return form->game(); }

  // Fires the step timer if it is armed, as its tick would.
  bool FireTimer1() {
    if (!form->Timer1.Enabled()) return false;
    form->Timer1Timer();
    return true;
  }

  // Runs the armed pauses until the machine waits for the user.
  void RunPauses() {
    for (int i = 0; i < 200 && FireTimer1(); ++i) {
    }
  }

  // From the welcome text to the setup screen waiting for "start".
  void ToSetup() { RunPauses(); }

  // Starts a game with the given side first and runs to the player's turn.
  void StartGame(int firstMover = 0) {
    form->beginkeuze->setCurrentIndex(firstMover);
    Click(form->startBtn);
    RunPauses();
  }

  // A move by the mouse: the pointer onto the column's free cell, then a click.
  void MoveByMouse(int column) {
    const QPoint at = CellMiddle(column, game().ColumnHeights[column] + 1);
    SendMouse(form->spel, QEvent::MouseMove, at);
    ClickAt(form->spel, at);
  }

  // A move by a digit key, sent to whichever control has the focus.
  void MoveByKey(int column) {
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : form.get();
    QTest::keyClick(target, static_cast<char>('0' + column));
  }

  // What the window last put on the screen.
  QImage Screen() const {
    const auto* image = dynamic_cast<const QImage*>(form->backingStore()->paintDevice());
    return image != nullptr ? *image : QImage();
  }

  Rgb ScreenPixel(int x, int y) const { return ToRgb(Screen().pixel(x, y)); }

  FakeTickClock clock{1000};
  RecordingSounds sounds;
  std::unique_ptr<TForm1> form;
};

}  // namespace koldrix::testing
