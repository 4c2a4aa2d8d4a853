#pragma once
// The table window: the card table on which the whole match is played.
// It shows what the match tells it (it is the match's TableOps) and passes
// the player's clicks and keys to the match; it holds no rules of its own.

#include <QButtonGroup>
#include <QInputDialog>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "cards/view/card_back.h"
#include "cards/view/card_face.h"
#include "cards/view/picture_view.h"
#include "engine/match.h"
#include "notepad/view/notepad_widget.h"
#include "table/view/name_label.h"
#include "table/view/score_book_view.h"

class QEventLoop;

namespace tanvorel {

class PenOverlay;
class ScaledStage;
class TableAccessibility;
class TableKeyboard;

class TableWindow : public QWidget, public TableOps {
  Q_OBJECT

 public:
  explicit TableWindow(QWidget* parent = nullptr);
  ~TableWindow() override;

  // Shows the window and sets the match up on it. Returns the catalogue's
  // report when it could not be loaded (nothing after the loading has run).
  std::optional<CatalogueError> OpenAndSetUp(const SetUpOptions& options);

  Match& CurrentMatch() { return match_; }
  const Match& CurrentMatch() const { return match_; }
  // True once the window has closed (the match is over for good).
  bool IsClosed() const { return closed_; }
  // How long each stop of the pen lasts (100 ms); tests that drive many
  // matches shorten it. The pause always lets events run.
  void SetPenPause(int milliseconds) { penPauseMs_ = milliseconds; }

  // The controls, by their names on the table.
  CardFace* CardGraphic(int slot) const { return cardGraphic_.at(static_cast<std::size_t>(slot)); }
  CardFace* PlayedCard(int position) const { return playedCard_.at(static_cast<std::size_t>(position)); }
  CardFace* TemporaryCard() const { return temporaryCard_; }
  CardBack* BackOfCardsLeft(int i) const { return backsLeft_.at(static_cast<std::size_t>(i)); }
  CardBack* BackOfCardsOpposite(int i) const { return backsOpposite_.at(static_cast<std::size_t>(i)); }
  CardBack* BackOfCardsRight(int i) const { return backsRight_.at(static_cast<std::size_t>(i)); }
  class Notepad* Notepad1() const { return notepad_; }
  NameLabel* PlayerName2(int person) const { return playerName2_.at(static_cast<std::size_t>(person)); }
  ScoreBookView* ScoreBook() const { return scoreBook_; }
  QLabel* CopyrightMessage() const { return copyright_; }
  QRadioButton* opt_PlayOrDemo(int index) const { return index == 0 ? playMode_ : demoMode_; }
  QLabel* Label1() const { return demoSpeedLabel_; }
  QScrollBar* HScroll1() const { return demoSpeed_; }
  QTimer* AutoPlayTimer() { return &autoPlayTimer_; }
  bool PenShown() const;
  QInputDialog* NamePrompt() const { return nameDialog_; }
  // The scale the table is shown at (1: as designed, 792 x 554 pixels).
  double Scale() const;
  // What every control of the table stands on, at the table's scale.
  ScaledStage* Stage() const { return stage_; }
  // The smallest the window may be made: this scale of its designed size.
  static constexpr double kSmallestScale = 0.5;
  // The face-up cards of the hand from left to right, as the fan shows them.
  std::vector<CardFace*> VisibleHandFaces() const;
  TableKeyboard* Keyboard() const { return keyboard_; }
  TableAccessibility* Accessibility() const { return accessibility_.get(); }

  // --- TableOps: what the match asks of the table.
  void ShowPlayedCard(int position, int card) override;
  void ShowCards(int viewingPosition) override;
  void SetCaption(SheetLabel label, int index, const std::string& text) override;
  void SetPenVisible(bool visible) override;
  void PlacePen(int x, int y) override;
  void SetNotepadText(const std::string& text) override;
  void SetContinueVisible(bool visible) override;
  void SetModeChecked(int index) override;
  void SetDemoControlsVisible(bool visible) override;
  void SetAutoPlayTimerRunning(bool running) override;
  void SetAutoPlayInterval(int milliseconds) override;
  int DemoSpeed() const override;
  void SetHighlight(const std::array<bool, 5>& marked) override;
  void SetCopyright(const std::string& text) override;
  std::string AskPlayerName(const std::string& prompt, const std::string& defaultName) override;
  void SetPlayerNameLabel(int person, const std::string& name) override;
  void SetHomeTeamName(const std::string& name) override;
  void PreloadCardArt(int cardType) override;
  void CloseTable() override;

 signals:
  // The window has closed, by any means; emitted once.
  void TableClosed();
  // The window has closed and nothing runs inside it any more (no pen pause,
  // no name prompt, no set-up): whoever owns it may delete it now, with
  // deleteLater. Emitted once, at or after tableClosed.
  void Finished();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  friend class TableKeyboard;
  friend class FastForward;

  void BuildControls();
  void BuildCards();
  void BuildNameLabels();
  void BuildRightsNotice();
  void BuildModeControls();
  void LayLabelsUnderCards();
  void PressContinue();
  void PressBack();
  void OnFaceClicked(CardFace* face);
  void RefreshPlayable();
  void FinishIfDone();
  void StartWarmingArt();
  void OnScaleChanged();
  void DrawShownAhead();
  std::array<int, 38> WarmKey() const;
  void ToggleFullScreen();

  Match match_;
  ScaledStage* stage_ = nullptr;

  std::array<CardFace*, 10> cardGraphic_{};
  std::array<CardFace*, 5> playedCard_{};
  CardFace* temporaryCard_ = nullptr;
  CardLayer* cardLayer_ = nullptr;  // paints every card, beneath their controls
  std::array<CardBack*, 9> backsLeft_{}, backsOpposite_{}, backsRight_{};
  class Notepad* notepad_ = nullptr;
  std::array<NameLabel*, 5> playerName2_{};
  ScoreBookView* scoreBook_ = nullptr;
  PictureView* title_ = nullptr;
  QLabel* copyright_ = nullptr;
  QRadioButton* playMode_ = nullptr;
  QRadioButton* demoMode_ = nullptr;
  QButtonGroup modeGroup_;
  QLabel* demoSpeedLabel_ = nullptr;
  QScrollBar* demoSpeed_ = nullptr;
  QTimer autoPlayTimer_;
  PenOverlay* pen_ = nullptr;
  std::unique_ptr<TableAccessibility> accessibility_;
  TableKeyboard* keyboard_ = nullptr;
  // The cards the next draws may put in the hand shown face up, as drawn
  // ahead (with the hands and the backs, while the player reads the notepad,
  // so that no paint has to draw one first).
  std::vector<ComingCard> coming_;
  // After the last change of scale: the sizes drawn before it are let go.
  QTimer settleTimer_;
  static constexpr int kSettleMs = 1000;
  // After a change of scale: drawing ahead starts again at the new size.
  QTimer resizedTimer_;
  static constexpr int kResizedMs = 150;
  bool warming_ = false;    // set-up done: the table draws ahead what it will show
  std::array<int, 38> warmedFor_{};  // the hands, view and scale drawn ahead for

  QPointer<QInputDialog> nameDialog_;
  // The pen's pauses under way, innermost last. Each is on the stack of
  // PlacePen, which registers it for exactly as long as it exists.
  std::vector<QEventLoop*> pauses_;
  bool inSetUp_ = false;
  bool closed_ = false;
  bool finished_ = false;
  bool centred_ = false;
  int penPauseMs_ = 100;
};

}  // namespace tanvorel
