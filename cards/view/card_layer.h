#pragma once
// One surface that paints every card of the table, in the order the cards
// lie, beneath the card controls themselves. The controls keep their places,
// clicks, pointer and names, and still ask for a repaint when their picture
// changes, is shown, hidden or moved; the layer under them then paints that
// part of the table, and they paint nothing.
//
// Painting the cards together lets the layer paint each pixel of a hand
// about once: a card is drawn only where the opaque middles of the cards
// over it leave it showing, straight from its cached drawing. A hand of nine
// overlapping cards then costs about one card's area, where cards painted
// one control at a time would each be blended in full over the ones
// beneath.

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <vector>

class QPainter;

namespace tanvorel {

class CardLayer;

// What a card control gives the layer that paints it.
class LayeredCard {
 public:
  virtual ~LayeredCard() = default;
  // The layer that paints the card from now on, in place of its control;
  // none, and the control paints itself.
  void SetLayer(CardLayer* layer);
  bool PaintedByLayer() const { return !layer_.isNull(); }
  // The card as its control shows it, in the control's coordinates.
  virtual void PaintCard(QPainter& p) const = 0;
  // Only `part` of it (in the control's coordinates); the painter's clip
  // already holds the area being painted.
  virtual void PaintPart(QPainter& p, const QRect& part) const = 0;
  // Where the card's picture, as PaintCard draws it, is opaque all over and
  // drawn pixel for pixel from its cached drawing, in the control's
  // coordinates; empty when there is no such part.
  virtual QRect OpaqueRect() const = 0;

 private:
  QPointer<QObject> layer_;
};

class CardLayer : public QWidget {
  Q_OBJECT

 public:
  explicit CardLayer(QWidget* parent);

  // Adds a card control over the ones added before; its parent must be the
  // layer's. The control paints nothing from then on.
  template <typename Card>
  void Add(Card* card) {
    cards_.push_back({card, card});
    card->SetLayer(this);
  }

  // Where the cards shown now are opaque all over, in the coordinates of
  // `other` (a control beneath the layer, with the same parent): what the
  // layer paints there hides whatever lies beneath it.
  QRegion OpaqueRegionIn(const QWidget* other) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Entry {
    QPointer<QWidget> control;
    const LayeredCard* card;
  };
  bool Shown(const Entry& e) const;
  // Where the card is opaque all over, with its control at `at`.
  static QRect MiddleAt(const Entry& e, QPoint at);
  std::vector<Entry> cards_;
};

// The whole pixels of `picture` (a card's picture rectangle) that lie at
// least `insetShare` of its shorter side in from every edge, and one pixel
// more: where the picture is opaque all over. Empty where the picture is
// drawn resampled, and so cannot be drawn in parts without a shade of
// difference where they meet: at a fractional size (scale 1), or on a
// device of `dpr` other than 1.
QRect OpaqueMiddle(const QRectF& picture, double insetShare, double dpr = 1.0);

}  // namespace tanvorel
