/*
 * Shows one face-down card back whose picture and size are set by AssignImage. The size is kept in
 * twips and turned into a pixel rectangle at paint time from the stage scale and device pixel
 * ratio. The same state therefore paints correctly after a rescale.
 */
#include "cards/view/card_back.h"

#include <QPainter>

#include "art/table_layout.h"
#include "art/view/art_sizes.h"
#include "art/view/scaled_stage.h"
#include "art/view/twips_qt.h"

namespace tanvorel {

CardBack::CardBack(QWidget* parent) : QWidget(parent), picture_(DefaultBackPicture()) {
  setAttribute(Qt::WA_NoSystemBackground);
  setAttribute(Qt::WA_TransparentForMouseEvents);  // backs take no input
}

QRectF CardBack::PictureRect() const {
  return PictureRectF(widthTwips_, heightTwips_, ScaledStage::ScaleOf(this), devicePixelRatioF());
}

void CardBack::AssignImage(int code, double scaleValue) {
  const bool wasShown = pictureShown_;
  const double oldWidth = widthTwips_, oldHeight = heightTwips_;
  pictureShown_ = true;
  // Codes 4 and 8 reuse the batting backs, upright and sideways.
  static constexpr BackName kBacks[] = {
      BackName::BowlingCardBackVert, BackName::BattingCardBackVert, BackName::FieldingCardBackVert,
      BackName::BattingCardBackVert, BackName::BowlingCardBackHorz, BackName::BattingCardBackHorz,
      BackName::FieldingCardBackHorz, BackName::BattingCardBackHorz,
  };
  PicturePtr picture = picture_;
  // Code 0 hides the back but keeps the last picture. Codes outside 1 to 8 keep the current
  // picture and show it.
  if (code == 0) {
    pictureShown_ = false;
  } else if (code >= 1 && code <= 8) {
    picture = ArtLibrary::Instance().ImageForm().Back(kBacks[code - 1]);
  }
  // Codes 5 to 8 are the side hands' backs, lying sideways.
  const CardTwips size = CardSizeTwips(scaleValue, code > 4);
  widthTwips_ = static_cast<float>(size.width);
  heightTwips_ = static_cast<float>(size.height);
  // Repaints only when the picture, visibility or size actually changed, so assigning the same
  // back again costs no paint.
  if (picture != picture_ || pictureShown_ != wasShown || widthTwips_ != oldWidth || heightTwips_ != oldHeight) {
    picture_ = std::move(picture);
    update();
  }
}

void CardBack::PaintPart(QPainter& p, const QRect& part) const {
  // With no picture shown nothing is drawn, and OpaqueRect reports an empty rect to match.
  if (!pictureShown_ || !picture_) return;
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  picture_->DrawPart(p, PictureRect(), part);
}

QRect CardBack::OpaqueRect() const {
  if (!pictureShown_ || !picture_) return {};
  return OpaqueMiddle(PictureRect(), kBackOpaqueInset, devicePixelRatioF());
}

void CardBack::paintEvent(QPaintEvent*) {
  if (PaintedByLayer()) return;  // the layer beneath paints it
  QPainter p(this);
  PaintCard(p);
}

void CardBack::PaintCard(QPainter& p) const {
  if (!pictureShown_ || !picture_) return;
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  picture_->Draw(p, PictureRect());
}

}  // namespace tanvorel
