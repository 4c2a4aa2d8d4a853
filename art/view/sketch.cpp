/*
 * Records drawing as a list of items (filled and stroked paths, clip pushes and clip pops), each
 * already mapped through the current transform, and later plays them onto a QPainter. Draw and
 * Append bake the transform into the path, the brush transform and the pen width, so playback
 * needs no transform state. The transform stack popped by Restore changes only what later calls
 * bake in. Text turns strings into glyph outline paths at a fixed glyph size, shrinks them to fit
 * a box and records them through Stroke and Fill. Play balances clip saves against restores, and
 * Bytes gives an estimate of memory use.
 */
#include "art/view/sketch.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <cmath>

namespace tanvorel {

namespace {

// Glyph outlines are taken at this size and scaled, so any fractional size
// gets the same shapes.
constexpr double kGlyphSize = 64.0;

// Metrics and outlines are taken at 64 px, and callers scale results by pixelSize / 64.
QFont AtGlyphSize(QFont font) {
  font.setPixelSize(static_cast<int>(kGlyphSize));
  return font;
}

}  // namespace

// Pen width is scaled by the square root of the absolute determinant, the mean of the two axis
// scales. For example, scaling by 2 and 0.5 gives a determinant of 1 and leaves the width
// unchanged, while a uniform 3 triples it. Brush transforms are composed with the current one so
// that gradients move with the path.
void Sketch::Draw(const QPainterPath& path, const QBrush& brush, const QPen& pen) {
  Item item{Kind::Draw, transform_.map(path), brush, pen};
  // With an identity transform the brush and pen are kept exactly as given.
  if (!transform_.isIdentity()) {
    if (brush.style() != Qt::NoBrush) item.brush.setTransform(brush.transform() * transform_);
    if (pen.style() != Qt::NoPen) {
      const double scale = std::sqrt(std::abs(transform_.determinant()));
      item.pen.setWidthF(pen.widthF() * scale);
      QBrush penBrush = pen.brush();
      penBrush.setTransform(penBrush.transform() * transform_);
      item.pen.setBrush(penBrush);
    }
  }
  items_.push_back(std::move(item));
}

// The placement is applied first, then this sketch's current transform. Clip items get their paths
// mapped too; only Draw items have their brush and pen adjusted.
void Sketch::Append(const Sketch& other, const QTransform& placement) {
  const QTransform t = placement * transform_;
  const double scale = std::sqrt(std::abs(t.determinant()));
  for (const Item& item : other.items_) {
    Item copy = item;
    copy.path = t.map(item.path);
    if (item.kind == Kind::Draw) {
      if (item.brush.style() != Qt::NoBrush) copy.brush.setTransform(item.brush.transform() * t);
      if (item.pen.style() != Qt::NoPen) {
        copy.pen.setWidthF(item.pen.widthF() * scale);
        QBrush penBrush = item.pen.brush();
        penBrush.setTransform(penBrush.transform() * t);
        copy.pen.setBrush(penBrush);
      }
    }
    items_.push_back(std::move(copy));
  }
}

void Sketch::Clip(const QPainterPath& path) { items_.push_back({Kind::Clip, transform_.map(path), {}, {}}); }
void Sketch::Unclip() { items_.push_back({Kind::Unclip, {}, {}, {}}); }

void Sketch::Restore() {
  // Restore with an empty stack does nothing, so unmatched calls leave the transform as it is.
  if (stack_.empty()) return;
  transform_ = stack_.back();
  stack_.pop_back();
}

double Sketch::TextWidth(const QString& text, const QFont& font, double pixelSize) {
  // For example, an advance of 128 measured at 64 px becomes 24 at 12 px.
  return QFontMetricsF(AtGlyphSize(font)).horizontalAdvance(text) * pixelSize / kGlyphSize;
}

QPainterPath Sketch::TextPath(const QString& text, const QFont& font, double pixelSize, QPointF origin) {
  QPainterPath glyphs;
  // addText at (0, 0) puts the baseline at y = 0, so `origin` is the left end of the baseline.
  glyphs.addText(QPointF(0, 0), AtGlyphSize(font), text);
  const double k = pixelSize / kGlyphSize;
  QTransform t;
  t.translate(origin.x(), origin.y());
  t.scale(k, k);
  return t.map(glyphs);
}

// Text that is too wide is split at one space when wrapping is allowed, then shrunk in 5% steps
// until it fits the box or its size reaches 1. Height counts cap height plus a pitch of 1.18 sizes
// per extra line. The outline is stroked before the fill is recorded, so the fill is drawn over
// the stroke. Returns the glyphs' bounds in transformed coordinates.
QRectF Sketch::Text(const QString& text, const QFont& font, double pixelSize, const QRectF& box,
                    Qt::Alignment align, const QBrush& brush, const QPen& outline, bool mayWrap) {
  const QFontMetricsF metrics(AtGlyphSize(font));
  const double capHeight = metrics.capHeight() / kGlyphSize;  // per pixel of size
  const double lineGap = 1.18;                                // line pitch in sizes

  auto widest = [&](const QStringList& lines, double size) {
    double w = 0;
    for (const QString& l : lines) w = std::max(w, TextWidth(l, font, size));
    return w;
  };
  // For example, size 20, a cap height of 0.7 and two lines give 20 × (0.7 + 1.18) = 37.6.
  auto height = [&](int lineCount, double size) { return size * (capHeight + (lineCount - 1) * lineGap); };

  QStringList lines{text};
  double size = pixelSize;
  if (widest(lines, size) > box.width() && mayWrap && text.contains(' ')) {
    // Break at the space that best balances the two lines.
    int best = -1;
    double bestWidth = 1e9;
    // Tries every space and keeps the one whose wider half is narrowest.
    for (int i = text.indexOf(' '); i >= 0; i = text.indexOf(' ', i + 1)) {
      const double w = std::max(TextWidth(text.left(i), font, size), TextWidth(text.mid(i + 1), font, size));
      if (w < bestWidth) bestWidth = w, best = i;
    }
    lines = QStringList{text.left(best), text.mid(best + 1)};
  }
  while (size > 1 && (widest(lines, size) > box.width() || height(static_cast<int>(lines.size()), size) > box.height()))
    size *= 0.95;

  const double total = height(static_cast<int>(lines.size()), size);
  double top = box.top();
  // Top alignment is the default; centre takes precedence over bottom when both flags are set.
  if (align & Qt::AlignVCenter) top = box.center().y() - total / 2;
  else if (align & Qt::AlignBottom) top = box.bottom() - total;

  QPainterPath all;
  for (int i = 0; i < lines.size(); ++i) {
    const double w = TextWidth(lines[i], font, size);
    double x = box.left();
    if (align & Qt::AlignHCenter) x = box.center().x() - w / 2;
    else if (align & Qt::AlignRight) x = box.right() - w;
    const double baseline = top + size * (capHeight + i * lineGap);
    all.addPath(TextPath(lines[i], font, size, QPointF(x, baseline)));
  }
  if (outline.style() != Qt::NoPen) Stroke(all, outline);
  Fill(all, brush);
  return transform_.mapRect(all.boundingRect());
}

namespace {
// Drawing a path makes Qt keep a converted copy of it inside the path, about
// four times the size of the path itself. Pictures are played rarely (their
// rasters are cached), so each path is drawn from a private copy whose
// conversion goes when the copy does.
//
// The private copy also keeps the recording itself untouched while it is
// played, so that two threads may play one recording at once.
QPainterPath Detached(const QPainterPath& path) {
  if (path.elementCount() == 0) return QPainterPath();
  QPainterPath copy = path;
  const QPainterPath::Element first = copy.elementAt(0);
  copy.setElementPositionAt(0, first.x, first.y);  // detaches the copy
  return copy;
}
void DrawUncached(QPainter& painter, const QPainterPath& path) { painter.drawPath(Detached(path)); }
}  // namespace

// Each Clip saves the painter and intersects with any clip already set; each Unclip restores one
// level and is ignored when none are open. Clips still open at the end are restored, and the outer
// save and restore return the painter to its state before the call.
void Sketch::Play(QPainter& painter) const {
  int clips = 0;
  painter.save();
  for (const Item& item : items_) {
    switch (item.kind) {
      case Kind::Draw:
        painter.setPen(item.pen);
        painter.setBrush(item.brush);
        DrawUncached(painter, item.path);
        break;
      case Kind::Clip:
        painter.save();
        ++clips;
        painter.setClipPath(Detached(item.path), painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        break;
      case Kind::Unclip:
        if (clips > 0) {
          painter.restore();
          --clips;
        }
        break;
    }
  }
  while (clips-- > 0) painter.restore();
  painter.restore();
}

// A rough estimate: element storage for each path plus a flat 64 bytes per item and 128 for each
// gradient brush.
std::size_t Sketch::Bytes() const {
  std::size_t total = sizeof(*this) + items_.capacity() * sizeof(Item);
  for (const Item& item : items_) {
    total += static_cast<std::size_t>(item.path.elementCount()) * sizeof(QPainterPath::Element) + 64;
    if (item.brush.gradient()) total += 128;
  }
  return total;
}

}  // namespace tanvorel
