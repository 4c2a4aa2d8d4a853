/*
 * Puts the core's spoken texts on the table's controls as accessible names and descriptions. It
 * also installs an accessible element for the table window, which lifts the scaled stage's
 * controls to the top level and hides single card backs, card layers and the keyboard marks. The
 * constructor installs that element and places three hidden labels that clicks pass through, each
 * covering one row of backs. CardsShown later names each of those labels and shows it by the card
 * count of its hand. PlayedCardShown, NamesShown and ScoreShown each refresh one kind of text
 * after the table changes it.
 */
#include "table/view/table_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "art/table_layout.h"
#include "art/view/scaled_stage.h"
#include "art/view/twips_qt.h"
#include "cards/card_names.h"
#include "table/spoken_text.h"
#include "table/view/qt_text.h"
#include "table/view/table_keyboard.h"
#include "table/view/table_window.h"

namespace tanvorel {

namespace {

// The first rectangle seeds the bounds, so no sentinel values are needed. For example, boxes at
// left 0 width 100 and left 200 width 100 give left 0 width 300.
TwipRect Union(const std::array<TwipRect, 9>& rects) {
  int left = rects[0].left, top = rects[0].top, right = left + rects[0].width, bottom = top + rects[0].height;
  for (const TwipRect& r : rects) {
    left = std::min(left, r.left);
    top = std::min(top, r.top);
    right = std::max(right, r.left + r.width);
    bottom = std::max(bottom, r.top + r.height);
  }
  return {left, top, right - left, bottom - top};
}

std::string FaceName(const MatchState& s, int type, int card) {
  // An out-of-range type or card gives an empty name, which callers turn into their "no card"
  // text, so CardDetails is never indexed outside its bounds.
  if (type < 1 || type > 4 || card < 1 || card > kMaxCardNumber) return {};
  return CardFaceName(type, card, s.CardDetails[static_cast<std::size_t>(type)][static_cast<std::size_t>(card)]);
}

// The table window without its single card backs and the keyboard's marks.
class TableElement : public QAccessibleWidget {
 public:
  explicit TableElement(QWidget* w) : QAccessibleWidget(w, QAccessible::Client) {}
  int childCount() const override { return static_cast<int>(Children().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> children = Children();
    if (index < 0 || index >= children.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(children.at(index));
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    return static_cast<int>(Children().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 private:
  QList<QWidget*> Children() const {
    // The stage the controls stand on (it only scales them) is left out:
    // its controls count as the table's own.
    QList<QObject*> objects = widget()->children();
    if (auto* stage = widget()->findChild<ScaledStage*>(QString(), Qt::FindDirectChildrenOnly)) {
      objects.removeAll(stage);
      // The stage's controls are listed before the window's other children. child() and
      // indexOfChild() both rebuild this list, so an index means the same widget in each.
      objects = stage->children() + objects;
    }
    QList<QWidget*> children;
    for (QObject* o : objects) {
      auto* w = qobject_cast<QWidget*>(o);
      // Top-level windows parented here are skipped as well as the backs, layers and marks.
      if (!w || w->isWindow() || qobject_cast<CardBack*>(w) || qobject_cast<CardLayer*>(w) || dynamic_cast<KeyboardMarks*>(w)) continue;
      children.append(w);
    }
    return children;
  }
};

QAccessibleInterface* TableElementFactory(const QString& className, QObject* object) {
  // The class name is matched with its namespace. Every other class gets nullptr, so Qt falls back
  // to its usual interfaces.
  if (className == QLatin1String("tanvorel::TableWindow") && object && object->isWidgetType())
    return new TableElement(static_cast<QWidget*>(object));
  return nullptr;
}

}  // namespace

void TableAccessibility::InstallTableElement() {
  // A function-local static runs the lambda only once, so making several TableAccessibility
  // objects installs the factory just once.
  static const bool installed = [] {
    QAccessible::installFactory(TableElementFactory);
    return true;
  }();
  (void)installed;
}

TableAccessibility::TableAccessibility(TableWindow& table) : table_(table) {
  InstallTableElement();
  const std::array<const std::array<TwipRect, 9>*, 3> rows = {&kBacksLeft, &kBacksOpposite, &kBacksRight};
  for (std::size_t side = 0; side < 3; ++side) {
    // An empty label over the row: it draws nothing and takes no clicks,
    // and stands for the whole hand.
    auto* row = table.Stage()->Place(new QLabel(&table), Union(*rows[side]));
    row->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The label is lowered under the backs it covers and stays hidden until CardsShown counts
    // cards in that hand.
    row->lower();
    row->hide();
    rows_[side] = row;
  }
}

void TableAccessibility::CardsShown(int viewingPosition) {
  const MatchState& s = table_.CurrentMatch().State();
  for (int slot = 1; slot <= 9; ++slot) {
    CardFace* face = table_.CardGraphic(slot);
    // A face showing no picture gets an empty name and so reads as "No card".
    const std::string name = face->PictureShown() ? FaceName(s, face->ShownType(), face->ShownCard()) : std::string();
    face->setAccessibleName(name.empty() ? QStringLiteral("No card") : ToQt(name));
  }
  // The played cards are refreshed here too, since the names of their players depend on the same
  // seating.
  for (int position = 1; position <= 4; ++position) PlayedCardShown(position);
  const int sides[] = {LeftOf(viewingPosition), OppositeOf(viewingPosition), RightOf(viewingPosition)};
  for (std::size_t side = 0; side < 3; ++side) {
    const int position = sides[side];
    // A viewing position outside 1..4 leaves the rows' names and visibility as they were.
    if (viewingPosition < 1 || viewingPosition > 4) break;
    int cards = 0;
    for (std::int16_t card : s.Hand[static_cast<std::size_t>(position)])
      if (card > 0) ++cards;
    // PlayerName is indexed by the person sitting at this position, as seen from the current
    // player.
    const std::string& player = s.PlayerName[static_cast<std::size_t>(PersonAtPosition(s.CurrentPlayer, position))];
    rows_[side]->setAccessibleName(ToQt(HandOfBacksName(player, cards)));
    // An empty hand hides its row. A hand with 7 nonzero entries is named by
    // HandOfBacksName(player, 7) and is shown.
    rows_[side]->setVisible(cards > 0);
  }
}

void TableAccessibility::PlayedCardShown(int position) {
  if (position < 1 || position > 4) return;
  const MatchState& s = table_.CurrentMatch().State();
  CardFace* face = table_.PlayedCard(position);
  const std::string name = face->PictureShown() ? FaceName(s, face->ShownType(), face->ShownCard()) : std::string();
  const std::string& player = s.PlayerName[static_cast<std::size_t>(PersonAtPosition(s.CurrentPlayer, position))];
  face->setAccessibleName(name.empty() ? QStringLiteral("No card played") : ToQt(PlayedCardName(player, name)));
}

void TableAccessibility::NamesShown(const std::array<bool, 5>& marked) {
  // The marks are stored so that the overload with no arguments can apply them again when only the
  // names change.
  marked_ = marked;
  for (int person = 1; person <= 4; ++person) {
    NameLabel* label = table_.PlayerName2(person);
    // marked is indexed by person 1..4, and entry 0 goes unused.
    label->setAccessibleName(ToQt(NameLabelText(FromQt(label->Text()), marked[static_cast<std::size_t>(person)])));
  }
}

void TableAccessibility::ScoreShown() {
  // The score goes into the description, not the name, so the book keeps its own name.
  table_.ScoreBook()->setAccessibleDescription(ToQt(ScoreSummary(table_.CurrentMatch().State(), table_.CurrentMatch().Sheet())));
}

}  // namespace tanvorel
