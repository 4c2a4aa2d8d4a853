/*
 * Keeps the full text and a copy shortened with an ellipsis to the widget's width. The copy is
 * worked out again whenever the text, the width or the font changes, and it is painted over an
 * optional background fill.
 */
#include "table/view/name_label.h"

#include <QEvent>
#include <QPainter>

#include "engine/text_lines.h"
#include "table/view/qt_text.h"

namespace tanvorel {

NameLabel::NameLabel(Qt::Alignment alignment, QWidget* parent) : QWidget(parent), alignment_(alignment) {
  setAttribute(Qt::WA_TranslucentBackground);
}

void NameLabel::SetText(const QString& text) {
  // A name is one line: line breaks and other control characters show as spaces.
  const QString clean = ToQt(OneLine(FromQt(text)));
  // Unchanged text returns early, so the tooltip and accessible name are not set again and the
  // text is not shortened again.
  if (clean == text_) return;
  text_ = clean;
  setToolTip(text_);
  setAccessibleName(text_.isEmpty() ? QStringLiteral("(no name)") : text_);
  Elide();
}

void NameLabel::Elide() {
  // The width less two pixels matches the one-pixel inset on each side that paintEvent draws into,
  // so the shortened text fits the painted area.
  shown_ = fontMetrics().elidedText(text_, Qt::ElideRight, width() - 2);
  update();
}

void NameLabel::resizeEvent(QResizeEvent*) { Elide(); }

void NameLabel::changeEvent(QEvent* event) {
  // A new font changes the text's measured width, so the shortened copy is worked out again before
  // Qt's own handling runs.
  if (event->type() == QEvent::FontChange) Elide();
  QWidget::changeEvent(event);
}

void NameLabel::SetOpaque(bool opaque) {
  if (opaque == opaque_) return;
  opaque_ = opaque;
  update();
}

void NameLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (opaque_) p.fillRect(rect(), background_);
  p.setPen(Qt::black);
  p.drawText(rect().adjusted(1, 0, -1, 0), static_cast<int>(alignment_ | Qt::AlignVCenter | Qt::TextSingleLine),
             ShownText());
}

}  // namespace tanvorel
