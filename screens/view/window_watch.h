#pragma once
// Ends the program when its last window is gone by any means. The window
// manager's close runs the windows' own closing, which already leads to the
// end; but another X client may destroy a window outright, and Qt then goes
// on as if it were still shown. This watch sees the X server's notice that
// a top-level window was destroyed and, when no other window of the program
// is left on screen, quits the event loop.

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QSet>

namespace tanvorel {

class WindowWatch : public QAbstractNativeEventFilter {
 public:
  // Installs itself on the application, which must exist.
  WindowWatch();
  ~WindowWatch() override;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  // A top-level window of the program, given by its native id, was
  // destroyed from outside. Quits when no other window is left on screen.
  void WindowDestroyed(quintptr nativeId);

 private:
  QSet<quintptr> destroyed_;
};

}  // namespace tanvorel
