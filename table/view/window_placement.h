#pragma once
// What the program's windows share: a white background. (Their first size
// and centring on the screen are the scaled stage's: art/view/scaled_stage.h.)

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace tanvorel {

// Fills the widget's background with white, from whichever colour role its
// style fills it (a window from Window, a button from Button).
inline void PaintWhite(QWidget* widget) {
  QPalette white = widget->palette();
  white.setColor(widget->backgroundRole(), Qt::white);
  widget->setPalette(white);
  widget->setAutoFillBackground(true);
}

}  // namespace tanvorel
