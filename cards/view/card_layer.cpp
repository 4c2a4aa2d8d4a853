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

bool CardLayer::Shown(const Entry& e) const {
  return e.control && !e.control->isHidden() && e.control->parentWidget() == parentWidget();
}

QRect CardLayer::MiddleAt(const Entry& e, QPoint at) {
  return e.card->OpaqueRect().translated(at) & e.control->rect().translated(at);
}

QRegion CardLayer::OpaqueRegionIn(const QWidget* other) const {
  QRegion opaque;
  if (isHidden() || !other || other->parentWidget() != parentWidget()) return opaque;
  for (const Entry& e : cards_)
    if (Shown(e)) {
      if (const QRect middle = MiddleAt(e, e.control->pos() - other->pos()); !middle.isEmpty()) opaque += middle;
    }
  return opaque & other->rect();
}

void CardLayer::paintEvent(QPaintEvent* event) {
  std::vector<const Entry*> shown;
  for (const Entry& e : cards_)
    if (Shown(e)) shown.push_back(&e);
  const QPoint origin = pos();
  const QRegion& region = event->region();
  // From the top card down: each card shows where the middles of the cards
  // over it leave it uncovered. Worked out once for the whole area: a new
  // deal repaints a hundred rectangles or more, and working card by card
  // through each of them cost more than the painting.
  struct Shows {
    const Entry* entry;
    QPoint at;       // the control's place in the layer
    QRegion where;   // in the layer's coordinates
  };
  std::vector<Shows> showing;
  QRegion covered;
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
    const Entry& e = **it;
    const QPoint at = e.control->pos() - origin;
    const QRect place = e.control->rect().translated(at);
    QRegion where = region.intersected(place);
    if (where.isEmpty()) continue;
    if (!covered.isEmpty()) where -= covered;
    if (!where.isEmpty()) showing.push_back({&e, at, std::move(where)});
    if (const QRect middle = MiddleAt(e, at); !middle.isEmpty()) covered += middle;
  }
  // Then painted from the bottom up, every edge over what lies beneath it,
  // one rectangle at a time, so that every drawing is clipped to a plain
  // rectangle, which the painter copies fastest.
  QPainter p(this);
  for (auto it = showing.rbegin(); it != showing.rend(); ++it) {
    for (const QRect& r : it->where) {
      p.setClipRect(r);
      p.translate(it->at);
      it->entry->card->PaintPart(p, r.translated(-it->at));
      p.translate(-it->at);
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
