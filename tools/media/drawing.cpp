/*
 * Looks up card pictures by searching the bowling, batting and fielding face tables for the first
 * entry that matches the wanted traits, then turns that entry's position into the one-based card
 * number the art library's deck expects. If a search fails, it prints a message and ends the
 * process, so a lookup either returns a picture or never returns. The look helpers draw cards with
 * a layered shadow, outlined gradient lettering, wrapped badges, a shaded ball and curved arrows.
 * Each one that paints saves and restores the painter, so callers can chain them without carrying
 * over pens, brushes or transforms.
 */
#include <QPainterPath>
#include <QtMath>
#include <cstdio>
#include <cstdlib>

#include "art/card_faces.h"
#include "art/view/fonts.h"
#include "tools/media/media_art.h"

namespace tanvorel::media {

namespace {

// Exit status 1 stops the whole tool, so nothing further is drawn once a wanted face is missing.
[[noreturn]] void NoSuchCard(const char* what) {
  std::fprintf(stderr, "tanvorel-media: the face table has no %s card\n", what);
  std::exit(1);
}

}  // namespace

// Only plain faces count here; entries with an extra are skipped even if their value and side
// match. Position i is card i + 1, so the table's first entry is card 1.
PicturePtr BowlingCard(int value, CardSide side) {
  const auto& faces = BowlingFaces();
  for (std::size_t i = 0; i < faces.size(); ++i)
    if (faces[i].value == value && faces[i].side == side && faces[i].extra == CardExtra::None)
      return ArtLibrary::Instance().Bowling().Card(static_cast<int>(i) + 1);
  NoSuchCard("such bowling");
}

// Value and side are ignored; the first face carrying this extra wins.
PicturePtr BowlingExtra(CardExtra extra) {
  const auto& faces = BowlingFaces();
  for (std::size_t i = 0; i < faces.size(); ++i)
    if (faces[i].extra == extra) return ArtLibrary::Instance().Bowling().Card(static_cast<int>(i) + 1);
  NoSuchCard("extra");
}

// A group of CardGroup::None matches every group, so BattingCard(4, CardSide::Black) returns
// whichever black-tab 4 comes first in the table.
PicturePtr BattingCard(int value, CardSide tab, CardGroup group) {
  const auto& faces = BattingFaces();
  for (std::size_t i = 0; i < faces.size(); ++i)
    if (faces[i].value == value && faces[i].tab == tab && (group == CardGroup::None || faces[i].group == group))
      return ArtLibrary::Instance().Batting().Card(static_cast<int>(i) + 1);
  NoSuchCard("such batting");
}

// Takes the first face whose tab differs from notTab and whose value is at least 3; only the tab
// colour matters to the callers' wrong-colour example.
PicturePtr BattingCardOtherTab(CardSide notTab) {
  const auto& faces = BattingFaces();
  for (std::size_t i = 0; i < faces.size(); ++i)
    if (faces[i].tab != notTab && faces[i].value >= 3)
      return ArtLibrary::Instance().Batting().Card(static_cast<int>(i) + 1);
  NoSuchCard("other-tab batting");
}

// All three traits must match; catching tells apart two faces that otherwise share value and
// group.
PicturePtr FieldingCard(int value, CardGroup group, bool catching) {
  const auto& faces = FieldingFaces();
  for (std::size_t i = 0; i < faces.size(); ++i)
    if (faces[i].value == value && faces[i].group == group && faces[i].catching == catching)
      return ArtLibrary::Instance().Fielding().Card(static_cast<int>(i) + 1);
  NoSuchCard("such fielding");
}

// The value is fixed at 2, and the first face outside notGroup is returned.
PicturePtr FieldingCardNotIn(CardGroup notGroup) {
  const auto& faces = FieldingFaces();
  for (std::size_t i = 0; i < faces.size(); ++i)
    if (faces[i].group != notGroup && faces[i].value == 2)
      return ArtLibrary::Instance().Fielding().Card(static_cast<int>(i) + 1);
  NoSuchCard("other-quadrant fielding");
}

namespace look {

QFont Font(const QString& family, double pixels, int weight) {
  QFont font = PictureFont(family, pixels, weight);
  return font;
}

// Keeps the picture's aspect ratio: a 100 by 140 picture drawn 280 tall comes out 200 wide.
// DrawCard calls this only after its null check.
double CardWidth(const PicturePtr& card, double height) {
  return height * card->size().width() / card->size().height();
}

void DrawCard(QPainter& p, const PicturePtr& card, QPointF centre, double height, double degrees, double opacity) {
  if (!card) return;
  const double width = CardWidth(card, height);
  p.save();
  // Multiplies into the current opacity instead of replacing it, so a fade the caller has already
  // set still applies.
  p.setOpacity(p.opacity() * opacity);
  // Translating to the centre and then rotating lets the box sit on the origin, so the card turns
  // about its own middle.
  p.translate(centre);
  p.rotate(degrees);
  const QRectF box(-width / 2, -height / 2, width, height);
  // A soft shadow: a few widening, fading rounded rectangles.
  p.setPen(Qt::NoPen);
  // Four rectangles, offset 2.5 right and 3.5 down, go from widest (4 px larger each side) to
  // narrowest. Each has alpha 14, so the layers stack darker toward the card, up to four deep
  // under its middle.
  for (int i = 4; i >= 1; --i) {
    p.setBrush(QColor(0, 0, 0, 14));
    p.drawRoundedRect(box.translated(2.5, 3.5).adjusted(-i, -i, i, i), 8 + i, 8 + i);
  }
  // Drawn after the shadow so that the card covers it.
  card->draw(p, box);
  p.restore();
}

void DrawLettering(QPainter& p, const QString& text, const QFont& font, QPointF centre, double outline,
                   const QColor& fill, const QColor& edge) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF bounds = path.boundingRect();
  // Centres the measured ink bounds rather than the baseline origin that addText used.
  path.translate(centre - bounds.center());
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  // The drop shadow is a stroke 3 px wider than the outline, offset by 2,3 and drawn first so that
  // everything else covers it.
  p.setPen(QPen(QColor(0, 0, 0, 40), outline * 2 + 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path.translated(2, 3));
  // The pen is twice the outline width because the fill drawn next covers its inner half, which
  // leaves an edge outline px wide.
  p.setPen(QPen(edge, outline * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  // Runs from the top to the bottom of the text, lighter at the top.
  QLinearGradient shade(0, path.boundingRect().top(), 0, path.boundingRect().bottom());
  shade.setColorAt(0, fill.lighter(135));
  shade.setColorAt(1, fill);
  p.setPen(Qt::NoPen);
  p.setBrush(shade);
  p.drawPath(path);
  p.restore();
}

double DrawBadge(QPainter& p, const QString& text, QPointF topCentre, double width, const QColor& colour,
                 double pixels) {
  const QFont font = Font("Arial", pixels, QFont::Bold);
  const QFontMetricsF metrics(font);
  // The 1000 px height only leaves wrapping room for the measurement; the width allows for the 6
  // px side padding that the drawText below uses.
  const QRectF inner(0, 0, width - 12, 1000);
  const QRectF used = metrics.boundingRect(inner, Qt::AlignHCenter | Qt::TextWordWrap, text);
  // Adds 5 px above and below, so text measuring 32 px gives a 42 px badge.
  const double height = used.height() + 10;
  const QRectF box(topCentre.x() - width / 2, topCentre.y(), width, height);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawRoundedRect(box, 8, 8);
  p.setPen(Qt::white);
  p.setFont(font);
  p.drawText(box.adjusted(6, 5, -6, -5), Qt::AlignCenter | Qt::TextWordWrap, text);
  p.restore();
  // Returned so callers can place content under the badge.
  return height;
}

void DrawText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QColor& colour,
              int flags) {
  p.save();
  p.setFont(font);
  p.setPen(colour);
  p.drawText(box, flags, text);
  p.restore();
}

void DrawBall(QPainter& p, QPointF centre, double radius, double spinDegrees) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(centre);
  // The highlight sits up and to the left of centre, and the gradient reaches past the rim to a
  // darker red.
  QRadialGradient shine(QPointF(-radius * 0.35, -radius * 0.4), radius * 1.3);
  shine.setColorAt(0, QColor(0xf0, 0x5a, 0x5a));
  shine.setColorAt(0.6, kRed);
  shine.setColorAt(1, kRed.darker(150));
  p.setPen(QPen(kRed.darker(200), std::max(1.0, radius * 0.08)));
  p.setBrush(shine);
  p.drawEllipse(QPointF(0, 0), radius, radius);
  // Rotating after the body is drawn means only the seam turns with spinDegrees.
  p.rotate(spinDegrees);
  p.setPen(QPen(QColor(0xfb, 0xf0, 0xe0), std::max(1.0, radius * 0.09), Qt::DashLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  // Angles are in sixteenths of a degree: a 100 degree sweep centred on the right of an ellipse
  // that is shifted left, so the seam curves across the ball.
  p.drawArc(QRectF(-radius * 1.6, -radius * 0.9, radius * 2.2, radius * 1.8), -50 * 16, 100 * 16);
  p.restore();
}

void DrawArrow(QPainter& p, QPointF from, QPointF to, double bend, const QColor& colour, double width) {
  const QPointF mid = (from + to) / 2;
  const QPointF along = to - from;
  const double length = std::hypot(along.x(), along.y());
  // Points less than 1 px apart give no direction, so nothing is drawn.
  if (length < 1) return;
  // A unit vector a quarter turn from the direction; bend moves the curve's control point along it
  // by that many pixels.
  const QPointF normal(-along.y() / length, along.x() / length);
  const QPointF control = mid + normal * bend;
  QPainterPath shaft(from);
  shaft.quadTo(control, to);
  // A quadratic curve ends heading from its control point to its end, so the head follows the
  // curve's last stretch rather than the straight line from `from`.
  const QPointF tangent = to - control;
  const double tl = std::hypot(tangent.x(), tangent.y());
  const QPointF dir = tangent / (tl > 0 ? tl : 1);
  const QPointF side(-dir.y(), dir.x());
  // The head is 3.2 pen widths long. Its tip reaches one pen width past `to`, which covers the
  // shaft's round cap.
  const double head = width * 3.2;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(shaft);
  QPolygonF tip;
  tip << to + dir * width << to - dir * head + side * head * 0.6 << to - dir * head - side * head * 0.6;
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPolygon(tip);
  p.restore();
}

}  // namespace look

}  // namespace tanvorel::media
