#include "table/view/score_book_view.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPaintEvent>
#include <algorithm>
#include <cmath>

#include "art/view/fonts.h"
#include "art/view/scaled_stage.h"
#include "engine/score_sheet.h"
#include "art/score_sheet_layout.h"
#include "art/table_layout.h"
#include "art/view/twips_qt.h"
#include "engine/match_state.h"
#include "table/view/qt_text.h"

namespace tanvorel {

namespace {

QRectF LocalRect(const TwipRect& r, double s) {
  return ToPixelsRectF({r.left - kScoreBookRect.left, r.top - kScoreBookRect.top, r.width, r.height}, s);
}

QFont CaptionFont(double s) {
  QFont f("Comic Sans MS");
  f.setPointSizeF(8.25);
  f.setBold(true);
  return ScaledFont(f, s);
}

QFont TeamFont(double s) {
  QFont f("Comic Sans MS");
  f.setPointSizeF(9.75);
  f.setBold(true);
  // The stand-in for Comic Sans runs wider; narrowed, the letters of the
  // team names keep to their places over the page headings.
  f.setStretch(88);
  return ScaledFont(f, s);
}

}  // namespace

ScoreBookView::ScoreBookView(const ScoreSheet& sheet, QWidget* parent)
    : QWidget(parent), sheet_(sheet), picture_(ScoreBookPicture()) {
  setAccessibleName("Score book");
  SetHomeTeamName(kDefaultPlayerName);
}

QRectF ScoreBookView::LabelRect(SheetLabel label, int index) const {
  return LocalRect(SheetLabelRect(label, index), ScaledStage::ScaleOf(this));
}

void ScoreBookView::CaptionChanged(SheetLabel label, int index) {
  if (index < 1 || index > ScoreSheet::Count(label)) return;
  const int margin = static_cast<int>(std::ceil(3 * ScaledStage::ScaleOf(this)));
  update(LabelRect(label, index).toAlignedRect().adjusted(-margin, -margin, margin, margin));
}

QString ScoreBookView::Caption(SheetLabel label, int index) const { return ToQt(sheet_.Caption(label, index)); }

void ScoreBookView::SetHomeTeamName(const QString& name) {
  homeTeam_ = name;
  ElideHomeTeam();
  update();
}

void ScoreBookView::ElideHomeTeam() {
  // One line, shortened with an ellipsis to the narrow box over the heading.
  QString line = homeTeam_;
  for (QChar& c : line)
    if (c.category() == QChar::Other_Control) c = QChar(' ');
  const double s = ScaledStage::ScaleOf(this);
  homeTeamShown_ = QFontMetricsF(TeamFont(s)).elidedText(line, Qt::ElideRight, LocalRect(kTeamNameLabels[0].rect, s).width());
}

void ScoreBookView::resizeEvent(QResizeEvent*) { ElideHomeTeam(); }

QString ScoreBookView::TeamName(int index) const {
  if (index < 0 || index >= static_cast<int>(kTeamNameLabels.size())) return {};
  const char* text = kTeamNameLabels[static_cast<std::size_t>(index)].text;
  return text ? QString::fromLatin1(text) : homeTeam_;
}

void ScoreBookView::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setRenderHint(QPainter::TextAntialiasing);
  picture_->Draw(p, QRectF(rect()));

  // Laying a caption out costs more than copying its part of the page: only
  // those whose box the repaint area itself reaches are drawn, not every one
  // within the area's bounds (a strip down each side of the book, say).
  const QRegion& dirty = event->region();
  const double s = ScaledStage::ScaleOf(this);
  p.setPen(QColor(20, 30, 110));  // the ink of a blue pen
  p.setFont(CaptionFont(s));
  auto drawCaptions = [&](SheetLabel label) {
    for (int i = 1; i <= ScoreSheet::Count(label); ++i) {
      const std::string& text = sheet_.Caption(label, i);
      if (text.empty()) continue;
      const QRectF box = LabelRect(label, i).adjusted(-3 * s, -2 * s, 3 * s, 2 * s);
      if (!dirty.intersects(box.toAlignedRect())) continue;
      p.drawText(box, Qt::AlignCenter, ToQt(text));
    }
  };
  for (SheetLabel label : {SheetLabel::Score, SheetLabel::Extras, SheetLabel::OverTotal, SheetLabel::ScoreTotal,
                           SheetLabel::Wickets})
    drawCaptions(label);

  p.setFont(TeamFont(s));
  p.setPen(Qt::black);
  const double line = QFontMetricsF(p.font()).height();
  for (std::size_t i = 0; i < kTeamNameLabels.size(); ++i) {
    const QRectF r = LocalRect(kTeamNameLabels[i].rect, s);
    // Laying out a name costs more than the rest of a small repaint: it is
    // drawn only where the repaint reaches the line it may take up (from its
    // box to the book's edge, a line high, with room for the letters' tails).
    const QRectF reach(r.left() - line / 4, r.top() - line / 4, width() - r.left() + line / 4,
                       std::max(r.height(), line) + line / 2);
    if (!dirty.intersects(reach.toAlignedRect())) continue;
    const QString text = TeamName(static_cast<int>(i));
    if (i == 0) {
      p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, homeTeamShown_);
    } else {
      p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    }
  }
}

}  // namespace tanvorel
