#pragma once
// The open score book at the top right of the table: its picture, the
// captions of every score-sheet label in its box, and the team names over
// the two page headings. The captions are the match's own score sheet, read
// when they are drawn; the view keeps no copy of them.

#include <QString>
#include <QWidget>

#include "cards/view/art_library.h"
#include "engine/score_sheet.h"

namespace tanvorel {

class ScoreBookView : public QWidget {
  Q_OBJECT

 public:
  // Shows `sheet`, which must outlive the view (the table window owns both).
  explicit ScoreBookView(const ScoreSheet& sheet, QWidget* parent = nullptr);

  // A caption of the sheet has been written: its box is drawn again.
  void CaptionChanged(SheetLabel label, int index);
  QString Caption(SheetLabel label, int index) const;
  void SetHomeTeamName(const QString& name);
  QString TeamName(int index) const;  // TeamName(0..11)
  QString HomeTeamShown() const { return homeTeamShown_; }

  // The book's picture, drawn over the whole control.
  const Picture* ShownPicture() const { return picture_.get(); }

  // Where a label lies in this widget, in pixels.
  QRectF LabelRect(SheetLabel label, int index) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ElideHomeTeam();

  const ScoreSheet& sheet_;
  PicturePtr picture_;
  QString homeTeam_;
  QString homeTeamShown_;  // shortened to its box
};

}  // namespace tanvorel
