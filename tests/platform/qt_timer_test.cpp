/*
 * Checks QtTimer's state rules and its tick callback. It starts disabled with an interval of 1000,
 * runs only while enabled with a non-zero interval, and keeps its interval across disabling. It
 * calls the handler on each firing until the handler disables it.
 */
#include "platform/qt_timer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace koldrix {
namespace {

TEST(QtTimer, CountsOnlyWhileEnabledWithAnInterval) {
  QtTimer timer;
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(timer.Interval(), 1000u);
  EXPECT_FALSE(timer.Running());
  timer.SetEnabled(true);
  EXPECT_TRUE(timer.Running());
  timer.SetInterval(0);
  EXPECT_TRUE(timer.Enabled());
  EXPECT_FALSE(timer.Running());  // an interval of 0 never fires
  timer.SetInterval(100);
  EXPECT_TRUE(timer.Running());
  timer.SetEnabled(false);
  EXPECT_FALSE(timer.Running());
  EXPECT_EQ(timer.Interval(), 100u);
}

TEST(QtTimer, CallsTheTickHandlerEachTimeItFires) {
  QtTimer timer;
  int ticks = 0;
  timer.SetOnTick([&] {
    if (++ticks == 3) timer.SetEnabled(false);
  });
  timer.SetInterval(1);
  timer.SetEnabled(true);
  // The 10-second deadline ends the event loop if ticks never come, so the test fails instead of
  // hanging.
  const QDeadlineTimer deadline(10000);
  while (timer.Enabled() && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(timer.Running());
}

}  // namespace
}  // namespace koldrix
