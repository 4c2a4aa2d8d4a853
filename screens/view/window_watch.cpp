#include "screens/view/window_watch.h"

#include <QApplication>
#include <QMetaObject>
#include <QWidget>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define TANVOREL_HAVE_XCB 1
#endif

namespace tanvorel {

WindowWatch::WindowWatch() { QCoreApplication::instance()->installNativeEventFilter(this); }

WindowWatch::~WindowWatch() {
  if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->removeNativeEventFilter(this);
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
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && !destroyed_.contains(widget->internalWinId())) return;
  }
  QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

}  // namespace tanvorel
