#include "screens/view/parent_link.h"

#include <QEventLoop>
#include <QSocketNotifier>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "screens/splash_link.h"

namespace tanvorel {

ParentLink::ParentLink(int input, int output, QObject* parent) : QObject(parent), input_(input), output_(output) {
  // The link is read only when there is something to read, and never so
  // that the splash could wait on it.
  const int flags = ::fcntl(input_, F_GETFL);
  if (flags >= 0) ::fcntl(input_, F_SETFL, flags | O_NONBLOCK);
  notifier_ = new QSocketNotifier(input_, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &ParentLink::ReadInput);
  heartbeat_.setInterval(kSplashHeartbeatMs);
  connect(&heartbeat_, &QTimer::timeout, this, [this] { Say(kSplashAlive); });
  heartbeat_.start();
  Say(kSplashAlive);
}

ParentLink::~ParentLink() = default;

void ParentLink::Say(std::string_view word) {
  std::string line(word);
  line += '\n';
  // A short line goes out whole or not at all; a game that has gone away
  // (EPIPE, with SIGPIPE ignored by the splash's main) is not an error here.
  ssize_t written;
  do {
    written = ::write(output_, line.data(), line.size());
  } while (written < 0 && errno == EINTR);
}

void ParentLink::ReadInput() {
  char buffer[256];
  for (;;) {
    const ssize_t got = ::read(input_, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return;  // nothing more for now
    if (got == 0) {
      // The game's end is closed: it is done with the splash, or gone.
      notifier_->setEnabled(false);
      if (!closeAsked_) {
        closeAsked_ = true;
        emit CloseAsked();
      }
      return;
    }
    // Only whole lines count, and no line is longer than a word.
    pending_.append(buffer, static_cast<std::size_t>(got));
    std::size_t end;
    while ((end = pending_.find('\n')) != std::string::npos) {
      std::string_view line(pending_.data(), end);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      const bool close = line == kSplashClose;
      pending_.erase(0, end + 1);
      if (close && !closeAsked_) {
        closeAsked_ = true;
        emit CloseAsked();
      }
    }
    if (pending_.size() > 64) pending_.clear();
  }
}

void ParentLink::HandOver() {
  if (reported_) return;
  reported_ = true;
  Say(kSplashHandOver);
  if (closeAsked_) return;
  QEventLoop wait;
  connect(this, &ParentLink::CloseAsked, &wait, &QEventLoop::quit);
  wait.exec();
}

void ParentLink::ClosedWithoutHandOver() {
  if (reported_) return;
  reported_ = true;
  Say(kSplashClosed);
}

void ParentLink::EndedByItself() {
  if (reported_) return;
  reported_ = true;
  Say(kSplashGone);
}

}  // namespace tanvorel
