#pragma once
// What the program's windows share: a white background, and centring on the
// screen at the first showing.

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

inline void CentreOnScreen(QWidget* window) {
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect frame = window->frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window->move(frame.topLeft());
}

}  // namespace tanvorel
