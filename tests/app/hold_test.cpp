// The real main window while a reveal holds the thread, with the keep-alive that the
// game uses: the window system is served during the hold, but whatever is given
// meanwhile (a click, a timer's tick, a close request, a change of activation) is
// handled only after the hold, in its order, and paints inside the hold only show
// what the surfaces already hold.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "form1_fixture.h"
#include "help/aboutform.h"
#include "platform/hold_gate.h"
#include "platform/keep_alive_clock.h"
#include "platform/qt_timer.h"

namespace koldrix::testing {
namespace {

// Moves one millisecond at every reading: a reveal's busy waits then take no real time.
class SteppingClock final : public TickClock {
 public:
  uint32_t TickCount() override { return ++now_; }

 private:
  uint32_t now_ = 0;
};

// Logs the paints that reach a widget inside a hold.
class PaintWatch final : public QObject {
 public:
  explicit PaintWatch(std::vector<std::string>& log) : log_(log) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && InsideHold()) log_.push_back("window painted inside the hold");
    return false;
  }

 private:
  std::vector<std::string>& log_;
};

void PostClick(QWidget* widget) {
  const QPointF at = QPointF(widget->rect().center());
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QCoreApplication::postEvent(
        widget, new QMouseEvent(type, at, widget->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier));
  }
}

class HoldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    other.resize(100, 100);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    QCoreApplication::processEvents();
  }

  // The reveal of a computer's disc in column 5: a hold of 520 fake milliseconds.
  void Hold() {
    form.RevealCell(5, 1, PictureOf(CellState::Computer));
    log.push_back("hold over");
  }

  static void HandleEventsUntil(const std::function<bool()>& done) { static_cast<void>(QTest::qWaitFor(done, 2000)); }

  std::vector<std::string> log;
  std::function<void()> atFirstPump;
  SteppingClock time;
  KeepAliveClock clock{time, [this] {
                         if (atFirstPump) std::exchange(atFirstPump, nullptr)();
                         PumpWindowSystem();
                       }};
  RecordingSounds sounds;
  TForm1 form{&clock, &sounds};
  QWidget other;
};

TEST_F(HoldTest, InputATimerTickAndACloseRequestGivenDuringAHoldComeAfterItInTheirOrder) {
  Taboutform help(&form);
  help.InfoBtnClick();  // the help window is open, the main window disabled
  ASSERT_FALSE(form.isEnabled());
  QObject::connect(form.InfoBtn, &QPushButton::clicked, [this] { log.push_back("click"); });
  QtTimer timer;
  timer.SetOnTick([&] {
    log.push_back("tick");
    timer.SetEnabled(false);
  });

  atFirstPump = [&] {
    // Losing activation closes the help window and enables the main window again; only
    // then can the main window's button take the click given after it.
    QCoreApplication::postEvent(&help, new QEvent(QEvent::WindowDeactivate));
    PostClick(form.InfoBtn);
    timer.SetInterval(1);
    timer.SetEnabled(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));  // the tick is due at every later pump
    QCoreApplication::postEvent(&other, new QCloseEvent);
  };
  Hold();
  EXPECT_TRUE(help.isVisible());
  EXPECT_FALSE(form.isEnabled());
  EXPECT_TRUE(other.isVisible());

  HandleEventsUntil([&] { return log.size() >= 3 && !other.isVisible(); });
  EXPECT_FALSE(help.isVisible());
  EXPECT_TRUE(form.isEnabled());
  EXPECT_FALSE(other.isVisible());
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[0], "hold over");
  EXPECT_EQ(std::count(log.begin(), log.end(), "click"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "tick"), 1);
}

TEST_F(HoldTest, PaintsInsideAHoldOnlyShowTheSurfacesAndTheHandlersPaintAfterIt) {
  PaintWatch watch(log);
  form.installEventFilter(&watch);
  const std::function<void()> spelPaint = form.spel->OnPaint;
  form.spel->OnPaint = [&] {
    log.push_back("board painted");
    spelPaint();
  };
  QImage background;
  atFirstPump = [&] {
    background = form.BackgroundSurface().Image().copy();
    // The whole window uncovered (the paint boxes, painting every pixel themselves, are
    // not repainted with their parent).
    form.update();
    form.spel->update();
  };
  Hold();
  // The background's noise was not drawn anew inside the hold (its generator keeps its
  // turn), and the board's handler, which draws from the record, did not run.
  EXPECT_EQ(form.BackgroundSurface().Image(), background);
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0], "window painted inside the hold");
  EXPECT_EQ(log.back(), "hold over");

  HandleEventsUntil([&] { return log.back() == "board painted"; });
  EXPECT_EQ(log.back(), "board painted");
  EXPECT_NE(form.BackgroundSurface().Image(), background);
  form.removeEventFilter(&watch);
}

// A screen reader's toggle of the analysis comes as a call on the accessibility bus,
// which the hold serves: it is done after the hold, after a click given before it.
TEST_F(HoldTest, AScreenReadersToggleDuringAHoldComesAfterItInItsOrder) {
  QAccessibleActionInterface* analyse = QAccessible::queryAccessibleInterface(form.AnalyseBtn)->actionInterface();
  ASSERT_NE(analyse, nullptr);
  QObject::connect(form.InfoBtn, &QPushButton::clicked, [this] { log.push_back("click"); });
  QObject::connect(form.AnalyseBtn, &QAbstractButton::toggled, [this](bool on) {
    log.push_back(on ? "analysis on" : "analysis off");
  });
  atFirstPump = [&] {
    PostClick(form.InfoBtn);
    // Posted to an object that is no widget, as the bus's call comes.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [analyse] { analyse->doAction(QAccessibleActionInterface::toggleAction()); },
        Qt::QueuedConnection);
  };
  Hold();
  EXPECT_FALSE(form.AnalyseBtn->isChecked());
  EXPECT_FALSE(form.AnalysisLabels[5]->isVisible());

  HandleEventsUntil([&] { return form.AnalyseBtn->isChecked(); });
  EXPECT_TRUE(form.AnalysisLabels[5]->isVisible());
  EXPECT_EQ(log, (std::vector<std::string>{"hold over", "click", "analysis on"}));
}

}  // namespace
}  // namespace koldrix::testing
