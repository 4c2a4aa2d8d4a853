#pragma once
// The splash's side of its link to the game (screens/splash_link.h): the
// splash runs in a process of its own, started by the game, and reports on
// its standard output; the game answers on its standard input.

#include <QObject>
#include <QTimer>
#include <string>
#include <string_view>

#include "screens/view/splash_hand_over.h"

class QSocketNotifier;

namespace tanvorel {

class ParentLink : public QObject, public SplashHandOver {
  Q_OBJECT

 public:
  // Reads from `input`, writes to `output` (file descriptors). Says "alive"
  // at once and then on a timer, while the event loop runs.
  ParentLink(int input = 0, int output = 1, QObject* parent = nullptr);
  ~ParentLink() override;

  // SplashHandOver. HandOver() tells the game and waits, the splash still
  // live (its music, its painting), until the game says the table is up or
  // its end of the link is gone.
  void HandOver() override;
  void ClosedWithoutHandOver() override;

  // The splash ended without handing over or being closed (its window was
  // destroyed from outside): tells the game, unless something was said
  // already.
  void EndedByItself();

  // The game has told the splash to close, or is gone.
  bool Closing() const { return closeAsked_; }
  // The splash has told the game how it ended (handed over, closed, gone).
  bool Reported() const { return reported_; }

 signals:
  // The game told the splash to close (or its end of the link is gone).
  void CloseAsked();

 private:
  void Say(std::string_view word);
  void ReadInput();

  int input_;
  int output_;
  QSocketNotifier* notifier_ = nullptr;
  QTimer heartbeat_;
  std::string pending_;
  bool reported_ = false;
  bool closeAsked_ = false;
};

}  // namespace tanvorel
