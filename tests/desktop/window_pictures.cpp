// The game's own start on the display given by the environment, up to its first
// painted main window; then the three windows drawn into pictures in FOLDER
// (Form1.png, aboutform.png, Form4.png), with the help text unscrambled as its first
// showing does, and the program ends. With "dark-later" the desktop's palette turns
// dark (Qt's Fusion colours for a dark theme) just before the pictures are drawn.
// Prints whether the desktop's own palette is dark.
//   window-pictures FOLDER [dark-later]
#include <QApplication>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "app/run_game.h"
#include "help/aboutform.h"
#include "platform/readable_palette.h"

namespace {

QPalette DarkFusionPalette() {
  const QColor text(240, 240, 240), window(50, 50, 50);
  QPalette dark(text, window, window.lighter(150), window.darker(150), window.darker(130), text, window.darker(140));
  dark.setColor(QPalette::Midlight, window.darker(130).lighter(110));
  dark.setColor(QPalette::ButtonText, text);
  return dark;
}

void DrawPictures(const QString& folder) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* help = qobject_cast<koldrix::Taboutform*>(window)) help->FormActivate();
    if (!window->objectName().isEmpty()) window->grab().save(folder + "/" + window->objectName() + ".png");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const bool darkLater = argc > 2 && std::strcmp(argv[2], "dark-later") == 0;
  return koldrix::RunGame(argv[0], [&](QWidget&) {
    std::printf("desktop palette %s\n", koldrix::IsDarkPalette(QApplication::style()->standardPalette()) ? "dark" : "light");
    if (darkLater) QApplication::setPalette(DarkFusionPalette());
    QTimer::singleShot(0, [&] {
      DrawPictures(folder);
      QCoreApplication::quit();
    });
  });
}
