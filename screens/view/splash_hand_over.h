#pragma once
// Where the splash hands over to. In the program the splash plays in a
// process of its own and hands over to the game through its parent link
// (parent_link.h); in tests it may hand over to a farewell window in the
// same process (FarewellHandOver).

#include <QPointer>
#include <QTimer>

#include "screens/view/goodbye_window.h"

namespace tanvorel {

class SplashHandOver {
 public:
  virtual ~SplashHandOver() = default;
  // The splash hands over: the game opens. Returns once the table's set-up
  // has run (its name prompt included); the splash then closes.
  virtual void HandOver() = 0;
  // The splash closed without handing over: the game opens and the
  // farewell shows beside the table.
  virtual void ClosedWithoutHandOver() = 0;
};

// Hands over to a farewell window in the same process: loading it opens
// the table.
class FarewellHandOver : public SplashHandOver {
 public:
  explicit FarewellHandOver(Goodbye* farewell) : farewell_(farewell) {}

  void HandOver() override {
    if (farewell_) farewell_->LoadHidden();
  }
  void ClosedWithoutHandOver() override {
    // Later, from the event queue: the farewell's loading opens the table and
    // waits on its name prompt, which should not run inside the splash's close.
    if (Goodbye* farewell = farewell_.data())
      QTimer::singleShot(0, farewell, [farewell] { farewell->ShowFarewell(); });
  }

 private:
  QPointer<Goodbye> farewell_;
};

}  // namespace tanvorel
