// The icon theme the build draws: a PNG at every size and a scalable SVG,
// all of one drawing.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

#include "cards/view/art_library.h"

namespace {

QString Theme(const QString& file) { return QString(TANVOREL_ICON_THEME) + "/" + file; }

// Mean difference per channel, 0 to 255, of two images of one size.
double MeanDifference(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_ARGB32);
  const QImage y = b.convertToFormat(QImage::Format_ARGB32);
  double sum = 0;
  for (int row = 0; row < x.height(); ++row) {
    for (int col = 0; col < x.width(); ++col) {
      const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) +
             std::abs(qAlpha(p) - qAlpha(q));
    }
  }
  return sum / (4.0 * x.width() * x.height());
}

TEST(IconTheme, EveryPngHasItsSizeAndTheSvgIsTheSameDrawing) {
  for (int side : tanvorel::kIconSizes) {
    const QImage png(Theme(QString("%1x%1/apps/tanvorel.png").arg(side)));
    ASSERT_FALSE(png.isNull()) << side;
    EXPECT_EQ(png.size(), QSize(side, side));
  }

  QSvgRenderer svg(Theme("scalable/apps/tanvorel.svg"));
  ASSERT_TRUE(svg.isValid());
  const QImage png(Theme("256x256/apps/tanvorel.png"));
  QImage drawn(png.size(), QImage::Format_ARGB32_Premultiplied);
  drawn.fill(Qt::transparent);
  {
    QPainter p(&drawn);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p, QRectF(QPointF(0, 0), QSizeF(png.size())));
  }
  // Measured: 0.004 apart (antialiased edges). A different or empty drawing
  // is far more.
  EXPECT_LT(MeanDifference(drawn, png), 1.0);
  QImage blank(png.size(), QImage::Format_ARGB32);
  blank.fill(Qt::transparent);
  EXPECT_GT(MeanDifference(blank, png), 40.0);
}

}  // namespace
