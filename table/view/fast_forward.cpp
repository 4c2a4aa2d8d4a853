#include "table/view/fast_forward.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "table/view/table_window.h"

namespace tanvorel {

namespace {

// Chains the player should read at their own pace: the first innings all
// out, its ten overs done, and the result.
bool StopsFastForward(int chain) { return chain == 9 || chain == 10 || chain == 11; }

int ChainOf(float messageNumber) { return MessageTenths(messageNumber) / 10; }

}  // namespace

FastForward::FastForward(TableWindow& table) : QObject(&table), table_(table) {
  timer_.setInterval(kPaceMs);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &FastForward::Tick);
}

FastForward::~FastForward() { qApp->removeEventFilter(this); }

void FastForward::Start(bool whileSpaceHeld) {
  if (Running() || table_.IsClosed() || !table_.Notepad1()->ContinueVisible()) return;
  whileSpaceHeld_ = whileSpaceHeld;
  startChain_ = ChainOf(table_.CurrentMatch().State().MessageNumber);
  qApp->installEventFilter(this);
  timer_.start();
}

void FastForward::Stop() {
  if (!Running()) return;
  timer_.stop();
  qApp->removeEventFilter(this);
  emit Stopped();
}

void FastForward::Tick() {
  if (table_.IsClosed()) return Stop();
  // The pen writing a ball lets events run; the next press waits for it.
  if (table_.PenShown() || table_.CurrentMatch().BookingBall()) return;
  if (!table_.Notepad1()->ContinueVisible()) return Stop();
  table_.PressContinue();
  if (ShouldStopAfterPress()) Stop();
}

bool FastForward::ShouldStopAfterPress() const {
  if (table_.IsClosed() || !table_.Notepad1()->ContinueVisible()) return true;
  for (CardFace* face : table_.VisibleHandFaces())
    if (face->Playable()) return true;
  const int chain = ChainOf(table_.CurrentMatch().State().MessageNumber);
  return StopsFastForward(chain) && chain != startChain_;
}

bool FastForward::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::MouseButtonPress) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != &table_) return false;
  if (type == QEvent::MouseButtonPress) {
    Stop();
    return true;  // the click only stops it
  }
  auto* key = static_cast<QKeyEvent*>(event);
  const bool space = key->key() == Qt::Key_Space;
  if (type == QEvent::KeyRelease) {
    if (space && whileSpaceHeld_ && !key->isAutoRepeat()) Stop();
    return space;
  }
  if (space && whileSpaceHeld_ && key->isAutoRepeat()) return true;
  Stop();
  return true;  // the key only stops it
}

}  // namespace tanvorel
