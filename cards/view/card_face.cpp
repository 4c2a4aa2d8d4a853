/*
 * Draws one card face picked from the art library at a size in twips derived from a scale, and
 * signals a left click on its picture. ShowCard records the hand slot, type and index, rebuilds
 * the mask when the size changed, then fetches the picture through the holder for the type; a
 * failed lookup hides the face. Visibility depends on both the shown flag and the always-hidden
 * flag. While a layer paints the face, paintEvent draws nothing and the layer calls PaintPart
 * instead.
 */
#include "cards/view/card_face.h"

#include <QMouseEvent>
#include <QPainter>

#include "art/table_layout.h"
#include "art/view/art_sizes.h"
#include "art/view/scaled_stage.h"
#include "art/view/twips_qt.h"

namespace tanvorel {

namespace {

// Types 2 and 4 share the batting art; any other type gives null, which ShowCard treats as a
// missing card.
const FaceHolder* HolderForType(int type) {
  ArtLibrary& art = ArtLibrary::Instance();
  switch (type) {
    case 1: return &art.Bowling();
    case 2:
    case 4: return &art.Batting();
    case 3: return &art.Fielding();
    default: return nullptr;
  }
}

}  // namespace

CardFace::CardFace(QWidget* parent) : QWidget(parent), picture_(DefaultFacePicture()) {
  setAttribute(Qt::WA_NoSystemBackground);
  UpdateMask();
}

QRectF CardFace::PictureRect() const {
  return PictureRectF(widthTwips_, heightTwips_, ScaledStage::ScaleOf(this), devicePixelRatioF());
}

bool CardFace::ShowCard(int cardIndexIn, int cardTypeIn, double scaling, int cardIdIn) {
  const CardTwips size = CardSizeTwips(scaling, false);
  const double height = size.height;
  const double width = size.width;
  handSlot_ = cardIdIn;
  shownType_ = cardTypeIn;
  shownCard_ = cardIndexIn;
  // The mask is rebuilt only when the twips size changed, so showing another card at the same
  // scale keeps the old mask.
  if (height != heightTwips_ || width != widthTwips_) {
    heightTwips_ = height;
    widthTwips_ = width;
    UpdateMask();
  }

  // This check comes after the sizing, so even a hidden face takes the new size; hiding counts as
  // success.
  if (cardIndexIn == 0 || cardTypeIn == 0) {
    SetPictureShown(false);
    return true;
  }
  const FaceHolder* holder = HolderForType(cardTypeIn);
  PicturePtr picture = holder ? holder->Card(cardIndexIn) : nullptr;
  if (!picture) {
    SetPictureShown(false);
    return false;
  }
  // Pointers are compared, so only a different picture object triggers a repaint.
  if (picture != picture_) {
    picture_ = std::move(picture);
    update();
  }
  SetPictureShown(true);
  return true;
}

void CardFace::HidePicture() { SetPictureShown(false); }

void CardFace::SetAlwaysHidden(bool alwaysHidden) {
  alwaysHidden_ = alwaysHidden;
  // Reapplies the stored flag so that the new always-hidden value changes visibility at once.
  SetPictureShown(pictureShown_);
}

void CardFace::SetPictureShown(bool shown) {
  pictureShown_ = shown;
  // A hidden picture leaves nothing to see or click: the control steps aside
  // so that clicks reach whatever lies beneath.
  const bool visible = shown && !alwaysHidden_;
  // setVisible runs only when the visibility actually has to change.
  if (isHidden() == visible) setVisible(visible);
}

void CardFace::UpdateMask() {
  setMask(QRegion(PictureRect().toAlignedRect()));
  update();
}

void CardFace::SetPlayable(bool playable) {
  if (playable == playable_) return;
  playable_ = playable;
  setCursor(playable ? Qt::PointingHandCursor : Qt::ArrowCursor);
  update();
}

void CardFace::PaintPart(QPainter& p, const QRect& part) const {
  if (!picture_) return;
  // The glow is not part of the cached picture, so the whole card is drawn, clipped to `part`.
  if (playable_ && hovered_) {  // the glow is drawn over the picture
    p.save();
    p.setClipRect(part, Qt::IntersectClip);
    PaintCard(p);
    p.restore();
    return;
  }
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  picture_->DrawPart(p, PictureRect(), part);
}

QRect CardFace::OpaqueRect() const {
  // An empty rect means the layer treats no part of this card as covering what lies beneath.
  if (!pictureShown_ || !picture_) return {};
  return OpaqueMiddle(PictureRect(), kFaceOpaqueInset, devicePixelRatioF());
}

void CardFace::paintEvent(QPaintEvent*) {
  if (PaintedByLayer()) return;  // the layer beneath paints it
  QPainter p(this);
  PaintCard(p);
}

void CardFace::PaintCard(QPainter& p) const {
  if (!picture_) return;
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QRectF r = PictureRect();
  picture_->Draw(p, r);
  if (playable_ && hovered_) {
    const double s = ScaledStage::ScaleOf(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 196, 0), 3 * s));
    p.setBrush(Qt::NoBrush);
    // The pen is 3 * s wide and inset by half its width, so the stroke stays inside the picture
    // rect.
    p.drawRoundedRect(r.adjusted(1.5 * s, 1.5 * s, -1.5 * s, -1.5 * s), 6 * s, 6 * s);
  }
}

void CardFace::resizeEvent(QResizeEvent*) { UpdateMask(); }  // a new scale: a new picture size

void CardFace::mousePressEvent(QMouseEvent* event) {
  // An ignored press passes on to the parent widget.
  if (event->button() != Qt::LeftButton || !pictureShown_ || !PictureRect().contains(event->position())) {
    event->ignore();
    return;
  }
  pressed_ = true;  // a click is the press and the release over the card
}

void CardFace::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && event->button() == Qt::LeftButton;
  pressed_ = false;
  if (!click || !pictureShown_ || !PictureRect().contains(event->position())) return;
  emit PictureClicked(shownType_, handSlot_);
}

void CardFace::enterEvent(QEnterEvent*) {
  hovered_ = true;
  // Only playable faces draw a glow, so other faces need no repaint on hover.
  if (playable_) update();
}

void CardFace::leaveEvent(QEvent*) {
  hovered_ = false;
  if (playable_) update();
}

}  // namespace tanvorel
