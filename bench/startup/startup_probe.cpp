// The game's own start, up to the first painted main window: prints the wall-clock
// moment of that first paint (nanoseconds since the epoch) and ends. Its start-up is
// koldrix's, so tools/bench-startup.sh can time it from the outside.
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QCoreApplication>
#include <cstdio>
#include <ctime>

#include "app/run_game.h"

namespace {

long long WallClockNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Sees the main window's first paint; once the event loop is back (the paint has
// reached the screen), prints the moment and quits.
class FirstPaintWatch : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, [] {
        std::printf("first paint %lld\n", WallClockNanoseconds());
        std::fflush(stdout);
        QCoreApplication::quit();
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

}  // namespace

int main(int, char** argv) {
  FirstPaintWatch watch;
  return koldrix::RunGame(argv[0], [&watch](QWidget& form) { form.installEventFilter(&watch); });
}
