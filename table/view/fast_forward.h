#pragma once
// Fast-forward: Continue pressed every 100 ms, each message shown in turn,
// until the player's card is awaited, the chain of the change of innings or
// of the result begins, or the player presses any key or clicks. It presses
// the same Continue the player would; nothing else changes.

#include <QObject>
#include <QTimer>

namespace tanvorel {

class TableWindow;

class FastForward : public QObject {
  Q_OBJECT

 public:
  static constexpr int kPaceMs = 100;

  explicit FastForward(TableWindow& table);
  ~FastForward() override;

  // `whileSpaceHeld`: started by holding Space, so it ends when Space is let
  // go, and Space's repeats do not stop it.
  void Start(bool whileSpaceHeld);
  void Stop();
  bool Running() const { return timer_.isActive(); }
  // Tests that run through a whole innings press faster.
  void SetPace(int milliseconds) { timer_.setInterval(milliseconds); }

 signals:
  void Stopped();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Tick();
  bool ShouldStopAfterPress() const;

  TableWindow& table_;
  QTimer timer_;
  bool whileSpaceHeld_ = false;
  int startChain_ = -1;
};

}  // namespace tanvorel
