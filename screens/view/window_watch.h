#pragma once
// Ends the program when its last window is gone by any means. The window
// manager's close runs the windows' own closing, which already leads to the
// end; but another X client may destroy a window outright, and Qt then goes
// on as if it were still there. This watch sees the X server's notice that
// a top-level window was destroyed and, when no other window of the program
// is left on screen, quits the event loop. A hidden window destroyed from
// outside (the farewell, waiting for the table to close) can no longer be
// shown: from then on the program also ends whenever a window is shown or
// hidden and nothing is left on screen.

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QSet>

namespace tanvorel {

class WindowWatch : public QObject, public QAbstractNativeEventFilter {
 public:
  // Installs itself on the application, which must exist.
  WindowWatch();
  ~WindowWatch() override;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  // A top-level window of the program, given by its native id, was
  // destroyed from outside.
  void WindowDestroyed(quintptr nativeId);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Quits, once the current event is handled, if no window of the program
  // is left on screen then.
  void QuitWithoutWindows();

  QSet<quintptr> destroyed_;
};

}  // namespace tanvorel
