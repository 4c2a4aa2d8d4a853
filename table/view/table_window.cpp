#include "table/view/table_window.h"

#include <QApplication>

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QInputDialog>
#include <QKeyEvent>
#include <QPainter>
#include <unordered_set>
#include <cmath>

#include "art/view/fonts.h"
#include "art/view/scaled_stage.h"
#include "cards/view/picture_view.h"
#include "table/view/fast_forward.h"
#include "table/view/qt_text.h"
#include "table/view/table_accessibility.h"
#include "table/view/table_keyboard.h"
#include "art/score_sheet_layout.h"
#include "art/table_layout.h"
#include "table/table_view.h"
#include "art/view/twips_qt.h"
#include "table/view/window_placement.h"

namespace tanvorel {

// The pen that writes on the score sheet: a thick blue line whose tip is its
// first end point, the shaft sloping down to the right. It lies over every
// other control and takes no clicks.
class PenOverlay : public QWidget {
 public:
  explicit PenOverlay(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
  }
  void PlaceTip(int x, int y) {
    const QRect before = PenBounds();
    tip_ = {x, y};
    update(before.united(PenBounds()));
  }
  QRect PenBounds() const {
    const double s = ScaledStage::ScaleOf(this);
    const QPointF a = ToPixelsF(tip_.x(), tip_.y(), s), b = ToPixelsF(tip_.x() + kPenDx, tip_.y() + kPenDy, s);
    const int margin = static_cast<int>(std::ceil(6 * s));
    return QRectF(a, b).normalized().toAlignedRect().adjusted(-margin, -margin, margin, margin);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = ScaledStage::ScaleOf(this);
    const QPointF tip = ToPixelsF(tip_.x(), tip_.y(), s);
    const QPointF end = ToPixelsF(tip_.x() + kPenDx, tip_.y() + kPenDy, s);
    p.setPen(QPen(QColor(0, 0, 255), 5 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(tip + (end - tip) * 0.12, end);
    p.setPen(QPen(QColor(0, 0, 120), 2 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(tip, tip + (end - tip) * 0.14);  // the nib
  }

 private:
  QPoint tip_;
};

namespace {

// Lists a pause of the pen among those under way for as long as the pause
// exists, so that closing the window can end it and nothing is left
// pointing at it once it is gone.
class PauseRegistration {
 public:
  PauseRegistration(std::vector<QEventLoop*>& pauses, QEventLoop& pause) : pauses_(pauses), pause_(&pause) {
    pauses_.push_back(pause_);
  }
  ~PauseRegistration() { std::erase(pauses_, pause_); }
  PauseRegistration(const PauseRegistration&) = delete;
  PauseRegistration& operator=(const PauseRegistration&) = delete;

 private:
  std::vector<QEventLoop*>& pauses_;
  QEventLoop* pause_;
};

// Puts a control of the table on the table's stage, at its designed place.
template <typename W>
W* Place(W* widget, const TwipRect& r) {
  auto* stage = widget->parentWidget()->template findChild<ScaledStage*>(QString(), Qt::FindDirectChildrenOnly);
  return stage->Place(widget, r);
}

QFont Comic(double points, bool bold = false) {
  QFont f("Comic Sans MS");
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

}  // namespace

TableWindow::TableWindow(QWidget* parent) : QWidget(parent), match_(*this) {
  // Before anything asks for the window's accessible element.
  TableAccessibility::InstallTableElement();
  InstallFontSubstitutions();
  setWindowTitle("Tanvorel");
  setWindowIcon(ProgramIcon());
  setAccessibleName("Tanvorel card table");
  resize(TwipsToPixelsRounded(kTableWidthTwips), TwipsToPixelsRounded(kTableHeightTwips));
  setMinimumSize(TwipsToPixelsRounded(kTableWidthTwips, kSmallestScale), TwipsToPixelsRounded(kTableHeightTwips, kSmallestScale));
  PaintWhite(this);
  stage_ = new ScaledStage(this, kTableWidthTwips, kTableHeightTwips);
  connect(stage_, &ScaledStage::ScaleChanged, this, &TableWindow::OnScaleChanged);

  BuildControls();
  accessibility_ = std::make_unique<TableAccessibility>(*this);
  keyboard_ = new TableKeyboard(*this);

  // The demo timer runs from the moment the window exists; its ticks do
  // nothing until demo mode is chosen.
  autoPlayTimer_.setInterval(100);
  // Coarse timers may stretch a 10 ms tick by a few per cent; the demo keeps
  // to the pace chosen on the bar.
  autoPlayTimer_.setTimerType(Qt::PreciseTimer);
  connect(&autoPlayTimer_, &QTimer::timeout, this, [this] { match_.AutoPlayTimer_Timer(); });
  autoPlayTimer_.start();
}

TableWindow::~TableWindow() {
  // Hiding the window on its way out moves the focus; nobody follows it now.
  keyboard_->Detach();
  // The match outlives nothing of the window: whatever still calls it finds
  // a table that has gone.
  match_.DetachTable();
}

void TableWindow::BuildControls() {
  // Back to front, since each control is created over the ones before it: the
  // title picture and the score book, the card backs, the played cards and the
  // hand, then the notepad, labels and buttons, the pen.
  title_ = Place(new PictureView(TableTitlePicture(), this), kTitleRect);
  title_->setAccessibleName("Tanvorel Card Cricket");

  scoreBook_ = Place(new ScoreBookView(match_.Sheet(), this), kScoreBookRect);

  BuildCards();
  // The title lies beneath the cards: where a card's middle covers it, it
  // need not be drawn.
  title_->SetHiddenBy([this] { return cardLayer_->OpaqueRegionIn(title_); });

  notepad_ = Place(new class Notepad(this), kNotepadRect);
  connect(notepad_, &Notepad::ContinuePressed, this, [this] { match_.Command1_Click(); });
  connect(notepad_, &Notepad::BackPressed, this, [this] { match_.cmd_Previous_Click(); });

  BuildNameLabels();
  BuildRightsNotice();
  BuildModeControls();
  LayLabelsUnderCards();

  pen_ = Place(new PenOverlay(this), TwipRect{0, 0, kTableWidthTwips, kTableHeightTwips});
  pen_->setAccessibleName("Pen");
}

// The three hands of backs, the played cards, the fan and the card that
// stands in for a card on its way; none of them shows before the first deal.
void TableWindow::BuildCards() {
  // One layer beneath them all paints the cards, in the order they lie.
  cardLayer_ = Place(new CardLayer(this), TwipRect{0, 0, kTableWidthTwips, kTableHeightTwips});
  for (int i = 0; i < 9; ++i) {
    const auto k = static_cast<std::size_t>(i);
    backsOpposite_[k] = Place(new CardBack(this), kBacksOpposite[k]);
    backsLeft_[k] = Place(new CardBack(this), kBacksLeft[k]);
    backsRight_[k] = Place(new CardBack(this), kBacksRight[k]);
    for (CardBack* back : {backsOpposite_[k], backsLeft_[k], backsRight_[k]}) cardLayer_->Add(back);
    backsOpposite_[k]->setAccessibleName(QString("Opposite hand, card %1").arg(i + 1));
    backsLeft_[k]->setAccessibleName(QString("Left hand, card %1").arg(i + 1));
    backsRight_[k]->setAccessibleName(QString("Right hand, card %1").arg(i + 1));
  }
  const char* playedNames[] = {"", "Bowling card played", "Batting card played", "Fielding card played",
                               "Batting card played"};
  for (int k = 1; k <= 4; ++k) {
    playedCard_[static_cast<std::size_t>(k)] = Place(new CardFace(this), kPlayedCards[static_cast<std::size_t>(k)]);
    cardLayer_->Add(playedCard_[static_cast<std::size_t>(k)]);
    playedCard_[static_cast<std::size_t>(k)]->setAccessibleName(playedNames[k]);
    CardFace* played = playedCard_[static_cast<std::size_t>(k)];
    // A click on a played card is a click on a card face: while a message
    // waits it brings the reminder.
    connect(played, &CardFace::PictureClicked, this, [this, played] { OnFaceClicked(played); });
  }
  // The fan from left to right, each card lying over its left neighbour.
  for (int slot : kFanOrder) {
    CardFace* face = Place(new CardFace(this), kHandFan[static_cast<std::size_t>(slot)]);
    cardLayer_->Add(face);
    face->setAccessibleName(QString("Your card, slot %1").arg(slot));
    connect(face, &CardFace::PictureClicked, this, [this, face] { OnFaceClicked(face); });
    cardGraphic_[static_cast<std::size_t>(slot)] = face;
  }
  temporaryCard_ = Place(new CardFace(this), kTemporaryCardRect);
  cardLayer_->Add(temporaryCard_);
  temporaryCard_->SetAlwaysHidden(true);
  // Nothing lies on the table before the first deal.
  for (CardFace* face : cardGraphic_)
    if (face) face->HidePicture();
  for (int k = 1; k <= 4; ++k) playedCard_[static_cast<std::size_t>(k)]->HidePicture();
  for (auto* row : {&backsLeft_, &backsOpposite_, &backsRight_})
    for (CardBack* back : *row) back->hide();
}

void TableWindow::BuildNameLabels() {
  const Qt::Alignment nameAlignments[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter, Qt::AlignLeft,
                                          Qt::AlignHCenter};
  for (int person = 1; person <= 4; ++person) {
    auto* label = Place(new NameLabel(nameAlignments[person], this), kPlayerNameRects[static_cast<std::size_t>(person)]);
    stage_->SetDesignFont(label, Comic(9.75));
    label->SetOpaque(false);  // the names and their marks come with the set-up
    playerName2_[static_cast<std::size_t>(person)] = label;
  }
}

void TableWindow::BuildRightsNotice() {
  copyright_ = Place(new QLabel(this), kCopyrightRect);
  copyright_->setAlignment(Qt::AlignRight | Qt::AlignTop);
  copyright_->setWordWrap(true);
  QFont arial("Arial");
  arial.setPointSizeF(8.25);
  stage_->SetDesignFont(copyright_, arial);
  copyright_->setAccessibleName("Rights notice");
  copyright_->setAutoFillBackground(true);
  QPalette notice = copyright_->palette();
  notice.setColor(QPalette::Window, palette().color(QPalette::HighlightedText));
  notice.setColor(QPalette::WindowText, QColor(90, 90, 90));
  copyright_->setPalette(notice);
}

// Play or demo mode, and the demo's speed bar with its label.
void TableWindow::BuildModeControls() {
  playMode_ = Place(new QRadioButton("Play Mode", this), kPlayModeRect);
  demoMode_ = Place(new QRadioButton("Demo Mode", this), kDemoModeRect);
  for (QRadioButton* b : {playMode_, demoMode_}) {
    PaintWhite(b);
    b->setAccessibleName(b->text());
    b->setCursor(Qt::PointingHandCursor);
  }
  modeGroup_.addButton(playMode_, 0);
  modeGroup_.addButton(demoMode_, 1);
  connect(&modeGroup_, &QButtonGroup::idClicked, this, [this](int index) { match_.SelectMode(index); });

  demoSpeedLabel_ = Place(new QLabel("Demo Speed", this), kDemoSpeedLabelRect);
  demoSpeedLabel_->setAlignment(Qt::AlignCenter);
  demoSpeedLabel_->setAccessibleName("Demo Speed");
  demoSpeed_ = Place(new QScrollBar(Qt::Horizontal, this), kDemoSpeedBarRect);
  demoSpeed_->setRange(0, 7);
  demoSpeed_->setSingleStep(1);
  demoSpeed_->setPageStep(1);
  demoSpeed_->setValue(2);
  demoSpeed_->setAccessibleName("Demo speed, slow to fast");
  demoSpeed_->setToolTip("Demo speed: slow on the left, fast on the right");
  connect(demoSpeed_, &QScrollBar::valueChanged, this, [this] { match_.HScroll1_Change(); });
  // Until the set-up selects play mode the table shows it so already.
  playMode_->setChecked(true);
  demoSpeedLabel_->hide();
  demoSpeed_->hide();
}

// Text labels lie beneath every card, as the other labels lie over the score
// book: a card in the fan is never covered by a name or the notice.
void TableWindow::LayLabelsUnderCards() {
  for (QWidget* label : std::initializer_list<QWidget*>{copyright_, playerName2_[1], playerName2_[2],
                                                        playerName2_[3], playerName2_[4], demoSpeedLabel_})
    label->stackUnder(cardLayer_);
}

void TableWindow::keyPressEvent(QKeyEvent* event) {
  // Full screen: F11 puts the table in it and takes it out, Escape leaves it.
  if (event->modifiers() == Qt::NoModifier &&
      (event->key() == Qt::Key_F11 || (event->key() == Qt::Key_Escape && (windowState() & Qt::WindowFullScreen)))) {
    ToggleFullScreen();
    return;
  }
  if (!keyboard_ || !keyboard_->KeyPressed(event)) QWidget::keyPressEvent(event);
}

bool TableWindow::focusNextPrevChild(bool next) { return keyboard_ ? keyboard_->FocusNext(next) : QWidget::focusNextPrevChild(next); }

void TableWindow::PressContinue() {
  if (notepad_->ContinueVisible()) notepad_->ContinueButton()->click();
}

void TableWindow::PressBack() { notepad_->BackButton()->click(); }

std::vector<CardFace*> TableWindow::VisibleHandFaces() const {
  std::vector<CardFace*> faces;
  for (int slot : kFanOrder) {
    CardFace* face = cardGraphic_[static_cast<std::size_t>(slot)];
    if (face->PictureShown()) faces.push_back(face);
  }
  return faces;
}

void TableWindow::OnFaceClicked(CardFace* face) {
  match_.CardFaceClicked(face->ShownType(), face->HandSlot(), [face] { face->HidePicture(); });
  RefreshPlayable();
}

void TableWindow::RefreshPlayable() {
  const MatchState& s = match_.State();
  const bool awaited = !closed_ && !s.DemoMode && s.PlayStage == s.CurrentPlayer && IsWhole(s.MessageNumber) &&
                       !match_.ResultDeclared();
  for (int slot = 1; slot <= 9; ++slot) cardGraphic_[static_cast<std::size_t>(slot)]->SetPlayable(awaited);
  if (keyboard_) keyboard_->HandChanged();
}

std::optional<CatalogueError> TableWindow::OpenAndSetUp(const SetUpOptions& options) {
  show();
  inSetUp_ = true;
  auto error = match_.SetUp(options);
  inSetUp_ = false;
  RefreshPlayable();
  if (!closed_) keyboard_->RestOnMessage();
  warming_ = !error && !closed_;
  if (warming_) StartWarmingArt();
  FinishIfDone();
  return error;
}

void TableWindow::StartWarmingArt() {
  if (closed_) return;
  warmedFor_ = WarmKey();
  coming_ = match_.CardsComingToTheViewedHand();
  const double s = stage_->Scale();
  const double dpr = devicePixelRatioF();
  auto pictureSize = [s, dpr](double scale, bool sideways) {
    const CardTwips size = CardSizeTwips(scale, sideways);
    return PictureRectF(size.width, size.height, s, dpr).size();
  };
  // Only what the table may show before the next deal, most urgent first:
  // the backs, the cards the computer players would play next, the cards
  // the next draws may put in the hand face up, then every card in the
  // hands as it will lie in the middle once played. Every face at every
  // size would hold tens of megabytes for cards not in play.
  std::vector<std::pair<PicturePtr, QSizeF>> toWarm;
  ArtLibrary& art = ArtLibrary::Instance();
  const BackHolder& backs = art.ImageForm();
  for (BackName name : {BackName::BowlingCardBackVert, BackName::BattingCardBackVert, BackName::FieldingCardBackVert})
    toWarm.emplace_back(backs.Back(name), pictureSize(kOppositeCardScale, false));
  for (BackName name : {BackName::BowlingCardBackHorz, BackName::BattingCardBackHorz, BackName::FieldingCardBackHorz})
    for (int i = 1; i <= 9; ++i) toWarm.emplace_back(backs.Back(name), pictureSize(SideCardScale(i), true));
  auto holderOf = [&art](int type) -> const FaceHolder& {
    return type == 1 ? art.Bowling() : type == 3 ? art.Fielding() : art.Batting();
  };
  const MatchState& state = match_.State();
  auto handCard = [&](int position, int slot) {
    return holderOf(position).Card(state.Hand[static_cast<std::size_t>(position)][static_cast<std::size_t>(slot)]);
  };
  // The cards the computer players would play next, the awaited one's and
  // the bowler's: likely the next to lie in the middle.
  for (int position : {static_cast<int>(state.PlayStage), kBowlerPosition})
    if (position >= 1 && position <= 4)
      if (const PicturePtr face = handCard(position, match_.ComputerChoice(position)))
        toWarm.emplace_back(face, pictureSize(kPlayedCardScale, false));
  for (const ComingCard& card : coming_)
    if (const PicturePtr face = holderOf(card.type).Card(card.number)) toWarm.emplace_back(face, pictureSize(1.0, false));
  for (int position : {1, 2, 4, 3}) {
    for (int slot = 1; slot <= 9; ++slot) {
      const PicturePtr face = handCard(position, slot);
      if (!face) continue;
      if (position == state.CurrentPlayer) toWarm.emplace_back(face, pictureSize(1.0, false));
      toWarm.emplace_back(face, pictureSize(kPlayedCardScale, false));
    }
  }
  // Faces that have left play are let go of: over a match every card passes
  // through the hands, and their pictures would pile up.
  std::unordered_set<const Picture*> inPlay;
  for (const auto& [picture, size] : toWarm) inPlay.insert(picture.get());
  for (int k = 1; k <= 4; ++k) inPlay.insert(playedCard_[static_cast<std::size_t>(k)]->ShownPicture());
  for (const FaceHolder* holder : {&art.Bowling(), &art.Batting(), &art.Fielding()})
    for (int n = 1; n <= holder->Count(); ++n)
      if (const PicturePtr face = holder->Card(n); !inPlay.count(face.get())) face->DropCache();
  // Drawn on a helper thread, so that clicks are never kept waiting.
  Picture::DrawAhead(toWarm, devicePixelRatioF());
}

void TableWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (centred_) return;
  centred_ = true;
  stage_->OpenAtFirstSize();
}

void TableWindow::OnScaleChanged() {
  // The pictures are drawn afresh at the new size; sizes from long before
  // are let go, and so is what was being drawn ahead for the size before.
  Picture::StopDrawingAhead();
  Picture::BeginNewSizes();
  DrawShownAhead();
  // Drawing ahead for the new size waits until the window has kept it for a
  // moment: while the user drags its edge, the helper would only draw sizes
  // that are gone again and take the processor from the repaints.
  if (!resizedTimer_.isSingleShot()) {
    resizedTimer_.setSingleShot(true);
    resizedTimer_.setInterval(kResizedMs);
    connect(&resizedTimer_, &QTimer::timeout, this, [this] {
      if (warming_) StartWarmingArt();
    });
  }
  if (warming_) resizedTimer_.start();
  // Once the window keeps its size for a moment, only that size is kept.
  if (!settleTimer_.isSingleShot()) {
    settleTimer_.setSingleShot(true);
    settleTimer_.setInterval(kSettleMs);
    connect(&settleTimer_, &QTimer::timeout, this, [] { Picture::KeepOnlyCurrentSizes(); });
  }
  if (!closed_) settleTimer_.start();
}

std::array<int, 38> TableWindow::WarmKey() const {
  const MatchState& state = match_.State();
  std::array<int, 38> key{};
  for (std::size_t position = 1; position <= 4; ++position)
    for (std::size_t slot = 1; slot <= 9; ++slot) key[(position - 1) * 9 + slot - 1] = state.Hand[position][slot];
  key[36] = state.CurrentPlayer;
  key[37] = static_cast<int>(std::lround(stage_->Scale() * 1000));
  return key;
}

void TableWindow::DrawShownAhead() {
  // What the next paint shows, drawn now on every core rather than one
  // picture after another inside the paint.
  if (closed_) return;
  std::vector<std::pair<const Picture*, QSizeF>> wanted;
  wanted.emplace_back(title_->ShownPicture(), QSizeF(title_->size()));
  wanted.emplace_back(scoreBook_->ShownPicture(), QSizeF(scoreBook_->size()));
  wanted.emplace_back(notepad_->PagePicture(), notepad_->PageRect().size());
  for (CardFace* face : cardGraphic_)
    if (face && face->PictureShown()) wanted.emplace_back(face->ShownPicture(), face->PictureRect().size());
  for (int k = 1; k <= 4; ++k) {
    CardFace* face = playedCard_[static_cast<std::size_t>(k)];
    if (face->PictureShown()) wanted.emplace_back(face->ShownPicture(), face->PictureRect().size());
  }
  for (const auto* row : {&backsLeft_, &backsOpposite_, &backsRight_})
    for (CardBack* back : *row)
      if (!back->isHidden() && back->PictureShown()) wanted.emplace_back(back->ShownPicture(), back->PictureRect().size());
  Picture::PrepareAll(wanted, devicePixelRatioF());
}

double TableWindow::Scale() const { return stage_->Scale(); }

void TableWindow::ToggleFullScreen() { setWindowState(windowState() ^ Qt::WindowFullScreen); }

void TableWindow::paintEvent(QPaintEvent* event) {
  // The table's edges, on the stage and cut off at its edges; only those
  // that reach the area being painted, since the painter works out a whole
  // line's outline before it clips it.
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = stage_->Scale();
  p.translate(stage_->pos());
  p.setClipRect(QRect(QPoint(0, 0), stage_->size()));
  p.setPen(QPen(Qt::black, s));
  for (const TwipLine& line : kTableEdges) {
    const QPointF from = ToPixelsF(line.x1, line.y1, s);
    const QPointF to = ToPixelsF(line.x2, line.y2, s);
    const QRect reach = QRectF(from, to).normalized().adjusted(-s - 1, -s - 1, s + 1, s + 1).toAlignedRect();
    if (event->region().intersects(reach.translated(stage_->pos()))) p.drawLine(from, to);
  }
}

// --- What the match asks of the table -----------------------------------

void TableWindow::ShowPlayedCard(int position, int card) {
  if (position >= 1 && position <= 4) playedCard_[static_cast<std::size_t>(position)]->ShowCard(card, position, kPlayedCardScale);
  accessibility_->PlayedCardShown(position);
}

void TableWindow::ShowCards(int viewingPosition) {
  const TableView view = ComputeTableView(match_.State(), viewingPosition);
  for (int i = 1; i <= 9; ++i) {
    const FaceRequest& f = view.hand[static_cast<std::size_t>(i)];
    cardGraphic_[static_cast<std::size_t>(i)]->ShowCard(f.card, f.type, f.scaling, f.slot);
  }
  auto applyBacks = [](const std::array<BackRequest, 9>& requests, const std::array<CardBack*, 9>& backs) {
    for (std::size_t i = 0; i < 9; ++i) {
      backs[i]->setVisible(requests[i].visible);
      backs[i]->AssignImage(requests[i].code, requests[i].scale);
    }
  };
  applyBacks(view.left, backsLeft_);
  applyBacks(view.opposite, backsOpposite_);
  applyBacks(view.right, backsRight_);
  for (int k = 1; k <= 4; ++k) {
    const FaceRequest& f = view.played[static_cast<std::size_t>(k)];
    playedCard_[static_cast<std::size_t>(k)]->ShowCard(f.card, f.type, f.scaling);
  }
  accessibility_->CardsShown(viewingPosition);
  RefreshPlayable();
  if (!warming_) return;
  DrawShownAhead();
  // New cards in the hands (a card played only leaves a gap), another view,
  // another scale or other cards to come: draw ahead what may be shown next
  // while the player reads.
  const std::array<int, 38> now = WarmKey();
  bool changed = match_.CardsComingToTheViewedHand() != coming_;
  for (std::size_t i = 0; i < now.size(); ++i) changed |= now[i] != 0 && now[i] != warmedFor_[i];
  if (changed) StartWarmingArt();
}

void TableWindow::SetCaption(SheetLabel label, int index, const std::string&) {
  scoreBook_->CaptionChanged(label, index);
  accessibility_->ScoreShown();
}

void TableWindow::SetPenVisible(bool visible) {
  if (visible) pen_->raise();
  pen_->setVisible(visible);
}

bool TableWindow::PenShown() const { return !pen_->isHidden(); }

void TableWindow::PlacePen(int x, int y) {
  pen_->PlaceTip(x, y);
  if (closed_) return;
  // Wait 100 ms while the window goes on serving events; a close ends the wait.
  QEventLoop pause;
  {
    PauseRegistration registered(pauses_, pause);
    QTimer::singleShot(penPauseMs_, &pause, &QEventLoop::quit);
    pause.exec();
  }
  FinishIfDone();
}

void TableWindow::SetNotepadText(const std::string& text) {
  notepad_->SetHelpMessage(ToQt(text));
  RefreshPlayable();
}

void TableWindow::SetContinueVisible(bool visible) {
  notepad_->SetContinueVisible(visible);
  RefreshPlayable();
}

void TableWindow::SetModeChecked(int index) {
  QRadioButton* button = index == 0 ? playMode_ : demoMode_;
  if (!button->isChecked()) button->setChecked(true);
  RefreshPlayable();
}

void TableWindow::SetDemoControlsVisible(bool visible) {
  demoSpeedLabel_->setVisible(visible);
  demoSpeed_->setVisible(visible);
  // The mode has changed by now: the hand's glow and cursor follow at once.
  RefreshPlayable();
}

void TableWindow::SetAutoPlayTimerRunning(bool running) {
  if (running && !closed_)
    autoPlayTimer_.start();
  else
    autoPlayTimer_.stop();
}

void TableWindow::SetAutoPlayInterval(int milliseconds) { autoPlayTimer_.setInterval(milliseconds); }

int TableWindow::DemoSpeed() const { return demoSpeed_->value(); }

void TableWindow::SetHighlight(const std::array<bool, 5>& marked) {
  for (int person = 1; person <= 4; ++person)
    playerName2_[static_cast<std::size_t>(person)]->SetOpaque(marked[static_cast<std::size_t>(person)]);
  accessibility_->NamesShown(marked);
  // The mark follows every change of the awaited position; so does the glow,
  // and so does the order of drawing ahead (the awaited card first).
  RefreshPlayable();
  if (warming_) StartWarmingArt();
}

void TableWindow::SetCopyright(const std::string& text) { copyright_->setText(WithLineBreaks(text)); }

std::string TableWindow::AskPlayerName(const std::string& prompt, const std::string& defaultName) {
  if (closed_) return {};
  QInputDialog dialog(this);
  dialog.setWindowTitle(QCoreApplication::applicationName());
  dialog.setLabelText(ToQt(prompt));
  dialog.setTextValue(ToQt(defaultName));
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setOkButtonText("OK");
  dialog.setCancelButtonText("Cancel");
  nameDialog_ = &dialog;
  const int answer = dialog.exec();
  nameDialog_ = nullptr;
  if (answer != QDialog::Accepted || closed_) return {};
  return FromQt(dialog.textValue());
}

void TableWindow::SetPlayerNameLabel(int person, const std::string& name) {
  if (person >= 1 && person <= 4) playerName2_[static_cast<std::size_t>(person)]->SetText(ToQt(name));
  accessibility_->NamesShown();
}

void TableWindow::SetHomeTeamName(const std::string& name) {
  scoreBook_->SetHomeTeamName(ToQt(name));
  accessibility_->ScoreShown();
}

void TableWindow::PreloadCardArt(int cardType) { temporaryCard_->ShowCard(1, cardType, 1.0, 1); }

void TableWindow::CloseTable() { close(); }

void TableWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  if (closed_) return;
  closed_ = true;
  // The match ends here: it talks to this window no more, whatever is still
  // running inside it (a pen pause, the name prompt, a chain of messages).
  match_.DetachTable();
  autoPlayTimer_.stop();
  keyboard_->FastForwarder().Stop();
  settleTimer_.stop();
  resizedTimer_.stop();
  warming_ = false;
  Picture::StopDrawingAhead();
  notepad_->FlashTimer()->stop();
  for (QEventLoop* pause : pauses_) pause->quit();
  pen_->hide();
  if (nameDialog_) nameDialog_->reject();
  RefreshPlayable();
  // The farewell shows first, then the card art is let go.
  emit TableClosed();
  ArtLibrary::Instance().ReleaseForClosing();
  FinishIfDone();
}

void TableWindow::FinishIfDone() {
  if (!closed_ || finished_ || !pauses_.empty() || inSetUp_ || nameDialog_) return;
  finished_ = true;
  emit Finished();
}

}  // namespace tanvorel
