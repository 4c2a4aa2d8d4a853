#include "cards/view/card_layer.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tanvorel {

CardLayer::CardLayer(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_NoSystemBackground);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setAccessibleName("Cards on the table");
}

void CardLayer::paintEvent(QPaintEvent* event) {
  std::vector<const Entry*> shown;
  for (const Entry& e : cards_)
    if (e.control && !e.control->isHidden() && e.control->parentWidget() == parentWidget()) shown.push_back(&e);
  const QPoint origin = pos();
  QPainter p(this);
  // The parts of the cards to paint in one area: a card and a rectangle of
  // it, in the card's coordinates.
  std::vector<std::pair<const Entry*, QRect>> parts;
  for (const QRect& area : event->region()) {
    // One rectangle at a time, so that every drawing is clipped to a plain
    // rectangle, which the painter copies fastest.
    p.setClipRect(area);
    // From the top card down: each card shows where the middles of the
    // cards over it leave it uncovered.
    parts.clear();
    QRegion covered;
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
      const Entry& e = **it;
      const QPoint at = e.control->pos() - origin;
      const QRect place = e.control->rect().translated(at) & area;
      if (place.isEmpty()) continue;
      for (const QRect& r : QRegion(place) - covered) parts.emplace_back(&e, r.translated(-at));
      if (const QRect middle = e.card->OpaqueRect().translated(at) & place; !middle.isEmpty()) covered += middle;
    }
    // Then painted from the bottom up, every edge over what lies beneath it.
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
      const QPoint at = it->first->control->pos() - origin;
      p.translate(at);
      it->first->card->PaintPart(p, it->second);
      p.translate(-at);
    }
  }
}

void LayeredCard::SetLayer(CardLayer* layer) { layer_ = layer; }

QRect OpaqueMiddle(const QRectF& picture, double insetShare, double dpr) {
  if (dpr != 1.0) return {};
  if (picture.width() != std::round(picture.width()) || picture.height() != std::round(picture.height())) return {};
  const double inset = std::min(picture.width(), picture.height()) * insetShare + 1;
  const int left = static_cast<int>(std::ceil(picture.left() + inset));
  const int top = static_cast<int>(std::ceil(picture.top() + inset));
  const int right = static_cast<int>(std::floor(picture.right() - inset));
  const int bottom = static_cast<int>(std::floor(picture.bottom() - inset));
  if (right <= left || bottom <= top) return {};
  return QRect(left, top, right - left, bottom - top);
}

}  // namespace tanvorel
