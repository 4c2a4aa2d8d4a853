#pragma once
// A picture from the art library stretched to its control.

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <utility>

#include "cards/view/art_library.h"

namespace tanvorel {

class PictureView : public QWidget {
 public:
  explicit PictureView(PicturePtr picture, QWidget* parent = nullptr) : QWidget(parent), picture_(std::move(picture)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A picture on an opaque colour covers the control: nothing need be
    // painted beneath it.
    if (picture_ && picture_->Opaque()) setAttribute(Qt::WA_OpaquePaintEvent);
  }
  const Picture* ShownPicture() const { return picture_.get(); }
  // What of the picture the controls over it hide now, in its own
  // coordinates (asked at every paint): that part is not drawn, as nothing
  // of it would show.
  void SetHiddenBy(std::function<QRegion()> hidden) { hidden_ = std::move(hidden); }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (!picture_) return;
    QRegion area = event->region();
    const QRegion hidden = hidden_ ? hidden_() : QRegion();
    const bool partly = area.intersects(hidden);
    if (partly) area -= hidden;
    if (area.isEmpty()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!partly) {
      picture_->Draw(p, QRectF(rect()));
      return;
    }
    for (const QRect& part : area) picture_->DrawPart(p, QRectF(rect()), part);
  }

 private:
  PicturePtr picture_;
  std::function<QRegion()> hidden_;
};

}  // namespace tanvorel
