#include "screens/view/window_watch.h"

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define TANVOREL_HAVE_XCB 1
#endif

namespace tanvorel {

WindowWatch::WindowWatch() {
  QCoreApplication::instance()->installNativeEventFilter(this);
  QCoreApplication::instance()->installEventFilter(this);
}

WindowWatch::~WindowWatch() {
  if (QCoreApplication::instance() == nullptr) return;
  QCoreApplication::instance()->removeNativeEventFilter(this);
  QCoreApplication::instance()->removeEventFilter(this);
}

bool WindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
#ifdef TANVOREL_HAVE_XCB
  if (eventType != "xcb_generic_event_t" || message == nullptr) return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY) return false;
  const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
  // Only the notice a window gets of its own end; children report to their
  // parents too.
  if (destroyed->window == destroyed->event) WindowDestroyed(destroyed->window);
#else
  (void)eventType;
  (void)message;
#endif
  return false;  // Qt goes on handling the event as it would
}

void WindowWatch::WindowDestroyed(quintptr nativeId) {
  // A window Qt destroyed itself belongs to no widget any more by the time
  // the notice arrives; only a widget that still claims the id lost its
  // window from outside.
  bool ours = false;
  for (QWidget* widget : QApplication::topLevelWidgets())
    ours = ours || (widget->internalWinId() == nativeId && widget->testAttribute(Qt::WA_WState_Created));
  if (!ours) return;
  destroyed_.insert(nativeId);
  QuitWithoutWindows();
}

bool WindowWatch::eventFilter(QObject* watched, QEvent* event) {
  // Once a window is gone, every window shown or hidden may leave nothing on screen.
  if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && !destroyed_.isEmpty()) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget != nullptr && widget->isWindow()) QuitWithoutWindows();
  }
  return false;
}

void WindowWatch::QuitWithoutWindows() {
  // Looked at once the current event is done: a window hidden in it may
  // be followed at once by another one shown.
  QMetaObject::invokeMethod(
      this,
      [this] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
          if (widget->isVisible() && !destroyed_.contains(widget->internalWinId())) return;
        }
        QCoreApplication::exit(0);
      },
      Qt::QueuedConnection);
}

}  // namespace tanvorel
