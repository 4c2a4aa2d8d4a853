#pragma once
// What the table tells a screen reader: each card face named by what it
// shows, who played each card in the middle, each hand of backs as one
// element ("Dad: 7 cards"), whose card is awaited, and the score. The texts
// themselves are made by the Qt-free core (cards/card_names.h,
// table/spoken_text.h); this class puts them on the controls.

#include <QLabel>
#include <array>

namespace tanvorel {

class TableWindow;

class TableAccessibility {
 public:
  explicit TableAccessibility(TableWindow& table);

  // After the table drew the cards from `viewingPosition`.
  void CardsShown(int viewingPosition);
  // After one played card changed.
  void PlayedCardShown(int position);
  // After the name marks or the names changed.
  void NamesShown(const std::array<bool, 5>& marked);
  void NamesShown() { NamesShown(marked_); }
  // After a caption of the score sheet changed.
  void ScoreShown();

  // The elements standing for the left, far and right hands of backs.
  QLabel* HandOfBacks(int side) const { return rows_.at(static_cast<std::size_t>(side)); }

  // Lets the table window's accessible element leave out the single backs
  // (their hand speaks for them) and the keyboard's marks. Once per program.
  static void InstallTableElement();

 private:
  TableWindow& table_;
  std::array<QLabel*, 3> rows_{};
  std::array<bool, 5> marked_{};
};

}  // namespace tanvorel
