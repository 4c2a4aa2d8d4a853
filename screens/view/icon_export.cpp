// tanvorel-icons DIR
//
// Writes the program's icon, drawn by the art library, into a hicolor icon
// theme under DIR: DIR/<size>x<size>/apps/tanvorel.png for every size the
// program draws, and DIR/scalable/apps/tanvorel.svg, the same drawing
// recorded as vectors. The build runs it so that the installed program has
// its icon in the desktop's menu.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>
#include <cstdlib>

#include "art/view/fonts.h"
#include "cards/view/art_library.h"

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: tanvorel-icons DIR\n");
    return 2;
  }
  tanvorel::InstallFontSubstitutions();
  const QDir theme(QString::fromLocal8Bit(argv[1]));
  for (int side : tanvorel::kIconSizes) {
    const QString folder = QString("%1x%1/apps").arg(side);
    const QString path = theme.filePath(folder + "/tanvorel.png");
    if (!theme.mkpath(folder) || !tanvorel::IconPicture()->Render(QSize(side, side)).save(path)) {
      std::fprintf(stderr, "tanvorel-icons: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }

  // The scalable icon: the very drawing the PNGs are rendered from, played
  // onto an SVG recorder instead of an image.
  const QString svgPath = theme.filePath("scalable/apps/tanvorel.svg");
  if (!theme.mkpath("scalable/apps")) {
    std::fprintf(stderr, "tanvorel-icons: cannot write %s\n", qPrintable(svgPath));
    return 1;
  }
  const tanvorel::PicturePtr icon = tanvorel::IconPicture();
  QSvgGenerator svg;
  svg.setFileName(svgPath);
  svg.setSize(icon->Size());
  svg.setViewBox(QRect(QPoint(0, 0), icon->Size()));
  svg.setTitle("Tanvorel Card Cricket");
  svg.setDescription("The program's icon");
  QPainter painter;
  if (!painter.begin(&svg)) {
    std::fprintf(stderr, "tanvorel-icons: cannot write %s\n", qPrintable(svgPath));
    return 1;
  }
  painter.setRenderHint(QPainter::Antialiasing);
  icon->DrawVector(painter, QRectF(QPointF(0, 0), QSizeF(icon->Size())));
  painter.end();
  return 0;
}
